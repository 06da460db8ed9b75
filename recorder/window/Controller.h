#pragma once

#include "platform/ui/HelpPage.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/Schedule.h"
#include "recorder/app/StationList.h"
#include "recorder/engine/Stream.h"
#include "recorder/window/ScheduleSheets.h"

#include <QDateTime>
#include <QMessageBox>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <map>

#include <memory>
#include <set>
#include <vector>

class QAction;
class QComboBox;
class QSpinBox;
class QWidget;
class QDialog;
class QDialogButtonBox;
class QLabel;
class QMenu;

class QLineEdit;
class QMainWindow;
class QModelIndex;
class QTimer;
class QToolBar;

namespace platform {
class Desktop;
class UserDefaults;
} // namespace platform

namespace recorder {

class AboutBoxController;
class ControllerDataSource;
class FindStation;
class OutlineView;
class PlayerBar;
class ToolbarDelegate;
class ZNVersionChecker;

// The main window of Aircask: a view of the station list (StationList, which records), the
// outline that shows the stations and their songs, and the commands add, remove, record, pause,
// reveal, open, download folder, schedule, preferences, about and update check.
class Controller : public QObject {
    Q_OBJECT
public:
    Controller(platform::UserDefaults& defaults, platform::Desktop& desktop, QObject* parent = nullptr);
    ~Controller() override;

    // Builds and shows the window, starts the timers and the automatic update check.
    void awakeFromNib(bool checkForUpdates = true);

    // Commands.
    void add();
    void endSheet();
    void cancelSheet();
    // Removes the selected stations (asking first when one records, unless the user said not to
    // ask again) and the selected songs that are not being written.
    void remove();
    // The context menu of a row: Record, Pause, Rename, Edit, Reveal and Remove for a station;
    // Open, Reveal and Move to Trash for a song.
    QMenu* contextMenuFor(const QModelIndex& index);
    void moveSelectedSongsToTrash();
    // The last confirmation asked (removing a recording station, quitting while recording).
    QMessageBox* confirmation() const { return confirmation_; }
    // Whether an address can be a station's: http or https, with a host, sendable as written.
    static bool isStationAddress(const QString& address);
    void record();
    void pause();
    void reveal();
    void doubleClick();
    void downloadFolder();
    // The download-folder dialog's end: an empty path is a cancel.
    void downloadFolderChosen(const QString& path);
    void about();
    // The preferences dialog: the cut's search window before and after a title change.
    void preferences();
    // The search window in seconds, as stored (each 0 to 30; 5 unless set).
    double cutWindowBefore() const;
    double cutWindowAfter() const;
    void setCutWindow(double beforeSeconds, double afterSeconds);
    void setSkipRules(const SkipRules& rules);
    // Whether song files begin with a tag (the setting "writeSongTags", on unless turned off).
    bool writesSongTags() const;
    // The Edit Station sheet for the one selected station: its name (empty: the station's own)
    // and its address.
    void editStation();
    // Watches the selected stations for the wish list (they keep only its songs), and edits it.
    void watch();
    void editWishList();
    // A name the user gives stays; an empty one gives the station its own name back.
    void renameStation(const std::string& id, const QString& name);
    // Whether an address can be sent as written; when not, says so in a message.
    bool addressIsUsable(const QString& address);
    void setWritesSongTags(bool on);
    // Checks the update feed (the setting "updateFeedURL", empty unless configured: then nothing
    // is checked and the menu item is hidden).
    void update(bool userInitiated);
    QString updateFeedURL() const;
    QAction* checkForUpdatesAction() const { return checkForUpdates_; }

    // A station of one address, a stream or a playlist: what it answers when first recorded decides.
    void addStationWithAddress(const QString& url);
    void addStationWithPlaylistURL(const QString& url);
    void addStationWithServerURL(const QString& url);
    // The Find Station sheet, and what it chose: a station of the directory goes into the list
    // (once: one already there is selected) and records when asked.
    void findStation();
    void addDirectoryStation(const Station& station, bool record);
    FindStation* findStationSheet() const { return findStation_; }
    // Timers: the Schedule sheet of the one selected station (or of the station `id`), the
    // Schedules window of every station's timers, and a look now at what they start and pause
    // (the station list looks each second by itself), at the time the clock answers: the
    // computer's, unless a test sets one.
    void schedule();
    void scheduleStation(const std::string& id);
    void showSchedules();
    void followTimers();
    void setClock(std::function<QDateTime()> clock);
    ScheduleSheet* scheduleSheet() const { return scheduleSheet_; }
    SchedulesWindow* schedulesWindow() const { return schedulesWindow_; }
    void startTimers();
    void stopTimers();
    bool timersRunning() const;
    void updatedSelectedItems();
    // Keeps the window's own settings (its columns) at once; the stations are stored as they change.
    void storeWindowState();
    // The folder that holds the station folders: the stored one when it is an absolute path,
    // else the desktop's Music folder.
    QString downloadPath() const;

