// The job's tasks on their own, without a session or a window: each one's reports come on the
// test's thread in the order its contract says, a cancel ends them, and what they find is a value.
#include "ripper/app/CoverFetch.h"
#include "ripper/app/DiscReading.h"
#include "ripper/app/Finishing.h"
#include "ripper/app/TitleLookup.h"
#include "ripper/app/Verification.h"
#include "ripper/words/RipWords.h"

#include "platform/core/Files.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/DiscImage.h"
#include "tests/support/HttpServer.h"
#include "tests/support/QtWait.h"
#include "tests/support/TempDir.h"

#include <QObject>

#include <gtest/gtest.h>

#include <filesystem>

using namespace ripper;
using testsupport::waitUntil;

namespace {

// The thread the tasks report to, as the session's.
struct Reports {
    // The owner stands before the mailbox because members are initialised in the order they are
    // declared, and the mailbox is given the owner's address.
    QObject owner;
    platform::Mailbox* mailbox = new platform::Mailbox(&owner);
    // One entry for each report a test chooses to note, in the order of arrival, so that a whole
    // run can be compared with one expected vector.
    std::vector<std::string> said;
};

// A disc image of three short tracks read into a CD folder, and its table of contents.
struct Disc {
    testsupport::TempDir home;
    // The image is written below home, so home must stay declared above this member.
    std::string cue = testsupport::makeDiscImage(home.path(), {330, 440, 550}, 2.0);
    std::string folder;
    // The first call prepares the CD folder and later calls only read its table again. If the
    // preparation fails, folder stays empty, the next call tries once more, and the failed read
    // shows up in the EXPECT. An ASSERT cannot stand here, because it returns without a value and
    // this method must return one.
    TableOfContents toc() {
        if (folder.empty()) {
            platform::Phrase error;
            folder = prepareCdFolder(
                         cue, home.file("cache"), [](const CdFolderProgress&) { return true; }, &error)
                         .value_or("");
        }
        auto read = readTableOfContents(folder);
        EXPECT_TRUE(read) << folder;
        return read.value_or(TableOfContents{});
    }
};

} // namespace

TEST(RipTasks, TheDiscIsReadInTheOrderItsReportsPromise) {
    Disc disc;
    Reports reports;
    // Declared after the mailbox's holder, so that the reading is destroyed first and never
    // outlives the place it reports to.
    DiscReading reading(*reports.mailbox);
    DiscReading::Reports told;
    told.tableKnown = [&](const std::string&, const std::vector<std::string>& tracks) {
        reports.said.push_back("table of " + std::to_string(tracks.size()));
    };
    // Progress is deliberately left out of the list: how often it comes depends on timing, and one
    // extra entry would break the exact comparison below.
    told.progressed = [&](const std::string&, double) {};
    told.trackRead = [&](const std::string& track) { reports.said.push_back("read " + track); };
    // Only a clean end is noted as "ended". A failure or a cancel is noted as "failed: ..." with
    // its text, which the wait below does not accept, so the test then stops at its ASSERT instead
    // of passing on a bad end.
    told.ended = [&](bool ok, bool cancelled, const platform::Phrase& error) {
        reports.said.push_back(ok && !cancelled && error.empty() ? "ended" : "failed: " + error.text());
    };
    reading.start(disc.cue, disc.home.file("cache"), 0, {}, told);
    // rfind with position 0 is a test for a prefix. The check for an empty list comes first
    // because back() on an empty vector is undefined.
    ASSERT_TRUE(waitUntil([&] { return !reports.said.empty() && reports.said.back().rfind("ended", 0) == 0; }));
    EXPECT_EQ(reports.said, (std::vector<std::string>{"table of 3", "read 1 Audio Track.aiff",
                                                      "read 2 Audio Track.aiff", "read 3 Audio Track.aiff", "ended"}));
    EXPECT_FALSE(reading.running());

    // Read again at a drive's slow pace and cancelled: nothing of it is told after the cancel.
    reports.said.clear();
    // A second cache folder keeps this reading apart from what the first one left in "cache".
    reading.start(disc.cue, disc.home.file("cache2"), 200e3, {}, told);
    // One report must have come before the cancel, so that the cancel meets a reading that is
    // under way. The same report makes the comparison below one of a list that is not empty.
    ASSERT_TRUE(waitUntil([&] { return !reports.said.empty(); }));
    EXPECT_TRUE(reading.cancel());
    // A copy taken right after the cancel. The spin then gives late reports 300 ms to be delivered
    // on this thread; without it they could stay undelivered and the test would pass without
    // having seen them.
    const auto before = reports.said;
    testsupport::spin(300);
    EXPECT_EQ(reports.said, before);
    EXPECT_FALSE(reading.cancel()) << "nothing is going any more";
}

