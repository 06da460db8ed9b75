/*
 * Feeds the disc lookup code with replies from HTTP and CDDB servers inside the test process and
 * checks what it makes of them. Everything starts from one three-track table of contents: its disc
 * id is written into the JSON that the helpers build, so the parser can recognise the disc and the
 * lookups can be answered without the real services. The tests rise from parsing, through single
 * MusicBrainz lookups with their retries, spacing and cancelling, to the choice between
 * MusicBrainz and freedb, and end with match lines and titles saved on disk. Handlers and tests
 * share counters and lists, and what a server recorded is read after join().
 */
#include "ripper/lookup/MusicBrainz.h"
#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "ripper/lookup/DiscLookup.h"
#include "ripper/lookup/EditedTitles.h"
#include "ripper/lookup/FreedbAccess.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace ripper;
using testsupport::HttpServer;

namespace {

// Three tracks of 2 s from block 150, as the window tests' CD folder has them.
TableOfContents threeTracks() {
    // A CD has 75 blocks to the second, so tracks 150 blocks apart last 2 s and the lead-out at
    // 600 gives a total of 8 s, the 2 s before track one included. Other literals depend on these
    // numbers: the toc= query, the "sectors" of medium() and the freedb id 0c000603. Change them
    // together.
    TableOfContents toc;
    toc.numTracks = toc.firstSessionTracks = 3;
    toc.numSessions = 1;
    toc.trackOffsets = {150, 300, 450};
    toc.firstSessionLeadout = 600;
    toc.totalTime = 8;
    return toc;
}

// A release as the web service writes it (inc=artist-credits+labels+recordings+release-groups).
std::string release(const std::string& id, const std::string& title, const std::string& media,
                    const std::string& date = "1999-05-01", const std::string& country = "GB") {
    // Arguments are pasted in without JSON escaping, so a quote or backslash in a title would
    // break the reply. The release group's id is derived from the release's: "r1" gives "g-r1".
    // The media argument is finished JSON, one medium() or several joined with commas.
    return R"({"id":")" + id + R"(","title":")" + title + R"(","status":"Official","barcode":"5012345678900",)" +
           R"("release-group":{"id":"g-)" + id + R"(","primary-type":"Album"},"date":")" + date + R"(","country":")" +
           country +
           R"(","artist-credit":[{"name":"The Artist","joinphrase":"","artist":{"id":"a1","name":"The Artist","sort-name":"Artist, The"}}],
"label-info":[{"catalog-number":"CAT 1","label":{"id":"l1","name":"A Label"}}],"media":[)" +
           media + "]}";
}

// Ids follow the position: track 2 gets "t2" and recording "rec2". Without credits the
// "artist-credit" key is left out altogether, which is how a track by the album's own artist is
// expressed here.
std::string track(int position, const std::string& title, const std::string& credits = "") {
    return R"({"id":"t)" + std::to_string(position) + R"(","position":)" + std::to_string(position) + R"(,"number":")" +
           std::to_string(position) + R"(","title":")" + title + R"(","length":2000)" +
           (credits.empty() ? std::string() : R"(,"artist-credit":)" + credits) + R"(,"recording":{"id":"rec)" +
           std::to_string(position) + R"(","title":")" + title + R"("}})";
}

// The track count is fixed at 3, so callers pass three tracks to keep the medium consistent. The
// disc id is what ties a medium to the disc in the drive.
std::string medium(int position, const std::string& discId, const std::string& tracks,
                   const std::string& format = "CD") {
    return R"({"position":)" + std::to_string(position) + R"(,"format":")" + format +
           R"(","track-count":3,"discs":[{"id":")" + discId + R"(","sectors":600}],"tracks":[)" + tracks + "]}";
}

// Computed by musicBrainzDiscId itself, so the tests follow the id through replies and URLs and do
// not pin its value. It is initialised before main() and before the tests that use it run.
const std::string ourId = musicBrainzDiscId(threeTracks());

// The slash in "Two/Too" is deliberate: a title must come through whole, although a slash
// separates artist from title in freedb's lines.
const std::string threeTitles = track(1, "One") + "," + track(2, "Two/Too") + "," + track(3, "Three");

