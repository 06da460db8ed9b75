#pragma once

// The recorder of one station: a worker thread connects to the station and writes its audio into
// one file per song. It is made of three parts, each in its own file: the connection
// (StationConnection: addresses, playlists, redirects, TLS, the response header), one reader per
// protocol (StationReader: ICY, Ogg, HLS) and the song writer (SongWriter: folders, files, tags,
// the cut). Stream puts them together: it runs the worker, reconnects after a lost connection
// (1, 2, 4 ... s apart, a minute at most) and keeps the state the views read.
//
// Thread safety: rip, pause, setters, snapshot, removeRecord and the getters are called on the
// main thread; the worker writes state, problem, notice, descriptor entries and the song records.
// Everything both sides touch is guarded (the state by the stream's lock, the records by the
// writer's, the descriptor by its own), and the main thread reads a consistent copy with
// snapshot(). A running worker keeps its Stream alive, so dropping a station never frees a
// running stream.

#include "recorder/engine/SongFilter.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/StationConnection.h"
#include "recorder/engine/StationDescriptor.h"
#include "recorder/engine/StationProblem.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recorder {

class Stream : public std::enable_shared_from_this<Stream> {
public:
    enum State : std::int32_t { Idle = 0, Recording = 1, Connecting = 3, Reconnecting = 4, Error = 20 };

    using FileInfo = SongRecord;

    struct Snapshot {
        std::int32_t state = Idle;
        // Why it stopped (Error), or the last failure while Reconnecting; none otherwise.
        std::optional<StationProblem> problem;
        StationDescriptor::Values descriptor;
        std::vector<FileInfo> files;           // oldest first: all of them, or (complete false) those changed
        bool running = false;                  // a worker runs
        std::uint64_t version = 0;             // pass it to the next snapshot to get only what changed since
        bool complete = false;                 // `files` holds every record
        std::int32_t reconnectAttempt = 0;     // while Reconnecting
        std::uint32_t connectionsRecorded = 0; // connections that reached Recording, reconnections too
        // When this recording began (none when not recording): through reconnects, to its end.
        std::optional<std::chrono::steady_clock::time_point> recordingSince;
        // Something the recording lost and goes on without (segments of an HLS station that
        // fell out of its playlist before they were fetched); none when nothing was lost.
        std::optional<StreamNotice> notice;
        Keeping keeping = Keeping::Every; // what it writes: every song, the wished ones, those asked for
        NowPlaying nowPlaying;            // the song playing now, while it runs
    };

    // `downloadPath` is the folder that holds every station's folder.
    static std::shared_ptr<Stream> create(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath);

    Stream(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath);
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    const std::shared_ptr<StationDescriptor>& descriptor() const { return descriptor_; }
    std::optional<std::string> objectForKey(const std::string& key) const { return descriptor_->objectForKey(key); }
    std::int32_t state() const;
    std::optional<StationProblem> problem() const;
    std::vector<FileInfo> files() const;
    // A consistent copy. With the version of an earlier snapshot it holds only the records
    // changed or added since (unless a record was removed since: then all of them), so that a
    // refresh costs what changed, not what exists.
    Snapshot snapshot(std::uint64_t since = 0) const;
    bool isRunning() const;

