#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace recorder {

// One recorder per station and user: a process that records a station holds the station's lock,
// and a second process (the window, aircask record, aircask run-schedules) that would record it
// too is told who holds it instead. The lock is the system's (flock) on a small file in the
// user's cache folder: it dies with its process, so no stale lock is left by a crash or SIGKILL.
class RecordingLock {
public:
    // Who holds a station's lock.
    struct Holder {
        std::string program; // "aircask run-schedules", "the Aircask window", ...
        long pid = 0;
        bool operator==(const Holder&) const = default;
    };

    // Takes the lock of the station known by `key` (its id, or its address when it has none) in
    // `folder`, as `program`; the holder when another process has it. Taking a lock this process
    // holds already answers a second handle to it.
    static std::variant<RecordingLock, Holder> take(const std::string& folder, const std::string& key,
                                                    const std::string& program);
    // The holder of a station's lock, if another process holds it; does not take it.
    static std::optional<Holder> holder(const std::string& folder, const std::string& key);

    // The lock file this process holds open (shared by every handle to it).
    struct Held;

    RecordingLock(RecordingLock&&) noexcept;
    RecordingLock& operator=(RecordingLock&&) noexcept;
    ~RecordingLock();

private:
    explicit RecordingLock(std::shared_ptr<Held> held) : held_(std::move(held)) {}
    std::shared_ptr<Held> held_;
};

} // namespace recorder