TEST(MusicBrainz, RepliesAsTheServiceWritesThem) {
    // A two-disc release whose second medium is this disc; a track with a guest credited.
    const std::string guest =
        R"([{"name":"The Artist","joinphrase":" feat. "},{"name":"Guest Singer","joinphrase":"","artist":{"name":"Guest Singer"}}])";
    // Both media have three tracks, so the track count cannot tell them apart and only the disc id
    // points to the second. Its tracks are listed as 3, 1, 2, so a parser that kept the order of
    // the reply would fail.
    const std::string twoDiscs =
        release("r1", "Double",
                medium(1, "otherdisc", track(1, "A") + "," + track(2, "B") + "," + track(3, "C")) + "," +
                    medium(2, ourId, track(3, "Three") + "," + track(1, "One") + "," + track(2, "Two", guest)));
    const auto releases = parseMusicBrainzReleases(R"({"releases":[)" + twoDiscs + "]}", ourId, 3);
    // ASSERT, not EXPECT, because releases[0] is read next and must not be touched when the list
    // is empty.
    ASSERT_EQ(releases.size(), 1u);
    const Release& r = releases[0];
    EXPECT_EQ(r.id, "r1");
    // The layout of AlbumInfo is artist, album title, then the tracks, so track n is at index n +
    // 1.
    EXPECT_EQ(r.entry.info, (AlbumInfo{"The Artist", "Double", "One", "Two", "Three"})) << "tracks by position";
    // A credit is each name followed by its join phrase: "The Artist" + " feat. " + "Guest Singer"
    // + "". Tracks by the album's artist hold an empty string, which keeps the list in step with
    // the tracks.
    EXPECT_EQ(r.entry.trackArtists, (std::vector<std::string>{"", "The Artist feat. Guest Singer", ""}));
    // Just the year of the full date goes into the entry; the release keeps "1999-05-01" as it
    // came.
    EXPECT_EQ(r.entry.year, "1999");
    // The number is the matching medium's position and the total is the number of media in the
    // release.
    EXPECT_EQ(r.entry.discNumber, 2);
    EXPECT_EQ(r.entry.discTotal, 2);
    EXPECT_EQ(r.date, "1999-05-01");
    EXPECT_EQ(r.country, "GB");
    EXPECT_EQ(r.format, "CD");
    EXPECT_EQ(r.label, "A Label");
    EXPECT_EQ(r.catalogNumber, "CAT 1");
    // The ids players and taggers find the release by; the guest's credit names no id, so the
    // track's artist ids are those the credit has.
    const MusicBrainzIds& ids = r.entry.ids;
    EXPECT_EQ(ids.release, "r1");
    EXPECT_EQ(ids.releaseGroup, "g-r1");
    EXPECT_EQ(ids.barcode, "5012345678900");
    EXPECT_EQ(ids.label, "A Label");
    EXPECT_EQ(ids.catalogNumber, "CAT 1");
    EXPECT_EQ(ids.albumArtists, std::vector<std::string>{"a1"});
    ASSERT_EQ(ids.tracks.size(), 3u);
    // Track 1 has no credit of its own, so its artist id is taken over from the release's credit.
    EXPECT_EQ(ids.tracks[0], (MusicBrainzIds::Track{"t1", "rec1", {"a1"}})) << "by position, as the titles";
    EXPECT_EQ(ids.tracks[2], (MusicBrainzIds::Track{"t3", "rec3", {"a1"}}));
    EXPECT_EQ(ids.tracks[1].recording, "rec2");

    // One disc, every track by the album's artist: no track artists, no disc of a set.
    const auto single = parseMusicBrainzReleases(
        R"({"releases":[)" + release("r2", "Single", medium(1, ourId, threeTitles)) + "]}", ourId, 3);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_TRUE(single[0].entry.trackArtists.empty());
    EXPECT_EQ(single[0].entry.discNumber, 0);
    // Index 3 is the second track, after artist, album title and track one.
    EXPECT_EQ(single[0].entry.info[3], "Two/Too") << "names keep their slash";

    // Values of the wrong kind read as missing; a release that is no object is passed over.
    const auto odd = parseMusicBrainzReleases(
        R"({"releases":[7,{"id":5,"title":["x"],"date":null,"media":[{"tracks":[{"position":"1","title":3}]}]}]})",
        ourId, 3);
    // The list held two elements: the bare 7 is dropped, while the object survives although its
    // id, title and date are all of the wrong kind.
    ASSERT_EQ(odd.size(), 1u);
    EXPECT_EQ(odd[0].entry.info, (AlbumInfo{"", "", ""}));
    EXPECT_EQ(odd[0].entry.year, "");
    // Valid JSON without a list of releases gives an empty result, while text that is not JSON
    // throws. The lookup words these two differently, as "does not know this disc" and "a reply
    // that is not JSON".
    EXPECT_TRUE(parseMusicBrainzReleases(R"({"error":"Not Found"})", ourId, 3).empty());
    EXPECT_THROW(parseMusicBrainzReleases("<html>", ourId, 3), platform::Exception);
}

