/*
 * Runs the main window: it builds the controls, turns clicks, drops and menu choices into calls on
 * a RipSession, and shows what the session reports back. awakeFromNib makes the connections and
 * then loads the preferences. After that, session signals lead to showState, which sets what is
 * enabled and the status text, and showState ends in showProgress, which moves the bar and writes
 * the encoding text. preferences_ is the working copy that the form, start and savePreferences
 * share. lookupNote_, skipNote_ and encoding_ hold status lines between signals until jobEnded
 * clears them.
 */
#include "ripper/window/AppController.h"

#include "platform/ui/AboutPanel.h"
#include "ripper/app/OffsetFinder.h"
#include "ripper/lookup/MusicBrainz.h"

#include "platform/app/Translations.h"
#include "platform/app/UserDefaults.h"
#include "platform/cd/AudioCd.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/HelpPage.h"
#include "platform/ui/MainWindow.h"
#include "ripper/app/PreferencesFile.h"
#include "ripper/window/AlbumPanel.h"
#include "ripper/window/CoverWell.h"
#include "ripper/window/DragDestView.h"
#include "ripper/window/PreferencesForm.h"
#include "ripper/window/TrackInfo.h"
#include "ripper/window/TrackList.h"
#include "ripper/words/RipWords.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

// Stands outside the namespaces because Q_INIT_RESOURCE cannot be used inside one. It registers
// the embedded files, without which the ":/discwell/" paths would find nothing when the resource
// is linked from a static library.
static void loadResources() { Q_INIT_RESOURCE(discwell); }

