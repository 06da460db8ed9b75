/*
 * Runs the built aircask program as a child process in a temporary home of its own and compares
 * its exit status, output, settings file and recordings with what a scripted loopback station
 * sent. A test first writes Aircask.ini if it needs settings, then sets up the server, then starts
 * the child, because the child reads its settings and connects by itself. The stations speak the
 * ICY protocol with generated MP3 audio, so the recorded files can be compared byte for byte with
 * what went over the wire. Duration parsing and the status line are checked by direct calls
 * instead. The expected statuses follow one scheme: 0 for a run that did its work, 1 for one that
 * failed while running, 2 for a request that could not be understood or names something that is
 * not there.
 */
#include "recorder/command/AircaskCommand.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Files.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/command/StationRecorder.h"
#include "tests/support/Audio.h"
#include "tests/support/English.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PacedStation.h"
#include "tests/support/Process.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHome.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QSettings>

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <thread>

using namespace recorder;
using testsupport::ChildProcess;
using testsupport::LoopbackServer;
using testsupport::readFile;
using testsupport::runProcess;
using testsupport::TempDir;
using namespace std::chrono_literals;

namespace {

// The program is taken from the build tree, so it has to be built before these tests run; they do
// not look for an installed copy.
const std::string aircask = testsupport::buildTree() + "/bin/aircask";

// A first run in an empty home: no display, and no platform forced.
std::map<std::string, std::string> homeIn(const TempDir& home) { return testsupport::firstRunEnvironment(home.path()); }

// Saves settings into the home's Aircask.ini, as the window does.
void saveSettings(const TempDir& home, const std::vector<StationDescriptor::Values>& stations, bool tags) {
    // The defaults are opened by path, inside the test's home, so the real user's settings stay
    // untouched. Both objects are gone when the function returns, before a test starts the child
    // that reads the file.
    platform::UserDefaults defaults(QString::fromStdString(home.file(".config/Aircask/Aircask.ini")));
    RecorderSettings settings(defaults);
    std::vector<Station> list;
    for (const auto& values : stations)
        list.push_back(RecorderSettings::stationFromKeys(values));
    // Storing replaces the whole list, so an empty argument leaves a home with no saved stations,
    // not with the built-in ones of a first run.
    settings.storeStations(list);
    settings.setWritesSongTags(tags);
}

// A station that sends its header and passes (audio blocks, each followed by a metadata block),
// then keeps the connection open until the recorder goes.
struct HoldingStation {
    // The number of connections has to match the runs that will reach the station: one by default,
    // two where a second recorder is to be let in later.
    LoopbackServer server;
    HoldingStation(std::string passes, int metaint, int connections = 1)
        : server(
              [passes = std::move(passes), metaint](int fd) {
                  // The request is read up to its blank line before the answer goes out, so the
                  // reply does not overtake the request.
                  LoopbackServer::readUntil(fd, "\r\n\r\n");
                  // Header, audio and metadata go out in one send and not at playing speed. That
                  // is why runs of two or three seconds can record a station that carries 21
                  // seconds of sound.
                  LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Server Name\r\nicy-br:128\r\nicy-metaint:" +
                                                  std::to_string(metaint) + "\r\n\r\n" + passes);
                  // Reading until the client closes is what holds the connection. If the handler
                  // returned here, the recorder would see the station hang up and would reconnect,
                  // as in OffATerminalEachStartOfRecordingIsALine.
                  LoopbackServer::readAll(fd);
              },
              connections) {}
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

// Audio bytes between two metadata blocks. The value is used both to cut the audio and in the
// header the station sends, and the two must agree or the recorder would look for metadata inside
// the audio. At 128 kbit/s, 16000 bytes a second, one block lasts 8192 / 16000 = 0.512 s.
constexpr int metaint = 8192;

// Three songs of 6 s with a second of silence after each; each title comes with the block
// where its song begins.
std::string threeTitles(const std::string& folder, std::string* audio) {
    // The pairs are seconds and pitch, with pitch 0 for silence: three stretches of 7 s, 21 s
    // together, or about 336000 bytes at 128 kbit/s.
    const std::string mp3 = testsupport::encodeMp3({{6, 440}, {1, 0}, {6, 550}, {1, 0}, {6, 660}, {1, 0}}, 128, folder);
    static const char* titles[] = {"Artist - First", "Artist - Second", "Artist - Third"};
    // The stretches are equally long and the bit rate is constant, so a third of the bytes is one
    // song with its silence, about 112000 bytes.
    const std::size_t songBytes = mp3.size() / 3;
    std::string passes;
    // A tail shorter than one block is left out of both the stream and *audio, so *audio holds
    // exactly the audio bytes that are sent, without metadata.
    for (std::size_t at = 0; at + metaint <= mp3.size(); at += metaint) {
        const std::string block = mp3.substr(at, metaint);
        *audio += block;
        // The division rounds songBytes down, so a block at the very end can give 3. The clamp
        // keeps the index inside the three titles.
        const std::size_t song = std::min<std::size_t>(at / songBytes, 2);
        // True for the block whose start is the first to lie in a new third. With 336000 bytes,
        // block 13 starts at 106496 (106496 / 112000 = 0) and block 14 at 114688 (= 1), so the
        // second title goes with block 14. The test for 0 has to come first, because at - metaint
        // is unsigned and would wrap around there.
        const bool begins = at == 0 || (at - metaint) / songBytes != at / songBytes;
        // A block without a new title is still followed by a metadata block: a single zero byte,
        // the length of an empty one. Leaving it out would make the recorder take the next audio
        // byte for a length. The check against 3 stops a fourth title when the rounding above
        // yields an extra third.
        passes += block + (begins && at / songBytes < 3 ? testsupport::titleBlock(titles[song]) : std::string(1, '\0'));
    }
    return passes;
}

// Two seconds of one song, "Owl - Hoot", as a station sends it: audio blocks, each followed by
// its metadata block.
std::string oneSong(const std::string& folder) {
    // The folder is handed to the encoder, as in threeTitles; the tail shorter than one block is
    // dropped here too.
    const std::string mp3 = testsupport::encodeMp3({{2, 440}}, 128, folder);
    std::string passes;
    // The title comes once, after the first block, and does not change again. No second title ends
    // the song, so a recorder keeps it among the incomplete ones.
    for (std::size_t at = 0; at + metaint <= mp3.size(); at += metaint)
        passes += mp3.substr(at, metaint) + (at == 0 ? testsupport::titleBlock("Owl - Hoot") : std::string(1, '\0'));
    return passes;
}

// Paths are relative to the folder and include directories and dot files, so a comparison with a
// full list also catches files that should not be there. They are sorted because the iterator's
// order is unspecified.
std::vector<std::string> listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        names.push_back(std::filesystem::relative(entry.path(), folder).string());
    std::sort(names.begin(), names.end());
    return names;
}

// Looks up to 400 times, 50 ms apart, so it gives up after about 20 s. The return value comes from
// a fresh look, which tells a file that appeared from a wait that ran out.
bool waitForFile(const std::string& path) {
    for (int i = 0; i < 400 && !std::filesystem::exists(path); ++i)
        std::this_thread::sleep_for(50ms);
    return std::filesystem::exists(path);
}

} // namespace

