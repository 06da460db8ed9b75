/*
 * Runs a job's encoder processes side by side up to a limit and turns the end of each into a kept
 * file or a failure entry. startRuns fills the free places, process signals lead to output and
 * runEnded, and runEnded calls startRuns again, so the job carries itself on until finish. next_
 * counts the runs handed out, finished_ the ended ones, and running_ holds those in between. A
 * signal from a process without an entry in running_ is ignored, so a run is settled once.
 */
#include "ripper/jobs/JobRunner.h"

#include "platform/core/Files.h"
#include "ripper/EncoderProgress.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QProcessEnvironment>
#include <QRegularExpression>

#include <algorithm>

#include <unistd.h>

namespace ripper {
namespace {

// What a run's output keeps for its progress reports: the end of the latest chunks.
constexpr std::size_t outputTailBytes = 8192;

} // namespace

void setAlbum(RipJobRequest& request, const std::optional<AlbumEntry>& album) {
    if (!album)
        return;
    request.album = album->info;
    request.year = album->year;
    request.genre = album->genre;
    request.trackArtists = album->trackArtists;
    request.discNumber = album->discNumber;
    request.discTotal = album->discTotal;
}

// A jobs value of 0 or less becomes 1, since a limit of 0 would let no run start. The clock behind
// secondsLeft starts here, not with the first run.
JobRunner::JobRunner(QString encoderPath, RipJob job, int jobs, std::function<bool(const RipRun&)> sourcesReady,
                     QObject* parent)
    : QObject(parent), encoderPath_(std::move(encoderPath)), job_(std::move(job)),
      limit_(static_cast<std::size_t>(std::max(1, jobs))), sourcesReady_(std::move(sourcesReady)),
      startedAt_(QDateTime::currentMSecsSinceEpoch()) {}

JobRunner::~JobRunner() {
    for (auto& running : running_) {
        // Disconnected before the kill, or the process's last signals would call into an object
        // being destroyed.
        running.process->disconnect(this);
        running.process->kill();
        running.process->waitForFinished(2000);
        platform::removePath(job_.runs[running.run].temporary);
    }
}

// Runs start strictly in the job's order: one whose sources are not ready holds back those after
// it. active_ is tested again each round and before finish because a failed start can stop the
// job, which must not finish twice. A job without runs finishes at the first call.
void JobRunner::startRuns() {
    while (active_ && running_.size() < limit_ && next_ < job_.runs.size() &&
           (!sourcesReady_ || sourcesReady_(job_.runs[next_])))
        startRun();
    emit progressed();
    if (active_ && running_.empty() && next_ >= job_.runs.size())
        finish(true);
}

void JobRunner::startRun() {
    const std::size_t index = next_++;
    const RipRun& run = job_.runs[index];
    if (run.source.empty()) // a gapless run writes into a hidden folder of its own
        platform::createDirectory(run.temporary);
    auto* process = new QProcess(this);
    // The entry must exist before the process starts, because its signal handlers look it up.
    running_.push_back({process, index, {}, 0});
    process->setProcessChannelMode(QProcess::MergedChannels);
    process->setWorkingDirectory(QString::fromStdString(run.workingDirectory));
    // lame turns tag texts into the tag's encoding by the locale: UTF-8, whatever the user's is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process->setProcessEnvironment(environment);
    QStringList arguments;
    for (const auto& argument : run.arguments)
        arguments << QString::fromStdString(argument);
    connect(process, &QProcess::readyRead, this, [this, process] { output(process, process->readAll()); });
    connect(process, &QProcess::finished, this, [this, process] { runEnded(process, true); });
    // Only a failed start is handled here, as QProcess emits no finished signal for it; a crash
    // does emit one and goes through runEnded. The entry is erased first so that stop deals only
    // with the other runs.
    connect(process, &QProcess::errorOccurred, this, [this, process](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !runningProcess(process))
            return;
        const QString program = process->program();
        std::erase_if(running_, [process](const Running& r) { return r.process == process; });
        process->deleteLater();
        ++finished_;
        emit encoderNotStarted(program);
        stop();
    });
    emit runStarted(index);
    process->start(encoderPath_, arguments);
}

// The pointer leads into running_ and holds only until that vector changes. Null means the run has
// already been settled.
JobRunner::Running* JobRunner::runningProcess(QProcess* process) {
    for (auto& running : running_)
        if (running.process == process)
            return &running;
    return nullptr;
}

void JobRunner::output(QProcess* process, const QByteArray& chunk) {
    Running* running = runningProcess(process);
    if (!running)
        return;
    // Chunks are joined before parsing because a progress report can be split between two reads.
    // With 8000 bytes kept and 500 new ones, the oldest 308 are dropped.
    running->outputTail.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    if (running->outputTail.size() > outputTailBytes)
        running->outputTail.erase(0, running->outputTail.size() - outputTailBytes);
    if (const auto progress = lastEncoderProgress(running->outputTail)) {
        running->percent = progress->percent;
        emit progressed();
    }
}

QString JobRunner::defaultEncoderPath() {
    return QDir(QCoreApplication::applicationDirPath() + "/../share/discwell").absoluteFilePath("lame");
}

