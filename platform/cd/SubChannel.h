#pragma once

#include <cstdint>
#include <functional>
#include <optional>

// A disc's Q sub-channel: each sector says which track and index it belongs to, where it is on
// the disc, and its track's flags. A drive's table of contents holds only where each track's
// INDEX 01 begins; its pre-gap (INDEX 00) is found here.
namespace platform {

struct SubChannelQ {
    int control = 0;          // the track's flags: 1 pre-emphasis, 2 digital copy permitted, 4 data
    int track = 0, index = 0; // index 0: the track's pre-gap
    std::int64_t block = 0;   // where the sector is, in blocks from the disc's start (its 150 of lead-in counted)
};

// Reads the 12 bytes of a sector's Q (control and ADR, track, index, the relative time, a zero,
// the absolute time, all BCD, then the CRC-16 of the ten before it, inverted, big-endian). None
// for another kind of Q (ADR other than 1: the catalogue number or an ISRC), a number that is no
// BCD, or a CRC that does not agree; a drive that gives a CRC of zero is taken at its word.
std::optional<SubChannelQ> parseSubChannelQ(const std::uint8_t* q);

// The first block of [from, to) whose Q says `track` — its INDEX 00 — from `q` (a sector's Q, none
// when it could not be read or is of another kind); none when the track has no pre-gap there. The
// blocks before it belong to the track before; so few sectors are read, by halving.
std::optional<std::int64_t> findPregap(std::int64_t from, std::int64_t to, int track,
                                       const std::function<std::optional<SubChannelQ>(std::int64_t block)>& q);

} // namespace platform
