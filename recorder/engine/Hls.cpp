#include "recorder/engine/Hls.h"

#include "platform/core/Text.h"
#include "platform/core/Url.h"
#include "recorder/engine/AdtsCut.h"
#include "recorder/engine/StationTitle.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>

namespace recorder {
namespace {

// The lines of a playlist without their line ends, a byte-order mark passed over.
std::vector<std::string_view> lines(std::string_view text) {
    if (text.substr(0, 3) == "\xef\xbb\xbf")
        text.remove_prefix(3);
    std::vector<std::string_view> result;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        while (!line.empty() && (line.front() == ' ' || line.front() == '\t'))
            line.remove_prefix(1);
        while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
            line.remove_suffix(1);
        result.push_back(line);
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return result;
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

// An attribute list: NAME=value pairs parted by commas, a value quoted when it holds commas.
std::map<std::string, std::string> attributeList(std::string_view text) {
    std::map<std::string, std::string> attributes;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t equals = text.find('=', at);
        if (equals == std::string_view::npos)
            break;
        std::string name(text.substr(at, equals - at));
        name.erase(0, name.find_first_not_of(' '));
        std::string value;
        at = equals + 1;
        if (at < text.size() && text[at] == '"') {
            const std::size_t close = text.find('"', at + 1);
            value = std::string(text.substr(at + 1, close == std::string_view::npos ? text.npos : close - at - 1));
            // Whatever follows the closing quote, up to the next comma, is no part of the value.
            at = close == std::string_view::npos ? text.size() : std::min(text.size(), text.find(',', close));
        } else {
            const std::size_t comma = text.find(',', at);
            value = std::string(text.substr(at, comma == std::string_view::npos ? text.npos : comma - at));
            at = comma == std::string_view::npos ? text.size() : comma;
        }
        attributes[name] = value;
        if (at < text.size())
            ++at; // the comma
    }
    return attributes;
}

std::uint64_t number(const std::string& text) {
    return text.empty() || text[0] < '0' || text[0] > '9' ? 0 : std::strtoull(text.c_str(), nullptr, 10);
}

// A URI line resolved against the playlist's own address.
std::string resolved(const std::string& base, std::string_view uri) {
    return platform::resolveAddress(base, std::string(uri)).value_or("");
}

// The title an #EXTINF line gives after its duration: title="…" (with artist="…") attributes, or
// plain text.
std::string extinfTitle(std::string_view info) {
    const std::size_t comma = info.find(',');
    if (comma == std::string_view::npos)
        return {};
    const std::string_view rest = info.substr(comma + 1);
    if (rest.find("title=\"") != std::string_view::npos || rest.find("artist=\"") != std::string_view::npos) {
        const auto attributes = attributeList(rest);
        const auto field = [&](const char* name) {
            const auto found = attributes.find(name);
            return found == attributes.end() ? std::string() : found->second;
        };
        const std::string artist = field("artist"), title = field("title");
        return normaliseTitle(artist.empty() ? title : title.empty() ? artist : artist + " - " + title).text;
    }
    return normaliseTitle(rest).text;
}

std::uint32_t syncsafe(const std::uint8_t* p) {
    return std::uint32_t(p[0] & 0x7f) << 21 | std::uint32_t(p[1] & 0x7f) << 14 | std::uint32_t(p[2] & 0x7f) << 7 |
           std::uint32_t(p[3] & 0x7f);
}

std::uint32_t bigEndian32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | std::uint32_t(p[3]);
}

// ID3 text in its encoding (0 ISO 8859-1, 1 UTF-16 with a byte-order mark, 2 UTF-16 big-endian,
// 3 UTF-8) up to its end or a terminating zero, as UTF-8; `used` is how many bytes it took with
// its terminator.
std::string id3Text(std::uint8_t encoding, const std::uint8_t* p, std::size_t n, std::size_t* used = nullptr) {
    std::string text;
    std::size_t i = 0;
    if (encoding == 1 || encoding == 2) {
        bool little = false;
        if (encoding == 1 && n >= 2 && ((p[0] == 0xff && p[1] == 0xfe) || (p[0] == 0xfe && p[1] == 0xff))) {
            little = p[0] == 0xff;
            i = 2;
        }
        for (; i + 1 < n; i += 2) {
            std::uint32_t unit = little ? p[i] | p[i + 1] << 8 : p[i] << 8 | p[i + 1];
            if (unit == 0) {
                i += 2;
                break;
            }
            if (unit >= 0xd800 && unit < 0xdc00 && i + 3 < n) {
                const std::uint32_t low = little ? p[i + 2] | p[i + 3] << 8 : p[i + 2] << 8 | p[i + 3];
                if (low >= 0xdc00 && low < 0xe000) {
                    unit = 0x10000 + ((unit - 0xd800) << 10) + (low - 0xdc00);
                    i += 2;
                }
            }
            platform::appendUtf8(text, unit >= 0xd800 && unit < 0xe000 ? 0xfffd : unit);
        }
    } else {
        for (; i < n && p[i] != 0; ++i)
            if (encoding == 0)
                platform::appendUtf8(text, p[i]);
            else
                text += static_cast<char>(p[i]);
        if (i < n)
            ++i;
    }
    if (used)
        *used = std::min(i, n);
    return text;
}

bool isAdtsStart(const std::uint8_t* p, std::size_t n) { return n >= 7 && p[0] == 0xff && (p[1] & 0xf6) == 0xf0; }

constexpr std::size_t packetSize = 188;

// An MPEG transport stream's AAC and ID3 streams, put together from their packets.
void readTransportStream(std::string_view bytes, SegmentAudio& out) {
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    int pmtPid = -1, audioPid = -1, id3Pid = -1;
    std::map<int, std::string> pes; // by packet id: the PES packet being put together
    const auto flush = [&](int pid) {
        std::string& packet = pes[pid];
        if (packet.size() >= 9 && packet.compare(0, 3, std::string("\0\0\1", 3)) == 0) {
            const std::size_t headerEnd = 9 + static_cast<unsigned char>(packet[8]);
            if (headerEnd <= packet.size()) {
                const std::string_view payload = std::string_view(packet).substr(headerEnd);
                if (pid == audioPid) {
                    out.adts.append(payload);
                } else if (pid == id3Pid) {
                    const std::string title =
                        titleFromId3(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size());
                    if (!title.empty())
                        out.titles.push_back({out.adts.size(), title});
                }
            }
        }
        packet.clear();
    };
    // The section of a PSI table in a packet's payload (after its pointer field).
    const auto section = [](const std::uint8_t* payload, std::size_t n) -> std::pair<const std::uint8_t*, std::size_t> {
        if (n < 1 || std::size_t(payload[0]) + 1 + 3 > n)
            return {nullptr, 0};
        const std::uint8_t* table = payload + 1 + payload[0];
        const std::size_t available = n - 1 - payload[0];
        const std::size_t length = std::min<std::size_t>(((table[1] & 0x0f) << 8 | table[2]) + 3, available);
        return {table, length};
    };
    for (std::size_t at = 0; at + packetSize <= bytes.size(); at += packetSize) {
        const std::uint8_t* p = data + at;
        if (p[0] != 0x47)
            continue;
        const int pid = (p[1] & 0x1f) << 8 | p[2];
        const bool unitStart = p[1] & 0x40;
        const int control = (p[3] >> 4) & 3;
        if (!(control & 1))
            continue; // no payload
        std::size_t offset = 4;
        if (control & 2)
            offset += 1 + p[4];
        if (offset >= packetSize)
            continue;
        const std::uint8_t* payload = p + offset;
        const std::size_t n = packetSize - offset;
        if (pid == 0 && unitStart) {
            const auto [table, length] = section(payload, n);
            for (std::size_t i = 8; table && i + 4 <= length - 4 && length >= 12; i += 4) {
                const int program = table[i] << 8 | table[i + 1];
                if (program != 0) {
                    pmtPid = (table[i + 2] & 0x1f) << 8 | table[i + 3];
                    break;
                }
            }
        } else if (pid == pmtPid && unitStart) {
            const auto [table, length] = section(payload, n);
            if (!table || length < 16)
                continue;
            std::size_t i = 12 + ((table[10] & 0x0f) << 8 | table[11]);
            for (; i + 5 <= length - 4; i += 5 + ((table[i + 3] & 0x0f) << 8 | table[i + 4])) {
                const int type = table[i];
                const int streamPid = (table[i + 1] & 0x1f) << 8 | table[i + 2];
                if (type == 0x0f && audioPid < 0)
                    audioPid = streamPid;
                else if (type == 0x15 && id3Pid < 0)
                    id3Pid = streamPid;
            }
        } else if (pid == audioPid || pid == id3Pid) {
            if (unitStart)
                flush(pid);
            std::string& packet = pes[pid];
            packet.append(reinterpret_cast<const char*>(payload), n);
            // A packet whose length is given is taken as soon as it is whole: a title then takes
            // effect where it stands among the audio.
            if (packet.size() >= 6) {
                const std::size_t length =
                    static_cast<unsigned char>(packet[4]) << 8 | static_cast<unsigned char>(packet[5]);
                if (length > 0 && packet.size() >= 6 + length) {
                    packet.resize(6 + length);
                    flush(pid);
                }
            }
        }
    }
    // The metadata of a segment comes with its start; its audio is put out in order.
    for (const int pid : {id3Pid, audioPid})
        if (pid >= 0)
            flush(pid);
}

} // namespace

