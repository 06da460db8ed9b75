/*
 * Runs the main window through its Controller against throwaway settings, a desktop that only
 * records hand-offs, and stations served on loopback. A typical test builds a Window, whose
 * settings are written before the Controller reads them, then acts through commands, sheets or
 * simulated keys and clicks. Network results arrive later, so the tests wait on a condition and
 * call _update() where a row's text must be fresh. Stored values are checked by opening the same
 * settings file a second time, or by starting a second Controller on it. Scripted stations share
 * an atomic flag with the test that ends their sending loop, and the streams must be stopped
 * before the server they read from and the folder they write into are gone.
 */
#include "recorder/window/Controller.h"
#include "platform/app/Translations.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/Files.h"
#include "platform/core/Version.h"
#include "platform/ui/Desktop.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/window/ControllerDataSource.h"
#include "recorder/window/FindStation.h"
#include "recorder/window/OutlineView.h"
#include "recorder/window/PlayerBar.h"
#include "recorder/window/ToolbarDelegate.h"
#include "recorder/window/ZNOverlay.h"
#include "recorder/window/ZNVersionChecker.h"
#include "tests/support/English.h"
#include "tests/support/HttpServer.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/PacedStation.h"
#include "tests/support/Process.h"
#include "tests/support/QtWait.h"
#include "tests/support/Screenshot.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHome.h"
#include "tests/support/TitleFits.h"
#include "tests/support/Trees.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDragEnterEvent>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTest>
#include <QTextBrowser>
#include <QTimeEdit>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>

#include <QDialogButtonBox>
#include <gtest/gtest.h>

#include <QApplication>

#include <atomic>
#include <filesystem>

#include <cstdlib>
#include <unistd.h>

using namespace recorder;
using testsupport::LoopbackServer;
using testsupport::spin;
using testsupport::waitUntil;

namespace {

// Records what would have been handed to the desktop.
struct RecordingDesktop : platform::Desktop {
    // Arguments are kept in call order, so a test can compare a whole sequence, such as a
    // station's folder followed by one of its songs.
    QStringList revealed, opened, urls;
    // The path is logged before the outcome is decided, so a refused reveal still shows up in the
    // list. The failed callback runs before this returns, which lets a test look for the resulting
    // message straight after the command, with no waiting.
    void reveal(const QString& path, std::function<void()> failed) override {
        revealed << path;
        if (!handles)
            failed();
    }
    // The request is logged whatever the answer, so `opened` counts attempts and not successes.
    // The answer is read from `handles` at the call, so a test may change it half-way.
    bool openFile(const QString& path) override {
        opened << path;
        return handles;
    }
    bool openURL(const QString& url) override {
        urls << url;
        return handles;
    }
    // Goes through openFile(), so a double-clicked song lands in `opened` too, and one flag
    // decides both kinds of hand-off.
    void openSong(const QString& path, std::function<void()> failed) override {
        if (!openFile(path))
            failed();
    }
    bool handles = true; // false: as on a desktop with nothing to take them
};

// The order of the members matters: they are destroyed in reverse, so the controller goes before
// the desktop and the settings it was built with, and the temporary folder that holds the files
// goes last.
struct Window {
    testsupport::TempDir home;
    platform::UserDefaults defaults{QString::fromStdString(home.file("Aircask.conf"))};
    RecordingDesktop desktop;
    std::unique_ptr<Controller> controller;

    // `prepare` runs after the download folder is set and before the controller exists, so it can
    // add settings or replace that folder and the window still starts from the result. Without it
    // no station list is stored at all, which is the first-start case with its six stations; a
    // test that wants none must store an empty list.
    explicit Window(const std::function<void(platform::UserDefaults&)>& prepare = {}) {
        QDir().mkpath(QString::fromStdString(home.file("Music")));
        defaults.setObject("downloadPath", QString::fromStdString(home.file("Music")));
        if (prepare)
            prepare(defaults);
        controller = std::make_unique<Controller>(defaults, desktop);
        controller->awakeFromNib(/*checkForUpdates=*/false);
    }
    // Two passes on purpose: pausing every stream first lets them wind down side by side, so the
    // waits do not add up station by station. The body runs before the members are destroyed, so
    // the recordings get up to ten seconds each to finish before their folder is deleted.
    ~Window() {
        for (const auto& stream : controller->streams())
            stream->pause();
        for (const auto& stream : controller->streams())
            stream->waitUntilStopped(std::chrono::seconds(10));
    }
    ControllerDataSource& model() const { return *controller->dataSource(); }
    QTreeView& view() const { return *controller->tableView(); }
    // Reads the display text of a cell. A QVariant that holds nothing also becomes "", so an
    // expected "" does not tell an empty cell from one without a value; tests check the row count
    // first where that matters.
    QString text(int row, int column, const QModelIndex& parent = {}) const {
        return model().index(row, column, parent).data().toString();
    }
    // Adds the row to what is selected already and does not replace it, so a test that wants one
    // row alone clears the selection first. The second call moves the current index with NoUpdate,
    // because the plain form could change the selection just made.
    void select(const QModelIndex& index) const {
        view().selectionModel()->select(index, QItemSelectionModel::Select | QItemSelectionModel::Rows);
        view().selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    // The identifier must be in the toolbar's present arrangement: the lookup gives null for an
    // item that was taken out, and the result is used here unchecked.
    bool enabled(const char* identifier) const {
        return controller->toolbarDelegate()->itemWithIdentifier(identifier)->isEnabled();
    }
};

// No `prepare` is passed, so the settings hold no station list, which differs from holding an
// empty one: the missing list brings the six stations, the empty one in the next test stays empty.
TEST(Controller, FirstStartShowsTheSixStationsIdle) {
    Window window;
    ASSERT_EQ(window.model().rowCount(), 6);
    // Counts which key each station's address is kept under; has_value() adds 0 or 1. The expected
    // 1 and 5 add up to the six rows asserted above.
    int byServer = 0, byPlaylist = 0;
    for (const auto& stream : window.controller->streams()) {
        byServer += stream->objectForKey("serverURL").has_value();
        byPlaylist += stream->objectForKey("playlistURL").has_value();
        EXPECT_EQ(stream->state(), Stream::Idle);
    }
    EXPECT_EQ(byServer, 1);
    EXPECT_EQ(byPlaylist, 5);
    // Status 0 is the value for which StatusCell draws nothing, so an idle station's cell shows
    // the plain row background.
    EXPECT_EQ(window.model().index(0, ControllerDataSource::ColStatus).data(ControllerDataSource::StatusRole), 0);
    EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "") << "not recorded yet: no word";
    EXPECT_TRUE(window.model().hasChildren(window.model().index(0, 0))); // expandable without files
    EXPECT_EQ(window.controller->toolbarDelegate()->arrangement(), ToolbarDelegate::toolbarDefaultItemIdentifiers());
    // Commands are enabled when they apply to the selection: none with nothing selected.
    for (const char* item : {"pf_record", "pf_pause", "pf_reveal", "pf_remove"})
        EXPECT_FALSE(window.enabled(item)) << item;
    // Add needs no station to act on, so it stays enabled with an empty selection, unlike the four
    // commands just checked.
    EXPECT_TRUE(window.enabled("pf_add"));
    window.select(window.model().index(2, 0));
    for (const char* item : {"pf_record", "pf_reveal", "pf_remove"})
        EXPECT_TRUE(window.enabled(item)) << item;
    EXPECT_FALSE(window.enabled("pf_pause")) << "the station is not recording";
    window.view().clearSelection();
    EXPECT_FALSE(window.enabled("pf_reveal"));
    // No update feed is configured: nothing is checked, and the menu item is hidden.
    EXPECT_FALSE(window.controller->checkForUpdatesAction()->isVisible());
    // Called directly, since the hidden menu item cannot be chosen. Even an explicit request must
    // leave the checker idle when there is no feed to ask.
    window.controller->update(true);
    EXPECT_FALSE(window.controller->versionChecker()->isChecking());
    EXPECT_TRUE(window.controller->timersRunning());
}

TEST(Controller, AnEmptyStoredListStaysEmptyAndEveryChangeIsStored) {
    // An empty list is stored here on purpose. If the start took it for a missing one, the six
    // first-start stations would come back for a user who had removed them.
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    EXPECT_EQ(window.model().rowCount(), 0);
    window.controller->addStationWithServerURL("http://radio.example.net:8000/");
    // Stored at once: a second store reads it back.
    platform::UserDefaults reread(QString::fromStdString(window.home.file("Aircask.conf")));
    const auto stations = reread.arrayForKey("stations");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].at("serverURL"), "http://radio.example.net:8000/");
}

TEST(Controller, ADamagedSettingsFileIsToldOnceAndItsStationsKept) {
    testsupport::TempDir home;
    const std::string path = home.file("Aircask.ini");
    // Two kinds of damage in one file: a download folder that is not an absolute path, and a list
    // whose size claims two thousand million entries while one is there. The start must neither
    // loop over that size nor lose the one real station.
    const std::string damaged = "[General]\ndownloadPath=relative/folder\n"
                                "[stations]\n1\\stationName=Kept\n1\\serverURL=http://kept.example:8000/\n"
                                "size=2000000000\n";
    testsupport::writeFile(path, damaged);
    const QString music = QStandardPaths::writableLocation(QStandardPaths::MusicLocation);
    // The same file is opened twice. The first start meets the damage, tells of it and keeps a
    // copy; the second must find a file that reads well, so it has no notice to show, while the
    // station is there both times.
    for (int start = 1; start <= 2; ++start) {
        SCOPED_TRACE(start == 1 ? "damaged start" : "next start");
        platform::UserDefaults defaults(QString::fromStdString(path));
        RecordingDesktop desktop;
        Controller controller(defaults, desktop);
        controller.awakeFromNib(false);
        const auto notices = controller.window()->findChildren<QMessageBox*>();
        ASSERT_EQ(notices.size(), start == 1 ? 1 : 0);
        ASSERT_EQ(controller.streams().size(), 1u);
        EXPECT_EQ(controller.streams()[0]->objectForKey("stationName"), "Kept");
        // The relative folder is dropped for the user's music folder. Qt may know no such folder
        // and give an empty path, and then Music under the home folder is expected.
        EXPECT_EQ(controller.downloadPath(), music.isEmpty() ? QDir::homePath() + "/Music" : music);
        if (start == 1) {
            const QString text = notices[0]->text();
            EXPECT_TRUE(text.startsWith("Some settings could not be read; a copy of the old file was kept at "));
            EXPECT_TRUE(text.contains(defaults.damagedCopy()));
            // The copy is compared byte for byte with the text written above, so it must have been
            // taken before the settings were stored again.
            EXPECT_EQ(testsupport::readFile(defaults.damagedCopy().toStdString()), damaged);
        }
        // Stores into the settings once more in each round, so the count of two files after the
        // loop also shows that a later store makes no further copy.
        controller.storeWindowState();
    }
    // npos means the bad folder no longer appears anywhere in the file: the damaged value was
    // replaced, not just passed over while reading.
    EXPECT_EQ(testsupport::readFile(path).find("relative/folder"), std::string::npos);
    EXPECT_EQ(platform::listDirectory(home.path()).size(), 2u); // the file and one copy
}

TEST(Controller, TheCutWindowIsSetInThePreferences) {
    Window window([](platform::UserDefaults& d) {
        d.setArray("stations", {{{"serverURL", "http://one.example/"}}});
        d.setObject("cutWindowAfter", "not a number"); // damaged: the default holds
    });
    // The two defaults come about in different ways: the first value was never stored, the second
    // was stored as text that is no number. Both must end at 5 seconds.
    EXPECT_EQ(window.controller->cutWindowBefore(), 5.0);
    EXPECT_EQ(window.controller->cutWindowAfter(), 5.0);
    window.controller->preferences();
    // preferences() returns while the panel is still open, so the test goes on and works the
    // panel's own controls.
    QDialog* panel = window.controller->preferencesPanel();
    ASSERT_TRUE(panel && panel->isVisible());
    auto* before = panel->findChild<QDoubleSpinBox*>("cutWindowBefore");
    auto* after = panel->findChild<QDoubleSpinBox*>("cutWindowAfter");
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->value(), 5.0);
    before->setValue(8.5);
    // setValue() on a spin box limits the value to the box's range, so 45 becomes 30 at once.
    // Typed text behaves differently and is refused, as the steps further down show.
    after->setValue(45); // beyond the range: 30
    panel->accept();
    // Accepting the panel reaches the stream that exists already, with the seconds before and
    // after as a pair. The file is then read again to show that the same two numbers were stored.
    EXPECT_EQ(window.controller->streams()[0]->cutWindow(), std::make_pair(8.5, 30.0));
    platform::UserDefaults reread(QString::fromStdString(window.home.file("Aircask.conf")));
    EXPECT_EQ(reread.objectForKey("cutWindowBefore").toDouble(), 8.5);
    EXPECT_EQ(reread.objectForKey("cutWindowAfter").toDouble(), 30.0);

    // A number typed out of range is refused with the range, not cut short to one in range
    // ("120" would read "12.0"): OK waits for a good one.
    window.controller->preferences();
    // The panel and both boxes found at the first opening are used again here, so the panel must
    // be kept and shown anew. If preferences() built a new one each time, these pointers would no
    // longer be the visible controls.
    auto* ok = panel->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    auto* problem = panel->findChild<QLabel*>("rangeProblem");
    ASSERT_TRUE(ok && problem);
    before->setFocus();
    before->selectAll();
    QTest::keyClicks(before, "120");
    ok->setFocus(); // as a click on OK takes the focus first
    ok->click();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_TRUE(problem->isVisible());
    EXPECT_EQ(problem->text(), QString::fromUtf8("\u201c120\u201d is out of range: type 0 to 30 seconds."));
    // The refused text changes neither the box's value nor the setting: 8.5 from the first opening
    // still stands, and the panel stays open with the message.
    EXPECT_EQ(before->value(), 8.5) << "the box keeps its last good value";
    // Enter in the box (which presses OK) refuses it too: "999" did not become the old value.
    before->setFocus();
    before->selectAll();
    QTest::keyClicks(before, "999");
    QTest::keyClick(before, Qt::Key_Return);
    EXPECT_TRUE(panel->isVisible()) << "999 was taken as " << window.controller->cutWindowBefore();
    EXPECT_EQ(problem->text(), QString::fromUtf8("\u201c999\u201d is out of range: type 0 to 30 seconds."));
    EXPECT_EQ(window.controller->cutWindowBefore(), 8.5);
    before->selectAll();
    QTest::keyClicks(before, "12");
    ok->click();
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(window.controller->cutWindowBefore(), 12.0);
    // Puts 8.5 back in place of the 12 just accepted, by way of the closed panel's accept(), so
    // the Cancel check and the station added later compare with one known value.
    before->setValue(8.5);
    panel->accept();

    // Cancel changes nothing.
    window.controller->preferences();
    // A new opening starts without the range message of an earlier one and shows the stored value,
    // so an old refusal is not taken for a present one.
    EXPECT_FALSE(problem->isVisible());
    EXPECT_EQ(before->value(), 8.5);
    // The value is changed and then rejected; the setting must still be 8.5, so the boxes' values
    // may be taken over on accept and not while they are being edited.
    before->setValue(1);
    panel->reject();
    EXPECT_EQ(window.controller->cutWindowBefore(), 8.5);
    // A station added later takes the window too.
    window.controller->addStationWithServerURL("http://two.example/");
    EXPECT_EQ(window.controller->streams().back()->cutWindow(), std::make_pair(8.5, 30.0));
}

