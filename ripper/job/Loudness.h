#pragma once

#include "platform/core/Phrase.h"
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Loudness as EBU R128 measures it (ITU-R BS.1770: K-weighting, 400 ms blocks every 100 ms, the
// absolute and the relative gate) and the sample peak, of a track read from its AIFF or WAV file,
// and the ReplayGain 2.0 and Opus (RFC 7845) fields made from it. The meter computes exactly what
// libebur128 computes (its tests hold it to libebur128's figures) several times as fast, so that
// measuring beside the encoders costs them little.

namespace ripper {

// Where a 16-bit PCM file's samples are: AIFF (big-endian) or WAV (little-endian).
struct PcmLayout {
    int channels = 0;
    int rate = 0;
    bool bigEndian = false;
    std::uint64_t dataOffset = 0, dataBytes = 0;
};
// None, with `error` saying why, for a file that is not 16-bit PCM AIFF or WAV.
std::optional<PcmLayout> readPcmLayout(const std::string& path, platform::Phrase* error = nullptr);

// One track's meter: frames go in as they are read, then `finish` measures what is left; its
// blocks also count towards the album's.
//
// The K-weighting is a recursive filter, so one channel's samples cannot be filtered side by side
// as they stand. The meter gathers a few seconds and cuts them into segments that are filtered at
// once, each channel of each segment in a lane of its own; a segment's filter starts from rest
// 200 ms before it, by when the filter has forgotten everything before those 200 ms (its slowest
// pole is 0.9946 at 44.1 kHz: what it remembers after 200 ms is below 10^-19 of it), so each
// segment gets what one filter run through the whole track gets.
class LoudnessMeter {
public:
    // How the lanes are filtered: with the machine's widest vectors (AVX2 on a PC that has it), or
    // with the plain code every machine runs (the tests hold both to the same figures).
    enum class Filter { Fastest, Portable };

    // `swappedBytes`: the samples come in the other byte order than the machine's (AIFF's, on a PC).
    LoudnessMeter(int channels, int rate, bool swappedBytes = false, Filter filter = Filter::Fastest);

    // Interleaved 16-bit frames.
    void add(const std::int16_t* frames, std::size_t count);
    // `count` frames read straight into the meter by `fill(into, count)`; false (and nothing
    // added) when it fails.
    bool add(std::size_t count, const std::function<bool(std::int16_t*, std::size_t)>& fill);
    // Measures the frames still held. Call it once, after the last `add`; frames after the last
    // whole 100 ms count for the peak only.
    void finish();
    // LUFS; -inf for silence.
    double loudness() const;
    // The largest sample's size, 1.0 for full scale.
    double peak() const;
    // The mean square (K-weighted, summed over the channels) of each 400 ms block that passed the
    // absolute gate, in order.
    const std::vector<double>& blocks() const { return blocks_; }

private:
    // Filters `subBlocks` 100 ms pieces held after the warm-up frames, cut into `segments`.
    void measureHeld(std::size_t subBlocks, std::size_t segments);
    void endSubBlock(double sum);
    void holdRoom(std::size_t samples);
    static std::vector<std::int16_t>& spareBuffer();

    bool swap_;
    Filter filter_;
    std::size_t channels_;
    std::size_t framesPer100ms_;
    std::size_t warmUp_;             // frames a segment's filter runs before it counts
    std::size_t segments_;           // segments filtered at once
    std::size_t segmentBlocks_;      // 100 ms pieces in a segment
    double coefficients_[6];         // the K-weighting's two stages: the shelf's, then the high-pass's
    double gain_;                    // what the sums are multiplied by
    std::vector<std::int16_t> held_; // the last warm-up frames measured, then those not yet measured
    std::size_t heldSamples_;        // of the buffer's, so many
    double subBlocks_[4] = {};       // the last four 100 ms sums of squares
    int subBlocksSeen_ = 0;
    int highest_ = 0, lowest_ = 0; // of the samples
    std::vector<double> blocks_;
};

// Where a track's frames go as they are read: interleaved 16-bit samples, in the file's byte order.
using FrameSink = std::function<void(const std::int16_t* frames, std::size_t count)>;
// Reads a track file once for whoever needs its frames: measured into `*meter` (made for the
// file) when `meter` is given, and each piece handed to the sink `alsoTo` makes for the file's
// layout. False, with `error` saying why, for a file that is no 16-bit PCM file, cannot be read
// to its end, or when `cancelled` says so.
bool readTrack(const std::string& path, std::unique_ptr<LoudnessMeter>* meter,
               const std::function<FrameSink(const PcmLayout&)>& alsoTo, const std::function<bool()>& cancelled = {},
               platform::Phrase* error = nullptr);

// Measures a track file; none when it is no 16-bit PCM file, cannot be read, or `cancelled` says so.
std::unique_ptr<LoudnessMeter> measureTrack(const std::string& path, const std::function<bool()>& cancelled = {},
                                            platform::Phrase* error = nullptr);

// The loudness of the tracks together, as one programme (not the mean of theirs).
double albumLoudness(const std::vector<const LoudnessMeter*>& tracks);

struct Gain {
    double loudness = 0; // LUFS
    double peak = 0;
};

// REPLAYGAIN_TRACK_GAIN "-6.51 dB" (against -18 LUFS), REPLAYGAIN_TRACK_PEAK "0.988235", and the
// album's; for FLAC's comments and MP3's TXXX frames.
std::vector<std::pair<std::string, std::string>> replayGainFields(const Gain& track, const Gain& album);
// R128_TRACK_GAIN and R128_ALBUM_GAIN: Q7.8 fixed point against -23 LUFS, as Opus asks.
std::vector<std::pair<std::string, std::string>> r128Fields(const Gain& track, const Gain& album);

} // namespace ripper
