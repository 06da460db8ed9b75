#include "ripper/window/AppController.h"

#include "ripper/jobs/PreferencesFile.h"
#include "platform/ui/PostToThread.h"
#include "platform/core/Version.h"
#include "ripper/freedb/TableOfContents.h"

#include "platform/cd/AudioCd.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/PropertyList.h"
#include "ripper/CdFolder.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MainWindow.h"
#include "platform/ui/UserDefaults.h"
#include "ripper/window/DragDestView.h"
#include "ripper/window/LAMEProcess.h"
#include "ui_MainWindow.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMessageBox>
#include <QProcess>
#include <QRadioButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QProgressDialog>
#include <QTextBrowser>
#include <QDialogButtonBox>
#include <QDialog>
#include <QMenuBar>
#include <QMenu>
#include <QTreeWidget>
#include <QHeaderView>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <atomic>
#include <functional>
#include <thread>

static void loadResources() { Q_INIT_RESOURCE(discwell); }

namespace ripper {
namespace {

// A resource as a file the desktop can open; copied to the cache folder on first use.
QString resourceFile(const QString& resource, const QString& name) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    QFile::remove(path);
    QFile::copy(resource, path);
    return path;
}

} // namespace

AppController::AppController(platform::Desktop& desktop, QString preferencesPath, QObject* parent)
    : QObject(parent), desktop_(desktop),
      preferencesPath_(preferencesPath.isEmpty() ? defaultPreferencesPath() : std::move(preferencesPath)),
      ui_(std::make_unique<Ui::MainWindow>()) {
    loadResources();
}

AppController::~AppController() {
    cancelCdReading(/*tell=*/false);
    delete window_;
}

void AppController::awakeFromNib() {
    window_ = new platform::MainWindow([this] {
        lame_->windowShouldClose();
        applicationShouldTerminate();
        return true;
    });
    window_->setWindowTitle("Discwell");
    window_->setWindowIcon(QIcon(":/discwell/discwell.svg"));
    auto* central = new DragDestView([this](const QStringList& paths) { chooseSource(paths); }, window_);
    ui_->setupUi(central);

    // Each preset row is labelled for people, with lame's switch beside it; the switch is the
    // row's title, which the settings store and the encoder's arguments are made from.
    basicConfigMatrix_ = new QButtonGroup(this);
    const struct {
        QRadioButton* row;
        const char* label;
        const char* title;
    } presets[] = {{ui_->presetStandard, "Standard \u2014 VBR, about 190 kbit/s", "--alt-preset standard"},
                   {ui_->presetExtreme, "Extreme \u2014 VBR, about 245 kbit/s", "--alt-preset extreme"},
                   {ui_->presetInsane, "Insane \u2014 320 kbit/s CBR", "--alt-preset insane"},
                   {ui_->preset192, "ABR 192 kbit/s", "--alt-preset 192"},
                   {ui_->preset128, "CBR 128 kbit/s", "-b 128"},
                   {ui_->presetExpert, "Expert", "Expert"}};
    for (const auto& preset : presets) {
        preset.row->setText(tr(preset.label));
        preset.row->setProperty("presetTitle", QString(preset.title));
        basicConfigMatrix_->addButton(preset.row);
        if (preset.row == ui_->presetExpert)
            continue;
        auto* line = new QHBoxLayout;
        const int at = ui_->presetLayout->indexOf(preset.row);
        ui_->presetLayout->removeWidget(preset.row);
        line->addWidget(preset.row);
        auto* secondary = new QLabel(preset.title, preset.row->parentWidget());
        secondary->setObjectName(preset.row->objectName() + "Switch");
        secondary->setEnabled(false); // the desktop's dimmed text
        line->addWidget(secondary);
        line->addStretch();
        ui_->presetLayout->insertLayout(at, line);
    }
    connect(basicConfigMatrix_, &QButtonGroup::buttonClicked, this, [this] { switchBasicConfig(); });
    lame_ = new LAMEProcess(*this, this);
    connect(ui_->startButton, &QPushButton::clicked, lame_, &LAMEProcess::runEncoder);
    connect(ui_->skipButton, &QPushButton::clicked, lame_, &LAMEProcess::skipTrack);
    connect(ui_->stopButton, &QPushButton::clicked, lame_, &LAMEProcess::stop);
    connect(ui_->cancelLookupButton, &QPushButton::clicked, lame_, &LAMEProcess::cancelLookup);
    connect(ui_->selectCDButton, &QPushButton::clicked, this, &AppController::selectAudioCD);
    connect(ui_->selectOutputButton, &QPushButton::clicked, this, &AppController::selectOutputDirectory);
    connect(ui_->helpButton, &QPushButton::clicked, this, &AppController::showHelp);
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { applicationShouldTerminate(); });

    // The lookup and encoder preferences live in a window of their own (Edit > Preferences).
    preferencesWindow_ = new QDialog(window_);
    preferencesWindow_->setObjectName("preferencesWindow");
    preferencesWindow_->setWindowTitle(tr("Discwell Preferences"));
    auto* preferencesLayout = new QVBoxLayout(preferencesWindow_);
    ui_->middle->removeWidget(ui_->optionsGroup);
    ui_->optionsGroup->setParent(preferencesWindow_);
    preferencesLayout->addWidget(ui_->optionsGroup);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, preferencesWindow_);
    connect(close, &QDialogButtonBox::rejected, preferencesWindow_, &QDialog::hide);
    preferencesLayout->addWidget(close);
    platform::fitTitle(preferencesWindow_);

    // The status lines keep their places, shown or not, so that nothing below them moves; so
    // do the rows of the tracks being encoded at once, in a area of three rows that scrolls.
    for (QLabel* line : {ui_->jobFolder, ui_->ptl, ui_->ptf})
        line->setFixedHeight(line->fontMetrics().height() + 4);
    auto* runningArea = new QScrollArea(central);
    runningArea->setObjectName("runningTracksArea");
    runningArea->setFrameShape(QFrame::NoFrame);
    runningArea->setWidgetResizable(true);
    runningArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int runningAt = ui_->layout->indexOf(ui_->runningTracks);
    ui_->layout->removeWidget(ui_->runningTracks);
    runningArea->setWidget(ui_->runningTracks);
    runningArea->setFixedHeight(3 * (QPushButton().sizeHint().height() + 6));
    ui_->layout->insertWidget(runningAt, runningArea);
    ui_->runningTracks->layout()->setAlignment(Qt::AlignTop);
    ui_->helpButton->hide(); // Help is in the menu bar
    ui_->trackList->header()->setStretchLastSection(false);
    ui_->trackList->header()->setSectionResizeMode(1, QHeaderView::Stretch);
    connect(ui_->chosenCDName, &QLineEdit::textChanged, this, [this] { fillTrackList(); });
    buildMenus();
    loadPreferences();
    fillTrackList();
    placeContent(central);
    window_->show();
}