// The slash added to the base address must not turn up doubled in a request: the expected targets
// start with a single "/ws/2/".
MusicBrainzSettings settingsFor(const HttpServer& server) {
    MusicBrainzSettings settings;
    settings.baseAddress = server.base() + "/";
    settings.contact = "jane@example.org";
    settings.timeout = std::chrono::milliseconds(5000);
    // A loopback service has no limit of its own; the test of the spacing sets it back.
    settings.requestSpacing = std::chrono::milliseconds(0);
    return settings;
}

std::string targetOf(const std::string& request) {
    // Takes what stands between the first two spaces of the request line: in "GET /x HTTP/1.1" the
    // target starts at 4 and is 2 long. Text without a space comes back whole, since npos + 1
    // wraps to 0.
    const std::size_t start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

TEST(MusicBrainz, LooksTheDiscUpByItsIdThenByItsTable) {
    // The parts asked for are those the parser reads: artist credits, labels, recordings and
    // release groups. Dropping one here and in the lookup would leave the matching fields empty.
    const std::string include = "inc=artist-credits+labels+recordings+release-groups&fmt=json";
    const std::string found = R"({"releases":[)" + release("r1", "The Album", medium(1, ourId, threeTitles)) + "]}";
    {
        SCOPED_TRACE("known id");
        HttpServer server([&](const std::string&) { return HttpServer::Reply{200, found}; }, 1);
        const auto releases = lookUpMusicBrainz(threeTracks(), settingsFor(server));
        server.join();
        ASSERT_EQ(releases.size(), 1u);
        EXPECT_EQ(releases[0].entry.info[1], "The Album");
        const auto requests = server.requests();
        // One request proves that a hit by id ends the lookup, with no second query by table.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(targetOf(requests[0]), "/ws/2/discid/" + ourId + "?" + include);
        EXPECT_NE(requests[0].find("User-Agent: Discwell/0.5.3 ( jane@example.org )\r\n"), std::string::npos)
            << requests[0];
    }
    {
        SCOPED_TRACE("no address: the User-Agent names Discwell and its version, nothing of the user's");
        HttpServer server([&](const std::string&) { return HttpServer::Reply{200, found}; }, 1);
        auto anonymous = settingsFor(server);
        anonymous.contact = "";
        lookUpMusicBrainz(threeTracks(), anonymous);
        server.join();
        ASSERT_EQ(server.requests().size(), 1u);
        // The line break directly after the version is part of the search, so a contact in
        // parentheses would make it fail.
        EXPECT_NE(server.requests()[0].find("User-Agent: Discwell/0.5.3\r\n"), std::string::npos)
            << server.requests()[0];
    }
    {
        SCOPED_TRACE("unknown id, a release with a table like it");
        // Answers by target, not by turn: the lookup by id gets a 404 and just the one by table
        // finds the release. The server expects two requests, one for each.
        HttpServer server(
            [&](const std::string& target) {
                return target.find("/discid/-?toc=") != std::string::npos
                           ? HttpServer::Reply{200, found}
                           : HttpServer::Reply{404, R"({"error":"Not Found","help":"..."})"};
            },
            2);
        const auto releases = lookUpMusicBrainz(threeTracks(), settingsFor(server));
        server.join();
        EXPECT_EQ(releases.size(), 1u);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 2u);
        // With "-" in place of the id, the table is sent as first track, number of tracks,
        // lead-out and then each track's start: 1, 3, 600, 150, 300, 450.
        EXPECT_EQ(targetOf(requests[1]), "/ws/2/discid/-?toc=1+3+600+150+300+450&" + include);
    }
}

