/*
 * Records a set of stations from the command line, with one Stream for each, until the time is up,
 * a signal arrives or no stream runs any more. The calling thread blocks in run, which starts the
 * streams and then polls their snapshots instead of waiting to be told of changes. Each poll that
 * is shown passes through report, which picks out finished songs and new errors by what it
 * remembers per station, and through statusLine, whose text is redrawn in place on a terminal. At
 * the end the streams are stopped and waited for before a last report, so songs completed while
 * stopping are still listed.
 */
#include "recorder/app/StationRecorder.h"

#include "platform/core/CommandLine.h"
#include "platform/core/Text.h"

#include <atomic>
#include <chrono>
#include <ostream>
#include <thread>

#include <unistd.h>

namespace recorder {
namespace {

// An empty station name counts as missing, and the playlist address is tried before the server
// address.
std::string nameOf(const Stream::Snapshot& snapshot) {
    const auto found = snapshot.descriptor.find("stationName");
    if (found != snapshot.descriptor.end() && !found->second.empty())
        return found->second;
    for (const char* key : {"playlistURL", "serverURL"})
        if (const auto address = snapshot.descriptor.find(key); address != snapshot.descriptor.end())
            return address->second;
    return "Station";
}

// The pointer leads into the snapshot's own file list, so it is valid only while that snapshot
// lives and is unchanged.
const Stream::FileInfo* currentSong(const Stream::Snapshot& snapshot) {
    for (const auto& file : snapshot.files)
        if (file.current)
            return &file;
    return nullptr;
}

// The song's title: its file's name without the extension.
std::string songTitle(const Stream::FileInfo& file) {
    // Searching from the end keeps dots inside a title: "A. B.mp3" becomes "A. B".
    const auto dot = file.name.rfind('.');
    return dot == std::string::npos ? file.name : file.name.substr(0, dot);
}

} // namespace

StationRecorder::StationRecorder(const std::vector<std::shared_ptr<StationDescriptor>>& stations,
                                 const std::string& folder) {
    for (const auto& station : stations) {
        streams_.push_back(Stream::create(station, folder));
        watched_.push_back({streams_.back(), {}, {}});
    }
}

StationRecorder::~StationRecorder() {
    // All are told to pause before any is waited for, so they wind down together rather than one
    // after another.
    for (const auto& stream : streams_)
        stream->pause();
    for (const auto& stream : streams_)
        stream->waitUntilStopped(std::chrono::seconds(10));
}

std::string StationRecorder::stateText(const Stream::Snapshot& snapshot) {
    switch (snapshot.state) {
    case Stream::Recording: return "Recording";
    case Stream::Connecting: return "Connecting";
    case Stream::Reconnecting:
        // The attempt number is part of the text, so report sees each new attempt as a different
        // error and prints it again.
        return "Reconnecting (attempt " + std::to_string(snapshot.reconnectAttempt) + ")" +
               (snapshot.errorString ? ": " + *snapshot.errorString : "");
    case Stream::Error: return "Error: " + snapshot.errorString.value_or("unknown");
    default: return "Stopped";
    }
}

std::string StationRecorder::statusLine(const Stream::Snapshot& snapshot) {
    std::string line = nameOf(snapshot) + "  " + stateText(snapshot);
    if (const auto* song = currentSong(snapshot))
        line += "  \"" + songTitle(*song) + "\"";
    std::size_t songs = 0;
    unsigned long long bytes = 0;
    for (const auto& file : snapshot.files) {
        // Only complete songs are counted, but the bytes cover every file: two finished songs and
        // one in progress show "2 songs" with the size of all three.
        songs += !file.current && !file.incomplete;
        bytes += file.bytes;
    }
    line += "  " + std::to_string(songs) + (songs == 1 ? " song" : " songs") + "  " + platform::byteCountText(bytes);
    if (const auto rate = snapshot.descriptor.find("stationBitRate");
        rate != snapshot.descriptor.end() && !rate->second.empty())
        line += "  " + rate->second + " kbit/s";
    return line;
}

// Appends only what has not been told yet, so it can be called on every poll.
void StationRecorder::report(Watched& watched, const Stream::Snapshot& snapshot, std::vector<std::string>& lines,
                             std::vector<std::string>& errors) {
    const std::string name = nameOf(snapshot);
    for (const auto& file : snapshot.files)
        if (!file.current && !file.incomplete && watched.reported.insert(file.id).second)
            lines.push_back(name + ": \"" + songTitle(file) + "\" " + platform::byteCountText(file.bytes) + " " +
                            file.path);
    std::string error;
    if (snapshot.state == Stream::Error || (snapshot.state == Stream::Reconnecting && snapshot.errorString))
        error = stateText(snapshot);
    if (!error.empty() && error != watched.lastError)
        errors.push_back(name + ": " + error);
    // Stored even when empty: after a recovery, the same error counts as new and is printed again.
    watched.lastError = error;
}

// Returns 1 when at least one stream ends in the Error state, otherwise 0.
int StationRecorder::run(double seconds, std::ostream& out, std::ostream& err) {
    platform::SignalWatch signals;
    const bool terminal = platform::isTerminal(STDOUT_FILENO);
    const auto start = std::chrono::steady_clock::now();
    // Zero or negative seconds mean no practical limit: 1e9 seconds is over 31 years, and still
    // fits a 64-bit count of nanoseconds.
    const auto due = start + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                 std::chrono::duration<double>(seconds > 0 ? seconds : 1e9));
    for (const auto& stream : streams_)
        stream->rip();

