#include "ripper/window/PreferencesForm.h"

#include "platform/core/Log.h"
#include "ripper/app/PreferencesFile.h"
#include "ripper/lookup/DiscLookup.h"
#include "ui_MainWindow.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QLabel>

namespace ripper {

PreferencesForm::PreferencesForm(Ui::MainWindow& ui, QObject* parent)
    : QObject(parent), ui_(ui), presets_(new QButtonGroup(this)) {
    // Each preset row is labelled for people, with lame's switch beside it; the switch is the
    // row's title, which the settings store and the encoder's arguments are made from.
    const struct {
        QRadioButton* row;
        const char* label;
        const char* title;
    } presets[] = {{ui_.presetStandard, "Standard \u2014 VBR, about 190 kbit/s", "--alt-preset standard"},
                   {ui_.presetExtreme, "Extreme \u2014 VBR, about 245 kbit/s", "--alt-preset extreme"},
                   {ui_.presetInsane, "Insane \u2014 320 kbit/s CBR", "--alt-preset insane"},
                   {ui_.preset192, "ABR 192 kbit/s", "--alt-preset 192"},
                   {ui_.preset128, "CBR 128 kbit/s", "-b 128"},
                   {ui_.presetExpert, "Expert", "Expert"}};
    for (const auto& preset : presets) {
        preset.row->setText(tr(preset.label));
        preset.row->setProperty("presetTitle", QString(preset.title));
        presets_->addButton(preset.row);
        if (preset.row == ui_.presetExpert)
            continue;
        auto* line = new QHBoxLayout;
        const int at = ui_.presetLayout->indexOf(preset.row);
        ui_.presetLayout->removeWidget(preset.row);
        line->addWidget(preset.row);
        auto* secondary = new QLabel(preset.title, preset.row->parentWidget());
        secondary->setObjectName(preset.row->objectName() + "Switch");
        secondary->setEnabled(false); // the desktop's dimmed text
        line->addWidget(secondary);
        line->addStretch();
        ui_.presetLayout->insertLayout(at, line);
    }
    const auto changed = [this] {
        if (!showing_)
            emit edited();
    };
    connect(presets_, &QButtonGroup::buttonClicked, this, changed);
    for (QLineEdit* field :
         {ui_.nameStyleTextField, ui_.expertConfigOption, ui_.freedbServerField, ui_.emailAddressField})
        connect(field, &QLineEdit::textChanged, this, changed);
    for (QCheckBox* box : {ui_.spacesToUnderscores, ui_.createSeparateArtistAlbumDirs, ui_.makeAltPresetFaster,
                           ui_.addID3Tags, ui_.ripAsSingleTrack, ui_.editTrackInformation, ui_.soundAlertWhenFinished})
        connect(box, &QCheckBox::toggled, this, changed);
    connect(ui_.lookupOrder, &QComboBox::currentIndexChanged, this, changed);
    connect(ui_.encoderJobs, &QSpinBox::valueChanged, this, changed);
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
    QAbstractButton* row = prefs.expertRowSelected ? ui_.presetExpert : rowTitled(prefs.basicConfigOption);
    if (!row) {
        platform::log("Discwell: no preset is titled \"" + prefs.basicConfigOption + "\"; the default one is used");
        RipperPreferences fresh;
        fresh.load({}, freshInstallPreferences(), {});
        row = rowTitled(fresh.basicConfigOption);
    }
    if (row)
        row->setChecked(true);
    ui_.nameStyleTextField->setText(QString::fromStdString(prefs.mp3NameStyle));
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
    ui_.lookupOrder->setCurrentIndex(static_cast<int>(lookupOrderNamed(prefs.lookupOrder)));
    showing_ = false;
}

RipperPreferences PreferencesForm::apply(RipperPreferences prefs) const {
    if (const QAbstractButton* selected = presets_->checkedButton()) {
        prefs.expertRowSelected = selected == ui_.presetExpert;
        prefs.basicConfigOption = presetTitleOf(selected);
    }
    prefs.mp3NameStyle = ui_.nameStyleTextField->text().toStdString();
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
    return prefs;
}

void PreferencesForm::setJobRunning(bool running) {
    ui_.expertConfigOption->setEnabled(!running);
    ui_.nameStyleTextField->setEnabled(!running);
}

} // namespace ripper
