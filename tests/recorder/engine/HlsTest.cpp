#include "recorder/engine/Hls.h"

#include "recorder/engine/AdtsCut.h"
#include "recorder/engine/SongTag.h"
#include "recorder/engine/Stream.h"
#include "tests/recorder/engine/ProblemText.h"
#include "tests/support/Audio.h"
#include "tests/support/HttpServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <thread>

namespace recorder {
namespace {

using namespace std::chrono_literals;
using testsupport::readFile;

TEST(Hls, MasterPlaylistsChooseTheBestAacVariant) {
    const std::string master = "\xef\xbb\xbf#EXTM3U\r\n"
                               "#EXT-X-VERSION:3\r\n"
                               "#EXT-X-STREAM-INF:BANDWIDTH=64000,CODECS=\"mp4a.40.5\"\r\n"
                               "low/index.m3u8\r\n"
                               "#EXT-X-STREAM-INF:BANDWIDTH=384000,CODECS=\"ec-3\"\r\n"
                               "surround.m3u8\r\n"
                               "#EXT-X-STREAM-INF:CODECS=\"mp4a.40.2\",BANDWIDTH=128000,NAME=\"a, b\"\r\n"
                               "https://cdn.example.net/high.m3u8?token=1\r\n"
                               "#EXT-X-STREAM-INF:BANDWIDTH=900000,CODECS=\"avc1.4d401f,mp4a.40.2\"\n"
                               "video.m3u8\n";
    EXPECT_TRUE(isHlsPlaylist(master));
    const auto variants = hlsVariants(master, "http://radio.example.org/live/master.m3u8");
    ASSERT_EQ(variants.size(), 4u);
    EXPECT_EQ(variants[0].address, "http://radio.example.org/live/low/index.m3u8");
    EXPECT_EQ(variants[0].codecs, "mp4a.40.5");
    EXPECT_EQ(variants[2].bandwidth, 128000u);
    const auto chosen = chosenVariant(variants);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->address, "https://cdn.example.net/high.m3u8?token=1");
    EXPECT_FALSE(chosenVariant({variants[1], variants[3]})) << "no AAC-only variant";
    EXPECT_TRUE(chosenVariant({{"http://a/x.m3u8", 1, ""}})) << "codecs not named";

    for (const char* plain : {"#EXTM3U\n#EXTINF:-1,Station\nhttp://a/stream\n", "http://a/stream\n", ""})
        EXPECT_FALSE(isHlsPlaylist(plain)) << plain;
}

TEST(Hls, MediaPlaylistsAsServersWriteThem) {
    const std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:6\n#EXT-X-MEDIA-SEQUENCE:2041\n"
                             "#EXT-X-PROGRAM-DATE-TIME:2026-12-13T03:00:00Z\n"
                             "#EXTINF:6.006,title=\"Teardrop\",artist=\"Massive Attack\"\n"
                             "seg2041.aac\n"
                             "#EXTINF:5.5,\n"
                             "/abs/seg2042.aac\n"
                             "#EXTINF:6.0,Air - La femme d'argent\r\n"
                             "seg2043.aac?x=1\r\n";
    const auto playlist = hlsMediaPlaylist(text, "https://radio.example.org/hls/live.m3u8");
    EXPECT_EQ(playlist.targetSeconds, 6);
    EXPECT_FALSE(playlist.ended || playlist.fragmented || playlist.encrypted);
    ASSERT_EQ(playlist.segments.size(), 3u);
    EXPECT_EQ(playlist.segments[0].sequence, 2041u);
    EXPECT_EQ(playlist.segments[2].sequence, 2043u);
    EXPECT_EQ(playlist.segments[0].address, "https://radio.example.org/hls/seg2041.aac");
    EXPECT_EQ(playlist.segments[1].address, "https://radio.example.org/abs/seg2042.aac");
    EXPECT_EQ(playlist.segments[0].title, "Massive Attack - Teardrop");
    EXPECT_EQ(playlist.segments[1].title, "");
    EXPECT_EQ(playlist.segments[2].title, "Air - La femme d'argent");
    EXPECT_DOUBLE_EQ(playlist.segments[0].seconds, 6.006);

    const auto other = hlsMediaPlaylist("#EXTM3U\n#EXT-X-MAP:URI=\"init.mp4\"\n#EXT-X-KEY:METHOD=AES-128,URI=\"k\"\n"
                                        "#EXTINF:4,\ns.m4s\n#EXT-X-ENDLIST\n",
                                        "http://a/b.m3u8");
    EXPECT_TRUE(other.ended && other.fragmented && other.encrypted);
    EXPECT_EQ(other.segments.at(0).sequence, 0u);
    EXPECT_FALSE(hlsMediaPlaylist("#EXTM3U\n#EXT-X-KEY:METHOD=NONE\n", "http://a/").encrypted);

    // A sequence at (or, written too long, past) the largest number: the segments after it
    // cannot be numbered in order and are left out rather than numbered from 0 again.
    const struct {
        const char* start;
        std::size_t numbered; // of the three segments
    } ends[] = {{"18446744073709551614", 2}, {"204444444444444444444441", 1}};
    for (const auto& end : ends) {
        SCOPED_TRACE(end.start);
        const auto last = hlsMediaPlaylist(std::string("#EXTM3U\n#EXT-X-MEDIA-SEQUENCE:") + end.start +
                                               "\n#EXTINF:6,\na.aac\n#EXTINF:6,\nb.aac\n#EXTINF:6,\nc.aac\n",
                                           "http://a/");
        ASSERT_EQ(last.segments.size(), end.numbered);
        EXPECT_EQ(last.segments.back().sequence, std::numeric_limits<std::uint64_t>::max());
        EXPECT_EQ(last.segments.front().address, "http://a/a.aac");
    }
}

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list)
        s += static_cast<char>(b);
    return s;
}

