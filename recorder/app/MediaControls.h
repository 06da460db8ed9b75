#pragma once

#include "recorder/app/StationList.h"

#include <QDBusObjectPath>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <string>

namespace recorder {

// The desktop's media controls for the player (MPRIS 2 on the session bus, as
// "org.mpris.MediaPlayer2.aircask"; a second Aircask adds ".instance" and its process id): GNOME's
// and KDE's controls and the keyboard's media keys play, stop and step through the saved
// stations, and show the station, its song and its picture. A radio cannot pause: Pause stops.
// A view of the station list's player; without a session bus it does nothing.
class MediaControls : public QObject {
    Q_OBJECT
public:
    struct Hooks {
        std::function<std::string()> stationToPlay; // what Play plays when nothing plays ("" none)
        std::function<void()> raise;                // shows the window; none: it cannot
        std::function<void()> quit;                 // ends the program; none: it cannot
    };
    MediaControls(StationList& list, Hooks hooks, QObject* parent = nullptr);
    ~MediaControls() override;

    // Whether it is on the bus, and by which name.
    bool registered() const { return !serviceName_.isEmpty(); }
    const QString& serviceName() const { return serviceName_; }

    // What the bus reads and calls (org.mpris.MediaPlayer2 and its Player interface).
    void play();
    void stop();
    void playPause();
    void next() { step(1); }
    void previous() { step(-1); }
    void raise();
    void quit();
    QString playbackStatus() const;
    QVariantMap metadata() const;
    double volume() const { return list_.playerStatus().volume; }
    void setVolume(double volume);
    bool canRaise() const { return static_cast<bool>(hooks_.raise); }
    bool canQuit() const { return static_cast<bool>(hooks_.quit); }
    bool canPlay() const;

private:
    void step(int by);
    void heard(const StationEvent& news);
    // Tells the bus what changed of the player's properties.
    void announce(const QVariantMap& changed);
    QString pictureFile(const std::string& picture) const;

    StationList& list_;
    Hooks hooks_;
    QString serviceName_;
    std::string lastPlayed_;
    QString lastStatus_;
    QVariantMap lastMetadata_;
};

} // namespace recorder
