// The parts of a station's recording on their own: the connection against a station on
// loopback, the song writer on a folder, and the ICY reader over two connections, one that joins
// the one before (the server's burst repeats its end) and one after a gap.
#include "platform/core/Files.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/StationConnection.h"
#include "recorder/engine/StationReader.h"
#include "tests/support/Audio.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

using namespace recorder;
using testsupport::LoopbackServer;
using testsupport::readFile;
using testsupport::TempDir;
using namespace std::chrono_literals;

namespace {

constexpr int metaint = 4000;

// Audio blocks of `metaint` bytes with the title after the first; the last block may be short.
std::string passes(const std::string& audio, const std::string& title) {
    std::string out;
    for (std::size_t at = 0; at < audio.size(); at += metaint) {
        const std::string block = audio.substr(at, metaint);
        out += block;
        if (block.size() < std::size_t(metaint))
            break;
        out += at == 0 ? testsupport::titleBlock(title) : std::string(1, '\0');
    }
    return out;
}

// A station whose connections each send their own bytes after the header, then close.
struct Station {
    std::atomic<int> connection{0};
    LoopbackServer server;
    explicit Station(std::vector<std::string> sends, std::string header = {})
        : server(
              [this, sends, header](int fd) {
                  LoopbackServer::readUntil(fd, "\r\n\r\n");
                  const std::string head = header.empty() ? "ICY 200 OK\r\nicy-name:Parts FM\r\nicy-genre:Test\r\n"
                                                            "icy-br:128\r\nicy-url:http://parts.example/\r\n"
                                                            "icy-metaint:" +
                                                                std::to_string(metaint) + "\r\n\r\n"
                                                          : header;
                  LoopbackServer::sendAll(fd, head + sends[static_cast<std::size_t>(connection++)]);
              },
              static_cast<int>(sends.size())) {}
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

TEST(StationConnection, ReadsWhatTheStationSaysOfItselfAndItsAudio) {
    Station station({std::string(3 * metaint, 'a')});
    auto descriptor = StationDescriptor::make({{"address", station.url()}});
    std::atomic<bool> stop{false};
    int connecting = 0;
    StationConnection connection(
        descriptor, [&] { return stop.load(); }, [&] { ++connecting; });
    connection.open(5);
    EXPECT_GE(connecting, 1);
    EXPECT_EQ(connection.audioKind(), AudioKind::Mp3);
    EXPECT_EQ(connection.metadataInterval(), metaint);
    EXPECT_EQ(connection.host(), "127.0.0.1");
    // What it said of itself, and what its address turned out to be: a stream.
    const auto values = descriptor->values();
    EXPECT_EQ(values.at("stationName"), "Parts FM");
    EXPECT_EQ(values.at("stationGenre"), "Test");
    EXPECT_EQ(values.at("stationBitRate"), "128");
    EXPECT_EQ(values.at("stationURL"), "http://parts.example/");
    EXPECT_EQ(values.at("serverURL"), station.url());
    EXPECT_EQ(values.count("playlistURL"), 0u);
    net::Bytes block;
    EXPECT_TRUE(connection.readBlock(metaint, block));
    EXPECT_EQ(block.size(), std::size_t(metaint));
    EXPECT_FALSE(connection.readBlock(3 * metaint, block)) << "the station closed before";
    EXPECT_EQ(block.size(), std::size_t(2 * metaint)) << "what came before the close is kept";
    station.server.join();
}

// A station's one address that answers with a playlist is its playlist from then on; the
// playlist's first entry that answers is recorded, named by the playlist's title.
TEST(StationConnection, AnAddressThatAnswersWithAPlaylistIsItsPlaylist) {
    Station stream({std::string(metaint, 'a')}, "ICY 200 OK\r\nicy-metaint:4000\r\n\r\n");
    Station playlist({"[playlist]\nFile1=http://127.0.0.1:1/gone\nTitle1=Gone\nFile2=" + stream.url() +
                      "\nTitle2=Night Owl Radio\n"},
                     "HTTP/1.0 200 OK\r\nContent-Type: audio/x-scpls\r\n\r\n");
    auto descriptor = StationDescriptor::make({{"address", playlist.url()}});
    StationConnection connection(descriptor, [] { return false; });
    connection.open(5);
    EXPECT_EQ(descriptor->objectForKey("playlistURL"), playlist.url());
    EXPECT_EQ(descriptor->objectForKey("serverURL"), stream.url()) << "the entry that answered";
    EXPECT_EQ(descriptor->objectForKey("stationName"), "Night Owl Radio");
    playlist.server.join();
    stream.server.join();
}

// The writer's songs: a finished one moves into the station's folder, the first of a connection
// and one the end cut short stay in "incomplete"; one the rules name goes into "skipped" with its
// reason beside it, which a later run reads back. A second look reads only what changed.
TEST(SongWriter, FinishedSongsMoveAndPartialOnesStay) {
    TempDir dir;
    auto descriptor = StationDescriptor::make({{"stationName", "Parts FM"}});
    const std::string folder = dir.file("Parts FM");
    std::uint64_t version = 0;
    {
        SongWriter writer(descriptor, dir.path());
        writer.setSkipRules({0, {"*Jingle*"}});
        writer.createDirectories();
        const auto write = [&](const std::string& bytes) {
            writer.writeAudio(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
        };
        writer.startSong("Artist - One");
        write("1111");
        writer.startSong("Artist - Two");
        write("22");
        writer.startSong("Station Jingle");
        write("3");
        writer.startSong("Artist - Four");
        write("4444");
        const auto before = writer.records();
        version = before.version;
        write("44");
        const auto changed = writer.records(version);
        ASSERT_EQ(changed.songs.size(), 1u) << "only the song that grew";
        EXPECT_EQ(changed.songs[0].bytes, 6u);
        writer.endRecording(/*cutShort=*/true);

        const auto songs = writer.records().songs;
        ASSERT_EQ(songs.size(), 4u);
        EXPECT_EQ(songs[0].path, folder + "/incomplete/Artist - One.mp3");
        EXPECT_TRUE(songs[0].first && songs[0].incomplete && !songs[0].cutShort);
        EXPECT_EQ(songs[1].path, folder + "/Artist - Two.mp3");
        EXPECT_FALSE(songs[1].incomplete || songs[1].first || songs[1].cutShort);
        EXPECT_EQ(songs[2].path, folder + "/skipped/Station Jingle.mp3");
        EXPECT_EQ(songs[2].skipped, (SkipReason{SkipReason::Kind::TitleMatches, 0, "*Jingle*"}));
        EXPECT_EQ(songs[3].path, folder + "/incomplete/Artist - Four.mp3");
        EXPECT_TRUE(songs[3].cutShort && songs[3].incomplete && !songs[3].current);
        EXPECT_EQ(readFile(songs[3].path), "444444");
    }
    // A later run lists them, the skipped one with its reason.
    SongWriter later(descriptor, dir.path());
    later.listExistingSongs();
    const auto listed = later.records().songs;
    ASSERT_EQ(listed.size(), 4u);
    for (const auto& song : listed)
        if (song.name == "Station Jingle.mp3")
            EXPECT_EQ(song.skipped.kind, SkipReason::Kind::TitleMatches);
        else
            EXPECT_FALSE(song.skipped.skipped()) << song.name;
}

// The ICY reader over two connections of one recording, as the stream drives it.
struct Recording {
    TempDir dir;
    std::shared_ptr<StationDescriptor> descriptor;
    std::atomic<bool> stop{false};
    SongWriter writer;
    StationConnection connection;
    OverlapTrimmer trimmer;
    ReadContext context;
    explicit Recording(const std::string& url)
        : descriptor(StationDescriptor::make({{"serverURL", url}})), writer(descriptor, dir.path()),
          connection(descriptor, [this] { return stop.load(); }), context{
                                                                      connection,
                                                                      writer,
                                                                      trimmer,
                                                                      [this] { return stop.load(); },
                                                                      [] {},
                                                                      [](const StreamNotice&) {},
                                                                      [](std::chrono::milliseconds) { return true; }} {
        writer.setCutWindow(0, 0);
    }
    // Reads `connections` connections to their lost end, and ends the recording.
    void run(int connections) {
        auto reader = makeIcyReader(context);
        bool recorded = false;
        for (int i = 0; i < connections; ++i) {
            if (i > 0)
                trimmer.reconnected();
            connection.open(5);
            writer.createDirectories();
            EXPECT_THROW(reader->read(recorded), ConnectionLost);
        }
        reader->end();
        EXPECT_TRUE(recorded);
    }
};

TEST(IcyReader, ASongGoesOnInItsFileWhenTheNextConnectionJoinsTheOneBefore) {
    TempDir audioDir;
    const std::string mp3 = testsupport::encodeMp3({{6.0, 440}}, 128, audioDir.path());
    const std::string before = mp3.substr(0, 10 * metaint), after = mp3.substr(10 * metaint, 6 * metaint);
    const std::string burst = before.substr(before.size() - 3 * metaint); // the server's last seconds
    Station station({passes(before, "Artist - Long"), passes(burst + after, "Artist - Long")});
    Recording recording(station.url());
    recording.run(2);
    const auto songs = recording.writer.records().songs;
    ASSERT_EQ(songs.size(), 1u) << "the song was split at the lost connection";
    EXPECT_TRUE(readFile(songs[0].path) == before + after) << "audio lost or the burst written twice";
    EXPECT_TRUE(songs[0].first && songs[0].cutShort);
    station.server.join();
}

// Recorded, or watched with the song wished (kept from the time-shift): the same two songs,
// never one spliced across the gap.
TEST(IcyReader, ARealGapEndsTheSongCutShortAndTheNextBeginsFromTheMiddle) {
    TempDir audioDir;
    const std::string mp3 = testsupport::encodeMp3({{6.0, 440}}, 128, audioDir.path());
    const std::string before = mp3.substr(0, 8 * metaint), later = mp3.substr(12 * metaint, 6 * metaint);
    for (const Keeping keeping : {Keeping::Every, Keeping::Wished}) {
        SCOPED_TRACE(keeping == Keeping::Every ? "recorded" : "watched");
        Station station({passes(before, "Artist - Long"), passes(later, "Artist - Long")});
        Recording recording(station.url());
        recording.writer.setKeeping(keeping);
        recording.writer.setTimeShift(recording.dir.file("cache"), 30);
        recording.writer.setWishes({{"*long"}, false});
        recording.run(2);
        const auto songs = recording.writer.records().songs;
        ASSERT_EQ(songs.size(), 2u) << "audio with a gap in it was written as one song";
        EXPECT_TRUE(readFile(songs[0].path) == before);
        EXPECT_TRUE(songs[0].cutShort && songs[0].incomplete) << "cut short by the gap";
        EXPECT_TRUE(readFile(songs[1].path) == later);
        EXPECT_TRUE(songs[1].first) << "recorded from the middle";
        EXPECT_EQ(songs[1].name, "Artist - Long (2).mp3");
        station.server.join();
    }
}

} // namespace
