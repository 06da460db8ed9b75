/*
 * Runs one station's recording on a detached worker thread and keeps the state other threads read.
 * rip starts the worker; its loop in _rip opens the connection, picks a reader for the audio kind
 * and lets it read until a stop or a failure. A connection lost after audio has come leads to a
 * pause and another try. pause sets a flag and wakes the worker, which ends through endRecording
 * or failRecording, both finishing in workerEnded. The state fields share mutex_, which is held
 * while the handlers run but released for connecting, reading and waiting.
 */
#include "recorder/engine/Stream.h"

#include "platform/core/Log.h"
#include "recorder/engine/OverlapTrimmer.h"
#include "recorder/engine/StationReader.h"

#include <algorithm>
#include <thread>

namespace recorder {

std::shared_ptr<Stream> Stream::create(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath) {
    return std::make_shared<Stream>(std::move(descriptor), std::move(downloadPath));
}

Stream::Stream(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath)
    : descriptor_(std::move(descriptor)), writer_(descriptor_, std::move(downloadPath)),
      connection_(
          descriptor_, [this] { return stopRequested(); },
          [this] {
              std::lock_guard lock(mutex_);
              state_ = Connecting;
              changedLocked();
          }) {
    writer_.setChangeHandler([this] { changed(); });
}

Stream::~Stream() = default;

std::int32_t Stream::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void Stream::setState(std::int32_t state) {
    std::lock_guard lock(mutex_);
    // Counts entries into Recording, so it must run before state_ is overwritten: Connecting to
    // Recording adds 1, Recording to Recording adds 0.
    connectionsRecorded_ += state == Recording && state_ != Recording;
    state_ = state;
    // The recording's time runs from its first audio, through reconnects, to the worker's end.
    if (state == Recording && !recordingSince_)
        recordingSince_ = std::chrono::steady_clock::now();
    changedLocked();
}

std::optional<StationProblem> Stream::problem() const {
    std::lock_guard lock(mutex_);
    return problem_;
}

std::vector<Stream::FileInfo> Stream::files() const { return snapshot().files; }

// The descriptor and the writer are read before the stream's lock is taken, because the writer's
// change handler takes that lock itself. Files and version come from one records call, so they
// match each other.
Stream::Snapshot Stream::snapshot(std::uint64_t since) const {
    Snapshot copy;
    copy.descriptor = descriptor_->values();
    auto records = writer_.records(since);
    copy.files = std::move(records.songs);
    copy.version = records.version;
    copy.complete = records.complete;
    copy.keeping = writer_.keeping();
    copy.nowPlaying = writer_.nowPlaying();
    std::lock_guard lock(mutex_);
    copy.state = state_;
    copy.problem = problem_;
    copy.running = isConnected_;
    copy.reconnectAttempt = reconnectAttempt_;
    copy.connectionsRecorded = connectionsRecorded_;
    copy.notice = notice_;
    // The start time is kept through a reconnect but handed out only in Recording; after the
    // reconnect the same start shows again.
    if (state_ == Recording)
        copy.recordingSince = recordingSince_;
    return copy;
}

// isConnected_ means that a worker exists, not that the station is connected: it stays true during
// reconnect pauses and while a stop is under way.
bool Stream::isRunning() const {
    std::lock_guard lock(mutex_);
    return isConnected_;
}

void Stream::rip() {
    std::lock_guard lock(mutex_);
    if (isConnected_) {
        if (shouldDisconnect_) {
            // Still stopping: the start waits for the old worker to end.
            restartWhenStopped_ = true;
            problem_.reset();
            state_ = Connecting;
        }
        return;
    }
    // The flags are set before the thread starts, so the worker cannot see an old stop request.
    // The thread's shared_from_this needs a Stream owned by a shared_ptr.
    isConnected_ = true;
    shouldDisconnect_ = false;
    problem_.reset();
    notice_.reset();
    reconnectAttempt_ = 0;
    changedLocked();
    std::thread([self = shared_from_this()] { self->_rip(); }).detach();
}

// The flag is set before the worker is woken, and under the lock, so a worker about to wait cannot
// miss it. isConnected_ stays true until workerEnded; a restart asked for earlier is dropped.
void Stream::pause() {
    std::lock_guard lock(mutex_);
    shouldDisconnect_ = true;
    restartWhenStopped_ = false;
    state_ = Idle;
    connection_.interrupt();
    wake_.notify_all();
    changedLocked();
}

void Stream::setStoppedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    stoppedHandler_ = std::move(handler);
}

