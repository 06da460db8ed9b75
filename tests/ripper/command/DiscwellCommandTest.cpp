/*
 * Runs the built discwell program as a user would and checks its exit status, both output streams
 * and the files it leaves. Most tests create a home in a temporary folder, save settings there
 * that point the lookups at servers on loopback, run a command and then read the results back with
 * independent tools or helpers. The settings must be saved before the program starts, and a
 * server's address must be known before the settings are saved. Statuses keep one meaning
 * throughout: 0 for success, 1 for a run that failed or was stopped, 2 for bad usage or an
 * unreadable source. A few tests at the wording level call the library directly.
 */
#include "ripper/command/DiscwellCommand.h"
#include "platform/app/Translations.h"
#include "platform/cd/AudioCd.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "ripper/app/PreferencesFile.h"
#include "ripper/job/RipLog.h"
#include "ripper/lookup/AccurateRip.h"
#include "ripper/words/RipWords.h"
#include "tests/ripper/lookup/AccurateRipData.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/Audio.h"
#include "tests/support/DiscImage.h"
#include "tests/support/English.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHome.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csignal>
#include <filesystem>
#include <set>

using namespace ripper;
using testsupport::CddbServer;
using testsupport::frame;
using testsupport::id3Frames;
using testsupport::runProcess;
using testsupport::TempDir;

namespace {

// The program from the build tree, so it has to be built before these tests can run.
const std::string discwell = testsupport::buildTree() + "/bin/discwell";

// A first run in a home of the test's: no display, and no platform forced.
struct Home {
    TempDir home;
    std::string cue;

    // The image is made in the body, once home exists. A test that needs another disc assigns a
    // new path to cue afterwards.
    Home() { cue = testsupport::makeDiscImage(home.path(), {330, 440, 550}, 2.0); }

    std::map<std::string, std::string> environment() const { return testsupport::firstRunEnvironment(home.path()); }
    std::string preferencesFile() const { return home.file(".config/Discwell/com.Quarnel.Discwell.plist"); }
    // Settings saved as the window saves them: the fresh install's with these changes.
    void save(const std::function<void(RipperPreferences&)>& change) const {
        // Starts from a fresh install's values, sets what the tests share, and only then calls
        // change, so that a test's own settings win over the shared ones.
        RipperPreferences prefs;
        prefs.load({}, freshInstallPreferences(), home.path());
        prefs.outputDirectory = home.file("Music/Audio CD");
        prefs.encoderJobs = 2;
        prefs.soundAlertWhenFinished = false;
        prefs.verifyAccurateRip = false; // the tests that verify give a loopback database
        prefs.cueSheetAndLog = false;
        prefs.playlist = false; // and those that read the log ask for it
        change(prefs);
        // The parent folder is created before its child, in two steps, so that the file has a
        // place to be written to.
        platform::createDirectory(home.file(".config"));
        platform::createDirectory(home.file(".config/Discwell"));
        // A failed ASSERT returns from this function only; the failure is recorded, but the
        // calling test goes on.
        ASSERT_TRUE(platform::writePropertyList(preferencesFile(), prefs.dictionary()));
    }
    // Puts the program and "rip" in front of the options and the disc image behind them, so
    // callers pass options alone. A test with another source calls runProcess itself.
    testsupport::ProcessResult rip(std::vector<std::string> options) const {
        options.insert(options.begin(), {discwell, "rip"});
        options.push_back(cue);
        return runProcess(options, environment());
    }
};

const std::string protoOk = "201 OK, CDDB protocol level now: 6\r\n";

// A freedb entry with a slash inside the artist's name. Only a slash with spaces around it divides
// artist and album, so "AC/DC / Back in Black" must come apart as "AC/DC" and "Back in Black".
std::string entryFor(const std::string& album) {
    return "210 rock 0c000603 CD database entry follows\r\n# xmcd\r\nDISCID=0c000603\r\n"
           "DTITLE=AC/DC / " +
           album +
           "\r\nDYEAR=1980\r\nDGENRE=Hard Rock\r\n"
           "TTITLE0=Hells Bells\r\nTTITLE1=Shoot to Thrill\r\nTTITLE2=What Do You Do for Money Honey\r\n"
           "EXTD=\r\nEXTT0=\r\nEXTT1=\r\nEXTT2=\r\nPLAYORDER=\r\n.\r\n";
}

// MusicBrainz on loopback, knowing the disc as two releases of which the second is a set of two.
std::string twoReleases() {
    // Both releases share these tracks. Track 2 has an artist credit of its own with two names and
    // a joining phrase, which must read "The Artist feat. Guest" on that track while the album's
    // artist stays "The Artist".
    const std::string tracks =
        R"("track-count":3,"tracks":[{"id":"track-1","position":1,"title":"One","recording":{"id":"rec-1"}},)"
        R"({"id":"track-2","position":2,"title":"Two","recording":{"id":"rec-2"},)"
        R"("artist-credit":[{"name":"The Artist","joinphrase":" feat. ","artist":{"id":"artist-a"}},)"
        R"({"name":"Guest","joinphrase":"","artist":{"id":"artist-g"}}]},)"
        R"({"id":"track-3","position":3,"title":"Three","recording":{"id":"rec-3"}}])";
    // The country also goes into the release id and the catalogue number, giving r-GB with CAT-GB
    // and r-US with CAT-US, so a test can tell from a tag which release was taken.
    const auto release = [&](const std::string& title, const std::string& date, const std::string& country,
                             const std::string& media) {
        return R"({"id":"r-)" + country + R"(","title":")" + title + R"(","date":")" + date + R"(","country":")" +
               country + R"(","artist-credit":[{"name":"The Artist","joinphrase":"","artist":{"id":"artist-a"}}],)" +
               R"("barcode":"0724384260910","release-group":{"id":"group-1"},)" +
               R"("label-info":[{"catalog-number":"CAT-)" + country + R"(","label":{"name":"A Label"}}],"media":[)" +
               media + "]}";
    };
    // The remaster's second medium has an empty list of tracks. It is there to make the looked-up
    // disc number 1 of 2, which changes file names and the disc tag.
    return R"({"releases":[)" +
           release("The Album", "1999-05-01", "GB", R"({"position":1,"format":"CD",)" + tracks + "}") + "," +
           release("The Album (Remaster)", "2010", "US",
                   R"({"position":1,"format":"CD",)" + tracks +
                       R"(},{"position":2,"format":"CD","track-count":1,"tracks":[]})") +
           "]}";
}

// MusicBrainz on loopback for one lookup, answering with the two releases.
testsupport::HttpServer knowingTwoReleases() {
    // The 1 is the number of requests this server is there for; a test that looks up twice needs a
    // server of its own.
    return testsupport::HttpServer(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{200, twoReleases()};
        },
        1);
}

// Tests compare the result with whole vectors in name order, so an unexpected extra file fails
// them as surely as a missing one.
std::vector<std::string> names(const std::string& folder) { return platform::listDirectory(folder); }