std::string be32(std::size_t n) {
    return bytes({int(n >> 24) & 0xff, int(n >> 16) & 0xff, int(n >> 8) & 0xff, int(n) & 0xff});
}

// An ID3v2.3 tag (plain frame sizes) with the given frames.
std::string id3v23(const std::string& frames) {
    const std::size_t n = frames.size();
    return "ID3" + bytes({3, 0, 0, int(n >> 21) & 0x7f, int(n >> 14) & 0x7f, int(n >> 7) & 0x7f, int(n) & 0x7f}) +
           frames;
}

std::string frame23(const std::string& id, const std::string& body) {
    return id + be32(body.size()) + bytes({0, 0}) + body;
}

// The tag packed audio begins with: Apple's timestamp, then the titles.
std::string priv() {
    return frame23("PRIV", "com.apple.streaming.transportStreamTimestamp" + bytes({0, 0, 0, 0, 0, 0, 0, 0x1c, 0x20}));
}

TEST(Hls, TitlesFromId3TagsOfEveryKind) {
    const struct {
        const char* what;
        std::string tag;
        std::string title;
    } cases[] = {
        {"ID3v2.4, UTF-8", id3v2Tag({"Massive Attack - Teardrop", "Station", "2026-12-13", "http://a/"}),
         "Massive Attack - Teardrop"},
        {"ID3v2.3, UTF-16 with a byte-order mark, after a PRIV frame",
         id3v23(priv() + frame23("TIT2", bytes({1, 0xff, 0xfe, 'C', 0, 'a', 0, 'f', 0, 0xe9, 0, 0, 0})) +
                frame23("TPE1", bytes({1, 0xfe, 0xff, 0, 'A', 0, 'i', 0, 'r'}))),
         "Air - Caf\xc3\xa9"},
        {"ID3v2.3, ISO 8859-1", id3v23(frame23("TIT2", bytes({0, 'D', 0xe9, 'j', 0xe0}))), "D\xc3\xa9j\xc3\xa0"},
        {"a TXXX StreamTitle", id3v23(frame23("TXXX", std::string("\3StreamTitle\0Sade - Smooth Operator", 35))),
         "Sade - Smooth Operator"},
        {"a TXXX of something else", id3v23(frame23("TXXX", std::string("\3comment\0not a title", 20))), ""},
        {"only a timestamp", id3v23(priv()), ""},
        {"a frame claiming more than the tag", id3v23(frame23("TIT2", "\3Song").substr(0, 12)), ""},
        {"attribute syntax in a title", id3v23(frame23("TIT2", "\3text=\"Hello\" song_spot=\"M\"")), "Hello"},
        {"no tag", "not a tag at all", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleFromId3(reinterpret_cast<const std::uint8_t*>(c.tag.data()), c.tag.size()), c.title) << c.what;
}

// The ADTS frames of `audio`, in order.
std::vector<std::string> adtsFrames(const std::string& audio) {
    std::vector<std::string> frames;
    for (std::size_t at = 0; at < audio.size();) {
        const auto header = adtsHeader(reinterpret_cast<const std::uint8_t*>(audio.data()) + at, audio.size() - at);
        if (!header)
            throw std::runtime_error("not an ADTS frame");
        frames.push_back(audio.substr(at, header->frameLength));
        at += header->frameLength;
    }
    return frames;
}

// A transport stream packet of `pid` carrying up to 184 bytes of `payload` from `at`; short
// payloads are padded with an adaptation field, as muxers do.
std::string tsPacket(int pid, bool start, const std::string& payload, std::size_t& at, int& counter) {
    const std::size_t n = std::min<std::size_t>(184, payload.size() - at);
    std::string packet = bytes({0x47, (start ? 0x40 : 0) | (pid >> 8), pid & 0xff});
    if (n == 184) {
        packet += static_cast<char>(0x10 | (counter++ & 0x0f));
    } else {
        packet += static_cast<char>(0x30 | (counter++ & 0x0f));
        const std::size_t fill = 184 - n - 1;
        packet += static_cast<char>(fill);
        if (fill > 0)
            packet += static_cast<char>(0x00) + std::string(fill - 1, '\xff');
    }
    packet += payload.substr(at, n);
    at += n;
    return packet;
}

std::string tsStream(int pid, const std::string& payload, int& counter) {
    std::string out;
    for (std::size_t at = 0; at < payload.size();)
        out += tsPacket(pid, at == 0, payload, at, counter);
    return out;
}

std::string pes(int streamId, const std::string& payload) {
    const std::size_t length = payload.size() + 3 + 5;
    return bytes({0, 0, 1, streamId, int(length > 0xffff ? 0 : length >> 8), int(length > 0xffff ? 0 : length & 0xff),
                  0x80, 0x80, 5, 0x21, 0, 1, 0, 1}) +
           payload;
}

// A transport stream as HLS servers send it: PAT, PMT (AAC on 0x101, timed ID3 on 0x102), the
// metadata, then the audio in PES packets of a few frames each.
std::string transportStream(const std::vector<std::string>& frames, const std::string& id3) {
    int c0 = 0, c1 = 0, c2 = 0, c3 = 0;
    std::string out;
    std::size_t at = 0;
    const std::string pat = bytes({0, 0x00, 0xb0, 13, 0, 1, 0xc1, 0, 0, 0, 1, 0xf0, 0x00, 0, 0, 0, 0});
    out += tsPacket(0, true, pat, at, c0);
    at = 0;
    const std::string pmt = bytes({0,    0x02, 0xb0, 23, 0,    1,    0xc1, 0,    0, 0xe1, 0x01, 0xf0, 0, 0x0f,
                                   0xe1, 0x01, 0xf0, 0,  0x15, 0xe1, 0x02, 0xf0, 0, 0,    0,    0,    0});
    out += tsPacket(0x1000, true, pmt, at, c1);
    out += tsStream(0x102, pes(0xbd, id3), c2);
    for (std::size_t i = 0; i < frames.size(); i += 4) {
        std::string group;
        for (std::size_t k = i; k < std::min(frames.size(), i + 4); ++k)
            group += frames[k];
        out += tsStream(0x101, pes(0xc0, group), c3);
    }
    return out;
}

TEST(Hls, SegmentsGiveTheirAudioAndTitles) {
    testsupport::TempDir dir;
    const std::string audio = testsupport::encodeAdts({{1.0, 440}}, dir.path());
    const auto frames = adtsFrames(audio);
    ASSERT_GT(frames.size(), 20u);
    const std::string tag = id3v2Tag({"Artist - Song", "", "", ""});
    const std::string later = id3v2Tag({"Artist - Next", "", "", ""});

    // Packed audio: a tag first, and one among the frames (timed metadata).
    std::string firstHalf, secondHalf;
    for (std::size_t i = 0; i < frames.size(); ++i)
        (i < 10 ? firstHalf : secondHalf) += frames[i];
    const SegmentAudio packed = segmentAudio(id3v23(priv()) + tag + firstHalf + later + secondHalf);
    EXPECT_EQ(packed.kind, SegmentAudio::Kind::PackedAudio);
    EXPECT_TRUE(packed.adts == audio) << "the frames, and nothing of the tags";
    ASSERT_EQ(packed.titles.size(), 2u);
    EXPECT_EQ(packed.titles[0].at, 0u);
    EXPECT_EQ(packed.titles[0].text, "Artist - Song");
    EXPECT_EQ(packed.titles[1].at, firstHalf.size());
    EXPECT_EQ(packed.titles[1].text, "Artist - Next");

    // A transport stream: the AAC stream's PES payloads, the metadata stream's title.
    const SegmentAudio ts = segmentAudio(transportStream(frames, tag));
    EXPECT_EQ(ts.kind, SegmentAudio::Kind::TransportStream);
    EXPECT_TRUE(ts.adts == audio) << ts.adts.size() << " of " << audio.size();
    ASSERT_EQ(ts.titles.size(), 1u);
    EXPECT_EQ(ts.titles[0].text, "Artist - Song");
    EXPECT_EQ(ts.titles[0].at, 0u) << "the title sent before the audio takes effect before it";

    // ffmpeg's own transport stream: its audio comes out whole and decodes as it went in.
    testsupport::writeWav(dir.file("tone.wav"), testsupport::synthesise({{2.0, 440}}));
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -i '" + dir.file("tone.wav") +
                           "' -c:a aac -b:a 64k -f mpegts '" + dir.file("tone.ts") + "'")
                              .c_str()),
              0);
    const SegmentAudio muxed = segmentAudio(readFile(dir.file("tone.ts")));
    EXPECT_EQ(muxed.kind, SegmentAudio::Kind::TransportStream);
    testsupport::writeFile(dir.file("out.aac"), muxed.adts);
    EXPECT_EQ(testsupport::decodeErrors(dir.file("out.aac")), "");
    EXPECT_NEAR(double(testsupport::decodeToMono(dir.file("out.aac")).size()) / 44100, 2.0, 0.1);

    EXPECT_EQ(segmentAudio(std::string("\0\0\0\x18"
                                       "ftypiso6",
                                       12))
                  .kind,
              SegmentAudio::Kind::FragmentedMp4);
    EXPECT_TRUE(segmentAudio("").adts.empty());
}

