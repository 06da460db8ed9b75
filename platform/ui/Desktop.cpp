/*
 * Passes paths and URLs on through QDesktopServices, a session bus call or an xdg-open process.
 * openFile() and openURL() report by return value, while reveal() and openSong() start something,
 * return, and report through `failed` later, from the event loop. On their fallback paths `failed`
 * can also run before they return, so callers must be ready for both. The watcher and process
 * objects have no parent and delete themselves when done.
 */
#include "platform/ui/Desktop.h"
#include "platform/ui/MainWindow.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

void Desktop::reveal(const QString& path, std::function<void()> failed) {
    // Captures copies, because it may run from the bus answer after reveal() has returned.
    // "/music/a.mp3" opens "/music", while a folder opens itself.
    const auto openFolder = [path, failed] {
        const QFileInfo info(path);
        if (!QDesktopServices::openUrl(QUrl::fromLocalFile(info.isDir() ? path : info.absolutePath())))
            failed();
    };
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        openFolder();
        return;
    }
    // The file manager's D-Bus interface selects the item; without it the folder opens.
    QDBusMessage call = QDBusMessage::createMethodCall("org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                                       "org.freedesktop.FileManager1", "ShowItems");
    call << QStringList{QUrl::fromLocalFile(path).toString()} << QString();
    // When 2000 ms pass without a reply the watcher finishes with an error too, so one handler
    // covers a missing file manager and a silent one.
    auto* answer = new QDBusPendingCallWatcher(bus.asyncCall(call, 2000));
    QObject::connect(answer, &QDBusPendingCallWatcher::finished, answer, [answer, openFolder] {
        if (answer->isError())
            openFolder();
        answer->deleteLater();
    });
}

bool Desktop::openFile(const QString& path) { return QDesktopServices::openUrl(QUrl::fromLocalFile(path)); }

bool Desktop::openURL(const QString& url) { return QDesktopServices::openUrl(QUrl(url)); }

void Desktop::openSong(const QString& path, std::function<void()> failed) {
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    if (opener.isEmpty()) {
        if (!openFile(path))
            failed();
        return;
    }
    // xdg-open answers 0 once a program took the file, and 3 or 4 when none could.
    auto* process = new QProcess;
    process->setProgram(opener);
    process->setArguments({path});
    // QProcess would otherwise keep the opener's output in memory, where nobody reads it.
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process, [process, failed](int code, QProcess::ExitStatus status) {
        // The exit code means nothing after a crash, so the status is checked as well.
        if (status != QProcess::NormalExit || code != 0)
            failed();
        process->deleteLater();
    });
    QObject::connect(process, &QProcess::errorOccurred, process, [process, failed](QProcess::ProcessError error) {
        // finished() never follows a failed start, so that case is reported and cleaned up here. A
        // crash does emit finished(), and handling it here too would call `failed` twice.
        if (error == QProcess::FailedToStart) {
            failed();
            process->deleteLater();
        }
    });
    process->start();
}

void showHandOffFailure(QWidget* parent, const QString& text) {
    auto* message = new QMessageBox(QMessageBox::Warning, QObject::tr("Could Not Open"), text, QMessageBox::Ok, parent);
    message->setTextFormat(Qt::PlainText);
    message->setObjectName("handOffFailure");
    fitTitle(message);
    // open() returns at once, so the box lives on the heap and frees itself when the user closes
    // it.
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

} // namespace platform