void Stream::setChangeHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    changeHandler_ = std::move(handler);
}

void Stream::changed() {
    std::lock_guard lock(mutex_);
    changedLocked();
}

void Stream::changedLocked() {
    if (changeHandler_)
        changeHandler_();
}

// A queued restart keeps isConnected_ true, so the wait goes on through the new worker's run. With
// no worker it returns true at once.
bool Stream::waitUntilStopped(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return stopped_.wait_for(lock, timeout, [this] { return !isConnected_; });
}

void Stream::listExistingSongs() {
    if (!isRunning())
        writer_.listExistingSongs();
}

// Read before each connection is opened, so a change applies from the next connection on.
void Stream::setStallTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    stallSeconds_ = std::max(0.1, seconds);
}

void Stream::setFirstReconnectPause(std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    // The floor matters because the pause is doubled: zero would stay zero and the retries would
    // never wait.
    firstReconnectPause_ = std::max(pause, std::chrono::milliseconds(10));
}

void Stream::parseHeaders(const std::string& text) {
    connection_.parseHeaders(text);
    writer_.createDirectories();
}

void Stream::setNotice(const StreamNotice& notice) {
    platform::log("*** " + logText(notice));
    std::lock_guard lock(mutex_);
    notice_ = notice;
    changedLocked();
}

