#pragma once

#include "ripper/lookup/AccurateRip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A track's checksums by their definition, written out plainly: v1 = Σ m·s, v2 = Σ (low + high
// half of the 64-bit m·s), m counting every frame from 1; the first track leaves out frames 1 to
// 2939, the last the last 2940.
ripper::AccurateRipSums accurateRipDefinition(const std::vector<std::uint32_t>& frames, bool first, bool last);
// The same over a track's 16-bit little-endian stereo bytes.
ripper::AccurateRipSums accurateRipDefinition(const std::string& pcm, bool first, bool last);

// One response of a database file as the service sends it: a header and 9 bytes a track.
std::string accurateRipResponse(const ripper::AccurateRipIds& ids,
                                const std::vector<ripper::AccurateRipResponse::Track>& tracks);

} // namespace testsupport
