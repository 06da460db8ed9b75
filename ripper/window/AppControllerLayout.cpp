// The main window's arrangement and Preferences' tabs, made of the widgets the form defines.
#include "ripper/window/AppController.h"

#include "ripper/window/AlbumPanel.h"
#include "ripper/window/CoverWell.h"
#include "ui_MainWindow.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QTabWidget>
#include <QVBoxLayout>

namespace ripper {

namespace {

// Takes `widget` out of whichever layout below `root` holds it, so that it can go into another.
bool detach(QLayout* root, QWidget* widget) {
    for (int i = 0; i < root->count(); ++i) {
        QLayoutItem* item = root->itemAt(i);
        if (item->widget() == widget) {
            delete root->takeAt(i);
            return true;
        }
        if (item->layout() && detach(item->layout(), widget))
            return true;
    }
    return false;
}

// A row of widgets, each taken out of the form's first layout.
QHBoxLayout* rowOf(QLayout* root, std::initializer_list<QWidget*> widgets) {
    auto* row = new QHBoxLayout;
    for (QWidget* widget : widgets) {
        detach(root, widget);
        row->addWidget(widget);
    }
    return row;
}

} // namespace

// The main window, top to bottom: the album (its cover beside its fields and the source), the
// track list, one row for where the files go and in which formats, the status and the buttons.
// What shapes the files further (names, quality) is in Preferences.
void AppController::arrangeWindow(QWidget* central) {
    QLayout* root = ui_->layout;
    detach(root, ui_->chosenCDName);
    detach(root, ui_->selectCDButton);
    albumPanel_ = new AlbumPanel(coverWell_, ui_->chosenCDName, ui_->selectCDButton, central);
    connect(albumPanel_, &AlbumPanel::edited, this, [this] { session_->setAlbumFields(albumPanel_->typed()); });
    ui_->sourceGroup->hide();
    ui_->layout->insertWidget(0, albumPanel_);
    ui_->outputLabel->setText(tr("Save in:"));
    ui_->formatLabel->setText(tr("Formats:"));
    QHBoxLayout* output =
        rowOf(root, {ui_->outputLabel, ui_->chosenOutputDirectory, ui_->selectOutputButton, ui_->formatLabel,
                     ui_->formatMp3, ui_->formatFlac, ui_->formatOpus, ui_->formatImage});
    output->setStretch(1, 1);
    ui_->layout->insertLayout(ui_->layout->indexOf(ui_->trackList) + 1, output);
    // What moves to Preferences is taken out now; the groups it leaves are empty.
    for (QWidget* moved :
         std::initializer_list<QWidget*>{ui_->nameStyleLabel, ui_->nameStyleTextField, ui_->spacesToUnderscores,
                                         ui_->createSeparateArtistAlbumDirs, ui_->flacLabel, ui_->flacCompression,
                                         ui_->opusLabel, ui_->opusBitrate, ui_->basicConfigMatrix, ui_->optionsGroup})
        detach(root, moved);
    ui_->outputGroup->hide();
}

// Preferences, in three tabs: the files, the titles and tags, the reading and its proof. Help
// text is in the normal colour.
QTabWidget* AppController::preferenceTabs(QWidget* parent) {
    auto* tabs = new QTabWidget(parent);
    tabs->setObjectName("preferenceTabs");
    QLayout* options = ui_->optionsLayout;
    const auto page = [&](const QString& title) {
        auto* page = new QWidget(tabs);
        auto* layout = new QVBoxLayout(page);
        tabs->addTab(page, title);
        return layout;
    };
    const auto help = [](const QString& text, QWidget* parent) {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        return label;
    };

    QVBoxLayout* files = page(tr("Files"));
    auto* names = new QFormLayout;
    names->addRow(ui_->nameStyleLabel, ui_->nameStyleTextField);
    files->addLayout(names);
    files->addWidget(ui_->spacesToUnderscores);
    files->addWidget(ui_->createSeparateArtistAlbumDirs);
    detach(options, ui_->ripAsSingleTrack);
    files->addWidget(ui_->ripAsSingleTrack);
    files->addLayout(
        rowOf(ui_->formatQualityLayout, {ui_->flacLabel, ui_->flacCompression, ui_->opusLabel, ui_->opusBitrate}));
    files->addWidget(ui_->basicConfigMatrix);
    files->addLayout(rowOf(options, {ui_->encoderJobsLabel, ui_->encoderJobs}));
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->playlist, ui_->soundAlertWhenFinished}) {
        detach(options, w);
        files->addWidget(w);
    }
    files->addStretch(1);

    QVBoxLayout* titles = page(tr("Titles and Tags"));
    auto* services = new QFormLayout;
    for (QWidget* w :
         std::initializer_list<QWidget*>{ui_->lookupOrderLabel, ui_->lookupOrder, ui_->freedbLabel,
                                         ui_->freedbServerField, ui_->emailAddressLabel, ui_->emailAddressField})
        detach(options, w);
    services->addRow(ui_->lookupOrderLabel, ui_->lookupOrder);
    services->addRow(ui_->freedbLabel, ui_->freedbServerField);
    services->addRow(ui_->emailAddressLabel, ui_->emailAddressField);
    titles->addLayout(services);
    QLabel* why = help(tr("Your address is sent only to the freedb server and MusicBrainz, as who asks. Without it "
                          "they are told nothing about you, but gnudb may refuse clients it cannot reach."),
                       tabs);
    why->setObjectName("emailAddressWhy");
    titles->addWidget(why);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->editTrackInformation, ui_->addID3Tags, ui_->replayGain}) {
        detach(options, w);
        titles->addWidget(w);
    }
    titles->addLayout(rowOf(options, {ui_->coverArtLabel, ui_->coverArt, ui_->coverArtSize}));
    titles->addStretch(1);

    QVBoxLayout* reading = page(tr("Reading and Checking"));
    reading->addLayout(
        rowOf(options, {ui_->verifyAccurateRip, ui_->readOffsetLabel, ui_->readOffset, ui_->findReadOffset}));
    detach(options, ui_->readOffsetStatus);
    reading->addWidget(ui_->readOffsetStatus);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->readTwice, ui_->cueSheetAndLog, ui_->deEmphasis}) {
        detach(options, w);
        reading->addWidget(w);
    }
    reading->addLayout(rowOf(options, {ui_->hiddenTrackLabel, ui_->hiddenTrack}));
    reading->addStretch(1);
    ui_->optionsGroup->hide();
    return tabs;
}

} // namespace ripper
