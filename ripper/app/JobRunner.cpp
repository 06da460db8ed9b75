/*
 * Runs a job's encoder processes on the event loop, up to `limit_` at once. `startRuns` takes the
 * runs in job order through `next_`; a process that ends comes back to `runEnded`, which keeps or
 * removes its output and calls `startRuns` again to fill the free place. Skipping a run that is
 * going and stopping the job pass through `runEnded` too. Once nothing runs and nothing is left,
 * `finish` clears empty folders and emits `finished`.
 */
#include "ripper/app/JobRunner.h"

#include "platform/core/Files.h"
#include "ripper/app/EncoderProcess.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <algorithm>

#include <unistd.h>

namespace ripper {

// Without an album the request keeps what it had; with one, these fields are overwritten even
// where the album's are empty.
void setAlbum(RipJobRequest& request, const std::optional<AlbumEntry>& album) {
    if (!album)
        return;
    request.album = album->info;
    request.year = album->year;
    request.genre = album->genre;
    request.trackArtists = album->trackArtists;
    request.discNumber = album->discNumber;
    request.discTotal = album->discTotal;
    request.discSubtitle = album->discSubtitle;
    request.ids = album->ids;
}

// The per-run vectors are sized from `job_`, since `job` is already moved from; this relies on
// `job_` being declared before them. A `jobs` of 0 or less becomes 1, as a limit of 0 would start
// nothing and never finish.
JobRunner::JobRunner(QString encoderPath, RipJob job, int jobs, std::function<bool(const RipRun&)> sourcesReady,
                     QObject* parent)
    : QObject(parent), encoderPath_(std::move(encoderPath)), job_(std::move(job)),
      limit_(static_cast<std::size_t>(std::max(1, jobs))), sourcesReady_(std::move(sourcesReady)),
      keptFile_(job_.runs.size()), runEnd_(job_.runs.size(), RunEnd::None), failures_(job_.runs.size()) {}

JobRunner::~JobRunner() {
    for (auto& running : running_) {
        // Disconnected first, so that killing the process cannot call back into a runner being
        // destroyed.
        running.process->disconnect(this);
        delete running.process; // killed with it
        platform::removePath(job_.runs[running.run].temporary);
    }
}

void JobRunner::startRuns() {
    // Runs start strictly in order: one whose tracks are not there yet holds back those behind it.
    // The skip test comes before `sourcesReady_`, so a skipped run does not wait for its tracks.
    // `active_` is asked each time round, since an encoder that cannot be started stops the job.
    while (active_ && running_.size() < limit_ && next_ < job_.runs.size() &&
           (runEnd_[next_] == RunEnd::Skipped || !sourcesReady_ || sourcesReady_(job_.runs[next_]))) {
        if (runEnd_[next_] == RunEnd::Skipped) { // skipped before it began
            ++next_;
            continue;
        }
        startRun();
    }
    emit progressed();
    // Also ends a job with no runs, or whose last runs were all skipped. After `stop` has finished
    // the job, `active_` keeps this from finishing it twice.
    if (active_ && running_.empty() && next_ >= job_.runs.size())
        finish(true);
}

void JobRunner::startRun() {
    const std::size_t index = next_++;
    const RipRun& run = job_.runs[index];
    if (run.source.empty()) // a gapless run writes into a hidden folder of its own
        platform::createDirectory(run.temporary);
    auto* process = new EncoderProcess(programOf(run), run, this);
    running_.push_back({process, index});
    connect(process, &EncoderProcess::progressed, this, &JobRunner::progressed);
    connect(process, &EncoderProcess::finished, this,
            [this, process](bool succeeded) { runEnded(process, true, succeeded); });
    connect(process, &EncoderProcess::notStarted, this, [this, process] {
        // Unlike a failed run, an encoder that cannot be started ends the whole job. All that
        // describes the failure is set before `stop()`, because `finished(false)` is emitted
        // inside it.
        if (!runningProcess(process))
            return;
        notStarted_ = true;
        notStartedFormat_ = job_.runs[runningProcess(process)->run].format;
        runEnd_[runningProcess(process)->run] = RunEnd::Failed;
        failedTracks_ << QString::fromStdString(job_.runs[runningProcess(process)->run].displayedName) + ":\n    \"" +
                             process->program() + "\" could not be started";
        // Taken out here so that `stop()`, which ends whatever is still listed, does not handle
        // this run again.
        std::erase_if(running_, [process](const Running& r) { return r.process == process; });
        process->deleteLater();
        stop();
    });
    // Emitted before the process starts, so listeners hear of the run before anything it reports.
    emit runStarted(index);
    process->start();
}

// The pointer is into `running_` and holds only until that vector changes; null means the process
// was already dealt with.
const JobRunner::Running* JobRunner::runningProcess(const EncoderProcess* process) const {
    for (const auto& running : running_)
        if (running.process == process)
            return &running;
    return nullptr;
}

QString JobRunner::programOf(const RipRun& run) const {
    if (run.format == AudioFormat::Mp3)
        return encoderPath_;
    // flac and opusenc are the system's (their packages are the program's dependencies).
    const QString name = QString::fromStdString(formatProgram(run.format));
    const QString found = QStandardPaths::findExecutable(name);
    // A program not found is handed on by its bare name rather than as an empty path.
    return found.isEmpty() ? name : found;
}

QString JobRunner::defaultEncoderPath() {
    return QDir(QCoreApplication::applicationDirPath() + "/../share/discwell").absoluteFilePath("lame");
}

// Failed, skipped and waiting runs all count as 0.
double JobRunner::runFraction(std::size_t run) const {
    if (run < keptFile_.size() && !keptFile_[run].empty())
        return 1;
    for (const auto& running : running_)
        if (running.run == run)
            return running.process->fraction();
    return 0;
}

// The run's output under its final names; the file (or, for a gapless run, the folder) kept.
std::optional<std::string> JobRunner::keepOutput(const RipRun& run, QString* problem) {
    const auto keep = [&](const std::string& from, const std::string& to) -> std::optional<std::string> {
        // Never over a file that is there: the next free " (n)" name instead.
        std::string name = to;
        std::error_code error = platform::moveWithoutReplacing(from, name);
        // Tries the numbers 2 to 999, each made from `to` so that suffixes do not pile up. Any
        // error other than an existing file ends the search at once.
        for (int n = 2; error == std::errc::file_exists && n < 1000; ++n)
            error = platform::moveWithoutReplacing(from, name = numberedName(to, n));
        if (error) {
            *problem = QString::fromStdString("\"" + to + "\" could not be kept: " + error.message());
            return std::nullopt;
        }
        return name;
    };
    if (run.source.empty()) { // a gapless run: every file of its folder
        bool all = true;
        // `keep` stands before `&& all`, so one file that cannot be moved does not stop the rest
        // from being tried.
        for (const std::string& name : platform::listDirectory(run.temporary))
            all = keep(platform::joinPath(run.temporary, name), platform::joinPath(run.destination, name)) && all;
        platform::removePath(run.temporary);
        return all ? std::optional<std::string>(run.destination) : std::nullopt;
    }
    return keep(run.temporary, run.destination);
}

// A run ended: on its own (`naturally`), or ended by skip or stop.
void JobRunner::runEnded(EncoderProcess* process, bool naturally, bool succeeded) {
    const Running* found = runningProcess(process);
    if (!found)
        return; // a run already dealt with
    // Copied before the erase, which leaves `found` dangling. With the run off the list, a second
    // report from the same process finds nothing and returns.
    const std::size_t index = found->run;
    std::erase_if(running_, [process](const Running& r) { return r.process == process; });
    // Disconnected before the kill, so the forced end is not reported as a natural one. Deletion
    // is deferred because this may be running inside the process's own signal, and `lastWords()`
    // is still read below.
    process->disconnect(this);
    if (!naturally)
        process->kill();
    process->deleteLater();
    const RipRun& run = job_.runs[index];
    QString problem;
    const auto kept = naturally && succeeded ? keepOutput(run, &problem) : std::nullopt;
    if (kept) {
        keptFile_[index] = *kept;
        kept_.push_back(*kept);
        runEnd_[index] = RunEnd::Kept;
    } else {
        platform::removePath(run.temporary);
        // A skipped run was marked by `skipRun`, and a stopped one stays `None`; neither counts as
        // a failure.
        if (naturally) {
            runEnd_[index] = RunEnd::Failed;
            // `problem` is set only when the encoder succeeded but its output could not be moved,
            // so it takes precedence over the encoder's words.
            const QString words = problem.isEmpty() ? process->lastWords() : problem;
            failures_[index] = words.toStdString();
            failedTracks_ << QString::fromStdString(run.displayedName) + (words.isEmpty() ? "" : ":\n    " + words);
        }
    }
    if (naturally)
        emit runFinished(index, kept.has_value());
    if (active_)
        startRuns();
}

void JobRunner::skipOldest() {
    if (!running_.empty())
        skipRun(running_.front().run);
}

void JobRunner::skipRun(std::size_t run) {
    for (const auto& running : running_)
        if (running.run == run) {
            // Marked before `runEnded`, which records no outcome for a forced end and may go on to
            // finish the job. The return matters too: `running_` has changed under the loop.
            runEnd_[run] = RunEnd::Skipped;
            runEnded(running.process, false, false);
            return;
        }
    // A run below `next_` that is not going has already ended and keeps its outcome.
    if (run >= next_ && run < runEnd_.size()) // still to come: it will not begin
        runEnd_[run] = RunEnd::Skipped;
}

void JobRunner::stop() {
    if (!active_)
        return;
    // Cleared before the loop, as `runEnded` would otherwise start another run in each place
    // freed.
    active_ = false; // nothing more starts
    next_ = job_.runs.size();
    while (!running_.empty())
        runEnded(running_.front().process, false, false);
    finish(false);
}

void removeEmptyFolders(const std::vector<std::string>& folders) {
    // `rmdir` itself refuses a folder that is not empty, so a file arriving after the listing is
    // not lost.
    for (auto it = folders.rbegin(); it != folders.rend(); ++it)
        if (platform::isDirectory(*it) && platform::listDirectory(*it).empty())
            ::rmdir(it->c_str());
}

void JobRunner::finish(bool naturally) {
    active_ = false;
    // Folders the job made and left empty go again, the album folder first.
    removeEmptyFolders(job_.createdFolders);
    emit finished(naturally);
}

} // namespace ripper
