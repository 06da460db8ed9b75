// What the user chooses in dialogs: the source (a drive, a disc image, a CD folder or tracks) and
// the folder the album folders go into.
#include "ripper/window/AppController.h"

#include "platform/cd/AudioCd.h"
#include "platform/ui/MainWindow.h"
#include "ui_MainWindow.h"

#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <chrono>

namespace ripper {
namespace {

// A disc image or a drive is read; anything else is a CD folder or its tracks.
bool isDiscImageOrDrive(const QString& path) {
    const QFileInfo info(path);
    if (info.isDir())
        return false;
    static const QStringList images{"cue", "toc", "nrg", "bin", "iso"};
    return images.contains(info.suffix().toLower()) || path.startsWith("/dev/");
}

} // namespace

void AppController::selectOutputDirectory() {
    const QString folder =
        QFileDialog::getExistingDirectory(window_, tr("Choose the Output Folder"), ui_->chosenOutputDirectory->text());
    outputDirectoryChosen(folder);
}

void AppController::outputDirectoryChosen(const QString& folder) {
    if (folder.isEmpty())
        return;
    // Refused when chosen, not after the job has begun: a folder made in it (or in the nearest
    // folder above that is there, when it is still to be made), and gone again.
    QString there = QFileInfo(folder).absoluteFilePath();
    while (!QFileInfo(there).isDir() && QFileInfo(there).dir().absolutePath() != there && !QFileInfo::exists(there))
        there = QFileInfo(there).dir().absolutePath();
    if (QTemporaryDir probe(there + "/.discwell-XXXXXX"); !probe.isValid()) {
        runAlertWithTitle(
            tr("The folder cannot be written"),
            tr("Discwell cannot write into \u201c%1\u201d. Choose a folder you can write to.").arg(folder));
        return;
    }
    // The last component names the folder of a disc without titles: the CD folder's name.
    const QString name = session_->cdFolder().empty()
                             ? QFileInfo(QString::fromStdString(preferences_.outputDirectory)).fileName()
                             : QFileInfo(QString::fromStdString(session_->cdFolder())).fileName();
    setOutputDirectory(folder + "/" + (name.isEmpty() ? QString("Audio CD") : name)); // data: a folder's name
}

// ---- The source ----

void AppController::selectAudioCD() {
    // The drives that hold an audio CD, a disc image, or a CD folder (or some of its tracks).
    QDialog chooser(window_);
    chooser.setWindowTitle(tr("Choose the Audio CD"));
    platform::fitTitle(&chooser);
    auto* layout = new QVBoxLayout(&chooser);
    layout->addWidget(new QLabel(tr("Rip from:"), &chooser));
    QString chosen;
    const auto add = [&](const QString& label, const QString& value) {
        auto* button = new QPushButton(label, &chooser);
        connect(button, &QPushButton::clicked, &chooser, [&chosen, &chooser, value] {
            chosen = value;
            chooser.accept();
        });
        layout->addWidget(button);
    };
    // The drives are asked on a worker (one spinning a disc up may take seconds); they come into
    // the chooser when it answers. A probe that outlives the chooser is kept until it ends.
    auto* driveLabel = new QLabel(tr("Looking for CD drives\u2026"), &chooser);
    driveLabel->setObjectName("noDrive");
    driveLabel->setWordWrap(true); // longer in some languages than the buttons are wide
    layout->addWidget(driveLabel);
    auto* driveButtons = new QVBoxLayout;
    layout->addLayout(driveButtons);
    if (!driveProbe_.valid())
        driveProbe_ = std::async(std::launch::async, [] { return platform::AudioCd::audioCdDrives(); });
    QTimer probe;
    connect(&probe, &QTimer::timeout, &chooser, [&] {
        if (driveProbe_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
            return;
        probe.stop();
        const auto drives = driveProbe_.get();
        for (const auto& drive : drives) {
            auto* button = new QPushButton(tr("Audio CD in %1").arg(QString::fromStdString(drive)), &chooser);
            connect(button, &QPushButton::clicked, &chooser, [&chosen, &chooser, drive] {
                chosen = "drive:" + QString::fromStdString(drive);
                chooser.accept();
            });
            driveButtons->addWidget(button);
        }
        driveLabel->setText(drives.empty() ? tr("No CD drive with an audio CD was found.") : QString());
        driveLabel->setVisible(drives.empty());
        chooser.adjustSize();
    });
    probe.start(50);
    add(tr("Disc image..."), "image:");
    add(tr("CD folder..."), "folder:");
    add(tr("Track files..."), "tracks:");
    auto* cancel = new QPushButton(tr("Cancel"), &chooser);
    connect(cancel, &QPushButton::clicked, &chooser, &QDialog::reject);
    layout->addWidget(cancel);
    if (chooser.exec() != QDialog::Accepted)
        return;
    if (chosen.startsWith("drive:")) {
        readCdSource(chosen.mid(6));
    } else if (chosen == "image:") {
        const QString image = QFileDialog::getOpenFileName(window_, tr("Choose a Disc Image"), QDir::homePath(),
                                                           tr("Disc images (*.cue *.toc *.nrg);;All files (*)"));
        if (!image.isEmpty())
            readCdSource(image);
    } else if (chosen == "folder:") {
        const QString folder =
            QFileDialog::getExistingDirectory(window_, tr("Choose an Audio CD Folder"), QDir::homePath());
        if (!folder.isEmpty())
            chooseSource({folder});
    } else {
        const QStringList tracks = QFileDialog::getOpenFileNames(window_, tr("Choose Tracks"), QDir::homePath(),
                                                                 tr("Audio files (*.aiff *.aif *.wav);;All files (*)"));
        if (!tracks.isEmpty())
            chooseSource(tracks);
    }
}

bool AppController::readCdSource(const QString& deviceOrImage) {
    if (session_->isRunning()) {
        runAlertWithTitle(tr("A job is running"), tr("Stop the job before choosing another CD."));
        return false;
    }
    session_->setReadOffset(preferences_.readOffset);
    session_->setReadTwice(preferences_.readTwice);
    session_->setHiddenTrack(preferences_.hiddenTrack);
    return session_->readDisc(deviceOrImage.toStdString());
}

void AppController::chooseSource(const QStringList& items) {
    if (session_->isRunning() || items.isEmpty())
        return; // the job's source stays
    if (items.size() == 1 && isDiscImageOrDrive(items.front())) {
        readCdSource(items.front());
        return;
    }
    std::vector<std::string> paths;
    for (const QString& item : items)
        paths.push_back(item.toStdString());
    session_->chooseItems(paths);
}

} // namespace ripper
