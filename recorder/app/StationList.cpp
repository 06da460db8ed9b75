/*
 * Holds the stations with a stream each, runs and pauses their recordings, and keeps the stored
 * list in step with other processes. Stream handlers post to the mailbox, heard() compares a new
 * snapshot with what was last seen, and tell() passes the differences on as news. Once a second
 * the ticker looks at progress, at locks held elsewhere and, when asked to, at the timers. Saving
 * goes through a three-way merge against base_, the list as last read or written, so base_ has to
 * be renewed after each merge. Rows shift as entries go; ids last.
 */
#include "recorder/app/StationList.h"

#include "platform/app/Mailbox.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Log.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStandardPaths>
#include <QTimer>
#include <QUuid>

#include <algorithm>
#include <atomic>
#include <set>
#include <utility>

namespace recorder {
namespace {

std::string newStationId() { return QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString(); }

// The lock of a station: its id, or the address of one that is not saved.
std::string lockKey(const Station& station, bool saved) {
    // A saved station keeps its lock through a change of address. The prefix keeps the two sorts
    // of key apart.
    return saved ? station.id : "address " + station.givenAddress();
}

// Takes the fields of `mine` that this process changed since `base`; the rest stay as `out`
// (what is stored) has them. Fields that go together are taken together.
template <typename... Fields>
void takeChanged(Station& out, const Station& base, const Station& mine, Fields Station::*... fields) {
    // One changed field takes its whole group along. With a new address here, the emptied playlist
    // and stream addresses go with it; else the stored ones would stay beside an address they do
    // not belong to.
    if (((base.*fields != mine.*fields) || ...))
        ((out.*fields = mine.*fields), ...);
}

// Three-way merge, group by group: if another process changed the folder and this one the genre,
// both survive; if both changed the folder, this one's wins. A field of Station missing from this
// list would take the stored value, and a change made here would be lost.
Station merged(const Station& base, const Station& mine, const Station& stored) {
    Station out = stored;
    takeChanged(out, base, mine, &Station::name, &Station::nameGiven);
    takeChanged(out, base, mine, &Station::address, &Station::playlistAddress, &Station::streamAddress);
    takeChanged(out, base, mine, &Station::timers);
    takeChanged(out, base, mine, &Station::genre);
    takeChanged(out, base, mine, &Station::homePage);
    takeChanged(out, base, mine, &Station::bitRate);
    takeChanged(out, base, mine, &Station::folder);
    takeChanged(out, base, mine, &Station::titleOffset);
    takeChanged(out, base, mine, &Station::learnedTitleOffset);
    takeChanged(out, base, mine, &Station::directoryId);
    takeChanged(out, base, mine, &Station::otherKeys);
    return out;
}

// What a recording learned of its station, taken into the station's value.
Station learned(Station station, const StationDescriptor::Values& values) {
    const Station told = RecorderSettings::stationFromKeys(values);
    // Fields not copied here, such as the address, timers and title offset choice, are the user's
    // and stay as the list has them.
    if (!station.nameGiven)
        station.name = told.name;
    station.genre = told.genre;
    station.homePage = told.homePage;
    station.bitRate = told.bitRate;
    station.folder = told.folder;
    station.learnedTitleOffset = told.learnedTitleOffset;
    station.playlistAddress = told.playlistAddress;
    station.streamAddress = told.streamAddress;
    station.otherKeys = told.otherKeys;
    return station;
}

const Station* findIn(const std::vector<Station>& list, const std::string& id) {
    const auto found = std::find_if(list.begin(), list.end(), [&](const Station& s) { return s.id == id; });
    return found == list.end() ? nullptr : &*found;
}

} // namespace

StationList::StationList(RecorderSettings& settings, std::string program, QObject* parent, std::string lockFolder)
    : QObject(parent), settings_(settings), program_(std::move(program)), lockFolder_(std::move(lockFolder)),
      downloadFolder_(settings.downloadPath().toStdString()), mailbox_(new platform::Mailbox(this)),
      ticker_(new QTimer(this)) {
    // The generic cache folder is the same for all of a user's programs, so separate processes
    // meet at the same locks.
    if (lockFolder_.empty())
        lockFolder_ =
            QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation).toStdString() + "/Aircask/recording";
    connect(ticker_, &QTimer::timeout, this, [this] {
        progress();
        if (followsTimers_)
            lookAtTimers();
    });
    ticker_->start(1000);
}

