/*
 * Two dialogs for a disc's titles: an editor for one album and a chooser between several releases.
 * Both use one layout of strings, artist at 0, album at 1 and the title of track n at n + 1; the
 * editor splits it up in show() and joins it again in getEditedInformation(). Each dialog can
 * block with exec(), or open and answer later through `done_`, which is emptied before it is
 * called so that it is not called twice. TrackInfo is itself the model of its table, so edits in
 * the view land in `tracks_` directly.
 */
#include "ripper/window/TrackInfo.h"

#include "ripper/lookup/DiscLookup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <utility>

namespace ripper {

// The window is a child of `parent`, as the model is, and not of the model.
TrackInfo::TrackInfo(QWidget* parent) : QAbstractTableModel(parent), window_(new TrackWindowController(parent)) {
    window_->setWindowTitle(tr("Track Information"));
    window_->resize(480, 420);
    artist_ = new QLineEdit(window_);
    album_ = new QLineEdit(window_);
    artist_->setPlaceholderText(tr("Artist"));
    album_->setPlaceholderText(tr("Album"));
    year_ = new QLineEdit(window_);
    genre_ = new QLineEdit(window_);
    year_->setObjectName("editorYear");
    genre_->setObjectName("editorGenre");
    auto* form = new QFormLayout;
    form->addRow(tr("Artist:"), artist_);
    form->addRow(tr("Album:"), album_);
    auto* yearAndGenre = new QHBoxLayout;
    year_->setMaximumWidth(year_->fontMetrics().horizontalAdvance("0000-00-00") + 16);
    yearAndGenre->addWidget(year_);
    yearAndGenre->addWidget(new QLabel(tr("Genre:"), window_));
    yearAndGenre->addWidget(genre_, 1);
    form->addRow(tr("Year:"), yearAndGenre);
    table_ = new QTableView(window_);
    table_->setModel(this);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    auto* buttons = new QDialogButtonBox(window_);
    ok_ = buttons->addButton("OK", QDialogButtonBox::AcceptRole);
    // Cancel never becomes the default by having had the focus: Enter always confirms.
    buttons->addButton("Cancel", QDialogButtonBox::RejectRole)->setAutoDefault(false);
    discTitles_ = new QPushButton(tr("Use the Disc's CD-Text"), window_);
    discTitles_->setToolTip(tr("The artist, album and titles the disc itself carries, in place of these"));
    discTitles_->setAutoDefault(false);
    discTitles_->hide();
    // Runs the ordinary show(), so artist, album and titles are replaced, edits included, while
    // year and genre stay. `offered_` is kept, and the button can be used again.
    connect(discTitles_, &QPushButton::clicked, this, [this] { show(offered_); });
    // The answer is told by the button's text, so the "OK" given to addButton() and the one
    // buttonResponse() compares with must stay the same string; translating one alone would turn a
    // confirmation into a cancel.
    connect(buttons, &QDialogButtonBox::clicked, this, [this](QAbstractButton* b) { buttonResponse(b->text()); });
    auto* layout = new QVBoxLayout(window_);
    layout->addLayout(form);
    layout->addWidget(table_);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(discTitles_);
    bottom->addWidget(buttons);
    layout->addLayout(bottom);
}

void TrackInfo::offerDiscTitles(std::vector<std::string> info) {
    offered_ = std::move(info);
    discTitles_->setVisible(!offered_.empty());
}

// Missing entries leave their fields empty. For four strings the loop starts at index 2 and makes
// two rows, numbered 1 and 2. Year and genre are not touched; showYearAndGenre() sets them.
void TrackInfo::show(const std::vector<std::string>& info) {
    artist_->setText(info.size() > 0 ? QString::fromStdString(info[0]) : QString());
    album_->setText(info.size() > 1 ? QString::fromStdString(info[1]) : QString());
    beginResetModel(); // a new disc: the whole table is new
    tracks_.clear();
    for (std::size_t i = 2; i < info.size(); ++i)
        tracks_.push_back({QString::number(i - 1), QString::fromStdString(info[i])});
    endResetModel();
    ok_->setDefault(true); // Enter confirms, every time the editor opens
}

void TrackInfo::showYearAndGenre(const std::string& year, const std::string& genre) {
    year_->setText(QString::fromStdString(year));
    genre_->setText(QString::fromStdString(genre));
}

std::string TrackInfo::editedYear() const { return year_->text().trimmed().toStdString(); }

std::string TrackInfo::editedGenre() const { return genre_->text().trimmed().toStdString(); }

void TrackInfo::displayTrackInfo(const std::vector<std::string>& info) {
    show(info);
    // Drops a callback left from editTrackInfo(), which would otherwise be called with this
    // answer. Here the caller reads the outcome from userDidEditInformation().
    done_ = nullptr;
    window_->exec();
}

void TrackInfo::editTrackInfo(const std::vector<std::string>& info, std::function<void(bool)> done) {
    show(info);
    done_ = std::move(done);
    window_->open();
    artist_->setFocus();
}

void TrackInfo::cancel() {
    // Does nothing while the window is hidden, so the answer of an edit already finished is not
    // overwritten with false.
    if (window_->isVisible())
        buttonResponse("Cancel");
}

// Titles are returned in row order and the number column is left out, so changing a number neither
// renames nor moves a track.
std::vector<std::string> TrackInfo::getEditedInformation() const {
    std::vector<std::string> info{artist_->text().toStdString(), album_->text().toStdString()};
    for (const auto& row : tracks_)
        info.push_back(row.trackTitle.toStdString());
    return info;
}

void TrackInfo::buttonResponse(const QString& buttonTitle) {
    userEditedInformation_ = buttonTitle == "OK";
    window_->done(userEditedInformation_ ? QDialog::Accepted : QDialog::Rejected);
    // The answer is recorded and the window closed before the callback runs, so the callback can
    // read the results. Emptying `done_` first also lets it start another edit whose own callback
    // is not lost.
    if (auto done = std::exchange(done_, nullptr))
        done(userEditedInformation_);
}

int TrackInfo::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(tracks_.size());
}
int TrackInfo::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TrackInfo::data(const QModelIndex& index, int role) const {
    // Display and edit roles give the same text, so a cell's editor opens with what the cell
    // shows.
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    const Row& row = tracks_[static_cast<std::size_t>(index.row())];
    return index.column() == 0 ? row.trackNum : row.trackTitle;
}