TEST(Controller, AdvertsAreSetApartAsThePreferencesSay) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {{{"serverURL", "http://one.example/"}}}); });
    // With nothing stored, songs under 30 seconds are set apart and no title patterns apply.
    EXPECT_EQ(window.controller->streams()[0]->skipRules(), (SkipRules{30, {}})) << "a fresh install's rules";
    window.controller->preferences();
    QDialog* panel = window.controller->preferencesPanel();
    auto* minimum = panel->findChild<QSpinBox*>("minimumSongSeconds");
    auto* patterns = panel->findChild<QLineEdit*>("skippedTitles");
    auto* suggest = panel->findChild<QPushButton*>("suggestSkippedTitles");
    ASSERT_TRUE(minimum && patterns && suggest);
    EXPECT_EQ(minimum->value(), 30);
    EXPECT_EQ(patterns->text(), "");
    // The field is one text split at semicolons. The blanks around the pattern are trimmed and the
    // empty entries dropped, so this text yields one pattern, `My Station Promo*`, as the expected
    // rules below say.
    patterns->setText(" My Station Promo* ;; ");
    suggest->click();
    suggest->click(); // the markers are added once
    // Zero switches the length rule off. The box then shows the words "Keep every song" instead of
    // a number, which is checked after the panel is reopened.
    minimum->setValue(0);
    panel->accept();
    // The rules are compared with their order: the user's own pattern comes first and the
    // suggested ones follow in the order of their list. The suggestion button must therefore
    // append and must not sort or put its patterns in front.
    SkipRules expected{0, {"My Station Promo*"}};
    expected.titlePatterns.insert(expected.titlePatterns.end(), suggestedSkipPatterns.begin(),
                                  suggestedSkipPatterns.end());
    EXPECT_EQ(window.controller->streams()[0]->skipRules(), expected);
    window.controller->preferences();
    EXPECT_EQ(minimum->value(), 0);
    EXPECT_EQ(minimum->text(), "Keep every song");
    // Reopening writes the patterns back joined by a semicolon and a blank, without the stray
    // separators that were typed, so the text shown is the parsed list and not what was entered.
    EXPECT_TRUE(patterns->text().startsWith("My Station Promo*; Spot Block*; ")) << patterns->text().toStdString();
    panel->reject();
    platform::UserDefaults reread(QString::fromStdString(window.home.file("Aircask.conf")));
    // The rules are read back through RecorderSettings from a second opening of the file, so the
    // text form in which the patterns are stored must give the same list again.
    EXPECT_EQ(RecorderSettings(reread).skipRules(), expected);
}

TEST(Controller, AddingBySheetAndByDrop) {
    struct Case {
        const char* what;
        std::function<void(Controller&)> act;
        const char* key; // nullptr: nothing added
        const char* url;
    } cases[] = {
        // One address: what it answers when recorded decides whether it is a stream or a playlist.
        {"sheet, playlist",
         [](Controller& c) {
             c.add();
             c.addressField()->setText("http://x/a.pls");
             c.endSheet();
         },
         "address", "http://x/a.pls"},
        {"sheet, server",
         [](Controller& c) {
             c.add();
             c.addressField()->setText("http://x:8000/");
             c.endSheet();
         },
         "address", "http://x:8000/"},
        {"sheet, none",
         [](Controller& c) {
             // OK with nothing typed must add nothing, so endSheet() itself has to cope with an
             // empty field.
             c.add();
             c.endSheet();
         },
         nullptr, nullptr},
        {"sheet, cancelled",
         [](Controller& c) {
             c.add();
             c.addressField()->setText("http://z/");
             c.cancelSheet();
         },
         nullptr, nullptr},
        {"drop, playlist", [](Controller& c) { c.tableView()->performDrop("http://x/listen?type=pls"); }, "playlistURL",
         "http://x/listen?type=pls"},
        {"drop, server", [](Controller& c) { c.tableView()->performDrop("https://x:8000/live"); }, "serverURL",
         "https://x:8000/live"},
        {"drop, not a URL", [](Controller& c) { c.tableView()->performDrop("just some text"); }, nullptr, nullptr},
        {"drop, capital HTTP", [](Controller& c) { c.tableView()->performDrop("HTTP://x/a.pls"); }, nullptr, nullptr},
        {"sheet, a query kept as written",
         [](Controller& c) {
             c.add();
             // The blanks at both ends are trimmed, while the `;?sid=1` part must survive
             // unchanged: some servers choose the stream by it, so tidying the address would ask
             // for another one.
             c.addressField()->setText(" http://x:8000/;?sid=1 ");
             c.endSheet();
         },
         "address", "http://x:8000/;?sid=1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new window and an empty station list for each case, so the row count of 0 or 1
        // afterwards comes from that case alone.
        Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
        c.act(*window.controller);
        if (!c.key) {
            EXPECT_EQ(window.model().rowCount(), 0);
            continue;
        }
        // Fatal when the row is missing, because the lines below read the first stream and the
        // first station.
        ASSERT_EQ(window.model().rowCount(), 1);
        const auto stream = window.controller->streams()[0];
        auto values = RecorderSettings::keysOf(window.controller->stationList()->station(0));
        EXPECT_EQ(values["stationId"].size(), 36u) << "a station has an identity of its own from the start";
        // The identity differs from run to run, so it is checked and then taken out. What is left
        // is compared as a whole map, which also shows that no further key was stored with the
        // address.
        values.erase("stationId");
        EXPECT_EQ(values, (StationDescriptor::Values{{c.key, c.url}}));
        EXPECT_EQ(window.text(0, ControllerDataSource::ColName), c.url); // the URL until the name arrives
        EXPECT_EQ(stream->state(), Stream::Idle);
        // A new station becomes the selection by itself, so Record works straight after adding.
        // Tests that add several stations have to clear the selection before they choose a row.
        EXPECT_EQ(window.controller->selected(), std::vector{stream}) << "the new station is selected, ready to record";
    }
}

TEST(Controller, AddressesThatCannotBeSentAreRefusedWithAMessage) {
    // Two addresses that cannot stand in a request line: a blank would end the address early, and
    // a line break would begin a header line of its own.
    for (const QString& address : {QString("http://x/my station"), QString("http://x/live\r\nX-Injected: 1")}) {
        SCOPED_TRACE(address.toStdString());
        Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
        window.controller->add();
        window.controller->addressField()->setText(address);
        window.controller->endSheet();
        EXPECT_EQ(window.model().rowCount(), 0);
        EXPECT_TRUE(window.controller->addressField()->isVisible()) << "the sheet stays open to mend the address";
        const auto messages = window.controller->window()->findChildren<QMessageBox*>();
        // Exactly one message is expected, so a refused address is told once and not by both the
        // sheet and the code that adds stations.
        ASSERT_EQ(messages.size(), 1);
        EXPECT_TRUE(messages[0]->text().contains("holds a blank or a control character"))
            << messages[0]->text().toStdString();
        // A drop takes its own way into the list and does not pass the sheet, so the same address
        // is tried there as well.
        window.controller->tableView()->performDrop(address);
        EXPECT_EQ(window.model().rowCount(), 0) << "nor is it taken when dropped";
    }
}

TEST(Controller, AStationIsRenamedAndEditedAndItsNameStays) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    // A station of the settings of two fields: its playlist's address is the one shown and edited.
    window.controller->addStationWithPlaylistURL("http://x:8000/live.pls");
    {
        // `learned` is a separate Station value: changing it does nothing to the list until
        // update() takes it back. The list finds the station to replace from the value itself,
        // since no row is passed.
        Station learned = window.controller->stationList()->station(0);
        // The station now has two addresses, its playlist's and the stream's found through it. The
        // sheet must offer the first for editing, because that is the one the user entered.
        learned.streamAddress = "http://x:8000/live"; // as its first connection would learn
        window.controller->stationList()->update(learned);
    }
    window.select(window.model().index(0, 0));
    window.controller->editStation();
    auto* sheet = window.controller->window()->findChild<QDialog*>("editStationSheet");
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(sheet->isVisible());
    auto* name = sheet->findChild<QLineEdit*>("stationName");
    auto* address = sheet->findChild<QLineEdit*>("stationAddress");
    EXPECT_EQ(name->text(), "") << "no name given yet";
    EXPECT_EQ(address->text(), "http://x:8000/live.pls");
    name->setText("My Jazz");
    address->setText("https://y.example/live?sid=2");
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The descriptor fetched here is read again after the rename at the end, so a rename has to
    // change the object the stream already holds and not put a new one in its place.
    const auto descriptor = window.controller->streams()[0]->descriptor();
    EXPECT_EQ(descriptor->objectForKey("stationName"), "My Jazz");
    // Marks the name as the user's own. Without the mark, the name a server sends at the next
    // connection could replace it.
    EXPECT_EQ(descriptor->objectForKey("stationNameGiven"), "1");
    // A new address: what it answers decides again.
    EXPECT_EQ(descriptor->objectForKey("address"), "https://y.example/live?sid=2");
    // Both older keys must go when the address changes. If the playlist's address stayed beside
    // the new one, the station would have two places to connect to.
    EXPECT_FALSE(descriptor->objectForKey("playlistURL"));
    EXPECT_FALSE(descriptor->objectForKey("serverURL"));
    EXPECT_EQ(window.text(0, ControllerDataSource::ColName), "My Jazz");
    // Stored: the next start has it.
    platform::UserDefaults again(QString::fromStdString(window.home.file("Aircask.conf")));
    const auto stored = again.arrayForKey("stations");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].at("stationName"), "My Jazz");
    // Its identity goes with it, whatever its name and address became.
    ASSERT_TRUE(descriptor->objectForKey("stationId"));
    EXPECT_EQ(stored[0].at("stationId"), *descriptor->objectForKey("stationId"));
    EXPECT_EQ(RecorderSettings(again).stations()[0].id, descriptor->objectForKey("stationId"));
    // An empty name gives the station its own back at its next connection.
    window.controller->renameStation(*descriptor->objectForKey("stationId"), "  ");
    EXPECT_FALSE(descriptor->objectForKey("stationNameGiven"));
}

