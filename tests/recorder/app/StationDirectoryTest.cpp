/*
 * Runs the station directory client against local HTTP servers with prepared replies. A search or
 * click goes out as a real request, its reply is read into stations or a problem, and StationWords
 * turns the problem into the sentence a user sees. The number given to each HttpServer equals the
 * requests its test sends it, so a test that gains or loses a request needs that number changed
 * too. Servers are joined once the requests meant for them have been made.
 */
#include "recorder/app/StationDirectory.h"
#include "recorder/words/StationWords.h"
#include "tests/support/QtWait.h"

#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

namespace recorder {
namespace {

using testsupport::HttpServer;

// Sets the name alone and leaves every other field at its default, for tests where the reply
// matters and not the request.
DirectoryQuery named(std::string name) {
    DirectoryQuery query;
    query.name = std::move(name);
    return query;
}

// Three stations as the directory's search answers them (fields trimmed to those it always has).
const std::string threeStations = R"([
 {"changeuuid":"c1","stationuuid":"960e57c5-0601-11e8-ae97-52543be04c81","name":"Jazz FM Night ",
  "url":"http://stream.example.org/jazz.pls","url_resolved":"http://stream.example.org:8000/jazz",
  "homepage":"https://jazz.example.org/","favicon":"","tags":"jazz,smooth jazz","country":"Germany",
  "countrycode":"DE","language":"german","votes":812,"codec":"MP3","bitrate":128,"hls":0,
  "lastcheckok":1,"clickcount":40,"ssl_error":0},
 {"stationuuid":"a3b1c2d4-0000-4000-8000-000000000002","name":"Lounge Waves","url":"https://lounge.example.org/live",
  "url_resolved":"https://lounge.example.org/live.aac","tags":"lounge","countrycode":"FR","codec":"AAC+",
  "bitrate":"64","hls":0,"votes":300},
 {"stationuuid":"a3b1c2d4-0000-4000-8000-000000000003","name":"Lossless Room","url":"https://flac.example.org/stream",
  "url_resolved":"","tags":"","countrycode":"NL","codec":"FLAC","bitrate":0,"hls":0,"votes":12}
])";

TEST(StationDirectoryTest, ASearchAsksAsTheDirectoryDocumentsAndReadsEveryStation) {
    HttpServer server([](const std::string&) { return HttpServer::Reply(200, threeStations); }, 1);
    const StationDirectory directory({server.base()}, "Aircask/9.9");
    DirectoryQuery query;
    query.name = "Jazz FM & more";
    query.countryCode = "DE";
    query.codec = "MP3";
    query.limit = 50;
    const auto answer = directory.search(query);
    server.join();

    ASSERT_FALSE(answer.problem);
    ASSERT_EQ(answer.stations.size(), 3u);
    const auto& jazz = answer.stations[0];
    // The reply has a blank after the name, "Jazz FM Night ", which reading removes.
    EXPECT_EQ(jazz.name, "Jazz FM Night");
    EXPECT_EQ(jazz.uuid, "960e57c5-0601-11e8-ae97-52543be04c81");
    // This entry has different values in url and url_resolved, and the resolved one wins. The
    // third station below shows the other outcome, where address() gives its url.
    EXPECT_EQ(jazz.address(), "http://stream.example.org:8000/jazz");
    EXPECT_EQ(jazz.tags, "jazz,smooth jazz");
    EXPECT_EQ(jazz.countryCode, "DE");
    EXPECT_EQ(jazz.formatText(), "MP3 128 kbit/s");
    EXPECT_EQ(answer.stations[1].formatText(), "AAC+ 64 kbit/s"); // a mirror's bit rate as a string
    EXPECT_EQ(answer.stations[2].address(), "https://flac.example.org/stream");

    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    // Everything up to the first line break is the request line, compared as a whole, so the order
    // of the parameters counts too. The "&" in the name must go out as %26, or the server would
    // take " more" for a parameter of its own. The sorting and hidebroken parameters come from
    // search() itself, as the query above does not set them.
    EXPECT_EQ(requests[0].substr(0, requests[0].find("\r\n")),
              "GET /json/stations/search?name=Jazz%20FM%20%26%20more&countrycode=DE&codec=MP3&order=votes&reverse=true"
              "&hidebroken=true&limit=50 HTTP/1.1");
    EXPECT_NE(requests[0].find("User-Agent: Aircask/9.9\r\n"), std::string::npos);
}

