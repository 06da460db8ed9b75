/*
 * Writes log lines to standard error, each stamped with the local time to the millisecond and the
 * process id, behind one atomic switch shared by all threads.
 */
#include "platform/core/Log.h"

#include <atomic>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>
#include <unistd.h>

namespace platform {
namespace {

std::atomic<bool> enabled{true};

} // namespace

void setLogEnabled(bool on) { enabled = on; }

void log(std::string_view text) {
    if (!enabled)
        return;
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // localtime_r fills this thread's own struct, where localtime would share one between threads.
    std::tm local{};
    localtime_r(&seconds, &local);
    char stamp[40];
    const size_t stampLength = std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &local);

    std::string line(stamp, stampLength);
    char fraction[16];
    // strftime has no field for milliseconds, so they are added here, padded to three digits: 7 ms
    // becomes ".007".
    std::snprintf(fraction, sizeof fraction, ".%03d [%d] ", static_cast<int>(millis), static_cast<int>(getpid()));
    line += fraction;
    for (char c : text)
        line += (c == '\n' || c == '\r') ? ' ' : c;
    line += '\n';
    // One write per line, so lines of different threads never interleave.
    std::fwrite(line.data(), 1, line.size(), stderr);
    std::fflush(stderr);
}

} // namespace platform
