#pragma once

#include "recorder/app/RecorderSettings.h"
#include "recorder/app/RecordingLock.h"
#include "recorder/app/Schedule.h"
#include "recorder/app/Station.h"
#include "recorder/engine/Player.h"
#include "recorder/engine/Stream.h"

#include <QDateTime>
#include <QObject>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QFileSystemWatcher;
class QTimer;

namespace platform {
class Mailbox;
}

namespace recorder {

// What happened to a station, as the station list tells its views.
struct StationEvent {
    enum class Kind {
        Added,             // a station came into the list (by this process or another)
        Changed,           // its Station value changed: a name, an address, timers, what it learned
        Removed,           // it left the list; `row` is where it was
        State,             // its recording's state, problem or notice changed
        SongStarted,       // `song` began
        SongFinished,      // `song` ended: finished, or left incomplete
        SongSetApart,      // `song` ended and went into the "skipped" folder (`song->skipped` says why)
        Progress,          // a recording station's song grew (once a second)
        RecordedElsewhere, // recording it was refused: another process records it (`holder`)
        TimerEnded,        // a timer ended and paused it
        Player,            // the player began or stopped playing it, sounded, or failed
    };
    Kind kind = Kind::Changed;
    std::string stationId;
    int row = -1;
    std::optional<SongRecord> song;
    std::optional<RecordingLock::Holder> holder;
};

// What the player is doing.
struct PlayerStatus {
    std::string stationId;                // the station it plays; "" when it plays none
    NowPlaying song;                      // what the station plays now, as last told
    bool sounding = false;                // its sound reaches the sound server
    std::optional<PlayerProblem> problem; // why it stopped playing (the station's recording goes on)
    double volume = 1.0;
    bool muted = false;
};

// Everything Aircask records, below the window and the command line: the saved stations (as
// Station values), one Stream for each, their timers, the skip rules and settings in force, and
// the storing of all of it. The window's outline, `aircask record`, `aircask run-schedules` and
// `aircask stations` are views of it: they call it and hear from it, and create no Stream.
//
// Changes travel as StationEvents (the signal news) on the list's thread: the streams' workers tell of them through
// a mailbox, and the list turns them into events (no view polls a stream).
//
// One recorder per station and user: a station is recorded only while this process holds its
// RecordingLock; one that another process records is refused with who records it.
//
// Stored at once, and never over what another process stored meanwhile: each store reads the
// file afresh and merges (a field this process changed since it last read wins, any other is
// taken as stored). With watchSettings(), a change another process stores is taken in as it
// happens.
//
// Threads: the list's own (a window's, or a command's event loop).
class StationList : public QObject {
    Q_OBJECT
public:
    // `program` says who this process is to another that would record the same station ("the
    // Aircask window", "aircask record"). `lockFolder` holds the recording locks (empty: the
    // user's cache folder).
    StationList(RecorderSettings& settings, std::string program, QObject* parent = nullptr,
                std::string lockFolder = {});
    // Stops every recording and waits (a few seconds at most) for what is held back to be written.
    ~StationList() override;

    // Reads the saved stations, lists the songs earlier runs left, and stores them when one got a
    // new id (so that its id lasts).
    void load();
    // A station for this run only (an address given to `aircask record`): never stored. Its id.
    std::string addUnsaved(Station station);

    int count() const { return static_cast<int>(entries_.size()); }
    const Station& station(int row) const { return entries_.at(static_cast<std::size_t>(row)).station; }
    std::vector<Station> stations() const;
    int rowOf(const std::string& id) const;
    // The row's recording; a view reads its snapshots when told of a change.
    const std::shared_ptr<Stream>& stream(int row) const { return entries_.at(static_cast<std::size_t>(row)).stream; }
    // Who records the station instead of this process, as last seen; none when nobody does.
    std::optional<RecordingLock::Holder> recordedElsewhere(int row) const;
    bool isRecording(int row) const;
    Keeping keeping(int row) const { return stream(row)->keeping(); }
    bool anyRecording() const;

    // Changes, stored at once. `add` gives the station an id unless it has one; answers it.
    std::string add(Station station);
    void update(const Station& station); // known by its id
    void remove(const std::vector<std::string>& ids);
    // Starts and stops recordings. A station another process records is refused (an event says
    // who); starting clears its last problem.
    void record(const std::vector<std::string>& ids);
    // Starts stations that write only the songs of the wish list (watching), or only those asked
    // for (listening); one already running keeps on, writing so from its next song.
    void watch(const std::vector<std::string>& ids) { start(ids, Keeping::Wished); }
    void listen(const std::vector<std::string>& ids) { start(ids, Keeping::Asked); }
    // Keeps a station's song playing now (once it ends) or the one before it.
    void keep(const std::string& id, SongWriter::Keep which);
    void pause(const std::vector<std::string>& ids);
    // Forgets a song that is not being written; its path (the file is left for the caller).
    std::optional<std::string> forgetSong(const std::string& id, std::uint64_t song);

