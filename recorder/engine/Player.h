#pragma once

#include "recorder/engine/LiveAudio.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace recorder {

// Why a player plays nothing.
enum class PlayerProblem {
    NoSoundServer, // no sound server answered (none runs, or it refused us)
    SoundFailed,   // the sound server stopped taking our sound
};

// Plays a station's live audio through the desktop's sound server (PulseAudio, or PipeWire's
// PulseAudio service): decoded by libavcodec (MP3, AAC, Vorbis, Opus), written with libpulse's
// simple interface on a thread of its own, at the volume set (applied to the samples, so that
// the desktop's own volume for the program stays the user's). A sound server that is missing or
// goes away ends the playing with a problem; the recording is not touched.
//
// Thread safety: made, set and stopped on one thread (the views'); the change handler is called
// on the player's thread when it starts playing or fails, and may only hand the news on.
class Player {
public:
    Player(std::shared_ptr<LiveAudio> audio, std::function<void()> changed);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Volume 0 to 1 (1 unless set); muted plays silence and keeps the volume.
    void setVolume(double volume);
    double volume() const { return volume_.load(); }
    void setMuted(bool muted) { muted_ = muted; }
    bool muted() const { return muted_.load(); }

    // Sound has reached the sound server.
    bool sounding() const { return sounding_.load(); }
    // Why it stopped playing, once it did; what the sound server said, for the log.
    std::optional<PlayerProblem> problem() const;
    std::string problemDetail() const;

private:
    void run();
    void fail(PlayerProblem problem, std::string detail);

    std::shared_ptr<LiveAudio> audio_;
    std::function<void()> changed_;
    std::atomic<double> volume_{1.0};
    std::atomic<bool> muted_{false};
    std::atomic<bool> stop_{false};
    std::atomic<bool> sounding_{false};
    mutable std::mutex mutex_;
    std::optional<PlayerProblem> problem_; // guarded by mutex_
    std::string detail_;                   // guarded by mutex_
    std::thread thread_;
};

} // namespace recorder
