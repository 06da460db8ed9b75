/*
 * Builds the recorder's main window and turns what the user does there into calls on the station
 * list. awakeFromNib() creates the widgets, the list, the data source and the menus in dependency
 * order, so it has to run before any command. Commands start from the table's selection:
 * updatedSelectedItems() reads it into selected_ and selectedFiles_, selectedIds() turns the
 * streams into station ids, and the list does the work. News comes back through heard(), which
 * refreshes the data source and the enabled state of menus and toolbar. Closing the window passes
 * through windowShouldClose(), which may ask first, and ends in storing the window's state and
 * quitting.
 */
#include "recorder/window/Controller.h"

#include "platform/core/Url.h"

#include "platform/app/UserDefaults.h"
#include "platform/core/Files.h"
#include "platform/core/Version.h"
#include "platform/ui/AboutPanel.h"
#include "platform/ui/Desktop.h"
#include "platform/ui/MainWindow.h"
#include "recorder/app/MediaControls.h"
#include "recorder/window/AboutBoxController.h"
#include "recorder/window/ControllerDataSource.h"
#include "recorder/window/FindStation.h"
#include "recorder/window/ImageAndTextCell.h"
#include "recorder/window/OutlineView.h"
#include "recorder/window/PlayerBar.h"
#include "recorder/window/ScheduleSheets.h"
#include "recorder/window/StatusCell.h"
#include "recorder/window/ToolbarDelegate.h"
#include "recorder/window/ZNVersionChecker.h"
#include "ui_AddStation.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QSpinBox>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUuid>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

// The icons live in the window library's resources; a static library must load them itself.
static void loadResources() { Q_INIT_RESOURCE(aircask); }

