// The desktop's hand-offs on a real session bus (the test runs under dbus-run-session): a file
// manager of the test's own, in this very process, answers ShowItems. Asking it must not hold
// the window's thread: a call that waited for the answer would wait for itself until its time
// ran out.
#include "platform/ui/Desktop.h"
#include "tests/support/QtWait.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QObject>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

class FileManager : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.FileManager1")
public:
    QStringList shown;
public slots:
    void ShowItems(const QStringList& uris, const QString&) { shown << uris; }
};

TEST(Desktop, RevealAsksTheFileManagerWithoutWaitingForIt) {
    ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "no session bus: run the test under dbus-run-session";
    // The file manager has a connection of its own, served by this thread's event loop, as
    // another program's would be served by its own.
    QDBusConnection bus = QDBusConnection::connectToBus(QDBusConnection::SessionBus, "fileManager");
    ASSERT_TRUE(bus.isConnected());
    FileManager manager;
    ASSERT_TRUE(bus.registerObject("/org/freedesktop/FileManager1", &manager, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService("org.freedesktop.FileManager1"));
    platform::Desktop desktop;
    bool failed = false;
    QElapsedTimer asking;
    asking.start();
    desktop.reveal("/music/Night Owl Radio/Owl - Hoot.mp3", [&] { failed = true; });
    EXPECT_LT(asking.elapsed(), 1000) << "the window's thread waited for the file manager";
    EXPECT_TRUE(testsupport::waitUntil([&] { return !manager.shown.isEmpty(); }, 5000));
    EXPECT_EQ(manager.shown, QStringList{"file:///music/Night Owl Radio/Owl - Hoot.mp3"});
    testsupport::spin(100);
    EXPECT_FALSE(failed);
    bus.unregisterService("org.freedesktop.FileManager1");
    bus.unregisterObject("/org/freedesktop/FileManager1");
    QDBusConnection::disconnectFromBus("fileManager");
}

} // namespace

#include "DesktopTest.moc"
