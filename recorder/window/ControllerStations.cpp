// The window's station sheets: Add (and the question before a station is added twice), Edit
// Station, and the name and the selection they leave.
#include "recorder/window/Controller.h"

#include "platform/ui/MainWindow.h"
#include "recorder/window/ControllerDataSource.h"
#include "recorder/window/OutlineView.h"
#include "recorder/words/StationWords.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <QItemSelectionModel>
#include <QPointer>

#include <cmath>

namespace recorder {

// Opens the edit sheet for the one selected station; with none or several selected nothing
// happens. The sheet is opened without blocking, so this method returns while the user is still
// typing. The OK handler therefore holds the station's id and copies of what it needs, not a row
// number, which could point at another station by then.
void Controller::editStation() {
    const auto ids = selectedIds();
    if (ids.size() != 1)
        return;
    const std::string id = ids.front();
    const Station station = list_->station(list_->rowOf(id));
    // The one address the user gave: as typed, or (in settings of two fields) the playlist's,
    // else the server's.
    const std::string given = station.givenAddress();
    auto* sheet = new QDialog(window_);
    sheet->setObjectName("editStationSheet");
    sheet->setWindowTitle(tr("Edit Station"));
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    sheet->setMinimumWidth(480); // room for a whole address
    sheet->setSizeGripEnabled(false);
    auto* form = new QFormLayout(sheet);
    // Only a name given by the user is filled in. A name that came from the station stands as the
    // placeholder instead, so that pressing OK without touching the field passes an empty text to
    // renamed() and the name does not turn into one given by hand.
    auto* name = new QLineEdit(QString::fromStdString(station.nameGiven ? station.name : ""), sheet);
    name->setObjectName("stationName");
    name->setPlaceholderText(QString::fromStdString(station.name));
    auto* address = new QLineEdit(QString::fromStdString(given), sheet);
    address->setObjectName("stationAddress");
    form->addRow(tr("Name:"), name);
    form->addRow(tr("Address:"), address);
    TitleOffsetPicker* titles = titleOffsetPicker(station, sheet);
    form->addRow(tr("Titles:"), titles->choices);
    form->addRow(QString(), titles->said);
    auto* explanation = new QLabel(tr("Leave the name empty to take the station's own. A new name or address "
                                      "applies to the songs recorded from now on, a new choice for the titles "
                                      "from the station's next connection."),
                                   sheet);
    explanation->setWordWrap(true);
    form->addRow(explanation);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, sheet);
    form->addRow(buttons);
    connect(buttons, &QDialogButtonBox::rejected, sheet, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, sheet, [this, sheet, name, address, id, given, titles] {
        const QString newAddress = address->text().trimmed();
        // Returning without accept() leaves the sheet open with everything typed still in it.
        if (newAddress.isEmpty() || !addressIsUsable(newAddress))
            return;
        const int row = list_->rowOf(id);
        if (row < 0) { // removed meanwhile (by another Aircask)
            sheet->reject();
            return;
        }
        // Starts from the station as the list has it now, not from the copy taken when the sheet
        // opened, so fields changed in the meantime are kept. Only the name, the title offset and,
        // if it differs, the address are written over.
        Station edited = list_->station(row);
        renamed(edited, name->text());
        edited.titleOffset = titles->chosen();
        if (newAddress.toStdString() != given) // a new address: what it answers decides again
            edited.setAddress(newAddress.toStdString());
        list_->update(edited);
        sheet->accept();
    });
    sheet->resize(sheet->minimumWidth(), sheet->sizeHint().height()); // as tall as its fields
    sheet->open();
    name->setFocus();
}

// Builds the controls for the title offset and fills them from the station. The caller puts the
// two parts, the row of choices and the line of text below it, into its own form, and reads the
// result with chosen() when the sheet is accepted.
Controller::TitleOffsetPicker* Controller::titleOffsetPicker(const Station& station, QWidget* sheet) {
    using Mode = TitleOffsetChoice::Mode;
    auto* picker = new TitleOffsetPicker(sheet);
    picker->choices = new QWidget(sheet);
    auto* row = new QHBoxLayout(picker->choices);
    row->setContentsMargins(0, 0, 0, 0);
    picker->mode = new QComboBox(picker->choices);
    picker->mode->setObjectName("titleOffsetChoice");
    picker->mode->addItem(tr("Learn from the station"), static_cast<int>(Mode::Learn));
    picker->mode->addItem(tr("Set by hand"), static_cast<int>(Mode::Set));
    picker->mode->addItem(tr("Off"), static_cast<int>(Mode::Off));
    picker->seconds = new QSpinBox(picker->choices);
    picker->seconds->setObjectName("titleOffsetSeconds");
    // The box holds only the size of the offset, in whole seconds; its sign is kept in the box
    // beside it.
    picker->seconds->setRange(0, static_cast<int>(TitleOffsetLearner::range));
    picker->seconds->setSuffix(tr(" s"));
    picker->side = new QComboBox(picker->choices);
    picker->side->setObjectName("titleOffsetSide");
    picker->side->addItem(tr("before the song starts"));
    picker->side->addItem(tr("after the song starts"));
    row->addWidget(picker->mode);
    row->addWidget(picker->seconds);
    row->addWidget(picker->side);
    row->addStretch(1);
    picker->said = new QLabel(picker->choices);
    picker->said->setObjectName("titleTiming");
    picker->said->setWordWrap(true);

    // The seconds shown: those set, else those learned.
    const auto shown =
        station.titleOffset.mode == Mode::Set ? std::optional(station.titleOffset.seconds) : station.learnedTitleOffset;
    // The mode is found by the value stored with each entry, so the entries can be reordered. The
    // side has no such value: its index 0 means before and 1 means after, here and in chosen().
    // All three are set before the signals are connected, so that update() does not run on
    // half-filled controls.
    picker->mode->setCurrentIndex(picker->mode->findData(static_cast<int>(station.titleOffset.mode)));
    // An offset of -7.6 shows as 8 with "after the song starts", one of 3.2 as 3 with "before the
    // song starts". With nothing set or learned it shows 0 and "before".
    picker->seconds->setValue(static_cast<int>(std::lround(std::abs(shown.value_or(0)))));
    picker->side->setCurrentIndex(shown.value_or(0) < 0 ? 1 : 0);
    // Describes the station as it would be with the present choices, on a copy, so nothing reaches
    // the list before OK. The station is captured by value because the reference passed in need
    // not outlive this call, while the signals keep coming as long as the sheet is open.
    const auto update = [picker, station] {
        Station chosen = station;
        chosen.titleOffset = picker->chosen();
        const bool set = chosen.titleOffset.mode == Mode::Set;
        picker->seconds->setEnabled(set);
        picker->side->setEnabled(set);
        picker->said->setText(StationWords::titleTiming(chosen));
    };
    connect(picker->mode, &QComboBox::currentIndexChanged, picker, update);
    connect(picker->seconds, &QSpinBox::valueChanged, picker, update);
    connect(picker->side, &QComboBox::currentIndexChanged, picker, update);
    // The first run sets the text and greys out the seconds and the side unless the mode is "Set
    // by hand".
    update();
    return picker;
}

