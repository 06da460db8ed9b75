#include "platform/cd/AudioCd.h"
#include "platform/cd/SubChannel.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "ripper/lookup/TableOfContents.h"
#include "ripper/source/CdFolder.h"
#include "tests/support/DiscImage.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <array>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <map>
#include <optional>
#include <thread>
#include <tuple>

using testsupport::TempDir;

namespace {

// The samples of an AIFF file written by the extraction, back in little-endian order.
std::string pcmOfAiff(const std::string& path) {
    const std::string aiff = testsupport::readFile(path);
    std::string pcm = aiff.substr(std::min<std::size_t>(54, aiff.size()));
    for (std::size_t i = 0; i + 1 < pcm.size(); i += 2)
        std::swap(pcm[i], pcm[i + 1]);
    return pcm;
}

TEST(AudioCd, AnImageListsItsTracksFromBlock150) {
    TempDir dir;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550, 660}, 2.0);
    platform::Phrase error;
    const auto cd = platform::AudioCd::open(cue, &error);
    ASSERT_TRUE(cd) << error;
    ASSERT_EQ(cd->toc().tracks.size(), 3u);
    // 2 s = 150 sectors a track; LSN 0 is block 150 as freedb counts.
    EXPECT_EQ(cd->toc().tracks[0].startBlock, 150);
    EXPECT_EQ(cd->toc().tracks[1].startBlock, 300);
    EXPECT_EQ(cd->toc().tracks[2].startBlock, 450);
    EXPECT_EQ(cd->toc().leadoutBlock, 600);
    EXPECT_TRUE(cd->toc().tracks[2].audio);
}

// One image opened on several threads at once (the disc being read while the read offset is
// searched for): every opening reads the same table of contents.
TEST(AudioCd, OneImageOpensOnSeveralThreadsAtOnce) {
    TempDir dir;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {330, 440, 550}, 1.0);
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 100; ++i) {
                platform::Phrase error;
                const auto cd = platform::AudioCd::open(cue, &error);
                if (!cd || cd->toc().tracks.size() != 3)
                    ++failures;
            }
        });
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(failures, 0);
}

TEST(AudioCd, TheCdFolderHoldsTheTracksExactlyAndItsIdentifier) {
    TempDir dir;
    std::vector<std::string> pcm;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550, 660}, 2.0, &pcm);
    platform::Phrase error;
    int calls = 0;
    const auto folder = ripper::prepareCdFolder(
        cue, dir.file("cache"), [&](const auto&) { return ++calls > 0; }, &error);
    ASSERT_TRUE(folder) << error;
    EXPECT_GT(calls, 0);

    // The disc's MusicBrainz id, computed from the written table of contents, names the folder:
    // it tells apart discs that share a freedb identifier.
    const auto toc = ripper::readTableOfContents(*folder);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->trackOffsets, (std::vector<std::int64_t>{150, 300, 450}));
    EXPECT_EQ(toc->totalTime, 8);
    EXPECT_EQ(toc->firstSessionTracks, 3);
    EXPECT_EQ(toc->firstSessionLeadout, 600);
    EXPECT_EQ(platform::lastPathComponent(*folder), ripper::musicBrainzDiscId(*toc));
    EXPECT_EQ(platform::lastPathComponent(*folder).size(), 28u);

    EXPECT_EQ(platform::listDirectory(*folder),
              (std::vector<std::string>{".TOC.plist", ".reading.plist", "1 Audio Track.aiff", "2 Audio Track.aiff",
                                        "3 Audio Track.aiff"}));
    for (int t = 0; t < 3; ++t)
        EXPECT_TRUE(pcmOfAiff(*folder + "/" + std::to_string(t + 1) + " Audio Track.aiff") == pcm[std::size_t(t)])
            << "track " << t + 1 << " differs from the tone";

    // The same disc again: the folder is reused and nothing is read.
    calls = 0;
    EXPECT_EQ(ripper::prepareCdFolder(
                  cue, dir.file("cache"), [&](const auto&) { return ++calls > 0; }, &error),
              folder);
    EXPECT_EQ(calls, 0);
}