TEST(MusicBrainz, FailuresSayWhatTheServiceSaid) {
    // Each case pairs scripted replies with the exact message. A 404 leads on to the lookup by
    // table, so "not found" takes two replies, but an empty list with status 200 ends the search
    // after one. A 500 is not retried; a 503 naming a wait is asked three times in all. The quoted
    // words are the "error" value of a JSON body, or the plain body otherwise.
    struct Case {
        const char* what;
        // Sent in this order. Their number is also the number of requests the lookup is expected
        // to make.
        std::vector<HttpServer::Reply> replies;
        std::string words;
    } cases[] = {
        {"not found either way",
         {{404, R"({"error":"Not Found"})"}, {404, R"({"error":"Not Found"})"}},
         "MusicBrainz does not know this disc."},
        {"no release in the reply", {{200, R"({"releases":[]})"}}, "MusicBrainz does not know this disc."},
        {"a server error",
         {{500, R"({"error":"Internal server error"})"}},
         "MusicBrainz answered with HTTP status 500: \u201cInternal server error\u201d. Try again later."},
        {"busy three times",
         {{503, "slow down", "Retry-After: 1\r\n"},
          {503, "slow down", "Retry-After: 1\r\n"},
          {503, "slow down", "Retry-After: 1\r\n"}},
         "MusicBrainz answered with HTTP status 503: \u201cslow down\u201d. Try again later."},
        {"not JSON", {{200, "<html>maintenance</html>"}}, "MusicBrainz sent a reply that is not JSON."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Atomic because the handler advances it while serving requests, apart from the test's own
        // flow.
        std::atomic<std::size_t> next{0};
        HttpServer server([&](const std::string&) { return c.replies[next++]; }, static_cast<int>(c.replies.size()));
        try {
            lookUpMusicBrainz(threeTracks(), settingsFor(server));
            // Does not leave the test, so the server is still joined before the loop moves on.
            ADD_FAILURE() << "found something";
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.reason(), c.words);
        }
        server.join();
        // Catches a lookup that gives the right message after too few attempts.
        EXPECT_EQ(server.requests().size(), c.replies.size());
    }
    // No answer is said in plain words, the network library's own after them.
    const auto failureAt = [](const std::string& address) {
        MusicBrainzSettings unreachable;
        unreachable.baseAddress = address;
        unreachable.timeout = std::chrono::seconds(5);
        try {
            lookUpMusicBrainz(threeTracks(), unreachable);
        } catch (const platform::Exception& e) {
            return e.reason();
        }
        // Matches neither expected beginning, so a lookup that does not throw fails the checks
        // below.
        return std::string("found something");
    };
    const std::string refused = failureAt("http://127.0.0.1:1");
    // rfind with position 0 tries the very start alone, so this means "begins with". What follows
    // the opening quote is the network library's text and is left out of the comparison.
    EXPECT_EQ(refused.rfind("MusicBrainz could not be reached: nothing answers at its address (\u201c", 0), 0u)
        << refused;
    const std::string unknown = failureAt("http://no-such-host.invalid"); // a name that never resolves
    EXPECT_EQ(unknown.rfind("MusicBrainz could not be reached: its server's name is not known", 0), 0u) << unknown;
}