// The bit rates of an MPEG-1 Layer III file's frames, past its ID3v2 tag (lame resamples low
// bit rates to 32 kHz).
std::set<int> frameBitRates(const std::string& path) {
    // Indexed by the upper four bits of a frame header's third byte, in kbit/s. The zeros at both
    // ends stand for indexes without a usable rate and end the walk.
    static const int rates[] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    const std::string bytes = testsupport::readFile(path);
    std::set<int> found;
    // Hops from header to header, adding each frame's length to reach the next. The condition
    // keeps a whole four-byte header inside the data, so a file cut short ends the loop without a
    // read past its end.
    for (std::size_t at = testsupport::id3v2TagSize(bytes); at + 4 <= bytes.size();) {
        // The cast matters where char is signed: 0xFF would otherwise come out as -1 and never
        // equal the sync byte.
        const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[at + i]); };
        static const int sampleRates[] = {44100, 48000, 32000, 0};
        // The mask drops the lowest bit, which only says whether a checksum follows, so 0xFA and
        // 0xFB both pass. Whatever is not a frame ends the walk and leaves the rates found so far.
        if (b(0) != 0xFF || (b(1) & 0xFE) != 0xFA)
            break; // not an MPEG-1 Layer III frame
        const int rate = rates[b(2) >> 4], sampleRate = sampleRates[b(2) >> 2 & 3];
        if (rate == 0 || sampleRate == 0)
            break;
        found.insert(rate);
        // The frame's length in bytes, rounded down, plus the padding bit. For 128 kbit/s at 44100
        // Hz, 144000 * 128 / 44100 gives 417, and 418 with padding. An error of one byte would
        // miss the next header and end the walk early.
        at += static_cast<std::size_t>(144000 * rate / sampleRate + (b(2) >> 1 & 1));
    }
    return found;
}

} // namespace

TEST(DiscwellCommand, RipsADiscImageWithItsFreedbTitlesAsTheSettingsSay) {
    Home home;
    // The query is answered with code 200, a single exact match, so the rip needs no choice
    // between releases and goes straight on to read the entry.
    CddbServer cddbp("201 ready\r\n",
                     {{"200 hello\r\n"}, {protoOk}, {"200 rock 0c000603 x\r\n"}, {entryFor("Back in Black")}});
    home.save([&](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:" + std::to_string(cddbp.port());
        prefs.lookupOrder = "freedb";
        prefs.mp3NameStyle = "%d. %t.mp3";
    });
    // Taken after the save and before the run, for the comparison at the end that shows the
    // options did not reach the settings file.
    const auto before = testsupport::readFile(home.preferencesFile());
    const auto result = home.rip({"--output", home.home.file("Rips"), "--preset", "cbr128"});
    ASSERT_EQ(result.status, 0) << result.err;
    // The conversation with the server is finished before its results are judged.
    cddbp.join();

    // The slash cannot stay in a folder's name, so it becomes a dash here, while the tags below
    // keep "AC/DC" as it is. The name style comes from the settings and the output folder from the
    // option.
    const std::string folder = home.home.file("Rips/AC-DC - Back in Black");
    ASSERT_EQ(names(folder), (std::vector<std::string>{"01. Hells Bells.mp3", "02. Shoot to Thrill.mp3",
                                                       "03. What Do You Do for Money Honey.mp3"}));
    const auto tags = id3Frames(folder + "/02. Shoot to Thrill.mp3");
    EXPECT_EQ(frame(tags, "TPE1"), "AC/DC");
    EXPECT_EQ(frame(tags, "TALB"), "Back in Black");
    EXPECT_EQ(frame(tags, "TIT2"), "Shoot to Thrill");
    EXPECT_EQ(frame(tags, "TRCK"), "2/3");
    EXPECT_EQ(frame(tags, "TCON"), "Hard Rock");
    // Without a terminal: one line per finished track, the file's path; no bars.
    std::size_t lines = 0;
    // The condition moves at to the next line break, and the increment steps past it; without that
    // step the same break would be found for ever.
    for (std::size_t at = 0; (at = result.out.find('\n', at)) != std::string::npos; ++at)
        ++lines;
    EXPECT_EQ(lines, 3u) << result.out;
    EXPECT_NE(result.out.find(folder + "/01. Hells Bells.mp3\n"), std::string::npos) << result.out;
    // No escape character means no colours and no cursor movement in output that goes to a pipe.
    EXPECT_EQ(result.out.find('\x1b'), std::string::npos);
    EXPECT_EQ(result.err, "");
    // The options held for this run only.
    EXPECT_EQ(testsupport::readFile(home.preferencesFile()), before);
    // The preset of the option, not the settings' VBR: every frame at 128 kbit/s.
    EXPECT_EQ(frameBitRates(folder + "/01. Hells Bells.mp3"), std::set<int>{128});
}

