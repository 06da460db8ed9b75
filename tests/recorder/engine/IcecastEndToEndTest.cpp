// A real Icecast 2 server on loopback, fed by ffmpeg with a tone that falls silent for 1.5 s
// every 10 s; titles change through Icecast's admin URL, one 3 s before a silence and one 1 s
// after a silence ended, as real stations' titles come early or late. A Stream records three
// titles: each cut lies in the silence, and every file decodes cleanly.
#include "platform/core/Files.h"
#include "recorder/engine/AdtsCut.h"
#include "recorder/engine/Stream.h"
#include "tests/recorder/engine/ProblemText.h"
#include "tests/support/Audio.h"
#include "tests/support/Process.h"
#include "tests/support/TempDir.h"
#include "tests/support/Tls.h"
#include "tests/support/Trees.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <sstream>
#include <thread>

using namespace recorder;
using namespace std::chrono_literals;

namespace {

bool have(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0;
}

int run(const std::string& command) { return std::system(command.c_str()); }

// The scripts of the test peers.
std::string peers() { return testsupport::sourceTree() + "/tests/peers"; }

class IcecastPeer {
public:
    // `environment` is put before the script's command: "ICECAST_CODEC=aac " and the like.
    // `speed` above 1 makes the source send that many times faster than real time, for the tests
    // whose outcome depends on where things lie in the audio and not on its pace.
    explicit IcecastPeer(const std::string& folder, const std::string& environment = {}, int speed = 1)
        : folder_(folder), speed_(speed) {
        started_ = run("ICECAST_SPEED=" + std::to_string(speed) + " " + environment + peers() + "/icecast.sh start '" +
                       folder_ + "' > '" + folder_ + "/port'") == 0;
        if (started_)
            port_ = std::stoi(testsupport::readFile(folder_ + "/port"));
    }
    ~IcecastPeer() { run(peers() + "/icecast.sh stop '" + folder_ + "'"); }
    bool started() const { return started_; }
    int port() const { return port_; }
    // Sleeps until the source has played `seconds` of its signal.
    void waitForSourceTime(double seconds) const {
        const double start = std::stod(testsupport::readFile(folder_ + "/source.start"));
        const auto at =
            std::chrono::system_clock::time_point(std::chrono::duration_cast<std::chrono::system_clock::duration>(
                std::chrono::duration<double>(start + seconds / speed_)));
        std::this_thread::sleep_until(at);
    }
    void stop() { run(peers() + "/icecast.sh stop '" + folder_ + "'"); }
    bool relaunch() { return run(peers() + "/icecast.sh relaunch '" + folder_ + "' >/dev/null") == 0; }
    // Drops the listeners whose User-Agent begins with `agent`, as the server's admin may.
    bool drop(const std::string& agent) {
        return run(peers() + "/icecast.sh drop '" + folder_ + "' '" + agent + "'") == 0;
    }
    bool setTitle(const std::string& title) {
        return run(peers() + "/icecast.sh title '" + folder_ + "' '" + title + "'") == 0;
    }

private:
    std::string folder_;
    int speed_;
    bool started_ = false;
    int port_ = 0;
};

// Waits until the stream holds `count` file records (or the time runs out).
bool waitForFiles(Stream& stream, std::size_t count, std::chrono::seconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto snapshot = stream.snapshot();
        if (snapshot.files.size() >= count && snapshot.files.back().bytes > 16000)
            return true;
        if (snapshot.state == Stream::Error)
            return false;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// Records three titles from the peer: the first at once, one 3 s before the silence from 18.5 s
// to 20 s, one 1 s after the silence from 28.5 s to 30 s, as real stations' titles come early or
// late. Ends once the third song has started; the snapshot after the stop.
Stream::Snapshot recordThreeTitles(IcecastPeer& icecast, Stream& stream, const std::string& firstTitle) {
    EXPECT_TRUE(icecast.setTitle(firstTitle));
    stream.rip();
    EXPECT_TRUE(waitForFiles(stream, 1, 20s)) << errorText(stream.snapshot()).value_or("no file");
    icecast.waitForSourceTime(15.5);
    EXPECT_TRUE(icecast.setTitle("Title Two"));
    icecast.waitForSourceTime(31.0);
    EXPECT_TRUE(icecast.setTitle("Title Three"));
    // The third song starts once 5 s have come after its title.
    EXPECT_TRUE(waitForFiles(stream, 3, 20s)) << errorText(stream.snapshot()).value_or("no third file");
    stream.pause();
    EXPECT_TRUE(stream.waitUntilStopped(10s));
    return stream.snapshot();
}

// Each cut lies in a silence: the 100 ms on either side of it are silent (the tone is at -11 dB),
// and the song between the two cuts is one period of the source, 10 s.
void expectCutsInTheSilences(const std::vector<std::vector<std::int16_t>>& decoded) {
    const std::size_t tenth = 4410;
    ASSERT_EQ(decoded.size(), 3u);
    ASSERT_GT(decoded[1].size(), 5 * 44100u);
    EXPECT_LT(testsupport::levelOf(decoded[0], decoded[0].size() - tenth, tenth), -50) << "end of the first song";
    EXPECT_LT(testsupport::levelOf(decoded[1], 0, tenth), -50) << "start of the early title's song";
    EXPECT_LT(testsupport::levelOf(decoded[1], decoded[1].size() - tenth, tenth), -50) << "end of that song";
    EXPECT_LT(testsupport::levelOf(decoded[2], 0, tenth), -50) << "start of the late title's song";
    EXPECT_NEAR(double(decoded[1].size()) / 44100, 10.0, 0.6);
}

TEST(IcecastEndToEnd, TitlesEarlyAndLateAreCutInTheSilence) {
    if (!have("icecast2") || !have("ffmpeg"))
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed (scripts/install-deps.sh installs both)";
    testsupport::TempDir dir;
    IcecastPeer icecast(dir.path(), {}, 2);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    const std::string music = dir.file("Music");
    platform::createDirectory(music);
    auto stream = Stream::create(
        StationDescriptor::make({{"serverURL", "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live"}}),
        music);
    const auto snapshot = recordThreeTitles(icecast, *stream, "Title One");
    EXPECT_EQ(snapshot.state, Stream::Idle);
    EXPECT_EQ(snapshot.descriptor.at("stationName"), "Aircask Test Station");
    const std::string station = music + "/Aircask Test Station";
    ASSERT_EQ(snapshot.files.size(), 3u);
    EXPECT_EQ(snapshot.files[0].path, station + "/incomplete/Title One.mp3");
    EXPECT_EQ(snapshot.files[1].path, station + "/Title Two.mp3");
    EXPECT_EQ(snapshot.files[2].path, station + "/incomplete/Title Three.mp3");
    std::vector<std::vector<std::int16_t>> decoded;
    for (const auto& file : snapshot.files) {
        SCOPED_TRACE(file.name);
        EXPECT_EQ(file.bytes, std::filesystem::file_size(file.path));
        // ffmpeg prints nothing at error level for a file that decodes cleanly. A file that
        // starts at a cut may begin with a frame whose bit reservoir lay in the frames before
        // it ("invalid new backstep"): every cut of a stream at a frame boundary can, players
        // pass over that one frame, and here it lies in the silence. Anything else is a fault.
        const std::string errors = dir.file("decode-errors.txt");
        ASSERT_EQ(run("ffmpeg -nostdin -v error -i '" + file.path + "' -f null - 2> '" + errors + "'"), 0);
        std::string other;
        std::istringstream lines(testsupport::readFile(errors));
        for (std::string line; std::getline(lines, line);)
            if (line.find("invalid new backstep") == std::string::npos)
                other += line + "\n";
        EXPECT_EQ(other, "");
        decoded.push_back(testsupport::decodeToMono(file.path));
    }
    expectCutsInTheSilences(decoded);
}

// The server and its source go away and come back: the recording resumes by itself into a new
// file, and the file it was writing keeps what it had.
TEST(IcecastEndToEnd, TheRecordingResumesWhenTheServerComesBack) {
    if (!have("icecast2") || !have("ffmpeg"))
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed (scripts/install-deps.sh installs both)";
    testsupport::TempDir dir;
    IcecastPeer icecast(dir.path(), {}, 2);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(icecast.setTitle("Before"));
    const std::string music = dir.file("Music");
    auto stream = Stream::create(
        StationDescriptor::make({{"serverURL", "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live"}}),
        music);
    stream->setCutWindow(0, 0);
    stream->setFirstReconnectPause(250ms);
    stream->rip();
    ASSERT_TRUE(waitForFiles(*stream, 1, 20s)) << errorText(stream->snapshot()).value_or("no file");
    icecast.stop();
    const auto lostBy = std::chrono::steady_clock::now() + 20s;
    while (stream->state() != Stream::Reconnecting && std::chrono::steady_clock::now() < lostBy)
        std::this_thread::sleep_for(50ms);
    ASSERT_EQ(stream->state(), Stream::Reconnecting);
    const auto before = stream->snapshot().files;
    ASSERT_EQ(before.size(), 1u);
    ASSERT_TRUE(icecast.relaunch()) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(icecast.setTitle("After"));
    ASSERT_TRUE(waitForFiles(*stream, 2, 40s)) << errorText(stream->snapshot()).value_or("no file after the restart");
    EXPECT_EQ(stream->state(), Stream::Recording);
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));

