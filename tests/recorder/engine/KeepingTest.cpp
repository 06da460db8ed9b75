// Songs kept after they were heard, and wished songs kept on watched stations: written from the
// time-shift, each the same bytes a recording of the station writes for it.

#include "platform/core/Files.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/Stream.h"
#include "tests/support/Audio.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <future>
#include <thread>

using namespace recorder;
using testsupport::LoopbackServer;
using testsupport::readFile;
using testsupport::TempDir;
using namespace std::chrono_literals;

namespace {

constexpr int metaint = 4000;
constexpr double bytesPerSecond = 16000;
using Titles = std::vector<std::string>;
const Titles titles = {"Artist - First", "Artist - Second", "Artist - Third", "Artist - Fourth"};

// Four songs of 20 s, each after 1.5 s of silence but the first; each title comes 10 s after its
// song began (stations' titles are often late).
struct Songs {
    std::string mp3;
    std::vector<std::size_t> titleBlocks; // the block after which each title goes out
    explicit Songs(const std::string& folder) {
        std::vector<testsupport::Stretch> signal;
        double t = 0;
        for (int i = 0; i < 4; ++i) {
            if (i > 0) {
                signal.push_back({1.5, 0});
                t += 1.5;
            }
            titleBlocks.push_back(i == 0 ? 0 : static_cast<std::size_t>((t + 10) * bytesPerSecond / metaint));
            signal.push_back({20, 330.0 + 110 * i});
            t += 20;
        }
        mp3 = testsupport::encodeMp3(signal, 128, folder);
    }
};

// The station: the songs in blocks, each title after its block. It sends the blocks before
// `gate` and waits for open() before the rest; then it closes. Its songs are called `names`.
struct GatedStation {
    std::promise<void> opened;
    LoopbackServer server;
    GatedStation(const Songs& songs, std::size_t gate, Titles names = titles)
        : server([this, &songs, gate, names](int fd) {
              LoopbackServer::readUntil(fd, "\r\n\r\n");
              LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Keep FM\r\nicy-br:128\r\nicy-metaint:" +
                                              std::to_string(metaint) + "\r\n\r\n");
              for (std::size_t block = 0; block * metaint + metaint <= songs.mp3.size(); ++block) {
                  if (block == gate)
                      opened.get_future().wait();
                  std::string pass = songs.mp3.substr(block * metaint, metaint);
                  std::string metadata(1, '\0');
                  for (std::size_t i = 0; i < 4; ++i)
                      if (songs.titleBlocks[i] == block)
                          metadata = testsupport::titleBlock(names[i]);
                  LoopbackServer::sendAll(fd, pass + metadata);
              }
          }) {}
    void open() { opened.set_value(); }
    std::string url() const { return "127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

std::shared_ptr<Stream> streamFor(const std::string& url, const std::string& music, Keeping keeping,
                                  const std::string& cache, const std::string& name = "Keep FM") {
    // Its folder as a saved station keeps it: one station watched again and again, however soon
    // the last run's worker goes.
    auto stream =
        Stream::create(StationDescriptor::make({{"serverURL", url}, {"stationId", name}, {"folder", name}}), music);
    stream->setCutWindow(12, 2); // the titles come 10 s late
    stream->setKeeping(keeping);
    stream->setTimeShift(cache, 30);
    return stream;
}

// Records until the station closes (the reconnection is stopped there).
void recordToTheEnd(Stream& stream, const std::function<void()>& meanwhile = {}) {
    stream.rip();
    bool done = false;
    while (!stream.waitUntilStopped(10ms)) {
        if (meanwhile && !done) {
            meanwhile();
            done = true;
        }
        if (stream.snapshot().state == Stream::Reconnecting)
            stream.pause();
    }
}

// The song files under a folder, by name, with their bytes.
std::map<std::string, std::string> songFiles(const std::string& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files[std::filesystem::relative(entry.path(), folder).string()] = readFile(entry.path().string());
    return files;
}

// What a plain recording of the station writes: the reference each kept song must equal.
std::map<std::string, std::string> recorded(const Songs& songs, const TempDir& dir) {
    GatedStation station(songs, 0);
    station.open();
    auto stream = streamFor(station.url(), dir.file("reference"), Keeping::Every, dir.file("cache"));
    recordToTheEnd(*stream);
    return songFiles(dir.file("reference/Keep FM"));
}

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 1000 && !condition(); ++i)
        std::this_thread::sleep_for(10ms);
    return condition();
}