StationList::~StationList() {
    ticker_->stop();
    player_.reset();
    for (auto& entry : entries_) {
        // The handlers hold a pointer to this list, so they go before the streams are told to
        // stop. All are paused before the first wait, so they wind down together rather than one
        // after another.
        entry.stream->setChangeHandler({});
        entry.stream->setStoppedHandler({});
        if (entry.stream->isRunning())
            entry.stream->pause();
    }
    // What is held back is written before the program goes.
    for (auto& entry : entries_)
        entry.stream->waitUntilStopped(std::chrono::seconds(5));
}

StationList::Entry StationList::makeEntry(Station station, bool saved) {
    Entry entry;
    entry.station = std::move(station);
    entry.saved = saved;
    // The stream works on a descriptor made from the station's keys, a second copy of the station:
    // apply() must change both, and learned() reads the descriptor back.
    entry.stream = Stream::create(StationDescriptor::make(RecorderSettings::keysOf(entry.station)), downloadFolder_);
    configure(*entry.stream);
    entry.stream->listExistingSongs();
    // Shared with the handler, which may still run when the entry itself has moved or gone.
    entry.pending = std::make_shared<std::atomic<bool>>(false);
    const std::string id = entry.station.id;
    const auto address = mailbox_->address();
    // The handler keeps the id, not the entry, since entries move when the vector grows. The flag
    // lets one post stand for a burst of changes, until heard() clears it.
    entry.stream->setChangeHandler([address, pending = entry.pending, id, this] {
        if (!pending->exchange(true))
            address->post([this, id] { heard(id); });
    });
    entry.stream->setStoppedHandler([address, id, this] { address->post([this, id] { stopped(id); }); });
    // What is there now is what the views start from: no event for it.
    const auto snapshot = entry.stream->snapshot();
    // Without the version and songs noted here, the first heard() could tell old songs as started
    // and finished.
    entry.version = snapshot.version;
    for (const auto& song : snapshot.files)
        entry.songs[song.id] = song;
    entry.last = snapshot;
    entry.last.files.clear();
    entry.elsewhere = RecordingLock::holder(lockFolder_, lockKey(entry.station, saved));
    return entry;
}

void StationList::configure(Stream& stream) const {
    // The settings come first, so that values given to this list directly override them.
    settings_.configure(stream);
    stream.setDownloadPath(downloadFolder_);
    if (cutWindow_)
        stream.setCutWindow(cutWindow_->first, cutWindow_->second);
    stream.setTitleOffsetChoice(titleOffset_);
}

void StationList::load() {
    auto stations = settings_.stations();
    const auto stored = settings_.storedStations();
    // Ids made just now (a fresh install, settings of before) are stored, so that they last.
    bool fresh = stations.size() != stored.size();
    for (std::size_t i = 0; !fresh && i < stations.size(); ++i)
        fresh = stations[i].id != stored[i].id;
    for (auto& station : stations)
        entries_.push_back(makeEntry(std::move(station), true));
    // The stored list as this process now knows it; the next merge measures changes on both sides
    // from here.
    base_ = savedStations();
    if (fresh) {
        settings_.storeStations(base_);
        settings_.defaults().synchronize();
    }
}

// Not stored, and left out of merges and of base_; its lock goes by address.
std::string StationList::addUnsaved(Station station) {
    if (station.id.empty())
        station.id = newStationId();
    entries_.push_back(makeEntry(std::move(station), false));
    tell(StationEvent::Kind::Added, entries_.back());
    return entries_.back().station.id;
}

std::vector<Station> StationList::stations() const {
    std::vector<Station> list;
    for (const auto& entry : entries_)
        list.push_back(entry.station);
    return list;
}

