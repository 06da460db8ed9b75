#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace recorder {

// How a station's audio comes: MPEG audio frames, AAC in ADTS frames, or Ogg pages (Vorbis or
// Opus, a chain link per song).
enum class AudioFormat { Mpeg, Adts, Ogg };

// A station's audio as it arrives, handed from its recording worker to one listener (the
// player): no second connection. While no one listens, what arrives is dropped at once. A
// listener that falls behind by more than `capacity` bytes loses the oldest (and is told, so that
// its decoder starts afresh). For Ogg, the headers of the link playing now are handed to a
// listener first, so that one who comes in the middle of a song can decode it.
//
// Thread safety: the worker pushes, the listener takes; any thread attaches and detaches.
class LiveAudio {
public:
    explicit LiveAudio(std::size_t capacity = 4 << 20) : capacity_(capacity) {}

    // The worker's.
    void push(AudioFormat format, const std::uint8_t* bytes, std::size_t length);
    // The header pages of the Ogg link that begins now.
    void setOggHeaders(const std::uint8_t* bytes, std::size_t length);

    // A listener comes (the queue starts empty, with the Ogg headers when there are some) or goes.
    void attach();
    void detach();
    bool attached() const;

    struct Piece {
        AudioFormat format = AudioFormat::Mpeg;
        std::vector<std::uint8_t> bytes;
        bool fresh = false; // what came before it was lost, or the format changed: decode afresh
    };
    // The next piece, waiting up to `timeout`; empty bytes when none came or interrupt() was called.
    Piece take(std::chrono::milliseconds timeout);
    // Ends a take() that waits.
    void interrupt();

private:
    const std::size_t capacity_;
    mutable std::mutex mutex_;
    std::condition_variable arrived_;
    bool attached_ = false;
    bool interrupted_ = false;
    bool lost_ = false; // pieces were dropped since the last take
    std::deque<Piece> queue_;
    std::size_t queued_ = 0;
    AudioFormat lastFormat_ = AudioFormat::Mpeg;
    bool formatKnown_ = false;
    std::vector<std::uint8_t> oggHeaders_;
};

} // namespace recorder
