#pragma once

#include "ripper/lookup/AccurateRip.h"
#include "tests/support/HttpServer.h"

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

// A loopback AccurateRip's answer to a request for `target`: the disc's file with one response
// holding these tracks, its header repeating the ids the file's name gives (as the real
// database's do); 404 for an address that names no file.
HttpServer::Reply accurateRipReply(const std::string& target,
                                   const std::vector<ripper::AccurateRipResponse::Track>& tracks);

// What a drive that reads `offset` frames late gives of the disc image in `folder` ("disc.bin"
// and "disc.cue", as makeDiscImage writes them): the same image with its audio that many frames
// on, written into `into` (made). Returns its cue's path.
std::string lateDriveImage(const std::string& folder, const std::string& into, int offset);

} // namespace testsupport