    // The player: one station at a time, through the desktop's sound server, from the audio its
    // recording receives (no second connection). A station that does not run is listened to
    // (started, keeping only the songs asked for) and stops again with the player; one that
    // stops stops the player.
    void play(const std::string& id);
    void stopPlaying();
    PlayerStatus playerStatus() const;
    void setVolume(double volume);
    void setMuted(bool muted);
    // The station after or before the one playing (or the first), in the list's order, going round.
    std::string nextStation(int step) const;

    // The settings in force (the download folder, the cut window, the tags, the skip rules, the
    // stall limit) given to every stream again, after a change; each takes them at its next start.
    void settingsChanged();
    // The folder that holds the station folders.
    std::string downloadFolder() const { return downloadFolder_; }
    // For one run: another folder, another cut window (aircask record's options).
    void setDownloadFolder(const std::string& folder);
    void setCutWindow(double before, double after);
    // A title offset for this run instead of each station's own choice.
    void setTitleOffset(std::optional<TitleOffsetChoice> choice);

    // Timers: while on, the list starts and pauses stations as their timers say, at the time the
    // clock answers (the computer's unless a test sets one), looking each second.
    void followTimers(bool on);
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }
    void lookAtTimers();
    // Takes in what another process stores in the settings file, as it happens.
    void watchSettings(bool on);
    // Reads the settings file and takes in what another process stored since.
    void takeInStored();
    // Takes in at once what every stream has to tell, rather than when its news arrives.
    void lookAtStreams();
    // The station folder's path, "" before its first recording.
    std::string folderOf(int row) const;

signals:
    void news(const recorder::StationEvent& event);

private:
    void start(const std::vector<std::string>& ids, Keeping keeping);
    struct Entry {
        Station station;
        std::shared_ptr<Stream> stream;
        bool saved = true;
        std::optional<RecordingLock> lock; // while this process records it
        std::optional<RecordingLock::Holder> elsewhere;
        Stream::Snapshot last; // as last told, without its songs
        std::uint64_t version = 0;
        std::map<std::uint64_t, SongRecord> songs; // by id: the ones last seen
        std::shared_ptr<std::atomic<bool>> pending;
    };

    Entry makeEntry(Station station, bool saved);
    void configure(Stream& stream) const;
    void heard(const std::string& id); // a stream told of a change
    void drop(int row);                // out of the list, not stored
    void stopped(const std::string& id);
    void playerChanged(); // the player sounded or failed
    void endPlaying(bool tellViews);
    void tell(StationEvent::Kind kind, const Entry& entry, std::optional<SongRecord> song = {});
    void progress();
    void store();
    // Merges what is stored with this process's list, from the list as last read or written.
    void merge(const std::vector<Station>& stored);
    void apply(Entry& entry, const Station& station); // a new value for an entry, given to its stream
    std::vector<Station> savedStations() const;
    std::optional<RecordingLock::Holder> startRecording(Entry& entry);

    RecorderSettings& settings_;
    std::string program_;
    std::string lockFolder_;
    std::string downloadFolder_;
    std::optional<std::pair<double, double>> cutWindow_; // for this run only
    std::optional<TitleOffsetChoice> titleOffset_;       // for this run only
    std::vector<Entry> entries_;
    std::vector<Station> base_; // the saved stations as last read from or written to the file
    // The player, and the station it plays; whether the player started that station.
    std::unique_ptr<Player> player_;
    std::string playingId_;
    bool playerStarted_ = false;
    std::optional<PlayerProblem> playerProblem_; // the last one, until the next play
    double volume_ = 1.0;
    bool muted_ = false;
    platform::Mailbox* mailbox_;
    QTimer* ticker_; // each second: progress, timers
    bool followsTimers_ = false;
    ScheduleRunner timers_;
    std::function<QDateTime()> clock_ = &QDateTime::currentDateTime;
    QFileSystemWatcher* watcher_ = nullptr;
    QTimer* storedLater_ = nullptr; // a change of the file, taken in once it has settled
};

} // namespace recorder
