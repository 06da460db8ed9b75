/*
 * Feeds literal station replies, metadata blocks and playlists to the parsing functions and
 * compares what comes back, then checks the names made for song files and station folders.
 * Refusals are tested in two ways: the local problemOf turns a StationError into a value to
 * compare with the expected problem, and expectException covers metadata that does not begin with
 * a title. The tests share no state and work on text held in memory.
 */
#include "recorder/engine/StationProtocol.h"
#include "platform/core/Text.h"
#include "recorder/engine/StationProblem.h"
#include "tests/support/ExpectException.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace recorder;
using testsupport::expectException;

namespace {

// The problem of the StationError that `refused` raises; none when it raises none.
std::optional<StationProblem> problemOf(const std::function<void()>& refused) {
    // Only StationError is caught; an exception of another type escapes and fails the test. When
    // nothing is raised the empty optional equals no problem, so a refusal that fails to happen
    // also shows up as a mismatch.
    try {
        refused();
    } catch (const StationError& e) {
        return e.problem;
    }
    return std::nullopt;
}

TEST(StationProtocol, TrimWhitespace) {
    // Outer spaces go and each inner run shrinks to one space.
    EXPECT_EQ(trimWhitespace("  Radio   One  "), "Radio One");
    EXPECT_EQ(trimWhitespace("a\tb"), "a\tb"); // only spaces count
    EXPECT_EQ(trimWhitespace("   "), "");
}

TEST(StationProtocol, ResponseHeaderStatusLines) {
    for (const char* ok : {"ICY 200 OK", "HTTP/1.0 200 OK", "HTTP/1.1 200 OK", "HTTP/1.0 200"}) {
        SCOPED_TRACE(ok);
        EXPECT_EQ(parseResponseHeader(std::string(ok) + "\r\nicy-metaint:8192\r\n\r\n").at("icy-metaint"), "8192");
    }
    // "2000" must not pass as 200 with a digit left over, and "icy" in lower case is no status
    // line. The expected problem carries the offending line without its CR LF, and an empty line
    // is refused in the same way.
    for (const char* bad :
         {"HTTP/1.0 404 Not Found", "ICY 401 Service Unavailable", "HTTP/1.1 2000 OK", "", "icy 200 ok"}) {
        EXPECT_EQ(problemOf([&] { parseResponseHeader(std::string(bad) + "\r\n\r\n"); }),
                  StationProblem::of(StationProblem::Kind::HttpStatus, bad));
    }
}

TEST(StationProtocol, ResponseHeaderFields) {
    // The address holds further colons, so a line must be split at its first one only. Of the two
    // icy-br lines the later wins, and the line without a colon is dropped without failing the
    // header.
    const auto fields = parseResponseHeader("ICY 200 OK\r\n"
                                            "icy-name:   Jazz   and   Blues  \r\n"
                                            "icy-url: http://example.org:8080/home\r\n"
                                            "no colon here\r\n"
                                            "Icy-Genre:Jazz\r\n"
                                            "icy-br:128\r\nicy-br:192\r\n\r\n");
    EXPECT_EQ(fields.at("icy-name"), "Jazz and Blues");
    EXPECT_EQ(fields.at("icy-url"), "http://example.org:8080/home");
    EXPECT_EQ(fields.at("Icy-Genre"), "Jazz"); // names are taken as they are
    EXPECT_EQ(fields.at("icy-br"), "192");
    EXPECT_EQ(fields.count("no colon here"), 0u);
}

TEST(StationProtocol, MetadataInterval) {
    // Zero can mark failure here because it is itself a refused interval. Leading digits are
    // enough ("8192abc" gives 8192), 1048576 is accepted and 1048577 is not, and the twenty-digit
    // value must be refused, not wrapped into range.
    struct Case {
        const char* value;
        std::int32_t interval; // 0: fails with the invalid-interval text
    } cases[] = {{"16000", 16000}, {"8192abc", 8192}, {"1", 1},       {"1048576", 1048576},       {"0", 0},
                 {"abc", 0},       {"", 0},           {"1048577", 0}, {"99999999999999999999", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const HeaderFields fields{{"icy-metaint", c.value}};
        if (c.interval) {
            EXPECT_EQ(metadataInterval(fields), c.interval);
        } else {
            EXPECT_EQ(problemOf([&] { metadataInterval(fields); }),
                      StationProblem::of(StationProblem::Kind::BadMetadataInterval));
        }
    }
    // A missing field is a different problem from an unreadable one: the station sends no titles
    // at all.
    EXPECT_EQ(problemOf([] { metadataInterval({}); }), StationProblem::of(StationProblem::Kind::NoSongTitles));
}

TEST(StationProtocol, TitlesFromMetadata) {
    using namespace std::string_literals;
    // The s suffix keeps the trailing zero bytes in the string; a plain literal would end at the
    // first of them.
    EXPECT_EQ(nameFromMetadata("StreamTitle='  Artist  -  Song ';StreamUrl='http://x';\0\0\0"s), "Artist - Song");
    EXPECT_EQ(nameFromMetadata("StreamTitle='It''s';"), "It''s");
    EXPECT_EQ(nameFromMetadata("StreamTitle='No end"), "No end");
    EXPECT_EQ(nameFromMetadata("StreamTitle='';"), "");
    // A second StreamTitle= inside the value ends the title there, and the space before it is
    // trimmed, leaving "a".
    EXPECT_EQ(nameFromMetadata("StreamTitle='a StreamTitle='b';"), "a");
    // The title must be the first field: a later StreamTitle is not searched for. Empty metadata
    // is refused too, whereas an empty title, as above, is a valid result.
    expectException([] { nameFromMetadata("StreamUrl='x';StreamTitle='y';"); }, "Stream", "");
    expectException([] { nameFromMetadata(""); }, "Stream", "");
}

TEST(StationProtocol, PlaylistsAsStationsWriteThem) {
    // In the first case File2 stands before File1 but comes out second, titles follow their
    // numbers, and the mms address is dropped, so two entries remain although the list announces
    // three. In an m3u, an #EXTINF title belongs to the next address only, so the second has none.
    struct Case {
        const char* what;
        std::string text;
        std::vector<PlaylistEntry> entries;
    } cases[] = {
        {"pls with several entries, by their numbers",
         "[playlist]\nNumberOfEntries=3\nFile2=https://b.example/live\nTitle2=Second\nFile1=http://a.example:8000/"
         ";?sid=1\n"
         "Title1=(#1 - 12/500) Jazz FM\nFile3=mms://old.example/live\nVersion=2\n",
         {{"http://a.example:8000/;?sid=1", "(#1 - 12/500) Jazz FM"}, {"https://b.example/live", "Second"}}},
        {"pls with CR LF, a byte-order mark and keys in another case",
         "\xEF\xBB\xBF[Playlist]\r\nfile1=http://a.example/live\r\ntitle1=Jazz FM\r\n",
         {{"http://a.example/live", "Jazz FM"}}},
        {"m3u with titles",
         "#EXTM3U\n#EXTINF:-1,Jazz FM\nhttp://a.example/live\n\nhttp://b.example/live\n",
         {{"http://a.example/live", "Jazz FM"}, {"http://b.example/live", ""}}},
        {"m3u8 as a plain list, CR LF",
         "#EXTM3U\r\nhttps://a.example/stream?type=http&nocache=1\r\n",
         {{"https://a.example/stream?type=http&nocache=1", ""}}},
        {"one address and nothing else", "http://one.line.only/", {{"http://one.line.only/", ""}}},
        {"pls with a count and a query",
         "[playlist]\nNumberOfEntries=1\nFile1=http://radio.example.net/a?x=1&y=2\n",
         {{"http://radio.example.net/a?x=1&y=2", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto entries = playlistEntries(c.text);
        // ASSERT stops here on a wrong count, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(entries.size(), c.entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].address, c.entries[i].address);
            EXPECT_EQ(entries[i].title, c.entries[i].title);
        }
    }
    using Kind = StationProblem::Kind;
    // HLS also opens with #EXTM3U, as the plain lists above do, so that line alone cannot decide;
    // it gets its own kind. A list whose only address is rtsp is as unusable as an empty one.
    const struct {
        const char* what;
        std::string text;
        Kind kind;
    } refused[] = {
        {"HLS", "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:10\n#EXTINF:10,\nsegment1.aac\n",
         Kind::HlsInPlaylist},
        {"no stream address", "[playlist]\nFile1=rtsp://a.example/live\n", Kind::PlaylistUnusable},
        {"an HTML page", "<html><body>Not here</body></html>", Kind::PlaylistUnusable},
        {"nothing", "", Kind::PlaylistUnusable},
        {"a pls of no entries", "[playlist]\nNumberOfEntries=0\n", Kind::PlaylistUnusable},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(problemOf([&] { playlistEntries(c.text); }), StationProblem::of(c.kind));
    }
}

TEST(StationProtocol, StatusCodesFieldsAndContentTypes) {
    // Zero stands for "no status found": responseStatus does not raise, and 3020 is not cut down
    // to 302.
    for (const auto& [line, code] : std::vector<std::pair<std::string, int>>{{"ICY 200 OK\r\n", 200},
                                                                             {"HTTP/1.1 302 Found\r\n", 302},
                                                                             {"HTTP/1.0 308\r\n", 308},
                                                                             {"HTTP/1.1 3020 x\r\n", 0},
                                                                             {"SOURCE /live\r\n", 0},
                                                                             {"", 0}})
        EXPECT_EQ(responseStatus(line), code) << line;
    // parseHeaderFields reads the fields of a 302 without refusing it. headerField ignores case,
    // so "Location" finds "location", unlike a lookup with at().
    const HeaderFields fields = parseHeaderFields("HTTP/1.1 302 Found\r\nlocation: https://b.example/\r\n\r\n");
    EXPECT_EQ(headerField(fields, "Location"), "https://b.example/");
    EXPECT_FALSE(headerField(fields, "Content-Type"));
    // Case and anything after the semicolon do not count, and a missing type is taken as MP3.
    for (const auto& [type, kind] :
         std::vector<std::pair<std::string, AudioKind>>{{"audio/mpeg", AudioKind::Mp3},
                                                        {"Audio/MPEG; charset=x", AudioKind::Mp3},
                                                        {"", AudioKind::Mp3},
                                                        {"audio/mp3", AudioKind::Mp3},
                                                        {"audio/aacp", AudioKind::Aac},
                                                        {"audio/aac", AudioKind::Aac},
                                                        {"audio/x-aac", AudioKind::Aac},
                                                        {"application/ogg", AudioKind::Ogg},
                                                        {"audio/ogg", AudioKind::Ogg},
                                                        {"text/html", AudioKind::Other}})
        EXPECT_EQ(audioKindOf(type), kind) << type;
}

TEST(StationProtocol, FileNames) {
    // Copy 1 adds no number. An existing ".mp3" is not doubled, and a copy number goes before it,
    // but ".MP3" is not recognised and gets a second extension. Slashes become dashes, and control
    // characters are dropped.
    struct Case {
        std::string title;
        int copy;
        std::string name;
    } cases[] = {
        {"Artist - Song", 1, "Artist - Song.mp3"},
        {"Mix.mp3", 1, "Mix.mp3"},
        {"Mix.MP3", 1, "Mix.MP3.mp3"},
        {"AC/DC - Back/In Black", 1, "AC-DC - Back-In Black.mp3"},
        {"..", 1, "__.mp3"},
        {"Tab\there\x01", 1, "Tabhere.mp3"},
        {"Song", 2, "Song (2).mp3"},
        {"Song.mp3", 3, "Song (3).mp3"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(songFileName(c.title, c.copy), c.name) << c.title;

    // Long titles are cut at a character boundary, keeping the extension and any copy number.
    std::string longTitle;
    for (int i = 0; i < 150; ++i)
        longTitle += "\xC3\xA9"; // 300 bytes of é
    // With a limit of 255 bytes, ".mp3" leaves 251 for the title, an odd number, so cutting by
    // bytes alone would split a two-byte é. " (12).mp3" takes 9 and leaves 246, which is exactly
    // 123 characters.
    for (int copy : {1, 12}) {
        const std::string name = songFileName(longTitle, copy);
        EXPECT_LE(name.size(), 255u);
        EXPECT_EQ(name.substr(name.size() - 4), ".mp3");
        EXPECT_TRUE(platform::isValidUtf8(name)) << "cut inside a character";
    }

    EXPECT_EQ(stationFolderName("Rock/Pop FM"), "Rock-Pop FM");
    // No extension follows a folder name, so "." and ".." would mean the current and the parent
    // directory. A name left empty once its control characters are gone becomes "_", and with its
    // slashes replaced "../../etc" is a single folder name.
    EXPECT_EQ(stationFolderName("."), "_");
    EXPECT_EQ(stationFolderName(".."), "__");
    EXPECT_EQ(stationFolderName("\n"), "_");
    EXPECT_EQ(stationFolderName("../../etc"), "..-..-etc");
}

} // namespace
