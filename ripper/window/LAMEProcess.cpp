#include "ripper/window/LAMEProcess.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/ui/PostToThread.h"
#include "ripper/freedb/EditedTitles.h"
#include "ripper/EncoderProgress.h"
#include "ripper/window/AppController.h"
#include "ripper/window/TrackInfo.h"
#include "ui_MainWindow.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QDir>
#include <QFileInfo>
#include <QMainWindow>
#include <QPushButton>

#include <condition_variable>
#include <mutex>

#include <unistd.h>

namespace ripper {

LAMEProcess::LAMEProcess(AppController& controller, QObject* parent)
    : QObject(parent), controller_(controller), trackInfo_(new TrackInfo(controller.window())),
      matches_(new FreedbAlbumMatchesController(controller.window())), encoderPath_(encoderPath()) {
    resetLAMEProcessForNewCD();
    connect(&controller, &AppController::cdTrackRead, this, [this] { startRuns(); });
    connect(&controller, &AppController::cdReadingEnded, this, [this](bool ok) { sourceReadingEnded(ok); });
}

// What a lookup's worker shares with the window: its cancel flag, and the choice the window
// makes for it when freedb offers several matches.
struct LAMEProcess::Lookup {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable chosen;
    std::optional<int> choice;

    void choose(int index) {
        {
            std::lock_guard lock(mutex);
            if (!choice)
                choice = index;
        }
        chosen.notify_all();
    }
};

LAMEProcess::~LAMEProcess() {
    endLookupWorker();
    delete runner_; // its runs end with it
}

QString LAMEProcess::encoderPath() { return JobRunner::defaultEncoderPath(); }

bool LAMEProcess::isRunning() const { return state_ != State::Idle; }

bool LAMEProcess::windowShouldClose() {
    if (isRunning())
        stop();
    return true;
}

void LAMEProcess::resetLAMEProcessForNewCD() {
    job_ = {};
    if (runner_) {
        runner_->disconnect(this);
        runner_->deleteLater(); // it may be telling its end now
        runner_ = nullptr;
    }
    state_ = State::Idle;
    controller_.setptl("");
    controller_.setptf("");
    controller_.setProgress(0, 0);
    controller_.setJobFolder(QString());
    controller_.showRunningTracks({});
    controller_.emptyChosenTracksArray();
    controller_.setExpertTextFieldEnabled(true);
    controller_.setNameStyleTextFieldEnabled(true);
    controller_.setTrackListEnabled(true);
    auto& ui = controller_.ui();
    if (ui.startButton) {
        ui.cancelLookupButton->setVisible(false);
        ui.startButton->setEnabled(true);
        ui.stopButton->setEnabled(false);
        ui.skipButton->setEnabled(false);
    }
}

void LAMEProcess::runEncoder() {
    if (isRunning())
        return;
    const std::string cdPath = controller_.getChosenCDName().toStdString();
    if (!audioCDIsMounted(cdPath)) {
        controller_.runAlertBadCD();
        return;
    }
    // A per-track job needs names that tell its tracks apart: said before anything happens.
    if (!controller_.shouldRipAsSingleTrack())
        if (const auto problem = nameStyleProblem(controller_.getMP3NameStyle().toStdString())) {
            controller_.runAlertWithTitle("The file names would collide", QString::fromStdString(*problem));
            return;
        }
    cdPath_ = cdPath;
    trackList_ = controller_.getChosenTracks();
    controller_.setTrackListEnabled(false); // the job's tracks are chosen
    const auto toc = readTableOfContents(cdPath);
    discId_ = toc ? musicBrainzDiscId(*toc) : std::string();
    auto& ui = controller_.ui();
    ui.startButton->setEnabled(false);
    ui.stopButton->setEnabled(true);
    controller_.setExpertTextFieldEnabled(false);
    controller_.setNameStyleTextFieldEnabled(false);
    if (!toc) { // no table of contents: nothing to look up
        albumKnown(std::nullopt);
        return;
    }
    // Titles the user edited for this disc before stand in for a lookup.
    if (auto edited = readEditedTitles(controller_.cdCacheFolder().toStdString(), discId_)) {
        platform::log("Discwell: using the titles edited earlier for disc " + discId_);
        albumKnown(std::move(edited));
        return;
    }
    startLookup(*toc);
}

void LAMEProcess::startLookup(const TableOfContents& toc) {
    if (lookupThread_.joinable()) // a lookup that ended: its worker has posted its last words
        lookupThread_.join();
    state_ = State::LookingUp;
    auto& ui = controller_.ui();
    controller_.setptl(tr("Looking up the disc\u2026"));
    ui.cancelLookupButton->setVisible(true);
    ui.cancelLookupButton->setEnabled(true);

    auto lookup = std::make_shared<Lookup>();
    lookup_ = lookup;
    DiscLookupSettings settings = controller_.discLookupSettings();
    settings.timeout = freedbTimeout_;
    lookupThread_ = std::thread([this, lookup, settings, toc] {
        // freedb's matches are chosen in the window; the worker waits for the choice.
        const auto choose = [this, lookup](const std::vector<Release>& rows) {
            mailbox_->post([this, lookup, rows] {
                if (lookup != lookup_ || lookup->cancelled)
                    return lookup->choose(-1);
                state_ = State::ChoosingMatch;
                matches_->chooseAmong(rows, [this, lookup](int chosen) {
                    if (lookup == lookup_ && state_ == State::ChoosingMatch)
                        state_ = State::LookingUp;
                    lookup->choose(chosen);
                });
            });
            std::unique_lock lock(lookup->mutex);
            while (!lookup->choice && !lookup->cancelled)
                lookup->chosen.wait_for(lock, std::chrono::milliseconds(50));
            return lookup->choice.value_or(-1);
        };
        const auto outcome = lookUpDisc(toc, settings, choose, [lookup] { return lookup->cancelled.load(); });
        mailbox_->post([this, lookup, outcome] {
            if (lookup == lookup_ && !lookup->cancelled)
                lookupEnded(outcome);
        });
    });
}

// Tells the lookup's worker to end and waits for it and for the cancelled ones: each ends within
// a moment of being told, but for a CDDBP connect or a name lookup, which end at their time
// limit. Only the end of the window waits for them.
void LAMEProcess::endLookupWorker() {
    if (lookup_) {
        lookup_->cancelled = true;
        lookup_->chosen.notify_all();
    }
    if (lookupThread_.joinable())
        lookupThread_.join();
    for (auto& worker : cancelledLookups_)
        worker.join();
    cancelledLookups_.clear();
}

void LAMEProcess::cancelLookup() {
    if (state_ != State::LookingUp && state_ != State::ChoosingMatch && state_ != State::Editing)
        return;
    if (lookup_) {
        lookup_->cancelled = true; // the worker ends on its own; what it still reports is passed over
        lookup_->chosen.notify_all();
        lookup_.reset();
    }
    // The window never waits for it: a worker held by a connect is joined when the window goes.
    if (lookupThread_.joinable())
        cancelledLookups_.push_back(std::move(lookupThread_));
    state_ = State::Idle;
    if (matches_->isVisible())
        matches_->chooseNone();
    trackInfo_->cancel();
    resetLAMEProcessForNewCD();
    emit jobFinished();
}

void LAMEProcess::lookupEnded(const DiscLookupOutcome& outcome) {
    if (lookupThread_.joinable())
        lookupThread_.join();
    lookup_.reset();
    controller_.ui().cancelLookupButton->setVisible(false);
    controller_.setptl("");
    if (outcome.releases.empty()) {
        if (!outcome.failureText.empty())
            controller_.runAlertWithTitle(QString::fromStdString(outcome.failureTitle),
                                          QString::fromStdString(outcome.failureText));
        if (state_ != State::Idle)
            albumKnown(std::nullopt);
        return;
    }
    if (outcome.releases.size() == 1) {
        albumKnown(outcome.releases.front().entry);
        return;
    }
    state_ = State::ChoosingMatch;
    matches_->chooseAmong(outcome.releases, [this, releases = outcome.releases](int chosen) {
        if (state_ != State::ChoosingMatch)
            return;
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < releases.size())
            albumKnown(releases[static_cast<std::size_t>(chosen)].entry);
        else
            albumKnown(std::nullopt);
    });
}

