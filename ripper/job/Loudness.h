#pragma once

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
// libebur128 computes (its tests hold it to libebur128's figures), three times as fast, so that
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
std::optional<PcmLayout> readPcmLayout(const std::string& path, std::string* error = nullptr);

// One track's meter: frames go in as they are read; its blocks also count towards the album's.
class LoudnessMeter {
public:
    LoudnessMeter(int channels, int rate);

    // Interleaved 16-bit frames in the machine's order.
    void add(const std::int16_t* frames, std::size_t count);
    // LUFS; -inf for silence.
    double loudness() const;
    // The largest sample's size, 1.0 for full scale.
    double peak() const;
    // The mean square (K-weighted, summed over the channels) of each 400 ms block that passed the
    // absolute gate, in order.
    const std::vector<double>& blocks() const { return blocks_; }

private:
    void endSubBlock();

    int channels_;
    std::size_t framesPer100ms_;
    double b_[5], a_[5];        // the K-weighting's two stages as one filter
    std::vector<double> state_; // per channel, the filter's last four values
    double subBlocks_[4] = {};  // the last four 100 ms sums of squares
    int subBlocksSeen_ = 0;
    double sum_ = 0; // of the 100 ms being filled
    std::size_t framesInSubBlock_ = 0;
    double peak_ = 0;
    std::vector<double> blocks_;
};

// Measures a track file; none when it is no 16-bit PCM file, cannot be read, or `cancelled` says so.
std::unique_ptr<LoudnessMeter> measureTrack(const std::string& path, const std::function<bool()>& cancelled = {},
                                            std::string* error = nullptr);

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
