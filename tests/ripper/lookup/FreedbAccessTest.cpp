/*
 * Runs disc lookups against scripted servers on loopback, over CDDBP and over HTTP, and checks the
 * lines sent, the album found and the wording of failures. Over CDDBP the talk goes hello, proto,
 * query, one or more reads, quit; a script gives the replies in that order and stops where a case
 * has its bad reply. When a query yields several matches, the delegate records them and answers
 * with a preset index. Lookup keeps delegate, access and outcome together and joins the server
 * before it reads what was received.
 */
#include "ripper/lookup/FreedbAccess.h"
#include "platform/core/Version.h"
#include "tests/ripper/lookup/CddbServer.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <regex>
#include <thread>

using namespace ripper;
using testsupport::CddbServer;
using Step = CddbServer::Step;

namespace {

// The delegate a window would be: it answers the chooser with `choice`.
struct RecordingDelegate : FreedbDelegate {
    // One element per time the chooser was shown, so an empty list means that the user was not
    // asked.
    std::vector<std::vector<std::string>> offered;
    // An index into the offered matches, counted from 0; -1 stands for choosing none of them.
    std::int32_t choice = 0;
    std::string getChosenCDName() override { return "/nonexistent"; }
    std::int32_t displayMultipleAlbumMatches(const std::vector<std::string>& matches) override {
        offered.push_back(matches);
        return choice;
    }
    // Which matches came with their entries read.
    std::vector<bool> withEntries;
    std::int32_t chooseAmongEntries(const std::vector<std::string>& matches,
                                    const std::vector<std::optional<AlbumEntry>>& entries) override {
        // Cleared first, so it describes the latest call alone, whereas `offered` grows with each
        // one.
        withEntries.clear();
        for (const auto& entry : entries)
            withEntries.push_back(entry.has_value());
        // Handing on to the base class keeps its own way of choosing under test; the tests count
        // on it ending in displayMultipleAlbumMatches, which fills `offered`.
        return FreedbDelegate::chooseAmongEntries(matches, entries);
    }
};

// The worked example's disc: 13031e03, three tracks.
TableOfContents exampleDisc() {
    // The identifier follows from these numbers. The tracks start at seconds 2, 240 and 533
    // (offset / 75), whose digits add up to 2 + 6 + 11 = 19 = 0x13; the length is 800 - 2 = 798 =
    // 0x031e; the last byte is the track count, 03. Changing an offset or the total time changes
    // the identifier in the replies and expected commands below.
    TableOfContents toc;
    toc.numTracks = 3;
    toc.numSessions = 1;
    toc.totalTime = 800;
    toc.trackOffsets = {150, 18000, 40000};
    return toc;
}

// The server speaks first: this line goes out before the client has sent anything, so it is no
// step of a script.
const std::string greeting = "201 test.freedb CDDBP server v1.5.2PL0 ready at Fri Dec 11 10:00:00 2026\r\n";
const std::string helloOk = "200 Hello and welcome user@host running discwell v0.5.3.\r\n";
const std::string protoOk = "201 OK, CDDB protocol level now: 6\r\n";
// Identifier, track count, the offset of each track, then the disc's length in seconds. Commands
// end in a bare line feed, while the replies end in CR LF.
const std::string query = "cddb query 13031e03 3 150 18000 40000 800\n";

// An entry in the freedb format: a split disc title, a title split over two lines, "/" in
// titles, and Latin-1 bytes (an e with an acute accent, 0xE9).
const std::string entryLatin1 = "210 rock 13031e03 CD database entry follows (until terminating `.')\r\n"
                                "# xmcd\r\n#\r\n# Track frame offsets:\r\n#\t150\r\n#\t18000\r\n#\t40000\r\n"
                                "DISCID=13031e03\r\n"
                                "DTITLE=Caf\xE9 Tacvba / Re (Remastered Anniversary Editi\r\n"
                                "DTITLE=on)\r\n"
                                "DYEAR=1994\r\n"
                                "TTITLE0=El Aparato\r\n"
                                "TTITLE1=La Ingrata / Live and very long so that the server splits it o\r\n"
                                "TTITLE1=ver two lines\r\n"
                                "TTITLE2=El Borrego\r\n"
                                "EXTD=\r\nEXTT0=\r\nEXTT1=\r\nEXTT2=\r\nPLAYORDER=\r\n.\r\n";
// The disc title is the DTITLE lines alone (DYEAR does not creep in); a title keeps its " / ".
const AlbumInfo albumLatin1 = {"Caf\xC3\xA9 Tacvba", "Re (Remastered Anniversary Edition)", "El Aparato",
                               "La Ingrata / Live and very long so that the server splits it over two lines",
                               "El Borrego"};

struct Lookup {
    // Declared before `access`, which is built with it: members are constructed in the order of
    // their declaration.
    RecordingDelegate delegate;
    FreedbAccess access{delegate, exampleDisc()};
    std::vector<std::string> sent;