bool TrackInfo::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    Row& row = tracks_[static_cast<std::size_t>(index.row())];
    (index.column() == 0 ? row.trackNum : row.trackTitle) = value.toString();
    // Without this signal an attached view would keep showing the old text.
    emit dataChanged(index, index);
    return true;
}

Qt::ItemFlags TrackInfo::flags(const QModelIndex& index) const {
    return QAbstractTableModel::flags(index) | Qt::ItemIsEditable;
}

QVariant TrackInfo::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    return section == 0 ? tr("#") : tr("Title");
}

FreedbAlbumMatchesController::FreedbAlbumMatchesController(QWidget* parent)
    : QDialog(parent), table_(new QTableWidget(this)), tracks_(new QListWidget(this)) {
    setWindowTitle(tr("Which Release Is This Disc?"));
    resize(760, 420);
    table_->setColumnCount(8);
    table_->setHorizontalHeaderLabels({tr("Title"), tr("Artist"), tr("Date"), tr("Country"), tr("Format"), tr("Tracks"),
                                       tr("Label"), tr("Cat. No.")});
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->horizontalHeader()->setStretchLastSection(true);
    table_->verticalHeader()->hide();
    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(table_);
    splitter->addWidget(tracks_);
    auto* buttons = new QDialogButtonBox(this);
    auto* choose = buttons->addButton(tr("Choose"), QDialogButtonBox::AcceptRole);
    auto* none = buttons->addButton(tr("None of These"), QDialogButtonBox::RejectRole);
    choose->setDefault(true);
    connect(choose, &QPushButton::clicked, this, &FreedbAlbumMatchesController::choseAlbum);
    connect(none, &QPushButton::clicked, this, &FreedbAlbumMatchesController::chooseNone);
    // Escape, the window's close button and chooseNone() all end in rejected(), so this one
    // handler reports -1 for them. choseAlbum() ends in accepted() and reports by itself.
    connect(this, &QDialog::rejected, this, [this] {
        if (auto done = std::exchange(done_, nullptr))
            done(-1);
    });
    connect(table_, &QTableWidget::cellDoubleClicked, this, &FreedbAlbumMatchesController::choseAlbum);
    connect(table_, &QTableWidget::currentCellChanged, this, [this](int row) { showTracks(row); });
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(tr("Several releases match this disc. Choose the one you have:"), this));
    layout->addWidget(splitter);
    layout->addWidget(buttons);
}

