// AccurateRip's disc ids, database address and checksums against the definitions written out
// plainly here, on small synthetic tracks; its database files as the tests build them.
#include "ripper/lookup/AccurateRip.h"
#include "tests/ripper/lookup/AccurateRipData.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <random>

using namespace ripper;
using testsupport::HttpServer;

namespace {

TEST(AccurateRip, DiscIdsAndTheirAddress) {
    const struct {
        const char* what;
        std::vector<std::uint32_t> starts;
        std::uint32_t leadOut, freedb;
    } cases[] = {
        {"three tracks", {0, 13000, 27516}, 41322, 0x1f0a1003},
        // The first track starts after a pre-gap: every start counts as it is.
        {"a first track after a pre-gap", {33, 20000}, 30000, 0x0b019002},
        {"one track", {0}, 225000, 0x77325001},
        // An enhanced CD: two audio tracks, its data track left out, the lead-out the disc's end
        // (after the data session), not the audio session's.
        {"an enhanced CD", {0, 15000}, 120000, 0x4419f202},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::uint32_t id1 = c.leadOut, id2 = c.leadOut * static_cast<std::uint32_t>(c.starts.size() + 1);
        for (std::size_t i = 0; i < c.starts.size(); ++i) {
            id1 += c.starts[i];
            id2 += (c.starts[i] == 0 ? 1 : c.starts[i]) * static_cast<std::uint32_t>(i + 1);
        }
        const auto ids = accurateRipIds(c.starts, c.leadOut, c.freedb);
        EXPECT_EQ(ids.tracks, static_cast<int>(c.starts.size()));
        EXPECT_EQ(ids.id1, id1);
        EXPECT_EQ(ids.id2, id2);
        EXPECT_EQ(ids.freedb, c.freedb);
    }
    // 0 + 13000 + 27516 + 41322 = 81838 = 0x13fae; 1 + 26000 + 82548 + 4 * 41322 = 273837 = 0x42dad.
    EXPECT_EQ(accurateRipUrl("http://www.accuraterip.com/", accurateRipIds({0, 13000, 27516}, 41322, 0x1f0a1003)),
              "http://www.accuraterip.com/accuraterip/e/a/f/dBAR-003-00013fae-00042dad-1f0a1003.bin");
}

AccurateRipSums definition(const std::vector<std::uint32_t>& frames, bool first, bool last) {
    return testsupport::accurateRipDefinition(frames, first, last);
}

TEST(AccurateRip, ChecksumsOfFirstMiddleLastAndOnlyTracks) {
    std::mt19937 random(11);
    std::vector<std::uint32_t> frames(7001);
    for (auto& frame : frames)
        frame = static_cast<std::uint32_t>(random());
    // The same frames with each sample's bytes swapped, as an AIFF file holds them.
    std::vector<std::uint32_t> swapped(frames);
    for (auto& frame : swapped)
        frame = (frame & 0x00ff00ffu) << 8 | (frame & 0xff00ff00u) >> 8;
    const struct {
        const char* what;
        bool first, last;
    } cases[] = {{"first track", true, false},
                 {"middle track", false, false},
                 {"last track", false, true},
                 {"a one-track disc", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const AccurateRipSums expected = definition(frames, c.first, c.last);
        for (const bool bigEndian : {false, true}) {
            AccurateRipSummer summer(frames.size(), c.first, c.last);
            const auto& source = bigEndian ? swapped : frames;
            // In pieces of odd sizes that fall on either side of the edges left out.
            for (std::size_t at = 0, piece = 1; at < source.size(); at += piece, piece = piece * 7 % 1999 + 1)
                summer.add(source.data() + at, std::min(piece, source.size() - at), bigEndian);
            EXPECT_EQ(summer.sums().v1, expected.v1) << (bigEndian ? "swapped" : "");
            EXPECT_EQ(summer.sums().v2, expected.v2) << (bigEndian ? "swapped" : "");
        }
    }
    EXPECT_NE(definition(frames, true, false).v1, definition(frames, false, false).v1)
        << "the frames left out make a difference";
    // A track shorter than the edges counts nothing; it does not wrap around.
    AccurateRipSummer tiny(100, false, true);
    tiny.add(frames.data(), 100);
    EXPECT_EQ(tiny.sums().v1, 0u);
}

std::string response(const AccurateRipIds& ids, const std::vector<AccurateRipResponse::Track>& tracks) {
    return testsupport::accurateRipResponse(ids, tracks);
}

TEST(AccurateRip, DatabaseFilesAreReadAndTracksMatchedByEitherChecksum) {
    const AccurateRipIds disc = accurateRipIds({0, 13000}, 30000, 0x0b019002);
    const AccurateRipSums first{0x11111111, 0x22222222}, second{0x33333333, 0x44444444};
    // One submission matched by v1 on track 1 (confidence 12), another by v2 (confidence 200).
    const std::string file = response(disc, {{12, first.v1, 0}, {9, 0xdeadbeef, 0}}) +
                             response(disc, {{200, 0x5555, 0}, {200, second.v2, 0}});
    platform::Phrase error;
    const auto responses = parseAccurateRipFile(file, disc, &error);
    ASSERT_TRUE(responses) << error;
    ASSERT_EQ(responses->size(), 2u);
    EXPECT_EQ((*responses)[1].tracks[1].confidence, 200);

    const auto one = verifyTrack(*responses, 0, first);
    EXPECT_TRUE(one.accurate);
    EXPECT_EQ(one.confidence, 12);
    EXPECT_EQ(one.version, 1);
    EXPECT_EQ(one.submissions, 2);
    const auto two = verifyTrack(*responses, 1, second);
    EXPECT_TRUE(two.accurate);
    EXPECT_EQ(two.confidence, 200);
    EXPECT_EQ(two.version, 2);
    const auto wrong = verifyTrack(*responses, 1, first);
    EXPECT_FALSE(wrong.accurate);
    EXPECT_EQ(wrong.confidence, 0);
    EXPECT_EQ(wrong.submissions, 2);
    EXPECT_FALSE(verifyTrack(*responses, 2, second).accurate) << "a track the disc does not have";

    const AccurateRipIds other = accurateRipIds({0, 13001}, 30000, 0x0b019002);
    const struct {
        const char* what;
        std::string bytes;
    } damaged[] = {
        {"empty", ""},
        {"short of a header", file.substr(0, 10)},
        {"short of its tracks", file.substr(0, 13 + 9 + 4)},
        {"a second response cut short", file.substr(0, file.size() - 1)},
        {"another disc's header", response(other, {{1, 1, 1}, {1, 1, 1}})},
        {"a header of another track count", response({3, disc.id1, disc.id2, disc.freedb}, {{1, 1, 1}})},
    };
    for (const auto& d : damaged) {
        platform::Phrase why;
        EXPECT_FALSE(parseAccurateRipFile(d.bytes, disc, &why)) << d.what;
        EXPECT_FALSE(why.empty()) << d.what;
    }
}

} // namespace

namespace {

// A disc of three tracks of random frames, the database's checksums of them, and the disc as a
// drive with a read offset gives it: its frame k + offset is the disc's frame k.
struct ShiftedDisc {
    std::vector<std::uint32_t> frames;
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tracks{{0, 9000}, {9000, 12000}, {21000, 8000}};
    std::vector<AccurateRipResponse> responses;