TEST(RipTasks, TheLookupWaitsForTheChoiceAndACancelFreesIt) {
    Disc disc;
    const TableOfContents toc = disc.toc();
    // Code 211 announces a list of inexact matches, ended by a line with a single dot. Both rows
    // carry the same disc id and differ in category and title only, so the rows alone give no year
    // or track titles.
    const std::string matches = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                                "rock 0a000603 The Artist / The Album\r\n"
                                "misc 0a000603 The Artist / The Album (Remaster)\r\n.\r\n";
    const std::string entry = "210 misc 0a000603 CD database entry follows\r\n# xmcd\r\nDISCID=0a000603\r\n"
                              "DTITLE=The Artist / The Album (Remaster)\r\nDYEAR=2011\r\nDGENRE=Rock\r\n"
                              "TTITLE0=One\r\nTTITLE1=Two\r\nTTITLE2=Three\r\nEXTD=\r\nEXTT0=\r\nEXTT1=\r\n"
                              "EXTT2=\r\nPLAYORDER=\r\n.\r\n";
    // FreedbOnly keeps the lookup on the loopback server. The timeout of 10 seconds is what the
    // cancel further down has to beat.
    const auto settingsFor = [](const testsupport::CddbServer& server) {
        DiscLookupSettings settings;
        settings.order = LookupOrder::FreedbOnly;
        settings.freedbServer = "127.0.0.1:" + std::to_string(server.port());
        settings.timeout = std::chrono::seconds(10);
        return settings;
    };
    {
        std::string first = entry;
        // The replaced text is 20 characters long, so the title line becomes "The Artist / The
        // Album" and the rest of the entry stays the same. The two entries then differ in their
        // album title alone.
        first.replace(first.find("The Album (Remaster)"), 20, "The Album");
        // The replies stand in the order the lookup asks: greeting, protocol level, query, then
        // one read for each of the two matches. Both reads come before the offer, so a change to
        // the order of requests needs a change here too.
        testsupport::CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {matches}, {first}, {entry}});
        Reports reports;
        TitleLookup lookup(*reports.mailbox);
        std::vector<Release> offered;
        std::optional<DiscLookupOutcome> outcome;
        lookup.start(
            toc, settingsFor(server), [&](const std::vector<Release>& rows) { offered = rows; },
            [&](const DiscLookupOutcome& found) { outcome = found; });
        ASSERT_TRUE(waitUntil([&] { return !offered.empty(); }));
        ASSERT_EQ(offered.size(), 2u);
        // The year can only come from the DYEAR line of the entry, since the list of matches has
        // none.
        EXPECT_EQ(offered[1].date, "2011") << "each entry was read to tell them apart";
        // The order inside info is artist, album, then the track titles, which is why info[1]
        // below is the album.
        EXPECT_EQ(offered[1].entry.info,
                  (std::vector<std::string>{"The Artist", "The Album (Remaster)", "One", "Two", "Three"}));
        EXPECT_FALSE(outcome) << "the worker waits for the choice";
        // The choice counts from 0: row 1 is the second match, the remaster. The outcome then
        // holds that one release instead of both.
        lookup.choose(1);
        ASSERT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        ASSERT_EQ(outcome->releases.size(), 1u);
        EXPECT_EQ(outcome->releases[0].entry.info[1], "The Album (Remaster)");
        EXPECT_EQ(outcome->releases[0].entry.year, "2011");
        EXPECT_FALSE(lookup.running());
    }
    {
        testsupport::CddbServer server(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {matches}, {entry}, {entry}});
        Reports reports;
        bool ended = false, offeredOnce = false;
        // Taken before the lookup exists, so the limit below covers the start, the offer, the
        // cancel and the destruction of the task together.
        const auto cancelled = std::chrono::steady_clock::now();
        {
            // The inner block destroys the lookup while the mailbox and the two flags live on, so
            // a report that came too late would still have somewhere to land and would be noticed.
            TitleLookup lookup(*reports.mailbox);
            lookup.start(
                toc, settingsFor(server), [&](const std::vector<Release>&) { offeredOnce = true; },
                [&](const DiscLookupOutcome&) { ended = true; });
            ASSERT_TRUE(waitUntil([&] { return offeredOnce; }));
            lookup.cancel(); // the worker leaves its wait; the lookup goes with the task
        }
        // Five seconds is half of the lookup's own timeout of 10, so a worker that sat out that
        // timeout would fail here.
        EXPECT_LT(std::chrono::steady_clock::now() - cancelled, std::chrono::seconds(5));
        testsupport::spin(200);
        EXPECT_FALSE(ended) << "a cancelled lookup tells nothing more";
    }
}