std::vector<Station> StationList::savedStations() const {
    std::vector<Station> list;
    for (const auto& entry : entries_)
        if (entry.saved)
            list.push_back(entry.station);
    return list;
}

// Gives -1 for an unknown id, which callers rely on: a post or a timer's decision may name a
// station removed meanwhile.
int StationList::rowOf(const std::string& id) const {
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].station.id == id)
            return static_cast<int>(i);
    return -1;
}

std::optional<RecordingLock::Holder> StationList::recordedElsewhere(int row) const {
    const auto& entry = entries_.at(static_cast<std::size_t>(row));
    return entry.stream->isRunning() ? std::nullopt : entry.elsewhere;
}

bool StationList::isRecording(int row) const { return entries_.at(static_cast<std::size_t>(row)).stream->isRunning(); }

bool StationList::anyRecording() const {
    return std::any_of(entries_.begin(), entries_.end(), [](const Entry& e) { return e.stream->isRunning(); });
}

std::string StationList::folderOf(int row) const {
    const auto& station = entries_.at(static_cast<std::size_t>(row)).station;
    return station.folder.empty() ? std::string() : downloadFolder_ + "/" + station.folder;
}

void StationList::tell(StationEvent::Kind kind, const Entry& entry, std::optional<SongRecord> song) {
    StationEvent told;
    told.kind = kind;
    told.stationId = entry.station.id;
    told.row = rowOf(entry.station.id);
    told.song = std::move(song);
    told.holder = entry.elsewhere;
    emit news(told);
}

std::string StationList::add(Station station) {
    if (station.id.empty())
        station.id = newStationId();
    entries_.push_back(makeEntry(std::move(station), true));
    tell(StationEvent::Kind::Added, entries_.back());
    // Copied before store(), whose merge may add or drop entries and so move this one.
    const std::string id = entries_.back().station.id;
    store();
    return id;
}

void StationList::apply(Entry& entry, const Station& station) {
    entry.station = station;
    const auto& descriptor = entry.stream->descriptor();
    const auto keys = RecorderSettings::keysOf(station);
    // A key the new value lacks would otherwise stay in the descriptor, and learned() would bring
    // its content back into the station.
    for (const auto& [key, value] : descriptor->values())
        if (!keys.count(key))
            descriptor->removeObject(key);
    for (const auto& [key, value] : keys)
        descriptor->setObject(key, value);
}

void StationList::update(const Station& station) {
    const int row = rowOf(station.id);
    if (row < 0)
        return;
    auto& entry = entries_[static_cast<std::size_t>(row)];
    if (entry.station == station)
        return;
    apply(entry, station);
    tell(StationEvent::Kind::Changed, entry);
    if (entry.saved)
        store();
}

void StationList::remove(const std::vector<std::string>& ids) {
    bool removed = false;
    for (const auto& id : ids) {
        // Looked up anew for each id, because a drop shifts the rows after it. An id given twice
        // is not found the second time.
        const int row = rowOf(id);
        if (row < 0)
            continue;
        removed = removed || entries_[static_cast<std::size_t>(row)].saved;
        drop(row);
    }
    // One store covers all removals. Its merge finds the stations still stored and in base_ but no
    // longer here, and so leaves them out.
    if (removed)
        store();
}

void StationList::drop(int row) {
    if (entries_[static_cast<std::size_t>(row)].station.id == playingId_) {
        playerStarted_ = false;
        stopPlaying();
    }
    auto& entry = entries_[static_cast<std::size_t>(row)];
    // Its recording stops; the worker keeps the stream alive until it has ended.
    entry.stream->setChangeHandler({});
    entry.stream->setStoppedHandler({});
    entry.stream->pause();
    // Built by hand, as tell() would no longer find a row once the entry is erased; the event
    // carries the row it had.
    StationEvent told;
    told.kind = StationEvent::Kind::Removed;
    told.stationId = entry.station.id;
    told.row = row;
    entries_.erase(entries_.begin() + row);
    emit news(told);
}

