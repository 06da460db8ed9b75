#pragma once

#include <functional>
#include <memory>

class QCoreApplication;

namespace platform {

// While one lives, SIGINT and SIGTERM (Ctrl+C in the terminal that started the program, a logout,
// a service manager's stop) are handed to `onSignal` in the event loop of the thread that made
// it, never in the signal handler itself; the handlers in place before come back when it goes.
// One lives at a time. Reads: with Reads::Restart a signal never interrupts a system call (what a
// window wants); with Reads::Interrupt a blocking read (a question on standard input) returns at
// once, and fired() tells why.
class TerminationSignals {
public:
    enum class Reads { Restart, Interrupt };
    explicit TerminationSignals(std::function<void()> onSignal, Reads reads = Reads::Restart);
    ~TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;

    // Whether a signal came since this began.
    bool fired() const;

private:
    struct State;
    std::unique_ptr<State> state_;
};

// From now on SIGINT and SIGTERM end the application's event loop as Quit does, without
// questions: aboutToQuit is emitted, so what the program keeps on quitting is kept, and the
// program's objects close their files as they go. Call it once, before the event loop runs.
void quitOnTerminationSignals(QCoreApplication& application);

} // namespace platform
