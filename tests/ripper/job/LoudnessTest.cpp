// Loudness and ReplayGain against values worked out in closed form: a 1 kHz sine of amplitude A
// on both channels of a stereo track has a K-weighted loudness of 20·log10(A) LUFS (the
// weighting's gain at 1 kHz is what the -0.691 of the loudness formula takes back).
#include "ripper/job/Loudness.h"
#include "tests/support/Audio.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <random>

using namespace ripper;

namespace {

double decibels(double amplitude) { return 20 * std::log10(amplitude); }

TEST(Loudness, SinesMeasureAsTheirClosedFormSays) {
    testsupport::TempDir dir;
    const struct {
        const char* what;
        double amplitude;
        bool aiff;
    } cases[] = {{"full scale, AIFF", 1.0, true}, {"-20 dBFS, WAV", 0.1, false}, {"-6 dBFS, AIFF", 0.5, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto meter = measureTrack(testsupport::writeTone(dir.file("t"), c.amplitude, 10, c.aiff));
        ASSERT_TRUE(meter);
        EXPECT_NEAR(meter->loudness(), decibels(c.amplitude), 0.1);
        EXPECT_NEAR(meter->peak(), c.amplitude * 32767 / 32768, 1e-4);
        const auto fields = replayGainFields({meter->loudness(), meter->peak()}, {meter->loudness(), meter->peak()});
        ASSERT_EQ(fields.size(), 4u);
        EXPECT_EQ(fields[0].first, "REPLAYGAIN_TRACK_GAIN");
        EXPECT_NEAR(std::stod(fields[0].second), -18 - decibels(c.amplitude), 0.1) << fields[0].second;
        EXPECT_EQ(fields[0].second.substr(fields[0].second.size() - 3), " dB");
        EXPECT_NEAR(std::stod(fields[1].second), c.amplitude, 1e-4);
        const auto r128 = r128Fields({meter->loudness(), 1}, {meter->loudness(), 1});
        ASSERT_EQ(r128.size(), 2u);
        EXPECT_EQ(r128[0].first, "R128_TRACK_GAIN");
        EXPECT_NEAR(std::stoi(r128[0].second) / 256.0, -23 - decibels(c.amplitude), 0.1);
    }
}

// An album is measured as one programme: two tracks at -6 and -12 dBFS (both above the relative
// gate) give the energy mean of their loudnesses, which is neither track's.
TEST(Loudness, TheAlbumIsOneProgrammeNotAMeanOfGains) {
    testsupport::TempDir dir;
    const auto loud = measureTrack(testsupport::writeTone(dir.file("a.aiff"), 0.5, 8, true));
    const auto quiet = measureTrack(testsupport::writeTone(dir.file("b.aiff"), 0.25, 8, true));
    ASSERT_TRUE(loud && quiet);
    const double expected = 10 * std::log10((std::pow(10, decibels(0.5) / 10) + std::pow(10, decibels(0.25) / 10)) / 2);
    const double album = albumLoudness({loud.get(), quiet.get()});
    EXPECT_NEAR(album, expected, 0.1);
    EXPECT_GT(std::abs(album - loud->loudness()), 1.0);
    EXPECT_GT(std::abs(album - quiet->loudness()), 1.0);
    const auto fields = replayGainFields({quiet->loudness(), quiet->peak()}, {album, loud->peak()});
    EXPECT_NEAR(std::stod(fields[2].second), -18 - expected, 0.1) << fields[2].second;
    EXPECT_NEAR(std::stod(fields[3].second), 0.5, 1e-3) << "the album's peak is its loudest track's";
}

// The meter against libebur128 (non-histogram mode, the exact one) on signals that exercise the
// filter (low and high tones, noise, a DC offset under a bass tone: the high-pass's hardest),
// both gates (a loud passage beside a quiet one, silence), other rates and one channel, and an
// album measured as one programme. Each signal goes through the fastest and the portable filter,
// in the machine's byte order and swapped, in pieces of odd sizes as files are read; the longer
// ones span several of the meter's measures, whose segments each start 200 ms early.
TEST(Loudness, TheMeterComputesWhatLibebur128Computes) {
    std::mt19937 random(7);
    std::normal_distribution<double> noise(0, 3000);
    const auto signal = [&](int channels, int rate, double seconds, auto sample) {
        std::vector<std::int16_t> pcm;
        for (int i = 0; i < static_cast<int>(seconds * rate); ++i)
            for (int c = 0; c < channels; ++c)
                pcm.push_back(static_cast<std::int16_t>(std::clamp(sample(i / double(rate), c), -32768.0, 32767.0)));
        return pcm;
    };
    const struct {
        const char* what;
        int channels, rate;
        std::vector<std::int16_t> pcm;
    } cases[] = {
        {"60 Hz", 2, 44100, signal(2, 44100, 5, [](double t, int) { return 20000 * std::sin(2 * M_PI * 60 * t); })},
        {"8 kHz, left only", 2, 44100,
         signal(2, 44100, 5, [](double t, int c) { return c ? 0.0 : 9000 * std::sin(2 * M_PI * 8000 * t); })},
        {"noise", 2, 44100, signal(2, 44100, 7.3, [&](double, int) { return noise(random); })},
        {"loud then quiet (the relative gate)", 2, 44100,
         signal(2, 44100, 12, [](double t, int) { return (t < 4 ? 25000 : 600) * std::sin(2 * M_PI * 440 * t); })},
        {"sound after silence", 2, 44100,
         signal(2, 44100, 6, [](double t, int) { return t < 3 ? 0.0 : 8000 * std::sin(2 * M_PI * 997 * t); })},
        {"a DC offset under 30 Hz, with pauses", 2, 44100,
         signal(2, 44100, 23.7,
                [](double t, int c) {
                    return std::fmod(t, 5) < 1 ? 0.0 : 9000 + (c ? 3000 : 20000) * std::sin(2 * M_PI * 30 * t);
                })},
        {"48 kHz mono", 1, 48000,
         signal(1, 48000, 4, [](double t, int) { return 15000 * std::sin(2 * M_PI * 300 * t); })},
        {"96 kHz, three channels", 3, 96000,
         signal(3, 96000, 9.5,
                [](double t, int c) { return (c + 1) * 5000 * std::sin(2 * M_PI * 150 * (c + 1) * t); })},
    };
    std::vector<std::unique_ptr<LoudnessMeter>> album;
    std::vector<ebur128_state*> references;
    for (const auto& c : cases) {
        ebur128_state* reference = ebur128_init(static_cast<unsigned>(c.channels), static_cast<unsigned long>(c.rate),
                                                EBUR128_MODE_I | EBUR128_MODE_SAMPLE_PEAK);
        ebur128_add_frames_short(reference, c.pcm.data(), c.pcm.size() / static_cast<std::size_t>(c.channels));
        double expected = 0, peak = 0, channelPeak = 0;
        ebur128_loudness_global(reference, &expected);
        for (unsigned channel = 0; channel < static_cast<unsigned>(c.channels); ++channel) {
            ebur128_sample_peak(reference, channel, &channelPeak);
            peak = std::max(peak, channelPeak);
        }
        std::vector<std::int16_t> swapped(c.pcm);
        for (auto& sample : swapped)
            sample = static_cast<std::int16_t>(static_cast<std::uint16_t>(sample) >> 8 |
                                               static_cast<std::uint16_t>(sample) << 8);
        for (const auto filter : {LoudnessMeter::Filter::Fastest, LoudnessMeter::Filter::Portable})
            for (const bool swap : {false, true}) {
                SCOPED_TRACE(std::string(c.what) + (filter == LoudnessMeter::Filter::Portable ? ", portable" : "") +
                             (swap ? ", bytes swapped" : ""));
                auto meter = std::make_unique<LoudnessMeter>(c.channels, c.rate, swap, filter);
                const auto& pcm = swap ? swapped : c.pcm;
                const std::size_t frames = pcm.size() / static_cast<std::size_t>(c.channels);
                for (std::size_t at = 0, piece = 1; at < frames; at += piece, piece = piece * 3 % 99733 + 1)
                    meter->add(pcm.data() + at * static_cast<std::size_t>(c.channels), std::min(piece, frames - at));
                meter->finish();
                EXPECT_NEAR(meter->loudness(), expected, 0.001);
                EXPECT_DOUBLE_EQ(meter->peak(), peak);
                if (c.channels == 2 && c.rate == 44100 && filter == LoudnessMeter::Filter::Fastest && swap)
                    album.push_back(std::move(meter));
            }
        if (c.channels == 2 && c.rate == 44100)
            references.push_back(reference);
        else
            ebur128_destroy(&reference);
    }
    double expected = 0;
    ebur128_loudness_global_multiple(references.data(), references.size(), &expected);
    std::vector<const LoudnessMeter*> meters;
    for (const auto& meter : album)
        meters.push_back(meter.get());
    EXPECT_NEAR(albumLoudness(meters), expected, 0.001);
    for (auto* reference : references)
        ebur128_destroy(&reference);
}

TEST(Loudness, SilenceAndFilesThatAreNoPcmGiveNoGain) {
    testsupport::TempDir dir;
    const auto silent = measureTrack(testsupport::writeTone(dir.file("s.aiff"), 0.0, 3, true));
    ASSERT_TRUE(silent);
    EXPECT_TRUE(std::isinf(silent->loudness()));
    EXPECT_TRUE(replayGainFields({silent->loudness(), 0}, {silent->loudness(), 0}).empty())
        << "digital silence gets no enormous gain";
    EXPECT_TRUE(r128Fields({silent->loudness(), 0}, {-10, 0}).size() == 1u);
    std::ofstream(dir.file("x.aiff"), std::ios::binary) << "FORM\0\0\0\x04"
                                                        << "AIFF";
    std::ofstream(dir.file("y.mp3"), std::ios::binary) << "ID3\x03";
    for (const char* name : {"x.aiff", "y.mp3", "missing.wav"}) {
        platform::Phrase error;
        EXPECT_FALSE(measureTrack(dir.file(name), {}, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    int asked = 0;
    EXPECT_FALSE(measureTrack(testsupport::writeTone(dir.file("c.aiff"), 0.5, 5, true), [&] { return ++asked > 2; }))
        << "a cancelled measure gives nothing";
}

} // namespace
