#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// What the CDDB protocol needs of a disc, read from the ".TOC.plist" of a CD folder. Block
// numbers are CD frames (75 a second), exactly as the file gives them.
struct TableOfContents {
    std::int32_t numTracks = 0; // all sessions together
    std::int32_t numSessions = 0;
    std::int32_t totalTime = 0;             // the last session's lead-out block / 75
    std::vector<std::int64_t> trackOffsets; // every track's "Start Block", session by session
    // The first session: its tracks are the disc's audio (a later session holds data), and its
    // lead-out ends them. MusicBrainz describes a disc by these.
    std::int32_t firstSessionTracks = 0;
    std::int64_t firstSessionLeadout = 0;
    // The last session's lead-out: the disc's end (AccurateRip counts an enhanced CD to it).
    std::int64_t discLeadout = 0;
    // What the disc itself says, where it says it; one entry for each of `trackOffsets`.
    std::vector<std::int64_t> pregaps;              // the block of INDEX 00, -1 where the track has no pre-gap
    std::vector<std::string> isrcs;                 // "" where the disc holds no ISRC
    std::vector<std::vector<std::int64_t>> indexes; // the blocks of INDEX 02, 03, … (mostly none)
    std::vector<bool> preEmphasis, copyPermitted;   // the tracks' flags
    std::string mcn;                                // the catalogue number (barcode)
    // Audio the disc hides before track 1, as it was read: so many frames, in a track of its own
    // ("0 Audio Track.aiff") or at the start of track 1's file (merged).
    std::int64_t hiddenFrames = 0;
    bool hiddenMerged = false;
    struct CdText {
        std::string album, artist;
        std::vector<std::string> titles, performers;
        bool empty() const {
            return album.empty() && artist.empty() &&
                   std::all_of(titles.begin(), titles.end(), [](const std::string& t) { return t.empty(); });
        }
    } cdText;
    // The track's pre-gap block, ISRC and CD-Text title (0-based `track`); -1 or "" where none.
    std::int64_t pregapOf(std::size_t track) const { return track < pregaps.size() ? pregaps[track] : -1; }
    std::string isrcOf(std::size_t track) const { return track < isrcs.size() ? isrcs[track] : std::string(); }
    std::vector<std::int64_t> indexesOf(std::size_t track) const {
        return track < indexes.size() ? indexes[track] : std::vector<std::int64_t>();
    }
    bool preEmphasisOf(std::size_t track) const { return track < preEmphasis.size() && preEmphasis[track]; }
    bool copyPermittedOf(std::size_t track) const { return track < copyPermitted.size() && copyPermitted[track]; }
};

// Reads "<volumePath>/.TOC.plist"; none when it is missing or no property list. Entries that
// lack a key or hold something other than a number count as 0.
std::optional<TableOfContents> readTableOfContents(const std::string& volumePath);

// The sum of the decimal digits of n for n > 0; 0 otherwise.
std::int32_t cddb_sum(std::int32_t n);

// The freedb disc identifier: digit-sum checksum mod 255 in bits 31-24, the lead-out second
// minus the first track's start second in bits 23-8, the track count in bits 7-0.
std::uint32_t discIdentifier(const TableOfContents& toc);

// The MusicBrainz disc id of the first session (28 characters of [A-Za-z0-9._-], safe as a file
// name), computed by libdiscid; "" when the table cannot describe a disc (no track, more than
// 99, offsets out of order or past the lead-out).
std::string musicBrainzDiscId(const TableOfContents& toc);
// The first session as MusicBrainz's "toc" parameter: first track, last track, lead-out, then
// each track's offset, joined by "+".
std::string musicBrainzToc(const TableOfContents& toc);

} // namespace ripper