// Several formats from the command line, with MusicBrainz's titles: each format's album folder
// whole, each file listed as it is kept, the tags in each format's own way.
TEST(DiscwellCommand, RipsIntoSeveralFormatsAtOnce) {
    Home home;
    testsupport::HttpServer musicBrainz = knowingTwoReleases();
    home.save([&](RipperPreferences& prefs) {
        prefs.musicBrainzServer = musicBrainz.base();
        // Nothing listens on this port, so the connection is refused at once and no outside server
        // is reached.
        prefs.freedbServer = "127.0.0.1:1";
    });
    // MusicBrainz knows two releases and there is no terminal to ask at, so --first is needed for
    // the rip to go ahead. The level and the bit rate each concern one format only.
    const auto result = home.rip({"--source", "musicbrainz", "--first", "--format", "flac,opus,mp3", "--flac-level",
                                  "0", "--opus-bitrate", "64"});
    musicBrainz.join();
    ASSERT_EQ(result.status, 0) << result.err;
    for (const auto& [format, extension] : {std::pair{"FLAC", ".flac"}, std::pair{"Opus", ".opus"}}) {
        // With several formats each gets an album folder with its name in brackets, so that the
        // formats do not mix in one folder.
        const std::string folder = home.home.file(std::string("Music/The Artist - The Album (") + format + ")");
        const std::vector<std::string> files{std::string("01 - One") + extension, std::string("02 - Two") + extension,
                                             std::string("03 - Three") + extension};
        EXPECT_EQ(names(folder), files);
        for (const auto& file : files)
            EXPECT_NE(result.out.find(folder + "/" + file + "\n"), std::string::npos) << result.out;
        // Track 2 is the one to probe: its artist differs from the album's, so a mix-up of the two
        // tags would show. On the other tracks both read the same.
        const auto probe = runProcess({"/usr/bin/ffprobe", "-v", "error", "-show_entries", "format_tags:stream_tags",
                                       "-of", "flat", folder + "/" + files[1]},
                                      {});
        EXPECT_NE(probe.out.find("ARTIST=\"The Artist feat. Guest\""), std::string::npos) << probe.out;
        EXPECT_NE(probe.out.find("album_artist=\"The Artist\""), std::string::npos) << probe.out;
        EXPECT_NE(probe.out.find("TRACKTOTAL=\"3\""), std::string::npos) << probe.out;
        // The release date is 1999-05-01, of which the tag keeps the year.
        EXPECT_NE(probe.out.find("DATE=\"1999\""), std::string::npos) << probe.out;
        // MusicBrainz's ids by the names players read them by.
        for (const char* field :
             {"MUSICBRAINZ_ALBUMID=\"r-GB\"", "MUSICBRAINZ_RELEASEGROUPID=\"group-1\"", "MUSICBRAINZ_TRACKID=\"rec-2\"",
              "MUSICBRAINZ_RELEASETRACKID=\"track-2\"", "MUSICBRAINZ_ALBUMARTISTID=\"artist-a\"",
              "BARCODE=\"0724384260910\"", "LABEL=\"A Label\"", "CATALOGNUMBER=\"CAT-GB\""})
            EXPECT_NE(probe.out.find(field), std::string::npos) << field << " in " << probe.out;
        // These tools list the comments one by one, which shows that the two artist ids are two
        // separate comments and not one joined value. The format is compared through a std::string
        // because two char pointers would be compared by address.
        const auto artists = runProcess(
            format == std::string("FLAC")
                ? std::vector<std::string>{"/usr/bin/metaflac", "--export-tags-to=-", folder + "/" + files[1]}
                : std::vector<std::string>{"/usr/bin/opusinfo", folder + "/" + files[1]},
            {});
        EXPECT_NE(artists.out.find("MUSICBRAINZ_ARTISTID=artist-a\n"), std::string::npos) << artists.out;
        EXPECT_NE(artists.out.find("MUSICBRAINZ_ARTISTID=artist-g\n"), std::string::npos) << "one comment each";
    }
    // MP3: TXXX frames as taggers write them, the recording's id as a UFID frame.
    const std::string mp3 = home.home.file("Music/The Artist - The Album (MP3)/02 - Two.mp3");
    const auto frames =
        runProcess({"/usr/bin/ffprobe", "-v", "error", "-show_entries", "format_tags", "-of", "flat", mp3}, {});
    // Here the two artist ids share one frame, joined by a slash, unlike the separate comments of
    // FLAC and Opus.
    for (const char* field : {"MusicBrainz_Album_Id=\"r-GB\"", "MusicBrainz_Release_Group_Id=\"group-1\"",
                              "MusicBrainz_Release_Track_Id=\"track-2\"", "MusicBrainz_Artist_Id=\"artist-a/artist-g\"",
                              "MusicBrainz_Album_Artist_Id=\"artist-a\"", "BARCODE=\"0724384260910\"",
                              "CATALOGNUMBER=\"CAT-GB\"", "publisher=\"A Label\""})
        EXPECT_NE(frames.out.find(field), std::string::npos) << field << " in " << frames.out;
    // The length is given because the text holds a zero byte between owner and id, where a plain C
    // string would end: 22 characters, the zero and the 5 of "rec-2" make 28.
    EXPECT_NE(testsupport::readFile(mp3).find(std::string("http://musicbrainz.org\0rec-2", 28)), std::string::npos)
        << "no UFID frame";
    EXPECT_EQ(testsupport::decodeErrors(mp3), "");
    const auto opus =
        runProcess({"/usr/bin/opusinfo", home.home.file("Music/The Artist - The Album (Opus)/01 - One.opus")}, {});
    // The encoder notes its options in the file, which shows that the bit rate of the command line
    // reached the Opus run.
    EXPECT_NE(opus.out.find("ENCODER_OPTIONS=--bitrate 64"), std::string::npos) << opus.out;
}

// A disc hiding a second of audio before track 1: a track 0 by default, none when asked.
TEST(DiscwellCommand, AudioHiddenBeforeTrackOneAsAsked) {
    Home home;
    home.save([&](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
    });
    // Only the cue sheet is replaced; the audio stays the six seconds already written. Track 1 now
    // starts at one second, so the second between its INDEX 00 and INDEX 01 is the hidden part,
    // and the three tracks last one, two and two seconds.
    testsupport::writeFile(home.cue, "FILE \"disc.bin\" BINARY\n"
                                     "  TRACK 01 AUDIO\n"
                                     "    INDEX 00 00:00:00\n"
                                     "    INDEX 01 00:01:00\n"
                                     "  TRACK 02 AUDIO\n"
                                     "    INDEX 01 00:02:00\n"
                                     "  TRACK 03 AUDIO\n"
                                     "    INDEX 01 00:04:00\n");
    // No option for the hidden track is given here, so this run shows the default. The two runs
    // write to different folders, so the files of one cannot be taken for those of the other.
    const auto kept = home.rip({"--output", home.home.file("Kept"), "--cover", "none"});
    ASSERT_EQ(kept.status, 0) << kept.err;
    EXPECT_EQ(
        names(home.home.file("Kept/Audio CD")),
        (std::vector<std::string>{"0 Audio Track.mp3", "1 Audio Track.mp3", "2 Audio Track.mp3", "3 Audio Track.mp3"}));
    const auto left = home.rip({"--output", home.home.file("Left"), "--hidden-track", "none"});
    ASSERT_EQ(left.status, 0) << left.err;
    EXPECT_EQ(names(home.home.file("Left/Audio CD")),
              (std::vector<std::string>{"1 Audio Track.mp3", "2 Audio Track.mp3", "3 Audio Track.mp3"}));
}

TEST(DiscwellCommand, SeveralMatchesArePickedOrListed) {
    struct Case {
        const char* what;
        std::vector<std::string> options;
        int status;
        std::string album; // "" when nothing is made
    } cases[] = {
        {"--pick 2", {"--pick", "2"}, 0, "The Artist - The Album (Remaster)"},
        {"--first", {"--first"}, 0, "The Artist - The Album"},
        {"--first --no-tags", {"--first", "--no-tags"}, 0, "The Artist - The Album"},
        {"no choice and no terminal", {}, 1, ""},
        {"--pick beyond the matches", {"--pick", "3"}, 1, ""},
    };
    // Each case has a fresh home and a fresh server, so a folder made by one case cannot hide a
    // failure of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Home home;
        testsupport::HttpServer musicBrainz = knowingTwoReleases();
        home.save([&](RipperPreferences& prefs) {
            prefs.musicBrainzServer = musicBrainz.base();
            prefs.freedbServer = "127.0.0.1:1";
        });
        auto options = c.options;
        // Added to the copy, behind the case's own options. The checks below look at the first and
        // last entries of c.options, which must therefore stay as the table has them.
        options.insert(options.end(), {"--source", "musicbrainz"});
        const auto result = home.rip(options);
        musicBrainz.join();
        EXPECT_EQ(result.status, c.status) << result.err;
        // Without a usable choice the program lists the matches, numbered from 1 as --pick counts
        // them, on the error stream and makes no folder. The continue also keeps the code below
        // from calling front() on the empty options of one case.
        if (c.album.empty()) {
            EXPECT_FALSE(std::filesystem::exists(home.home.file("Music"))) << "nothing is made";
            EXPECT_NE(
                result.err.find("  1. The Artist / The Album  1999-05-01  GB  CD  A Label  CAT-GB  (3 tracks)\n"
                                "  2. The Artist / The Album (Remaster)  2010  US  CD  A Label  CAT-US  (3 tracks)\n"),
                std::string::npos)
                << result.err;
            continue;
        }
        const std::string folder = home.home.file("Music/" + c.album);
        // The remaster is disc 1 of 2: its files are named so that disc 2's can share the folder.
        const std::string disc = c.options.front() == "--pick" ? "1-" : "";
        ASSERT_EQ(names(folder),
                  (std::vector<std::string>{disc + "01 - One.mp3", disc + "02 - Two.mp3", disc + "03 - Three.mp3"}));
        const auto guest = id3Frames(folder + "/" + disc + "02 - Two.mp3");
        // Without tags the frames are absent, which frame gives back as an empty string. The file
        // names still carry the titles: --no-tags turns off the tags, not the lookup.
        const bool tags = c.options.back() != "--no-tags";
        EXPECT_EQ(frame(guest, "TIT2"), tags ? "Two" : "");
        EXPECT_EQ(frame(guest, "TPE1"), tags ? "The Artist feat. Guest" : "");
        EXPECT_EQ(frame(guest, "TPE2"), tags ? "The Artist" : "");
        // Only the remaster comes as a set of two, so only the picked case has a disc number in
        // its tags.
        EXPECT_EQ(frame(guest, "TPOS"), c.options.front() == "--pick" ? "1/2" : "");
    }
}