TEST(RipTasks, FinishingWritesTheSheetAndTheLogAndSaysWhatItCouldNot) {
    Disc disc;
    // This call also fills disc.folder, which work.cdFolder takes below; it has to come before
    // that line.
    const TableOfContents toc = disc.toc();
    const std::string album = disc.home.file("Music/The Album");
    // Only this album folder is created. "Music/Gone" is left missing on purpose, so that its cue
    // sheet and log cannot be written.
    std::filesystem::create_directories(album);
    // Plain text under an MP3's name, so that the edit of this file fails as not readable while
    // the documents beside it are still written.
    testsupport::writeFile(album + "/01 - One.mp3", "not an MP3 at all");
    // Builds the same one-track documents for either folder, so that the two results differ only
    // through the folder.
    const auto documentFor = [&](const std::string& folder) {
        RipDocuments documents;
        documents.folder = folder;
        documents.sheet.performer = documents.log.artist = "The Artist";
        documents.sheet.title = documents.log.album = "The Album";
        documents.sheet.tracks.push_back({1, "01 - One.mp3", "One", {}, {}, 0, -1});
        RipLogTrack track;
        track.number = 1;
        track.title = "One";
        track.files = {"01 - One.mp3"};
        track.accurateRip = {TrackVerdict::Kind::Accurate, 12};
        documents.log.tracks.push_back(track);
        return documents;
    };
    FinishingWork work;
    work.cdFolder = disc.folder;
    work.documents = {documentFor(album), documentFor(disc.home.file("Music/Gone"))};
    work.edits.push_back({album + "/01 - One.mp3", AudioFormat::Mp3, {Gain{-6.5, 0.9}, Gain{-7, 1}, {}, {}}});
    Reports reports;
    Finishing finishing(*reports.mailbox);
    std::optional<std::vector<FileProblem>> problems;
    finishing.start(work,
                    [&](const std::vector<FileProblem>& found, const std::vector<JobNote>&) { problems = found; });
    ASSERT_TRUE(waitUntil([&] { return problems.has_value(); }));
    const std::string cue = testsupport::readFile(album + "/The Album.cue");
    EXPECT_NE(cue.find("FILE \"01 - One.mp3\""), std::string::npos) << cue;
    const std::string log = testsupport::readFile(album + "/The Album.log");
    // The log carries its own checksum, and checkLog confirms that the text on disk still agrees
    // with it.
    EXPECT_EQ(checkLog(log), LogCheck::Intact);
    EXPECT_NE(log.find("Accurate (confidence 12)"), std::string::npos) << log;
    const std::string gone = disc.home.file("Music/Gone");
    // The problems of the documents come first and those of the edits after them. The file names
    // come from the folder, not from the album title: both documents are titled "The Album", yet
    // the missing ones are Gone.cue and Gone.log.
    EXPECT_EQ(*problems, (std::vector<FileProblem>{{FileProblem::Kind::CueSheetNotWritten, gone + "/Gone.cue", {}},
                                                   {FileProblem::Kind::LogNotWritten, gone + "/Gone.log", {}},
                                                   {FileProblem::Kind::NotReadable, album + "/01 - One.mp3", "MP3"}}));
}

