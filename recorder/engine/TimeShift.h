#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace recorder {

// The last minutes of a station, on disk: its audio as the songs get it (one stream of bytes,
// counted from the start of the recording), and where each song began and what it is called.
// What a song kept after it was heard is copied from, and what the wish list keeps a song from
// when its title comes after its start. A ring file of `capacity` bytes (30 minutes of the
// station's audio unless set), made empty, and removed when the time-shift goes. When the file
// cannot be made or written, nothing is kept and usable() says so; the recording goes on.
// Thread ownership: one thread's alone.
class TimeShift {
public:
    TimeShift(std::string path, std::uint64_t capacity);
    ~TimeShift();
    TimeShift(const TimeShift&) = delete;
    TimeShift& operator=(const TimeShift&) = delete;

    bool usable() const { return fd_ >= 0; }
    const std::string& path() const { return path_; }

    void append(const std::uint8_t* bytes, std::size_t length);
    // A song begins at the current end under this title: at a cut, or (`atCut` false) where a
    // connection began, in its middle.
    void songStarted(std::string title, bool atCut);

    // The bytes held: [start, end).
    std::uint64_t start() const { return end_ > capacity_ ? end_ - capacity_ : 0; }
    std::uint64_t end() const { return end_; }

    struct Song {
        std::uint64_t from = 0, to = 0; // the song playing now ends at end()
        std::string title;
        bool whole = false; // its start is held, and was a cut (not where a connection began)
    };
    // The song playing now, and the one before it; none when there is none held.
    std::optional<Song> current() const;
    std::optional<Song> previous() const;
    // The bytes [from, to), which must be held; empty when the file could not be read.
    std::vector<std::uint8_t> read(std::uint64_t from, std::uint64_t to) const;

private:
    std::optional<Song> song(std::size_t fromEnd) const;

    std::string path_;
    std::uint64_t capacity_;
    int fd_ = -1;
    std::uint64_t end_ = 0;
    struct Start {
        std::uint64_t at;
        std::string title;
        bool cut;
    };
    std::deque<Start> starts_; // the songs begun, oldest first; those wholly gone are dropped
};

} // namespace recorder