    const auto files = stream->snapshot().files;
    ASSERT_GE(files.size(), 2u);
    EXPECT_EQ(files[0].path, music + "/Aircask Test Station/incomplete/Before.mp3");
    EXPECT_EQ(files[0].bytes, before[0].bytes) << "the file of the lost connection was written into later";
    EXPECT_EQ(std::filesystem::file_size(files[0].path), before[0].bytes);
    EXPECT_TRUE(files[1].first) << "the new connection starts a new partial song";
    for (const auto& file : files)
        EXPECT_EQ(file.bytes, std::filesystem::file_size(file.path)) << file.name;
}

// Icecast sends each new listener the last 64 KiB of audio first (its default burst). The
// recorder's connection is dropped by the server in the middle of a song and comes back within
// that burst: nothing was lost, so the song goes on in its one file, which holds exactly what a
// second listener heard over that time, without a gap and without the burst twice.
TEST(IcecastEndToEnd, ASongCutByADroppedConnectionGoesOnInItsFile) {
    if (!have("icecast2") || !have("ffmpeg") || !std::filesystem::exists("/usr/bin/curl"))
        GTEST_SKIP() << "icecast2, ffmpeg or curl is not installed (scripts/install-deps.sh installs them)";
    testsupport::TempDir dir;
    IcecastPeer icecast(dir.path(), "ICECAST_BURST=65536 ", 2);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(icecast.setTitle("Artist - Long Song"));
    const std::string address = "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live";
    const std::string captured = dir.file("listener.mp3");
    testsupport::ChildProcess listener({"/usr/bin/curl", "-s", "-N", "-A", "Another Player", "-o", captured, address},
                                       {});
    const auto sizeOf = [](const std::string& path) {
        std::error_code ignored;
        const auto size = std::filesystem::file_size(path, ignored);
        return ignored ? std::uintmax_t(0) : size;
    };
    const auto waitUntil = [](const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 20s;
        while (!done() && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(50ms);
        return done();
    };
    // The other listener has heard more than a burst before the recording begins.
    ASSERT_TRUE(waitUntil([&] { return sizeOf(captured) > 3 * 65536; }));

    auto stream = Stream::create(StationDescriptor::make({{"serverURL", address}}), dir.file("Music"));
    stream->setFirstReconnectPause(250ms);
    stream->rip();
    const auto recordedBytes = [&] {
        const auto files = stream->snapshot().files;
        return files.empty() ? std::uint64_t(0) : files.back().bytes;
    };
    ASSERT_TRUE(waitUntil([&] { return recordedBytes() > 2 * 65536; })) << errorText(stream->snapshot()).value_or("");
    ASSERT_TRUE(icecast.drop("Aircask")) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(waitUntil([&] { return stream->snapshot().connectionsRecorded == 2; })) << "no reconnection";
    const auto atReconnection = recordedBytes();
    ASSERT_TRUE(waitUntil([&] { return recordedBytes() > atReconnection + 2 * 65536; }));
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));
    listener.signal(SIGTERM);
    listener.wait(10s);

    const auto snapshot = stream->snapshot();
    ASSERT_EQ(snapshot.files.size(), 1u) << "the song was split into " << snapshot.files.size() << " files";
    const auto& song = snapshot.files[0];
    EXPECT_EQ(song.name, "Artist - Long Song.mp3");
    EXPECT_TRUE(song.incomplete && song.first && song.cutShort) << "recorded from the middle, ended by the stop";
    const std::string bytes = testsupport::readFile(song.path);
    EXPECT_EQ(bytes.size(), song.bytes);
    EXPECT_NE(testsupport::readFile(captured).find(bytes), std::string::npos)
        << "the song's file is not what another listener heard: audio lost or doubled where the connection dropped";
}

