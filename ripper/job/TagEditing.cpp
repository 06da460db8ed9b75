#include "ripper/job/TagEditing.h"

#include "platform/core/Bytes.h"
#include "platform/core/OggPages.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace ripper {
namespace {

using platform::be32;
using platform::le32;

using Bytes = std::string;

std::uint32_t be24(const unsigned char* p) { return std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2]; }
void putLe32(Bytes& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i)
        out += static_cast<char>(v >> (8 * i) & 0xff);
}
void putBe32(Bytes& out, std::uint32_t v) {
    for (int i = 3; i >= 0; --i)
        out += static_cast<char>(v >> (8 * i) & 0xff);
}
const unsigned char* u(const Bytes& bytes, std::size_t at = 0) {
    return reinterpret_cast<const unsigned char*>(bytes.data()) + at;
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}

bool readAt(std::fstream& file, std::uint64_t at, std::size_t length, Bytes& into) {
    into.resize(length);
    file.seekg(static_cast<std::streamoff>(at));
    return static_cast<bool>(file.read(into.data(), static_cast<std::streamsize>(length)));
}

bool writeAt(std::fstream& file, std::uint64_t at, const Bytes& bytes) {
    file.seekp(static_cast<std::streamoff>(at));
    return static_cast<bool>(file.write(bytes.data(), static_cast<std::streamsize>(bytes.size())));
}

std::string noRoom(const std::string& path) {
    return "there is no room left for more tags in \u201c" + path + "\u201d";
}

// A Vorbis comment list (vendor, comments) with these fields in place of those of their names;
// none when `packet` is no comment list.
std::optional<Bytes> withComments(const Bytes& list, const TagFields& fields, std::size_t* used = nullptr) {
    if (list.size() < 8)
        return std::nullopt;
    const std::size_t vendor = le32(u(list));
    if (vendor > list.size() - 8)
        return std::nullopt;
    std::size_t at = 4 + vendor;
    const std::uint32_t count = le32(u(list, at));
    at += 4;
    std::vector<Bytes> comments;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 4 > list.size() || le32(u(list, at)) > list.size() - at - 4)
            return std::nullopt;
        const std::size_t length = le32(u(list, at));
        Bytes comment = list.substr(at + 4, length);
        at += 4 + length;
        const std::string name = upper(comment.substr(0, comment.find('=')));
        if (std::none_of(fields.begin(), fields.end(), [&](const auto& f) { return upper(f.first) == name; }))
            comments.push_back(std::move(comment));
    }
    if (used)
        *used = at;
    for (const auto& [name, value] : fields)
        comments.push_back(name + "=" + value);
    Bytes out = list.substr(0, 4 + vendor);
    putLe32(out, static_cast<std::uint32_t>(comments.size()));
    for (const auto& comment : comments) {
        putLe32(out, static_cast<std::uint32_t>(comment.size()));
        out += comment;
    }
    return out;
}

// ID3v2 frame sizes: plain in v2.3, seven bits a byte in v2.4.
std::uint32_t frameSize(const unsigned char* p, int version) {
    return version >= 4 ? (std::uint32_t(p[0] & 0x7f) << 21 | std::uint32_t(p[1] & 0x7f) << 14 |
                           std::uint32_t(p[2] & 0x7f) << 7 | (p[3] & 0x7f))
                        : be32(p);
}

void putFrameSize(Bytes& out, std::uint32_t size, int version) {
    if (version >= 4)
        for (int shift = 21; shift >= 0; shift -= 7)
            out += static_cast<char>(size >> shift & 0x7f);
    else
        putBe32(out, size);
}

// The start of a TXXX frame's description, as ASCII (UTF-16 read by its low bytes).
std::string describedAs(const Bytes& body) {
    if (body.empty())
        return {};
    std::string text;
    if (body[0] == 1 || body[0] == 2) {
        std::size_t at = 1;
        if (body.size() >= 3 && (u(body, 1)[0] == 0xff || u(body, 1)[0] == 0xfe))
            at = 3; // the byte order mark
        const bool little = body[0] == 1 && at == 3 && u(body, 1)[0] == 0xff;
        for (; at + 1 < body.size(); at += 2) {
            const char c = little ? body[at] : body[at + 1];
            if (body[at] == 0 && body[at + 1] == 0)
                break;
            text += c;
        }
        return text;
    }
    return body.substr(1, body.find('\0', 1) == std::string::npos ? std::string::npos : body.find('\0', 1) - 1);
}

