/*
 * Runs the sheet that searches a station directory and hands the chosen station on by a signal. A
 * search runs on its own detached thread and posts its answer through the mailbox, and only the
 * posted function touches the widgets. Each search has its own cancel flag, which also serves as
 * its identity: an answer counts only while its flag is still the current one. The stations found
 * and the rows of the result list are kept in the same order, so a row number leads straight to
 * its station. What is selected there decides whether Add and Record are enabled.
 */
#include "recorder/window/FindStation.h"

#include "recorder/words/StationWords.h"

#include "platform/app/Mailbox.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <thread>

namespace recorder {
namespace {

// The order must match the header labels and the texts given to each result row, since both are
// filled by position.
enum Column { NameColumn, CountryColumn, FormatColumn, TagsColumn, RecordsColumn };

} // namespace

// The dialog is a child of the window while the mailbox is a child of this object, so the two can
// have different lifetimes. The connections that call this object name it as their context and end
// with it.
FindStation::FindStation(StationDirectory directory, QWidget* window, QObject* parent)
    : QObject(parent), directory_(std::move(directory)), mailbox_(new platform::Mailbox(this)),
      dialog_(new QDialog(window)) {
    dialog_->setWindowTitle(tr("Find Station"));
    dialog_->setObjectName("findStation");
    auto* layout = new QVBoxLayout(dialog_);
    auto* intro = new QLabel(tr("Search the Radio Browser directory of internet radio stations."), dialog_);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    auto* form = new QFormLayout;
    name_ = new QLineEdit(dialog_);
    name_->setObjectName("findName");
    name_->setPlaceholderText(tr("for example jazz, BBC, Radio Paradise"));
    tag_ = new QLineEdit(dialog_);
    tag_->setObjectName("findTag");
    tag_->setPlaceholderText(tr("for example news, classical"));
    country_ = new QLineEdit(dialog_);
    country_->setObjectName("findCountry");
    country_->setPlaceholderText(tr("two letters: DE, GB, US"));
    country_->setMaxLength(2);
    country_->setMaximumWidth(country_->fontMetrics().horizontalAdvance(country_->placeholderText()) + 24);
    // At most two letters can be typed, in either case; search() turns "de" into "DE".
    country_->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z]{0,2}"), country_));
    format_ = new QComboBox(dialog_);
    format_->setObjectName("findFormat");
    format_->addItem(tr("Any format"), QString());
    // The first text is shown, the second is what search() sends as the codec: "Ogg" is asked for
    // as "OGG".
    format_->addItem("MP3", "MP3");
    format_->addItem("AAC", "AAC");
    format_->addItem("Ogg", "OGG");
    auto* countryAndFormat = new QHBoxLayout;
    countryAndFormat->addWidget(country_);
    countryAndFormat->addWidget(new QLabel(tr("Format:"), dialog_));
    countryAndFormat->addWidget(format_);
    countryAndFormat->addStretch();
    form->addRow(tr("Name:"), name_);
    form->addRow(tr("Tag:"), tag_);
    form->addRow(tr("Country:"), countryAndFormat);
    layout->addLayout(form);

    auto* searching = new QHBoxLayout;
    searchButton_ = new QPushButton(tr("Search"), dialog_);
    searchButton_->setObjectName("findSearch");
    searchButton_->setDefault(true);
    cancelButton_ = new QPushButton(tr("Cancel Search"), dialog_);
    cancelButton_->setObjectName("findCancel");
    cancelButton_->setEnabled(false);
    busy_ = new QProgressBar(dialog_);
    busy_->setRange(0, 0); // a search's length is not known
    busy_->setMaximumWidth(120);
    busy_->setVisible(false);
    status_ = new QLabel(dialog_);
    status_->setObjectName("findStatus");
    status_->setWordWrap(true);
    searching->addWidget(searchButton_);
    searching->addWidget(cancelButton_);
    searching->addWidget(busy_);
    searching->addWidget(status_, 1);
    layout->addLayout(searching);

    results_ = new QTreeWidget(dialog_);
    results_->setObjectName("findResults");
    results_->setRootIsDecorated(false);
    results_->setUniformRowHeights(true);
    results_->setHeaderLabels({tr("Name"), tr("Country"), tr("Format"), tr("Tags"), tr("Aircask Can Record It")});
    // The reason a station cannot be recorded is read whole: the last column takes the room left.
    results_->setColumnWidth(NameColumn, 200);
    results_->setColumnWidth(CountryColumn, 64);
    results_->setColumnWidth(FormatColumn, 125);
    results_->setColumnWidth(TagsColumn, 175);
    results_->setMinimumSize(930, 300);
    layout->addWidget(results_, 1);

