#include "ripper/job/Loudness.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>

namespace ripper {
namespace {

std::uint32_t be32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
std::uint32_t le32(const unsigned char* p) {
    return std::uint32_t(p[3]) << 24 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
}
int be16(const unsigned char* p) { return p[0] << 8 | p[1]; }
int le16(const unsigned char* p) { return p[1] << 8 | p[0]; }

// An 80-bit IEEE extended number, as AIFF gives its sample rate.
double extended(const unsigned char* p) {
    const int exponent = ((p[0] & 0x7f) << 8 | p[1]) - 16383 - 63;
    std::uint64_t mantissa = 0;
    for (int i = 2; i < 10; ++i)
        mantissa = mantissa << 8 | p[i];
    return (p[0] & 0x80 ? -1.0 : 1.0) * std::ldexp(static_cast<double>(mantissa), exponent);
}

std::string fixed(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

constexpr double replayGainReference = -18.0, opusReference = -23.0;

} // namespace

std::optional<PcmLayout> readPcmLayout(const std::string& path, std::string* error) {
    const auto fail = [&](const std::string& why) -> std::optional<PcmLayout> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail("it cannot be opened");
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12))
        return fail("it is too short to be audio");
    const bool aiff = std::memcmp(head, "FORM", 4) == 0 && std::memcmp(head + 8, "AIFF", 4) == 0;
    const bool wav = std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    if (!aiff && !wav)
        return fail("it is neither AIFF nor WAV");
    PcmLayout layout;
    layout.bigEndian = aiff;
    int bits = 0;
    bool format = false, data = false;
    for (std::uint64_t at = 12; at + 8 <= size && !(format && data);) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(at));
        if (!in.read(reinterpret_cast<char*>(chunk), 8))
            break;
        const std::uint64_t length = aiff ? be32(chunk + 4) : le32(chunk + 4);
        const std::uint64_t body = at + 8;
        unsigned char fields[26] = {};
        const auto readFields = [&](std::size_t n) {
            return length >= n &&
                   static_cast<bool>(in.read(reinterpret_cast<char*>(fields), static_cast<std::streamsize>(n)));
        };
        if (aiff && std::memcmp(chunk, "COMM", 4) == 0 && readFields(18)) {
            layout.channels = be16(fields);
            bits = be16(fields + 6);
            layout.rate = static_cast<int>(std::lround(extended(fields + 8)));
            format = true;
        } else if (aiff && std::memcmp(chunk, "SSND", 4) == 0 && readFields(8)) {
            layout.dataOffset = body + 8 + be32(fields);
            layout.dataBytes = length >= 8 + be32(fields) ? length - 8 - be32(fields) : 0;
            data = true;
        } else if (wav && std::memcmp(chunk, "fmt ", 4) == 0 && readFields(16)) {
            const int tag = le16(fields);
            if (tag != 1 && tag != 0xFFFE)
                return fail("its samples are not plain PCM");
            layout.channels = le16(fields + 2);
            layout.rate = static_cast<int>(le32(fields + 4));
            bits = le16(fields + 14);
            format = true;
        } else if (wav && std::memcmp(chunk, "data", 4) == 0) {
            layout.dataOffset = body;
            layout.dataBytes = length;
            data = true;
        }
        at = body + length + (length & 1);
    }
    if (!format || !data)
        return fail("its format or its samples are missing");
    if (bits != 16 || layout.channels < 1 || layout.channels > 8 || layout.rate < 8000 || layout.rate > 192000)
        return fail("it is not 16-bit audio of 1 to 8 channels");
    layout.dataBytes = std::min(layout.dataBytes, size > layout.dataOffset ? size - layout.dataOffset : 0);
    return layout;
}

