#pragma once

#include "tests/support/Process.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace testsupport {

// A real PulseAudio server of the test's own, in a runtime folder of its own, with one null sink
// ("aircask_test") as its only output: what is played to it can be captured from its monitor.
// Fails the test loudly when it cannot start.
class SoundServer {
public:
    explicit SoundServer(const std::string& folder);
    ~SoundServer();
    SoundServer(const SoundServer&) = delete;
    SoundServer& operator=(const SoundServer&) = delete;

    // Where clients reach it: the value of PULSE_SERVER.
    const std::string& address() const { return address_; }

    // What the sink plays, captured by parec as mono 16-bit samples at 44.1 kHz from the moment
    // it began (`started`, by the steady clock: when its first samples came, less their length).
    class Capture {
    public:
        explicit Capture(const SoundServer& server);
        // Ends the capture and answers its samples.
        std::vector<std::int16_t> stop();
        std::chrono::steady_clock::time_point started() const { return started_; }

    private:
        ChildProcess parec_;
        std::chrono::steady_clock::time_point started_;
    };

private:
    std::string folder_, address_;
    std::unique_ptr<ChildProcess> daemon_;
};

// The best match of `part` within `whole`: the offset in `whole` where it lies, and the
// normalised correlation there (1: the same shape; near 0: unrelated).
struct Match {
    long offset = 0;
    double correlation = 0;
};
Match bestMatch(const std::vector<std::int16_t>& whole, const std::vector<std::int16_t>& part);

} // namespace testsupport
