#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// Ogg's pages: each with its own checksum, carrying the packets of one or more logical streams.

namespace platform {

// One page, its bytes exactly as they came.
struct OggPage {
    std::vector<std::uint8_t> bytes;
    bool continued = false; // its first packet began on an earlier page
    bool first = false;     // the first page of a logical stream (beginning of stream)
    bool last = false;      // the last page of a logical stream (end of stream)
    std::int64_t granule = -1;
    std::uint32_t serial = 0;
    std::uint32_t sequence = 0;
    std::size_t segmentCount = 0;
    // The lacing values and the body lie in `bytes`; the header is 27 bytes, then the lacing table.
    const std::uint8_t* lacing() const { return bytes.data() + 27; }
    const std::uint8_t* body() const { return bytes.data() + 27 + segmentCount; }
};

// Ogg's page checksum (CRC-32, polynomial 0x04c11db7, not reflected), over the page with its
// checksum field as zeros.
std::uint32_t oggChecksum(const std::uint8_t* bytes, std::size_t length);

// Pages out of a stream of bytes given in pieces of any size. Bytes that are no whole page with
// a right checksum (a damaged or unsynchronised start) are passed over and counted; memory stays
// within about one page (64 KiB) beyond what is given at once.
class OggPageReader {
public:
    void add(const std::uint8_t* bytes, std::size_t length);
    // The next whole page, or none until more bytes come.
    std::optional<OggPage> next();
    std::uint64_t skippedBytes() const { return skipped_; }

private:
    std::vector<std::uint8_t> buffer_;
    std::size_t at_ = 0;
    std::uint64_t skipped_ = 0;
};

} // namespace platform