    std::size_t drawn = 0; // status lines on the terminal, below what was printed
    const auto show = [&](bool final) {
        std::vector<std::string> lines, errors, status;
        for (auto& watched : watched_) {
            const auto snapshot = watched.stream->snapshot();
            report(watched, snapshot, lines, errors);
            status.push_back(statusLine(snapshot));
        }
        // Moves the cursor up by the number of status lines drawn and erases to the end of the
        // screen. Zero is skipped because many terminals treat a move of 0 as 1, which would erase
        // a line of news.
        if (terminal && drawn > 0)
            out << "\x1b[" << drawn << "A\x1b[J"; // the status lines go, the news comes above them
        for (const auto& line : lines)
            out << line << "\n";
        // Flushed before the errors are written, so that on a shared terminal the old status lines
        // are gone and the songs come first.
        out.flush();
        for (const auto& line : errors)
            err << "aircask: " << line << "\n";
        err.flush();
        drawn = 0;
        if (terminal && !final) {
            const std::size_t width = platform::terminalWidth(STDOUT_FILENO);
            // Each status must fill a single row, since the next erase counts lines, not wrapped
            // rows.
            for (const auto& line : status)
                out << platform::fitToWidth(line, width) << "\n";
            drawn = status.size();
            out.flush();
        }
    };

    int tick = 0;
    for (;;) {
        if (signals.fired() || std::chrono::steady_clock::now() >= due)
            break;
        bool anyRunning = false;
        for (const auto& stream : streams_)
            anyRunning = anyRunning || stream->isRunning();
        // Ends the run early once every stream has stopped or failed, and at once when there are
        // no stations.
        if (!anyRunning)
            break;
        // The stop conditions are checked about every 100 ms, but the display is refreshed on
        // every fifth pass, roughly twice a second.
        if (tick++ % 5 == 0)
            show(false);
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    // A station that failed keeps its error: only running ones are told to stop.
    for (const auto& stream : streams_)
        if (stream->isRunning())
            stream->pause();
    for (const auto& stream : streams_)
        if (!stream->waitUntilStopped(std::chrono::seconds(10)))
            err << "aircask: a station did not stop within 10 seconds\n";
    // A final show draws no status lines; the loop below prints them once, where nothing erases
    // them.
    show(true);

    int status = 0;
    for (auto& watched : watched_) {
        const auto snapshot = watched.stream->snapshot();
        if (terminal)
            out << statusLine(snapshot) << "\n";
        if (snapshot.state == Stream::Error)
            status = 1;
    }
    return status;
}

} // namespace recorder