bool isHlsPlaylist(std::string_view text) {
    const auto all = lines(text);
    return !all.empty() && startsWith(all.front(), "#EXTM3U") &&
           std::any_of(all.begin(), all.end(), [](std::string_view line) { return startsWith(line, "#EXT-X-"); });
}

std::vector<HlsVariant> hlsVariants(std::string_view text, const std::string& base) {
    std::vector<HlsVariant> variants;
    std::optional<HlsVariant> pending;
    for (const std::string_view line : lines(text)) {
        if (startsWith(line, "#EXT-X-STREAM-INF:")) {
            const auto attributes = attributeList(line.substr(18));
            pending = HlsVariant{};
            if (const auto found = attributes.find("BANDWIDTH"); found != attributes.end())
                pending->bandwidth = number(found->second);
            if (const auto found = attributes.find("CODECS"); found != attributes.end())
                pending->codecs = found->second;
        } else if (pending && !line.empty() && line.front() != '#') {
            pending->address = resolved(base, line);
            if (!pending->address.empty())
                variants.push_back(*pending);
            pending.reset();
        }
    }
    return variants;
}

std::optional<HlsVariant> chosenVariant(const std::vector<HlsVariant>& variants) {
    std::optional<HlsVariant> chosen;
    for (const auto& variant : variants) {
        bool aac = true;
        std::size_t at = 0;
        while (at <= variant.codecs.size() && !variant.codecs.empty()) {
            const std::size_t comma = variant.codecs.find(',', at);
            std::string codec = variant.codecs.substr(at, comma == std::string::npos ? std::string::npos : comma - at);
            codec.erase(0, codec.find_first_not_of(' '));
            aac = aac && startsWith(codec, "mp4a.40.");
            if (comma == std::string::npos)
                break;
            at = comma + 1;
        }
        if (aac && (!chosen || variant.bandwidth > chosen->bandwidth))
            chosen = variant;
    }
    return chosen;
}