void LAMEProcess::albumKnown(std::optional<AlbumEntry> album) {
    if (album)
        controller_.showTrackTitles(album->info);
    if (!controller_.shouldEditTrackInformation()) {
        startEncoding(album);
        return;
    }
    state_ = State::Editing;
    // Without album information the editor starts from the tracks' names, with empty artist and
    // album fields that say what belongs in them.
    AlbumEntry shown = album.value_or(AlbumEntry{});
    if (!album) {
        shown.info = {"", ""};
        for (const auto& entry : trackList_)
            if (entry.rfind('.', 0) != 0)
                shown.info.push_back(entry.substr(0, entry.rfind('.'))); // without its extension
    }
    trackInfo_->editTrackInfo(shown.info, [this, shown](bool confirmed) mutable {
        if (state_ != State::Editing)
            return;
        if (!confirmed) { // Cancel in the editor cancels the job
            resetLAMEProcessForNewCD();
            emit jobFinished();
            return;
        }
        shown.info = trackInfo_->getEditedInformation();
        controller_.showTrackTitles(shown.info);
        if (shown.info[0].empty())
            shown.info[0] = "Unknown Artist";
        if (shown.info[1].empty())
            shown.info[1] = "Unknown Album";
        if (!keepEditedTitles(controller_.cdCacheFolder().toStdString(), discId_, shown) && !discId_.empty())
            platform::log("Discwell: the edited titles could not be kept for disc " + discId_);
        startEncoding(shown);
    });
}

