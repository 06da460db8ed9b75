#pragma once

#include "ripper/lookup/AccurateRip.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// How looking for a drive's read offset ended.
struct DriveOffsetSearch {
    std::optional<int> offset; // in frames (samples of each channel)
    std::vector<int> tracks;   // the tracks (1-based) that matched with it
    bool cancelled = false;
    platform::Phrase problem; // why none was found
};

// Finds the read offset of the drive (or the disc image) holding a disc AccurateRip knows: the
// database's file for the disc is fetched, one or two of its tracks are read (with the frames
// around them that the common offsets reach) and the common offsets are tried until they match.
// `progress` is told the share read so far (0 to 1) and stops the search by answering false.
DriveOffsetSearch findDriveOffset(const std::string& deviceOrImage, const AccurateRipSettings& settings,
                                  const std::function<bool(double)>& progress = {});

} // namespace ripper