std::optional<RecordingLock::Holder> StationList::startRecording(Entry& entry) {
    // A recording that is paused but has not ended still has its lock, so a new start uses that
    // one.
    if (!entry.lock) {
        auto taken = RecordingLock::take(lockFolder_, lockKey(entry.station, entry.saved), program_);
        if (auto* holder = std::get_if<RecordingLock::Holder>(&taken))
            return *holder;
        entry.lock = std::move(std::get<RecordingLock>(taken));
    }
    entry.stream->rip();
    return std::nullopt;
}

void StationList::record(const std::vector<std::string>& ids) { start(ids, Keeping::Every); }

void StationList::keep(const std::string& id, SongWriter::Keep which) {
    if (const int row = rowOf(id); row >= 0)
        entries_[static_cast<std::size_t>(row)].stream->keep(which);
}

void StationList::start(const std::vector<std::string>& ids, Keeping keeping) {
    for (const auto& id : ids) {
        const int row = rowOf(id);
        if (row < 0)
            continue;
        auto& entry = entries_[static_cast<std::size_t>(row)];
        if (entry.stream->keeping() != keeping) {
            entry.stream->setKeeping(keeping);
            tell(StationEvent::Kind::State, entry);
        }
        // A successful start gives none and clears an old holder; a refused one leaves the other
        // ids to go on.
        entry.elsewhere = startRecording(entry);
        if (entry.elsewhere)
            tell(StationEvent::Kind::RecordedElsewhere, entry);
    }
}

// This asks the stream to end; the lock is given up later, in stopped().
void StationList::pause(const std::vector<std::string>& ids) {
    for (const auto& id : ids)
        if (const int row = rowOf(id); row >= 0)
            entries_[static_cast<std::size_t>(row)].stream->pause();
}

std::optional<std::string> StationList::forgetSong(const std::string& id, std::uint64_t song) {
    const int row = rowOf(id);
    if (row < 0)
        return std::nullopt;
    auto& entry = entries_[static_cast<std::size_t>(row)];
    auto path = entry.stream->removeRecord(song);
    if (path) {
        entry.songs.erase(song);
        tell(StationEvent::Kind::State, entry);
    }
    return path;
}

void StationList::settingsChanged() {
    // This replaces a folder given through setDownloadFolder, while the cut window and title
    // offset given directly are applied again by configure().
    downloadFolder_ = settings_.downloadPath().toStdString();
    for (auto& entry : entries_) {
        configure(*entry.stream);
        // The songs of earlier runs in the new folder are there, not news.
        entry.stream->listExistingSongs();
        const auto snapshot = entry.stream->snapshot(entry.version);
        entry.version = snapshot.version;
        for (const auto& song : snapshot.files)
            entry.songs[song.id] = song;
        tell(StationEvent::Kind::State, entry);
    }
}

void StationList::setDownloadFolder(const std::string& folder) {
    // Kept for streams made later and not written to the settings.
    downloadFolder_ = folder;
    for (auto& entry : entries_)
        entry.stream->setDownloadPath(folder);
}

void StationList::setCutWindow(double before, double after) {
    cutWindow_ = std::pair(before, after);
    for (auto& entry : entries_)
        entry.stream->setCutWindow(before, after);
}

void StationList::setTitleOffset(std::optional<TitleOffsetChoice> choice) {
    titleOffset_ = choice;
    for (auto& entry : entries_)
        entry.stream->setTitleOffsetChoice(choice);
}

