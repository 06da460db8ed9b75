// The cue sheet written for a rip, read back by a reader written here as the format is defined:
// the same tracks, files, indexes, ISRCs and catalogue number.
#include "ripper/job/CueSheet.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

using namespace ripper;

namespace {

// A field left empty means the sheet had no such line for the track, or one with an empty value;
// the reader does not tell these apart.
struct ReadTrack {
    std::string title, performer, isrc;
    std::map<int, std::pair<std::string, std::string>> indexes; // number: file, time
};
struct ReadSheet {
    std::string catalog, title, performer;
    std::map<std::string, std::string> remarks;
    std::map<int, ReadTrack> tracks;
};

// The size check keeps a lone quote as it is: its one character is both front and back, and would
// otherwise count as a quoted value.
std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// Reads line by line and carries two things forward: the latest FILE and the current track. TITLE
// and PERFORMER belong to the disc until the first TRACK and to that track afterwards. An INDEX
// takes the latest FILE, which may stand before its TRACK line, so the two indexes of one track
// can point into different files.
ReadSheet readCueSheet(const std::string& text) {
    ReadSheet sheet;
    std::istringstream in(text);
    std::string line, file;
    ReadTrack* track = nullptr;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::istringstream words(line);
        std::string command;
        words >> command;
        std::string rest;
        // The command was read as a word, which also skips the indentation; the remainder is taken
        // whole so that spaces inside names and titles survive.
        std::getline(words >> std::ws, rest);
        if (command == "REM") {
            const auto space = rest.find(' ');
            sheet.remarks[rest.substr(0, space)] = unquoted(rest.substr(space + 1));
        } else if (command == "CATALOG") {
            sheet.catalog = rest;
        } else if (command == "FILE") {
            EXPECT_EQ(rest.substr(rest.size() - 5), " WAVE");
            // The last five characters are the file type " WAVE"; what stands before them is the
            // quoted name.
            file = unquoted(rest.substr(0, rest.size() - 5));
        } else if (command == "TRACK") {
            EXPECT_EQ(rest.substr(2), " AUDIO");
            // The pointer stays valid while later tracks are added, because inserting into a
            // std::map does not move its elements.
            track = &sheet.tracks[std::stoi(rest.substr(0, 2))];
        } else if (command == "TITLE") {
            (track ? track->title : sheet.title) = unquoted(rest);
        } else if (command == "PERFORMER") {
            (track ? track->performer : sheet.performer) = unquoted(rest);
        } else if (command == "ISRC" && track) {
            track->isrc = rest;
        } else if (command == "INDEX" && track) {
            // In "00 03:55:65" the first two characters are the index number and the time starts
            // at position 3.
            track->indexes[std::stoi(rest.substr(0, 2))] = {file, rest.substr(3)};
        } else {
            // An ISRC or INDEX before the first TRACK ends up here too, as does a blank line, so a
            // misplaced command fails the test just like an unknown one.
            ADD_FAILURE() << "a line no player knows: " << line;
        }
    }
    return sheet;
}

