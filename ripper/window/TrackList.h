#pragma once

#include "ripper/app/RipSession.h"

#include <QObject>

#include <string>
#include <vector>

class QTreeWidget;

namespace ripper {

// The track list: one row per track of the source (checkbox, number, title, the track's artist on
// a compilation, length, progress, and what AccurateRip said of it).
// Its checked tracks are the ones a job rips; a title typed in a row goes to the session, where
// it stands over the lookup's. The progress column shows each track's reading and encoding.
class TrackList : public QObject {
    Q_OBJECT
public:
    enum Column { Number, Title, Artist, Length, Progress, Verified };

    TrackList(QTreeWidget& view, RipSession& session, QObject* parent = nullptr);

    // The source's tracks, as the session knows them now (a disc still being read included).
    void fill();
    // Titles from the lookup or the editor ("artist, album, then titles").
    void showTitles(const std::vector<std::string>& info);
    // Each track's artist, in a column shown only when they differ (a compilation).
    void showArtists(const AlbumEntry& album);
    void showProgress();
    std::vector<std::string> checkedTracks() const;
    // The track of the selected row ("" when none is selected).
    std::string selectedTrack() const;
    void setEditable(bool editable);
    QTreeWidget& view() const { return view_; }

private:
    QTreeWidget& view_;
    RipSession& session_;
    bool filling_ = false;
};

} // namespace ripper
