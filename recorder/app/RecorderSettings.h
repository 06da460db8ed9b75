#pragma once

#include "recorder/app/Station.h"
#include "recorder/app/StationDirectory.h"
#include "recorder/engine/Stream.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <memory>
#include <vector>

namespace platform {
class UserDefaults;
}

namespace recorder {

inline constexpr double defaultTimeShiftMinutes = 30, maxTimeShiftMinutes = 120;

// Every key of Aircask's settings file, declared once.
namespace settingsKey {
inline constexpr char stations[] = "stations";
inline constexpr char downloadPath[] = "downloadPath";
inline constexpr char cutWindowBefore[] = "cutWindowBefore";
inline constexpr char cutWindowAfter[] = "cutWindowAfter";
inline constexpr char stallTimeout[] = "stallTimeout";
inline constexpr char writeSongTags[] = "writeSongTags";
inline constexpr char minimumSongSeconds[] = "minimumSongSeconds"; // shorter songs are skipped (0: none)
inline constexpr char skippedTitles[] = "skippedTitles";           // title patterns of songs skipped
inline constexpr char updateFeedURL[] = "updateFeedURL";
inline constexpr char ignoredVersion[] = "ZNVersionChecker"; // the update the user chose to skip
inline constexpr char toolbar[] = "pf_maintoolbar";          // the toolbar's items, in order
inline constexpr char outlineColumns[] = "pf_maintable";     // the outline's column widths and order
inline constexpr char windowGeometry[] = "windowGeometry";   // the window's size, place and maximised state
inline constexpr char askBeforeRemovingRecording[] = "askBeforeRemovingRecording";
inline constexpr char askBeforeQuittingWhileRecording[] = "askBeforeQuittingWhileRecording";
inline constexpr char stationDirectory[] = "stationDirectory";         // the directory's servers ("": the public ones)
inline constexpr char timeShiftMinutes[] = "timeShiftMinutes";         // the last minutes each station keeps (0: none)
inline constexpr char wishList[] = "wishList";                         // title patterns a watched station keeps
inline constexpr char keepWishedSongsAgain[] = "keepWishedSongsAgain"; // a wished song in the library too
} // namespace settingsKey

// Aircask's settings as both the window and the command line read them: the saved stations, the
// download folder, the cut's search window, the stall limit and the song tags, and the window's
// own (its toolbar, columns, questions and update feed). A setting changed in one holds in the
// other. Keys and fresh-install values are declared here alone.
class RecorderSettings {
public:
    explicit RecorderSettings(platform::UserDefaults& defaults);

    // The values of a fresh install, answering every key that has no readable stored value.
    void registerDefaults();
    // The six long-lived public stations of a fresh install.
    static QVariantList builtInStations();

    // The saved stations, each with an id (one is made for a station stored without).
    std::vector<Station> stations() const;
    void storeStations(const std::vector<Station>& stations);
    // A station's stored keys and back: the one place that knows them. Settings of before keep
    // working (two addresses and no "address", no id, a folder's whole path); keys this version
    // does not know are kept.
    static Station stationFromKeys(const StationDescriptor::Values& values);
    static StationDescriptor::Values keysOf(const Station& station);
    // The settings file, read anew: what another process stored since.
    std::vector<Station> storedStations() const;

    // The folder that holds the station folders: the stored one when it is an absolute path,
    // else the desktop's Music folder.
    QString downloadPath() const;
    void setDownloadPath(const QString& path);
    // The cut's search window in seconds, as stored (each 0 to 30; 5 unless set).
    double cutWindowBefore() const;
    double cutWindowAfter() const;
    void setCutWindow(double beforeSeconds, double afterSeconds);
    // Whether song files begin with a tag ("writeSongTags", on unless turned off).
    bool writesSongTags() const;
    void setWritesSongTags(bool on);
    // Which finished songs go into a station's "skipped" folder: those shorter than the minimum
    // (30 s unless set, 0 to an hour; 0 keeps every length) and those whose title matches a
    // pattern (none unless set).
    SkipRules skipRules() const;
    void setSkipRules(const SkipRules& rules);
    // The time-shift: the last minutes of each listened, watched or recorded station (30 unless
    // set, 0 to 120), in the user's cache folder.
    double timeShiftMinutes() const;
    void setTimeShiftMinutes(double minutes);
    static QString timeShiftFolder();
    // The wish list: the songs watched stations keep.
    WishList wishList() const;
    void setWishList(const WishList& wishes);
    // No audio for this long counts as a lost connection ("stallTimeout", 1 s to an hour).
    double stallTimeout() const;
    // Drops a stored download folder that is not used (empty, or relative).
    void forgetUnusedDownloadPath();

    // The window's toolbar items in order (empty: the default set) and the outline's columns.
    QStringList toolbarItems() const;
    void setToolbarItems(const QStringList& identifiers);
    QByteArray outlineColumns() const;
    void setOutlineColumns(const QByteArray& state);
    QByteArray windowGeometry() const;
    void setWindowGeometry(const QByteArray& geometry);
    // Whether a question with a "Don't ask again" box is still asked (a settingsKey::askBefore...).
    bool asks(const char* question) const;
    void stopAsking(const char* question);
    // The update feed a user or administrator set ("" when none: nothing is asked of anyone).
    QString updateFeedURL() const;

    // The station directory: the servers the setting names (separated by blanks), else the public
    // ones; asked with Aircask's name and version.
    StationDirectory stationDirectory() const;

    // Gives a stream the settings in force.
    void configure(Stream& stream) const;

    platform::UserDefaults& defaults() const { return defaults_; }

private:
    platform::UserDefaults& defaults_;
};

} // namespace recorder
