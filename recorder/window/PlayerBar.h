#pragma once

#include "recorder/app/StationList.h"

#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QSlider;
class QToolButton;

namespace recorder {

// The player at the bottom of the window: the station playing, its song and picture, Play/Stop,
// mute, volume, and Keep This Song / Keep Previous Song for a station listened to. A view of the
// station list's player; what it says of a problem or a kept song is what happened.
class PlayerBar : public QWidget {
    Q_OBJECT
public:
    // `selectedStation` answers the station Play plays when none does ("" when none is selected).
    PlayerBar(StationList& list, std::function<std::string()> selectedStation, QWidget* parent = nullptr);

    // Plays the selected station, or stops the one playing. `selected`: as Space does, the
    // selected station plays instead of another that plays; as the Stop button does otherwise.
    void playOrStop(bool selected = true);
    void keepThisSong();
    void keepPreviousSong();
    void toggleMute();
    // Brings the bar in line with the list's player (it follows the list's news by itself).
    void refresh();

private:
    void keep(SongWriter::Keep which);
    void heard(const StationEvent& news);
    void say(const QString& text);

    StationList& list_;
    std::function<std::string()> selectedStation_;
    QLabel* picture_;
    QLabel* station_;
    QLabel* song_;
    QLabel* message_;
    QToolButton* play_;
    QToolButton* mute_;
    QSlider* volume_;
    QToolButton* keep_;
    QToolButton* keepPrevious_;
    std::string pictureShown_;
    std::string keptFrom_; // the station a song was last asked of
};

} // namespace recorder