    void run(CddbServer& server, const std::string& host = "127.0.0.1") {
        access.setPort(server.port());
        // Short, so that the cases with a silent server cost 1.5 s each and not the 30 s that
        // apply without it.
        access.setTimeout(std::chrono::milliseconds(1500));
        outcome = access.lookupCDInformation(host);
        // Joining first makes sure that the last line, "quit", has been recorded before the list
        // is copied.
        server.join();
        sent = server.received();
    }
    // Asks without a scripted server.
    void ask(const std::string& server) { outcome = access.lookupCDInformation(server); }
    // The placeholder keeps a lookup that unexpectedly succeeded readable in a test's message.
    std::string alert() const { return outcome.failure.empty() ? "<no failure>" : outcome.failure.text(); }
    FreedbOutcome outcome;
};

void expectHello(const std::string& line) {
    // User and host may be any words without blanks, but there must be exactly two of them. The
    // version is written out here, while the tests of the e-mail address take it from
    // platform::discwellVersion, so this pattern has to change with the version.
    EXPECT_TRUE(std::regex_match(line, std::regex("cddb hello [^ \n]+ [^ \n]+ discwell v0\\.5\\.3\n"))) << line;
}

TEST(FreedbAccess, ExactMatch) {
    CddbServer server(greeting, {{helloOk}, {protoOk}, {"200 rock 13031e03 Cafe Tacvba / Re\r\n"}, {entryLatin1}});
    Lookup lookup;
    lookup.run(server);
    // Four commands and "quit"; the greeting is read without being answered.
    ASSERT_EQ(lookup.sent.size(), 5u);
    expectHello(lookup.sent[0]);
    EXPECT_EQ(lookup.sent[1], "proto 6\n");
    EXPECT_EQ(lookup.sent[2], query);
    EXPECT_EQ(lookup.sent[3], "cddb read rock 13031e03\n");
    EXPECT_EQ(lookup.sent[4], "quit\n");
    EXPECT_EQ(lookup.outcome.kind, FreedbOutcome::Kind::Found) << lookup.alert();
    EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);
}

TEST(FreedbAccess, TheReadUsesTheLocalIdentifier) {
    TableOfContents small;
    small.numTracks = 1;
    small.totalTime = 10;
    small.trackOffsets = {0};
    // The server's reply names another identifier, ffffffff. For a single exact match the
    // category, "misc", is taken from the reply, but the identifier is the one computed from the
    // disc.
    CddbServer server(greeting, {{helloOk}, {protoOk}, {"200 misc ffffffff Wrong / Id\r\n"}, {entryLatin1}});
    RecordingDelegate delegate;
    FreedbAccess access(delegate, small);
    access.setPort(server.port());
    access.lookupCDInformation("127.0.0.1");
    server.join();
    ASSERT_GE(server.received().size(), 4u);
    // A first track at 0 s: the length is the lead-out second, 10.
    EXPECT_EQ(server.received()[2], "cddb query 00000a01 1 0 10\n");
    EXPECT_EQ(server.received()[3], "cddb read misc 00000a01\n");
}

