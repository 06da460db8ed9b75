// Undoing pre-emphasis: the filter's response held to the standard's analogue network,
// |H(f)| = √(1 + (2πf·15 µs)²) / √(1 + (2πf·50 µs)²), tone by tone.
#include "ripper/job/DeEmphasis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

using namespace ripper;

namespace {

// The gain in dB the filter gives a steady tone of `frequency` Hz (both channels alike).
double measuredGain(double frequency) {
    const std::size_t frames = 44100;
    std::vector<std::int16_t> tone(frames * 2);
    for (std::size_t i = 0; i < frames; ++i)
        tone[2 * i] = tone[2 * i + 1] = static_cast<std::int16_t>(
            std::lround(16000 * std::sin(2 * std::numbers::pi * frequency * double(i) / 44100)));
    std::vector<std::int16_t> out = tone;
    DeEmphasisFilter filter;
    filter.process(out.data(), frames);
    // Past the first tenth of a second, once the filter has settled.
    double in = 0, filtered = 0;
    for (std::size_t i = 4410 * 2; i < tone.size(); i += 2) {
        in += double(tone[i]) * tone[i];
        filtered += double(out[i]) * out[i];
    }
    return 10 * std::log10(filtered / in);
}

double standardGain(double frequency) {
    const double w = 2 * std::numbers::pi * frequency;
    return 20 * std::log10(std::sqrt(1 + std::pow(w * 15e-6, 2)) / std::sqrt(1 + std::pow(w * 50e-6, 2)));
}

} // namespace

TEST(DeEmphasis, TheFilterFollowsTheStandardCurve) {
    // Up to 5 kHz within a quarter of a decibel; above, a first-order filter at 44.1 kHz bends
    // towards its Nyquist value (−10.46 dB) a little early: within 1.1 dB at 16 kHz.
    const struct {
        double frequency, tolerance;
    } cases[] = {{100, 0.05}, {1000, 0.1}, {3183, 0.2}, {5000, 0.25}, {10000, 0.7}, {16000, 1.1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frequency);
        EXPECT_NEAR(measuredGain(c.frequency), standardGain(c.frequency), c.tolerance);
    }
    EXPECT_LT(measuredGain(16000), -9) << "the treble is lowered";
    // A steady level passes unchanged, and full scale does not wrap round.
    std::vector<std::int16_t> level(2000, 32767);
    DeEmphasisFilter filter;
    filter.process(level.data(), 1000);
    EXPECT_EQ(level.back(), 32767);
    EXPECT_EQ(level[500], 32767);
}
