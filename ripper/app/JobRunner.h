#pragma once

#include "ripper/job/RipJob.h"
#include "ripper/lookup/AlbumEntry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// The folders of `folders` that are empty, removed, the last first (an album folder, then the
// artist folder it was made in).
void removeEmptyFolders(const std::vector<std::string>& folders);

class EncoderProcess;

// The album information's part of a job: titles, year, genre, each track's artist, the disc of a set.
void setAlbum(RipJobRequest& request, const std::optional<AlbumEntry>& album);

// Runs a job's encoder runs, several at once, on the thread's event loop: each run writes a
// hidden file that takes its final name only when its encoder succeeds (never over a file that is
// there: the next free " (n)" name instead); skipped, stopped and failed runs leave nothing, and
// folders the job made and left empty go at its end. Failed runs are collected with lame's last
// words.
class JobRunner : public QObject {
    Q_OBJECT
public:
    struct Running {
        EncoderProcess* process;
        std::size_t run; // the index of its run in the job
    };

    // `sourcesReady` says whether a run's track files are there yet (a disc still being read);
    // a run waits for them, and `startRuns()` is called again when more arrive.
    JobRunner(QString encoderPath, RipJob job, int jobs, std::function<bool(const RipRun&)> sourcesReady,
              QObject* parent = nullptr);
    ~JobRunner() override;

    void startRuns();
    // Ends the running track of this run (an index into the job's runs), or the oldest one.
    // Ends a run that is going, or keeps one still to come from beginning.
    void skipRun(std::size_t run);
    void skipOldest();
    // Ends every run and the job: `finished(false)`.
    void stop();

    const RipJob& job() const { return job_; }
    bool isActive() const { return active_; }
    bool allStarted() const { return next_ >= job_.runs.size(); }
    const std::vector<Running>& running() const { return running_; }
    std::size_t keptRuns() const { return kept_.size(); }
    const std::vector<std::string>& keptFiles() const { return kept_; }
    // Where a run's output was kept ("" while it is not): a file, or a gapless run's folder.
    const std::string& keptFile(std::size_t run) const { return keptFile_[run]; }
    // How a run ended: kept, skipped by the user, failed (its encoder's error, or not started),
    // or not (yet): still to come, going, or stopped with the job.
    enum class RunEnd { None, Kept, Skipped, Failed };
    RunEnd runEnd(std::size_t run) const { return runEnd_[run]; }
    // A failed run's encoder's last words ("" when it said none, or could not be started).
    const std::string& failure(std::size_t run) const { return failures_[run]; }
    bool encoderFailedToStart() const { return notStarted_; }
    // The format whose encoder could not be started.
    AudioFormat formatNotStarted() const { return notStartedFormat_; }
    // Each failed run's name, with lame's last words.
    const QStringList& failedTracks() const { return failedTracks_; }
    // How far a run is: 1 once it ended and was kept, its encoder's report while it runs.
    double runFraction(std::size_t run) const;

    // Where MP3's encoder is: "lame" among the application's resources ("../share/discwell"
    // from the program), never on the search path. FLAC's and Opus's are the system's.
    static QString defaultEncoderPath();

signals:
    void runStarted(std::size_t run);
    void progressed();
    // A run ended on its own: its output kept under its final name, or it failed.
    void runFinished(std::size_t run, bool kept);
    // The job ended: every run ran (`naturally`), or it was stopped.
    void finished(bool naturally);

private:
    void startRun();
    void runEnded(EncoderProcess* process, bool naturally, bool succeeded);
    std::optional<std::string> keepOutput(const RipRun& run, QString* problem);
    void finish(bool naturally);
    const Running* runningProcess(const EncoderProcess* process) const;
    QString programOf(const RipRun& run) const;

    QString encoderPath_;
    RipJob job_;
    std::size_t limit_;
    std::function<bool(const RipRun&)> sourcesReady_;
    bool active_ = true;
    bool notStarted_ = false;
    AudioFormat notStartedFormat_ = AudioFormat::Mp3;
    std::size_t next_ = 0;
    std::vector<Running> running_;      // oldest first
    std::vector<std::string> keptFile_; // per run
    std::vector<RunEnd> runEnd_;        // per run
    std::vector<std::string> failures_; // per run
    std::vector<std::string> kept_;     // the files kept, in the order they were
    QStringList failedTracks_;
};

} // namespace ripper
