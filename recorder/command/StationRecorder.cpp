#include "recorder/command/StationRecorder.h"

#include "platform/app/Mailbox.h"
#include "platform/app/TerminationSignals.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Text.h"
#include "recorder/app/Schedule.h"
#include "recorder/words/StationWords.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <ostream>

#include <unistd.h>

namespace recorder {
namespace {

std::string nameOf(const Stream::Snapshot& snapshot) {
    return StationWords::stationName(snapshot.descriptor).toStdString();
}

const Stream::FileInfo* currentSong(const Stream::Snapshot& snapshot) {
    for (const auto& file : snapshot.files)
        if (file.current)
            return &file;
    return nullptr;
}

} // namespace

StationRecorder::StationRecorder(const std::vector<std::shared_ptr<StationDescriptor>>& stations,
                                 const std::string& folder) {
    for (const auto& station : stations) {
        streams_.push_back(Stream::create(station, folder));
        watched_.push_back({streams_.back(), {}, {}, {}, 0, false});
    }
}

StationRecorder::~StationRecorder() {
    for (const auto& stream : streams_)
        stream->pause();
    for (const auto& stream : streams_)
        stream->waitUntilStopped(std::chrono::seconds(10));
}

std::string StationRecorder::songTitle(const std::string& fileName) {
    return StationWords::songTitle(fileName).toStdString();
}

std::string StationRecorder::stateText(const Stream::Snapshot& snapshot) {
    return StationWords::state(snapshot).toStdString();
}

std::string StationRecorder::statusLine(const Stream::Snapshot& snapshot) {
    std::string line = nameOf(snapshot) + "  " + stateText(snapshot);
    if (const auto* song = currentSong(snapshot))
        line += "  \"" + songTitle(song->name) + "\"";
    std::size_t songs = 0;
    unsigned long long bytes = 0;
    for (const auto& file : snapshot.files) {
        songs += !file.current && !file.incomplete && !file.skipped.skipped();
        bytes += file.bytes;
    }
    line += "  " + std::to_string(songs) + (songs == 1 ? " song" : " songs") + "  " + platform::byteCountText(bytes);
    if (const auto rate = snapshot.descriptor.find("stationBitRate");
        rate != snapshot.descriptor.end() && !rate->second.empty())
        line += "  " + rate->second + " kbit/s";
    return line;
}

void StationRecorder::report(Watched& watched, const Stream::Snapshot& snapshot, bool starts,
                             std::vector<std::string>& lines, std::vector<std::string>& errors) {
    const std::string name = nameOf(snapshot);
    // One line for the first connection that records and one for each reconnection, however
    // many came between two looks.
    if (starts && snapshot.connectionsRecorded > watched.connectionsTold) {
        const bool again = watched.connectionsTold > 0 && !watched.pausedByTimer;
        watched.pausedByTimer = false;
        std::string line = name + (again ? ": recording again, reconnected" : ": recording");
        if (const auto rate = snapshot.descriptor.find("stationBitRate");
            rate != snapshot.descriptor.end() && !rate->second.empty())
            line += " at " + rate->second + " kbit/s";
        if (const auto folder = snapshot.descriptor.find("fileDir");
            !again && folder != snapshot.descriptor.end() && !folder->second.empty())
            line += " into " + folder->second;
        lines.push_back(line);
    }
    watched.connectionsTold = snapshot.connectionsRecorded;
    for (const auto& file : snapshot.files)
        if (!file.current && !file.incomplete && watched.reported.insert(file.id).second)
            lines.push_back(
                name + ": " +
                (file.skipped.skipped() ? "skipped (" + StationWords::skipReason(file.skipped).toStdString() + ") "
                                        : "") +
                "\"" + songTitle(file.name) + "\" " + platform::byteCountText(file.bytes) + " " + file.path);
    std::string error;
    if (snapshot.state == Stream::Error || (snapshot.state == Stream::Reconnecting && snapshot.problem))
        error = stateText(snapshot);
    if (!error.empty() && error != watched.lastError)
        errors.push_back(name + ": " + error);
    watched.lastError = error;
    const std::string notice = snapshot.notice ? StationWords::notice(*snapshot.notice).toStdString() : std::string();
    if (!notice.empty() && notice != watched.lastNotice)
        errors.push_back(name + ": " + notice);
    watched.lastNotice = notice;
}

int StationRecorder::run(double seconds, std::ostream& out, std::ostream& err) {
    return runLoop(seconds, out, err, false, {}, {});
}

int StationRecorder::runSchedules(double seconds, std::ostream& out, std::ostream& err, StoredTimers storedTimers,
                                  std::function<QDateTime()> clock) {
    return runLoop(seconds, out, err, true, storedTimers, clock);
}

int StationRecorder::runLoop(double seconds, std::ostream& out, std::ostream& err, bool scheduled,
                             const StoredTimers& storedTimers, const std::function<QDateTime()>& clock) {
    // Everything happens in this event loop: the status refresh, the time limit, a signal, and
    // the news that a station's worker ended, which comes through the mailbox.
    QEventLoop loop;
    platform::Mailbox mailbox(&loop);
    platform::TerminationSignals termination([&loop] { loop.quit(); });
    const auto anyRunning = [this] {
        return std::any_of(streams_.begin(), streams_.end(), [](const auto& stream) { return stream->isRunning(); });
    };
    for (const auto& stream : streams_) {
        stream->setStoppedHandler([&mailbox, &loop, anyRunning, scheduled] {
            mailbox.post([&loop, anyRunning, scheduled] {
                if (!anyRunning() && !scheduled)
                    loop.quit();
            });
        });
        if (!scheduled)
            stream->rip();
    }
    // On timers: each look starts and pauses what they say; the stored timers are read again
    // each minute.
    ScheduleRunner schedule;
    std::vector<std::string> timerNews;
    QDateTime timersRead;
    const auto followTimers = [&] {
        const QDateTime now = clock();
        if (storedTimers && (!timersRead.isValid() || timersRead.secsTo(now) >= 60 || now < timersRead)) {
            const auto stored = storedTimers();
            for (const auto& stream : streams_) {
                const auto found = stored.find(stream->objectForKey("stationId").value_or(""));
                if (found == stored.end() || found->second.empty())
                    stream->descriptor()->removeObject("schedule");
                else
                    stream->descriptor()->setObject("schedule", found->second);
            }
            timersRead = now;
        }
        for (const auto& stream : schedule.follow(streams_, now)) {
            timerNews.push_back(nameOf(stream->snapshot()) + ": its timer ended; paused");
            for (auto& watched : watched_)
                watched.pausedByTimer |= watched.stream == stream;
        }
    };

    const bool terminal = platform::isTerminal(STDOUT_FILENO);
    std::size_t drawn = 0; // status lines on the terminal, below what was printed
    const auto show = [&](bool final) {
        std::vector<std::string> lines, errors, status;
        if (scheduled && !final)
            followTimers();
        for (auto& watched : watched_) {
            const auto snapshot = watched.stream->snapshot();
            report(watched, snapshot, !terminal, lines, errors);
            status.push_back(statusLine(snapshot));
        }
        if (terminal && drawn > 0)
            out << "\x1b[" << drawn << "A\x1b[J"; // the status lines go, the news comes above them
        for (const auto& line : lines)
            out << line << "\n";
        for (const auto& line : timerNews)
            out << line << "\n";
        timerNews.clear();
        out.flush();
        for (const auto& line : errors)
            err << "aircask: " << line << "\n";
        err.flush();
        drawn = 0;
        if (terminal && !final) {
            const std::size_t width = platform::terminalWidth(STDOUT_FILENO);
            for (const auto& line : status)
                out << platform::fitToWidth(line, width) << "\n";
            drawn = status.size();
            out.flush();
        }
    };

    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, &loop, [&] { show(false); });
    refresh.start(500);
    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (seconds > 0)
        timeUp.start(std::chrono::milliseconds(static_cast<long long>(std::min(seconds, 1e9) * 1000)));
    show(false);
    if (anyRunning() || scheduled)
        loop.exec();
    refresh.stop();

    // A station that failed keeps its error: only running ones are told to stop.
    for (const auto& stream : streams_)
        if (stream->isRunning())
            stream->pause();
    for (const auto& stream : streams_)
        if (!stream->waitUntilStopped(std::chrono::seconds(10)))
            err << "aircask: a station did not stop within 10 seconds\n";
    // From here on the mailbox goes: no worker may post to it.
    for (const auto& stream : streams_)
        stream->setStoppedHandler({});
    show(true);

    int status = 0;
    for (auto& watched : watched_) {
        const auto snapshot = watched.stream->snapshot();
        if (terminal)
            out << statusLine(snapshot) << "\n";
        if (snapshot.state == Stream::Error && !scheduled) // a timer's failure is told; the next one tries again
            status = 1;
    }
    return status;
}

} // namespace recorder
