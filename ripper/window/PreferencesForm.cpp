/*
 * Moves preferences between a RipperPreferences value and the main window's option controls.
 * show() writes a value into the controls and apply() reads them into a copy, so the two must
 * mirror each other in combo order, cover sizes and the name style's extension. Signals from the
 * controls reach edited() except while `showing_` is set, which keeps show() from reporting its
 * own writes as the user's. showFormats() derives which controls are enabled from the checked
 * formats and `jobRunning_`, after a format toggle, a show() or a setJobRunning().
 */
#include "ripper/window/PreferencesForm.h"

#include "platform/core/Log.h"
#include "ripper/app/PreferencesFile.h"
#include "ripper/lookup/DiscLookup.h"
#include "ui_MainWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QPalette>

#include <algorithm>

namespace ripper {

// The presets join one QButtonGroup, exclusive by default, so checking one row unchecks the others
// and checkedButton() tells apply() which is chosen.
PreferencesForm::PreferencesForm(Ui::MainWindow& ui, QObject* parent)
    : QObject(parent), ui_(ui), presets_(new QButtonGroup(this)) {
    // Each preset row is labelled for people, with lame's switch beside it; the switch is the
    // row's title, which the settings store and the encoder's arguments are made from.
    const struct {
        QRadioButton* row;
        const char* label;
        const char* title;
        // data: each row's title is lame's options
    } presets[] = {{ui_.presetStandard, QT_TR_NOOP("Standard \u2014 VBR, about 190 kbit/s"), "--alt-preset standard"},
                   {ui_.presetExtreme, QT_TR_NOOP("Extreme \u2014 VBR, about 245 kbit/s"), "--alt-preset extreme"},
                   {ui_.presetInsane, QT_TR_NOOP("Insane \u2014 320 kbit/s CBR"), "--alt-preset insane"},
                   {ui_.preset192, QT_TR_NOOP("ABR 192 kbit/s"), "--alt-preset 192"},
                   {ui_.preset128, QT_TR_NOOP("CBR 128 kbit/s"), "-b 128"},
                   {ui_.presetExpert, QT_TR_NOOP("Expert"), "Expert"}};
    for (const auto& preset : presets) {
        preset.row->setText(tr(preset.label));
        // The title is kept apart from the visible text because that text goes through tr() and
        // changes with the language, while the title must compare equal to the stored setting in
        // any of them.
        preset.row->setProperty("presetTitle", QString(preset.title));
        presets_->addButton(preset.row);
        if (preset.row == ui_.presetExpert)
            continue;
        auto* line = new QHBoxLayout;
        // The position is read before the row is taken out, since indexOf() finds nothing
        // afterwards. A row at index 2 leaves, the items below move up, and the new line goes in
        // at 2, so the order is kept.
        const int at = ui_.presetLayout->indexOf(preset.row);
        ui_.presetLayout->removeWidget(preset.row);
        line->addWidget(preset.row);
        auto* secondary = new QLabel(preset.title, preset.row->parentWidget());
        secondary->setObjectName(preset.row->objectName() + "Switch");
        // Secondary, in the desktop's secondary colour; not greyed as if it were disabled.
        QPalette secondaryColour = secondary->palette();
        secondaryColour.setColor(QPalette::WindowText, secondaryColour.color(QPalette::PlaceholderText));
        secondary->setPalette(secondaryColour);
        line->addWidget(secondary);
        line->addStretch();
        ui_.presetLayout->insertLayout(at, line);
    }
    // Text fields, check boxes, combos and spin boxes also signal when code sets them, so without
    // this test show() would announce edits nobody made.
    const auto changed = [this] {
        if (!showing_)
            emit edited();
    };
    connect(presets_, &QButtonGroup::buttonClicked, this, changed);
    for (QLineEdit* field :
         {ui_.nameStyleTextField, ui_.expertConfigOption, ui_.freedbServerField, ui_.emailAddressField})
        connect(field, &QLineEdit::textChanged, this, changed);
    for (QCheckBox* box : {ui_.spacesToUnderscores, ui_.createSeparateArtistAlbumDirs, ui_.makeAltPresetFaster,
                           ui_.addID3Tags, ui_.ripAsSingleTrack, ui_.editTrackInformation, ui_.soundAlertWhenFinished,
                           ui_.replayGain, ui_.formatMp3, ui_.formatFlac, ui_.formatOpus, ui_.formatImage,
                           ui_.verifyAccurateRip, ui_.readTwice, ui_.cueSheetAndLog, ui_.deEmphasis, ui_.playlist})
        connect(box, &QCheckBox::toggled, this, changed);
    for (QComboBox* box : {ui_.lookupOrder, ui_.coverArt, ui_.coverArtSize, ui_.hiddenTrack})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    for (QSpinBox* box : {ui_.encoderJobs, ui_.flacCompression, ui_.opusBitrate, ui_.readOffset})
        connect(box, &QSpinBox::valueChanged, this, changed);
    // A job writes at least one format: the last one checked stays checked.
    for (QCheckBox* box : {ui_.formatMp3, ui_.formatFlac, ui_.formatOpus, ui_.formatImage})
        connect(box, &QCheckBox::toggled, this, [this] { showFormats(); });
}

std::string PreferencesForm::presetTitleOf(const QAbstractButton* row) {
    const QVariant title = row->property("presetTitle");
    return (title.isValid() ? title.toString() : row->text()).toStdString();
}

void PreferencesForm::show(const RipperPreferences& prefs) {
    showing_ = true;
    // The row whose title was stored; a title no row has is the fresh install's preset.
    const auto rowTitled = [this](const std::string& title) -> QAbstractButton* {
        for (QAbstractButton* row : presets_->buttons())
            if (presetTitleOf(row) == title)
                return row;
        return nullptr;
    };
    // The expert flag outranks the stored title: with it set, basicConfigOption is not looked at.
    QAbstractButton* row = prefs.expertRowSelected ? ui_.presetExpert : rowTitled(prefs.basicConfigOption);
    if (!row) {
        platform::log("Discwell: no preset is titled \"" + prefs.basicConfigOption + "\"; the default one is used");
        // The default title comes from the fresh install's preferences and is looked up like a
        // stored one. If that has no row either, `row` stays null and the selection is left as it
        // was.
        RipperPreferences fresh;
        fresh.load({}, freshInstallPreferences(), {});
        row = rowTitled(fresh.basicConfigOption);
    }
    if (row)
        row->setChecked(true);
    // The style without an extension: each format gives its own (".flac", ".opus"). It is stored
    // with ".mp3", as the setting has always been kept.
    QString style = QString::fromStdString(prefs.mp3NameStyle);
    // "Song.mp3" is shown as "Song" and apply() puts the extension back; "Song.MP3" is matched as
    // well and comes back as "Song.mp3".
    if (style.endsWith(".mp3", Qt::CaseInsensitive))
        style.chop(4);
    ui_.nameStyleTextField->setText(style);
    ui_.spacesToUnderscores->setChecked(prefs.convertSpacesToUnderscores);
    ui_.expertConfigOption->setText(QString::fromStdString(prefs.expertConfigOption));
    ui_.addID3Tags->setChecked(prefs.addID3Tags);
    ui_.makeAltPresetFaster->setChecked(prefs.makeAltPresetFaster);
    ui_.ripAsSingleTrack->setChecked(prefs.ripAsSingleTrack);
    ui_.soundAlertWhenFinished->setChecked(prefs.soundAlertWhenFinished);
    ui_.editTrackInformation->setChecked(prefs.editTrackInformation);
    ui_.createSeparateArtistAlbumDirs->setChecked(prefs.createSeparateArtistAlbumDirs);
    ui_.freedbServerField->setText(QString::fromStdString(prefs.freedbServer));
    ui_.encoderJobs->setValue(prefs.encoderJobs);
    ui_.emailAddressField->setText(QString::fromStdString(prefs.emailAddress));
    // The stored name becomes an enum value and that value the combo's index, so the entries of
    // lookupOrder must stand in LookupOrder's order. The same holds for hiddenTrack and coverArt
    // below, which are cast directly.
    ui_.lookupOrder->setCurrentIndex(static_cast<int>(lookupOrderNamed(prefs.lookupOrder)));
    const auto has = [&](AudioFormat f) {
        return std::find(prefs.formats.begin(), prefs.formats.end(), f) != prefs.formats.end();
    };
    ui_.formatMp3->setChecked(has(AudioFormat::Mp3));
    ui_.formatFlac->setChecked(has(AudioFormat::Flac));
    ui_.formatOpus->setChecked(has(AudioFormat::Opus));
    ui_.formatImage->setChecked(has(AudioFormat::Image));
    ui_.flacCompression->setValue(prefs.quality.flacCompression);
    ui_.opusBitrate->setValue(prefs.quality.opusBitrate);
    ui_.replayGain->setChecked(prefs.replayGain);
    ui_.verifyAccurateRip->setChecked(prefs.verifyAccurateRip);
    ui_.readOffset->setValue(prefs.readOffset);
    ui_.readTwice->setChecked(prefs.readTwice);
    ui_.cueSheetAndLog->setChecked(prefs.cueSheetAndLog);
    ui_.playlist->setChecked(prefs.playlist);
    ui_.deEmphasis->setChecked(prefs.deEmphasis);
    ui_.hiddenTrack->setCurrentIndex(static_cast<int>(prefs.hiddenTrack));
    ui_.coverArt->setCurrentIndex(static_cast<int>(prefs.coverArt));
    // Inverse of the `sizes` table in apply(). A size other than 250 or 1200 selects index 1, so a
    // stored 800 shows as the middle entry and apply() writes 500.
    ui_.coverArtSize->setCurrentIndex(prefs.coverArtSize == 250 ? 0 : prefs.coverArtSize == 1200 ? 2 : 1);
    // Needed although the format boxes are connected to it: a box whose state did not change sends
    // no toggled(), so with unchanged formats nothing else would run it here.
    showFormats();
    showing_ = false;
}

// Works on its own copy and returns it, so the caller has to store the result.
RipperPreferences PreferencesForm::apply(RipperPreferences prefs) const {
    // With no row checked, both preset fields keep the values they came with. With Expert checked,
    // basicConfigOption takes the title "Expert", and the flag is what show() goes by.
    if (const QAbstractButton* selected = presets_->checkedButton()) {
        prefs.expertRowSelected = selected == ui_.presetExpert;
        prefs.basicConfigOption = presetTitleOf(selected);
    }
    const QString style = ui_.nameStyleTextField->text();
    prefs.mp3NameStyle = (style.endsWith(".mp3", Qt::CaseInsensitive) ? style : style + ".mp3").toStdString();
    prefs.expertConfigOption = ui_.expertConfigOption->text().toStdString();
    prefs.freedbServer = ui_.freedbServerField->text().toStdString();
    prefs.convertSpacesToUnderscores = ui_.spacesToUnderscores->isChecked();
    prefs.addID3Tags = ui_.addID3Tags->isChecked();
    prefs.makeAltPresetFaster = ui_.makeAltPresetFaster->isChecked();
    prefs.ripAsSingleTrack = ui_.ripAsSingleTrack->isChecked();
    prefs.soundAlertWhenFinished = ui_.soundAlertWhenFinished->isChecked();
    prefs.editTrackInformation = ui_.editTrackInformation->isChecked();
    prefs.createSeparateArtistAlbumDirs = ui_.createSeparateArtistAlbumDirs->isChecked();
    prefs.encoderJobs = ui_.encoderJobs->value();
    prefs.emailAddress = ui_.emailAddressField->text().trimmed().toStdString();
    prefs.lookupOrder = lookupOrderName(static_cast<LookupOrder>(ui_.lookupOrder->currentIndex()));
    // Formats in the order MP3, FLAC, Opus, image: the order of their album folders in the message.
    std::vector<AudioFormat> formats;
    if (ui_.formatMp3->isChecked())
        formats.push_back(AudioFormat::Mp3);
    if (ui_.formatFlac->isChecked())
        formats.push_back(AudioFormat::Flac);
    if (ui_.formatOpus->isChecked())
        formats.push_back(AudioFormat::Opus);
    if (ui_.formatImage->isChecked())
        formats.push_back(AudioFormat::Image);
    // An empty set is not stored; the formats passed in stay. The locked last box keeps the user
    // from reaching it, but code can still uncheck a disabled box.
    if (!formats.empty())
        prefs.formats = formats;
    prefs.quality.flacCompression = ui_.flacCompression->value();
    prefs.quality.opusBitrate = ui_.opusBitrate->value();
    prefs.replayGain = ui_.replayGain->isChecked();
    prefs.verifyAccurateRip = ui_.verifyAccurateRip->isChecked();
    prefs.readOffset = ui_.readOffset->value();
    prefs.readTwice = ui_.readTwice->isChecked();
    prefs.cueSheetAndLog = ui_.cueSheetAndLog->isChecked();
    prefs.playlist = ui_.playlist->isChecked();
    prefs.deEmphasis = ui_.deEmphasis->isChecked();
    // A combo with no current entry reports -1; the clamp turns that into 0 before the cast.
    prefs.hiddenTrack = static_cast<HiddenTrack>(std::clamp(ui_.hiddenTrack->currentIndex(), 0, 2));
    prefs.coverArt = static_cast<CoverArtMode>(ui_.coverArt->currentIndex());
    static constexpr int sizes[] = {250, 500, 1200};
    prefs.coverArtSize = sizes[std::clamp(ui_.coverArtSize->currentIndex(), 0, 2)];
    return prefs;
}

// MP3's presets, FLAC's level and Opus's bit rate are offered for the formats checked, and the
// last format checked cannot be unchecked. While a job runs, everything that shapes its files
// (formats, quality, names) is locked alike: the job keeps what it started with.
void PreferencesForm::showFormats() {
    const bool mp3 = ui_.formatMp3->isChecked(), flac = ui_.formatFlac->isChecked(), opus = ui_.formatOpus->isChecked(),
               image = ui_.formatImage->isChecked();
    const bool free = !jobRunning_;
    for (QAbstractButton* row : presets_->buttons())
        row->setEnabled(mp3 && free);
    ui_.makeAltPresetFaster->setEnabled(mp3 && free);
    ui_.expertConfigOption->setEnabled(mp3 && free);
    // The FLAC level is offered for the image format too. The two labels follow the formats alone
    // and are not dimmed by a running job.
    ui_.flacCompression->setEnabled((flac || image) && free);
    ui_.flacLabel->setEnabled(flac || image);
    ui_.opusBitrate->setEnabled(opus && free);
    ui_.opusLabel->setEnabled(opus);
    // A box can be used if it is unchecked or if another one is checked. With only FLAC checked,
    // formatFlac fails both tests and is locked, while the other three can still be checked;
    // checking MP3 frees FLAC again.
    ui_.formatMp3->setEnabled((!mp3 || flac || opus || image) && free);
    ui_.formatFlac->setEnabled((!flac || mp3 || opus || image) && free);
    ui_.formatOpus->setEnabled((!opus || mp3 || flac || image) && free);
    ui_.formatImage->setEnabled((!image || mp3 || flac || opus) && free);
    ui_.nameStyleTextField->setEnabled(free);
}

// Has to be called at both ends of a job. The state is kept rather than applied once, so a format
// toggle or a show() during the job recomputes the same locks instead of lifting them.
void PreferencesForm::setJobRunning(bool running) {
    jobRunning_ = running;
    showFormats();
}

} // namespace ripper
