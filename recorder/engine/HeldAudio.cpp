#include "recorder/engine/HeldAudio.h"

#include "platform/core/Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>

namespace recorder {
namespace {

constexpr std::size_t copyChunk = 1u << 20;

// A file without a name in `folder`, open for reading and writing; -1 when none can be made.
int namelessFile(const std::string& folder) {
    if (folder.empty())
        return -1;
#ifdef O_TMPFILE
    const int fd = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        return fd;
#endif
    // File systems without nameless files: a name taken away at once.
    std::string path = folder + "/.held-audio-XXXXXX";
    const int named = ::mkostemp(path.data(), O_CLOEXEC);
    if (named >= 0)
        ::unlink(path.c_str());
    return named;
}

// Writes or reads (pwrite or pread) all `length` bytes at `offset`, in as many calls as it takes.
template <typename Bytes, typename Call>
bool allAt(int fd, Bytes* bytes, std::size_t length, std::uint64_t offset, Call call) {
    while (length > 0) {
        const ssize_t n = call(fd, bytes, length, static_cast<off_t>(offset));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        bytes += n;
        length -= static_cast<std::size_t>(n);
        offset += static_cast<std::uint64_t>(n);
    }
    return true;
}

bool writeAllAt(int fd, const std::uint8_t* bytes, std::size_t length, std::uint64_t offset) {
    return allAt(fd, bytes, length, offset, ::pwrite);
}

bool readAllAt(int fd, std::uint8_t* bytes, std::size_t length, std::uint64_t offset) {
    return allAt(fd, bytes, length, offset, ::pread);
}

} // namespace

HeldAudio::HeldAudio(std::string spillFolder, std::size_t memoryLimit)
    : spillFolder_(std::move(spillFolder)), memoryLimit_(std::max<std::size_t>(memoryLimit, 1)) {}

HeldAudio::~HeldAudio() { closeFile(); }

HeldAudio::HeldAudio(HeldAudio&& other) noexcept
    : spillFolder_(std::move(other.spillFolder_)), memoryLimit_(other.memoryLimit_), start_(other.start_),
      end_(other.end_), memory_(std::move(other.memory_)), dead_(other.dead_), fd_(std::exchange(other.fd_, -1)),
      fileBase_(other.fileBase_), spillFailed_(other.spillFailed_) {}

HeldAudio& HeldAudio::operator=(HeldAudio&& other) noexcept {
    if (this != &other) {
        closeFile();
        spillFolder_ = std::move(other.spillFolder_);
        memoryLimit_ = other.memoryLimit_;
        start_ = other.start_;
        end_ = other.end_;
        memory_ = std::move(other.memory_);
        dead_ = other.dead_;
        fd_ = std::exchange(other.fd_, -1);
        fileBase_ = other.fileBase_;
        spillFailed_ = other.spillFailed_;
    }
    return *this;
}

void HeldAudio::closeFile() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void HeldAudio::append(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0)
        return;
    if (fd_ >= 0) {
        if (writeAllAt(fd_, bytes, length, end_ - fileBase_)) {
            end_ += length;
            return;
        }
        // The disk refused: what is held comes back into memory and stays there.
        platform::log(std::string("Held audio: the file for it could not be written (") + std::strerror(errno) +
                      "); it stays in memory");
        takeBackIntoMemory();
        spillFailed_ = true;
    }
    memory_.insert(memory_.end(), bytes, bytes + length);
    end_ += length;
    if (end_ - start_ > memoryLimit_ && !spillFailed_)
        spillFailed_ = !spill();
}

bool HeldAudio::spill() {
    const int fd = namelessFile(spillFolder_);
    if (fd < 0)
        return false;
    const std::size_t live = memory_.size() - dead_;
    if (!writeAllAt(fd, memory_.data() + dead_, live, 0)) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    fileBase_ = start_;
    memory_ = {};
    dead_ = 0;
    return true;
}

void HeldAudio::takeBackIntoMemory() {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(end_ - start_));
    if (!readAllAt(fd_, bytes.data(), bytes.size(), start_ - fileBase_))
        platform::log(std::string("Held audio: its file could not be read back (") + std::strerror(errno) + ")");
    memory_ = std::move(bytes);
    dead_ = 0;
    closeFile();
}

const std::uint8_t* HeldAudio::view(std::uint64_t from, std::size_t length) {
    if (fd_ < 0)
        return memory_.data() + dead_ + (from - start_);
    scratch_.resize(length);
    if (!readAllAt(fd_, scratch_.data(), length, from - fileBase_)) {
        platform::log(std::string("Held audio: its file could not be read (") + std::strerror(errno) + ")");
        std::fill(scratch_.begin(), scratch_.end(), 0);
    }
    return scratch_.data();
}

void HeldAudio::dropBefore(std::uint64_t position) {
    position = std::clamp(position, start_, end_);
    if (fd_ < 0) {
        dead_ += static_cast<std::size_t>(position - start_);
        start_ = position;
        if (dead_ > memory_.size() / 2) { // moved down now and then
            memory_.erase(memory_.begin(), memory_.begin() + static_cast<std::ptrdiff_t>(dead_));
            dead_ = 0;
        }
        return;
    }
    start_ = position;
    const std::uint64_t live = end_ - start_;
    if (live < memoryLimit_ / 4) { // little again: back into memory
        takeBackIntoMemory();
        return;
    }
    // The file is moved down once what it no longer needs outgrows what it holds.
    const std::uint64_t deadInFile = start_ - fileBase_;
    if (deadInFile < live || deadInFile < copyChunk)
        return;
    std::vector<std::uint8_t> chunk(copyChunk);
    for (std::uint64_t done = 0; done < live;) {
        const auto n = static_cast<std::size_t>(std::min<std::uint64_t>(copyChunk, live - done));
        if (!readAllAt(fd_, chunk.data(), n, deadInFile + done) || !writeAllAt(fd_, chunk.data(), n, done)) {
            // Left as it was: the copy goes from higher offsets to lower ones, so what was
            // not copied yet is still in place; the file just stays long.
            return;
        }
        done += n;
    }
    fileBase_ = start_;
    if (::ftruncate(fd_, static_cast<off_t>(live)) != 0)
        platform::log(std::string("Held audio: its file could not be shortened (") + std::strerror(errno) + ")");
}

} // namespace recorder