int JobRunner::jobPercent() const {
    const auto total = static_cast<int>(job_.runs.size());
    if (total == 0)
        return 0;
    // An ended run counts as 100 whether it was kept, failed or skipped. With four runs, one ended
    // and two at 50 and 25, the result is 175 / 4 = 43.
    int sum = 100 * static_cast<int>(finished_);
    for (const auto& running : running_)
        sum += running.percent;
    return sum / total;
}

long long JobRunner::secondsLeft() const {
    const int percent = jobPercent();
    if (percent <= 0)
        return -1;
    const long long elapsed = QDateTime::currentMSecsSinceEpoch() - startedAt_;
    // Assumes the pace so far: 30000 ms at 25 percent gives 30000 * 75 / 25 / 1000 = 90 seconds.
    return elapsed * (100 - percent) / percent / 1000;
}

// Carriage returns split lines too, since progress reports overwrite themselves with them. Of the
// lines left after filtering, the last three are joined with the indent that runEnded puts before
// the first.
QString JobRunner::lastWords(const std::string& output) {
    QStringList lines;
    for (const QString& line : QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()))
                                   .split(QRegularExpression("[\\r\\n]"), Qt::SkipEmptyParts)) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && !text.contains('|') && !text.contains('%') && !text.startsWith('\x1b'))
            lines << text;
    }
    return lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join("\n    ");
}

bool JobRunner::keepOutput(const RipRun& run, QString* problem) {
    const auto keep = [&](const std::string& from, const std::string& to) {
        // Never over a file that is there: the next free " (n)" name instead.
        std::error_code error = platform::moveWithoutReplacing(from, to);
        // Tries the numbers 2 to 999 while the name is taken; another kind of error ends the
        // search at once.
        for (int n = 2; error == std::errc::file_exists && n < 1000; ++n)
            error = platform::moveWithoutReplacing(from, numberedName(to, n));
        if (error)
            *problem = QString::fromStdString("\"" + to + "\" could not be kept: " + error.message());
        return !error;
    };
    if (run.source.empty()) { // a gapless run: every file of its folder
        bool all = true;
        // keep stands before "&& all" so that one failed move does not stop the remaining files
        // from being tried.
        for (const std::string& name : platform::listDirectory(run.temporary))
            all = keep(platform::joinPath(run.temporary, name), platform::joinPath(run.destination, name)) && all;
        platform::removePath(run.temporary);
        return all;
    }
    return keep(run.temporary, run.destination);
}

// A run ended: on its own (`naturally`), or ended by skip or stop.
void JobRunner::runEnded(QProcess* process, bool naturally) {
    Running* found = runningProcess(process);
    if (!found)
        return; // a run already dealt with
    // Moved out because erasing the entry invalidates the pointer, while the run's index and
    // output are still needed below.
    const Running running = std::move(*found);
    std::erase_if(running_, [process](const Running& r) { return r.process == process; });
    // Keeps the finished signal that follows the kill from coming back into this object.
    process->disconnect(this);
    if (!naturally) {
        process->kill();
        process->waitForFinished(2000);
    }
    process->deleteLater();
    ++finished_;
    const RipRun& run = job_.runs[running.run];
    const bool succeeded = naturally && process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
    QString problem;
    const bool kept = succeeded && keepOutput(run, &problem);
    if (kept) {
        ++kept_;
    } else {
        platform::removePath(run.temporary);
        if (naturally) {
            // A problem with keeping the file goes before lame's words, because lame itself
            // succeeded then.
            const QString words = problem.isEmpty() ? lastWords(running.outputTail) : problem;
            failedTracks_ << QString::fromStdString(run.displayedName) + (words.isEmpty() ? "" : ":\n    " + words);
        }
    }
    if (naturally)
        emit runFinished(running.run, kept);
    // While stop is ending the runs active_ is already false, so their places are not filled
    // again.
    if (active_)
        startRuns();
}

void JobRunner::skipOldest() {
    if (!running_.empty())
        runEnded(running_.front().process, false);
}

void JobRunner::skipRun(std::size_t run) {
    for (const auto& running : running_)
        if (running.run == run) {
            // runEnded changes running_ and may start another run, so the loop cannot continue
            // after it.
            runEnded(running.process, false);
            return;
        }
}

void JobRunner::stop() {
    if (!active_)
        return;
    active_ = false; // nothing more starts
    next_ = job_.runs.size();
    while (!running_.empty())
        runEnded(running_.front().process, false);
    finish(false);
}

// Folders are visited in reverse order of creation, so a parent can become empty once its child is
// gone. rmdir refuses a folder that is not empty, even if a file arrived after the check.
void JobRunner::finish(bool naturally) {
    active_ = false;
    // Folders the job made and left empty go again, the album folder first.
    for (auto it = job_.createdFolders.rbegin(); it != job_.createdFolders.rend(); ++it)
        if (platform::isDirectory(*it) && platform::listDirectory(*it).empty())
            ::rmdir(it->c_str());
    emit finished(naturally);
}

} // namespace ripper