void Stream::_rip() {
    bool recorded = false; // audio has arrived since the start: a lost connection is retried
    std::int32_t attempt = 0;
    StationProblem lastProblem;
    OverlapTrimmer trimmer;
    ReadContext context{connection_,
                        writer_,
                        trimmer,
                        [this] { return stopRequested(); },
                        [this] { setState(Recording); },
                        [this](const StreamNotice& notice) { setNotice(notice); },
                        [this](std::chrono::milliseconds pause) { return waitBeforeReconnect(pause); }};
    // Declared after the trimmer and the context it is built from, so it is destroyed before them.
    std::unique_ptr<StationReader> reader;
    AudioKind readerKind = AudioKind::Other;
    // The reader ends what it holds however the recording ends.
    const auto endReader = [&] {
        if (reader)
            reader->end();
        reader.reset();
    };
    try {
        for (;;) {
            if (attempt > 0) {
                std::chrono::milliseconds pause;
                {
                    std::lock_guard lock(mutex_);
                    state_ = Reconnecting;
                    reconnectAttempt_ = attempt;
                    problem_ = lastProblem;
                    changedLocked();
                    // 1, 2, 4 ... seconds (from the first pause as set), at most a minute.
                    pause = firstReconnectPause_ * (1LL << std::min(attempt - 1, 12));
                }
                // With a first pause of 1 s, attempt 6 waits 32 s and attempt 7 would wait 64 s,
                // cut to 60. The shift stops at 12, so a first pause of 10 ms never grows beyond
                // 40.96 s.
                if (!waitBeforeReconnect(std::min<std::chrono::milliseconds>(pause, std::chrono::minutes(1))))
                    break;
            }
            double stall = defaultStallTimeout;
            {
                // Copied out so that open runs without the lock; pause needs the lock to interrupt
                // it.
                std::lock_guard lock(mutex_);
                stall = stallSeconds_;
            }
            try {
                connection_.open(stall);
            } catch (const platform::Exception& e) {
                // An interrupted open also throws, so the stop is checked first and ends in Idle,
                // not Error.
                if (stopRequested())
                    break;
                // Before any audio has come, a failure is final: it goes to the outer catch and
                // becomes the Error state.
                if (!recorded)
                    throw;
                // While reconnecting, whatever keeps the station away may pass: a server that is
                // restarting, a mount that is not up yet, a network that comes back.
                lastProblem = problemOf(e);
                platform::log("*** Reconnecting: " + logText(lastProblem));
                ++attempt;
                continue;
            }
            if (stopRequested())
                break;
            writer_.createDirectories();
            {
                std::lock_guard lock(mutex_);
                reconnectAttempt_ = 0;
                problem_.reset();
            }
            if (recorded)
                trimmer.reconnected();
            const AudioKind kind = connection_.audioKind();
            // The reader survives a reconnect of the same kind, with whatever it holds. On another
            // kind the old one ends before the file extension changes, so its last output is not
            // given the new one.
            if (!reader || kind != readerKind) {
                endReader();
                writer_.setExtension(kind == AudioKind::Aac || kind == AudioKind::Hls ? ".aac"
                                     : kind == AudioKind::Ogg                         ? ".ogg"
                                                                                      : ".mp3");
                reader = kind == AudioKind::Ogg   ? makeOggReader(context)
                         : kind == AudioKind::Hls ? makeHlsReader(context)
                                                  : makeIcyReader(context);
                readerKind = kind;
            }
            try {
                reader->read(recorded);
                break; // a stop
            } catch (const ConnectionLost& lost) {
                if (stopRequested())
                    break;
                if (!recorded)
                    throw;
                lastProblem = lost.problem;
                platform::log("*** Reconnecting: " + logText(lastProblem));
                // Set to 1, not incremented: this connection did open, so the pauses start over
                // even after several failed attempts.
                attempt = 1;
            }
        }
        // The reader finishes first, so its output is handled before anyone hears that the worker
        // ended.
        endReader();
        endRecording();
    } catch (const std::exception& e) {
        endReader();
        // A stop request shuts the connection down; the failure that follows is the stop itself.
        if (stopRequested() && dynamic_cast<const net::SocketError*>(&e))
            endRecording();
        else
            failRecording(problemOf(e));
    }
}

bool Stream::waitBeforeReconnect(std::chrono::milliseconds pause) {
    // If a stop was already requested, the predicate is true at once and this returns false
    // without waiting.
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, pause, [this] { return shouldDisconnect_.load(); });
}

void Stream::endRecording() {
    std::lock_guard lock(mutex_);
    state_ = Idle;
    workerEnded();
}

void Stream::failRecording(const StationProblem& problem) {
    platform::log("*** Stream, " + logText(problem));
    std::lock_guard lock(mutex_);
    problem_ = problem;
    // Set before workerEnded, which replaces it with Connecting and clears the problem if a
    // restart is queued.
    state_ = Error;
    workerEnded();
}

void Stream::workerEnded() {
    // Closed before a restart, because the next worker uses the same connection object.
    connection_.close();
    // The worker is detached: what the TLS library keeps for its thread is freed now, before
    // anyone hears that it ended (a program may end as soon as it hears it).
    net::releaseThreadResources();
    reconnectAttempt_ = 0;
    recordingSince_.reset();
    // isConnected_ stays true across the handover, so neither waitUntilStopped nor the stopped
    // handler sees an end between the two workers.
    if (restartWhenStopped_) {
        restartWhenStopped_ = false;
        shouldDisconnect_ = false;
        problem_.reset();
        state_ = Connecting;
        std::thread([self = shared_from_this()] { self->_rip(); }).detach();
        return;
    }
    // Cleared before the notification, since waiters test it. They need the lock to return, so
    // they do so only after both handlers have run.
    isConnected_ = false;
    stopped_.notify_all();
    changedLocked();
    if (stoppedHandler_)
        stoppedHandler_();
}

} // namespace recorder
