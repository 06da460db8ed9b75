#pragma once

#include "recorder/engine/Stream.h"

#include <QDateTime>

#include <functional>
#include <map>

#include <iosfwd>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace recorder {

// Records stations without a window until a time is up, SIGINT or SIGTERM arrives, or no
// station is left recording. On a terminal it keeps one status line per station up to date;
// otherwise it prints a line when a station starts recording (again, after a reconnection) and a
// line per finished song, and errors go to standard error.
class StationRecorder {
public:
    StationRecorder(const std::vector<std::shared_ptr<StationDescriptor>>& stations, const std::string& folder);
    ~StationRecorder();

    const std::vector<std::shared_ptr<Stream>>& streams() const { return streams_; }

    // `seconds` 0: until a signal. Returns the exit status: 1 when a station stopped with an error.
    int run(double seconds, std::ostream& out, std::ostream& err);

    // Records the stations when their timers say, instead of at once, until a time is up or a
    // signal arrives. `storedTimers` answers every station's timers as stored now (by station
    // id), asked each minute so that timers changed meanwhile hold; `clock` answers the time.
    using StoredTimers = std::function<std::map<std::string, std::string>()>;
    int runSchedules(double seconds, std::ostream& out, std::ostream& err, StoredTimers storedTimers,
                     std::function<QDateTime()> clock = &QDateTime::currentDateTime);

    // A station's status line: its name, state, current song, songs, bytes and bit rate.
    static std::string statusLine(const Stream::Snapshot& snapshot);
    // A song's title: its file's name without the extension.
    static std::string songTitle(const std::string& fileName);
    // The state in words, as the status line and the window's tooltip say it.
    static std::string stateText(const Stream::Snapshot& snapshot);

private:
    int runLoop(double seconds, std::ostream& out, std::ostream& err, bool scheduled, const StoredTimers& storedTimers,
                const std::function<QDateTime()>& clock);

    struct Watched {
        std::shared_ptr<Stream> stream;
        std::set<std::uint64_t> reported;  // finished songs already told
        std::string lastError;             // the error (or reconnect) already told
        std::string lastNotice;            // the notice already told
        std::uint32_t connectionsTold = 0; // connections whose start was told
        bool pausedByTimer = false;        // its next start is a timer's, not a reconnection
    };
    // Tells what happened since the last look: finished songs and errors, and (`starts`: off a
    // terminal, where no status line shows it) each time the station starts recording.
    void report(Watched& watched, const Stream::Snapshot& snapshot, bool starts, std::vector<std::string>& lines,
                std::vector<std::string>& errors);

    std::vector<std::shared_ptr<Stream>> streams_;
    std::vector<Watched> watched_;
};

} // namespace recorder