    // Brings the outline in line with the list at once (it follows the list's news by itself),
    // and looks at the timers; the 0.1-second status redraw.
    void _update();
    void _animate();

    QMainWindow* window() const { return window_; }
    OutlineView* tableView() const { return tableView_; }
    PlayerBar* playerBar() const { return playerBar_; }
    ControllerDataSource* dataSource() const { return dataSource_; }
    ToolbarDelegate* toolbarDelegate() const { return toolbarDelegate_; }
    QDialog* createSheet() const { return createSheet_; }
    QLineEdit* addressField() const { return address_; }
    QDialog* aboutPanel() const { return aboutPanel_; }
    QDialog* helpWindow() const { return help_->window(); }
    QDialog* preferencesPanel() const { return preferencesPanel_; }
    ZNVersionChecker* versionChecker() const { return versionChecker_; }
    StationList* stationList() const { return list_; }
    // The stations' recordings, in the list's order, and those of the selected stations.
    std::vector<std::shared_ptr<Stream>> streams() const;
    const std::vector<std::shared_ptr<Stream>>& selected() const { return selected_; }

private:
    struct SelectedFile {
        std::string station;
        std::uint64_t id;
        bool current;
        std::string path;
    };

    void heard(const StationEvent& news);
    void showNews();
    // The ids of the selected stations.
    std::vector<std::string> selectedIds() const;
    // A warning in a window-modal message that does not hold the window up.
    void showMessage(const QString& title, const QString& text);
    // What an added address is: the one the user gave (its first answer decides), a playlist's,
    // or a stream's (dropped links say which).
    enum class AddressKind { Given, Playlist, Stream };
    void addStation(AddressKind kind, const QString& url);
    // The station's name as typed: empty gives it back its own at its next connection.
    static void renamed(Station& station, const QString& name);
    // The Edit Station sheet's choice of title offset: learned, set (seconds before or after the
    // song starts) or off, with what it means said beneath as it changes.
    struct TitleOffsetPicker : QObject {
        using QObject::QObject;
        QWidget* choices = nullptr; // the controls in a row
        QComboBox* mode = nullptr;
        QSpinBox* seconds = nullptr;
        QComboBox* side = nullptr;
        QLabel* said = nullptr;
        TitleOffsetChoice chosen() const;
    };
    static TitleOffsetPicker* titleOffsetPicker(const Station& station, QWidget* sheet);
    void selectRow(int row);
    void askAboutDuplicate(const Station& known, std::function<void()> add);
    // Hands a path to the desktop; a message says when nothing took it.
    void revealPath(const QString& path);
    void openPath(const QString& path);
    void buildMenus();
    void windowWillClose();
    // Asks first when stations record (unless the user said not to ask again).
    bool windowShouldClose();
    void removeSelected();
    void showScheduleRows();
    void validateSheet();
    // A window-modal question with "Don't ask again" (stored as false under `key`); `confirmed`
    // runs at once when the user said not to ask.
    // Asks `title`, unless the user said not to ask again (`key`); `confirmed` runs on `action`.
    void confirm(const char* key, const QString& title, const QString& text, const QString& action,
                 std::function<void()> confirmed, bool cancelIsDefault = false);
    QModelIndex selectedRow() const;

    platform::UserDefaults& defaults_;
    platform::Desktop& desktop_;
    RecorderSettings settings_;
    QMainWindow* window_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    ToolbarDelegate* toolbarDelegate_ = nullptr;
    OutlineView* tableView_ = nullptr;
    PlayerBar* playerBar_ = nullptr;
    ControllerDataSource* dataSource_ = nullptr;
    QTimer* timer2_ = nullptr;
    QDialog* createSheet_ = nullptr;
    QLineEdit* address_ = nullptr;
    QDialogButtonBox* createSheetButtons_ = nullptr;
    std::map<std::string, QAction*> menuActions_;
    QPointer<QMessageBox> confirmation_;
    bool quitConfirmed_ = false;
    QDialog* aboutPanel_ = nullptr;
    std::unique_ptr<platform::HelpPage> help_;
    QDialog* preferencesPanel_ = nullptr;
    FindStation* findStation_ = nullptr;
    QPointer<ScheduleSheet> scheduleSheet_;
    SchedulesWindow* schedulesWindow_ = nullptr;
    std::function<QDateTime()> clock_ = &QDateTime::currentDateTime;
    StationList* list_ = nullptr;
    AboutBoxController* aboutBox_ = nullptr;
    ZNVersionChecker* versionChecker_ = nullptr;
    QAction* checkForUpdates_ = nullptr;
    QLabel* hint_ = nullptr;
    QTimer* refreshLater_ = nullptr; // the news that came while the pointer aimed at a row
    std::set<std::string> toExpand_; // stations whose songs began: opened with the news

    std::vector<std::shared_ptr<Stream>> selected_;
    std::vector<SelectedFile> selectedFiles_;
    bool closing_ = false;
};

} // namespace recorder