void StationList::heard(const std::string& id) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    auto& entry = entries_[static_cast<std::size_t>(row)];
    // Cleared before the snapshot is taken: a change that comes in between then posts again.
    // Cleared afterwards, that change would be marked as told and could be missed.
    entry.pending->store(false);
    auto snapshot = entry.stream->snapshot(entry.version);
    entry.version = snapshot.version;
    std::vector<std::pair<StationEvent::Kind, SongRecord>> songs;
    // Only a complete snapshot lists all songs, so only then does a missing one mean it is gone.
    if (snapshot.complete) {
        std::set<std::uint64_t> present;
        for (const auto& song : snapshot.files)
            present.insert(song.id);
        std::erase_if(entry.songs, [&](const auto& known) { return !present.count(known.first); });
    }
    for (auto& song : snapshot.files) {
        const auto known = entry.songs.find(song.id);
        if (known == entry.songs.end()) {
            // A song that began and ended between two looks is told as both.
            songs.emplace_back(StationEvent::Kind::SongStarted, song);
            if (!song.current)
                songs.emplace_back(StationEvent::Kind::SongFinished, song);
        } else if (known->second.current && !song.current) {
            songs.emplace_back(StationEvent::Kind::SongFinished, song);
        }
        // Overwritten after the comparison, which needs the song's earlier `current`: true before
        // and false now is what makes it finished.
        entry.songs[song.id] = song;
    }
    const bool songChanged = snapshot.nowPlaying != entry.last.nowPlaying;
    const bool stateChanged = snapshot.state != entry.last.state || snapshot.problem != entry.last.problem ||
                              snapshot.notice != entry.last.notice ||
                              snapshot.reconnectAttempt != entry.last.reconnectAttempt ||
                              snapshot.running != entry.last.running;
    // What it learned first, so that the news below tell of it.
    const Station updated = learned(entry.station, snapshot.descriptor);
    const bool learnedSome = updated != entry.station;
    entry.station = updated;
    snapshot.files.clear();
    entry.last = std::move(snapshot);
    // The songs in the order they happened (the records are oldest first), then the state.
    for (auto& [kind, song] : songs)
        tell(kind == StationEvent::Kind::SongFinished && song.skipped.skipped() ? StationEvent::Kind::SongSetApart
                                                                                : kind,
             entry, song);
    if (stateChanged)
        tell(StationEvent::Kind::State, entry);
    if (songChanged && id == playingId_)
        tell(StationEvent::Kind::Player, entry);
    // Kept to the end, because store() may move or erase entries, and `entry` must not be used
    // after that.
    if (learnedSome) {
        tell(StationEvent::Kind::Changed, entry);
        if (entry.saved)
            store();
    }
}

void StationList::stopped(const std::string& id) {
    const int row = rowOf(id);
    if (row < 0)
        return;
    auto& entry = entries_[static_cast<std::size_t>(row)];
    // The station may have been started again while this post was waiting; a running recording
    // keeps its lock.
    if (!entry.stream->isRunning())
        entry.lock.reset();
    heard(id);
    if (id == playingId_ && !entry.stream->isRunning()) {
        playerStarted_ = false;
        stopPlaying(); // the station it played stopped
    }
}

void StationList::lookAtStreams() {
    // The ids are copied first, because heard() can store, and the merge in it can change entries_
    // during the loop.
    std::vector<std::string> ids;
    for (const auto& entry : entries_)
        ids.push_back(entry.station.id);
    for (const auto& id : ids)
        heard(id);
}

void StationList::progress() {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        auto& entry = entries_[i];
        if (entry.stream->isRunning()) {
            if (entry.last.state == Stream::Recording)
                tell(StationEvent::Kind::Progress, entry);
            continue;
        }
        // Who records it elsewhere, for the views to say.
        auto holder = RecordingLock::holder(lockFolder_, lockKey(entry.station, entry.saved));
        if (holder != entry.elsewhere) {
            entry.elsewhere = std::move(holder);
            tell(StationEvent::Kind::State, entry);
        }
    }
}

void StationList::followTimers(bool on) {
    followsTimers_ = on;
    // Looks at once, without waiting up to a second for the ticker.
    if (on)
        lookAtTimers();
}

