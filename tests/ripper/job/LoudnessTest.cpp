// Loudness and ReplayGain against values worked out in closed form: a 1 kHz sine of amplitude A
// on both channels of a stereo track has a K-weighted loudness of 20·log10(A) LUFS (the
// weighting's gain at 1 kHz is what the -0.691 of the loudness formula takes back).
#include "ripper/job/Loudness.h"
#include "tests/support/Audio.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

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
        std::string error;
        EXPECT_FALSE(measureTrack(dir.file(name), {}, &error)) << name;
        EXPECT_FALSE(error.empty()) << name;
    }
    int asked = 0;
    EXPECT_FALSE(measureTrack(testsupport::writeTone(dir.file("c.aiff"), 0.5, 5, true), [&] { return ++asked > 2; }))
        << "a cancelled measure gives nothing";
}

} // namespace
