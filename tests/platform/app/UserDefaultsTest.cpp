/*
 * Checks that a settings store over an INI file recovers what a damaged file still holds, takes
 * the registered defaults for what it can't read, and replaces the file whole when it writes. A
 * store is opened on a path, given its defaults, then asked for values and for signs of damage;
 * synchronize() brings changes to disk, where a second store or a plain read checks them. The
 * tests work in temporary folders, so no state passes between them.
 */
#include "platform/app/UserDefaults.h"
#include "platform/core/Files.h"
#include "tests/support/TempDir.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

using platform::UserDefaults;
using testsupport::readFile;
using testsupport::TempDir;
using testsupport::writeFile;
using namespace std::string_literals;

namespace {

// These values differ from those in the test files, so a result shows its source: "Built-in" or
// /home/u/Music can only have come from here.
const QVariantMap registered = {
    {"stations", QVariantList{QVariantMap{{"stationName", "Built-in"}, {"serverURL", "http://built.in/"}}}},
    {"downloadPath", "/home/u/Music"},
};

// Ends inside [stations] and without a size line, so that a case can append its own size, right or
// wrong, and then open [General].
const std::string twoStations = "[stations]\n"
                                "1\\stationName=One\n"
                                "1\\serverURL=http://one.example:8000/\n"
                                "2\\stationName=Two\n"
                                "2\\playlistURL=http://two.example/two.pls\n";

// A station without a name becomes "?" instead of making at() throw, so the comparison still shows
// how many stations came back and in which order.
std::vector<std::string> names(const std::vector<UserDefaults::StringMap>& stations) {
    std::vector<std::string> result;
    for (const auto& station : stations)
        result.push_back(station.count("stationName") ? station.at("stationName") : "?");
    return result;
}

TEST(UserDefaults, DamagedFilesKeepEveryReadableEntryAndACopyAside) {
    const std::vector<std::string> both = {"One", "Two"};
    const std::vector<std::string> builtIn = {"Built-in"};
    struct Case {
        const char* what;
        // A std::string, not a char pointer: the binary junk case holds a zero byte, and its s
        // suffix keeps the text beyond it.
        std::string file;
        // True even where both stations can be read: a size that is missing or doesn't match the
        // entries is damage in itself, and so is an empty file.
        bool damaged;
        // Entries count by their numbered keys, not by size: size=1 with two entries still gives
        // both, and size=2 with only entry 2 gives {"Two"}. With size=3 and no entries, the
        // registered list steps in.
        std::vector<std::string> stations;
        const char* downloadPath;
    } cases[] = {
        {"whole", twoStations + "size=2\n[General]\ndownloadPath=/data/radio\n", false, both, "/data/radio"},
        {"size missing", twoStations, true, both, "/home/u/Music"},
        {"size negative", twoStations + "size=-1\n", true, both, "/home/u/Music"},
        {"size huge", twoStations + "size=2000000000\n", true, both, "/home/u/Music"},
        {"size text", twoStations + "size=two\n", true, both, "/home/u/Music"},
        {"size too small", twoStations + "size=1\n", true, both, "/home/u/Music"},
        {"an entry missing",
         "[stations]\n2\\stationName=Two\n2\\serverURL=http://two/\nsize=2\n",
         true,
         {"Two"},
         "/home/u/Music"},
        {"binary junk lines", "[stations]\n1\\stationName=One\n\x01\xff\xfe\x00junk\n2\\stationName=Two\nsize=2\n"s,
         true, both, "/home/u/Music"},
        {"no readable entry", "[stations]\nsize=3\n", true, builtIn, "/home/u/Music"},
        {"unreadable download folder", twoStations + "size=2\n[General]\ndownloadPath=@Invalid()\n", true, both,
         "/home/u/Music"},
        {"download folder of another kind", twoStations + "size=2\n[General]\ndownloadPath=@Variant(\\0\\0\\0\\x7f)\n",
         true, both, "/home/u/Music"},
        {"empty file", "", true, builtIn, "/home/u/Music"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        const std::string path = dir.file("Aircask.ini");
        writeFile(path, c.file);
        {
            // The enclosing block ends this store before the file is checked below, so those
            // checks see only what reached the disk.
            UserDefaults defaults(QString::fromStdString(path));
            defaults.registerDefaults(registered);
            EXPECT_EQ(defaults.wasDamaged(), c.damaged);
            EXPECT_EQ(names(defaults.arrayForKey("stations")), c.stations);
            EXPECT_EQ(defaults.stringForKey("downloadPath").toStdString(), c.downloadPath);
            if (c.damaged) {
                ASSERT_FALSE(defaults.damagedCopy().isEmpty());
                // The copy must equal the damaged file byte for byte, so whatever the repair
                // leaves out can still be found there.
                EXPECT_EQ(readFile(defaults.damagedCopy().toStdString()), c.file);
                // Made whole at once: a start after a crash, before anything else was written,
                // finds no damage to tell again.
                UserDefaults afterCrash(QString::fromStdString(path));
                afterCrash.registerDefaults(registered);
                EXPECT_FALSE(afterCrash.wasDamaged());
                EXPECT_EQ(names(afterCrash.arrayForKey("stations")), c.stations);
            } else {
                EXPECT_TRUE(defaults.damagedCopy().isEmpty());
            }
            // Written back as the program does at quit: whole again, nothing lost that was read.
            defaults.setArray("stations", defaults.arrayForKey("stations"));
            defaults.synchronize();
        }
        // Also covers the case whose file began with downloadPath=@Invalid(): the unreadable value
        // must not be written back.
        EXPECT_EQ(readFile(path).find("@Invalid"), std::string::npos);
        UserDefaults reread(QString::fromStdString(path));
        reread.registerDefaults(registered);
        EXPECT_FALSE(reread.wasDamaged());
        EXPECT_EQ(names(reread.arrayForKey("stations")), c.stations);
        EXPECT_TRUE(platform::fileExists(path));
        // Two files are the settings and the one copy aside. A third would mean that a later
        // opening made another copy or that a temporary file was left behind.
        EXPECT_EQ(platform::listDirectory(dir.path()).size(), c.damaged ? 2u : 1u);
    }
}

TEST(UserDefaults, AnEmptyStoredListIsNotDamage) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("Aircask.ini"));
    {
        UserDefaults defaults(path);
        // An empty list is stored as a value of its own, unlike a missing key, for which the
        // registered stations would be returned.
        defaults.setArray("stations", {});
        defaults.synchronize();
    }
    UserDefaults reread(path);
    // Registered after the file is opened, yet the stored empty list must win over "Built-in".
    reread.registerDefaults(registered);
    EXPECT_FALSE(reread.wasDamaged());
    EXPECT_TRUE(reread.arrayForKey("stations").empty());
}