LoudnessMeter::LoudnessMeter(int channels, int rate)
    : channels_(std::clamp(channels, 1, 8)), framesPer100ms_(static_cast<std::size_t>((rate + 5) / 10)),
      state_(static_cast<std::size_t>(std::clamp(channels, 1, 8)) * 4, 0.0) {
    // BS.1770's pre-filter (a high shelf) and its high-pass, designed for this rate and multiplied
    // into one fourth-order filter, as libebur128 does.
    double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    const double a0 = 1.0 + k / q + k * k;
    const double pb[3] = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
    const double pa[3] = {1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(std::numbers::pi * f0 / rate);
    const double rb[3] = {1.0, -2.0, 1.0};
    const double ra[3] = {1.0, 2.0 * (k * k - 1.0) / (1.0 + k / q + k * k),
                          (1.0 - k / q + k * k) / (1.0 + k / q + k * k)};
    b_[0] = pb[0] * rb[0];
    b_[1] = pb[0] * rb[1] + pb[1] * rb[0];
    b_[2] = pb[0] * rb[2] + pb[1] * rb[1] + pb[2] * rb[0];
    b_[3] = pb[1] * rb[2] + pb[2] * rb[1];
    b_[4] = pb[2] * rb[2];
    a_[0] = pa[0] * ra[0];
    a_[1] = pa[0] * ra[1] + pa[1] * ra[0];
    a_[2] = pa[0] * ra[2] + pa[1] * ra[1] + pa[2] * ra[0];
    a_[3] = pa[1] * ra[2] + pa[2] * ra[1];
    a_[4] = pa[2] * ra[2];
}

// A 400 ms block ends every 100 ms, from the fourth on; those below the absolute gate
// (-70 LUFS) are passed over.
void LoudnessMeter::endSubBlock() {
    subBlocks_[subBlocksSeen_ % 4] = sum_;
    ++subBlocksSeen_;
    sum_ = 0;
    framesInSubBlock_ = 0;
    if (subBlocksSeen_ < 4)
        return;
    const double energy =
        (subBlocks_[0] + subBlocks_[1] + subBlocks_[2] + subBlocks_[3]) / static_cast<double>(4 * framesPer100ms_);
    static const double absoluteGate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
    if (energy >= absoluteGate)
        blocks_.push_back(energy);
}

namespace {

// The K-weighted sum of squares of `n` frames of C channels, the filter's state carried in `state`
// (four values a channel), and the largest sample's size. The channels run side by side, and the
// newest state value enters each step last, so that the work of one sample waits on the last
// one's only through one multiply and one subtraction.
template <std::size_t C>
double filterFrames(const std::int16_t* x, std::size_t n, const double* b, const double* a, double* state,
                    int& largest) {
    double v1[C], v2[C], v3[C], v4[C], sums[C];
    for (std::size_t c = 0; c < C; ++c) {
        v1[c] = state[c * 4];
        v2[c] = state[c * 4 + 1];
        v3[c] = state[c * 4 + 2];
        v4[c] = state[c * 4 + 3];
        sums[c] = 0;
    }
    int top = largest;
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t c = 0; c < C; ++c) {
            const int sample = x[i * C + c];
            top = std::max(top, std::abs(sample));
            const double v0 = sample * (1.0 / 32768.0) - a[4] * v4[c] - a[3] * v3[c] - a[2] * v2[c] - a[1] * v1[c];
            const double y = b[0] * v0 + b[1] * v1[c] + b[2] * v2[c] + b[3] * v3[c] + b[4] * v4[c];
            sums[c] += y * y;
            v4[c] = v3[c];
            v3[c] = v2[c];
            v2[c] = v1[c];
            v1[c] = v0;
        }
    largest = top;
    // Values too small to matter are flushed, as libebur128 does, so that silence after sound
    // never runs into denormals.
    const auto flush = [](double value) { return std::abs(value) < DBL_MIN ? 0.0 : value; };
    double sum = 0;
    for (std::size_t c = 0; c < C; ++c) {
        state[c * 4] = flush(v1[c]);
        state[c * 4 + 1] = flush(v2[c]);
        state[c * 4 + 2] = flush(v3[c]);
        state[c * 4 + 3] = flush(v4[c]);
        sum += sums[c]; // left and right (and a mono channel) weigh 1
    }
    return sum;
}

using FilterFrames = double (*)(const std::int16_t*, std::size_t, const double*, const double*, double*, int&);

FilterFrames filterFor(int channels) {
    static constexpr FilterFrames filters[] = {filterFrames<1>, filterFrames<2>, filterFrames<3>, filterFrames<4>,
                                               filterFrames<5>, filterFrames<6>, filterFrames<7>, filterFrames<8>};
    return filters[std::clamp(channels, 1, 8) - 1];
}

} // namespace

void LoudnessMeter::add(const std::int16_t* frames, std::size_t count) {
    const std::size_t channels = static_cast<std::size_t>(channels_);
    const FilterFrames filter = filterFor(channels_);
    int largest = 0;
    for (std::size_t done = 0; done < count;) {
        // Up to the end of the 100 ms being filled.
        const std::size_t n = std::min(count - done, framesPer100ms_ - framesInSubBlock_);
        sum_ += filter(frames + done * channels, n, b_, a_, state_.data(), largest);
        framesInSubBlock_ += n;
        done += n;
        if (framesInSubBlock_ == framesPer100ms_)
            endSubBlock();
    }
    peak_ = std::max(peak_, largest / 32768.0);
}