TEST(AircaskCommand, RecordsASavedStationUntilSigint) {
    TempDir home, music;
    std::string audio;
    // threeTitles fills audio while the station is being built, so audio is complete before a
    // recorder can connect. The recordings go into the subfolder "radio" to keep them apart from
    // whatever else is in music.
    HoldingStation station(threeTitles(music.path(), &audio), metaint);
    // The given name differs from the "Server Name" the station sends. The flag stationNameGiven
    // marks it as the user's choice, and the checks at the end rely on it surviving the recording.
    saveSettings(home, {{{"serverURL", station.url()}, {"stationName", "Morning Show"}, {"stationNameGiven", "1"}}},
                 true);

    // The saved station by its name in other letters; the cut's window from the options.
    ChildProcess child({aircask, "record", "--folder", music.file("radio"), "--window-before", "1", "--window-after",
                        "1", "morning SHOW"},
                       homeIn(home));
    // The third title is the last to be sent, so once its file exists the two earlier songs have
    // been cut.
    ASSERT_TRUE(waitForFile(music.file("radio/Morning Show/incomplete/Artist - Third.mp3"))) << child.err();
    // The file appears when the third song begins. The pause lets the rest of its audio be
    // written, since the sum of the files is compared with every byte sent.
    std::this_thread::sleep_for(300ms);
    child.signal(SIGINT);
    // Status 0 means the program handled the signal and stopped in order; a process killed by
    // SIGINT would not return it.
    ASSERT_EQ(child.wait(20s), 0) << child.err();

    // The first song of a connection and the one the end cut short stay in "incomplete"; the
    // finished one, shorter than a fresh install's minimum song length, is set apart in "skipped".
    const std::string folder = music.file("radio/Morning Show");
    // The whole tree is compared, so a leftover temporary file would fail the test. ".reasons"
    // sorts before the song because '.' comes before the letters.
    EXPECT_EQ(listing(music.file("radio")),
              (std::vector<std::string>{"Morning Show", "Morning Show/incomplete",
                                        "Morning Show/incomplete/Artist - First.mp3",
                                        "Morning Show/incomplete/Artist - Third.mp3", "Morning Show/skipped",
                                        "Morning Show/skipped/.reasons", "Morning Show/skipped/Artist - Second.mp3"}));
    // Why it was skipped is kept beside it, for the window and later runs to say.
    EXPECT_EQ(testsupport::readFile(music.file("radio/Morning Show/skipped/.reasons")),
              "Artist - Second.mp3\tshort 30\n");
    // The files are joined in the order they were sent, without their tags. Equality with the
    // audio shows that the two cuts neither lost nor doubled a byte.
    std::string recorded;
    for (const char* song :
         {"/incomplete/Artist - First.mp3", "/skipped/Artist - Second.mp3", "/incomplete/Artist - Third.mp3"}) {
        const std::string bytes = readFile(folder + song);
        // The tag stands before the audio and its length varies, so it is measured for each file
        // and cut off before the bytes are joined.
        const std::size_t tag = testsupport::id3v2TagSize(bytes);
        EXPECT_GT(tag, 0u) << song << ": the settings' song tags are on";
        recorded += bytes.substr(tag);
    }
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not hundreds of
    // kilobytes of binary data.
    EXPECT_TRUE(recorded == audio) << "the songs do not add up to the audio sent: " << recorded.size() << " of "
                                   << audio.size();
    // Without a terminal: a plain line when the station starts recording, one per finished song,
    // and nothing else.
    const std::string out = child.out();
    const std::string started = "Morning Show: recording at 128 kbit/s into " + folder + "\n";
    EXPECT_EQ(out.rfind(started, 0), 0u) << out;
    // Finding the second line exactly at started.size() shows that nothing was printed between the
    // two. The quoted title is followed by details that are not compared, up to the path at the
    // end.
    EXPECT_EQ(out.find("Morning Show: skipped (shorter than 30 s) \"Artist - Second\" "), started.size()) << out;
    EXPECT_TRUE(out.ends_with(" " + folder + "/skipped/Artist - Second.mp3\n")) << out;
    EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 2) << out;
    // An escape character would mean colours or cursor movements in output that goes to a pipe.
    EXPECT_EQ(out.find('\x1b'), std::string::npos);
    EXPECT_EQ(child.err(), "");

    // What the recording learned of the saved station is in the settings, for the window; the
    // name the user gave stays.
    platform::UserDefaults reread(QString::fromStdString(home.file(".config/Aircask/Aircask.ini")));
    // A new object reads the file again, because the child process has written to it since
    // saveSettings.
    const auto stations = reread.arrayForKey("stations");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].at("stationName"), "Morning Show");
    // The saved station had no bit rate; 128 comes from the icy-br header.
    EXPECT_EQ(stations[0].at("stationBitRate"), "128");
    EXPECT_EQ(stations[0].at("fileDir"), folder);
}

// One recorder per station and user: while one aircask records a station, another does not
// record it too (into the same folder) but says who does, and "aircask stations" shows it; once
// the first is killed, with no chance to clean up, the station records again.
TEST(AircaskCommand, AStationIsRecordedByOneAircaskAtATime) {
    TempDir home, music;
    // Two connections: one for the first run and one for the third. The second run is turned away
    // and is not counted on to connect.
    HoldingStation station(oneSong(music.path()), metaint, 2);
    saveSettings(home, {{{"serverURL", station.url()}, {"stationName", "Night Owl Radio"}, {"stationNameGiven", "1"}}},
                 false);
    ChildProcess first({aircask, "record", "--folder", music.path(), "Night Owl Radio"}, homeIn(home));
    // Waiting for the file makes sure the first run really is recording before the others ask
    // about the station.
    ASSERT_TRUE(waitForFile(music.file("Night Owl Radio/incomplete/Owl - Hoot.mp3"))) << first.err();

    const auto listed = runProcess({aircask, "stations"}, homeIn(home));
    EXPECT_NE(listed.out.find("Night Owl Radio  " + station.url() + "  Not learned yet"), std::string::npos)
        << listed.out;
    // The text is compared up to the process number, which differs from run to run.
    EXPECT_NE(listed.out.find("until it is.  (recording: aircask record, pid "), std::string::npos) << listed.out;
    // The name is given in other letters, so the refusal has to go by the station and not by the
    // spelling. The duration bounds the run if it should start recording after all.
    const auto second =
        runProcess({aircask, "record", "--for", "5s", "--folder", music.path(), "night owl radio"}, homeIn(home));
    EXPECT_EQ(second.status, 1);
    EXPECT_EQ(second.err.rfind("aircask: Night Owl Radio is being recorded by aircask record (pid ", 0), 0u)
        << second.err;
    // The refused run must not have made a file of its own beside the first one's.
    EXPECT_EQ(platform::listDirectory(music.file("Night Owl Radio/incomplete")).size(), 1u) << "a second copy";

    // SIGKILL cannot be caught, so the first run leaves its unfinished file and whatever marks the
    // station as taken just as they are.
    first.signal(SIGKILL);
    // The process has to be gone before the third run starts. Its status is not checked, because a
    // killed process has no exit status of its own to expect.
    first.wait(10s);
    const auto third =
        runProcess({aircask, "record", "--for", "2s", "--folder", music.path(), "Night Owl Radio"}, homeIn(home));
    EXPECT_EQ(third.status, 0) << third.err;
    EXPECT_EQ(third.out.rfind("Night Owl Radio: recording", 0), 0u) << third.out;
    // The killed run's file still holds the plain name, so the new recording gets "(2)" and the
    // old one is not overwritten.
    EXPECT_TRUE(std::filesystem::exists(music.file("Night Owl Radio/incomplete/Owl - Hoot (2).mp3")));
}

