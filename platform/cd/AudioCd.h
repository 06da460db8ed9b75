#pragma once

#include "platform/core/Phrase.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An audio CD in a drive, or a disc image (BIN/CUE, cdrdao TOC, NRG) read as if it were one,
// through libcdio; tracks are read with cdparanoia's error correction.
//
// Block numbers are counted as freedb counts them: from the start of the disc including the
// 2-second pregap, so the first track usually starts at block 150. libcdio's LSN counts from
// the first track's pregap end; block = LSN + 150 (= libcdio's LBA).
class AudioCd {
public:
    struct Track {
        int number = 0;
        std::int64_t startBlock = 0; // INDEX 01
        bool audio = true;
        std::int64_t pregapBlock = -1;         // INDEX 00, where the disc has one before INDEX 01
        std::vector<std::int64_t> indexBlocks; // INDEX 02, 03, …, where the track has them
        bool preEmphasis = false;              // its audio was recorded with 50/15 µs pre-emphasis
        bool copyPermitted = false;            // its flags permit digital copies
        std::string isrc;                      // the recording's code, where the disc holds one
        std::string title, performer;          // its CD-Text
    };
    struct Toc {
        std::vector<Track> tracks;
        std::int64_t leadoutBlock = 0;
        std::string mcn;              // the disc's catalogue number (its barcode), where it holds one
        std::string title, performer; // the album's CD-Text
    };

    // The drives that hold an audio CD now (device paths).
    static std::vector<std::string> audioCdDrives();

    // Opens a drive or an image; none with the reason in `error`.
    static std::unique_ptr<AudioCd> open(const std::string& deviceOrImage, Phrase* error);
    ~AudioCd();
    AudioCd(const AudioCd&) = delete;
    AudioCd& operator=(const AudioCd&) = delete;

    const Toc& toc() const { return toc_; }
    // A disc image (its audio is exact: read without cdparanoia).
    bool isImage() const;

    // Called with sectors done and sectors in all; false asks to stop.
    using Progress = std::function<bool(long done, long total)>;

    // What a reading saw: the CRC32 of its audio (16-bit little-endian samples, as a WAV file
    // holds them) and the errors cdparanoia corrected in it (none for an image).
    struct ReadStats {
        std::uint32_t crc32 = 0;
        long corrections = 0;
        bool silent = true; // every sample 0 (digital silence)
    };
    // Interleaved 16-bit stereo frames in the machine's byte order; false asks to stop.
    using FrameSink = std::function<bool(const std::int16_t* frames, std::size_t count)>;
    // Reads `frames` frames of the disc's audio from frame `firstFrame` (counted from the first
    // track's start, 588 a sector) to `sink`, in pieces; frames outside the disc's audio are
    // silence. `progress` counts sectors. False with the reason when a sector cannot be read, or
    // when `sink` or `progress` asked to stop.
    bool readFrames(long long firstFrame, long long frames, const FrameSink& sink, const Progress& progress,
                    Phrase* error, ReadStats* stats = nullptr);

    // Writes the track as a 16-bit stereo 44.1 kHz AIFF file, read with the drive's read offset
    // (in frames: what the drive gives as frame k + offset is the disc's frame k). False with the
    // reason when the track cannot be read or written, or when `progress` asked to stop; the file
    // is then removed.
    bool extractTrack(int number, const std::string& aiffPath, const Progress& progress, Phrase* error, int offset = 0,
                      ReadStats* stats = nullptr);
    // `frames` frames from `firstFrame` (as `readFrames` counts them) written as an AIFF file, as
    // `extractTrack` writes a track.
    bool extractFrames(long long firstFrame, long long frames, const std::string& aiffPath, const Progress& progress,
                       Phrase* error, ReadStats* stats = nullptr);
    // The track's first sector (from the first track's start, as `readFrames` counts) and its
    // length; false with the reason for a track that is not audio.
    bool trackSectors(int number, long long* first, long* sectors, Phrase* error) const;
    // The track read as `extractTrack` reads it, its audio kept nowhere: its CRC32 and corrections
    // only (a second reading, to compare with the first).
    bool checkTrack(int number, const Progress& progress, Phrase* error, int offset, ReadStats* stats);

private:
    struct Handles;
    explicit AudioCd(std::unique_ptr<Handles> handles, Toc toc);
    std::unique_ptr<Handles> handles_;
    Toc toc_;
};

} // namespace platform
