// Stations whose titles arrive well before or after their songs change, served on loopback faster
// than real time: the recorder learns each station's offset from the gaps between its songs and
// from then on cuts in the gaps.

#include "recorder/engine/AdtsCut.h"
#include "recorder/engine/FrameHeader.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/Stream.h"
#include "tests/support/Audio.h"
#include "tests/support/Icy.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>
#include <random>

using namespace recorder;
using testsupport::LoopbackServer;
using testsupport::TempDir;
using namespace std::chrono_literals;

namespace {

// Music-like material: songs of 40 to 90 s, each a tone of its own, some with a breakdown in the
// middle (two seconds 16 dB down: a quiet passage that is not a gap), ending in one of the ways
// songs end: a plain gap, a fade into a short silence, or a tail that dies away under the noise
// floor. A continuous mix runs each song straight into the next.
struct Material {
    struct Gap {
        double start, end; // seconds of the signal
        double middle() const { return (start + end) / 2; }
    };
    std::vector<testsupport::Stretch> signal;
    std::vector<Gap> gaps; // gaps[i] lies between song i and song i + 1
};

Material songs(int count, bool continuous) {
    Material m;
    std::mt19937 random(11);
    double t = 0;
    for (int i = 0; i < count; ++i) {
        const double length = std::uniform_real_distribution<double>(40, 90)(random);
        const double tone = 220 + 55 * (i % 7);
        if (i % 3 == 1) {
            m.signal.push_back({length / 2 - 1, tone});
            m.signal.push_back({2.0, tone * 1.5, 0.16});
            m.signal.push_back({length / 2 - 1, tone});
        } else {
            m.signal.push_back({length, tone});
        }
        t += length;
        if (i == count - 1)
            continue;
        if (continuous) { // where the songs change, for the titles
            m.gaps.push_back({t, t});
            continue;
        }
        switch (i % 3) {
        case 0:
            m.signal.push_back({1.5, 0});
            m.gaps.push_back({t, t + 1.5});
            t += 1.5;
            break;
        case 1:
            for (const double level : {0.5, 0.25, 0.12, 0.06, 0.03, 0.012})
                m.signal.push_back({0.5, tone, level});
            m.signal.push_back({0.6, 0});
            m.gaps.push_back({t + 2.5, t + 3.6}); // from the last step of the fade, 48 dB down
            t += 3.6;
            break;
        default:
            m.signal.push_back({2.5, tone, 0.004});
            m.gaps.push_back({t, t + 2.5});
            t += 2.5;
        }
    }
    return m;
}

// A station's audio as frames: where each starts, and how long each plays.
struct Frames {
    std::vector<std::size_t> starts;
    double seconds = 0; // of each frame
    double delay = 0;   // the encoder's, before the signal's first sample
    std::size_t at(double signalSeconds) const {
        const auto k = static_cast<std::size_t>(std::max(0.0, (signalSeconds + delay) / seconds));
        return k < starts.size() ? starts[k] : starts.back();
    }
    double secondsAt(std::size_t byte) const {
        const auto k = std::upper_bound(starts.begin(), starts.end(), byte) - starts.begin();
        return double(std::max<std::ptrdiff_t>(k - 1, 0)) * seconds - delay;
    }
};

Frames mp3Frames(const std::string& mp3) {
    Frames f;
    f.seconds = 1152.0 / 44100;
    f.delay = 1105.0 / 44100;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(mp3.data());
    for (std::size_t at = 0; at + 4 <= mp3.size();) {
        frame_header header;
        if (get_header(bytes + at, &header) != 1 || !header_sane(&header) || get_frame_size(&header) == 0)
            break;
        f.starts.push_back(at);
        at += get_frame_size(&header);
    }
    return f;
}

Frames adtsFrames(const std::string& aac) {
    Frames f;
    f.seconds = 1024.0 / 44100;
    f.delay = 1024.0 / 44100;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(aac.data());
    for (std::size_t at = 0; at < aac.size();) {
        const auto header = adtsHeader(bytes + at, aac.size() - at);
        if (!header)
            break;
        f.starts.push_back(at);
        at += header->frameLength;
    }
    return f;
}

// A station: the audio in blocks of `metaint` bytes, each followed by its metadata block, song
// i's title after the block in which its arrival falls.
struct LoopbackStation {
    LoopbackServer server;
    LoopbackStation(const std::string& audio, const std::vector<std::size_t>& titleBytes, bool aac)
        : server([=](int fd) {
              const std::size_t metaint = 4000;
              LoopbackServer::readUntil(fd, "\r\n\r\n");
              std::string out = std::string("ICY 200 OK\r\nicy-name:Timing FM\r\ncontent-type:") +
                                (aac ? "audio/aacp" : "audio/mpeg") + "\r\nicy-metaint:" + std::to_string(metaint) +
                                "\r\n\r\n";
              for (std::size_t block = 0; block * metaint + metaint <= audio.size(); ++block) {
                  out += audio.substr(block * metaint, metaint);
                  std::string metadata(1, '\0');
                  for (std::size_t i = 0; i < titleBytes.size(); ++i)
                      if (titleBytes[i] / metaint == block)
                          metadata = testsupport::titleBlock("Song " + std::to_string(i));
                  out += metadata;
                  if (out.size() > (1u << 20)) {
                      LoopbackServer::sendAll(fd, out);
                      out.clear();
                  }
              }
              LoopbackServer::sendAll(fd, out);
          }) {}
    std::string url() const { return "127.0.0.1:" + std::to_string(server.port()) + "/live"; }
};

struct Recorded {
    std::vector<std::size_t> cuts; // where each song after the first starts, in bytes of the stream
    std::optional<std::string> learned;
};

// Records the station to its end (it closes; the reconnection is stopped).
Recorded record(const std::string& url, const std::string& folder, const std::string& titleOffset = "") {
    StationDescriptor::Values keys{{"serverURL", url}};
    if (!titleOffset.empty())
        keys[SongWriter::titleOffsetKey] = titleOffset;
    auto stream = Stream::create(StationDescriptor::make(keys), folder);
    stream->rip();
    const auto until = std::chrono::steady_clock::now() + 120s;
    while (!stream->waitUntilStopped(10ms)) {
        const auto state = stream->snapshot().state;
        if (state == Stream::Reconnecting || std::chrono::steady_clock::now() > until)
            stream->pause();
    }
    Recorded r;
    std::size_t total = 0;
    for (const auto& file : stream->files()) {
        if (total > 0)
            r.cuts.push_back(total);
        total += file.bytes;
    }
    r.learned = stream->descriptor()->objectForKey(SongWriter::learnedTitleOffsetKey);
    return r;
}

// The arrivals of the titles of a station whose titles come `offset(i)` seconds before song i
// starts (negative: after), jittered by ±1.5 s, in bytes of its audio; song 0's at the start.
template <typename Offset> std::vector<std::size_t> arrivals(const Material& m, const Frames& frames, Offset offset) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> jitter(-1.5, 1.5);
    std::vector<std::size_t> at{0};
    for (std::size_t i = 0; i < m.gaps.size(); ++i)
        at.push_back(frames.at(m.gaps[i].middle() - offset(i + 1) + jitter(random)));
    return at;
}