TEST(AircaskCommand, ForADurationEndsByItselfWithTheSettingsOfTheWindow) {
    TempDir home;
    std::string audio;
    HoldingStation station(threeTitles(home.path(), &audio), metaint);
    // No station is saved; the call is there to turn the song tags off, which the run then has to
    // take from the settings.
    saveSettings(home, {}, /*tags=*/false);
    // An address not among the saved stations, into the download folder of a fresh home.
    const auto result = runProcess({aircask, "record", "--for", "2s", station.url()}, homeIn(home));
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    // With no saved station to give a name, the folder is called after the icy-name header.
    const std::string first = home.file("Music/Server Name/incomplete/Artist - First.mp3");
    ASSERT_TRUE(std::filesystem::exists(first));
    EXPECT_EQ(testsupport::id3v2TagSize(readFile(first)), 0u) << "tags are off in the settings";
    // The file has to be a prefix of the audio sent: the recording starts at the station's first
    // byte, and with tags off nothing stands before it.
    EXPECT_EQ(readFile(first), audio.substr(0, readFile(first).size()));
}

// The wish list kept by "aircask wish", and "aircask watch" keeping only the wished song, whole
// (shorter than the minimum song length, but wanted), with the pattern it matched said; the
// time-shift leaves nothing in the cache.
TEST(AircaskCommand, WishesAreListedAndAWatchedStationKeepsOnlyThem) {
    TempDir home;
    saveSettings(home, {}, /*tags=*/false);
    // With an empty list the command explains how to fill it, and does not print nothing.
    EXPECT_EQ(runProcess({aircask, "wish", "list"}, homeIn(home)).out,
              "The wish list is empty (aircask wish add \"Artist - *\" adds to it).\n");
    // Adding a pattern a second time succeeds too, but does not make a second entry, as the list
    // below shows.
    for (const char* pattern : {"*second", "Nobody - *", "*second"})
        EXPECT_EQ(runProcess({aircask, "wish", "add", pattern}, homeIn(home)).status, 0);
    EXPECT_EQ(runProcess({aircask, "wish", "remove", "Nobody - *"}, homeIn(home)).status, 0);
    EXPECT_EQ(runProcess({aircask, "wish"}, homeIn(home)).out, "*second\n") << "each pattern once";
    const auto absent = runProcess({aircask, "wish", "remove", "Nobody - *"}, homeIn(home));
    EXPECT_EQ(absent.status, 2);
    EXPECT_EQ(absent.err, "aircask: \"Nobody - *\" is not on the wish list\n");

    std::string audio;
    HoldingStation station(threeTitles(home.path(), &audio), metaint);
    // The pattern "*second" matches "Artist - Second" in spite of the capital letter. The
    // neighbours on either side match nothing and must not be left behind.
    const auto result = runProcess({aircask, "watch", "--for", "3s", station.url()}, homeIn(home));
    ASSERT_EQ(result.status, 0) << result.err;
    // The "incomplete" folder is listed without contents: the first and third songs left no file
    // there.
    EXPECT_EQ(listing(home.file("Music/Server Name")), (std::vector<std::string>{"Artist - Second.mp3", "incomplete"}));
    EXPECT_EQ(result.out.rfind("Server Name: watching", 0), 0u) << result.out;
    EXPECT_NE(result.out.find("Server Name: wished (*second) \"Artist - Second\""), std::string::npos) << result.out;
    const std::string kept = readFile(home.file("Music/Server Name/Artist - Second.mp3"));
    // The file has to occur in the audio as one unbroken run, so a gap or a tag in it would fail
    // here.
    EXPECT_NE(audio.find(kept), std::string::npos) << "not the station's bytes";
    // 5 s at 16000 bytes a second are 80000 bytes. The song lasts 6 s, 96000 bytes, so a file that
    // misses more than a second of it fails.
    EXPECT_GT(kept.size(), 5u * 16000) << "not the whole song";
    // is_empty throws for a path that does not exist, so this also expects the time-shift folder
    // to have been made.
    EXPECT_TRUE(std::filesystem::is_empty(home.file(".cache/Aircask/timeshift")));
}

// "aircask listen" plays a station through the sound server and keeps the song playing when k is
// pressed (a station that never changes its song: kept with what there is of it as the run
// ends); with no sound server it says so and ends with status 1.
TEST(AircaskCommand, ListenPlaysAStationAndKeepsTheSongAsked) {
    TempDir home;
    saveSettings(home, {}, /*tags=*/false);
    testsupport::SoundServer sound(home.file("pulse"));
    testsupport::PacedStation station(home.path());
    auto environment = homeIn(home);
    // PULSE_SERVER tells the PulseAudio client library where to connect, so the sound goes to the
    // test's server and not to the desktop's.
    environment["PULSE_SERVER"] = sound.address();
    // The shell stands in for the keyboard: it sends k through the pipe after 3 s of a 6 s run.
    // The pipe then closes, and listening has to go on regardless until its time is up.
    ChildProcess listening({"/bin/sh", "-c", "(sleep 3; printf k) | " + aircask + " listen --for 6s " + station.url()},
                           environment);
    ASSERT_EQ(listening.wait(30s), 0) << listening.err();
    EXPECT_EQ(listening.err(), "");
    const std::string kept = home.file("Music/Paced FM/incomplete/Artist - Paced.mp3");
    // The whole output is compared. The song is named incomplete for two reasons: listening joined
    // it in the middle, and the run ended before it did.
    EXPECT_EQ(listening.out(), "Listening to " + station.url() +
                                   ": k keeps the song playing now, p the one before, q quits.\n"
                                   "Now playing \u201cArtist - Paced\u201d\n"
                                   "\u201cArtist - Paced\u201d will be kept when it ends.\n"
                                   "kept " +
                                   kept + " (Incomplete: recorded from the middle and cut short)\n");
    const std::string bytes = readFile(kept);
    // 4 s are 64000 bytes. Recording from the key press at 3 s to the end at 6 s would give about
    // 48000, so passing this limit needs audio from before the key.
    EXPECT_GT(bytes.size(), 4u * 16000) << "the song from its start, not from the key";
    EXPECT_EQ(station.mp3.find(bytes.substr(0, 16000)), 0u) << "not the station's audio from its start";
    // Playing and keeping share one connection; keeping the song does not open a second.
    EXPECT_EQ(station.connections.load(), 1);

    // No server listens at this socket path, so connecting for sound fails. The long duration
    // shows that the failure ends the run and not the clock.
    environment["PULSE_SERVER"] = "unix:" + home.file("no-sound-server");
    const auto silent = runProcess({aircask, "listen", "--for", "20s", station.url()}, environment);
    EXPECT_EQ(silent.status, 1);
    EXPECT_EQ(silent.err,
              "aircask: No sound: Aircask could not reach the desktop's sound server (PulseAudio or PipeWire).\n");
    // The silent run may end without connecting to the station, so the server is told not to wait
    // for it.
    station.server.stopAccepting();
}