// A drive that reads late or early: each track is read that many frames on, across the edges of
// sectors and tracks, silence where the disc's audio ends.
TEST(AudioCd, TheReadOffsetShiftsEveryTrackAcrossSectorTrackAndDiscEdges) {
    TempDir dir;
    std::vector<std::string> pcm;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550, 660}, 1.0, &pcm);
    std::string disc;
    std::vector<std::size_t> starts; // each track's first byte in the disc
    for (const auto& track : pcm) {
        starts.push_back(disc.size());
        disc += track;
    }
    platform::Phrase error;
    const auto cd = platform::AudioCd::open(cue, &error);
    ASSERT_TRUE(cd) << error;
    for (const int offset : {0, 6, -48, 667, 588, -700, 30000, -30000}) {
        for (std::size_t t = 0; t < pcm.size(); ++t) {
            SCOPED_TRACE("offset " + std::to_string(offset) + ", track " + std::to_string(t + 1));
            // The disc's bytes from 4 · offset on, silence outside it.
            std::string expected(pcm[t].size(), '\0');
            for (std::size_t i = 0; i < expected.size(); ++i) {
                const long long at = static_cast<long long>(starts[t] + i) + 4LL * offset;
                if (at >= 0 && at < static_cast<long long>(disc.size()))
                    expected[i] = disc[static_cast<std::size_t>(at)];
            }
            const std::string aiff = dir.file("track.aiff");
            ASSERT_TRUE(cd->extractTrack(static_cast<int>(t + 1), aiff, {}, &error, offset)) << error;
            const std::string read = pcmOfAiff(aiff);
            ASSERT_EQ(read.size(), expected.size());
            EXPECT_TRUE(read == expected);
        }
    }
}

// What a disc says of itself (its catalogue number, each track's ISRC and pre-gap, CD-Text) read
// from a CUE image and kept with the CD folder's table of contents; fields padded as discs pad
// them are cut at the padding, and text comes out as UTF-8 whether the sheet was written in UTF-8
// or in Latin-1.
TEST(AudioCd, TheDiscsOwnWordsAreKeptInTheCdFolder) {
    TempDir dir;
    testsupport::writeFile(dir.file("disc.bin"), std::string(2352 * 75 * 8, '\x01'));
    testsupport::writeFile(dir.file("disc.cue"), "CATALOG 0724384260620\n"
                                                 "PERFORMER \"Ensemble \xC3\x89toile\"\n"
                                                 "TITLE \"Night Lines\"\n"
                                                 "FILE \"disc.bin\" BINARY\n"
                                                 "  TRACK 01 AUDIO\n"
                                                 "    TITLE \"Harbour\"\n"
                                                 "    ISRC GBAYE0601498\n"
                                                 "    INDEX 01 00:00:00\n"
                                                 "  TRACK 02 AUDIO\n"
                                                 "    TITLE \"Lamps   \"\n"
                                                 "    PERFORMER \"Caf\xE9 Guest\"\n" // Latin-1, as older sheets are
                                                 "    INDEX 00 00:03:00\n"
                                                 "    INDEX 01 00:05:00\n"
                                                 "  TRACK 03 AUDIO\n"
                                                 "    ISRC GBAYE0601500\n"
                                                 "    INDEX 01 00:07:00\n");
    platform::Phrase error;
    const auto folder = ripper::prepareCdFolder(dir.file("disc.cue"), dir.file("cache"), {}, &error);
    ASSERT_TRUE(folder) << error;
    const auto toc = ripper::readTableOfContents(*folder);
    ASSERT_TRUE(toc);
    EXPECT_EQ(toc->trackOffsets, (std::vector<std::int64_t>{150, 525, 675}));
    EXPECT_EQ(toc->mcn, "0724384260620");
    EXPECT_EQ(toc->isrcs, (std::vector<std::string>{"GBAYE0601498", "", "GBAYE0601500"}));
    EXPECT_EQ(toc->pregaps, (std::vector<std::int64_t>{-1, 375, -1})) << "track 2's INDEX 00 at 3 s";
    EXPECT_EQ(toc->cdText.album, "Night Lines");
    EXPECT_EQ(toc->cdText.artist, "Ensemble \xC3\x89toile");
    EXPECT_EQ(toc->cdText.titles, (std::vector<std::string>{"Harbour", "Lamps", ""}));
    EXPECT_EQ(toc->cdText.performers, (std::vector<std::string>{"", "Caf\xC3\xA9 Guest", ""}));
    // A disc that says nothing: nothing is made up.
    const std::string plain = testsupport::makeDiscImage(dir.path(), {440}, 1.0);
    const auto plainFolder = ripper::prepareCdFolder(plain, dir.file("cache"), {}, &error);
    ASSERT_TRUE(plainFolder) << error;
    const auto plainToc = ripper::readTableOfContents(*plainFolder);
    ASSERT_TRUE(plainToc);
    EXPECT_TRUE(plainToc->mcn.empty());
    EXPECT_TRUE(plainToc->cdText.empty());
    EXPECT_EQ(plainToc->pregaps, std::vector<std::int64_t>{-1});
}