// The Edit Station sheet says when the station's titles arrive, as learned, and sets them by
// hand (seconds before or after the song starts) or off; a new address forgets what was learned.
TEST(Controller, TheEditSheetShowsAndSetsWhenTitlesArrive) {
    Window window([](platform::UserDefaults& d) {
        d.setArray("stations", {{{"address", "http://x:8000/live"}, {"learnedTitleOffset", "34.6"}}});
    });
    // Selects the station, opens its sheet and picks out the visible one, since findChildren() may
    // still give a sheet closed before that awaits deletion.
    const auto open = [&] {
        window.select(window.model().index(0, 0));
        window.controller->editStation();
        QDialog* shown = nullptr; // the sheet closed before goes later
        for (auto* sheet : window.controller->window()->findChildren<QDialog*>("editStationSheet"))
            if (sheet->isVisible())
                shown = sheet;
        // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot stand
        // in a lambda that returns the sheet.
        EXPECT_TRUE(shown);
        return shown;
    };
    QDialog* sheet = open();
    auto* said = sheet->findChild<QLabel*>("titleTiming");
    auto* mode = sheet->findChild<QComboBox*>("titleOffsetChoice");
    auto* seconds = sheet->findChild<QSpinBox*>("titleOffsetSeconds");
    auto* side = sheet->findChild<QComboBox*>("titleOffsetSide");
    ASSERT_TRUE(said && mode && seconds && side);
    // The learned 34.6 is rounded to whole seconds for display, hence 35. A positive offset means
    // that the title comes before the song.
    EXPECT_EQ(said->text(), "Titles arrive about 35 s before the song starts.");
    EXPECT_FALSE(seconds->isEnabled()) << "learning: nothing to set";
    // The choices by index, as this test uses them: 0 follows what is learned, 1 is set by hand, 2
    // is off. The seconds and the side can be edited only for index 1.
    mode->setCurrentIndex(1); // set by hand, from what was learned
    EXPECT_TRUE(seconds->isEnabled() && side->isEnabled());
    // Setting by hand starts from the learned value, so 34.6 appears as 35 and the user corrects a
    // good guess instead of starting from nothing.
    EXPECT_EQ(seconds->value(), 35);
    seconds->setValue(20);
    // Index 1 of the side is "after". The field holds a plain 20 and the side gives the sign, so
    // the stored choice is -20 and its text form is "-20.0".
    side->setCurrentIndex(1);
    EXPECT_EQ(said->text(), "Set by hand: titles arrive 20 s after the song starts.");
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(window.controller->stationList()->station(0).titleOffset,
              (TitleOffsetChoice{TitleOffsetChoice::Mode::Set, -20}));
    const auto descriptor = window.controller->streams()[0]->descriptor();
    EXPECT_EQ(descriptor->objectForKey("titleOffset"), "-20.0") << "the recording has it";

    // The sheet of the first round is closed, so its child pointers are not used again: each
    // control is looked up afresh in the sheet that is open now.
    sheet = open();
    sheet->findChild<QComboBox*>("titleOffsetChoice")->setCurrentIndex(2);
    EXPECT_EQ(sheet->findChild<QLabel*>("titleTiming")->text(), "Off: the songs are cut at their titles.");
    // Off was chosen just to see its text. Going back to index 0 before OK means the station must
    // end with the default choice, though it had been set to -20 before.
    sheet->findChild<QComboBox*>("titleOffsetChoice")->setCurrentIndex(0);
    sheet->findChild<QLineEdit*>("stationAddress")->setText("http://elsewhere.example/live");
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    EXPECT_EQ(window.controller->stationList()->station(0).titleOffset, TitleOffsetChoice{});
    EXPECT_FALSE(descriptor->objectForKey("learnedTitleOffset")) << "another address, another station's timing";
    platform::UserDefaults again(QString::fromStdString(window.home.file("Aircask.conf")));
    // The key must be absent from the stored station and not merely empty, so the next start finds
    // nothing learned for the new address.
    EXPECT_EQ(again.arrayForKey("stations")[0].count("learnedTitleOffset"), 0u);
}

TEST(Controller, ARealDragHoversHighlightsAndDrops) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    window.controller->window()->resize(600, 400);
    QWidget* viewport = window.view().viewport();
    QMimeData text;
    text.setText("http://radio.example.net/listen.pls");
    // The event refers to the mime data and does not own it, so `text` has to live until the last
    // event below has been sent.
    QDragEnterEvent enter(QPoint(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &enter);
    EXPECT_TRUE(enter.isAccepted());
    // Entering stops the window's timers and shows the frame; leaving and dropping must both undo
    // that. A path that forgot it would leave the rows without refreshes for as long as the window
    // is open.
    EXPECT_FALSE(window.controller->timersRunning()) << "the outline must not refresh under the highlight";
    // isVisibleTo() asks whether the frame would be visible if the viewport were. The window is
    // not shown in this test, so isVisible() would be false whatever the overlay did.
    EXPECT_TRUE(window.controller->tableView()->overlay()->isVisibleTo(viewport));
    window.controller->window()->resize(800, 500); // the frame follows the outline's edges
    // Lets the pending resize and layout events reach the outline before its size is compared with
    // the frame's.
    QCoreApplication::processEvents();
    EXPECT_EQ(window.controller->tableView()->overlay()->geometry(), viewport->rect());
    QDragLeaveEvent leave;
    QCoreApplication::sendEvent(viewport, &leave);
    EXPECT_TRUE(window.controller->timersRunning());
    EXPECT_FALSE(window.controller->tableView()->overlay()->isVisibleTo(viewport));

    // A second hover begins, this time ended by a drop. Qt sends no leave event after a drop, so
    // the drop handler itself has to start the timers again and hide the frame, which is what the
    // last two checks look at.
    QCoreApplication::sendEvent(viewport, &enter);
    QDropEvent drop(QPointF(20, 20), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(viewport, &drop);
    ASSERT_EQ(window.model().rowCount(), 1);
    EXPECT_EQ(window.controller->streams()[0]->objectForKey("playlistURL"), "http://radio.example.net/listen.pls");
    EXPECT_TRUE(window.controller->timersRunning());
    EXPECT_FALSE(window.controller->tableView()->overlay()->isVisibleTo(viewport));
}

// A station served by the tests: two songs, then it holds the connection.
std::unique_ptr<LoopbackServer> scriptedStation(std::atomic<bool>& stop) {
    // The handler keeps a reference to the caller's flag and runs beside the test, so the flag
    // must be declared before the server and outlive it. Setting it ends the sending loop within
    // about 50 ms.
    return std::make_unique<LoopbackServer>([&stop](int fd) {
        // Reads the request up to its blank line before answering.
        LoopbackServer::readUntil(fd, "\r\n\r\n");
        // An interval of 64 means that 64 bytes of audio are followed by one metadata block, again
        // and again. Each send below must keep to this, or the reader would take audio for a
        // length byte.
        LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Loopback FM\r\nicy-genre:Test\r\nicy-br:128\r\n"
                                    "icy-metaint:64\r\n\r\n");
        // Builds one metadata block. Its first byte gives the length in units of 16, so 2
        // announces 32 bytes, and the text is filled with zeros to exactly that.
        // `StreamTitle='Second Song';` takes 26 of them; a text longer than 32 would be cut and
        // lose its closing quote.
        const auto title = [](const std::string& t) {
            std::string meta = "StreamTitle='" + t + "';";
            meta.resize(32, '\0');
            return std::string(1, '\x02') + meta;
        };
        LoopbackServer::sendAll(fd, std::string(64, 'a') + title("First Song"));
        // A single zero byte is a metadata block of length 0: no news, the song goes on.
        LoopbackServer::sendAll(fd, std::string(64, 'b') + std::string(1, '\0'));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // The new title follows the third block of audio, so the first song is made of the blocks
        // a, b and c: 3 times 64 is the 192 bytes that the recording test expects.
        LoopbackServer::sendAll(fd, std::string(64, 'c') + title("Second Song"));
        for (int i = 0; !stop && i < 400; ++i) { // 20 s at the most, also when a test fails early
            LoopbackServer::sendAll(fd, std::string(64, 'd') + std::string(1, '\0'));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
}

// The scripted station sends a few bytes of no real audio, slowly: its songs are cut right at
// their titles, without waiting seconds for audio to search.
void noStationsAndNoCutWindow(platform::UserDefaults& d) {
    // Passed as a Window's `prepare`, so it takes effect before the first station is added.
    d.setArray("stations", {});
    d.setObject("cutWindowBefore", 0);
    d.setObject("cutWindowAfter", 0);
}

// Adds the station, records it until its two songs are listed and expands its row; the row,
// or none when the songs did not come.
QModelIndex recordTheStation(Window& window, const LoopbackServer& station) {
    // The address has no scheme, as a user might type it; the station still has to be reached.
    window.controller->addStationWithServerURL("127.0.0.1:" + QString::number(station.port()) + "/");
    const QModelIndex row = window.model().index(0, 0);
    // Record acts on the selected rows, so the row is selected explicitly although a station just
    // added is selected as well.
    window.select(row);
    window.controller->record();
    // Two rows are the finished first song and the second one still being written. When they do
    // not come within ten seconds the result is an invalid index, which the callers check before
    // reading any row.
    if (!waitUntil([&] { return window.model().rowCount(row) >= 2; }, 10000))
        return {};
    window.view().expand(row);
    return row;
}

// The wish list is edited in its sheet (a pattern typed and added, one removed, kept again on)
// and stored; a station watched for it says "Watching" and lists only the wished song, which says
// the pattern it matched; Record then records every song.
TEST(Controller, TheWishListIsEditedAndAWatchedStationKeepsOnlyItsSongs) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    Window window([](platform::UserDefaults& d) {
        noStationsAndNoCutWindow(d);
        // Turns off the default minimum of 30 seconds, since the scripted song is a few hundred
        // bytes long.
        d.setObject("minimumSongSeconds", 0);
        d.setObject("wishList", QStringList{"Nobody - *"});
    });
    window.controller->editWishList();
    auto* sheet = window.controller->window()->findChild<QDialog*>("wishListSheet");
    ASSERT_TRUE(sheet && sheet->isVisible());
    auto* patterns = sheet->findChild<QListWidget*>("wishPatterns");
    // Fatal, because the next line reads item 0.
    ASSERT_EQ(patterns->count(), 1);
    patterns->item(0)->setSelected(true);
    sheet->findChild<QPushButton*>("removeWish")->click();
    // Typed in lower case while the station sends "First Song": the match further down shows that
    // patterns do not depend on case.
    QTest::keyClicks(sheet->findChild<QLineEdit*>("newWish"), "first song");
    QTest::keyClick(sheet->findChild<QLineEdit*>("newWish"), Qt::Key_Return); // adds, does not close
    EXPECT_TRUE(sheet->isVisible());
    sheet->findChild<QCheckBox*>("keepWishedSongsAgain")->setChecked(true);
    sheet->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    platform::UserDefaults reread(QString::fromStdString(window.home.file("Aircask.conf")));
    // The file must hold just the new pattern: the seeded one was removed and the typed one added,
    // both in the same visit to the sheet.
    EXPECT_EQ(reread.objectForKey("wishList").toStringList(), QStringList{"first song"});
    EXPECT_TRUE(reread.objectForKey("keepWishedSongsAgain").toBool());

    window.controller->addStationWithServerURL("127.0.0.1:" + QString::number(station->port()) + "/");
    const QModelIndex row = window.model().index(0, 0);
    window.select(row);
    EXPECT_TRUE(window.enabled("pf_record"));
    window.controller->watch();
    // One row is enough here. The second song matches no pattern, so waiting for two rows, as
    // recordTheStation() does, would run out of time.
    ASSERT_TRUE(waitUntil([&] { return window.model().rowCount(row) >= 1; }, 10000));
    EXPECT_TRUE(waitUntil([&] { return window.text(0, ControllerDataSource::ColStatus).startsWith("Watching"); }));
    EXPECT_TRUE(window.enabled("pf_record")) << "a watched station can be recorded";
    const QModelIndex song = window.model().index(0, 0, row);
    EXPECT_EQ(song.data().toString(), "First Song.mp3");
    // The file entry carries the pattern that matched it, `first song`, and not the title as the
    // station wrote it.
    EXPECT_EQ(window.controller->streams()[0]->files()[0].wish, "first song");
    window.controller->record(); // from its next song on, every song
    // What the stream keeps changes with the call itself, while the word in the row follows at a
    // later refresh; so the first is checked at once and the second is waited for.
    EXPECT_EQ(window.controller->streams()[0]->keeping(), Keeping::Every);
    EXPECT_TRUE(waitUntil([&] { return window.text(0, ControllerDataSource::ColStatus).startsWith("Recording"); }));
    stop = true;
}

TEST(Controller, RecordingShowsStateFilesAndKeepsSelectionAndExpansion) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    Window window(noStationsAndNoCutWindow);
    auto& model = window.model();
    EXPECT_TRUE(window.controller->writesSongTags()) << "songs are tagged unless the user says otherwise";
    window.controller->setWritesSongTags(false); // the sizes below count the station's audio alone
    const QModelIndex row = recordTheStation(window, *station);
    ASSERT_TRUE(row.isValid());
    window.view().scrollTo(row);
    // Remembered before the refreshes and compared after them. A model reset would drop the
    // selection and fold the row, which the user would see each time the timer runs.
    const QModelIndex selectedBefore = window.view().selectionModel()->selectedRows().value(0);
    // Three refreshes in a row, so a reset that happens on an update without news would be caught
    // too.
    for (int i = 0; i < 3; ++i)
        window.controller->_update();
    // The name, the bit rate and the genre all come from the reply's headers; the station was
    // added with nothing but an address.
    EXPECT_EQ(window.text(0, ControllerDataSource::ColName), "Loopback FM");
    EXPECT_EQ(window.text(0, ControllerDataSource::ColBytes), "128 kbps");
    EXPECT_EQ(window.text(0, ControllerDataSource::ColComment), "Test");
    EXPECT_EQ(model.index(0, ControllerDataSource::ColStatus).data(ControllerDataSource::StatusRole), 2);
    EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "Recording");
    // Newest first: the song being written on top, grey, with its own sign.
    EXPECT_EQ(window.text(0, 0, row), "Second Song.mp3");
    EXPECT_EQ(window.text(1, 0, row), "First Song.mp3");
    // A song still being written has its own status, 3, while the station's row above it shows 2
    // for recording.
    EXPECT_EQ(model.index(0, ControllerDataSource::ColStatus, row).data(ControllerDataSource::StatusRole), 3);
    EXPECT_TRUE(model.index(0, 0, row).data(ControllerDataSource::IncompleteRole).toBool());
    EXPECT_EQ(window.text(1, ControllerDataSource::ColBytes, row), "192 bytes"); // three blocks came before its title
    // The refresh never reset the model: the same row is selected and still expanded.
    EXPECT_TRUE(window.view().isExpanded(row));
    EXPECT_EQ(window.view().selectionModel()->selectedRows().value(0), selectedBefore);

    window.controller->window()->resize(900, 400);
    // Saves a picture of the window into the build tree. Its result is not checked, so the test
    // does not depend on the file.
    window.controller->window()->grab().save(QString::fromStdString(
        std::filesystem::path(testsupport::buildTree()).append("aircask-recording.png").string()));

    window.controller->pause();
    // The state is Idle as soon as pause() returns, but the recording may still be finishing its
    // file. The wait below is for that end, so the comments read afterwards are final.
    EXPECT_EQ(window.controller->streams()[0]->state(), Stream::Idle);
    stop = true;
    ASSERT_TRUE(window.controller->streams()[0]->waitUntilStopped(std::chrono::seconds(10)));
    // A song written only in part says so in words, and in its tooltip, not only in grey.
    window.controller->_update();
    // The two songs are incomplete for different reasons: the second was being written when the
    // station was paused, and the first was already playing when the recording connected, so its
    // start is missing.
    EXPECT_EQ(window.text(0, ControllerDataSource::ColComment, row), "Incomplete: cut short");
    EXPECT_EQ(window.text(1, ControllerDataSource::ColComment, row), "Incomplete: recorded from the middle");
    EXPECT_TRUE(model.index(1, 0, row)
                    .data(Qt::ToolTipRole)
                    .toString()
                    .endsWith("/incomplete/First Song.mp3\nIncomplete: recorded from the middle"));
}

