/*
 * Presents stations and their song files to a Qt view as a two-level tree, updated row by row and
 * not by model resets. refresh aligns the top-level rows with the stations it is given, then each
 * row fetches its stream's snapshot and applies the changed file records. Files are stored oldest
 * first but shown newest first, so a file's row is counted back from the end of its vector. An
 * index with a null internal pointer is a station; a file's index carries its station's Row. data
 * answers from these stored copies, so a stream's changes appear after the next refresh.
 */
#include "recorder/window/ControllerDataSource.h"

#include "platform/app/Translations.h"
#include "platform/core/Text.h"
#include "recorder/app/Schedule.h"
#include "recorder/app/StationList.h"
#include "recorder/words/StationWords.h"

#include <QColor>
#include <QFont>
#include <QIcon>
#include <QLocale>

#include <algorithm>
#include <unordered_set>

namespace recorder {
namespace {

QString text(const std::string& s) { return QString::fromStdString(s); }

bool sameFile(const Stream::FileInfo& a, const Stream::FileInfo& b) { return a == b; }

// Compares state fields of two snapshots, which helps refreshStation decide whether the station's
// row needs a dataChanged. File records are left out because updateFiles and changeFile signal
// those themselves.
bool sameState(const Stream::Snapshot& a, const Stream::Snapshot& b) {
    return a.state == b.state && a.problem == b.problem && a.reconnectAttempt == b.reconnectAttempt &&
           a.notice == b.notice && a.connectionsRecorded == b.connectionsRecorded;
}

} // namespace

ControllerDataSource::ControllerDataSource(QObject* parent) : QAbstractItemModel(parent) {}
ControllerDataSource::~ControllerDataSource() = default;

// Finds a station by the address of its Row without dereferencing it. The result is -1 when no row
// has that address, which parent turns into an invalid index.
int ControllerDataSource::rowOf(const Row* station) const {
    for (std::size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i].get() == station)
            return static_cast<int>(i);
    return -1;
}

void ControllerDataSource::refresh(const StationList& list) {
    std::vector<Shown> stations;
    for (int row = 0; row < list.count(); ++row)
        stations.push_back({list.station(row), list.stream(row), list.recordedElsewhere(row)});
    refresh(stations);
}

// Works in three passes whose order matters: removals, then insertions, then a refresh of each
// row. The last pass pairs stations_[i] with stations[i] by position, so both vectors must be
// aligned by then. The removal pass runs from the bottom up, so erasing a row does not shift those
// still to be visited.
void ControllerDataSource::refresh(const std::vector<Shown>& stations) {
    // Stations gone from the list.
    for (int row = static_cast<int>(stations_.size()) - 1; row >= 0; --row) {
        const auto& shown = stations_[static_cast<std::size_t>(row)]->shown;
        // Both the id and the stream must match. A station that kept its id but got another stream
        // is removed and inserted afresh, because the version and file records held in its Row
        // came from the old stream.
        if (std::none_of(stations.begin(), stations.end(), [&](const Shown& s) {
                return s.station.id == shown.station.id && s.stream == shown.stream;
            })) {
            beginRemoveRows(QModelIndex(), row, row);
            stations_.erase(stations_.begin() + row);
            endRemoveRows();
        }
    }
    // New stations, at their place in the list.
    for (std::size_t i = 0; i < stations.size(); ++i) {
        // A different stream at this position is taken as an insertion. With A, C shown and A, B,
        // C given, position 1 holds C instead of B, so B is inserted there and C matches at
        // position 2.
        if (i < stations_.size() && stations_[i]->shown.stream == stations[i].stream)
            continue;
        const int row = static_cast<int>(i);
        beginInsertRows(QModelIndex(), row, row);
        // Each Row is allocated on its own because file indexes carry its address. Growing or
        // shifting the vector moves the owning pointers but leaves the Row where it is.
        auto station = std::make_unique<Row>();
        station->shown = stations[i]; // its first refresh below reads everything
        stations_.insert(stations_.begin() + row, std::move(station));
        endInsertRows();
    }
    for (std::size_t i = 0; i < stations_.size(); ++i)
        refreshStation(static_cast<int>(i), *stations_[i], stations[i]);
}

