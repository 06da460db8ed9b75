/*
 * Drives the ripper's window from end to end and checks what a user would find afterwards: files,
 * tags, status words, alerts and stored preferences. The Discwell fixture writes a small disc
 * folder of synthesised tracks, opens a Recorder controller on it, and sends lookups to scripted
 * servers on loopback. Its runJob starts a job and turns the event loop until the job is over,
 * calling back at two points so that a test can stop, skip or look while encoders run. Dialogs
 * that wait for an answer are answered by timers, which have to be set before the call that opens
 * the dialog. Servers, preferences and widgets are likewise set before start(), since a job takes
 * its settings from them.
 */
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "platform/ui/AboutPanel.h"
#include "platform/ui/Desktop.h"
#include "ripper/lookup/TableOfContents.h"
#include "ripper/window/AlbumPanel.h"
#include "ripper/window/AppController.h"
#include "ripper/window/CoverWell.h"
#include "ripper/window/DragDestView.h"
#include "ripper/window/TrackInfo.h"
#include "ripper/window/TrackList.h"
#include "tests/ripper/lookup/AccurateRipData.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/Audio.h"
#include "tests/support/DiscImage.h"
#include "tests/support/English.h"
#include "tests/support/HttpServer.h"
#include "tests/support/Process.h"
#include "tests/support/QtWait.h"
#include "tests/support/Screenshot.h"
#include "tests/support/TempDir.h"
#include "tests/support/TestHome.h"
#include "tests/support/TitleFits.h"
#include "tests/support/Trees.h"
#include "ui_MainWindow.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTableView>
#include <QTableWidget>
#include <QTextBrowser>
#include <QTimer>
#include <QTreeWidget>

#include <QImage>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>

using namespace ripper;
using testsupport::CddbServer;
using testsupport::frame;
using testsupport::id3Frames;
using testsupport::waitUntil;
using namespace std::string_literals;

namespace {

// Appends the high byte first. The conversions to char keep eight bits each, so a value above
// 0xffff would lose its upper part here; put32 therefore splits its value before calling this.
void put16(std::string& s, unsigned v) { s += char(v >> 8), s += char(v & 0xff); }
// Writes the upper half, then the lower: 18 becomes the bytes 00 00 00 12. The order of the two
// calls is the byte order of the file.
void put32(std::string& s, unsigned v) { put16(s, v >> 16), put16(s, v & 0xffff); }

// A 16-bit stereo 44.1 kHz AIFF file of the samples (AIFF is big-endian).
void writeAiff(const std::string& path, const std::vector<std::int16_t>& samples) {
    // The cast to an unsigned 16-bit value keeps the two's complement bits of a negative sample:
    // -2 is written as FF FE. Passing the signed value straight on would shift a sign-extended
    // number.
    std::string data;
    for (std::int16_t sample : samples)
        put16(data, static_cast<std::uint16_t>(sample));
    // The common chunk's body: channels, frames, bits per sample, rate. Samples are interleaved,
    // left and right in turn, so the frame count is half the vector's size: 176,400 values are
    // 88,200 frames, two seconds at 44.1 kHz.
    std::string comm;
    put16(comm, 2);
    put32(comm, static_cast<unsigned>(samples.size() / 2));
    put16(comm, 16);
    // The length of 10 has to be given because the literal holds zero bytes; built from the
    // pointer alone, the string would end after four. The exponent 0x400E less the format's bias
    // of 0x3FFF is 15, and the mantissa begins with 0xAC44, which is 44100 with its top bit set.
    comm += std::string("\x40\x0E\xAC\x44\0\0\0\0\0\0", 10); // 44100 as an 80-bit extended number
    std::string file = "AIFF";
    file += "COMM";
    // 18 is the size of the body built above: 2 + 4 + 2 + 10 bytes. A field added to or taken from
    // `comm` has to change this number too.
    put32(file, 18);
    file += comm;
    file += "SSND";
    // The sound chunk's size covers the samples and the two 32-bit words written next, offset and
    // block size, both zero; hence the 8. No padding byte is needed after the samples, as 16-bit
    // values make an even number of bytes.
    put32(file, static_cast<unsigned>(data.size() + 8));
    put32(file, 0);
    put32(file, 0);
    file += data;
    std::string form = "FORM";
    // The outer size counts from the "AIFF" type onwards and leaves out the eight bytes of "FORM"
    // and the size itself. It can be written only now, when the chunks inside are complete.
    put32(form, static_cast<unsigned>(file.size()));
    testsupport::writeFile(path, form + file);
}

// A controller whose messages to the user are kept in lists instead of shown. The overrides do not
// call the base class, so an alert cannot hold up a test behind a box that nobody closes, and a
// test reads the members below once the event loop has run.
struct Recorder : AppController {
    using AppController::AppController;
    // Alerts in the order they came, each joined as "title: text". The expected strings in the
    // tests use this form, with the first colon put in here and not by the controller. Tests with
    // several phases clear the list between them, or an earlier alert would count against a later
    // phase.
    QStringList alerts;
    // How often the finish sound was asked for. Tests switch the sound on first, so that 0 after a
    // stopped or failed job means it was held back, not that the preference was off.
    int sounds = 0;
    void runAlertWithTitle(const QString& title, const QString& text) override { alerts << title + ": " + text; }
    void playFinishSound() override { ++sounds; }
    QStringList finished; // the folders of the finished messages
    void showJobFinished(const QString& folder, const QString&, bool) override { finished << folder; }
};

// A freedb reply to a read command, ended by the line with a single dot. In DTITLE the slash
// between spaces parts artist from album; the slash in "Two/Too" has no spaces and belongs to the
// title, which lets tests check that a tag keeps it while a file name gets "-".
const std::string entry = "210 rock 13031e03 CD database entry follows\r\n"
                          "DISCID=0a000603\r\nDTITLE=The Artist / The Album\r\nDYEAR=1999\r\nDGENRE=Rock\r\n"
                          "TTITLE0=One\r\nTTITLE1=Two/Too\r\nTTITLE2=Three\r\nEXTD=\r\n.\r\n";

// One window with its own home, disc folder and preferences, so tests do not see each other's
// files. Member order matters: members are destroyed in reverse, so the controller goes before the
// desktop it was given and before the directory that holds its files.
struct Discwell {
    testsupport::TempDir home;
    platform::Desktop desktop;
    std::unique_ptr<Recorder> controller;
    std::string cd;
    QStringList statusLines;

    // `stored`: settings saved before the window opens (AccurateRip, the cue sheet and the log are
    // off unless they say otherwise).
    explicit Discwell(const platform::PlistDict& stored = {}, int trackCount = 3) {
        // Stored settings have to be on disk before the controller below is woken, since that is
        // when they are read. With an empty dictionary no file is written and the window starts
        // from its defaults, as on a first start.
        if (!stored.empty())
            platform::writePropertyList(home.file("prefs.plist"), stored);
        // The disc folder comes before the controller because chooseSource lists what is in it.
        // Track t is a tone of 220 × t Hz, two seconds long, so no two tracks hold the same audio
        // and a mixed-up file would not pass for another.
        cd = home.file("Audio CD");
        platform::createDirectory(cd);
        platform::createDirectory(home.file("Music"));
        for (int t = 1; t <= trackCount; ++t)
            writeAiff(cd + "/" + std::to_string(t) + " Audio Track.aiff", testsupport::synthesise({{2.0, 220.0 * t}}));
        platform::PlistArray tracks;
        // A block is 1/75 s, so 150 blocks are the two seconds of audio written above. Three
        // tracks start at 150, 300 and 450 and the lead-out is at 600. Tests rely on these
        // numbers: the list shows "0:02" for a track, and the MusicBrainz link holds
        // 1+3+600+150+300+450.
        for (int t = 0; t < trackCount; ++t)
            tracks.push_back(platform::PlistDict{{"Start Block", 150 + 150 * t}});
        const platform::PlistDict session{{"Track Array", tracks}, {"Leadout Block", 150 + 150 * trackCount}};
        platform::writePropertyList(cd + "/.TOC.plist", {{"Sessions", platform::PlistArray{session}}});
        // The order of these calls counts. awakeFromNib fills the widgets from the preferences, so
        // the settings made through ui() come after it or would be overwritten. The source is
        // chosen once the window is awake and the disc's table of contents has been written.
        controller = std::make_unique<Recorder>(desktop, QString::fromStdString(home.file("prefs.plist")));
        controller->awakeFromNib();
        controller->chooseSource({QString::fromStdString(cd)});
        controller->setOutputDirectory(QString::fromStdString(home.file("Music/Audio CD")));
        // Three seconds bound how long a server that falls silent can hold a job up, well inside
        // the 60 s that runJob allows. A test of a slow lookup sets its own, longer time
        // afterwards.
        controller->session().setLookupTimeout(std::chrono::milliseconds(3000));
        ui().encoderJobs->setValue(1);        // one track after the other, unless a test says otherwise
        ui().lookupOrder->setCurrentIndex(1); // freedb only, unless a test says otherwise
        controller->setCdCacheFolder(QString::fromStdString(home.file("cache")));
        // count() asks whether the key was stored, not what it holds: a test that stores 0 keeps
        // the box as loaded, and one that stores nothing has it unchecked here. With AccurateRip
        // off no job asks that database, and with the cue sheet, log and playlist off the exact
        // folder listings in the tests hold music and covers alone.
        if (!stored.count("AccurateRip"))
            ui().verifyAccurateRip->setChecked(false);
        if (!stored.count("CueSheetAndLog"))
            ui().cueSheetAndLog->setChecked(false);
        if (!stored.count("Playlist"))
            ui().playlist->setChecked(false);
    }
    Ui::MainWindow& ui() { return controller->ui(); }
    void useServer(const CddbServer& server) {
        ui().freedbServerField->setText("127.0.0.1:" + QString::number(server.port()));
    }
    // Starts a job and runs the event loop until it is over, keeping every track status line.
    // `afterStart` runs once the encoding has begun (after the lookup, the chooser and the editor).
    bool runJob(const std::function<void()>& afterStart = {}, const std::function<void()>& whileRunning = {}) {
        // The flags are locals captured by reference in the lambdas below. The result says that
        // the job ended within the 60 s, not that it went well: a failed or stopped job gives true
        // too, so tests go on to check alerts and files.
        bool finished = false, encoding = false, calledWhileRunning = false;
        auto connection = QObject::connect(controller.get(), &AppController::jobFinished, [&] { finished = true; });
        // Each encoder run's start, as the status line names it.
        auto runs = QObject::connect(&controller->session(), &RipSession::runStarted, [&](std::size_t run) {
            // The run number counts from 0 and is shown from 1, so the first of three gives "One
            // (1 of 3)". The total counts encoder runs, not tracks: two formats of three tracks
            // make six, and gapless mode makes one. Lines from a second runJob on the same fixture
            // are added after the first's.
            const auto& job = controller->session().job();
            statusLines << QString("%1 (%2 of %3)")
                               .arg(QString::fromStdString(job.runs[run].displayedName))
                               .arg(run + 1)
                               .arg(job.runs.size());
        });
        // Both signals are connected before this call, so one sent from inside start() is not
        // missed. A job that cannot begin is noticed by the loop below, since the controller is
        // then not running.
        controller->start();
        const bool ended = waitUntil(
            [&] {
                // The state is polled rather than signalled, and this block stands before the
                // check for the end, so that afterStart runs on the first turn that sees encoding.
                // The flag is set before the callback: a callback that stops or skips may change
                // the state, and it must not be called a second time.
                if (!encoding && controller->session().state() == RipSession::State::Encoding) {
                    encoding = true;
                    if (afterStart)
                        afterStart();
                }
                // Two status lines mean that the second run has just started. With one encoder at
                // a time the first track is then finished and the second is under way, which is
                // the moment the stop test needs. Lines left by an earlier job on the same fixture
                // would count as well, so this callback suits a fixture's first job.
                if (encoding && whileRunning && statusLines.size() == 2 && !calledWhileRunning) {
                    calledWhileRunning = true;
                    whileRunning();
                }
                // Either condition ends the wait. jobFinished covers a job that ran; the second
                // covers one that was refused or gave up without that signal, which would
                // otherwise hold the test for the full 60 s.
                return finished || !controller->isRunning();
            },
            60000);
        // The lambdas hold references to locals of this call. Left connected, they would write to
        // dead variables when the next job on the same controller sends its signals.
        QObject::disconnect(connection);
        QObject::disconnect(runs);
        return ended;
    }
};

// The plain case from lookup to finished folder. The server's replies are scripted in the order of
// the conversation: its greeting, then answers to hello, to the protocol command, to the query and
// to the read. A client that sent another command in between would get the wrong answer, so the
// titles arriving at all checks that order too.
TEST(Discwell, APerTrackJobWithTags) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"},
                                        {"201 OK, CDDB protocol level now: 6\r\n"},
                                        {"200 rock 0a000603 The Artist / The Album\r\n"},
                                        {entry}});
    Discwell discwell;
    discwell.useServer(server);
    discwell.ui().soundAlertWhenFinished->setChecked(true);
    // afterStart is left empty; the picture is taken by the second callback, when one track is
    // done and the next is encoding, so that the window shows a job half-way.
    ASSERT_TRUE(discwell.runJob({}, [&] {
        discwell.controller->window()->grab().save(QString::fromStdString(
            std::filesystem::path(testsupport::buildTree()).append("discwell-job.png").string()));
    }));
    EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    // The folder's name comes from the entry's artist and album and replaces the "Audio CD" at the
    // end of the chosen output path. Its parent, Music, stays.
    const std::string folder = discwell.home.file("Music/The Artist - The Album");
    // The field keeps the folder the user chose; the job's folder is told when it is done.
    EXPECT_EQ(discwell.controller->getChosenOutputDirectory().toStdString(), discwell.home.file("Music/Audio CD"));
    EXPECT_EQ(discwell.controller->finished, QStringList{QString::fromStdString(folder)});
    // The listing is compared whole, so an extra file would fail here as a missing one does. The
    // slash in "Two/Too" becomes "-" because a file name cannot hold it.
    EXPECT_EQ(platform::listDirectory(folder),
              (std::vector<std::string>{"01 - One.mp3", "02 - Two-Too.mp3", "03 - Three.mp3"}));
    const auto tags = id3Frames(folder + "/02 - Two-Too.mp3");
    EXPECT_EQ(tags.count("TPE1") ? tags.at("TPE1") : "", "The Artist");
    EXPECT_EQ(tags.count("TALB") ? tags.at("TALB") : "", "The Album");
    EXPECT_EQ(tags.count("TIT2") ? tags.at("TIT2") : "", "Two/Too") << "the tag keeps the title's slash";
    // ID3v2.3 keeps the year in TYER and ID3v2.4 in TDRC. Either is accepted, so the test does not
    // depend on which version the encoder writes.
    EXPECT_EQ(tags.count("TYER") ? tags.at("TYER") : tags.count("TDRC") ? tags.at("TDRC") : "", "1999");
    EXPECT_EQ(tags.count("TCON") ? tags.at("TCON") : "", "Rock");
    EXPECT_EQ(tags.count("TRCK") ? tags.at("TRCK") : "", "2/3") << "the track of the disc's three";
    ASSERT_EQ(discwell.statusLines.size(), 3);
    EXPECT_EQ(discwell.statusLines[0], "One (1 of 3)");
    EXPECT_EQ(discwell.statusLines[2], "Three (3 of 3)");
    // One sound for the whole job, not one per track.
    EXPECT_EQ(discwell.controller->sounds, 1);
    EXPECT_TRUE(discwell.ui().startButton->isEnabled());
    EXPECT_FALSE(discwell.ui().stopButton->isEnabled());
    // The end of the job says what happened, with the album folder.
    EXPECT_EQ(discwell.controller->ui().ptl->text().toStdString(), "Done: 3 tracks in \u201c" + folder + "\u201d.");
    EXPECT_FALSE(discwell.ui().jobProgress->isVisible());
}