// --title-offset 30 holds from the first title: titles taken as 30 s early name songs that, in
// the 21 s the station sends, never begin; everything stays the first song's.
TEST(AircaskCommand, ATitleOffsetGivenIsUsedAtOnce) {
    TempDir home;
    std::string audio;
    // The second title comes at about 7 s and the third at about 14 s. Shifted by 30 s they point
    // to 37 s and 44 s, beyond the 21 s of audio, so no cut can be made.
    HoldingStation station(threeTitles(home.path(), &audio), metaint);
    saveSettings(home, {}, /*tags=*/false);
    auto environment = homeIn(home);
    // With this variable set the program writes its cutting decisions to its error output, which
    // is why this test searches that output and does not expect it to be empty.
    environment["AIRCASK_LOG"] = "1";
    const auto result =
        runProcess({aircask, "record", "--for", "2s", "--title-offset", "30", station.url()}, environment);
    ASSERT_EQ(result.status, 0) << result.err;
    EXPECT_NE(result.err.find("centred +30.0 s from it, as set"), std::string::npos) << result.err;
    EXPECT_EQ(listing(home.file("Music/Server Name")),
              (std::vector<std::string>{"incomplete", "incomplete/Artist - First.mp3"}));
    // Since nothing is cut off or discarded, the one file holds the audio to the last byte.
    EXPECT_TRUE(readFile(home.file("Music/Server Name/incomplete/Artist - First.mp3")) == audio);
}

// A station that drops the connection and takes the next: a script reading the output sees the
// recording start, and start again.
TEST(AircaskCommand, OffATerminalEachStartOfRecordingIsALine) {
    TempDir home;
    const std::string passes = oneSong(home.path());
    const std::string header =
        "ICY 200 OK\r\nicy-name:Night Owl\r\nicy-br:128\r\nicy-metaint:" + std::to_string(metaint) + "\r\n\r\n";
    // The handler uses this counter, the header and the passes by reference. They are declared
    // before the station and so are destroyed after it.
    int connection = 0;
    LoopbackServer station(
        [&](int fd) {
            LoopbackServer::readUntil(fd, "\r\n\r\n");
            LoopbackServer::sendAll(fd, header + passes);
            // The first call returns right after sending, which drops the connection. Only two
            // connections are served, so the second one has to last until the recorder's time is
            // up.
            if (++connection == 2)
                LoopbackServer::readAll(fd); // the second connection holds until the recorder goes
        },
        2);
    const std::string url = "http://127.0.0.1:" + std::to_string(station.port()) + "/live";
    // The 5 s have to cover the first connection, the wait before the recorder tries again and the
    // second connection.
    const auto result = runProcess({aircask, "record", "--for", "5s", url}, homeIn(home));
    ASSERT_EQ(result.status, 0) << result.err;
    // The output is these two lines and nothing more. The second has its own wording and does not
    // name the folder again.
    EXPECT_EQ(result.out, "Night Owl: recording at 128 kbit/s into " + home.file("Music/Night Owl") +
                              "\nNight Owl: recording again, reconnected at 128 kbit/s\n");
}

// One address, whatever it is: a stream, a playlist (.pls, .m3u), a web address that redirects to
// either; a page or nothing is refused with its reason.
TEST(AircaskCommand, OneAddressOfAnyKindIsRecordedOrRefusedWithItsReason) {
    TempDir home;
    const std::string passes = oneSong(home.path());
    // Makes a server that answers with one fixed reply and then lets the connection go. The reply
    // is captured by value because the handler runs after this function has returned.
    const auto answering = [](std::string reply) {
        return std::make_unique<LoopbackServer>([reply](int fd) {
            LoopbackServer::readUntil(fd, "\r\n\r\n");
            LoopbackServer::sendAll(fd, reply);
        });
    };
    const auto at = [](const LoopbackServer& server, const std::string& path) {
        return "http://127.0.0.1:" + std::to_string(server.port()) + path;
    };
    const struct Case {
        const char* what;
        // The two negative values mark addresses with no stream behind them: -1 answers with a
        // page, -2 has no listener at all.
        int links; // servers between the address and the stream: 0, the stream itself
        std::function<std::string(const std::string& next)> reply; // of the address, given the next's address
        const char* refusal;                                       // nullptr: recorded
    } cases[] = {
        {"a stream", 0, nullptr, nullptr},
        {"a .pls", 1,
         [](const std::string& next) {
             return "HTTP/1.0 200 OK\r\nContent-Type: audio/x-scpls\r\n\r\n[playlist]\nNumberOfEntries=1\nFile1=" +
                    next + "\nTitle1=Night Owl\n";
         },
         nullptr},
        {"an .m3u", 1,
         [](const std::string& next) {
             return "HTTP/1.0 200 OK\r\nContent-Type: audio/x-mpegurl\r\n\r\n#EXTM3U\n#EXTINF:-1,Night Owl\n" + next +
                    "\n";
         },
         nullptr},
        {"a web address redirecting to the stream", 1,
         [](const std::string& next) { return "HTTP/1.1 302 Found\r\nLocation: " + next + "\r\n\r\n"; }, nullptr},
        {"a web address redirecting to a playlist", 2,
         [](const std::string& next) { return "HTTP/1.1 301 Moved\r\nLocation: " + next + "\r\n\r\n"; }, nullptr},
        {"a web page", -1,
         [](const std::string&) {
             return std::string("HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html>Listen live!</html>");
         },
         "This station sends text/html, which Aircask cannot record yet"},
        {"nothing there", -2, nullptr, "The station refused the connection"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh stream for each case, because one takes a single connection.
        HoldingStation stream(passes, metaint);
        std::vector<std::unique_ptr<LoopbackServer>> chain;
        std::string address = stream.url();
        // The chain is built from the stream backwards, since a reply needs the address of the
        // next server. With 2 links the playlist goes in first, pointing to the stream, and the
        // redirect follows, pointing to "/listen.pls". The reply is borrowed from cases[1], so the
        // .pls case must stay at that index.
        if (c.links == 2) { // the redirect leads to a playlist, which leads to the stream
            chain.push_back(answering(cases[1].reply(address)));
            address = at(*chain.back(), "/listen.pls");
        }
        // Cases with 0 links skip this and use the stream's own address. For the web page (-1) the
        // reply ignores the address it is given.
        if (c.links >= 1 || c.links == -1) {
            chain.push_back(answering(c.reply(address)));
            address = at(*chain.back(), "/radio");
        } else if (c.links == -2) {
            // This server exists to obtain a free port. It is destroyed at the end of the block,
            // before the run starts, so a connection to the port is refused.
            LoopbackServer closed([](int) {}, 0);
            address = at(closed, "/");
        }
        const auto result = runProcess({aircask, "record", "--for", "1s", address}, homeIn(home));
        if (c.refusal) {
            EXPECT_EQ(result.status, 1);
            EXPECT_NE(result.err.find(c.refusal), std::string::npos) << result.err;
            // A refused address does not lead to the stream, so its server is still waiting for a
            // connection and has to be told to stop.
            stream.server.stopAccepting();
        } else {
            EXPECT_EQ(result.status, 0) << result.err;
            EXPECT_NE(result.out.find("recording at 128 kbit/s"), std::string::npos) << result.out;
        }
        for (auto& server : chain)
            server->stopAccepting();
    }
}

TEST(AircaskCommand, AStationThatCannotBeRecordedEndsWithItsErrorAndStatus1) {
    TempDir home;
    int refused = 0;
    {
        // The server takes no connections and is gone after this block; what remains is a port
        // number on which nothing listens.
        LoopbackServer closed([](int) {}, 0);
        refused = closed.port();
    }
    const std::string dead = "http://127.0.0.1:" + std::to_string(refused) + "/";
    // There is no --for here: the run has to end because of the error, not because its time is
    // over.
    const auto result = runProcess({aircask, "record", dead}, homeIn(home));
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find("aircask: " + dead + ": Error: The station refused the connection"), std::string::npos)
        << result.err;
    // One line of error output means the failure is told once, without a series of attempts.
    EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << result.err;
}

