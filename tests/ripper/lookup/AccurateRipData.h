#pragma once

#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/Ctdb.h"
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

// The CUETools database's CRCs of a disc by their definition, over its whole audio at once (each
// track's 16-bit little-endian stereo bytes, one after the other): the disc's CRC from 10 sectors
// after the start to a whole number of 10-sector units before the end's last 10 to 19.999, each
// track's over the track (track 1 from its 10th sector, the last to where the disc's ends). The
// disc of a pressing whose audio starts `shift` frames later: what this reading holds at frame
// k + shift is the pressing's frame k (zeros past the end).
struct CtdbDefinition {
    std::uint32_t disc = 0;
    std::vector<std::uint32_t> tracks;
};
CtdbDefinition ctdbDefinition(const std::vector<std::string>& trackPcm, int shift = 0);

// The database's answer holding these entries, as its XML reads (namespace, one `entry` a pressing).
std::string ctdbAnswer(const std::vector<ripper::CtdbEntry>& entries);
// An entry of the disc as defined, sent by `confidence` people.
ripper::CtdbEntry ctdbEntry(const CtdbDefinition& definition, int confidence);

// What a drive that reads `offset` frames late gives of the disc image in `folder` ("disc.bin"
// and "disc.cue", as makeDiscImage writes them): the same image with its audio that many frames
// on, written into `into` (made). Returns its cue's path.
std::string lateDriveImage(const std::string& folder, const std::string& into, int offset);

} // namespace testsupport