// The Verified column says what AccurateRip found for each track; a track other people read
// differently says so with a hint, and the job is still done.
TEST(Discwell, TheTrackListShowsWhatAccurateRipSays) {
    // What the two databases will say is worked out from the same audio that the fixture writes:
    // the tones here must stay those of the Discwell constructor, 220 × t Hz for two seconds. If
    // one side changed alone, no track would match.
    std::vector<ripper::AccurateRipResponse::Track> tracks;
    std::vector<std::string> discPcm;
    for (int t = 1; t <= 3; ++t) {
        const auto samples = testsupport::synthesise({{2.0, 220.0 * t}});
        const std::string pcm(reinterpret_cast<const char*>(samples.data()), samples.size() * 2);
        // Each entry is a confidence of 4 with the track's checksum. `t == 2` adds 1 to the second
        // track's, so it matches nothing, while tracks 1 and 3 match. The two flags mark the
        // disc's first and last track, for which the checksum is worked out differently.
        tracks.push_back({4, testsupport::accurateRipDefinition(pcm, t == 1, t == 3).v1 + (t == 2), 0});
        discPcm.push_back(pcm);
    }
    testsupport::HttpServer database(
        [&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 1);
    // The CUETools database has the disc too, track 2 otherwise.
    testsupport::CtdbDefinition pressing = testsupport::ctdbDefinition(discPcm);
    // Flipping one bit is enough to make track 2 differ. Both databases thus disagree with the
    // same track and agree on the other two, with confidences of 4 and 3, the numbers expected in
    // the Verified column.
    pressing.tracks[1] ^= 1;
    testsupport::HttpServer ctdb(
        [&](const std::string&) {
            return testsupport::HttpServer::Reply{200, testsupport::ctdbAnswer({testsupport::ctdbEntry(pressing, 3)})};
        },
        1);
    // Passed as stored settings since the fixture would otherwise switch AccurateRip off. Nothing
    // listens at the freedb address, so that lookup fails at once and the tracks keep their names;
    // verification does not need titles.
    Discwell discwell({{"AccurateRip", 1},
                       {"AccurateRipServer", database.base()},
                       {"CTDBServer", ctdb.base()},
                       {"FreedbServer", "127.0.0.1:1"}});
    ASSERT_TRUE(discwell.ui().verifyAccurateRip->isChecked());
    ASSERT_TRUE(discwell.runJob());
    QTreeWidget* list = discwell.ui().trackList;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->headerItem()->text(TrackList::Verified), "Verified");
    EXPECT_EQ(list->topLevelItem(0)->text(TrackList::Verified), "Accurate (AccurateRip 4, CTDB 3)");
    // A track that differs from either database is not called accurate. It alone gets the tooltip
    // about the read offset, a common reason for a whole disc to differ; an accurate row has an
    // empty one.
    EXPECT_EQ(list->topLevelItem(1)->text(TrackList::Verified), "Not accurate");
    EXPECT_EQ(list->topLevelItem(2)->text(TrackList::Verified), "Accurate (AccurateRip 4, CTDB 3)");
    EXPECT_TRUE(list->topLevelItem(1)->toolTip(TrackList::Verified).contains("read offset"));
    EXPECT_TRUE(list->topLevelItem(0)->toolTip(TrackList::Verified).isEmpty());
    const QString said = discwell.ui().ptl->text();
    EXPECT_TRUE(said.startsWith("Done: 3 tracks")) << said.toStdString();
    // Just the first line is compared. The failed freedb lookup adds a line of its own below it,
    // which would break a check of the text's end.
    EXPECT_TRUE(
        said.section('\n', 0, 0).endsWith("AccurateRip: 1 of 3 tracks not accurate. CTDB: 1 of 3 tracks not accurate."))
        << said.toStdString();
}

// Find… in the preferences: the offset of the drive (here an image of what a drive reading 48
// samples late gave) from a disc AccurateRip knows, found while the window stays live; without a
// disc it says what to do.
TEST(Discwell, FindTheReadOffsetFromTheDiscInTheDrive) {
    // The right checksums come from the image as made, while the window is given a copy shifted by
    // 48 samples. The search has to find the shift at which the copy's checksums equal the
    // originals, and 48 is the answer built in.
    testsupport::TempDir images;
    std::vector<std::string> pcm;
    testsupport::makeDiscImage(images.path(), {330, 440, 550}, 3.0, &pcm);
    std::vector<ripper::AccurateRipResponse::Track> tracks;
    // The first and last tracks are told by index, 0 and size - 1, as the checksum treats the
    // disc's two ends differently.
    for (std::size_t i = 0; i < pcm.size(); ++i)
        tracks.push_back({12, testsupport::accurateRipDefinition(pcm[i], i == 0, i + 1 == pcm.size()).v1, 0});
    const std::string lateCue = testsupport::lateDriveImage(images.path(), images.file("late"), 48);
    testsupport::HttpServer database(
        [&](const std::string& target) { return testsupport::accurateRipReply(target, tracks); }, 1);
    Discwell discwell({{"AccurateRipServer", database.base()}});
    // The source is a CD folder: there is no disc to read.
    discwell.ui().findReadOffset->click();
    // Pressing the button with a folder as the source must change nothing but the words beside it;
    // the offset stays at 0.
    EXPECT_TRUE(discwell.ui().readOffsetStatus->text().startsWith("Put a disc"))
        << discwell.ui().readOffsetStatus->text().toStdString();
    EXPECT_EQ(discwell.ui().readOffset->value(), 0);

    // The image now stands for a disc in the drive. From here the button has something to read.
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(lateCue)));
    discwell.ui().findReadOffset->click();
    // The same button starts and cancels the search, so its label tells which state it is in.
    // Seeing "Cancel" straight after the click shows that the click returned before the search was
    // over; the next line waits for the label to change back.
    EXPECT_EQ(discwell.ui().findReadOffset->text(), "Cancel") << "the window does not wait for the search";
    ASSERT_TRUE(testsupport::waitUntil([&] { return discwell.ui().findReadOffset->text() != "Cancel"; }, 30000));
    EXPECT_EQ(discwell.ui().readOffset->value(), 48);
    // An image was read by some drive before: its words are the image's, not this computer's drive's.
    EXPECT_EQ(discwell.ui().readOffsetStatus->text(),
              "The image was read 48 samples late: with that offset, tracks 1 and 2 of the disc match AccurateRip. "
              "Every rip now uses it.");
    // The found offset is in the preferences already, without closing the window or quitting.
    EXPECT_EQ(discwell.controller->preferences().readOffset, 48);
    // Opened again later, the preferences do not repeat what that search said.
    discwell.controller->preferencesWindow()->hide();
    // Opened through the menu's action, found by its text, rather than by calling show() on the
    // window. That way the test covers what the controller does on opening, such as clearing the
    // old message.
    for (QAction* action : discwell.controller->window()->findChildren<QAction*>())
        if (action->text() == "Preferences...")
            action->trigger();
    EXPECT_TRUE(discwell.controller->preferencesWindow()->isVisible());
    EXPECT_EQ(discwell.ui().readOffsetStatus->text(), "");
}

TEST(Discwell, AFirstJobInAFreshAccountMakesTheMusicFolder) {
    Discwell discwell;
    // A fresh account: no Music folder, and the field as a first start shows it.
    platform::removePath(discwell.home.file("Music"));
    // Both rounds start without a Music folder: it is removed once before the loop and again at
    // the end of each round. Were it left, the second round would no longer show that the job
    // makes the missing parents, Music and, with nested folders, The Artist as well.
    for (const bool nested : {false, true}) {
        SCOPED_TRACE(nested ? "artist folders" : "album folders");
        CddbServer server("201 ready\r\n", {{"200 hello\r\n"},
                                            {"201 OK, CDDB protocol level now: 6\r\n"},
                                            {"200 rock 0a000603 The Artist / The Album\r\n"},
                                            {entry}});
        discwell.useServer(server);
        discwell.ui().createSeparateArtistAlbumDirs->setChecked(nested);
        discwell.controller->setOutputDirectory(QString::fromStdString(discwell.home.file("Music/Audio CD")));
        ASSERT_TRUE(discwell.runJob());
        EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
        const std::string folder =
            discwell.home.file(nested ? "Music/The Artist/The Album" : "Music/The Artist - The Album");
        EXPECT_EQ(platform::listDirectory(folder).size(), 3u) << folder;
        platform::removePath(discwell.home.file("Music"));
    }
}

// Skip with no track selected, at once: the status says which track it took; meanwhile what shapes
// the job's files is locked alike.
void skipTheFirstTrack(Discwell& discwell) {
    // Called from runJob's first callback, so a track is encoding by now. The message is checked
    // directly after skip(), before the event loop turns, as the next finished track could replace
    // the words. Both jobs that use this have track 1 as their longest running one.
    discwell.controller->skip();
    EXPECT_TRUE(discwell.ui().ptl->text().contains("Skipped track 1, the one encoding longest"))
        << discwell.ui().ptl->text().toStdString();
    const auto& ui = discwell.ui();
    // Name style, formats and quality all shape files that the job is still going to write, so
    // changing one half-way would leave an album made in two manners. They have to be locked for
    // the whole job, also after a skip.
    for (QWidget* control : std::initializer_list<QWidget*>{ui.nameStyleTextField, ui.formatMp3, ui.formatFlac,
                                                            ui.formatOpus, ui.presetStandard, ui.opusBitrate})
        EXPECT_FALSE(control->isEnabled()) << control->objectName().toStdString();
}

// Three jobs, each in a block with a fixture of its own, so that the folders, status lines and
// sounds of one do not count in the next.
TEST(Discwell, NestedFoldersSkipStopAndGapless) {
    {
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        Discwell discwell;
        discwell.useServer(server);
        discwell.ui().createSeparateArtistAlbumDirs->setChecked(true);
        discwell.ui().soundAlertWhenFinished->setChecked(true);
        // Skip the first run at once: the job goes on with the second.
        ASSERT_TRUE(discwell.runJob([&] { skipTheFirstTrack(discwell); }));
        // value() gives an empty string when there is no second line, so a job that ended after
        // the skip fails this check and does not read past the list's end.
        EXPECT_EQ(discwell.statusLines.value(1), "Two/Too (2 of 3)");
        // Each row ends in its final word: the skipped track says so, no bar stays half-way.
        QTreeWidget* rows = discwell.ui().trackList;
        EXPECT_EQ(rows->topLevelItem(0)->text(TrackList::Progress), "Skipped");
        EXPECT_EQ(rows->topLevelItem(1)->text(TrackList::Progress), "Done");
        EXPECT_EQ(rows->topLevelItem(2)->text(TrackList::Progress), "Done");
        const std::string album = discwell.home.file("Music/The Artist/The Album");
        EXPECT_TRUE(platform::fileExists(album + "/02 - Two-Too.mp3"));
        EXPECT_TRUE(platform::fileExists(album + "/03 - Three.mp3"));
        EXPECT_EQ(discwell.controller->getChosenOutputDirectory().toStdString(), discwell.home.file("Music/Audio CD"));
        // A job with a skipped track still counts as finished, and plays its sound once.
        EXPECT_EQ(discwell.controller->sounds, 1);
    }
    {
        Discwell discwell; // no freedb answer: the server field names nothing that listens
        discwell.ui().freedbServerField->setText("127.0.0.1:1");
        discwell.ui().soundAlertWhenFinished->setChecked(true);
        // Stopped as soon as encoding is seen, before the first track can be done; that is why the
        // status is expected to count 0 of 3. The sound was switched on above, so 0 sounds means
        // that stopping keeps it quiet.
        ASSERT_TRUE(discwell.runJob([&] { discwell.controller->stop(); }));
        EXPECT_EQ(discwell.controller->sounds, 0);
        // The status has the job's outcome on its first line and the failed lookup after it.
        // section() takes them apart here and below, so each is checked by itself.
        EXPECT_EQ(discwell.controller->ui().ptl->text().section('\n', 0, 0),
                  "Stopped: 0 of 3 tracks finished, nothing half-written kept.");
        // Tracks that had not begun read "Stopped" as well as the one that was encoding; no row is
        // left waiting.
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(discwell.ui().trackList->topLevelItem(row)->text(TrackList::Progress), "Stopped") << row;
        EXPECT_TRUE(discwell.ui().startButton->isEnabled());
        EXPECT_TRUE(discwell.ui().nameStyleTextField->isEnabled());
        EXPECT_TRUE(discwell.ui().formatFlac->isEnabled()) << "unlocked with the name style";
        // The failed lookup is a line in the status, not a box that would halt the job.
        EXPECT_TRUE(discwell.controller->alerts.isEmpty());
        const QString note = discwell.controller->ui().ptl->text().section('\n', 1);
        EXPECT_TRUE(note.startsWith("No titles found: The freedb server could not be reached")) << note.toStdString();
        EXPECT_TRUE(note.endsWith("The tracks keep their names.")) << note.toStdString();
    }
    {
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        Discwell discwell;
        discwell.useServer(server);
        discwell.ui().ripAsSingleTrack->setChecked(true);
        ASSERT_TRUE(discwell.runJob());
        // Gapless mode gives the encoder the whole album in one run, named by the album, so there
        // is one status line where a per-track job has three. The listing below shows that the run
        // still makes a file per track.
        EXPECT_EQ(discwell.statusLines, QStringList{"The Album (1 of 1)"});
        const auto made = platform::listDirectory(discwell.home.file("Music/The Artist - The Album"));
        EXPECT_EQ(made.size(), 3u) << "gapless mode makes one file per track";
    }
}

