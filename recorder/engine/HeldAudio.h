#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace recorder {

// The audio a cut planner holds back: the bytes of a stream from a position on, added at the end
// and let go at the front. Up to `memoryLimit` bytes stay in memory; beyond that (a station whose
// titles come two minutes late holds that much: 2.4 MB at 128 kbit/s, 6 MB at 320) they go to a
// file without a name in `spillFolder` (the station's folder for songs being written: the disk
// the songs go to), which is gone when it closes, even after a crash. When no such file can be
// made the bytes stay in memory: nothing is lost for want of a disk. Thread ownership: one
// thread's alone.
class HeldAudio {
public:
    static constexpr std::size_t defaultMemoryLimit = 4u << 20;

    explicit HeldAudio(std::string spillFolder = {}, std::size_t memoryLimit = defaultMemoryLimit);
    ~HeldAudio();
    HeldAudio(HeldAudio&& other) noexcept;
    HeldAudio& operator=(HeldAudio&& other) noexcept;
    HeldAudio(const HeldAudio&) = delete;
    HeldAudio& operator=(const HeldAudio&) = delete;

    void append(const std::uint8_t* bytes, std::size_t length);
    // The bytes [from, from + length), all held; valid until the next call.
    const std::uint8_t* view(std::uint64_t from, std::size_t length);
    // Lets go of the bytes before `position`.
    void dropBefore(std::uint64_t position);

    std::uint64_t start() const { return start_; }
    std::uint64_t end() const { return end_; }
    bool onDisk() const { return fd_ >= 0; }

private:
    bool spill();
    void takeBackIntoMemory();
    void closeFile();

    std::string spillFolder_;
    std::size_t memoryLimit_;
    std::uint64_t start_ = 0, end_ = 0; // the stream positions held
    // In memory: the bytes from `start_` on, after `dead_` bytes no longer needed.
    std::vector<std::uint8_t> memory_;
    std::size_t dead_ = 0;
    // On disk: position p at offset p - fileBase_.
    int fd_ = -1;
    std::uint64_t fileBase_ = 0;
    bool spillFailed_ = false;
    std::vector<std::uint8_t> scratch_; // what view() read from the file
};

} // namespace recorder
