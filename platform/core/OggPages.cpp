/*
 * Cuts Ogg pages out of a byte stream that arrives in arbitrary pieces. add() appends to a buffer;
 * next() searches from the read position for the capture pattern, waits until the page is whole
 * and hands it out only when its checksum agrees. A caller adds a piece, then calls next() until
 * it gives none. The checksum takes eight bytes a step through tables built on first use.
 */
#include "platform/core/OggPages.h"

#include "platform/core/Bytes.h"

#include <algorithm>
#include <array>
#include <string>

namespace platform {
namespace {

constexpr std::size_t headerBytes = 27;

// Tables for eight bytes at a time: table k is the checksum step of a byte followed by k zeros.
using ChecksumTables = std::array<std::array<std::uint32_t, 256>, 8>;

const ChecksumTables& checksumTables() {
    static const auto tables = [] {
        ChecksumTables t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k)
                r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[0][i] = r;
        }
        // Each table pushes the previous one's result through one more zero byte, so t[0] must be
        // complete first.
        for (std::size_t k = 1; k < 8; ++k)
            for (std::size_t i = 0; i < 256; ++i)
                t[k][i] = (t[k - 1][i] << 8) ^ t[0][t[k - 1][i] >> 24];
        return t;
    }();
    return tables;
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

std::uint32_t checksumOf(std::uint32_t crc, const std::uint8_t* p, std::size_t n) {
    const auto& t = checksumTables();
    for (; n >= 8; p += 8, n -= 8) {
        // The running checksum mixes into the first four bytes only. p[0] has seven bytes after it
        // in the block, hence t[7]; the last byte has none, hence t[0].
        const std::uint32_t a = crc ^ bigEndian32(p), b = bigEndian32(p + 4);
        crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xff] ^ t[5][(a >> 8) & 0xff] ^ t[4][a & 0xff] ^ t[3][b >> 24] ^
              t[2][(b >> 16) & 0xff] ^ t[1][(b >> 8) & 0xff] ^ t[0][b & 0xff];
    }
    for (; n > 0; ++p, --n)
        crc = (crc << 8) ^ t[0][((crc >> 24) ^ *p) & 0xff];
    return crc;
}

} // namespace

std::uint32_t oggChecksum(const std::uint8_t* bytes, std::size_t length) {
    if (length < 26)
        return checksumOf(0, bytes, length);
    static constexpr std::uint8_t zeros[4] = {};
    // Bytes 22 to 25 hold the page's stored checksum. Four zeros are fed in their place, so the
    // caller's bytes need no copy and no change.
    return checksumOf(checksumOf(checksumOf(0, bytes, 22), zeros, 4), bytes + 26, length - 26);
}

void OggPageReader::add(const std::uint8_t* bytes, std::size_t length) {
    // Used bytes are erased only once they fill at least half the buffer, so no more bytes are
    // moved down than are dropped.
    if (at_ > 0 && at_ * 2 >= buffer_.size()) {
        buffer_.erase(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(at_));
        at_ = 0;
    }
    buffer_.insert(buffer_.end(), bytes, bytes + length);
}

std::optional<OggPage> OggPageReader::next() {
    static constexpr std::uint8_t capture[] = {'O', 'g', 'g', 'S'};
    for (;;) {
        const std::size_t live = buffer_.size() - at_;
        const std::uint8_t* p = buffer_.data() + at_;
        // Resynchronise on the next capture pattern.
        const std::uint8_t* found = std::search(p, p + live, std::begin(capture), std::end(capture));
        if (found != p) {
            // Up to three bytes at the end may be the start of a pattern.
            const std::size_t drop =
                found == p + live ? (live > 3 ? live - 3 : 0) : static_cast<std::size_t>(found - p);
            skipped_ += drop;
            at_ += drop;
            if (found == p + live)
                return std::nullopt;
            continue;
        }
        if (live < headerBytes)
            return std::nullopt;
        // One byte counts the segments and each adds at most 255 body bytes, so a page is at most
        // 27 + 255 + 255 * 255 = 65307 bytes.
        const std::size_t segments = p[26];
        if (live < headerBytes + segments)
            return std::nullopt;
        std::size_t bodyBytes = 0;
        for (std::size_t i = 0; i < segments; ++i)
            bodyBytes += p[headerBytes + i];
        const std::size_t total = headerBytes + segments + bodyBytes;
        const bool versionKnown = p[4] == 0;
        // With an unknown version the computed length means nothing, so it is not waited for.
        if (versionKnown && live < total)
            return std::nullopt;
        if (!versionKnown || oggChecksum(p, total) != le32(p + 22)) {
            // Not a page: the pattern was part of something else.
            ++skipped_;
            // Only one byte is given up, not the supposed length, since a real page may begin
            // inside it.
            ++at_;
            continue;
        }
        OggPage page;
        page.bytes.assign(p, p + total);
        page.continued = p[5] & 1;
        page.first = p[5] & 2;
        page.last = p[5] & 4;
        std::uint64_t granule = 0;
        // The field is little-endian, so it is read from its top byte down; eight 0xff bytes
        // become -1.
        for (int i = 7; i >= 0; --i)
            granule = granule << 8 | p[6 + i];
        page.granule = static_cast<std::int64_t>(granule);
        page.serial = le32(p + 14);
        page.sequence = le32(p + 18);
        page.segmentCount = segments;
        at_ += total;
        return page;
    }
}

} // namespace platform
