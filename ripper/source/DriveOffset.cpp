/*
 * Works out how far a drive's reading is shifted by comparing audio it reads with checksums
 * fetched from AccurateRip. The steps depend on each other in turn: open the disc, derive its ids,
 * fetch the responses, pick test tracks, read one stretch of frames around them and try the common
 * offsets on it. The early returns leave the offset empty and tell why through the problem or the
 * cancelled flag.
 */
#include "ripper/source/DriveOffset.h"

#include "platform/cd/AudioCd.h"
#include "ripper/source/CdFolder.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ripper {

DriveOffsetSearch findDriveOffset(const std::string& deviceOrImage, const AccurateRipSettings& settings,
                                  const std::function<bool(double)>& progress) {
    DriveOffsetSearch search;
    const auto cd = platform::AudioCd::open(deviceOrImage, &search.problem);
    if (!cd)
        return search;
    const TableOfContents toc = tableOfContentsOf(cd->toc());
    const AccurateRipIds ids = accurateRipIds(toc);
    if (ids.tracks <= 0) {
        search.problem = platform::phrase(PHRASE("DriveOffset", "The disc has no audio tracks."));
        return search;
    }
    const AccurateRipLookup answer = fetchAccurateRip(settings, ids);
    switch (answer.status) {
    case AccurateRipLookup::Status::Cancelled:
        search.cancelled = true;
        return search;
    case AccurateRipLookup::Status::UnknownDisc:
        search.problem =
            platform::phrase(PHRASE("DriveOffset", "AccurateRip does not know this disc; try a disc many people own."));
        return search;
    case AccurateRipLookup::Status::Unreadable:
        search.problem = answer.problem;
        return search;
    case AccurateRipLookup::Status::Found:
        break;
    }
    // Each audio track's first frame and length, frames counted as the drive reads them: from
    // the end of the disc's 150 blocks of lead-in.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> tracks;
    const std::int64_t origin = 150;
    for (std::size_t t = 0; t < static_cast<std::size_t>(ids.tracks); ++t) {
        // The last counted track has no successor here, so the first session's lead-out ends it.
        const std::int64_t end =
            t + 1 < static_cast<std::size_t>(ids.tracks) ? toc.trackOffsets[t + 1] : toc.firstSessionLeadout;
        // A block holds 588 frames. With tracks starting at 150 and 15150, the first begins at
        // frame 0 and is 15000 * 588 = 8820000 frames long.
        tracks.emplace_back(static_cast<std::uint64_t>(toc.trackOffsets[t] - origin) * 588,
                            static_cast<std::uint64_t>(end - toc.trackOffsets[t]) * 588);
    }
    const auto chosen = offsetTestTracks(tracks.size(), answer.responses);
    if (chosen.empty()) {
        search.problem =
            platform::phrase(PHRASE("DriveOffset", "AccurateRip holds no checksum of this disc's tracks."));
        return search;
    }
    // The chosen tracks and, around them, as far as the offsets tried reach.
    const auto& candidates = commonReadOffsets();
    long long reach = 0;
    for (const int c : candidates)
        reach = std::max<long long>(reach, std::abs(c));
    // One stretch covers the chosen tracks and whatever lies between them.
    long long from = static_cast<long long>(tracks[chosen.front()].first), to = from;
    for (const auto t : chosen) {
        from = std::min(from, static_cast<long long>(tracks[t].first));
        to = std::max(to, static_cast<long long>(tracks[t].first + tracks[t].second));
    }
    // With the disc's first track chosen, from can fall below 0, so these positions are signed.
    from -= reach;
    to += reach;
    std::vector<std::uint32_t> frames;
    frames.reserve(static_cast<std::size_t>(to - from));
    platform::Phrase error;
    bool stopped = false;
    const bool read = cd->readFrames(
        from, to - from,
        [&](const std::int16_t* samples, std::size_t count) {
            const std::size_t at = frames.size();
            frames.resize(at + count);
            // A frame is one left and one right 16-bit sample, 4 bytes, kept together in one
            // 32-bit word.
            std::memcpy(frames.data() + at, samples, count * 4);
            return true;
        },
        [&](long done, long total) {
            // stopped is what tells a cancel from a failed read further down, as both end with
            // read being false.
            stopped = progress && !progress(static_cast<double>(done) / std::max(1L, total));
            return !stopped;
        },
        &error);
    if (!read) {
        search.cancelled = stopped;
        if (!search.cancelled)
            search.problem = error;
        return search;
    }
    // from tells the search which disc position frames[0] holds.
    search.offset = findReadOffset(frames, from, tracks, answer.responses, candidates);
    if (!search.offset) {
        search.problem =
            platform::phrase(PHRASE("DriveOffset", "None of the common read offsets makes the disc's tracks "
                                                   "match AccurateRip's; the disc may be scratched, or "
                                                   "another pressing."));
        return search;
    }
    // The indices count from 0 and need not be in order: 4 and 1 become 5 and 2, then sorted 2 and
    // 5.
    for (const auto t : chosen)
        search.tracks.push_back(static_cast<int>(t + 1));
    std::sort(search.tracks.begin(), search.tracks.end());
    return search;
}

} // namespace ripper