// Listened to, not recorded: nothing is written until a song is asked for. "Keep This Song"
// pressed in the third song keeps it whole once it ends; "Keep Previous Song" keeps the second
// at once. Each equals what a recording writes; the time-shift's file goes with the recording.
TEST(Keeping, SongsAskedForAfterTheyWereHeardAreKeptWhole) {
    TempDir dir;
    const Songs songs(dir.path());
    const auto reference = recorded(songs, dir);
    ASSERT_EQ(reference.size(), 4u);
    ASSERT_TRUE(reference.count("Artist - Second.mp3") && reference.count("Artist - Third.mp3"));

    // The station waits 15 s into the third song.
    const double third = 2 * 21.5;
    GatedStation station(songs, static_cast<std::size_t>((third + 15) * bytesPerSecond / metaint));
    auto stream = streamFor(station.url(), dir.file("music"), Keeping::Asked, dir.file("cache"));
    recordToTheEnd(*stream, [&] {
        // What the station sent, less what the cut still holds back, is in the time-shift.
        ASSERT_TRUE(waitFor([&] {
            const auto path = stream->timeShiftPath();
            std::error_code error;
            return !path.empty() && std::filesystem::file_size(path, error) >= (third + 1) * bytesPerSecond && !error;
        }));
        EXPECT_TRUE(songFiles(dir.file("music")).empty()) << "nothing written while only listened to";
        stream->keep(SongWriter::Keep::Current);
        stream->keep(SongWriter::Keep::Previous);
        station.open();
    });
    const auto kept = songFiles(dir.file("music/Keep FM"));
    EXPECT_EQ(kept.size(), 2u);
    for (const char* name : {"Artist - Second.mp3", "Artist - Third.mp3"}) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(kept.count(name));
        EXPECT_TRUE(kept.at(name) == reference.at(name)) << "not the bytes a recording writes";
    }
    EXPECT_TRUE(std::filesystem::is_empty(dir.file("cache"))) << "the time-shift stays after the station stopped";
}

// Watched: only the wished song is written, whole from the cut before it although its title came
// 10 s after it began; aired again it is in the library and not kept again, unless the user says
// so.
TEST(Keeping, AWatchedStationKeepsOnlyTheWishedSongsOnce) {
    TempDir dir;
    const Songs songs(dir.path());
    const auto reference = recorded(songs, dir);
    const auto watch = [&](bool again) {
        GatedStation station(songs, 0);
        station.open();
        auto stream = streamFor(station.url(), dir.file("music"), Keeping::Wished, dir.file("cache"));
        stream->setWishes({{"*third", "nobody - *"}, again});
        recordToTheEnd(*stream);
        return stream->files();
    };
    auto files = watch(false);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "Artist - Third.mp3");
    EXPECT_EQ(files[0].wish, "*third");
    EXPECT_FALSE(files[0].incomplete);
    EXPECT_TRUE(readFile(files[0].path) == reference.at("Artist - Third.mp3"));

    EXPECT_TRUE(watch(false).empty()) << "kept again";
    files = watch(true);
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].name, "Artist - Third (2).mp3");
    EXPECT_EQ(songFiles(dir.file("music/Keep FM")).size(), 2u) << "no other song written";
}

// Three stations watched at once, the wished song airing on one of them with its title 10 s late:
// that one song is written, whole from its cut; aired again on another station it is in the
// library already and not kept, unless the user says so.
TEST(Keeping, OfThreeWatchedStationsOnlyTheWishedSongIsKeptOnce) {
    TempDir dir;
    const Songs songs(dir.path());
    const auto reference = recorded(songs, dir);
    const Titles others[] = {{"Band - One", "Band - Two", "Band - Three", "Band - Four"},
                             {"Choir - One", "Choir - Two", "Choir - Three", "Choir - Four"}};
    const auto watchAll = [&](const std::vector<std::pair<std::string, Titles>>& airing, bool again) {
        std::vector<std::unique_ptr<GatedStation>> stations;
        std::vector<std::shared_ptr<Stream>> streams;
        for (const auto& [name, names] : airing) {
            stations.push_back(std::make_unique<GatedStation>(songs, 0, names));
            stations.back()->open();
            streams.push_back(
                streamFor(stations.back()->url(), dir.file("music"), Keeping::Wished, dir.file("cache"), name));
            streams.back()->setWishes({{"* - third"}, again});
        }
        std::vector<std::thread> runs;
        for (auto& stream : streams)
            runs.emplace_back([stream] { recordToTheEnd(*stream); });
        for (auto& run : runs)
            run.join();
    };
    watchAll({{"Keep FM", titles}, {"Band FM", others[0]}, {"Choir FM", others[1]}}, false);
    auto written = songFiles(dir.file("music"));
    ASSERT_EQ(written.size(), 1u) << "no other song written";
    ASSERT_TRUE(written.count("Keep FM/Artist - Third.mp3"));
    EXPECT_TRUE(written.at("Keep FM/Artist - Third.mp3") == reference.at("Artist - Third.mp3"))
        << "not whole from its cut";

    watchAll({{"Band FM", titles}}, false);
    EXPECT_EQ(songFiles(dir.file("music")).size(), 1u) << "kept again from another station";
    watchAll({{"Band FM", titles}}, true);
    written = songFiles(dir.file("music"));
    EXPECT_EQ(written.size(), 2u);
    EXPECT_TRUE(written.count("Band FM/Artist - Third.mp3")) << "keepWishedSongsAgain keeps it";
}

} // namespace