TEST(DiscwellCommand, NoTitlesFoundKeepsTheTrackNamesAndSaysWhy) {
    Home home;
    home.save([](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
    });
    // The expert options are one argument, "-b 96" with its space, as a shell would pass a quoted
    // text.
    const auto result = home.rip({"--gapless", "--expert", "-b 96"});
    ASSERT_EQ(result.status, 0) << result.err;
    // A lookup that fails is told on the error stream but does not fail the rip: the status above
    // is 0, and the tracks keep their plain names.
    EXPECT_NE(result.err.find("Connection refused"), std::string::npos) << result.err;
    // One gapless run with the expert options, into the numbered folder; files named after the tracks.
    const std::string folder = home.home.file("Music/Audio CD");
    // A gapless run is told as a whole, with one line for the folder instead of one line for each
    // file.
    EXPECT_EQ(result.out, folder + "\n");
    const auto files = names(folder);
    ASSERT_EQ(files.size(), 3u) << result.out;
    EXPECT_EQ(files[0], "1 Audio Track.mp3");
    EXPECT_EQ(frameBitRates(folder + "/" + files[0]), std::set<int>{96});
}

// Each track's verdict on a line of its own, a mismatch among them, and the job still a success.
TEST(DiscwellCommand, SaysWhatAccurateRipFoundForEachTrack) {
    Home home;
    std::vector<std::string> pcm;
    platform::createDirectory(home.home.file("images"));
    // The test needs the raw audio of each track to work out the expected checksums, so it makes
    // its own image in a folder of its own and passes that cue sheet instead of home.cue.
    const std::string cue = testsupport::makeDiscImage(home.home.file("images"), {330, 440, 550}, 2.0, &pcm);
    std::vector<AccurateRipResponse::Track> tracks;
    // The two flags mark the first and the last track, which the checksum treats differently from
    // those between. Track 2 gets a value one too high, so that exactly one of the three does not
    // match.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        tracks.push_back({9, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v1 + (i == 1), 0});
    testsupport::HttpServer database(
        [&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 1);
    testsupport::CtdbDefinition pressing = testsupport::ctdbDefinition(pcm);
    // The true checksum is kept before one bit of the database's copy is flipped. The log must
    // show what was read from the disc, so the check further down needs this value and not the
    // altered one.
    const std::uint32_t track2 = pressing.tracks[1];
    pressing.tracks[1] ^= 1;
    testsupport::HttpServer ctdb(
        [&](const std::string&) {
            return testsupport::HttpServer::Reply{200, testsupport::ctdbAnswer({testsupport::ctdbEntry(pressing, 7)})};
        },
        1);
    home.save([&](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
        prefs.verifyAccurateRip = true;
        prefs.accurateRipServer = database.base();
        prefs.ctdbServer = ctdb.base();
        prefs.cueSheetAndLog = true;
    });
    const auto result = runProcess({discwell, "rip", cue}, home.environment());
    ASSERT_EQ(result.status, 0) << result.err;
    // A track accurate in both databases has both confidences in one line. Each database then
    // gives its own count of the tracks that differ, and the exit status stays 0.
    EXPECT_NE(result.err.find("discwell: track 1: Accurate (AccurateRip 9, CTDB 7)\n"
                              "discwell: track 2: Not accurate\n"
                              "discwell: track 3: Accurate (AccurateRip 9, CTDB 7)\n"),
              std::string::npos)
        << result.err;
    EXPECT_NE(result.err.find("discwell: AccurateRip: 1 of 3 tracks not accurate.\n"), std::string::npos) << result.err;
    EXPECT_NE(result.err.find("discwell: CTDB: 1 of 3 tracks not accurate.\n"), std::string::npos) << result.err;
    const std::string folder = home.home.file("Music/Audio CD");
    EXPECT_EQ(names(folder), (std::vector<std::string>{"1 Audio Track.mp3", "2 Audio Track.mp3", "3 Audio Track.mp3",
                                                       "Audio CD.cue", "Audio CD.log"}));
    // The cue sheet names the files; the log holds each reading's CRC32 and each verdict, and
    // its checksum holds until a verdict is changed.
    const std::string sheet = testsupport::readFile(folder + "/Audio CD.cue");
    EXPECT_NE(sheet.find("FILE \"2 Audio Track.mp3\" WAVE\r\n  TRACK 02 AUDIO\r\n"), std::string::npos) << sheet;
    EXPECT_NE(sheet.find("REM ACCURATERIPID 003-"), std::string::npos) << sheet;
    const std::string log = testsupport::readFile(folder + "/Audio CD.log");
    char crc[16];
    // zlib returns an unsigned long, hence the l in the format; eight digits and the closing zero
    // fit the 16 characters.
    std::snprintf(crc, sizeof crc, "%08lX",
                  crc32(0, reinterpret_cast<const Bytef*>(pcm[0].data()), static_cast<uInt>(pcm[0].size())));
    const AccurateRipSums sums = testsupport::accurateRipDefinition(pcm[0], true, false);
    char checksums[64], ctdbCrc[16];
    std::snprintf(checksums, sizeof checksums, "v1 %08x, v2 %08x", sums.v1, sums.v2);
    std::snprintf(ctdbCrc, sizeof ctdbCrc, "%08x", pressing.tracks[0]);
    // One search for the whole block checks the order and the alignment of the lines as well as
    // their values, so a new line in the log's track section must be added here too.
    EXPECT_NE(log.find("Track 1  1 Audio Track\n  File:         1 Audio Track.mp3\n  CRC32:        " +
                       std::string(crc) + "\n  Corrections:  0\n  AR checksums: " + checksums +
                       "\n  AccurateRip:  Accurate (confidence 9)\n  CTDB CRC:     " + ctdbCrc +
                       "\n  CTDB:         Accurate (confidence 7)\n"),
              std::string::npos)
        << log;
    // The buffer is used again for track 2, with the checksum as the disc gave it.
    std::snprintf(ctdbCrc, sizeof ctdbCrc, "%08x", track2);
    EXPECT_NE(log.find(std::string("  CTDB CRC:     ") + ctdbCrc + "\n  CTDB:         Not accurate\n"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("CTDB:           the disc is known (1 entry)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Read mode:      disc image, read as it is\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  AccurateRip:  Not accurate\n"), std::string::npos) << log;
    EXPECT_NE(log.find("2 of 3 tracks accurate in AccurateRip."), std::string::npos) << log;
    EXPECT_EQ(runProcess({discwell, "verify-log", folder + "/Audio CD.log"}, home.environment()).status, 0);
    std::string edited = log;
    // Both edits of length are covered by the 12, the characters of "Not accurate" being replaced
    // in a copy. The first occurrence is enough, since one changed verdict must make the log's own
    // checksum fail.
    edited.replace(edited.find("Not accurate"), 12, "Accurate (confidence 9)");
    testsupport::writeFile(folder + "/Audio CD.log", edited);
    EXPECT_EQ(runProcess({discwell, "verify-log", folder + "/Audio CD.log"}, home.environment()).status, 1);
}

// The disc as one image: its file is listed as every file a rip keeps, and verify-image holds it to
// the checksums its log wrote down (the databases need not know the disc); a log changed after it
// was written proves nothing.
TEST(DiscwellCommand, ADiscImageIsListedAndHeldToItsLog) {
    Home home;
    // One server plays both databases, one request each, and answers 404 to both. The image is
    // therefore judged by its log alone.
    testsupport::HttpServer databases([](const std::string&) { return testsupport::HttpServer::Reply{404}; }, 2);
    home.save([&](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
        prefs.verifyAccurateRip = true;
        prefs.accurateRipServer = databases.base();
        prefs.ctdbServer = databases.base();
    });
    const auto result = home.rip({"--format", "image"});
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string folder = home.home.file("Music/Audio CD");
    EXPECT_NE(result.out.find(folder + "/Audio CD.flac\n"), std::string::npos) << result.out;
    // The shared settings turn the cue sheet and log off, yet both are there: an image is written
    // with them, as verify-image needs the cue sheet to find the tracks and the log for the
    // checksums.
    EXPECT_EQ(names(folder), (std::vector<std::string>{"Audio CD.cue", "Audio CD.flac", "Audio CD.log"}));
    const auto verified = runProcess({discwell, "verify-image", folder + "/Audio CD.cue"}, home.environment());
    EXPECT_EQ(verified.status, 0) << verified.err;
    EXPECT_NE(verified.out.find("Track 2: AccurateRip equal, CTDB equal\n"), std::string::npos) << verified.out;
    EXPECT_NE(verified.out.find("holds the disc as it was read: all 3 tracks have the checksums of its log."),
              std::string::npos)
        << verified.out;
    std::string log = testsupport::readFile(folder + "/Audio CD.log");
    // The searched text is 17 characters long, so the index lands on the first digit behind it. An
    // "a" becomes "b" and another digit becomes "a", so the digit differs from before in either
    // case.
    char& digit = log[log.find("AR checksums: v1 ") + 17]; // a checksum's first digit, another now
    digit = digit == 'a' ? 'b' : 'a';
    testsupport::writeFile(folder + "/Audio CD.log", log);
    const auto altered = runProcess({discwell, "verify-image", folder + "/Audio CD.cue"}, home.environment());
    // The audio is untouched, but a log that fails its own checksum cannot vouch for it. That
    // gives status 1, while a cue sheet that does not exist gives 2.
    EXPECT_EQ(altered.status, 1);
    EXPECT_NE(altered.err.find("was changed after Discwell wrote it"), std::string::npos) << altered.err;
    EXPECT_EQ(runProcess({discwell, "verify-image", home.home.file("none.cue")}, home.environment()).status, 2);
}

// A drive that reads 667 frames late, as an image of what it gave, and a disc AccurateRip knows:
// the offset is found, and kept with --save; a disc it does not know says so.
TEST(DiscwellCommand, FindsTheDrivesReadOffsetAndKeepsIt) {
    Home home;
    std::vector<std::string> pcm;
    platform::createDirectory(home.home.file("images"));
    // Four tracks leave two in the middle, and those are the ones the program names as its proof
    // below.
    testsupport::makeDiscImage(home.home.file("images"), {330, 440, 550, 660}, 3.0, &pcm);
    std::vector<AccurateRipResponse::Track> tracks;
    // The database is filled from the audio as it truly is, before the shift, so that the late
    // image matches only once the right offset is applied.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        tracks.push_back({30, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v2, 0});
    const std::string lateCue = testsupport::lateDriveImage(home.home.file("images"), home.home.file("late"), 667);
    // Captured by reference: one server first knows the disc and, after the change below, no
    // longer does. Its two requests are one for each run.
    bool known = true;
    testsupport::HttpServer database(
        [&](const std::string& target) {
            return known ? testsupport::accurateRipReply(target, tracks) : testsupport::HttpServer::Reply{404};
        },
        2);
    home.save([&](RipperPreferences& prefs) { prefs.accurateRipServer = database.base(); });
    const auto found = runProcess({discwell, "offset", lateCue, "--save"}, home.environment());
    ASSERT_EQ(found.status, 0) << found.err;
    EXPECT_EQ(found.out, "The read offset of " + lateCue +
                             " is +667 samples (tracks 2 and 3 match AccurateRip with it).\nSaved in Discwell's "
                             "settings.\n");
    // Read back from the settings file itself, since the message alone would not show that the
    // value was stored.
    const auto stored = platform::readPropertyList(home.preferencesFile());
    ASSERT_TRUE(stored);
    EXPECT_EQ(*stored->at("ReadOffset").integer(), 667);

    known = false;
    const auto unknown = runProcess({discwell, "offset", home.home.file("images/disc.cue")}, home.environment());
    EXPECT_EQ(unknown.status, 1);
    // A failure leaves the output stream empty, so a script reading it cannot take a message for
    // an offset.
    EXPECT_EQ(unknown.out, "");
    EXPECT_NE(unknown.err.find("AccurateRip does not know this disc"), std::string::npos) << unknown.err;
}

// A settings file cut short: the rip goes on with a fresh install's values where they could not
// be read, the old file is kept aside, and the notice is the one both programs give.
TEST(DiscwellCommand, DamagedSettingsAreKeptAsideAndToldInTheOneWording) {
    Home home;
    home.save([](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
    });
    const std::string whole = testsupport::readFile(home.preferencesFile());
    // Half of a property list is no longer well formed, which is the damage the program has to
    // cope with.
    testsupport::writeFile(home.preferencesFile(), whole.substr(0, whole.size() / 2));
    const auto result = home.rip({});
    EXPECT_EQ(result.status, 0) << result.err;
    const std::string start = "discwell: Some settings could not be read; a copy of the old file was kept at " +
                              home.preferencesFile() + ".damaged-";
    // The notice must be the first thing on the error stream, before what the rip has to say. What
    // follows ".damaged-" is left open.
    EXPECT_EQ(result.err.rfind(start, 0), 0u) << result.err;
    const auto kept = names(home.home.file(".config/Discwell"));
    // The settings file and one copy. The copy's name is the longer of two with the same
    // beginning, so it sorts second, and its bytes must be those of the damaged file.
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(testsupport::readFile(home.home.file(".config/Discwell/" + kept[1])), whole.substr(0, whole.size() / 2));
}

TEST(DiscwellCommand, ASignalEndsAWaitingLookupAtOnceAndMakesNothing) {
    Home home;
    testsupport::HttpServer silent(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{200, "", "", /*silent=*/true};
        },
        1);
    home.save([&](RipperPreferences& prefs) {
        prefs.musicBrainzServer = silent.base();
        prefs.lookupOrder = "MusicBrainz";
    });
    testsupport::ChildProcess child({discwell, "rip", home.cue}, home.environment());
    // Waits until the request has reached the server, so that the signal meets a lookup in
    // progress. The loop also ends if the program exits early, and the ASSERT behind it then shows
    // the program's errors.
    while (silent.requests().empty() && !child.wait(std::chrono::milliseconds(20)))
        ;
    ASSERT_FALSE(child.wait(std::chrono::milliseconds(0))) << child.err();
    child.signal(SIGTERM);
    // A program that sat out the lookup's own limit would still be running after these three
    // seconds.
    EXPECT_EQ(child.wait(std::chrono::seconds(3)), 1) << "the lookup's 30 s limit was not waited for";
    EXPECT_NE(child.err().find("discwell: Stopped while looking up the disc"), std::string::npos) << child.err();
    EXPECT_FALSE(std::filesystem::exists(home.home.file("Music")));
}

// A signal while tracks are encoded: the finished ones stay, the others leave nothing, and the
// runs it ended are no failures.
TEST(DiscwellCommand, ASignalWhileEncodingKeepsTheFinishedTracksAndSaysStopped) {
    Home home;
    // Four tracks of a minute each replace the short ones, so that encoding still goes on when the
    // signal comes.
    home.cue = testsupport::makeDiscImage(home.home.path(), {330, 440, 550, 660}, 60.0);
    home.save([](RipperPreferences& prefs) {
        prefs.freedbServer = "127.0.0.1:1";
        prefs.lookupOrder = "freedb";
        // One encoder at a time: when the first finished track is told, the others cannot all be
        // finished too.
        prefs.encoderJobs = 1;
    });
    testsupport::ChildProcess child({discwell, "rip", home.cue}, home.environment());
    // Until the program has installed its handler, the signal would simply kill it, and no message
    // or tidying up could be checked.
    ASSERT_TRUE(child.catches(SIGTERM, std::chrono::seconds(5)));
    // Output means that a first track is finished, which is what the test needs before it stops
    // the rest. An early exit ends the loop as well.
    while (child.out().empty() && !child.wait(std::chrono::milliseconds(10)))
        ;
    child.signal(SIGTERM);
    EXPECT_EQ(child.wait(std::chrono::seconds(10)), 1) << child.err();
    EXPECT_NE(child.err().find("discwell: Stopped: "), std::string::npos) << child.err();
    // Encoders ended by the stop also end without success, and must not be reported as if they had
    // failed by themselves.
    EXPECT_EQ(child.err().find("encoder failed"), std::string::npos) << child.err();
    const auto kept = names(home.home.file("Music/Audio CD"));
    ASSERT_FALSE(kept.empty());
    EXPECT_LT(kept.size(), 4u) << "the signal came after the job";
    // More than one track may be finished by the time the signal takes effect, so the files are
    // checked against the output instead of against a fixed number.
    for (const auto& name : kept)
        EXPECT_NE(child.out().find(name), std::string::npos) << name << " is kept but was not told";
}

// The desktop's language chooses the words of the help, of a usage error and of a rip that
// fails: German and French for their locales, English for C.
TEST(DiscwellCommand, SpeaksTheLanguageOfTheLocale) {
    Home home;
    const auto in = [&](const std::string& lang) {
        auto environment = home.environment();
        // LC_ALL and LANGUAGE take precedence over LANG. Emptied here, they keep the settings of
        // the machine that runs the tests from choosing the language.
        environment["LC_ALL"] = "";
        environment["LANGUAGE"] = "";
        environment["LANG"] = lang;
        return environment;
    };
    const std::string nowhere = home.home.file("nowhere.cue");
    const struct {
        const char* lang;
        const char* help;   // "discwell rip --help" starts so
        const char* usage;  // "discwell rip --jobs 99 x.cue" says
        const char* failed; // a rip of a source that is not there says
    } cases[] = {
        {"de_DE.UTF-8", "Aufruf: discwell rip [OPTIONEN] QUELLE",
         "discwell: Die Option --jobs erwartet eine Zahl von 1 bis 64, nicht \u201e99\u201c\nVersuchen Sie",
         " gibt es nicht (ein Laufwerk, ein CD-Abbild oder ein CD-Ordner)\n"},
        {"fr_FR.UTF-8", "Utilisation\u00a0: discwell rip [OPTIONS] SOURCE",
         "discwell: L'option --jobs attend un nombre entre 1 et 64, pas \u00ab\u00a099\u00a0\u00bb\nEssayez",
         " n'existe pas (un lecteur, une image de disque ou un dossier de CD)\n"},
        {"C", "Usage: discwell rip [OPTIONS] SOURCE",
         "discwell: The option --jobs takes a number from 1 to 64, not \"99\"\nTry",
         " (a drive, a disc image or a CD folder)\n"},
    };
    // The help is a success and goes to the output stream; the two errors end with status 2 and go
    // to the error stream. Only fixed beginnings or endings are compared, since the path of the
    // temporary home differs from run to run.
    for (const auto& c : cases) {
        const auto help = runProcess({discwell, "rip", "--help"}, in(c.lang));
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(c.help, 0), 0u) << help.out.substr(0, 80);
        const auto usage = runProcess({discwell, "rip", "--jobs", "99", home.cue}, in(c.lang));
        EXPECT_EQ(usage.status, 2);
        EXPECT_EQ(usage.err.rfind(c.usage, 0), 0u) << usage.err;
        const auto failed = runProcess({discwell, "rip", nowhere}, in(c.lang));
        EXPECT_EQ(failed.status, 2);
        EXPECT_NE(failed.err.find(nowhere + c.failed), std::string::npos) << failed.err;
    }
}

