#include "ripper/job/Loudness.h"

#include "platform/core/Bytes.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <numbers>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace ripper {
namespace {

using platform::be32;
using platform::le32;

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

std::optional<PcmLayout> readPcmLayout(const std::string& path, platform::Phrase* error) {
    const auto fail = [&](platform::PhrasePattern why) -> std::optional<PcmLayout> {
        if (error)
            *error = platform::phrase(why);
        return std::nullopt;
    };
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return fail(PHRASE("Loudness", "it cannot be opened"));
    in.seekg(0, std::ios::end);
    const auto size = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12))
        return fail(PHRASE("Loudness", "it is too short to be audio"));
    const bool aiff = std::memcmp(head, "FORM", 4) == 0 && std::memcmp(head + 8, "AIFF", 4) == 0;
    const bool wav = std::memcmp(head, "RIFF", 4) == 0 && std::memcmp(head + 8, "WAVE", 4) == 0;
    if (!aiff && !wav)
        return fail(PHRASE("Loudness", "it is neither AIFF nor WAV"));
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
                return fail(PHRASE("Loudness", "its samples are not plain PCM"));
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
        return fail(PHRASE("Loudness", "its format or its samples are missing"));
    if (bits != 16 || layout.channels < 1 || layout.channels > 8 || layout.rate < 8000 || layout.rate > 192000)
        return fail(PHRASE("Loudness", "it is not 16-bit audio of 1 to 8 channels"));
    layout.dataBytes = std::min(layout.dataBytes, size > layout.dataOffset ? size - layout.dataOffset : 0);
    return layout;
}

LoudnessMeter::LoudnessMeter(int channels, int rate, bool swappedBytes, Filter filter)
    : swap_(swappedBytes), filter_(filter), channels_(static_cast<std::size_t>(std::clamp(channels, 1, 8))),
      framesPer100ms_(static_cast<std::size_t>((rate + 5) / 10)), warmUp_(2 * framesPer100ms_),
      // At least eight lanes (two of four side by side) for every count of channels; 2 s segments,
      // so that warming up costs a tenth and what is held stays in the processor's cache.
      segments_((8 + channels_ - 1) / channels_), segmentBlocks_(20), held_(std::move(spareBuffer())) {
    // The filter before the first frame is at rest, as after frames of silence.
    heldSamples_ = warmUp_ * channels_;
    holdRoom(heldSamples_ + (segments_ * segmentBlocks_ * framesPer100ms_ + 16384) * channels_);
    std::fill(held_.begin(), held_.begin() + static_cast<std::ptrdiff_t>(heldSamples_), std::int16_t(0));
    // BS.1770's pre-filter (a high shelf) and its high-pass, designed for this rate as libebur128
    // designs them, run one after the other. The shelf's output is taken divided by its first
    // coefficient (the sums are multiplied back by its square), and the high-pass's numerator is
    // 1, -2, 1: a sample costs eight multiply-adds.
    double f0 = 1681.974450955533, gain = 3.999843853973347, q = 0.7071752369554196;
    double k = std::tan(std::numbers::pi * f0 / rate);
    const double vh = std::pow(10.0, gain / 20.0), vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    const double pb[3] = {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0};
    coefficients_[0] = 2.0 * (k * k - 1.0) / a0;
    coefficients_[1] = (1.0 - k / q + k * k) / a0;
    coefficients_[2] = pb[1] / pb[0];
    coefficients_[3] = pb[2] / pb[0];
    f0 = 38.13547087602444;
    q = 0.5003270373238773;
    k = std::tan(std::numbers::pi * f0 / rate);
    a0 = 1.0 + k / q + k * k;
    coefficients_[4] = 2.0 * (k * k - 1.0) / a0;
    coefficients_[5] = (1.0 - k / q + k * k) / a0;
    gain_ = pb[0] * pb[0];
}

// A 400 ms block ends every 100 ms, from the fourth on; those below the absolute gate
// (-70 LUFS) are passed over.
void LoudnessMeter::endSubBlock(double sum) {
    subBlocks_[subBlocksSeen_ % 4] = sum;
    ++subBlocksSeen_;
    if (subBlocksSeen_ < 4)
        return;
    const double energy =
        (subBlocks_[0] + subBlocks_[1] + subBlocks_[2] + subBlocks_[3]) / static_cast<double>(4 * framesPer100ms_);
    static const double absoluteGate = std::pow(10.0, (-70.0 + 0.691) / 10.0);
    if (energy >= absoluteGate)
        blocks_.push_back(energy);
}