// QSettings reads an unquoted comma as a list; a file edited by hand keeps its values whole.
TEST(UserDefaults, ValuesWrittenByHandWithCommasAreReadWhole) {
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("Aircask.ini"));
    // One comma stands in a plain value and one inside an array entry, so both ways of reading are
    // covered.
    writeFile(dir.file("Aircask.ini"), "[General]\ndownloadPath=/home/u/Jazz,Soul\n\n"
                                       "[stations]\n1\\stationName=One\n1\\schedule=weekly fri,sat 21:00-23:00\n"
                                       "size=1\n");
    UserDefaults defaults(path);
    defaults.registerDefaults(registered);
    EXPECT_EQ(defaults.stringForKey("downloadPath"), "/home/u/Jazz,Soul");
    const auto stations = defaults.arrayForKey("stations");
    // Stops the test here if the list is empty, as stations[0] below would then be out of range.
    ASSERT_EQ(stations.size(), 1u);
    EXPECT_EQ(stations[0].at("schedule"), "weekly fri,sat 21:00-23:00");
}

TEST(UserDefaults, WritesReplaceTheFileWhole) {
    // Written through a temporary file and a rename: a reader never sees half a file, and a
    // failed write leaves the old one. The rename gives the file a new inode.
    TempDir dir;
    const QString path = QString::fromStdString(dir.file("Aircask.ini"));
    UserDefaults defaults(path);
    defaults.setObject("downloadPath", "/one");
    defaults.synchronize();
    // Looks the path up anew at each call, so it gives the inode of whichever file bears the name
    // at that moment.
    const auto inode = [&] {
        // Zeroed, so that a failed stat gives inode 0 and not an undefined number.
        struct stat st {};
        ::stat(path.toStdString().c_str(), &st);
        return st.st_ino;
    };
    const auto before = inode();
    defaults.setObject("downloadPath", "/two");
    defaults.synchronize();
    // The old file still holds its inode while the temporary one is written, so the two numbers
    // can't be equal; writing in place would have kept the number.
    EXPECT_NE(inode(), before);
    EXPECT_NE(readFile(path.toStdString()).find("/two"), std::string::npos);
}

} // namespace