// The files of a folder, hidden ones (a run's unfinished output) included.
std::vector<std::string> allFilesBelow(const std::string& folder) {
    // The error code makes a folder that does not exist give an empty list rather than an
    // exception. Hidden files are not passed over, unlike in a listing for users, since a leftover
    // of a stopped run would be one of them.
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error))
        if (entry.is_regular_file())
            files.push_back(entry.path().string());
    return files;
}

TEST(Discwell, StopAndSkipLeaveNoHalfWrittenFile) {
    // Length in seconds of what the file decodes to, and so a check that it is whole and readable,
    // which its size alone would not give. Callers allow 0.1 s, as MP3 encoding can add a little
    // silence at the ends.
    const auto seconds = [](const std::string& mp3) { return double(testsupport::decodeToMono(mp3).size()) / 44100; };
    {
        SCOPED_TRACE("stop during the second track");
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        Discwell discwell;
        discwell.useServer(server);
        // Stop comes through the second callback, once the second run has started. The first track
        // is finished by then and has to stay; the second is half-written and has to go, hidden
        // output included.
        ASSERT_TRUE(discwell.runJob({}, [&] { discwell.controller->stop(); }));
        const std::string album = discwell.home.file("Music/The Artist - The Album");
        const auto files = allFilesBelow(album);
        ASSERT_EQ(files.size(), 1u) << "only the finished track stays";
        EXPECT_EQ(platform::lastPathComponent(files[0]), "01 - One.mp3");
        EXPECT_NEAR(seconds(files[0]), 2.0, 0.1) << "the finished track is whole";
    }
    {
        SCOPED_TRACE("stop while two tracks run at once");
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        Discwell discwell;
        discwell.useServer(server);
        // With two encoders, stopping at the first sight of encoding catches two unfinished
        // tracks. Nothing is left to keep, so the album folder that the job made must go too, and
        // no finished message may name it.
        discwell.ui().encoderJobs->setValue(2);
        ASSERT_TRUE(discwell.runJob([&] { discwell.controller->stop(); }));
        EXPECT_FALSE(platform::fileExists(discwell.home.file("Music/The Artist - The Album")))
            << "the folder the job made and left empty stays";
        EXPECT_TRUE(discwell.controller->finished.isEmpty());
    }
    {
        SCOPED_TRACE("skip the oldest of two running tracks");
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        Discwell discwell;
        discwell.useServer(server);
        discwell.ui().encoderJobs->setValue(2);
        // Skip takes the track that has run longest, track 1, and not the one started last. The
        // other running track goes on and the free place goes to track 3; both files are then
        // checked for their full two seconds.
        ASSERT_TRUE(discwell.runJob([&] { skipTheFirstTrack(discwell); }));
        const std::string album = discwell.home.file("Music/The Artist - The Album");
        EXPECT_EQ(platform::listDirectory(album), (std::vector<std::string>{"02 - Two-Too.mp3", "03 - Three.mp3"}));
        for (const auto& file : allFilesBelow(album))
            EXPECT_NEAR(seconds(file), 2.0, 0.1) << file;
    }
}

