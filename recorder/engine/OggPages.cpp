#include "recorder/engine/OggPages.h"

#include "recorder/engine/StationTitle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace recorder {
namespace {

constexpr std::size_t headerBytes = 27;
// A comment header larger than this (pictures in it) names no song here.
constexpr std::size_t maxHeaderPacket = 1 << 20;

std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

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
        const std::uint32_t a = crc ^ bigEndian32(p), b = bigEndian32(p + 4);
        crc = t[7][a >> 24] ^ t[6][(a >> 16) & 0xff] ^ t[5][(a >> 8) & 0xff] ^ t[4][a & 0xff] ^ t[3][b >> 24] ^
              t[2][(b >> 16) & 0xff] ^ t[1][(b >> 8) & 0xff] ^ t[0][b & 0xff];
    }
    for (; n > 0; ++p, --n)
        crc = (crc << 8) ^ t[0][((crc >> 24) ^ *p) & 0xff];
    return crc;
}

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

} // namespace

std::uint32_t oggChecksum(const std::uint8_t* bytes, std::size_t length) {
    if (length < 26)
        return checksumOf(0, bytes, length);
    static constexpr std::uint8_t zeros[4] = {};
    return checksumOf(checksumOf(checksumOf(0, bytes, 22), zeros, 4), bytes + 26, length - 26);
}

void OggPageReader::add(const std::uint8_t* bytes, std::size_t length) {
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
        const std::size_t segments = p[26];
        if (live < headerBytes + segments)
            return std::nullopt;
        std::size_t bodyBytes = 0;
        for (std::size_t i = 0; i < segments; ++i)
            bodyBytes += p[headerBytes + i];
        const std::size_t total = headerBytes + segments + bodyBytes;
        const bool versionKnown = p[4] == 0;
        if (versionKnown && live < total)
            return std::nullopt;
        if (!versionKnown || oggChecksum(p, total) != le32(p + 22)) {
            // Not a page: the pattern was part of something else.
            ++skipped_;
            ++at_;
            continue;
        }
        OggPage page;
        page.bytes.assign(p, p + total);
        page.continued = p[5] & 1;
        page.first = p[5] & 2;
        page.last = p[5] & 4;
        std::uint64_t granule = 0;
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

bool OggLinkHeaders::add(const OggPage& page) {
    if (done_)
        return false;
    if (!started_) {
        if (!page.first) {
            done_ = true;
            return false;
        }
        started_ = true;
        serial_ = page.serial;
    }
    if (page.serial != serial_) // another stream of a grouped link
        return true;
    std::size_t offset = 0;
    for (std::size_t i = 0; i < page.segmentCount && !done_; ++i) {
        const std::uint8_t lace = page.lacing()[i];
        packet_.insert(packet_.end(), page.body() + offset, page.body() + offset + lace);
        offset += lace;
        if (packet_.size() > maxHeaderPacket) {
            done_ = true;
            break;
        }
        if (lace < 255)
            packetEnded();
    }
    return !done_;
}

void OggLinkHeaders::packetEnded() {
    const std::uint8_t* p = packet_.data();
    const std::size_t n = packet_.size();
    if (packets_ == 0) {
        if (n >= 30 && std::memcmp(p, "\x01vorbis", 7) == 0) {
            codec_ = OggCodec::Vorbis;
            granuleRate_ = le32(p + 12);
        } else if (n >= 19 && std::memcmp(p, "OpusHead", 8) == 0) {
            codec_ = OggCodec::Opus;
            granuleRate_ = 48000;
            preSkip_ = std::uint32_t(p[10]) | std::uint32_t(p[11]) << 8;
        } else {
            done_ = true; // no codec whose comments we read
        }
    } else if (packets_ == 1) {
        if (codec_ == OggCodec::Vorbis && n >= 7 && std::memcmp(p, "\x03vorbis", 7) == 0)
            title_ = titleFromComments(p + 7, n - 7);
        else if (codec_ == OggCodec::Opus && n >= 8 && std::memcmp(p, "OpusTags", 8) == 0)
            title_ = titleFromComments(p + 8, n - 8);
        // Opus has two header packets; Vorbis a third, its setup.
        done_ = codec_ != OggCodec::Vorbis;
    } else {
        done_ = true;
    }
    ++packets_;
    packet_.clear();
}

std::string titleFromComments(const std::uint8_t* bytes, std::size_t length) {
    std::size_t at = 0;
    const auto read32 = [&](std::uint32_t& value) {
        if (length - at < 4)
            return false;
        value = le32(bytes + at);
        at += 4;
        return true;
    };
    std::uint32_t vendor = 0, count = 0;
    if (!read32(vendor) || vendor > length - at)
        return {};
    at += vendor;
    if (!read32(count))
        return {};
    std::string artist, title;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        if (!read32(size) || size > length - at)
            break;
        const std::string_view comment(reinterpret_cast<const char*>(bytes + at), size);
        at += size;
        const std::size_t equals = comment.find('=');
        if (equals == std::string_view::npos)
            continue;
        const std::string key = upper(comment.substr(0, equals));
        const std::string_view value = comment.substr(equals + 1);
        // The first of each; a second ARTIST (a guest) is not joined in.
        if (key == "ARTIST" && artist.empty())
            artist = value;
        else if (key == "TITLE" && title.empty())
            title = value;
    }
    const std::string joined = artist.empty() ? title : title.empty() ? artist : artist + " - " + title;
    return normaliseTitle(joined).text;
}

} // namespace recorder