TEST(Controller, RemovingFilesNeverTheOneBeingWrittenAndRevealingThem) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    Window window(noStationsAndNoCutWindow);
    auto& model = window.model();
    const QModelIndex row = recordTheStation(window, *station);
    ASSERT_TRUE(row.isValid());
    // The station's folder bears the name that the server sent, not the address the station was
    // added with.
    const std::string stationDir = window.home.file("Music/Loopback FM");

    window.view().clearSelection();
    window.select(row);
    // With the station's row selected its folder is revealed; with a song's row, that song.
    // select() only adds, so the selection is cleared in between.
    window.controller->reveal();
    window.view().clearSelection();
    window.select(model.index(1, 0, row));
    window.controller->reveal();
    // A double-click on a song opens it, which is why `opened` has one entry while `revealed` has
    // two.
    window.controller->doubleClick();
    const QString first = QString::fromStdString(stationDir + "/incomplete/First Song.mp3");
    EXPECT_EQ(window.desktop.revealed, (QStringList{QString::fromStdString(stationDir), first}));
    EXPECT_EQ(window.desktop.opened, QStringList{first});

    // The first song is still selected from above, so Remove now has two songs to deal with: it
    // must delete the finished one and leave the one being written in its row and on disk.
    window.select(model.index(0, 0, row)); // the file being written
    window.controller->remove();
    ASSERT_EQ(model.rowCount(row), 1);
    EXPECT_EQ(window.text(0, 0, row), "Second Song.mp3");
    EXPECT_FALSE(QFile::exists(first));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(stationDir + "/incomplete/Second Song.mp3")));

    // Removing a recording station asks first; Cancel keeps it.
    const auto stream = window.controller->streams()[0];
    window.view().clearSelection();
    window.select(model.index(0, 0));
    EXPECT_TRUE(window.enabled("pf_pause"));
    EXPECT_FALSE(window.enabled("pf_record"));
    window.controller->remove();
    // The question is shown without blocking: remove() has returned, and the station goes only
    // when a button is pressed.
    QMessageBox* question = window.controller->confirmation();
    ASSERT_TRUE(question && question->isVisible());
    EXPECT_EQ(question->text(), QString::fromUtf8("Remove \u201c%1\u201d While It Records?").arg(window.text(0, 0)))
        << "the question names the station";
    EXPECT_EQ(question->defaultButton(), question->button(QMessageBox::Cancel)) << "Enter keeps the station";
    question->button(QMessageBox::Cancel)->click();
    EXPECT_EQ(model.rowCount(), 1);
    // "Don't ask again" and Remove: it goes, its recording stops, and the next time nothing asks.
    window.controller->remove();
    // Fetched again, because the second removal raises a question of its own and the earlier
    // pointer belongs to the one already answered.
    question = window.controller->confirmation();
    ASSERT_TRUE(question);
    question->checkBox()->setChecked(true);
    // The accepting button has its own wording and is no standard button, so it is found by its
    // role. A changed label does not break this.
    for (QAbstractButton* button : question->buttons())
        if (question->buttonRole(button) == QMessageBox::AcceptRole)
            button->click();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(window.defaults.objectForKey("askBeforeRemovingRecording").toBool());
    // A missing value also reads as false, so the line above alone would not show that the answer
    // was stored. This one does.
    EXPECT_TRUE(window.defaults.objectForKey("askBeforeRemovingRecording").isValid());
    // The test's own pointer keeps the stream alive after its row is gone, so the end of its
    // recording can still be waited for.
    EXPECT_TRUE(stream->waitUntilStopped(std::chrono::seconds(10)));
    stop = true;
}

// Tab goes from the station list through the toolbar's buttons and back: every control of the
// window can be reached without the mouse.
// The player bar: Space plays the selected station, listened to and not recorded, its name and
// song shown and its Keep buttons enabled; Space again stops it, and the station with it. With
// no sound server, the bar says so and a recording station records on.
TEST(Controller, ThePlayerBarPlaysTheSelectedStationAndSaysWhenThereIsNoSound) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    testsupport::PacedStation station(window.home.path());
    window.controller->addStationWithServerURL(QString::fromStdString(station.url()));
    QMainWindow* main = window.controller->window();
    main->show();
    main->activateWindow();
    // Simulated keys go by focus, and focus needs an active window; without this wait the Space
    // key below could be lost.
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    window.select(window.model().index(0, 0));
    window.view().setFocus();
    StationList& list = *window.controller->stationList();
    auto* bar = window.controller->playerBar();
    const auto label = [&](const char* name) { return bar->findChild<QLabel*>(name)->text(); };
    const auto button = [&](const char* name) { return bar->findChild<QToolButton*>(name); };
    {
        // The sound server lives just inside this block. When the block ends it is gone, and the
        // variable is then pointed at a socket where nobody listens, to get the case without
        // sound.
        testsupport::SoundServer sound(window.home.file("pulse"));
        ::setenv("PULSE_SERVER", sound.address().c_str(), 1);
        QTest::keyClick(&window.view(), Qt::Key_Space);
        // Waits until sound is really being played, since the name and the song shown can be right
        // while nothing is heard.
        ASSERT_TRUE(testsupport::waitUntil([&] { return list.playerStatus().sounding; }, 15000));
        ASSERT_TRUE(testsupport::waitUntil([&] { return label("playerSong") == "Artist - Paced"; }, 15000));
        EXPECT_EQ(label("playerStation"), "Paced FM");
        EXPECT_EQ(button("playerPlay")->text(), "Stop");
        EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "Listening");
        ASSERT_TRUE(button("playerKeep")->isEnabled());
        // Keep is pressed while the song plays, so the message can only promise. The song is
        // written when it ends, or, as here, when listening stops, and then the text begins with
        // "Saved".
        button("playerKeep")->click();
        EXPECT_EQ(label("playerMessage"), "\u201c"
                                          "Artist - Paced\u201d will be saved into the station's folder when it ends.");
        QTest::keyClick(&window.view(), Qt::Key_Space);
        EXPECT_EQ(button("playerPlay")->text(), "Play");
        EXPECT_EQ(label("playerStation"), "Not playing");
        // The station was running for the player alone, so stopping the player must end the stream
        // too. In the second half it was started by Record and has to go on.
        ASSERT_TRUE(testsupport::waitUntil([&] { return !list.isRecording(0); }))
            << "the station stops with the player";
        // Asked for, the song playing was kept with what there was of it.
        ASSERT_TRUE(testsupport::waitUntil([&] { return label("playerMessage").startsWith("Saved"); }));
    }
    ::setenv("PULSE_SERVER", ("unix:" + window.home.file("no-sound")).c_str(), 1);
    window.controller->record();
    ASSERT_TRUE(testsupport::waitUntil([&] { return list.isRecording(0); }));
    QTest::keyClick(&window.view(), Qt::Key_Space);
    // Play was accepted, and the missing sound server is reported later through the player's
    // status, so the problem is waited for and not expected at once.
    ASSERT_TRUE(testsupport::waitUntil([&] { return list.playerStatus().problem.has_value(); }, 15000));
    ::unsetenv("PULSE_SERVER");
    EXPECT_EQ(label("playerMessage"), "No sound: Aircask could not reach the desktop's sound server (PulseAudio or "
                                      "PipeWire). The station is still being recorded.");
    // After the failure the button offers Play again, so the user can retry once there is sound,
    // and the recording is untouched.
    EXPECT_EQ(button("playerPlay")->text(), "Play");
    EXPECT_TRUE(list.isRecording(0));
    // The served station was declared after the window and is therefore destroyed before it. The
    // window's own clean-up would come too late, so the recording is ended here.
    window.controller->pause(); // before the station goes
    ASSERT_TRUE(testsupport::waitUntil([&] { return !list.isRecording(0); }));
    station.server.stopAccepting();
}

TEST(Controller, TabReachesEveryControl) {
    Window window;
    QMainWindow* main = window.controller->window();
    main->show();
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main));
    window.select(window.model().index(0, 0)); // a station: Record, Remove and Reveal are enabled
    window.view().setFocus();
    ASSERT_EQ(QApplication::focusWidget(), &window.view());
    QStringList reached;
    // The bound keeps the test from running on for good if focus goes round without coming back to
    // the list; the loop normally ends when it does come back.
    for (int i = 0; i < 15 && reached.size() < 15; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus);
        // Toolbar buttons are named by their action, the player's own buttons by their text, and
        // other controls by their accessible name; a control without one would appear as an empty
        // entry. Pause is missing from the expected list because a disabled button takes no focus.
        if (auto* button = qobject_cast<QToolButton*>(focus))
            reached << (button->defaultAction() ? button->defaultAction()->text() : button->text());
        else if (focus == &window.view())
            break;
        else
            reached << focus->accessibleName();
    }
    // The player bar beneath the list (its Keep buttons wait for a station played), then the toolbar.
    EXPECT_EQ(reached, (QStringList{"Play", "Mute", "Volume", "Record", "Add", "Find Station", "Remove", "Reveal"}));
    EXPECT_EQ(QApplication::focusWidget(), &window.view()) << "Tab comes back to the list";
}

TEST(Controller, CommandsWithNothingSelectedChangeNothing) {
    // The six first-start stations are present and unselected, so a command that fell back to the
    // first row would be noticed: a stream would run, a row would vanish or a folder would be
    // revealed.
    Window window;
    window.controller->record();
    window.controller->pause();
    window.controller->remove();
    window.controller->reveal();
    window.controller->doubleClick();
    EXPECT_EQ(window.model().rowCount(), 6);
    EXPECT_TRUE(window.desktop.revealed.isEmpty());
    for (const auto& stream : window.controller->streams())
        EXPECT_FALSE(stream->isRunning());
}

TEST(Controller, ClosingTheWindowStoresTheStationsAndTheDownloadFolderIsRemade) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    window.controller->addStationWithPlaylistURL("http://x/a.pls");
    window.controller->renameStation(window.controller->stationList()->station(0).id, "Named By Its Server");
    // Choosing a folder (or cancelling) makes no station folders: a station makes its own when it
    // first records.
    window.controller->downloadFolderChosen(QString());
    // A null path is what a cancelled folder dialog gives: the old folder stays in use, and no
    // folder is made for the station.
    EXPECT_FALSE(QDir(QString::fromStdString(window.home.file("Music/Named By Its Server"))).exists());
    const QString other = QString::fromStdString(window.home.file("Other"));
    QDir().mkpath(other);
    window.controller->downloadFolderChosen(other);
    EXPECT_EQ(QDir(other).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{});
    // Nothing is recording, so the window closes without a question and stores the stations on the
    // way.
    window.controller->window()->close();
    platform::UserDefaults reread(QString::fromStdString(window.home.file("Aircask.conf")));
    const auto stations = reread.arrayForKey("stations");
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].at("stationName"), "Named By Its Server");
    EXPECT_EQ(reread.stringForKey("downloadPath"), other);
}

// The About box's links open the desktop's browser and mail program, and Close closes it; Help >
// Aircask Help (F1) hands the help page to the browser, or shows it in a window of its own when
// no browser takes it.
TEST(Controller, AboutAndHelp) {
    Window window;
    window.controller->about();
    QDialog* about = window.controller->aboutPanel();
    EXPECT_TRUE(about->isVisible());
    // The order of the names is the order of the recorded addresses, so the third is the mail link
    // that the checks below read.
    for (const char* name : {"brindle", "support", "email"}) {
        auto* link = about->findChild<QPushButton*>(name);
        EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor) << name << " does not look like a link";
        link->click();
    }
    ASSERT_EQ(window.desktop.urls.size(), 3);
    EXPECT_TRUE(window.desktop.urls[2].startsWith("mailto:"));
    // The subject carries the program's version, taken from the same constant as the build, so it
    // needs no change for a new version.
    EXPECT_TRUE(window.desktop.urls[2].endsWith(QString("?subject=Aircask(%1)").arg(platform::aircaskVersion)));
    // The licence and the free software it is built on, as Discwell's About says them.
    EXPECT_TRUE(about->findChild<QLabel*>("licence")->text().contains("GNU General Public License"));
    EXPECT_TRUE(about->findChild<QLabel*>("credits")->text().contains("FFmpeg"));
    about->findChild<QDialogButtonBox*>("buttons")->button(QDialogButtonBox::Ok)->click();
    EXPECT_FALSE(about->isVisible());

    // The help item is found by walking the menus as a user would see them, so this also checks
    // its place and its wording.
    QAction* help = nullptr;
    for (QAction* menu : window.controller->window()->menuBar()->actions())
        if (menu->text() == "&Help")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Aircask Help")
                    help = item;
    ASSERT_TRUE(help);
    EXPECT_EQ(help->shortcut(), QKeySequence(QKeySequence::HelpContents));
    help->trigger();
    ASSERT_EQ(window.desktop.opened.size(), 1);
    EXPECT_TRUE(window.desktop.opened[0].endsWith("/help.html"));
    // The path handed over must be a file that can be read and is the help page, not just a name
    // with the right ending.
    EXPECT_TRUE(testsupport::readFile(window.desktop.opened[0].toStdString()).find("Aircask Help") !=
                std::string::npos);
    EXPECT_EQ(window.controller->helpWindow(), nullptr) << "the browser took it";
    // From here the desktop takes nothing, so the same menu item has to fall back to the program's
    // own window, which did not exist until now.
    window.desktop.handles = false; // no browser
    help->trigger();
    ASSERT_TRUE(window.controller->helpWindow());
    EXPECT_TRUE(window.controller->helpWindow()->isVisible());
    EXPECT_TRUE(
        window.controller->helpWindow()->findChild<QTextBrowser*>("helpText")->toPlainText().contains("Add a station"));
}