TEST(RipTasks, TheCoverIsFetchedIntoTheCacheOrSaysWhyNot) {
    testsupport::TempDir home;
    // The eight bytes of the PNG signature and 64 bytes of filler. It is no picture that could be
    // decoded, so the fetch must recognise the kind without decoding and keep the bytes unchanged.
    const std::string png = std::string("\x89PNG\r\n\x1a\n", 8) + std::string(64, 'x');
    // The server's handler captures these two by reference, so that later parts of the test can
    // change its answers without a new server.
    int status = 200;
    bool silent = false;
    testsupport::HttpServer archive(
        [&](const std::string& target) {
            // The redirect is tested first, so the release address gets its 307 in each part of
            // the test, and the status or the silence meets the second request, the one for the
            // image. Three fetches of two requests make the 6 given below.
            if (target.rfind("/release/", 0) == 0)
                return testsupport::HttpServer::Reply{307, "", "Location: /img/front.png\r\n"};
            if (silent)
                return testsupport::HttpServer::Reply{200, "", "", true};
            return testsupport::HttpServer::Reply{status, status == 200 ? png : "Not Found"};
        },
        6);
    CoverArtSettings settings;
    settings.server = archive.base();
    settings.size = 250;
    settings.timeout = std::chrono::seconds(10);
    Reports reports;
    CoverFetch fetch(*reports.mailbox);
    // The outer optional tells whether a report came, the inner one whether it brought an image.
    // Without the outer one, "no report" and "no cover" would look alike.
    std::optional<std::pair<std::optional<CoverImage>, std::string>> ended;
    const auto start = [&] {
        // Cleared before each start, or the next wait would be satisfied at once by the report of
        // the fetch before.
        ended.reset();
        fetch.start(settings, "76df3287-6cda-33eb-8e9a-044b5e15ffdd", home.file("cache"),
                    [&](const std::optional<CoverImage>& image, const platform::Phrase& problem) {
                        ended.emplace(image, problem.text());
                    });
    };
    start();
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));
    ASSERT_TRUE(ended->first);
    EXPECT_EQ(ended->first->kind, "png");
    EXPECT_TRUE(ended->first->fetched);
    EXPECT_EQ(testsupport::readFile(ended->first->path), png);
    EXPECT_EQ(ended->second, "");

    status = 404;
    start();
    ASSERT_TRUE(waitUntil([&] { return ended.has_value(); }));
    // The cache folder is still the one of the first fetch, yet the report must bring no image
    // once the archive answers 404.
    EXPECT_FALSE(ended->first);
    EXPECT_EQ(ended->second, "The Cover Art Archive has no front cover for this release.");

    // Cancelled while the archive says nothing: no report comes.
    silent = true;
    start();
    // Time for the request to get under way, so that the cancel meets a waiting fetch; the second
    // spin gives a late report the chance to show itself.
    testsupport::spin(200);
    fetch.cancel();
    testsupport::spin(300);
    EXPECT_FALSE(ended.has_value());
}

TEST(RipTasks, EachAnswerOfTheDatabaseGivesItsVerdict) {
    AccurateRipLookup found;
    found.status = AccurateRipLookup::Status::Found;
    AccurateRipResponse response;
    response.tracks = {{12, 0x1111, 0}}; // one track of two: a shorter pressing
    found.responses = {response};
    AccurateRipLookup unknown;
    unknown.status = AccurateRipLookup::Status::UnknownDisc;
    AccurateRipLookup unreadable;
    unreadable.status = AccurateRipLookup::Status::Unreadable;
    using Kind = TrackVerdict::Kind;
    struct Case {
        const char* what;
        // A reference, so the three lookups above must outlive the table of cases.
        const AccurateRipLookup& answer;
        std::size_t track;
        std::optional<AccurateRipSums> sums;
        TrackVerdict verdict;
        const char* said;
    };
    // One matching sum is enough: 0x1111 is in the response and 0x9999 is not, and the track is
    // accurate with confidence 12. Tracks count from 0 here, so track 1 lies past the response's
    // single entry. Missing sums give "not checked" only for a disc that was found; with an
    // unknown disc, the disc's verdict comes first.
    const Case cases[] = {
        {"its checksum", found, 0, AccurateRipSums{0x1111, 0x9999}, {Kind::Accurate, 12}, "Accurate (confidence 12)"},
        {"another checksum", found, 0, AccurateRipSums{0x2222, 0x3333}, {Kind::NotAccurate}, "Not accurate"},
        {"a track no one sent",
         found,
         1,
         AccurateRipSums{0x1111, 0x9999},
         {Kind::TrackNotInDatabase},
         "Not in AccurateRip"},
        {"its audio unread", found, 0, std::nullopt, {Kind::NotChecked}, "Not checked: the track could not be read"},
        {"an unknown disc", unknown, 0, std::nullopt, {Kind::DiscNotInDatabase}, "Disc not in AccurateRip"},
        {"an unreadable answer",
         unreadable,
         0,
         AccurateRipSums{},
         {Kind::DatabaseUnreadable},
         "AccurateRip could not be read"},
    };
    for (const auto& c : cases) {
        const TrackVerdict verdict = trackVerdict(c.answer, c.track, c.sums);
        EXPECT_EQ(verdict, c.verdict) << c.what;
        EXPECT_EQ(RipWords::verdict(verdict).toStdString(), c.said) << c.what;
    }

    // The task: Unknown while the checksums are still to come, then the database's answer.
    Disc disc;
    testsupport::HttpServer database(
        [](const std::string&) {
            return testsupport::HttpServer::Reply{404, "Not Found"};
        },
        1);
    Reports reports;
    Verification verification(*reports.mailbox);
    bool answered = false;
    AccurateRipSettings settings;
    settings.server = database.base();
    ASSERT_TRUE(verification.start(disc.toc(), settings, std::nullopt, [&] { answered = true; }));
    // Asked straight after the start, before the wait below lets the answer be delivered, so the
    // verdict is still the default one.
    EXPECT_EQ(verification.verdict(1, std::nullopt, false), TrackVerdict{});
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    EXPECT_EQ(verification.discTracks(), 3);
    // Tracks count from 1 in this class, unlike in trackVerdict above. The 404 of the database
    // means an unknown disc, and that is the verdict even without checksums.
    EXPECT_EQ(verification.verdict(2, std::nullopt, false), TrackVerdict{Kind::DiscNotInDatabase});
    EXPECT_EQ(verification.verdict(4, std::nullopt, true), TrackVerdict{}) << "no track 4 on the disc";
}