TEST(Discwell, AFailingExpertOptionIsQuotedAndLeavesNoFolder) {
    CddbServer server(
        "201 ready\r\n",
        {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    // click() goes the way a user's press does, and selects the expert row. The text typed below
    // counts only while that row is the chosen one.
    discwell.ui().presetExpert->click();
    discwell.ui().expertConfigOption->setText("--no-such-option");
    // runJob gives true although the job fails, because it reports that the job ended. The alerts
    // below tell how: lame's own message has to be quoted, and the folder made for the album has
    // to be gone.
    ASSERT_TRUE(discwell.runJob());
    ASSERT_FALSE(discwell.controller->alerts.isEmpty());
    const QString alert = discwell.controller->alerts.last();
    EXPECT_TRUE(alert.contains("lame: unrecognized option --no-such-option")) << alert.toStdString();
    EXPECT_FALSE(platform::fileExists(discwell.home.file("Music/The Artist - The Album")));
    EXPECT_TRUE(discwell.controller->finished.isEmpty());
}

TEST(Discwell, JobsInARowLeaveTheOutputFieldAsChosen) {
    Discwell discwell;
    const QString field = discwell.controller->getChosenOutputDirectory();
    // Even jobs use one folder level and odd ones two. Jobs 0 and 1 find their names free; jobs 2
    // and 3 meet the folders of 0 and 1 and get " (2)". If a job wrote its folder back into the
    // output field, the next one's would be nested inside it or named after it.
    const char* expected[] = {"Music/The Artist - The Album", "Music/The Artist/The Album",
                              "Music/The Artist - The Album (2)", "Music/The Artist/The Album (2)"};
    for (int job = 0; job < 4; ++job) {
        SCOPED_TRACE(job);
        CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
        discwell.useServer(server);
        discwell.ui().createSeparateArtistAlbumDirs->setChecked(job % 2 == 1);
        ASSERT_TRUE(discwell.runJob());
        EXPECT_EQ(discwell.controller->getChosenOutputDirectory(), field);
        // One finished message per job is kept, so the list grows to job + 1; an assertion,
        // because last() on an empty list is not allowed.
        ASSERT_EQ(discwell.controller->finished.size(), job + 1);
        EXPECT_EQ(discwell.controller->finished.last().toStdString(), discwell.home.file(expected[job]));
        EXPECT_EQ(platform::listDirectory(discwell.home.file(expected[job])).size(), 3u);
    }
}

TEST(Discwell, TracksEncodedAtOnceEqualTracksEncodedInTurn) {
    // Six tracks of a second, each its own tone; lame gives the same bytes for the same run.
    std::map<std::string, std::string> first;
    // The order of the two counts matters: the pass with one encoder fills the map, and the pass
    // with three is compared against it.
    for (const int jobs : {1, 3}) {
        SCOPED_TRACE(jobs);
        Discwell discwell;
        // The first three names replace the files that the fixture wrote, and three more are
        // added, with tones from 290 to 740 Hz. The source is chosen again afterwards, as the list
        // still shows the three tracks it found before.
        for (int t = 1; t <= 6; ++t)
            writeAiff(discwell.cd + "/" + std::to_string(t) + " Audio Track.aiff",
                      testsupport::synthesise({{1.0, 200.0 + 90.0 * t}}));
        discwell.controller->chooseSource({QString::fromStdString(discwell.cd)});
        discwell.ui().freedbServerField->setText("127.0.0.1:1"); // no titles: the tracks' own names
        discwell.ui().encoderJobs->setValue(jobs);
        ASSERT_TRUE(discwell.runJob());
        const std::string folder = discwell.controller->finished.value(0).toStdString();
        ASSERT_FALSE(folder.empty());
        const auto names = platform::listDirectory(folder);
        ASSERT_EQ(names.size(), 6u);
        for (const auto& name : names) {
            const std::string bytes = testsupport::readFile(folder + "/" + name);
            // Compared inside EXPECT_TRUE, so a difference prints the file's name and not two
            // whole MP3 files. A name that the first pass did not make finds an empty string in
            // the map and fails as well.
            if (jobs == 1)
                first[name] = bytes;
            else
                EXPECT_TRUE(first[name] == bytes) << name << " differs from the one encoded in turn";
        }
    }
}

// The locale has to be set before the job, since the encoder's process inherits the environment.
// In the "C" locale a title passed on in the locale's encoding would lose its letters beyond
// ASCII, and both the file name and the tag would show it.
TEST(Discwell, TitlesInAnyScriptSurviveALatinLocale) {
    const QByteArray previous = qgetenv("LC_ALL");
    qputenv("LC_ALL", "C");
    const std::string title = "Caf\xC3\xA9 \xD0\x9C\xD0\xB8\xD1\x80 \xE6\x97\xA5\xE6\x9C\xAC"; // Café Мир 日本
    const std::string utf8Entry = "210 rock 13031e03 CD database entry follows\r\nDISCID=0a000603\r\n"
                                  "DTITLE=The Artist / The Album\r\nTTITLE0=" +
                                  title + "\r\nTTITLE1=Two\r\nTTITLE2=Three\r\nEXTD=\r\n.\r\n";
    CddbServer server(
        "201 ready\r\n",
        {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {utf8Entry}});
    Discwell discwell;
    discwell.useServer(server);
    const bool ran = discwell.runJob();
    // Put back before the first assertion, which would leave the test early and let the "C" locale
    // reach those that follow. Where the variable was not set before, this leaves it empty, and an
    // empty LC_ALL counts as unset.
    qputenv("LC_ALL", previous);
    ASSERT_TRUE(ran);
    const std::string folder = discwell.home.file("Music/The Artist - The Album");
    const auto tags = id3Frames(folder + "/01 - " + title + ".mp3");
    EXPECT_EQ(tags.count("TIT2") ? tags.at("TIT2") : "<none>", title);
}

TEST(Discwell, FailuresAreReported) {
    // Each case spoils one thing in a fresh fixture and names the start of the alert that must
    // follow. Starts are compared because some messages go on with a path inside the temporary
    // home.
    struct Case {
        const char* what;
        std::function<void(Discwell&)> prepare;
        QString alert;
    } cases[] = {
        {"an unreadable track",
         [](Discwell& d) {
             // A link to a file that does not exist is still listed as a track but cannot be
             // opened. Taking away the read permission would not do the same when the tests run as
             // root.
             std::filesystem::remove(d.cd + "/2 Audio Track.aiff");
             std::filesystem::create_symlink(d.home.file("nowhere.aiff"), d.cd + "/2 Audio Track.aiff");
         },
         "Some tracks were not encoded: The encoder failed on 1 track; the others are kept.\n\n2 Audio Track:\n    "
         "Could not open sound file "},
        {"no encoder", [](Discwell& d) { d.controller->session().setEncoderPath("/nonexistent/lame"); },
         "The job could not run: The encoder \u201c/nonexistent/lame\u201d could not be started."},
        {"no CD", [](Discwell& d) { d.controller->chooseSource({QString::fromStdString(d.home.file("Music"))}); },
         "The job could not run: There is no track to rip in \u201c"},
        {"only hidden entries",
         [](Discwell& d) {
             // The folder is not empty, but it holds nothing except the hidden table of contents,
             // which must not count as a track. The alert is the same as for a folder without any
             // file.
             const std::string hidden = d.home.file("hidden");
             platform::createDirectory(hidden);
             testsupport::writeFile(hidden + "/.TOC.plist", "");
             d.controller->chooseSource({QString::fromStdString(hidden)});
         },
         "The job could not run: There is no track to rip in \u201c"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Discwell discwell;
        discwell.ui().freedbServerField->setText("127.0.0.1:1");
        discwell.ui().soundAlertWhenFinished->setChecked(true);
        c.prepare(discwell);
        // The result is not checked, as these jobs may end before they begin. The alert, the
        // missing sound and the idle controller below are what counts.
        discwell.runJob();
        ASSERT_FALSE(discwell.controller->alerts.isEmpty());
        EXPECT_TRUE(discwell.controller->alerts.last().startsWith(c.alert))
            << discwell.controller->alerts.last().toStdString();
        // The finish sound is on, yet stays silent for a failure, also in the first case, where
        // two of the three tracks were encoded and kept.
        EXPECT_EQ(discwell.controller->sounds, 0);
        EXPECT_FALSE(discwell.controller->isRunning());
    }
}

// Three controllers use one preferences file in turn: the first changes settings and stores them,
// the second reads them and changes a few, the third reads again. Each stores through
// applicationShouldTerminate, as quitting does, so what the next one shows has been through the
// file.
TEST(Discwell, PreferencesRoundTrip) {
    testsupport::TempDir home;
    platform::Desktop desktop;
    const QString path = QString::fromStdString(home.file("prefs.plist"));
    {
        Recorder first(desktop, path);
        first.awakeFromNib(); // no file: the defaults resource
        EXPECT_EQ(first.preferences().freedbServer, "http://gnudb.gnudb.org/~cddb/cddb.cgi");
        EXPECT_FALSE(first.ui().startButton->isEnabled()) << "Start without a source";
        EXPECT_TRUE(first.getChosenOutputDirectory().endsWith("/Music/Audio CD"));
        first.ui().ripAsSingleTrack->setChecked(true);
        first.ui().expertConfigOption->setText("-V 2");
        // The expert text is typed first and a preset is pressed after it. The press decides: the
        // file must hold "-b 128" as the chosen option, while the typed text is kept for later.
        first.ui().preset128->click();
        // The field shows the album's folder, but its parent alone is stored: "/data/rips/Audio
        // CD" becomes "/data/rips". The next start adds the "Audio CD" again, which the second
        // controller shows; storing the whole path would nest one more level at each start.
        first.setOutputDirectory("/data/rips/Audio CD");
        EXPECT_EQ(first.ui().lookupOrder->currentIndex(), 0) << "MusicBrainz, then freedb, on a first start";
        first.ui().lookupOrder->setCurrentIndex(2);
        first.ui().emailAddressField->setText("jane@example.org");
        first.ui().formatFlac->setChecked(true);
        first.ui().formatOpus->setChecked(true);
        first.ui().flacCompression->setValue(8);
        first.ui().opusBitrate->setValue(96);
        first.ui().replayGain->setChecked(false);
        EXPECT_TRUE(first.ui().playlist->isChecked()) << "a playlist on a first start";
        first.ui().playlist->setChecked(false);
        first.ui().coverArt->setCurrentIndex(2); // as cover.jpg only
        first.ui().coverArtSize->setCurrentIndex(2);
        first.ui().readOffset->setValue(667);
        first.ui().verifyAccurateRip->setChecked(false);
        first.ui().readTwice->setChecked(true);
        first.ui().hiddenTrack->setCurrentIndex(1); // at the start of track 1
        first.applicationShouldTerminate();
    }
    const auto stored = platform::readPropertyList(path.toStdString());
    ASSERT_TRUE(stored);
    // The number of keys in a complete file. A preference added to or taken from the dictionary
    // changes it, and should get a check of its own here as well.
    EXPECT_EQ(stored->size(), 33u);
    // Choices in a list are stored as words or numbers of their own, not as the row's index: row 1
    // of the hidden-track list is "merge", row 2 of the lookup order is "MusicBrainz", and row 2
    // of the cover sizes is 1200. Rows can thus move in the window without changing what old files
    // mean.
    EXPECT_EQ(*stored->at("HiddenTrack").string(), "merge");
    EXPECT_EQ(*stored->at("LookupOrder").string(), "MusicBrainz");
    EXPECT_EQ(*stored->at("EmailAddress").string(), "jane@example.org");
    EXPECT_EQ(*stored->at("MusicBrainzServer").string(), "https://musicbrainz.org");
    EXPECT_EQ(*stored->at("OutputDirectory").string(), "/data/rips");
    EXPECT_EQ(*stored->at("RipAsSingleTrack").integer(), 1);
    EXPECT_EQ(*stored->at("BasicConfigOption").string(), "-b 128");
    EXPECT_EQ(*stored->at("Formats").string(), "mp3,flac,opus");
    EXPECT_EQ(*stored->at("FLACCompression").integer(), 8);
    EXPECT_EQ(*stored->at("OpusBitrate").integer(), 96);
    EXPECT_EQ(*stored->at("ReplayGain").integer(), 0);
    EXPECT_EQ(*stored->at("Playlist").integer(), 0);
    EXPECT_EQ(*stored->at("CoverArt").string(), "file");
    EXPECT_EQ(*stored->at("CoverArtSize").integer(), 1200);
    EXPECT_EQ(*stored->at("ReadOffset").integer(), 667);
    EXPECT_EQ(*stored->at("AccurateRip").integer(), 0);
    EXPECT_EQ(*stored->at("ReadTwice").integer(), 1);
    Recorder second(desktop, path);
    second.awakeFromNib();
    EXPECT_TRUE(second.preferences().ripAsSingleTrack);
    EXPECT_EQ(second.getChosenOutputDirectory(), "/data/rips/Audio CD");
    EXPECT_EQ(second.ui().lookupOrder->currentIndex(), 2);
    EXPECT_EQ(second.preferences().emailAddress, "jane@example.org");
    // Expert text typed once does not take over: the stored preset is the row shown and used.
    EXPECT_TRUE(second.ui().preset128->isChecked());
    EXPECT_EQ(second.preferences().encoderOptions().presetTitle, "-b 128");
    EXPECT_EQ(second.ui().expertConfigOption->text(), "-V 2");
    EXPECT_TRUE(second.ui().formatFlac->isChecked() && second.ui().formatOpus->isChecked());
    EXPECT_EQ(second.ui().opusBitrate->value(), 96);
    EXPECT_FALSE(second.ui().playlist->isChecked());
    EXPECT_EQ(second.ui().coverArt->currentIndex(), 2);
    EXPECT_FALSE(second.ui().replayGain->isChecked());
    EXPECT_EQ(second.ui().readOffset->value(), 667);
    EXPECT_FALSE(second.ui().verifyAccurateRip->isChecked());
    EXPECT_TRUE(second.ui().readTwice->isChecked());
    EXPECT_EQ(second.preferences().hiddenTrack, HiddenTrack::Merge);
    // With the expert row chosen, the text kept from the first session comes into use. Two options
    // that are on by default are switched off, to show that a stored 0 is not taken for a missing
    // entry.
    second.ui().presetExpert->click();
    second.ui().addID3Tags->setChecked(false);
    second.ui().soundAlertWhenFinished->setChecked(false);
    second.applicationShouldTerminate();

    Recorder third(desktop, path);
    third.awakeFromNib();
    EXPECT_TRUE(third.ui().presetExpert->isChecked());
    EXPECT_EQ(third.preferences().encoderOptions().presetTitle, "Expert");
    EXPECT_FALSE(third.preferences().addID3Tags) << "an option stored off stays off";
    EXPECT_FALSE(third.preferences().soundAlertWhenFinished);
    EXPECT_TRUE(third.alerts.isEmpty());
}

// Follows the format boxes and the cover from the window to the folders of a job with two formats.
TEST(Discwell, FormatsAndTheCoverWell) {
    Discwell discwell;
    auto& ui = discwell.ui();
    ui.freedbServerField->setText("127.0.0.1:1"); // nothing listens: the tracks keep their names
    // One format is always checked; each format's own quality is offered when it is.
    EXPECT_TRUE(ui.formatMp3->isChecked());
    EXPECT_FALSE(ui.formatMp3->isEnabled()) << "the last format could be unchecked";
    EXPECT_FALSE(ui.flacCompression->isEnabled());
    // FLAC and Opus are checked before MP3 is unchecked, since the last checked format is locked.
    // In the other order there would be no moment at which MP3 could be switched off.
    ui.formatFlac->setChecked(true);
    ui.formatOpus->setChecked(true);
    ui.formatMp3->setChecked(false);
    EXPECT_FALSE(ui.presetStandard->isEnabled()) << "MP3's presets without MP3";
    EXPECT_TRUE(ui.flacCompression->isEnabled() && ui.opusBitrate->isEnabled());
    EXPECT_EQ(discwell.controller->preferences().formats, (std::vector{AudioFormat::Flac, AudioFormat::Opus}));

    // An image that is none is refused with its name; a PNG is shown and used.
    auto& well = discwell.controller->coverWell();
    testsupport::writeFile(discwell.home.file("notes.txt"), "not a picture");
    // performDrop takes the path as a drop would deliver it. The text file is refused with an
    // alert and leaves the well empty, so the later hasImage() can come from the PNG alone.
    well.performDrop(QString::fromStdString(discwell.home.file("notes.txt")));
    EXPECT_EQ(discwell.controller->alerts,
              QStringList{"Not a cover: \u201cnotes.txt\u201d is not a JPEG, PNG or GIF image."});
    EXPECT_FALSE(well.hasImage());
    QImage picture(40, 40, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    const QString png = QString::fromStdString(discwell.home.file("front.png"));
    ASSERT_TRUE(picture.save(png));
    well.performDrop(png);
    EXPECT_TRUE(well.hasImage());
    // The refusal's alert is cleared so that the check after the job sees what the job itself
    // says.
    discwell.controller->alerts.clear();

    ASSERT_TRUE(discwell.runJob());
    EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    EXPECT_TRUE(discwell.ui().ptl->text().contains("No titles found")) << "the failed lookup, said in the status";
    // Three tracks in two formats make 3 × 2 = 6 runs.
    EXPECT_EQ(discwell.statusLines.size(), 6) << "a run per track and format";
    // With more than one format each gets a folder of its own, marked by the format's name after
    // the album's. The cover goes into both, keeps the extension of the picture that was dropped,
    // and is copied byte for byte.
    for (const char* format : {"FLAC", "Opus"}) {
        const std::string folder = discwell.home.file(std::string("Music/Audio CD (") + format + ")");
        // One side is made a std::string so that the text is compared; two character pointers
        // would compare addresses.
        const std::string extension = format == std::string("FLAC") ? ".flac" : ".opus";
        EXPECT_EQ(platform::listDirectory(folder),
                  (std::vector<std::string>{"1 Audio Track" + extension, "2 Audio Track" + extension,
                                            "3 Audio Track" + extension, "cover.png"}))
            << folder;
        EXPECT_EQ(testsupport::readFile(folder + "/cover.png"), testsupport::readFile(png.toStdString()));
    }
    // One message for the job, naming the first format's folder and not both.
    EXPECT_EQ(discwell.controller->finished,
              QStringList{QString::fromStdString(discwell.home.file("Music/Audio CD (FLAC)"))});
    EXPECT_TRUE(well.isEnabled());
}

TEST(Discwell, DamagedPreferencesAreKeptAsideAndTheRestIsAFreshInstall) {
    // The start of a well-formed file with two settings that differ from the defaults. Left as it
    // is, it lacks its closing tags and is the truncated case; closed with further entries, it is
    // the readable one. The same two settings then show whether the reader kept what it could.
    const std::string whole = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>"
                              "<key>MP3NameStyle</key><string>%t.mp3</string>"
                              "<key>RipAsSingleTrack</key><integer>1</integer>";
    // Bytes are kept in a std::string, and the cases with zero or binary bytes use the s suffix,
    // which takes the literal's full length; without it the string would end at the first zero
    // byte.
    struct Case {
        const char* what;
        std::string bytes;
        bool keepsReadable; // the readable entries survive
    } cases[] = {
        {"garbage", "\x89\x01garbage\0\xff not a list"s, false},
        {"empty file", "", false},
        {"truncated", whole, false},
        {"root array", "<plist version=\"1.0\"><array><string>x</string></array></plist>", false},
        {"binary plist cut short", "bplist00\xd1\x01\x02"s, false},
        {"wrong kinds",
         whole + "<key>SoundAlertWhenFinished</key><string>yes</string>"
                 "<key>AddID3Tags</key><integer>12</integer>"
                 "<key>FreedbServer</key><array/></dict></plist>",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir home;
        platform::Desktop desktop;
        const QString path = QString::fromStdString(home.file("prefs.plist"));
        testsupport::writeFile(path.toStdString(), c.bytes);
        {
            Recorder window(desktop, path);
            window.awakeFromNib();
            // The alert comes through the event loop after the window has woken, so the test has
            // to wait for it and cannot look at once.
            ASSERT_TRUE(waitUntil([&] { return !window.alerts.isEmpty(); }, 5000));
            EXPECT_EQ(window.alerts.size(), 1);
            const std::vector<std::string> names = platform::listDirectory(home.path());
            // Two files are expected, the new preferences and the copy set aside. The listing is
            // in order of name, and "prefs.plist" sorts before "prefs.plist.damaged-…", so the
            // copy is the second.
            ASSERT_EQ(names.size(), 2u);
            const std::string copy = home.file(names[1]);
            EXPECT_EQ(names[1].rfind("prefs.plist.damaged-", 0), 0u) << names[1];
            // The copy has to hold the damaged bytes unchanged, and the alert has to name it, so
            // that the user can still get something out of the old file.
            EXPECT_EQ(testsupport::readFile(copy), c.bytes);
            EXPECT_TRUE(window.alerts[0].contains(QString::fromStdString(copy))) << window.alerts[0].toStdString();

            // Fresh-install values where nothing could be read.
            // The style is shown without an extension (each format gives its own) and kept with ".mp3".
            EXPECT_EQ(window.ui().nameStyleTextField->text(), c.keepsReadable ? "%t" : "%d - %t");
            EXPECT_EQ(window.preferences().mp3NameStyle, c.keepsReadable ? "%t.mp3" : "%d - %t.mp3");
            // True just in the last case, where the stored 1 could be read. The entries of the
            // wrong kind beside it, a text, a 12 and a list, fall back to their defaults one by
            // one and do not spoil the good ones.
            EXPECT_EQ(window.preferences().ripAsSingleTrack, c.keepsReadable);
            EXPECT_TRUE(window.preferences().soundAlertWhenFinished);
            EXPECT_TRUE(window.preferences().addID3Tags);
            EXPECT_EQ(window.preferences().freedbServer, "http://gnudb.gnudb.org/~cddb/cddb.cgi");
            EXPECT_TRUE(window.ui().presetStandard->isChecked());
        }
        // Written back whole at once (here without quitting, as after a crash): the next start
        // reads it without a word and makes no second copy.
        Recorder again(desktop, path);
        // The first window is gone by now, closed by the end of its block without storing anything
        // as it went. Events are processed once more so that a late alert would have its chance to
        // show.
        again.awakeFromNib();
        QCoreApplication::processEvents();
        EXPECT_TRUE(again.alerts.isEmpty());
        EXPECT_EQ(platform::listDirectory(home.path()).size(), 2u);
        EXPECT_TRUE(again.preferences().soundAlertWhenFinished);
    }
}

// Takes the two dialogs by themselves first, then lets the editor decide the names of a real job.
TEST(Discwell, EditorAndChooser) {
    Discwell discwell;
    TrackInfo* editor = discwell.controller->trackEditor();
    // Set before displayTrackInfo, which does not return until the dialog is answered: the timer
    // fires inside the dialog's own event loop. Started after the call, it would never get its
    // turn.
    QTimer::singleShot(0, [&] {
        editor->setData(editor->index(1, 1), "Edited", Qt::EditRole);
        editor->setData(editor->index(0, 0), "99", Qt::EditRole); // numbers do not count
        editor->buttonResponse("OK");
    });
    // The list holds the artist, the album and then the titles, while the editor's rows are the
    // titles alone. Row 1 is therefore "t2", the fourth entry, and column 1 is the title; the edit
    // of column 0 leaves no trace in the result.
    editor->displayTrackInfo({"A", "B", "t1", "t2", "t3"});
    EXPECT_TRUE(editor->userDidEditInformation());
    EXPECT_EQ(editor->getEditedInformation(), (std::vector<std::string>{"A", "B", "t1", "Edited", "t3"}));
    QTimer::singleShot(0, [&] { editor->buttonResponse("Cancel"); });
    editor->displayTrackInfo({"A", "B"});
    // A cancelled editor reports no edit. With nothing but artist and album there are no rows,
    // which is allowed.
    EXPECT_FALSE(editor->userDidEditInformation());
    EXPECT_EQ(editor->rowCount(), 0);

    // Enter confirms every time the editor opens, after an earlier Cancel too.
    const auto button = [&](const QString& text) {
        for (auto* b : editor->window()->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    ASSERT_TRUE(button("OK") && button("Cancel"));
    // This form of the editor returns at once and reports through the callback, so it can be
    // opened, cancelled and opened again in a row. Focusing and pressing Cancel in between could
    // leave it as the default button, and Enter would then drop the user's edits the next time.
    editor->editTrackInfo({"A", "B", "t1"}, [](bool) {});
    button("Cancel")->setFocus();
    button("Cancel")->click();
    editor->editTrackInfo({"A", "B", "t1"}, [](bool) {});
    QCoreApplication::processEvents();
    EXPECT_TRUE(button("OK")->isDefault());
    EXPECT_FALSE(button("Cancel")->isDefault());
    editor->cancel();

    FreedbAlbumMatchesController* chooser = discwell.controller->matchChooser();
    // The same pattern as for the editor: the answer is queued first, and given inside the
    // blocking call. The chosen number counts from 0, so the selected second row gives 1.
    QTimer::singleShot(0, [&] {
        chooser->tableView()->selectRow(1);
        chooser->choseAlbum();
    });
    chooser->displayAlbumMatches({"rock 1 A / B", "jazz 2 C / D", "misc 3 E / F"});
    EXPECT_EQ(chooser->getChosenAlbumNumber(), 1);
    QTimer::singleShot(0, [&] {
        EXPECT_EQ(chooser->tableView()->model()->rowCount(), 1);
        // Confirming with no row selected has to give -1, the value for no album, and not 0, which
        // would be the single match on offer.
        chooser->tableView()->clearSelection();
        chooser->choseAlbum();
    });
    chooser->displayAlbumMatches({"blues 4 G / H"});
    EXPECT_EQ(chooser->getChosenAlbumNumber(), -1);

    // The editor's edits decide the job's names.
    CddbServer server(
        "201 ready\r\n",
        {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
    discwell.useServer(server);
    discwell.ui().editTrackInformation->setChecked(true);
    // Fires while runJob turns the loop. The 200 ms leave time for the lookup on loopback to end
    // and the editor to open; the answer has to reach an open editor.
    QTimer::singleShot(200, [&] {
        EXPECT_FALSE(editor->discTitlesButton()->isVisible()) << "a disc without CD-Text has none to offer";
        editor->artistField()->setText("Someone Else");
        editor->buttonResponse("OK");
    });
    ASSERT_TRUE(discwell.runJob());
    EXPECT_TRUE(platform::fileExists(discwell.home.file("Music/Someone Else - The Album/01 - One.mp3")));
}

// A disc that carries CD-Text and that freedb knows too: the editor shows freedb's titles and offers
// the disc's own, which then name the files.
TEST(Discwell, TheEditorOffersTheDiscsOwnTitles) {
    CddbServer server(
        "201 ready\r\n",
        {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    platform::PlistArray tracks;
    // Writes the fixture's table of contents again with the same start blocks and lead-out, adding
    // titles for the tracks here and for the album below. The disc stays the same one; it merely
    // carries text now.
    for (int t = 0; t < 3; ++t)
        tracks.push_back(platform::PlistDict{{"Start Block", 150 + 150 * t},
                                             {"CD-Text Title", std::string(t == 1   ? "Zwei"
                                                                           : t == 0 ? "Eins"
                                                                                    : "Drei")}});
    platform::writePropertyList(
        discwell.cd + "/.TOC.plist",
        {{"Sessions", platform::PlistArray{platform::PlistDict{{"Track Array", tracks}, {"Leadout Block", 600}}}},
         {"CD-Text Album", std::string("Das Album")},
         {"CD-Text Artist", std::string("Die Gruppe")}});
    discwell.useServer(server);
    discwell.ui().editTrackInformation->setChecked(true);
    TrackInfo* editor = discwell.controller->trackEditor();
    std::vector<std::string> shown;
    bool offered = false;
    // The editor's first contents and the button's visibility are noted down here and checked
    // after the job. They have to be read before the button is pressed, since the press replaces
    // freedb's titles with the disc's.
    QTimer::singleShot(200, [&] {
        shown = editor->getEditedInformation();
        offered = editor->discTitlesButton()->isVisible();
        editor->discTitlesButton()->click();
        editor->buttonResponse("OK");
    });
    ASSERT_TRUE(discwell.runJob());
    // Freedb's titles come first although the disc has its own. The disc's titles are an offer,
    // and they name the files because the button was pressed.
    EXPECT_EQ(shown, (std::vector<std::string>{"The Artist", "The Album", "One", "Two/Too", "Three"}));
    EXPECT_TRUE(offered);
    EXPECT_EQ(platform::listDirectory(discwell.home.file("Music/Die Gruppe - Das Album")),
              (std::vector<std::string>{"01 - Eins.mp3", "02 - Zwei.mp3", "03 - Drei.mp3"}));
}

TEST(Discwell, ADiscImageIsRippedEndToEndWhileItIsRead) {
    CddbServer server(
        "201 ready\r\n",
        {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    discwell.ui().encoderJobs->setValue(2);
    // Three tracks of a minute: the job starts as soon as the disc's folder is known, and each
    // track is encoded once its file is whole, while the next ones are still being read.
    const std::string cue = testsupport::makeDiscImage(discwell.home.path(), {330, 440, 550}, 60.0);
    discwell.controller->setCdCacheFolder(QString::fromStdString(discwell.home.file("cache")));
    discwell.controller->session().setReadLimit(10e6); // a drive's pace: an image alone is read at once
    const QString cache = QString::fromStdString(discwell.home.file("cache/"));
    bool readingEnded = false, readingOk = false;
    // Connected before readCdSource, so a reading that ended at once would be noticed too. Both
    // flags are needed: ended alone would also be true for a failure.
    QObject::connect(&discwell.controller->session(), &RipSession::readingEnded, [&](bool ok, const platform::Phrase&) {
        readingEnded = true;
        readingOk = ok;
    });
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(cue)));
    EXPECT_TRUE(discwell.controller->session().isReading());
    // The chosen CD changes from the image to a folder in the cache once the disc's table of
    // contents is known. Until then there is no folder for a job to work from, so the test waits
    // for it.
    ASSERT_TRUE(waitUntil([&] { return discwell.controller->getChosenCDName().startsWith(cache); }, 10000));
    EXPECT_EQ(discwell.ui().chosenCDName->text().toStdString(), cue) << "the source as chosen, not the cache";
    // The list shows the whole disc at once, the tracks still to be read too, all chosen.
    QTreeWidget* list = discwell.ui().trackList;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(list->topLevelItem(i)->checkState(0), Qt::Checked);
        EXPECT_EQ(list->topLevelItem(i)->text(TrackList::Length), "1:00");
    }
    bool startedWhileReading = false;
    // The callback runs as the first track is being encoded. Reading must still be going on at
    // that moment, which shows that the job did not wait for the whole disc. The refused change of
    // source leaves the single alert compared below.
    ASSERT_TRUE(discwell.runJob([&] {
        startedWhileReading = discwell.controller->session().isReading() && discwell.controller->isRunning();
        // The job's source cannot change under it.
        EXPECT_FALSE(discwell.controller->readCdSource(QString::fromStdString(cue)));
    }));
    EXPECT_TRUE(startedWhileReading) << "the job waited for the whole disc";
    EXPECT_TRUE(readingEnded && readingOk);
    EXPECT_EQ(discwell.controller->alerts, QStringList{"A job is running: Stop the job before choosing another CD."});
    EXPECT_EQ(platform::listDirectory(discwell.home.file("Music/The Artist - The Album")),
              (std::vector<std::string>{"01 - One.mp3", "02 - Two-Too.mp3", "03 - Three.mp3"}));
    // An encoder started on a file that was still growing would make a short track. The decoded
    // length of each is therefore held against the full 60 s.
    for (const char* name : {"01 - One.mp3", "02 - Two-Too.mp3", "03 - Three.mp3"})
        EXPECT_NEAR(
            double(testsupport::decodeToMono(discwell.home.file("Music/The Artist - The Album/") + name).size()) /
                44100,
            60.0, 0.1)
            << name << " is not the whole track";

    discwell.controller->alerts.clear();
    // A file that does not exist is accepted at first, since it is opened by the reading and not
    // by this call. The failure comes later, as the end of the reading and then an alert, hence
    // the two waits.
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(discwell.home.file("nothing.cue"))));
    ASSERT_TRUE(waitUntil([&] { return !discwell.controller->session().isReading(); }, 10000));
    ASSERT_TRUE(waitUntil([&] { return !discwell.controller->alerts.isEmpty(); }, 5000));
    EXPECT_TRUE(discwell.controller->alerts.last().startsWith("Could not read the CD: "));
}

// A reading cancelled part way: the list keeps the tracks that were read, and only those.
TEST(Discwell, ACancelledReadingListsTheTracksItRead) {
    Discwell discwell;
    const std::string cue = testsupport::makeDiscImage(discwell.home.path(), {330, 440, 550, 660}, 60.0);
    discwell.controller->setCdCacheFolder(QString::fromStdString(discwell.home.file("cache")));
    const QString cache = QString::fromStdString(discwell.home.file("cache/"));
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(cue)));
    ASSERT_TRUE(waitUntil([&] { return discwell.controller->getChosenCDName().startsWith(cache); }, 10000));
    // Takes effect before it returns: the next line sees no reading without turning the event
    // loop. How many tracks were whole by then depends on the machine, so the test compares the
    // list with the folder and not with a number.
    discwell.controller->session().cancelReading();
    EXPECT_FALSE(discwell.controller->session().isReading());
    const std::string folder = discwell.controller->getChosenCDName().toStdString();
    std::vector<std::string> whole, listed;
    // Names that begin with a dot are not tracks: the table of contents, and anything unfinished.
    for (const std::string& name : platform::listDirectory(folder))
        if (name.rfind('.', 0) != 0)
            whole.push_back(name);
    QTreeWidget* list = discwell.ui().trackList;
    // The first column shows a number; the file's name is kept beside it as user data.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        listed.push_back(list->topLevelItem(i)->data(0, Qt::UserRole).toString().toStdString());
    EXPECT_EQ(listed, whole);
    std::vector<std::string> chosen = discwell.controller->getChosenTracks();
    std::erase_if(chosen, [](const std::string& name) { return name.rfind('.', 0) == 0; }); // the disc's own files
    EXPECT_EQ(chosen, whole);
}

TEST(Discwell, ChoosingAndDroppingSources) {
    Discwell discwell;
    auto& controller = *discwell.controller;
    const QString folder = QString::fromStdString(discwell.cd);
    // A folder dropped together with one of its files counts as the folder, and all its tracks are
    // checked.
    controller.chooseSource({folder, folder + "/1 Audio Track.aiff"});
    EXPECT_EQ(controller.getChosenCDName(), folder);
    // The track list shows the folder's tracks, all checked; the checked ones are the job's.
    QTreeWidget* list = discwell.ui().trackList;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "2");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Track 2") << "an untitled track is named by its number";
    EXPECT_EQ(list->topLevelItem(1)->text(TrackList::Length), "0:02") << "from the table of contents: 150 blocks";
    EXPECT_EQ(controller.getChosenTracks(),
              (std::vector<std::string>{"1 Audio Track.aiff", "2 Audio Track.aiff", "3 Audio Track.aiff"}));
    // Dropped files are checked, the others not; in the disc's order.
    auto* view = controller.window()->findChild<DragDestView*>();
    ASSERT_TRUE(view);
    // Dropped as 3 and then 1, yet the job takes 1 before 3: the order comes from the disc and the
    // drop decides only what is checked.
    view->performDrop({folder + "/3 Audio Track.aiff", folder + "/1 Audio Track.aiff"});
    EXPECT_EQ(controller.getChosenTracks(), (std::vector<std::string>{"1 Audio Track.aiff", "3 Audio Track.aiff"}));
    list->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    EXPECT_EQ(controller.getChosenTracks(), std::vector<std::string>{"3 Audio Track.aiff"});
    // The chosen folder is the place for albums, so the CD's name is added to it: "Elsewhere"
    // becomes "Elsewhere/Audio CD".
    controller.outputDirectoryChosen(QString::fromStdString(discwell.home.file("Elsewhere")));
    EXPECT_EQ(controller.getChosenOutputDirectory().toStdString(), discwell.home.file("Elsewhere/Audio CD"));
    // An empty path is what a cancelled folder dialog gives, and it leaves the field as it was.
    controller.outputDirectoryChosen(QString());
    EXPECT_EQ(controller.getChosenOutputDirectory().toStdString(), discwell.home.file("Elsewhere/Audio CD"));
    // A folder nothing can be written into is refused as it is chosen (even root cannot write in /proc).
    controller.alerts.clear();
    // Refused as well as reported: the alert comes at once and the last good folder stays in the
    // field, so a job started now would still have somewhere to write.
    controller.outputDirectoryChosen("/proc/1");
    ASSERT_EQ(controller.alerts.size(), 1);
    EXPECT_TRUE(controller.alerts[0].startsWith("The folder cannot be written")) << controller.alerts[0].toStdString();
    EXPECT_EQ(controller.getChosenOutputDirectory().toStdString(), discwell.home.file("Elsewhere/Audio CD"));
    // A new source clears the last job's report from the status.
    controller.ui().ptl->setText("Done: 3 tracks in \u201cthe last disc\u201d.");
    controller.chooseSource({folder});
    EXPECT_EQ(controller.ui().ptl->text(), "");
}

const std::string protoOk = "201 OK, CDDB protocol level now: 6\r\n";

TEST(Discwell, TheWindowStaysLiveDuringALookupAndCancelGoesOnUntitled) {
    // A server that greets, shakes hands and then says nothing: without a cancel the lookup
    // would wait out its 30 s.
    CddbServer silent("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"", false, true}});
    Discwell discwell;
    discwell.useServer(silent);
    // Raised from the fixture's 3 s so that the lookup cannot time out by itself while the test
    // watches. What ends it has to be the button.
    discwell.controller->session().setLookupTimeout(std::chrono::seconds(30));
    bool finished = false;
    QObject::connect(discwell.controller.get(), &AppController::jobFinished, [&] { finished = true; });
    int ticks = 0;
    QTimer timer;
    // Counts the turns the event loop gets. 25 ticks at 20 ms are half a second, which a lookup
    // blocking the window's thread would not allow.
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    timer.start(20);

    // Called directly and not through runJob, as the checks below need the state right after
    // start() has returned, with the lookup still open.
    discwell.controller->start();
    EXPECT_EQ(discwell.controller->session().state(), RipSession::State::LookingUp);
    EXPECT_EQ(discwell.controller->ui().ptl->text(), QString::fromUtf8("Looking up the disc\u2026"));
    EXPECT_FALSE(discwell.ui().cancelLookupButton->isHidden());
    EXPECT_EQ(discwell.ui().jobProgress->maximum(), 0) << "the wait is a busy indicator, not a bar at 0 %";
    EXPECT_TRUE(discwell.ui().jobProgress->isVisible());
    EXPECT_FALSE(discwell.ui().startButton->isEnabled());
    // The window's thread goes on while the server is silent: timers fire, the window paints.
    ASSERT_TRUE(waitUntil([&] { return ticks >= 25; }, 5000));
    EXPECT_FALSE(discwell.controller->window()->grab().isNull());
    EXPECT_EQ(discwell.controller->session().state(), RipSession::State::LookingUp);

    // Cancel goes on without titles: the job encodes the tracks under their own names.
    const auto start = std::chrono::steady_clock::now();
    // The click has to go on to encoding before it returns, without waiting for the server or its
    // time-out. The limit of one second is generous for that, and far below the 30 s a waiting
    // cancel would take.
    discwell.ui().cancelLookupButton->click();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(discwell.controller->session().state(), RipSession::State::Encoding);
    EXPECT_TRUE(discwell.ui().cancelLookupButton->isHidden());
    ASSERT_TRUE(waitUntil([&] { return finished; }, 30000));
    EXPECT_TRUE(discwell.ui().startButton->isEnabled());
    // What the cancelled lookup still does is passed over: no alert, no titles.
    waitUntil([] { return false; }, 300);
    EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    EXPECT_EQ(platform::listDirectory(discwell.home.file("Music/Audio CD")),
              (std::vector<std::string>{"1 Audio Track.mp3", "2 Audio Track.mp3", "3 Audio Track.mp3"}));
    // Waits for the server's thread, so its conversation is over before the test ends.
    silent.join();
}

// A MusicBrainz web service on loopback that knows the test disc as two releases.
std::string musicBrainzReleases() {
    // One track of the reply as JSON, put together by hand. Titles and credits are inserted as
    // they are, so they must not hold quotes or backslashes.
    const auto track = [](int n, const std::string& title, const std::string& credit) {
        return R"({"position":)" + std::to_string(n) + R"(,"number":")" + std::to_string(n) + R"(","title":")" + title +
               R"(","length":2000,"artist-credit":[)" + credit + "]}";
    };
    const std::string artist = R"({"name":"The Artist","joinphrase":""})";
    // Artists are joined by the phrase that follows each name: "The Artist" and " feat. " and
    // "Guest" give "The Artist feat. Guest". The last one's phrase is empty.
    const std::string guest = R"({"name":"The Artist","joinphrase":" feat. "},{"name":"Guest","joinphrase":""})";
    // The country also makes the release's id and catalogue number, "CAT-GB" and "CAT-US", so two
    // releases with the same tracks can be told apart by more than their titles.
    const auto release = [&](const std::string& title, const std::string& date, const std::string& country,
                             const std::string& media) {
        return R"({"id":"r-)" + country + R"(","title":")" + title + R"(","date":")" + date + R"(","country":")" +
               country + R"(","artist-credit":[)" + artist + R"(],"label-info":[{"catalog-number":"CAT-)" + country +
               R"(","label":{"name":"A Label"}}],"media":[)" + media + "]}";
    };
    // Track count and tracks without the braces around them, so that both releases can place the
    // same three tracks in a medium with other properties.
    const std::string ours = R"("track-count":3,"tracks":[)" + track(1, "One", artist) + "," +
                             track(2, "Two/Too", guest) + "," + track(3, "Three", artist) + "]";
    // The first release has one disc. The second has two, and the disc in hand is the first of
    // them, with a title of its own; that leads to "1/2" in the tags and to the "1-" before the
    // track numbers.
    return R"({"releases":[)" +
           release("The Album", "1999-05-01", "GB", R"({"position":1,"format":"CD",)" + ours + "}") + "," +
           release("The Album (Remaster)", "2010", "US",
                   R"({"position":1,"format":"CD","title":"The Hits",)" + ours +
                       R"(},{"position":2,"format":"CD","title":"The Rest","track-count":1,"tracks":[]})") +
           "]}";
}