// On a German desktop the window speaks German: its menus, its columns, Qt's own buttons, a
// refused address and the help page; a size is written as the locale writes it.
TEST(Controller, SpeaksTheDesktopsLanguage) {
    // Set before the window is made, because the texts are fetched while it is built, and declared
    // first so that it stays in force until the window is gone.
    testsupport::Speaking german("de_DE.UTF-8");
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    QStringList menus;
    for (QAction* menu : window.controller->window()->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&Datei", "&Steuerung", "&Bearbeiten", "&Ansicht", "&Hilfe"}));
    EXPECT_EQ(window.model().headerData(ControllerDataSource::ColBytes, Qt::Horizontal, Qt::DisplayRole).toString(),
              "Gr\u00f6\u00dfe");
    window.controller->add();
    window.controller->addressField()->setText("http://x/my station");
    window.controller->endSheet();
    const auto messages = window.controller->window()->findChildren<QMessageBox*>();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0]->windowTitle(), "Adresse nicht verwendbar");
    // German quotation marks open low and close high, so the marks belong to the translated text
    // and are not put around the address by code.
    EXPECT_TRUE(messages[0]->text().startsWith("\u201ehttp://x/my station\u201c kann keine Senderadresse sein"))
        << messages[0]->text().toStdString();
    // Collects the Cancel button of every button box under the window. Its text is Qt's own, so it
    // is German only if Qt's translations were loaded too; it may come with or without the & that
    // marks its shortcut key.
    QStringList buttons;
    for (auto* box : window.controller->window()->findChildren<QDialogButtonBox*>())
        if (auto* cancel = box->button(QDialogButtonBox::Cancel))
            buttons << cancel->text();
    EXPECT_TRUE(buttons.contains("&Abbrechen") || buttons.contains("Abbrechen")) << buttons.join(", ").toStdString();
    // Sizes count in powers of 1000 and use the locale's decimal sign: 4,100,000 bytes is 4.1 MB,
    // written with a comma in German.
    EXPECT_EQ(platform::sizeText(4100000), "4,1 MB");
    for (QAction* menu : window.controller->window()->menuBar()->actions())
        if (menu->text() == "&Hilfe")
            for (QAction* item : menu->menu()->actions())
                if (item->text() == "Aircask-Hilfe")
                    item->trigger();
    ASSERT_EQ(window.desktop.opened.size(), 1);
    EXPECT_TRUE(window.desktop.opened[0].endsWith("/help.de.html"));
    EXPECT_NE(testsupport::readFile(window.desktop.opened[0].toStdString()).find("Aircask-Hilfe"), std::string::npos);
}

// A home folder as a fresh account has it: HOME and the configuration folder (where the user's
// folder names would be) point at an empty folder while it lives.
struct FreshHome {
    testsupport::TempDir dir;
    // Initialised before the constructor's body runs, so these hold the values from before the
    // change.
    QByteArray previousHome = qgetenv("HOME");
    QByteArray previousConfig = qgetenv("XDG_CONFIG_HOME");
    FreshHome() {
        qputenv("HOME", QByteArray::fromStdString(dir.path()));
        qputenv("XDG_CONFIG_HOME", QByteArray::fromStdString(dir.file(".config")));
    }
    ~FreshHome() {
        qputenv("HOME", previousHome);
        qputenv("XDG_CONFIG_HOME", previousConfig);
    }
};

TEST(Controller, AFirstRunRecordsIntoAMusicFolderItMakes) {
    FreshHome home;
    testsupport::TempDir settings;
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    // Window is not used here, because it makes the music folder and sets the download path
    // itself, which is just what this test must leave undone. The settings lie in a folder of
    // their own, outside the empty home.
    platform::UserDefaults defaults(QString::fromStdString(settings.file("Aircask.ini")));
    defaults.setArray("stations", {});
    defaults.setObject("cutWindowBefore", 0);
    defaults.setObject("cutWindowAfter", 0);
    RecordingDesktop desktop;
    Controller controller(defaults, desktop);
    controller.awakeFromNib(false);
    const QString music = QString::fromStdString(home.dir.file("Music"));
    EXPECT_EQ(controller.downloadPath(), music);
    // Starting the window must not make the folder. It appears with the first recording, as the
    // last check shows.
    ASSERT_FALSE(QDir(music).exists());
    controller.addStationWithServerURL("127.0.0.1:" + QString::number(station->port()) + "/");
    controller.tableView()->selectionModel()->select(controller.dataSource()->index(0, 0),
                                                     QItemSelectionModel::Select | QItemSelectionModel::Rows);
    controller.record();
    const auto stream = controller.streams()[0];
    // Waits for bytes in the first file and not just for its entry, since the entry may be listed
    // before any audio is written. On failure the stream's own problem is printed.
    EXPECT_TRUE(waitUntil([&] { return stream->files().size() >= 1 && stream->files()[0].bytes > 0; }, 10000))
        << (stream->problem() ? logText(*stream->problem()) : "no file");
    stream->pause();
    stop = true;
    ASSERT_TRUE(stream->waitUntilStopped(std::chrono::seconds(10)));
    EXPECT_TRUE(QFile::exists(music + "/Loopback FM/incomplete/First Song.mp3"));
}

// Whether no file can be made in the folder by this process (root may write where the mode bits
// say no, but not into the system's own folders).
bool closedToThisUser(const QString& folder) {
    // mkstemp() writes the chosen name over the X's in place, so it needs a buffer that can be
    // changed; afterwards the same string names the file to delete.
    std::string probe = folder.toStdString() + "/probe-XXXXXX";
    const int fd = ::mkstemp(probe.data());
    if (fd == -1)
        return true;
    ::close(fd);
    ::unlink(probe.c_str());
    return false;
}

TEST(Controller, AFolderThatCannotBeWrittenIsRefusedWithItsPath) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    const QString before = window.controller->downloadPath();
    // A folder the program may not write into: read-only for this user, or one of the system's.
    const QString readOnly = QString::fromStdString(window.home.file("read-only"));
    QDir().mkpath(readOnly);
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString blocked = QString::fromStdString(window.home.file("a-file"));
    // An ordinary file where a folder would have to be: making `inside` beneath it fails with
    // another reason than missing permission.
    testsupport::writeFile(blocked.toStdString(), "");
    struct Case {
        QString folder;
        QString reason;
    } cases[] = {
        {closedToThisUser(readOnly) ? readOnly : QString("/sys"), "(Permission denied)"},
        {blocked + "/inside", "(Not a directory)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder.toStdString());
        if (c.reason == "(Permission denied)" && !closedToThisUser(c.folder))
            GTEST_SKIP() << "no folder here is closed to this user";
        window.controller->downloadFolderChosen(c.folder);
        // The message may come a moment after the choice, so it is waited for, and the pointer
        // found by the condition is kept for the checks.
        QMessageBox* message = nullptr;
        ASSERT_TRUE(
            waitUntil([&] { return (message = window.controller->window()->findChild<QMessageBox*>()); }, 2000));
        EXPECT_TRUE(message->text().contains(c.folder)) << message->text().toStdString();
        EXPECT_TRUE(message->text().contains(c.reason)) << message->text().toStdString();
        // Deleted at once and not just closed, so that the search in the next case cannot find
        // this message again.
        delete message;
        EXPECT_EQ(window.controller->downloadPath(), before) << "a folder that cannot be used was taken";
    }
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

TEST(Controller, AStationThatGoesAwayShowsItIsReconnecting) {
    // The station sends a song and closes; it never accepts another connection.
    LoopbackServer station([](int fd) {
        // The handler returns after one title and 64 more bytes, which ends the connection while
        // the song is still playing.
        LoopbackServer::readUntil(fd, "\r\n\r\n");
        std::string meta = "StreamTitle='Song';";
        meta.resize(32, '\0');
        LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Gone FM\r\nicy-metaint:64\r\n\r\n" + std::string(64, 'a') +
                                        std::string(1, '\x02') + meta + std::string(64, 'b'));
    });
    Window window(noStationsAndNoCutWindow);
    window.controller->addStationWithServerURL("127.0.0.1:" + QString::number(station.port()) + "/");
    window.select(window.model().index(0, 0));
    window.controller->record();
    // Filled inside the condition, so the text compared below is the very one that ended the wait
    // and not one from a later attempt with a higher number.
    QString comment;
    EXPECT_TRUE(waitUntil(
        [&] {
            window.controller->_update();
            comment = window.text(0, ControllerDataSource::ColComment);
            return comment.startsWith("Reconnecting");
        },
        10000));
    EXPECT_EQ(comment, QString::fromUtf8("Reconnecting (attempt 1)… Station closed the connection"));
    EXPECT_EQ(window.model().index(0, ControllerDataSource::ColComment).data(Qt::ToolTipRole).toString(), comment)
        << "a comment cut short in the column is whole in its tooltip";
    // Reconnecting shares status 1, the one drawn as an arrow, and the words beside it tell the
    // attempt.
    EXPECT_EQ(window.model().index(0, ControllerDataSource::ColStatus).data(ControllerDataSource::StatusRole), 1);
    EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "Reconnecting (1)");
    window.controller->pause();
    ASSERT_TRUE(window.controller->streams()[0]->waitUntilStopped(std::chrono::seconds(10)));
    window.controller->_update();
    EXPECT_EQ(window.text(0, ControllerDataSource::ColComment), "") << "a stop ends the reconnecting";
    EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "Paused");
}

// Each kind of failure reads the same in the window (the station's comment) as from aircask
// record (its error line): both show the stream's own words.
TEST(Controller, EveryKindOfFailureReadsTheSameInTheWindowAndFromAircaskRecord) {
    // Makes a server that sends one fixed reply. It takes two connections, one for the window and
    // one for the command run afterwards. The reply is copied into the handler, which outlives
    // this call.
    const auto answering = [](std::string reply) {
        return std::make_unique<LoopbackServer>(
            [reply](int fd) {
                LoopbackServer::readUntil(fd, "\r\n\r\n");
                LoopbackServer::sendAll(fd, reply);
            },
            2);
    };
    const auto notFound = answering("HTTP/1.0 404 Not Found\r\nContent-Type: text/html\r\n\r\n<html></html>");
    const auto notAudio = answering("HTTP/1.0 200 OK\r\nContent-Type: text/html\r\n\r\n<html></html>");
    // Plain HTTP where TLS is asked for: the handshake fails.
    const auto notSecure = std::make_unique<LoopbackServer>(
        [](int fd) { LoopbackServer::sendAll(fd, "HTTP/1.0 400 Bad Request\r\n\r\n"); }, 2);
    int nobody = 0;
    {
        // Borrows a free port and gives it up when the block ends, so connecting to that number is
        // refused because nobody listens there.
        LoopbackServer closed([](int) {}, 0);
        nobody = closed.port();
    }
    const auto local = [](int port) { return "http://127.0.0.1:" + std::to_string(port) + "/"; };
    const struct Case {
        const char* what;
        std::string address;
        // Just the beginning is given, because what follows may hold the system's own wording.
        // That the window and the command agree is checked on the whole text further down.
        const char* start; // of the words both show
    } cases[] = {
        {"refused", local(nobody), "The station refused the connection ("},
        {"host not found", "http://no-such-host.invalid/", "The station's server could not be found ("},
        {"HTTP status", local(notFound->port()), "The station answered \u201cHTTP/1.0 404 Not Found\u201d"},
        {"not audio", local(notAudio->port()), "This station sends text/html, which Aircask cannot record"},
        {"TLS", "https://127.0.0.1:" + std::to_string(notSecure->port()) + "/", "No secure connection to 127.0.0.1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Window window(noStationsAndNoCutWindow);
        window.controller->addStationWithServerURL(QString::fromStdString(c.address));
        window.select(window.model().index(0, 0));
        window.controller->record();
        QString shown;
        // Waits for both the error state and a text, because the shown words are what the
        // command's output is compared with.
        ASSERT_TRUE(waitUntil(
            [&] {
                window.controller->_update();
                shown = window.text(0, ControllerDataSource::ColComment);
                return window.controller->streams()[0]->state() == Stream::Error && !shown.isEmpty();
            },
            10000));
        EXPECT_TRUE(shown.startsWith(c.start)) << shown.toStdString();
        EXPECT_EQ(window.text(0, ControllerDataSource::ColStatus), "Error");
        EXPECT_EQ(window.model().index(0, ControllerDataSource::ColStatus).data(ControllerDataSource::StatusRole), 4);

        // The command gets a home folder of its own, so none of the window's settings can
        // influence what it says.
        testsupport::TempDir home;
        const auto command = testsupport::runProcess({testsupport::buildTree() + "/bin/aircask", "record", c.address},
                                                     testsupport::firstRunEnvironment(home.path()));
        EXPECT_EQ(command.status, 1);
        // The text from the window must stand between the error label and the end of the line, so
        // an extra word on either side makes the test fail.
        EXPECT_NE(command.err.find(": Error: " + shown.toStdString() + "\n"), std::string::npos)
            << "the window shows: " << shown.toStdString() << "\naircask record said: " << command.err;
    }
}

} // namespace

