/*
 * Rebuilds the header packets of an Ogg chain link from its pages and reads codec, timing and song
 * title from them. add() gathers the segments of one logical stream and passes each finished
 * packet to packetEnded(), which tells the headers apart by their order. Once done_ is set,
 * further pages are refused and what was found so far stays.
 */
#include "recorder/engine/OggPages.h"

#include "platform/core/Bytes.h"

#include "recorder/engine/StationTitle.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

namespace recorder {
namespace {

using platform::le32;

// A comment header larger than this (pictures in it) names no song here.
constexpr std::size_t maxHeaderPacket = 1 << 20;

std::string upper(std::string_view text) {
    std::string result(text);
    std::transform(result.begin(), result.end(), result.begin(), [](unsigned char c) { return std::toupper(c); });
    return result;
}

} // namespace

bool OggLinkHeaders::add(const OggPage& page) {
    if (done_)
        return false;
    if (!started_) {
        // Joined in the middle of a link: its headers have passed, so the codec stays Other and
        // the title empty.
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
        // A lace of 255 means the packet goes on, perhaps in the next page. 600 bytes are laced
        // 255, 255, 90, and 510 bytes 255, 255, 0, so a zero lace must end a packet too.
        if (lace < 255)
            packetEnded();
    }
    return !done_;
}

void OggLinkHeaders::packetEnded() {
    const std::uint8_t* p = packet_.data();
    const std::size_t n = packet_.size();
    if (packets_ == 0) {
        // The length is tested before the bytes are read. The rate sits at 12, after 7 bytes of
        // signature, 4 of version and 1 of channels.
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
        // `at` never passes `length`, so the subtraction cannot wrap; sizes are compared with what
        // remains, as adding a damaged one to `at` could overflow.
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
    // A count too high does no harm: the loop ends when the bytes run out, keeping the names
    // already found.
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint32_t size = 0;
        if (!read32(size) || size > length - at)
            break;
        const std::string_view comment(reinterpret_cast<const char*>(bytes + at), size);
        at += size;
        const std::size_t equals = comment.find('=');
        if (equals == std::string_view::npos)
            continue;
        // Names match in either case, so "artist=" counts as ARTIST.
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
