// The rip session without a window or a command line: a disc image read while the real lame
// encodes, lookups on loopback, and the ends a job can have.
#include "ripper/app/RipSession.h"
#include "platform/core/Files.h"
#include "ripper/job/DiscImage.h"
#include "ripper/job/ImageCheck.h"
#include "ripper/words/RipWords.h"
#include "tests/ripper/lookup/AccurateRipData.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/Audio.h"
#include "tests/support/DiscImage.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Process.h"
#include "tests/support/QtWait.h"
#include "tests/support/TempDir.h"
#include "tests/support/Trees.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

using namespace ripper;
using testsupport::HttpServer;
using testsupport::waitUntil;

namespace {

// The job's end and notes as the window and discwell rip say them.
std::string said(const RipSession::Report& report) { return RipWords::report(report).toStdString(); }

// Keeps the report's order, which the tests use: some look at the first note, others at the last.
std::vector<std::string> noteWords(const RipSession::Report& report) {
    std::vector<std::string> words;
    for (const auto& note : report.notes)
        words.push_back(RipWords::note(note).toStdString());
    return words;
}

// Keeps each track's number beside its verdict, so a test sees which tracks were verified as well
// as how. A hidden track 0 with a verdict of its own would show up here.
std::vector<std::pair<int, std::string>> verdictWords(const RipSession::Report& report) {
    std::vector<std::pair<int, std::string>> words;
    for (const auto& [number, verdict] : report.verified)
        words.emplace_back(number, RipWords::verdict(verdict).toStdString());
    return words;
}

// One session with its own folder, preferences and a record of the signals it sent. The folder is
// declared before the session, so it is built first and destroyed last, and the session's files
// have a place for as long as the session lives. The signal handlers hold this object's address,
// so it must stay where it was built.
struct Session {
    testsupport::TempDir home;
    RipSession session;
    RipperPreferences prefs;
    // Empty until the session says it has finished. A test that runs a second job on the same
    // session has to reset it first.
    std::optional<RipSession::Report> report;
    // Its size doubles as the number of encoder runs begun so far, which several tests wait on
    // before they stop or skip something.
    std::vector<bool> startedWhileReading; // per encoder run
    QStringList lookupFailures;

    // Sets up defaults that need no network and leave nothing behind; a test then changes only the
    // preferences it is about, before it calls start.
    Session() {
        session.setEncoderPath(QString::fromStdString(testsupport::buildTree() + "/share/discwell/lame"));
        // Inside the temporary folder, so the tests can look into the cache after a job, and it
        // goes away with the folder.
        session.setCacheFolder(home.file("cache"));
        session.setLookupTimeout(std::chrono::milliseconds(3000));
        prefs.basicConfigOption = "-b 128";
        // The last component is the folder's name when there is no album information; with it, a
        // folder named after the album takes its place. Either way the output lies below Music,
        // where filesMade looks.
        prefs.outputDirectory = home.file("Music/Audio CD");
        prefs.freedbServer = "127.0.0.1:1"; // nothing listens: the lookup fails at once
        prefs.lookupOrder = "freedb";
        // Two encoders may run side by side. Tests that need to know which track is being encoded
        // set this to 1.
        prefs.encoderJobs = 2;
        prefs.addID3Tags = true;
        QObject::connect(&session, &RipSession::finished, [this](const RipSession::Report& r) { report = r; });
        // The reading state is taken inside the signal, at the moment the run starts. A test
        // asking later, from its waiting loop, could find the reading already over.
        QObject::connect(&session, &RipSession::runStarted,
                         [this](std::size_t) { startedWhileReading.push_back(session.isReading()); });
        QObject::connect(&session, &RipSession::lookupFailed,
                         [this](const platform::Phrase& m) { lookupFailures << QString::fromStdString(m.text()); });
    }
    // A report left by an earlier job satisfies the condition as well, so without a reset the wait
    // for a second job would end before that job does. The default of a minute leaves room for the
    // longest time limit set in these tests, 30 seconds.
    bool waitForEnd(int ms = 60000) {
        return waitUntil([this] { return report.has_value(); }, ms);
    }
    // Every file below the output folder, hidden ones (a run's unfinished output) included.
    std::vector<std::string> filesMade() const {
        std::vector<std::string> files;
        // With the error code, a Music folder that was not made gives an empty list instead of an
        // exception; tests of jobs that make nothing depend on that.
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.file("Music"), error))
            if (entry.is_regular_file())
                files.push_back(entry.path().lexically_relative(home.file("Music")).string());
        // Directory order is not defined, so the names are sorted by their bytes. Expected lists
        // have to be written in that order: "FLAC" before "MP3" before "Opus".
        std::sort(files.begin(), files.end());
        return files;
    }
};

// Reading and encoding must overlap: with four tracks of 30 seconds, the first encoder has to
// start while later tracks are still being read. The rest checks that overlapping did no harm, by
// the length of every file and the progress of every track.
TEST(RipSession, ADiscImageIsEncodedWhileItIsRead) {
    Session s;
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440, 550, 660}, 30.0);
    s.session.setReadLimit(10e6); // a drive's pace: an image alone is read before an encoder could start
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs)); // at once: the table of contents may not be known yet
    ASSERT_TRUE(s.waitForEnd());
    EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    // One run per track, as a single format is asked for. It is an ASSERT because front() on an
    // empty vector below would be undefined.
    ASSERT_EQ(s.startedWhileReading.size(), 4u);
    // Just the first run is held to this. The last one cannot start before its own track is read,
    // which is also the end of the disc.
    EXPECT_TRUE(s.startedWhileReading.front()) << "the first track waited for the whole disc";
    EXPECT_EQ(s.filesMade(), (std::vector<std::string>{"Audio CD/1 Audio Track.mp3", "Audio CD/2 Audio Track.mp3",
                                                       "Audio CD/3 Audio Track.mp3", "Audio CD/4 Audio Track.mp3"}));
    // Mono gives one sample per moment, so the count divided by 44100 is the length in seconds.
    // The tolerance is there because MP3 consists of whole frames of 1152 samples, about 0.026
    // seconds each, and an encoder pads the ends.
    for (const auto& file : s.filesMade())
        EXPECT_NEAR(double(testsupport::decodeToMono(s.home.file("Music/" + file)).size()) / 44100, 30.0, 0.1) << file;
    EXPECT_EQ(s.report->tracksFinished, 4);
    EXPECT_EQ(said(*s.report), "Done: 4 tracks in \u201c" + s.home.file("Music/Audio CD") + "\u201d.");
    // The refused lookup is told once and does not stand in the way of the job, which ended as
    // Done above.
    ASSERT_EQ(s.lookupFailures.size(), 1);
    EXPECT_TRUE(s.lookupFailures[0].startsWith("The freedb server could not be reached"))
        << s.lookupFailures[0].toStdString();
    // Progress is a fraction, and a finished track must be at exactly 1, not close to it.
    for (const auto& track : s.session.trackProgress())
        EXPECT_EQ(track.read, 1.0) << track.name;
}

// Cancel during a lookup that would wait out its time limit: the job goes on with the tracks'
// names, and the titles the user typed stand.
TEST(RipSession, CancelDuringTheLookupGoesOnUntitled) {
    Session s;
    // The last field of the reply, true here, holds the answer back, so the lookup stays open
    // until it is cancelled or its time runs out.
    testsupport::HttpServer silent(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{200, "", "", true};
        },
        1);
    s.prefs.lookupOrder = "MusicBrainz";
    s.prefs.musicBrainzServer = silent.base();
    // Longer than the 20 seconds allowed after the cancel further down. If cancelling had no
    // effect, the job would go on only after 30 seconds and the comparison would fail, while
    // waitForEnd, with its 60 seconds, would still see the end.
    s.session.setLookupTimeout(std::chrono::seconds(30));
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0);
    ASSERT_TRUE(s.session.readDisc(cue));
    // The tracks have to be known before one of them can be given a title.
    ASSERT_TRUE(waitUntil([&] { return !s.session.isReading(); }));
    s.session.setTrackTitle(2, "Typed by Hand");
    ASSERT_TRUE(s.session.start(s.prefs));
    // The request must have reached the server; otherwise the cancel could come before there is a
    // lookup to cancel, and the test would prove nothing.
    ASSERT_TRUE(waitUntil([&] { return !silent.requests().empty(); }));
    EXPECT_EQ(s.session.state(), RipSession::State::LookingUp);
    const auto cancelled = std::chrono::steady_clock::now();
    s.session.cancelLookup();
    ASSERT_TRUE(s.waitForEnd());
    EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(20));
    EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    // One typed title is enough for the titled form of the names, "number - title" in a folder for
    // artist and album. What is not known is filled in: "Unknown Artist", "Unknown Album", and for
    // track 1 the name it had.
    EXPECT_EQ(s.filesMade(), (std::vector<std::string>{"Unknown Artist - Unknown Album/01 - 1 Audio Track.mp3",
                                                       "Unknown Artist - Unknown Album/02 - Typed by Hand.mp3"}));
    // A lookup the user cancelled is not reported as one that failed.
    EXPECT_TRUE(s.lookupFailures.isEmpty());
}

// Skip acts on the track named, even one still to come: its runs never begin; the others finish.
TEST(RipSession, SkipActsOnTheTrackNamedAndMarksIt) {
    Session s;
    // With one encoder the third track is still waiting when it is skipped, as tracks 1 and 2 have
    // 5 seconds of audio each to be encoded first.
    s.prefs.encoderJobs = 1;
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440, 550}, 5.0);
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(waitUntil([&] { return s.session.state() == RipSession::State::Encoding; }));
    // The return value names the track that was acted on, which lets the caller see that it was
    // the one meant and not the one being encoded.
    EXPECT_EQ(s.session.skip("3 Audio Track.aiff"), "3 Audio Track.aiff");
    ASSERT_TRUE(s.waitForEnd());
    EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    EXPECT_EQ(s.filesMade(), (std::vector<std::string>{"Audio CD/1 Audio Track.mp3", "Audio CD/2 Audio Track.mp3"}));
    std::vector<RipSession::TrackEnd> ends;
    for (const auto& track : s.session.trackProgress())
        ends.push_back(track.ended);
    // One end per track in disc order. The skipped track has a mark of its own, and the job as a
    // whole still counts as done.
    EXPECT_EQ(ends, (std::vector<RipSession::TrackEnd>{RipSession::TrackEnd::Done, RipSession::TrackEnd::Done,
                                                       RipSession::TrackEnd::Skipped}));
}

