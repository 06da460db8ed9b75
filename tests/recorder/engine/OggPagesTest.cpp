/*
 * Checks how Ogg bytes become pages, and how a link's header pages become a codec, a granule rate
 * and a song title. Encoded links go through allPages into an OggPageReader; the pages that come
 * out are compared with the input or handed in order to OggLinkHeaders until it wants no more.
 * Comment packets for titleFromComments are built by hand, so that their lengths and counts can be
 * false.
 */
#include "recorder/engine/OggPages.h"

#include "tests/support/Audio.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>

namespace recorder {
namespace {

// The reader keeps an unfinished page between calls to add, so one add can yield no page or
// several, and next is called until it has none. The piece size must be above zero, or the loop
// never advances.
std::vector<OggPage> allPages(OggPageReader& reader, const std::string& bytes, std::size_t piece) {
    std::vector<OggPage> pages;
    for (std::size_t at = 0; at < bytes.size(); at += piece) {
        const std::string part = bytes.substr(at, piece);
        reader.add(reinterpret_cast<const std::uint8_t*>(part.data()), part.size());
        while (auto page = reader.next())
            pages.push_back(std::move(*page));
    }
    return pages;
}

std::string joined(const std::vector<OggPage>& pages) {
    std::string all;
    for (const auto& page : pages)
        all.append(reinterpret_cast<const char*>(page.bytes.data()), page.bytes.size());
    return all;
}

// Real pages, as ffmpeg's Ogg muxer writes them: every one is read, in pieces of any size, and
// a page whose bytes were changed is passed over, with whatever is no page around it.
TEST(OggPages, ReadsRealPagesAndPassesOverDamage) {
    testsupport::TempDir dir;
    const std::string link = testsupport::encodeOggLink({{1.5, 440}}, "vorbis", "A", "B", dir.path());
    for (const std::size_t piece : {std::size_t(1), std::size_t(7), std::size_t(4096), link.size()}) {
        OggPageReader reader;
        const auto pages = allPages(reader, link, piece);
        EXPECT_TRUE(joined(pages) == link) << "in pieces of " << piece;
        EXPECT_EQ(reader.skippedBytes(), 0u);
        ASSERT_GE(pages.size(), 3u);
        EXPECT_TRUE(pages.front().first && !pages.front().last);
        EXPECT_TRUE(pages.back().last);
        EXPECT_EQ(pages.front().granule, 0);
        EXPECT_GT(pages.back().granule, 44100) << "1.5 s of samples at 44.1 kHz";
    }
    OggPageReader reader;
    const auto clean = allPages(reader, link, link.size());
    // The second page with one byte of its body changed, junk before the first and a torn page at the end.
    std::string damaged = "junk OggS" + link;
    // The 9 bytes of "junk OggS" stand before the first page, so the second starts at 9 plus the
    // first one's size. Its last byte is the one changed: the header still reads well and only the
    // checksum gives the page away.
    const std::size_t second = 9 + clean[0].bytes.size();
    damaged[second + clean[1].bytes.size() - 1] ^= 0x40;
    // 20 bytes are fewer than the 27 of a fixed Ogg page header, so the page's length is not known
    // yet and the bytes are held, not counted as skipped.
    damaged += std::string(reinterpret_cast<const char*>(clean[1].bytes.data()), 20);
    OggPageReader damagedReader;
    const auto pages = allPages(damagedReader, damaged, 333);
    ASSERT_EQ(pages.size(), clean.size() - 1);
    EXPECT_EQ(pages[1].sequence, clean[2].sequence) << "the damaged page is not among them";
    EXPECT_EQ(damagedReader.skippedBytes(), 9 + clean[1].bytes.size())
        << "the junk and the damaged page; the torn page waits for the rest of it";
}

// Low byte first: 6 becomes 06 00 00 00. The braces make a string of exactly four chars, so zero
// bytes stay in it.
std::string le32(std::uint32_t v) {
    return {char(v & 0xff), char((v >> 8) & 0xff), char((v >> 16) & 0xff), char((v >> 24) & 0xff)};
}

// Lays out a vendor string, a count, then each comment behind its length. A claimedCount of 0
// means the true count, so a false count of zero cannot be asked for.
std::string comments(const std::vector<std::string>& list, std::uint32_t claimedCount = 0) {
    std::string body = le32(6) + "vendor" + le32(claimedCount ? claimedCount : std::uint32_t(list.size()));
    for (const auto& c : list)
        body += le32(std::uint32_t(c.size())) + c;
    return body;
}

TEST(OggPages, NamesTheSongFromItsComments) {
    const struct {
        const char* what;
        std::string body;
        std::string title;
    } cases[] = {
        {"artist and title", comments({"TITLE=Teardrop", "ARTIST=Massive Attack"}), "Massive Attack - Teardrop"},
        {"keys in any case", comments({"artist=Air", "Title=Alone in Kyoto", "ALBUM=Lost"}), "Air - Alone in Kyoto"},
        {"a title alone", comments({"TITLE=News at Nine"}), "News at Nine"},
        {"the first of two artists", comments({"ARTIST=A", "ARTIST=B", "TITLE=T"}), "A - T"},
        {"no names", comments({"ENCODER=Lavf"}), ""},
        {"titles as stations send them", comments({"TITLE=text=\"Hello\" song_spot=\"M\"", "ARTIST=Adele"}),
         "Adele - Hello"},
        {"a count larger than the list", comments({"TITLE=T"}, 1000000), "T"},
        {"a comment longer than the packet", le32(6) + "vendor" + le32(1) + le32(500) + "TITLE=x", ""},
        {"a vendor longer than the packet", le32(1u << 31) + "v", ""},
        {"nothing", "", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleFromComments(reinterpret_cast<const std::uint8_t*>(c.body.data()), c.body.size()), c.title)
            << c.what;
}

TEST(OggPages, LinkHeadersTellCodecRateAndTitle) {
    testsupport::TempDir dir;
    for (const std::string codec : {"vorbis", "opus"}) {
        const std::string link =
            testsupport::encodeOggLink({{1.0, 440}}, codec, "Ang\xc3\xa8le", "Tout oublier", dir.path());
        OggPageReader reader;
        OggLinkHeaders headers;
        std::size_t headerPages = 0;
        for (const auto& page : allPages(reader, link, link.size())) {
            // Counted before add, so the page that completes the headers is included.
            ++headerPages;
            if (!headers.add(page))
                break;
        }
        EXPECT_TRUE(headers.done()) << codec;
        EXPECT_EQ(headerPages, 2u) << "the audio begins on a page of its own";
        EXPECT_EQ(headers.codec(), codec == "opus" ? OggCodec::Opus : OggCodec::Vorbis);
        EXPECT_EQ(headers.granuleRate(), codec == "opus" ? 48000u : 44100u);
        EXPECT_EQ(headers.title(), "Ang\xc3\xa8le - Tout oublier");
        EXPECT_EQ(headers.preSkip() > 0, codec == "opus");
    }
    // A link that is no codec we read is done at once, unnamed.
    OggLinkHeaders other;
    OggPage page;
    // The literal is split because F is a hex digit and would be read as part of the \x7f escape.
    // The packet has 9 bytes, so the page is 27 header bytes, one segment length and the packet:
    // 37 in all.
    const std::string packet = "\x7f"
                               "FLAC....";
    page.bytes = std::vector<std::uint8_t>(27, 0);
    page.bytes.push_back(static_cast<std::uint8_t>(packet.size()));
    page.bytes.insert(page.bytes.end(), packet.begin(), packet.end());
    page.segmentCount = 1;
    page.first = true;
    EXPECT_FALSE(other.add(page));
    EXPECT_EQ(other.codec(), OggCodec::Other);
    EXPECT_EQ(other.title(), "");
}

} // namespace
} // namespace recorder
