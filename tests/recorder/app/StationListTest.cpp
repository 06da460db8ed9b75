// The station list without a window: stations added, renamed, removed and stored; recordings
// started and paused with their news in order; timers; what another process stores merged in;
// and one recorder per station across processes.
#include "recorder/app/StationList.h"

#include "platform/app/UserDefaults.h"
#include "tests/support/Audio.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PacedStation.h"
#include "tests/support/QtWait.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace recorder {
namespace {

using testsupport::LoopbackServer;
using testsupport::TempDir;
using testsupport::waitUntil;
using Kind = StationEvent::Kind;

const char* kindName(Kind kind) {
    static const char* const names[] = {
        "Added",        "Changed",  "Removed",           "State",      "SongStarted", "SongFinished",
        "SongSetApart", "Progress", "RecordedElsewhere", "TimerEnded", "Player"};
    return names[static_cast<int>(kind)];
}

// A settings file of its own, with no stations and songs going into the folder's "Music".
struct Settings {
    TempDir dir;
    platform::UserDefaults defaults{QString::fromStdString(dir.file("Aircask.conf"))};
    RecorderSettings settings{defaults};
    Settings() {
        settings.registerDefaults();
        defaults.setArray("stations", {});
        settings.setDownloadPath(QString::fromStdString(dir.file("Music")));
    }
    // The stations as another process reads them from the file.
    std::vector<Station> stored() const { return settings.storedStations(); }
};

// The news a list tells, as "Kind" or "Kind song" lines; progress and bare state news left out
// unless asked for.
struct News {
    std::vector<std::string> lines;
    std::vector<StationEvent> events;
    explicit News(StationList& list, bool states = false) {
        QObject::connect(&list, &StationList::news, &list, [this, states](const StationEvent& news) {
            events.push_back(news);
            if (news.kind == Kind::Progress || (news.kind == Kind::State && !states))
                return;
            lines.push_back(std::string(kindName(news.kind)) + (news.song ? " " + news.song->name : ""));
        });
    }
    bool has(const std::string& line) const { return std::find(lines.begin(), lines.end(), line) != lines.end(); }
};

Station stationAt(const std::string& address) {
    Station station;
    station.address = address;
    return station;
}

TEST(StationList, StationsAreAddedRenamedRemovedAndStored) {
    Settings home;
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    News news(list);
    const std::string id = list.add(stationAt("http://radio.example/live"));
    EXPECT_EQ(id.size(), 36u) << "a station has an id from the start";
    ASSERT_EQ(home.stored().size(), 1u);
    EXPECT_EQ(home.stored()[0].address, "http://radio.example/live");
    EXPECT_EQ(home.stored()[0].id, id);

    Station renamed = list.station(0);
    renamed.name = "Night Owl Radio";
    renamed.nameGiven = true;
    renamed.timers = parseTimers("weekly mon 06:00-09:00");
    list.update(renamed);
    EXPECT_EQ(list.stream(0)->objectForKey("stationName"), "Night Owl Radio") << "the recording has it too";
    EXPECT_EQ(home.stored()[0], renamed) << "stored as it is";
    list.update(renamed); // the same again: no news, nothing stored
    list.remove({id});
    EXPECT_EQ(list.count(), 0);
    EXPECT_TRUE(home.stored().empty());
    EXPECT_EQ(news.lines, (std::vector<std::string>{"Added", "Changed", "Removed"}));

    // Settings of before (two addresses, no id, the folder's whole path) read, get an id that is
    // stored at once, and keep every key.
    home.defaults.setArray("stations", {{{"serverURL", "http://old.example/"},
                                         {"stationName", "Old"},
                                         {"fileDir", home.dir.file("Music/Old")},
                                         {"someLaterKey", "kept"}}});
    home.defaults.synchronize();
    StationList again(home.settings, "test", nullptr, home.dir.file("locks"));
    again.load();
    ASSERT_EQ(again.count(), 1);
    EXPECT_EQ(again.station(0).givenAddress(), "http://old.example/");
    EXPECT_EQ(again.station(0).answer(), Station::Answer::Stream);
    ASSERT_EQ(home.stored().size(), 1u);
    EXPECT_EQ(home.stored()[0].id, again.station(0).id) << "the new id lasts";
    const auto keys = RecorderSettings::keysOf(home.stored()[0]);
    EXPECT_EQ(keys.at("someLaterKey"), "kept");
    EXPECT_EQ(keys.at("fileDir"), home.dir.file("Music/Old"));
}

// A station that sends two songs and then keeps the connection open.
struct TwoSongs {
    static constexpr int metaint = 1000;
    LoopbackServer server;
    TwoSongs()
        : server(
              [](int fd) {
                  LoopbackServer::readUntil(fd, "\r\n\r\n");
                  std::string body = "ICY 200 OK\r\nicy-name:Loopback FM\r\nicy-br:128\r\nicy-genre:Test\r\n"
                                     "icy-metaint:" +
                                     std::to_string(metaint) + "\r\n\r\n";
                  const char* titles[] = {"Artist - One", "", "Artist - Two", "", "", "Artist - Three"};
                  for (const char* title : titles)
                      body +=
                          std::string(metaint, 'a') + (*title ? testsupport::titleBlock(title) : std::string(1, '\0'));
                  LoopbackServer::sendAll(fd, body);
                  LoopbackServer::readAll(fd);
              },
              3) {}
    std::string url() const { return "http://127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

TEST(StationList, RecordingTellsItsSongsInOrderAndKeepsWhatItLearned) {
    Settings home;
    home.defaults.setObject("cutWindowBefore", 0);
    home.defaults.setObject("cutWindowAfter", 0);
    home.defaults.setObject("skippedTitles", QStringList{"*Two"}); // set apart
    TwoSongs station;
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    const std::string id = list.add(stationAt(station.url()));
    News news(list);
    list.record({id});
    EXPECT_TRUE(list.isRecording(0));
    ASSERT_TRUE(waitUntil([&] { return news.has("SongStarted Artist - Three.mp3"); }));
    list.pause({id});
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0) && news.has("SongFinished Artist - Three.mp3"); }));
    // What the station told of itself came as a change; the songs came in order.
    EXPECT_TRUE(news.has("Changed"));
    std::erase(news.lines, "Changed");
    EXPECT_EQ(news.lines,
              (std::vector<std::string>{"SongStarted Artist - One.mp3", "SongFinished Artist - One.mp3",
                                        "SongStarted Artist - Two.mp3", "SongSetApart Artist - Two.mp3",
                                        "SongStarted Artist - Three.mp3", "SongFinished Artist - Three.mp3"}));
    // The first song of the connection and the one the pause ended are incomplete; the second is whole.
    const auto finished = [&](const std::string& name) {
        for (const auto& event : news.events)
            if ((event.kind == Kind::SongFinished || event.kind == Kind::SongSetApart) && event.song->name == name)
                return *event.song;
        return SongRecord{};
    };
    EXPECT_TRUE(finished("Artist - One.mp3").incomplete && finished("Artist - One.mp3").first);
    EXPECT_FALSE(finished("Artist - Two.mp3").incomplete);
    EXPECT_EQ(finished("Artist - Two.mp3").skipped.kind, SkipReason::Kind::TitleMatches);
    EXPECT_TRUE(finished("Artist - Three.mp3").incomplete && finished("Artist - Three.mp3").cutShort);
    // What the station told of itself is the station's now, and stored.
    EXPECT_EQ(list.station(0).name, "Loopback FM");
    EXPECT_EQ(list.station(0).bitRate, "128");
    EXPECT_EQ(list.station(0).streamAddress, station.url()) << "its address answered with audio";
    EXPECT_EQ(list.station(0).folder, "Loopback FM");
    ASSERT_EQ(home.stored().size(), 1u);
    EXPECT_EQ(home.stored()[0].name, "Loopback FM");
    EXPECT_EQ(home.stored()[0].genre, "Test");
    EXPECT_EQ(list.folderOf(0), home.dir.file("Music/Loopback FM"));
    station.server.stopAccepting();
}