// A drive that gives other data on some readings (as a scratched disc does) stands in here: the
// reader answers each reading with the CRC32 the table gives.
TEST(AudioCd, ATrackIsReadUntilTwoReadingsAgree) {
    const struct {
        const char* what;
        std::vector<std::uint32_t> crcs; // what each reading gives
        int maxReads;
        std::vector<bool> kept; // which readings went into the file
        bool agreed;
    } cases[] = {
        {"two readings agree at once", {7, 7, 9}, 5, {true, false}, true},
        {"the second differs, the third agrees with it", {7, 8, 8}, 5, {true, false, true}, true},
        {"the fourth agrees with the first", {7, 8, 9, 7}, 5, {true, false, true, true}, true},
        {"no two ever agree", {1, 2, 3, 4, 5, 6}, 5, {true, false, true, true, true}, false},
        {"read once", {7, 7}, 1, {true}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<bool> kept;
        const auto result = ripper::readUntilAgreed(
            [&](bool keep, platform::AudioCd::ReadStats* stats) {
                stats->crc32 = c.crcs[kept.size()];
                stats->corrections = 1;
                kept.push_back(keep);
                return true;
            },
            c.maxReads);
        ASSERT_TRUE(result);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(result->agreed, c.agreed);
        EXPECT_EQ(result->crcs, std::vector<std::uint32_t>(c.crcs.begin(), c.crcs.begin() + long(c.kept.size())));
        EXPECT_EQ(result->corrections, long(c.kept.size()));
        // The file holds a reading that agrees with another.
        if (c.agreed && c.kept.size() > 2) {
            EXPECT_TRUE(c.kept.back());
        }
    }
    int readings = 0;
    EXPECT_FALSE(ripper::readUntilAgreed([&](bool, platform::AudioCd::ReadStats*) { return ++readings < 2; }, 5))
        << "a reading that fails ends it";
    EXPECT_EQ(readings, 2);
}

// Read twice from an image: both readings' CRC32 (of the audio as a WAV file holds it) kept with
// the folder, with the drive, the offset and the way it was read.
TEST(AudioCd, HowEachTrackWasReadIsKeptWithTheFolder) {
    TempDir dir;
    std::vector<std::string> pcm;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550}, 1.0, &pcm);
    platform::Phrase error;
    ripper::CdReading reading;
    reading.twice = true;
    const auto folder = ripper::prepareCdFolder(cue, dir.file("cache"), {}, &error, {}, {}, reading);
    ASSERT_TRUE(folder) << error;
    const auto record = platform::readPropertyList(*folder + "/.reading.plist");
    ASSERT_TRUE(record);
    EXPECT_EQ(*record->at("Drive").string(), cue);
    EXPECT_EQ(*record->at("Read Offset").integer(), 0);
    EXPECT_EQ(*record->at("Read Mode").string(), "disc image, read as it is");
    for (std::size_t t = 0; t < pcm.size(); ++t) {
        SCOPED_TRACE(t + 1);
        const auto* track = record->at(std::to_string(t + 1)).dict();
        ASSERT_TRUE(track);
        const std::string crc = ripper::crcText(static_cast<std::uint32_t>(
            crc32(0, reinterpret_cast<const Bytef*>(pcm[t].data()), static_cast<uInt>(pcm[t].size()))));
        EXPECT_EQ(*track->at("CRC32").array(), (platform::PlistArray{crc, crc}));
        EXPECT_EQ(*track->at("Agreed").boolean(), true);
        EXPECT_EQ(*track->at("Corrections").integer(), 0);
    }
}