TEST(FreedbAccess, InexactMatchesAskTheUser) {
    const std::string matches = "211 Found inexact matches, list follows (until terminating `.')\r\n"
                                "rock 13031e03 Artist / Album\r\n"
                                "jazz 0a0b0c0d Other / Record\r\n"
                                "misc 13031e05 Third / One\r\n"
                                ".\r\n";
    // Each match's entry is read before the choice (the third one's is missing), and the chosen
    // one is not read again.
    CddbServer server(greeting, {{helloOk},
                                 {protoOk},
                                 {matches, false, false, 20},
                                 {entryLatin1},
                                 {entryLatin1},
                                 {"401 misc 13031e05 No such CD entry in database.\r\n"}});
    Lookup lookup;
    // Chooses the second match, the jazz entry, whose identifier differs from the disc's own.
    lookup.delegate.choice = 1;
    lookup.run(server);
    ASSERT_EQ(lookup.delegate.offered.size(), 1u);
    EXPECT_EQ(lookup.delegate.offered[0],
              (std::vector<std::string>{"rock 13031e03 Artist / Album", "jazz 0a0b0c0d Other / Record",
                                        "misc 13031e05 Third / One"}));
    // The 401 for the third entry does not end the lookup; that match is still offered, just
    // without an entry.
    EXPECT_EQ(lookup.delegate.withEntries, (std::vector<bool>{true, true, false}));
    // The first three lines are hello, proto and query. The reads use the identifier of each match
    // line, 0a0b0c0d for the second, because an inexact match is stored under an identifier of its
    // own. No fourth read comes before "quit".
    EXPECT_EQ(std::vector<std::string>(lookup.sent.begin() + 3, lookup.sent.end()),
              (std::vector<std::string>{"cddb read rock 13031e03\n", "cddb read jazz 0a0b0c0d\n",
                                        "cddb read misc 13031e05\n", "quit\n"}));
    EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);

    // The match whose entry could not be read is read when it is chosen.
    CddbServer again(greeting, {{helloOk},
                                {protoOk},
                                {matches},
                                {entryLatin1},
                                {entryLatin1},
                                {"401 misc 13031e05 No such CD entry in database.\r\n"},
                                {entryLatin1}});
    Lookup third;
    // The third match is the one whose read failed with 401, so there is no entry in hand when it
    // is chosen.
    third.delegate.choice = 2;
    third.run(again);
    ASSERT_GE(third.sent.size(), 7u);
    EXPECT_EQ(third.sent[6], "cddb read misc 13031e05\n");
    EXPECT_EQ(third.access.getAlbumInfo(), albumLatin1);
}

TEST(FreedbAccess, EntriesInPiecesUtf8AndAClosingServer) {
    std::string entryUtf8 = entryLatin1;
    // The one byte 0xE9 becomes the two bytes of the same letter in UTF-8, so this entry must give
    // the same album as the ISO 8859-1 one.
    entryUtf8.replace(entryUtf8.find('\xE9'), 1, "\xC3\xA9");
    struct Case {
        const char* what;
        Step entryStep;
    } cases[] = {
        {"seven-byte pieces", {entryLatin1, false, false, 7}},
        {"UTF-8", {entryUtf8}},
        {"the server closes after the entry", {entryLatin1, true}},
    };
    // Pieces of seven bytes cut through keys and line ends, so the entry has to be gathered up to
    // its "." line before it is read. A connection closed right after that line must not spoil an
    // entry that arrived whole.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CddbServer server(greeting, {{helloOk}, {protoOk}, {"200 rock 13031e03 Cafe Tacvba / Re\r\n"}, c.entryStep});
        Lookup lookup;
        lookup.run(server);
        EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);
    }
}