// A live HLS station on loopback: a master playlist with AAC variants of two sizes and one of
// another codec, and a media playlist that slides on by two one-second segments of packed audio
// (ADTS frames after an ID3 tag naming the song) at each request, four segments in its window.
// Once every segment has been shown it stops changing, as a station that stalls.
struct HlsStation {
    std::vector<std::string> segments; // each segment's bytes; an empty one answers 404
    std::string audio;                 // the ADTS audio of the segments that answer, in order
    std::atomic<int> polls{0};
    int step = 2;
    std::set<int> unavailable; // the polls of the media playlist that answer 503
    std::unique_ptr<testsupport::HttpServer> server;

    // `transport`: MPEG-TS segments (the audio in PES packets, the title in a timed-metadata
    // stream) instead of packed audio.
    HlsStation(const std::vector<std::string>& frames, const std::vector<std::string>& titles,
               const std::set<std::size_t>& missing, bool transport = false) {
        const std::size_t perSegment = 43; // 43 frames of 1024 samples: about a second at 44.1 kHz
        for (std::size_t i = 0; i * perSegment < frames.size(); ++i) {
            std::string frameBytes;
            const std::vector<std::string> segmentFrames(
                frames.begin() + std::ptrdiff_t(i * perSegment),
                frames.begin() + std::ptrdiff_t(std::min(frames.size(), (i + 1) * perSegment)));
            for (const auto& frame : segmentFrames)
                frameBytes += frame;
            if (missing.count(i)) {
                segments.push_back("");
                continue;
            }
            const std::string tag = id3v2Tag({titles.at(i), "", "", ""});
            segments.push_back(transport ? transportStream(segmentFrames, tag) : id3v23(priv()) + tag + frameBytes);
            audio += frameBytes;
        }
        server = std::make_unique<testsupport::HttpServer>(
            [this](const std::string& target) -> testsupport::HttpServer::Reply {
                const std::string type = "Content-Type: application/vnd.apple.mpegurl\r\n";
                if (target == "/radio/master.m3u8")
                    return {200,
                            "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=48000,CODECS=\"mp4a.40.5\"\nlow/live.m3u8\n"
                            "#EXT-X-STREAM-INF:BANDWIDTH=96000,CODECS=\"mp4a.40.2\"\nhigh/live.m3u8\n"
                            "#EXT-X-STREAM-INF:BANDWIDTH=640000,CODECS=\"ec-3\"\nsurround/live.m3u8\n",
                            type};
                if (target == "/radio/high/live.m3u8") {
                    const int poll = ++polls;
                    if (unavailable.count(poll))
                        return {503, "Service Unavailable"};
                    const std::size_t shown = std::min(segments.size(), std::size_t(step) * std::size_t(poll));
                    const std::size_t first = shown > 4 ? shown - 4 : 0;
                    std::string text = "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:" +
                                       std::to_string(first) + "\n";
                    for (std::size_t i = first; i < shown; ++i)
                        text += "#EXTINF:1.0,\nseg" + std::to_string(i) + ".aac\n";
                    return {200, text, type};
                }
                const std::string prefix = "/radio/high/seg";
                if (target.rfind(prefix, 0) == 0) {
                    const std::size_t i = std::stoul(target.substr(prefix.size()));
                    if (i < segments.size() && !segments[i].empty())
                        return {200, segments[i], "Content-Type: audio/aac\r\n"};
                }
                return {404, "not here"};
            },
            1000);
    }
    ~HlsStation() { server->stopAccepting(); }
    std::string url() const { return server->base() + "/radio/master.m3u8"; }
};