// UTF-8 as UTF-16, little-endian after its byte order mark.
Bytes utf16(const std::string& value) {
    Bytes out = "\xff\xfe";
    const auto unit = [&](std::uint32_t v) {
        out += static_cast<char>(v & 0xff);
        out += static_cast<char>(v >> 8 & 0xff);
    };
    for (std::size_t i = 0; i < value.size();) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        int more = c >= 0xf0 ? 3 : c >= 0xe0 ? 2 : c >= 0xc0 ? 1 : 0;
        std::uint32_t point = more == 3 ? c & 0x07 : more == 2 ? c & 0x0f : more == 1 ? c & 0x1f : c;
        for (++i; more > 0 && i < value.size(); --more, ++i)
            point = point << 6 | (static_cast<unsigned char>(value[i]) & 0x3f);
        if (point >= 0x10000) {
            unit(0xd800 + ((point - 0x10000) >> 10));
            unit(0xdc00 + ((point - 0x10000) & 0x3ff));
        } else {
            unit(point);
        }
    }
    return out;
}

} // namespace

std::optional<std::string> setFlacComments(const std::string& path, const TagFields& fields) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    Bytes bytes;
    if (!file || !readAt(file, 0, 4, bytes) || bytes != "fLaC")
        return "\u201c" + path + "\u201d is not a FLAC file";
    struct Block {
        int type;
        Bytes body;
    };
    std::vector<Block> blocks;
    std::uint64_t at = 4;
    for (bool last = false; !last;) {
        Bytes header;
        if (!readAt(file, at, 4, header) || blocks.size() > 1000)
            return "the tags of \u201c" + path + "\u201d cannot be read";
        last = u(header)[0] & 0x80;
        Block block{u(header)[0] & 0x7f, {}};
        if (!readAt(file, at + 4, be24(u(header, 1)), block.body))
            return "the tags of \u201c" + path + "\u201d cannot be read";
        at += 4 + block.body.size();
        blocks.push_back(std::move(block));
    }
    const std::uint64_t metadataEnd = at;
    auto comment = std::find_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.type == 4; });
    if (comment == blocks.end()) // a file written without tags: a comment block is made for these
        comment = blocks.insert(blocks.begin() + 1, Block{4, Bytes(8, '\0')});
    const auto edited = withComments(comment->body, fields);
    if (!edited)
        return "the tags of \u201c" + path + "\u201d cannot be read";
    comment->body = *edited;
    std::uint64_t length = 0;
    for (const auto& block : blocks)
        length += 4 + block.body.size();
    // What grew comes out of the padding.
    auto padding = std::find_if(blocks.begin(), blocks.end(), [](const Block& b) { return b.type == 1; });
    if (length > metadataEnd - 4) {
        const std::uint64_t over = length - (metadataEnd - 4);
        if (padding == blocks.end() || padding->body.size() < over)
            return noRoom(path);
        padding->body.resize(padding->body.size() - over);
    } else if (padding != blocks.end()) {
        padding->body.resize(padding->body.size() + (metadataEnd - 4 - length));
    } else if (length < metadataEnd - 4) {
        if (metadataEnd - 4 - length < 4)
            return noRoom(path);
        blocks.push_back(Block{1, Bytes(metadataEnd - 4 - length - 4, '\0')});
    }
    Bytes out;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i].body.size() >= (1u << 24))
            return noRoom(path);
        out += static_cast<char>(blocks[i].type | (i + 1 == blocks.size() ? 0x80 : 0));
        const auto size = static_cast<std::uint32_t>(blocks[i].body.size());
        out += static_cast<char>(size >> 16 & 0xff);
        out += static_cast<char>(size >> 8 & 0xff);
        out += static_cast<char>(size & 0xff);
        out += blocks[i].body;
    }
    if (out.size() != metadataEnd - 4 || !writeAt(file, 4, out) || !file.flush())
        return "\u201c" + path + "\u201d could not be written";
    return std::nullopt;
}