namespace ripper {
namespace {

// Minutes are not folded into hours, and seconds have two digits: 65 gives "1:05" and 3725 gives
// "62:05".
QString timeText(long long seconds) {
    return QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

// The session exists from here on, the window and its controls only after awakeFromNib. This lets
// setCdCacheFolder be called in between, before loadPreferences compares the remembered folder
// with the cache.
AppController::AppController(platform::Desktop& desktop, QString preferencesPath, QObject* parent)
    : QObject(parent), desktop_(desktop),
      preferencesPath_(preferencesPath.isEmpty() ? defaultPreferencesPath() : std::move(preferencesPath)),
      ui_(std::make_unique<Ui::MainWindow>()), session_(new RipSession(this)) {
    loadResources();
    session_->setCacheFolder(defaultCdCacheFolder().toStdString());
}

AppController::~AppController() {
    delete session_; // its workers end before the window they report to
    // The delayed lookup in awakeFromNib tests this pointer before using it.
    session_ = nullptr;
    delete window_;
}

// Builds and wires everything, and has to run once before any call that touches the window. The
// order counts: the controls come first, then the connections, then loadPreferences, whose choice
// of a remembered source needs both.
void AppController::awakeFromNib() {
    window_ = new platform::MainWindow([this] {
        applicationShouldTerminate();
        return true;
    });
    window_->setWindowTitle("Discwell");
    window_->setWindowIcon(QIcon(":/discwell/discwell.svg"));
    auto* central = new DragDestView([this](const QStringList& paths) { chooseSource(paths); }, window_);
    ui_->setupUi(central);
    window_->setCentralWidget(central);
    form_ = new PreferencesForm(*ui_, this);
    coverWell_ = new CoverWell(
        [this](const QString& path) {
            using Refusal = RipSession::CoverRefusal;
            const QString name = QFileInfo(path).fileName();
            // setCoverImage answers nothing when it took the picture and a reason when it did not.
            // The size limit is shown in whole megabytes: a shift by 20 bits divides by 1048576,
            // so 10485760 bytes would read as 10.
            if (const auto refused = session_->setCoverImage(path.toStdString()))
                runAlertWithTitle(tr("Not a cover"),
                                  *refused == Refusal::JobRunning ? tr("The cover cannot be changed while a job runs.")
                                  : *refused == Refusal::NotAnImage
                                      ? tr("\u201c%1\u201d is not a JPEG, PNG or GIF image.").arg(name)
                                      : tr("\u201c%1\u201d is larger than %2 MB.").arg(name).arg(maxCoverBytes >> 20));
        },
        [this] { session_->removeCoverImage(); }, central);
    arrangeWindow(central);
    connect(session_, &RipSession::coverChanged, coverWell_, &CoverWell::showImage);
    trackList_ = new TrackList(*ui_->trackList, *session_, this);
    trackInfo_ = new TrackInfo(window_);
    matches_ = new FreedbAlbumMatchesController(window_);
    connect(form_, &PreferencesForm::edited, this, &AppController::preferencesEdited);
    offsetFinder_ = new OffsetFinder(this);
    connect(ui_->findReadOffset, &QPushButton::clicked, this, &AppController::findReadOffset);
    connect(offsetFinder_, &OffsetFinder::progressed, this, [this](double fraction) {
        ui_->readOffsetStatus->setText(tr("Reading the disc\u2026 %1%").arg(static_cast<int>(100 * fraction)));
    });
    connect(offsetFinder_, &OffsetFinder::finished, this, [this](const DriveOffsetSearch& search) {
        // The button doubles as Cancel while a search runs, so its name has to be put back at the
        // end, whether an offset was found or not.
        ui_->findReadOffset->setText(tr("Find\u2026"));
        if (search.offset) {
            ui_->readOffset->setValue(*search.offset);
            QStringList tracks;
            for (const int t : search.tracks)
                tracks << QString::number(t);
            const QString matched = tracks.size() > 1 ? tr("tracks %1 of the disc match").arg(tracks.join(tr(" and ")))
                                                      : tr("track %1 of the disc matches").arg(tracks.join(QString()));
            // A disc image was read by some drive before: the offset is that reading's, not this
            // computer's drive's.
            const bool image = !offsetFromDrive_;
            const QString late = *search.offset > 0 ? tr("late") : tr("early");
            // The sign goes into the word and the number stays positive: 30 is "30 samples late",
            // -12 is "12 samples early". The word chosen for 0 is not used, as that case has its
            // own sentences.
            const int samples = std::abs(*search.offset);
            ui_->readOffsetStatus->setText(
                *search.offset == 0
                    ? (image ? tr("The image needs no read offset: without one, %1 AccurateRip.").arg(matched)
                             : tr("The drive needs no read offset: without one, %1 AccurateRip.").arg(matched))
                : image
                    ? tr("The image was read %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.")
                          .arg(samples)
                          .arg(late, matched)
                    : tr("The drive reads %1 samples %2: with that offset, %3 AccurateRip. Every rip now uses it.")
                          .arg(samples)
                          .arg(late, matched));
        } else {
            ui_->readOffsetStatus->setText(search.cancelled ? tr("The search was cancelled; the offset is as it was.")
                                                            : platform::say(search.problem));
        }
    });

    // The job panel.
    connect(ui_->startButton, &QPushButton::clicked, this, &AppController::start);
    connect(ui_->skipButton, &QPushButton::clicked, this, &AppController::skip);
    connect(ui_->stopButton, &QPushButton::clicked, this, &AppController::stop);
    connect(ui_->cancelLookupButton, &QPushButton::clicked, session_, &RipSession::cancelLookup);
    connect(ui_->selectCDButton, &QPushButton::clicked, this, &AppController::selectAudioCD);
    connect(ui_->selectOutputButton, &QPushButton::clicked, this, &AppController::selectOutputDirectory);
    ui_->cancelLookupButton->setToolTip(tr("Go on without titles"));
    ui_->helpButton->hide(); // Help is in the menu bar

    // What the session reports.
    connect(session_, &RipSession::sourceChanged, this, [this] {
        ui_->chosenCDName->setText(QString::fromStdString(session_->sourcePath()));
        if (!session_->isRunning()) { // the last disc's report goes with it
            ui_->ptl->setTextFormat(Qt::PlainText);
            ui_->ptl->clear();
        }
        const auto& cover = session_->chosenCover();
        coverWell_->showImage(cover ? QString::fromStdString(cover->path) : QString());
        trackList_->fill();
        if (!session_->isRunning()) {
            // A new source: its album is looked up at once (once the window's set-up is done),
            // and shown as soon as it is found.
            if (session_->sourcePath() != shownSource_) {
                // Should the signal come again with the same path, what the user has typed and the
                // lookup's note are kept; a different path drops them, as they belong to the disc
                // before.
                shownSource_ = session_->sourcePath();
                albumPanel_->clear();
                lookupNote_.clear();
            }
            // A job may start, or the session be gone, before the timer fires, so both are tested
            // again inside. preferences_ is read at that moment too, not when the source changed.
            QTimer::singleShot(0, this, [this] {
                if (session_ && !session_->isRunning())
                    session_->lookUp(preferences_);
            });
        }
        showState();
    });
    connect(session_, &RipSession::albumChanged, this, [this](const AlbumEntry& album) {
        albumPanel_->showAlbum(album);
        trackList_->showArtists(album);
    });
    connect(session_, &RipSession::lookupStateChanged, this, [this] { showState(); });
    // A box appears only for a reading outside a job that failed with something to say. While a
    // job runs no box is opened here; jobEnded tells how the job ended.
    connect(session_, &RipSession::readingEnded, this, [this](bool ok, const platform::Phrase& error) {
        if (!ok && !error.empty() && !session_->isRunning())
            runAlertWithTitle(tr("Could not read the CD"), RipWords::discUnreadable(error));
        showState();
    });
    connect(session_, &RipSession::stateChanged, this, [this] { showState(); });
    connect(session_, &RipSession::progressed, this, [this] { showProgress(); });
    connect(session_, &RipSession::titlesKnown, trackList_, &TrackList::showTitles);
    // No titles: a line in the status while the job goes on (a box would halt an unattended job).
    connect(session_, &RipSession::lookupFailed, this, [this](const platform::Phrase& message) {
        // Kept as a member because three places repeat it: showState when idle, showProgress while
        // encoding and jobEnded beneath the report.
        lookupNote_ = tr("No titles found: %1 The tracks keep their names.").arg(platform::say(message));
        showState();
    });
    connect(session_, &RipSession::matchesFound, this, [this](const std::vector<Release>& releases) {
        matches_->chooseAmong(releases, [this](int chosen) { session_->choose(chosen); });
    });
    connect(session_, &RipSession::titlesToConfirm, this, [this](const AlbumEntry& shown) {
        const auto disc = session_->discTitles();
        // The disc's own titles are offered only where they differ from those shown; otherwise an
        // empty list is passed.
        trackInfo_->offerDiscTitles(disc && disc->info != shown.info ? disc->info : std::vector<std::string>());
        trackInfo_->showYearAndGenre(shown.year, shown.genre);
        trackInfo_->editTrackInfo(shown.info, [this](bool confirmed) {
            if (confirmed)
                session_->confirmTitles(trackInfo_->getEditedInformation(), trackInfo_->editedYear(),
                                        trackInfo_->editedGenre());
            else // Cancel in the editor drops the edits; the job goes on
                session_->dropEdits();
        });
    });
    connect(session_, &RipSession::runStarted, this, [this](std::size_t run) {
        const RipJob& job = session_->job();
        // The format is named only when the job writes to several output folders, as the same name
        // may then come up in more than one run. run counts from 0, so the first of 24 reads "(1
        // of 24)".
        const QString name = job.outputFolders.size() > 1
                                 ? tr("%1 as %2")
                                       .arg(QString::fromStdString(job.runs[run].displayedName),
                                            QString::fromStdString(formatLabel(job.runs[run].format)))
                                 : QString::fromStdString(job.runs[run].displayedName);
        encoding_ = tr("Encoding %1 (%2 of %3)").arg(name).arg(run + 1).arg(job.runs.size());
        showProgress();
    });
    connect(session_, &RipSession::finished, this, &AppController::jobEnded);
    // Closing the window and quitting the application both lead to applicationShouldTerminate, so
    // it can run more than once in one exit and must allow for that.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { applicationShouldTerminate(); });

    // The lookup and encoder preferences live in a window of their own (Edit > Preferences).
    preferencesWindow_ = new QDialog(window_);
    preferencesWindow_->setObjectName("preferencesWindow");
    preferencesWindow_->setWindowTitle(tr("Discwell Preferences"));
    auto* preferencesLayout = new QVBoxLayout(preferencesWindow_);
    preferencesLayout->addWidget(preferenceTabs(preferencesWindow_));
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, preferencesWindow_);
    // Close carries the reject role, so rejected is the signal it sends. The dialog is hidden, not
    // destroyed: the menu shows the same one again, and findReadOffset resizes it.
    connect(close, &QDialogButtonBox::rejected, preferencesWindow_, &QDialog::hide);
    preferencesLayout->addWidget(close);
    platform::fitTitle(preferencesWindow_);

    // The status line keeps its place, so that nothing below it moves; the bar shows only while
    // a job runs; the track list takes the room that is left.
    ui_->ptl->setMinimumHeight(2 * ui_->ptl->fontMetrics().height() + 4);
    ui_->ptl->setTextFormat(Qt::PlainText); // a link shows only where a job's end gives one
    ui_->ptl->setOpenExternalLinks(true);
    ui_->ptl->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse);
    ui_->layout->setStretchFactor(ui_->trackList, 1);
    // The bar counts in thousandths, which is why showProgress multiplies shares by 1000.
    ui_->jobProgress->setRange(0, 1000);
    ui_->jobProgress->setVisible(false);
    QSizePolicy keep = ui_->jobProgress->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui_->jobProgress->setSizePolicy(keep);
    buildMenus();
    loadPreferences();
    showState();
    fitToScreen();
    window_->show();
}

// The window is as large as its content wants, within the screen: every control is in reach
// without scrolling on a laptop's 1366×768, and the track list gets what is left.
void AppController::fitToScreen() {
    const QSize room = window_->screen()->availableGeometry().size() - QSize(0, 40); // the title bar
    // A hint of 900×800 on a screen with 1366×768 free gives 900×728: the minimum of 720×640 is
    // met first, then the screen's limit cuts the height. The limit comes last, so on a smaller
    // screen it wins over the minimum.
    const QSize wanted = window_->sizeHint().expandedTo(QSize(720, 640));
    window_->resize(wanted.boundedTo(room));
}

int AppController::loadPreferences() {
    // The defaults resource holds what a fresh install has; the preferences file is read over it.
    const auto loaded = readPreferencesFile(preferencesPath_);
    const RipperPreferences& prefs = loaded.preferences;
    preferences_ = prefs;
    form_->show(preferences_);
    setOutputDirectory(getChosenOutputDirectory());
    // The folder of the last job comes back, unless it was a disc read into the cache.
    const QString folder = QString::fromStdString(prefs.audioCDLocation);
    // A remembered folder that has since been removed or unmounted is passed over without a
    // message.
    if (!folder.isEmpty() && !folder.startsWith(cdCacheFolder()) && QFileInfo(folder).isDir())
        session_->chooseItems({folder.toStdString()});
    // The file is rewritten here only when a copy of the damaged one was kept, so this step does
    // not destroy the last remains of the old settings.
    if (loaded.damaged) {
        // Kept aside when it was read; told once, when the window is up.
        if (!loaded.damagedCopy.isEmpty())
            savePreferences(); // whole again at once, so that the damage is told only this once
        // notice is copied into the lambda because loaded is gone by the time the timer fires.
        QTimer::singleShot(0, this,
                           [this, notice = loaded.damageNotice] { runAlertWithTitle(tr("Settings Damaged"), notice); });
    }
    return 0;
}

int AppController::savePreferences() {
    // Brings the remembered source up to date before writing; the next loadPreferences reads it as
    // audioCDLocation.
    preferences_.audioCDLocation = session_->cdFolder();
    QDir().mkpath(QFileInfo(preferencesPath_).absolutePath());
    platform::writePropertyList(preferencesPath_.toStdString(), preferences_.dictionary());
    return 0;
}

void AppController::preferencesEdited() { preferences_ = form_->apply(preferences_); }

// One button starts and cancels. The first press also reveals the status label, whose height is
// set before adjustSize so that the dialog grows once and not with each message.
void AppController::findReadOffset() {
    if (!ui_->readOffsetStatus->isVisible()) {
        // Room for two lines of what the search says, the dialog grown to hold them.
        ui_->readOffsetStatus->setMinimumHeight(2 * ui_->readOffsetStatus->fontMetrics().lineSpacing() + 2);
        ui_->readOffsetStatus->show();
        preferencesWindow_->adjustSize();
    }
    if (offsetFinder_->isRunning()) {
        // The button's name is not reset here: the finished handler does that when the search has
        // ended.
        offsetFinder_->cancel();
        return;
    }
    if (!session_->sourceIsDisc()) {
        ui_->readOffsetStatus->setText(
            tr("Put a disc many people own in the drive and choose it as the source, then press Find."));
        return;
    }
    AccurateRipSettings settings;
    settings.server = preferences_.accurateRipServer;
    settings.userAgent = musicBrainzUserAgent(preferences_.emailAddress);
    // Remembered for the finished handler, since the source may have changed when the answer
    // arrives. A path under "/dev/" counts as a drive, anything else as a disc image.
    offsetFromDrive_ = QString::fromStdString(session_->sourcePath()).startsWith("/dev/");
    if (offsetFinder_->start(session_->sourcePath(), settings)) {
        ui_->findReadOffset->setText(tr("Cancel"));
        ui_->readOffsetStatus->setText(tr("Asking AccurateRip about the disc\u2026"));
    }
}

QString AppController::getChosenOutputDirectory() const { return QString::fromStdString(preferences_.outputDirectory); }

// The field shows the folder the user chose, where the album folders go.
void AppController::setOutputDirectory(const QString& field) {
    preferences_.outputDirectory = field.toStdString();
    // The stored path has one part more than the field shows: "/music/rips/Album" appears as
    // "/music/rips".
    ui_->chosenOutputDirectory->setText(QFileInfo(field).path());
}

QString AppController::getChosenCDName() const { return QString::fromStdString(session_->cdFolder()); }

std::vector<std::string> AppController::getChosenTracks() const { return trackList_->checkedTracks(); }

void AppController::setCdCacheFolder(const QString& folder) { session_->setCacheFolder(folder.toStdString()); }

QString AppController::cdCacheFolder() const { return QString::fromStdString(session_->cacheFolder()); }

// ---- The job ----

void AppController::start() {
    // The menu's Start has a shortcut, and its enabled state is refreshed only when the menu
    // opens, so a press can arrive here at the wrong time. This test turns it away.
    if (session_->isRunning() || !session_->hasSource())
        return;
    const auto tracks = trackList_->checkedTracks();
    if (tracks.empty() && !session_->tracks().empty()) {
        runAlertWithTitle(tr("No track is checked"), tr("Check the tracks to rip in the list."));
        return;
    }
    skipNote_.clear();
    // Has to come before start, so that the job begins with what the user typed.
    session_->setAlbumFields(albumPanel_->typed());
    session_->start(preferences_, tracks);
}

void AppController::stop() { session_->stop(); }

void AppController::skip() {
    const std::string selected = trackList_->selectedTrack();
    // An empty name leaves the choice of track to the session, which answers with the name it
    // skipped, or an empty one if it skipped none.
    const std::string skipped = session_->skip(selected);
    // With no track selected, the status says which one it took.
    if (selected.empty() && !skipped.empty())
        skipNote_ = tr("Skipped track %1, the one encoding longest; select a track to skip another.")
                        .arg(trackNumberOfName(skipped));
    showProgress();
}

// The job panel and the controls a job locks, as the session's state says.
void AppController::showState() {
    using State = RipSession::State;
    // Everything is worked out again from the session at each call, so handlers can call this
    // without knowing what was shown before.
    const State state = session_->state();
    const bool running = session_->isRunning();
    // These two are the states of a job's own lookup. isLookingUp also covers the one made before
    // Start, which shows the Cancel button but not the busy bar.
    const bool lookingUp = state == State::LookingUp || state == State::ChoosingMatch;
    if (running)
        ui_->ptl->setTextFormat(Qt::PlainText); // the last job's link goes with its words
    ui_->startButton->setEnabled(!running && session_->hasSource() && !session_->tracks().empty());
    ui_->stopButton->setEnabled(running || session_->isReading());
    ui_->skipButton->setEnabled(state == State::Encoding);
    ui_->cancelLookupButton->setVisible(lookingUp || session_->isLookingUp());
    ui_->selectCDButton->setEnabled(!running);
    coverWell_->setEnabled(!running);
    albumPanel_->setLocked(running);
    ui_->selectOutputButton->setEnabled(!running);
    trackList_->setEditable(!running);
    form_->setJobRunning(running);
    ui_->jobProgress->setVisible(running || session_->isReading());
    // Left at 0 to 0, the bar would stay busy whatever values showProgress sets later, so the
    // normal range is put back in the other states.
    if (lookingUp)
        ui_->jobProgress->setRange(0, 0); // busy: a lookup cannot say how far it is
    else
        ui_->jobProgress->setRange(0, 1000);
    switch (state) {
    case State::ReadingDisc:
        ui_->ptl->setText(tr("Reading the disc\u2026"));
        break;
    case State::LookingUp:
        ui_->ptl->setText(tr("Looking up the disc\u2026"));
        break;
    case State::ChoosingMatch:
        ui_->ptl->setText(tr("Choose the release that is this disc."));
        break;
    case State::Editing:
        ui_->ptl->setText(tr("Check the titles, then press OK."));
        break;
    case State::Idle: {
        // What the lookup found wanting is said before Start too.
        QString found = lookupNote_;
        for (const JobNote& note : session_->lookupNotes())
            found += (found.isEmpty() ? "" : "\n") + RipWords::note(note);
        ui_->ptl->setText(session_->isReading()     ? tr("Reading the disc\u2026")
                          : session_->isLookingUp() ? tr("Looking up the disc\u2026")
                                                    : found);
        break;
    }
    default:
        break; // encoding: the progress says it; an end: its report says it
    }
    // Comes last because in the Encoding state it is showProgress that writes the status text.
    showProgress();
}

void AppController::showProgress() {
    trackList_->showProgress();
    const auto state = session_->state();
    if (state == RipSession::State::LookingUp || state == RipSession::State::ChoosingMatch)
        return;
    if (session_->isRunning()) {
        ui_->jobProgress->setValue(static_cast<int>(1000 * session_->jobFraction()));
    } else if (session_->isReading()) {
        // The bar gets the mean of the tracks' shares: with three tracks at 1, 0.5 and 0 the sum
        // is 1.5 and the value 500. No tracks gives 0 and avoids a division by zero.
        double read = 0;
        const auto tracks = session_->trackProgress();
        for (const auto& track : tracks)
            read += track.read;
        ui_->jobProgress->setValue(tracks.empty() ? 0 : static_cast<int>(1000 * read / tracks.size()));
    }
    if (state == RipSession::State::Encoding) {
        const RipJob& job = session_->job();
        // The main folder is named and the rest counted: three output folders give 2 others. %n is
        // filled by tr from others, which also picks the plural form.
        const int others = static_cast<int>(job.outputFolders.size()) - 1;
        QString text = others == 0 ? tr("Saving to %1").arg(QString::fromStdString(job.outputFolder))
                                   : tr("Saving to %1 and %n other folder(s)", nullptr, others)
                                         .arg(QString::fromStdString(job.outputFolder));
        // The second line has three forms. While tracks are encoded it is the text the runStarted
        // handler prepared; once the session is finishing it speaks of the image if a share is
        // known, and otherwise of the gains and the cover.
        const auto image = session_->imageShare();
        text += "\n" + (image && session_->finishing()
                            ? tr("Writing the disc image\u2026 %1%").arg(static_cast<int>(*image * 100))
                        : session_->finishing() ? tr("Writing the gains and the cover\u2026")
                                                : encoding_);
        for (const QString* note : {&lookupNote_, &skipNote_})
            if (!note->isEmpty())
                text += "\n" + *note;
        // A negative answer means there is no estimate, and nothing is added; 0 still shows as
        // "0:00".
        if (const long long left = session_->secondsLeft(); left >= 0)
            text += tr(" — about %1 left").arg(timeText(left));
        ui_->ptl->setText(text);
    }
}

void AppController::jobEnded(const RipSession::Report& report) {
    encoding_.clear();
    if (matches_->isVisible())
        matches_->chooseNone();
    trackInfo_->cancel();
    const QString message = RipWords::report(report);
    // Why the tracks have no titles stays said in the status, beneath the job's end.
    const QString status = message + (lookupNote_.isEmpty() ? QString() : "\n" + lookupNote_);
    lookupNote_.clear();
    skipNote_.clear(); // the skipped track's row says it now
    ui_->ptl->setTextFormat(Qt::PlainText);
    ui_->ptl->setText(status);
    // For the end states showState leaves the text alone, so the status just written stays.
    showState();
    // A disc MusicBrainz does not know: its note says where to add it, with a link.
    const auto unknown = std::find_if(report.notes.begin(), report.notes.end(), [](const JobNote& note) {
        return note.kind == JobNote::Kind::MusicBrainzDoesNotKnow;
    });
    if (unknown != report.notes.end()) {
        const QString said = RipWords::note(*unknown);
        const QString link = tr("MusicBrainz does not know this disc; <a href=\"%1\">you can add it there</a>.")
                                 .arg(QString::fromStdString(unknown->detail.text()).toHtmlEscaped());
        ui_->ptl->setTextFormat(Qt::RichText);
        // The whole text is escaped before the link goes in, so names in it cannot act as markup.
        // The note is escaped as well, or a quote or ampersand in it would keep it from being
        // found. Line breaks become tags last, since rich text runs lines together.
        ui_->ptl->setText(status.toHtmlEscaped().replace(said.toHtmlEscaped(), link).replace("\n", "<br>"));
    }
    switch (report.state) {
    case RipSession::State::Done:
        if (preferences_.soundAlertWhenFinished)
            playFinishSound();
        showJobFinished(QString::fromStdString(report.albumFolder), message, true);
        break;
    case RipSession::State::Failed: {
        QString text = message;
        if (!report.failedTracks.empty()) {
            text += "\n\n";
            for (const auto& failed : report.failedTracks)
                text += QString::fromStdString(failed) + "\n";
        }
        // This box runs its own event loop until it is dismissed, so the second box and
        // jobFinished wait for it.
        runAlertWithTitle(report.tracksFinished > 0 ? tr("Some tracks were not encoded") : tr("The job could not run"),
                          text.trimmed());
        // With at least one finished track there is a folder to open, so the closing box is shown
        // as well, as a warning.
        if (report.tracksFinished > 0)
            showJobFinished(QString::fromStdString(report.albumFolder), message, false);
        break;
    }
    default:
        break; // stopped: the status line says so
    }
    emit jobFinished();
}

// ---- Menus, help, alerts ----

void AppController::buildMenus() {
    QMenu* file = window_->menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Choose Source..."), QKeySequence::Open, this, [this] { selectAudioCD(); });
    startAction_ = file->addAction(tr("Start"), QKeySequence(Qt::CTRL | Qt::Key_Return), this, &AppController::start);
    stopAction_ = file->addAction(tr("Stop"), QKeySequence(Qt::CTRL | Qt::Key_Period), this, &AppController::stop);
    file->addSeparator();
    // Quit closes the window, so it passes through the same callback as the title bar's button.
    // The shortcut is set by hand, since QKeySequence::Quit has no keys on some platforms.
    file->addAction(tr("Quit"), QKeySequence::Quit, window_, &QWidget::close)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* edit = window_->menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("Preferences..."), QKeySequence(Qt::CTRL | Qt::Key_Comma), this, [this] {
        // What the last offset search said belongs to that search, not to this opening.
        if (!preferencesWindow_->isVisible() && !offsetFinder_->isRunning())
            ui_->readOffsetStatus->clear();
        preferencesWindow_->show();
        preferencesWindow_->raise();
    });
    QMenu* help = window_->menuBar()->addMenu(tr("&Help"));
    help->addAction(tr("Discwell Help"), QKeySequence::HelpContents, this, [this] { showHelp(); });
    help->addAction(tr("About Discwell"), this, [this] { about(); });
    // Start and Stop are enabled as their buttons are.
    connect(file, &QMenu::aboutToShow, this, [this] {
        startAction_->setEnabled(ui_->startButton->isEnabled());
        stopAction_->setEnabled(ui_->stopButton->isEnabled());
    });
}