TEST(MusicBrainz, ABusyServiceIsAskedAgainAfterTheTimeItNamesAndRequestsAreASecondApart) {
    const std::string found = R"({"releases":[)" + release("r1", "The Album", medium(1, ourId, threeTitles)) + "]}";
    std::vector<std::chrono::steady_clock::time_point> times;
    // Guards the list while the handler adds to it; after join() it is read without the lock.
    std::mutex mutex;
    std::atomic<int> served{0};
    HttpServer server(
        [&](const std::string&) {
            {
                std::lock_guard lock(mutex);
                times.push_back(std::chrono::steady_clock::now());
            }
            // The first request is told to wait 2 s and later ones succeed. Three requests come
            // from two lookups: the first lookup asks twice, the second once.
            return served++ == 0 ? HttpServer::Reply{503, "", "Retry-After: 2\r\n"} : HttpServer::Reply{200, found};
        },
        3);
    auto settings = settingsFor(server);
    // settingsFor() sets the spacing to zero, so the default has to be put back for the last check
    // to mean anything.
    settings.requestSpacing = MusicBrainzSettings{}.requestSpacing;
    EXPECT_EQ(lookUpMusicBrainz(threeTracks(), settings).size(), 1u);
    EXPECT_EQ(lookUpMusicBrainz(threeTracks(), settings).size(), 1u);
    server.join();
    ASSERT_EQ(times.size(), 3u);
    // The limits lie a little under the nominal 2 s and 1 s, because the times are taken when the
    // server handles a request, not when the client sends it.
    EXPECT_GE(times[1] - times[0], std::chrono::milliseconds(1900)) << "Retry-After: 2 was not waited for";
    // This gap lies between two separate calls, so the spacing has to be remembered from one
    // lookup to the next.
    EXPECT_GE(times[2] - times[1], std::chrono::milliseconds(950)) << "two requests within a second";
}

TEST(MusicBrainz, ACancelEndsTheWaitForABusyService) {
    HttpServer server([](const std::string&) { return HttpServer::Reply{503, "", "Retry-After: 5\r\n"}; }, 1);
    std::atomic<bool> cancelled{false};
    MusicBrainzSettings settings = settingsFor(server);
    // Asked during the wait as well, from the lookup's side, while another thread sets the flag;
    // hence the atomic.
    settings.cancelled = [&] { return cancelled.load(); };
    std::thread canceller([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        cancelled = true;
    });
    const auto start = std::chrono::steady_clock::now();
    EXPECT_THROW(lookUpMusicBrainz(threeTracks(), settings), LookupCancelled);
    // The service asks for 5 s and the cancel comes after about 1.5 s. Ending within 3 s shows
    // that the wait itself was broken off, not merely followed by a check.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(3000));
    // Must be reached on every path, since destroying a thread that is still joinable ends the
    // program. That is why the checks above are EXPECT and not ASSERT.
    canceller.join();
    server.join();
}