// What went wrong below the views (a service out of reach, a disc that cannot be read) is said
// in the user's language too, the network library's and the server's own words kept as they are.
TEST(DiscwellCommand, FailuresOfTheServicesAndTheDiscInTheLanguage) {
    AccurateRipSettings nowhere;
    nowhere.server = "http://127.0.0.1:1";
    // Fetched once, before a language is chosen. The problem is kept as a phrase and put into
    // words by say, so the same failure can be told in German, French and English below.
    const AccurateRipLookup unreachable = fetchAccurateRip(nowhere, AccurateRipIds{3, 0x13fae, 0x42dad, 0x1f0a1003});
    ASSERT_FALSE(unreachable.problem.empty());
    Home home;
    platform::Phrase unread;
    ASSERT_FALSE(platform::AudioCd::open(home.home.file("nothing.cue"), &unread));
    {
        // The language holds for this block only. The last check of the test relies on that:
        // behind both blocks the same phrase must be in English again.
        testsupport::Speaking german("de_DE.UTF-8");
        const QString said = platform::say(unreachable.problem);
        // Compared up to the opening quotation mark, because the words behind it are the network
        // library's own and may differ.
        EXPECT_TRUE(said.startsWith("AccurateRip war nicht erreichbar: unter seiner Adresse antwortet nichts (\u201e"))
            << said.toStdString();
        EXPECT_EQ(RipWords::discUnreadable(unread).toStdString(),
                  "Die CD konnte nicht gelesen werden: \u201e" + home.home.file("nothing.cue") +
                      "\u201c ist weder ein Audio-CD-Laufwerk noch ein lesbares CD-Abbild. Pr\u00fcfen Sie, ob es "
                      "eine Audio-CD ist.");
    }
    {
        testsupport::Speaking french("fr_FR.UTF-8");
        EXPECT_TRUE(
            platform::say(unreachable.problem)
                .startsWith("AccurateRip n'a pas pu \u00eatre joint\u00a0: rien ne r\u00e9pond \u00e0 son adresse"))
            << platform::say(unreachable.problem).toStdString();
    }
    EXPECT_TRUE(platform::say(unreachable.problem).startsWith("AccurateRip could not be reached: nothing answers"));
}

