#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The CUETools database's checksums of a rip, taken from one reading of its PCM: CRC-32 (zlib's)
// over the 16-bit little-endian stereo audio from track 1's start to the lead-out.
// - The whole disc's CRC leaves out its first 10 sectors (5,880 frames) and its last 10 to
//   19.999 sectors, so that what it covers is a whole number of 10-sector units.
// - A track's CRC covers the track; track 1 leaves out its first 10 sectors and the last track
//   the disc's end left out above.
// A pressing differs from another by an offset of up to ±5 sectors (±2,940 frames): the CRCs at
// every such offset are computed from a running CRC and the frames kept around each place where a
// covered range begins or ends, combined (zlib's crc32_combine), without reading again.
namespace ripper {

class CtdbChecksums {
public:
    static constexpr std::int64_t frameBytes = 4;
    static constexpr std::int64_t skipFrames = 10 * 588; // 10 sectors
    static constexpr std::int64_t maxOffset = 5 * 588;   // ±5 sectors
    static constexpr std::int64_t unitFrames = 10 * 588; // what the disc CRC covers is made of

    // Each audio track's length in frames, in disc order (the first session's).
    explicit CtdbChecksums(std::vector<std::int64_t> trackFrames);
    // The next frames of the disc's audio, in order (`count` frames, 4 bytes each, as on the disc).
    void add(const std::uint8_t* pcm, std::size_t count);
    std::size_t tracks() const { return starts_.size() - 1; }
    // Every frame came.
    bool complete() const { return taken_ == total_; }

    // With the audio shifted by `offset` frames (-maxOffset to +maxOffset): the pressing whose
    // audio starts `offset` frames later than this reading's.
    std::uint32_t discCrc(int offset = 0) const;
    std::vector<std::uint32_t> trackCrcs(int offset = 0) const;

    // The frames the disc CRC leaves out at its end.
    std::int64_t tailFrames() const;

private:
    // A window of the stream kept whole, and the running CRC where it begins.
    struct Window {
        std::int64_t from = 0, to = 0; // frames [from, to)
        std::uint32_t crcBefore = 0;   // of frames [0, from)
        std::vector<std::uint8_t> bytes;
        // Once every frame came: the CRC of frames [0, from + i) for each i, so that a search over
        // every offset asks each in constant time.
        mutable std::vector<std::uint32_t> prefix;
    };
    // The CRC of frames [0, at), `at` inside a window.
    std::uint32_t crcTo(std::int64_t at) const;
    // The CRC of frames [from, to).
    std::uint32_t crcOf(std::int64_t from, std::int64_t to) const;

    std::vector<std::int64_t> starts_; // each track's first frame, then the end
    std::int64_t total_ = 0, taken_ = 0;
    std::uint32_t running_ = 0;
    std::vector<Window> windows_; // in stream order, possibly overlapping
};

} // namespace ripper