// Stops a job at two moments, during the read and in the middle of the encoding, and holds the
// files on disk, the count in the report and the sentence shown to the user against each other.
// All three have to agree, whichever moment it was.
TEST(RipSession, StopKeepsOnlyWholeFilesAndSaysSo) {
    struct Case {
        const char* what;
        RipSession::State stopIn;
    } cases[] = {{"while reading the disc", RipSession::State::ReadingDisc},
                 {"while encoding", RipSession::State::Encoding}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Session s;
        s.prefs.encoderJobs = 1;
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440, 550}, 20.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        if (c.stopIn == RipSession::State::Encoding) {
            // With one encoder a second run can begin only when the first has ended, so at this
            // point track 1 is complete and track 2 is under way.
            ASSERT_TRUE(waitUntil([&] { return s.startedWhileReading.size() >= 2; }));
        }
        s.session.stop();
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Stopped);
        // The number comes from the report and is compared with the folder, not fixed in the test.
        // Since filesMade lists hidden files too, an unfinished output left under a temporary name
        // would make the two differ.
        const int kept = s.report->tracksFinished;
        EXPECT_EQ(static_cast<int>(s.filesMade().size()), kept) << "a half-written file was kept";
        for (const auto& file : s.filesMade()) {
            // Track 1 is the one file that may be there: the stop comes while a later run is at
            // work. Its full 20 seconds must decode, so a file cut short under its final name
            // would be noticed too.
            EXPECT_NE(file.find("/1 Audio Track.mp3"), std::string::npos) << file;
            EXPECT_NEAR(double(testsupport::decodeToMono(s.home.file("Music/" + file)).size()) / 44100, 20.0, 0.1);
        }
        // The sentence depends on the stage: during encoding it counts tracks, while a stop during
        // the read says that nothing was made.
        const std::string expected =
            c.stopIn == RipSession::State::Encoding
                ? "Stopped: " + std::to_string(kept) + " of 3 tracks finished, nothing half-written kept."
                : "Stopped while reading the disc; nothing was made.";
        EXPECT_EQ(said(*s.report), expected);
        EXPECT_TRUE(s.report->failedTracks.empty()) << "a stop is no failure";
    }
}

// Two jobs in which a run does not complete. A skip by the user leaves the job Done without that
// track, whereas an encoder that refuses its options makes the job Failed and names the track.
TEST(RipSession, SkipAndAFailingEncoderOption) {
    {
        SCOPED_TRACE("skip the first track");
        Session s;
        s.prefs.encoderJobs = 1;
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 10.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        // Reading is finished first, so that from here on only the encoding decides when things
        // happen.
        ASSERT_TRUE(waitUntil([&] { return !s.session.isReading(); }));
        ASSERT_TRUE(s.session.start(s.prefs));
        // Waits for the first run, so the skip hits an encoder at work. The test before this one
        // skips a track whose run had not begun.
        ASSERT_TRUE(waitUntil([&] { return !s.startedWhileReading.empty(); }));
        s.session.skip("1 Audio Track.aiff");
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Done);
        // Track 1's half-made output is gone as well, under its final name and under any hidden
        // one.
        EXPECT_EQ(s.filesMade(), std::vector<std::string>{"Audio CD/2 Audio Track.mp3"});
    }
    {
        SCOPED_TRACE("an expert option lame does not know");
        Session s;
        // The expert text counts only with the expert row selected, so the three preferences are
        // set together.
        s.prefs.expertRowSelected = true;
        s.prefs.basicConfigOption = "Expert";
        s.prefs.expertConfigOption = "--no-such-option";
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330}, 2.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Failed);
        ASSERT_EQ(s.report->failedTracks.size(), 1u);
        // The entry carries the option's name, so the user can see what the encoder objected to
        // and not merely that it failed.
        EXPECT_NE(s.report->failedTracks[0].find("--no-such-option"), std::string::npos) << s.report->failedTracks[0];
        EXPECT_TRUE(s.filesMade().empty());
    }
}

// The samples as 16-bit little-endian stereo, decoded by ffmpeg (a decoder of its own, not the
// encoder's), and what ffprobe reads of the file's tags.
std::string decodedPcm(const std::string& path) {
    // The samples come raw on standard output, 4 bytes for each stereo frame, at the rate the
    // decoder works with: 44100 Hz for these FLAC files, 48000 Hz for Opus. The status is checked
    // with EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    const auto r =
        testsupport::runProcess({"/usr/bin/ffmpeg", "-v", "error", "-i", path, "-f", "s16le", "-ac", "2", "-"}, {});
    EXPECT_EQ(r.status, 0) << path << ": " << r.err;
    return r.out;
}

// The flat listing has one line per tag, ending in name="value". Container and stream tags are
// both asked for because ffprobe shows those of FLAC and MP3 with the container but those of Ogg
// files with the stream.
std::string tagsOf(const std::string& path) {
    const auto r = testsupport::runProcess(
        {"/usr/bin/ffprobe", "-v", "error", "-show_entries", "format_tags:stream_tags", "-of", "flat", path}, {});
    EXPECT_EQ(r.status, 0) << path << ": " << r.err;
    return r.out;
}

// One read of the disc feeds three formats. FLAC can be compared with the source byte by byte;
// Opus is lossy, so its length and a decode without errors have to do. The tags of both are read
// back with ffprobe.
TEST(RipSession, SeveralFormatsEachIntoItsFolderLosslessAndTagged) {
    Session s;
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Opus, AudioFormat::Mp3};
    s.prefs.quality.opusBitrate = 96;
    std::vector<std::string> pcm;
    // The last argument receives each track's samples as they are in the image. Six seconds make 6
    // × 44100 × 4 = 1,058,400 bytes; the same six seconds decoded from Opus at 48 kHz are
    // 1,152,000 bytes, which is what the length check below works out.
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 6.0, &pcm);
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(waitUntil([&] { return !s.session.isReading(); }));
    // Cyrillic, Japanese and a long dash in one title: it has to come through unchanged in the
    // file names and in the tags. Track 2 keeps its own name, for comparison.
    s.session.setTrackTitle(1, "Звёзды — 星の歌");
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    const std::string album = "Unknown Artist - Unknown Album";
    const std::vector<std::string> names{"01 - Звёзды — 星の歌", "02 - 2 Audio Track"};
    std::vector<std::string> expected;
    // Alphabetical, because filesMade sorts, and not in the order of the preferences.
    for (const char* format : {"FLAC", "MP3", "Opus"})
        for (const auto& name : names) {
            std::string extension = format;
            std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
            expected.push_back(album + " (" + format + ")/" + name + "." + extension);
        }
    EXPECT_EQ(s.filesMade(), expected);
    const auto folder = [&](const char* format) { return s.home.file("Music/" + album + " (" + format + ")"); };
    // Here the formats come as FLAC, Opus, MP3, the order they were set in above, unlike the
    // sorted file list. Tracks are counted separately for each format's folder.
    EXPECT_EQ(said(*s.report), "Done: 2 tracks in \u201c" + folder("FLAC") + "\u201d, 2 tracks in \u201c" +
                                   folder("Opus") + "\u201d and 2 tracks in \u201c" + folder("MP3") + "\u201d.");
    for (std::size_t k = 0; k < names.size(); ++k) {
        SCOPED_TRACE(names[k]);
        const std::string flac = folder("FLAC") + "/" + names[k] + ".flac";
        const std::string opus = folder("Opus") + "/" + names[k] + ".opus";
        // The CD's tracks end on whole sectors: the image's bytes are the track's samples.
        EXPECT_TRUE(decodedPcm(flac) == pcm[k]) << "the FLAC file is not the ripped audio, sample for sample";
        EXPECT_EQ(testsupport::decodeErrors(opus), "");
        // Opus's pre-skip is taken off by the decoder: the length is the track's to the sample.
        EXPECT_EQ(decodedPcm(opus).size() / 4 * 4, pcm[k].size() / 4 * 4 * 48000 / 44100 / 4 * 4)
            << "ffmpeg decodes Opus at 48 kHz";
        for (const auto& file : {flac, opus}) {
            const std::string tags = tagsOf(file);
            // Cutting 5 bytes takes off "01 - ", which belongs to the file name and must not get
            // into the title.
            EXPECT_NE(tags.find("TITLE=\"" + (k == 0 ? names[0].substr(5) : std::string("2 Audio Track")) + "\""),
                      std::string::npos)
                << tags;
            EXPECT_NE(tags.find("ALBUM=\"Unknown Album\""), std::string::npos) << tags;
            EXPECT_NE(tags.find("ARTIST=\"Unknown Artist\""), std::string::npos) << tags;
            // The "tags." in front pins the whole field name, so that a longer name ending in
            // "track" cannot match.
            EXPECT_NE(tags.find("tags.track=\"" + std::to_string(k + 1) + "\""), std::string::npos) << tags;
        }
    }
}

// A number after `field="` in ffprobe's flat listing.
double fieldValue(const std::string& tags, const std::string& field) {
    // The 2 added below steps over the equals sign and the quote. stod stops at the first
    // character that is not part of a number, so "-9.27 dB" gives -9.27. A missing field fails the
    // test and gives 0, which lets the remaining checks run.
    const auto at = tags.find(field + "=\"");
    EXPECT_NE(at, std::string::npos) << field << " is missing: " << tags;
    return at == std::string::npos ? 0 : std::stod(tags.substr(at + field.size() + 2));
}

// The gains measured from the ripped PCM while encoding, written in each format's way. A 1 kHz
// sine of amplitude 12000 on both channels is 20·log10(12000/32768) = -8.73 LUFS: ReplayGain
// (against -18 LUFS) -9.27 dB, Opus's R128 (against -23 LUFS, Q7.8) -3654.
// Each format's album folder gets a playlist of the files kept there, in track order, with their
// lengths and titles.
TEST(RipSession, EachAlbumFolderGetsAPlaylistOfItsFiles) {
    Session s;
    s.prefs.playlist = true;
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Mp3};
    ASSERT_TRUE(s.session.readDisc(testsupport::makeDiscImage(s.home.path(), {330, 440, 550}, 3.0)));
    // The second argument limits the job to these tracks; track 2 is left out, to see that the
    // playlist follows the files made and not the disc.
    ASSERT_TRUE(s.session.start(s.prefs, {"1 Audio Track.aiff", "3 Audio Track.aiff"}));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    for (const std::string format : {"FLAC", "MP3"}) {
        const std::string folder = s.home.file("Music/Audio CD (" + format + ")");
        const std::string extension = format == "FLAC" ? ".flac" : ".mp3";
        // The playlist is named after its folder, format included. Each entry has the length in
        // whole seconds, then artist and title, then a bare file name, so the folder can be moved
        // without breaking the list.
        EXPECT_EQ(testsupport::readFile(folder + "/Audio CD (" + format + ").m3u8"),
                  "#EXTM3U\n#EXTINF:3,Unknown Artist - 1 Audio Track\n1 Audio Track" + extension +
                      "\n#EXTINF:3,Unknown Artist - 3 Audio Track\n3 Audio Track" + extension + "\n")
            << format;
    }
}

