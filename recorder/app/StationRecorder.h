#pragma once

#include "recorder/engine/Stream.h"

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

    // A station's status line: its name, state, current song, songs, bytes and bit rate.
    static std::string statusLine(const Stream::Snapshot& snapshot);
    // The state in words, as the status line and the window's tooltip say it.
    static std::string stateText(const Stream::Snapshot& snapshot);

private:
    struct Watched {
        std::shared_ptr<Stream> stream;
        std::set<std::uint64_t> reported;  // finished songs already told
        std::string lastError;             // the error (or reconnect) already told
        std::string lastNotice;            // the notice already told
        std::uint32_t connectionsTold = 0; // connections whose start was told
    };
    // Tells what happened since the last look: finished songs and errors, and (`starts`: off a
    // terminal, where no status line shows it) each time the station starts recording.
    void report(Watched& watched, const Stream::Snapshot& snapshot, bool starts, std::vector<std::string>& lines,
                std::vector<std::string>& errors);

    std::vector<std::shared_ptr<Stream>> streams_;
    std::vector<Watched> watched_;
};

} // namespace recorder
