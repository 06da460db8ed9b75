#pragma once

#include "platform/core/Phrase.h"
#include "ripper/job/CueSheet.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A disc kept whole as one FLAC file: its audio from the first block the program area holds
// (audio hidden before track 1 included) to the lead-out, pre-gaps where the disc has them, and
// the cue sheet both beside it and inside it (FLAC's CUESHEET block, with the lead-out and the
// ISRCs), so that the disc can be made again sample for sample.
namespace ripper {

struct DiscImageInput {
    // The disc's audio in order, as 16-bit stereo 44.1 kHz AIFF or WAV files: the hidden audio's
    // file when it has one, then each track's (a track's file runs to the next track's INDEX 01).
    std::vector<std::string> parts;
    CueSheet sheet;                                            // of one file (`sheet.file`)
    std::vector<std::pair<std::string, std::string>> comments; // Vorbis comments: ARTIST, ALBUM, …
    int compression = 5;                                       // FLAC's level, 0 to 8
};

// Writes the image to `path` (through a hidden name beside it, renamed once whole). `progress`
// gets the share done; `cancelled` stops it (nothing is left then). False, with `error` saying
// why, when a part cannot be read or is no CD audio, the sheet does not fit the audio, or the
// file cannot be written.
bool writeDiscImage(const DiscImageInput& input, const std::string& path, const std::function<bool()>& cancelled,
                    const std::function<void(double)>& progress, platform::Phrase* error);

// A disc image's cue sheet as read back: the one file's name, and each track's INDEX 01 in frames
// from the file's start.
struct ImageLayout {
    std::string file;
    std::vector<std::pair<int, std::int64_t>> trackStarts; // track number, first frame
};
// None, with `error` saying why, for a sheet that names no file or several, or no track.
std::optional<ImageLayout> readImageCueSheet(const std::string& text, platform::Phrase* error);

// The image's audio decoded, as 16-bit little-endian stereo bytes; none, with `error`, for a file
// that is no 16-bit stereo 44.1 kHz FLAC or cannot be decoded whole.
std::optional<std::string> decodeDiscImage(const std::string& path, platform::Phrase* error);
// The cue sheet a FLAC file holds in its CUESHEET block, as the tracks' first frames and the
// lead-out's; none when it has none.
struct EmbeddedCueSheet {
    std::vector<std::pair<int, std::int64_t>> trackStarts; // INDEX 01 of each track, in frames
    std::int64_t leadOut = 0;
    std::vector<std::string> isrcs;
    bool cdda = false;
};
std::optional<EmbeddedCueSheet> readEmbeddedCueSheet(const std::string& path);

} // namespace ripper