TEST(AircaskCommand, BadUsagesSayWhatIsWrongAndExit2) {
    TempDir home;
    // Each row gives the arguments after the program's name and a piece of the expected message;
    // some pieces are short because the rest is covered by another row. Values next to a limit are
    // chosen on purpose: 31 where 30 is the largest, 121 where 120 is. Options appear both as
    // "--for 0s" and as "--window-after=-1", so both ways of giving a value are covered.
    const struct {
        std::vector<std::string> arguments;
        std::string message;
    } cases[] = {
        {{"record"}, "Name at least one station or address to record"},
        {{"record", "--for", "soon", "x"}, "The option --for takes a duration such as 90m, 2h or 1h30m, not \"soon\""},
        {{"record", "--for", "0s", "x"}, "not \"0s\""},
        {{"record", "--for"}, "The option --for needs a value"},
        {{"record", "--window-before", "31", "x"}, "The option --window-before takes seconds from 0 to 30, not \"31\""},
        {{"record", "--window-after=-1", "x"}, "The option --window-after takes seconds from 0 to 30, not \"-1\""},
        {{"record", "--loud", "x"}, "Unknown option --loud"},
        {{"record", "--title-offset", "soon", "x"},
         "The option --title-offset takes auto, off or seconds from -120 to 120, not \"soon\""},
        {{"record", "--title-offset=121", "x"}, "not \"121\""},
        {{"record", "--help=yes"}, "The option --help takes no value"},
        {{"record", "Nowhere FM"}, "No saved station is named \"Nowhere FM\""},
        {{"record", "http://example.org/a b"}, "\"http://example.org/a b\" cannot be a station's address"},
        {{"record", "http://"}, "\"http://\" cannot be a station's address"},
        {{"listen"}, "Name one station or address to listen to"},
        {{"listen", "a", "b"}, "Name one station or address to listen to"},
        {{"stations", "extra"}, "\"aircask stations\" takes no arguments"},
        {{"search"}, "Name the station to search for"},
        {{"schedule", "add", "x", "--weekly", "mon", "--start", "06:00"}, "Give the timer its --start and --end times"},
        {{"schedule", "add", "x", "--start", "06:00", "--end", "07:00"}, "Give the timer either --once DATE"},
        {{"schedule", "add", "x", "--weekly", "moon", "--start", "06:00", "--end", "07:00"},
         "\"moon 06:00 to 07:00\" is no timer"},
        {{"schedule", "add", "x", "--once", "2026-13-01", "--start", "06:00", "--end", "07:00"}, "is no timer"},
        {{"schedule", "remove", "x"}, "Name the timer to remove by its number"},
        {{"schedule", "add", "Nowhere FM", "--weekly", "mon", "--start", "06:00", "--end", "07:00"},
         "No saved station is named \"Nowhere FM\""},
        {{"schedule", "plan"}, "\"aircask schedule\" takes list, add or remove, not \"plan\""},
        {{"run-schedules", "Radio"}, "takes no station"},
        {{"watch"}, "Name at least one station or address to watch"},
        {{"wish", "add"}, "Give one pattern: aircask wish add \"Artist - *\""},
        {{"wish", "forget", "x"}, "\"aircask wish\" takes list, add or remove, not \"forget\""},
        {{"search", "--codec", "flac", "jazz"}, "The option --codec takes mp3, aac or ogg, not \"flac\""},
        {{"search", "--country", "Germany", "jazz"}, "The option --country takes a two-letter country code"},
        {{"search", "--limit", "0", "jazz"}, "The option --limit takes a number from 1 to 500, not \"0\""},
        {{"play"}, "Unknown command \"play\""},
        {{"--loud"}, "Unknown command \"--loud\""},
        {{"help", "play"}, "There is no help on \"play\""},
    };
    for (const auto& c : cases) {
        // The program's path goes in front, as runProcess takes the whole command.
        std::vector<std::string> arguments{aircask};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const auto result = runProcess(arguments, homeIn(home));
        EXPECT_EQ(result.status, 2) << c.message;
        EXPECT_NE(result.err.find(c.message), std::string::npos) << result.err;
        // Complaints go to the error output, so a script that reads the normal output gets nothing
        // to mistake for a result.
        EXPECT_EQ(result.out, "");
    }
    // Checked once after the loop: the rows share one home, so a download folder made by one of
    // them would still be there.
    EXPECT_FALSE(std::filesystem::exists(home.file("Music"))) << "a bad usage makes nothing";
}

// The window, started from a terminal or a session, ends as Quit ends it on SIGINT or SIGTERM:
// status 0 and the stations kept, without a question.
TEST(AircaskCommand, TheWindowEndsAsQuitDoesOnASignal) {
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        // A new home for each signal, so both rounds are first runs and neither sees stations
        // stored by the other.
        TempDir home;
        auto environment = homeIn(home);
        // Qt's offscreen platform lets the window run where there is no display.
        environment["QT_QPA_PLATFORM"] = "offscreen";
        ChildProcess window({aircask}, environment);
        // Waits until the process has its own handler for the signal. Sent earlier, the signal
        // would end the process by its default action and not by the program's way out.
        ASSERT_TRUE(window.catches(signal, 20s)) << window.err();
        window.signal(signal);
        EXPECT_EQ(window.wait(20s), 0) << window.err();
        QSettings stored(QString::fromStdString(home.file(".config/Aircask/Aircask.ini")), QSettings::IniFormat);
        // beginReadArray returns the number of entries: the six built-in stations, which were not
        // in the file before this run.
        EXPECT_EQ(stored.beginReadArray("stations"), 6) << "the first run's stations were not kept";
    }
}

