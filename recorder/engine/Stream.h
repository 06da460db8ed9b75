#pragma once

#include "net/BufferedSocket.h"
#include "platform/core/Url.h"
#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/File.h"
#include "recorder/engine/OverlapTrimmer.h"
#include "recorder/engine/SongFilter.h"
#include "recorder/engine/StationDescriptor.h"
#include "recorder/engine/StationProtocol.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace recorder {

// A station's one address answered with a playlist (not HLS): the connection goes on to its
// entries.
struct PlaylistAnswer {
    std::vector<PlaylistEntry> entries;
};

// The recorder of one station: a worker thread connects to the station and writes its audio
// into one MP3 file per song (see readStream).
//
// Thread safety: rip, pause, createDirectories, setDownloadPath, snapshot, removeRecord and the
// getters are called on the main thread; the worker writes state, error text, descriptor
// entries and the file records. Everything both sides touch is guarded by the stream's lock
// (the descriptor by its own), and the main thread reads a consistent copy with snapshot().
// A running worker keeps its Stream alive, so dropping a station never frees a running stream.
class Stream : public std::enable_shared_from_this<Stream> {
public:
    enum State : std::int32_t { Idle = 0, Recording = 1, Connecting = 3, Reconnecting = 4, Error = 20 };

    struct FileInfo {
        std::uint64_t id;
        std::string path;
        std::string name;
        std::uint64_t bytes;
        bool current;
        bool incomplete;
        bool first;
        // Why the song went into the "skipped" folder (skippedEarlier for one an earlier run put
        // there), or "" for a song kept.
        std::string skipped = {};
    };

    struct Snapshot {
        std::int32_t state = Idle;
        std::optional<std::string> errorString;
        StationDescriptor::Values descriptor;
        std::vector<FileInfo> files;           // oldest first: all of them, or (complete false) those changed
        bool running = false;                  // a worker runs
        std::uint64_t version = 0;             // pass it to the next snapshot to get only what changed since
        bool complete = false;                 // `files` holds every record
        std::int32_t reconnectAttempt = 0;     // while Reconnecting; `errorString` is the last error
        std::uint32_t connectionsRecorded = 0; // connections that reached Recording, reconnections too
        // When this recording began (none when not recording): through reconnects, to its end.
        std::optional<std::chrono::steady_clock::time_point> recordingSince;
        // Something the recording lost and goes on without (segments of an HLS station that
        // fell out of its playlist before they were fetched); none when nothing was lost.
        std::optional<std::string> notice;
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
    void setState(std::int32_t state);
    std::optional<std::string> errorString() const;
    std::vector<FileInfo> files() const;
    // A consistent copy, under one lock. With the version of an earlier snapshot it holds only
    // the records changed or added since (unless a record was removed since: then all of them),
    // so that a refresh costs what changed, not what exists.
    Snapshot snapshot(std::uint64_t since = 0) const;
    bool isRunning() const;

    // Start request: starts a worker unless one runs; while one is still stopping, a new one
    // starts as soon as it has ended. Starting clears the last error.
    void rip();
    // Stop request: the state becomes idle at once, and the worker ends as soon as the
    // connection gives way; what was received is written.
    void pause();
    // Makes the station's folder and its "incomplete" folder below the download folder.
    void createDirectories();
    // Lists the songs an earlier run left in the station's folder and its "incomplete" and
    // "skipped" folders (".mp3", ".aac", ".ogg" and ".opus" files, oldest first by their time) as records not being
    // written, so that they are seen after a restart. Makes nothing; only before the first record.
    void listExistingSongs();
    void setDownloadPath(std::string downloadPath);
    // The cut's search window around each title change, in seconds before and after its arrival
    // (each 0 to 30; 5 and 5 unless set). Taken when a recording starts.
    void setCutWindow(double beforeSeconds, double afterSeconds);
    std::pair<double, double> cutWindow() const;
    // Whether each song file starts with an ID3v2.4 tag (title, artist, station, date, address);
    // off unless set. The bytes after the tag are what the station sent.
    void setWritesTags(bool on);
    // Which finished songs go into the station's "skipped" folder (none unless set).
    void setSkipRules(SkipRules rules);
    SkipRules skipRules() const;
    // No audio for this long while recording counts as a lost connection (20 s unless set).
    void setStallTimeout(double seconds);
    // The pause before the first attempt to reconnect; each further attempt waits twice as long
    // as the one before, a minute at most (1 s unless set; 10 ms at least).
    void setFirstReconnectPause(std::chrono::milliseconds pause);
    static constexpr double defaultStallTimeout = 20.0;
    static constexpr double defaultCutWindow = 5.0;
    static constexpr double maxCutWindow = 30.0;
    // The folder inside a station's folder that holds its skipped songs.
    static constexpr const char* skippedFolderName = "skipped";
    static constexpr const char* skippedEarlier = "skipped earlier";
    // An Ogg link whose headers grow beyond this (pictures in its comments) is written unnamed.
    static constexpr std::size_t maxOggHeaderBytes = 4 << 20;
    // Forgets a record that is not being written; its path, or none when there is no such
    // record or it is current. The file itself is left for the caller.
    std::optional<std::string> removeRecord(std::uint64_t id);