TEST(FreedbAccess, FailuresAreReportedAndLeaveNoAlbum) {
    // The one-match reply that leads on to the read; cases that fail at the entry use it as their
    // third step.
    const std::string exact = "200 rock 13031e03 A / B\r\n";
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string alert;
        // Matters just where the server sends a list of matches, and is -1 in the case where the
        // user wants none.
        std::int32_t choice = 0;
    } cases[] = {
        {"handshake 402",
         {{"402 Already shook hands.\r\n"}},
         "The freedb server said the handshake had already been made."},
        {"handshake 431",
         {{"431 Handshake not successful, closing connection.\r\n"}},
         "The freedb server refused the handshake."},
        {"handshake 500", {{"500 Command syntax error.\r\n"}}, "The freedb server did not understand the request."},
        {"handshake without a code",
         {{"oops, something\r\n"}},
         "The freedb server reported an error without saying which."},
        {"a reply without a blank", {{"nonsense\r\n"}}, "The freedb server sent a reply Discwell does not understand."},
        {"the server closes at once", {{"", true}}, "The freedb server sent a reply Discwell does not understand."},
        {"not found",
         {{helloOk}, {protoOk}, {"202 No match for disc ID 13031e03.\r\n"}},
         "freedb does not know this disc."},
        {"query 403",
         {{helloOk}, {protoOk}, {"403 Database entry is corrupt.\r\n"}},
         "freedb's entry for this disc is damaged and cannot be read."},
        {"query 409",
         {{helloOk}, {protoOk}, {"409 No handshake.\r\n"}},
         "The freedb server asked for a handshake first."},
        {"query with another code",
         {{helloOk}, {protoOk}, {"530 Server error, server timeout.\r\n"}},
         "The freedb server could not look the disc up."},
        {"a client the server does not know",
         {{"500 Unknown developer email for discwell v0.5.3\r\n"}},
         "The freedb server did not understand the request."},
        {"entry 530",
         {{helloOk}, {protoOk}, {exact}, {"530 Server error, server timeout.\r\n"}},
         "The freedb server could not send the disc's entry."},
        {"a 200 reply with one blank",
         {{helloOk}, {protoOk}, {"200 rock\r\n"}},
         "The freedb server sent a reply Discwell does not understand."},
        {"no match chosen",
         {{helloOk}, {protoOk}, {"211 matches\r\nrock 1 A / B\r\n.\r\n"}},
         "No matching album was chosen.",
         -1},
        {"a list of matches that ends early",
         {{helloOk}, {protoOk}, {"211 matches\r\nrock 1 A / B\r\n", true}},
         "The freedb server's list of matching albums ended early."},
        {"a match line with one blank",
         {{helloOk}, {protoOk}, {"211 matches\r\nrock\r\n.\r\n"}},
         "The freedb server sent a reply Discwell does not understand."},
        {"entry 401",
         {{helloOk}, {protoOk}, {exact}, {"401 rock 13031e03 No such CD entry in database.\r\n"}},
         "freedb lists this disc but could not send its entry."},
        {"entry 402",
         {{helloOk}, {protoOk}, {exact}, {"402 Server error.\r\n"}},
         "The freedb server said the handshake had already been made."},
        {"entry 403",
         {{helloOk}, {protoOk}, {exact}, {"403 Database entry is corrupt.\r\n"}},
         "freedb's entry for this disc is damaged and cannot be read."},
        {"entry 409",
         {{helloOk}, {protoOk}, {exact}, {"409 No handshake.\r\n"}},
         "The freedb server asked for a handshake first."},
        {"an entry that cannot be taken apart",
         {{helloOk}, {protoOk}, {exact}, {"210 rock 13031e03\r\nDTITLE=A\r\n.\r\n"}},
         "freedb's entry for this disc could not be read."},
        {"a server that stops answering",
         {{helloOk}, {protoOk}, {"", false, true}},
         "The freedb server did not answer in time."},
        {"an entry that never ends",
         {{helloOk}, {protoOk}, {exact}, {"210 rock 13031e03\r\nDTITLE=A / B\r\n"}},
         "The freedb server did not answer in time."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // After its last step the server keeps the connection open and goes on reading. That is
        // why an entry without its "." line runs into the time limit, while the list of matches
        // needs `close` to end early at once.
        CddbServer server(greeting, c.steps);
        Lookup lookup;
        lookup.delegate.choice = c.choice;
        lookup.run(server);
        // Not knowing the disc and the user's "none of these" are told apart from failures.
        const std::string expected = c.alert;
        // The kind is derived from the expected alert, so a changed wording of either of these two
        // alerts has to be changed here as well.
        EXPECT_EQ(lookup.outcome.kind, expected == "freedb does not know this disc." ? FreedbOutcome::Kind::NotFound
                                       : expected == "No matching album was chosen." ? FreedbOutcome::Kind::Declined
                                                                                     : FreedbOutcome::Kind::Failed);
        const std::string alert = lookup.outcome.failure.text();
        // Compared as a prefix, since an alert may go on with the server's words and a hint.
        EXPECT_EQ(alert.rfind(c.alert, 0), 0u) << alert;
        // No album may be left behind, not even where matches or part of an entry had already
        // arrived.
        EXPECT_FALSE(lookup.access.getAlbumInfo());
    }
}