TEST(AircaskCommand, VersionHelpAndTheSavedStations) {
    TempDir home;
    const auto version = runProcess({aircask, "--version"}, homeIn(home));
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("aircask ") + AIRCASK_VERSION + "\n");
    for (const auto& arguments :
         {std::vector<std::string>{aircask, "--help"}, std::vector<std::string>{aircask, "record", "--help"}}) {
        const auto help = runProcess(arguments, homeIn(home));
        EXPECT_EQ(help.status, 0);
        EXPECT_NE(help.out.find("Usage: aircask"), std::string::npos);
    }
    // "help record" has to name the options as well as an example, which the last entry, beginning
    // with a bracket, looks for.
    const auto recordHelp = runProcess({aircask, "help", "record"}, homeIn(home)).out;
    for (const char* option :
         {"--folder", "--for", "--window-before", "--window-after", "--title-offset", "(aircask record --for"})
        EXPECT_NE(recordHelp.find(option), std::string::npos) << option;

    // A fresh home lists the built-in stations; saved ones replace them.
    const auto fresh = runProcess({aircask, "stations"}, homeIn(home));
    EXPECT_EQ(fresh.status, 0);
    EXPECT_NE(fresh.out.find("Radio Paradise"), std::string::npos);
    // Each with when its titles arrive: learned, set by hand, off, not learned yet.
    saveSettings(home,
                 {{{"stationName", "Caf\xC3\xA9 Radio"},
                   {"playlistURL", "https://example.org/cafe.pls"},
                   {"learnedTitleOffset", "-20.4"}},
                  {{"serverURL", "http://example.org:8000/"}, {"titleOffset", "35"}},
                  {{"stationName", "Mix"}, {"address", "http://mix.example/"}, {"titleOffset", "off"}},
                  {{"stationName", "New"}, {"address", "http://new.example/"}}},
                 true);
    // Columns are as wide as their longest entry plus two spaces, counted in characters and not in
    // bytes. The first name has 10 characters but 11 bytes, so "Mix" is followed by 9 spaces to
    // reach column 12.
    EXPECT_EQ(runProcess({aircask, "stations"}, homeIn(home)).out,
              "Caf\xC3\xA9 Radio  https://example.org/cafe.pls  Titles arrive about 20 s after the song starts.\n"
              "(unnamed)   http://example.org:8000/      Set by hand: titles arrive 35 s before the song starts.\n"
              "Mix         http://mix.example/           Off: the songs are cut at their titles.\n"
              "New         http://new.example/           Not learned yet: the songs are cut at their titles until it "
              "is.\n");
}

// A settings file cut short: the saved stations that could be read stay, the old file is kept
// aside, and the notice is the one both programs give, in the window and here.
TEST(AircaskCommand, DamagedSettingsAreKeptAsideAndToldInTheOneWording) {
    TempDir home;
    const std::string path = home.file(".config/Aircask/Aircask.ini");
    saveSettings(home, {{{"stationName", "Kept FM"}, {"serverURL", "http://example.org:8000/"}}}, true);
    // The appended text imitates a write that broke off: an entry with a name and no address, then
    // a size without its number or line end.
    testsupport::writeFile(path, testsupport::readFile(path) + "stations/2/stationName=Half\nstations/size=");
    const auto result = runProcess({aircask, "stations"}, homeIn(home));
    // Damaged settings are told as a notice and do not fail the command, which goes on with what
    // it could read.
    EXPECT_EQ(result.status, 0) << result.err;
    // The path is compared up to ".damaged-", since what follows differs from run to run.
    EXPECT_EQ(result.err.rfind("aircask: Some settings could not be read; a copy of the old file was kept at " + path +
                                   ".damaged-",
                               0),
              0u)
        << result.err;
    EXPECT_NE(result.out.find("Kept FM"), std::string::npos) << result.out;
}

TEST(AircaskCommand, ParsesDurations) {
    // "1h30m" is 3600 + 1800 = 5400 s and "0.5m" is 30 s. A bare number counts as seconds when it
    // stands alone, as in "45", but not after a unit, so "1h30" is refused. So are zero, a sign, a
    // space inside, and "1e999", which is beyond the range of a double.
    const struct {
        const char* text;
        double seconds; // 0: not a duration
    } cases[] = {{"45", 45},   {"45s", 45},   {"90m", 5400}, {"2h", 7200}, {"1h30m", 5400},
                 {"0.5m", 30}, {"1d", 86400}, {"", 0},       {"0", 0},     {"h", 0},
                 {"5x", 0},    {"1h30", 0},   {"-5m", 0},    {"2 h", 0},   {"1e999", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(parseDuration(c.text).value_or(0), c.seconds) << c.text;
}

TEST(AircaskCommand, TheStatusLineSaysStateSongSongsBytesAndBitRate) {
    Stream::Snapshot snapshot;
    snapshot.state = Stream::Recording;
    Station station;
    station.name = "Test FM";
    station.bitRate = "128";
    // Only the second file counts as a song; the other two lie in "incomplete". The third is the
    // one named in quotes, without its ".mp3". The sizes add up to 2501500 bytes, which reads 2.5
    // MB.
    snapshot.files = {{1, "/m/Test FM/incomplete/A.mp3", "A.mp3", 1000, false, true, true},
                      {2, "/m/Test FM/B - C.mp3", "B - C.mp3", 2500000, false, false, false},
                      {3, "/m/Test FM/incomplete/D.mp3", "D.mp3", 500, true, true, false}};
    EXPECT_EQ(StationRecorder::statusLine(station, snapshot), "Test FM  Recording  \"D\"  1 song  2.5 MB  128 kbit/s");
    // The same snapshot is reused for a station that has lost its connection. With the files
    // cleared, the quoted title goes and the counts fall to zero.
    snapshot.state = Stream::Reconnecting;
    snapshot.reconnectAttempt = 2;
    snapshot.problem = StationProblem::of(StationProblem::Kind::StationClosed);
    snapshot.files.clear();
    // Without a name the line begins with the address, and without a bit rate its last part is
    // left out.
    Station unnamed;
    unnamed.streamAddress = "http://example.org/";
    EXPECT_EQ(StationRecorder::statusLine(unnamed, snapshot),
              "http://example.org/  Reconnecting (attempt 2): Station closed the connection  0 songs  0 bytes");
}

// The desktop's language chooses the words: German and French for their locales (LANGUAGE's list
// before LANG), English for C; a usage error and a saved timer in it too, the timer's days in
// the locale's names.
TEST(AircaskCommand, SpeaksTheLanguageOfTheLocale) {
    TempDir home;
    // LC_ALL would override LANG and LANGUAGE would go before it, so both are blanked first; an
    // empty value counts as unset. The case's own values are written afterwards and win.
    const auto in = [&](std::map<std::string, std::string> language) {
        auto environment = homeIn(home);
        environment["LC_ALL"] = "";
        environment["LANGUAGE"] = "";
        for (const auto& [name, value] : language)
            environment[name] = value;
        return environment;
    };
    // The fourth case pairs LANG=C with a German LANGUAGE and still expects English: under the C
    // locale the language list is not consulted. In the third, "fr:de" beats the German LANG
    // because the first language in the list is used.
    const struct {
        std::map<std::string, std::string> language;
        const char* help;  // the first words of "aircask --help"
        const char* usage; // what "aircask play" says
    } cases[] = {
        {{{"LANG", "de_DE.UTF-8"}}, "Aufruf: aircask", "aircask: Unbekannter Befehl \u201eplay\u201c\nVersuchen Sie"},
        {{{"LANG", "fr_FR.UTF-8"}},
         "Utilisation\u00a0: aircask",
         "aircask: Commande inconnue \u00ab\u00a0play\u00a0\u00bb"},
        {{{"LANG", "de_DE.UTF-8"}, {"LANGUAGE", "fr:de"}}, "Utilisation\u00a0: aircask", "Commande inconnue"},
        {{{"LANG", "C"}, {"LANGUAGE", "de"}}, "Usage: aircask", "aircask: Unknown command \"play\"\nTry"},
        {{{"LANG", ""}}, "Usage: aircask", "Unknown command"},
    };
    for (const auto& c : cases) {
        const auto help = runProcess({aircask, "--help"}, in(c.language));
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind(c.help, 0), 0u) << help.out.substr(0, 80);
        const auto usage = runProcess({aircask, "play"}, in(c.language));
        EXPECT_EQ(usage.status, 2);
        EXPECT_NE(usage.err.find(c.usage), std::string::npos) << usage.err;
    }
    // The option's name and its fixed words stay as they are in a translated help; the placeholder
    // for seconds is translated.
    const auto record = runProcess({aircask, "record", "--help"}, in({{"LANG", "de_DE.UTF-8"}}));
    EXPECT_NE(record.out.find("Optionen:"), std::string::npos) << record.out;
    EXPECT_NE(record.out.find("--title-offset auto|off|SEKUNDEN"), std::string::npos);

    saveSettings(home, {{{"stationName", "Nachtfunk"}, {"address", "http://nacht.example/"}}}, true);
    // The day names go in as English abbreviations whatever the language, and come out in German.
    // 01:00 is earlier than 23:00, so the end falls on the following day and the answer says so.
    const auto added = runProcess(
        {aircask, "schedule", "add", "Nachtfunk", "--weekly", "mon,wed", "--start", "23:00", "--end", "01:00"},
        in({{"LANG", "de_DE.UTF-8"}}));
    EXPECT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out, "Nachtfunk: W\u00f6chentlich am Mo., Mi., 23:00\u201301:00 (am n\u00e4chsten Tag)\n");
    // The station has the one timer added above, so number 3 does not exist. A request for
    // something that is not there ends with status 2, like a usage error.
    const auto missing = runProcess({aircask, "schedule", "remove", "Nachtfunk", "3"}, in({{"LANG", "fr_FR.UTF-8"}}));
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "aircask: \u00ab\u00a0Nachtfunk\u00a0\u00bb a 1 minuterie, pas de num\u00e9ro 3\n");
}