// Audio hidden before track 1 (its INDEX 01 at 2 s, the pre-gap not silent): a track of its
// own, the start of track 1's file, or left out; a silent pre-gap is no track in any mode.
TEST(AudioCd, AudioBeforeTrackOneIsAHiddenTrackMergedOrLeftOut) {
    const std::string cue = "FILE \"disc.bin\" BINARY\n"
                            "  TRACK 01 AUDIO\n"
                            "    INDEX 00 00:00:00\n"
                            "    INDEX 01 00:02:00\n"
                            "  TRACK 02 AUDIO\n"
                            "    INDEX 01 00:05:00\n";
    std::string hidden(2352 * 150, '\0'), one(2352 * 225, '\0'), two(2352 * 150, '\0');
    for (std::size_t i = 0; i < hidden.size(); ++i)
        hidden[i] = static_cast<char>(i * 7 % 251);
    for (std::size_t i = 0; i < one.size(); ++i)
        one[i] = static_cast<char>(i * 13 % 241);
    for (std::size_t i = 0; i < two.size(); ++i)
        two[i] = static_cast<char>(i * 17 % 239);
    const struct {
        const char* what;
        ripper::HiddenTrack mode;
        bool silent;
        std::vector<std::string> files;
        std::string firstTrack; // what "1 Audio Track.aiff" holds
    } cases[] = {
        {"a track of its own",
         ripper::HiddenTrack::Track,
         false,
         {".TOC.plist", ".read-offset", ".reading.plist", "0 Audio Track.aiff", "1 Audio Track.aiff",
          "2 Audio Track.aiff"},
         one},
        {"merged into track 1",
         ripper::HiddenTrack::Merge,
         false,
         {".TOC.plist", ".read-offset", ".reading.plist", "1 Audio Track.aiff", "2 Audio Track.aiff"},
         hidden + one},
        {"left out",
         ripper::HiddenTrack::None,
         false,
         {".TOC.plist", ".read-offset", ".reading.plist", "1 Audio Track.aiff", "2 Audio Track.aiff"},
         one},
        {"silence, as a track",
         ripper::HiddenTrack::Track,
         true,
         {".TOC.plist", ".reading.plist", "1 Audio Track.aiff", "2 Audio Track.aiff"},
         one},
        {"silence, merged",
         ripper::HiddenTrack::Merge,
         true,
         {".TOC.plist", ".read-offset", ".reading.plist", "1 Audio Track.aiff", "2 Audio Track.aiff"},
         one},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        testsupport::writeFile(dir.file("disc.bin"),
                               (c.silent ? std::string(hidden.size(), '\0') : hidden) + one + two);
        testsupport::writeFile(dir.file("disc.cue"), cue);
        ripper::CdReading reading;
        reading.hidden = c.mode;
        std::vector<std::string> announced, done;
        platform::Phrase error;
        const auto folder = ripper::prepareCdFolder(
            dir.file("disc.cue"), dir.file("cache"), {}, &error,
            [&](const std::string&, const std::vector<std::string>& names) { announced = names; },
            [&](const std::string& track) { done.push_back(track); }, reading);
        ASSERT_TRUE(folder) << error;
        auto files = c.files;
        if (c.mode == ripper::HiddenTrack::Track && !c.silent)
            files.erase(std::find(files.begin(), files.end(), ".read-offset")); // the default way leaves none
        EXPECT_EQ(platform::listDirectory(*folder), files);
        EXPECT_TRUE(pcmOfAiff(*folder + "/1 Audio Track.aiff") == c.firstTrack);
        EXPECT_TRUE(pcmOfAiff(*folder + "/2 Audio Track.aiff") == two);
        const bool ownTrack = c.mode == ripper::HiddenTrack::Track && !c.silent;
        const auto record = ripper::readReadingRecord(*folder);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->tracks.count(0), ownTrack ? 1u : 0u) << "the log's CRC32 of the hidden track";
        if (ownTrack) {
            EXPECT_TRUE(pcmOfAiff(*folder + "/0 Audio Track.aiff") == hidden);
            const std::string crc = ripper::crcText(static_cast<std::uint32_t>(
                crc32(0, reinterpret_cast<const Bytef*>(hidden.data()), static_cast<uInt>(hidden.size()))));
            EXPECT_EQ(record->tracks.at(0).crcs, std::vector<std::string>{crc});
        }
        EXPECT_EQ(std::find(announced.begin(), announced.end(), "0 Audio Track.aiff") != announced.end(), ownTrack);
        EXPECT_EQ(done.size(), ownTrack ? 3u : 2u);
        const auto toc = ripper::readTableOfContents(*folder);
        ASSERT_TRUE(toc);
        const bool kept = !c.silent && c.mode != ripper::HiddenTrack::None;
        EXPECT_EQ(toc->hiddenFrames, kept ? 150 * 588 : 0);
        EXPECT_EQ(toc->hiddenMerged, kept && c.mode == ripper::HiddenTrack::Merge);
    }
}