// Records until the station stalls (its playlist no longer changes): the snapshot when the
// stream first reconnects, and the files as the stop left them.
Stream::Snapshot recordUntilTheStall(Stream& stream) {
    stream.rip();
    std::optional<Stream::Snapshot> reconnecting;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!stream.waitUntilStopped(20ms) && std::chrono::steady_clock::now() < deadline) {
        auto snapshot = stream.snapshot();
        if (snapshot.state == Stream::Reconnecting && !reconnecting) {
            reconnecting = snapshot;
            stream.pause();
        }
    }
    EXPECT_TRUE(reconnecting) << errorText(stream.snapshot()).value_or("no reconnect");
    auto end = stream.snapshot();
    if (reconnecting) {
        end.state = reconnecting->state;
        end.problem = reconnecting->problem;
    }
    return end;
}

// Three songs parted by a second of silence, each title arriving with the segment where its
// song begins, in the middle of the silence: the songs, cut in the silences, hold every
// segment's audio once; a segment that answers 404 is said and the recording goes on.
TEST(HlsStation, RecordsTheBestVariantIntoSongsCutInTheSilence) {
    for (const bool transport : {false, true}) {
        SCOPED_TRACE(transport ? "MPEG-TS segments" : "packed audio");
        testsupport::TempDir dir;
        const auto frames =
            adtsFrames(testsupport::encodeAdts({{4.5, 440}, {1.0, 0}, {5.0, 550}, {1.0, 0}, {3.5, 660}}, dir.path()));
        std::vector<std::string> titles;
        for (std::size_t i = 0; i < 20; ++i)
            titles.push_back(i < 5 ? "Artist - First" : i < 11 ? "Artist - Second" : "Artist - Third");
        HlsStation station(frames, titles, {8}, transport);
        auto stream = Stream::create(StationDescriptor::make({{"serverURL", station.url()}}), dir.file("Music"));
        stream->setCutWindow(1, 1);
        stream->setStallTimeout(1);
        const auto snapshot = recordUntilTheStall(*stream);
        EXPECT_EQ(errorText(snapshot), "The station sent nothing for 3 s.")
            << "three target durations without a new segment";
        EXPECT_EQ(noticeText(snapshot), "Segment 8 answered with HTTP status 404; its 1 s are missing");

        const std::string folder = dir.file("Music/127.0.0.1:" + std::to_string(station.server->port()));
        ASSERT_EQ(snapshot.files.size(), 3u);
        EXPECT_EQ(snapshot.files[0].path, folder + "/incomplete/Artist - First.aac");
        EXPECT_EQ(snapshot.files[1].path, folder + "/Artist - Second.aac");
        EXPECT_EQ(snapshot.files[2].path, folder + "/incomplete/Artist - Third.aac");
        std::string recorded;
        for (const auto& file : snapshot.files)
            recorded += readFile(file.path);
        EXPECT_TRUE(recorded == station.audio) << recorded.size() << " of " << station.audio.size();
        // The first cut lies in the silence from 4.5 s to 5.5 s.
        const double first = double(adtsFrames(readFile(snapshot.files[0].path)).size()) * 1024 / 44100;
        EXPECT_GT(first, 4.5);
        EXPECT_LT(first, 5.5);
        EXPECT_EQ(testsupport::decodeErrors(snapshot.files[1].path), "");

        bool other = false;
        for (const auto& request : station.server->requests())
            other =
                other || request.find("/low/") != std::string::npos || request.find("/surround/") != std::string::npos;
        EXPECT_FALSE(other) << "only the chosen variant is fetched";
        std::set<std::string> segmentsFetched;
        std::size_t segmentRequests = 0;
        for (const auto& request : station.server->requests())
            if (request.find("/seg") != std::string::npos) {
                ++segmentRequests;
                segmentsFetched.insert(request.substr(0, request.find(' ', 4)));
            }
        EXPECT_EQ(segmentRequests, segmentsFetched.size()) << "no segment is fetched twice";
        EXPECT_EQ(segmentsFetched.size(), station.segments.size());
    }
}