namespace {

constexpr std::size_t laneWidth = 4;
using Lanes = double __attribute__((vector_size(laneWidth * sizeof(double))));

std::int16_t swapped(std::int16_t sample) {
    return static_cast<std::int16_t>(__builtin_bswap16(static_cast<std::uint16_t>(sample)));
}

// Four lanes of the K-weighting side by side, each from rest: lane l reads every `stride`th
// sample from `lanes[l]` (its bytes swapped when `Swap`; lanes 0 and 1, and 2 and 3, next to each
// other in memory when `Paired`, as a stereo segment's channels are); the first `warmUp` steps
// only bring its filter up to date, then each `subBlock` steps' sum of squares goes to
// sums[k * 4 + l]. The filter runs on the samples as integers (it is linear: the sums are scaled
// after). Portable: the compiler makes what vectors the machine's baseline has of it.
template <bool Swap, bool Paired>
void filterLanes(const std::int16_t* const* lanes, std::size_t stride, std::size_t warmUp, std::size_t subBlock,
                 std::size_t subBlocks, const double* coefficients, double* sums) {
    using Samples = std::int16_t __attribute__((vector_size(laneWidth * sizeof(std::int16_t))));
    using Unsigned = std::uint16_t __attribute__((vector_size(laneWidth * sizeof(std::int16_t))));
    using Pairs = std::uint32_t __attribute__((vector_size(laneWidth * sizeof(std::int16_t))));
    using Ints = std::int32_t __attribute__((vector_size(laneWidth * sizeof(std::int32_t))));
    const Lanes a1 = Lanes{} + coefficients[0], a2 = Lanes{} + coefficients[1], b1 = Lanes{} + coefficients[2],
                b2 = Lanes{} + coefficients[3], c1 = Lanes{} + coefficients[4], c2 = Lanes{} + coefficients[5];
    const std::int16_t *x0 = lanes[0], *x1 = lanes[1], *x2 = lanes[2], *x3 = lanes[3];
    Lanes w1{}, w2{}, u1{}, u2{};
    std::size_t at = 0;
    // Piece 0 is the warm-up, whose sum is not kept.
    for (std::size_t piece = 0; piece <= subBlocks; ++piece) {
        const std::size_t end = warmUp + piece * subBlock;
        Lanes sum{};
        for (; at < end; ++at) {
            const std::size_t i = at * stride;
            Samples samples;
            if constexpr (Paired) {
                std::uint32_t first, second;
                std::memcpy(&first, x0 + i, sizeof first);
                std::memcpy(&second, x2 + i, sizeof second);
                samples = reinterpret_cast<Samples>(Pairs{first, second});
            } else {
                samples = Samples{x0[i], x1[i], x2[i], x3[i]};
            }
            if constexpr (Swap) {
                // Each lane's two bytes change places; shifts say so to GCC and clang alike.
                const Unsigned bytes = reinterpret_cast<Unsigned>(samples);
                samples = reinterpret_cast<Samples>(static_cast<Unsigned>((bytes << 8) | (bytes >> 8)));
            }
            const Lanes x = __builtin_convertvector(__builtin_convertvector(samples, Ints), Lanes);
            // The newest state values enter last, so that one step waits on the last only
            // through a multiply-add or two.
            const Lanes w0 = x - a2 * w2 - a1 * w1;
            const Lanes shelved = w0 + b2 * w2 + b1 * w1;
            const Lanes u0 = shelved - c2 * u2 - c1 * u1;
            const Lanes y = u0 + u2 - 2.0 * u1;
            sum += y * y;
            w2 = w1;
            w1 = w0;
            u2 = u1;
            u1 = u0;
        }
        if (piece > 0)
            for (std::size_t l = 0; l < laneWidth; ++l)
                sums[(piece - 1) * laneWidth + l] = sum[l];
    }
}

// The largest and the smallest of `count` samples.
template <bool Swap> void sampleRange(const std::int16_t* samples, std::size_t count, int& highest, int& lowest) {
    for (std::size_t i = 0; i < count; ++i) {
        const int sample = Swap ? swapped(samples[i]) : samples[i];
        highest = std::max(highest, sample);
        lowest = std::min(lowest, sample);
    }
}

#if defined(__x86_64__) && defined(__GNUC__)
// A step's samples for filterPairsAvx2: two frames, become four doubles.
template <bool Swap>
[[gnu::target("avx2,fma"), gnu::always_inline]] inline __m256d
pairedSamples(const std::int16_t* first, const std::int16_t* second, __m128i swapBytes) {
    std::int32_t one, other;
    std::memcpy(&one, first, sizeof one);
    std::memcpy(&other, second, sizeof other);
    __m128i samples = _mm_insert_epi32(_mm_cvtsi32_si128(one), other, 1);
    if constexpr (Swap)
        samples = _mm_shuffle_epi8(samples, swapBytes);
    return _mm256_cvtepi32_pd(_mm_cvtepi16_epi32(samples));
}

// filterLanes for the two channels of two segments, written for AVX2 and FMA: a step's samples
// come in two 32-bit loads and become four doubles in three instructions.
template <bool Swap>
[[gnu::target("avx2,fma")]] void filterPairsAvx2(const std::int16_t* const* lanes, std::size_t stride,
                                                 std::size_t warmUp, std::size_t subBlock, std::size_t subBlocks,
                                                 const double* coefficients, double* sums) {
    const __m256d a1 = _mm256_set1_pd(coefficients[0]), a2 = _mm256_set1_pd(coefficients[1]),
                  b1 = _mm256_set1_pd(coefficients[2]), b2 = _mm256_set1_pd(coefficients[3]),
                  c1 = _mm256_set1_pd(coefficients[4]), c2 = _mm256_set1_pd(coefficients[5]), two = _mm256_set1_pd(2.0);
    const __m128i swapBytes = _mm_setr_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14);
    const std::int16_t *x0 = lanes[0], *x2 = lanes[2];
    __m256d w1 = _mm256_setzero_pd(), w2 = w1, u1 = w1, u2 = w1;
    // The warm-up needs the filter's state only, not its output.
    for (std::size_t at = 0; at < warmUp; ++at) {
        const __m256d w0 = _mm256_fnmadd_pd(
            a1, w1, _mm256_fnmadd_pd(a2, w2, pairedSamples<Swap>(x0 + at * stride, x2 + at * stride, swapBytes)));
        const __m256d shelved = _mm256_fmadd_pd(b1, w1, _mm256_fmadd_pd(b2, w2, w0));
        const __m256d u0 = _mm256_fnmadd_pd(c1, u1, _mm256_fnmadd_pd(c2, u2, shelved));
        w2 = w1;
        w1 = w0;
        u2 = u1;
        u1 = u0;
    }
    for (std::size_t piece = 0, at = warmUp; piece < subBlocks; ++piece) {
        __m256d sum = _mm256_setzero_pd();
        for (const std::size_t end = at + subBlock; at < end; ++at) {
            const __m256d w0 = _mm256_fnmadd_pd(
                a1, w1, _mm256_fnmadd_pd(a2, w2, pairedSamples<Swap>(x0 + at * stride, x2 + at * stride, swapBytes)));
            const __m256d shelved = _mm256_fmadd_pd(b1, w1, _mm256_fmadd_pd(b2, w2, w0));
            const __m256d u0 = _mm256_fnmadd_pd(c1, u1, _mm256_fnmadd_pd(c2, u2, shelved));
            const __m256d y = _mm256_fnmadd_pd(two, u1, _mm256_add_pd(u0, u2));
            sum = _mm256_fmadd_pd(y, y, sum);
            w2 = w1;
            w1 = w0;
            u2 = u1;
            u1 = u0;
        }
        _mm256_storeu_pd(sums + piece * laneWidth, sum);
    }
}

