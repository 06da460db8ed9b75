// The desktop's media controls, as the desktop sees them: under a session bus of the test's own
// (dbus-run-session), the real playerctl reads the player's state and metadata, follows its
// changes, and plays, stops, steps and sets the volume; the sound goes to a real PulseAudio.
#include "recorder/app/MediaControls.h"

#include "platform/app/UserDefaults.h"
#include "tests/support/PacedStation.h"
#include "tests/support/QtWait.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempDir.h"

#include <QProcess>

#include <gtest/gtest.h>

namespace recorder {
namespace {

using testsupport::waitUntil;

// playerctl run to its end while the event loop answers its calls; its output, trimmed.
QString playerctl(const QStringList& arguments) {
    QProcess process;
    process.start("playerctl", QStringList{"--player=aircask"} + arguments);
    EXPECT_TRUE(waitUntil([&] { return process.state() == QProcess::NotRunning; }, 20000))
        << arguments.join(" ").toStdString();
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

Station named(const std::string& name, const std::string& address) {
    Station station;
    station.address = address;
    station.name = name;
    station.nameGiven = true;
    return station;
}

TEST(MediaControls, TheDesktopSeesWhatPlaysAndControlsIt) {
    testsupport::TempDir dir;
    platform::UserDefaults defaults(QString::fromStdString(dir.file("Aircask.conf")));
    RecorderSettings settings(defaults);
    settings.registerDefaults();
    defaults.setArray("stations", {});
    settings.setDownloadPath(QString::fromStdString(dir.file("Music")));
    testsupport::SoundServer sound(dir.file("pulse"));
    ::setenv("PULSE_SERVER", sound.address().c_str(), 1);
    testsupport::PacedStation station(dir.path());

    StationList list(settings, "test", nullptr, dir.file("locks"));
    list.load();
    const std::string jazz = list.add(named("Jazz Corner", station.url()));
    const std::string soul = list.add(named("Soul Kitchen", station.url() + "2"));
    bool raised = false;
    MediaControls controls(list, {[&] { return jazz; }, [&] { raised = true; }, {}});
    ASSERT_TRUE(controls.registered());
    EXPECT_EQ(controls.serviceName(), "org.mpris.MediaPlayer2.aircask");

    // The desktop follows the state as it changes (PropertiesChanged), not by asking again.
    QProcess follow;
    QString followed;
    QObject::connect(&follow, &QProcess::readyReadStandardOutput, [&] { followed += follow.readAllStandardOutput(); });
    follow.start("playerctl", {"--player=aircask", "--follow", "status"});
    ASSERT_TRUE(waitUntil([&] { return followed.contains("Stopped"); }, 15000)) << followed.toStdString();
    EXPECT_EQ(playerctl({"status"}), "Stopped");

    // PlayPause plays the station the window would (the selected one).
    playerctl({"play-pause"});
    ASSERT_TRUE(waitUntil([&] { return list.playerStatus().sounding; }, 15000));
    EXPECT_EQ(list.playerStatus().stationId, jazz);
    ASSERT_TRUE(waitUntil([&] { return list.playerStatus().song.title == "Artist - Paced"; }, 15000));
    EXPECT_EQ(playerctl({"status"}), "Playing");
    EXPECT_EQ(playerctl({"metadata", "--format", "{{xesam:artist}}|{{xesam:title}}|{{xesam:album}}"}),
              "Artist|Paced|Jazz Corner");

    // Next goes to the next saved station; the volume is the player's.
    playerctl({"next"});
    EXPECT_EQ(list.playerStatus().stationId, soul);
    ASSERT_TRUE(waitUntil([&] { return playerctl({"metadata", "xesam:album"}) == "Soul Kitchen"; }, 15000));
    playerctl({"volume", "0.3"});
    EXPECT_DOUBLE_EQ(list.playerStatus().volume, 0.3);
    EXPECT_EQ(playerctl({"volume"}).toDouble(), 0.3);

    // PlayPause again stops it; a radio that is stopped stops its listening too.
    playerctl({"play-pause"});
    EXPECT_EQ(list.playerStatus().stationId, "");
    EXPECT_EQ(playerctl({"status"}), "Stopped");
    ASSERT_TRUE(waitUntil([&] { return !list.isRecording(0) && !list.isRecording(1); }));
    // Raise shows the window when there is one.
    QProcess::execute("dbus-send", {"--session", "--type=method_call", "--dest=org.mpris.MediaPlayer2.aircask",
                                    "/org/mpris/MediaPlayer2", "org.mpris.MediaPlayer2.Raise"});
    EXPECT_TRUE(waitUntil([&] { return raised; }, 5000));

    // What the desktop was told, as it happened: stopped, playing, stopped.
    ASSERT_TRUE(waitUntil([&] { return followed.count("Stopped") >= 2; }, 10000)) << followed.toStdString();
    EXPECT_EQ(followed.split('\n', Qt::SkipEmptyParts), (QStringList{"Stopped", "Playing", "Stopped"}));
    follow.kill();
    follow.waitForFinished();
    ::unsetenv("PULSE_SERVER");
    station.server.stopAccepting();
}

} // namespace
} // namespace recorder
