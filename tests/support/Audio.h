#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

// One stretch of a synthesised stereo signal at 44.1 kHz: a sine tone, or silence when
// `frequency` is 0. `level` scales the amplitude (1: the amplitude given to synthesise()).
struct Stretch {
    double seconds;
    double frequency;
    double level = 1.0;
};

// Interleaved stereo 16-bit samples of the stretches, one after another.
std::vector<std::int16_t> synthesise(const std::vector<Stretch>& stretches, double amplitude = 12000);

// A 16-bit stereo 44.1 kHz file of a 1 kHz sine of this amplitude (1: full scale) on both
// channels: AIFF (big-endian samples, as a CD folder holds tracks) or WAV. Returns `path`.
std::string writeTone(const std::string& path, double amplitude, double seconds, bool aiff);

// Writes a 16-bit stereo 44.1 kHz WAV file.
void writeWav(const std::string& path, const std::vector<std::int16_t>& samples);

// Encodes the stretches with the real `lame` at a constant bit rate (no info frame) and returns
// the MP3 bytes. Fails the test loudly when lame is missing or fails.
std::string encodeMp3(const std::vector<Stretch>& stretches, int kbps, const std::string& folder);

// One link of a chained Ogg stream: the stretches encoded by ffmpeg as Ogg Vorbis (`codec`
// "vorbis") or Ogg Opus ("opus"), its comment header holding ARTIST and TITLE.
std::string encodeOggLink(const std::vector<Stretch>& stretches, const std::string& codec, const std::string& artist,
                          const std::string& title, const std::string& folder);

// The stretches encoded by ffmpeg as AAC at 64 kbit/s in ADTS frames, as stations send it.
std::string encodeAdts(const std::vector<Stretch>& stretches, const std::string& folder);

// What ffmpeg says when it decodes a file to the end, stopping at the first error: "" for a
// file that decodes cleanly.
std::string decodeErrors(const std::string& path);

// Decodes an MP3 file with ffmpeg into mono 16-bit samples at 44.1 kHz. Fails the test loudly
// when ffmpeg is missing or cannot decode the file.
std::vector<std::int16_t> decodeToMono(const std::string& path);

// The size of the ID3v2 tag at the start of a file's bytes (header included); 0 when none.
std::size_t id3v2TagSize(const std::string& bytes);

// The RMS level in dB below full scale of `count` samples from `from` (clipped to the samples
// there are); -100 for digital silence or no samples.
double levelOf(const std::vector<std::int16_t>& mono, std::size_t from, std::size_t count);

// The ID3v2 frames of an MP3 file, by frame id: text frames as UTF-8, others as their bodies.
std::map<std::string, std::string> id3Frames(const std::string& path);
// A file's tags as TagLib reads them (as Linux music players do): by property name in capitals
// ("TITLE", "COMMENT", "REPLAYGAIN_TRACK_GAIN"), the first value of each.
std::map<std::string, std::string> readTags(const std::string& path);

// A frame's text among them, "" for a frame the file does not have.
std::string frame(const std::map<std::string, std::string>& tags, const std::string& id);

} // namespace testsupport
