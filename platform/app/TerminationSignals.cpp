/*
 * Carries SIGINT and SIGTERM from the signal handler into the event loop. The handler sets a flag
 * and writes a byte to a socket pair; the notifier on the other end runs the callback. The pair
 * and the flag are shared by the whole process, so a second object alive at the same time would
 * overwrite the first one's descriptors.
 */
#include "platform/app/TerminationSignals.h"

#include <QCoreApplication>
#include <QSocketNotifier>

#include <csignal>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace platform {
namespace {

// The handler may only write: the event loop reads the other end.
int signalPipe[2] = {-1, -1};
// Set in the handler itself, so fired() answers even before the event loop has run, as after an
// interrupted read.
volatile std::sig_atomic_t signalled = 0;

extern "C" void onTerminationSignal(int) {
    signalled = 1;
    const char byte = 1;
    [[maybe_unused]] const auto written = ::write(signalPipe[0], &byte, 1);
}

} // namespace

struct TerminationSignals::State {
    struct sigaction interrupt {
    }, terminate{};
    // Null when no socket pair could be made; the destructor then has nothing to undo.
    std::unique_ptr<QSocketNotifier> notifier;
};

TerminationSignals::TerminationSignals(std::function<void()> onSignal, Reads reads) : state_(new State) {
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, signalPipe) != 0)
        return; // no descriptors left: the signals keep their old handlers
    signalled = 0;
    state_->notifier = std::make_unique<QSocketNotifier>(signalPipe[1], QSocketNotifier::Read);
    QObject::connect(state_->notifier.get(), &QSocketNotifier::activated, [onSignal = std::move(onSignal)] {
        char bytes[16];
        // The socket does not block, so this ends once it is empty. Signals that came before the
        // loop got here share one call of onSignal.
        while (::read(signalPipe[1], bytes, sizeof bytes) > 0) {
        }
        onSignal();
    });
    struct sigaction action {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = reads == Reads::Restart ? SA_RESTART : 0;
    sigaction(SIGINT, &action, &state_->interrupt);
    sigaction(SIGTERM, &action, &state_->terminate);
}

TerminationSignals::~TerminationSignals() {
    if (!state_->notifier)
        return;
    // The old handlers return first, so that no signal writes to a descriptor already closed.
    sigaction(SIGINT, &state_->interrupt, nullptr);
    sigaction(SIGTERM, &state_->terminate, nullptr);
    state_->notifier.reset();
    ::close(signalPipe[0]);
    ::close(signalPipe[1]);
    signalPipe[0] = signalPipe[1] = -1;
}

bool TerminationSignals::fired() const { return signalled != 0; }

void quitOnTerminationSignals(QCoreApplication& application) {
    auto* watch = new TerminationSignals([] { QCoreApplication::exit(0); });
    // Once the event loop has ended, the old handlers come back.
    QObject::connect(
        &application, &QCoreApplication::aboutToQuit, &application, [watch] { delete watch; },
        Qt::SingleShotConnection);
}

} // namespace platform