HlsMediaPlaylist hlsMediaPlaylist(std::string_view text, const std::string& base) {
    HlsMediaPlaylist playlist;
    std::uint64_t sequence = 0;
    bool numbersLeft = true; // the last number a sequence may have is not taken yet
    std::optional<HlsSegment> pending;
    for (const std::string_view line : lines(text)) {
        if (startsWith(line, "#EXT-X-TARGETDURATION:")) {
            playlist.targetSeconds = std::strtod(std::string(line.substr(22)).c_str(), nullptr);
        } else if (startsWith(line, "#EXT-X-MEDIA-SEQUENCE:")) {
            // It numbers the first segment; one among the segments would number them backwards.
            if (playlist.segments.empty() && !pending)
                sequence = number(std::string(line.substr(22)));
        } else if (startsWith(line, "#EXT-X-ENDLIST")) {
            playlist.ended = true;
        } else if (startsWith(line, "#EXT-X-MAP:")) {
            playlist.fragmented = true;
        } else if (startsWith(line, "#EXT-X-KEY:")) {
            const auto attributes = attributeList(line.substr(11));
            const auto method = attributes.find("METHOD");
            playlist.encrypted = playlist.encrypted || (method != attributes.end() && method->second != "NONE");
        } else if (startsWith(line, "#EXTINF:")) {
            pending = HlsSegment{};
            pending->seconds = std::strtod(std::string(line.substr(8)).c_str(), nullptr);
            pending->title = extinfTitle(line.substr(8));
        } else if (!line.empty() && line.front() != '#') {
            // Past the largest number a segment may have, segments could not be told apart
            // from earlier ones: they are left out.
            if (!numbersLeft) {
                pending.reset();
                continue;
            }
            HlsSegment segment = pending.value_or(HlsSegment{});
            segment.sequence = sequence;
            if (sequence == std::numeric_limits<std::uint64_t>::max())
                numbersLeft = false;
            else
                ++sequence;
            segment.address = resolved(base, line);
            if (!segment.address.empty())
                playlist.segments.push_back(std::move(segment));
            pending.reset();
        }
    }
    return playlist;
}