// A status line's count and size in each language: the plural forms for 0, 1, 2 and 5 songs,
// and the size as the locale writes it.
TEST(AircaskCommand, CountsAndSizesFollowTheLanguage) {
    // The count 0 is where the languages part: English and German use the plural for it, French
    // the singular.
    const struct {
        const char* locale;
        const char* words[4]; // 0, 1, 2 and 5 songs
        const char* size;
    } cases[] = {
        {"C.UTF-8", {"0 songs", "1 song", "2 songs", "5 songs"}, "2.5 MB"},
        {"de_DE.UTF-8", {"0 Lieder", "1 Lied", "2 Lieder", "5 Lieder"}, "2,5 MB"},
        {"fr_FR.UTF-8", {"0 morceau", "1 morceau", "2 morceaux", "5 morceaux"}, "2,5 Mo"},
    };
    Station station;
    station.name = "Test FM";
    for (const auto& c : cases) {
        // The status line is made inside the test process here, so the language is set for the
        // process itself and not through a child's environment.
        testsupport::Speaking speaking(c.locale);
        const int counts[] = {0, 1, 2, 5};
        for (int i = 0; i < 4; ++i) {
            Stream::Snapshot snapshot;
            snapshot.state = Stream::Recording;
            // The files share 2500000 bytes between them: one of 2500000, two of 1250000 or five
            // of 500000. For 0 songs the loop body is not entered, so nothing is divided by zero.
            for (std::uint64_t n = 0; n < static_cast<std::uint64_t>(counts[i]); ++n)
                snapshot.files.push_back({n + 1, "/m/Test FM/S.mp3", "S.mp3",
                                          2500000 / static_cast<std::uint64_t>(counts[i]), false, false, false});
            const std::string line = StationRecorder::statusLine(station, snapshot);
            // The two spaces on both sides are the line's separators. They keep "1 song" from
            // being found inside "1 songs".
            EXPECT_NE(line.find(std::string("  ") + c.words[i] + "  "), std::string::npos) << c.locale << ": " << line;
            if (counts[i] == 1) {
                EXPECT_NE(line.find(c.size), std::string::npos) << c.locale << ": " << line;
            }
        }
    }
}

// The station directory on loopback: a search answers two stations, a click on the first answers
// the scripted station's address.
TEST(AircaskCommand, SearchPrintsTheDirectorysStationsAndRecordTakesAnId) {
    TempDir home;
    HoldingStation station(oneSong(home.path()), metaint);
    const std::string jazzId = "960e57c5-0601-11e8-ae97-52543be04c81";
    // Raw strings keep the JSON readable; the pieces in between insert the id and the loopback
    // station's address. The second entry covers the awkward values: no country, bit rate 0 and a
    // codec that cannot be recorded.
    const std::string stations = R"([
      {"stationuuid":")" + jazzId +
                                 R"(","name":"Jazz FM Night","url":")" + station.url() + R"(","url_resolved":")" +
                                 station.url() +
                                 R"(","tags":"jazz,smooth jazz","countrycode":"DE","codec":"MP3","bitrate":128,"hls":0},
      {"stationuuid":"a3b1c2d4-0000-4000-8000-000000000003","name":"Lossless Jazz","url":"https://flac.example.org/s",
       "tags":"jazz","countrycode":"","codec":"FLAC","bitrate":0,"hls":0}])";
    // Answers by the request's target. What matches neither a search for jazz nor the click gets
    // an empty list, which is how the search for polka finds nothing.
    testsupport::HttpServer directory(
        [&](const std::string& target) {
            if (target.rfind("/json/stations/search?name=jazz&", 0) == 0)
                return testsupport::HttpServer::Reply(200, stations);
            if (target == "/json/url/" + jazzId)
                return testsupport::HttpServer::Reply(
                    200, R"({"ok":true,"message":"retrieved station url","stationuuid":")" + jazzId +
                             R"(","name":"Jazz FM Night","url":")" + station.url() + "\"}");
            return testsupport::HttpServer::Reply(200, "[]");
        },
        4);
    {
        platform::UserDefaults defaults(QString::fromStdString(home.file(".config/Aircask/Aircask.ini")));
        defaults.setObject(settingsKey::stationDirectory, QString::fromStdString(directory.base()));
        // Written out here, within the block, so the child finds the test's directory in the
        // settings and does not ask the public one.
        defaults.synchronize();
    }

    const auto found = runProcess({aircask, "search", "jazz"}, homeIn(home));
    EXPECT_EQ(found.status, 0) << found.err;
    // The missing country shows as "--" and the bit rate of 0 is left out. The column before the
    // tags tells whether the station can be recorded, with the reason if not.
    EXPECT_EQ(found.out,
              jazzId + "  Jazz FM Night  DE  MP3 128 kbit/s  yes       jazz, smooth jazz\n"
                       "a3b1c2d4-0000-4000-8000-000000000003  Lossless Jazz  --  FLAC            no: FLAC  jazz\n");

    const auto none = runProcess({aircask, "search", "--country", "is", "polka"}, homeIn(home));
    // A search without results is a failed run with status 1, not a wrong usage with status 2.
    EXPECT_EQ(none.status, 1);
    EXPECT_EQ(none.out, "");
    EXPECT_EQ(none.err, "aircask: No station in the directory matches \"polka\"\n");

    // The id takes the place of an address: the program asks the directory for the stream behind
    // it. The recording is called by the directory's name, not by the "Server Name" in the
    // stream's header.
    const auto recorded = runProcess({aircask, "record", "--for", "3s", jazzId}, homeIn(home));
    EXPECT_EQ(recorded.status, 0) << recorded.err;
    EXPECT_EQ(recorded.out.rfind("Jazz FM Night: recording at 128 kbit/s into " + home.file("Music/Jazz FM Night"), 0),
              0u)
        << recorded.out;

    // The server would take a fourth connection, so it is told to stop, and its thread is joined
    // before the list of requests is read.
    directory.stopAccepting();
    directory.join();
    const auto requests = directory.requests();
    // One request per run: two searches and a click. The indexes below rely on this order.
    ASSERT_EQ(requests.size(), 3u);
    // The country was typed as "is" and is sent in capitals.
    EXPECT_NE(requests[1].find("GET /json/stations/search?name=polka&countrycode=IS&order=votes"), std::string::npos)
        << requests[1];
    // The space after the id ends the request's target, so a longer path would not match.
    EXPECT_NE(requests[2].find("GET /json/url/" + jazzId + " "), std::string::npos) << "the click was not counted";
    EXPECT_NE(requests[2].find("User-Agent: Aircask/"), std::string::npos);
}