namespace recorder {

// Only the references and the settings are set up here; the window, the list and the table stay
// unset until awakeFromNib(). Methods that can run earlier, such as streams() and
// storeWindowState(), therefore test their pointers.
Controller::Controller(platform::UserDefaults& defaults, platform::Desktop& desktop, QObject* parent)
    : QObject(parent), defaults_(defaults), desktop_(desktop), settings_(defaults) {
    // Q_INIT_RESOURCE cannot be used inside a namespace, which is why the helper stands outside
    // recorder. It has to run before the first ":/icons" path is opened in awakeFromNib().
    loadResources();
}

Controller::~Controller() {
    // The animation timer belongs to the controller, not to the window, and its tick reads
    // tableView_. It goes first so that no tick can follow the table's deletion.
    stopTimers();
    // The sheet and the about panel are the window's children. Streams of stations still
    // recording stay alive with their workers.
    delete window_;
}

void Controller::awakeFromNib(bool checkForUpdates) {
    // The window asks this callback whether it may close, so its close button and the Quit menu
    // entry both meet the question about running recordings.
    window_ = new platform::MainWindow([this] { return windowShouldClose(); });
    window_->setWindowTitle("Aircask");
    window_->setWindowIcon(QIcon(":/icons/aircask.svg"));
    window_->resize(860, 520);
    // The window comes back at its size and place, maximised when it was.
    if (const QByteArray geometry = settings_.windowGeometry(); !geometry.isEmpty())
        window_->restoreGeometry(geometry);

    toolbar_ = window_->addToolBar("pf_maintoolbar");
    toolbar_->setObjectName("pf_maintoolbar");
    toolbar_->setMovable(false);
    toolbarDelegate_ = new ToolbarDelegate(toolbar_,
                                           {{"pf_record", [this] { record(); }},
                                            {"pf_pause", [this] { pause(); }},
                                            {"pf_add", [this] { add(); }},
                                            {"pf_remove", [this] { remove(); }},
                                            {"pf_reveal", [this] { reveal(); }},
                                            {"pf_find", [this] { findStation(); }}},
                                           this);
    // An empty saved list stands for "nothing stored" and brings the default toolbar. The change
    // signal is connected after this first arrangement, because its handler calls
    // updatedSelectedItems(), which needs a tableView_ that does not exist yet.
    const QStringList saved = settings_.toolbarItems();
    toolbarDelegate_->setArrangement(saved.isEmpty() ? ToolbarDelegate::toolbarDefaultItemIdentifiers() : saved);
    connect(toolbarDelegate_, &ToolbarDelegate::arrangementChanged, this, [this](const QStringList& identifiers) {
        settings_.setToolbarItems(identifiers);
        updatedSelectedItems();
    });

    // Defaults are registered and the unusable folder dropped before the list is built on these
    // settings, so load() already sees the final values.
    settings_.registerDefaults();
    settings_.forgetUnusedDownloadPath(); // an empty or relative folder is not kept
    list_ = new StationList(settings_, tr("the Aircask window").toStdString(), this);
    // The lambda reads clock_ at each call instead of copying it, so a clock given later through
    // setClock() is used by the list as well.
    list_->setClock([this] { return clock_(); });
    list_->load();

    tableView_ = new OutlineView(window_);
    tableView_->setObjectName("pf_maintable");
    dataSource_ = new ControllerDataSource(this);
    tableView_->setModel(dataSource_);
    // Several rows can be selected at once, stations and songs mixed. The commands therefore work
    // on collections, and those meant for one station check the count themselves.
    tableView_->setSelectionMode(QAbstractItemView::ExtendedSelection);
    tableView_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tableView_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tableView_->setUniformRowHeights(true);
    tableView_->setItemDelegateForColumn(ControllerDataSource::ColName, new ImageAndTextCell(tableView_, true));
    tableView_->setItemDelegateForColumn(ControllerDataSource::ColStatus, StatusCell::instance());
    // A long comment keeps its start and its end; its tooltip has it whole.
    tableView_->setItemDelegateForColumn(ControllerDataSource::ColComment,
                                         new ImageAndTextCell(tableView_, false, Qt::ElideMiddle));
    tableView_->header()->resizeSection(ControllerDataSource::ColName, 320);
    tableView_->header()->resizeSection(ControllerDataSource::ColBytes, 90);
    // The status column holds its longest word beside the icon.
    tableView_->header()->resizeSection(ControllerDataSource::ColStatus,
                                        tableView_->fontMetrics().horizontalAdvance(tr("Reconnecting (10)")) + 30);
    // The stored column layout is applied after the default widths and replaces them. On a first
    // run there is nothing stored, restoreState() refuses the empty data, and the widths set above
    // remain.
    tableView_->header()->restoreState(settings_.outlineColumns());
    tableView_->setHooks({[this] { stopTimers(); }, [this] { startTimers(); },
                          [this](const QString& url) { addStationWithPlaylistURL(url); },
                          [this](const QString& url) { addStationWithServerURL(url); }});
    connect(tableView_, &QTreeView::doubleClicked, this, [this] { doubleClick(); });
    tableView_->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tableView_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
        if (QMenu* menu = contextMenuFor(tableView_->indexAt(at)))
            menu->popup(tableView_->viewport()->mapToGlobal(at));
    });
    connect(tableView_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { updatedSelectedItems(); });
    // The outline, and the player beneath it.
    auto* central = new QWidget(window_);
    auto* layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tableView_, 1);
    // The player asks for the selected station at the time it needs it, through the callback. With
    // several stations selected it gets the first id, and with none an empty string.
    playerBar_ = new PlayerBar(
        *list_,
        [this] {
            const auto ids = selectedIds();
            return ids.empty() ? std::string() : ids.front();
        },
        central);
    layout->addWidget(playerBar_);
    window_->setCentralWidget(central);
    // The desktop's media controls and media keys.
    new MediaControls(*list_,
                      {[this] {
                           const auto ids = selectedIds();
                           return ids.empty() ? std::string() : ids.front();
                       },
                       [this] {
                           window_->showNormal();
                           window_->raise();
                           window_->activateWindow();
                       },
                       [this] { window_->close(); }},
                      this);
    // With nothing selected, the window says what to do.
    hint_ = new QLabel(window_);
    hint_->setObjectName("hint");
    window_->statusBar()->addWidget(hint_, 1);
    // Shift+F10 (and the Menu key) open the context menu of the current row.
    auto* menuKey = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10), tableView_);
    menuKey->setContext(Qt::WidgetShortcut);
    connect(menuKey, &QShortcut::activated, this, [this] {
        // The current row can be invalid, for example in an empty table, and then no menu opens.
        // The index is moved to column 0 so that the menu appears at the row's left edge whichever
        // column the keyboard focus was in.
        QModelIndex current = tableView_->currentIndex();
        if (!current.isValid())
            return;
        current = current.siblingAtColumn(0);
        const QRect row = tableView_->visualRect(current);
        if (QMenu* menu = contextMenuFor(current))
            menu->popup(tableView_->viewport()->mapToGlobal(row.bottomLeft()));
    });
    dataSource_->setClock([this] { return clock_(); });
    dataSource_->refresh(*list_);
    // News is connected after the first refresh, when the table and the data source that heard()
    // works on are in place.
    connect(list_, &StationList::news, this, [this](const StationEvent& news) { heard(news); });
    refreshLater_ = new QTimer(this);
    refreshLater_->setSingleShot(true);
    refreshLater_->setInterval(300);
    connect(refreshLater_, &QTimer::timeout, this, [this] {
        // The timer is single-shot, so while the pointer is still busy it has to be started again
        // here; without that the delayed news would wait for the next event. Once the pointer
        // rests, the news appears at most about 300 ms later. The selection state is renewed too,
        // since heard() skipped that when it put the news off.
        if (tableView_->pointerBusy()) {
            refreshLater_->start();
            return;
        }
        showNews();
        updatedSelectedItems();
    });

    createSheet_ = new QDialog(window_);
    Ui::AddStation sheet;
    sheet.setupUi(createSheet_);
    createSheet_->setWindowModality(Qt::WindowModal);
    createSheet_->resize(createSheet_->minimumWidth(), createSheet_->sizeHint().height()); // as tall as its words
    // The local sheet object merely holds pointers. The widgets themselves belong to createSheet_,
    // so the two kept here remain valid after this function returns.
    address_ = sheet.address;
    createSheetButtons_ = sheet.buttons;
    connect(sheet.buttons, &QDialogButtonBox::accepted, this, [this] { endSheet(); });
    connect(address_, &QLineEdit::textChanged, this, [this] { validateSheet(); });
    if (QPushButton* ok = sheet.buttons->button(QDialogButtonBox::Ok)) {
        ok->setAutoDefault(false);
        // The button has to start disabled by hand: validateSheet() runs on textChanged, and add()
        // setting an empty text in an already empty field sends no such signal.
        ok->setEnabled(false);
    }
    connect(sheet.buttons, &QDialogButtonBox::rejected, this, [this] { cancelSheet(); });
    // Someone without an address finds the station in the directory instead.
    QPushButton* find = sheet.buttons->addButton(tr("Find in Directory..."), QDialogButtonBox::HelpRole);
    find->setObjectName("findInDirectory");
    find->setAutoDefault(false);
    connect(find, &QPushButton::clicked, this, [this] {
        // The sheet is window-modal, so it is hidden before the directory window opens; otherwise
        // it would go on blocking the main window.
        createSheet_->hide();
        findStation();
    });

    aboutBox_ = new AboutBoxController(desktop_, this);
    aboutPanel_ = new platform::AboutPanel(
        window_, "Aircask", QString(platform::aircaskVersion), QIcon(":/icons/aircask.svg"),
        tr("Records internet radio: one file per song, cut at the quietest moment near each title change."),
        {"Qt", "FFmpeg", "mpg123", "libcurl", "OpenSSL"},
        {{"brindle", tr("Home Page"), [this] { aboutBox_->brindle(); }},
         {"support", tr("Support Forum"), [this] { aboutBox_->support(); }},
         {"email", tr("Write to Us"), [this] { aboutBox_->email(); }}});
    help_ = std::make_unique<platform::HelpPage>(desktop_, window_, ":/aircask/help.html", tr("Aircask Help"));

    versionChecker_ = new ZNVersionChecker(defaults_, desktop_, "Aircask", QString(platform::aircaskVersion), this);
    // The menus come after the settings, the list and the player they refer to, and before the
    // first updatedSelectedItems() below, which looks up its actions in menuActions_.
    buildMenus();
    // Quitting by any way (the menu, the session's end) keeps the window's columns.
    connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { storeWindowState(); });

    // Nothing has changed the selection yet, so no signal has set the buttons and the hint. This
    // call gives them their starting state.
    updatedSelectedItems();
    window_->show();
    if (defaults_.wasDamaged())
        showMessage(tr("Settings Damaged"), defaults_.damageNotice());
    startTimers();
    // Timers start and pause stations while the window is open; what another Aircask stores
    // (a timer, a station) is taken in as it happens.
    list_->followTimers(true);
    list_->watchSettings(true);
    if (checkForUpdates)
        update(false);
}