// Songs of 30 s of the source (three periods of tone and silence), their titles 0.5 s into a
// silence: Keep This Song pressed 20 s into the second song, Keep Previous Song pressed during the
// fourth (the third). Each of the two is one file, between two silences, exactly what a second
// listener heard over the same span; listened to, nothing else is written; recorded, the songs
// are written as ever, each once.
void keepOnIcecast(Keeping keeping) {
    if (!have("icecast2") || !have("ffmpeg") || !std::filesystem::exists("/usr/bin/curl"))
        GTEST_SKIP() << "icecast2, ffmpeg or curl is not installed (scripts/install-deps.sh installs them)";
    testsupport::TempDir dir;
    IcecastPeer icecast(dir.path(), {}, 4);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(icecast.setTitle("Artist - One"));
    const std::string address = "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live";
    const std::string captured = dir.file("listener.mp3");
    testsupport::ChildProcess listener({"/usr/bin/curl", "-s", "-N", "-A", "Another Player", "-o", captured, address},
                                       {});
    auto stream = Stream::create(StationDescriptor::make({{"serverURL", address}, {"stationId", "kept-test"}}),
                                 dir.file("Music"));
    stream->setKeeping(keeping);
    stream->setTimeShift(dir.file("timeshift"), 30);
    stream->rip();
    const struct {
        double at;
        std::string title;
        std::optional<SongWriter::Keep> keep;
    } steps[] = {
        {29.0, "Artist - Two", {}},
        {49.0, {}, SongWriter::Keep::Current}, // 20 s into "Two"
        {59.0, "Artist - Three", {}},
        {89.0, "Artist - Four", {}},
        {100.0, {}, SongWriter::Keep::Previous}, // "Three"
    };
    for (const auto& step : steps) {
        icecast.waitForSourceTime(step.at);
        if (!step.title.empty()) {
            EXPECT_TRUE(icecast.setTitle(step.title));
        }
        if (step.keep)
            stream->keep(*step.keep);
    }
    const std::string station = dir.file("Music/Aircask Test Station");
    const std::string kept[] = {station + "/Artist - Two.mp3", station + "/Artist - Three.mp3"};
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!std::filesystem::exists(kept[1]) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));
    listener.signal(SIGTERM);
    listener.wait(10s);

    std::vector<std::string> names;
    for (const auto& file : stream->snapshot().files)
        names.push_back(file.name);
    const std::vector<std::string> recorded = {"Artist - One.mp3", "Artist - Two.mp3", "Artist - Three.mp3",
                                               "Artist - Four.mp3"};
    const std::vector<std::string> asked = {"Artist - Two.mp3", "Artist - Three.mp3"};
    EXPECT_EQ(names, keeping == Keeping::Every ? recorded : asked);
    const std::string heard = testsupport::readFile(captured);
    for (const auto& path : kept) {
        SCOPED_TRACE(path);
        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string bytes = testsupport::readFile(path);
        EXPECT_NE(heard.find(bytes), std::string::npos) << "not what another listener heard";
        const auto decoded = testsupport::decodeToMono(path);
        EXPECT_NEAR(static_cast<double>(decoded.size()) / 44100, 30.0, 0.6) << "not the whole song";
        EXPECT_LT(testsupport::levelOf(decoded, 0, 4410), -50) << "does not start at the cut in the silence";
        EXPECT_LT(testsupport::levelOf(decoded, decoded.size() - 4410, 4410), -50) << "does not end in the silence";
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("timeshift"))) << "the time-shift goes with the station";
}

