#pragma once

#include "ripper/RipJob.h"
#include "ripper/freedb/AlbumEntry.h"

#include <optional>

#include <QObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <functional>
#include <string>
#include <vector>

namespace ripper {

// The album information's part of a job: titles, year, genre, each track's artist, the disc of a set.
void setAlbum(RipJobRequest& request, const std::optional<AlbumEntry>& album);

// Runs a job's encoder runs with `lame`, several at once, on the thread's event loop: each run
// writes a hidden file that takes its final name only when lame succeeds (never over a file
// that is there: the next free " (n)" name instead); skipped, stopped and failed runs leave
// nothing, and folders the job made and left empty go at its end. Failed runs are collected
// with lame's last words. Used by the window and by the command line alike.
class JobRunner : public QObject {
    Q_OBJECT
public:
    struct Running {
        QProcess* process;
        std::size_t run;        // the index of its run in the job
        std::string outputTail; // the end of its output: progress reports and lame's last words
        int percent = 0;
    };

    // `sourcesReady` says whether a run's track files are there yet (a disc still being read);
    // a run waits for them, and `startRuns()` is called again when more arrive.
    JobRunner(QString encoderPath, RipJob job, int jobs, std::function<bool(const RipRun&)> sourcesReady,
              QObject* parent = nullptr);
    ~JobRunner() override;

    void startRuns();
    // Ends the running track of this run (an index into the job's runs), or the oldest one.
    void skipRun(std::size_t run);
    void skipOldest();
    // Ends every run and the job: `finished(false)`.
    void stop();

    const RipJob& job() const { return job_; }
    bool isActive() const { return active_; }
    bool allStarted() const { return next_ >= job_.runs.size(); }
    const std::vector<Running>& running() const { return running_; }
    std::size_t keptRuns() const { return kept_; }
    // Each failed run's name, with lame's last words.
    const QStringList& failedTracks() const { return failedTracks_; }
    // The job's progress over every run, the oldest running track's, and the seconds left at the
    // pace so far (-1 until something is done).
    int jobPercent() const;
    int trackPercent() const { return running_.empty() ? 0 : running_.front().percent; }
    long long secondsLeft() const;

    // Where the encoder is: "lame" among the application's resources ("../share/discwell"
    // from the program), never on the search path.
    static QString defaultEncoderPath();

    // lame's last words: the lines of its output that are not progress reports.
    static QString lastWords(const std::string& output);

signals:
    void runStarted(std::size_t run);
    void progressed();
    // A run ended on its own: its output kept under its final name, or it failed.
    void runFinished(std::size_t run, bool kept);
    // The encoder could not be started; the job has stopped.
    void encoderNotStarted(const QString& program);
    // The job ended: every run ran (`naturally`), or it was stopped.
    void finished(bool naturally);

private:
    void startRun();
    void output(QProcess* process, const QByteArray& chunk);
    void runEnded(QProcess* process, bool naturally);
    bool keepOutput(const RipRun& run, QString* problem);
    void finish(bool naturally);
    Running* runningProcess(QProcess* process);

    QString encoderPath_;
    RipJob job_;
    std::size_t limit_;
    std::function<bool(const RipRun&)> sourcesReady_;
    bool active_ = true;
    std::size_t next_ = 0, finished_ = 0, kept_ = 0;
    std::vector<Running> running_; // oldest first
    QStringList failedTracks_;
    long long startedAt_; // ms since the epoch
};

} // namespace ripper