// Segments that leave the playlist's window before the recorder could fetch them are a gap:
// said, and the recording goes on with what is there.
TEST(HlsStation, SegmentsThatLeftThePlaylistAreReportedAsAGap) {
    testsupport::TempDir dir;
    const auto frames = adtsFrames(testsupport::encodeAdts({{14.0, 440}}, dir.path()));
    HlsStation station(frames, std::vector<std::string>(20, "Artist - Song"), {});
    station.step = 7; // seven new segments a poll, four in the window: three are never seen
    auto stream = Stream::create(StationDescriptor::make({{"serverURL", station.url()}}), dir.file("Music"));
    stream->setStallTimeout(1);
    const auto snapshot = recordUntilTheStall(*stream);
    EXPECT_EQ(noticeText(snapshot), "3 segments (about 3 s) left the station's playlist before they could be fetched");
    ASSERT_FALSE(snapshot.files.empty());
    std::string recorded;
    for (const auto& file : snapshot.files)
        recorded += readFile(file.path);
    // The first window shows segments 3 to 6, and the recording begins three from its end; the
    // second shows 10 to 13 (7 to 9 left it unseen), the next the rest.
    ASSERT_GE(station.segments.size(), 14u);
    std::string expected;
    for (std::size_t i = 4; i < station.segments.size(); i = i == 6 ? 10 : i + 1)
        expected += segmentAudio(station.segments[i]).adts;
    EXPECT_TRUE(recorded == expected) << recorded.size() << " of " << expected.size();
}