void FreedbAlbumMatchesController::fill(const std::vector<Release>& releases) {
    // A copy is kept since showTracks() needs the titles whenever another row is highlighted, long
    // after this call.
    releases_ = releases;
    table_->clearContents();
    table_->setRowCount(static_cast<int>(releases.size()));
    for (int row = 0; row < table_->rowCount(); ++row) {
        const Release& release = releases[static_cast<std::size_t>(row)];
        const auto& info = release.entry.info;
        // The order is that of the header labels, so info[1], the title, comes before info[0], the
        // artist. An info of 14 strings shows 12 tracks; one with only artist and album leaves
        // that cell blank. The array, the loop below and setColumnCount() have to agree on eight.
        const QString cells[] = {QString::fromStdString(info.size() > 1 ? info[1] : std::string()),
                                 QString::fromStdString(info.empty() ? std::string() : info[0]),
                                 QString::fromStdString(release.date), QString::fromStdString(release.country),
                                 QString::fromStdString(release.format),
                                 // How many tracks its medium has: a pressing with a bonus track tells itself.
                                 info.size() > 2 ? QString::number(info.size() - 2) : QString(),
                                 QString::fromStdString(release.label), QString::fromStdString(release.catalogNumber)};
        for (int column = 0; column < 8; ++column) {
            auto* cell = new QTableWidgetItem(cells[column]);
            if (!release.freedbCategory.empty())
                cell->setToolTip(tr("freedb's entry in its category \u201c%1\u201d")
                                     .arg(QString::fromStdString(release.freedbCategory)));
            table_->setItem(row, column, cell);
        }
    }
    table_->resizeColumnsToContents();
    table_->selectRow(0);
    // Called directly because selecting row 0 raises currentCellChanged only if the current cell
    // moves; with row 0 still current from an earlier filling, the list could keep the old tracks.
    // With no releases it just empties the list.
    showTracks(0);
}

void FreedbAlbumMatchesController::showTracks(int row) {
    tracks_->clear();
    if (row < 0 || static_cast<std::size_t>(row) >= releases_.size())
        return;
    const auto& entry = releases_[static_cast<std::size_t>(row)].entry;
    for (std::size_t i = 2; i < entry.info.size(); ++i) {
        // info[4] is track 3 and its artist is trackArtists[2]; that list may be shorter or hold
        // empty names, and then the title stands alone. The title is filled in last, so a "%1"
        // within it is left as text.
        QString line = QString("%1. %2").arg(i - 1).arg(QString::fromStdString(entry.info[i]));
        if (i - 2 < entry.trackArtists.size() && !entry.trackArtists[i - 2].empty())
            line += QString::fromUtf8(" \u2014 ") + QString::fromStdString(entry.trackArtists[i - 2]);
        tracks_->addItem(line);
    }
    tracks_->setVisible(tracks_->count() > 0);
}

void FreedbAlbumMatchesController::displayAlbumMatches(const std::vector<std::string>& albums) {
    std::vector<Release> rows;
    for (const auto& line : albums)
        rows.push_back(releaseFromMatchLine(line));
    done_ = nullptr;
    fill(rows);
    exec();
}

void FreedbAlbumMatchesController::chooseAmong(const std::vector<Release>& releases, std::function<void(int)> done) {
    fill(releases);
    done_ = std::move(done);
    open();
}

void FreedbAlbumMatchesController::choseAlbum() {
    const auto rows = table_->selectionModel()->selectedRows();
    // Rows stand in the order of the releases passed in, so the row is the index the caller gets;
    // -1 if none is selected.
    chosenAlbumNumber_ = rows.isEmpty() ? -1 : rows.first().row();
    // Taken out before accept(), so slots that run as the dialog closes find no callback, and
    // called after it, when the chooser can be opened again.
    auto done = std::exchange(done_, nullptr);
    accept();
    if (done)
        done(chosenAlbumNumber_);
}

void FreedbAlbumMatchesController::chooseNone() {
    chosenAlbumNumber_ = -1;
    reject(); // tells `done`
}

} // namespace ripper