// The title offset: the choice as the user set it, and the offset a recording learned (the
// song writer keeps it in the recording's descriptor), stored with the station; a new address
// forgets the learned one, for the recording too.
TEST(StationList, TheTitleOffsetIsStoredAndANewAddressForgetsWhatWasLearned) {
    Settings home;
    TwoSongs station;
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    const std::string id = list.add(stationAt(station.url()));
    Station chosen = list.station(0);
    chosen.titleOffset = {TitleOffsetChoice::Mode::Set, -20.5};
    list.update(chosen);
    ASSERT_EQ(home.stored().size(), 1u);
    EXPECT_EQ(home.stored()[0].titleOffset, chosen.titleOffset);
    EXPECT_EQ(RecorderSettings::keysOf(home.stored()[0]).at("titleOffset"), "-20.5");
    chosen.titleOffset = {};
    list.update(chosen);
    EXPECT_EQ(RecorderSettings::keysOf(home.stored()[0]).count("titleOffset"), 0u) << "learning is the default";

    list.stream(0)->descriptor()->setObject(SongWriter::learnedTitleOffsetKey, "34.6");
    list.record({id});
    ASSERT_TRUE(waitUntil([&] { return list.station(0).learnedTitleOffset.has_value(); }));
    list.pause({id});
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0); }));
    EXPECT_DOUBLE_EQ(*list.station(0).learnedTitleOffset, 34.6);
    ASSERT_TRUE(home.stored()[0].learnedTitleOffset);
    EXPECT_DOUBLE_EQ(*home.stored()[0].learnedTitleOffset, 34.6);

    Station moved = list.station(0);
    moved.setAddress("http://elsewhere.example/live");
    list.update(moved);
    EXPECT_FALSE(home.stored()[0].learnedTitleOffset);
    EXPECT_FALSE(list.stream(0)->objectForKey(SongWriter::learnedTitleOffsetKey)) << "the recording forgets it too";
    station.server.stopAccepting();
}