TEST(IcecastEndToEnd, SongsKeptOnARecordedStationAreItsSongsOnce) { keepOnIcecast(Keeping::Every); }

TEST(IcecastEndToEnd, SongsKeptOnAStationListenedToAreWholeFromTheirCut) { keepOnIcecast(Keeping::Asked); }

// The same station sending AAC in ADTS frames: the songs are .aac files, tagged, cut at frame
// boundaries in the silence, and each decodes cleanly.
TEST(IcecastEndToEnd, AnAacStationIsCutInTheSilenceIntoAacFiles) {
    if (!have("icecast2") || !have("ffmpeg"))
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed (scripts/install-deps.sh installs both)";
    testsupport::TempDir dir;
    IcecastPeer icecast(dir.path(), "ICECAST_CODEC=aac ", 2);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    const std::string music = dir.file("Music");
    auto stream = Stream::create(
        StationDescriptor::make({{"serverURL", "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live"}}),
        music);
    stream->setWritesTags(true);
    const auto snapshot = recordThreeTitles(icecast, *stream, "Tacvba - Title One");
    const std::string station = music + "/Aircask Test Station";
    ASSERT_EQ(snapshot.files.size(), 3u);
    EXPECT_EQ(snapshot.files[0].path, station + "/incomplete/Tacvba - Title One.aac");
    EXPECT_EQ(snapshot.files[1].path, station + "/Title Two.aac");
    EXPECT_EQ(snapshot.files[2].path, station + "/incomplete/Title Three.aac");
    std::vector<std::vector<std::int16_t>> decoded;
    for (const auto& file : snapshot.files) {
        SCOPED_TRACE(file.name);
        const std::string bytes = testsupport::readFile(file.path);
        EXPECT_EQ(file.bytes, bytes.size());
        const std::size_t tag = testsupport::id3v2TagSize(bytes);
        ASSERT_GT(tag, 10u);
        const std::string errors = dir.file("decode-errors.txt");
        ASSERT_EQ(run("ffmpeg -nostdin -v error -i '" + file.path + "' -f null - 2> '" + errors + "'"), 0);
        // A song that begins at a cut begins with a whole ADTS frame; one that also ends at a
        // cut decodes cleanly. The first song begins where the server began sending, which
        // Icecast does not align to AAC frames, and the last ends where the recording was
        // stopped: their outer frames may be pieces, which are kept (every byte the station sent
        // is written) and which decoders pass over.
        if (!file.first) {
            EXPECT_TRUE(adtsHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()) + tag, bytes.size() - tag))
                << "the audio does not start at a frame";
        }
        if (&file == &snapshot.files[1]) {
            EXPECT_EQ(testsupport::readFile(errors), "");
        }
        decoded.push_back(testsupport::decodeToMono(file.path));
    }
    expectCutsInTheSilences(decoded);
}