// Takes one event from the list and either shows it at once or leaves it to refreshLater_. Station
// ids gather in toExpand_ in the meantime: if two stations start a song while the pointer is busy,
// both open when showNews() finally runs.
void Controller::heard(const StationEvent& news) {
    // A station that starts recording opens to show its songs.
    if (news.kind == StationEvent::Kind::SongStarted)
        toExpand_.insert(news.stationId);
    // Rows do not move while the pointer aims at one: the news shows once it rests or leaves.
    if (tableView_->pointerBusy()) {
        refreshLater_->start();
        return;
    }
    showNews();
    // Progress events change figures in the rows but not which commands apply, so the work of
    // recomputing the selection is spared for them.
    if (news.kind != StationEvent::Kind::Progress)
        updatedSelectedItems(); // states change as stations connect, record and fail
}

// The refresh comes first because a station's row must exist in the data source before it can be
// expanded. A station removed since its news arrived gives a negative row and is passed over; the
// set is then emptied so that a row the user closes is not opened again by old news.
void Controller::showNews() {
    dataSource_->refresh(*list_);
    for (const auto& id : toExpand_)
        if (const int row = list_->rowOf(id); row >= 0)
            tableView_->expand(dataSource_->index(row, 0));
    toExpand_.clear();
}

// Returns the streams in row order. Before awakeFromNib() there is no list, and the result is
// empty.
std::vector<std::shared_ptr<Stream>> Controller::streams() const {
    std::vector<std::shared_ptr<Stream>> list;
    for (int row = 0; list_ && row < list_->count(); ++row)
        list.push_back(list_->stream(row));
    return list;
}

// The list and the data source look clock_ up at each call, so the new clock reaches both. An open
// schedule sheet keeps the time it was given when it was made.
void Controller::setClock(std::function<QDateTime()> clock) { clock_ = std::move(clock); }

// Finds each selected stream's station by comparing pointers with every row, so ids follow the
// order of selected_, not of the list: streams of rows 2 and 0 give the ids of rows 2 and 0, in
// that order. A stream whose station has left the list gives no id. The answer is as fresh as the
// last updatedSelectedItems(), which is why commands call that first.
std::vector<std::string> Controller::selectedIds() const {
    std::vector<std::string> ids;
    for (const auto& stream : selected_)
        for (int row = 0; row < list_->count(); ++row)
            if (list_->stream(row) == stream)
                ids.push_back(list_->station(row).id);
    return ids;
}

