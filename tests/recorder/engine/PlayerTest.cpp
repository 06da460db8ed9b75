// The player: a station's live audio, decoded and played through a real PulseAudio server of the
// test's own, captured from its null sink's monitor and compared with the station's audio.

#include "recorder/engine/Player.h"
#include "platform/core/Files.h"
#include "recorder/engine/LiveAudio.h"
#include "recorder/engine/OggPages.h"
#include "tests/support/Audio.h"
#include "tests/support/SoundServer.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

using namespace recorder;
using testsupport::SoundServer;
using testsupport::TempDir;
using namespace std::chrono_literals;

namespace {

constexpr double rate = 44100;

// A tune of short notes, none like the one before, so that a third of a second of it is found in
// one place only: a capture's part matches the station's audio where it was played, and nowhere
// else (notes of other pitches are near orthogonal over that span).
std::vector<testsupport::Stretch> tune(double seconds) {
    static const double notes[] = {262, 659, 392, 880, 330, 523, 440, 294, 587, 370, 784, 349, 698, 415, 554, 311};
    std::vector<testsupport::Stretch> stretches;
    for (int i = 0; i * 0.2 < seconds; ++i)
        stretches.push_back({0.2, notes[(i * 7 + i / 16) % 16]});
    return stretches;
}

std::vector<std::int16_t> part(const std::vector<std::int16_t>& samples, double from, double seconds) {
    const auto begin = static_cast<std::size_t>(from * rate);
    const auto end = std::min(samples.size(), begin + static_cast<std::size_t>(seconds * rate));
    return begin < end ? std::vector<std::int16_t>(samples.begin() + static_cast<long>(begin),
                                                   samples.begin() + static_cast<long>(end))
                       : std::vector<std::int16_t>{};
}

// An Ogg link's header pages, and its audio pages from the middle on.
std::pair<std::string, std::string> splitOgg(const std::string& link) {
    OggPageReader pages;
    pages.add(reinterpret_cast<const std::uint8_t*>(link.data()), link.size());
    OggLinkHeaders headers;
    std::string head;
    std::vector<std::string> audio;
    while (auto page = pages.next()) {
        const std::string bytes(page->bytes.begin(), page->bytes.end());
        if (headers.done()) {
            audio.push_back(bytes);
            continue;
        }
        head += bytes; // the page that makes the headers whole is one of them
        headers.add(*page);
    }
    std::string middle;
    for (std::size_t i = audio.size() / 3; i < audio.size(); ++i)
        middle += audio[i];
    return {head, middle};
}

class PlayerTest : public ::testing::Test {
protected:
    void SetUp() override { ::setenv("PULSE_SERVER", sound.address().c_str(), 1); }
    void TearDown() override { ::unsetenv("PULSE_SERVER"); }