TEST(AudioCd, ACancelLeavesNoHalfWrittenTrack) {
    TempDir dir;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550, 660}, 2.0);
    platform::Phrase error;
    const auto folder = ripper::prepareCdFolder(
        cue, dir.file("cache"), [](const ripper::CdFolderProgress& p) { return !(p.track == 2 && p.sectorsDone > 20); },
        &error);
    EXPECT_FALSE(folder);
    EXPECT_EQ(error, "Cancelled.");
    const auto made = platform::listDirectory(dir.file("cache"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(platform::listDirectory(dir.file("cache/" + made[0])),
              (std::vector<std::string>{".TOC.plist", ".reading.plist", "1 Audio Track.aiff"}));
}

TEST(AudioCd, AFullDiskFailsTheReadingWithItsReason) {
    // A file-size limit stands in for a full disk: a track's write fails as there.
    TempDir dir;
    const std::string cue = testsupport::makeDiscImage(dir.path(), {440, 550}, 2.0); // 352 kB a track
    platform::Phrase error;
    std::optional<std::string> folder;
    {
        testsupport::FileSizeLimit limit(200000);
        ASSERT_TRUE(limit.set());
        folder = ripper::prepareCdFolder(cue, dir.file("cache"), {}, &error);
    }
    EXPECT_FALSE(folder);
    EXPECT_NE(error.text().find("File too large"), std::string::npos) << error;
    const auto made = platform::listDirectory(dir.file("cache"));
    ASSERT_EQ(made.size(), 1u);
    EXPECT_EQ(platform::listDirectory(dir.file("cache/" + made[0])), (std::vector<std::string>{".TOC.plist"}))
        << "a track that could not be written whole is not kept";
}

TEST(AudioCd, BrokenImagesGiveAClearError) {
    struct Case {
        const char* what;
        std::function<std::string(const TempDir&)> make;
    } cases[] = {
        {"a truncated image",
         [](const TempDir& d) {
             const std::string cue = testsupport::makeDiscImage(d.path(), {440, 550}, 2.0);
             std::filesystem::resize_file(d.file("disc.bin"), 2352 * 100); // ends before track 2 starts
             return cue;
         }},
        {"a cue sheet of nonsense",
         [](const TempDir& d) {
             testsupport::writeFile(d.file("bad.cue"), "this is no cue sheet\n\x01\x02");
             return d.file("bad.cue");
         }},
        {"a missing image", [](const TempDir& d) { return d.file("missing.cue"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDir dir;
        platform::Phrase error;
        EXPECT_FALSE(ripper::prepareCdFolder(c.make(dir), dir.file("cache"), {}, &error));
        EXPECT_FALSE(error.empty());
    }
}

} // namespace

namespace {

// A sector's Q as a disc holds it: control and ADR, track, index, the relative and absolute times
// in BCD, and the CRC-16 (CCITT) of those ten bytes, inverted.
std::array<std::uint8_t, 12> qOf(int adr, int control, int track, int index, std::int64_t block) {
    const auto bcd = [](std::int64_t v) { return static_cast<std::uint8_t>((v / 10) << 4 | (v % 10)); };
    std::array<std::uint8_t, 12> q{};
    q[0] = static_cast<std::uint8_t>(control << 4 | adr);
    q[1] = bcd(track);
    q[2] = bcd(index);
    q[7] = bcd(block / 75 / 60);
    q[8] = bcd(block / 75 % 60);
    q[9] = bcd(block % 75);
    std::uint16_t crc = 0;
    for (int i = 0; i < 10; ++i) {
        crc ^= static_cast<std::uint16_t>(q[static_cast<std::size_t>(i)] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = static_cast<std::uint16_t>(crc & 0x8000 ? (crc << 1) ^ 0x1021 : crc << 1);
    }
    crc = static_cast<std::uint16_t>(~crc);
    q[10] = static_cast<std::uint8_t>(crc >> 8);
    q[11] = static_cast<std::uint8_t>(crc & 0xff);
    return q;
}

} // namespace

// A drive's table of contents has no pre-gaps: they are found in the Q sub-channel, by halving,
// past the sectors whose Q holds an ISRC instead of the position, and none where a track has none.
TEST(SubChannel, APregapIsFoundWhereTheQSubChannelFirstNamesItsTrack) {
    const auto q = qOf(1, 1, 3, 0, 4 * 60 * 75 + 12);
    const auto read = platform::parseSubChannelQ(q.data());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->track, 3);
    EXPECT_EQ(read->index, 0);
    EXPECT_EQ(read->control, 1) << "pre-emphasis";
    EXPECT_EQ(read->block, 4 * 60 * 75 + 12);
    auto damaged = q;
    damaged[9] ^= 1;
    EXPECT_FALSE(platform::parseSubChannelQ(damaged.data())) << "a CRC that does not agree";
    auto noCrc = q;
    noCrc[10] = noCrc[11] = 0;
    EXPECT_TRUE(platform::parseSubChannelQ(noCrc.data())) << "a drive that gives no CRC";
    EXPECT_FALSE(platform::parseSubChannelQ(qOf(3, 0, 3, 0, 100).data())) << "an ISRC's Q";

    // Tracks 2 (pre-gap 2 s), 3 (none) and 4 (one sector).
    const std::vector<std::pair<int, std::int64_t>> starts = {{1, 150}, {2, 20000}, {3, 30000}, {4, 45000}};
    const std::map<int, std::int64_t> pregaps = {{2, 20000 - 150}, {4, 44999}};
    int reads = 0;
    const auto disc = [&](std::int64_t block) -> std::optional<platform::SubChannelQ> {
        ++reads;
        if (block % 97 == 0) // about one sector in a hundred says the ISRC
            return platform::parseSubChannelQ(qOf(3, 0, 0, 0, 0).data());
        int track = 1;
        for (const auto& [number, start] : starts)
            if (block >= start || (pregaps.count(number) && block >= pregaps.at(number)))
                track = number;
        const bool inPregap = pregaps.count(track) && block < starts[static_cast<std::size_t>(track - 1)].second;
        return platform::parseSubChannelQ(qOf(1, 0, track, inPregap ? 0 : 1, block).data());
    };
    for (const auto& [track, from, to, expected] :
         {std::tuple<int, std::int64_t, std::int64_t, std::optional<std::int64_t>>{2, 151, 20000, 19850},
          {3, 20001, 30000, std::nullopt},
          {4, 30001, 45000, 44999}}) {
        SCOPED_TRACE(track);
        reads = 0;
        EXPECT_EQ(platform::findPregap(from, to, track, disc), expected);
        EXPECT_LT(reads, 60) << "halving reads a few sectors, not the track";
    }
}
