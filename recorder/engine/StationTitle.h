#pragma once

#include <string>
#include <string_view>

namespace recorder {

// A song's title as the recorder names and tags it, read from what a station really sends.
struct StationTitle {
    std::string text;           // "Artist - Title", a title alone, or "" when the station named no song
    std::string pictureAddress; // an http(s) address of the song's picture the station gave, or ""

    bool operator==(const StationTitle&) const = default;
};

// A StreamTitle value as stations send it, as bytes, made into a plain "Artist - Title":
// - UTF-8, ISO 8859-1 (with Windows-1252's quotes and dashes) and UTF-8 that was encoded twice
//   all come out as the same UTF-8;
// - attribute forms (`Artist - text="Song" song_spot="M" MediaBaseId="…" amgArtworkURL="…"`,
//   or `artist="…"` beside `text="…"`) give their artist and text; their artwork address is
//   the picture; nothing else of them is kept;
// - JSON objects (`{"artist": "…", "title": "…"}`) give their artist and title;
// - control characters, runs of blanks and dangling dashes ("Artist - ", " - Title") go, and a
//   title of blanks and dashes only is "".
StationTitle normaliseTitle(std::string_view streamTitle);

// A whole metadata block: its StreamTitle normalised and, when it names none of its own, the
// block's StreamUrl as the picture if it names an image (stations also send their home page
// there). Raises like nameFromMetadata when the block has no StreamTitle first.
StationTitle titleFromMetadata(std::string_view block);

} // namespace recorder
