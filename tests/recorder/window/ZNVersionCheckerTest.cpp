/*
 * Drives version checks against a small HTTP server on the loopback address and reads the outcome
 * from the checker's panels, the stored defaults and the URLs handed to the desktop. The server
 * answers with a record of fields split by '|': version, download address and release notes
 * address. A Checker bundles its own settings file, a recording desktop and the object under test,
 * so state carries from one run to the next only where a test keeps the same Checker.
 */
#include "recorder/window/ZNVersionChecker.h"
#include "platform/app/UserDefaults.h"
#include "platform/ui/Desktop.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/QtWait.h"
#include "tests/support/TempDir.h"

#include <QDialog>
#include <QTextBrowser>

#include <gtest/gtest.h>

using namespace recorder;
using testsupport::LoopbackServer;

namespace {

// Keeps the URLs instead of opening them, so a test can tell both what was opened and that nothing
// was.
struct RecordingDesktop : platform::Desktop {
    QStringList urls;
    bool openURL(const QString& url) override {
        urls << url;
        return handles;
    }
    bool handles = true; // false: as on a desktop with nothing to take them
};

// A web server of the maker: the version record (with "PORT" standing for the server's own
// port) and release notes.
std::unique_ptr<LoopbackServer> makerServer(std::string record, int connections) {
    // The handler has to be built before the server exists, so the port reaches it through this
    // shared holder, which stays 0 until the store below. Callers learn the port only from the
    // returned server, after that store. The handler's copy of the pointer keeps the holder alive
    // once this function has returned.
    auto port = std::make_shared<std::atomic<int>>(0);
    auto server = std::make_unique<LoopbackServer>(
        [record, port](int fd) {
            const std::string request = LoopbackServer::readUntil(fd, "\r\n\r\n");
            std::string body = "Plain notes\nwith two lines";
            if (request.rfind("GET /aircask/vc_version.php", 0) == 0) {
                body = record;
                // Only the first PORT is replaced, so a record can name this server once.
                if (const auto at = body.find("PORT"); at != std::string::npos)
                    body.replace(at, 4, std::to_string(port->load()));
            } else if (request.rfind("GET /notes.html", 0) == 0)
                body = "<html><body><b>Bold</b> notes</body></html>";
            // The length is taken after the replacement, because a port number need not have the
            // four characters of PORT.
            LoopbackServer::sendAll(fd, "HTTP/1.0 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                            "\r\n\r\n" + body);
        },
        connections);
    *port = server->port();
    return server;
}

// The order of the members matters: the defaults need the path from home, and the checker is built
// from the defaults and the desktop. Destruction runs in reverse, so the checker goes first and
// the directory last.
struct Checker {
    testsupport::TempDir home;
    platform::UserDefaults defaults{QString::fromStdString(home.file("Aircask.conf"))};
    RecordingDesktop desktop;
    ZNVersionChecker checker{defaults, desktop, "Aircask", "0.11"};

    // Runs one check to its end; whether a panel was shown is read from the panels.
    void run(const LoopbackServer& server, bool userInitiated) {
        // Set on every run, since each server has its own port and a Checker may meet several
        // servers.
        checker.setVersionURL("http://127.0.0.1:" + QString::number(server.port()) + "/aircask/vc_version.php");
        checker.checkVersionUserInitiated(userInitiated);
        EXPECT_TRUE(testsupport::waitUntil([&] { return !checker.isChecking(); }, 15000)) << "the check never ended";
    }
};

TEST(ZNVersionChecker, Decisions) {
    struct Case {
        const char* what;
        std::string version;
        const char* ignored; // nullptr: none
        bool userInitiated;
        bool update;
        bool upToDate;
    } cases[] = {
        {"newer, automatic", "0.12", nullptr, false, true, false},
        {"newer but ignored, automatic", "0.12", "0.12", false, false, false},
        {"newer but ignored, asked for", "0.12", "0.12", true, true, false},
        {"0.9 is older than 0.11", "0.9", nullptr, true, false, true},
        {"0.11.1 is newer", "0.11.1", nullptr, false, true, false},
        {"newer than an ignored older one", "0.13", "0.12", false, true, false},
        {"0.10 is older, though 0.1 reads bigger as a decimal", "0.10", nullptr, true, false, true},
        {"equal, asked for", "0.11", nullptr, true, false, true},
        {"equal, automatic", "0.11", nullptr, false, false, false},
        {"not a number", "beta", nullptr, true, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The notes address is not on this server, so one connection, for the record, is enough.
        auto server = makerServer(c.version + "|http://dl.example/Aircask.tgz|http://127.0.0.1:1/notes.txt", 1);
        Checker check;
        if (c.ignored)
            check.defaults.setObject("ZNVersionChecker", c.ignored);
        check.run(*server, c.userInitiated);
        // Both panels are checked in every case, so a row with two false values proves that the
        // check stayed silent.
        EXPECT_EQ(check.checker.updateExistsPanel()->isVisible(), c.update);
        EXPECT_EQ(check.checker.noUpdatePanel()->isVisible(), c.upToDate);
        if (c.update) {
            EXPECT_EQ(check.checker.updateExistsTitle(),
                      QString("A new version (%1) of Aircask was found!").arg(QString::fromStdString(c.version)));
        }
        if (c.upToDate) {
            EXPECT_EQ(check.checker.noUpdateTitle(), "Aircask (0.11) is up to date.");
        }
    }
}

// Parts compare as whole numbers from the left, so 0.11 beats 0.9 because 11 > 9, and a missing
// part counts as zero, which makes 1.2 equal 1.2.0. Text after the digits does not hide them:
// 1.10rc1 still gives 10 > 9. The twenty-digit version exceeds 64 bits and must still rank above
// 1.
TEST(ZNVersionChecker, VersionsCompareNumberByNumber) {
    const struct {
        const char* a;
        const char* b;
        int order;
    } cases[] = {{"0.11", "0.9", 1},    {"0.9", "0.11", -1},
                 {"1.2", "1.2.0", 0},   {"1.2.1", "1.2", 1},
                 {"2", "1.99", 1},      {"0.11", "0.11", 0},
                 {"1.10rc1", "1.9", 1}, {"beta", "0.1", -1},
                 {" 0.12 ", "0.12", 0}, {"99999999999999999999", "1", 1}};
    for (const auto& c : cases)
        EXPECT_EQ(ZNVersionChecker::compareVersions(c.a, c.b), c.order) << c.a << " against " << c.b;
}

// A feed may offer any text as its download address: only a web address is ever opened, and
// release notes are fetched only from the web.
TEST(ZNVersionChecker, OnlyWebAddressesAreOpenedOrFetched) {
    for (const char* download :
         {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "smb://host/share", "http://", ""}) {
        SCOPED_TRACE(download);
        EXPECT_FALSE(ZNVersionChecker::isWebAddress(download));
        // Version 0.12 is newer and the user asks, so nothing but the download address can hold
        // the panel back.
        auto server = makerServer(std::string("0.12|") + download + "|file:///etc/hostname", 1);
        Checker check;
        check.run(*server, true);
        EXPECT_FALSE(check.checker.updateExistsPanel()->isVisible()) << "no update is offered with that address";
        // Called directly although no panel is shown, to prove that the method itself opens
        // nothing after a refused record.
        check.checker.downloadUpdate();
        EXPECT_TRUE(check.desktop.urls.isEmpty());
    }
    EXPECT_TRUE(ZNVersionChecker::isWebAddress("https://example.org/Aircask-0.12.deb"));
    // The counterpart: with a web download address the update is offered, even though its notes
    // address is refused.
    auto server = makerServer("0.12|http://dl.example/a.deb|file:///etc/hostname", 1);
    Checker check;
    check.run(*server, true);
    ASSERT_TRUE(check.checker.updateExistsPanel()->isVisible());
    EXPECT_EQ(check.checker.updateExistsDescription()->toPlainText(), "file:///etc/hostname")
        << "the notes' address stands as text: the file is not read";
}

// One Checker serves all three blocks, so the ignored version stored or removed in one affects the
// next.
TEST(ZNVersionChecker, ReleaseNotesAndTheButtons) {
    Checker check;
    {
        // Two fields only: a failed check, told as such since the user asked.
        auto server = makerServer("0.12|http://dl.example/", 1);
        check.run(*server, true);
        EXPECT_FALSE(check.checker.updateExistsPanel()->isVisible());
        EXPECT_TRUE(check.checker.noUpdateTitle().contains("could not check for updates"));
        check.checker.noUpdatePanel()->hide();
    }
    {
        // Two connections are needed here: one for the record, one for the notes.
        auto server = makerServer("0.12|http://dl.example/Aircask.tgz|http://127.0.0.1:PORT/notes.html", 2);
        check.run(*server, false);
        ASSERT_TRUE(check.checker.updateExistsPanel()->isVisible());
        EXPECT_EQ(check.checker.updateExistsDescription()->toPlainText(), "Bold notes"); // read as HTML
        check.checker.downloadUpdate();
        EXPECT_FALSE(check.checker.updateExistsPanel()->isVisible());
        EXPECT_EQ(check.desktop.urls, QStringList{"http://dl.example/Aircask.tgz"});
        // Downloading also stores the version as ignored, so automatic checks stop offering it;
        // notifyLater() below removes that entry again.
        EXPECT_EQ(check.defaults.stringForKey("ZNVersionChecker"), "0.12");
        check.checker.notifyLater();
        EXPECT_FALSE(check.defaults.objectForKey("ZNVersionChecker").isValid());
    }
    {
        // A record ending in a line break: the notes' URL ends in "html\n", so they are not read
        // as HTML; that URL cannot be fetched either, so the panel shows the link as text.
        auto server = makerServer("0.13|http://dl.example/|http://127.0.0.1:PORT/notes.html\n", 1);
        check.run(*server, false);
        ASSERT_TRUE(check.checker.updateExistsPanel()->isVisible());
        EXPECT_EQ(check.checker.updateExistsDescription()->toPlainText(),
                  "http://127.0.0.1:" + QString::number(server->port()) + "/notes.html\n");
    }
}

TEST(ZNVersionChecker, NoURLOrNoNetworkLeavesNoPollRunning) {
    Checker check;
    // Without a URL the check is over when the call returns, so no wait is needed before
    // isChecking() is read.
    check.checker.checkVersionUserInitiated(true); // no version URL
    EXPECT_FALSE(check.checker.isChecking());
    check.checker.setVersionURL("http://127.0.0.1:1/aircask/vc_version.php");
    check.checker.checkVersionUserInitiated(true);
    check.checker.checkVersionUserInitiated(true); // ignored while one runs
    EXPECT_TRUE(testsupport::waitUntil([&] { return !check.checker.isChecking(); }, 15000));
    // A check the user asked for says that it failed; an automatic one says nothing.
    EXPECT_TRUE(check.checker.noUpdatePanel()->isVisible());
    EXPECT_TRUE(check.checker.noUpdateTitle().startsWith("Aircask could not check for updates"))
        << check.checker.noUpdateTitle().toStdString();
    // The panel must be hidden first, or the one left from the failed check above would still be
    // visible and break the last expectation.
    check.checker.noUpdatePanel()->hide();
    check.checker.checkVersionUserInitiated(false);
    EXPECT_TRUE(testsupport::waitUntil([&] { return !check.checker.isChecking(); }, 15000));
    EXPECT_FALSE(check.checker.noUpdatePanel()->isVisible());
}

} // namespace