    // Waits until no worker runs; false when the time ran out.
    bool waitUntilStopped(std::chrono::milliseconds timeout) const;
    // Called each time the worker ends for good (a stop, or a failure it does not retry), on the
    // worker's thread and under the stream's lock: it may only hand the news on (a Mailbox post),
    // never call the stream. Once cleared (an empty function) it is not called again.
    void setStoppedHandler(std::function<void()> handler);

    // The worker's steps, public for the tests that drive them one by one.
    // `target` is the address's path and query as written.
    std::string requestFor(const std::string& target, const std::string& host, std::uint16_t port) const;
    static constexpr int maxRedirects = 5;
    void parseHeaders(const std::string& text);

private:
    void _rip();
    // The addresses to try: the playlist's entries, or the server URL.
    std::vector<PlaylistEntry> stationAddresses();
    // A station of one address (`address`) that has not yet answered a connection: what it
    // answers decides whether it is a stream (`serverURL`) or a playlist (`playlistURL`).
    bool addressUndecided() const;
    // The body of a playlist the station answered with, read to its end (at most 1 MB).
    std::string playlistBody();
    // Connects to the first address that answers and reads its response header.
    void connectToStation();
    void connect(std::string address);
    // Connects (over TLS for https), sends the request and returns the response header.
    std::string requestHeader(const platform::Url& url, bool secure);
    // Records until a stop (returns) or a failure (raises; ConnectionLost when the connection
    // went). `recorded` becomes true once audio has arrived.
    void readStream(OverlapTrimmer& trimmer, bool& recorded);
    // Records an Ogg station: one file per chain link, each a whole stream of its own (the link's
    // header pages, then its audio pages as the station sent them), named by its comment header.
    void readOggStream(bool& recorded);
    // Records an HLS station: its media playlist polled as often as it asks, each new segment
    // fetched once and in order, its AAC audio cut into songs as an AAC station's is.
    void readHlsStream(bool& recorded);
    // A cut planner that writes the station's songs; `writeFailed` is true while a song file is
    // being written or begun.
    CutPlanner songPlanner(CutPlanner::Frames frames, bool& writeFailed);
    // Runs a read loop that gives `planner` its audio, and ends its songs however the loop ends:
    // `lastAudio` gives the planner what is still held outside it first; a lost connection leaves
    // the song it cut short partial; `writeFailed` tells a failure of writing a song.
    void readThroughPlanner(CutPlanner& planner, const bool& writeFailed, const std::function<void()>& lastAudio,
                            const std::function<void()>& readLoop);
    // Gives the planner audio, learning the station's rate from its first frames on the way.
    void feed(CutPlanner& planner, const std::uint8_t* bytes, std::size_t length);
    void setNotice(const std::string& notice);
    // A song's picture, as the station names it with the title: fetched once (small, within a
    // couple of seconds, while the socket keeps what arrives) when songs are tagged.
    void rememberPicture(const std::string& title, const std::string& address);
    std::string pictureFor(const std::string& title) const;
    // The next `n` bytes of the stream into `out`; false when the station closed first (`out`
    // holds what came). Raises ConnectionLost when nothing arrives within the stall limit.
    bool readBlock(std::size_t n, net::Bytes& out);
    // Waits before a reconnect; false when a stop came first.
    bool waitBeforeReconnect(std::chrono::milliseconds pause);
    void endRecording();
    // Marks a record as changed; under the lock.
    void touch(File& file) { file.setChangeStamp(++changes_); }
    void failRecording(const std::string& name, const std::string& reason);
    bool stopRequested() const { return shouldDisconnect_.load(); }
    void writeAudio(const std::uint8_t* bytes, std::size_t length);
    // Ends the current song: moved among the finished ones, unless it is partial (the first of a
    // connection, or cut short by a lost connection), which stays in "incomplete".
    void finishSong(bool partial = false);
    void startSong(const std::string& title);
    std::optional<std::string> folderName() const;
    // The station's folder in the download folder: the one stored with it ("folder"), else its
    // name's, made unique among this program's stations on its first recording and stored.
    std::string stationFolder(const std::string& downloadPath, const std::string& stationName);
    // Ends the worker; a start asked for while it was stopping begins now. Under the lock.
    void workerEnded();