namespace {

// The texts of a menu's enabled actions.
QStringList enabledItems(const QMenu* menu) {
    // Reads the actions without opening the menu. The order of the menu is kept, so the callers
    // compare it together with the choice of items.
    QStringList items;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator() && action->isEnabled())
            items << action->text();
    return items;
}

TEST(Controller, WhileRecordingTheStatusTellsAndMenusAndQuittingKnowIt) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    Window window(noStationsAndNoCutWindow);
    const QModelIndex row = recordTheStation(window, *station);
    ASSERT_TRUE(row.isValid());
    window.controller->_update();
    const QString tip = window.model().index(0, ControllerDataSource::ColStatus).data(Qt::ToolTipRole).toString();
    // The state, the song being written, the bit rate and the time recording.
    const QString written = window.text(0, 0, row);
    // The ending has four characters, which is what the expected tooltip takes off: "Second
    // Song.mp3" is shown as "Second Song".
    ASSERT_TRUE(written.endsWith(".mp3"));
    // The last digit of the time is left open, so the check holds for the first ten seconds of the
    // recording and does not depend on how fast the songs came.
    EXPECT_TRUE(tip.startsWith(
        QString::fromUtf8("Recording \u00b7 \u201c%1\u201d \u00b7 128 kbit/s \u00b7 recording for 0:00:0")
            .arg(written.chopped(4))))
        << tip.toStdString();
    // The time goes on between refreshes of the row.
    testsupport::spin(1100);
    window.controller->_update();
    const QString later = window.model().index(0, ControllerDataSource::ColStatus).data(Qt::ToolTipRole).toString();
    // More than a second has passed since the first look, so a tooltip still ending in 0:00:00
    // would mean that the time was fixed when the row was first filled.
    EXPECT_FALSE(later.endsWith("0:00:00")) << later.toStdString();
    // The toolbar shows the selected station's state: Record pressed, Pause to hand.
    const auto* record = window.controller->toolbarDelegate()->itemWithIdentifier("pf_record");
    // The pressed look tells that the station is recording; the button is disabled as well, since
    // recording cannot be started twice.
    EXPECT_TRUE(record->isChecked());
    EXPECT_FALSE(record->isEnabled());
    EXPECT_TRUE(window.enabled("pf_pause"));

    window.controller->window()->resize(820, 420);
    EXPECT_TRUE(testsupport::saveScreenshot(window.controller->window(),
                                            QString::fromStdString(testsupport::buildTree()), "aircask-window"));
    // A recording station can be paused, or watched for the wish list instead.
    std::unique_ptr<QMenu> stationMenu(window.controller->contextMenuFor(row));
    // Record is missing from the enabled items because the station is recording already. The menu
    // is built for the test to own and is not shown.
    EXPECT_EQ(enabledItems(stationMenu.get()), (QStringList{"Watch for Wishes", "Pause", "Edit Station...",
                                                            "Schedule...", "Reveal in File Manager", "Remove"}));
    // A song's menu; the one being written cannot go to the trash, a finished one can.
    std::unique_ptr<QMenu> current(window.controller->contextMenuFor(window.model().index(0, 0, row)));
    EXPECT_EQ(enabledItems(current.get()), (QStringList{"Open", "Reveal in File Manager"}));
    // Songs are listed newest first, so row 1 is the finished one.
    const QModelIndex older = window.model().index(1, 0, row);
    // The path is taken before the item is triggered, because the row and its entry are gone
    // afterwards.
    const QString olderPath = QString::fromStdString(window.controller->dataSource()->fileForIndex(older)->path);
    std::unique_ptr<QMenu> song(window.controller->contextMenuFor(older));
    EXPECT_EQ(enabledItems(song.get()), (QStringList{"Open", "Reveal in File Manager", "Move to Trash"}));
    // Triggers the last item, which the comparison above has just shown to be Move to Trash.
    song->actions().last()->trigger();
    EXPECT_FALSE(QFile::exists(olderPath));
    EXPECT_EQ(window.model().rowCount(row), 1);

    // Quitting while recording asks first; Cancel keeps the window, Quit closes it.
    EXPECT_FALSE(window.controller->window()->close());
    // The refused close leaves a question open and the window in place; the decision comes later
    // from its buttons.
    QMessageBox* question = window.controller->confirmation();
    ASSERT_TRUE(question && question->isVisible());
    EXPECT_EQ(question->text(), "Quit While Recording?");
    EXPECT_TRUE(testsupport::titleFits(question));
    question->button(QMessageBox::Cancel)->click();
    EXPECT_TRUE(window.controller->window()->isVisible());
    // Closed a second time, now answered with the accepting button, which is found by its role
    // since it has its own label.
    window.controller->window()->close();
    question = window.controller->confirmation();
    ASSERT_TRUE(question);
    for (QAbstractButton* button : question->buttons())
        if (question->buttonRole(button) == QMessageBox::AcceptRole)
            button->click();
    EXPECT_FALSE(window.controller->window()->isVisible());
    stop = true;
}

TEST(Controller, TheAddSheetTakesTypingAndOnlyAddresses) {
    Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
    // Taken once and used through all openings, so the sheet must be one lasting object. A sheet
    // built anew each time would leave this pointer behind.
    auto* ok = window.controller->createSheet()->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // Opened and cancelled three times: the cursor must be in the address field and OK disabled at
    // each opening, not just at the first one.
    for (int opening = 1; opening <= 3; ++opening) {
        window.controller->add();
        EXPECT_EQ(window.controller->createSheet()->focusWidget(), window.controller->addressField())
            << "opening " << opening;
        EXPECT_FALSE(ok->isEnabled());
        window.controller->cancelSheet();
    }
    window.controller->add();
    const struct {
        const char* address;
        bool usable;
    } cases[] = {{"not a url", false},     {"ftp://example.org/", false},
                 {"http://", false},       {"https://example.org/a", true},
                 {"http://x/a.pls", true}, {"http://x/a b.pls", false}};
    // OK follows the text as it changes. Refused are text that is no address, a scheme other than
    // http or https, an address without a host, and one with a blank in it.
    for (const auto& c : cases) {
        window.controller->addressField()->setText(c.address);
        EXPECT_EQ(ok->isEnabled(), c.usable) << c.address;
    }
    window.controller->addressField()->setText("not a url");
    // Called directly, as the disabled OK button cannot be pressed. The check must be made here
    // too, because the button's state alone does not protect the list.
    window.controller->endSheet();
    EXPECT_EQ(window.model().rowCount(), 0) << "nothing added";
}

TEST(Controller, SongsOfEarlierRunsAreListedNewestFirstAtStart) {
    Window window([](platform::UserDefaults& d) {
        d.setArray("stations", {{{"serverURL", "http://x/"}, {"stationName", "Old FM"}}});
    });
    // (a first window made nothing; a second start finds what a recording left)
    const std::string folder = window.home.file("Music/Old FM");
    QDir().mkpath(QString::fromStdString(folder + "/incomplete"));
    // This file gets a time one hour back, since two files written one after the other could bear
    // the same time and leave their order to chance.
    testsupport::writeFile(folder + "/Older.mp3", "1");
    std::filesystem::last_write_time(folder + "/Older.mp3",
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    // The newer song lies in the folder for incomplete ones, so the list must gather both folders
    // and sort them together, not one after the other.
    testsupport::writeFile(folder + "/incomplete/Newer.mp3", "22");
    // The first controller goes before the second is made, so two of them do not share the
    // settings and desktop at the same time.
    window.controller.reset();
    window.controller = std::make_unique<Controller>(window.defaults, window.desktop);
    window.controller->awakeFromNib(false);
    const QModelIndex row = window.model().index(0, 0);
    ASSERT_EQ(window.model().rowCount(row), 2);
    EXPECT_EQ(window.text(0, 0, row), "Newer.mp3");
    EXPECT_EQ(window.text(1, 0, row), "Older.mp3");
}

// The visible message about a hand-off the desktop did not take, if any.
QMessageBox* handOffFailure() {
    // Searches all the program's widgets, so it does not matter which window the message belongs
    // to. The name sets it apart from other messages, and the visible check skips one that was
    // closed but still exists.
    for (QWidget* widget : QApplication::allWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(widget);
            box && box->objectName() == "handOffFailure" && box->isVisible())
            return box;
    return nullptr;
}

TEST(Controller, WhatTheDesktopDoesNotTakeIsToldInAMessage) {
    Window window;
    window.desktop.handles = false;
    window.controller->about();
    window.controller->aboutPanel()->findChild<QPushButton*>("support")->click();
    QMessageBox* message = handOffFailure();
    ASSERT_TRUE(message);
    EXPECT_TRUE(message->text().contains("https://aircask.example.org/forum/")) << message->text().toStdString();
    // Closed so that a later search for a visible message does not find this one.
    message->close();
}

// Open on a song that no program opens says so; the desktop's opener (xdg-open) answers late,
// and its answer is what counts: 0 when a program took the song, 3 or 4 when none could.
TEST(Controller, OpenOnASongThatNothingOpensSaysSo) {
    Window window([](platform::UserDefaults& d) {
        d.setArray("stations", {{{"serverURL", "http://one.example/"}, {"stationName", "Night Owl Radio"}}});
    });
    // The name of the folder is the station's stored name, which is how the song is found for that
    // station without a recording.
    const std::string song = window.home.file("Music/Night Owl Radio/Owl - Hoot.mp3");
    std::filesystem::create_directories(window.home.file("Music/Night Owl Radio"));
    testsupport::writeFile(song, "ID3");
    window.controller->downloadFolderChosen(QString()); // lists the songs there
    const QModelIndex station = window.model().index(0, 0);
    ASSERT_EQ(window.model().rowCount(station), 1);
    window.desktop.handles = false;
    window.select(window.model().index(0, 0, station));
    window.controller->doubleClick();
    // The recording desktop refuses at once, so the message is there without waiting.
    QMessageBox* message = handOffFailure();
    ASSERT_TRUE(message);
    EXPECT_EQ(message->text(), QString::fromStdString("No program could open " + song + "."));
    message->close();

    // The desktop's own opener, as a script that answers as xdg-open does.
    testsupport::TempDir bin;
    const QByteArray path = qgetenv("PATH");
    // Put in front of the old search path, so the script below is found before a real opener,
    // while echo and the shell are still found as usual.
    qputenv("PATH", QByteArray::fromStdString(bin.path()) + ":" + path);
    for (const int answer : {3, 0}) {
        SCOPED_TRACE(answer);
        // The script notes the path it was given and exits with the status under test: 3 stands
        // for a song no program took, 0 for one that was opened.
        testsupport::writeFile(bin.file("xdg-open"), "#!/bin/sh\necho \"$1\" > \"" + bin.file("asked") + "\"\nexit " +
                                                         std::to_string(answer) + "\n");
        std::filesystem::permissions(bin.file("xdg-open"), std::filesystem::perms::owner_all);
        // Removed in each round, or the wait below would be satisfied by the file of the round
        // before.
        std::filesystem::remove(bin.file("asked"));
        bool failed = false;
        // The real desktop this time, not the recording one, so that the program is really started
        // and its exit status read.
        platform::Desktop desktop;
        desktop.openSong(QString::fromStdString(song), [&] { failed = true; });
        EXPECT_TRUE(waitUntil([&] { return std::filesystem::exists(bin.file("asked")); }, 5000));
        // The file shows that the script ran, not that its status has come back. Running the event
        // loop for 300 ms gives the callback time to come, which matters most for status 0, where
        // the right result is that nothing happens.
        testsupport::spin(300);
        EXPECT_EQ(failed, answer != 0);
        EXPECT_EQ(testsupport::readFile(bin.file("asked")), song + "\n");
    }
    qputenv("PATH", path);
}

} // namespace