    std::vector<std::uint32_t> readWithOffset(int offset) const {
        std::vector<std::uint32_t> read(frames.size(), 0);
        for (std::size_t k = 0; k < frames.size(); ++k) {
            const auto at = static_cast<std::int64_t>(k) + offset;
            if (at >= 0 && at < static_cast<std::int64_t>(read.size()))
                read[static_cast<std::size_t>(at)] = frames[k];
        }
        return read;
    }
};

ShiftedDisc shiftedDisc() {
    ShiftedDisc disc;
    std::mt19937 random(5);
    disc.frames.resize(29000);
    for (auto& frame : disc.frames)
        frame = static_cast<std::uint32_t>(random());
    AccurateRipResponse response;
    response.ids = {3, 1, 2, 3};
    for (std::size_t t = 0; t < disc.tracks.size(); ++t) {
        const auto [start, length] = disc.tracks[t];
        AccurateRipSummer summer(length, t == 0, t == 2);
        summer.add(disc.frames.data() + start, length);
        response.tracks.push_back({5, summer.sums().v2, 0});
    }
    disc.responses = {response};
    return disc;
}

TEST(AccurateRip, TheReadOffsetIsFoundAmongTheCommonOnes) {
    const ShiftedDisc disc = shiftedDisc();
    for (const int offset : {0, 48, 667, -582}) {
        SCOPED_TRACE(offset);
        const auto read = disc.readWithOffset(offset);
        EXPECT_EQ(findReadOffset(read, 0, disc.tracks, disc.responses), offset);
        // Read without correcting it, the middle track is not accurate unless the offset is 0;
        // corrected by one frame too few, it is not either.
        for (const int tried : {0, offset - 1}) {
            AccurateRipSummer summer(12000, false, false);
            summer.add(read.data() + 9000 + tried, 12000);
            EXPECT_EQ(verifyTrack(disc.responses, 1, summer.sums()).accurate, tried == offset);
        }
    }
    // The middle track first, then the first: read from frame 500 to 2000 frames past the middle
    // track is enough, the rest of the disc unread.
    EXPECT_EQ(offsetTestTracks(3, disc.responses), (std::vector<std::size_t>{1, 0}));
    const auto read = disc.readWithOffset(667);
    const std::vector<std::uint32_t> window(read.begin() + 500, read.begin() + 21000 + 2000);
    EXPECT_EQ(findReadOffset(window, 500, disc.tracks, disc.responses), 667);
    EXPECT_FALSE(findReadOffset(disc.readWithOffset(49), 0, disc.tracks, disc.responses))
        << "an offset outside the candidates is not guessed";
    EXPECT_FALSE(findReadOffset(disc.frames, 0, disc.tracks, {})) << "a disc the database does not know";
}

} // namespace

namespace {

// The database on loopback: the file, a disc it does not know (404), a damaged file, a busy
// service, and nothing listening.
TEST(AccurateRip, TheDiscsFileFromTheDatabase) {
    const AccurateRipIds disc = accurateRipIds({0, 13000, 27516}, 41322, 0x1f0a1003);
    const std::string file = response(disc, {{12, 1, 0}, {12, 2, 0}, {12, 3, 0}});
    const struct {
        const char* what;
        HttpServer::Reply reply;
        AccurateRipLookup::Status status;
        std::string problem; // the start of it
    } cases[] = {
        {"the disc's file",
         {200, file, "Content-Type: application/octet-stream\r\n"},
         AccurateRipLookup::Status::Found,
         ""},
        {"a disc it does not know", {404, "Not Found"}, AccurateRipLookup::Status::UnknownDisc, ""},
        {"a file cut short",
         {200, file.substr(0, 30)},
         AccurateRipLookup::Status::Unreadable,
         "AccurateRip's file for the disc could not be read: it ends inside a response."},
        {"an HTML page",
         {200, "<html><body>busy</body></html>"},
         AccurateRipLookup::Status::Unreadable,
         "AccurateRip's file for the disc could not be read: it is about another disc."},
        {"a busy service",
         {503, "Service Unavailable"},
         AccurateRipLookup::Status::Unreadable,
         "AccurateRip answered with HTTP status 503."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        HttpServer server([&](const std::string&) { return c.reply; }, 1);
        AccurateRipSettings settings;
        settings.server = server.base();
        settings.userAgent = "Discwell/test";
        const auto lookup = fetchAccurateRip(settings, disc);
        server.join();
        EXPECT_EQ(lookup.status, c.status);
        EXPECT_EQ(lookup.problem.text().rfind(c.problem, 0), 0u) << lookup.problem;
        EXPECT_EQ(lookup.problem.empty(), c.problem.empty()) << lookup.problem;
        EXPECT_EQ(lookup.responses.size(), c.status == AccurateRipLookup::Status::Found ? 1u : 0u);
        const auto requests = server.requests();
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].rfind("GET /accuraterip/e/a/f/dBAR-003-00013fae-00042dad-1f0a1003.bin HTTP/1.1", 0), 0u)
            << requests[0];
    }
    AccurateRipSettings nowhere;
    nowhere.server = "http://127.0.0.1:1";
    const auto unreachable = fetchAccurateRip(nowhere, disc);
    EXPECT_EQ(unreachable.status, AccurateRipLookup::Status::Unreadable);
    // Plain words first, the network library's own after them in quotes.
    EXPECT_EQ(
        unreachable.problem.text().rfind("AccurateRip could not be reached: nothing answers at its address (\u201c", 0),
        0u)
        << unreachable.problem;
}

} // namespace