// How a job ended, with Qt's plural forms for 0, 1, 2 and 5 tracks in each language.
TEST(DiscwellCommand, PluralFormsOfEachLanguage) {
    // The entries of both lists stand in the order of counts below, so a new count needs a new
    // entry in each language.
    const struct {
        const char* locale;
        const char* done[4];    // 0, 1, 2 and 5 tracks done
        const char* stopped[4]; // 1 finished of 0+1, 1, 2 and 5
    } cases[] = {
        {"C.UTF-8",
         {"Done: 0 tracks in \u201cA\u201d.", "Done: 1 track in \u201cA\u201d.", "Done: 2 tracks in \u201cA\u201d.",
          "Done: 5 tracks in \u201cA\u201d."},
         {"Stopped: 1 of 1 track finished", "Stopped: 1 of 1 track finished", "Stopped: 1 of 2 tracks finished",
          "Stopped: 1 of 5 tracks finished"}},
        {"de_DE.UTF-8",
         {"Fertig: 0 St\u00fccke in \u201eA\u201c.", "Fertig: 1 St\u00fcck in \u201eA\u201c.",
          "Fertig: 2 St\u00fccke in \u201eA\u201c.", "Fertig: 5 St\u00fccke in \u201eA\u201c."},
         {"Angehalten: 1 von 1 St\u00fcck fertig", "Angehalten: 1 von 1 St\u00fcck fertig",
          "Angehalten: 1 von 2 St\u00fccken fertig", "Angehalten: 1 von 5 St\u00fccken fertig"}},
        {"fr_FR.UTF-8",
         {"Termin\u00e9\u00a0: 0 piste dans \u00ab\u00a0A\u00a0\u00bb.",
          "Termin\u00e9\u00a0: 1 piste dans \u00ab\u00a0A\u00a0\u00bb.",
          "Termin\u00e9\u00a0: 2 pistes dans \u00ab\u00a0A\u00a0\u00bb.",
          "Termin\u00e9\u00a0: 5 pistes dans \u00ab\u00a0A\u00a0\u00bb."},
         {"Arr\u00eat\u00e9\u00a0: 1 piste sur 1 termin\u00e9e", "Arr\u00eat\u00e9\u00a0: 1 piste sur 1 termin\u00e9e",
          "Arr\u00eat\u00e9\u00a0: pistes termin\u00e9es\u00a0: 1 sur 2",
          "Arr\u00eat\u00e9\u00a0: pistes termin\u00e9es\u00a0: 1 sur 5"}},
    };
    const int counts[] = {0, 1, 2, 5};
    for (const auto& c : cases) {
        testsupport::Speaking speaking(c.locale);
        for (int i = 0; i < 4; ++i) {
            JobReport done;
            done.state = JobState::Done;
            done.end = JobEnd::Done;
            done.albumFolder = "A";
            done.tracksFinished = counts[i];
            EXPECT_EQ(RipWords::end(done).toStdString(), c.done[i]) << c.locale;
            JobReport stopped;
            stopped.state = JobState::Stopped;
            stopped.end = JobEnd::Stopped;
            stopped.tracksFinished = 1;
            // One track is finished, so the total cannot be below 1. The count 0 therefore repeats
            // the case of 1, and the first two texts of each list are alike.
            stopped.tracksTotal = std::max(counts[i], 1);
            // Only the beginning is compared, as the sentence goes on after the count.
            EXPECT_EQ(RipWords::end(stopped).toStdString().rfind(c.stopped[i], 0), 0u)
                << c.locale << ": " << RipWords::end(stopped).toStdString();
        }
    }
}