// Actions whose enabled state depends on the selection are kept in menuActions_. Where the toolbar
// has the same command, the key equals the toolbar identifier, so updatedSelectedItems() can set
// both with one name; a key changed here must be changed there too.
void Controller::buildMenus() {
    QMenu* file = window_->menuBar()->addMenu(tr("&File"));
    file->addAction(tr("Add Station..."), QKeySequence::New, this, [this] { add(); });
    file->addAction(tr("Find Station..."), QKeySequence::Find, this, [this] { findStation(); });
    menuActions_["pf_record"] =
        file->addAction(tr("Record"), QKeySequence(Qt::CTRL | Qt::Key_R), this, [this] { record(); });
    menuActions_["pf_pause"] =
        file->addAction(tr("Pause"), QKeySequence(Qt::CTRL | Qt::Key_Period), this, [this] { pause(); });
    menuActions_["watch"] = file->addAction(tr("Watch for Wishes"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_W),
                                            this, [this] { watch(); });
    menuActions_["pf_remove"] = file->addAction(tr("Remove"), QKeySequence::Delete, this, [this] { remove(); });
    menuActions_["pf_reveal"] = file->addAction(tr("Reveal in File Manager"), this, [this] { reveal(); });
    file->addSeparator();
    file->addAction(tr("Choose Download Folder..."), this, [this] { downloadFolder(); });
    file->addSeparator();
    // Quit closes the window instead of ending the application directly, so that
    // windowShouldClose() can ask about running recordings first.
    file->addAction(tr("Quit"), QKeySequence::Quit, window_, &QWidget::close);
    QMenu* controls = window_->menuBar()->addMenu(tr("&Controls"));
    menuActions_["play"] = controls->addAction(tr("Play or Stop"), QKeySequence(Qt::Key_Space), this,
                                               [this] { playerBar_->playOrStop(); });
    controls->addAction(tr("Keep This Song"), QKeySequence(Qt::CTRL | Qt::Key_K), this,
                        [this] { playerBar_->keepThisSong(); });
    controls->addAction(tr("Keep Previous Song"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_K), this,
                        [this] { playerBar_->keepPreviousSong(); });
    controls->addAction(tr("Mute"), QKeySequence(Qt::CTRL | Qt::Key_M), this, [this] { playerBar_->toggleMute(); });
    QMenu* edit = window_->menuBar()->addMenu(tr("&Edit"));
    menuActions_["editStation"] =
        edit->addAction(tr("Edit Station..."), QKeySequence(Qt::Key_F2), this, [this] { editStation(); });
    menuActions_["schedule"] =
        edit->addAction(tr("Schedule..."), QKeySequence(Qt::CTRL | Qt::Key_T), this, [this] { schedule(); });
    edit->addAction(tr("Wish List..."), this, [this] { editWishList(); });
    edit->addAction(tr("Preferences..."), QKeySequence(Qt::CTRL | Qt::Key_Comma), this, [this] { preferences(); });
    QMenu* view = window_->menuBar()->addMenu(tr("&View"));
    view->addAction(tr("Schedules"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T), this, [this] { showSchedules(); });
    view->addAction(tr("Customize Toolbar..."), this, [this] { toolbarDelegate_->customize(window_); });
    QMenu* help = window_->menuBar()->addMenu(tr("&Help"));
    checkForUpdates_ = help->addAction(tr("Check for Updates..."), this, [this] { update(true); });
    // This is decided once, when the menu is built. A feed configured later does not make the
    // entry appear until the next start.
    checkForUpdates_->setVisible(!updateFeedURL().isEmpty());
    help->addAction(tr("Aircask Help"), QKeySequence::HelpContents, this, [this] { help_->show(); });
    help->addSeparator();
    help->addAction(tr("About Aircask"), this, [this] { about(); });
}