TEST(StationDirectoryTest, WhatAircaskCanRecordFollowsTheFormatTheDirectoryNames) {
    struct Case {
        std::string codec;
        std::string address;
        Recordability::Kind kind;
        std::string words;
    };
    using Kind = Recordability::Kind;
    // Both the codec and the address decide. A codec that can be recorded does not help an mms
    // address or one with a space in it, while an unknown codec is no refusal, since the format
    // may still show on connecting.
    const Case cases[] = {
        {"MP3", "http://a.example.org/s", Kind::Yes, "Yes"},
        {"AAC", "https://a.example.org/s", Kind::Yes, "Yes"},
        {"AAC+", "http://a.example.org/s", Kind::Yes, "Yes"},
        {"OGG", "http://a.example.org/s.ogg", Kind::Yes, "Yes"},
        {"UNKNOWN", "http://a.example.org/s", Kind::Unknown, "Probably: its format is known only once it connects"},
        {"", "http://a.example.org/s", Kind::Unknown, "Probably: its format is known only once it connects"},
        {"FLAC", "http://a.example.org/s", Kind::No, "No: Aircask records MP3, AAC and Ogg stations, not FLAC"},
        {"WMA", "http://a.example.org/s", Kind::No, "No: Aircask records MP3, AAC and Ogg stations, not WMA"},
        {"MP3", "mms://a.example.org/s", Kind::No, "No: its address is not an http or https address"},
        {"MP3", "http://a.example.org/two words", Kind::No, "No: its address is not an http or https address"},
    };
    for (const auto& c : cases) {
        DirectoryStation station;
        station.codec = c.codec;
        station.url = c.address;
        // Two functions share this name: this one reaches the verdict from the station, and the
        // one in StationWords puts that verdict into words. Checking both tells a wrong decision
        // from a wrong sentence.
        const auto verdict = recordability(station);
        EXPECT_EQ(verdict.kind, c.kind) << c.codec << " " << c.address;
        EXPECT_EQ(StationWords::recordability(verdict).toStdString(), c.words) << c.codec << " " << c.address;
    }
}

TEST(StationDirectoryTest, AnEmptyAnswerIsNoStationAndNoError) {
    HttpServer server([](const std::string&) { return HttpServer::Reply(200, "[]"); }, 1);
    // A search without matches must be distinguishable from a failed one, so the empty list comes
    // with neither a problem nor the cancelled mark.
    const auto answer = StationDirectory({server.base()}, "Aircask/9.9").search(named("nothing like this"));
    server.join();
    EXPECT_FALSE(answer.problem);
    EXPECT_FALSE(answer.cancelled);
    EXPECT_TRUE(answer.stations.empty());
}

TEST(StationDirectoryTest, AServerThatFailsIsPassedForTheNextAndWhenAllFailTheReasonIsSaid) {
    // Takes two requests because both searches below ask it first; for the same reason it is
    // joined only after the second.
    HttpServer failing([](const std::string&) { return HttpServer::Reply(500, "Internal Server Error"); }, 2);
    HttpServer working([](const std::string&) { return HttpServer::Reply(200, threeStations); }, 1);
    const auto fellBack = StationDirectory({failing.base(), working.base()}, "Aircask/9.9").search(named("jazz"));
    EXPECT_FALSE(fellBack.problem);
    EXPECT_EQ(fellBack.stations.size(), 3u);

    // The status is 200 but the JSON breaks off in the middle of an object, so the failure shows
    // only when the body is read.
    HttpServer broken([](const std::string&) { return HttpServer::Reply(200, R"([{"stationuuid": "x", "name": )"); },
                      1);
    // The first server fails with status 500 and the second with unreadable JSON. The problem kept
    // is Unreadable, not HttpStatus, so each failure replaces the one before it.
    const auto allFailed = StationDirectory({failing.base(), broken.base()}, "Aircask/9.9").search(named("jazz"));
    failing.join();
    working.join();
    broken.join();
    EXPECT_TRUE(allFailed.stations.empty());
    EXPECT_EQ(allFailed.problem.kind, DirectoryProblem::Kind::Unreadable) << "the last server's reason is said";
    EXPECT_EQ(StationWords::directoryProblem(allFailed.problem), "The station directory's answer could not be read.");

    const auto noAnswer =
        StationDirectory({"http://127.0.0.1:1"}, "Aircask/9.9").search(named("jazz")); // a closed port
    // With no connection there is no HTTP status to report: the kind says that the server was not
    // reached, and reach says how that came about.
    EXPECT_EQ(noAnswer.problem.kind, DirectoryProblem::Kind::Unreachable);
    EXPECT_EQ(noAnswer.problem.reach, Reach::Refused);
    EXPECT_EQ(StationWords::directoryProblem(noAnswer.problem),
              "The station directory could not be reached. Check the network connection.")
        << "plain words, not the library's";
}

