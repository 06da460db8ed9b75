/*
 * Plays one station from the terminal and turns three kinds of input, the list's news, single key
 * presses and a stop from outside, into printed lines or the end of one local event loop. The
 * handlers share a status that starts at 0 and that failures set to 1. They are connected before
 * playback starts, so early news is heard. After the loop the station is stopped and paused, with
 * a bounded wait so that songs still held back can be written.
 */
#include "recorder/command/StationListener.h"

#include "platform/app/CommandWords.h"
#include "platform/app/TerminationSignals.h"
#include "recorder/app/MediaControls.h"
#include "recorder/words/StationWords.h"

#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>

#include <ostream>

#include <termios.h>
#include <unistd.h>

namespace recorder {
namespace {

// While it lives, a terminal on standard input gives each key at once, unechoed.
class KeysAtOnce {
public:
    // Takes effect only if standard input is a terminal whose settings could be read. With piped
    // input set_ stays false and the destructor leaves everything alone.
    KeysAtOnce() {
        if (::isatty(STDIN_FILENO) && ::tcgetattr(STDIN_FILENO, &before_) == 0) {
            termios raw = before_;
            raw.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            // One byte is enough for read() to return, with no timer, so a single key press is
            // delivered without Enter.
            raw.c_cc[VMIN] = 1;
            raw.c_cc[VTIME] = 0;
            set_ = ::tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
        }
    }
    ~KeysAtOnce() {
        if (set_)
            ::tcsetattr(STDIN_FILENO, TCSANOW, &before_);
    }
    // A copy would restore the terminal a second time, perhaps while the first object still needs
    // it changed.
    KeysAtOnce(const KeysAtOnce&) = delete;
    KeysAtOnce& operator=(const KeysAtOnce&) = delete;

private:
    termios before_{};
    bool set_ = false;
};

// The command line's words, in the user's language.
class StationListenerWords {
    Q_DECLARE_TR_FUNCTIONS(StationListenerWords)
};

using platform::said;
QString text(const std::string& s) { return QString::fromStdString(s); }

} // namespace

int StationListener::run(const std::string& id, double seconds, std::ostream& out, std::ostream& err) {
    const int row = list_.rowOf(id);
    if (row < 0)
        return 1;
    int status = 0;
    QEventLoop loop;
    platform::TerminationSignals termination([&loop] { loop.quit(); });
    MediaControls controls(list_, {[id] { return id; }, {}, [&loop] { loop.quit(); }});
    KeysAtOnce keys;

    const std::string name = StationWords::stationName(list_.station(row)).toStdString();
    out << said(StationListenerWords::tr("Listening to %1: k keeps the song playing now, p the one before, q quits.")
                    .arg(text(name)))
        << "\n"
        << std::flush;
    std::string songTold;
    QObject::connect(&list_, &StationList::news, &loop, [&](const StationEvent& news) {
        if (news.stationId != id)
            return;
        // This sets the status but doesn't end the loop.
        if (news.kind == StationEvent::Kind::RecordedElsewhere && news.holder) {
            err << "aircask: "
                << StationWords::recordedElsewhere(list_.station(list_.rowOf(id)), *news.holder).toStdString() << "\n";
            status = 1;
            return;
        }
        const PlayerStatus player = list_.playerStatus();
        // Tested before the plain stop below, as both come with an empty station id; the other way
        // round a sound failure would end with status 0.
        if (news.kind == StationEvent::Kind::Player && player.problem && player.stationId.empty()) {
            err << "aircask: " << StationWords::playerProblem(*player.problem).toStdString() << "\n";
            status = 1;
            loop.quit();
            return;
        }
        if (news.kind == StationEvent::Kind::Player && player.stationId.empty()) {
            loop.quit(); // the station stopped
            return;
        }
        // Player news can repeat a title. With A, A, B only A and B are printed, and an empty
        // title is passed over.
        if (news.kind == StationEvent::Kind::Player && !player.song.title.empty() && player.song.title != songTold) {
            songTold = player.song.title;
            out << said(StationListenerWords::tr("Now playing \u201c%1\u201d").arg(text(songTold))) << "\n"
                << std::flush;
        }
        if (news.kind == StationEvent::Kind::SongFinished && news.song)
            out << said(news.song->incomplete ? StationListenerWords::tr("kept %1 (%2)")
                                                    .arg(text(news.song->path), StationWords::songPart(*news.song))
                                              : StationListenerWords::tr("kept %1").arg(text(news.song->path)))
                << "\n"
                << std::flush;
        if (news.kind == StationEvent::Kind::State) {
            const auto& snapshot = list_.stream(list_.rowOf(id))->snapshot();
            if (snapshot.state == Stream::Error && snapshot.problem) {
                err << "aircask: " << name << ": " << StationWords::problem(*snapshot.problem).toStdString() << "\n";
                status = 1;
                loop.quit();
            }
        }
    });

    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, &loop, [&] {
        char key = 0;
        const ssize_t n = ::read(STDIN_FILENO, &key, 1);
        // At the end of input the descriptor stays readable, so a notifier left enabled would fire
        // without pause.
        if (n <= 0) {
            input.setEnabled(false); // no more input: it plays on until a signal or the time is up
            return;
        }
        const std::string playing = list_.playerStatus().song.title;
        switch (key) {
        case 'q':
        case 'Q':
            loop.quit();
            break;
        case 'k':
        case 'K':
            list_.keep(id, SongWriter::Keep::Current);
            out << said(playing.empty()
                            ? StationListenerWords::tr("The song playing now will be kept when it ends.")
                            : StationListenerWords::tr("\u201c%1\u201d will be kept when it ends.").arg(text(playing)))
                << "\n"
                << std::flush;
            break;
        case 'p':
        case 'P':
            list_.keep(id, SongWriter::Keep::Previous);
            out << said(StationListenerWords::tr("Keeping the song before this one.")) << "\n" << std::flush;
            break;
        default:
            break;
        }
    });

    QTimer timeUp;
    timeUp.setSingleShot(true);
    QObject::connect(&timeUp, &QTimer::timeout, &loop, &QEventLoop::quit);
    // With 0 the timer is never started, and the run has no time limit.
    if (seconds > 0)
        timeUp.start(static_cast<int>(seconds * 1000));
    list_.play(id);
    // A quit() before exec() has no effect, so a refused start has to be caught here or the loop
    // would wait for nothing.
    if (list_.playerStatus().stationId.empty())
        return 1; // refused: said above
    loop.exec();
    list_.stopPlaying();
    // What is asked to be kept and held back is written before the program goes.
    list_.pause({id});
    // Waits 5 seconds at most, so a stuck connection can't hold the program. The news handler is
    // still connected, so lines for songs the stop finishes can still be printed.
    list_.stream(list_.rowOf(id))->waitUntilStopped(std::chrono::seconds(5));
    list_.lookAtStreams();
    return status;
}

} // namespace recorder