// sampleRange sixteen samples at a time.
template <bool Swap>
[[gnu::target("avx2")]] void sampleRangeAvx2(const std::int16_t* samples, std::size_t count, int& highest,
                                             int& lowest) {
    const __m256i swapBytes = _mm256_setr_epi8(1, 0, 3, 2, 5, 4, 7, 6, 9, 8, 11, 10, 13, 12, 15, 14, 1, 0, 3, 2, 5, 4,
                                               7, 6, 9, 8, 11, 10, 13, 12, 15, 14);
    __m256i high = _mm256_set1_epi16(static_cast<std::int16_t>(highest)),
            low = _mm256_set1_epi16(static_cast<std::int16_t>(lowest));
    std::size_t i = 0;
    for (; i + 16 <= count; i += 16) {
        __m256i sixteen = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(samples + i));
        if constexpr (Swap)
            sixteen = _mm256_shuffle_epi8(sixteen, swapBytes);
        high = _mm256_max_epi16(high, sixteen);
        low = _mm256_min_epi16(low, sixteen);
    }
    alignas(32) std::int16_t highs[16], lows[16];
    _mm256_store_si256(reinterpret_cast<__m256i*>(highs), high);
    _mm256_store_si256(reinterpret_cast<__m256i*>(lows), low);
    for (int l = 0; l < 16; ++l) {
        highest = std::max<int>(highest, highs[l]);
        lowest = std::min<int>(lowest, lows[l]);
    }
    sampleRange<Swap>(samples + i, count - i, highest, lowest);
}