// Runs `action` once, as soon as the window is shown.
void whenShown(QWidget* window, std::function<void()> action) {
    // The timer belongs to the window, so if the window never shows, both go together. It keeps
    // looking every 20 ms because a job opens the window at a time the caller cannot know.
    auto* poll = new QTimer(window);
    QObject::connect(poll, &QTimer::timeout, window, [window, poll, action = std::move(action)] {
        if (!window->isVisible())
            return;
        // Stopped before the action, which may answer the dialog and turn the event loop; a second
        // shot would otherwise run it again. It is deleted later and not here, since the action
        // lives in the connection that is being run.
        poll->stop();
        poll->deleteLater();
        action();
    });
    poll->start(20);
}

// Choose Source on a machine whose drives hold no audio CD (these test machines have none): the
// chooser says so beside its other sources.
TEST(Discwell, ChooseSourceSaysWhenNoDriveHoldsAnAudioCd) {
    Discwell discwell;
    QString said;
    QTimer poll;
    // The chooser opens inside selectAudioCD and blocks it, so the poll has to be running first.
    // It waits for the dialog and then for the drives' answer, since the label first says that it
    // is looking. Rejecting the dialog lets the call return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* chooser = QApplication::activeModalWidget();
        if (!chooser)
            return;
        auto* none = chooser->findChild<QLabel*>("noDrive");
        if (none && none->text().startsWith("Looking")) // the drives are still being asked
            return;
        poll.stop();
        // A missing label gives an empty text, which fails the comparison at the end and still
        // closes the dialog.
        said = none ? none->text() : QString();
        qobject_cast<QDialog*>(chooser)->reject();
    });
    poll.start(20);
    discwell.controller->selectAudioCD();
    EXPECT_EQ(said, "No CD drive with an audio CD was found.");
}

