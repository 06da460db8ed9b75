#pragma once

#include "ripper/job/Loudness.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace ripper {

// The loudness of a job's tracks, measured on a worker thread beside the encoders: each track as
// soon as its file is whole (a disc still being read brings them one by one), in order. A track
// that never comes (the reading ended without it) or cannot be read has no meter.
class LoudnessAnalysis {
public:
    // `stillReading` says whether missing tracks may yet come; `measured` is told (on the worker)
    // after each track.
    LoudnessAnalysis(std::vector<std::string> trackPaths, std::function<bool()> stillReading,
                     std::function<void()> measured);
    // Cancels and waits for the worker (it ends within one block of reading).
    ~LoudnessAnalysis();
    LoudnessAnalysis(const LoudnessAnalysis&) = delete;
    LoudnessAnalysis& operator=(const LoudnessAnalysis&) = delete;

    bool done() const { return done_; }
    // Once done: why a track could not be measured.
    std::vector<std::string> problems() const;
    // The track's and the album's gains; none for a track without a meter.
    std::optional<Gain> trackGain(const std::string& trackPath) const;
    Gain albumGain() const;

private:
    std::vector<std::string> paths_;
    std::vector<std::shared_ptr<LoudnessMeter>> meters_;
    std::vector<std::string> problems_;
    mutable std::mutex mutex_;
    std::atomic<bool> cancelled_{false}, done_{false};
    std::thread worker_;
};

} // namespace ripper
