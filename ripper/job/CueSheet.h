#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// A cue sheet for a rip made a file per track, or of a disc image in one file: the disc's tracks with their indexes, as
// players and burners read them. A track's pre-gap is audio at the end of the track before it (the files are cut where
// each track's INDEX 01 begins), so its INDEX 00 stands in the previous track's FILE, timed from that file's start.
// Audio hidden before track 1 is track 1's pre-gap: in a file of its own (a track numbered 0, which has no TRACK of its
// own in the sheet) or at the start of track 1's file.

namespace ripper {

struct CueTrack {
    CueTrack(int number = 0, std::string file = {}, std::string title = {}, std::string performer = {},
             std::string isrc = {}, std::int64_t start = 0, std::int64_t pregap = -1, std::int64_t leadIn = 0)
        : number(number), file(std::move(file)), title(std::move(title)), performer(std::move(performer)),
          isrc(std::move(isrc)), start(start), pregap(pregap), leadIn(leadIn) {}
    int number = 0;
    std::string file; // the track's file, as the sheet names it (beside the sheet)
    std::string title, performer, isrc;
    std::int64_t start = 0;   // INDEX 01, in blocks (75 a second) on the disc
    std::int64_t pregap = -1; // INDEX 00, in blocks; -1 where the track has none
    // Blocks of the track's own file before its INDEX 01: audio hidden before track 1, merged
    // into its file (its INDEX 00 then starts the file).
    std::int64_t leadIn = 0;
    std::vector<std::int64_t> indexes;               // INDEX 02, 03, …, in blocks on the disc
    bool preEmphasis = false, copyPermitted = false; // FLAGS PRE, DCP
};

struct CueSheet {
    std::string performer, title, genre, date, catalog;
    std::vector<std::pair<std::string, std::string>> remarks; // REM lines: key, value
    std::vector<CueTrack> tracks;                             // in disc order
    // The whole disc in one file (a disc image), from block `fileStart` on: every index is timed
    // from that file's start. "" for a file per track.
    std::string file;
    std::int64_t fileStart = 150;
};

// The sheet's text. Quotes in titles become apostrophes: a cue sheet has no way to escape them.
std::string writeCueSheet(const CueSheet& sheet);

// "mm:ss:ff" of a number of blocks.
std::string cueTime(std::int64_t blocks);

} // namespace ripper