// A disc MusicBrainz does not know: the job goes on with the tracks' names, and its end says
// where the disc can be added, as a link.
TEST(Discwell, AnUnknownDiscEndsWithWhereToAddIt) {
    testsupport::HttpServer musicBrainz(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{404, "{}"};
        },
        2);
    Discwell discwell;
    discwell.ui().lookupOrder->setCurrentIndex(2); // MusicBrainz only
    // The server's address is given with a slash at its end. The expected link has one slash
    // before "cdtoc", so the two must not be doubled when they are joined.
    discwell.controller->setMusicBrainzServer(QString::fromStdString(musicBrainz.base() + "/"));
    ASSERT_TRUE(discwell.runJob());
    const auto toc = ripper::readTableOfContents(discwell.cd);
    ASSERT_TRUE(toc);
    // Worked out from the fixture's disc: tracks 1 to 3, the lead-out at 600, then the starts 150,
    // 300 and 450. The id is taken from the same table that the job reads.
    const std::string url = musicBrainz.base() + "/cdtoc/attach?id=" + ripper::musicBrainzDiscId(*toc) +
                            "&tracks=3&toc=1+3+600+150+300+450";
    EXPECT_EQ(musicBrainzSubmissionUrl(musicBrainz.base() + "/", *toc), url);
    QLabel* status = discwell.ui().ptl;
    EXPECT_EQ(status->textFormat(), Qt::RichText);
    // Inside the link's HTML each "&" of the address has to be written as an entity, so the
    // expected address is escaped in the same way before it is compared.
    EXPECT_TRUE(status->text().contains("MusicBrainz does not know this disc; <a href=\"" +
                                        QString::fromStdString(url).toHtmlEscaped() + "\">you can add it there</a>."))
        << status->text().toStdString();
    EXPECT_TRUE(status->openExternalLinks());
    // The next job's words are plain again.
    discwell.ui().lookupOrder->setCurrentIndex(1);
    discwell.ui().freedbServerField->setText("127.0.0.1:1");
    // A second job with another service fails its lookup in plain words. The label has to go back
    // to plain text then, or a title or folder name with "<" in it would be read as markup.
    ASSERT_TRUE(discwell.runJob());
    EXPECT_EQ(status->textFormat(), Qt::PlainText);
}

TEST(Discwell, MusicBrainzReleasesAreChosenAmongAndTagTheFiles) {
    testsupport::HttpServer musicBrainz(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{200, musicBrainzReleases()};
        },
        1);
    Discwell discwell;
    discwell.ui().lookupOrder->setCurrentIndex(2); // MusicBrainz only
    discwell.controller->setMusicBrainzServer(QString::fromStdString(musicBrainz.base()));
    FreedbAlbumMatchesController* chooser = discwell.controller->matchChooser();
    // Set as the last step of the answer below. An ASSERT inside the lambda leaves the lambda and
    // not the test, so this flag shows that the whole of it ran.
    bool chosen = false;
    whenShown(chooser, [&] {
        EXPECT_EQ(discwell.controller->session().state(), RipSession::State::ChoosingMatch);
        QTableWidget* table = chooser->tableView();
        ASSERT_EQ(table->rowCount(), 2);
        // A row's cells as one list, so that a failed comparison prints the complete row.
        const auto row = [&](int r) {
            QStringList cells;
            for (int c = 0; c < table->columnCount(); ++c)
                cells << table->item(r, c)->text();
            return cells;
        };
        EXPECT_EQ(row(0), (QStringList{"The Album", "The Artist", "1999-05-01", "GB", "CD", "3", "A Label", "CAT-GB"}));
        EXPECT_EQ(row(1),
                  (QStringList{"The Album (Remaster)", "The Artist", "2010", "US", "CD", "3", "A Label", "CAT-US"}));
        // The highlighted release's tracks, with a track's own artist.
        ASSERT_EQ(chooser->trackList()->count(), 3);
        EXPECT_EQ(chooser->trackList()->item(1)->text(), QString::fromUtf8("2. Two/Too \u2014 The Artist feat. Guest"));
        chooser->grab().save(QString::fromStdString(
            std::filesystem::path(testsupport::buildTree()).append("discwell-chooser.png").string()));
        // The second release is selected so that the files show the choice: its title, its year
        // and its place in a set of two all differ from the first one's.
        table->selectRow(1);
        chooser->choseAlbum();
        chosen = true;
    });
    ASSERT_TRUE(discwell.runJob());
    EXPECT_TRUE(chosen);
    musicBrainz.join();
    EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    const std::string folder = discwell.home.file("Music/The Artist - The Album (Remaster)");
    // Disc 1 of 2: its files named so that the other disc's can share the folder.
    ASSERT_EQ(platform::listDirectory(folder),
              (std::vector<std::string>{"1-01 - One.mp3", "1-02 - Two-Too.mp3", "1-03 - Three.mp3"}));
    const auto guest = id3Frames(folder + "/1-02 - Two-Too.mp3");
    // The track's own artist goes into TPE1 and the album's into TPE2, so players can keep the
    // album together although one track has a guest.
    EXPECT_EQ(frame(guest, "TPE1"), "The Artist feat. Guest");
    EXPECT_EQ(frame(guest, "TPE2"), "The Artist") << "the album's artist";
    EXPECT_EQ(frame(guest, "TALB"), "The Album (Remaster)");
    EXPECT_EQ(frame(guest, "TIT2"), "Two/Too");
    EXPECT_EQ(frame(guest, "TRCK"), "2/3");
    EXPECT_EQ(frame(guest, "TPOS"), "1/2");
    EXPECT_EQ(frame(guest, "TSST"), "The Hits") << "the disc's own title in its set";
    const QLabel* discTitle = discwell.controller->albumPanel().discTitle();
    EXPECT_EQ(discTitle->text(), "Disc 1 of 2: The Hits");
    EXPECT_FALSE(discTitle->isHidden());
    EXPECT_EQ(frame(guest, "TYER").empty() ? frame(guest, "TDRC") : frame(guest, "TYER"), "2010");
    EXPECT_EQ(frame(id3Frames(folder + "/1-01 - One.mp3"), "TPE1"), "The Artist");
}

TEST(Discwell, FreedbMatchesAreChosenInTheWindowWhileTheLookupWaits) {
    const std::string matches = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                                "rock 0c000603 Other / Record\r\njazz 0c000603 The Artist / The Album\r\n.\r\n";
    const std::string other = "210 rock 0c000603 CD database entry follows\r\nDISCID=0c000603\r\n"
                              "DTITLE=Other / Record\r\nDYEAR=1985\r\nTTITLE0=A\r\nTTITLE1=B\r\nTTITLE2=C\r\n.\r\n";
    // After the query come two reads, one for each match, in the order of the list. They are made
    // before the chooser opens, which is where its years and track counts come from.
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {matches}, {other}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    FreedbAlbumMatchesController* chooser = discwell.controller->matchChooser();
    whenShown(chooser, [&] {
        // The window turns "artist / album" around: column 0 is the album, column 1 the artist,
        // column 2 the year. The category has no column and is given in the tooltip.
        ASSERT_EQ(chooser->tableView()->rowCount(), 2);
        EXPECT_EQ(chooser->tableView()->item(1, 0)->text(), "The Album");
        EXPECT_EQ(chooser->tableView()->item(1, 1)->text(), "The Artist");
        EXPECT_EQ(chooser->tableView()->item(0, 2)->text(), "1985") << "each entry's year tells them apart";
        EXPECT_EQ(chooser->tableView()->item(1, 2)->text(), "1999");
        EXPECT_EQ(chooser->tableView()->item(1, 5)->text(), "3") << "its track count";
        chooser->tableView()->selectRow(1);
        ASSERT_EQ(chooser->trackList()->count(), 3);
        EXPECT_EQ(chooser->trackList()->item(1)->text(), "2. Two/Too");
        EXPECT_EQ(chooser->tableView()->item(1, 4)->text(), "CD");
        EXPECT_TRUE(chooser->tableView()->item(1, 0)->toolTip().contains("\u201cjazz\u201d"))
            << "what tells the entries apart";
        chooser->tableView()->selectRow(1);
        chooser->choseAlbum();
    });
    ASSERT_TRUE(discwell.runJob());
    server.join();
    const auto sent = server.received();
    ASSERT_GE(sent.size(), 5u);
    // Entries 0 to 2 are the hello, the protocol command and the query, so the reads are 3 and 4.
    // Both matches share one id, and the category is what tells them apart.
    EXPECT_EQ(sent[3], "cddb read rock 0c000603\n");
    EXPECT_EQ(sent[4], "cddb read jazz 0c000603\n");
    EXPECT_EQ(platform::listDirectory(discwell.home.file("Music/The Artist - The Album")).size(), 3u);

    // "None of These": the job goes on without album information, and nothing is said of it.
    CddbServer again("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {matches}, {other}, {entry}});
    discwell.useServer(again);
    // Declining all matches is a choice and not a failure: there is no alert, and the tracks are
    // encoded under their own names in the folder as it was chosen.
    whenShown(chooser, [&] { chooser->chooseNone(); });
    ASSERT_TRUE(discwell.runJob());
    EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    EXPECT_TRUE(platform::fileExists(discwell.home.file("Music/Audio CD/1 Audio Track.mp3")));
}

// The album's fields show the lookup's answer before Start, and the job waits for Start; what the
// user types over them reaches the files' names and tags.
TEST(Discwell, TheAlbumIsShownBeforeStartAndItsEditsReachTheTags) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    AlbumPanel& album = discwell.controller->albumPanel();
    ASSERT_TRUE(waitUntil([&] { return album.albumField()->text() == "The Album"; }));
    EXPECT_EQ(album.artistField()->text(), "The Artist");
    EXPECT_EQ(album.yearField()->text(), "1999");
    EXPECT_EQ(album.genreField()->text(), "Rock");
    // Gives a job that would start by itself time to show. Without this pause the two checks below
    // could pass before it had begun.
    testsupport::spin(300);
    EXPECT_FALSE(discwell.controller->session().isRunning()) << "the job waits for Start";
    EXPECT_TRUE(platform::listDirectory(discwell.home.file("Music")).empty());
    EXPECT_EQ(discwell.ui().trackList->topLevelItem(1)->text(TrackList::Title), "Two/Too") << "the titles too";
    // setText alone does not send textEdited, which Qt keeps for changes made by a user. It is
    // sent by hand so that the panel takes the text for typed and keeps it over the lookup's
    // answer.
    const auto type = [](QLineEdit* field, const QString& text) {
        field->setText(text);
        emit field->textEdited(text);
    };
    type(album.albumField(), "Night Lines");
    type(album.genreField(), "Ambient");
    album.discNumberField()->setValue(2);
    album.discTotalField()->setValue(3);
    // During the job the fields are locked but still show the edited values, so what can be read
    // there is what goes into the files.
    ASSERT_TRUE(discwell.runJob([&] {
        EXPECT_TRUE(album.albumField()->isReadOnly()) << "the fields show what the job uses";
        EXPECT_EQ(album.albumField()->text(), "Night Lines");
    }));
    const auto sent = server.received();
    // The answer fetched before Start has to serve for the job as well; a second query would make
    // this 2.
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(),
                            [](const std::string& line) { return line.rfind("cddb query", 0) == 0; }),
              1)
        << "looked up once, before Start";
    const std::string folder = discwell.home.file("Music/The Artist - Night Lines");
    const auto tags = id3Frames(folder + "/2-01 - One.mp3"); // disc 2 of 3, as typed
    EXPECT_EQ(frame(tags, "TALB"), "Night Lines");
    EXPECT_EQ(frame(tags, "TPE1"), "The Artist");
    EXPECT_EQ(frame(tags, "TCON"), "Ambient");
    EXPECT_EQ(frame(tags, "TPOS"), "2/3");
    EXPECT_FALSE(album.albumField()->isReadOnly());
}