bool haveAvx2() {
    static const bool avx2 = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return avx2;
}
#endif

using FilterLanes = void (*)(const std::int16_t* const*, std::size_t, std::size_t, std::size_t, std::size_t,
                             const double*, double*);
using SampleRange = void (*)(const std::int16_t*, std::size_t, int&, int&);

// The machine's fastest ways, or the portable ones.
FilterLanes filterFor(bool swap, bool paired, bool portable) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (haveAvx2() && paired && !portable)
        return swap ? filterPairsAvx2<true> : filterPairsAvx2<false>;
#endif
    return swap ? (paired ? filterLanes<true, true> : filterLanes<true, false>)
                : (paired ? filterLanes<false, true> : filterLanes<false, false>);
}

SampleRange sampleRangeFor(bool swap, bool portable) {
#if defined(__x86_64__) && defined(__GNUC__)
    if (haveAvx2() && !portable)
        return swap ? sampleRangeAvx2<true> : sampleRangeAvx2<false>;
#endif
    return swap ? sampleRange<true> : sampleRange<false>;
}

// Values too small to matter are flushed while filtering (as libebur128 flushes its state), so
// that silence after sound never runs into the slow arithmetic of denormal numbers.
class FlushDenormals {
public:
#if defined(__x86_64__)
    FlushDenormals() : saved_(_mm_getcsr()) { _mm_setcsr(saved_ | 0x8040); }
    ~FlushDenormals() { _mm_setcsr(saved_); }

private:
    unsigned saved_;
#endif
};

} // namespace

void LoudnessMeter::add(const std::int16_t* frames, std::size_t count) {
    add(count, [&](std::int16_t* into, std::size_t) {
        std::copy(frames, frames + count * channels_, into);
        return true;
    });
}

bool LoudnessMeter::add(std::size_t count, const std::function<bool(std::int16_t*, std::size_t)>& fill) {
    holdRoom(heldSamples_ + count * channels_);
    if (!fill(held_.data() + heldSamples_, count))
        return false;
    sampleRangeFor(swap_, filter_ == Filter::Portable)(held_.data() + heldSamples_, count * channels_, highest_,
                                                       lowest_);
    heldSamples_ += count * channels_;
    const std::size_t chunk = segments_ * segmentBlocks_;
    while ((heldSamples_ / channels_ - warmUp_) / framesPer100ms_ >= chunk)
        measureHeld(chunk, segments_);
    return true;
}

void LoudnessMeter::finish() {
    const std::size_t left = (heldSamples_ / channels_ - warmUp_) / framesPer100ms_;
    if (left > 0)
        measureHeld(left, std::min(left, segments_));
    heldSamples_ = 0;
    if (spareBuffer().size() < held_.size())
        spareBuffer() = std::move(held_);
    held_ = {};
}

// Fresh memory for every track would cost the thread more than filtering a second of it: a
// finished meter leaves its buffer to the thread's next one.
std::vector<std::int16_t>& LoudnessMeter::spareBuffer() {
    static thread_local std::vector<std::int16_t> spare;
    return spare;
}

// The buffer grows, never shrinks, and what it grows by is written before it is read.
void LoudnessMeter::holdRoom(std::size_t samples) {
    if (held_.size() < samples)
        held_.resize(std::max(samples, held_.size() * 3 / 2));
}