// Brings one station up to date: file rows first, then the station's own cells. The incoming shown
// replaces the stored one only at the end, since the old values are needed for the comparison.
void ControllerDataSource::refreshStation(int row, Row& station, const Shown& shown) {
    // Passing the version last seen lets the stream answer with just the records changed since
    // then. The complete flag tells whether the files are the whole set, in which case absent
    // records must be removed, or only additions and changes.
    Stream::Snapshot snapshot = station.shown.stream->snapshot(station.version);
    station.version = snapshot.version;
    const QModelIndex parent = index(row, 0);
    if (snapshot.complete)
        replaceFiles(parent, station, std::move(snapshot.files));
    else
        updateFiles(parent, station, std::move(snapshot.files));
    // The vector was moved from, which leaves its content unspecified. Clearing it ensures the
    // snapshot kept below holds no records; the rows live in station.files.
    snapshot.files.clear();
    // Must be worked out before the two assignments below overwrite the old snapshot and station,
    // or everything would compare equal and the view would not be told.
    const bool same = sameState(station.snapshot, snapshot) && station.shown.station == shown.station &&
                      station.shown.elsewhere == shown.elsewhere;
    station.snapshot = std::move(snapshot);
    station.shown = shown;
    if (!same)
        emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
}

// Replaces the record at a storage position and signals its row, or does nothing when the records
// are equal, which spares the view a needless repaint. The caller has matched the id, so the order
// by id is kept.
void ControllerDataSource::changeFile(const QModelIndex& parent, Row& station, std::size_t at, Stream::FileInfo fresh) {
    auto& shown = station.files[at];
    if (sameFile(shown, fresh))
        return;
    shown = std::move(fresh);
    const int row = static_cast<int>(station.files.size() - 1 - at);
    emit dataChanged(index(row, 0, parent), index(row, ColumnCount - 1, parent));
}

// Every record of the stream, oldest first: rows of records gone are removed, new ones inserted
// at the top, changed ones updated.
void ControllerDataSource::replaceFiles(const QModelIndex& parent, Row& station, std::vector<Stream::FileInfo> fresh) {
    std::unordered_set<std::uint64_t> present;
    for (const auto& f : fresh)
        present.insert(f.id);
    // Walks from the newest record to the oldest, so an erase leaves the positions still to be
    // checked unchanged. The row is computed from the current size before erasing: with 5 files,
    // position 1 is row 3.
    for (std::size_t at = station.files.size(); at-- > 0;) {
        if (!present.count(station.files[at].id)) {
            const int row = static_cast<int>(station.files.size() - 1 - at);
            beginRemoveRows(parent, row, row);
            station.files.erase(station.files.begin() + static_cast<long>(at));
            endRemoveRows();
        }
    }
    // What remains shown is now a subset of the fresh records, so the incremental path can finish
    // the work.
    updateFiles(parent, station, std::move(fresh));
}

// Records changed or added, oldest first. Ids grow with every new record, so the shown records
// are sorted by id and new ones come after all of them.
void ControllerDataSource::updateFiles(const QModelIndex& parent, Row& station, std::vector<Stream::FileInfo> changed) {
    // Zero stands for an empty list, so a first batch with ids above zero counts as new
    // throughout.
    const std::uint64_t newestShown = station.files.empty() ? 0 : station.files.back().id;
    std::size_t firstNew = 0;
    // Splits the batch in two: records up to firstNew may already be shown, the rest are new. This
    // relies on the batch being sorted by id. With ids 4 and 7 shown and 7, 8, 9 arriving,
    // firstNew is 1: 7 is an update, 8 and 9 are insertions.
    while (firstNew < changed.size() && changed[firstNew].id <= newestShown)
        ++firstNew;
    for (std::size_t i = 0; i < firstNew; ++i) {
        // A binary search, valid because the stored records are sorted by id. An id that is not
        // found is passed over, not inserted.
        const auto found = std::lower_bound(station.files.begin(), station.files.end(), changed[i].id,
                                            [](const Stream::FileInfo& f, std::uint64_t id) { return f.id < id; });
        if (found != station.files.end() && found->id == changed[i].id)
            changeFile(parent, station, static_cast<std::size_t>(found - station.files.begin()), std::move(changed[i]));
    }
    if (firstNew < changed.size()) {
        // Appending to the vector means inserting at the top of the view. For two new records the
        // rows are 0 to 1, with the newest at row 0, and the rows already shown move down by two.
        beginInsertRows(parent, 0, static_cast<int>(changed.size() - firstNew) - 1);
        station.files.insert(station.files.end(),
                             std::make_move_iterator(changed.begin() + static_cast<long>(firstNew)),
                             std::make_move_iterator(changed.end()));
        endInsertRows();
    }
}

