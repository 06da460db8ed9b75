/*
 * Runs one encoder as a child process and turns its output into a fraction and, for a failure, a
 * few readable lines. The constructor prepares the process and its signal handlers, start launches
 * it, and each chunk of output joins a bounded tail from which the latest progress is parsed. The
 * ended_ flag is shared by the finish, failed-start and kill paths, so that at most one ending is
 * signalled. It is not reset, and kill disconnects the handlers, so an object serves one run.
 */
#include "ripper/app/EncoderProcess.h"

#include "platform/core/Files.h"
#include "ripper/job/EncoderProgress.h"

#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace ripper {
namespace {

// What a run's output keeps for its progress reports: the end of the latest chunks.
constexpr std::size_t outputTailBytes = 8192;

} // namespace

EncoderProcess::EncoderProcess(QString encoderPath, const RipRun& run, QObject* parent)
    : QObject(parent), process_(new QProcess(this)), encoderPath_(std::move(encoderPath)), run_(run) {
    // Both output streams come through one channel, so progress and error texts land in the same
    // tail, whichever stream the encoder uses.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setWorkingDirectory(QString::fromStdString(run_.workingDirectory));
    // The encoders turn tag texts into the tag's encoding by the locale: UTF-8, whatever the
    // user's is.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("LC_ALL", "C.UTF-8");
    process_->setProcessEnvironment(environment);
    connect(process_, &QProcess::readyRead, this, [this] { output(process_->readAll()); });
    connect(process_, &QProcess::finished, this, [this](int code, QProcess::ExitStatus status) {
        if (ended_)
            return;
        ended_ = true;
        // The last report may stop short of the end, so success sets the full value; a failure
        // leaves the fraction where it was. A crash is told by the status, not by the exit code.
        if (status == QProcess::NormalExit && code == 0)
            fraction_ = 1;
        emit finished(status == QProcess::NormalExit && code == 0);
    });
    connect(process_, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        // Other errors are passed over: a crash also brings finished, while a failed start does
        // not and needs its own ending.
        if (error != QProcess::FailedToStart || ended_)
            return;
        ended_ = true;
        emit notStarted();
    });
}

EncoderProcess::~EncoderProcess() { kill(); }

void EncoderProcess::start() {
    if (run_.format != AudioFormat::Mp3) {
        QStringList arguments;
        for (const auto& argument : run_.arguments)
            arguments << QString::fromStdString(argument);
        process_->start(encoderPath_, arguments);
        return;
    }
    // Progress ten times a second, without the histogram: what a bar needs, nothing more. The
    // run's own display interval (the job's arguments hold one) is replaced, not added to.
    QStringList arguments;
    bool interval = false;
    for (const auto& argument : run_.arguments) {
        arguments << (interval ? QString("0.1") : QString::fromStdString(argument));
        interval = argument == "--disptime";
    }
    if (!arguments.contains("--disptime"))
        arguments = QStringList{"--disptime", "0.1"} + arguments;
    arguments.prepend("--nohist");
    process_->start(encoderPath_, arguments);
}

void EncoderProcess::kill() {
    if (ended_ && process_->state() == QProcess::NotRunning)
        return;
    ended_ = true;
    // Disconnected before the kill, or the wait below could deliver finished to this object. That
    // wait blocks the caller for up to two seconds.
    process_->disconnect(this);
    if (process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(2000);
    }
}

void EncoderProcess::output(const QByteArray& chunk) {
    // A report can be split between chunks, so the tail is parsed, not the chunk. With 8000 bytes
    // kept and 500 arriving, the oldest 308 are dropped.
    outputTail_.append(chunk.constData(), static_cast<std::size_t>(chunk.size()));
    if (outputTail_.size() > outputTailBytes)
        outputTail_.erase(0, outputTail_.size() - outputTailBytes);
    if (run_.format != AudioFormat::Mp3) {
        if (const auto percent = lastPercentReport(outputTail_)) {
            fraction_ = *percent / 100.0;
            emit progressed();
        }
        return;
    }
    if (const auto progress = lastEncoderProgress(outputTail_)) {
        // Frame counts are preferred, 2500 of 10000 giving 0.25; without a total the percentage is
        // used, which also avoids dividing by zero.
        const double fraction = progress->framesTotal > 0 ? static_cast<double>(progress->framesDone) /
                                                                static_cast<double>(progress->framesTotal)
                                                          : progress->percent / 100.0;
        fraction_ = std::clamp(fraction, 0.0, 1.0);
        emit progressed();
    }
}

QString EncoderProcess::lastWords() const { return lastWordsOf(outputTail_); }

QString EncoderProcess::lastWordsOf(const std::string& output) {
    QStringList lines;
    // Progress is redrawn with carriage returns and backspaces, so these split lines too. A line
    // with a bar or percent sign, or starting with an escape, is taken for progress and dropped,
    // even if it was a message.
    for (const QString& line : QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size()))
                                   .split(QRegularExpression("[\\r\\n\\b]"), Qt::SkipEmptyParts)) {
        const QString text = line.trimmed();
        if (!text.isEmpty() && !text.contains('|') && !text.contains('%') && !text.startsWith('\x1b'))
            lines << text;
    }
    return lines.mid(std::max<qsizetype>(0, lines.size() - 3)).join("\n    ");
}

} // namespace ripper
