#pragma once

#include "ripper/job/RipJob.h"

#include <QObject>
#include <QProcess>
#include <QString>

#include <string>

namespace ripper {

// One run of an encoder (`lame`, `flac` or `opusenc`, by the run's format) as a child process with
// the run's arguments, its progress as it reports it, and its last words when it fails. It asks
// lame for a progress report ten times a second (display options only: the files are the same
// bytes); flac and opusenc report on their own.
class EncoderProcess : public QObject {
    Q_OBJECT
public:
    EncoderProcess(QString encoderPath, const RipRun& run, QObject* parent = nullptr);
    // A run still going is killed.
    ~EncoderProcess() override;

    void start();
    // Ends the run at once; `finished` is not told.
    void kill();
    double fraction() const { return fraction_; }
    // The lines of the encoder's output that are not progress reports, the last three.
    QString lastWords() const;
    QString program() const { return process_->program(); }

    // The encoder's last words in `output`.
    static QString lastWordsOf(const std::string& output);

signals:
    void progressed();
    // The run ended on its own: the encoder said it succeeded (exit 0), or it failed.
    void finished(bool succeeded);
    // The encoder could not be started.
    void notStarted();

private:
    void output(const QByteArray& chunk);

    QProcess* process_;
    QString encoderPath_;
    RipRun run_;
    std::string outputTail_; // the end of its output: progress reports and the encoder's last words
    double fraction_ = 0;
    bool ended_ = false;
};

} // namespace ripper
