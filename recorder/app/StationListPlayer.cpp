// The station list's player: one station at a time, from the audio its recording receives.
#include "recorder/app/StationList.h"

#include "platform/app/Mailbox.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <utility>

namespace recorder {

// Switching stations runs in a fixed order: the old player ends, the new station is noted, its
// stream is started if idle, and only then is a Player built on its live audio. An unknown id
// changes nothing, and so does the station already playing unless its player reports a problem.
void StationList::play(const std::string& id) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    if (playingId_ == id && player_ && !player_->problem())
        return;
    // Must come before playingId_ is set, because endPlaying works from the old playingId_ and
    // playerStarted_ to decide whether the previous station is paused.
    endPlaying(/*tell=*/false); // from one station to another: the views hear of the new one alone
    auto& entry = entries_[static_cast<std::size_t>(row)];
    playingId_ = id;
    playerProblem_.reset();
    // Read before listen, which starts the stream; afterwards a station started just for listening
    // would look like one that was already recording.
    playerStarted_ = !entry.stream->isRunning();
    if (playerStarted_) {
        listen({id});
        if (entry.elsewhere) { // another process records it: it cannot be listened to here
            playingId_.clear();
            playerStarted_ = false;
            return;
        }
    }
    // The callback only posts to the mailbox. playerChanged may destroy the player, which must not
    // happen inside the player's own callback.
    const auto address = mailbox_->address();
    player_ = std::make_unique<Player>(entry.stream->liveAudio(),
                                       [address, this] { address->post([this] { playerChanged(); }); });
    player_->setVolume(volume_);
    player_->setMuted(muted_);
    tell(StationEvent::Kind::Player, entry);
}

// A posted call can arrive after the player has ended, hence the null check.
void StationList::playerChanged() {
    if (!player_)
        return;
    if (auto problem = player_->problem()) {
        platform::log("Player: the sound server failed (" + player_->problemDetail() + ")");
        // Problem and id are copied first because endPlaying destroys the player and empties
        // playingId_. The event still names the station, while playerStatus then gives an empty
        // stationId with the problem.
        playerProblem_ = problem;
        const std::string id = playingId_;
        endPlaying(/*tell=*/false);
        if (const int row = rowOf(id); row >= 0)
            tell(StationEvent::Kind::Player, entries_[static_cast<std::size_t>(row)]);
        return;
    }
    if (const int row = rowOf(playingId_); row >= 0)
        tell(StationEvent::Kind::Player, entries_[static_cast<std::size_t>(row)]);
}

void StationList::stopPlaying() { endPlaying(/*tell=*/true); }

void StationList::endPlaying(bool tellViews) {
    if (playingId_.empty())
        return;
    player_.reset();
    // Emptied before pause is called, so a nested endPlaying returns at once.
    const std::string id = std::exchange(playingId_, {});
    const int row = rowOf(id);
    if (row < 0)
        return;
    auto& entry = entries_[static_cast<std::size_t>(row)];
    // A station only listened to stops with the player; one asked to record goes on.
    if (std::exchange(playerStarted_, false) && entry.stream->keeping() == Keeping::Asked)
        pause({id});
    if (tellViews)
        tell(StationEvent::Kind::Player, entry);
}

PlayerStatus StationList::playerStatus() const {
    PlayerStatus status;
    status.stationId = playingId_;
    if (const int row = rowOf(playingId_); row >= 0)
        status.song = entries_[static_cast<std::size_t>(row)].last.nowPlaying;
    status.sounding = player_ && player_->sounding();
    status.problem = playerProblem_;
    status.volume = volume_;
    status.muted = muted_;
    return status;
}

void StationList::setVolume(double volume) {
    // Out-of-range values are clamped (1.5 becomes 1.0) and kept without a player, for the next
    // play to apply.
    volume_ = std::clamp(volume, 0.0, 1.0);
    if (player_)
        player_->setVolume(volume_);
}

void StationList::setMuted(bool muted) {
    muted_ = muted;
    if (player_)
        player_->setMuted(muted);
}

std::string StationList::nextStation(int step) const {
    std::vector<std::string> saved;
    for (const auto& entry : entries_)
        saved.push_back(entry.station.id);
    if (saved.empty())
        return {};
    const auto at = std::find(saved.begin(), saved.end(), playingId_);
    if (at == saved.end())
        return step >= 0 ? saved.front() : saved.back();
    const auto n = static_cast<long>(saved.size());
    // Adding n keeps the remainder from going negative: with 3 stations, index 0 and step -1 give
    // (0 - 1 + 3) % 3 = 2, the last one. Taking step % n first lets steps longer than the list
    // work too.
    const long index = ((at - saved.begin()) + step % n + n) % n;
    return saved[static_cast<std::size_t>(index)];
}

} // namespace recorder