    // Start request: starts a worker unless one runs; while one is still stopping, a new one
    // starts as soon as it has ended. Starting clears the last problem.
    void rip();
    // Stop request: the state becomes idle at once, and the worker ends as soon as the
    // connection gives way; what was received is written.
    void pause();
    // Makes the station's folder and its "incomplete" folder below the download folder.
    void createDirectories() { writer_.createDirectories(); }
    // Lists the songs an earlier run left in the station's folders (see SongWriter); only before
    // the first record and while no worker runs.
    void listExistingSongs();
    void setDownloadPath(std::string downloadPath) { writer_.setDownloadPath(std::move(downloadPath)); }
    // The cut's search window around each title change, in seconds before and after its arrival
    // (each 0 to 30; 5 and 5 unless set). Taken when a recording starts.
    void setCutWindow(double beforeSeconds, double afterSeconds) { writer_.setCutWindow(beforeSeconds, afterSeconds); }
    std::pair<double, double> cutWindow() const { return writer_.cutWindow(); }
    // A title offset for this run instead of the station's own (its "titleOffset"): learned, set
    // or off. Taken when a connection starts.
    void setTitleOffsetChoice(std::optional<TitleOffsetChoice> choice) { writer_.setTitleOffsetChoice(choice); }
    // What is written of the songs: every one (recording, unless set), the wished ones (watching)
    // or those asked for (listening); taken as a song starts. The time-shift keeps the last
    // `minutes` of the station in a file of `folder` (none unless set; taken as a recording
    // starts), for the songs kept after they were heard and the wished ones.
    void setKeeping(Keeping keeping) { writer_.setKeeping(keeping); }
    Keeping keeping() const { return writer_.keeping(); }
    void setTimeShift(std::string folder, double minutes) { writer_.setTimeShift(std::move(folder), minutes); }
    void setWishes(WishList wishes) { writer_.setWishes(std::move(wishes)); }
    // Keeps the song playing now (once it ends) or the one before it.
    void keep(SongWriter::Keep which) { writer_.keep(which); }
    std::string timeShiftPath() const { return writer_.timeShiftPath(); }
    // The station's audio as it arrives, for a player.
    const std::shared_ptr<LiveAudio>& liveAudio() const { return writer_.live(); }
    // Whether each song file starts with an ID3v2.4 tag (title, artist, station, date, address);
    // off unless set. The bytes after the tag are what the station sent.
    void setWritesTags(bool on) { writer_.setWritesTags(on); }
    // Which finished songs go into the station's "skipped" folder (none unless set).
    void setSkipRules(SkipRules rules) { writer_.setSkipRules(std::move(rules)); }
    SkipRules skipRules() const { return writer_.skipRules(); }
    // No audio for this long while recording counts as a lost connection (20 s unless set).
    void setStallTimeout(double seconds);
    // The pause before the first attempt to reconnect; each further attempt waits twice as long
    // as the one before, a minute at most (1 s unless set; 10 ms at least).
    void setFirstReconnectPause(std::chrono::milliseconds pause);
    static constexpr double defaultStallTimeout = 20.0;
    static constexpr double defaultCutWindow = SongWriter::defaultCutWindow;
    static constexpr double maxCutWindow = SongWriter::maxCutWindow;
    static constexpr const char* skippedFolderName = SongWriter::skippedFolderName;
    static constexpr int maxRedirects = StationConnection::maxRedirects;
    // Forgets a record that is not being written; its path, or none when there is no such
    // record or it is current. The file itself is left for the caller.
    std::optional<std::string> removeRecord(std::uint64_t id) { return writer_.removeRecord(id); }

    // Waits until no worker runs; false when the time ran out.
    bool waitUntilStopped(std::chrono::milliseconds timeout) const;
    // Called each time the worker ends for good (a stop, or a failure it does not retry), on the
    // worker's thread and under the stream's lock: it may only hand the news on (a Mailbox post),
    // never call the stream. Once cleared (an empty function) it is not called again.
    void setStoppedHandler(std::function<void()> handler);
    // Called each time something the views show changes, but for the bytes of the song being
    // written: the state, the problem, the notice, a song started or finished, what the station
    // told of itself. On any thread, sometimes under the stream's lock: it may only hand the news
    // on (a Mailbox post), never call the stream. Cleared as the stopped handler is.
    void setChangeHandler(std::function<void()> handler);

    // The worker's steps, public for the tests that drive them one by one.
    static std::string requestFor(const std::string& target, const std::string& host, std::uint16_t port) {
        return StationConnection::requestFor(target, host, port);
    }
    // Reads a response header as a connection does, and makes the station's folders.
    void parseHeaders(const std::string& text);

private:
    void _rip();
    void setState(std::int32_t state);
    void setNotice(const StreamNotice& notice);
    // Waits before a reconnect; false when a stop came first.
    bool waitBeforeReconnect(std::chrono::milliseconds pause);
    void endRecording();
    void failRecording(const StationProblem& problem);
    bool stopRequested() const { return shouldDisconnect_.load(); }
    // Ends the worker; a start asked for while it was stopping begins now. Under the lock.
    void workerEnded();
    // Tells the change handler; `Locked` under the stream's lock.
    void changed();
    void changedLocked();

    const std::shared_ptr<StationDescriptor> descriptor_;
    SongWriter writer_;
    StationConnection connection_;

    mutable std::mutex mutex_;
    mutable std::condition_variable stopped_;
    std::function<void()> stoppedHandler_; // guarded by mutex_
    std::function<void()> changeHandler_;  // guarded by mutex_
    // Guarded by mutex_.
    std::int32_t state_ = Idle;
    std::optional<StationProblem> problem_;
    bool isConnected_ = false;
    double stallSeconds_ = defaultStallTimeout;
    std::chrono::milliseconds firstReconnectPause_{1000};
    std::int32_t reconnectAttempt_ = 0;
    std::uint32_t connectionsRecorded_ = 0;
    std::optional<StreamNotice> notice_;
    std::optional<std::chrono::steady_clock::time_point> recordingSince_; // while a worker runs
    bool restartWhenStopped_ = false;
    std::condition_variable wake_; // a stop ends the wait before a reconnect

    std::atomic<bool> shouldDisconnect_{false};
};

} // namespace recorder
