// The CUETools database: its name for a disc, its answers read, asked on loopback, and its
// checksums held to a second, straightforward computation (zlib's CRC-32 over the byte ranges the
// definitions name, taken from the whole disc's PCM at once).
#include "ripper/lookup/Ctdb.h"
#include "ripper/lookup/CtdbChecksums.h"
#include "tests/support/HttpServer.h"

#include <gtest/gtest.h>

#include <zlib.h>

#include <random>

using namespace ripper;

namespace {

// Positions count stereo samples of 4 bytes, and the range leaves out toFrame. Frames 5880 to
// 11760, for example, are the bytes from 23520 up to 47040.
std::uint32_t crcOfRange(const std::vector<std::uint8_t>& pcm, std::int64_t fromFrame, std::int64_t toFrame) {
    return static_cast<std::uint32_t>(
        crc32(0L, pcm.data() + fromFrame * 4, static_cast<uInt>((toFrame - fromFrame) * 4)));
}

} // namespace

TEST(CtdbChecksums, EveryOffsetOfAPressingFromOneReading) {
    // Lengths in stereo samples, 588 to a CD sector. The first three are no whole number of
    // sectors, so track borders fall inside sectors; together they make 110972.
    const std::vector<std::int64_t> tracks = {31000, 12345, 588 * 40 + 7, 44100};
    std::int64_t total = 0;
    for (const auto t : tracks)
        total += t;
    std::vector<std::uint8_t> pcm(static_cast<std::size_t>(total * 4));
    std::mt19937 random(7);
    for (auto& byte : pcm)
        byte = static_cast<std::uint8_t>(random());

    CtdbChecksums sums(tracks);
    // In pieces of uneven sizes, as a reading hands them over.
    for (std::size_t at = 0, piece = 1; at < pcm.size() / 4; piece = piece * 7 % 9001 + 1) {
        // The piece sizes run 1, 8, 57, 400, 2801, 1606 and so on, never above 9001, so pieces
        // cross track borders at odd places. The minimum cuts the last piece to what is left.
        const std::size_t frames = std::min(piece, pcm.size() / 4 - at);
        sums.add(pcm.data() + at * 4, frames);
        at += frames;
    }
    ASSERT_TRUE(sums.complete());

    // The disc CRC covers a whole number of 10-sector units after the first 10 sectors.
    const std::int64_t covered = (total / 5880 - 2) * 5880;
    // With 110972 frames there are 18 whole units of 5880; two are taken off, so 16 * 5880 = 94080
    // are covered and 110972 - 5880 - 94080 = 11012 remain. The rest is one unit plus the
    // remainder of the division, hence the two bounds below.
    EXPECT_EQ(sums.tailFrames(), total - 5880 - covered);
    EXPECT_GE(sums.tailFrames(), 5880);
    EXPECT_LT(sums.tailFrames(), 11760);
    // The offsets reach half a unit, 2940 frames, to both sides. The 5880 frames left out at the
    // start and the tail of at least 5880 give the shifted ranges room inside the PCM.
    for (const int offset : {0, 1, -1, 30, -30, 588, -2939, 2940, -2940}) {
        SCOPED_TRACE(offset);
        EXPECT_EQ(sums.discCrc(offset), crcOfRange(pcm, 5880 + offset, 5880 + covered + offset));
        const auto crcs = sums.trackCrcs(offset);
        ASSERT_EQ(crcs.size(), tracks.size());
        std::int64_t start = 0;
        for (std::size_t t = 0; t < tracks.size(); ++t) {
            // The first track begins after the skipped 5880 frames and the last ends where the
            // disc CRC ends, so the track ranges join up to exactly the disc's range. At offset 0
            // track 1 covers 5880 to 31000 and track 4 covers 66872 to 99960.
            const std::int64_t from = (t == 0 ? 5880 : start) + offset;
            const std::int64_t to = (t + 1 == tracks.size() ? 5880 + covered : start + tracks[t]) + offset;
            EXPECT_EQ(crcs[t], crcOfRange(pcm, from, to)) << "track " << t + 1;
            start += tracks[t];
        }
    }
    // Another reading of the same disc, one sample changed in track 2: only its CRC and the disc's differ.
    pcm[static_cast<std::size_t>((tracks[0] + 100) * 4)] ^= 1;
    // This reading is handed over in one call, so the three equal track CRCs also show that the
    // size of the pieces does not matter.
    CtdbChecksums changed(tracks);
    changed.add(pcm.data(), pcm.size() / 4);
    EXPECT_NE(changed.discCrc(), sums.discCrc());
    const auto before = sums.trackCrcs(), after = changed.trackCrcs();
    EXPECT_EQ(after[0], before[0]);
    EXPECT_NE(after[1], before[1]);
    EXPECT_EQ(after[2], before[2]);
    EXPECT_EQ(after[3], before[3]);
}

