/*
 * Keeps the newest bytes of a stream in a ring file: the byte at stream position p lies at file
 * offset p % capacity_. end_ only grows, so a position names the same byte until that byte is
 * overwritten. append() moves end_ and drops the songs that have fallen out, songStarted() marks
 * the present end_, and song() turns neighbouring marks into ranges for read(). After a failed
 * open or write fd_ is -1, which turns append() and songStarted() into no-ops and leaves read()
 * empty.
 */
#include "recorder/engine/TimeShift.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace recorder {

// A capacity of 0 becomes 1, because positions are taken modulo it.
TimeShift::TimeShift(std::string path, std::uint64_t capacity)
    : path_(std::move(path)), capacity_(std::max<std::uint64_t>(capacity, 1)) {
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd_ < 0)
        platform::log("Time-shift: " + path_ + " could not be made (" + std::strerror(errno) + ")");
}

TimeShift::~TimeShift() {
    if (fd_ >= 0) {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
}

void TimeShift::append(const std::uint8_t* bytes, std::size_t length) {
    if (fd_ < 0)
        return;
    // Only the last `capacity` bytes of a long write can stay.
    if (length > capacity_) {
        // Skipped bytes still count, so positions keep matching the stream: with capacity 10, end_
        // 4 and 25 bytes, end_ becomes 19; one byte then goes to offset 9 and nine to offsets 0 to
        // 8.
        end_ += length - capacity_;
        bytes += length - capacity_;
        length = static_cast<std::size_t>(capacity_);
    }
    while (length > 0) {
        const std::uint64_t at = end_ % capacity_;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(length, capacity_ - at));
        const ssize_t written = ::pwrite(fd_, bytes, n, static_cast<off_t>(at));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0) {
            platform::log("Time-shift: " + path_ + " could not be written (" + std::strerror(errno) +
                          "); nothing more is kept");
            ::close(fd_);
            ::unlink(path_.c_str());
            fd_ = -1;
            // Without the marks, current() and previous() report no song once the file is gone.
            starts_.clear();
            return;
        }
        bytes += written;
        length -= static_cast<std::size_t>(written);
        end_ += static_cast<std::uint64_t>(written);
    }
    // A song wholly gone goes: its successor begins before what is held.
    while (starts_.size() > 1 && starts_[1].at <= start())
        starts_.pop_front();
}

void TimeShift::songStarted(std::string title, bool atCut) {
    if (fd_ < 0)
        return;
    if (!starts_.empty() && starts_.back().at == end_)
        starts_.pop_back(); // a song without audio is none
    starts_.push_back({end_, std::move(title), atCut});
}

std::optional<TimeShift::Song> TimeShift::song(std::size_t fromEnd) const {
    if (fromEnd >= starts_.size())
        return std::nullopt;
    const std::size_t index = starts_.size() - 1 - fromEnd;
    const Start& begun = starts_[index];
    Song song;
    // An overwritten beginning is cut off: with capacity 100, end_ 250 and a song begun at 120,
    // from is 150 and whole is false.
    song.from = std::max(begun.at, start());
    song.to = index + 1 < starts_.size() ? starts_[index + 1].at : end_;
    song.title = begun.title;
    song.whole = begun.cut && begun.at >= start();
    return song;
}

std::optional<TimeShift::Song> TimeShift::current() const { return song(0); }
std::optional<TimeShift::Song> TimeShift::previous() const { return song(1); }

std::vector<std::uint8_t> TimeShift::read(std::uint64_t from, std::uint64_t to) const {
    from = std::max(from, start());
    to = std::min(to, end_);
    if (fd_ < 0 || to <= from)
        return {};
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(to - from));
    for (std::size_t done = 0; done < bytes.size();) {
        const std::uint64_t at = (from + done) % capacity_;
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(bytes.size() - done, capacity_ - at));
        const ssize_t got = ::pread(fd_, bytes.data() + done, n, static_cast<off_t>(at));
        if (got < 0 && errno == EINTR)
            continue;
        // An error or an early end of file discards what was read so far, so a caller gets the
        // full range or nothing.
        if (got <= 0)
            return {};
        done += static_cast<std::size_t>(got);
    }
    return bytes;
}

} // namespace recorder
