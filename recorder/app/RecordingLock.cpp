/*
 * Keeps two processes from recording one station by an flock on a file per station, which also
 * names its holder. take looks first in a registry of the locks this process holds, then opens and
 * locks the file, and writes its process id and program into it only once the lock is won. holder
 * follows the same order but only probes. Handles share one Held, and the lock goes when the last
 * of them does.
 */
#include "recorder/app/RecordingLock.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <mutex>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace recorder {

struct RecordingLock::Held {
    int fd = -1;
    std::string path;
    ~Held() {
        if (fd >= 0)
            ::close(fd); // the lock goes with the descriptor
    }
};

namespace {

// The locks this process holds, by their file: a second take shares the first (flock would refuse
// a second descriptor of the same process).
std::mutex& registryMutex() {
    static std::mutex mutex;
    return mutex;
}
// Use it only with registryMutex() held. The weak pointers do not keep a lock alive; an expired
// entry stays until take overwrites it.
std::map<std::string, std::weak_ptr<RecordingLock::Held>>& registry() {
    static auto* held = new std::map<std::string, std::weak_ptr<RecordingLock::Held>>;
    return *held;
}

// A file name of the key: an id as it is, anything else (an address) by its FNV-1a hash.
std::string fileNameOf(const std::string& key) {
    // An address has colons and slashes, so it is hashed and cannot add folders to the path. Each
    // process must derive the same name, or two recorders would lock different files.
    bool plain = !key.empty() && key.size() <= 64;
    for (const char c : key)
        plain = plain && (std::isalnum(static_cast<unsigned char>(c)) || c == '-');
    if (plain)
        return key + ".lock";
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : key)
        hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.lock", static_cast<unsigned long long>(hash));
    return name;
}

// "4242\naircask record\n" gives pid 4242 and program "aircask record"; an empty file gives pid 0
// and no program.
RecordingLock::Holder readHolder(int fd) {
    RecordingLock::Holder holder;
    char text[512] = {};
    const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
    const std::string content(text, n > 0 ? static_cast<std::size_t>(n) : 0);
    const auto newline = content.find('\n');
    holder.pid = std::strtol(content.c_str(), nullptr, 10);
    if (newline != std::string::npos)
        holder.program = content.substr(newline + 1, content.find('\n', newline + 1) - newline - 1);
    return holder;
}

} // namespace

RecordingLock::RecordingLock(RecordingLock&&) noexcept = default;
RecordingLock& RecordingLock::operator=(RecordingLock&&) noexcept = default;
RecordingLock::~RecordingLock() = default;

std::variant<RecordingLock, RecordingLock::Holder>
RecordingLock::take(const std::string& folder, const std::string& key, const std::string& program) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    const std::string path = folder + "/" + fileNameOf(key);
    // Held to the end: two threads could otherwise both miss the registry, and the second would be
    // refused by its own process's lock.
    std::lock_guard lock(registryMutex());
    if (auto held = registry()[path].lock())
        return RecordingLock(held);
    auto held = std::make_shared<Held>();
    held->path = path;
    // Opened without O_TRUNC, because the file may still hold the text of the process that has the
    // lock. O_CLOEXEC keeps programs started from here from inheriting the descriptor, and the
    // lock with it.
    held->fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (held->fd < 0)
        return RecordingLock(held); // no lock can be had here: recording is not held up by it
    if (::flock(held->fd, LOCK_EX | LOCK_NB) != 0)
        return readHolder(held->fd);
    const std::string text = std::to_string(::getpid()) + "\n" + program + "\n";
    // Emptied first, so that a shorter text leaves no tail of an older one.
    if (::ftruncate(held->fd, 0) == 0 && ::pwrite(held->fd, text.data(), text.size(), 0) < 0)
        std::perror("aircask: the recording lock");
    registry()[path] = held;
    return RecordingLock(held);
}

std::optional<RecordingLock::Holder> RecordingLock::holder(const std::string& folder, const std::string& key) {
    const std::string path = folder + "/" + fileNameOf(key);
    {
        // Without this check the probe below would be refused by this process's own lock and
        // report it as another's.
        std::lock_guard lock(registryMutex());
        if (const auto found = registry().find(path); found != registry().end() && !found->second.expired())
            return std::nullopt; // this process's own
    }
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    std::optional<Holder> holder;
    // A shared lock is refused only by an exclusive one, so two probes do not take each other for
    // a recorder.
    if (::flock(fd, LOCK_SH | LOCK_NB) != 0)
        holder = readHolder(fd);
    ::close(fd);
    return holder;
}

} // namespace recorder
