#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Loudness as EBU R128 measures it (integrated loudness, gated) and the sample peak, of a track
// read from its AIFF or WAV file, and the ReplayGain 2.0 and Opus (RFC 7845) fields made from it.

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

// One track's meter: frames go in as they are read; its state also counts towards the album's.
class LoudnessMeter {
public:
    LoudnessMeter(int channels, int rate);
    ~LoudnessMeter();
    LoudnessMeter(const LoudnessMeter&) = delete;
    LoudnessMeter& operator=(const LoudnessMeter&) = delete;

    // Interleaved 16-bit frames in the machine's order.
    void add(const std::int16_t* frames, std::size_t count);
    // LUFS; -inf for silence.
    double loudness() const;
    // The largest sample's size, 1.0 for full scale.
    double peak() const;
    // libebur128's state, which the album's loudness is measured over.
    struct State;
    State* state() const { return state_; }

private:
    State* state_;
    int channels_;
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