// Accepts a station's or a file's index; a file answers with the stream of its station. A
// station's row is used without a range check, so the index must come from the model's present
// state.
std::shared_ptr<Stream> ControllerDataSource::streamForIndex(const QModelIndex& index) const {
    if (!index.isValid())
        return nullptr;
    if (const auto* station = static_cast<const Row*>(index.internalPointer()))
        return station->shown.stream;
    return stations_[static_cast<std::size_t>(index.row())]->shown.stream;
}

std::string ControllerDataSource::stationIdForIndex(const QModelIndex& index) const {
    if (!index.isValid())
        return {};
    if (const auto* station = static_cast<const Row*>(index.internalPointer()))
        return station->shown.station.id;
    return stations_[static_cast<std::size_t>(index.row())]->shown.station.id;
}

bool ControllerDataSource::isStation(const QModelIndex& index) const {
    return index.isValid() && index.internalPointer() == nullptr;
}

// Returns null for an invalid index or a station, which data uses to tell the two levels apart.
// The pointer refers into the station's vector, so it must not be kept across a refresh, which may
// move or erase records.
const Stream::FileInfo* ControllerDataSource::fileForIndex(const QModelIndex& index) const {
    if (!index.isValid() || !index.internalPointer())
        return nullptr;
    const auto* station = static_cast<const Row*>(index.internalPointer());
    return &station->files[station->files.size() - 1 - static_cast<std::size_t>(index.row())];
}

// Gives an invalid index when no shown station has this stream.
QModelIndex ControllerDataSource::indexForStream(const Stream* stream, int column) const {
    for (std::size_t i = 0; i < stations_.size(); ++i)
        if (stations_[i]->shown.stream.get() == stream)
            return index(static_cast<int>(i), column);
    return {};
}

// Validates row and column and returns an invalid index when out of range. A station's index gets
// a null pointer and a file's gets its station's Row, the distinction the other methods test.
QModelIndex ControllerDataSource::index(int row, int column, const QModelIndex& parent) const {
    if (row < 0 || column < 0 || column >= ColumnCount)
        return {};
    if (!parent.isValid())
        return row < static_cast<int>(stations_.size()) ? createIndex(row, column, nullptr) : QModelIndex();
    if (parent.internalPointer())
        return {}; // files have no children
    Row* station = stations_[static_cast<std::size_t>(parent.row())].get();
    return row < static_cast<int>(station->files.size()) ? createIndex(row, column, station) : QModelIndex();
}

// A file's index stores its station's address and not its row, so the row is looked up afresh and
// stays right after stations were inserted or removed above it. The parent is given in column 0,
// where rowCount reports the children.
QModelIndex ControllerDataSource::parent(const QModelIndex& child) const {
    if (!child.isValid() || !child.internalPointer())
        return {};
    const int row = rowOf(static_cast<const Row*>(child.internalPointer()));
    return row < 0 ? QModelIndex() : createIndex(row, 0, nullptr);
}

// Only column 0 of a station has children, following Qt's convention for tree models; the
// station's other columns and all files answer 0.
int ControllerDataSource::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid())
        return static_cast<int>(stations_.size());
    if (parent.internalPointer() || parent.column() != 0)
        return 0;
    return static_cast<int>(stations_[static_cast<std::size_t>(parent.row())]->files.size());
}

int ControllerDataSource::columnCount(const QModelIndex&) const { return ColumnCount; }

// Qt's default derives this answer from rowCount, so a station with no files yet would lose its
// expander without this override.
bool ControllerDataSource::hasChildren(const QModelIndex& parent) const {
    // Every station is expandable, also one without files; a file never is.
    return !parent.isValid() || (isStation(parent) && parent.column() == 0);
}

// The invalid index stands for the area outside the rows, so drops are accepted there as well as
// on a row.
Qt::ItemFlags ControllerDataSource::flags(const QModelIndex& index) const {
    if (!index.isValid())
        return Qt::ItemIsDropEnabled;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDropEnabled;
}

QVariant ControllerDataSource::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
    case ColName:
        return tr("Name");
    case ColBytes:
        return tr("Size");
    case ColStatus:
        return tr("Status");
    case ColComment:
        return tr("Comment");
    default:
        return {};
    }
}

// Files are tried first; a valid index that is not a file's must be a station's, so its row
// indexes stations_.
QVariant ControllerDataSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    if (const auto* file = fileForIndex(index))
        return fileData(*file, index.column(), role);
    return stationData(*stations_[static_cast<std::size_t>(index.row())], index.column(), role);
}

