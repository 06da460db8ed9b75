/*
 * Shows the station list's player and passes the user's wishes back to it. Clicks and slider moves
 * call the list, the list answers with news, and the news handler puts out messages and redraws
 * the bar from the player's current status. The list is held by reference and must outlive the
 * bar. A message stays in its own label until another replaces or clears it; redrawing leaves it
 * alone.
 */
#include "recorder/window/PlayerBar.h"

#include "recorder/words/StationWords.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

namespace recorder {

PlayerBar::PlayerBar(StationList& list, std::function<std::string()> selectedStation, QWidget* parent)
    : QWidget(parent), list_(list), selectedStation_(std::move(selectedStation)) {
    setObjectName("playerBar");
    picture_ = new QLabel(this);
    picture_->setObjectName("playerPicture");
    picture_->setFixedSize(40, 40);
    picture_->setScaledContents(true);
    picture_->hide();
    station_ = new QLabel(this);
    station_->setObjectName("playerStation");
    QFont bold = station_->font();
    bold.setBold(true);
    station_->setFont(bold);
    song_ = new QLabel(this);
    song_->setObjectName("playerSong");
    song_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    message_ = new QLabel(this);
    message_->setObjectName("playerMessage");
    message_->setWordWrap(true);
    message_->hide();

    const auto button = [this](const char* name, const QString& text, const QString& tip) {
        auto* b = new QToolButton(this);
        b->setObjectName(name);
        b->setText(text);
        b->setToolTip(tip);
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    play_ = button("playerPlay", tr("Play"), tr("Play the selected station (Space)"));
    mute_ = button("playerMute", tr("Mute"), tr("Silence the player; the volume is kept"));
    mute_->setCheckable(true);
    volume_ = new QSlider(Qt::Horizontal, this);
    volume_->setObjectName("playerVolume");
    volume_->setRange(0, 100);
    // The list's volume runs from 0 to 1 and the slider from 0 to 100, so 0.5 shows as 50. It is
    // set before valueChanged is connected below, so opening the bar does not write the volume
    // back.
    volume_->setValue(static_cast<int>(list_.playerStatus().volume * 100));
    volume_->setFixedWidth(110);
    volume_->setToolTip(tr("Volume"));
    volume_->setAccessibleName(tr("Volume"));
    keep_ = button("playerKeep", tr("Keep This Song"),
                   tr("Save the song playing now, from its start, into the station's folder when it ends"));
    keepPrevious_ = button("playerKeepPrevious", tr("Keep Previous Song"),
                           tr("Save the song before this one into the station's folder"));

    auto* words = new QVBoxLayout;
    words->setSpacing(0);
    words->addWidget(station_);
    words->addWidget(song_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(picture_);
    row->addLayout(words, 1);
    row->addWidget(play_);
    row->addWidget(mute_);
    row->addWidget(volume_);
    row->addSpacing(12);
    row->addWidget(keep_);
    row->addWidget(keepPrevious_);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 4, 8, 4);
    column->addLayout(row);
    column->addWidget(message_);

    connect(play_, &QToolButton::clicked, this, [this] { playOrStop(/*selected=*/false); });
    // clicked is not emitted by setChecked() or toggle(), so refresh() can follow the list's mute
    // state without sending it back.
    connect(mute_, &QToolButton::clicked, this, [this](bool on) { list_.setMuted(on); });
    connect(volume_, &QSlider::valueChanged, this, [this](int value) { list_.setVolume(value / 100.0); });
    connect(keep_, &QToolButton::clicked, this, [this] { keepThisSong(); });
    connect(keepPrevious_, &QToolButton::clicked, this, [this] { keepPreviousSong(); });
    connect(&list_, &StationList::news, this, [this](const StationEvent& news) { heard(news); });
    refresh();
}

// With station A playing and B selected, the button stops A while Space goes on to play B; with A
// or nothing selected, both stop A. With nothing playing, both play the selection, or ask for one
// if there is none.
void PlayerBar::playOrStop(bool selected) {
    const std::string playing = list_.playerStatus().stationId;
    const std::string id = selectedStation_();
    // The Stop button stops; Space stops the selected station, or plays it instead of another.
    if (!playing.empty() && (!selected || id.empty() || id == playing)) {
        list_.stopPlaying();
        say({});
        return;
    }
    if (id.empty()) {
        say(tr("Select a station to play."));
        return;
    }
    say({});
    list_.play(id);
}

void PlayerBar::keepThisSong() { keep(SongWriter::Keep::Current); }

void PlayerBar::keepPreviousSong() { keep(SongWriter::Keep::Previous); }

// Which station is meant is settled by what plays, not by what is selected; with nothing playing
// there is no song to ask for.
void PlayerBar::keep(SongWriter::Keep which) {
    const PlayerStatus status = list_.playerStatus();
    if (status.stationId.empty())
        return;
    list_.keep(status.stationId, which);
    // Remembered because the song may finish after the player has stopped or moved to another
    // station; heard() can still report it then.
    keptFrom_ = status.stationId;
    if (which == SongWriter::Keep::Previous)
        say(tr("The previous song is being saved into the station's folder."));
    else if (status.song.title.empty())
        say(tr("The song playing now will be saved into the station's folder when it ends."));
    else
        say(tr("\u201c%1\u201d will be saved into the station's folder when it ends.")
                .arg(QString::fromStdString(status.song.title)));
}

void PlayerBar::toggleMute() {
    mute_->toggle();
    // toggle() does not emit clicked, so the list has to be told here.
    list_.setMuted(mute_->isChecked());
}

void PlayerBar::say(const QString& text) {
    message_->setText(text);
    message_->setVisible(!text.isEmpty());
}

void PlayerBar::heard(const StationEvent& news) {
    const PlayerStatus status = list_.playerStatus();
    // Only a problem that left the player without a station is told here, so the station concerned
    // is taken from the news, not from the status. Its row may be gone from the list, hence the
    // check before asking about it. The added sentence makes clear that only the listening has
    // ended.
    if (news.kind == StationEvent::Kind::Player && status.problem && status.stationId.empty()) {
        const int row = list_.rowOf(news.stationId);
        say(row >= 0 && list_.isRecording(row) && list_.keeping(row) == Keeping::Every
                ? tr("%1 The station is still being recorded.").arg(StationWords::playerProblem(*status.problem))
                : StationWords::playerProblem(*status.problem));
    }
    // A song kept because it was asked for (while it played, or as the player stopped): it is in the
    // station's folder now.
    if (news.kind == StationEvent::Kind::SongFinished && news.song &&
        (news.stationId == status.stationId || news.stationId == keptFrom_) &&
        list_.keeping(list_.rowOf(news.stationId)) == Keeping::Asked)
        say(news.song->incomplete
                ? tr("Saved \u201c%1\u201d. %2.")
                      .arg(StationWords::songTitle(news.song->name), StationWords::songPart(*news.song))
                : tr("Saved \u201c%1\u201d in the station's folder.").arg(StationWords::songTitle(news.song->name)));
    if (news.kind == StationEvent::Kind::Player || news.kind == StationEvent::Kind::State ||
        news.kind == StationEvent::Kind::Removed || news.kind == StationEvent::Kind::Changed)
        refresh();
}

// Draws from the player's status as it is now, so it can be called at any time and as often as
// wished. A station without a row in the list counts as not playing.
void PlayerBar::refresh() {
    const PlayerStatus status = list_.playerStatus();
    const int row = list_.rowOf(status.stationId);
    const bool playing = row >= 0;
    play_->setText(playing ? tr("Stop") : tr("Play"));
    play_->setToolTip(playing ? tr("Stop playing (Space)") : tr("Play the selected station (Space)"));
    // This follows a change made elsewhere; it emits toggled but not clicked, so the list is not
    // called back.
    mute_->setChecked(status.muted);
    if (!playing) {
        station_->setText(tr("Not playing"));
        song_->setText(tr("Select a station and press Play to listen to it."));
    } else {
        station_->setText(StationWords::stationName(list_.station(row)));
        song_->setText(status.song.title.empty() ? (status.sounding ? tr("Playing") : tr("Connecting\u2026"))
                                                 : QString::fromStdString(status.song.title));
    }
    // The bytes are compared so that an unchanged picture is not decoded on each refresh. Bytes
    // that are empty or cannot be decoded hide the label, and they are remembered too, so they are
    // not tried again.
    if (status.song.picture != pictureShown_) {
        pictureShown_ = status.song.picture;
        QPixmap image;
        const bool shown = playing && !pictureShown_.empty() &&
                           image.loadFromData(reinterpret_cast<const uchar*>(pictureShown_.data()),
                                              static_cast<uint>(pictureShown_.size()));
        picture_->setPixmap(shown ? image : QPixmap());
        picture_->setVisible(shown);
    }
    // Keeping is for a station listened to; one recorded saves every song anyway.
    const bool keeps = playing && list_.keeping(row) != Keeping::Every;
    keep_->setEnabled(keeps);
    keepPrevious_->setEnabled(keeps);
    const QString recordedTip = tr("The station is being recorded: every song is saved");
    // The recording tip explains a disabled button, so it appears only when the station playing is
    // being recorded; with nothing playing the buttons are disabled too but keep the usual tip.
    keep_->setToolTip(keeps || !playing
                          ? tr("Save the song playing now, from its start, into the station's folder when it ends")
                          : recordedTip);
    keepPrevious_->setToolTip(keeps || !playing ? tr("Save the song before this one into the station's folder")
                                                : recordedTip);
}

} // namespace recorder