// A compilation: the tracks' artists differ, and the list shows them in a column of their own.
TEST(Discwell, ACompilationShowsEachTracksArtist) {
    Discwell discwell;
    // A second list object on the fixture's own widget, so artists can be shown without a lookup.
    // fill() comes first because showArtists writes into rows that have to exist.
    TrackList list(*discwell.ui().trackList, discwell.controller->session());
    list.fill();
    EXPECT_TRUE(discwell.ui().trackList->isColumnHidden(TrackList::Artist));
    AlbumEntry album;
    album.info = {"Various Artists", "Late Night", "One", "Two", "Three"};
    // The middle track has no artist of its own and gets the album's, "Various Artists". When all
    // three are empty there is nothing to tell apart and the column is hidden again.
    album.trackArtists = {"Nina Simone", "", "Chet Baker"};
    list.showArtists(album);
    EXPECT_FALSE(discwell.ui().trackList->isColumnHidden(TrackList::Artist));
    EXPECT_EQ(discwell.ui().trackList->topLevelItem(0)->text(TrackList::Artist), "Nina Simone");
    EXPECT_EQ(discwell.ui().trackList->topLevelItem(1)->text(TrackList::Artist), "Various Artists");
    album.trackArtists = {"", "", ""};
    list.showArtists(album);
    EXPECT_TRUE(discwell.ui().trackList->isColumnHidden(TrackList::Artist)) << "one artist: no column";
}

TEST(Discwell, TheEditorStartsEmptyItsCancelKeepsTheJobAndItsEditsComeBackForTheSameDisc) {
    // Three jobs on one fixture, whose order matters: the first finds no titles, the second
    // fetches and edits them, and the third has to find those edits again for the same disc.
    Discwell discwell;
    discwell.ui().editTrackInformation->setChecked(true);
    TrackInfo* editor = discwell.controller->trackEditor();
    {
        SCOPED_TRACE("no album information, then Cancel");
        discwell.ui().freedbServerField->setText("127.0.0.1:1");
        bool shown = false;
        whenShown(editor->window(), [&] {
            shown = true;
            // Without titles the fields are empty and name themselves by their placeholders. A
            // word such as "Artist" as real text would end up in tags and folder names if the user
            // left it there.
            EXPECT_EQ(editor->artistField()->text(), "");
            EXPECT_EQ(editor->artistField()->placeholderText(), "Artist");
            EXPECT_EQ(editor->albumField()->text(), "");
            EXPECT_EQ(editor->albumField()->placeholderText(), "Album");
            ASSERT_EQ(editor->rowCount(), 3);
            EXPECT_EQ(editor->data(editor->index(0, 1), Qt::DisplayRole).toString(), "1 Audio Track");
            editor->buttonResponse("Cancel");
        });
        ASSERT_TRUE(discwell.runJob());
        EXPECT_TRUE(shown);
        EXPECT_FALSE(discwell.controller->isRunning());
        EXPECT_TRUE(platform::fileExists(discwell.home.file("Music/Audio CD/1 Audio Track.mp3")))
            << "Cancel in the editor drops the edits and keeps the job";
        EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << "the failed lookup is said, not asked";
        EXPECT_TRUE(discwell.ui().ptl->text().contains("No titles found: The freedb server could not be reached"))
            << discwell.ui().ptl->text().toStdString();
    }
    {
        SCOPED_TRACE("edits are kept with the disc");
        CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0c000603 x\r\n"}, {entry}});
        discwell.useServer(server);
        whenShown(editor->window(), [&] {
            EXPECT_EQ(editor->artistField()->text(), "The Artist");
            // One title is changed and the others are left, so the third job can show that the
            // whole entry was kept and not just the edit.
            editor->setData(editor->index(0, 1), "Uno", Qt::EditRole);
            editor->buttonResponse("OK");
        });
        ASSERT_TRUE(discwell.runJob());
        EXPECT_TRUE(platform::fileExists(discwell.home.file("Music/The Artist - The Album/01 - Uno.mp3")));
    }
    {
        SCOPED_TRACE("the same disc again: the edits, without a lookup");
        discwell.ui().freedbServerField->setText("127.0.0.1:1"); // a lookup would fail and say so
        whenShown(editor->window(), [&] {
            EXPECT_EQ(editor->artistField()->text(), "The Artist");
            EXPECT_EQ(editor->data(editor->index(0, 1), Qt::DisplayRole).toString(), "Uno");
            EXPECT_EQ(editor->data(editor->index(1, 1), Qt::DisplayRole).toString(), "Two/Too");
            editor->buttonResponse("OK");
        });
        ASSERT_TRUE(discwell.runJob());
        EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
        // The folder of the second job is still there, so this one gets " (2)". The title and the
        // genre come from what was kept, since the server named above does not answer.
        const auto tags = id3Frames(discwell.home.file("Music/The Artist - The Album (2)/01 - Uno.mp3"));
        EXPECT_EQ(frame(tags, "TIT2"), "Uno");
        EXPECT_EQ(frame(tags, "TCON"), "Rock") << "the entry's genre was kept with the edits";
    }
}

// A disc image, read and ripped with its titles from each service: the names and the tags.
TEST(Discwell, ADiscImageGetsItsTitlesFromEachService) {
    Discwell discwell;
    const std::string cue = testsupport::makeDiscImage(discwell.home.path(), {330, 440, 550}, 2.0);
    // The image is read to its end before any job starts, so the three jobs below work from the
    // same finished folder and differ only in where their titles come from.
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(cue)));
    ASSERT_TRUE(waitUntil([&] { return !discwell.controller->session().isReading(); }, 20000));
    ASSERT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
    // The disc's folder is named by its whole table of contents (its MusicBrainz id).
    const std::string cdFolder = discwell.controller->getChosenCDName().toStdString();
    const auto toc = readTableOfContents(cdFolder);
    ASSERT_TRUE(toc);
    EXPECT_EQ(platform::lastPathComponent(cdFolder), musicBrainzDiscId(*toc));
    EXPECT_EQ(platform::lastPathComponent(cdFolder).size(), 28u);

    // The same disc with another album title per service. The title ends up in the folder's name,
    // which shows which service answered and keeps the three jobs' folders apart.
    const auto entryFor = [](const std::string& album) {
        return "210 rock 0c000603 CD database entry follows\r\n# xmcd\r\nDISCID=0c000603\r\n"
               "DTITLE=AC/DC / " +
               album +
               "\r\nDYEAR=1980\r\nDGENRE=Hard Rock\r\n"
               "TTITLE0=Hells Bells\r\nTTITLE1=Shoot to Thrill\r\nTTITLE2=What Do You Do for Money Honey\r\n"
               "EXTD=\r\nEXTT0=\r\nEXTT1=\r\nEXTT2=\r\nPLAYORDER=\r\n.\r\n";
    };
    CddbServer cddbp("201 ready\r\n",
                     {{"200 hello\r\n"}, {protoOk}, {"200 rock 0c000603 x\r\n"}, {entryFor("Over CDDBP")}});
    testsupport::HttpServer http(
        [&](const std::string& target) {
            // Over HTTP the command is part of the address, with "+" for its space. The query gets
            // the match; the other request is the read and gets the entry.
            return testsupport::HttpServer::Reply{200, target.find("cmd=cddb+query") != std::string::npos
                                                           ? "200 rock 0c000603 x\r\n"
                                                           : entryFor("Over HTTP")};
        },
        2);
    testsupport::HttpServer musicBrainz(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{
                200,
                R"({"releases":[{"id":"r","title":"From MusicBrainz","date":"1980-07-25","artist-credit":[{"name":"AC/DC","joinphrase":""}],
"media":[{"position":1,"format":"CD","track-count":3,"tracks":[{"position":1,"title":"Hells Bells"},{"position":2,"title":"Shoot to Thrill"},{"position":3,"title":"What Do You Do for Money Honey"}]}]}]})"};
        },
        1);
    struct Case {
        const char* what;
        // The row in the lookup order: 1 is freedb only and 2 is MusicBrainz only, so a service
        // cannot stand in for another one that failed.
        int order;
        QString freedbServer;
        std::string album;
        // Empty for MusicBrainz, whose reply here has no genre. The tag must then be empty too,
        // and not left over from the job before.
        std::string genre;
    } cases[] = {
        {"freedb over CDDBP", 1, "127.0.0.1:" + QString::number(cddbp.port()), "Over CDDBP", "Hard Rock"},
        {"freedb over HTTP", 1, QString::fromStdString(http.base() + "/~cddb/cddb.cgi"), "Over HTTP", "Hard Rock"},
        {"MusicBrainz", 2, "127.0.0.1:1", "From MusicBrainz", ""},
    };
    discwell.controller->setMusicBrainzServer(QString::fromStdString(musicBrainz.base()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        discwell.ui().lookupOrder->setCurrentIndex(c.order);
        discwell.ui().freedbServerField->setText(c.freedbServer);
        ASSERT_TRUE(discwell.runJob());
        EXPECT_TRUE(discwell.controller->alerts.isEmpty()) << discwell.controller->alerts.join("\n").toStdString();
        // "AC/DC" keeps its slash in the tags and turns it into "-" in names.
        const std::string folder = discwell.home.file("Music/AC-DC - " + c.album);
        ASSERT_EQ(platform::listDirectory(folder),
                  (std::vector<std::string>{"01 - Hells Bells.mp3", "02 - Shoot to Thrill.mp3",
                                            "03 - What Do You Do for Money Honey.mp3"}));
        const auto tags = id3Frames(folder + "/02 - Shoot to Thrill.mp3");
        EXPECT_EQ(frame(tags, "TPE1"), "AC/DC");
        EXPECT_EQ(frame(tags, "TALB"), c.album);
        EXPECT_EQ(frame(tags, "TIT2"), "Shoot to Thrill");
        EXPECT_EQ(frame(tags, "TYER").empty() ? frame(tags, "TDRC") : frame(tags, "TYER"), "1980");
        EXPECT_EQ(frame(tags, "TCON"), c.genre);
        EXPECT_EQ(frame(tags, "TRCK"), "2/3");
    }
    cddbp.join();
    http.join();
    musicBrainz.join();
}

} // namespace

namespace {

// The checked tracks are the job's; the lookup's titles show in the list.
TEST(Discwell, TheTrackListsCheckedTracksAreRippedAndShowTheTitles) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    QTreeWidget* list = discwell.ui().trackList;
    ASSERT_EQ(list->topLevelItemCount(), 3);
    // Track 2 is left out of the job, yet the others keep their places: the files are numbered 01
    // and 03, as on the disc. Its row still gets its title from the lookup.
    list->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
    ASSERT_TRUE(discwell.runJob());
    EXPECT_EQ(platform::listDirectory(discwell.home.file("Music/The Artist - The Album")),
              (std::vector<std::string>{"01 - One.mp3", "03 - Three.mp3"}));
    EXPECT_EQ(list->topLevelItem(0)->text(1), "One");
    EXPECT_EQ(list->topLevelItem(1)->text(1), "Two/Too");
    EXPECT_EQ(list->topLevelItem(1)->checkState(0), Qt::Unchecked) << "the choice stays for the next job";
    EXPECT_TRUE(list->isEnabled());
    QMainWindow* window = discwell.controller->window();
    EXPECT_TRUE(
        testsupport::saveScreenshot(window, QString::fromStdString(testsupport::buildTree()), "discwell-window"));
    discwell.controller->preferencesWindow()->show();
    EXPECT_TRUE(testsupport::saveScreenshot(discwell.controller->preferencesWindow(),
                                            QString::fromStdString(testsupport::buildTree()), "discwell-preferences"));
}