namespace {

// An enhanced CD: three audio tracks, and a data track in a second session.
TableOfContents enhancedDisc() {
    // The offsets include the 150 sectors before the first track, while the name sent to the
    // database counts from 0: 5696 becomes 5546, and the lead-out 190000 becomes 189850. The first
    // session's lead-out does not appear in that name.
    TableOfContents toc;
    toc.numTracks = 4;
    toc.numSessions = 2;
    toc.trackOffsets = {150, 5696, 20671, 180000};
    toc.firstSessionTracks = 3;
    toc.firstSessionLeadout = 168000;
    toc.discLeadout = 190000;
    return toc;
}

const std::string answer = R"(<?xml version="1.0" encoding="utf-8"?>
<ctdb xmlns="http://db.cuetools.net/ns/mmd-1.0#" xmlns:ext="http://db.cuetools.net/ns/ext-1.0#">
  <entry confidence="52" crc32="a1b2c3d4" hasparity="/parity/1234" id="1234" npar="16" stride="5880" syndrome="AAAA" toc="0:5546:20521:-179850:189850" trackcrcs="0badf00d 12345678 deadbeef" />
  <entry confidence="3" crc32="0000ffff" id="99" npar="8" stride="5880" toc="0:5546:20521:-179850:189850" trackcrcs="00000001 00000002 00000003"/>
</ctdb>)";

} // namespace

TEST(Ctdb, TheDiscIsNamedByItsTrackStartsAndItsAnswerRead) {
    EXPECT_EQ(ctdbToc(enhancedDisc()), "0:5546:20521:-179850:189850") << "the data track marked, the disc's end last";
    EXPECT_EQ(
        ctdbLookupUrl("http://db.cuetools.net/", enhancedDisc()),
        "http://db.cuetools.net/lookup2.php?version=3&ctdb=1&metadata=none&fuzzy=1&toc=0:5546:20521:-179850:189850");
    const auto entries = parseCtdbAnswer(answer);
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 2u);
    // The CRCs are read as hexadecimal, the confidence as decimal, and the id stays text.
    EXPECT_EQ((*entries)[0],
              (CtdbEntry{"1234", 0xa1b2c3d4, 52, {0x0badf00d, 0x12345678, 0xdeadbeef}, "0:5546:20521:-179850:189850"}));
    EXPECT_EQ((*entries)[1].confidence, 3);
    platform::Phrase why;
    EXPECT_FALSE(parseCtdbAnswer("<html>Service unavailable</html>", &why));
    EXPECT_FALSE(why.empty());
    // An entry that can't be read makes the whole answer fail. An empty list would be taken for a
    // disc the database does not know.
    EXPECT_FALSE(parseCtdbAnswer(R"(<ctdb><entry crc32="xyz" /></ctdb>)"));
}

TEST(Ctdb, TheDatabaseIsAskedOnLoopback) {
    struct Case {
        const char* what;
        testsupport::HttpServer::Reply reply;
        CtdbLookup::Status status;
        std::size_t entries;
    };
    const Case cases[] = {
        {"known", {200, answer}, CtdbLookup::Status::Found, 2},
        {"no entries",
         {200, R"(<ctdb xmlns="http://db.cuetools.net/ns/mmd-1.0#"></ctdb>)"},
         CtdbLookup::Status::UnknownDisc,
         0},
        {"not found", {404, "Not Found"}, CtdbLookup::Status::UnknownDisc, 0},
        {"a server error", {500, "oops"}, CtdbLookup::Status::Unreadable, 0},
    };
    // A 404 and an answer without entries both mean that the disc is unknown; a 500 says nothing
    // about the disc and must stay apart from them.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::HttpServer database([&](const std::string&) { return c.reply; }, 1);
        CtdbSettings settings;
        settings.server = database.base();
        const CtdbLookup lookup = fetchCtdb(settings, enhancedDisc());
        EXPECT_EQ(lookup.status, c.status) << lookup.problem;
        EXPECT_EQ(lookup.entries.size(), c.entries);
        ASSERT_EQ(database.requests().size(), 1u);
        EXPECT_EQ(
            database.requests()[0].rfind("GET /lookup2.php?version=3&ctdb=1&metadata=none&fuzzy=1&toc=0:5546:", 0), 0u)
            << database.requests()[0];
    }
    // Port 1 on loopback stands for an address where nothing listens.
    CtdbSettings nowhere;
    nowhere.server = "http://127.0.0.1:1";
    const CtdbLookup unreachable = fetchCtdb(nowhere, enhancedDisc());
    EXPECT_EQ(unreachable.status, CtdbLookup::Status::Unreadable);
    EXPECT_EQ(unreachable.problem.text().rfind(
                  "The CUETools database could not be reached: nothing answers at its address", 0),
              0u)
        << unreachable.problem;
}