TEST(CueSheet, WrittenAndReadBack) {
    // Each track gives its number, file, title, performer, ISRC, start block and the block where
    // its pre-gap starts, with -1 for no pre-gap. The blocks count along the disc, while the times
    // in the sheet count from the start of the file they refer to.
    CueSheet sheet;
    sheet.performer = "Ensemble \"Lumière\"";
    sheet.title = "Night Lines";
    sheet.genre = "Ambient";
    sheet.date = "2019";
    sheet.catalog = "0724384260620";
    sheet.remarks = {{"DISCID", "1F0A1003"}, {"ACCURATERIPID", "003-00013fae-00042dad-1f0a1003"}};
    // Track 2 has a pre-gap of 2 s 10 frames; track 3 none; track 1's pre-gap is the disc's lead-in.
    sheet.tracks = {{1, "01 - Harbour.flac", "Harbour", "", "GBAYE0601498", 150, 0},
                    {2, "02 - Lamps.flac", "Lamps", "Guest", "", 18000, 17840},
                    {3, "03 - Tide.flac", "Tide", "", "GBAYE0601500", 30000, -1}};
    const ReadSheet read = readCueSheet(writeCueSheet(sheet));
    EXPECT_EQ(read.catalog, "0724384260620");
    EXPECT_EQ(read.title, "Night Lines");
    EXPECT_EQ(read.performer, "Ensemble 'Lumière'") << "a quote cannot stand inside a quoted value";
    EXPECT_EQ(read.remarks.at("GENRE"), "Ambient");
    EXPECT_EQ(read.remarks.at("DATE"), "2019");
    EXPECT_EQ(read.remarks.at("ACCURATERIPID"), "003-00013fae-00042dad-1f0a1003");
    // Stops the test on a wrong count, since the at() calls below would throw for a missing track.
    ASSERT_EQ(read.tracks.size(), 3u);
    EXPECT_EQ(read.tracks.at(1).title, "Harbour");
    EXPECT_EQ(read.tracks.at(1).isrc, "GBAYE0601498");
    EXPECT_EQ(read.tracks.at(2).performer, "Guest");
    EXPECT_EQ(read.tracks.at(2).isrc, "");
    EXPECT_EQ(read.tracks.at(3).isrc, "GBAYE0601500");
    using Index = std::map<int, std::pair<std::string, std::string>>;
    // Track 1 has a pre-gap start of 0, yet just INDEX 01 is expected: the lead-in is in no ripped
    // file that an INDEX 00 could point to.
    EXPECT_EQ(read.tracks.at(1).indexes, (Index{{1, {"01 - Harbour.flac", "00:00:00"}}}));
    // 17840 - 150 = 17690 blocks into the first file: 3 min 55 s 65 frames.
    EXPECT_EQ(read.tracks.at(2).indexes,
              (Index{{0, {"01 - Harbour.flac", "03:55:65"}}, {1, {"02 - Lamps.flac", "00:00:00"}}}));
    EXPECT_EQ(read.tracks.at(3).indexes, (Index{{1, {"03 - Tide.flac", "00:00:00"}}}));
}

// The last field counts blocks from 0 to 74, not hundredths of a second: 4499 = 59 x 75 + 74 is
// the last block of the first minute, and 4500 starts the next.
TEST(CueSheet, TimesInMinutesSecondsAndFrames) {
    const struct {
        std::int64_t blocks;
        const char* time;
    } cases[] = {{0, "00:00:00"},    {74, "00:00:74"},   {75, "00:01:00"},
                 {4499, "00:59:74"}, {4500, "01:00:00"}, {75 * 60 * 99 + 1, "99:00:01"}};
    for (const auto& c : cases)
        EXPECT_EQ(cueTime(c.blocks), c.time) << c.blocks;
}

} // namespace

// Audio hidden before track 1 is track 1's pre-gap (its INDEX 00), whether ripped to a file of its
// own or at the start of track 1's file.
TEST(CueSheet, AudioHiddenBeforeTrackOne) {
    using Index = std::map<int, std::pair<std::string, std::string>>;
    // Track 1 starts 30 s after the lead-in: 2250 blocks of hidden audio.
    CueSheet own;
    // The hidden audio is entered as track 0 with a file of its own. Track 1's pre-gap starts at
    // block 150, where that file starts, so its INDEX 00 is at time zero there.
    own.tracks = {{0, "00 - Hidden track.flac", "Hidden track", "", "", 150, -1},
                  {1, "01 - Harbour.flac", "Harbour", "", "", 2400, 150},
                  {2, "02 - Lamps.flac", "Lamps", "", "", 18000, -1}};
    const ReadSheet apart = readCueSheet(writeCueSheet(own));
    ASSERT_EQ(apart.tracks.size(), 2u) << "the hidden track is no TRACK of its own";
    EXPECT_EQ(apart.tracks.at(1).indexes,
              (Index{{0, {"00 - Hidden track.flac", "00:00:00"}}, {1, {"01 - Harbour.flac", "00:00:00"}}}));
    EXPECT_EQ(apart.tracks.at(2).indexes, (Index{{1, {"02 - Lamps.flac", "00:00:00"}}}));

    CueSheet merged;
    // The last number says that track 1's file itself opens with 2250 blocks of hidden audio.
    // INDEX 00 is then at the start of that file and INDEX 01 comes 2250 / 75 = 30 s in, where the
    // other layout has both at zero.
    merged.tracks = {{1, "01 - Harbour.flac", "Harbour", "", "", 2400, 150, 2250},
                     {2, "02 - Lamps.flac", "Lamps", "", "", 18000, -1}};
    const ReadSheet together = readCueSheet(writeCueSheet(merged));
    ASSERT_EQ(together.tracks.size(), 2u);
    EXPECT_EQ(together.tracks.at(1).indexes,
              (Index{{0, {"01 - Harbour.flac", "00:00:00"}}, {1, {"01 - Harbour.flac", "00:30:00"}}}));
}