TEST(FreedbAccess, FailureAlertsQuoteTheServerWithAHint) {
    // Used twice below: whole as the server's reply, and without its first four characters, "500
    // ", as the words expected in the alert.
    const std::string unknownClient = "500 Unknown developer email for discwell v0.5.3";
    struct Case {
        const char* what;
        std::vector<Step> steps;
        std::string quoted; // "" when no server line belongs in the alert
        std::string hint;   // a piece of the hint, "" for none
    } cases[] = {
        // The server's words without the protocol's code; "not found" says it all without them.
        {"a client gnudb does not know", {{unknownClient + "\r\n"}}, unknownClient.substr(4), "e-mail address"},
        {"a refused handshake", {{"431 Handshake not successful\r\n"}}, "Handshake not successful", "e-mail address"},
        {"not found", {{helloOk}, {protoOk}, {"202 No match for disc ID 13031e03.\r\n"}}, "", ""},
        {"a server error",
         {{helloOk}, {protoOk}, {"530 Server error, server timeout.\r\n"}},
         "Server error, server timeout",
         ""},
        {"no handshake",
         {{helloOk}, {protoOk}, {"200 rock 13031e03 A / B\r\n"}, {"409 No handshake.\r\n"}},
         "No handshake",
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CddbServer server(greeting, c.steps);
        Lookup lookup;
        lookup.run(server);
        // The quote leaves out the code and the full stop at the end: "530 Server error, server
        // timeout." appears as "Server error, server timeout" between curly quotation marks.
        const std::string alert = lookup.alert();
        if (c.quoted.empty())
            EXPECT_EQ(alert.find("The server said"), std::string::npos) << alert;
        else
            EXPECT_NE(alert.find("The server said: \u201c" + c.quoted + "\u201d"), std::string::npos) << alert;
        EXPECT_EQ(alert.find("I "), std::string::npos) << alert;
        if (!c.hint.empty()) {
            EXPECT_NE(alert.find(c.hint), std::string::npos) << alert;
        }
    }
    // A server that cannot be reached over CDDBP: the HTTP address may get through.
    Lookup refused;
    // Nothing listens on port 1 here, so the connection is refused at once and no scripted server
    // is needed.
    refused.access.setPort(1);
    refused.ask("127.0.0.1");
    EXPECT_NE(refused.alert().find("http://gnudb.gnudb.org/~cddb/cddb.cgi"), std::string::npos) << refused.alert();
}

TEST(FreedbAccess, AReplyThatTricklesInFailsWithinTheLimit) {
    // A byte every 100 ms: each read gets something, but the whole entry would take 4.5 s.
    const std::string slow = "210 rock 13031e03\r\nDTITLE=A / B\r\nTTITLE0=x\r\n.\r\n";
    // The pieces are one byte long, so no single wait comes near the limit of 1.5 s; just a limit
    // on the reply as a whole can end this lookup.
    CddbServer server(greeting, {{helloOk},
                                 {protoOk},
                                 {"200 rock 13031e03 A / B\r\n"},
                                 {slow, false, false, 1, std::chrono::milliseconds(100)}});
    RecordingDelegate delegate;
    FreedbAccess access(delegate, exampleDisc());
    access.setPort(server.port());
    access.setTimeout(std::chrono::milliseconds(1500));
    const auto start = std::chrono::steady_clock::now();
    const FreedbOutcome outcome = access.lookupCDInformation("127.0.0.1");
    const auto took = std::chrono::steady_clock::now() - start;
    // The bound lies between the limit of 1.5 s and the time the whole entry would take, with a
    // second to spare for a slow machine.
    EXPECT_LT(took, std::chrono::milliseconds(2500)) << "the time limit applied to each read, not to the reply";
    EXPECT_EQ(outcome.kind, FreedbOutcome::Kind::Failed);
    // Takes the alert's first line; if there is no line feed, find gives npos and substr returns
    // the whole text.
    EXPECT_EQ(outcome.failure.text().substr(0, outcome.failure.text().find('\n')),
              "The freedb server did not answer in time.");
    EXPECT_FALSE(access.getAlbumInfo());
    // Joined after the time was taken, because the server may still be busy with the rest of its
    // pieces.
    server.join();
}

TEST(FreedbAccess, UnreachableServers) {
    Lookup lookup;
    // The ending .invalid is reserved for names that do not exist, so this fails in the name
    // lookup, before any connection is tried.
    lookup.ask("no-such-host.invalid");
    EXPECT_EQ(lookup.outcome.kind, FreedbOutcome::Kind::Failed);
    EXPECT_EQ(lookup.alert().rfind("The freedb server could not be reached: its server's name is not known (is this "
                                   "computer online?) (\u201cSocket: Host not found: ",
                                   0),
              0u)
        << lookup.alert();

    Lookup refused;
    // Here the address is good and the connection itself fails, which must give a different
    // explanation from an unknown name.
    refused.access.setPort(1);
    refused.ask("127.0.0.1");
    EXPECT_EQ(refused.alert().rfind(
                  "The freedb server could not be reached: nothing answers at its address (\u201cSocket: Connect "
                  "failed: Connection refused\u201d).",
                  0),
              0u)
        << refused.alert();
    EXPECT_FALSE(refused.access.getAlbumInfo());
}

// Works on its own copy, so the shared constant stays as it is. The entry must contain the byte
// 0xE9: without it find gives npos and replace throws.
std::string withUtf8Accent(std::string entry) {
    entry.replace(entry.find('\xE9'), 1, "\xC3\xA9");
    return entry;
}

// A refused "proto 6" does not end the lookup: it goes on at level 1, and the entry is read as ISO
// 8859-1. The "already at 6" reply counts as success although its code is 502. In the refused case
// the UTF-8 bytes C3 A9 are taken as two characters and become C3 83 and C2 A9.
TEST(FreedbAccess, TheProtocolLevelDecidesTheEncoding) {
    const std::string exact = "200 rock 13031e03 A / B\r\n";
    struct Case {
        const char* what;
        std::string protoReply;
        std::string entry;
        int level;
        std::string artist;
    } cases[] = {
        {"level 6 set", protoOk, withUtf8Accent(entryLatin1), 6, "Caf\xC3\xA9 Tacvba"},
        {"already at 6", "502 Protocol level already 6\r\n", withUtf8Accent(entryLatin1), 6, "Caf\xC3\xA9 Tacvba"},
        // Below level 6 every byte is an ISO 8859-1 character, even where the bytes could be UTF-8.
        {"level 6 refused", "501 Illegal protocol level.\r\n", withUtf8Accent(entryLatin1), 1,
         "Caf\xC3\x83\xC2\xA9 Tacvba"},
        {"a server without proto", "500 Unrecognized command.\r\n", entryLatin1, 1, "Caf\xC3\xA9 Tacvba"},
        // An entry at level 6 that still holds ISO 8859-1 bytes is read as such.
        {"stray ISO 8859-1 at level 6", protoOk, entryLatin1, 6, "Caf\xC3\xA9 Tacvba"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CddbServer server(greeting, {{helloOk}, {c.protoReply}, {exact}, {c.entry}});
        Lookup lookup;
        lookup.run(server);
        // Stops the case here when there is no album, since the next line dereferences it.
        ASSERT_TRUE(lookup.access.getAlbumInfo()) << lookup.alert();
        EXPECT_EQ(lookup.access.getAlbumInfo()->at(0), c.artist);
        EXPECT_EQ(lookup.access.protocolLevel(), c.level);
    }
}

TEST(FreedbAccess, TheHelloComesFromTheEmailAddress) {
    const std::string exact = "200 rock 13031e03 A / B\r\n";
    {
        CddbServer server(greeting, {{helloOk}, {protoOk}, {exact}, {entryLatin1}});
        Lookup lookup;
        // The part before the "@" is sent as the user and the part after it as the host.
        lookup.access.setEmailAddress("jane.doe@mail.example.org");
        lookup.run(server);
        ASSERT_FALSE(lookup.sent.empty());
        EXPECT_EQ(lookup.sent[0],
                  "cddb hello jane.doe mail.example.org discwell v" + std::string(platform::discwellVersion) + "\n");
    }
    // Nothing at all, no "@", no user, no host, and a blank within the user. The hello separates
    // its words by blanks, so a blank in the address would shift the words after it.
    for (const char* notAnAddress : {"", "jane", "@example.org", "jane@", "jane doe@example.org"}) {
        SCOPED_TRACE(notAnAddress);
        CddbServer server(greeting, {{helloOk}, {protoOk}, {exact}, {entryLatin1}});
        Lookup lookup;
        lookup.access.setEmailAddress(notAnAddress);
        lookup.run(server);
        ASSERT_FALSE(lookup.sent.empty());
        // Without an address nothing of the user's goes out: no login, no machine name.
        EXPECT_EQ(lookup.sent[0],
                  "cddb hello anonymous localhost discwell v" + std::string(platform::discwellVersion) + "\n");
    }
}

TEST(FreedbAccess, SeveralExactMatchesAreChosenAmong) {
    // To a query, code 210 means a list of exact matches; to a read, the same code opens an entry.
    // What was asked decides how the reply is taken.
    const std::string two = "210 Found exact matches, list follows (until terminating `.')\r\n"
                            "rock 13031e03 Artist / Album\r\nmisc 13031e03 Artist / Album (Deluxe)\r\n.\r\n";
    const std::string one = "210 Found exact matches, list follows (until terminating `.')\r\n"
                            "misc 13031e03 Artist / Album\r\n.\r\n";
    {
        CddbServer server(greeting, {{helloOk}, {protoOk}, {two}, {entryLatin1}, {entryLatin1}});
        Lookup lookup;
        lookup.delegate.choice = 1;
        lookup.run(server);
        // The chooser is shown once, after both entries have been read.
        EXPECT_EQ(lookup.delegate.offered.size(), 1u);
        ASSERT_GE(lookup.sent.size(), 5u);
        // Both matches carry the disc's identifier and differ in their category, so the category
        // is what tells the two reads apart.
        EXPECT_EQ(lookup.sent[3], "cddb read rock 13031e03\n");
        EXPECT_EQ(lookup.sent[4], "cddb read misc 13031e03\n");
        EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);
    }
    {
        // The same 210 list with a single match: it is read directly, and the delegate is not
        // asked.
        CddbServer server(greeting, {{helloOk}, {protoOk}, {one}, {entryLatin1}});
        Lookup lookup;
        lookup.run(server);
        EXPECT_TRUE(lookup.delegate.offered.empty()) << "one exact match needs no choice";
        EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);
    }
}