// Timers start a station at their start and pause it at their end, with the news of it.
TEST(StationList, TimersStartAndPauseStations) {
    Settings home;
    TwoSongs station;
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    Station timed = stationAt(station.url());
    timed.timers = parseTimers("once 2026-12-24 20:00-22:00");
    const std::string id = list.add(timed);
    QDateTime now(QDate(2026, 12, 24), QTime(19, 59));
    list.setClock([&] { return now; });
    News news(list);
    list.followTimers(true);
    EXPECT_FALSE(list.isRecording(0));
    now = QDateTime(QDate(2026, 12, 24), QTime(20, 0));
    list.lookAtTimers();
    EXPECT_TRUE(list.isRecording(0));
    now = QDateTime(QDate(2026, 12, 24), QTime(22, 0));
    list.lookAtTimers();
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0); }));
    EXPECT_TRUE(news.has("TimerEnded"));
    station.server.stopAccepting();
}

// What another Aircask stores meanwhile (a timer added, a station renamed or added) holds: this
// list takes it in and its own next store keeps it; what this list changed wins for its fields.
TEST(StationList, WhatAnotherProcessStoredIsKept) {
    Settings home;
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    const std::string one = list.add(stationAt("http://one.example/"));
    const std::string two = list.add(stationAt("http://two.example/"));
    {
        // Another process: a timer for the first, a new name for the second, a third station.
        platform::UserDefaults elsewhere(home.defaults.settings().fileName());
        RecorderSettings other(elsewhere);
        auto stations = other.stations();
        stations[0].timers = parseTimers("weekly sat 10:00-11:00");
        stations[1].name = "Renamed Elsewhere";
        stations[1].nameGiven = true;
        stations.push_back(stationAt("http://three.example/"));
        stations.back().id = "third";
        other.storeStations(stations);
        elsewhere.synchronize();
    }
    // This list changes the first station's address and stores: the timer stays.
    Station moved = list.station(0);
    moved.setAddress("http://one.example/moved");
    News news(list);
    list.update(moved);
    const auto stored = home.stored();
    ASSERT_EQ(stored.size(), 3u);
    EXPECT_EQ(stored[0].address, "http://one.example/moved");
    EXPECT_EQ(timersText(stored[0].timers), "weekly sat 10:00-11:00") << "the other process's timer was lost";
    EXPECT_EQ(stored[1].name, "Renamed Elsewhere");
    EXPECT_EQ(stored[2].id, "third");
    // And this list has them too.
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(timersText(list.station(list.rowOf(one)).timers), "weekly sat 10:00-11:00");
    EXPECT_EQ(list.station(list.rowOf(two)).name, "Renamed Elsewhere");
    EXPECT_TRUE(news.has("Added"));

    // Removed elsewhere: gone here once taken in.
    {
        platform::UserDefaults elsewhere(home.defaults.settings().fileName());
        RecorderSettings other(elsewhere);
        auto stations = other.stations();
        stations.erase(stations.begin() + 1);
        other.storeStations(stations);
        elsewhere.synchronize();
    }
    list.takeInStored();
    EXPECT_EQ(list.rowOf(two), -1);
    EXPECT_EQ(list.count(), 2);

    // What a recording learned (the station's name, told as it connected) and the list has not
    // heard yet survives taking in another process's change: the recording keeps it, and so does
    // the list.
    list.stream(list.rowOf(one))->descriptor()->setObject("stationName", "Told FM");
    {
        platform::UserDefaults elsewhere(home.defaults.settings().fileName());
        RecorderSettings other(elsewhere);
        auto stations = other.stations();
        stations[0].timers = parseTimers("weekly sun 10:00-11:00");
        other.storeStations(stations);
        elsewhere.synchronize();
    }
    list.takeInStored();
    EXPECT_EQ(list.stream(list.rowOf(one))->objectForKey("stationName"), "Told FM");
    EXPECT_EQ(list.station(list.rowOf(one)).name, "Told FM");
    EXPECT_EQ(timersText(list.station(list.rowOf(one)).timers), "weekly sun 10:00-11:00");
}