// The directory on loopback: "jazz" finds the scripted station and a FLAC one, "polka" nothing,
// "broken" a 500 and "slow" no answer at all.
TEST(Controller, FindStationSearchesTheDirectoryAndAddsOrRecordsWhatItFinds) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    const std::string address = "http://127.0.0.1:" + std::to_string(station->port()) + "/";
    const std::string jazzId = "960e57c5-0601-11e8-ae97-52543be04c81";
    testsupport::HttpServer directory(
        [&](const std::string& target) {
            using Reply = testsupport::HttpServer::Reply;
            // rfind() with position 0 asks whether the target starts with this text, so the
            // further search options may vary.
            if (target.rfind("/json/stations/search?name=jazz&", 0) == 0)
                return Reply(200, R"([{"stationuuid":")" + jazzId + R"(","name":"Jazz FM Night","url":")" + address +
                                      R"(","tags":"jazz,smooth jazz","countrycode":"DE","codec":"MP3","bitrate":128},
                  {"stationuuid":"a3b1c2d4-0000-4000-8000-000000000003","name":"Lossless Jazz",
                   "url":"https://flac.example.org/s","countrycode":"NL","codec":"FLAC","bitrate":0}])");
            // Compared whole, since this request has no options. It is how the directory is told
            // that a station was chosen.
            if (target == "/json/url/" + jazzId)
                return Reply(200, R"({"ok":true,"message":"retrieved station url","url":")" + address + "\"}");
            if (target.rfind("/json/stations/search?name=broken&", 0) == 0)
                return Reply(500, "Internal Server Error");
            if (target.rfind("/json/stations/search?name=slow&", 0) == 0)
                return Reply(200, "", "", true);
            return Reply(200, "[]");
        },
        5);
    Window window([&](platform::UserDefaults& d) {
        noStationsAndNoCutWindow(d);
        d.setObject(settingsKey::stationDirectory, QString::fromStdString(directory.base()));
    });
    window.controller->findStation();
    FindStation& find = *window.controller->findStationSheet();
    ASSERT_TRUE(find.dialog()->isVisible());
    EXPECT_TRUE(directory.requests().empty()) << "the directory was asked before a search";
    // Types the name, clicks Search and waits. That the search is running right after the click
    // shows that it does not block the window; the result says whether it ended in time.
    const auto searchFor = [&](const char* name) {
        find.nameField()->setText(name);
        QTest::mouseClick(find.searchButton(), Qt::LeftButton);
        EXPECT_TRUE(find.searching());
        return waitUntil([&] { return !find.searching(); }, 10000);
    };

    ASSERT_TRUE(searchFor("jazz"));
    EXPECT_EQ(find.status()->text(), "2 stations found, the most voted first.");
    ASSERT_EQ(find.results()->topLevelItemCount(), 2);
    const auto cells = [&](int row) {
        QStringList texts;
        for (int column = 0; column < find.results()->columnCount(); ++column)
            texts << find.results()->topLevelItem(row)->text(column);
        return texts;
    };
    // The columns are name, country, format, tags and whether the station can be recorded. The
    // tags, sent with bare commas, are shown with a blank after each.
    EXPECT_EQ(cells(0), QStringList({"Jazz FM Night", "DE", "MP3 128 kbit/s", "jazz, smooth jazz", "Yes"}));
    // A bit rate of 0 means the directory does not know it, so the format is shown without a
    // number. The last column gives the reason and not just a no.
    EXPECT_EQ(cells(1), QStringList({"Lossless Jazz", "NL", "FLAC", "",
                                     "No: Aircask records MP3, AAC and Ogg stations, not FLAC"}));
    // A station that cannot be recorded may be selected to read about it, but neither Add nor
    // Record may be used on it.
    find.results()->setCurrentItem(find.results()->topLevelItem(1));
    EXPECT_FALSE(find.addButton()->isEnabled());
    EXPECT_FALSE(find.recordButton()->isEnabled());
    find.results()->setCurrentItem(find.results()->topLevelItem(0));
    ASSERT_TRUE(find.recordButton()->isEnabled());

    // Record: the station joins the list under the directory's name and records; the click counts.
    QTest::mouseClick(find.recordButton(), Qt::LeftButton);
    ASSERT_EQ(window.model().rowCount(), 1);
    EXPECT_EQ(window.text(0, ControllerDataSource::ColName), "Jazz FM Night");
    EXPECT_TRUE(waitUntil([&] { return window.controller->streams()[0]->state() == Stream::Recording; }, 10000));
    EXPECT_TRUE(waitUntil(
        [&] {
            // Works on a copy of the list of requests, since the server may add to it while it is
            // searched. The request is sent apart from the recording, so it is waited for.
            const auto asked = directory.requests();
            return std::any_of(asked.begin(), asked.end(), [&](const std::string& request) {
                return request.rfind("GET /json/url/" + jazzId + " ", 0) == 0;
            });
        },
        10000))
        << "the click was not counted";
    window.controller->_update();
    // The station sends the name Loopback FM once it is connected. The name from the directory
    // counts as given and has to win.
    EXPECT_EQ(window.text(0, ControllerDataSource::ColName), "Jazz FM Night") << "the server's name replaced it";
    // Add of a station already there chooses it again.
    QTest::mouseClick(find.addButton(), Qt::LeftButton);
    // The row count stays at 1: the station is recognised and not added a second time.
    EXPECT_EQ(window.model().rowCount(), 1);

    ASSERT_TRUE(searchFor("polka"));
    EXPECT_EQ(find.status()->text(), "No station in the directory matches “polka”.");
    EXPECT_EQ(find.results()->topLevelItemCount(), 0);
    EXPECT_FALSE(find.addButton()->isEnabled());

    find.nameField()->setText("jazz");
    ASSERT_TRUE(searchFor("broken"));
    EXPECT_EQ(find.status()->text(), "The station directory answered with the HTTP status 500.");

    find.nameField()->setText("slow");
    QTest::mouseClick(find.searchButton(), Qt::LeftButton);
    // The fifth request is the slow one, after the jazz search, its counted click, polka and
    // broken. Waiting for it makes sure that Cancel meets a search already under way at the
    // server.
    ASSERT_TRUE(waitUntil([&] { return directory.requests().size() >= 5; }, 10000));
    EXPECT_TRUE(find.cancelButton()->isEnabled());
    QTest::mouseClick(find.cancelButton(), Qt::LeftButton);
    // Cancel ends the search at once, without waiting for the server, which still holds its answer
    // back.
    EXPECT_FALSE(find.searching());
    EXPECT_EQ(find.status()->text(), "Search cancelled.");
    EXPECT_TRUE(find.searchButton()->isEnabled());
    directory.join();

    stop = true;
    window.controller->pause();
    ASSERT_TRUE(window.controller->streams()[0]->waitUntilStopped(std::chrono::seconds(10)));
    // Kept with its directory id and given name.
    const auto stored = window.defaults.arrayForKey("stations");
    ASSERT_EQ(stored.size(), 1u);
    // The directory's identifier is stored with the station, so it can be recognised later even if
    // its name or address changes.
    EXPECT_EQ(stored[0].at("directoryId"), jazzId);
    EXPECT_EQ(stored[0].at("stationName"), "Jazz FM Night");
}

// Timers with the window's clock set by the test: Monday 14 December 2026.
TEST(Controller, TimersSetInTheScheduleSheetStartAndPauseTheStationAndSurviveARestart) {
    std::atomic<bool> stop{false};
    auto station = scriptedStation(stop);
    // The clock given to the window reads this variable by reference, so assigning to it moves the
    // window's time. No real waiting is needed for a timer to fall due.
    QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(5, 30));
    // Lives outside the inner block, to carry the settings file over to the second start after the
    // first window and its folder are gone.
    testsupport::TempDir home;
    QString stationId;
    {
        Window window(noStationsAndNoCutWindow);
        window.controller->setClock([&] { return now; });
        window.controller->addStationWithServerURL("http://127.0.0.1:" + QString::number(station->port()) + "/");
        window.select(window.model().index(0, 0));
        window.controller->updatedSelectedItems();
        window.controller->schedule();
        ScheduleSheet* sheet = window.controller->scheduleSheet();
        ASSERT_TRUE(sheet && sheet->isVisible());
        // A weekly timer, Monday and Wednesday 06:00 to 06:30; a weekly one without a day is refused.
        sheet->weeklyChoice()->setChecked(true);
        // Clears the seven boxes first, so the test does not depend on which day the sheet
        // proposes. Box 0 is Monday and box 2 is Wednesday.
        for (int day = 0; day < 7; ++day)
            sheet->dayBox(day)->setChecked(false);
        sheet->startField()->setTime(QTime(6, 0));
        sheet->endField()->setTime(QTime(6, 30));
        QTest::mouseClick(sheet->addButton(), Qt::LeftButton);
        EXPECT_EQ(sheet->problem()->text(), "Choose at least one day.");
        // A refused timer must not enter the list; the message alone would not prove that.
        EXPECT_TRUE(sheet->timers().empty());
        sheet->dayBox(0)->setChecked(true);
        sheet->dayBox(2)->setChecked(true);
        QTest::mouseClick(sheet->addButton(), Qt::LeftButton);
        ASSERT_EQ(sheet->timers().size(), 1u);
        EXPECT_EQ(sheet->list()->item(0)->text(), "Weekly on Mon, Wed, 06:00–06:30");
        // Times set and OK pressed without Add Timer: that timer is meant too; one that is no timer
        // keeps the sheet open with its reason.
        sheet->onceChoice()->setChecked(true);
        sheet->dateField()->setDate(QDate(2026, 12, 24));
        // The start is still 06:00 from the weekly timer, so this makes both ends equal, a length
        // that could mean nothing or a whole day, and it is refused.
        sheet->endField()->setTime(QTime(6, 0));
        sheet->accept();
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(sheet->problem()->text(), "The end must differ from the start.");
        sheet->endField()->setTime(QTime(8, 0));
        sheet->accept();
        EXPECT_FALSE(sheet->isVisible());
        // Kept to show after the restart that it is the same station, since its name and other
        // keys may change.
        stationId = QString::fromStdString(*window.controller->streams()[0]->objectForKey("stationId"));

        const auto& stream = *window.controller->streams()[0];
        // It is 05:30 on the window's clock, half an hour early, so this look must start nothing.
        window.controller->_update();
        EXPECT_FALSE(stream.isRunning()) << "started before its time";
        // Exactly the start time: the first minute belongs to the timer, so a look at 06:00 has to
        // start the station.
        now = QDateTime(QDate(2026, 12, 14), QTime(6, 0));
        window.controller->_update();
        EXPECT_TRUE(stream.isRunning());
        EXPECT_TRUE(waitUntil([&] { return stream.state() == Stream::Recording; }, 10000));
        // Exactly the end time: the last minute does not belong to it, so the look at 06:30 must
        // pause the station instead of leaving it to the next one.
        now = QDateTime(QDate(2026, 12, 14), QTime(6, 30));
        window.controller->_update();
        EXPECT_TRUE(waitUntil([&] { return !stream.isRunning(); }, 10000)) << "not paused at the end";

        // What the recording learned (the station's name) reaches the window as news.
        EXPECT_TRUE(waitUntil([&] { return window.text(0, ControllerDataSource::ColName) == "Loopback FM"; }, 10000));
        // The Schedules window lists it with its next run.
        window.controller->showSchedules();
        auto* list = window.controller->schedulesWindow()->table();
        EXPECT_EQ(list->topLevelItem(0)->text(0), "Loopback FM");
        EXPECT_EQ(window.model().index(0, 0).data(Qt::ToolTipRole).toString(),
                  "Loopback FM\nhttp://127.0.0.1:" + QString::number(station->port()) +
                      "/\nTimer: Weekly on Mon, Wed, 06:00–06:30\nTimer: Once on Thu 24 Dec 2026, 06:00–08:00");
        EXPECT_EQ(list->topLevelItem(0)->text(1), "Weekly on Mon, Wed, 06:00–06:30");
        // Monday's run has just ended, so the next one of Monday and Wednesday is Wednesday at
        // 06:00.
        EXPECT_EQ(list->topLevelItem(0)->text(2), "Wed 16 Dec 06:00");
        ASSERT_EQ(list->topLevelItemCount(), 2);
        EXPECT_EQ(list->topLevelItem(1)->text(1), "Once on Thu 24 Dec 2026, 06:00–08:00");
        // The settings go to the next window below.
        QFile::copy(QString::fromStdString(window.home.file("Aircask.conf")),
                    QString::fromStdString(home.file("Aircask.conf")));
    }
    // Reopened on Wednesday at 06:10, after the timer's start: the missed timer starts at once.
    now = QDateTime(QDate(2026, 12, 16), QTime(6, 10));
    platform::UserDefaults defaults(QString::fromStdString(home.file("Aircask.conf")));
    // The copied settings still name the music folder of the first window, which was deleted with
    // it, so the path is replaced before the controller starts.
    defaults.setObject("downloadPath", QString::fromStdString(home.file("Music")));
    RecordingDesktop desktop;
    Controller controller(defaults, desktop);
    // Set before the window starts, so that its first look at the timers uses the test's time and
    // not the real one.
    controller.setClock([&] { return now; });
    controller.awakeFromNib(false);
    ASSERT_EQ(controller.streams().size(), 1u);
    const auto& stream = *controller.streams()[0];
    EXPECT_EQ(QString::fromStdString(stream.objectForKey("stationId").value_or("")), stationId);
    // 06:10 lies between 06:00 and 06:30. The start is due for the whole span and not just at its
    // first minute, so a program opened late records the rest.
    controller._update();
    EXPECT_TRUE(stream.isRunning()) << "the missed timer did not start";
    // The Schedules window's Remove takes the timer away.
    controller.showSchedules();
    // Row 0 is the weekly timer, so after Remove just the single one is left, and the station's
    // stored text must show exactly that.
    controller.schedulesWindow()->table()->setCurrentItem(controller.schedulesWindow()->table()->topLevelItem(0));
    QTest::mouseClick(controller.schedulesWindow()->removeButton(), Qt::LeftButton);
    EXPECT_EQ(controller.schedulesWindow()->table()->topLevelItemCount(), 1);
    EXPECT_EQ(stream.objectForKey("schedule"), "once 2026-12-24 06:00-08:00");
    stop = true;
    controller.streams()[0]->pause();
    ASSERT_TRUE(controller.streams()[0]->waitUntilStopped(std::chrono::seconds(10)));
}