// Both tracks hold the same tone, so their gains, and the album's, are known in advance and equal.
// FLAC and MP3 must carry them as ReplayGain text, Opus as R128 integers, although all come from
// one measurement.
TEST(RipSession, ReplayGainInEveryFormat) {
    Session s;
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Opus, AudioFormat::Mp3};
    s.prefs.replayGain = true;
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {1000, 1000}, 5.0);
    s.session.setReadLimit(20e6); // the tracks come one by one, as from a drive
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    // The report mentions ReplayGain when there is something to tell about it; here there must be
    // nothing.
    EXPECT_EQ(said(*s.report).find("ReplayGain"), std::string::npos) << said(*s.report);
    // The formula needs just the amplitude. A sine's power lies 3.01 dB below that of its peak,
    // two equal channels add 3.01 dB, and at 1 kHz the loudness filter's small gain is cancelled
    // by the constant in the loudness formula.
    const double loudness = 20 * std::log10(12000.0 / 32768);
    const std::string base = s.home.file("Music/Audio CD (");
    for (const char* track : {"1 Audio Track", "2 Audio Track"}) {
        SCOPED_TRACE(track);
        for (const std::string& file : {base + "FLAC)/" + track + ".flac", base + "MP3)/" + track + ".mp3"}) {
            const std::string tags = tagsOf(file);
            EXPECT_NEAR(fieldValue(tags, "REPLAYGAIN_TRACK_GAIN"), -18 - loudness, 0.1) << file;
            // With two tracks equally loud, the album's gain is the same as each track's.
            EXPECT_NEAR(fieldValue(tags, "REPLAYGAIN_ALBUM_GAIN"), -18 - loudness, 0.1) << file;
            EXPECT_NEAR(fieldValue(tags, "REPLAYGAIN_TRACK_PEAK"), 12000.0 / 32768, 1e-3) << file;
            // Checks the text itself, which the numeric comparison above does not. The exact value
            // is about -9.275, so rounding may go to either -9.27 or -9.28; the search stops after
            // the first decimal to allow both.
            EXPECT_NE(tags.find("REPLAYGAIN_TRACK_GAIN=\"-9.2"), std::string::npos) << "written as \"-9.27 dB\"";
        }
        const std::string opus = base + "Opus)/" + track + ".opus";
        const std::string tags = tagsOf(opus);
        // The field counts in steps of 1/256 dB: (-23 + 8.725) × 256 is about -3654. The tolerance
        // of 26 steps is the same 0.1 dB that the other formats are given.
        EXPECT_NEAR(fieldValue(tags, "R128_TRACK_GAIN"), (-23 - loudness) * 256, 26);
        EXPECT_NEAR(fieldValue(tags, "R128_ALBUM_GAIN"), (-23 - loudness) * 256, 26);
        EXPECT_EQ(tags.find("REPLAYGAIN"), std::string::npos) << "Opus takes R128 fields only";
        // The header's output gain stays 0, as RFC 7845 asks of gains given in the comments.
        const std::string bytes = testsupport::readFile(opus);
        // The gain lies 16 bytes after the start of the marker: 8 for the marker itself, 1 for the
        // version, 1 for the channel count, 2 for the pre-skip and 4 for the input rate. A value
        // here would be applied by players on top of the gain in the comments.
        const auto head = bytes.find("OpusHead");
        ASSERT_NE(head, std::string::npos);
        EXPECT_EQ(bytes.substr(head + 16, 2), std::string(2, '\0'));
        EXPECT_EQ(testsupport::decodeErrors(opus), "");
    }
}

// MusicBrainz on loopback knowing the disc as one release with a Cover Art Archive id, and the
// archive beside it: its address redirects to the image, as the real one does.
struct CoverServices {
    static constexpr const char* release = "76df3287-6cda-33eb-8e9a-044b5e15ffdd";
    std::string image;
    int coverStatus = 200;
    bool coverSilent = false;
    // Gives the same release for any request, whatever disc id is asked for, so the tests need not
    // know the ids of their images.
    testsupport::HttpServer musicBrainz{
        [](const std::string&) {
            return testsupport::HttpServer::Reply{
                200, std::string(R"({"releases":[{"id":")") + release +
                         R"(","title":"Album","artist-credit":[{"name":"Artist"}],)"
                         R"("media":[{"position":1,"track-count":2,"tracks":[)"
                         R"({"position":1,"title":"One"},{"position":2,"title":"Two"}]}]}]})"};
        },
        1};
    testsupport::HttpServer covers{
        [this](const std::string& target) {
            // rfind with position 0 asks whether the text begins with this. The redirect comes
            // before the two switches below, so they affect the image alone, and fetching one
            // cover makes two requests.
            if (target.rfind("/release/", 0) == 0)
                return testsupport::HttpServer::Reply{307, "", "Location: /img/front.jpg\r\n"};
            if (coverSilent)
                return testsupport::HttpServer::Reply{200, "", "", true};
            return testsupport::HttpServer::Reply{coverStatus, coverStatus == 200 ? image : "Not Found"};
        },
        4};

    // A real image (flac reads its size from it), as the archive's thumbnails are, served from now on.
    bool makeImage(const std::string& path, int side) {
        // A generated test pattern of one frame; ffmpeg picks the image format by the path's
        // ending. The bytes are kept for comparison with what the job embeds and saves. The result
        // is false when ffmpeg fails, so callers can end their test there.
        const auto made = testsupport::runProcess({"/usr/bin/ffmpeg", "-v", "error", "-f", "lavfi", "-i",
                                                   "testsrc=s=" + std::to_string(side) + "x" + std::to_string(side),
                                                   "-frames:v", "1", path},
                                                  {});
        EXPECT_EQ(made.status, 0) << made.err;
        image = testsupport::readFile(path);
        return made.status == 0;
    }

    // Runs before the members are destroyed, so both servers stop listening first, including in
    // the tests where one of them was not asked at all.
    ~CoverServices() {
        musicBrainz.stopAccepting();
        covers.stopAccepting();
    }

    // Points a session's preferences at the two servers and asks for the cover both embedded and
    // saved as a file. Tests that want another mode have to set it after this call, or it is
    // overwritten.
    void use(RipperPreferences& prefs) const {
        prefs.lookupOrder = "MusicBrainz";
        prefs.musicBrainzServer = musicBrainz.base();
        prefs.coverArtServer = covers.base();
        prefs.coverArt = CoverArtMode::Both;
        prefs.coverArtSize = 250;
    }
};

// The picture a FLAC or Opus file embeds: a METADATA_BLOCK_PICTURE's image data.
std::string pictureData(const std::string& block) {
    // The smallest possible block is eight numbers of 4 bytes, with both texts and the image
    // empty: 32 bytes.
    if (block.size() < 32)
        return {};
    // Numbers are stored with the highest byte first. The casts to unsigned char keep bytes from
    // 0x80 up from turning negative and spilling into the higher bits.
    const auto be32 = [&](std::size_t at) {
        return std::uint32_t(static_cast<unsigned char>(block[at])) << 24 |
               std::uint32_t(static_cast<unsigned char>(block[at + 1])) << 16 |
               std::uint32_t(static_cast<unsigned char>(block[at + 2])) << 8 |
               static_cast<unsigned char>(block[at + 3]);
    };
    // Starts behind the picture's type. For "image/jpeg" and an empty description the position
    // goes 4, 18, 22, and 38 after the sizes; there stands the image's length, and its data begins
    // at 42. Each length is read at the old position before the position moves on.
    std::size_t at = 4;
    at += 4 + be32(at); // the MIME type
    at += 4 + be32(at); // the description
    at += 16;           // width, height, depth, colours
    return block.substr(at + 4, be32(at));
}

// Looked up before the job, the album's cover is fetched and shown at once; the job uses it without
// fetching it again, or has none when the user removed it.
TEST(RipSession, TheCoverIsShownBeforeTheJobAndCanBeRemoved) {
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "kept");
        Session s;
        CoverServices services;
        ASSERT_TRUE(services.makeImage(s.home.file("front.png"), 64));
        services.use(s.prefs);
        QStringList shown;
        QObject::connect(&s.session, &RipSession::coverChanged, [&](const QString& path) { shown << path; });
        ASSERT_TRUE(s.session.readDisc(testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0)));
        ASSERT_TRUE(waitUntil([&] { return !s.session.isReading(); }));
        // Looks the album up without starting a job, as a window does to show titles and cover in
        // advance.
        ASSERT_TRUE(s.session.lookUp(s.prefs));
        // The cover arrives after the album does, so once a path has been shown, foundAlbum must
        // have a value too.
        ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
        ASSERT_TRUE(s.session.foundAlbum());
        EXPECT_EQ(s.session.foundAlbum()->info[1], "Album");
        // The signal carries the path of a local copy, whose content must be the served image byte
        // for byte.
        EXPECT_EQ(testsupport::readFile(shown.front().toStdString()), services.image);
        EXPECT_FALSE(s.session.isRunning()) << "nothing is made before Start";
        if (remove) {
            s.session.removeCoverImage();
            // An empty path tells the listener to show no cover any more.
            EXPECT_EQ(shown.back(), "");
            EXPECT_FALSE(platform::fileExists(shown.front().toStdString())) << "the fetched image stays in the cache";
        }
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // Two requests are one fetch. The number is checked after the job, so it also proves that
        // the job did not ask again: neither when it used the cover nor when the user had removed
        // it.
        EXPECT_EQ(services.covers.requests().size(), 2u) << "fetched once (the archive redirects to the image)";
        // The file is called cover.png although the address redirected to ends in .jpg: the ending
        // fits the image that was received.
        EXPECT_EQ(platform::fileExists(s.home.file("Music/Artist - Album/cover.png")), !remove);
        // Whether the MP3 has a picture frame must match the choice as well: the frame is empty
        // exactly when the cover was removed.
        EXPECT_EQ(testsupport::frame(testsupport::id3Frames(s.home.file("Music/Artist - Album/01 - One.mp3")), "APIC")
                      .empty(),
                  remove);
        EXPECT_FALSE(platform::fileExists(shown.front().toStdString())) << "the cache keeps no cover after the job";
    }
}