void StationList::lookAtTimers() {
    std::vector<ScheduleRunner::Timed> timed;
    std::set<std::string> recording;
    for (const auto& entry : entries_) {
        timed.push_back({entry.station.id, entry.station.timers});
        if (entry.stream->isRunning())
            recording.insert(entry.station.id);
    }
    const auto decision = timers_.look(timed, recording, clock_());
    std::vector<std::string> start;
    // The runner also names a station that is recording when another of its timers begins, to move
    // its end; it needs no second start.
    for (const auto& id : decision.start)
        if (!recording.count(id))
            start.push_back(id);
    record(start);
    for (const auto& id : decision.pause) {
        const int row = rowOf(id);
        // If the user paused it during the timer's time, there is nothing to end and no news.
        if (row < 0 || !entries_[static_cast<std::size_t>(row)].stream->isRunning())
            continue;
        entries_[static_cast<std::size_t>(row)].stream->pause();
        tell(StationEvent::Kind::TimerEnded, entries_[static_cast<std::size_t>(row)]);
    }
}

void StationList::store() {
    // Other processes' changes are taken in first; writing this list alone would undo them.
    merge(settings_.storedStations());
    base_ = savedStations();
    settings_.storeStations(base_);
    settings_.defaults().synchronize();
}

void StationList::takeInStored() {
    const auto stored = settings_.storedStations();
    merge(stored);
    base_ = savedStations();
    // Written back only when the merged list differs from the stored one. Writing an equal list
    // would set off the other processes' watchers for nothing.
    if (base_ != stored) {
        settings_.storeStations(base_);
        settings_.defaults().synchronize();
    }
}

void StationList::merge(const std::vector<Station>& stored) {
    // Stations another process removed go; stations it changed take its changes, but for the
    // fields this process changed since it last read the file.
    for (std::size_t row = entries_.size(); row-- > 0;) {
        // Rows run from last to first, so a drop leaves the rows still to visit where they are.
        auto& entry = entries_[row];
        if (!entry.saved)
            continue;
        // What its recording learned and the list has not heard yet is its own first: applying
        // the merge below would otherwise drop it from the recording (a name the station just
        // told, lost when another store came in between).
        entry.station = learned(entry.station, entry.stream->descriptor()->values());
        const Station* base = findIn(base_, entry.station.id);
        const Station* other = findIn(stored, entry.station.id);
        if (!other) {
            // In neither list means it was added here and not yet stored, so it stays.
            if (base) // removed by another process
                drop(static_cast<int>(row));
            continue;
        }
        // Without a base the stored station stands in for it, so each difference counts as this
        // process's change and is kept.
        const Station next = merged(base ? *base : *other, entry.station, *other);
        if (next != entry.station) {
            apply(entry, next);
            tell(StationEvent::Kind::Changed, entry);
        }
    }
    // Stations another process added come in, in its order, after this process's own.
    for (const auto& station : stored) {
        // In base_ but without a row, it was removed here and must not come back.
        if (rowOf(station.id) >= 0 || findIn(base_, station.id))
            continue;
        entries_.push_back(makeEntry(station, true));
        tell(StationEvent::Kind::Added, entries_.back());
    }
}

void StationList::watchSettings(bool on) {
    if (!on) {
        // The delay timer is the watcher's child and goes with it.
        delete watcher_;
        watcher_ = nullptr;
        return;
    }
    if (watcher_)
        return;
    const QString file = settings_.defaults().settings().fileName();
    watcher_ = new QFileSystemWatcher(this);
    // The file is replaced as a whole on each store: its folder tells of that.
    watcher_->addPath(QFileInfo(file).absolutePath());
    if (QFileInfo::exists(file))
        watcher_->addPath(file);
    storedLater_ = new QTimer(watcher_);
    storedLater_->setSingleShot(true);
    storedLater_->setInterval(200);
    connect(storedLater_, &QTimer::timeout, this, [this, file] {
        // A replaced file drops out of the watch, so the new one is added again.
        if (QFileInfo::exists(file) && !watcher_->files().contains(file))
            watcher_->addPath(file);
        takeInStored();
    });
    // Each notice starts the 200 ms again, so a burst of them leads to one reading.
    const auto later = [this] { storedLater_->start(); };
    connect(watcher_, &QFileSystemWatcher::fileChanged, this, later);
    connect(watcher_, &QFileSystemWatcher::directoryChanged, this, later);
}

} // namespace recorder
