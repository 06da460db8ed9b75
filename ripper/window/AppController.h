#pragma once

#include "platform/ui/HelpPage.h"
#include "ripper/app/RipSession.h"
#include "ripper/app/RipperPreferences.h"

#include <QObject>
#include <QString>

#include <future>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QDialog;
class QMainWindow;
class QMessageBox;

namespace Ui {
class MainWindow;
}
namespace platform {
class AboutPanel;
class Desktop;
} // namespace platform

class QTabWidget;

namespace ripper {

class AlbumPanel;

class CoverWell;
class FreedbAlbumMatchesController;
class OffsetFinder;
class PreferencesForm;
class TrackInfo;
class TrackList;

// Discwell's main window: a view of one rip session. It holds the menus, the source (chosen or
// dropped), the output folder, the track list, the job panel (status, bar, buttons) and the
// preferences form bound to the preferences value, which is loaded from and saved to the
// preferences file. Every step of a job is the session's; the window shows its reports and
// answers its questions (the match chooser, the track editor).
class AppController : public QObject {
    Q_OBJECT
public:
    // `preferencesPath` empty: "~/.config/Discwell/com.Quarnel.Discwell.plist".
    AppController(platform::Desktop& desktop, QString preferencesPath = QString(), QObject* parent = nullptr);
    ~AppController() override;

    void awakeFromNib();
    int loadPreferences();
    int savePreferences();
    const RipperPreferences& preferences() const { return preferences_; }

    // MusicBrainz's address (a setting of the preferences file; tests point it elsewhere).
    void setMusicBrainzServer(const QString& address) { preferences_.musicBrainzServer = address.toStdString(); }

    RipSession& session() const { return *session_; }
    // Start, Stop, Skip (the selected track, or the oldest being encoded).
    void start();
    void stop();
    void skip();
    bool isRunning() const { return session_->isRunning(); }

    // The output field: the folder the album folders go into, and the stored field's last
    // component, the folder name of a disc without titles.
    QString getChosenOutputDirectory() const;
    void setOutputDirectory(const QString& field);
    void selectOutputDirectory();
    void outputDirectoryChosen(const QString& folder);

    // The source: the drives that hold an audio CD, a disc image, a folder or tracks.
    void selectAudioCD();
    // A drive or a disc image, read into the cache while the window stays live (a job may start
    // meanwhile); a folder or track files, chosen as they are.
    bool readCdSource(const QString& deviceOrImage);
    void chooseSource(const QStringList& items);
    QString getChosenCDName() const;
    std::vector<std::string> getChosenTracks() const;
    void setCdCacheFolder(const QString& folder);
    QString cdCacheFolder() const;

    // The help in the desktop's browser, or in a window of its own when no browser takes it.
    void showHelp();
    void about();
    platform::AboutPanel* aboutBox() const { return aboutBox_; }
    QDialog* preferencesWindow() const { return preferencesWindow_; }
    QDialog* helpWindow() const { return help_ ? help_->window() : nullptr; }
    TrackInfo* trackEditor() const { return trackInfo_; }
    FreedbAlbumMatchesController* matchChooser() const { return matches_; }
    TrackList& trackList() const { return *trackList_; }
    CoverWell& coverWell() const { return *coverWell_; }
    AlbumPanel& albumPanel() const { return *albumPanel_; }

    // Alerts and the finish sound; virtual so that tests can record them instead.
    virtual void runAlertWithTitle(const QString& title, const QString& text);
    virtual void playFinishSound();
    // The finished job's message, offering to open its folder; `complete` when nothing failed.
    virtual void showJobFinished(const QString& folder, const QString& message, bool complete);

    // Both termination handlers: stop a running job, save the options.
    bool applicationShouldTerminate();

    QMainWindow* window() const { return window_; }
    Ui::MainWindow& ui() const { return *ui_; }
    const QString& preferencesPath() const { return preferencesPath_; }

signals:
    // A job ended (done, stopped or failed) and the window shows it.
    void jobFinished();

private:
    void buildMenus();
    void fitToScreen();
    void arrangeWindow(QWidget* central);
    QTabWidget* preferenceTabs(QWidget* parent);
    void showState();
    void showProgress();
    void jobEnded(const RipSession::Report& report);
    void preferencesEdited();
    // Find… in the preferences: the drive's read offset from the disc in it, or Cancel.
    void findReadOffset();

    platform::Desktop& desktop_;
    QString preferencesPath_;
    RipperPreferences preferences_;
    QMainWindow* window_ = nullptr;
    std::unique_ptr<Ui::MainWindow> ui_;
    RipSession* session_;
    PreferencesForm* form_ = nullptr;
    TrackList* trackList_ = nullptr;
    CoverWell* coverWell_ = nullptr;
    AlbumPanel* albumPanel_ = nullptr;
    std::string shownSource_;                          // the source whose album the panel shows
    std::future<std::vector<std::string>> driveProbe_; // the drives that hold an audio CD, asked on a worker
    TrackInfo* trackInfo_ = nullptr;
    FreedbAlbumMatchesController* matches_ = nullptr;
    OffsetFinder* offsetFinder_ = nullptr;
    std::unique_ptr<platform::HelpPage> help_;
    QDialog* preferencesWindow_ = nullptr;
    platform::AboutPanel* aboutBox_ = nullptr;
    QAction* startAction_ = nullptr;
    QAction* stopAction_ = nullptr;
    QString encoding_;             // the track whose encoding started last, as the status line names it
    QString lookupNote_;           // why the job has no titles, while it runs
    bool offsetFromDrive_ = false; // the offset search reads a drive, not a disc image
    QString skipNote_;             // which track Skip took, when none was selected
};

} // namespace ripper
