/*
 * Turns one pass over a disc's PCM into CRC-32 sums for ranges whose edges can slide by an offset.
 * The constructor lays a window around each place an edge can fall. add() must then receive the
 * frames in order; it extends one running CRC and copies the frames inside the windows. discCrc
 * and trackCrcs derive a range's sum from the CRCs up to its two edges, which crcTo finds in
 * windows that have been filled completely.
 */
#include "ripper/lookup/CtdbChecksums.h"

#include <zlib.h>

#include <algorithm>
#include <stdexcept>

namespace ripper {
namespace {

// zlib takes the length as a uInt, so a long run of bytes goes in pieces of at most 1 GiB.
std::uint32_t crcOfBytes(std::uint32_t crc, const std::uint8_t* bytes, std::int64_t count) {
    while (count > 0) {
        const auto piece = static_cast<uInt>(std::min<std::int64_t>(count, 1 << 30));
        crc = static_cast<std::uint32_t>(crc32(crc, bytes, piece));
        bytes += piece;
        count -= piece;
    }
    return crc;
}

} // namespace

CtdbChecksums::CtdbChecksums(std::vector<std::int64_t> trackFrames) {
    starts_.push_back(0);
    for (const std::int64_t frames : trackFrames)
        starts_.push_back(starts_.back() + std::max<std::int64_t>(0, frames));
    total_ = starts_.back();
    running_ = static_cast<std::uint32_t>(crc32(0L, Z_NULL, 0));
    // Where a covered range may begin or end, at any offset: the disc's start after its first
    // sectors, every track's start, and its end before the tail.
    const auto keep = [&](std::int64_t from, std::int64_t to) {
        from = std::clamp<std::int64_t>(from, 0, total_);
        to = std::clamp<std::int64_t>(to, 0, total_);
        if (to > from)
            windows_.push_back({from, to, 0, {}, {}});
    };
    keep(0, skipFrames + maxOffset + 1);
    for (std::size_t t = 1; t + 1 < starts_.size(); ++t)
        keep(starts_[t] - maxOffset, starts_[t] + maxOffset + 1);
    const std::int64_t end = total_ - tailFrames();
    keep(end - maxOffset, end + maxOffset + 1);
    // The end's window can begin before that of a last track shorter than the tail, hence the
    // sort.
    std::sort(windows_.begin(), windows_.end(), [](const Window& a, const Window& b) { return a.from < b.from; });
}

// With 100,000 frames the remainder is 40, so the tail is 5,920 and 88,200 frames stay covered,
// which is 15 units of 5,880.
std::int64_t CtdbChecksums::tailFrames() const { return skipFrames + total_ % unitFrames; }

void CtdbChecksums::add(const std::uint8_t* pcm, std::size_t count) {
    std::int64_t at = taken_;
    const std::int64_t end = std::min<std::int64_t>(taken_ + static_cast<std::int64_t>(count), total_);
    while (at < end) {
        // Up to the next place something changes: a window's start or end.
        std::int64_t next = end;
        for (const Window& w : windows_) {
            if (w.from > at)
                next = std::min(next, w.from);
            if (w.to > at)
                next = std::min(next, w.to);
        }
        // No step crosses a window's edge, so a window's start is met exactly. crcBefore must be
        // taken before running_ moves past this step.
        for (Window& w : windows_) {
            if (w.from == at)
                w.crcBefore = running_;
            if (w.from <= at && at < w.to)
                w.bytes.insert(w.bytes.end(), pcm + (at - taken_) * frameBytes, pcm + (next - taken_) * frameBytes);
        }
        running_ = crcOfBytes(running_, pcm + (at - taken_) * frameBytes, (next - at) * frameBytes);
        at = next;
    }
    taken_ = end;
}

std::uint32_t CtdbChecksums::crcTo(std::int64_t at) const {
    for (const Window& w : windows_) {
        // A partly filled window is passed over. `at` may equal w.to, because prefix holds one
        // value more than the window has frames.
        if (at < w.from || at > w.to || static_cast<std::int64_t>(w.bytes.size()) != (w.to - w.from) * frameBytes)
            continue;
        if (w.prefix.empty()) {
            w.prefix.reserve(static_cast<std::size_t>(w.to - w.from + 1));
            std::uint32_t crc = w.crcBefore;
            w.prefix.push_back(crc);
            for (std::int64_t f = 0; f < w.to - w.from; ++f) {
                crc = crcOfBytes(crc, w.bytes.data() + f * frameBytes, frameBytes);
                w.prefix.push_back(crc);
            }
        }
        return w.prefix[static_cast<std::size_t>(at - w.from)];
    }
    throw std::logic_error("CtdbChecksums: a place outside what was kept");
}

std::uint32_t CtdbChecksums::crcOf(std::int64_t from, std::int64_t to) const {
    // CRC(B) from CRC(A + B) and CRC(A): the CRC is affine, and crc32_combine(crcA, 0, |B|)
    // shifts A's CRC past B.
    const std::uint32_t whole = crcTo(to), before = crcTo(from);
    return whole ^ static_cast<std::uint32_t>(crc32_combine(before, 0, (to - from) * frameBytes));
}

std::uint32_t CtdbChecksums::discCrc(int offset) const {
    return crcOf(skipFrames + offset, total_ - tailFrames() + offset);
}

std::vector<std::uint32_t> CtdbChecksums::trackCrcs(int offset) const {
    std::vector<std::uint32_t> crcs;
    const std::size_t tracks = starts_.size() - 1;
    for (std::size_t t = 0; t < tracks; ++t) {
        const std::int64_t from = (t == 0 ? skipFrames : starts_[t]) + offset;
        const std::int64_t to = (t + 1 == tracks ? total_ - tailFrames() : starts_[t + 1]) + offset;
        // A track with nothing left, such as a first track shorter than the skipped frames, gets 0
        // and keeps its place in the list.
        crcs.push_back(to > from ? crcOf(from, to) : 0);
    }
    return crcs;
}

} // namespace ripper