TEST(StationDirectoryTest, TheDirectorysErrorStatusIsSaid) {
    HttpServer failing([](const std::string&) { return HttpServer::Reply(500, "oops"); }, 1);
    const auto answer = StationDirectory({failing.base()}, "Aircask/9.9").search(named("jazz"));
    failing.join();
    // Compares the whole problem, not just its kind: the status 500 is carried along, and the
    // reply's body "oops" appears in no field.
    EXPECT_EQ(answer.problem, (DirectoryProblem{DirectoryProblem::Kind::HttpStatus, Reach::Other, 500, 0, {}}));
    EXPECT_EQ(StationWords::directoryProblem(answer.problem),
              "The station directory answered with the HTTP status 500.");
}

TEST(StationDirectoryTest, ASlowSearchEndsWhenCancelled) {
    HttpServer slow([](const std::string&) { return HttpServer::Reply(200, "", "", true); }, 1);
    // Written by this thread while the search may read it on another, hence atomic. It and the
    // server are declared before the future, whose destructor waits for the task, so the
    // references the task captured stay valid even if the test ends early.
    std::atomic<bool> cancel{false};
    // The launch policy is needed: a deferred task would first run at get(), and the loop below
    // would wait forever for its request.
    auto answer = std::async(std::launch::async, [&] {
        return StationDirectory({slow.base()}, "Aircask/9.9").search(named("jazz"), [&] { return cancel.load(); });
    });
    // Waits until the request has arrived, so that the cancel meets a search under way and not one
    // that has yet to begin.
    while (slow.requests().empty())
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    cancel = true;
    const auto result = answer.get();
    slow.join();
    EXPECT_TRUE(result.cancelled);
    EXPECT_TRUE(result.stations.empty());
}

TEST(StationDirectoryTest, AClickIsCountedAndAnswersTheStationsAddress) {
    const std::string id = "960e57c5-0601-11e8-ae97-52543be04c81";
    HttpServer server(
        [&](const std::string& target) {
            // Only the exact path with this id gets a station. The other reply also has status
            // 200, so the client has to notice the refusal from "ok" in the body.
            if (target == "/json/url/" + id)
                return HttpServer::Reply(
                    200, R"({"ok":true,"message":"retrieved station url","stationuuid":")" + id +
                             R"(","name":"Jazz FM Night","url":"http://stream.example.org:8000/jazz"})");
            return HttpServer::Reply(200, R"({"ok":false,"message":"did not find station with matching uuid"})");
        },
        2);
    const StationDirectory directory({server.base()}, "Aircask/9.9");
    const auto clicked = directory.click(id);
    ASSERT_FALSE(clicked.problem);
    ASSERT_EQ(clicked.stations.size(), 1u);
    EXPECT_EQ(clicked.stations[0].name, "Jazz FM Night");
    EXPECT_EQ(clicked.stations[0].address(), "http://stream.example.org:8000/jazz");
    // Follows the clicked station into the form in which it is saved: the directory's id goes
    // along as directoryId, and nameGiven marks the name as one to keep.
    const auto saved = stationToSave(clicked.stations[0]);
    EXPECT_EQ(saved.address, "http://stream.example.org:8000/jazz");
    EXPECT_EQ(saved.directoryId, id);
    EXPECT_EQ(saved.name, "Jazz FM Night");
    EXPECT_TRUE(saved.nameGiven) << "the directory's name is kept";

    // This id is well formed but unknown to the server, so it is sent, and the server's own
    // message is quoted in the sentence.
    const auto unknown = directory.click("00000000-0000-4000-8000-000000000000");
    EXPECT_EQ(StationWords::directoryProblem(unknown.problem),
              "The station directory answered \u201cdid not find station with matching uuid\u201d.");
    // An id becomes part of the request path, where "../servers" would lead to a different
    // resource. It is therefore refused before anything is sent, which the count of two requests
    // below confirms.
    const auto notAnId = directory.click("../servers");
    EXPECT_EQ(StationWords::directoryProblem(notAnId.problem), "\u201c../servers\u201d is not a station directory id.");
    server.join();
    EXPECT_EQ(server.requests().size(), 2u); // the word that is no id asked nothing
}

} // namespace
} // namespace recorder
