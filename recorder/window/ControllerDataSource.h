#pragma once

#include "recorder/app/RecordingLock.h"
#include "recorder/app/Station.h"
#include "recorder/engine/Stream.h"

#include <QDateTime>

#include <QAbstractItemModel>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace recorder {

class StationList;

// The station outline: stations at the top level, each station's recorded files below it,
// newest first. Rows are keyed by the station's id and by the file record's id; refresh()
// compares the stations and a fresh snapshot of each stream with what the view shows and
// publishes only the differences (row inserts, removals, changed cells), so selection, expansion
// and scrolling stay put.
class ControllerDataSource : public QAbstractItemModel {
    Q_OBJECT
public:
    enum Column { ColName, ColBytes, ColStatus, ColComment, ColumnCount };
    // The status cell's state for a row: 0 nothing, 1 spinning arrow, 2 recording disc.
    static constexpr int StatusRole = Qt::UserRole + 1;
    // Whether the row is a file that is still incomplete (drawn grey).
    static constexpr int IncompleteRole = Qt::UserRole + 2;
    // The status column's word: "Recording", "Connecting", "Reconnecting (2)", "Error", "Paused"
    // (stopped after recording), or none (not recorded since the program started).
    static QString statusWord(const Stream::Snapshot& snapshot);
    // The status column's tooltip: the state in words, the song being written (`song`, its file's
    // name), the bit rate and the time recording.
    static QString statusToolTip(const Stream::Snapshot& snapshot, const std::string& bitRate,
                                 const std::string& song = {});

    // A station as the outline shows it.
    struct Shown {
        Station station;
        std::shared_ptr<Stream> stream;
        std::optional<RecordingLock::Holder> elsewhere; // another process records it
    };

    explicit ControllerDataSource(QObject* parent = nullptr);
    ~ControllerDataSource() override;

    // Brings the tree in line with `stations` (in order).
    void refresh(const std::vector<Shown>& stations);
    void refresh(const StationList& list);
    // The time the timers are read at (the computer's unless set).
    void setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

    // The station of a top-level row, or of a file row's parent; none for an invalid index.
    std::shared_ptr<Stream> streamForIndex(const QModelIndex& index) const;
    std::string stationIdForIndex(const QModelIndex& index) const;
    bool isStation(const QModelIndex& index) const;
    // The file shown at a file row; none for a station row.
    const Stream::FileInfo* fileForIndex(const QModelIndex& index) const;
    QModelIndex indexForStream(const Stream* stream, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        Shown shown;
        Stream::Snapshot snapshot;           // without files
        std::vector<Stream::FileInfo> files; // oldest first; row r shows files[size - 1 - r]
        std::uint64_t version = 0;           // of the last snapshot taken
    };

    void refreshStation(int row, Row& station, const Shown& shown);
    void replaceFiles(const QModelIndex& parent, Row& station, std::vector<Stream::FileInfo> fresh);
    void updateFiles(const QModelIndex& parent, Row& station, std::vector<Stream::FileInfo> changed);
    void changeFile(const QModelIndex& parent, Row& station, std::size_t at, Stream::FileInfo fresh);
    QVariant stationData(const Row& station, int column, int role) const;
    QVariant fileData(const Stream::FileInfo& file, int column, int role) const;
    int rowOf(const Row* station) const;

    std::vector<std::unique_ptr<Row>> stations_;
    std::function<QDateTime()> clock_ = &QDateTime::currentDateTime;
};

} // namespace recorder