TEST(FreedbAccess, CddbOverHttp) {
    // Declared before the server, whose handler refers to it while requests come in.
    const std::string entry = withUtf8Accent(entryLatin1);
    testsupport::HttpServer server(
        [&](const std::string& target) -> testsupport::HttpServer::Reply {
            // The "&" at the end makes sure that the command stops there and has no further words;
            // blanks are sent as "+".
            if (target.find("cmd=cddb+query+13031e03+3+150+18000+40000+800&") != std::string::npos)
                return {200, "200 rock 13031e03 Cafe Tacvba / Re\r\n"};
            if (target.find("cmd=cddb+read+rock+13031e03&") != std::string::npos)
                return {200, entry};
            // Any other command gets an error, so a wrongly built query or read fails the lookup
            // instead of going unnoticed.
            return {200, "500 Command syntax error.\r\n"};
        },
        2);
    Lookup lookup;
    lookup.access.setEmailAddress("jane@example.org");
    lookup.access.setTimeout(std::chrono::milliseconds(3000));
    lookup.ask(server.base() + "/~cddb/cddb.cgi");
    server.join();
    EXPECT_EQ(lookup.outcome.kind, FreedbOutcome::Kind::Found) << lookup.alert();
    EXPECT_EQ(lookup.access.getAlbumInfo(), albumLatin1);
    const auto requests = server.requests();
    // Just the query and the read. Over HTTP there is no hello, proto or quit of its own: each
    // request carries the hello and the protocol level as parameters.
    ASSERT_EQ(requests.size(), 2u);
    for (const auto& request : requests) {
        EXPECT_EQ(request.rfind("GET /~cddb/cddb.cgi?cmd=cddb+", 0), 0u) << request;
        EXPECT_NE(request.find("&hello=jane+example.org+discwell+v" + std::string(platform::discwellVersion) +
                               "&proto=6 HTTP/1.1\r\n"),
                  std::string::npos)
            << request;
    }
}