// Returns a menu that is ready to pop up, or null when the index is not on a row; both callers
// test for that. A click on a row that is already selected leaves the selection alone, so with
// three stations selected the menu acts on all three.
QMenu* Controller::contextMenuFor(const QModelIndex& index) {
    if (!index.isValid())
        return nullptr;
    // A right click on a row outside the selection selects that row alone.
    if (!tableView_->selectionModel()->isRowSelected(index.row(), index.parent())) {
        tableView_->selectionModel()->select(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        // The current row follows the click with NoUpdate, which leaves the selection just made
        // untouched. selectedRow() prefers the current row, so Open and Reveal then act on the row
        // under the pointer.
        tableView_->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    updatedSelectedItems();
    auto* menu = new QMenu(tableView_);
    // The menu deletes itself when it closes. The menu bar's actions added below outlive it,
    // because adding an existing action to a menu does not hand over ownership.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (dataSource_->isStation(index)) {
        // The menu bar's Record and Pause, enabled as they are.
        menu->addAction(menuActions_["pf_record"]);
        menu->addAction(menuActions_["watch"]);
        menu->addAction(menuActions_["pf_pause"]);
        menu->addSeparator();
        menu->addAction(tr("Edit Station..."), this, [this] { editStation(); })->setEnabled(selected_.size() == 1);
        menu->addAction(tr("Schedule..."), this, [this] { schedule(); })->setEnabled(selected_.size() == 1);
        menu->addAction(tr("Reveal in File Manager"), this, [this] { reveal(); });
        menu->addSeparator();
        menu->addAction(tr("Remove"), this, [this] { remove(); });
    } else {
        menu->addAction(tr("Open"), this, [this] { doubleClick(); });
        menu->addAction(tr("Reveal in File Manager"), this, [this] { reveal(); });
        menu->addSeparator();
        // One finished song in the selection is enough to enable this. With a finished and a
        // current song selected, the command runs and leaves the current one where it is.
        menu->addAction(tr("Move to Trash"), this, [this] { moveSelectedSongsToTrash(); })
            ->setEnabled(
                std::any_of(selectedFiles_.begin(), selectedFiles_.end(), [](const auto& f) { return !f.current; }));
    }
    return menu;
}

// Works from a freshly read selection and collects failures, so one file that cannot be moved does
// not stop the others and a single message names them all.
void Controller::moveSelectedSongsToTrash() {
    updatedSelectedItems();
    QStringList failed;
    for (const auto& file : selectedFiles_) {
        if (file.current)
            continue; // the song being written stays
        const QString path = QString::fromStdString(file.path);
        // A file that no longer exists counts as done and its song is forgotten. A file that
        // exists but cannot be moved keeps its entry in the list, so the list goes on matching the
        // disk.
        if (QFile::exists(path) && !QFile::moveToTrash(path)) {
            failed << path;
            continue;
        }
        list_->forgetSong(file.station, file.id);
    }
    dataSource_->refresh(*list_);
    updatedSelectedItems();
    if (!failed.isEmpty())
        showMessage(tr("Not Moved to the Trash"),
                    tr("These files could not be moved to the trash:\n%1").arg(failed.join("\n")));
}

// Calling this twice is harmless, as an existing timer is kept. At 100 ms the status column is
// repainted about ten times a second.
void Controller::startTimers() {
    if (!timer2_) {
        timer2_ = new QTimer(this);
        connect(timer2_, &QTimer::timeout, this, &Controller::_animate);
        timer2_->start(100);
    }
}

// Deleting the timer also ends its connection. The pointer must be cleared, since startTimers()
// and timersRunning() take it as the sign that the timer exists.
void Controller::stopTimers() {
    delete timer2_;
    timer2_ = nullptr;
}

bool Controller::timersRunning() const { return timer2_ != nullptr; }

// The order matters: streams are examined, then timers may start or pause stations, and after that
// the table and the commands are brought up to date, so they show the result of the same pass.
void Controller::_update() {
    list_->lookAtStreams();
    followTimers();
    dataSource_->refresh(*list_);
    updatedSelectedItems();
}

// Runs on each tick of timer2_, so it is kept cheap. The column's position is asked for anew each
// time because the user can scroll, resize or move columns.
void Controller::_animate() {
    // Only the status column is repainted; the data is not read again.
    const int x = tableView_->columnViewportPosition(ControllerDataSource::ColStatus);
    const int width = tableView_->columnWidth(ControllerDataSource::ColStatus);
    tableView_->viewport()->update(QRect(x, 0, width, tableView_->viewport()->height()));
}

// Picks one row for commands that act on a single item. The current row can be outside the
// selection, for instance after Ctrl+click deselects it, so it counts only while selected;
// otherwise the first selected row is taken, and with no selection the index is invalid. The
// result is in column 0 in either case.
QModelIndex Controller::selectedRow() const {
    const QModelIndex current = tableView_->currentIndex();
    if (current.isValid() && tableView_->selectionModel()->isRowSelected(current.row(), current.parent()))
        return current.siblingAtColumn(0);
    const auto rows = tableView_->selectionModel()->selectedRows();
    return rows.isEmpty() ? QModelIndex() : rows.first();
}

// Rebuilds selected_ and selectedFiles_ from the table and derives from them what the menus and
// the toolbar allow. It has to run after each change of the selection, of the rows or of a
// stream's state, as the two collections are otherwise out of date.
void Controller::updatedSelectedItems() {
    selected_.clear();
    selectedFiles_.clear();
    const auto rows = tableView_->selectionModel()->selectedRows();
    for (const QModelIndex& row : rows) {
        if (dataSource_->isStation(row)) {
            selected_.push_back(dataSource_->streamForIndex(row));
        } else if (const auto* file = dataSource_->fileForIndex(row)) {
            selectedFiles_.push_back({dataSource_->stationIdForIndex(row), file->id, file->current, file->path});
        }
    }
    // Each command is enabled when it applies to the selection; Record shows itself pressed
    // while every selected station records.
    // Record applies to a station that does not record every song, Watch to one not watching.
    bool anyRunning = false, anyNotRecording = false, anyNotWatching = false, allRecording = !selected_.empty();
    // Suppose one selected station records every song and another runs with Keeping::Wished. The
    // second makes anyNotRecording true, the first makes anyNotWatching true, and anyRunning is
    // true, so Record, Watch and Pause are all enabled, while allRecording is false and Record is
    // not shown pressed. A lone station that runs with Keeping::Every but is still connecting
    // leaves Record disabled and not pressed. allRecording starts false for an empty selection, or
    // Record would look pressed with nothing chosen.
    for (const auto& stream : selected_) {
        const bool running = stream->isRunning();
        const Keeping keeping = stream->keeping();
        anyRunning = anyRunning || running;
        anyNotRecording = anyNotRecording || !running || keeping != Keeping::Every;
        anyNotWatching = anyNotWatching || !running || keeping != Keeping::Wished;
        allRecording = allRecording && stream->state() == Stream::Recording && keeping == Keeping::Every;
    }
    const bool any = !rows.isEmpty();
    if (hint_)
        hint_->setText(any ? QString()
                       : list_ && list_->count() > 0
                           ? tr("Select a station and press Record, or find one with Find Station (Ctrl+F).")
                           : tr("Add a station's address (Ctrl+N), or find one with Find Station (Ctrl+F)."));
    const std::pair<const char*, bool> states[] = {{"pf_record", anyNotRecording},
                                                   {"watch", anyNotWatching},
                                                   {"pf_pause", anyRunning},
                                                   {"pf_reveal", any},
                                                   {"pf_remove", any}};
    // The toolbar can lack an item, since the user arranges it, so both lookups may come back
    // empty and are tested. With songs alone selected, Record, Watch and Pause are disabled while
    // Reveal and Remove stay enabled.
    for (const auto& [identifier, enabled] : states) {
        if (QAction* item = toolbarDelegate_->itemWithIdentifier(identifier))
            item->setEnabled(enabled);
        if (const auto menuItem = menuActions_.find(identifier); menuItem != menuActions_.end())
            menuItem->second->setEnabled(enabled);
    }
    // A checkable action flips its own mark when clicked, whatever the command achieved. Setting
    // the mark here from the streams' state corrects that, and setChecked() does not emit
    // triggered(), so it does not count as another click.
    if (QAction* item = toolbarDelegate_->itemWithIdentifier("pf_record")) {
        item->setCheckable(true);
        item->setChecked(allRecording);
    }
    if (QAction* item = toolbarDelegate_->itemWithIdentifier("pf_pause")) {
        item->setCheckable(true);
        item->setChecked(!selected_.empty() && !anyRunning);
    }
    for (const char* oneStation : {"editStation", "schedule"})
        if (const auto action = menuActions_.find(oneStation); action != menuActions_.end())
            action->second->setEnabled(selected_.size() == 1 && selectedFiles_.empty());
}

void Controller::add() {
    address_->setText("");
    createSheet_->open();
    address_->setFocus(Qt::OtherFocusReason); // typing goes into the address, every time
}

// The sheet's OK is enabled for an http(s) address.
void Controller::validateSheet() {
    if (QPushButton* ok = createSheetButtons_->button(QDialogButtonBox::Ok))
        ok->setEnabled(isStationAddress(address_->text().trimmed()));
}

bool Controller::isStationAddress(const QString& address) {
    const auto url =
        platform::isSendableAddress(address.toStdString()) ? platform::Url::parse(address.toStdString()) : std::nullopt;
    return url && (url->scheme == "http" || url->scheme == "https") && !url->host.empty();
}

void Controller::endSheet() {
    const QString address = address_->text().trimmed();
    // An address that cannot be sent keeps the sheet open, with a message, so it can be mended.
    if (!addressIsUsable(address) || !isStationAddress(address))
        return;
    createSheet_->hide();
    addStationWithAddress(address); // what it answers decides: a stream, or a playlist
}

// An empty address passes without a message, because endSheet() turns it away quietly with its
// second test. True from this method alone therefore does not mean that there is an address to
// use.
bool Controller::addressIsUsable(const QString& address) {
    if (address.isEmpty() || platform::isSendableAddress(address.toStdString()))
        return true;
    showMessage(tr("Address Not Usable"),
                tr("\"%1\" cannot be a station's address: it holds a blank or a control character. Addresses "
                   "are sent to the station as they are written; write a blank as %20.")
                    .arg(address));
    return false;
}

void Controller::addStationWithAddress(const QString& url) { addStation(AddressKind::Given, url); }

void Controller::followTimers() { list_->lookAtTimers(); }

// Does nothing unless exactly one station is selected; the menu entry is disabled in the other
// cases by the same count.
void Controller::schedule() {
    updatedSelectedItems();
    const auto ids = selectedIds();
    if (ids.size() == 1)
        scheduleStation(ids.front());
}

void Controller::scheduleStation(const std::string& id) {
    const int row = list_->rowOf(id);
    if (row < 0)
        return;
    if (scheduleSheet_)
        scheduleSheet_->close();
    const Station& station = list_->station(row);
    scheduleSheet_ = new ScheduleSheet(QString::fromStdString(station.shownName()), station.timers, clock_(), window_);
    scheduleSheet_->setAttribute(Qt::WA_DeleteOnClose);
    // The station is looked up by id again when the sheet is accepted, because rows can shift or
    // the station can go while the sheet is open. The sheet is captured by itself, so the timers
    // read are those of the sheet that was accepted.
    connect(scheduleSheet_, &QDialog::accepted, this, [this, id, sheet = scheduleSheet_] {
        const int at = list_->rowOf(id);
        if (at < 0)
            return;
        // The timers are put into a fresh copy of the station, so other fields changed while the
        // sheet was open are not overwritten with old values.
        Station scheduled = list_->station(at);
        scheduled.timers = sheet->timers();
        list_->update(scheduled);
        showScheduleRows();
        _update(); // a timer that holds now starts at once
    });
    scheduleSheet_->open();
}

void Controller::showSchedules() {
    if (!schedulesWindow_)
        schedulesWindow_ = new SchedulesWindow(
            window_, [this](const std::string& id) { scheduleStation(id); },
            [this](const std::string& id, int index) {
                // The row clicked may be older than the list, so both the station and the timer
                // index are checked before anything is erased.
                const int row = list_->rowOf(id);
                if (row < 0)
                    return;
                Station station = list_->station(row);
                if (index < 0 || index >= static_cast<int>(station.timers.size()))
                    return;
                station.timers.erase(station.timers.begin() + index);
                list_->update(station);
                // Erasing shifts the later indices: with timers 0, 1 and 2, removing 1 turns the
                // old 2 into 1. The rows must be rebuilt at once, or the next removal would carry
                // a stale index.
                showScheduleRows();
            });
    showScheduleRows();
    schedulesWindow_->show();
    schedulesWindow_->raise();
}

// Rows are made for every timer, with the index counted per station: two timers of the first
// station get 0 and 1, and the next station begins at 0 again. That index is what the remove
// callback in showSchedules() receives. Until the window has been made there is nothing to fill.
void Controller::showScheduleRows() {
    if (!schedulesWindow_)
        return;
    std::vector<SchedulesWindow::Row> rows;
    for (const auto& station : list_->stations()) {
        int index = 0;
        for (const auto& timer : station.timers)
            rows.push_back({station.id, QString::fromStdString(station.shownName()), timer, index++});
    }
    schedulesWindow_->showRows(std::move(rows), clock_());
}

void Controller::findStation() {
    // The directory window is made on first use and kept. Its signal is connected in the same
    // block, so opening it again does not connect a second time and add a chosen station twice.
    if (!findStation_) {
        findStation_ = new FindStation(settings_.stationDirectory(), window_, this);
        connect(findStation_, &FindStation::stationChosen, this,
                [this](const Station& station, bool record) { addDirectoryStation(station, record); });
    }
    findStation_->show();
}

void Controller::addDirectoryStation(const Station& station, bool record) {
    // A station already in the list (known by its directory id) is chosen again, not doubled.
    int row = -1;
    for (int at = 0; at < list_->count(); ++at)
        if (list_->station(at).directoryId == station.directoryId)
            row = at;
    if (row < 0)
        row = list_->rowOf(list_->add(station));
    // record() takes no argument and works on the selection, so the row must be selected before it
    // is called. The call needs this-> because the bool parameter hides the method's name.
    selectRow(row);
    if (record)
        this->record();
}
// These two and addStationWithAddress() differ only in the AddressKind they pass on, which tells
// addStation() whether the kind of address is already known.
void Controller::addStationWithPlaylistURL(const QString& url) { addStation(AddressKind::Playlist, url); }
void Controller::addStationWithServerURL(const QString& url) { addStation(AddressKind::Stream, url); }

// The question is asked only when a selected stream is running; songs and idle stations go without
// one. removeSelected() reads the selection again, since it may run later, when the question has
// been answered.
void Controller::remove() {
    updatedSelectedItems();
    const bool removesRecording =
        std::any_of(selected_.begin(), selected_.end(), [](const auto& stream) { return stream->isRunning(); });
    if (removesRecording) {
        // The question names what goes, and Enter keeps it: Remove has to be chosen.
        QStringList names;
        for (const auto& id : selectedIds())
            if (const int row = list_->rowOf(id); row >= 0 && list_->isRecording(row))
                names << QString::fromStdString(list_->station(row).shownName());
        const QString title = names.size() == 1 ? tr("Remove \u201c%1\u201d While It Records?").arg(names.front())
                                                : tr("Remove %1 Stations That Are Recording?").arg(names.size());
        confirm(
            settingsKey::askBeforeRemovingRecording, title,
            tr("The recording stops. The songs recorded so far stay in the station's folder."), tr("Remove"),
            [this] { removeSelected(); }, /*cancelIsDefault=*/true);
    } else {
        removeSelected();
    }
}

// Returns without waiting for an answer. When the user has switched this question off, confirmed
// runs before the return; otherwise it runs when the action button is clicked, and not at all on
// Cancel. Code that depends on the answer belongs in confirmed. The key is held as a bare pointer
// until then, so it must be a constant that outlives the box.
void Controller::confirm(const char* key, const QString& title, const QString& text, const QString& action,
                         std::function<void()> confirmed, bool cancelIsDefault) {
    if (!settings_.asks(key)) {
        confirmed();
        return;
    }
    auto* box = new QMessageBox(QMessageBox::Question, title, title, QMessageBox::Cancel, window_);
    box->setObjectName("confirmation");
    box->setInformativeText(text);
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* yes = box->addButton(action, QMessageBox::AcceptRole);
    if (cancelIsDefault)
        box->setDefaultButton(QMessageBox::Cancel);
    else
        box->setDefaultButton(yes);
    auto* dontAsk = new QCheckBox(tr("Don't ask again"), box);
    box->setCheckBox(dontAsk);
    platform::fitTitle(box);
    connect(box, &QMessageBox::buttonClicked, this, [this, yes, dontAsk, key, confirmed](QAbstractButton* button) {
        if (button != yes)
            return;
        // The tick counts only together with the action button. Stored on Cancel, it would make
        // the next attempt go ahead unasked although the user had just declined.
        if (dontAsk->isChecked())
            settings_.stopAsking(key);
        confirmed();
    });
    confirmation_ = box;
    box->open();
}

void Controller::removeSelected() {
    updatedSelectedItems();
    // After Remove the row below (else above) the first removed one is selected.
    const QModelIndex first = selectedRow();
    // A song's own row counts within its station, so the parent's row is used to get a station
    // row. An invalid index gives -1, which leaves the selection unmoved below.
    const int firstRow = first.isValid() ? (first.parent().isValid() ? first.parent().row() : first.row()) : -1;
    const auto ids = selectedIds();
    list_->remove(ids);
    for (const auto& file : selectedFiles_) {
        // Unlike moveSelectedSongsToTrash(), this deletes the file for good. The file is removed
        // only when forgetSong() returns a path.
        if (file.current)
            continue; // the file being written stays
        if (const auto path = list_->forgetSong(file.station, file.id))
            QFile::remove(QString::fromStdString(*path));
    }
    dataSource_->refresh(*list_);
    // With five stations, removing row 1 leaves four and min(1, 3) selects row 1, the station that
    // was below. Removing row 4 gives min(4, 3), which is row 3, the one above. When only songs
    // were removed, ids is empty and the selection is left as the refresh made it.
    if (!ids.empty() && firstRow >= 0 && list_->count() > 0)
        selectRow(std::min(firstRow, list_->count() - 1));
    updatedSelectedItems();
}

void Controller::record() {
    updatedSelectedItems();
    // Asking to record does not mean that a station does, so the loop below opens just those that
    // isRecording() confirms.
    list_->record(selectedIds());
    for (const auto& id : selectedIds())
        if (const int row = list_->rowOf(id); row >= 0 && list_->isRecording(row))
            tableView_->expand(dataSource_->index(row, 0)); // its songs show as they come
    dataSource_->refresh(*list_);
    updatedSelectedItems();
}

void Controller::pause() {
    updatedSelectedItems();
    // A selected song stands for its station here, so that station is paused as well. The same id
    // can occur more than once, for example when a station and one of its songs are both selected.
    auto ids = selectedIds();
    for (const auto& file : selectedFiles_)
        ids.push_back(file.station);
    list_->pause(ids);
    dataSource_->refresh(*list_);
    updatedSelectedItems();
}

// Acts on the single row that selectedRow() picks, even when several are selected. For a station
// it shows the folder, for a song the file itself.
void Controller::reveal() {
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    if (dataSource_->isStation(row)) {
        const std::string folder = list_->folderOf(list_->rowOf(dataSource_->stationIdForIndex(row)));
        if (folder.empty())
            showMessage(tr("No Folder Yet"), tr("The station's folder is made when it first records."));
        else
            revealPath(QString::fromStdString(folder));
    } else if (const auto* file = dataSource_->fileForIndex(row)) {
        revealPath(QString::fromStdString(file->path));
    }
}

void Controller::revealPath(const QString& path) {
    // The file manager's answer may come late, when this window is gone.
    desktop_.reveal(path, [window = QPointer<QMainWindow>(window_), path] {
        // The callback holds the guarded window pointer and the path but not this, since the
        // controller may be gone as well. tr() is static and needs no object.
        if (window)
            platform::showHandOffFailure(window, tr("No file manager could show %1.").arg(path));
    });
}

void Controller::openPath(const QString& path) {
    // The desktop's answer may come late, when this window is gone.
    desktop_.openSong(path, [window = QPointer<QMainWindow>(window_), path] {
        if (window)
            platform::showHandOffFailure(window, tr("No program could open %1.").arg(path));
    });
}

// On a station this calls record(), which applies to the whole selection; on a song it opens the
// one file.
void Controller::doubleClick() {
    const QModelIndex row = selectedRow();
    if (!row.isValid())
        return;
    if (dataSource_->isStation(row)) {
        record();
    } else if (const auto* file = dataSource_->fileForIndex(row)) {
        openPath(QString::fromStdString(file->path));
    }
}

void Controller::downloadFolder() {
    auto* panel = new QFileDialog(window_, tr("Choose Download Folder"), downloadPath());
    panel->setFileMode(QFileDialog::Directory);
    panel->setOption(QFileDialog::ShowDirsOnly);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    // The finished signal comes for a cancelled dialog too. Cancelling passes an empty path, which
    // downloadFolderChosen() takes as "keep the folder".
    connect(panel, &QFileDialog::finished, this, [this, panel](int result) {
        downloadFolderChosen(result == QDialog::Accepted && !panel->selectedFiles().isEmpty()
                                 ? panel->selectedFiles().first()
                                 : QString());
    });
    panel->open();
}

void Controller::downloadFolderChosen(const QString& path) {
    if (!path.isEmpty()) {
        // The folder is tested before it is stored. On an error the method returns early, so the
        // previous setting stays in force and the list is not told of a change.
        if (const auto error = platform::makeWritableFolder(path.toStdString())) {
            showMessage(tr("Folder Not Usable"),
                        tr("Aircask cannot record into the folder %1 (%2). Choose another folder.")
                            .arg(path, QString::fromStdString(error.message())));
            return;
        }
        settings_.setDownloadPath(path);
    }
    // A station's folder is made when it first records; those of earlier runs are listed.
    list_->settingsChanged();
    dataSource_->refresh(*list_);
}

void Controller::showMessage(const QString& title, const QString& text) {
    // Window-modal and open: the window's refresh goes on while the message is up.
    auto* message = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, window_);
    // Texts can contain an address or a file name. With Qt's automatic format, one that looks like
    // markup would be rendered instead of shown as it is written.
    message->setTextFormat(Qt::PlainText);
    platform::fitTitle(message);
    message->setAttribute(Qt::WA_DeleteOnClose);
    message->open();
}