    auto* buttons = new QDialogButtonBox(dialog_);
    // Buttons with the action role neither accept nor reject the dialog, so it stays open and
    // several stations can be added from one search.
    add_ = buttons->addButton(tr("Add"), QDialogButtonBox::ActionRole);
    add_->setObjectName("findAdd");
    record_ = buttons->addButton(tr("Record"), QDialogButtonBox::ActionRole);
    record_->setObjectName("findRecord");
    buttons->addButton(QDialogButtonBox::Close);
    layout->addWidget(buttons);
    add_->setEnabled(false);
    record_->setEnabled(false);
    // Enter in a field searches; Add and Record are never the default.
    add_->setAutoDefault(false);
    record_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);

    connect(searchButton_, &QPushButton::clicked, this, [this] { search(); });
    connect(cancelButton_, &QPushButton::clicked, this, [this] { cancel(); });
    connect(add_, &QPushButton::clicked, this, [this] { addChosen(false); });
    connect(record_, &QPushButton::clicked, this, [this] { addChosen(true); });
    connect(buttons, &QDialogButtonBox::rejected, dialog_, &QDialog::reject);
    // Close and Escape both end in rejected, so a search does not go on behind a closed sheet.
    // Without one running, cancel() does nothing and the last status text stays.
    connect(dialog_, &QDialog::rejected, this, [this] { cancel(); });
    connect(results_, &QTreeWidget::itemSelectionChanged, this, [this] { chosenChanged(); });
    // Activating a row does what Add does, under the condition chosenChanged() has already worked
    // out for the button.
    connect(results_, &QTreeWidget::itemActivated, this, [this] {
        if (add_->isEnabled())
            addChosen(false);
    });
}

// The flag exists only while a search runs. Setting it lets the detached thread give up early;
// nothing here waits for that.
FindStation::~FindStation() {
    if (cancelled_)
        *cancelled_ = true;
}

void FindStation::show() {
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
    name_->setFocus();
}

// Reads the fields and starts the thread. A name or a tag is required; country and format only
// narrow the search, so a country alone is refused with a hint.
void FindStation::search() {
    DirectoryQuery query;
    query.name = name_->text().trimmed().toStdString();
    query.tag = tag_->text().trimmed().toStdString();
    query.countryCode = country_->text().trimmed().toUpper().toStdString();
    query.codec = format_->currentData().toString().toStdString();
    query.limit = 100;
    if (query.name.empty() && query.tag.empty()) {
        status_->setText(tr("Type a name or a tag to search for."));
        name_->setFocus();
        return;
    }
    // Ends a search still running before its flag is replaced; afterwards the old thread could no
    // longer be told to stop. The "Search cancelled." this may show is overwritten below.
    cancel();
    // The status names one term, the name before the tag: "jazz" with the tag "news" is reported
    // as "jazz".
    const QString asked = QString::fromStdString(query.name.empty() ? query.tag : query.name);
    auto cancelled = std::make_shared<std::atomic<bool>>(false);
    cancelled_ = cancelled;
    searching_ = true;
    searchButton_->setEnabled(false);
    cancelButton_->setEnabled(true);
    busy_->setVisible(true);
    status_->setText(tr("Searching the station directory for “%1”…").arg(asked));
    // The worker holds its own copy of the directory and the flag; its news is dropped when the
    // sheet has gone or a newer search replaced it.
    std::thread([directory = directory_, query, cancelled, address = mailbox_->address(), this, asked] {
        // The search gets a function to ask whether it should stop, which reads the flag shared
        // with cancel(). Hence the flag is atomic, and shared, so that it lives as long as either
        // side needs it.
        auto answer = directory.search(query, [cancelled] { return cancelled->load(); });
        address->post([this, answer = std::move(answer), cancelled, asked] {
            // Compares the pointers, not the values. After cancel() the member is empty, and after
            // a new search it is another flag, so a late answer matches neither and cannot disturb
            // the sheet.
            if (cancelled_ == cancelled)
                finished(answer, asked);
        });
    }).detach();
}