QVariant ControllerDataSource::stationData(const Row& row, int column, int role) const {
    const auto& s = row.snapshot;
    const Station& station = row.shown.station;
    const auto& elsewhere = row.shown.elsewhere;
    switch (column) {
    case ColName:
        if (role == Qt::DisplayRole)
            return text(station.shownName());
        if (role == Qt::ToolTipRole) {
            // The name, the address the user gave, and the station's timers, if any.
            QStringList lines{text(station.shownName()), text(station.givenAddress())};
            for (const auto& timer : station.timers)
                lines << tr("Timer: %1").arg(StationWords::timer(timer));
            // A name identical to the address would otherwise appear twice; this keeps the first
            // of equal lines.
            lines.removeDuplicates();
            return lines.join('\n');
        }
        if (role == Qt::DecorationRole)
            return QIcon(":/icons/stream.svg");
        return {};
    case ColBytes:
        if (role == Qt::DisplayRole)
            return station.bitRate.empty() ? QString() : tr("%1 kbps").arg(text(station.bitRate));
        return {};
    case ColStatus:
        // Being recorded elsewhere counts only while the stream here is not running; once it runs,
        // its own state is shown. The Comment column applies the same test, so the two columns
        // agree.
        if (elsewhere && !s.running) {
            if (role == StatusRole)
                return 2;
            if (role == Qt::DisplayRole)
                return tr("Elsewhere");
            if (role == Qt::ToolTipRole)
                return StationWords::recordedElsewhere(station, *elsewhere);
            return {};
        }
        // Recording maps to 2, the same value as for a station recorded elsewhere, an error to 4,
        // idle to 0 and the remaining states to 1. A file being written uses 3, see fileData.
        if (role == StatusRole)
            return s.state == Stream::Recording ? 2 : s.state == Stream::Error ? 4 : s.state == Stream::Idle ? 0 : 1;
        if (role == Qt::DisplayRole)
            return statusWord(s);
        if (role == Qt::ToolTipRole) {
            std::string song; // the one being written
            // The loop has no early exit, so if several records were marked current, the newest
            // one would supply the name.
            for (const auto& file : row.files)
                if (file.current)
                    song = file.name;
            return statusToolTip(s, station.bitRate, song);
        }
        return {};
    case ColComment:
        if (elsewhere && !s.running) {
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return StationWords::recordedElsewhere(station, *elsewhere);
            return {};
        }
        if (s.state == Stream::Reconnecting) {
            // The attempt number is filled in before the problem's wording, so a percent sign in
            // that wording cannot be mistaken for a placeholder.
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return tr("Reconnecting (attempt %1)… %2")
                    .arg(s.reconnectAttempt)
                    .arg(s.problem ? StationWords::problem(*s.problem) : QString());
            if (role == Qt::DecorationRole)
                return QIcon(":/icons/error.svg");
            return {};
        }
        if (s.state == Stream::Error) {
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return s.problem ? StationWords::problem(*s.problem) : QString();
            if (role == Qt::DecorationRole)
                return QIcon(":/icons/error.svg");
            return {};
        }
        // A notice takes the place of the timer and genre text, but only while recording; in a
        // state such as idle the code falls through to the timers.
        if (s.state == Stream::Recording && s.notice) {
            if (role == Qt::DisplayRole || role == Qt::ToolTipRole)
                return StationWords::notice(*s.notice);
            return {};
        }
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            // Its timer, when it has one, else its genre.
            const QDateTime now = clock_();
            std::optional<ScheduleTimer::Occurrence> next;
            // Keeps the occurrence with the earliest start; on a tie the first timer in the list
            // wins.
            for (const auto& timer : station.timers)
                if (const auto occurrence = timer.nextOccurrence(now);
                    occurrence && (!next || occurrence->start < next->start))
                    next = occurrence;
            // A start that is not in the future means the occurrence is under way, so its end is
            // shown. At 14:00, an occurrence from 13:00 to 15:00 reads "until 15:00", while one
            // starting at 18:00 the same day reads "next 18:00". A start on another date includes
            // the day.
            if (next && next->start <= now)
                return tr("Timer: until %1").arg(next->end.toString("HH:mm"));
            if (next)
                return tr("Timer: next %1")
                    .arg(next->start.date() == now.date()
                             ? next->start.toString("HH:mm")
                             : QLocale().toString(next->start, tr("ddd HH:mm", "the format of a day and time")));
            return text(station.genre);
        }
        return {};
    default:
        return {};
    }
}