QString Controller::downloadPath() const { return settings_.downloadPath(); }
double Controller::cutWindowBefore() const { return settings_.cutWindowBefore(); }
double Controller::cutWindowAfter() const { return settings_.cutWindowAfter(); }
bool Controller::writesSongTags() const { return settings_.writesSongTags(); }

// This setter and the two after it store the value first and then call settingsChanged(), so the
// list finds the new value when it looks.
void Controller::setCutWindow(double beforeSeconds, double afterSeconds) {
    settings_.setCutWindow(beforeSeconds, afterSeconds);
    list_->settingsChanged();
}

void Controller::setWritesSongTags(bool on) {
    settings_.setWritesSongTags(on);
    list_->settingsChanged();
}

void Controller::setSkipRules(const SkipRules& rules) {
    settings_.setSkipRules(rules);
    list_->settingsChanged();
}

void Controller::about() {
    // Subtracting the panel's own centre turns the screen's centre into a top-left corner. On an
    // available area of 1920 by 1080 at the origin, a 400 by 300 panel goes to (959 - 199, 539 -
    // 149), which is (760, 390). Without a primary screen the panel opens where it is.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        aboutPanel_->move(screen->availableGeometry().center() - aboutPanel_->rect().center());
    aboutPanel_->show();
    aboutPanel_->raise();
    aboutPanel_->activateWindow();
}