// A chained Ogg Vorbis stream sent to Icecast by a source client (three times faster than real time), a song a link:
// each finished song is one whole link exactly as Icecast sent it (Icecast pages Vorbis anew, so
// a second listener's copy is the reference), named from its comment header, and decodes cleanly.
TEST(IcecastEndToEnd, AnOggStationIsRecordedOneFilePerChainLink) {
    if (!have("icecast2") || !have("ffmpeg"))
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed (scripts/install-deps.sh installs both)";
    testsupport::TempDir dir;
    std::vector<std::string> links;
    std::string chain;
    for (int i = 1; i <= 5; ++i) {
        links.push_back(testsupport::encodeOggLink({{4.0, 300.0 + 100 * i}}, "vorbis", "Artist " + std::to_string(i),
                                                   "Song " + std::to_string(i), dir.path()));
        chain += links.back();
    }
    testsupport::writeFile(dir.file("chain.ogg"), chain);
    IcecastPeer icecast(dir.path(), "ICECAST_OGG_SOURCE='" + dir.file("chain.ogg") + "' ", 3);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    const std::string music = dir.file("Music");
    auto stream = Stream::create(
        StationDescriptor::make({{"serverURL", "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live"}}),
        music);
    stream->setWritesTags(true);
    const std::string url = "http://127.0.0.1:" + std::to_string(icecast.port()) + "/live";
    std::thread listener([&] { run("curl -s -m 30 -o '" + dir.file("heard.ogg") + "' " + url); });
    stream->rip();
    // The link being sent when the recording began, two whole ones, and the next.
    const auto deadline = std::chrono::steady_clock::now() + 40s;
    while (stream->snapshot().files.size() < 4 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(100ms);
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));
    icecast.stop(); // the second listener's copy ends here
    listener.join();
    const std::string heard = testsupport::readFile(dir.file("heard.ogg"));
    const auto snapshot = stream->snapshot();
    ASSERT_GE(snapshot.files.size(), 4u) << errorText(snapshot).value_or("")
                                         << testsupport::readFile(dir.file("peer.log"));
    const std::string station = music + "/Aircask Ogg Station";
    EXPECT_EQ(snapshot.files[0].path.rfind(station + "/incomplete/Artist ", 0), 0u) << snapshot.files[0].path;
    for (std::size_t i = 1; i <= 2; ++i) {
        const auto& file = snapshot.files[i];
        SCOPED_TRACE(file.path);
        const std::size_t start = file.path.rfind("Artist ");
        ASSERT_NE(start, std::string::npos);
        const int n = file.path[start + 7] - '0';
        ASSERT_TRUE(n >= 1 && n <= 5);
        EXPECT_EQ(file.path, station + "/Artist " + std::to_string(n) + " - Song " + std::to_string(n) + ".ogg");
        const std::string bytes = testsupport::readFile(file.path);
        EXPECT_NE(heard.find(bytes), std::string::npos) << "not the link as Icecast sent it";
        EXPECT_EQ(testsupport::decodeErrors(file.path), "");
        const auto samples = testsupport::decodeToMono(file.path);
        EXPECT_NEAR(double(samples.size()) / 44100, 4.0, 0.05) << "not one whole link";
    }
}

