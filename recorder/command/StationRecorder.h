#pragma once

#include "recorder/app/StationList.h"
#include "recorder/engine/Stream.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace recorder {

// The terminal's view of the station list while `aircask record` or `aircask run-schedules` runs:
// until a time is up, SIGINT or SIGTERM arrives, or (record) no station is left recording. On a
// terminal it keeps one status line per station up to date; otherwise it prints a line when a
// station starts recording (again, after a reconnection) and a line per finished song, and
// problems go to standard error.
class StationRecorder {
public:
    explicit StationRecorder(StationList& list) : list_(list) {}

    // Records the stations `ids` at once. `seconds` 0: until a signal. Returns the exit status: 1
    // when a station stopped with an error or another process records it.
    // `keeping` Wished: watches them instead, writing only the songs of the wish list.
    int run(const std::vector<std::string>& ids, double seconds, std::ostream& out, std::ostream& err,
            Keeping keeping = Keeping::Every);
    // Records the list's stations when their timers say, until a time is up or a signal arrives.
    // Timers changed meanwhile (by the window, by aircask schedule) hold as they are stored.
    int runSchedules(double seconds, std::ostream& out, std::ostream& err);

    // A station's status line: its name, state, current song, songs, bytes and bit rate.
    static std::string statusLine(const Station& station, const Stream::Snapshot& snapshot);

private:
    int runLoop(const std::vector<std::string>& ids, double seconds, std::ostream& out, std::ostream& err,
                bool scheduled, Keeping keeping = Keeping::Every);

    StationList& list_;
};

} // namespace recorder
