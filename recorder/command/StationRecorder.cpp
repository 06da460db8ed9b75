/*
 * Runs recording, wish-list watching and timer-driven recording from the command line through one
 * shared loop. News from the station list arrives in a single handler, which compares it with what
 * each station was already told and prints only what is new. On a terminal a block of live status
 * lines stays below the printed news; elsewhere connection lines take its place. The handler is
 * connected before the stations start and disconnected only after they were stopped and their last
 * events delivered, so songs finished by the stop are still reported.
 */
#include "recorder/command/StationRecorder.h"

#include "platform/app/CommandWords.h"
#include "platform/app/TerminationSignals.h"
#include "platform/app/Translations.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Text.h"
#include "recorder/words/StationWords.h"

#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <map>
#include <ostream>

#include <unistd.h>

namespace recorder {
namespace {

// The command line's words, in the user's language.
class StationRecorderWords {
    Q_DECLARE_TR_FUNCTIONS(StationRecorderWords)
};

using platform::said;
QString text(const std::string& s) { return QString::fromStdString(s); }

std::string nameOf(const Station& station) { return StationWords::stationName(station).toStdString(); }

// The pointer leads into the given snapshot and is valid only while that lives; null means no song
// is being written.
const Stream::FileInfo* currentSong(const Stream::Snapshot& snapshot) {
    for (const auto& file : snapshot.files)
        if (file.current)
            return &file;
    return nullptr;
}

// What is told of each station already, so that each thing is told once.
struct Told {
    // The last problem text seen, empty once the station is well again, so the same problem is
    // told anew if it returns.
    std::string problem;
    std::string notice;
    // How many of the stream's recorded connections have been accounted for.
    std::uint32_t connections = 0;
    bool pausedByTimer = false; // its next start is a timer's, not a reconnection
};

} // namespace

std::string StationRecorder::statusLine(const Station& station, const Stream::Snapshot& snapshot) {
    std::string line = nameOf(station) + "  " + StationWords::state(snapshot).toStdString();
    if (const auto* song = currentSong(snapshot))
        line += "  \"" + StationWords::songTitle(song->name).toStdString() + "\"";
    std::size_t songs = 0;
    unsigned long long bytes = 0;
    for (const auto& file : snapshot.files) {
        // The flags count as 0 or 1. A finished song of 4 MB, a skipped one of 1 MB and a current
        // one of 2 MB give 1 song but 7 MB, since the size covers every file.
        songs += !file.current && !file.incomplete && !file.skipped.skipped();
        bytes += file.bytes;
    }
    line += "  " + said(StationRecorderWords::tr("%n song(s)", nullptr, static_cast<int>(songs))) + "  " +
            said(platform::sizeText(bytes));
    if (!station.bitRate.empty())
        line += "  " + said(StationRecorderWords::tr("%1 kbit/s").arg(text(station.bitRate)));
    return line;
}

int StationRecorder::run(const std::vector<std::string>& ids, double seconds, std::ostream& out, std::ostream& err,
                         Keeping keeping) {
    return runLoop(ids, seconds, out, err, false, keeping);
}

// Passes no ids, as the scheduled mode shows all stations, and yields 0: each place that sets
// status 1 excludes this mode.
int StationRecorder::runSchedules(double seconds, std::ostream& out, std::ostream& err) {
    return runLoop({}, seconds, out, err, true);
}

int StationRecorder::runLoop(const std::vector<std::string>& ids, double seconds, std::ostream& out, std::ostream& err,
                             bool scheduled, Keeping keeping) {
    // Everything happens in this event loop: the list's news, the time limit and a signal.
    QEventLoop loop;
    platform::TerminationSignals termination([&loop] { loop.quit(); });
    const bool terminal = platform::isTerminal(STDOUT_FILENO);
    std::map<std::string, Told> told;
    int status = 0;
    std::size_t drawn = 0; // status lines on the terminal, below what was printed

    // The stations shown: those recorded (record), or all of them (run-schedules).
    const auto shown = [&] {
        // Worked out afresh at each call, because rows can shift when the list changes while ids
        // stay the same.
        std::vector<int> rows;
        for (int row = 0; row < list_.count(); ++row)
            if (scheduled || std::find(ids.begin(), ids.end(), list_.station(row).id) != ids.end())
                rows.push_back(row);
        return rows;
    };
    const auto print = [&](std::ostream& stream, const std::string& line) {
        // With three status lines drawn, this moves the cursor up three rows and clears from there
        // down. Setting drawn to 0 keeps the next redraw from erasing the news just printed.
        if (terminal && drawn > 0 && &stream == &out) {
            out << "\x1b[" << drawn << "A\x1b[J"; // the status lines go, the news comes above them
            drawn = 0;
        }
        stream << line << "\n";
        stream.flush();
    };
    const auto drawStatus = [&] {
        if (!terminal)
            return;
        if (drawn > 0)
            out << "\x1b[" << drawn << "A\x1b[J";
        // Each line is cut to the width so that it fills one row; a wrapped line would make drawn
        // too small and leave remains on the screen.
        const std::size_t width = platform::terminalWidth(STDOUT_FILENO);
        drawn = 0;
        for (const int row : shown()) {
            out << platform::fitToWidth(statusLine(list_.station(row), list_.stream(row)->snapshot()), width) << "\n";
            ++drawn;
        }
        out.flush();
    };
    QTimer redraw; // the status lines are drawn once for many news
    redraw.setSingleShot(true);
    QObject::connect(&redraw, &QTimer::timeout, &loop, drawStatus);

    const auto onEvent = [&](const StationEvent& news) {
        if (news.row < 0 || news.row >= list_.count())
            return;
        const auto snapshot = list_.stream(news.row)->snapshot();
        const Station& shown = list_.station(news.row);
        const std::string name = nameOf(shown);
        // The first news of a station creates its entry with nothing told yet.
        auto& station = told[news.stationId];
        switch (news.kind) {
        case StationEvent::Kind::SongFinished:
        case StationEvent::Kind::SongSetApart:
            if (news.song && !news.song->incomplete) {
                const QString title = StationWords::songTitle(news.song->name);
                const QString size = platform::sizeText(news.song->bytes), path = text(news.song->path);
                QString line;
                if (news.song->skipped.skipped())
                    line = StationRecorderWords::tr("%1: skipped (%2) \"%3\" %4 %5")
                               .arg(text(name), StationWords::skipReason(news.song->skipped), title, size, path);
                else if (!news.song->wish.empty())
                    line = StationRecorderWords::tr("%1: wished (%2) \"%3\" %4 %5")
                               .arg(text(name), text(news.song->wish), title, size, path);
                else
                    line = StationRecorderWords::tr("%1: \"%2\" %3 %4").arg(text(name), title, size, path);
                print(out, said(line));
            }
            break;
        case StationEvent::Kind::TimerEnded:
            station.pausedByTimer = true;
            print(out, said(StationRecorderWords::tr("%1: its timer ended; paused").arg(text(name))));
            break;
        case StationEvent::Kind::RecordedElsewhere:
            if (news.holder) {
                print(err, "aircask: " + StationWords::recordedElsewhere(shown, *news.holder).toStdString());
                if (!scheduled)
                    status = 1;
            }
            break;
        default:
            break;
        }
        // One line for the first connection that records and one for each reconnection, however
        // many came between two looks (off a terminal, where no status line shows it).
        for (; !terminal && station.connections < snapshot.connectionsRecorded; ++station.connections) {
            // If 1 connection was told and the stream has now recorded 3, the loop prints two
            // "again" lines. After a timer's pause the next connection counts as a new start and
            // names the folder again.
            const bool again = station.connections > 0 && !station.pausedByTimer;
            station.pausedByTimer = false;
            const bool watching = snapshot.keeping == Keeping::Wished;
            QString line = (again      ? (watching ? StationRecorderWords::tr("%1: watching again, reconnected")
                                                   : StationRecorderWords::tr("%1: recording again, reconnected"))
                            : watching ? StationRecorderWords::tr("%1: watching")
                                       : StationRecorderWords::tr("%1: recording"))
                               .arg(text(name));
            if (!shown.bitRate.empty())
                line = StationRecorderWords::tr("%1 at %2 kbit/s").arg(line, text(shown.bitRate));
            if (const std::string folder = list_.folderOf(news.row); !again && !folder.empty())
                line = StationRecorderWords::tr("%1 into %2").arg(line, text(folder));
            print(out, said(line));
        }
        // On a terminal the loop above doesn't run, so the count is brought up to date here.
        station.connections = std::max(station.connections, snapshot.connectionsRecorded);
        std::string problem;
        // Reconnecting without a known problem is not reported as an error.
        if (snapshot.state == Stream::Error || (snapshot.state == Stream::Reconnecting && snapshot.problem))
            problem = StationWords::state(snapshot).toStdString();
        if (!problem.empty() && problem != station.problem)
            print(err, "aircask: " + name + ": " + problem);
        // Stored even when empty: the sequence problem, same problem, none, same problem prints
        // two lines.
        station.problem = problem;
        const std::string notice = snapshot.notice ? StationWords::notice(*snapshot.notice).toStdString() : "";
        if (!notice.empty() && notice != station.notice)
            print(err, "aircask: " + name + ": " + notice);
        station.notice = notice;
        if (snapshot.state == Stream::Error && !scheduled) // a timer's failure is told; the next one tries again
            status = 1;
        // A recording run ends with its last active station; a scheduled one has to wait for later
        // timers.
        if (!scheduled && !list_.anyRecording())
            loop.quit();
        // Restarting a pending zero timer merges a burst of news into one redraw, made once
        // control is back in the loop.
        redraw.start(0);
    };
    const auto connection = QObject::connect(&list_, &StationList::news, &loop, onEvent);

    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    if (seconds > 0)
        timeUp.start(std::chrono::milliseconds(static_cast<long long>(std::min(seconds, 1e9) * 1000)));
    if (scheduled) {
        list_.watchSettings(true);
        list_.followTimers(true);
    } else {
        if (keeping == Keeping::Wished)
            list_.watch(ids);
        else
            list_.record(ids);
    }
    drawStatus();
    // If nothing started, the loop is skipped: a quit() made before exec() is lost, and no further
    // news might come to end it.
    if (scheduled || list_.anyRecording())
        loop.exec();
    redraw.stop();
    // Timers are switched off before the pause, so that none starts a station again during the
    // shutdown.
    list_.followTimers(false);

    // A station that failed keeps its error: only running ones are told to stop.
    std::vector<std::string> running;
    // The ids are gathered before pausing, since afterwards isRecording() could no longer tell
    // which stations to wait for.
    for (int row = 0; row < list_.count(); ++row)
        if (list_.isRecording(row))
            running.push_back(list_.station(row).id);
    list_.pause(running);
    // All stations were told to stop in one call, so they wind down side by side; the limit of 10
    // seconds holds for each wait. The row is looked up again by id.
    for (const auto& id : running)
        if (const int row = list_.rowOf(id); row >= 0 && !list_.stream(row)->waitUntilStopped(std::chrono::seconds(10)))
            print(err, "aircask: " + said(StationRecorderWords::tr("a station did not stop within 10 seconds")));
    // The last news: the songs the stop ended, the last states.
    QCoreApplication::sendPostedEvents();
    // The handler is still connected here, so queued news is printed before the disconnect.
    QCoreApplication::processEvents();
    QObject::disconnect(connection);
    if (terminal && drawn > 0)
        out << "\x1b[" << drawn << "A\x1b[J";
    // On a terminal the final state is left standing, at full length because it is not redrawn.
    // The status is checked once more for a station that ended in an error.
    for (const int row : shown()) {
        const auto snapshot = list_.stream(row)->snapshot();
        if (terminal)
            out << statusLine(list_.station(row), snapshot) << "\n";
        if (snapshot.state == Stream::Error && !scheduled)
            status = 1;
    }
    out.flush();
    return status;
}

} // namespace recorder