TEST(RipWords, HowAJobEndedIsSaidAlikeEverywhere) {
    const auto report = [](JobEnd end, std::vector<AudioFormat> formats, int finished, int total) {
        JobReport r;
        r.end = end;
        r.formats = std::move(formats);
        r.tracksFinished = finished;
        r.tracksTotal = total;
        return r;
    };
    // The format gives the encoder's name in the sentence, and the detail gives the program in
    // quotation marks.
    JobReport flacMissing = report(JobEnd::EncoderMissing, {AudioFormat::Flac}, 0, 3);
    flacMissing.format = AudioFormat::Flac;
    flacMissing.detail = "flac";
    JobReport done = report(JobEnd::Done, {AudioFormat::Mp3}, 1, 1);
    done.albumFolder = "/music/Album";
    // The notes become sentences in the order they stand here. The two numbers of the second are
    // read as "1 of 1 track".
    done.notes = {{JobNote::Kind::NoCover, "The Cover Art Archive has no front cover for this release."},
                  {JobNote::Kind::NotAllAccurate, {}, 1, 1}};
    JobReport tags = report(JobEnd::Done, {AudioFormat::Opus}, 2, 2);
    tags.albumFolder = "/music/Album";
    // The last number counts the further files beside the one named in unwritten.file, and is said
    // as "(and 2 more)".
    JobNote unwritten(JobNote::Kind::FilesNotFinished, {}, 0, 2);
    unwritten.file = {FileProblem::Kind::NotWritten, "/music/Album/01 - One.opus", {}};
    tags.notes = {unwritten};
    // The total chooses singular or plural: 2 of 8 gives "tracks", 1 of 1 gives "track". A stopped
    // job names its formats when there is more than one, so MP3 alone goes unmentioned.
    const std::pair<JobReport, std::string> cases[] = {
        {report(JobEnd::Stopped, {AudioFormat::Mp3}, 2, 8),
         "Stopped: 2 of 8 tracks finished, nothing half-written kept."},
        {report(JobEnd::Stopped, {AudioFormat::Mp3, AudioFormat::Flac}, 1, 1),
         "Stopped: 1 of 1 track finished in MP3 and FLAC, nothing half-written kept."},
        {flacMissing, "The FLAC encoder \u201cflac\u201d could not be started. Install it with \u201csudo apt install "
                      "flac\u201d."},
        {done, "Done: 1 track in \u201c/music/Album\u201d. No cover art: The Cover Art Archive has no front cover for "
               "this release. AccurateRip: 1 of 1 track not accurate."},
        {tags, "Done: 2 tracks in \u201c/music/Album\u201d. Some tags were not written: \u201c/music/Album/01 - "
               "One.opus\u201d could not be written (and 2 more)."},
    };
    for (const auto& [r, said] : cases)
        EXPECT_EQ(RipWords::report(r).toStdString(), said);
}