void AppController::about() {
    if (!aboutBox_)
        aboutBox_ = new platform::AboutPanel(
            window_, "Discwell", QString(platform::discwellVersion), QIcon(":/discwell/discwell.svg"),
            tr("Turns audio CDs into MP3, FLAC and Opus files, with titles from MusicBrainz and freedb."),
            {"Qt", "libcdio", "lame", "FLAC", "Opus", "libcurl", "OpenSSL"});
    aboutBox_->open();
}

void AppController::showHelp() {
    if (!help_)
        help_ = std::make_unique<platform::HelpPage>(desktop_, window_, ":/discwell/basicoperation.html",
                                                     tr("Discwell Help"));
    help_->show();
}

// Texts can hold file names and words from outside, so they are shown as plain text. exec blocks
// the caller, though signals are still handled meanwhile.
void AppController::runAlertWithTitle(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    platform::fitTitle(&box);
    box.exec();
}

void AppController::playFinishSound() {
    // The desktop's sound players, where there are any; silence otherwise.
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(player);
        if (!program.isEmpty()) {
            // Started detached, so the sound does not hold up the window. An outside program
            // cannot open a ":/" path, which is why resourceFile supplies the name.
            QProcess::startDetached(program, {platform::resourceFile(":/discwell/Temple.wav", "Temple.wav")});
            return;
        }
    }
}

void AppController::showJobFinished(const QString& folder, const QString& message, bool complete) {
    // Made on the heap because open returns at once and the box outlives this call;
    // WA_DeleteOnClose below frees it.
    auto* box = new QMessageBox(complete ? QMessageBox::Information : QMessageBox::Warning, tr("Done"), message,
                                QMessageBox::Close, window_);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    if (!folder.isEmpty()) {
        QPushButton* open = box->addButton(tr("Open Folder"), QMessageBox::AcceptRole);
        connect(open, &QPushButton::clicked, this, [this, folder] {
            if (!desktop_.openFile(folder))
                platform::showHandOffFailure(window_, tr("No file manager could open %1.").arg(folder));
        });
    }
    platform::fitTitle(box);
    box->open();
}

bool AppController::applicationShouldTerminate() {
    if (session_ && session_->isRunning())
        session_->stop();
    // A disc can be read without a job, so the reading is cancelled on its own and not left to
    // stop.
    if (session_)
        session_->cancelReading();
    savePreferences();
    return true;
}

} // namespace ripper
