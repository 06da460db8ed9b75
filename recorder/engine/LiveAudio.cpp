/*
 * Hands audio from the thread that pushes it to the one that takes it, through a bounded queue
 * under one mutex. push() appends, sheds old pieces and wakes the waiter; take() sleeps until a
 * piece or an interrupt comes. attach() starts from a clean state, seeded with the stored Ogg
 * headers, which detach() leaves in place.
 */
#include "recorder/engine/LiveAudio.h"

namespace recorder {

void LiveAudio::push(AudioFormat format, const std::uint8_t* bytes, std::size_t length) {
    if (length == 0)
        return;
    {
        std::lock_guard lock(mutex_);
        if (!attached_)
            return;
        const bool changed = formatKnown_ && format != lastFormat_;
        lastFormat_ = format;
        formatKnown_ = true;
        queue_.push_back({format, std::vector<std::uint8_t>(bytes, bytes + length), changed});
        queued_ += length;
        // The newest piece stays even if it alone exceeds the capacity: with a capacity of 100,
        // pieces of 60 and 70 make 130, so the 60 goes.
        while (queued_ > capacity_ && queue_.size() > 1) {
            queued_ -= queue_.front().bytes.size();
            queue_.pop_front();
            lost_ = true;
        }
    }
    arrived_.notify_one();
}

void LiveAudio::setOggHeaders(const std::uint8_t* bytes, std::size_t length) {
    std::lock_guard lock(mutex_);
    oggHeaders_.assign(bytes, bytes + length);
}

void LiveAudio::attach() {
    std::lock_guard lock(mutex_);
    attached_ = true;
    interrupted_ = false;
    lost_ = false;
    queue_.clear();
    queued_ = 0;
    formatKnown_ = false;
    if (!oggHeaders_.empty()) {
        queue_.push_back({AudioFormat::Ogg, oggHeaders_, true});
        queued_ = oggHeaders_.size();
        lastFormat_ = AudioFormat::Ogg;
        formatKnown_ = true;
    }
}

void LiveAudio::detach() {
    {
        std::lock_guard lock(mutex_);
        attached_ = false;
        queue_.clear();
        queued_ = 0;
    }
    interrupt();
}

bool LiveAudio::attached() const {
    std::lock_guard lock(mutex_);
    return attached_;
}

LiveAudio::Piece LiveAudio::take(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, timeout, [this] { return !queue_.empty() || interrupted_; });
    if (interrupted_) {
        // One take() uses up the flag; queued pieces wait for the next call.
        interrupted_ = false;
        return {};
    }
    if (queue_.empty())
        return {};
    Piece piece = std::move(queue_.front());
    queue_.pop_front();
    queued_ -= piece.bytes.size();
    // Pieces are lost from the front, so this one is the first after the gap.
    piece.fresh = piece.fresh || lost_;
    lost_ = false;
    return piece;
}

void LiveAudio::interrupt() {
    {
        std::lock_guard lock(mutex_);
        interrupted_ = true;
    }
    arrived_.notify_all();
}

} // namespace recorder