// The same image has to come out of every place it was put: a cover file in each format's folder,
// FLAC's picture block, Opus's comment and the MP3's tag. Each is taken out by a route of its own
// and compared with the bytes that were served.
TEST(RipSession, TheCoverIsEmbeddedAndSavedBesideTheFiles) {
    Session s;
    CoverServices services;
    ASSERT_TRUE(services.makeImage(s.home.file("front.jpg"), 96));
    services.use(s.prefs);
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Opus, AudioFormat::Mp3};
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0);
    QStringList shown;
    QObject::connect(&s.session, &RipSession::coverChanged, [&](const QString& path) { shown << path; });
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    EXPECT_TRUE(s.report->notes.empty()) << said(*s.report);
    EXPECT_EQ(shown.size(), 1) << "the window is shown the cover";
    const std::string base = s.home.file("Music/Artist - Album (");
    for (const char* format : {"FLAC", "Opus", "MP3"})
        EXPECT_TRUE(testsupport::readFile(base + format + ")/cover.jpg") == services.image) << format;
    const auto flacPicture =
        testsupport::runProcess({"/usr/bin/metaflac", "--export-picture-to=-", base + "FLAC)/01 - One.flac"}, {});
    EXPECT_TRUE(flacPicture.out == services.image) << "FLAC's picture is not the served image";
    const std::string opus = testsupport::readFile(base + "Opus)/01 - One.opus");
    // The comment is searched for in the raw file and read up to the first byte that is not
    // base64. This needs a small image: an Ogg page holds at most 65,025 bytes, and a longer
    // comment would have a page header in the middle of its text. 96 pixels a side keeps it short.
    const auto at = opus.find("METADATA_BLOCK_PICTURE=");
    ASSERT_NE(at, std::string::npos);
    const auto start = at + std::string("METADATA_BLOCK_PICTURE=").size();
    const auto end = opus.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=", start);
    const QByteArray block = QByteArray::fromBase64(QByteArray::fromStdString(opus.substr(start, end - start)));
    EXPECT_TRUE(pictureData(block.toStdString()) == services.image) << "Opus's picture is not the served image";
    // An ID3 picture frame holds the image's bytes as they are, so a plain search finds them. The
    // second track is taken here, the first one above, so both get looked at.
    EXPECT_NE(testsupport::readFile(base + "MP3)/02 - Two.mp3").find(services.image), std::string::npos)
        << "the MP3's APIC frame does not hold the image";
    // The address is made from the release id that MusicBrainz gave and the size in the
    // preferences, 250.
    EXPECT_EQ(services.covers.requests().front().rfind(
                  "GET /release/" + std::string(CoverServices::release) + "/front-250", 0),
              0u);
    // A name beginning with a dot is how a run's unfinished output looks; after embedding and
    // tagging none may remain.
    for (const auto& file : s.filesMade())
        EXPECT_EQ(file.find("/."), std::string::npos) << "a hidden file was left: " << file;
}

// Four ways for the archive's cover not to be embedded: it does not exist, the user's own image
// replaces it, a gapless run takes it only as a file, or the job is stopped while waiting for it.
// The first three must end as Done.
TEST(RipSession, WithoutACoverTheJobGoesOnAndSaysSoOnce) {
    {
        SCOPED_TRACE("the archive has none");
        Session s;
        CoverServices services;
        // Applies to the image alone: the release's address still redirects, and the address it
        // leads to then says 404.
        services.coverStatus = 404;
        services.use(s.prefs);
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // The whole list is compared, so the cover's note must be the single one, even though the
        // job has two tracks that go without.
        EXPECT_EQ(noteWords(*s.report),
                  std::vector<std::string>{"No cover art: The Cover Art Archive has no front cover for this release."});
        EXPECT_NE(said(*s.report).find("No cover art"), std::string::npos);
        EXPECT_EQ(s.filesMade(),
                  (std::vector<std::string>{"Artist - Album/01 - One.mp3", "Artist - Album/02 - Two.mp3"}));
    }
    {
        SCOPED_TRACE("an image the user chose stands over the archive's");
        Session s;
        CoverServices services;
        // Not a valid image on purpose: if it were fetched after all, it could not pass for the
        // chosen one.
        services.image = "never asked for";
        services.use(s.prefs);
        // Comes after use, which sets the mode to Both. With File, the image is saved in the
        // folder.
        s.prefs.coverArt = CoverArtMode::File;
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330}, 2.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        const std::string chosen = s.home.file("scan.png");
        ASSERT_EQ(testsupport::runProcess({"/usr/bin/ffmpeg", "-v", "error", "-f", "lavfi", "-i", "color=blue:s=32x32",
                                           "-frames:v", "1", chosen},
                                          {})
                      .status,
                  0);
        testsupport::writeFile(s.home.file("notes.txt"), "not an image");
        // A text file is turned down with a reason, whereas an accepted image gives no value. The
        // refusal must not get in the way of the valid choice that follows.
        EXPECT_EQ(s.session.setCoverImage(s.home.file("notes.txt")), RipSession::CoverRefusal::NotAnImage);
        EXPECT_EQ(s.session.setCoverImage(chosen), std::nullopt);
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // The copy is the user's file unchanged, not an image encoded anew.
        EXPECT_EQ(testsupport::readFile(s.home.file("Music/Artist - Album/cover.png")), testsupport::readFile(chosen));
        EXPECT_TRUE(services.covers.requests().empty()) << "the archive was asked";
    }
    {
        SCOPED_TRACE("a gapless MP3 job without gains still gets its cover beside the files");
        Session s;
        CoverServices services;
        ASSERT_TRUE(services.makeImage(s.home.file("front.jpg"), 64));
        services.use(s.prefs);
        s.prefs.coverArt = CoverArtMode::File;
        s.prefs.ripAsSingleTrack = true;
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // The files keep the tracks' names although titles are known, for in a gapless run the
        // encoder is given a folder and not a name for each file, as the plan in RipJobTest shows.
        // The cover is saved beside them all the same.
        EXPECT_EQ(s.filesMade(),
                  (std::vector<std::string>{"Artist - Album/1 Audio Track.mp3", "Artist - Album/2 Audio Track.mp3",
                                            "Artist - Album/cover.jpg"}));
    }
    {
        SCOPED_TRACE("Stop while the archive takes its time");
        Session s;
        CoverServices services;
        services.coverSilent = true;
        services.use(s.prefs);
        const std::string cue = testsupport::makeDiscImage(s.home.path(), {330}, 2.0);
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        // The second request is the one for the image, which is held back. From here on the job is
        // waiting for the cover and for nothing else.
        ASSERT_TRUE(waitUntil([&] { return services.covers.requests().size() >= 2; }));
        // The state is already Encoding while the cover is awaited, though no run has begun; the
        // sentence checked below makes that difference.
        EXPECT_EQ(s.session.state(), RipSession::State::Encoding);
        const auto stopped = std::chrono::steady_clock::now();
        s.session.stop();
        // There is no waiting here on purpose: stop has to deliver the report before it returns
        // when no encoder is running.
        ASSERT_TRUE(s.report.has_value());
        EXPECT_LT(std::chrono::steady_clock::now() - stopped, std::chrono::seconds(2));
        EXPECT_EQ(s.report->state, RipSession::State::Stopped);
        EXPECT_EQ(said(*s.report), "Stopped before encoding; nothing was made.");
        EXPECT_TRUE(s.filesMade().empty());
    }
}

// Three tracks in two formats are six runs, so a stop can leave a track with one of its two files.
// The test works out from the folder which tracks are whole and compares that with the report, the
// list's final states and the sentence.
TEST(RipSession, StopInSeveralFormatsLeavesNoHalfWrittenFile) {
    Session s;
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Opus};
    s.prefs.encoderJobs = 2;
    const std::string cue = testsupport::makeDiscImage(s.home.path(), {330, 440, 550}, 20.0);
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(waitUntil([&] { return !s.session.isReading(); }));
    ASSERT_TRUE(s.session.start(s.prefs));
    // Two encoders can be at work at once, so a third start means that at least one run has ended
    // and there may be a file to keep.
    ASSERT_TRUE(waitUntil([&] { return s.startedWhileReading.size() >= 3; }));
    s.session.stop();
    ASSERT_TRUE(s.waitForEnd());
    EXPECT_EQ(s.report->state, RipSession::State::Stopped);
    // Files are counted here, complete tracks below. With track 1 kept in both formats and track 2
    // only in FLAC, there would be three files but one finished track.
    EXPECT_EQ(static_cast<int>(s.filesMade().size()), s.report->filesKept) << "a half-written file was kept";
    // Tracks, not files: a track counts once both its files are kept.
    int whole = 0;
    for (const char* track : {"1 Audio Track", "2 Audio Track", "3 Audio Track"}) {
        const auto made = s.filesMade();
        // The comparison with 2 adds 1 for a track found in both formats and 0 otherwise. The
        // slash and the dot around the name make it match the whole file name up to its ending.
        whole += std::count_if(made.begin(), made.end(), [&](const std::string& f) {
                     return f.find(std::string("/") + track + ".") != std::string::npos;
                 }) == 2;
    }
    EXPECT_EQ(s.report->tracksFinished, whole);
    int done = 0;
    for (const auto& track : s.session.trackProgress()) {
        // Tracks whose runs had not begun count as stopped too; none may be left looking as if it
        // were still waiting.
        EXPECT_TRUE(track.ended == RipSession::TrackEnd::Done || track.ended == RipSession::TrackEnd::Stopped)
            << track.name << ": every track ends in a final state";
        done += track.ended == RipSession::TrackEnd::Done;
    }
    EXPECT_EQ(done, whole);
    EXPECT_EQ(said(*s.report), "Stopped: " + std::to_string(whole) +
                                   " of 3 tracks finished in FLAC and Opus, nothing half-written kept.");
    // Bytes divided by 4 are frames, and frames divided by the rate are seconds; Opus decodes at
    // 48000 Hz. Every file kept must have its full 20 seconds, in either format.
    for (const auto& file : s.filesMade())
        EXPECT_NEAR(double(decodedPcm(s.home.file("Music/" + file)).size()) / 4 /
                        (file.find(".opus") != std::string::npos ? 48000 : 44100),
                    20.0, 0.05)
            << file;
}