// While recording, the word depends on what the stream keeps: Wished gives "Watching", Asked gives
// "Listening", and anything else "Recording".
QString ControllerDataSource::statusWord(const Stream::Snapshot& s) {
    switch (s.state) {
    case Stream::Recording:
        return s.keeping == Keeping::Wished  ? tr("Watching")
               : s.keeping == Keeping::Asked ? tr("Listening")
                                             : tr("Recording");
    case Stream::Connecting:
        return tr("Connecting");
    case Stream::Reconnecting:
        return tr("Reconnecting (%1)").arg(s.reconnectAttempt);
    case Stream::Error:
        return tr("Error");
    default: // stopped: paused when it recorded since the program started, else nothing to say
        return s.connectionsRecorded > 0 ? tr("Paused") : QString();
    }
}

// Joins the parts that apply, so a missing song, bit rate or start time leaves no stray separator.
// The song and the duration appear only while recording.
QString ControllerDataSource::statusToolTip(const Stream::Snapshot& s, const std::string& bitRate,
                                            const std::string& song) {
    QStringList parts{StationWords::state(s)};
    if (!song.empty() && s.state == Stream::Recording)
        parts << QString::fromUtf8("\u201c%1\u201d").arg(StationWords::songTitle(song));
    if (!bitRate.empty())
        parts << tr("%1 kbit/s").arg(text(bitRate));
    if (s.state == Stream::Recording && s.recordingSince) {
        // Read when the tooltip shows: the row's copy of the state changes only with the state.
        const auto seconds =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - *s.recordingSince)
                .count();
        // Hours are not padded; minutes and seconds get two digits. For 3725 seconds, 3725 / 3600
        // is 1, 62 % 60 is 2 and 3725 % 60 is 5, which reads 1:02:05. The steady clock keeps the
        // duration unaffected by changes to the computer's time.
        parts << tr("recording for %1:%2:%3")
                     .arg(static_cast<long long>(seconds / 3600))
                     .arg(static_cast<long long>(seconds / 60 % 60), 2, 10, QLatin1Char('0'))
                     .arg(static_cast<long long>(seconds % 60), 2, 10, QLatin1Char('0'));
    }
    return parts.join(QString::fromUtf8(" · "));
}

QVariant ControllerDataSource::fileData(const Stream::FileInfo& file, int column, int role) const {
    // Answered before the column is looked at, so a view can ask it of whichever cell it is
    // painting.
    if (role == IncompleteRole)
        return file.incomplete;
    // Grays the text of incomplete and skipped songs. The Status column is left out and falls
    // through to the switch, which has no color for it.
    if (role == Qt::ForegroundRole && (file.incomplete || file.skipped.skipped()) &&
        (column == ColName || column == ColBytes || column == ColComment))
        return QColor(Qt::gray);
    switch (column) {
    case ColName:
        if (role == Qt::DisplayRole)
            return text(file.name);
        if (role == Qt::ToolTipRole) {
            const QString part = StationWords::songPart(file);
            return part.isEmpty() ? text(file.path) : text(file.path) + '\n' + part;
        }
        if (role == Qt::DecorationRole)
            return QIcon(":/icons/mp3.svg");
        return {};
    case ColBytes:
        if (role == Qt::DisplayRole)
            return platform::sizeText(file.bytes);
        return {};
    case ColStatus:
        if (role == StatusRole)
            return file.current ? 3 : 0;
        return {};
    case ColComment:
        if (role == Qt::DisplayRole || role == Qt::ToolTipRole) {
            // Tested before the general skip below, so that this kind shows the bare word without
            // a reason.
            if (file.skipped.kind == SkipReason::Kind::Earlier)
                return tr("Skipped");
            if (file.skipped.skipped())
                return tr("Skipped: %1").arg(StationWords::skipReason(file.skipped));
            // The wish is shown only when there is nothing to say about the song's part; otherwise
            // the part's text takes precedence.
            if (!file.wish.empty() && StationWords::songPart(file).isEmpty())
                return tr("Wished: %1").arg(QString::fromStdString(file.wish));
            return StationWords::songPart(file);
        }
        return {};
    default:
        return role == Qt::DisplayRole ? QVariant(QString()) : QVariant();
    }
}

} // namespace recorder
