#pragma once

#include "platform/core/OggPages.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Ogg as stations send it: pages, each with its own checksum, and logical streams chained one
// after another, a new one (a chain link) for each song, whose comment header names the song.

namespace recorder {

using platform::OggPage;
using platform::OggPageReader;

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
