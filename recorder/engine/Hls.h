#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// HLS radio as pure functions: playlists in, what to fetch out; a segment's bytes in, its AAC
// audio and the titles it carries out.

namespace recorder {

// Whether a playlist is HLS: "#EXTM3U" with "#EXT-X-" lines.
bool isHlsPlaylist(std::string_view text);

struct HlsVariant {
    std::string address; // the media playlist's, resolved against the master's
    std::uint64_t bandwidth = 0;
    std::string codecs; // as the master names them ("mp4a.40.2"), "" when it does not
};
// The variants of a master playlist (#EXT-X-STREAM-INF), in its order; empty for a media playlist.
std::vector<HlsVariant> hlsVariants(std::string_view text, const std::string& base);
// The variant Aircask records: the highest bandwidth among those whose codecs are AAC (or not
// named); none when every variant is something else.
std::optional<HlsVariant> chosenVariant(const std::vector<HlsVariant>& variants);

struct HlsSegment {
    std::uint64_t sequence = 0;
    double seconds = 0;
    std::string address;
    std::string title; // from the #EXTINF line's title= and artist= attributes, "" when none
};

struct HlsMediaPlaylist {
    double targetSeconds = 0;
    std::vector<HlsSegment> segments;
    bool ended = false;      // #EXT-X-ENDLIST: no more segments will come
    bool fragmented = false; // #EXT-X-MAP: fragmented MP4 segments
    bool encrypted = false;  // #EXT-X-KEY with a method other than NONE
};
// A media playlist's segments, numbered from #EXT-X-MEDIA-SEQUENCE, addresses resolved against
// `base`. Lines may end in CR LF. Segments past the largest number (2^64 - 1) are left out.
HlsMediaPlaylist hlsMediaPlaylist(std::string_view text, const std::string& base);

// "Artist - Title" from an ID3v2 tag (versions 2.3 and 2.4): TPE1 and TIT2, or a TXXX frame
// named "StreamTitle" or "title"; normalised as station titles are. "" when the tag names no song.
std::string titleFromId3(const std::uint8_t* bytes, std::size_t length);
// The size of the ID3v2 tag at the start of `bytes` (header, frames and footer), 0 when none
// starts there or it claims more than there is.
std::size_t id3TagSize(const std::uint8_t* bytes, std::size_t length);

// A segment's AAC audio (ADTS frames) and the titles it carries, each at the offset in the audio
// where it takes effect.
struct SegmentAudio {
    enum class Kind { PackedAudio, TransportStream, FragmentedMp4 };
    Kind kind = Kind::PackedAudio;
    std::string adts;
    struct Title {
        std::size_t at;
        std::string text;
    };
    std::vector<Title> titles;
};
// Reads a packed-audio segment (ADTS with ID3 tags among the frames) or an MPEG transport
// stream (AAC in its PES packets, ID3 in a timed-metadata stream). A fragmented MP4 segment is
// recognised and gives no audio.
SegmentAudio segmentAudio(std::string_view bytes);

} // namespace recorder