// The playlist cannot be had for a moment: the recording reconnects, and as the next segment it
// fetches is the one after the last it took, nothing was lost and the song goes on in its file.
TEST(HlsStation, ASongGoesOnInItsFileAcrossAMomentThePlaylistWasAway) {
    testsupport::TempDir dir;
    const auto frames = adtsFrames(testsupport::encodeAdts({{12.0, 440}}, dir.path()));
    HlsStation station(frames, std::vector<std::string>(20, "Artist - Song"), {});
    station.unavailable = {3};
    auto stream = Stream::create(StationDescriptor::make({{"serverURL", station.url()}}), dir.file("Music"));
    stream->setStallTimeout(1);
    stream->setFirstReconnectPause(std::chrono::milliseconds(50));
    // Recorded until the station stalls at its end, past the reconnection the 503 made.
    stream->rip();
    bool reconnected = false;
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (std::chrono::steady_clock::now() < deadline) {
        const auto now = stream->snapshot();
        reconnected = reconnected || now.state == Stream::Reconnecting;
        if (now.state == Stream::Reconnecting && now.problem && now.problem->kind == StationProblem::Kind::Stalled)
            break;
        std::this_thread::sleep_for(20ms);
    }
    stream->pause();
    ASSERT_TRUE(stream->waitUntilStopped(10s));
    EXPECT_TRUE(reconnected);
    const auto snapshot = stream->snapshot();
    ASSERT_EQ(snapshot.files.size(), 1u) << "the song was split where the playlist was away";
    std::string expected;
    for (const auto& segment : station.segments) // the first playlist shows two: the recording takes both
        expected += segmentAudio(segment).adts;
    EXPECT_TRUE(readFile(snapshot.files[0].path) == expected)
        << readFile(snapshot.files[0].path).size() << " of " << expected.size();
    EXPECT_FALSE(snapshot.notice) << "no segment was missed";
}

} // namespace
} // namespace recorder