// On a screen shorter than the window's content (a laptop's 768 lines), the window is as tall as
// the screen allows and its content scrolls: Start stays within reach.
void AppController::placeContent(QWidget* content) {
    const QSize designed = content->size().expandedTo(content->sizeHint());
    auto* scroll = new QScrollArea(window_);
    scroll->setObjectName("windowScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(content);
    window_->setCentralWidget(scroll);
    const int scrollBar = scroll->verticalScrollBar()->sizeHint().width();
    scroll->setMinimumWidth(content->minimumSizeHint().width() + scrollBar);
    const QSize wanted(designed.width() + scrollBar, designed.height() + window_->menuBar()->sizeHint().height());
    const QSize room = window_->screen()->availableGeometry().size() - QSize(0, 40); // the title bar
    window_->resize(wanted.boundedTo(room));
}

int AppController::loadPreferences() {
    // The defaults resource holds what a fresh install has; the preferences file is read over it.
    auto [prefs, damaged] = readPreferencesFile(preferencesPath_);

    // The row whose title was stored; a title no row has is the fresh install's preset.
    const auto rowTitled = [this](const std::string& title) -> QAbstractButton* {
        for (QAbstractButton* row : basicConfigMatrix_->buttons())
            if (presetTitleOf(row) == title)
                return row;
        return nullptr;
    };
    QAbstractButton* row = prefs.expertRowSelected ? ui_->presetExpert : rowTitled(prefs.basicConfigOption);
    if (!row) {
        platform::log("Discwell: no preset is titled \"" + prefs.basicConfigOption + "\"; the default one is used");
        RipperPreferences fresh;
        fresh.load({}, freshInstallPreferences(), {});
        row = rowTitled(fresh.basicConfigOption);
    }
    if (row)
        row->setChecked(true);
    switchBasicConfig();
    ui_->chosenCDName->setText(QString::fromStdString(prefs.audioCDLocation));
    ui_->nameStyleTextField->setText(QString::fromStdString(prefs.mp3NameStyle));
    ui_->chosenOutputDirectory->setText(QString::fromStdString(prefs.outputDirectory));
    ui_->spacesToUnderscores->setChecked(prefs.convertSpacesToUnderscores);
    ui_->expertConfigOption->setText(QString::fromStdString(prefs.expertConfigOption));
    ui_->addID3Tags->setChecked(prefs.addID3Tags);
    ui_->makeAltPresetFaster->setChecked(prefs.makeAltPresetFaster);
    ui_->ripAsSingleTrack->setChecked(prefs.ripAsSingleTrack);
    ui_->soundAlertWhenFinished->setChecked(prefs.soundAlertWhenFinished);
    ui_->editTrackInformation->setChecked(prefs.editTrackInformation);
    ui_->createSeparateArtistAlbumDirs->setChecked(prefs.createSeparateArtistAlbumDirs);
    ui_->freedbServerField->setText(QString::fromStdString(prefs.freedbServer));
    ui_->encoderJobs->setValue(prefs.encoderJobs);
    ui_->emailAddressField->setText(QString::fromStdString(prefs.emailAddress));
    ui_->lookupOrder->setCurrentIndex(static_cast<int>(lookupOrderNamed(prefs.lookupOrder)));
    musicBrainzServer_ = QString::fromStdString(prefs.musicBrainzServer);

    if (damaged) {
        // Kept aside now, before the next save writes over it; told once, when the window is up.
        const QString copy = QString::fromStdString(platform::keepDamagedCopy(preferencesPath_.toStdString()));
        if (!copy.isEmpty())
            savePreferences(); // whole again at once, so that the damage is told only this once
        const QString notice = platform::damagedSettingsNotice(preferencesPath_, copy);
        QTimer::singleShot(0, this, [this, notice] { runAlertWithTitle(tr("Settings Damaged"), notice); });
    }
    return 0;
}

RipperPreferences AppController::currentPreferences() const {
    RipperPreferences prefs;
    const QAbstractButton* selected = basicConfigMatrix_ ? basicConfigMatrix_->checkedButton() : nullptr;
    prefs.basicConfigOption = selected ? presetTitleOf(selected) : basicConfigOption_;
    prefs.audioCDLocation = ui_->chosenCDName->text().toStdString();
    prefs.mp3NameStyle = ui_->nameStyleTextField->text().toStdString();
    prefs.outputDirectory = ui_->chosenOutputDirectory->text().toStdString();
    prefs.expertConfigOption = ui_->expertConfigOption->text().toStdString();
    prefs.freedbServer = ui_->freedbServerField->text().toStdString();
    prefs.convertSpacesToUnderscores = shouldConvertSpacesToUnderscores();
    prefs.addID3Tags = shouldAddID3Tags();
    prefs.makeAltPresetFaster = shouldMakeAltPresetFaster();
    prefs.ripAsSingleTrack = shouldRipAsSingleTrack();
    prefs.soundAlertWhenFinished = shouldSoundAlertWhenFinished();
    prefs.editTrackInformation = shouldEditTrackInformation();
    prefs.createSeparateArtistAlbumDirs = shouldCreateSeparateArtistAlbumDirs();
    prefs.encoderJobs = ui_->encoderJobs->value();
    prefs.emailAddress = ui_->emailAddressField->text().trimmed().toStdString();
    prefs.lookupOrder = lookupOrderName(static_cast<LookupOrder>(ui_->lookupOrder->currentIndex()));
    prefs.musicBrainzServer = musicBrainzServer_.toStdString();
    return prefs;
}

int AppController::savePreferences() {
    QDir().mkpath(QFileInfo(preferencesPath_).absolutePath());
    platform::writePropertyList(preferencesPath_.toStdString(), currentPreferences().dictionary());
    return 0;
}

bool AppController::shouldRipAsSingleTrack() const { return ui_->ripAsSingleTrack->isChecked(); }
bool AppController::shouldConvertSpacesToUnderscores() const { return ui_->spacesToUnderscores->isChecked(); }
bool AppController::shouldAddID3Tags() const { return ui_->addID3Tags->isChecked(); }
bool AppController::shouldMakeAltPresetFaster() const { return ui_->makeAltPresetFaster->isChecked(); }
bool AppController::shouldSoundAlertWhenFinished() const { return ui_->soundAlertWhenFinished->isChecked(); }
bool AppController::shouldEditTrackInformation() const { return ui_->editTrackInformation->isChecked(); }
bool AppController::shouldCreateSeparateArtistAlbumDirs() const {
    return ui_->createSeparateArtistAlbumDirs->isChecked();
}
QString AppController::getChosenCDName() const { return ui_->chosenCDName->text(); }
QString AppController::getChosenOutputDirectory() const { return ui_->chosenOutputDirectory->text(); }
QString AppController::getChosenFreedbServer() const { return ui_->freedbServerField->text(); }

DiscLookupSettings AppController::discLookupSettings() const {
    const RipperPreferences prefs = currentPreferences();
    DiscLookupSettings settings;
    settings.order = lookupOrderNamed(prefs.lookupOrder);
    settings.freedbServer = prefs.freedbServer;
    settings.emailAddress = prefs.emailAddress;
    settings.musicBrainzServer = prefs.musicBrainzServer;
    return settings;
}
QString AppController::getptl() const { return ui_->ptl->text(); }
QString AppController::getMP3NameStyle() const { return ui_->nameStyleTextField->text(); }

EncoderOptions AppController::encoderOptions() const {
    return {basicConfigOption_,
            ui_->expertConfigOption->text().toStdString(),
            shouldMakeAltPresetFaster(),
            shouldAddID3Tags(),
            shouldConvertSpacesToUnderscores(),
            getMP3NameStyle().toStdString()};
}

void AppController::setptl(const QString& text) { ui_->ptl->setText(text); }
void AppController::setptf(const QString& text) { ui_->ptf->setText(text); }
void AppController::setProgress(int trackPercent, int jobPercent) {
    ui_->trackProgress->setValue(trackPercent);
    ui_->jobProgress->setValue(jobPercent);
}
void AppController::setOutputDirectory(const QString& path) { ui_->chosenOutputDirectory->setText(path); }

void AppController::setJobFolder(const QString& folder) {
    ui_->jobFolder->setText(folder.isEmpty() ? QString() : tr("Saving to %1").arg(folder));
}

void AppController::showRunningTracks(const std::vector<RunningTrack>& tracks) {
    // Rows are kept while the same runs go on; only their bars move.
    QLayout* layout = ui_->runningTracks->layout();
    bool same = layout->count() == static_cast<int>(tracks.size());
    for (int i = 0; same && i < layout->count(); ++i)
        same = layout->itemAt(i)->widget()->property("run").toULongLong() == tracks[static_cast<std::size_t>(i)].run;
    if (!same) {
        while (QLayoutItem* item = layout->takeAt(0)) {
            delete item->widget();
            delete item;
        }
        for (const RunningTrack& track : tracks) {
            auto* row = new QWidget(ui_->runningTracks);
            row->setProperty("run", QVariant::fromValue<qulonglong>(track.run));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(0, 0, 0, 0);
            auto* name = new QLabel(track.name, row);
            name->setMinimumWidth(160);
            auto* skip = new QPushButton(tr("Skip"), row);
            connect(skip, &QPushButton::clicked, this, [this, run = track.run] { lame_->skipRun(run); });
            line->addWidget(name);
            line->addWidget(new QProgressBar(row), 1);
            line->addWidget(skip);
            layout->addWidget(row);
        }
    }
    for (int i = 0; i < layout->count(); ++i)
        layout->itemAt(i)->widget()->findChild<QProgressBar*>()->setValue(tracks[static_cast<std::size_t>(i)].percent);
}

int AppController::encoderJobs() const {
    const int chosen = ui_->encoderJobs->value();
    return chosen > 0 ? chosen : std::max(1, QThread::idealThreadCount());
}

void AppController::showJobFinished(const QString& folder, bool complete) {
    auto* message = new QMessageBox(QMessageBox::Information, tr("Done"),
                                    complete ? tr("The tracks are in %1.").arg(folder)
                                             : tr("Some tracks are in %1.").arg(folder),
                                    QMessageBox::Close, window_);
    message->setTextFormat(Qt::PlainText);
    message->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* open = message->addButton(tr("Open Folder"), QMessageBox::AcceptRole);
    connect(open, &QPushButton::clicked, this, [this, folder] {
        if (!desktop_.openFile(folder))
            platform::showHandOffFailure(window_, tr("No file manager could open %1.").arg(folder));
    });
    message->open();
}
std::string AppController::presetTitleOf(const QAbstractButton* row) {
    const QVariant title = row->property("presetTitle");
    return (title.isValid() ? title.toString() : row->text()).toStdString();
}

void AppController::buildMenus() {
    QMenu* file = window_->menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Choose Source..."), QKeySequence::Open, this, [this] { selectAudioCD(); });
    startAction_ = file->addAction(tr("Start"), QKeySequence(Qt::CTRL | Qt::Key_Return), lame_, &LAMEProcess::runEncoder);
    stopAction_ = file->addAction(tr("Stop"), QKeySequence(Qt::CTRL | Qt::Key_Period), lame_, &LAMEProcess::stop);
    file->addSeparator();
    file->addAction(tr("Quit"), QKeySequence::Quit, window_, &QWidget::close)->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    QMenu* edit = window_->menuBar()->addMenu(tr("&Edit"));
    edit->addAction(tr("Preferences..."), QKeySequence(Qt::CTRL | Qt::Key_Comma), this, [this] {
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
    if (!aboutBox_) {
        aboutBox_ = new QMessageBox(QMessageBox::NoIcon, tr("About Discwell"),
                                    QString("<h2>Discwell %1</h2>").arg(platform::discwellVersion), QMessageBox::Ok,
                                    window_);
        aboutBox_->setObjectName("aboutBox");
        aboutBox_->setIconPixmap(QIcon(":/discwell/discwell.svg").pixmap(96, 96));
        aboutBox_->setInformativeText(
            tr("Turns audio CDs into MP3 files with lame, with titles from MusicBrainz and freedb."));
        platform::fitTitle(aboutBox_);
    }
    aboutBox_->open();
}

void AppController::fillTrackList() {
    auto* list = ui_->trackList;
    list->clear();
    const std::string folder = getChosenCDName().toStdString();
    // While the disc is read, its tracks still to come are listed (and may be chosen) too.
    const auto names = getTracksAtPath(folder, isReadingCd() ? chosenTracks_ : std::vector<std::string>{});
    if (!names)
        return;
    // Lengths from the disc's table of contents, else from the sound files' sizes.
    const auto toc = readTableOfContents(folder);
    std::vector<long> blocks;
    if (toc) {
        const auto audio = std::min<std::size_t>(static_cast<std::size_t>(std::max(0, toc->firstSessionTracks)),
                                                 toc->trackOffsets.size());
        for (std::size_t i = 0; i < audio; ++i)
            blocks.push_back(static_cast<long>((i + 1 < audio ? toc->trackOffsets[i + 1] : toc->firstSessionLeadout) -
                                               toc->trackOffsets[i]));
    }
    int index = 0;
    for (const std::string& name : *names) {
        if (name.rfind('.', 0) == 0)
            continue;
        const int number = trackNumberOfName(name) > 0 ? trackNumberOfName(name) : index + 1;
        long seconds = -1;
        if (index < static_cast<int>(blocks.size()))
            seconds = blocks[static_cast<std::size_t>(index)] / 75;
        else if (const QFileInfo info(QString::fromStdString(platform::joinPath(folder, name))); info.exists())
            seconds = static_cast<long>(std::max<qint64>(0, info.size() - 44) / 176400);
        auto* item = new QTreeWidgetItem(list);
        item->setData(0, Qt::UserRole, QString::fromStdString(name));
        item->setText(0, QString::number(number));
        item->setText(1, QString::fromStdString(name.substr(0, name.rfind('.'))));
        item->setText(2, seconds < 0 ? QString() : QString("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0')));
        item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
        const bool chosen = chosenTracks_.empty() ||
                            std::find(chosenTracks_.begin(), chosenTracks_.end(), name) != chosenTracks_.end();
        item->setCheckState(0, chosen ? Qt::Checked : Qt::Unchecked);
        ++index;
    }
    list->resizeColumnToContents(0);
    list->resizeColumnToContents(2);
}

// A reading that ended early: the tracks it did not read leave the list.
void AppController::dropUnreadTracks() {
    const std::string folder = getChosenCDName().toStdString();
    const auto unread = [&](const std::string& name) { return !platform::fileExists(platform::joinPath(folder, name)); };
    for (int i = ui_->trackList->topLevelItemCount() - 1; i >= 0; --i)
        if (unread(ui_->trackList->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString()))
            delete ui_->trackList->takeTopLevelItem(i);
    std::erase_if(chosenTracks_, unread);
}

void AppController::showTrackTitles(const std::vector<std::string>& info) {
    // Each row takes the title of its own track number.
    for (int i = 0; i < ui_->trackList->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = ui_->trackList->topLevelItem(i);
        const auto at = static_cast<std::size_t>(row->text(0).toInt()) + 1;
        if (at >= 2 && at < info.size() && !info[at].empty())
            row->setText(1, QString::fromStdString(info[at]));
    }
}

void AppController::setTrackListEnabled(bool enabled) { ui_->trackList->setEnabled(enabled); }

void AppController::setExpertTextFieldEnabled(bool enabled) { ui_->expertConfigOption->setEnabled(enabled); }
void AppController::setNameStyleTextFieldEnabled(bool enabled) { ui_->nameStyleTextField->setEnabled(enabled); }

void AppController::switchBasicConfig() {
    if (const QAbstractButton* row = basicConfigMatrix_->checkedButton())
        basicConfigOption_ = presetTitleOf(row);
}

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
    for (const auto& drive : platform::AudioCd::audioCdDrives())
        add(tr("Audio CD in %1").arg(QString::fromStdString(drive)), "drive:" + QString::fromStdString(drive));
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
        const QStringList tracks = QFileDialog::getOpenFileNames(
            window_, tr("Choose Tracks"), QDir::homePath(), tr("Audio files (*.aiff *.aif *.wav);;All files (*)"));
        if (!tracks.isEmpty())
            chooseSource(tracks);
    }
}

QString AppController::cdCacheFolder() const {
    return cdCacheFolder_.isEmpty() ? defaultCdCacheFolder() : cdCacheFolder_;
}

bool AppController::readCdSource(const QString& deviceOrImage) {
    if (lame_ && lame_->isRunning()) {
        runAlertWithTitle(tr("A job is running"), tr("Stop the job before choosing another CD."));
        return false;
    }
    cancelCdReading();
    const QString cache = cdCacheFolder();
    const int reading = ++cdReading_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cdCancel_ = cancel;
    cdProgress_ = new QProgressDialog(tr("Reading the CD..."), tr("Cancel"), 0, 100, window_);
    cdProgress_->setWindowTitle(tr("Reading the CD"));
    platform::fitTitle(cdProgress_);
    cdProgress_->setWindowModality(Qt::NonModal); // the window stays usable: a job may start meanwhile
    cdProgress_->setAttribute(Qt::WA_DeleteOnClose);
    cdProgress_->setMinimumDuration(0);
    cdProgress_->setValue(0);
    connect(cdProgress_, &QProgressDialog::canceled, this, [cancel] { *cancel = true; });

    // Reports from the worker come through the event loop; those of an older reading are dropped.
    const auto post = [this, reading](std::function<void()> report) {
        cdMailbox_->post([this, reading, report = std::move(report)] {
            if (reading == cdReading_)
                report();
        });
    };
    cdReader_ = std::thread([this, post, cancel, path = deviceOrImage.toStdString(), cache = cache.toStdString()] {
        std::string error;
        int shown = -1;
        const auto folder = ripper::prepareCdFolder(
            path, cache,
            [&](const ripper::CdFolderProgress& p) {
                const int percent = static_cast<int>(100 * p.sectorsDone / std::max(1L, p.sectorsTotal));
                if (percent != shown) {
                    shown = percent;
                    post([this, p, percent] {
                        if (!cdProgress_)
                            return;
                        cdProgress_->setLabelText(tr("Reading track %1 of %2 (%3%)").arg(p.track).arg(p.tracks).arg(percent));
                        cdProgress_->setValue((100 * (p.track - 1) + percent) / std::max(1, p.tracks));
                    });
                }
                return !cancel->load();
            },
            &error,
            [&](const std::string& made, const std::vector<std::string>& tracks) {
                post([this, made, tracks] {
                    chosenTracks_ = tracks;
                    ui_->chosenCDName->setText(QString::fromStdString(made));
                    fillTrackList();
                });
            },
            [&](const std::string&) { post([this] { emit cdTrackRead(); }); });
        const bool ok = folder.has_value(), cancelled = cancel->load();
        post([this, ok, cancelled, error] {
            if (cdReader_.joinable())
                cdReader_.join();
            if (cdProgress_)
                cdProgress_->close();
            cdProgress_ = nullptr;
            if (!ok)
                dropUnreadTracks();
            if (!ok && !cancelled)
                runAlertWithTitle("Could not read the CD", QString::fromStdString(error));
            emit cdReadingEnded(ok);
        });
    });
    return true;
}

void AppController::cancelCdReading(bool tell) {
    if (!cdReader_.joinable())
        return;
    *cdCancel_ = true;
    cdReader_.join();
    ++cdReading_; // what the cancelled reading still reports is passed over
    if (cdProgress_)
        cdProgress_->close();
    cdProgress_ = nullptr;
    dropUnreadTracks();
    if (tell)
        emit cdReadingEnded(false);
}

void AppController::chooseSource(const QStringList& items) {
    if (lame_ && lame_->isRunning())
        return; // the job's source stays
    cancelCdReading();
    std::vector<std::string> paths;
    for (const QString& item : items)
        paths.push_back(item.toStdString());
    const auto source = ripper::chooseSource(paths);
    if (!source)
        return;
    chosenTracks_ = source->chosenTracks;
    ui_->chosenCDName->setText(QString::fromStdString(source->cdFolder));
    fillTrackList(); // also when the folder is the same one, with other tracks chosen
}

std::vector<std::string> AppController::getChosenTracks() const {
    // The track list's checked tracks decide, when it lists the folder's tracks.
    if (ui_->trackList->topLevelItemCount() > 0) {
        std::vector<std::string> checked;
        for (int i = 0; i < ui_->trackList->topLevelItemCount(); ++i)
            if (const QTreeWidgetItem* item = ui_->trackList->topLevelItem(i); item->checkState(0) == Qt::Checked)
                checked.push_back(item->data(0, Qt::UserRole).toString().toStdString());
        return checked;
    }
    if (!chosenTracks_.empty())
        return chosenTracks_;
    return getTracksAtPath(getChosenCDName().toStdString()).value_or(std::vector<std::string>{});
}

void AppController::selectOutputDirectory() {
    const QString folder =
        QFileDialog::getExistingDirectory(window_, tr("Choose the Output Folder"), QDir::homePath() + "/Music");
    outputDirectoryChosen(folder);
}

void AppController::outputDirectoryChosen(const QString& folder) {
    if (folder.isEmpty())
        return;
    setOutputDirectory(folder + "/" + QFileInfo(getChosenCDName()).fileName());
}

void AppController::showHelp() {
    if (desktop_.openFile(resourceFile(":/discwell/basicoperation.html", "basicoperation.html")))
        return;
    // No browser took it: the help in a window of its own.
    if (!helpWindow_) {
        helpWindow_ = new QDialog(window_);
        helpWindow_->setObjectName("helpWindow");
        helpWindow_->setWindowTitle(tr("Discwell Help"));
        helpWindow_->resize(640, 560);
        auto* layout = new QVBoxLayout(helpWindow_);
        auto* text = new QTextBrowser(helpWindow_);
        text->setObjectName("helpText");
        text->setOpenExternalLinks(true);
        QFile page(":/discwell/basicoperation.html");
        if (page.open(QIODevice::ReadOnly))
            text->setHtml(QString::fromUtf8(page.readAll()));
        layout->addWidget(text);
        auto* close = new QDialogButtonBox(QDialogButtonBox::Close, helpWindow_);
        connect(close, &QDialogButtonBox::rejected, helpWindow_, &QDialog::hide);
        layout->addWidget(close);
    }
    helpWindow_->show();
    helpWindow_->raise();
}

void AppController::runAlertWithTitle(const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    box.setTextFormat(Qt::PlainText);
    platform::fitTitle(&box);
    box.exec();
}

void AppController::runAlertBadCD() {
    runAlertWithTitle("Could not find an audio CD!",
                      "Please make sure there is an audio CD in your CD-ROM drive.\n\nIt may be the case that the CD "
                      "has not yet mounted; please wait a few seconds and try again.");
}

void AppController::playFinishSound() {
    // The desktop's sound players, where there are any; silence otherwise.
    for (const char* player : {"paplay", "pw-play", "aplay"}) {
        const QString program = QStandardPaths::findExecutable(player);
        if (!program.isEmpty()) {
            QProcess::startDetached(program, {resourceFile(":/discwell/Temple.wav", "Temple.wav")});
            return;
        }
    }
}

bool AppController::applicationShouldTerminate() {
    if (lame_ && lame_->isRunning())
        lame_->stop();
    savePreferences();
    return true;
}

} // namespace ripper