// Returns the sheet to its idle state at once, without waiting for the thread, which holds its own
// share of the flag and sees it set.
void FindStation::cancel() {
    if (!searching_)
        return;
    *cancelled_ = true;
    cancelled_.reset();
    searching_ = false;
    searchButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    busy_->setVisible(false);
    status_->setText(tr("Search cancelled."));
}

// Takes the answer of the current search. The controls go back to idle first, so that every
// outcome below, cancelled, failed or answered, leaves the sheet ready for another search.
void FindStation::finished(const DirectoryAnswer& answer, const QString& asked) {
    cancelled_.reset();
    searching_ = false;
    searchButton_->setEnabled(true);
    cancelButton_->setEnabled(false);
    busy_->setVisible(false);
    if (answer.cancelled) {
        status_->setText(tr("Search cancelled."));
        return;
    }
    if (answer.problem) {
        // The last results stay: a failed search takes nothing away.
        status_->setText(StationWords::directoryProblem(answer.problem));
        return;
    }
    // Replaces the stations and then the rows from them, one row for each in the same order.
    // chosen() relies on this, so sorting or filtering the rows alone would make it return the
    // wrong station.
    found_ = answer.stations;
    results_->clear();
    for (const auto& station : found_) {
        const auto verdict = recordability(station);
        QString tags = QString::fromStdString(station.tags);
        tags.replace(",", ", ");
        auto* row = new QTreeWidgetItem(
            results_, {QString::fromStdString(station.name), QString::fromStdString(station.countryCode),
                       QString::fromStdString(station.formatText()), tags, StationWords::recordability(verdict)});
        // Shows the address, with the homepage on a line above it if the station has one.
        row->setToolTip(NameColumn,
                        QString::fromStdString(station.homepage.empty() ? station.address()
                                                                        : station.homepage + "\n" + station.address()));
        row->setToolTip(TagsColumn, tags);
        row->setToolTip(RecordsColumn, StationWords::recordability(verdict));
        if (verdict.kind == Recordability::Kind::No)
            row->setForeground(RecordsColumn, results_->palette().brush(QPalette::Disabled, QPalette::Text));
    }
    status_->setText(found_.empty()
                         ? tr("No station in the directory matches “%1”.").arg(asked)
                         : tr("%n station(s) found, the most voted first.", nullptr, static_cast<int>(found_.size())));
    // Selecting the first row lets Add and Record work at once if that station can be recorded.
    if (!found_.empty())
        results_->setCurrentItem(results_->topLevelItem(0));
    // Called directly as well, so that the buttons are also right when nothing was found and no
    // row gets selected.
    chosenChanged();
}

// The station of the selected row, or null. A current row need not be a selected one, so both are
// checked, and the row must lie within the stations found. The pointer leads into found_ and holds
// only until the next results replace them.
const DirectoryStation* FindStation::chosen() const {
    const QModelIndex current = results_->currentIndex();
    if (!current.isValid() || !results_->currentItem() || !results_->currentItem()->isSelected() ||
        current.row() >= static_cast<int>(found_.size()))
        return nullptr;
    return &found_[static_cast<std::size_t>(current.row())];
}

void FindStation::chosenChanged() {
    const DirectoryStation* station = chosen();
    // Only a definite No disables the buttons; any other verdict lets the station be added.
    const bool usable = station && recordability(*station).kind != Recordability::Kind::No;
    add_->setEnabled(usable);
    record_->setEnabled(usable);
}

// Checks the choice again rather than relying on the buttons' state, then reports the station.
// With `record` set, the directory is told too.
void FindStation::addChosen(bool record) {
    const DirectoryStation* station = chosen();
    if (!station || recordability(*station).kind == Recordability::Kind::No)
        return;
    if (record) {
        // The directory counts what its users record; nobody waits for its answer.
        std::thread([directory = directory_, uuid = station->uuid] { directory.click(uuid); }).detach();
    }
    status_->setText(record ? tr("“%1” is in your stations and recording.").arg(QString::fromStdString(station->name))
                            : tr("“%1” is in your stations.").arg(QString::fromStdString(station->name)));
    // The sheet stores nothing itself: whoever receives the signal gets the station in the form to
    // save and whether it is to be recorded.
    emit stationChosen(stationToSave(*station), record);
}

} // namespace recorder