// A station another process records is refused, saying who records it; once that process is
// gone (killed, leaving no chance to clean up), it records here.
TEST(StationList, AStationRecordedByAnotherProcessIsRefusedUntilItIsGone) {
    Settings home;
    TwoSongs station;
    const std::string locks = home.dir.file("locks");
    StationList list(home.settings, "the Aircask window", nullptr, locks);
    list.load();
    const std::string id = list.add(stationAt(station.url()));
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) { // the other Aircask: holds the station's lock until it is killed
        auto lock = RecordingLock::take(locks, id, "aircask run-schedules");
        const char held = std::holds_alternative<RecordingLock>(lock) ? 'y' : 'n';
        (void)::write(ready[1], &held, 1);
        for (;;)
            ::pause();
    }
    char held = 0;
    ASSERT_EQ(::read(ready[0], &held, 1), 1);
    ASSERT_EQ(held, 'y');
    News news(list);
    list.record({id});
    EXPECT_FALSE(list.isRecording(0)) << "recorded twice";
    ASSERT_EQ(news.lines, std::vector<std::string>{"RecordedElsewhere"});
    const RecordingLock::Holder expected{"aircask run-schedules", static_cast<long>(other)};
    EXPECT_EQ(news.events.back().holder, expected);
    EXPECT_EQ(list.recordedElsewhere(0), expected) << "shown as recorded elsewhere";

    ::kill(other, SIGKILL);
    ::waitpid(other, nullptr, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    EXPECT_EQ(RecordingLock::holder(locks, id), std::nullopt) << "a stale lock outlived its process";
    list.record({id});
    EXPECT_TRUE(list.isRecording(0));
    EXPECT_EQ(list.recordedElsewhere(0), std::nullopt);
    // This process holds it now: taking it again in this process shares it rather than refuse.
    EXPECT_TRUE(std::holds_alternative<RecordingLock>(RecordingLock::take(locks, id, "again")));
    list.pause({id});
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0); }));
    EXPECT_EQ(RecordingLock::holder(locks, id), std::nullopt);
    station.server.stopAccepting();
}

// The player: a station not running is listened to (its one connection, no song written) and
// stops with the player; a recording station plays from its own connection and records on after
// the player stops; no sound server stops the player with a problem and leaves the recording be.
TEST(StationList, ThePlayerListensThroughTheRecordingsOwnConnection) {
    Settings home;
    testsupport::PacedStation station(home.dir.path());
    StationList list(home.settings, "test", nullptr, home.dir.file("locks"));
    list.load();
    const std::string id = list.add(stationAt(station.url()));
    News news(list);
    {
        testsupport::SoundServer sound(home.dir.file("pulse"));
        ::setenv("PULSE_SERVER", sound.address().c_str(), 1);
        list.setVolume(0.5);
        list.play(id);
        EXPECT_EQ(list.playerStatus().stationId, id);
        EXPECT_EQ(list.keeping(0), Keeping::Asked) << "listened to, not recorded";
        ASSERT_TRUE(waitUntil([&] { return list.playerStatus().sounding; }, 15000));
        EXPECT_EQ(list.playerStatus().volume, 0.5);
        ASSERT_TRUE(waitUntil([&] { return list.playerStatus().song.title == "Artist - Paced"; }, 15000));
        EXPECT_TRUE(news.has("Player"));
        list.stopPlaying();
        EXPECT_EQ(list.playerStatus().stationId, "");
        ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0); })) << "it stops with the player";
        EXPECT_EQ(station.connections.load(), 1);
        EXPECT_FALSE(std::filesystem::exists(home.dir.file("Music/Paced FM/Artist - Paced.mp3")));

        list.record({id});
        ASSERT_TRUE(waitUntil([&] { return news.has("SongStarted Artist - Paced.mp3"); }, 15000));
        list.play(id);
        ASSERT_TRUE(waitUntil([&] { return list.playerStatus().sounding; }, 15000));
        EXPECT_EQ(station.connections.load(), 2) << "the recording's connection plays";
        list.stopPlaying();
        EXPECT_TRUE(list.isRecording(0)) << "the recording goes on";
    }
    // The sound server is gone: the player stops with a problem; the recording goes on.
    ::setenv("PULSE_SERVER", ("unix:" + home.dir.file("none")).c_str(), 1);
    news.lines.clear();
    list.play(id);
    ASSERT_TRUE(waitUntil([&] { return list.playerStatus().problem.has_value(); }, 15000));
    ::unsetenv("PULSE_SERVER");
    EXPECT_EQ(list.playerStatus().problem, PlayerProblem::NoSoundServer);
    EXPECT_EQ(list.playerStatus().stationId, "");
    EXPECT_TRUE(list.isRecording(0));
    EXPECT_EQ(list.keeping(0), Keeping::Every);
    list.pause({id});
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0); }));
    station.server.stopAccepting();
}

} // namespace
} // namespace recorder