// Segment s covers the 100 ms pieces [first(s), first(s + 1)) of those held after the warm-up;
// its lanes start filtering warm-up frames before it. Shorter segments (the last measure of a
// track) run on into the next one's frames or zeros, and those sums are not kept. The frames of
// the last warm-up before what is left stay held.
void LoudnessMeter::measureHeld(std::size_t subBlocks, std::size_t segments) {
    const std::size_t longest = (subBlocks + segments - 1) / segments;
    const auto first = [&](std::size_t s) { return s * subBlocks / segments; };
    const std::size_t lanes = segments * channels_, groups = (lanes + laneWidth - 1) / laneWidth;
    const std::size_t heldFrames = heldSamples_ / channels_;
    const std::size_t needed = first(segments - 1) * framesPer100ms_ + warmUp_ + longest * framesPer100ms_;
    if (heldFrames < needed) {
        holdRoom(needed * channels_);
        std::fill(held_.begin() + static_cast<std::ptrdiff_t>(heldSamples_),
                  held_.begin() + static_cast<std::ptrdiff_t>(needed * channels_), std::int16_t(0));
    }
    std::vector<double> sums(groups * laneWidth * longest);
    {
        FlushDenormals flushing;
        for (std::size_t group = 0; group < groups; ++group) {
            const std::int16_t* starts[laneWidth];
            for (std::size_t l = 0; l < laneWidth; ++l) {
                const std::size_t lane = std::min(group * laneWidth + l, lanes - 1); // spare lanes repeat one
                starts[l] = held_.data() + first(lane / channels_) * framesPer100ms_ * channels_ + lane % channels_;
            }
            const bool paired = starts[1] == starts[0] + 1 && starts[3] == starts[2] + 1;
            const FilterLanes filter = filterFor(swap_, paired, filter_ == Filter::Portable);
            filter(starts, channels_, warmUp_, framesPer100ms_, longest, coefficients_,
                   sums.data() + group * laneWidth * longest);
        }
    }
    // The sums were of samples as integers (a power of two makes them full scale exactly), and
    // of the shelf's output divided by its first coefficient.
    const double scale = gain_ / (32768.0 * 32768.0);
    for (std::size_t s = 0; s < segments; ++s)
        for (std::size_t piece = 0; piece < first(s + 1) - first(s); ++piece) {
            double sum = 0;
            for (std::size_t c = 0; c < channels_; ++c) { // left and right (and a mono channel) weigh 1
                const std::size_t lane = s * channels_ + c;
                sum += sums[(lane / laneWidth) * laneWidth * longest + piece * laneWidth + lane % laneWidth];
            }
            endSubBlock(sum * scale);
        }
    const std::size_t measured = subBlocks * framesPer100ms_ * channels_;
    std::copy(held_.begin() + static_cast<std::ptrdiff_t>(measured),
              held_.begin() + static_cast<std::ptrdiff_t>(heldSamples_), held_.begin());
    heldSamples_ -= measured;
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

double LoudnessMeter::peak() const { return std::max(highest_, -lowest_) / 32768.0; }

bool readTrack(const std::string& path, std::unique_ptr<LoudnessMeter>* meter,
               const std::function<FrameSink(const PcmLayout&)>& alsoTo, const std::function<bool()>& cancelled,
               platform::Phrase* error) {
    const auto layout = readPcmLayout(path, error);
    if (!layout)
        return false;
    const bool swap = layout->bigEndian != (std::endian::native == std::endian::big);
    if (meter)
        *meter = std::make_unique<LoudnessMeter>(layout->channels, layout->rate, swap);
    const FrameSink sink = alsoTo ? alsoTo(*layout) : FrameSink();
    std::ifstream in(path, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(layout->dataOffset));
    const std::size_t frameBytes = 2 * static_cast<std::size_t>(layout->channels);
    const auto read = [&](std::int16_t* into, std::size_t frames) {
        if (!in.read(reinterpret_cast<char*>(into), static_cast<std::streamsize>(frames * frameBytes)))
            return false;
        if (sink)
            sink(into, frames);
        return true;
    };
    constexpr std::size_t piece = 16384;
    std::vector<std::int16_t> own(meter ? 0 : piece * layout->channels); // without a meter to read into
    for (std::uint64_t left = layout->dataBytes / frameBytes; left > 0;) {
        if (cancelled && cancelled()) {
            if (error)
                *error = platform::phrase(PHRASE("Loudness", "cancelled"));
            return false;
        }
        const std::size_t frames = static_cast<std::size_t>(std::min<std::uint64_t>(left, piece));
        if (meter ? !(*meter)->add(frames, read) : !read(own.data(), frames)) {
            if (error)
                *error = platform::phrase(PHRASE("Loudness", "it could not be read to its end"));
            return false;
        }
        left -= frames;
    }
    if (meter)
        (*meter)->finish();
    return true;
}

std::unique_ptr<LoudnessMeter> measureTrack(const std::string& path, const std::function<bool()>& cancelled,
                                            platform::Phrase* error) {
    std::unique_ptr<LoudnessMeter> meter;
    if (!readTrack(path, &meter, {}, cancelled, error))
        return nullptr;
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