TEST(FreedbAccess, CddbOverHttpFailures) {
    struct Case {
        const char* what;
        testsupport::HttpServer::Reply reply;
        std::string start; // of the alert
        std::string quoted;
    } cases[] = {
        {"a wrong address",
         {404, "<html>Not Found</html>"},
         "The freedb server answered with HTTP status 404.",
         "<html>Not Found</html>"},
        {"not found", {200, "202 No match for disc ID 13031e03.\r\n"}, "freedb does not know this disc.", ""},
        {"a client gnudb does not know",
         {200, "500 Unknown developer email for discwell v0.5.3\r\n"},
         "The freedb server did not understand the request.",
         "Unknown developer email for discwell v0.5.3"},
    };
    // An HTTP error is reported by its status with the page's text as the quote. With status 200
    // the body is a CDDB reply, and its code decides as it does over CDDBP.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::HttpServer server([&](const std::string&) { return c.reply; }, 1);
        Lookup lookup;
        lookup.ask(server.base() + "/~cddb/cddb.cgi");
        server.join();
        EXPECT_EQ(lookup.alert().rfind(c.start, 0), 0u) << lookup.alert();
        // Nothing to quote means that the alert is the one sentence and no more, hence the
        // comparison of the whole text.
        if (c.quoted.empty())
            EXPECT_EQ(lookup.alert(), c.start);
        else
            EXPECT_NE(lookup.alert().find("The server said: \u201c" + c.quoted + "\u201d"), std::string::npos)
                << lookup.alert();
        EXPECT_FALSE(lookup.access.getAlbumInfo());
    }
    Lookup unreachable;
    unreachable.ask("http://127.0.0.1:1/~cddb/cddb.cgi");
    EXPECT_EQ(unreachable.alert().rfind("The freedb server could not be reached: ", 0), 0u) << unreachable.alert();
}