// Which of the cuts from song `from` on lie outside their gaps: a list to show, empty when all do.
std::string cutsOutsideTheirGaps(const Recorded& r, const Material& m, const Frames& frames, std::size_t from) {
    std::string outside;
    for (std::size_t i = from; i < m.gaps.size() && i < r.cuts.size(); ++i) {
        const double cut = frames.secondsAt(r.cuts[i]);
        if (cut < m.gaps[i].start - 0.05 || cut > m.gaps[i].end + 0.05)
            outside += " song " + std::to_string(i + 1) + " at " + std::to_string(cut) + " s, its gap " +
                       std::to_string(m.gaps[i].start) + "-" + std::to_string(m.gaps[i].end) + " s;";
    }
    return outside;
}

double learnedSeconds(const Recorded& r) { return r.learned ? std::atof(r.learned->c_str()) : 1e9; }

// Stations of the same songs, their titles early, late or on time, each jittered by ±1.5 s.
// Learning, a station's offset is known after three title changes and the two minutes after the
// third: from the seventh song on, every cut lies in its gap. Set by hand, the offset holds from
// the first cut; off, titles are taken as on time and the cuts lie where their titles came.
TEST(TitleTiming, EachStationsOffsetIsLearnedOrSetAndTheCutsLandInTheGaps) {
    TempDir dir;
    const Material material = songs(20, false);
    ASSERT_EQ(material.gaps.size(), 19u);
    const std::string mp3 = testsupport::encodeMp3(material.signal, 128, dir.path());
    const Frames frames = mp3Frames(mp3);
    const struct {
        const char* what;
        std::function<double(std::size_t song)> offset;
        const char* choice;              // the station's title offset setting; "" as a new station has it
        std::optional<double> learned;   // none: nothing learned
        std::optional<std::size_t> from; // the first song whose cut lies in its gap; none: no cut does
    } cases[] = {
        {"titles 20 s late", [](std::size_t) { return -20.0; }, "", -20.0, 6},
        {"titles 35 s early", [](std::size_t) { return 35.0; }, "", 35.0, 6},
        {"titles on time", [](std::size_t) { return 0.0; }, "", 0.0, 6},
        {"a set-up changed half-way: on time, then 25 s early", [](std::size_t i) { return i < 9 ? 0.0 : 25.0; }, "",
         25.0, 15},
        {"titles 35 s early, set by hand", [](std::size_t) { return 35.0; }, "35", std::nullopt, 0},
        {"titles 35 s early, the offset off", [](std::size_t) { return 35.0; }, "off", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LoopbackStation station(mp3, arrivals(material, frames, c.offset), false);
        const Recorded r = record(station.url(), dir.path() + "/" + c.what, c.choice);
        ASSERT_EQ(r.cuts.size(), material.gaps.size());
        if (c.learned) {
            ASSERT_TRUE(r.learned) << "nothing learned";
            EXPECT_NEAR(learnedSeconds(r), *c.learned, 1.0);
        } else {
            EXPECT_FALSE(r.learned);
        }
        if (c.from) {
            EXPECT_EQ(cutsOutsideTheirGaps(r, material, frames, *c.from), "");
            continue;
        }
        for (std::size_t i = 0; i < r.cuts.size(); ++i) // within a few seconds of their titles, in the songs
            EXPECT_LT(frames.secondsAt(r.cuts[i]), material.gaps[i].start - 25) << "song " << i + 1;
    }
}

TEST(TitleTimingMix, AContinuousMixLearnsNothingAndIsCutAtItsTitles) {
    TempDir dir;
    const Material mix = songs(8, true);
    const std::string mp3 = testsupport::encodeMp3(mix.signal, 128, dir.path());
    const Frames frames = mp3Frames(mp3);
    LoopbackStation station(mp3, arrivals(mix, frames, [](std::size_t) { return -20.0; }), false);
    const Recorded r = record(station.url(), dir.path());
    EXPECT_FALSE(r.learned);
    ASSERT_EQ(r.cuts.size(), mix.gaps.size());
}

// AAC in ADTS frames: the same learning by the frames' global gains.
TEST(TitleTimingAac, AnAacStationsOffsetIsLearned) {
    TempDir dir;
    const Material m = songs(12, false);
    testsupport::writeWav(dir.file("songs.wav"), testsupport::synthesise(m.signal));
    const std::string command = "ffmpeg -nostdin -v error -y -i '" + dir.file("songs.wav") +
                                "' -c:a aac -b:a 96k -f adts '" + dir.file("songs.aac") + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const std::string aac = testsupport::readFile(dir.file("songs.aac"));
    const Frames frames = adtsFrames(aac);
    LoopbackStation station(aac, arrivals(m, frames, [](std::size_t) { return 30.0; }), true);
    const Recorded r = record(station.url(), dir.path());
    ASSERT_TRUE(r.learned);
    EXPECT_NEAR(learnedSeconds(r), 30, 1.0);
    EXPECT_EQ(cutsOutsideTheirGaps(r, m, frames, 7), "");
}

} // namespace
