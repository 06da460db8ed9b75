/*
 * Checks the text handed to the MP3 encoder: output file names built from a style, and the
 * argument lists for its runs. loadCLArguments makes the arguments common to a whole album from
 * the preset, the options and the album's tags. A per-track run then adds its input, output and
 * title tags to them, while a gapless run adds all the inputs at once. Arguments stay separate
 * strings throughout, so a path or title with spaces remains one argument. Track numbers for the
 * tags are taken from the names of the input files.
 */
#include "ripper/job/EncoderArguments.h"

#include <gtest/gtest.h>

using namespace ripper;
using Args = std::vector<std::string>;

namespace {

// %d is padded to two digits but never cut, so 100 stays 100. An unknown placeholder disappears
// with its letter, as does a lone % at the end: "%%x%q%d.mp3%" leaves "x05.mp3". Slashes from the
// title and from the style both become "-", so the result is one file name and never a path. An
// empty style falls back to number and title.
TEST(EncoderArguments, NameStyles) {
    struct Case {
        std::string style;
        std::int32_t track;
        std::string title;
        bool underscores;
        std::string name;
    } cases[] = {
        {"%d - %t.mp3", 3, "T", false, "03 - T.mp3"},
        {"%d - %t.mp3", 12, "T", false, "12 - T.mp3"},
        {"%d - %t.mp3", 0, "T", false, "00 - T.mp3"},
        {"%d - %t.mp3", 100, "T", false, "100 - T.mp3"},
        {"", 3, "T", false, "03 - T.mp3"},
        {"%a - %l - %d %t.mp3", 1, "Song", false, "The Band - Best Of - 01 Song.mp3"},
        {"%%x%q%d.mp3%", 5, "T", false, "x05.mp3"},
        {"%a %t.mp3", 2, "Long Song", true, "The_Band_Long_Song.mp3"},
        {"%d - %t.mp3", 4, "AC/DC / Live", false, "04 - AC-DC - Live.mp3"},
        {"%a/%t.mp3", 4, "x", false, "The Band-x.mp3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.style + " " + c.title);
        EncoderOptions options;
        options.convertSpacesToUnderscores = c.underscores;
        EXPECT_EQ(createOutputFilenameWithFormat(options, c.style, c.track, c.title, "The Band", "Best Of"), c.name);
    }
    // A missing artist or album leaves its place empty, and no extension is added: that must come
    // from the style.
    EXPECT_EQ(createOutputFilenameWithFormat({}, "%a%l%t", 1, "t", std::nullopt, std::nullopt), "t");
    // A disc of a set: %N and %M, or its number before the name when the style has no %N.
    const struct {
        std::string style;
        int disc, discs;
        std::string name;
    } sets[] = {
        {"%d - %t.mp3", 2, 3, "2-07 - T.mp3"},
        {"%N-%d %t.flac", 2, 3, "2-07 T.flac"},
        {"Disc %N of %M - %d %t.mp3", 1, 2, "Disc 1 of 2 - 07 T.mp3"},
        {"%d - %t.mp3", 1, 1, "07 - T.mp3"},
        {"%d - %t.mp3", 0, 0, "07 - T.mp3"},
    };
    // Disc 2 of 3 puts "2-" before the name, which keeps track 7 of each disc apart in one folder.
    // A style that has %N already shows the disc and gets no prefix, nor does a single disc or an
    // unknown count of 0.
    for (const auto& c : sets)
        EXPECT_EQ(createOutputFilenameWithFormat({}, c.style, 7, "T", "A", "B", c.disc, c.discs), c.name) << c.style;
}

// A preset is split at its first space alone, so "cbr 192" stays one argument. Expert text is
// split at each space, so the double space in "-V  2 -q" yields an empty argument between "-V" and
// "2"; empty expert text yields no argument at all.
TEST(EncoderArguments, PresetAndExpertOptions) {
    struct Case {
        const char* what;
        std::string preset;
        std::string expert;
        bool faster;
        Args arguments; // the common arguments without tags
    } cases[] = {
        {"faster alt preset",
         "--alt-preset standard",
         "",
         true,
         {"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5"}},
        {"insane is never fast",
         "--alt-preset insane",
         "",
         true,
         {"--alt-preset", "insane", "--add-id3v2", "--disptime", "5"}},
        {"faster only for alt presets",
         "--preset 128",
         "",
         true,
         {"--preset", "128", "--add-id3v2", "--disptime", "5"}},
        {"the rest keeps its spaces",
         "--alt-preset cbr 192",
         "",
         false,
         {"--alt-preset", "cbr 192", "--add-id3v2", "--disptime", "5"}},
        {"expert row", "Expert", "-V  2 -q", false, {"-V", "", "2", "-q", "--add-id3v2", "--disptime", "5"}},
        {"expert row, nothing typed", "Expert", "", false, {"--add-id3v2", "--disptime", "5"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Tags are off here, so the artist and album passed below must not show up in the result.
        EncoderOptions options{c.preset, c.expert, c.faster, false, false, ""};
        EXPECT_EQ(loadCLArguments(options, "Artist", "Album"), c.arguments);
    }
}

TEST(EncoderArguments, PerTrackAndGaplessJobs) {
    EncoderOptions tags{"--alt-preset standard", "", true, true, false, ""};
    const Args common = loadCLArguments(tags, "Artist", "Album");
    // Tag texts go in as UTF-16: the option stands before the tags it applies to.
    EXPECT_EQ(common, (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--id3v2-utf16",
                            "--ta", "Artist", "--tl", "Album"}));
    EXPECT_EQ(
        loadCLArguments(tags, std::nullopt, "Album"),
        (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--id3v2-utf16", "--tl", "Album"}));
    // The UTF-16 option depends on tags being on, not on there being album tags, because the
    // track's own title still follows later.
    EXPECT_EQ(loadCLArguments(tags, std::nullopt, std::nullopt),
              (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--id3v2-utf16"}));
    EXPECT_EQ(loadCLArguments(tags, "Artist", "Album", "1999", "Rock"),
              (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--id3v2-utf16", "--ta",
                    "Artist", "--tl", "Album", "--ty", "1999", "--tg", "Rock"}));

    const std::pair<std::string, std::string> pair{"/cd/2 Audio Track.aiff", "/out/02 - Second.mp3"};
    const Args titles{"First", "Second", "Third"};
    // The track position counts from 1, so 2 picks the second title.
    const Args tagArgs = loadID3TrackTagArgumentsforCurrentTrack(tags, pair, titles, 2);
    EXPECT_EQ(tagArgs, (Args{"--tt", "Second", "--tn", "2"}));
    // The order is common arguments, input file, output file, then the track's own tags.
    EXPECT_EQ(
        perTrackRunArguments(common, pair.first, pair.second, tagArgs),
        (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--id3v2-utf16", "--ta", "Artist",
              "--tl", "Album", "/cd/2 Audio Track.aiff", "/out/02 - Second.mp3", "--tt", "Second", "--tn", "2"}));
    // The title is the album's whatever the name starts with ("Tracks of My Tears"); a track
    // past the known titles takes its file's name.
    EXPECT_EQ(loadID3TrackTagArgumentsforCurrentTrack(tags, {"/cd/Track 07.aiff", "/out/Tracks of My Tears.mp3"},
                                                      {"Tracks of My Tears"}, 1),
              (Args{"--tt", "Tracks of My Tears", "--tn", "7"}));
    // Only three titles are known, so track 9 is tagged with its input file's name without the
    // extension. The number in --tn likewise comes from the input's name, not from the position
    // passed in: above, "Track 07.aiff" at position 1 is tagged 7.
    EXPECT_EQ(loadID3TrackTagArgumentsforCurrentTrack(tags, {"/cd/9 Audio Track.aiff", "/out/x.mp3"}, titles, 9),
              (Args{"--tt", "9 Audio Track", "--tn", "9"}));

    EncoderOptions noTags = tags;
    noTags.addID3Tags = false;
    EXPECT_TRUE(loadID3TrackTagArgumentsforCurrentTrack(noTags, pair, titles, 2).empty());
    // All inputs follow --nogap in playing order and the output is a folder, given once; there is
    // no place for the title of a single track.
    EXPECT_EQ(gaplessRunArguments(loadCLArguments(noTags, "Artist", "Album"), {"/cd/1 a.aiff", "/cd/2 b.aiff"}, "/out"),
              (Args{"--alt-preset", "fast", "standard", "--add-id3v2", "--disptime", "5", "--nogap", "/cd/1 a.aiff",
                    "/cd/2 b.aiff", "--nogapout", "/out"}));
}

// The first function looks at no more than two characters after the first space: "Track 123" gives
// 12, "A  5" still gives 5 and "A -3" gives -3. Without a space, or with no number there, the
// result is 0.
TEST(EncoderArguments, TrackNumbersFromFileNames) {
    struct Case {
        const char* name;
        std::int32_t number;
    } cases[] = {{"Track 07.aiff", 7}, {"1 Audio Track.aiff", 0}, {"Audio 12 x", 12}, {"A  5", 5},   {"A -3", -3},
                 {"NoSpace.aiff", 0},  {"Track x1", 0},           {"Track 1", 1},     {"Track ", 0}, {"Track 123", 12}};
    for (const auto& c : cases)
        EXPECT_EQ(extractRealTrackNumberFromString(c.name), c.number) << c.name;
    // A track's number: after the first space, else the one a CD folder's name starts with.
    const Case tracks[] = {{"Track 07.aiff", 7},
                           {"1 Audio Track.aiff", 1},
                           {"12 Audio Track.aiff", 12},
                           {"NoSpace.aiff", 0},
                           {"07.wav", 7},
                           {"x1 Audio", 0}};
    // The leading number counts only when nothing is found after the first space, and it must open
    // the name: "12 Audio Track.aiff" gives 12, but "x1 Audio" gives 0.
    for (const auto& c : tracks)
        EXPECT_EQ(trackNumberOfName(c.name), c.number) << c.name;
    // The character to replace comes first, its replacement second; spaces at both ends are
    // replaced too, not trimmed.
    EXPECT_EQ(replaceChar(' ', '_', " a b "), "_a_b_");
}

} // namespace
