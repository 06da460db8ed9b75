#pragma once

// A recording's problem and notice in the words the views say them, for the tests that compare
// them with what a person reads.

#include "recorder/engine/Stream.h"
#include "recorder/words/StationWords.h"

#include <optional>
#include <string>

namespace recorder {

inline std::optional<std::string> errorText(const Stream::Snapshot& snapshot) {
    if (!snapshot.problem)
        return std::nullopt;
    return StationWords::problem(*snapshot.problem).toStdString();
}

inline std::optional<std::string> noticeText(const Stream::Snapshot& snapshot) {
    if (!snapshot.notice)
        return std::nullopt;
    return StationWords::notice(*snapshot.notice).toStdString();
}

inline std::string skipText(const Stream::FileInfo& file) {
    return StationWords::skipReason(file.skipped).toStdString();
}

} // namespace recorder
