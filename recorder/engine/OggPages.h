#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Ogg as stations send it: pages, each with its own checksum, and logical streams chained one
// after another, a new one (a chain link) for each song, whose comment header names the song.

namespace recorder {

// One page, its bytes exactly as they came.
struct OggPage {
    std::vector<std::uint8_t> bytes;
    bool continued = false; // its first packet began on an earlier page
    bool first = false;     // the first page of a logical stream (beginning of stream)
    bool last = false;      // the last page of a logical stream (end of stream)
    std::int64_t granule = -1;
    std::uint32_t serial = 0;
    std::uint32_t sequence = 0;
    std::size_t segmentCount = 0;
    // The lacing values and the body lie in `bytes`; the header is 27 bytes, then the lacing table.
    const std::uint8_t* lacing() const { return bytes.data() + 27; }
    const std::uint8_t* body() const { return bytes.data() + 27 + segmentCount; }
};

// Ogg's page checksum (CRC-32, polynomial 0x04c11db7, not reflected), over the page with its
// checksum field as zeros.
std::uint32_t oggChecksum(const std::uint8_t* bytes, std::size_t length);

// Pages out of a stream of bytes given in pieces of any size. Bytes that are no whole page with
// a right checksum (a damaged or unsynchronised start) are passed over and counted; memory stays
// within about one page (64 KiB) beyond what is given at once.
class OggPageReader {
public:
    void add(const std::uint8_t* bytes, std::size_t length);
    // The next whole page, or none until more bytes come.
    std::optional<OggPage> next();
    std::uint64_t skippedBytes() const { return skipped_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t at_ = 0;
    std::uint64_t skipped_ = 0;
};

// What a chain link is.
enum class OggCodec { Vorbis, Opus, Other };

// The beginning of a chain link: its header packets (identification, comments and, for Vorbis,
// setup) put together from its pages.
class OggLinkHeaders {
public:
    // Takes a page of the link; false once its header packets are whole (or the link is no codec
    // we read, or its headers are damaged or too large): the pages after it are audio.
    bool add(const OggPage& page);
    bool done() const { return done_; }
    OggCodec codec() const { return codec_; }
    // Samples per second of the granule positions (48000 for Opus); 0 when unknown.
    std::uint32_t granuleRate() const { return granuleRate_; }
    // Samples at the start of an Opus stream that are not played.
    std::uint32_t preSkip() const { return preSkip_; }
    // "ARTIST - TITLE" from the comment header (one of them when the other is missing, "" when
    // neither is there), normalised as station titles are.
    const std::string& title() const { return title_; }

private:
    void packetEnded();

    std::uint32_t serial_ = 0;
    bool started_ = false;
    bool done_ = false;
    std::vector<std::uint8_t> packet_;
    int packets_ = 0;
    OggCodec codec_ = OggCodec::Other;
    std::uint32_t granuleRate_ = 0;
    std::uint32_t preSkip_ = 0;
    std::string title_;
};

// "ARTIST - TITLE" from a Vorbis comment list (the body after "\x03vorbis" or "OpusTags"); ""
// when it is damaged or names neither.
std::string titleFromComments(const std::uint8_t* bytes, std::size_t length);

} // namespace recorder
