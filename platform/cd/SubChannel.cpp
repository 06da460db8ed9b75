/*
 * Decodes a sector's Q bytes and searches a range of sectors for the block where a track's number
 * first appears. The parser checks the kind, the CRC and then the digits, and gives nothing as
 * soon as one fails. The search does not call the parser itself: it gets each sector's Q through
 * the function its caller passes in.
 */
#include "platform/cd/SubChannel.h"

namespace platform {
namespace {

// 0x59 gives 5 * 10 + 9 = 59; 0x5A is refused, since its low digit would be 10.
std::optional<int> fromBcd(std::uint8_t value) {
    if ((value >> 4) > 9 || (value & 0x0f) > 9)
        return std::nullopt;
    return (value >> 4) * 10 + (value & 0x0f);
}

std::uint16_t crc16(const std::uint8_t* bytes, int count) {
    std::uint16_t crc = 0;
    for (int i = 0; i < count; ++i) {
        crc ^= static_cast<std::uint16_t>(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    return crc;
}

} // namespace

std::optional<SubChannelQ> parseSubChannelQ(const std::uint8_t* q) {
    if ((q[0] & 0x0f) != 1)
        return std::nullopt;
    const std::uint16_t given = static_cast<std::uint16_t>(q[10] << 8 | q[11]);
    if (given != 0 && given != static_cast<std::uint16_t>(~crc16(q, 10)))
        return std::nullopt;
    const auto track = fromBcd(q[1]), index = fromBcd(q[2]), minute = fromBcd(q[7]), second = fromBcd(q[8]),
               frame = fromBcd(q[9]);
    if (!track || !index || !minute || !second || !frame || *second > 59 || *frame > 74)
        return std::nullopt;
    // The flags are the high half of the first byte. Minute 0, second 2, frame 0 gives (0 * 60 +
    // 2) * 75 + 0 = 150.
    return SubChannelQ{q[0] >> 4, *track, *index, (std::int64_t{*minute} * 60 + *second) * 75 + *frame};
}

std::optional<std::int64_t> findPregap(std::int64_t from, std::int64_t to, int track,
                                       const std::function<std::optional<SubChannelQ>(std::int64_t block)>& q) {
    // The track's number at a block, reading on past sectors whose Q is of another kind (one in
    // about a hundred holds the catalogue number or an ISRC).
    const auto trackAt = [&](std::int64_t block) -> std::optional<int> {
        // Stopping at `to` keeps a sector beyond the range from answering for one inside it.
        for (std::int64_t b = block; b < std::min(block + 8, to); ++b)
            if (const auto at = q(b))
                return at->track;
        return std::nullopt;
    };
    const auto inPregap = [&](std::int64_t block) {
        const auto at = trackAt(block);
        return at && *at == track;
    };
    // The last block must already carry the track's number: the halving below relies on `high`
    // being in the pre-gap from the start.
    if (from >= to || !inPregap(to - 1))
        return std::nullopt;
    std::int64_t low = from, high = to - 1; // high is in the pre-gap; the answer is in [low, high]
    // For [100, 110) with a pre-gap from 106, the middles 104, 107, 106 and 105 leave low = high =
    // 106.
    while (low < high) {
        const std::int64_t middle = low + (high - low) / 2;
        if (inPregap(middle))
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

} // namespace platform