// Every track held against a loopback AccurateRip whose database file the test builds from the
// image's own audio: a mismatch or a database that cannot help never fails the job, and each
// track's verdict stays in the list after it.
TEST(RipSession, EachTrackIsVerifiedAgainstAccurateRip) {
    // The image is made once, outside the sessions' folders, and read by every case below; only
    // the database's answer changes.
    std::vector<std::string> pcm;
    testsupport::TempDir images;
    const std::string cue = testsupport::makeDiscImage(images.path(), {330, 440, 550}, 5.0, &pcm);
    ASSERT_EQ(pcm.size(), 3u);
    std::vector<AccurateRipSums> sums;
    // The checksum has to know the first and the last track, because AccurateRip leaves the
    // outermost sectors of the disc out of the sum, where drives often cannot read reliably.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        sums.push_back(testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()));
    // The file's header repeats the ids its name holds, as the real database's do.
    const auto idsOf = [](const std::string& target) {
        // The ids are taken out of the request's file name, dBAR-003-id1-id2-freedb. After the 5
        // characters of the prefix come 3 digits for the tracks, then three numbers of 8
        // hexadecimal digits at 9, 18 and 27, each behind a dash. A request without such a name
        // gives default ids.
        AccurateRipIds ids;
        const auto at = target.find("dBAR-");
        if (at == std::string::npos)
            return ids;
        ids.tracks = std::stoi(target.substr(at + 5, 3));
        ids.id1 = static_cast<std::uint32_t>(std::stoul(target.substr(at + 9, 8), nullptr, 16));
        ids.id2 = static_cast<std::uint32_t>(std::stoul(target.substr(at + 18, 8), nullptr, 16));
        ids.freedb = static_cast<std::uint32_t>(std::stoul(target.substr(at + 27, 8), nullptr, 16));
        return ids;
    };
    using Tracks = std::vector<AccurateRipResponse::Track>;
    // Each case is an answer from the database with the verdicts expected for tracks 1 to 3. The
    // note is compared as a beginning, so the session may add details after it.
    const struct Case {
        const char* what;
        std::function<HttpServer::Reply(const AccurateRipIds&)> answer;
        std::vector<std::string> verdicts;
        std::string note;
    } cases[] = {
        {"accurate by v1",
         [&](const AccurateRipIds& ids) {
             return HttpServer::Reply{200,
                                      testsupport::accurateRipResponse(
                                          ids, Tracks{{12, sums[0].v1, 0}, {12, sums[1].v1, 0}, {7, sums[2].v1, 0}})};
         },
         {"Accurate (confidence 12)", "Accurate (confidence 12)", "Accurate (confidence 7)"},
         "AccurateRip: all 3 tracks are accurate."},
        {"v2 in one submission, one track not accurate",
         [&](const AccurateRipIds& ids) {
             // Two submissions in one file. The first matches nothing; the second matches tracks 1
             // and 3 by their v2 sums, while track 2's sum is off by one bit. So every submission
             // has to be searched, by both kinds of sum, before a track is called not accurate.
             return HttpServer::Reply{
                 200, testsupport::accurateRipResponse(ids, Tracks{{3, 1, 0}, {3, 2, 0}, {3, 3, 0}}) +
                          testsupport::accurateRipResponse(
                              ids, Tracks{{40, sums[0].v2, 0}, {40, sums[1].v1 ^ 1, 0}, {40, sums[2].v2, 0}})};
         },
         {"Accurate (confidence 40)", "Not accurate", "Accurate (confidence 40)"},
         "AccurateRip: 1 of 3 tracks not accurate."},
        {"an unknown disc",
         [](const AccurateRipIds&) {
             return HttpServer::Reply{404, "Not Found"};
         },
         {"Disc not in AccurateRip", "Disc not in AccurateRip", "Disc not in AccurateRip"},
         "The disc is not in AccurateRip: the rip could not be verified."},
        {"a file cut short",
         [](const AccurateRipIds& ids) {
             // A submission is 13 bytes of header and 9 for each track, so 20 bytes end inside the
             // first track's entry.
             return HttpServer::Reply{200, testsupport::accurateRipResponse(ids, Tracks{{1, 1, 0}}).substr(0, 20)};
         },
         {"AccurateRip could not be read", "AccurateRip could not be read", "AccurateRip could not be read"},
         "The rip could not be verified: AccurateRip's file for the disc could not be read"},
        {"another disc's file",
         [](AccurateRipIds ids) {
             // The file is well formed but its header names another disc. It must count as
             // unreadable: comparing against it would call a good rip not accurate. The ids are
             // taken by value here so that they can be changed.
             ids.id1 += 1;
             return HttpServer::Reply{200,
                                      testsupport::accurateRipResponse(ids, Tracks{{1, 1, 0}, {1, 2, 0}, {1, 3, 0}})};
         },
         {"AccurateRip could not be read", "AccurateRip could not be read", "AccurateRip could not be read"},
         "The rip could not be verified: AccurateRip's file for the disc could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Declared ahead of the session, so the database is still there while the session is being
        // destroyed.
        HttpServer database([&](const std::string& target) { return c.answer(idsOf(target)); }, 1);
        Session s;
        s.prefs.verifyAccurateRip = true;
        s.prefs.accurateRipServer = database.base();
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // Holds for every case: whatever the database says, all three tracks are kept.
        EXPECT_EQ(s.report->tracksFinished, 3);
        // One request serves the whole disc; the tracks are compared with the same answer.
        ASSERT_EQ(database.requests().size(), 1u);
        EXPECT_EQ(database.requests()[0].rfind("GET /accuraterip/", 0), 0u) << database.requests()[0];
        // The number of tracks stands in the name with three digits.
        EXPECT_NE(database.requests()[0].find("/dBAR-003-"), std::string::npos) << database.requests()[0];
        std::vector<std::pair<int, std::string>> expected;
        for (std::size_t i = 0; i < c.verdicts.size(); ++i)
            expected.emplace_back(static_cast<int>(i + 1), c.verdicts[i]);
        EXPECT_EQ(verdictWords(*s.report), expected);
        ASSERT_FALSE(s.report->notes.empty());
        // The verification's note comes last, since it can be written only when all tracks have
        // been compared.
        EXPECT_EQ(noteWords(*s.report).back().rfind(c.note, 0), 0u) << noteWords(*s.report).back();
        EXPECT_NE(said(*s.report).find(c.note), std::string::npos) << said(*s.report);
        std::vector<std::string> shown;
        // The list is asked after the job has ended, and separately from the report: both must
        // show the same verdicts.
        for (const auto& track : s.session.trackProgress())
            shown.push_back(RipWords::verdict(track.verified).toStdString());
        EXPECT_EQ(shown, c.verdicts) << "the list keeps what was found";
    }
}

// The CUETools database beside AccurateRip, both on loopback, their answers built by the test from
// the image's own audio: the disc as ripped, a pressing whose audio starts 30 frames later, one
// track another pressing has otherwise, a disc the database does not know, and a database that
// cannot be reached. A mismatch never fails the job; the log tells the database's part.
TEST(RipSession, EachTrackIsVerifiedAgainstTheCuetoolsDatabaseToo) {
    std::vector<std::string> pcm;
    testsupport::TempDir images;
    const std::string cue = testsupport::makeDiscImage(images.path(), {330, 440, 550}, 5.0, &pcm);
    using Tracks = std::vector<AccurateRipResponse::Track>;
    Tracks accurateRip;
    // Confidence 14 for each track, in every case where AccurateRip knows the disc. Different
    // numbers for the two databases show in the expected verdicts which of them a figure came
    // from.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        accurateRip.push_back({14, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v1, 0});
    // Two sets of checksums from the same audio, one of them as a pressing with its audio 30
    // frames later would have it.
    const testsupport::CtdbDefinition asRipped = testsupport::ctdbDefinition(pcm),
                                      shifted = testsupport::ctdbDefinition(pcm, 30);
    testsupport::CtdbDefinition otherTrack = asRipped;
    // Flips one bit in track 2's checksum and leaves the others and the disc's own as they were,
    // so the database holds a disc that agrees in tracks 1 and 3.
    otherTrack.tracks[1] ^= 0x100;
    ASSERT_NE(shifted.disc, asRipped.disc) << "the shift changes what the database holds";
    // The two databases are varied independently. For CTDB there are three situations: entries
    // that can match, an empty answer that means the disc is unknown, and no value when there is
    // no server to answer. The verdict names a database only where it confirmed the track.
    const struct Case {
        const char* what;
        bool inAccurateRip;
        std::optional<std::vector<CtdbEntry>> entries; // none: the database cannot be reached
        std::vector<std::string> verdicts;
        std::vector<std::string> notes;
        std::string logTrack2; // the log's CTDB line of track 2
    } cases[] = {
        {"as ripped",
         true,
         std::vector<CtdbEntry>{testsupport::ctdbEntry(asRipped, 52), testsupport::ctdbEntry(shifted, 3)},
         {"Accurate (AccurateRip 14, CTDB 52)", "Accurate (AccurateRip 14, CTDB 52)",
          "Accurate (AccurateRip 14, CTDB 52)"},
         {"AccurateRip: all 3 tracks are accurate.", "CTDB: all 3 tracks are accurate."},
         "  CTDB:         Accurate (confidence 52)"},
        {"a pressing 30 frames later, not in AccurateRip",
         false,
         std::vector<CtdbEntry>{testsupport::ctdbEntry(shifted, 5)},
         {"Accurate (CTDB 5 at offset +30)", "Accurate (CTDB 5 at offset +30)", "Accurate (CTDB 5 at offset +30)"},
         {"CTDB: all 3 tracks are accurate."},
         "  CTDB:         Accurate (confidence 5, offset +30)"},
        {"track 2 otherwise",
         false,
         std::vector<CtdbEntry>{testsupport::ctdbEntry(otherTrack, 8)},
         {"Accurate (CTDB 8)", "Not accurate", "Accurate (CTDB 8)"},
         {"CTDB: 1 of 3 tracks not accurate."},
         "  CTDB:         Not accurate"},
        {"in AccurateRip only",
         true,
         std::vector<CtdbEntry>{},
         {"Accurate (AccurateRip 14)", "Accurate (AccurateRip 14)", "Accurate (AccurateRip 14)"},
         {"AccurateRip: all 3 tracks are accurate."},
         "  CTDB:         Disc not in CTDB"},
        {"in neither",
         false,
         std::vector<CtdbEntry>{},
         {"Disc in neither database", "Disc in neither database", "Disc in neither database"},
         {"The disc is in neither AccurateRip nor the CUETools database: the rip could not be verified."},
         "  CTDB:         Disc not in CTDB"},
        {"the database unreachable",
         true,
         std::nullopt,
         {"Accurate (AccurateRip 14)", "Accurate (AccurateRip 14)", "Accurate (AccurateRip 14)"},
         {"AccurateRip: all 3 tracks are accurate.", "The CUETools database could not be asked: "},
         "  CTDB:         CTDB could not be read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpServer accurateRipServer(
            [&](const std::string& target) {
                return c.inAccurateRip ? testsupport::accurateRipReply(target, accurateRip) : HttpServer::Reply{404};
            },
            1);
        HttpServer ctdbServer(
            [&](const std::string&) {
                // The handler is set up even for the unreachable case, which has no entries to
                // give, so an empty list stands in for them there.
                return HttpServer::Reply{200, testsupport::ctdbAnswer(c.entries.value_or(std::vector<CtdbEntry>{}))};
            },
            1);
        // No connection is taken from here on, so the request fails, which is a different thing
        // from an answer without entries.
        if (!c.entries)
            ctdbServer.stopAccepting();
        Session s;
        s.prefs.verifyAccurateRip = true;
        s.prefs.accurateRipServer = accurateRipServer.base();
        s.prefs.ctdbServer = ctdbServer.base();
        s.prefs.cueSheetAndLog = true;
        ASSERT_TRUE(s.session.readDisc(cue));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        EXPECT_EQ(s.report->tracksFinished, 3);
        if (c.entries) {
            ASSERT_EQ(ctdbServer.requests().size(), 1u);
            // The table of contents is given as each track's first sector, then the end of the
            // disc. Five seconds at 75 sectors a second are 375, hence 0, 375, 750 and 1125. The
            // blank at the end makes sure that nothing follows in the address.
            EXPECT_EQ(ctdbServer.requests()[0].rfind(
                          "GET /lookup2.php?version=3&ctdb=1&metadata=none&fuzzy=1&toc=0:375:750:1125 ", 0),
                      0u)
                << ctdbServer.requests()[0];
        }
        std::vector<std::pair<int, std::string>> expected;
        for (std::size_t i = 0; i < c.verdicts.size(); ++i)
            expected.emplace_back(static_cast<int>(i + 1), c.verdicts[i]);
        EXPECT_EQ(verdictWords(*s.report), expected);
        const auto notes = noteWords(*s.report);
        // Each expected note has to begin one of the report's notes, in any position, because
        // others may stand among them.
        for (const auto& note : c.notes)
            EXPECT_TRUE(
                std::any_of(notes.begin(), notes.end(), [&](const std::string& n) { return n.rfind(note, 0) == 0; }))
                << note << " in " << said(*s.report);
        std::string log;
        // The log is found by its ending, so this check does not depend on how the folder and the
        // log are named.
        for (const auto& file : s.filesMade())
            if (file.size() > 4 && file.substr(file.size() - 4) == ".log")
                log = testsupport::readFile(s.home.file("Music/" + file));
        ASSERT_FALSE(log.empty());
        // Starts at track 2's section, so the same line in track 1's section cannot satisfy the
        // check.
        const std::string track2 = log.substr(log.find("\nTrack 2"));
        EXPECT_NE(track2.find(c.logTrack2 + "\n"), std::string::npos) << log;
        EXPECT_NE(log.find("CTDB TOC:       0:375:750:1125\n"), std::string::npos) << log;
        // The checksum written is the rip's own, without an offset, even in the case where the
        // matching entry is a shifted pressing or where track 2 differs.
        if (c.entries && !c.entries->empty()) {
            char crc[16];
            // Eight hexadecimal digits with leading zeros, and the closing zero: 9 of the 16
            // bytes.
            std::snprintf(crc, sizeof crc, "%08x", asRipped.tracks[1]);
            EXPECT_NE(track2.find(std::string("  CTDB CRC:     ") + crc + "\n"), std::string::npos) << log;
        }
        // The log can be checked against itself, and one that was just written has to pass.
        EXPECT_EQ(checkLog(log), LogCheck::Intact);
    }
}

namespace {

// A disc image of four 5-second tracks whose sheet gives track 3 a pre-gap of 2 sectors and the
// flags PRE and DCP, track 4 a pre-gap of 150 sectors, an ISRC and an INDEX 02; track 2 has none.
std::string pregapImage(const std::string& folder, std::vector<std::string>* pcm) {
    // The audio is laid out in four equal tracks, and then just the sheet is replaced. Times are
    // minutes, seconds and sectors, 75 to the second: 00:09:73 is sector 748, two before track 3
    // at 750, and 00:13:00 is 975, which is 150 before track 4 at 1125. The samples handed back
    // are still cut at each INDEX 01, so a pre-gap belongs to the end of the track before it.
    testsupport::makeDiscImage(folder, {330, 440, 550, 660}, 5.0, pcm);
    testsupport::writeFile(folder + "/disc.cue", "FILE \"disc.bin\" BINARY\n"
                                                 "  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n"
                                                 "  TRACK 02 AUDIO\n    INDEX 01 00:05:00\n"
                                                 "  TRACK 03 AUDIO\n    FLAGS DCP PRE\n"
                                                 "    INDEX 00 00:09:73\n    INDEX 01 00:10:00\n"
                                                 "  TRACK 04 AUDIO\n    ISRC USRC17607839\n"
                                                 "    INDEX 00 00:13:00\n    INDEX 01 00:15:00\n"
                                                 "    INDEX 02 00:17:30\n");
    return folder + "/disc.cue";
}

// The files a cue sheet names, in its order.
std::vector<std::string> filesOfSheet(const std::string& sheet) {
    std::vector<std::string> files;
    // The 6 is the length of the word FILE with its blank and opening quote; the name runs from
    // there to the next quote. Searching on from one character further finds the next entry.
    for (std::size_t at = sheet.find("FILE \""); at != std::string::npos; at = sheet.find("FILE \"", at + 1))
        files.push_back(sheet.substr(at + 6, sheet.find('"', at + 6) - at - 6));
    return files;
}

} // namespace

// Every track's pre-gap where the disc has one, the flags and the later indexes: the cue sheet
// puts each pre-gap at the end of the file before it, and a burner laying the files out by it
// makes the disc's audio again, byte for byte. A pre-emphasised track says so in its tags.
TEST(RipSession, EveryPregapAndFlagIsInTheCueSheetAndTheFilesMakeTheDiscAgain) {
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    const std::string cue = pregapImage(images.path(), &pcm);
    Session s;
    s.prefs.formats = {AudioFormat::Flac};
    s.prefs.cueSheetAndLog = true;
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    std::string sheet, log, folder;
    // The sheet's folder is kept too, because the names in the sheet are relative to it.
    for (const auto& file : s.filesMade())
        if (file.size() > 4 && file.substr(file.size() - 4) == ".cue") {
            sheet = testsupport::readFile(s.home.file("Music/" + file));
            folder = s.home.file("Music/" + std::filesystem::path(file).parent_path().string());
        } else if (file.size() > 4 && file.substr(file.size() - 4) == ".log") {
            log = testsupport::readFile(s.home.file("Music/" + file));
        }
    // Times in this sheet count from the start of each file. Track 3's pre-gap begins 373 sectors
    // into track 2's file, 4 × 75 + 73, written 00:04:73. Track 4's begins at sector 225 of track
    // 3's file, 00:03:00. Its INDEX 02, at 17:30 on the disc, is 02:30 into a file that starts at
    // 15:00.
    ASSERT_FALSE(sheet.empty());
    // Track 3's pre-gap ends track 2's file (375 − 2 blocks in), track 4's ends track 3's (375 − 150).
    for (const char* line : {"  TRACK 03 AUDIO\r\n    FLAGS DCP PRE\r\n", "    INDEX 00 00:04:73\r\n",
                             "    INDEX 00 00:03:00\r\n", "    ISRC USRC17607839\r\n", "    INDEX 02 00:02:30\r\n"})
        EXPECT_NE(sheet.find(line), std::string::npos) << line << " in\n" << sheet;
    EXPECT_EQ(sheet.find("TRACK 02 AUDIO\r\n    INDEX 00"), std::string::npos) << "track 2 has no pre-gap\n" << sheet;
    // Track 4's 150 sectors are two seconds.
    EXPECT_NE(log.find("  Pre-gap:      00:02:00\n"), std::string::npos) << log;
    EXPECT_NE(log.find("  Flags:        DCP PRE\n"), std::string::npos) << log;
    const auto files = filesOfSheet(sheet);
    ASSERT_EQ(files.size(), 4u) << sheet;
    std::string laidOut;
    for (std::size_t t = 0; t < files.size(); ++t) {
        const std::string audio = decodedPcm(folder + "/" + files[t]);
        // 375 sectors of 2352 bytes are 882,000 bytes, five seconds. A pre-gap dropped or put into
        // the wrong file would change the length of two files, even if the total stayed right.
        EXPECT_EQ(audio.size(), 375u * 2352) << files[t] << ": each file runs to the next track's INDEX 01";
        laidOut += audio;
    }
    EXPECT_TRUE(laidOut == testsupport::readFile(images.file("disc.bin"))) << "the burned disc is not the source";
    // The third file is track 3, the one with the PRE flag; the second, without it, must not have
    // the tag.
    EXPECT_NE(tagsOf(folder + "/" + files[2]).find("PREEMPHASIS=\"1\""), std::string::npos)
        << tagsOf(folder + "/" + files[2]);
    EXPECT_EQ(tagsOf(folder + "/" + files[1]).find("PREEMPHASIS"), std::string::npos);
}

// With de-emphasis on, a pre-emphasised track reaches the encoders with its treble lowered again
// (its 550 Hz tone by the standard curve's 0.116 dB), untagged, while every other track and the
// disc's checksums stay what the disc holds.
TEST(RipSession, APreEmphasisedTrackIsDeEmphasisedWhenAsked) {
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    const std::string cue = pregapImage(images.path(), &pcm);
    Session s;
    s.prefs.formats = {AudioFormat::Flac};
    s.prefs.deEmphasis = true;
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    // With one format the folder has no format in brackets after its name.
    const std::string folder = s.home.file("Music/Audio CD/");
    // The tracks on both sides of the emphasised one must be untouched to the last bit, so the
    // filter may not run over into them.
    EXPECT_TRUE(decodedPcm(folder + "2 Audio Track.flac") == pcm[1]);
    EXPECT_TRUE(decodedPcm(folder + "4 Audio Track.flac") == pcm[3]);
    const std::string third = decodedPcm(folder + "3 Audio Track.flac");
    // The filter changes values but not the number of samples; the two levels below are compared
    // over the same stretch.
    ASSERT_EQ(third.size(), pcm[2].size());
    // The level over both channels together. The first tenth is left out, so that the filter's
    // settling at the start does not count. The bytes are put together lowest first, and the cast
    // to 16 bits brings the sign back.
    const auto rms = [](const std::string& bytes) {
        double sum = 0;
        const std::size_t samples = bytes.size() / 2;
        for (std::size_t i = samples / 10; i < samples; ++i) {
            const auto v = static_cast<std::int16_t>(static_cast<unsigned char>(bytes[2 * i]) |
                                                     static_cast<unsigned char>(bytes[2 * i + 1]) << 8);
            sum += double(v) * v;
        }
        return std::sqrt(sum / double(samples - samples / 10));
    };
    // The standard curve has time constants of 50 and 15 microseconds. At 550 Hz the power ratio
    // is 1.00269 / 1.02986 = 0.9736, which is -0.116 dB. Applying the curve the wrong way round
    // would give +0.116, far outside the tolerance.
    EXPECT_NEAR(20 * std::log10(rms(third) / rms(pcm[2])), -0.116, 0.02);
    EXPECT_EQ(tagsOf(folder + "3 Audio Track.flac").find("PREEMPHASIS"), std::string::npos)
        << "its audio is no longer emphasised";
    // The cache's folder for the filtered copies may be absent or empty; what it may not do is
    // still hold a copy.
    EXPECT_FALSE(platform::isDirectory(s.home.file("cache/de-emphasised")) &&
                 !platform::listDirectory(s.home.file("cache/de-emphasised")).empty())
        << "the copies go with the job";
}

// The whole disc as one FLAC file, its cue sheet beside it and inside it (with the lead-out and the
// ISRC), pre-gaps included; with both databases asked, its log holds each track's checksums, and
// the image is held to them offline: equal, then no longer once one sample is changed.
TEST(RipSession, ADiscImageBurnsBackAndIsHeldToItsLog) {
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    const std::string cue = pregapImage(images.path(), &pcm);
    std::vector<AccurateRipResponse::Track> tracks;
    // The samples are cut at INDEX 01, as AccurateRip cuts its tracks, so the pre-gaps need no
    // special care here.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        tracks.push_back({6, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v1, 0});
    HttpServer accurateRip([&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 1);
    HttpServer ctdb(
        [&](const std::string&) {
            return HttpServer::Reply{
                200, testsupport::ctdbAnswer({testsupport::ctdbEntry(testsupport::ctdbDefinition(pcm), 9)})};
        },
        1);
    Session s;
    s.prefs.formats = {AudioFormat::Image};
    s.prefs.verifyAccurateRip = true;
    s.prefs.accurateRipServer = accurateRip.base();
    s.prefs.ctdbServer = ctdb.base();
    ASSERT_TRUE(s.session.readDisc(cue));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    EXPECT_EQ(s.report->tracksFinished, 4);
    // The sheet and the log come with an image even though the preference for them is not set:
    // without the sheet the single file could not be divided into tracks.
    EXPECT_EQ(s.filesMade(),
              (std::vector<std::string>{"Audio CD/Audio CD.cue", "Audio CD/Audio CD.flac", "Audio CD/Audio CD.log"}));
    const std::string image = s.home.file("Music/Audio CD/Audio CD.flac");
    const std::string sheetPath = s.home.file("Music/Audio CD/Audio CD.cue");
    const std::string sheet = testsupport::readFile(sheetPath);
    EXPECT_EQ(filesOfSheet(sheet), std::vector<std::string>{"Audio CD.flac"});
    // With one file for the whole disc the times count from the disc's start, so they are those of
    // the source sheet, 00:09:73 and not 00:04:73 as in a sheet with a file for each track.
    for (const char* line : {"    FLAGS DCP PRE\r\n", "    INDEX 00 00:09:73\r\n    INDEX 01 00:10:00\r\n",
                             "    INDEX 00 00:13:00\r\n    INDEX 01 00:15:00\r\n    INDEX 02 00:17:30\r\n"})
        EXPECT_NE(sheet.find(line), std::string::npos) << line << " in\n" << sheet;

    platform::Phrase why;
    const auto audio = decodeDiscImage(image, &why);
    ASSERT_TRUE(audio) << why;
    EXPECT_TRUE(*audio == testsupport::readFile(images.file("disc.bin"))) << "the image is not the disc";
    // The sheet inside the FLAC file is read apart from the one beside it, as a player given only
    // the audio file would have it.
    const auto embedded = readEmbeddedCueSheet(image);
    ASSERT_TRUE(embedded);
    EXPECT_TRUE(embedded->cdda);
    // Positions are in samples, 588 to a sector: track 2 begins at 375 × 588 = 220,500, five
    // seconds in. They are the places of INDEX 01, not of the pre-gaps.
    EXPECT_EQ(embedded->trackStarts,
              (std::vector<std::pair<int, std::int64_t>>{{1, 0}, {2, 375 * 588}, {3, 750 * 588}, {4, 1125 * 588}}));
    // The end of the disc: 1500 × 588 = 882,000 samples, 20 seconds.
    EXPECT_EQ(embedded->leadOut, 1500 * 588);
    ASSERT_EQ(embedded->isrcs.size(), 4u);
    EXPECT_EQ(embedded->isrcs[3], "USRC17607839");

    // The check is given the sheet alone and needs neither database server: what it compares with
    // comes from the files written by the job.
    const ImageCheck equal = checkDiscImage(sheetPath);
    EXPECT_EQ(equal.result, ImageCheck::Result::Equal) << equal.problem;
    ASSERT_EQ(equal.tracks.size(), 4u);
    // Each track must have been held to both kinds of checksum; a track the check had passed over
    // could otherwise count as equal.
    for (const auto& track : equal.tracks)
        EXPECT_TRUE(track.accurateRipChecked && track.ctdbChecked) << track.number;

    // One sample of track 2 changed, the image encoded again under its name.
    std::string changed = *audio;
    // Sample 1000 of track 2: (220,500 + 1000) × 4 bytes, as a stereo sample takes 4. Flipping the
    // lowest bit of the left channel's low byte is the smallest change there is.
    changed[(375 * 588 + 1000) * 4] ^= 1;
    testsupport::writeFile(images.file("changed.raw"), changed);
    // Raw input says nothing about itself, so sign, byte order, channels, width and rate all have
    // to be given. The file is written over the old image, while the sheet and the log beside it
    // stay as the job left them.
    const auto encoded = testsupport::runProcess({"/usr/bin/flac", "-s", "-f", "--force-raw-format", "--endian=little",
                                                  "--sign=signed", "--channels=2", "--bps=16", "--sample-rate=44100",
                                                  "-o", image, images.file("changed.raw")},
                                                 {});
    ASSERT_EQ(encoded.status, 0) << encoded.err;
    const ImageCheck differs = checkDiscImage(sheetPath);
    EXPECT_EQ(differs.result, ImageCheck::Result::Differs);
    std::vector<int> unequal;
    for (const auto& track : differs.tracks)
        if (!track.equal())
            unequal.push_back(track.number);
    // The change must be pinned to track 2, with its neighbours still equal.
    EXPECT_EQ(unequal, std::vector<int>{2});
}

// A box set: MusicBrainz (on loopback) gives a release of two discs, each medium naming its disc by
// id; each disc ripped is found among them by its id, its tracks are named "n-01 …" in one release
// folder a format, their tags say which disc of how many and its title, and the release's cover is
// fetched once for both.
TEST(RipSession, TheDiscsOfASetGoIntoOneReleaseFolderTaggedWithTheirPlace) {
    Session s;
    std::vector<std::string> asked; // the disc ids MusicBrainz was asked for
    HttpServer musicBrainz(
        [&](const std::string& target) {
            // The id stands between "/discid/", 8 characters long, and the question mark. Ids are
            // collected in the order they are asked for, so the server can put them into its
            // answer without the test having to compute them.
            const auto at = target.find("/discid/");
            const std::string id = target.substr(at + 8, target.find('?') - at - 8);
            asked.push_back(id);
            // Disc 1's id is the first asked, disc 2's the second: each medium names its own.
            const std::string first = asked.front(), second = asked.size() > 1 ? asked[1] : "another";
            const auto medium = [](int position, const std::string& disc, const std::string& title, const char* one,
                                   const char* two) {
                // A medium names its disc by id, so the session can tell which of the two is in
                // the drive; the number of tracks, two on both, would not do.
                return R"({"position":)" + std::to_string(position) + R"(,"title":")" + title +
                       R"(","format":"CD","discs":[{"id":")" + disc +
                       R"("}],"track-count":2,"tracks":[{"position":1,"title":")" + one +
                       R"("},{"position":2,"title":")" + two + R"("}]})";
            };
            // Both media are in every answer. On the first request the second disc's id is not
            // known yet, so "another" stands there and cannot match by mistake.
            return HttpServer::Reply{200, R"({"releases":[{"id":"9e4d5c61-7e1b-4a6c-9d36-2f5e1c0b7a11","title":"Box",)"
                                          R"("artist-credit":[{"name":"Artist"}],"media":[)" +
                                              medium(1, first, "", "Uno", "Dos") + "," +
                                              medium(2, second, "Live at the Roxy", "Tres", "Cuatro") + "]}]}"};
        },
        2);
    std::string front;
    int coverRequests = 0;
    HttpServer covers(
        [&](const std::string& target) {
            if (target.rfind("/release/", 0) == 0) {
                // Counts requests for the release's address, not those for the image behind it, so
                // one fetch is counted as one.
                ++coverRequests;
                return HttpServer::Reply{307, "", "Location: /img/front.jpg\r\n"};
            }
            return HttpServer::Reply{200, front};
        },
        2); // the release's address, then the image it leads to: once
    const auto made = testsupport::runProcess({"/usr/bin/ffmpeg", "-v", "error", "-f", "lavfi", "-i", "testsrc=s=64x64",
                                               "-frames:v", "1", s.home.file("front.jpg")},
                                              {});
    ASSERT_EQ(made.status, 0) << made.err;
    // The handler reads this variable when it answers, so it has to be filled before the first job
    // starts.
    front = testsupport::readFile(s.home.file("front.jpg"));
    s.prefs.lookupOrder = "MusicBrainz";
    s.prefs.musicBrainzServer = musicBrainz.base();
    s.prefs.coverArtServer = covers.base();
    s.prefs.coverArt = CoverArtMode::File;
    s.prefs.coverArtSize = 250;
    s.prefs.formats = {AudioFormat::Mp3, AudioFormat::Flac, AudioFormat::Opus};
    testsupport::TempDir images;
    platform::createDirectory(images.file("one"));
    platform::createDirectory(images.file("two"));
    // Two discs of other lengths: other tables of contents, other ids.
    for (const auto& [folder, seconds] : {std::pair<std::string, double>{"one", 2.0}, {"two", 3.0}}) {
        SCOPED_TRACE(folder);
        // Both discs go through the same session. The report of the first has to go, or the wait
        // for the second would end with it.
        s.report.reset();
        ASSERT_TRUE(s.session.readDisc(testsupport::makeDiscImage(images.file(folder), {330, 440}, seconds)));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    }
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_NE(asked[0], asked[1]);
    // The second disc's files lie beside the first's, not in a numbered folder as a second rip of
    // an ordinary album would get. The disc's number in front of the track's keeps both sets
    // apart, and there is one cover in each format's folder.
    EXPECT_EQ(s.filesMade(),
              (std::vector<std::string>{"Artist - Box (FLAC)/1-01 - Uno.flac", "Artist - Box (FLAC)/1-02 - Dos.flac",
                                        "Artist - Box (FLAC)/2-01 - Tres.flac",
                                        "Artist - Box (FLAC)/2-02 - Cuatro.flac", "Artist - Box (FLAC)/cover.jpg",
                                        "Artist - Box (MP3)/1-01 - Uno.mp3", "Artist - Box (MP3)/1-02 - Dos.mp3",
                                        "Artist - Box (MP3)/2-01 - Tres.mp3", "Artist - Box (MP3)/2-02 - Cuatro.mp3",
                                        "Artist - Box (MP3)/cover.jpg", "Artist - Box (Opus)/1-01 - Uno.opus",
                                        "Artist - Box (Opus)/1-02 - Dos.opus", "Artist - Box (Opus)/2-01 - Tres.opus",
                                        "Artist - Box (Opus)/2-02 - Cuatro.opus", "Artist - Box (Opus)/cover.jpg"}));
    EXPECT_EQ(coverRequests, 1) << "the release's cover is fetched once for its discs";
    covers.stopAccepting();
    const std::string music = s.home.file("Music/");
    // ffprobe names ID3's TPOS "disc" and TSST "TSST"; Vorbis comments by their own names.
    const std::string mp3 = tagsOf(music + "Artist - Box (MP3)/2-01 - Tres.mp3");
    // ID3 keeps place and total in one field, "2/2"; the Vorbis comments checked below have
    // separate fields for them, and two names for the total.
    EXPECT_NE(mp3.find("disc=\"2/2\""), std::string::npos) << mp3;
    EXPECT_NE(mp3.find("TSST=\"Live at the Roxy\""), std::string::npos) << mp3;
    for (const char* file : {"Artist - Box (FLAC)/2-01 - Tres.flac", "Artist - Box (Opus)/2-01 - Tres.opus"}) {
        const std::string tags = tagsOf(music + file);
        // (ffprobe names DISCNUMBER "disc").
        for (const char* field :
             {"disc=\"2\"", "DISCTOTAL=\"2\"", "TOTALDISCS=\"2\"", "DISCSUBTITLE=\"Live at the Roxy\""}) {
            // Both sides are put into lower case, since the spelling of the field names in the
            // listing is not what is being tested.
            std::string lower = tags, wanted = field;
            std::transform(lower.begin(), lower.end(), lower.begin(), ::tolower);
            std::transform(wanted.begin(), wanted.end(), wanted.begin(), ::tolower);
            EXPECT_NE(lower.find(wanted), std::string::npos) << file << " lacks " << field << "\n" << tags;
        }
    }
    const std::string first = tagsOf(music + "Artist - Box (FLAC)/1-01 - Uno.flac");
    // An empty title must leave the field out instead of writing it without a value. Disc 1's
    // title is empty in the server's answer.
    EXPECT_EQ(first.find("DISCSUBTITLE"), std::string::npos) << "disc 1 has no title of its own";
}