// Icecast's own TLS port, with a certificate made by the test for "localhost".
TEST(IcecastEndToEnd, RecordsOverIcecastsOwnTls) {
    if (!have("icecast2") || !have("ffmpeg"))
        GTEST_SKIP() << "icecast2 or ffmpeg is not installed (scripts/install-deps.sh installs both)";
    const auto& certificates = testsupport::testCertificates();
    testsupport::TempDir dir;
    const std::string pem = dir.file("server-and-key.pem");
    testsupport::writeFile(pem, testsupport::readFile(certificates.serverCertificate) +
                                    testsupport::readFile(certificates.serverKey));
    IcecastPeer icecast(dir.path(), "ICECAST_TLS_PEM='" + pem + "' ", 2);
    ASSERT_TRUE(icecast.started()) << testsupport::readFile(dir.file("peer.log"));
    ASSERT_TRUE(icecast.setTitle("Secure Title"));
    const std::string tlsPort = testsupport::readFile(dir.file("icecast.tls-port"));
    auto stream =
        Stream::create(StationDescriptor::make(
                           {{"serverURL", "https://localhost:" + tlsPort.substr(0, tlsPort.find('\n')) + "/live"}}),
                       dir.file("Music"));
    stream->rip();
    const bool recorded = waitForFiles(*stream, 1, 20s);
    const auto snapshot = stream->snapshot();
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));
    ASSERT_TRUE(recorded) << errorText(snapshot).value_or("no file") << "\n"
                          << testsupport::readFile(dir.file("icecast-log/error.log"));
    EXPECT_EQ(snapshot.descriptor.at("stationName"), "Aircask Test Station");
    EXPECT_EQ(snapshot.files[0].name, "Secure Title.mp3");
    EXPECT_EQ(run("ffmpeg -nostdin -v error -i '" + snapshot.files[0].path + "' -f null - 2>/dev/null"), 0);
}

} // namespace