TEST(FreedbAccess, ACancelEndsTheLookupAtOnce) {
    // Over CDDBP a server that says nothing after the query; over HTTP one that never answers.
    testsupport::HttpServer silentHttp(
        [](const std::string&) {
            // The last value makes the server keep silent after it has taken the request.
            return testsupport::HttpServer::Reply{200, "", "", true};
        },
        1);
    CddbServer silentCddb(greeting, {{helloOk}, {protoOk}, {"", false, true}});
    for (const std::string& server :
         {"127.0.0.1:" + std::to_string(silentCddb.port()), silentHttp.base() + "/cddb.cgi"}) {
        SCOPED_TRACE(server);
        RecordingDelegate delegate;
        FreedbAccess access(delegate, exampleDisc());
        // Atomic, because the canceller's thread writes it while the lookup reads it through the
        // callback.
        std::atomic<bool> cancelled{false};
        access.setCancelled([&] { return cancelled.load(); });
        // The cancel comes 300 ms in, when the lookup is expected to be waiting for a server that
        // will not answer, so the wait itself has to notice it.
        std::thread canceller([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            cancelled = true;
        });
        const auto start = std::chrono::steady_clock::now();
        const FreedbOutcome outcome = access.lookupCDInformation(server); // the time limit is 30 s
        const auto took = std::chrono::steady_clock::now() - start;
        // Joined within the round, since the thread refers to `cancelled`, which ends with it.
        canceller.join();
        // The 300 ms before the cancel and one second for the lookup to notice it, far below the
        // time limit.
        EXPECT_LT(took, std::chrono::milliseconds(1300));
        EXPECT_EQ(outcome.kind, FreedbOutcome::Kind::Cancelled);
        EXPECT_TRUE(outcome.failure.empty()) << "a cancelled lookup tells nothing";
        EXPECT_FALSE(access.getAlbumInfo());
    }
    // Each server takes part in one round of the loop, so both are joined after it.
    silentCddb.join();
    silentHttp.join();
}

TEST(FreedbAccess, ReadCommands) {
    RecordingDelegate delegate;
    FreedbAccess access(delegate, exampleDisc());
    // With code 200 the category comes from the reply and the identifier from the disc: 12345678
    // is replaced by 13031e03.
    EXPECT_EQ(access.buildCDDBReadEntryString(200, "200 newage 12345678 Some / Thing\r\n"),
              "cddb read newage 13031e03\n");
    // With code 211 the first line is passed over whatever it says, and the match chosen, here the
    // first, supplies both category and identifier. Bare line feeds will do, and the "." needs
    // none after it.
    EXPECT_EQ(access.buildCDDBReadEntryString(211, "Stupid bogus data\nblues 0000abcd A / B\n."),
              "cddb read blues 0000abcd\n");
    // The code is the number the reply starts with. Without one the result is 0, which the
    // server's own codes do not use, and a number too large is held at INT32_MAX instead of
    // wrapping round to some other code.
    EXPECT_EQ(cddbReplyCode("210 x"), 210);
    EXPECT_EQ(cddbReplyCode("x 210"), 0);
    EXPECT_EQ(cddbReplyCode("99999999999999 x"), INT32_MAX);
}

} // namespace