    const std::shared_ptr<StationDescriptor> descriptor_;

    mutable std::mutex mutex_;
    mutable std::condition_variable stopped_;
    std::function<void()> stoppedHandler_; // guarded by mutex_
    // Guarded by mutex_.
    std::int32_t state_ = Idle;
    std::optional<std::string> errorString_;
    bool isConnected_ = false;
    std::string downloadPath_;
    double cutBefore_ = defaultCutWindow, cutAfter_ = defaultCutWindow;
    double stallSeconds_ = defaultStallTimeout;
    std::chrono::milliseconds firstReconnectPause_{1000};
    bool writesTags_ = false;
    SkipRules skipRules_;
    std::int32_t reconnectAttempt_ = 0;
    std::uint32_t connectionsRecorded_ = 0;
    std::optional<std::string> notice_;
    std::optional<std::chrono::steady_clock::time_point> recordingSince_; // while a worker runs
    bool restartWhenStopped_ = false;
    std::condition_variable wake_; // a stop ends the wait before a reconnect
    std::string fileDir_;
    std::string incompleteDir_;
    std::optional<std::string> folderName_;       // the station name the folders were made for
    std::shared_ptr<net::BufferedSocket> socket_; // the worker uses it unlocked; pause() interrupts it
    std::shared_ptr<File> file_;                  // the record being written; the worker alone replaces it
    std::vector<std::shared_ptr<File>> files_;    // File fields are guarded by mutex_ too
    std::uint64_t changes_ = 0;                   // counts every change to a record or the list
    std::uint64_t lastRemoval_ = 0;               // the count at the last removal of a record

    std::atomic<bool> shouldDisconnect_{false};

    // The worker's own.
    std::int32_t metaint_ = 0;
    HeaderFields headers_;
    std::string host_;
    std::uint16_t port_ = 80;
    std::string playlistTitle_;            // the playlist's title of the entry being connected
    AudioKind audioKind_ = AudioKind::Mp3; // what the station sends: its songs are ".mp3" or ".aac" files
    double stall_ = defaultStallTimeout;   // the stall limit of the current connection
    std::uint64_t songAudioBytes_ = 0;     // the current song's audio, its tag not counted
    std::uint32_t audioRate_ = 0;          // bytes per second of the station's audio, once known
    std::vector<std::uint8_t> rateProbe_;  // the first audio, until it tells the rate
    std::optional<double> songSeconds_;    // the current song's length, where its stream tells it (Ogg)
    std::string songExtension_ = ".mp3";   // of the station's song files
    // The Ogg page last written, through reconnects: a page sent again is written once.
    std::optional<std::pair<std::uint32_t, std::uint32_t>> oggLastPage_; // serial, sequence
    std::string address_;                                 // the address being connected to, after redirects
    std::string hlsAddress_;                              // the HLS playlist the station answered with
    std::optional<std::uint64_t> hlsLastSegment_;         // the last segment taken, through reconnects
    std::string hlsTitle_;                                // the title in force
    std::map<std::string, std::string> pictureAddresses_; // by title, the few latest
    std::map<std::string, std::string> pictures_;         // by address: the image, "" when none came
};

} // namespace recorder