namespace recorder {
namespace {

// The window open, and `aircask schedule add` run beside it: the window takes the new timer in and
// shows it in the station's row, and its own next store (a rename) keeps the timer.
TEST(Controller, ATimerAddedByAircaskScheduleWhileTheWindowIsOpenHolds) {
    testsupport::TempDir home;
    // Lies where the command looks for its settings when its home is this folder, so the window
    // and the command work on the same file.
    const std::string file = home.file(".config/Aircask/Aircask.ini");
    platform::UserDefaults defaults(QString::fromStdString(file));
    defaults.setObject("downloadPath", QString::fromStdString(home.file("Music")));
    defaults.setArray(
        "stations",
        {{{"serverURL", "http://127.0.0.1:1/live"}, {"stationName", "Night Owl Radio"}, {"stationNameGiven", "1"}}});
    // Written out now, because another process is about to read and change the file.
    defaults.synchronize();
    RecordingDesktop desktop;
    Controller controller(defaults, desktop);
    controller.awakeFromNib(false);
    auto& model = *controller.dataSource();
    ASSERT_EQ(model.rowCount(), 1);

    const auto added =
        testsupport::runProcess({testsupport::buildTree() + "/bin/aircask", "schedule", "add", "Night Owl Radio",
                                 "--weekly", "daily", "--start", "21:00", "--end", "21:57"},
                                testsupport::firstRunEnvironment(home.path()));
    ASSERT_EQ(added.status, 0) << added.err;
    const auto comment = [&] { return model.index(0, ControllerDataSource::ColComment).data().toString(); };
    // No _update() is called: the window has to notice the changed file by itself while the wait
    // keeps its event loop running.
    EXPECT_TRUE(testsupport::waitUntil([&] { return comment().startsWith("Timer: "); }, 10000))
        << "the window does not show the timer: " << comment().toStdString();
    EXPECT_TRUE(model.index(0, 0).data(Qt::ToolTipRole).toString().contains("Timer: Daily, 21:00–21:57"))
        << model.index(0, 0).data(Qt::ToolTipRole).toString().toStdString();

    // A rename stores the stations again. Had the window kept the list from its start, this store
    // would write it back without the timer.
    controller.renameStation(controller.stationList()->station(0).id, "Night Owl");
    platform::UserDefaults reread(QString::fromStdString(file));
    RecorderSettings stored(reread);
    ASSERT_EQ(stored.stations().size(), 1u);
    EXPECT_EQ(stored.stations()[0].name, "Night Owl");
    // "daily" is stored as the seven days written out, so a daily timer and a weekly one on all
    // days are the same thing.
    EXPECT_EQ(timersText(stored.stations()[0].timers), "weekly mon,tue,wed,thu,fri,sat,sun 21:00-21:57")
        << "the window wrote over the timer";
}

} // namespace
} // namespace recorder

namespace recorder {
namespace {

// A time typed into the Schedule sheet is the time kept, wherever the click into the field put
// the cursor: "08:15" typed after a click on the minutes was "21:15".
TEST(Controller, ATimeTypedInTheScheduleSheetIsTheTimeKept) {
    ScheduleSheet sheet("Night Owl Radio", {}, QDateTime(QDate(2026, 12, 14), QTime(20, 10)), nullptr);
    sheet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&sheet));
    for (TimeField* field : {sheet.startField(), sheet.endField()}) {
        // Fractions of the field's width: a tenth is over the hours and eight tenths is near the
        // minutes. What is typed must replace the whole time from either place.
        for (const double at : {0.1, 0.8}) { // on the hours, on the minutes
            SCOPED_TRACE(at);
            QLineEdit* text = field;
            // The keys go where the keyboard sends them: to the field that has the focus.
            QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(int(text->width() * at), text->height() / 2));
            // Lets work queued by the click run before the first key, as it would between a real
            // click and typing. Changes of the cursor or selection often come that way.
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), "08:15");
            EXPECT_EQ(field->time(), QTime(8, 15)) << field->text().toStdString();
            EXPECT_EQ(field->text(), "08:15");
            // The same click once more, now in a field that already has the focus and a typed
            // time: a second entry must replace the first and not be mixed into it.
            QTest::mouseClick(text, Qt::LeftButton, {}, QPoint(int(text->width() * at), text->height() / 2));
            QCoreApplication::processEvents();
            QTest::keyClicks(QApplication::focusWidget(), "9:05");
            EXPECT_EQ(field->time(), QTime(9, 5)) << field->text().toStdString();
            // From 9:05 the Up key goes to 9:10, so a step is five minutes.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
            EXPECT_EQ(field->time(), QTime(9, 10)) << "the arrow keys step the time";
        }
    }
    // What is no time keeps the last good one; the field says the time it kept once left.
    EXPECT_EQ(TimeField::parse("24:00"), std::nullopt);
    // A bare number is the full hour, and a point serves as well as a colon. A single digit for
    // the minutes is refused, because 8:5 could mean 8:05 or 8:50.
    EXPECT_EQ(TimeField::parse("7"), QTime(7, 0));
    EXPECT_EQ(TimeField::parse("21.30"), QTime(21, 30));
    EXPECT_EQ(TimeField::parse("8:5"), std::nullopt) << "minutes are two digits";
}

} // namespace
} // namespace recorder

namespace recorder {
namespace {

// While the pointer aims at a row, a new song does not push the rows below it down: the row
// under the pointer stays the one the user aims at (a click landed on the station above). The
// song shows once the pointer rests.
TEST(Controller, RowsDoNotMoveUnderThePointerWhileSongsCome) {
    // How many songs the station should have announced so far. The test raises it while the server
    // reads it from its own thread, hence the atomic.
    std::atomic<int> titles{1};
    std::atomic<bool> stop{false};
    LoopbackServer station([&](int fd) {
        LoopbackServer::readUntil(fd, "\r\n\r\n");
        LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-name:Loopback FM\r\nicy-metaint:64\r\n\r\n");
        int sent = 0;
        for (int i = 0; !stop && i < 400; ++i) { // 20 s at the most
            std::string block(64, 'a');
            // While fewer titles were sent than wanted, this block of audio is followed by the
            // next one; otherwise by an empty block. Raising the number by one therefore brings
            // one new song within about 50 ms.
            if (sent < titles) {
                ++sent;
                std::string meta = "StreamTitle='Song " + std::to_string(sent) + "';";
                meta.resize(32, '\0');
                block += std::string(1, '\x02') + meta;
            } else {
                block += std::string(1, '\0');
            }
            LoopbackServer::sendAll(fd, block);
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });
    Window window(noStationsAndNoCutWindow);
    auto& view = window.view();
    window.controller->window()->resize(900, 500);
    window.controller->window()->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.controller->window()));
    window.controller->addStationWithServerURL("127.0.0.1:" + QString::number(station.port()) + "/");
    // Just a second row beneath the first; it is not recorded, so nothing has to answer at its
    // address.
    window.controller->addStationWithServerURL("http://127.0.0.1:1/other");
    const QModelIndex recording = window.model().index(0, 0);
    window.view().selectionModel()->clearSelection();
    window.select(recording);
    window.controller->record();
    ASSERT_TRUE(waitUntil([&] { return window.model().rowCount(recording) == 1; }, 10000));
    ASSERT_TRUE(view.isExpanded(recording)) << "a station that records opens to show its songs";

    // The pointer aims at the second station, below the first one's songs.
    const QModelIndex other = window.model().index(1, 0);
    // Measured after the first station has opened and shows its song, since that is when the
    // second row is at the place it must keep.
    const QPoint aim = view.visualRect(other).center();
    QTest::mouseMove(view.viewport(), aim);
    ASSERT_EQ(view.indexAt(aim), other);
    titles = 2;                   // a new song begins
    for (int i = 0; i < 8; ++i) { // the pointer keeps moving a little, as it does while aiming
        // Moves by a single pixel each time: i % 2 gives 0, 1, 0, 1. That is enough to count as
        // movement while the point stays on the same row. Eight rounds of 100 ms span 0.8 s, far
        // longer than the new song needs to arrive.
        QTest::mouseMove(view.viewport(), aim + QPoint(i % 2, 0));
        testsupport::spin(100);
        // The centre of the row may fall into another column, so the index found is brought back
        // to the first column before the comparison.
        EXPECT_EQ(view.indexAt(aim).siblingAtColumn(0), other) << "the row moved under the pointer";
    }
    // The song has reached the stream by now but is held back from the list, which shows that the
    // row stayed still because of the pause and not for want of news.
    EXPECT_EQ(window.model().rowCount(recording), 1) << "shown while aiming";
    // At rest, the song shows.
    EXPECT_TRUE(waitUntil([&] { return window.model().rowCount(recording) == 2; }, 5000));
    stop = true;
}

} // namespace
} // namespace recorder

namespace recorder {
namespace {

// The window as a person first meets it: it says what to do when nothing is selected, opens a
// row's menu from the keyboard, asks before adding an address that is a station already, selects
// the next row after Remove, and comes back at its size and place.
TEST(Controller, TheWindowSaysWhatToDoAndKeepsItsPlace) {
    testsupport::TempDir home;
    QByteArray geometry;
    {
        Window window([](platform::UserDefaults& d) { d.setArray("stations", {}); });
        QMainWindow* main = window.controller->window();
        auto* hint = main->findChild<QLabel*>("hint");
        ASSERT_TRUE(hint);
        EXPECT_EQ(hint->text(), "Add a station's address (Ctrl+N), or find one with Find Station (Ctrl+F).");
        for (const char* address : {"http://one.example/", "http://two.example/", "http://three.example/"})
            window.controller->addStationWithServerURL(address);
        // Adding selects the new station, so the selection has to be cleared before the hint for
        // an existing list can show.
        window.view().selectionModel()->clearSelection();
        EXPECT_EQ(hint->text(), "Select a station and press Record, or find one with Find Station (Ctrl+F).");
        window.select(window.model().index(1, 0));
        EXPECT_EQ(hint->text(), "") << "the hint goes once a station is selected";

        // Shift+F10 opens the selected row's menu.
        main->show();
        main->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(main));
        window.view().setFocus();
        // The keyboard opens the menu for the current row, so that is set as well as the
        // selection.
        window.view().setCurrentIndex(window.model().index(1, 0));
        QTest::keyClick(&window.view(), Qt::Key_F10, Qt::ShiftModifier);
        // The menu is a child of the list and opens without blocking, so the test looks for a
        // visible one instead of getting it from the call.
        QMenu* menu = nullptr;
        EXPECT_TRUE(waitUntil([&] {
            for (QMenu* open : window.view().findChildren<QMenu*>())
                if (open->isVisible())
                    menu = open;
            return menu != nullptr;
        }));
        // A menu left open would take the mouse and keyboard from what follows, so it is closed
        // when there is one.
        if (menu)
            menu->close();

        // An address that is a station already is asked about; Show Station selects that one.
        window.controller->addStationWithServerURL("http://one.example/");
        auto* question = main->findChild<QMessageBox*>("duplicateStation");
        ASSERT_TRUE(question);
        // Still three rows while the question is open: the station may be added only after an
        // answer, and Show Station adds none.
        EXPECT_EQ(window.model().rowCount(), 3) << "added before asking";
        for (QAbstractButton* button : question->buttons())
            if (button->text() == "Show Station")
                button->click();
        EXPECT_EQ(window.model().rowCount(), 3);
        EXPECT_EQ(window.controller->selected(), std::vector{window.controller->streams()[0]});

        // After Remove the row that took its place is selected.
        window.view().selectionModel()->clearSelection();
        window.select(window.model().index(1, 0));
        window.controller->remove();
        ASSERT_EQ(window.model().rowCount(), 2);
        // Row 1 was removed, so the former third station has moved up into its place and is the
        // one expected to be selected.
        EXPECT_EQ(window.controller->selected(), std::vector{window.controller->streams()[1]});

        main->setGeometry(120, 80, 1000, 600);
        window.controller->storeWindowState();
        // Qt's own record of size and place, opaque to the test. It is carried over by hand,
        // because the first window's settings go with its folder.
        geometry = window.defaults.objectForKey("windowGeometry").toByteArray();
        ASSERT_FALSE(geometry.isEmpty());
    }
    platform::UserDefaults defaults(QString::fromStdString(home.file("Aircask.conf")));
    defaults.setObject("windowGeometry", geometry);
    RecordingDesktop desktop;
    Controller again(defaults, desktop);
    again.awakeFromNib(false);
    EXPECT_EQ(again.window()->size(), QSize(1000, 600)) << "the window came back at another size";
}

} // namespace
} // namespace recorder

namespace recorder {
namespace {

// A station's timer shows in its row: when it next starts, or until when it records.
TEST(Controller, AStationsTimerShowsInItsRow) {
    Window window([](platform::UserDefaults& d) {
        d.setArray("stations", {{{"serverURL", "http://127.0.0.1:1/live"},
                                 {"stationName", "Night Owl Radio"},
                                 {"stationGenre", "Ambient"},
                                 {"schedule", "weekly mon 21:00-21:57"}},
                                {{"serverURL", "http://127.0.0.1:1/other"}, {"stationGenre", "Jazz"}}});
    });
    // The same day for the three times tried, and the day the timer is set for; the clock reads
    // this variable by reference.
    QDateTime now(QDate(2026, 12, 14), QTime(20, 0)); // a Monday
    window.controller->setClock([&] { return now; });
    const auto comment = [&](int row) { return window.text(row, ControllerDataSource::ColComment); };
    const struct {
        QTime at;
        const char* shown;
    } cases[] = {{QTime(20, 0), "Timer: next 21:00"}, {QTime(21, 30), "Timer: until 21:57"}};
    for (const auto& c : cases) {
        now = QDateTime(QDate(2026, 12, 14), c.at);
        window.controller->_update();
        window.controller->streams()[0]->pause(); // the timer's own start is not what is looked at
        // The second look refreshes the text after the pause. The station is stopped by then, so
        // what the row shows comes from the timer alone.
        window.controller->_update();
        EXPECT_EQ(comment(0), c.shown);
    }
    // Past the end of today's run, so the next one is a week away. It is shown with its weekday,
    // in the locale's form, while a run later today was shown by its time alone.
    now = QDateTime(QDate(2026, 12, 14), QTime(22, 0));
    window.controller->_update();
    EXPECT_EQ(comment(0),
              "Timer: next " + QLocale().toString(QDateTime(QDate(2026, 12, 21), QTime(21, 0)), "ddd HH:mm"));
    // The first station has a genre as well, Ambient, which its timer hid: the timer's words take
    // the place of the genre and do not join it.
    EXPECT_EQ(comment(1), "Jazz") << "a station without timers shows its genre";
}

} // namespace
} // namespace recorder