QString Controller::updateFeedURL() const { return settings_.updateFeedURL(); }

void Controller::update(bool userInitiated) {
    // Without a configured feed nothing is asked of anyone.
    if (updateFeedURL().isEmpty())
        return;
    // The address is passed on before every check, so a feed changed in the settings is used by
    // the next one.
    versionChecker_->setVersionURL(updateFeedURL());
    versionChecker_->checkVersionUserInitiated(userInitiated);
}

// Runs from windowWillClose() and again on aboutToQuit, so it has to be repeatable. The header
// state saved here is what awakeFromNib() restores; synchronize() comes last so that both values
// are included.
void Controller::storeWindowState() {
    if (tableView_)
        settings_.setOutlineColumns(tableView_->header()->saveState());
    if (window_)
        settings_.setWindowGeometry(window_->saveGeometry());
    defaults_.synchronize();
}

// Answers the window's question whether it may close. While something records, the first attempt
// returns false and puts up the question; choosing Quit sets quitConfirmed_ and closes the window
// again, and this second pass goes straight through. Without the flag the question would come back
// each time.
bool Controller::windowShouldClose() {
    const bool recording = list_ && list_->anyRecording();
    if (!recording || quitConfirmed_) {
        windowWillClose();
        return true;
    }
    confirm(settingsKey::askBeforeQuittingWhileRecording, tr("Quit While Recording?"),
            tr("The recordings stop. Each song being written stays in its station's \"incomplete\" folder."),
            tr("Quit"), [this] {
                quitConfirmed_ = true;
                window_->close();
            });
    return false;
}

// closing_ lets the body run once, even if quitting leads to another close of the window. The
// state is stored while the window and the table still exist, before the application is told to
// quit.
void Controller::windowWillClose() {
    if (closing_)
        return;
    closing_ = true;
    storeWindowState();
    QCoreApplication::quit();
}

} // namespace recorder