// Turns the controls back into a choice. Seconds count only when set by hand; for the other modes
// they are 0, whatever the disabled box still shows.
TitleOffsetChoice Controller::TitleOffsetPicker::chosen() const {
    const auto chosenMode = static_cast<TitleOffsetChoice::Mode>(mode->currentData().toInt());
    if (chosenMode != TitleOffsetChoice::Mode::Set)
        return {chosenMode, 0};
    // Positive is a title sent before the song starts, negative one sent after it: 5 with "after"
    // gives -5.0.
    return {chosenMode, (side->currentIndex() == 1 ? -1.0 : 1.0) * seconds->value()};
}

// Changes only the station passed in; the caller has to hand it to the list's update(). An empty
// name, or one of spaces only, leaves the present name standing and just clears the mark that the
// user gave it.
void Controller::renamed(Station& station, const QString& name) {
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty()) {
        station.nameGiven = false; // the station's own name, at its next connection
    } else {
        station.name = trimmed.toStdString();
        station.nameGiven = true;
    }
}

void Controller::renameStation(const std::string& id, const QString& name) {
    const int row = list_->rowOf(id);
    // The id may belong to a station that has been removed; then there is nothing to rename.
    if (row < 0)
        return;
    Station station = list_->station(row);
    renamed(station, name);
    list_->update(station);
}

void Controller::cancelSheet() { createSheet_->hide(); }

// Stores the trimmed address in the one field that fits its kind, then adds the station at once
// or, if the address is known, leaves that to the question's answer.
void Controller::addStation(AddressKind kind, const QString& url) {
    const std::string address = url.trimmed().toStdString();
    if (!addressIsUsable(url.trimmed()))
        return;
    Station station;
    (kind == AddressKind::Given      ? station.address
     : kind == AddressKind::Playlist ? station.playlistAddress
                                     : station.streamAddress) = address;
    // Holds its own copy of the station, since the question may be answered long after this method
    // has returned. The row is looked up from what add() returns, then shown and selected.
    const auto add = [this, station] { selectRow(list_->rowOf(list_->add(station))); };
    // An address that is a station already is asked about first: adding it again records it twice.
    for (int row = 0; row < list_->count(); ++row) {
        const Station& known = list_->station(row);
        // The address is compared with all three fields, whatever kind it was entered as. The
        // comparison is of exact text, so a difference in case or a final slash makes it another
        // address. The first match is the one asked about.
        if (known.address != address && known.playlistAddress != address && known.streamAddress != address)
            continue;
        askAboutDuplicate(known, add);
        return;
    }
    add();
}

// A negative row, as from an id no longer in the list, is ignored.
void Controller::selectRow(int row) {
    if (row < 0)
        return;
    // A station just added has no row in the outline until the refresh, so the index below would
    // be invalid without it.
    dataSource_->refresh(*list_);
    const QModelIndex chosen = tableView_->model()->index(row, 0);
    tableView_->selectionModel()->setCurrentIndex(chosen,
                                                  QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tableView_->scrollTo(chosen);
    updatedSelectedItems();
}

void Controller::askAboutDuplicate(const Station& known, std::function<void()> add) {
    // The id is copied because the box outlives this call, and the station referred to may have
    // moved or gone when a button is pressed.
    const std::string id = known.id;
    auto* box = new QMessageBox(
        QMessageBox::Question, tr("Station Already in the List"),
        tr("\u201c%1\u201d is already in the list with this address.").arg(QString::fromStdString(known.shownName())),
        QMessageBox::Cancel, window_);
    box->setObjectName("duplicateStation");
    box->setInformativeText(tr("Add it again, or show the station that is there?"));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* show = box->addButton(tr("Show Station"), QMessageBox::AcceptRole);
    QPushButton* again = box->addButton(tr("Add Again"), QMessageBox::DestructiveRole);
    box->setDefaultButton(show);
    platform::fitTitle(box);
    // Cancel matches neither button, so the list and the selection stay as they are.
    connect(box, &QMessageBox::buttonClicked, this, [this, show, again, id, add](QAbstractButton* button) {
        if (button == again)
            add();
        else if (button == show)
            selectRow(list_->rowOf(id));
    });
    confirmation_ = box;
    box->open();
}

} // namespace recorder