std::optional<std::string> setOpusComments(const std::string& path, const TagFields& fields) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    if (!file)
        return "\u201c" + path + "\u201d cannot be opened";
    // The pages up to the end of the comment header (the second packet), with where each lies.
    struct Piece {
        std::uint64_t offset; // the page's place in the file
        platform::OggPage page;
        std::size_t from, to; // the comment header's bytes in the page's body
    };
    platform::OggPageReader reader;
    std::vector<Piece> pieces;
    Bytes packet;
    std::uint64_t offset = 0;
    int packets = 0;
    bool whole = false;
    char chunk[65536];
    constexpr std::uint64_t headerLimit = 64u << 20; // a picture in the header is a few MB at most
    file.seekg(0);
    while (!whole && offset < headerLimit) {
        auto page = reader.next();
        if (!page) {
            if (!file.read(chunk, sizeof chunk) && file.gcount() == 0)
                break;
            reader.add(reinterpret_cast<const std::uint8_t*>(chunk), static_cast<std::size_t>(file.gcount()));
            continue;
        }
        if (reader.skippedBytes() != 0)
            break;
        const std::uint8_t* lacing = page->lacing();
        std::size_t bodyAt = 0, from = 0;
        bool inComments = packets == 1;
        for (std::size_t s = 0; s < page->segmentCount && !whole; ++s) {
            if (inComments)
                packet.append(reinterpret_cast<const char*>(page->body()) + bodyAt, lacing[s]);
            bodyAt += lacing[s];
            if (lacing[s] < 255) { // a packet ends
                ++packets;
                if (inComments)
                    whole = true;
                inComments = packets == 1;
                if (inComments)
                    from = bodyAt;
            }
        }
        const std::size_t pageBytes = page->bytes.size();
        if (packets >= 1 && (inComments || whole))
            pieces.push_back({offset, std::move(*page), from, bodyAt});
        offset += pageBytes;
    }
    if (!whole || packet.size() < 8 || packet.compare(0, 8, "OpusTags") != 0)
        return "\u201c" + path + "\u201d is not an Opus file whose tags can be read";
    std::size_t used = 0;
    const auto list = withComments(packet.substr(8), fields, &used);
    if (!list)
        return "the tags of \u201c" + path + "\u201d cannot be read";
    // Bytes after the comments are padding when their first bit is clear; data to keep otherwise.
    if (8 + used < packet.size() && (packet[8 + used] & 1))
        return noRoom(path);
    const Bytes edited = "OpusTags" + *list;
    if (edited.size() > packet.size())
        return noRoom(path);
    Bytes replacement = edited + Bytes(packet.size() - edited.size(), '\0');
    std::size_t taken = 0;
    for (auto& piece : pieces) {
        auto& bytes = piece.page.bytes;
        const std::size_t bodyStart = 27 + piece.page.segmentCount;
        std::memcpy(bytes.data() + bodyStart + piece.from, replacement.data() + taken, piece.to - piece.from);
        taken += piece.to - piece.from;
        std::memset(bytes.data() + 22, 0, 4);
        const std::uint32_t crc = platform::oggChecksum(bytes.data(), bytes.size());
        for (int i = 0; i < 4; ++i)
            bytes[22 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    file.clear();
    for (const auto& piece : pieces)
        if (!writeAt(file, piece.offset, Bytes(piece.page.bytes.begin(), piece.page.bytes.end())))
            return "\u201c" + path + "\u201d could not be written";
    if (!file.flush())
        return "\u201c" + path + "\u201d could not be written";
    return std::nullopt;
}

std::optional<std::string> setId3Frames(const std::string& path, const TagFields& userTexts,
                                        const TagFields& uniqueIds) {
    std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
    Bytes header;
    if (!file || !readAt(file, 0, 10, header) || header.compare(0, 3, "ID3") != 0 || u(header)[3] < 3 ||
        u(header)[3] > 4)
        return "\u201c" + path + "\u201d has no ID3v2.3 or v2.4 tag";
    const int version = u(header)[3];
    if (u(header)[5] & 0xc0) // unsynchronised, or an extended header: not lame's
        return "the tag of \u201c" + path + "\u201d is of a kind that is not edited here";
    const std::uint32_t size = std::uint32_t(u(header)[6] & 0x7f) << 21 | std::uint32_t(u(header)[7] & 0x7f) << 14 |
                               std::uint32_t(u(header)[8] & 0x7f) << 7 | (u(header)[9] & 0x7f);
    Bytes tag;
    if (!readAt(file, 10, size, tag))
        return "the tag of \u201c" + path + "\u201d cannot be read";
    Bytes frames;
    for (std::size_t at = 0; at + 10 <= tag.size() && tag[at] != '\0';) {
        const std::uint32_t length = frameSize(u(tag, at + 4), version);
        if (length > tag.size() - at - 10)
            return "the tag of \u201c" + path + "\u201d cannot be read";
        const std::string id = tag.substr(at, 4);
        const Bytes body = tag.substr(at + 10, length);
        bool replaced = false;
        if (id == "TXXX")
            replaced = std::any_of(userTexts.begin(), userTexts.end(),
                                   [&](const auto& f) { return upper(f.first) == upper(describedAs(body)); });
        else if (id == "UFID")
            replaced = std::any_of(uniqueIds.begin(), uniqueIds.end(), [&](const auto& f) {
                return body.compare(0, f.first.size() + 1, f.first + '\0') == 0;
            });
        if (!replaced)
            frames += tag.substr(at, 10 + length);
        at += 10 + length;
    }
    const auto addFrame = [&](const char* id, const Bytes& body) {
        frames += id;
        putFrameSize(frames, static_cast<std::uint32_t>(body.size()), version);
        frames += Bytes(2, '\0');
        frames += body;
    };
    const auto ascii = [](const std::string& value) {
        return std::all_of(value.begin(), value.end(), [](unsigned char c) { return c < 0x80; });
    };
    for (const auto& [description, value] : userTexts) {
        // ISO 8859-1 when both texts are ASCII; else UTF-8 (v2.4) or UTF-16 with its mark (v2.3).
        const char encoding = ascii(description) && ascii(value) ? 0 : version >= 4 ? 3 : 1;
        Bytes body(1, encoding);
        if (encoding == 1)
            body += utf16(description) + Bytes(2, '\0') + utf16(value);
        else
            body += description + '\0' + value;
        addFrame("TXXX", body);
    }
    for (const auto& [owner, identifier] : uniqueIds)
        addFrame("UFID", owner + '\0' + identifier.substr(0, 64));
    if (frames.size() > tag.size())
        return noRoom(path);
    frames.resize(tag.size(), '\0');
    if (!writeAt(file, 10, frames) || !file.flush())
        return "\u201c" + path + "\u201d could not be written";
    return std::nullopt;
}

std::optional<std::string> writeFinishingTags(const std::string& path, AudioFormat format, const FinishingTags& tags) {
    TagFields fields;
    if (tags.track && tags.album)
        fields = format == AudioFormat::Opus ? r128Fields(*tags.track, *tags.album)
                                             : replayGainFields(*tags.track, *tags.album);
    switch (format) {
    case AudioFormat::Flac:
        return fields.empty() ? std::nullopt : setFlacComments(path, fields);
    case AudioFormat::Opus:
        return fields.empty() ? std::nullopt : setOpusComments(path, fields);
    case AudioFormat::Mp3: {
        TagFields ids;
        if (!tags.recordingId.empty())
            ids.emplace_back("http://musicbrainz.org", tags.recordingId);
        return fields.empty() && ids.empty() ? std::nullopt : setId3Frames(path, fields, ids);
    }
    }
    return std::nullopt;
}

} // namespace ripper