// The services in the order the preference gives, until one finds the disc.
TEST(DiscLookup, AsksTheServicesInTheChosenOrder) {
    // Two releases carry the same disc id and differ in title, date and country, so the lookup has
    // to return both.
    const std::string found =
        R"({"releases":[)" + release("r1", "From MusicBrainz", medium(1, ourId, threeTitles)) + "," +
        release("r2", "From MusicBrainz (Remaster)", medium(1, ourId, threeTitles), "2010", "US") + "]}";
    // The id fits threeTracks(): the tracks start at 2, 4 and 6 s, which add up to 12 (0c), they
    // play for 6 s (0006) and there are 3 (03). The line with a single dot ends the reply, as CDDB
    // requires.
    const std::string entry =
        "210 rock 0c000603 CD database entry follows\r\nDTITLE=The Artist / From freedb\r\n"
        "DYEAR=1999\r\nDGENRE=Rock\r\nTTITLE0=One\r\nTTITLE1=Two\r\nTTITLE2=Three\r\nEXTD=\r\n.\r\n";
    // The script covers one whole session: greeting, then answers to the hello, the protocol
    // level, the query and the read. Each block that needs it starts a fresh server.
    const auto cddb = [&] {
        return std::make_unique<testsupport::CddbServer>(
            "201 ready\r\n", std::vector<testsupport::CddbServer::Step>{
                                 {"200 hello\r\n"}, {"201 OK\r\n"}, {"200 rock 0c000603 x\r\n"}, {entry}});
    };
    const auto settings = [](LookupOrder order, const std::string& musicBrainz, const testsupport::CddbServer* freedb) {
        DiscLookupSettings s;
        s.order = order;
        s.musicBrainzServer = musicBrainz;
        // Without a server the address is a loopback port where nothing is expected to listen, so
        // asking freedb fails at once and never leaves the machine.
        s.freedbServer = freedb ? "127.0.0.1:" + std::to_string(freedb->port()) : "127.0.0.1:1";
        s.timeout = std::chrono::milliseconds(3000);
        s.musicBrainzRequestSpacing = std::chrono::milliseconds(0);
        return s;
    };
    // Stands in for the user's choice and picks nothing. The expected outcomes do not need a pick:
    // freedb's script offers a single match, and both MusicBrainz releases are returned in the
    // outcome.
    const auto never = [](const std::vector<Release>&) { return -1; };
    {
        SCOPED_TRACE("MusicBrainz finds two releases: freedb is not asked");
        HttpServer musicBrainz([&](const std::string&) { return HttpServer::Reply{200, found}; }, 1);
        const auto outcome = lookUpDisc(
            threeTracks(), settings(LookupOrder::MusicBrainzThenFreedb, musicBrainz.base(), nullptr), never, {});
        EXPECT_EQ(outcome.source, "MusicBrainz");
        ASSERT_EQ(outcome.releases.size(), 2u);
        EXPECT_EQ(outcome.releases[1].country, "US");
        EXPECT_TRUE(outcome.failure.empty());
    }
    {
        SCOPED_TRACE("MusicBrainz does not know the disc: freedb does");
        // Two requests, since a miss by id is followed by a try by table before freedb gets its
        // turn.
        HttpServer musicBrainz([](const std::string&) { return HttpServer::Reply{404, "{}"}; }, 2);
        auto freedb = cddb();
        const auto outcome = lookUpDisc(
            threeTracks(), settings(LookupOrder::MusicBrainzThenFreedb, musicBrainz.base(), freedb.get()), never, {});
        EXPECT_EQ(outcome.source, "freedb");
        ASSERT_EQ(outcome.releases.size(), 1u);
        EXPECT_EQ(outcome.releases[0].entry.info[1], "From freedb");
        EXPECT_EQ(outcome.releases[0].entry.genre, "Rock");
        EXPECT_TRUE(outcome.failure.empty()) << "MusicBrainz's miss is not worth an alert when freedb knows";
    }
    {
        SCOPED_TRACE("freedb only: MusicBrainz is not asked");
        auto freedb = cddb();
        const auto outcome =
            lookUpDisc(threeTracks(), settings(LookupOrder::FreedbOnly, "http://127.0.0.1:1", freedb.get()), never, {});
        EXPECT_EQ(outcome.source, "freedb");
    }
    {
        SCOPED_TRACE("MusicBrainz only, and it fails");
        HttpServer musicBrainz([](const std::string&) { return HttpServer::Reply{404, "{}"}; }, 2);
        const auto outcome =
            lookUpDisc(threeTracks(), settings(LookupOrder::MusicBrainzOnly, musicBrainz.base(), nullptr), never, {});
        EXPECT_TRUE(outcome.releases.empty());
        EXPECT_EQ(outcome.failure, "MusicBrainz does not know this disc.");
    }
    {
        SCOPED_TRACE("both fail: one alert with each service's words");
        HttpServer musicBrainz([](const std::string&) { return HttpServer::Reply{404, "{}"}; }, 2);
        const auto outcome = lookUpDisc(
            threeTracks(), settings(LookupOrder::MusicBrainzThenFreedb, musicBrainz.base(), nullptr), never, {});
        // freedb was unreachable here, which is different from not knowing the disc, so both
        // sentences are kept. The comparison stops at the quote where the network library's words
        // begin.
        EXPECT_EQ(
            outcome.failure.text().rfind("MusicBrainz does not know this disc. The freedb server could not be reached: "
                                         "nothing answers at its address (\u201c",
                                         0),
            0u)
            << outcome.failure;
    }
    {
        SCOPED_TRACE("neither knows the disc: one sentence, no protocol codes");
        HttpServer musicBrainz([](const std::string&) { return HttpServer::Reply{404, "{}"}; }, 2);
        // Three steps are enough: after 202 there is no entry to read.
        testsupport::CddbServer freedb(
            "201 ready\r\n",
            {{"200 hello\r\n"}, {"201 OK, CDDB protocol level now: 6\r\n"}, {"202 No match found\r\n"}});
        const auto outcome = lookUpDisc(
            threeTracks(), settings(LookupOrder::MusicBrainzThenFreedb, musicBrainz.base(), &freedb), never, {});
        // When both services merely lack the disc, the two misses are merged. Compare the previous
        // block, where one of them failed for another reason.
        EXPECT_EQ(outcome.failure, "MusicBrainz and freedb do not know this disc.");
    }
}