namespace {

// The gated mean of the blocks: those within 10 LU of the mean of all.
double gatedLoudness(const std::vector<const std::vector<double>*>& lists) {
    double total = 0;
    std::size_t count = 0;
    for (const auto* list : lists)
        for (const double energy : *list) {
            total += energy;
            ++count;
        }
    if (count == 0)
        return -HUGE_VAL;
    const double relativeGate = total / static_cast<double>(count) * std::pow(10.0, -10.0 / 10.0);
    total = 0;
    count = 0;
    for (const auto* list : lists)
        for (const double energy : *list)
            if (energy >= relativeGate) {
                total += energy;
                ++count;
            }
    if (count == 0)
        return -HUGE_VAL;
    return 10 * std::log10(total / static_cast<double>(count)) - 0.691;
}

} // namespace

double LoudnessMeter::loudness() const { return gatedLoudness({&blocks_}); }

double LoudnessMeter::peak() const { return peak_; }

std::unique_ptr<LoudnessMeter> measureTrack(const std::string& path, const std::function<bool()>& cancelled,
                                            std::string* error) {
    const auto layout = readPcmLayout(path, error);
    if (!layout)
        return nullptr;
    auto meter = std::make_unique<LoudnessMeter>(layout->channels, layout->rate);
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(layout->dataOffset));
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(layout->channels);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(layout->channels) * 16384);
    const bool swap = layout->bigEndian != (std::endian::native == std::endian::big);
    for (std::uint64_t left = layout->dataBytes / frameBytes * frameBytes; left > 0;) {
        if (cancelled && cancelled())
            return nullptr;
        const std::size_t bytes = static_cast<std::size_t>(std::min<std::uint64_t>(left, samples.size() * 2));
        if (!in.read(reinterpret_cast<char*>(samples.data()), static_cast<std::streamsize>(bytes))) {
            if (error)
                *error = "it could not be read to its end";
            return nullptr;
        }
        if (swap)
            for (std::size_t i = 0; i < bytes / 2; ++i)
                samples[i] = static_cast<std::int16_t>(static_cast<std::uint16_t>(samples[i]) >> 8 |
                                                       static_cast<std::uint16_t>(samples[i]) << 8);
        meter->add(samples.data(), bytes / frameBytes);
        left -= bytes;
    }
    return meter;
}

double albumLoudness(const std::vector<const LoudnessMeter*>& tracks) {
    std::vector<const std::vector<double>*> lists;
    for (const auto* track : tracks)
        if (track)
            lists.push_back(&track->blocks());
    return gatedLoudness(lists);
}

std::vector<std::pair<std::string, std::string>> replayGainFields(const Gain& track, const Gain& album) {
    std::vector<std::pair<std::string, std::string>> fields;
    // Digital silence has no loudness: no gain is given for it rather than an enormous one.
    if (std::isfinite(track.loudness)) {
        fields.emplace_back("REPLAYGAIN_TRACK_GAIN", fixed(replayGainReference - track.loudness, 2) + " dB");
        fields.emplace_back("REPLAYGAIN_TRACK_PEAK", fixed(track.peak, 6));
    }
    if (std::isfinite(album.loudness)) {
        fields.emplace_back("REPLAYGAIN_ALBUM_GAIN", fixed(replayGainReference - album.loudness, 2) + " dB");
        fields.emplace_back("REPLAYGAIN_ALBUM_PEAK", fixed(album.peak, 6));
    }
    return fields;
}

std::vector<std::pair<std::string, std::string>> r128Fields(const Gain& track, const Gain& album) {
    const auto q78 = [](double loudness) {
        const double steps = std::round((opusReference - loudness) * 256);
        return std::to_string(static_cast<int>(std::clamp(steps, -32768.0, 32767.0)));
    };
    std::vector<std::pair<std::string, std::string>> fields;
    if (std::isfinite(track.loudness))
        fields.emplace_back("R128_TRACK_GAIN", q78(track.loudness));
    if (std::isfinite(album.loudness))
        fields.emplace_back("R128_ALBUM_GAIN", q78(album.loudness));
    return fields;
}

} // namespace ripper