// A drive that reads 48 frames late, as an image of what it gave: AccurateRip's checksums (of
// the disc as pressed) match only once the read offset corrects it, and a job started with a new
// offset reads the disc again.
TEST(RipSession, TheReadOffsetMakesALateDrivesRipAccurate) {
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    testsupport::makeDiscImage(images.path(), {330, 440, 550}, 3.0, &pcm);
    std::vector<AccurateRipResponse::Track> tracks;
    // The checksums are of the audio as pressed, before it is shifted into what the late drive
    // gives.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        tracks.push_back({21, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v1, 0});
    // What the drive gives: the disc's frame k as its frame k + 48.
    const std::string lateCue = testsupport::lateDriveImage(images.path(), images.file("late"), 48);
    HttpServer database([&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 2);
    Session s;
    s.prefs.verifyAccurateRip = true;
    s.prefs.accurateRipServer = database.base();
    // The disc is opened once; the second round calls start alone, and its new offset must bring
    // about a new read by itself.
    ASSERT_TRUE(s.session.readDisc(lateCue));
    // Offset 0 comes first, to show that the rip fails without correction; 48 then takes frame k
    // from where the drive gave it, at k + 48.
    for (const int offset : {0, 48}) {
        SCOPED_TRACE("read offset " + std::to_string(offset));
        s.report.reset();
        s.prefs.readOffset = offset;
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        EXPECT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        // From here to the end of the loop this string hides the helper function of the same name,
        // so the helper has to be used above this line.
        const std::string said = offset == 0 ? "Not accurate" : "Accurate (confidence 21)";
        // All three tracks change together, because a late drive shifts the whole disc and not a
        // single track.
        EXPECT_EQ(verdictWords(*s.report), (std::vector<std::pair<int, std::string>>{{1, said}, {2, said}, {3, said}}));
    }
}

// A disc hiding a second of audio before track 1: a track 0 of its own, or the start of track 1's
// file; either way tracks 1 to 3 are the disc's and AccurateRip finds them accurate, and the cue
// sheet puts the hidden audio in track 1's pre-gap.
TEST(RipSession, AudioHiddenBeforeTrackOneIsKeptAndTheDiscStillVerifies) {
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    testsupport::makeDiscImage(images.path(), {330, 440, 550}, 3.0, &pcm);
    // Only the sheet is new: track 1's INDEX 01 moves to one second in, so of its 3 seconds the
    // first is hidden and 2 remain. Tracks 2 and 3 stay where they were.
    testsupport::writeFile(images.file("disc.cue"), "FILE \"disc.bin\" BINARY\n"
                                                    "  TRACK 01 AUDIO\n"
                                                    "    INDEX 00 00:00:00\n"
                                                    "    INDEX 01 00:01:00\n"
                                                    "  TRACK 02 AUDIO\n"
                                                    "    INDEX 01 00:03:00\n"
                                                    "  TRACK 03 AUDIO\n"
                                                    "    INDEX 01 00:06:00\n");
    // 75 sectors of 2352 bytes, 176,400 bytes.
    const std::size_t hidden = 75 * 2352; // one second
    const std::vector<std::string> onDisc{pcm[0].substr(hidden), pcm[1], pcm[2]};
    std::vector<AccurateRipResponse::Track> tracks;
    // The sectors left out at the disc's start are counted from track 1's INDEX 01, so the
    // shortened track goes in as the first, not the hidden audio.
    for (std::size_t i = 0; i < onDisc.size(); ++i)
        tracks.push_back({9, testsupport::accurateRipDefinition(onDisc[i], i == 0, i + 1 == onDisc.size()).v1, 0});
    // One database for both cases, with one request from each job; both must ask for the same
    // disc, whatever is done with the hidden audio.
    HttpServer database([&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 2);
    const std::string accurate = "Accurate (confidence 9)";
    const struct {
        HiddenTrack mode;
        std::vector<std::string> files;
        std::string cue; // track 1's indexes
    } cases[] = {
        {HiddenTrack::Track,
         {"Audio CD/0 Audio Track.mp3", "Audio CD/1 Audio Track.mp3", "Audio CD/2 Audio Track.mp3",
          "Audio CD/3 Audio Track.mp3", "Audio CD/Audio CD.cue", "Audio CD/Audio CD.log"},
         "FILE \"0 Audio Track.mp3\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"1 Audio Track\"\r\n"
         "    INDEX 00 00:00:00\r\nFILE \"1 Audio Track.mp3\" WAVE\r\n    INDEX 01 00:00:00\r\n"},
        {HiddenTrack::Merge,
         {"Audio CD/1 Audio Track.mp3", "Audio CD/2 Audio Track.mp3", "Audio CD/3 Audio Track.mp3",
          "Audio CD/Audio CD.cue", "Audio CD/Audio CD.log"},
         "FILE \"1 Audio Track.mp3\" WAVE\r\n  TRACK 01 AUDIO\r\n    TITLE \"1 Audio Track\"\r\n"
         "    INDEX 00 00:00:00\r\n    INDEX 01 00:01:00\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(hiddenTrackModeName(c.mode));
        Session s;
        s.prefs.verifyAccurateRip = true;
        s.prefs.accurateRipServer = database.base();
        s.prefs.cueSheetAndLog = true;
        s.prefs.hiddenTrack = c.mode;
        ASSERT_TRUE(s.session.readDisc(images.file("disc.cue")));
        ASSERT_TRUE(s.session.start(s.prefs));
        ASSERT_TRUE(s.waitForEnd());
        ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
        EXPECT_EQ(s.filesMade(), c.files);
        // There is no verdict for track 0 even when it is a file of its own, and in the merged
        // case track 1 is verified without the second in front of it.
        EXPECT_EQ(verdictWords(*s.report),
                  (std::vector<std::pair<int, std::string>>{{1, accurate}, {2, accurate}, {3, accurate}}));
        const std::string cue = testsupport::readFile(s.home.file("Music/Audio CD/Audio CD.cue"));
        EXPECT_NE(cue.find(c.cue), std::string::npos) << cue;
    }
}

// A disc no service knows that says who and what it is (CD-Text), with ISRCs and a catalogue
// number: its titles name the files, and the codes reach every format's tags.
TEST(RipSession, TheDiscsOwnTitlesAndCodesWhenNoServiceKnowsIt) {
    Session s;
    s.prefs.formats = {AudioFormat::Flac, AudioFormat::Mp3};
    testsupport::makeDiscImage(s.home.path(), {330, 440}, 2.0);
    // Track 2 is given neither title nor ISRC, to see what stands in for them. The two escaped
    // bytes are one accented letter in UTF-8; the escape ends where it should because the letter
    // after it is not a hexadecimal digit.
    testsupport::writeFile(s.home.file("disc.cue"), "CATALOG 0724384260620\n"
                                                    "PERFORMER \"Ensemble Lumi\xC3\xA8re\"\n"
                                                    "TITLE \"Night Lines\"\n"
                                                    "FILE \"disc.bin\" BINARY\n"
                                                    "  TRACK 01 AUDIO\n"
                                                    "    TITLE \"Harbour\"\n"
                                                    "    ISRC GBAYE0601498\n"
                                                    "    INDEX 01 00:00:00\n"
                                                    "  TRACK 02 AUDIO\n"
                                                    "    INDEX 01 00:02:00\n");
    ASSERT_TRUE(s.session.readDisc(s.home.file("disc.cue")));
    ASSERT_TRUE(s.session.start(s.prefs));
    ASSERT_TRUE(s.waitForEnd());
    ASSERT_EQ(s.report->state, RipSession::State::Done) << said(*s.report);
    const std::string album = "Music/Ensemble Lumi\xC3\xA8re - Night Lines";
    // The first 6 characters, "Music/", are cut off because filesMade gives its paths from there.
    // The track without a title is called "Track 2" here, as the disc has titles, and not "2 Audio
    // Track".
    EXPECT_EQ(s.filesMade(), (std::vector<std::string>{album.substr(6) + " (FLAC)/01 - Harbour.flac",
                                                       album.substr(6) + " (FLAC)/02 - Track 2.flac",
                                                       album.substr(6) + " (MP3)/01 - Harbour.mp3",
                                                       album.substr(6) + " (MP3)/02 - Track 2.mp3"}));
    // The lookup did fail, the server being unreachable, but with titles from the disc the failure
    // is told in a note instead of by the signal.
    EXPECT_TRUE(s.lookupFailures.isEmpty()) << "the disc's titles stand in; the note says why";
    ASSERT_FALSE(s.report->notes.empty());
    EXPECT_EQ(s.report->notes.front().kind, JobNote::Kind::TitlesFromDisc);
    EXPECT_EQ(
        noteWords(*s.report).front().rfind("The titles are the disc's own (CD-Text): The freedb server could not", 0),
        0u)
        << noteWords(*s.report).front();
    const std::string flac = tagsOf(s.home.file(album + " (FLAC)/01 - Harbour.flac"));
    // The sheet's CATALOG number reaches the tags as BARCODE, with its leading zero kept, so it
    // has to be handled as text.
    EXPECT_NE(flac.find("ISRC=\"GBAYE0601498\""), std::string::npos) << flac;
    EXPECT_NE(flac.find("BARCODE=\"0724384260620\""), std::string::npos) << flac;
    EXPECT_EQ(tagsOf(s.home.file(album + " (FLAC)/02 - Track 2.flac")).find("ISRC"), std::string::npos)
        << "a track without an ISRC gets none";
    // The MP3's frames are read directly: TSRC holds the ISRC, TALB the album and TPE1 the artist,
    // whose accented letter must come back as the same two bytes.
    const auto mp3 = testsupport::id3Frames(s.home.file(album + " (MP3)/01 - Harbour.mp3"));
    EXPECT_EQ(testsupport::frame(mp3, "TSRC"), "GBAYE0601498");
    EXPECT_EQ(testsupport::frame(mp3, "TALB"), "Night Lines");
    EXPECT_EQ(testsupport::frame(mp3, "TPE1"), "Ensemble Lumi\xC3\xA8re");
}

} // namespace