TEST(DiscLookup, FreedbMatchLinesAsChooserRows) {
    // Category and id come off the front, and the rest is split at the slash with spaces around
    // it, so the one inside "AC/DC" stays in the name.
    const Release split = releaseFromMatchLine("rock 13031e03 AC/DC / Back in Black");
    EXPECT_EQ(split.entry.info, (AlbumInfo{"AC/DC", "Back in Black"}));
    EXPECT_EQ(split.format, "CD") << "the medium, not freedb's category";
    EXPECT_EQ(split.freedbCategory, "rock");
    // Without a separator the text serves as both artist and title. The next line goes further:
    // with no category or id either, the whole line is used.
    EXPECT_EQ(releaseFromMatchLine("misc 0a0b0c0d Untitled").entry.info, (AlbumInfo{"Untitled", "Untitled"}));
    EXPECT_EQ(releaseFromMatchLine("odd").entry.info, (AlbumInfo{"odd", "odd"}));
}

TEST(EditedTitles, KeptWithTheDiscAndReadBack) {
    testsupport::TempDir cache;
    AlbumEntry edited;
    // Chosen to be awkward to store: a name with UTF-8 bytes beyond ASCII and an empty title in
    // the middle, which must keep its place so that the third track stays third.
    edited.info = {"Caf\xC3\xA9 Tacvba", "Re", "El Aparato", "", "El Borrego"};
    edited.year = "1994";
    edited.genre = "Rock";
    edited.trackArtists = {"", "Guest", ""};
    edited.discNumber = 1;
    edited.discTotal = 2;
    // MusicBrainz's ids stay with titles the user edited.
    edited.ids = {"rel",
                  "group",
                  {"a1", "a2"},
                  "0724",
                  "Label",
                  "CAT 1",
                  {{"t1", "rec1", {"a1"}}, {"t2", "rec2", {"a1", "a3"}}, {"t3", "", {}}}};
    EXPECT_FALSE(readEditedTitles(cache.path(), ourId));
    // The later reads depend on this file, so the test stops here if it could not be written.
    ASSERT_TRUE(keepEditedTitles(cache.path(), ourId, edited));
    EXPECT_EQ(readEditedTitles(cache.path(), ourId), edited);
    EXPECT_FALSE(readEditedTitles(cache.path(), "another-disc")) << "another disc has its own";
    // Ids that would lead out of the cache are never used.
    for (const std::string bad : {"", "..", "../x", "a/b"}) {
        // The id becomes part of a file path, so an empty one, ".." and those with a slash are
        // turned down. Both functions report this through their result, without throwing.
        EXPECT_FALSE(keepEditedTitles(cache.path(), bad, edited)) << bad;
        EXPECT_FALSE(readEditedTitles(cache.path(), bad)) << bad;
    }
    // A damaged file is no edit.
    testsupport::writeFile(editedTitlesPath(cache.path(), ourId), "garbage");
    EXPECT_FALSE(readEditedTitles(cache.path(), ourId));
}

} // namespace