TEST(DiscwellCommand, BadUsagesSayWhatIsWrongAndExit2) {
    Home home;
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"rip"}, "Name the source to rip: a drive, a disc image or a CD folder"},
        {{"rip", "a", "b"}, "Name one source to rip, not 2"},
        {{"rip", "--preset", "loud", "x"},
         "There is no preset \"loud\": use standard, extreme, insane, abr192 or cbr128"},
        {{"rip", "--preset", "standard", "--expert", "-V 2", "x"}, "Use --preset or --expert, not both"},
        {{"rip", "--expert", " ", "x"}, "The option --expert needs lame's options"},
        {{"rip", "--jobs", "0", "x"}, "The option --jobs takes a number from 1 to 64, not \"0\""},
        {{"rip", "-j", "many", "x"}, "The option --jobs takes a number from 1 to 64, not \"many\""},
        {{"rip", "--source", "discogs", "x"}, "The option --source takes musicbrainz, freedb or both, not \"discogs\""},
        {{"rip", "--pick", "0", "x"}, "The option --pick takes the number of a match (1 for the first), not \"0\""},
        {{"rip", "--pick", "1", "--first", "x"}, "Use --pick or --first, not both"},
        {{"rip", "--style"}, "The option --style needs a value"},
        {{"rip", "--style", "same.mp3", home.cue}, "The file names would collide"},
        {{"rip", "--gapless=yes", "x"}, "The option --gapless takes no value"},
        {{"rip", "--format", "wav", "x"},
         "The option --format: There is no format \"wav\": use mp3, flac, opus or image"},
        {{"rip", "--flac-level", "9", "x"}, "The option --flac-level takes a number from 0 to 8, not \"9\""},
        {{"rip", "--opus-bitrate", "5", "x"}, "The option --opus-bitrate takes kbit/s from 6 to 256, not \"5\""},
        {{"rip", "--format", "flac", "--style", "same.flac", home.cue}, "The file names would collide"},
        {{"rip", "--cover", "poster", "x"}, "The option --cover takes none, embedded, file or both, not \"poster\""},
        {{"rip", "--hidden-track", "keep", "x"}, "The option --hidden-track takes track, merge or none, not \"keep\""},
        {{"rip", "--fast", "x"}, "Unknown option --fast"},
        {{"offset", "/dev/sr0", "/dev/sr1"}, "\"discwell offset\" takes a drive or a disc image, and --save"},
        {{"offset", "--fast"}, "\"discwell offset\" takes a drive or a disc image, and --save"},
        {{"rip", home.home.file("nothing.cue")}, "There is no " + home.home.file("nothing.cue")},
        {{"drives", "now"}, "\"discwell drives\" takes no arguments"},
        {{"verify-log"}, "\"discwell verify-log\" takes one log file"},
        {{"verify-log", "a.log", "b.log"}, "\"discwell verify-log\" takes one log file"},
        {{"burn"}, "Unknown command \"burn\""},
        {{"help", "burn"}, "There is no help on \"burn\""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments{discwell};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = runProcess(arguments, home.environment());
        EXPECT_EQ(result.status, 2) << c.message;
        // The message is searched for within the errors, since the program adds its name before it
        // and may add a hint behind it.
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        EXPECT_EQ(result.out, "");
    }
    EXPECT_FALSE(std::filesystem::exists(home.home.file("Music"))) << "a bad usage makes nothing";
}