std::size_t id3TagSize(const std::uint8_t* bytes, std::size_t length) {
    if (length < 10 || bytes[0] != 'I' || bytes[1] != 'D' || bytes[2] != '3' || bytes[3] == 0xff || bytes[4] == 0xff)
        return 0;
    if ((bytes[6] | bytes[7] | bytes[8] | bytes[9]) & 0x80)
        return 0;
    const std::size_t size = 10 + syncsafe(bytes + 6) + (bytes[5] & 0x10 ? 10 : 0);
    return size <= length ? size : 0;
}

std::string titleFromId3(const std::uint8_t* bytes, std::size_t length) {
    const std::size_t size = id3TagSize(bytes, length);
    if (size == 0)
        return {};
    const int version = bytes[3];
    if (version != 3 && version != 4)
        return {};
    std::size_t at = 10;
    const std::size_t end = size - (bytes[5] & 0x10 ? 10 : 0);
    if (bytes[5] & 0x40) { // an extended header
        if (at + 4 > end)
            return {};
        const std::size_t extended = version == 4 ? syncsafe(bytes + at) : bigEndian32(bytes + at) + 4;
        at += extended;
    }
    std::string artist, title, streamTitle;
    while (at + 10 <= end && bytes[at] != 0) {
        const std::string id(reinterpret_cast<const char*>(bytes + at), 4);
        const std::size_t frameSize = version == 4 ? syncsafe(bytes + at + 4) : bigEndian32(bytes + at + 4);
        const std::uint8_t* body = bytes + at + 10;
        if (frameSize > end - at - 10)
            break;
        if (frameSize >= 1) {
            const std::uint8_t encoding = body[0];
            if (id == "TIT2")
                title = id3Text(encoding, body + 1, frameSize - 1);
            else if (id == "TPE1")
                artist = id3Text(encoding, body + 1, frameSize - 1);
            else if (id == "TXXX") {
                std::size_t used = 0;
                const std::string description = id3Text(encoding, body + 1, frameSize - 1, &used);
                const std::string value = id3Text(encoding, body + 1 + used, frameSize - 1 - used);
                if (description == "StreamTitle" || description == "title" || description == "TITLE")
                    streamTitle = value;
            }
        }
        at += 10 + frameSize;
    }
    if (!title.empty() || !artist.empty())
        return normaliseTitle(artist.empty() ? title : title.empty() ? artist : artist + " - " + title).text;
    return normaliseTitle(streamTitle).text;
}

SegmentAudio segmentAudio(std::string_view bytes) {
    SegmentAudio out;
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n >= 8 && (bytes.substr(4, 4) == "ftyp" || bytes.substr(4, 4) == "styp" || bytes.substr(4, 4) == "moof" ||
                   bytes.substr(4, 4) == "sidx")) {
        out.kind = SegmentAudio::Kind::FragmentedMp4;
        return out;
    }
    if (n >= packetSize && data[0] == 0x47 && (n == packetSize || data[packetSize] == 0x47)) {
        out.kind = SegmentAudio::Kind::TransportStream;
        readTransportStream(bytes, out);
        return out;
    }
    // Packed audio: ADTS frames with ID3 tags before and among them. What is neither is kept as
    // audio, as the station sent it.
    out.adts.reserve(n);
    for (std::size_t at = 0; at < n;) {
        if (const std::size_t tag = id3TagSize(data + at, n - at)) {
            const std::string title = titleFromId3(data + at, tag);
            if (!title.empty())
                out.titles.push_back({out.adts.size(), title});
            at += tag;
            continue;
        }
        std::size_t take = 1;
        if (isAdtsStart(data + at, n - at))
            if (const auto header = adtsHeader(data + at, n - at); header && header->frameLength >= 7)
                take = std::min<std::size_t>(header->frameLength, n - at);
        out.adts.append(bytes.substr(at, take));
        at += take;
    }
    return out;
}

} // namespace recorder