void LAMEProcess::startEncoding(const std::optional<AlbumEntry>& album) {
    const std::string& cdPath = cdPath_;
    const auto& trackList = trackList_;
    RipJobRequest request;
    request.options = controller_.encoderOptions();
    request.singleTrack = controller_.shouldRipAsSingleTrack();
    request.nestedFolders = controller_.shouldCreateSeparateArtistAlbumDirs();
    request.cdPath = cdPath;
    request.trackList = trackList;
    setAlbum(request, album);
    request.outputDirectoryField = controller_.getChosenOutputDirectory().toStdString();
    job_ = planRipJob(request);
    if (!job_.problem.empty()) {
        controller_.runAlertWithTitle("The job could not start", QString::fromStdString(job_.problem));
        resetLAMEProcessForNewCD();
        return;
    }
    if (job_.runs.empty()) {
        resetLAMEProcessForNewCD();
        controller_.runAlertWithTitle("Nothing to encode", "The CD folder holds no track to encode.");
        emit jobFinished();
        return;
    }
    state_ = State::Encoding;
    runner_ = new JobRunner(encoderPath_, job_, controller_.encoderJobs(),
                            [this](const RipRun& run) { return sourcesReady(run); }, this);
    connect(runner_, &JobRunner::progressed, this, [this] { showProgress(); });
    connect(runner_, &JobRunner::runStarted, this, [this](std::size_t index) {
        controller_.setptl(QString("Processing: %1     (%2 of %3)")
                               .arg(QString::fromStdString(job_.runs[index].displayedName))
                               .arg(index + 1)
                               .arg(job_.runs.size()));
    });
    connect(runner_, &JobRunner::encoderNotStarted, this, [this](const QString& program) {
        controller_.runAlertWithTitle("The encoder could not be started",
                                      "Discwell could not start the encoder \"" + program + "\".");
    });
    connect(runner_, &JobRunner::finished, this, [this](bool naturally) { finishJob(naturally); });
    controller_.setJobFolder(QString::fromStdString(job_.outputFolder));
    auto& ui = controller_.ui();
    ui.startButton->setEnabled(false);
    ui.stopButton->setEnabled(true);
    ui.skipButton->setEnabled(true);
    controller_.setExpertTextFieldEnabled(false);
    controller_.setNameStyleTextFieldEnabled(false);
    runner_->startRuns();
}

// While the disc is still being read, a run waits for its track files; otherwise it starts, and
// lame says what is wrong with a file that is not there.
bool LAMEProcess::sourcesReady(const RipRun& run) const {
    if (!controller_.isReadingCd())
        return true;
    if (!run.source.empty())
        return platform::fileExists(run.source);
    for (const auto& track : controller_.getChosenTracks())
        if (track.rfind('.', 0) != 0 &&
            !platform::fileExists(platform::joinPath(controller_.getChosenCDName().toStdString(), track)))
            return false;
    return true;
}

void LAMEProcess::startRuns() {
    if (runner_ && runner_->isActive())
        runner_->startRuns();
}

void LAMEProcess::sourceReadingEnded(bool ok) {
    if (!runner_ || !runner_->isActive())
        return;
    if (ok || runner_->allStarted()) {
        runner_->startRuns();
        return;
    }
    // The tracks still to come will not: the job ends with what it has.
    stop();
    controller_.runAlertWithTitle("The job stopped", "The CD could not be read to its end.");
}

// The job's bar counts every run, the track bar is the oldest running track's, and the time
// remaining is the job's: what is left at the pace so far.
void LAMEProcess::showProgress() {
    if (!runner_ || job_.runs.empty())
        return;
    std::vector<AppController::RunningTrack> rows;
    for (const auto& running : runner_->running())
        rows.push_back({running.run, QString::fromStdString(job_.runs[running.run].displayedName), running.percent});
    controller_.setProgress(runner_->trackPercent(), runner_->jobPercent());
    controller_.showRunningTracks(rows.size() > 1 ? rows : std::vector<AppController::RunningTrack>{});
    if (const long long left = runner_->secondsLeft(); left >= 0)
        controller_.setptf(
            QString("Est. Time Remaining: %1:%2").arg(left / 60).arg(left % 60, 2, 10, QLatin1Char('0')));
}

void LAMEProcess::finishJob(bool naturally) {
    const QStringList failed = runner_->failedTracks();
    const QString folder = QString::fromStdString(job_.outputFolder);
    const bool keptAny = runner_->keptRuns() > 0;
    if (naturally && failed.isEmpty() && controller_.shouldSoundAlertWhenFinished())
        controller_.playFinishSound();
    resetLAMEProcessForNewCD();
    if (!failed.isEmpty())
        controller_.runAlertWithTitle("Some tracks were not encoded",
                                      "The encoder failed on:\n\n" + failed.join("\n"));
    if (keptAny)
        controller_.showJobFinished(folder, naturally && failed.isEmpty());
    emit jobFinished();
}

void LAMEProcess::skipTrack() {
    if (runner_)
        runner_->skipOldest();
}

void LAMEProcess::skipRun(std::size_t run) {
    if (runner_)
        runner_->skipRun(run);
}

void LAMEProcess::stop() {
    if (state_ == State::LookingUp || state_ == State::ChoosingMatch || state_ == State::Editing) {
        cancelLookup();
        return;
    }
    if (runner_ && runner_->isActive())
        runner_->stop(); // its end finishes the job
}

} // namespace ripper