// Timers on the command line: one set to have begun a minute ago and to end in a few seconds is
// recorded at once by run-schedules and paused at its end.
TEST(AircaskCommand, ScheduleManagesTimersAndRunSchedulesRecordsThem) {
    TempDir home;
    const std::string passes = oneSong(home.path());
    LoopbackServer station( // one connection for each of the two timers that run
        [&](int fd) {
            LoopbackServer::readUntil(fd, "\r\n\r\n");
            LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Server Name\r\nicy-br:128\r\nicy-metaint:" +
                                            std::to_string(metaint) + "\r\n\r\n" + passes);
            LoopbackServer::readAll(fd);
        },
        2);
    const std::string url = "http://127.0.0.1:" + std::to_string(station.port()) + "/live";
    saveSettings(home, {{{"stationName", "Night Owl"}, {"stationNameGiven", "1"}, {"serverURL", url}}}, false);
    // Every time below is reckoned from this one moment. The first timer ends 4 s after it, so the
    // commands up to run-schedules have to be through before then, or its recording would not be
    // seen.
    const QDateTime now = QDateTime::currentDateTime();
    const QDateTime start = now.addSecs(-60), end = now.addSecs(4);
    // The day is the start's. Just after midnight the start still lies on the day before, and an
    // end earlier in the clock than its start is taken to be on the next day.
    const std::string day = start.date().toString(Qt::ISODate).toStdString();
    const auto added =
        runProcess({aircask, "schedule", "add", "night owl", "--once", day, "--start",
                    start.toString("HH:mm:ss").toStdString(), "--end", end.toString("HH:mm:ss").toStdString()},
                   homeIn(home));
    ASSERT_EQ(added.status, 0) << added.err;
    EXPECT_EQ(added.out.rfind("Night Owl: Once on ", 0), 0u) << added.out;
    const auto weekly = runProcess(
        {aircask, "schedule", "add", "Night Owl", "--weekly", "fri,sat", "--start", "23:00", "--end", "01:00"},
        homeIn(home));
    ASSERT_EQ(weekly.status, 0) << weekly.err;
    EXPECT_EQ(weekly.out, "Night Owl: Weekly on Fri, Sat, 23:00–01:00 (next day)\n");

    const auto listed = runProcess({aircask, "schedule", "list"}, homeIn(home));
    ASSERT_EQ(listed.status, 0) << listed.err;
    // A timer's times are written without their seconds when those are 0 (a start or an end on
    // the minute, one run in sixty).
    const auto clock = [](const QDateTime& t) {
        return t.toString(t.time().second() == 0 ? "HH:mm" : "HH:mm:ss").toStdString();
    };
    const std::string onceText = "once " + day + " " + clock(start) + "-" + clock(end);
    // No recorder is running yet: the list goes by the clock, and the present moment lies inside
    // the timer's span.
    EXPECT_NE(listed.out.find("Night Owl  1  " + onceText + "  recording until "), std::string::npos) << listed.out;
    EXPECT_NE(listed.out.find("Night Owl  2  weekly fri,sat 23:00-01:00"), std::string::npos) << listed.out;

    // A second timer a few seconds after the first one's end: its start is a start, not a reconnection.
    const QDateTime again = now.addSecs(6), over = now.addSecs(8);
    ASSERT_EQ(runProcess({aircask, "schedule", "add", "Night Owl", "--once",
                          again.date().toString(Qt::ISODate).toStdString(), "--start",
                          again.toString("HH:mm:ss").toStdString(), "--end", over.toString("HH:mm:ss").toStdString()},
                         homeIn(home))
                  .status,
              0);

    const auto ran = runProcess({aircask, "run-schedules", "--for", "10s"}, homeIn(home));
    ASSERT_EQ(ran.status, 0) << ran.err;
    const std::string started = "Night Owl: recording at 128 kbit/s into " + home.file("Music/Night Owl") + "\n";
    const std::string paused = "Night Owl: its timer ended; paused\n";
    // The searches start from the previous find, so together they prove the order: started,
    // paused, started, paused. The second start has to repeat the first one's wording in full.
    EXPECT_EQ(ran.out.rfind(started, 0), 0u) << ran.out;
    const auto firstPause = ran.out.find(paused);
    ASSERT_NE(firstPause, std::string::npos) << ran.out;
    const auto secondStart = ran.out.find(started, firstPause);
    ASSERT_NE(secondStart, std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find(paused, secondStart), std::string::npos) << ran.out;
    EXPECT_EQ(ran.out.find("reconnected"), std::string::npos) << ran.out;
    EXPECT_TRUE(std::filesystem::exists(home.file("Music/Night Owl/incomplete/Owl - Hoot.mp3")) ||
                std::filesystem::exists(home.file("Music/Night Owl/Owl - Hoot.mp3")))
        << testing::PrintToString(listing(home.path()));

    // The first timer has run out by now but keeps its number until it is removed. Afterwards the
    // weekly one moves up from 2 to 1.
    const auto removed = runProcess({aircask, "schedule", "remove", "Night Owl", "1"}, homeIn(home));
    ASSERT_EQ(removed.status, 0) << removed.err;
    const auto left = runProcess({aircask, "schedule", "list"}, homeIn(home)).out;
    // The second one-time timer is still in the list. Its times differ, so it cannot be mistaken
    // for the removed one.
    EXPECT_EQ(left.find(onceText), std::string::npos) << left;
    EXPECT_NE(left.find("Night Owl  1  weekly fri,sat 23:00-01:00"), std::string::npos) << left;
    // "all" in place of a number clears the weekly and the remaining one-time timer together.
    EXPECT_EQ(runProcess({aircask, "schedule", "remove", "Night Owl", "all"}, homeIn(home)).status, 0);
    EXPECT_EQ(runProcess({aircask, "schedule", "list"}, homeIn(home)).out,
              "No station has a timer (aircask schedule add sets one).\n");
}