    TempDir dir;
    SoundServer sound{dir.path() + "/pulse"};
};

TEST_F(PlayerTest, PlaysWhatTheStationSendsInEachFormat) {
    struct Case {
        const char* what;
        AudioFormat format;
        std::string codec; // "mp3", "aac", or the Ogg codec
        bool joinsMidway;  // an Ogg listener who comes in the middle of a song
    };
    const Case cases[] = {
        {"MP3", AudioFormat::Mpeg, "mp3", false},
        {"AAC in ADTS frames", AudioFormat::Adts, "aac", false},
        {"Ogg Vorbis, from the middle of a link", AudioFormat::Ogg, "vorbis", true},
        {"Ogg Opus, from the middle of a link", AudioFormat::Ogg, "opus", true},
    };
    const auto signal = tune(4.5);
    for (const auto& c : cases) {
        const std::string bytes = c.codec == "mp3" ? testsupport::encodeMp3(signal, 128, dir.path())
                                  : c.codec == "aac"
                                      ? testsupport::encodeAdts(signal, dir.path())
                                      : testsupport::encodeOggLink(signal, c.codec, "A", "B", dir.path());
        const std::string file = dir.path() + "/station." + c.codec;
        testsupport::writeFile(file, bytes);
        const auto station = testsupport::decodeToMono(file);

        auto live = std::make_shared<LiveAudio>();
        std::string sent = bytes;
        if (c.joinsMidway) {
            const auto [head, middle] = splitOgg(bytes);
            live->setOggHeaders(reinterpret_cast<const std::uint8_t*>(head.data()), head.size());
            sent = middle;
        }
        SoundServer::Capture capture(sound);
        {
            Player player(live, {});
            live->push(c.format, reinterpret_cast<const std::uint8_t*>(sent.data()), sent.size());
            std::this_thread::sleep_for(4s);
            EXPECT_TRUE(player.sounding()) << c.what;
            EXPECT_FALSE(player.problem()) << c.what << ": " << player.problemDetail();
        }
        const auto captured = capture.stop();
        // The station's audio near its end, which a listener who came midway hears too.
        const auto match = testsupport::bestMatch(captured, part(station, 3.3, 0.3));
        EXPECT_GT(match.correlation, 0.8) << c.what;
    }
}

TEST_F(PlayerTest, PlaysWithinTwoSecondsOfArrivalAtTheVolumeSet) {
    const auto signal = tune(8);
    const std::string mp3 = testsupport::encodeMp3(signal, 128, dir.path());
    testsupport::writeFile(dir.path() + "/station.mp3", mp3);
    const auto station = testsupport::decodeToMono(dir.path() + "/station.mp3");

    auto live = std::make_shared<LiveAudio>();
    SoundServer::Capture capture(sound);
    Player player(live, {});
    // The station's pace: 128 kbit/s, in pieces of a tenth of a second.
    const auto began = std::chrono::steady_clock::now();
    constexpr std::size_t piece = 1600;
    for (std::size_t at = 0; at < mp3.size(); at += piece) {
        std::this_thread::sleep_until(began + std::chrono::milliseconds(at / 16));
        if (at >= 6 * 16000)
            player.setMuted(true); // the last two seconds: silence, the volume kept
        live->push(AudioFormat::Mpeg, reinterpret_cast<const std::uint8_t*>(mp3.data()) + at,
                   std::min(piece, mp3.size() - at));
    }
    std::this_thread::sleep_for(1500ms);
    const auto captured = capture.stop();
    EXPECT_DOUBLE_EQ(player.volume(), 1.0);

    // What was played 4 s after the station began is found in its audio; the delay between its
    // arrival and its sound is under two seconds.
    const double capturedAt = std::chrono::duration<double>(began - capture.started()).count() + 4.0;
    const auto match = testsupport::bestMatch(station, part(captured, capturedAt, 0.3));
    EXPECT_GT(match.correlation, 0.8);
    const double delay = 4.0 - static_cast<double>(match.offset) / rate;
    EXPECT_GT(delay, 0.0);
    EXPECT_LT(delay, 2.0);
    // Muted, nothing sounds.
    EXPECT_LT(testsupport::levelOf(captured, static_cast<std::size_t>((capturedAt + 3.5) * rate),
                                   static_cast<std::size_t>(rate)),
              -60.0);
    EXPECT_GT(
        testsupport::levelOf(captured, static_cast<std::size_t>(capturedAt * rate), static_cast<std::size_t>(rate)),
        -30.0);
}

TEST(PlayerWithoutSound, SaysNoSoundServerAndTakesNothingFromTheStation) {
    TempDir dir;
    ::setenv("PULSE_SERVER", ("unix:" + dir.path() + "/none").c_str(), 1);
    const std::string mp3 = testsupport::encodeMp3(tune(1), 128, dir.path());
    auto live = std::make_shared<LiveAudio>();
    std::atomic<int> told{0};
    Player player(live, [&] { ++told; });
    live->push(AudioFormat::Mpeg, reinterpret_cast<const std::uint8_t*>(mp3.data()), mp3.size());
    for (int i = 0; i < 100 && !player.problem(); ++i)
        std::this_thread::sleep_for(50ms);
    ::unsetenv("PULSE_SERVER");
    EXPECT_EQ(player.problem(), PlayerProblem::NoSoundServer);
    EXPECT_FALSE(player.problemDetail().empty());
    EXPECT_FALSE(player.sounding());
    EXPECT_GE(told.load(), 1);
}

} // namespace