// On a French desktop the window speaks French: its menus, its track list's columns, what it says
// when no track is checked, and its help page.
TEST(Discwell, SpeaksTheDesktopsLanguage) {
    // Declared before the fixture, as the window takes its words when it is built. It is also
    // destroyed after the fixture, so the language does not change under an open window.
    testsupport::Speaking french("fr_FR.UTF-8");
    Discwell discwell;
    QStringList menus;
    for (QAction* menu : discwell.controller->window()->menuBar()->actions())
        menus << menu->text();
    EXPECT_EQ(menus, (QStringList{"&Fichier", "&\u00c9dition", "&Aide"}));
    QStringList columns;
    for (int i = 0; i < discwell.ui().trackList->columnCount(); ++i)
        columns << discwell.ui().trackList->headerItem()->text(i);
    EXPECT_TRUE(columns.contains("Dur\u00e9e") && columns.contains("V\u00e9rifi\u00e9"))
        << columns.join(", ").toStdString();
    EXPECT_EQ(discwell.ui().startButton->text(), "D\u00e9marrer");
    for (int i = 0; i < discwell.ui().trackList->topLevelItemCount(); ++i)
        discwell.ui().trackList->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // With no track checked the job is refused by start() itself, and the alert is there as soon
    // as it returns; no event loop is needed.
    discwell.controller->start();
    ASSERT_FALSE(discwell.controller->alerts.isEmpty());
    EXPECT_EQ(discwell.controller->alerts.last(),
              "Aucune piste n'est coch\u00e9e: Cochez les pistes \u00e0 extraire dans la liste.");
    // A desktop that cannot open files. The help page then has to appear in the program's own
    // window, where its text can be read and its language checked.
    struct NoBrowser : platform::Desktop {
        bool openFile(const QString&) override { return false; }
    } desktop;
    Recorder controller(desktop, QString::fromStdString(discwell.home.file("prefs2.plist")));
    controller.awakeFromNib();
    controller.showHelp();
    ASSERT_TRUE(controller.helpWindow());
    EXPECT_TRUE(
        controller.helpWindow()->findChild<QTextBrowser*>("helpText")->toPlainText().contains("1. Choisir le CD"));
}

// A laptop's 1366×768 screen (this test has a CTest entry of its own that gives the offscreen
// platform such a screen): the window fits, with every control of a job in view without
// scrolling, before and during a job; the track list takes the room that is left.
TEST(DiscwellAtLaptopSize, EveryControlIsInViewWithoutScrolling) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell({}, 20); // a long disc: its twenty rows fit too
    discwell.useServer(server);
    QMainWindow* window = discwell.controller->window();
    // An assertion, as the measurements below mean nothing on another screen; it stops the test
    // with a hint on how to run it.
    ASSERT_EQ(window->screen()->geometry().size(), QSize(1366, 768)) << "run without the laptop screen's configuration";
    const QRect screen = window->screen()->availableGeometry();
    EXPECT_LE(window->frameGeometry().height(), screen.height());
    EXPECT_LE(window->frameGeometry().width(), screen.width());
    // Two conditions, since either alone would let something through: the control must lie within
    // the window's rectangle, and it must have no scroll area above it, where it might be in view
    // just by the present position of the bar.
    const auto inView = [&](QWidget* control) {
        const QRect at(control->mapTo(window, QPoint(0, 0)), control->size());
        EXPECT_TRUE(window->rect().contains(at)) << control->objectName().toStdString() << " is out of view";
        for (QWidget* w = control->parentWidget(); w; w = w->parentWidget())
            EXPECT_FALSE(qobject_cast<QScrollArea*>(w)) << control->objectName().toStdString() << " scrolls";
    };
    for (QWidget* control : std::initializer_list<QWidget*>{
             discwell.ui().startButton, discwell.ui().stopButton, discwell.ui().skipButton,
             discwell.ui().selectCDButton, discwell.ui().selectOutputButton, discwell.ui().formatOpus,
             discwell.controller->albumPanel().albumField(), discwell.controller->albumPanel().discTotalField(),
             static_cast<QWidget*>(&discwell.controller->coverWell())})
        inView(control);
    EXPECT_GE(discwell.ui().trackList->height(), 150) << "the track list is a small box";
    ASSERT_EQ(discwell.ui().trackList->topLevelItemCount(), 20);
    // A scroll bar whose maximum is 0 has nothing to scroll, so all twenty rows are in view.
    EXPECT_EQ(discwell.ui().trackList->verticalScrollBar()->maximum(), 0) << "the twenty tracks scroll";
    EXPECT_FALSE(discwell.ui().jobProgress->isVisible()) << "no empty bar without a job";
    // Set when the checks during the job have run; if encoding were never seen, they would be
    // passed over without a word.
    bool seen = false;
    ASSERT_TRUE(discwell.runJob([&] {
        seen = true;
        EXPECT_TRUE(discwell.ui().jobProgress->isVisible());
        inView(discwell.ui().jobProgress);
        inView(discwell.ui().stopButton);
        inView(discwell.ui().skipButton);
        EXPECT_TRUE(discwell.ui().stopButton->isEnabled());
        EXPECT_TRUE(
            testsupport::saveScreenshot(window, QString::fromStdString(testsupport::buildTree()), "discwell-laptop"));
    }));
    EXPECT_TRUE(seen);
}

// Lame's per-track reports move the bars: the job's bar and each track's through its encoding.
TEST(Discwell, TheBarsMoveDuringAJob) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    // Long enough, and lame's slowest quality, for it to report several times per track.
    for (int t = 1; t <= 3; ++t)
        writeAiff(discwell.cd + "/" + std::to_string(t) + " Audio Track.aiff",
                  testsupport::synthesise({{60.0, 220.0 * t}}));
    discwell.ui().presetExpert->click();
    discwell.ui().expertConfigOption->setText("-V 0 -q 0");
    // A set, so a bar that stands still adds nothing however often it is looked at; its size is
    // the number of different positions seen.
    std::set<int> jobValues;
    QStringList trackTexts;
    bool finished = false;
    QObject::connect(discwell.controller.get(), &AppController::jobFinished, [&] { finished = true; });
    discwell.controller->start();
    ASSERT_TRUE(waitUntil(
        [&] {
            // While the lookup runs the bar is a busy indicator with a maximum of 0, and its value
            // says nothing. Those turns are left out.
            if (discwell.ui().jobProgress->isVisible() && discwell.ui().jobProgress->maximum() > 0)
                jobValues.insert(discwell.ui().jobProgress->value());
            const QString text = discwell.ui().trackList->topLevelItem(1)->text(TrackList::Progress);
            // A text is kept when it differs from the last one, so the list reads as the row's
            // history: waiting, the percentages, then the end.
            if (trackTexts.isEmpty() || trackTexts.last() != text)
                trackTexts << text;
            return finished;
        },
        60000));
    // The ends of the scale are taken out. A bar that jumped from empty to full would otherwise
    // count as having moved; four positions in between are asked for.
    std::erase_if(jobValues, [](int v) { return v <= 0 || v >= 1000; });
    EXPECT_GE(jobValues.size(), 4u) << "the job's bar moved in a few steps only";
    // "Encoding 0%" is what a row shows as it starts, before the first report, so it does not
    // count as movement.
    const auto encodingPart = std::count_if(trackTexts.begin(), trackTexts.end(), [](const QString& text) {
        return text.startsWith("Encoding ") && text != "Encoding 0%";
    });
    EXPECT_GE(encodingPart, 2) << trackTexts.join(" | ").toStdString();
    EXPECT_EQ(trackTexts.last(), "Done");
}

// A title typed in the list stands over the lookup's, in the file's name and its tag.
TEST(Discwell, ATitleEditedInTheListReachesTheTag) {
    CddbServer server("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(server);
    QTreeWidget* list = discwell.ui().trackList;
    ASSERT_TRUE(list->topLevelItem(1)->flags() & Qt::ItemIsEditable);
    // Changing the item's text sends the same change signal as typing in the list. It is done
    // before Start, and the lookup's answer must then fill the other two titles and leave this
    // one.
    list->topLevelItem(1)->setText(TrackList::Title, QString::fromUtf8("Zweite Stra\u00dfe"));
    ASSERT_TRUE(discwell.runJob());
    const std::string album = discwell.home.file("Music/The Artist - The Album");
    EXPECT_EQ(platform::listDirectory(album),
              (std::vector<std::string>{"01 - One.mp3", "02 - Zweite Stra\u00dfe.mp3", "03 - Three.mp3"}));
    EXPECT_EQ(frame(id3Frames(album + "/02 - Zweite Stra\u00dfe.mp3"), "TIT2"), "Zweite Stra\u00dfe");
    EXPECT_EQ(frame(id3Frames(album + "/01 - One.mp3"), "TIT2"), "One");
    EXPECT_EQ(list->topLevelItem(1)->text(TrackList::Title), QString::fromUtf8("Zweite Stra\u00dfe"));
}

// The window and discwell rip are two views of one job: the same disc, titles and preferences
// give the same files, byte for byte.
TEST(Discwell, TheWindowAndTheCommandLineMakeTheSameFiles) {
    // A server for each of the two runs, since a script is one conversation and the command line
    // makes its own lookup.
    CddbServer forWindow("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    CddbServer forCommand("201 ready\r\n", {{"200 hello\r\n"}, {protoOk}, {"200 rock 0a000603 x\r\n"}, {entry}});
    Discwell discwell;
    discwell.useServer(forWindow);
    discwell.ui().encoderJobs->setValue(2);
    const std::string cue = testsupport::makeDiscImage(discwell.home.path(), {330, 440, 550}, 3.0);
    ASSERT_TRUE(discwell.controller->readCdSource(QString::fromStdString(cue)));
    ASSERT_TRUE(waitUntil([&] { return !discwell.controller->session().isReading(); }, 10000));
    ASSERT_TRUE(discwell.runJob());
    const std::string fromWindow = discwell.home.file("Music/The Artist - The Album");

    // The command line, in a home of its own with the window's preferences and another output folder.
    testsupport::TempDir home;
    // The window's preferences are taken over whole, so both runs encode with the same settings.
    // Two entries are changed: the server, and the output folder, which would otherwise be the
    // window's own and give the command's album a " (2)".
    RipperPreferences prefs = discwell.controller->preferences();
    prefs.freedbServer = "127.0.0.1:" + std::to_string(forCommand.port());
    prefs.outputDirectory = home.file("Rips/Audio CD");
    platform::createDirectory(home.file(".config"));
    platform::createDirectory(home.file(".config/Discwell"));
    ASSERT_TRUE(
        platform::writePropertyList(home.file(".config/Discwell/com.Quarnel.Discwell.plist"), prefs.dictionary()));
    // The program runs as a process of its own, with an environment that points to the new home.
    // It finds the preferences written above there and reads the image again from the start.
    const auto result = testsupport::runProcess({testsupport::buildTree() + "/bin/discwell", "rip", cue},
                                                testsupport::firstRunEnvironment(home.path()));
    ASSERT_EQ(result.status, 0) << result.err;
    const std::string fromCommand = home.file("Rips/The Artist - The Album");
    const auto names = platform::listDirectory(fromWindow);
    ASSERT_EQ(names, (std::vector<std::string>{"01 - One.mp3", "02 - Two-Too.mp3", "03 - Three.mp3"}));
    ASSERT_EQ(platform::listDirectory(fromCommand), names);
    // Names are compared before contents, so each file of the window has its partner. The bytes
    // are compared whole, tags included.
    for (const auto& name : names)
        EXPECT_TRUE(testsupport::readFile(fromWindow + "/" + name) == testsupport::readFile(fromCommand + "/" + name))
            << name << " differs";
}

TEST(Discwell, PresetsAreLabelledForPeopleAndStoredAsLameSwitches) {
    Discwell discwell;
    EXPECT_EQ(discwell.ui().presetStandard->text().toStdString(), "Standard \u2014 VBR, about 190 kbit/s");
    EXPECT_EQ(discwell.ui().preset128->text(), "CBR 128 kbit/s");
    auto* secondary = discwell.controller->window()->findChild<QLabel*>("preset128Switch");
    ASSERT_TRUE(secondary);
    EXPECT_EQ(secondary->text(), "-b 128");
    EXPECT_TRUE(secondary->isEnabled()) << "secondary, not disabled";
    auto* why = discwell.controller->preferencesWindow()->findChild<QLabel*>("emailAddressWhy");
    ASSERT_TRUE(why);
    EXPECT_TRUE(why->isEnabled()) << "help text is read in the normal colour";
    // The label is for people and the stored value is lame's own switch. A press on the row has to
    // put that switch into the preferences, whatever the label says or whichever language it is
    // in.
    discwell.ui().presetExtreme->click();
    EXPECT_EQ(discwell.controller->preferences().encoderOptions().presetTitle, "--alt-preset extreme");
    EXPECT_EQ(discwell.controller->preferences().basicConfigOption, "--alt-preset extreme");
}

TEST(Discwell, MenusHelpWithoutABrowserAndAbout) {
    struct NoBrowser : platform::Desktop {
        bool openFile(const QString&) override { return false; }
    } desktop;
    testsupport::TempDir home;
    Recorder controller(desktop, QString::fromStdString(home.file("prefs.plist")));
    controller.awakeFromNib();
    // Items with Ctrl+Q are collected from all the menus, so the comparison below fails both when
    // Quit has lost its shortcut and when a second item has taken it.
    QStringList menus, quit;
    for (QAction* menu : controller.window()->menuBar()->actions()) {
        menus << menu->text();
        for (QAction* item : menu->menu()->actions())
            if (item->shortcut() == QKeySequence(Qt::CTRL | Qt::Key_Q))
                quit << item->text();
    }
    EXPECT_EQ(menus, (QStringList{"&File", "&Edit", "&Help"}));
    EXPECT_EQ(quit, QStringList{"Quit"});
    // The desktop above refuses to open files, so the help has to be shown in a window of the
    // program's own.
    controller.showHelp();
    ASSERT_TRUE(controller.helpWindow());
    EXPECT_TRUE(controller.helpWindow()->isVisible());
    EXPECT_TRUE(controller.helpWindow()->findChild<QTextBrowser*>("helpText")->toPlainText().contains("Discwell"));
    // Makes the box that aboutBox() gives; the title check further down needs it to exist as well.
    controller.about();
    EXPECT_TRUE(controller.aboutBox()->text().contains(DISCWELL_VERSION));
    // Every dialog's title fits beside the window manager's buttons.
    controller.preferencesWindow()->show();
    for (QWidget* dialog :
         {static_cast<QWidget*>(controller.preferencesWindow()), static_cast<QWidget*>(controller.aboutBox())})
        EXPECT_TRUE(testsupport::titleFits(dialog));
}

} // namespace
