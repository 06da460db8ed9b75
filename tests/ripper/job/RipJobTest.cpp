/*
 * Checks how a rip is prepared and followed: encoder progress text, format lists, stored
 * preferences, and the plan of encoder runs made from a request. The preference tests load a
 * stored dictionary over the shipped defaults, then read the fields and often the dictionary that
 * would be saved again. The planning tests fill a RipJobRequest, call planRipJob and compare
 * folders, paths and encoder arguments. Planning makes folders on disk, so the order of plans
 * inside one test matters: a folder left by an earlier plan can change the name that a later one
 * gets. Each test that plans a job therefore works in a TempDir of its own.
 */
#include "ripper/job/RipJob.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "ripper/app/RipperPreferences.h"
#include "ripper/job/EncoderProgress.h"
#include "tests/support/TempDir.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using namespace ripper;

namespace {

// One chunk of lame's output can hold several reports, since lame moves the cursor up (the \033[A
// codes) and draws its table again. Here 0/461 is followed by 230/461, and the later one must win.
// The table's heading and the bitrate lines around the reports must not be taken for one.
TEST(EncoderProgress, TheLastReportOfAChunk) {
    const std::string chunk = "\r    Frame          |  CPU time/estim | REAL time/estim | play/CPU |    ETA \n"
                              "     0/461   (  0%)|    0:00/    0:00|    0:00/    0:00|   0.0000x|    0:00 \n"
                              "00:12---------------\033[K\n kbps        %     %\033[K\n\033[A\033[A\r"
                              "   230/461   ( 50%)|    0:01/    0:02|    0:01/    0:02|   12.345x|    0:04 \n";
    const auto progress = lastEncoderProgress(chunk);
    // ASSERT stops the test here, because the lines below dereference the optional.
    ASSERT_TRUE(progress);
    EXPECT_EQ(progress->framesDone, 230);
    EXPECT_EQ(progress->framesTotal, 461);
    EXPECT_EQ(progress->percent, 50);
    EXPECT_EQ(progress->eta, "0:04");
    // Text with no report gives no value at all, which a caller can tell from a report of 0%.
    EXPECT_FALSE(lastEncoderProgress("LAME 3.100 64bits\nEncoding x.wav to x.mp3\n"));
    EXPECT_FALSE(lastEncoderProgress("   230/461   ( 50%)|    0:01/    0:0")); // cut in the middle
}

// flac overwrites its report with backspaces; opusenc with a carriage return and a blank line.
TEST(EncoderProgress, FlacAndOpusencReports) {
    // A percent of nullopt means that the text holds no complete report. In the first case the
    // backspaces matter: simply dropping them would join "0.441" and "59%" into one number, while
    // the right answer is 59. The opusenc case has 0% and then 13%, and the last one counts. The
    // closing "wrote" line of flac has digits but no percentage.
    const struct {
        std::string text;
        std::optional<int> percent;
    } cases[] = {
        {"t.aiff: 29% complete, ratio=0.441\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b\b59% complete, "
         "ratio=0.440",
         59},
        {"[|]  0% 00:00:00.00    0x realtime,     0 kbit/s\r      \r[\\] 13% 00:00:39.38 39.4x realtime", 13},
        {"t.aiff: wrote 23293650 bytes, ratio=0.440", std::nullopt},
        {"Encoding using libopus 1.3.1 (audio)\n Preskip: 312\n", std::nullopt},
        {"t.aiff: 100% complete, ratio=0.3", 100},
        {"t.aiff: 29% compl", std::nullopt}, // cut in the middle
    };
    for (const auto& c : cases)
        EXPECT_EQ(lastPercentReport(c.text), c.percent) << c.text;
}

// A list keeps the order it was written in, spaces after a comma are allowed, and a repeated
// format keeps its first place: "opus,flac,opus" gives Opus, Flac. One bad piece refuses the whole
// list, and the empty piece after the comma in "flac," is a bad piece too.
TEST(AudioFormats, ParsedFromTheCommandLineAndTheSettings) {
    const struct {
        const char* text;
        std::optional<std::vector<AudioFormat>> formats;
    } cases[] = {
        {"mp3", std::vector{AudioFormat::Mp3}},
        {"FLAC, opus", std::vector{AudioFormat::Flac, AudioFormat::Opus}},
        {"opus,flac,opus", std::vector{AudioFormat::Opus, AudioFormat::Flac}},
        {"image, flac", std::vector{AudioFormat::Image, AudioFormat::Flac}},
        {"wav", std::nullopt},
        {"", std::nullopt},
        {"flac,", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parseFormats(c.text), c.formats) << c.text;
        if (c.formats) {
            // The setting is stored as text, so formatsText has to write something that
            // parseFormats reads back as the same list in the same order.
            EXPECT_EQ(parseFormats(formatsText(*c.formats)), c.formats);
        }
    }
    // The second argument receives the piece that was refused. It starts as "?" to show that the
    // call writes it. The second call starts with "wav" still in it, so the empty string expected
    // afterwards proves that an empty piece is reported and not skipped.
    std::string notFormat = "?";
    parseFormats("flac,wav", &notFormat);
    EXPECT_EQ(notFormat, "wav");
    parseFormats("flac,", &notFormat);
    EXPECT_EQ(notFormat, "");
}

// What a fresh install has: the defaults resource the program ships.
platform::PlistDict freshInstall() {
    // Read from the source tree, so these tests follow the real defaults: a changed default shows
    // up here as a failure. If the file cannot be read, the check reports it and an empty
    // dictionary is returned, so no caller dereferences a missing value.
    const auto dict = platform::readPropertyList(testsupport::sourceTree() + "/ripper/resources/Default.cfg");
    EXPECT_TRUE(dict) << "the defaults resource is missing";
    return dict.value_or(platform::PlistDict{});
}

TEST(RipperPreferences, NoFileGivesTheFreshInstall) {
    RipperPreferences prefs;
    // load takes the stored values, the defaults and the home folder, and returns the keys whose
    // stored value could not be used. Nothing is stored here, so there is nothing to complain
    // about.
    EXPECT_TRUE(prefs.load({}, freshInstall(), "/home/u").empty());
    EXPECT_EQ(prefs.basicConfigOption, "--alt-preset standard");
    EXPECT_FALSE(prefs.expertRowSelected);
    EXPECT_EQ(prefs.mp3NameStyle, "%d - %t.mp3");
    // The path is built on the home folder passed to load and ends in "Audio CD". Planning treats
    // that last component as a placeholder: an album's folder is made beside it, under the album's
    // name.
    EXPECT_EQ(prefs.outputDirectory, "/home/u/Music/Audio CD");
    EXPECT_TRUE(prefs.addID3Tags);
    EXPECT_TRUE(prefs.soundAlertWhenFinished);
    EXPECT_FALSE(prefs.ripAsSingleTrack);
    EXPECT_EQ(prefs.freedbServer, "http://gnudb.gnudb.org/~cddb/cddb.cgi") << "gnudb asks for CDDB over HTTP";
    EXPECT_EQ(prefs.encoderJobs, 0) << "as many as there are cores";
    EXPECT_EQ(prefs.lookupOrder, "MusicBrainz+freedb");
    EXPECT_EQ(prefs.musicBrainzServer, "https://musicbrainz.org");
    EXPECT_EQ(prefs.emailAddress, "");
    EXPECT_EQ(prefs.formats, std::vector<AudioFormat>{AudioFormat::Mp3}) << "MP3, as before";
    EXPECT_EQ(prefs.quality.flacCompression, 5);
    EXPECT_EQ(prefs.quality.opusBitrate, 160);
    EXPECT_TRUE(prefs.replayGain) << "players level albums by it";
    EXPECT_EQ(prefs.coverArt, CoverArtMode::Both) << "embedded and cover.jpg";
    EXPECT_EQ(prefs.coverArtSize, 500);
    EXPECT_EQ(prefs.coverArtServer, "https://coverartarchive.org");
    EXPECT_TRUE(prefs.verifyAccurateRip) << "a rip is proven accurate where the database can";
    EXPECT_EQ(prefs.accurateRipServer, "http://www.accuraterip.com");
    EXPECT_EQ(prefs.ctdbServer, "http://db.cuetools.net");
    EXPECT_FALSE(prefs.deEmphasis) << "the stored audio stays what the disc holds";
    EXPECT_EQ(prefs.readOffset, 0) << "a disc image is read as it is";
    EXPECT_FALSE(prefs.readTwice)
        << "cdparanoia's checks are enough for most discs, and reading twice takes twice as long";
    EXPECT_TRUE(prefs.cueSheetAndLog) << "a rip that can be checked says how it was made";
    EXPECT_TRUE(prefs.playlist) << "players open an album by its playlist";
    EXPECT_EQ(prefs.hiddenTrack, HiddenTrack::Track) << "a hidden song is kept, and its own track is easy to find";
    // Guards the set of saved keys. A setting added to or taken out of dictionary() changes this
    // count, so the number has to be changed along with it.
    EXPECT_EQ(prefs.dictionary().size(), 33u);
}

TEST(RipperPreferences, StoredOptionsAreWhatTheyShowOnAndOff) {
    // These seven are the on/off options that must be read and written in the same way.
    const char* options[] = {
        "ConvertSpacesToUnderscores", "AddID3Tags",           "MakeAltPresetFaster",          "RipAsSingleTrack",
        "SoundAlertWhenFinished",     "EditTrackInformation", "CreateSeparateArtistAlbumDirs"};
    // An option may be stored as a number or as a boolean, and both kinds must load without being
    // reported as unreadable.
    for (const platform::PlistValue& stored :
         {platform::PlistValue(0), platform::PlistValue(1), platform::PlistValue(false), platform::PlistValue(true)}) {
        const bool on = stored == platform::PlistValue(1) || stored == platform::PlistValue(true);
        platform::PlistDict dict;
        for (const char* key : options)
            dict[key] = stored;
        RipperPreferences prefs;
        EXPECT_TRUE(prefs.load(dict, freshInstall(), "/home/u").empty());
        const platform::PlistDict saved = prefs.dictionary();
        // Whatever kind was stored, the saved form is the integer 0 or 1. at() throws if load or
        // dictionary() lost one of the keys.
        for (const char* key : options)
            EXPECT_EQ(*saved.at(key).integer(), on ? 1 : 0) << key << " stored " << (on ? "on" : "off");
    }
}

// "--preset 128" is lame's ABR; it stood for the CBR 128 row, which is now "-b 128".
TEST(RipperPreferences, TheOldTitleOfTheCbrRowLoadsAsThatRow) {
    // The third row is the control: "--alt-preset 192" also names a preset, but it must come
    // through unchanged, so the conversion may not catch more than the one old title.
    const struct {
        const char* stored;
        const char* loaded;
        std::vector<std::string> arguments;
    } cases[] = {{"--preset 128", "-b 128", {"-b", "128"}},
                 {"-b 128", "-b 128", {"-b", "128"}},
                 {"--alt-preset 192", "--alt-preset 192", {"--alt-preset", "192"}}};
    for (const auto& c : cases) {
        RipperPreferences prefs;
        prefs.load({{"BasicConfigOption", c.stored}}, freshInstall(), "/home/u");
        EXPECT_EQ(prefs.basicConfigOption, c.loaded);
        EncoderOptions options;
        // The loaded title is carried on to the encoder's arguments, because the title is what
        // gets split into them: "-b 128" becomes the two arguments "-b" and "128". This shows that
        // the old setting really ends in a constant bit rate.
        options.presetTitle = prefs.basicConfigOption;
        EXPECT_EQ(getBasicConfigOption(options), c.arguments);
    }
}

// Each key is judged by itself: one bad value falls back to its default and is reported, while the
// readable ones beside it are kept. SoundAlertWhenFinished is the right kind but out of range,
// which counts as unreadable as well.
TEST(RipperPreferences, UnreadableValuesTakeTheFreshInstallValue) {
    const platform::PlistDict stored = {
        {"MP3NameStyle", 5},                             // wrong kind
        {"AddID3Tags", "yes"},                           // wrong kind
        {"SoundAlertWhenFinished", 7},                   // an option is 0 or 1
        {"OutputDirectory", platform::PlistArray{"/x"}}, // wrong kind
        {"FreedbServer", "freedb.example:8880"},         // readable: kept
        {"RipAsSingleTrack", 1},                         // readable: kept
        {"Unrelated", platform::PlistDict{{"a", 1}}},    // not ours: ignored
    };
    RipperPreferences prefs;
    const auto unreadable = prefs.load(stored, freshInstall(), "/home/u");
    // The comparison includes the order of the names. It is neither the order written above nor
    // the alphabetical one, so it comes from load, and changing the order in which load reads its
    // keys breaks this check. "Unrelated" must not be listed.
    EXPECT_EQ(unreadable,
              (std::vector<std::string>{"MP3NameStyle", "OutputDirectory", "AddID3Tags", "SoundAlertWhenFinished"}));
    EXPECT_EQ(prefs.mp3NameStyle, "%d - %t.mp3");
    EXPECT_EQ(prefs.outputDirectory, "/home/u/Music/Audio CD");
    EXPECT_TRUE(prefs.addID3Tags);
    EXPECT_TRUE(prefs.soundAlertWhenFinished);
    EXPECT_EQ(prefs.freedbServer, "freedb.example:8880");
    EXPECT_TRUE(prefs.ripAsSingleTrack);
}

TEST(RipperPreferences, FormatsAndTheirQualityAreReadOrRefused) {
    RipperPreferences prefs;
    EXPECT_TRUE(
        prefs.load({{"Formats", "flac,opus"}, {"FLACCompression", 8}, {"OpusBitrate", 96}}, freshInstall(), "/home/u")
            .empty());
    EXPECT_EQ(prefs.formats, (std::vector{AudioFormat::Flac, AudioFormat::Opus}));
    EXPECT_EQ(prefs.quality.flacCompression, 8);
    EXPECT_EQ(prefs.quality.opusBitrate, 96);
    // The formats go back into the dictionary as the same text they were read from, not as an
    // array.
    EXPECT_EQ(*prefs.dictionary().at("Formats").string(), "flac,opus");
    // A drive that reads 667 samples late, and one that reads 48 early.
    for (const int offset : {667, -48}) {
        // Both signs are valid offsets and must survive loading and saving, so a range check here
        // has to accept negative numbers.
        EXPECT_TRUE(prefs.load({{"ReadOffset", offset}}, freshInstall(), "/home/u").empty());
        EXPECT_EQ(prefs.readOffset, offset);
        EXPECT_EQ(*prefs.dictionary().at("ReadOffset").integer(), offset);
    }
    // A format the program does not know, a level flac has not, a bit rate Opus has not.
    EXPECT_EQ(prefs.load({{"Formats", "wav"},
                          {"FLACCompression", 9},
                          {"OpusBitrate", 512},
                          {"CoverArt", "poster"},
                          {"CoverArtSize", 600},
                          {"ReadOffset", 100000},
                          {"HiddenTrack", "maybe"}},
                         freshInstall(), "/home/u"),
              (std::vector<std::string>{"Formats", "CoverArt", "CoverArtSize", "FLACCompression", "OpusBitrate",
                                        "HiddenTrack", "ReadOffset"}));
    // The loop above left a read offset of -48 in this same object. Finding 0 after the refused
    // 100000 shows that a refused value takes the fresh install's value and not the one that the
    // object held before.
    EXPECT_EQ(prefs.hiddenTrack, HiddenTrack::Track);
    EXPECT_EQ(prefs.readOffset, 0);
    EXPECT_EQ(prefs.coverArt, CoverArtMode::Both);
    EXPECT_EQ(prefs.coverArtSize, 500);
    EXPECT_EQ(prefs.formats, std::vector{AudioFormat::Mp3});
    EXPECT_EQ(prefs.quality.flacCompression, 5);
    EXPECT_EQ(prefs.quality.opusBitrate, 160);
}

TEST(RipperPreferences, TheStoredPresetDecidesTheRowNotLeftoverExpertText) {
    // Only the preset "Expert" selects the expert row. Expert text beside another preset does not
    // select it, and an empty expert text does not undo it. Both strings are kept as stored, so
    // switching rows loses neither of them.
    struct Case {
        const char* preset;
        const char* expert;
        bool expertRow;
    } cases[] = {
        {"-b 128", "-V 2", false}, // expert text typed once and left: the preset still holds
        {"Expert", "-V 2", true},
        {"Expert", "", true},
        {"--alt-preset standard", "", false},
    };
    for (const Case& c : cases) {
        RipperPreferences prefs;
        prefs.load({{"BasicConfigOption", c.preset}, {"ExpertConfigOption", c.expert}}, freshInstall(), "/h");
        EXPECT_EQ(prefs.expertRowSelected, c.expertRow) << c.preset;
        EXPECT_EQ(prefs.basicConfigOption, c.preset);
        EXPECT_EQ(prefs.expertConfigOption, c.expert);
    }
    RipperPreferences prefs;
    // Values of the right kind can still be unusable: an empty server address or an unknown lookup
    // order falls back to the default.
    prefs.load(
        {{"OutputDirectory", "/data"}, {"FreedbServer", ""}, {"LookupOrder", "nonsense"}, {"MusicBrainzServer", ""}},
        freshInstall(), "/home/u");
    // load appends "Audio CD" to the stored folder, and dictionary() gives back "/data" without
    // it, as the last check here shows. The two must stay a pair, or the path would grow by one
    // component with each load and save.
    EXPECT_EQ(prefs.outputDirectory, "/data/Audio CD");
    EXPECT_EQ(prefs.freedbServer, "http://gnudb.gnudb.org/~cddb/cddb.cgi");
    EXPECT_EQ(prefs.lookupOrder, "MusicBrainz+freedb");
    EXPECT_EQ(prefs.musicBrainzServer, "https://musicbrainz.org");
    EXPECT_EQ(*prefs.dictionary().at("OutputDirectory").string(), "/data");
}

TEST(RipJob, PlansRunsNamesAndFolders) {
    testsupport::TempDir dir;
    RipJobRequest request;
    request.options.presetTitle = "--preset 128";
    request.options.addID3Tags = true;
    request.cdPath = "/cd";
    // .TOC.plist is a hidden entry and is passed over, so four entries give three runs. "Track 07"
    // has its number at the end of the name instead of the start, and both forms must be
    // understood.
    request.trackList = {".TOC.plist", "1 Audio Track.aiff", "2 Audio Track.aiff", "Track 07.aiff"};
    request.outputDirectoryField = dir.file("Audio CD");

    // Without album information: the folder is numbered beside the field's last component and
    // the files keep the tracks' names.
    RipJob job = planRipJob(request);
    EXPECT_EQ(job.outputFolder, dir.file("Audio CD"));
    ASSERT_EQ(job.runs.size(), 3u);
    EXPECT_EQ(job.runs[0].displayedName, "1 Audio Track");
    // Each run writes a hidden file that becomes the track's file when the run succeeds.
    EXPECT_EQ(job.runs[0].destination, dir.file("Audio CD") + "/1 Audio Track.mp3");
    EXPECT_EQ(job.runs[0].temporary, dir.file("Audio CD") + "/.1 Audio Track.mp3.part");
    // The encoder is given the hidden path, not the final one. Exactly four arguments follow it
    // here, so a tag added to or dropped from a run without album information moves it and fails
    // this check.
    EXPECT_EQ(job.runs[0].arguments[job.runs[0].arguments.size() - 5], job.runs[0].temporary);
    // Lists the folders that this plan itself made.
    EXPECT_EQ(job.createdFolders, (std::vector<std::string>{dir.file("Audio CD")}));
    EXPECT_EQ(job.runs[2].arguments.back(), "7"); // "--tn" from the name "Track 07"
    // The same request planned again finds the folder of the first plan on disk and moves on to
    // the next free number.
    EXPECT_EQ(planRipJob(request).outputFolder, dir.file("Audio CD (2)"));

    // With album information: the titles by track number, a missing title gives the file's name.
    request.album = std::vector<std::string>{"Artist", "Album", "First", "Second"};
    // The album list holds the artist, the album title and then the track titles, so track n has
    // its title at index n + 1. Track 2 reads index 3, "Second". Track 7 would need index 8 of a
    // list of four, so its file name is used instead.
    job = planRipJob(request);
    EXPECT_EQ(job.outputFolder, dir.file("Artist - Album"));
    EXPECT_EQ(job.runs[0].displayedName, "First");
    EXPECT_EQ(job.runs[1].displayedName, "Second");
    EXPECT_EQ(job.runs[2].displayedName, "Track 07");
    EXPECT_EQ(job.runs[1].destination, dir.file("Artist - Album") + "/02 - Second.mp3");

    // What MusicBrainz adds: a track's own artist (the album's then goes into TPE2), the track
    // of the disc's total, the disc of the set's.
    request.trackArtists = {"", "Guest Singer"};
    // An empty entry in trackArtists means that the track has no artist of its own. The list
    // starts with track 1, so "Guest Singer" belongs to track 2.
    request.discNumber = 2;
    request.discTotal = 3;
    job = planRipJob(request);
    // Looks for the given arguments side by side and in order. A flag and its value found apart
    // would not count, since an encoder reads the value from the argument right after its flag.
    const auto has = [](const std::vector<std::string>& args, const std::vector<std::string>& run) {
        return std::search(args.begin(), args.end(), run.begin(), run.end()) != args.end();
    };
    EXPECT_TRUE(has(job.runs[0].arguments, {"--tv", "TPE2=Artist"}));
    EXPECT_TRUE(has(job.runs[0].arguments, {"--tv", "TPOS=2/3"}));
    // The total is the number of titles in the album list: four entries less artist and album make
    // 2, although the disc folder holds three tracks.
    EXPECT_TRUE(has(job.runs[0].arguments, {"--tn", "1/2"}));
    EXPECT_FALSE(has(job.runs[0].arguments, {"--ta", "Guest Singer"}));
    EXPECT_TRUE(has(job.runs[1].arguments, {"--tt", "Second", "--tn", "2/2", "--ta", "Guest Singer"}));
    EXPECT_TRUE(has(job.runs[2].arguments, {"--tn", "7"})) << "a track past the album's has no total";
    // Disc 2 of 3 goes into its release's folder, which a plan made already, its files named for it.
    EXPECT_EQ(job.outputFolder, dir.file("Artist - Album"));
    // The "2-" in front is the disc number. Discs of one set share a folder, and without it track
    // 2 of each disc could want the same file name.
    EXPECT_EQ(job.runs[1].destination, dir.file("Artist - Album") + "/2-02 - Second.mp3");
    request.trackArtists.clear();
    // Zero stands for no disc information: the disc tag goes away and the plan counts as an
    // ordinary single album again.
    request.discNumber = request.discTotal = 0;
    const RipJob plain = planRipJob(request);
    EXPECT_FALSE(has(plain.runs[0].arguments, {"--tv", "TPE2=Artist"}));
    EXPECT_FALSE(has(plain.runs[0].arguments, {"--tv", "TPOS=2/3"}));
    // Both folders have to go before the next plan. If "Artist - Album" were still there, the
    // gapless plan would get a numbered name and the destination expected below would not match.
    platform::removePath(job.outputFolder); // the folders these two plans made
    platform::removePath(plain.outputFolder);

    // Gapless: one run over every track, named after the album.
    request.singleTrack = true;
    job = planRipJob(request);
    ASSERT_EQ(job.runs.size(), 1u);
    EXPECT_EQ(job.runs[0].displayedName, "Album");
    // A gapless run has the album's folder as its destination and not a file, because one run
    // writes all the tracks. Its last argument is a hidden name inside that folder.
    EXPECT_EQ(job.runs[0].destination, dir.file("Artist - Album"));
    EXPECT_EQ(job.runs[0].arguments.back(), dir.file("Artist - Album/.discwell-gapless.part"));

    // Nothing but hidden entries: no run.
    request.trackList = {".TOC.plist"};
    EXPECT_TRUE(planRipJob(request).runs.empty());
}

// Some of the disc's tracks chosen: each keeps its own number and title, in names and tags.
TEST(RipJob, ChosenTracksKeepTheirOwnNumbersAndTitles) {
    testsupport::TempDir dir;
    RipJobRequest request;
    request.options.addID3Tags = true;
    request.options.presetTitle = "--alt-preset standard";
    request.cdPath = "/cd";
    // Track 2 is left out, so position and number differ: the second run is track 3. The number
    // has to come from the file's name; counting positions would give it the title "Two" and the
    // name "02".
    request.trackList = {"1 Audio Track.aiff", "3 Audio Track.aiff"};
    request.outputDirectoryField = dir.file("Audio CD");
    request.album = std::vector<std::string>{"Artist", "Album", "One", "Two", "Three"};
    const RipJob job = planRipJob(request);
    ASSERT_EQ(job.runs.size(), 2u);
    EXPECT_EQ(job.runs[1].destination, dir.file("Artist - Album") + "/03 - Three.mp3");
    const auto& arguments = job.runs[1].arguments;
    // Returns the argument after the flag, or an empty string if the flag is missing or comes
    // last, so a missing tag fails the comparison and does not read past the end.
    const auto tag = [&](const std::string& flag) {
        const auto at = std::find(arguments.begin(), arguments.end(), flag);
        return at == arguments.end() || at + 1 == arguments.end() ? std::string() : *(at + 1);
    };
    EXPECT_EQ(tag("--tt"), "Three");
    // The total is still 3, the tracks on the disc, and not the two that were chosen.
    EXPECT_EQ(tag("--tn"), "3/3");
}

// Audio hidden before track 1 is track 0: "00 - Hidden track", tagged with no track number.
TEST(RipJob, TheHiddenTrackIsTrackZero) {
    testsupport::TempDir dir;
    RipJobRequest request;
    request.options.addID3Tags = true;
    request.options.presetTitle = "-b 128";
    request.formats = {AudioFormat::Flac, AudioFormat::Mp3};
    request.cdPath = "/cd";
    request.trackList = {".TOC.plist", "0 Audio Track.aiff", "1 Audio Track.aiff", "2 Audio Track.aiff"};
    request.outputDirectoryField = dir.file("Audio CD");
    request.album = std::vector<std::string>{"Artist", "Album", "First", "Second"};
    // The first code belongs to track 1, not to the first entry in the track list, which is the
    // hidden track here.
    request.isrcs = {"GBAYE0601498", "GBAYE0601499"};
    const RipJob job = planRipJob(request);
    ASSERT_TRUE(job.problem.empty()) << job.problem;
    // Three tracks in two formats make six runs, ordered by track and then by format. Runs 0 and 1
    // are the hidden track, 2 and 3 are track 1, and 4 and 5 are track 2; the indexes below rely
    // on this.
    ASSERT_EQ(job.runs.size(), 6u);
    EXPECT_EQ(platform::lastPathComponent(job.runs[0].destination), "00 - Hidden track.flac");
    EXPECT_EQ(platform::lastPathComponent(job.runs[1].destination), "00 - Hidden track.mp3");
    EXPECT_EQ(platform::lastPathComponent(job.runs[2].destination), "01 - First.flac");
    EXPECT_EQ(job.runs[0].displayedName, "Hidden track");
    // Matches part of an argument, so "GBAYE" finds either of the two codes, and "TRACKNUMBER"
    // finds the tag whatever its value is.
    const auto holds = [](const std::vector<std::string>& args, const std::string& part) {
        return std::any_of(args.begin(), args.end(),
                           [&](const std::string& a) { return a.find(part) != std::string::npos; });
    };
    for (const std::size_t run : {0, 1}) {
        const auto& args = job.runs[run].arguments;
        EXPECT_TRUE(holds(args, "Hidden track")) << run;
        EXPECT_FALSE(holds(args, "TRACKNUMBER") || holds(args, "TRACKTOTAL")) << run;
        // Compared as a whole argument, since lame takes the track number as a flag of its own.
        EXPECT_EQ(std::find(args.begin(), args.end(), "--tn"), args.end()) << run;
        EXPECT_FALSE(holds(args, "GBAYE")) << "track 1's ISRC is not the hidden track's";
    }
    EXPECT_TRUE(holds(job.runs[2].arguments, "TRACKNUMBER=1"));
    EXPECT_TRUE(holds(job.runs[2].arguments, "GBAYE0601498"));
    EXPECT_TRUE(holds(job.runs[5].arguments, "2/2")) << "the total is the disc's tracks";
}

TEST(RipJob, NameStylesThatCannotTellTracksApartAreRefusedBeforeAnythingIsMade) {
    // A style has to hold %d or %t, the parts that differ between tracks, and end in the extension
    // of a known format, in upper or lower case. The codes themselves depend on case: "%A -
    // %T.mp3" is refused although "%t.mp3" is fine. An empty style is accepted.
    struct Case {
        std::string style;
        bool refused;
    } cases[] = {
        {"%d - %t.mp3", false},    {"%t.mp3", false},       {"%d.mp3", false},       {"", false},
        {"%A - %d %t.MP3", false}, {"album.mp3", true},     {"%A - %T.mp3", true},   {"%d - %t", true},
        {"%d - %t.wav", true},     {"%d - %t.flac", false}, {"%d - %t.Opus", false}, {"%d. %t", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        // The same rule is checked twice, alone and through planRipJob, so that the two cannot
        // come to disagree about a style.
        EXPECT_EQ(nameStyleProblem(c.style).has_value(), c.refused);
        testsupport::TempDir dir;
        RipJobRequest request;
        request.options.nameStyle = c.style;
        request.trackList = {"1 Audio Track.aiff", "2 Audio Track.aiff"};
        request.album = std::vector<std::string>{"Artist", "Album", "One", "Two"};
        request.outputDirectoryField = dir.file("Audio CD");
        const RipJob job = planRipJob(request);
        EXPECT_EQ(job.problem.empty(), !c.refused) << job.problem;
        EXPECT_EQ(job.runs.empty(), c.refused);
        if (c.refused) {
            // The style must be checked before any folder is created, or a refused job would leave
            // an empty album folder behind.
            EXPECT_TRUE(platform::listDirectory(dir.path()).empty()) << "a folder was made for a job that cannot run";
        }
    }
}

TEST(RipJob, SeveralFormatsGetAFolderEachAndTheirOwnEncoders) {
    testsupport::TempDir dir;
    RipJobRequest request;
    request.options.presetTitle = "-b 128";
    request.options.addID3Tags = true;
    // The style ends in .mp3 although two of the formats are not MP3. The ending is replaced for
    // each format, as the .flac and .opus destinations below show.
    request.options.nameStyle = "%d - %t.mp3";
    request.formats = {AudioFormat::Flac, AudioFormat::Opus, AudioFormat::Mp3};
    // The FLAC compression level and then the Opus bit rate; they come back below as "-8" and
    // "--bitrate 96".
    request.quality = {8, 96};
    request.cdPath = "/cd";
    request.trackList = {".TOC.plist", "1 Audio Track.aiff", "2 Audio Track.aiff"};
    request.album = std::vector<std::string>{"Artist", "Album", "Ünïcode/Title", "Second"};
    request.trackArtists = {"", "Guest"};
    request.year = "1999";
    request.discNumber = 1;
    request.discTotal = 2;
    request.outputDirectoryField = dir.file("Audio CD");
    const RipJob job = planRipJob(request);
    ASSERT_TRUE(job.problem.empty()) << job.problem;
    const std::vector<std::string> folders{dir.file("Artist - Album (FLAC)"), dir.file("Artist - Album (Opus)"),
                                           dir.file("Artist - Album (MP3)")};
    // With more than one format each folder gets the format's name at its end. The order is that
    // of the request, and outputFolder is the first of them.
    EXPECT_EQ(job.outputFolders, folders);
    EXPECT_EQ(job.outputFolder, folders[0]);
    for (const auto& folder : folders)
        EXPECT_TRUE(platform::isDirectory(folder)) << folder;
    // A track's runs one after another, so that a track read from the disc is written in every format.
    ASSERT_EQ(job.runs.size(), 6u);
    // The slash in the first title becomes a dash in the file name, where it would otherwise start
    // a subfolder. The TITLE tag checked further down keeps the slash.
    const struct {
        AudioFormat format;
        std::string destination;
    } expected[] = {
        {AudioFormat::Flac, folders[0] + "/1-01 - Ünïcode-Title.flac"},
        {AudioFormat::Opus, folders[1] + "/1-01 - Ünïcode-Title.opus"},
        {AudioFormat::Mp3, folders[2] + "/1-01 - Ünïcode-Title.mp3"},
        {AudioFormat::Flac, folders[0] + "/1-02 - Second.flac"},
        {AudioFormat::Opus, folders[1] + "/1-02 - Second.opus"},
        {AudioFormat::Mp3, folders[2] + "/1-02 - Second.mp3"},
    };
    const auto has = [](const std::vector<std::string>& args, const std::vector<std::string>& run) {
        return std::search(args.begin(), args.end(), run.begin(), run.end()) != args.end();
    };
    for (std::size_t i = 0; i < job.runs.size(); ++i) {
        const RipRun& run = job.runs[i];
        SCOPED_TRACE(run.destination);
        EXPECT_EQ(run.format, expected[i].format);
        EXPECT_EQ(run.destination, expected[i].destination);
        EXPECT_EQ(run.temporary, platform::joinPath(std::filesystem::path(run.destination).parent_path().string(),
                                                    "." + platform::lastPathComponent(run.destination) + ".part"));
        // The working directory is the folder of the run's own format, so it differs between runs
        // of one track.
        EXPECT_EQ(run.workingDirectory, std::filesystem::path(run.destination).parent_path().string());
        // Runs 0 to 2 are the three formats of track 1 and read the same source file; runs 3 to 5
        // do so for track 2.
        EXPECT_EQ(run.source, i < 3 ? "/cd/1 Audio Track.aiff" : "/cd/2 Audio Track.aiff");
    }
    // flac: level, output to the hidden file, the tags as Vorbis comments, the source last.
    EXPECT_EQ(job.runs[0].arguments, (std::vector<std::string>{"-8",
                                                               "--padding=4096",
                                                               "-f",
                                                               "-o",
                                                               job.runs[0].temporary,
                                                               "-T",
                                                               "TITLE=Ünïcode/Title",
                                                               "-T",
                                                               "ARTIST=Artist",
                                                               "-T",
                                                               "ALBUM=Album",
                                                               "-T",
                                                               "ALBUMARTIST=Artist",
                                                               "-T",
                                                               "TRACKNUMBER=1",
                                                               "-T",
                                                               "TRACKTOTAL=2",
                                                               "-T",
                                                               "DISCNUMBER=1",
                                                               "-T",
                                                               "DISCTOTAL=2",
                                                               "-T",
                                                               "TOTALDISCS=2",
                                                               "-T",
                                                               "DATE=1999",
                                                               "/cd/1 Audio Track.aiff"}));
    // Run 4 is track 2 as Opus: one track of three runs comes first, then FLAC. It is the track
    // with an artist of its own, so ARTIST must be the guest.
    EXPECT_TRUE(has(job.runs[4].arguments, {"--bitrate", "96"}));
    EXPECT_TRUE(has(job.runs[4].arguments, {"--comment", "ARTIST=Guest"}));
    // opusenc takes the source and then the output as its last two arguments, unlike flac above,
    // which names the output with -o and ends with the source.
    EXPECT_EQ(std::vector<std::string>(job.runs[4].arguments.end() - 2, job.runs[4].arguments.end()),
              (std::vector<std::string>{"/cd/2 Audio Track.aiff", job.runs[4].temporary}));
    EXPECT_TRUE(has(job.runs[5].arguments, {"--tt", "Second", "--tn", "2/2", "--ta", "Guest"})) << "MP3 as before";

    // Gapless is MP3's: FLAC and Opus stay per track, and MP3 gets its one run over every track.
    request.singleTrack = true;
    request.formats = {AudioFormat::Flac, AudioFormat::Mp3};
    const RipJob gapless = planRipJob(request);
    // Two FLAC runs, one for each track, and a single MP3 run after them.
    ASSERT_EQ(gapless.runs.size(), 3u);
    EXPECT_EQ(gapless.runs[0].format, AudioFormat::Flac);
    EXPECT_EQ(gapless.runs[1].format, AudioFormat::Flac);
    EXPECT_EQ(gapless.runs[2].format, AudioFormat::Mp3);
    // The source is empty because this run covers all the tracks, so code that uses a run's source
    // has to allow for that.
    EXPECT_TRUE(gapless.runs[2].source.empty());
    EXPECT_TRUE(has(gapless.runs[2].arguments, {"--nogap"}));
    EXPECT_EQ(gapless.runs[2].destination, dir.file("Artist - Album (MP3)"))
        << "disc 1 of 2 again: its release's folder holds none of its files yet";

    // Tags off: no comments at all.
    request.options.addID3Tags = false;
    request.formats = {AudioFormat::Opus};
    request.singleTrack = false;
    // Still disc 1 of 2, now with one format. The folder loses the format's name, and the
    // --comment flag must be missing altogether, not just be given empty values.
    const RipJob untagged = planRipJob(request);
    ASSERT_EQ(untagged.runs.size(), 2u);
    EXPECT_FALSE(has(untagged.runs[0].arguments, {"--comment"}));
    EXPECT_EQ(untagged.outputFolder, dir.file("Artist - Album")) << "one format: the folder as it always was";
}

// "%t.mp3" passes the style check even though titles can repeat on a disc. The plan itself keeps
// the files apart: the first "Intro" keeps its name and later ones count from (2), so no run
// writes over another's file.
TEST(RipJob, TracksOfOneNameAreNumberedAndAFolderThatCannotBeMadeStopsTheJob) {
    testsupport::TempDir dir;
    RipJobRequest request;
    request.options.nameStyle = "%t.mp3";
    request.trackList = {"1 Audio Track.aiff", "2 Audio Track.aiff", "3 Audio Track.aiff"};
    request.album = std::vector<std::string>{"Artist", "Album", "Intro", "Intro", "Intro"};
    request.outputDirectoryField = dir.file("Audio CD");
    RipJob job = planRipJob(request);
    ASSERT_EQ(job.runs.size(), 3u);
    EXPECT_EQ(platform::lastPathComponent(job.runs[0].destination), "Intro.mp3");
    EXPECT_EQ(platform::lastPathComponent(job.runs[1].destination), "Intro (2).mp3");
    EXPECT_EQ(platform::lastPathComponent(job.runs[2].destination), "Intro (3).mp3");

    // A plain file stands where a folder is needed, so nothing can be made below it. The plan must
    // then come back with no runs and with the system's reason in problem, where a caller can show
    // it.
    testsupport::writeFile(dir.file("a-file"), "");
    request.outputDirectoryField = dir.file("a-file/Audio CD");
    job = planRipJob(request);
    EXPECT_TRUE(job.runs.empty());
    EXPECT_NE(job.problem.text().find("Not a directory"), std::string::npos) << job.problem;
}

} // namespace