// The window ends as Quit ends it on SIGTERM (a logout, a service manager's stop): status 0 and
// the preferences kept.
TEST(DiscwellCommand, TheWindowEndsAsQuitDoesOnASignal) {
    Home home;
    auto environment = home.environment();
    // This platform of Qt draws into memory, so the window can open on a machine without a
    // display.
    environment["QT_QPA_PLATFORM"] = "offscreen";
    testsupport::ChildProcess window({discwell}, environment);
    // The signal may only be sent once the handler is in place; a window still starting up would
    // be killed by it and give no status 0.
    ASSERT_TRUE(window.catches(SIGTERM, std::chrono::seconds(20))) << window.err();
    window.signal(SIGTERM);
    EXPECT_EQ(window.wait(std::chrono::seconds(20)), 0) << window.err();
    // No settings were saved by this test, so the file can only come from the program itself.
    EXPECT_TRUE(std::filesystem::exists(home.preferencesFile())) << "the preferences were not kept";
}

TEST(DiscwellCommand, VersionHelpAndDrives) {
    Home home;
    const auto version = runProcess({discwell, "--version"}, home.environment());
    EXPECT_EQ(version.status, 0);
    // The version comes from a macro, so the program and this test have to be built with the same
    // value.
    EXPECT_EQ(version.out, std::string("discwell ") + DISCWELL_VERSION + "\n");
    const auto help = runProcess({discwell, "rip", "--help"}, home.environment());
    EXPECT_EQ(help.status, 0);
    // The last entry is the beginning of an example in the help and not an option. It keeps the
    // example from being lost when the text changes.
    for (const char* option : {"--output", "--style", "--preset", "--expert", "--gapless", "--no-tags", "--jobs",
                               "--server", "--source", "--pick", "--first", "(discwell rip --pick 2"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    // This machine has no drive with a CD: the command says so and succeeds.
    const auto drives = runProcess({discwell, "drives"}, home.environment());
    EXPECT_EQ(drives.status, 0);
    EXPECT_FALSE(drives.out.empty());
}

// A log as Discwell writes it is intact; one changed afterwards, or without its checksum, is
// not; a file that cannot be read is an error.
TEST(DiscwellCommand, VerifyLogTellsAnIntactLogFromAnEditedOne) {
    Home home;
    // signedLog adds the checksum line over this text, so the cases below start from a log that
    // verifies and damage one thing each.
    const std::string log = signedLog("Discwell 2.0 rip log\n\nTrack  1  CRC32 1A2B3C4D  Accurate (confidence 12)\n"
                                      "Track  2  CRC32 99AA00FF  Not accurate\n");
    const struct {
        const char* what;
        std::string text;
        int status;
        std::string says;
    } cases[] = {
        {"as written", log, 0, "The log is as Discwell wrote it."},
        {"a result changed", std::string(log).replace(log.find("Not accurate"), 12, "Accurate    "), 1,
         "The log was changed after Discwell wrote it"},
        {"a line taken out", log.substr(0, log.find("Track  2")) + log.substr(log.find("SHA-256")), 1,
         "The log was changed after Discwell wrote it"},
        {"lines ending in CR LF, as an editor may save them",
         [&] {
             std::string crlf;
             for (const char c : log)
                 crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
             return crlf;
         }(),
         1, "The log was changed after Discwell wrote it"},
        {"no checksum", "Discwell 2.0 rip log\n", 1, "The log has no checksum line at its end"},
        {"empty", "", 1, "The log has no checksum line at its end"},
    };
    for (const auto& c : cases) {
        const std::string path = home.home.file("rip.log");
        testsupport::writeFile(path, c.text);
        const auto result = runProcess({discwell, "verify-log", path}, home.environment());
        EXPECT_EQ(result.status, c.status) << c.what;
        // The verdict is the command's result and goes to the output stream, even when it is a bad
        // one with status 1.
        EXPECT_EQ(result.out.rfind(c.says, 0), 0u) << c.what << ": " << result.out;
    }
    // A missing file and a folder, two ways in which nothing can be read. Status 2 keeps them
    // apart from a log that was read and found changed.
    for (const std::string& unreadable : {home.home.file("missing.log"), home.home.path()}) {
        const auto result = runProcess({discwell, "verify-log", unreadable}, home.environment());
        EXPECT_EQ(result.status, 2) << unreadable;
        EXPECT_NE(result.err.find("cannot be read"), std::string::npos) << result.err;
    }
}

// The short names of the --preset option stand for the titles lame's presets have in the settings.
// A full title is accepted as it is, and the comparison minds upper and lower case, so "Standard"
// finds nothing.
TEST(DiscwellCommand, PresetNames) {
    EXPECT_EQ(presetTitleNamed("standard"), "--alt-preset standard");
    EXPECT_EQ(presetTitleNamed("abr192"), "--alt-preset 192");
    EXPECT_EQ(presetTitleNamed("cbr128"), "-b 128");
    EXPECT_EQ(presetTitleNamed("--alt-preset insane"), "--alt-preset insane");
    EXPECT_EQ(presetTitleNamed("Standard"), std::nullopt);
}
