/*
 * Identifies a disc for AccurateRip, fetches the checksums others submitted for it and compares a
 * track's own sums with them. The identifiers form the address and are checked again in the parsed
 * file, so an answer about another disc is refused. AccurateRipSummer builds a track's two sums
 * from its frames, verifyTrack looks for them in the responses, and trackVerdict joins that result
 * with the outcome of the fetch. findReadOffset repeats the summing and verifying on shifted
 * frames to find a drive's read offset.
 */
#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/ServiceReach.h"

#include "platform/core/Bytes.h"

#include "platform/core/Url.h"
#include "ripper/lookup/TableOfContents.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace ripper {
namespace {

using platform::le32;

// Frames a drive may read differently at the disc's start and end: five sectors of 588.
constexpr std::uint64_t edgeFrames = 5 * 588;

} // namespace

// Both sums wrap at 32 bits. Starts 0 and 1000 with lead-out 2000 give id1 = 3000 and id2 = 1 * 1
// + 1000 * 2 + 2000 * 3 = 8001: a start of 0 counts as 1, but in id2 only, and the lead-out is
// weighted as one track more.
AccurateRipIds accurateRipIds(const std::vector<std::uint32_t>& trackStarts, std::uint32_t leadOut,
                              std::uint32_t freedbId) {
    AccurateRipIds ids;
    ids.tracks = static_cast<int>(trackStarts.size());
    ids.freedb = freedbId;
    std::uint32_t track = 0;
    for (const std::uint32_t start : trackStarts) {
        ++track;
        ids.id1 += start;
        ids.id2 += std::max<std::uint32_t>(start, 1) * track;
    }
    ids.id1 += leadOut;
    ids.id2 += leadOut * (track + 1);
    return ids;
}

AccurateRipIds accurateRipIds(const TableOfContents& toc) {
    // The identifiers count sectors from 0 where the table's blocks start at 150, so block 150
    // becomes 0 and a lower one is clamped there instead of wrapping round.
    const auto sector = [](std::int64_t block) {
        return static_cast<std::uint32_t>(std::max<std::int64_t>(block - 150, 0));
    };
    std::vector<std::uint32_t> starts;
    // Tracks of later sessions stay out of the identifiers. The second test covers a track count
    // larger than the list of offsets.
    for (std::int32_t t = 0; t < toc.firstSessionTracks && static_cast<std::size_t>(t) < toc.trackOffsets.size(); ++t)
        starts.push_back(sector(toc.trackOffsets[static_cast<std::size_t>(t)]));
    return accurateRipIds(starts, sector(toc.discLeadout), discIdentifier(toc));
}

std::string accurateRipUrl(const std::string& server, const AccurateRipIds& ids) {
    char path[96];
    // The three folders are the last hex digits of id1, lowest first: 0012ab34 lies under /4/3/b/.
    std::snprintf(path, sizeof path, "/accuraterip/%x/%x/%x/dBAR-%03d-%08x-%08x-%08x.bin", ids.id1 & 0xf,
                  ids.id1 >> 4 & 0xf, ids.id1 >> 8 & 0xf, ids.tracks, ids.id1, ids.id2, ids.freedb);
    std::string base = server;
    // Trailing slashes go because the path brings its own.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + path;
}

// Both bounds are places counted from 1 and inclusive. With 10000 frames a first track counts 2940
// to 10000 and a last track 1 to 7060; a last track of 2940 frames or fewer counts none, as to_
// becomes 0.
AccurateRipSummer::AccurateRipSummer(std::uint64_t trackFrames, bool firstTrack, bool lastTrack)
    : from_(firstTrack ? edgeFrames : 1),
      to_(lastTrack ? (trackFrames > edgeFrames ? trackFrames - edgeFrames : 0) : trackFrames) {}

// A track may come in several pieces, in order, with position_ holding the frames already passed.
// At position_ 1000 a piece of 500 covers the places 1001 to 1500. Frames outside the bounds add
// nothing but still move the position on.
void AccurateRipSummer::add(const void* frames, std::size_t count, bool swapped) {
    const auto* bytes = static_cast<const unsigned char*>(frames);
    // Only the frames counted, each with its place in the track as its multiplier.
    const std::uint64_t first = std::max(position_ + 1, from_), last = std::min(position_ + count, to_);
    std::uint32_t v1 = v1_, v2 = v2_;
    for (std::uint64_t m = first; m <= last; ++m) {
        std::uint32_t frame;
        // Copied bytewise because the caller's buffer need not be aligned for 32-bit reads.
        std::memcpy(&frame, bytes + 4 * (m - position_ - 1), 4);
        // Swaps the two bytes inside each 16-bit half: 0x11223344 becomes 0x22114433.
        if (swapped)
            frame = (frame & 0x00ff00ffu) << 8 | (frame & 0xff00ff00u) >> 8;
        // The product needs all 64 bits: v1 adds its low half, v2 the low and the high half. Place
        // 3 with frame 0x80000000 gives 0x180000000, so v1 grows by 0x80000000 and v2 by
        // 0x80000001.
        const std::uint64_t product = (m & 0xffffffffu) * frame;
        v1 += static_cast<std::uint32_t>(product);
        v2 += static_cast<std::uint32_t>(product) + static_cast<std::uint32_t>(product >> 32);
    }
    v1_ = v1;
    v2_ = v2;
    position_ += count;
}

// The file is a row of responses, each with a 13-byte header and 9 bytes for each track, so ten
// tracks take 103 bytes. One bad response rejects the whole file, including those already read.
// error may be null.
std::optional<std::vector<AccurateRipResponse>>
parseAccurateRipFile(const std::string& bytes, const AccurateRipIds& ids, platform::Phrase* error) {
    const auto fail = [&](platform::PhrasePattern why) -> std::optional<std::vector<AccurateRipResponse>> {
        if (error)
            *error = platform::phrase(why);
        return std::nullopt;
    };
    if (bytes.empty())
        return fail(PHRASE("AccurateRip", "it is empty"));
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    std::vector<AccurateRipResponse> responses;
    for (std::size_t at = 0; at < bytes.size();) {
        if (bytes.size() - at < 13)
            return fail(PHRASE("AccurateRip", "it ends inside a response's header"));
        AccurateRipResponse response;
        response.ids.tracks = data[at];
        response.ids.id1 = le32(data + at + 1);
        response.ids.id2 = le32(data + at + 5);
        response.ids.freedb = le32(data + at + 9);
        at += 13;
        if (response.ids.tracks != ids.tracks || response.ids.id1 != ids.id1 || response.ids.id2 != ids.id2 ||
            response.ids.freedb != ids.freedb)
            return fail(PHRASE("AccurateRip", "it is about another disc"));
        // The track count comes from the file, so the room for all its entries is checked before
        // the loop reads them.
        if (bytes.size() - at < 9 * static_cast<std::size_t>(response.ids.tracks))
            return fail(PHRASE("AccurateRip", "it ends inside a response"));
        for (int t = 0; t < response.ids.tracks; ++t, at += 9)
            response.tracks.push_back({data[at], le32(data + at + 1), le32(data + at + 5)});
        responses.push_back(std::move(response));
    }
    return responses;
}

AccurateRipLookup fetchAccurateRip(const AccurateRipSettings& settings, const AccurateRipIds& ids) {
    AccurateRipLookup lookup;
    // A disc's file is a few kilobytes: a response for each pressing and drive offset seen.
    const auto response = platform::fetch(serviceRequest(accurateRipUrl(settings.server, ids), settings.userAgent,
                                                         settings.timeout, 1u << 20, settings.cancelled));
    // The order matters: the HTTP status means something only once a cancelled or unanswered
    // request is ruled out. A 404 is an ordinary answer, a disc the database does not have, and
    // sets no problem text.
    if (response.cancelled) {
        lookup.status = AccurateRipLookup::Status::Cancelled;
    } else if (!response.answered) {
        lookup.problem =
            response.tooLarge
                ? platform::phrase(PHRASE("AccurateRip", "AccurateRip sent more than a disc's file holds."))
                : unreachedService("AccurateRip", response);
    } else if (response.status == 404) {
        lookup.status = AccurateRipLookup::Status::UnknownDisc;
    } else if (response.status != 200) {
        lookup.problem = platform::phrase(PHRASE("AccurateRip", "AccurateRip answered with HTTP status %1."),
                                          {std::to_string(response.status)});
    } else if (platform::Phrase why; auto responses = parseAccurateRipFile(response.body, ids, &why)) {
        lookup.status = AccurateRipLookup::Status::Found;
        lookup.responses = std::move(*responses);
    } else {
        // The phrase declared in the condition above is still in scope here and holds the parser's
        // reason.
        lookup.problem =
            platform::phrase(PHRASE("AccurateRip", "AccurateRip's file for the disc could not be read: %1."), {why});
    }
    return lookup;
}

// track counts from 0. submissions counts the responses that list the track, matching or not,
// which lets trackVerdict tell a mismatch from a missing track. Confidence is the highest among
// the matches, not their sum: 3 and 12 give 12.
AccurateRipVerdict verifyTrack(const std::vector<AccurateRipResponse>& responses, std::size_t track,
                               const AccurateRipSums& sums) {
    AccurateRipVerdict verdict;
    for (const auto& response : responses) {
        if (track >= response.tracks.size())
            continue;
        const auto& entry = response.tracks[track];
        ++verdict.submissions;
        // v2 is compared first, so an entry equal to both sums counts as version 2.
        const int version = entry.checksum == sums.v2 ? 2 : entry.checksum == sums.v1 ? 1 : 0;
        if (version == 0)
            continue;
        verdict.accurate = true;
        verdict.confidence = std::max(verdict.confidence, static_cast<int>(entry.confidence));
        verdict.version = std::max(verdict.version, version);
    }
    return verdict;
}

// Order counts when this list is passed to findReadOffset, which returns the first candidate that
// fits.
const std::vector<int>& commonReadOffsets() {
    static const std::vector<int> offsets = {6,    48,   102,  667,   0,   30,  91,  97,  103, 116,  118,  120,
                                             355,  594,  679,  685,   686, 702, 704, 733, 738, 1164, 1194, 1776,
                                             -472, -491, -582, -1164, 12,  24,  99,  564, 592, 1858};
    return offsets;
}

std::vector<std::size_t> offsetTestTracks(std::size_t tracks, const std::vector<AccurateRipResponse>& responses) {
    // The tracks the database has a checksum of, middle ones first: the first and last leave
    // frames out, and a middle track's frames shifted either way are all on the disc.
    std::vector<std::size_t> known;
    for (std::size_t t = 0; t < tracks; ++t)
        if (std::any_of(responses.begin(), responses.end(), [&](const AccurateRipResponse& r) {
                return t < r.tracks.size() && r.tracks[t].confidence > 0;
            }))
            known.push_back(t);
    // Stable, so track order survives within both groups: with five known tracks the order becomes
    // 1, 2, 3, 0, 4, and 1 and 2 are used.
    std::stable_partition(known.begin(), known.end(), [&](std::size_t t) { return t != 0 && t + 1 != tracks; });
    if (known.size() > 2)
        known.resize(2);
    return known;
}

// frames holds what was read from disc frame framesFrom on, and tracks gives each track's start
// and length on the disc. Without a track known to the database there is nothing to compare, hence
// no offset.
std::optional<int> findReadOffset(const std::vector<std::uint32_t>& frames, std::int64_t framesFrom,
                                  const std::vector<std::pair<std::uint64_t, std::uint64_t>>& tracks,
                                  const std::vector<AccurateRipResponse>& responses,
                                  const std::vector<int>& candidates) {
    const auto known = offsetTestTracks(tracks.size(), responses);
    if (known.empty())
        return std::nullopt;
    // The track's checksums with the read shifted by `offset`: frames missing beyond what was
    // read count as silence.
    const auto sumsAt = [&](std::size_t t, int offset) {
        const auto [start, length] = tracks[t];
        AccurateRipSummer summer(length, t == 0, t + 1 == tracks.size());
        std::vector<std::uint32_t> shifted(length, 0);
        for (std::uint64_t i = 0; i < length; ++i) {
            // Signed, because a negative offset can point before the first frame read. With start
            // 10000, framesFrom 9000 and offset 6, the track's first frame is frames[1006].
            const std::int64_t at = static_cast<std::int64_t>(start + i) - framesFrom + offset;
            if (at >= 0 && static_cast<std::uint64_t>(at) < frames.size())
                shifted[i] = frames[static_cast<std::size_t>(at)];
        }
        summer.add(shifted.data(), shifted.size());
        return summer.sums();
    };
    for (const int offset : candidates) {
        if (!verifyTrack(responses, known[0], sumsAt(known[0], offset)).accurate)
            continue;
        // A second known track must confirm the offset, which guards against a chance match; where
        // only one is known, it decides alone.
        if (known.size() < 2 || verifyTrack(responses, known[1], sumsAt(known[1], offset)).accurate)
            return offset;
    }
    return std::nullopt;
}

TrackVerdict trackVerdict(const AccurateRipLookup& answer, std::size_t track,
                          const std::optional<AccurateRipSums>& sums) {
    using Kind = TrackVerdict::Kind;
    // The lookup's status is settled before the sums, so an unknown disc is reported as such even
    // for a track without sums.
    switch (answer.status) {
    case AccurateRipLookup::Status::Cancelled:
        return {};
    case AccurateRipLookup::Status::UnknownDisc:
        return {Kind::DiscNotInDatabase};
    case AccurateRipLookup::Status::Unreadable:
        return {Kind::DatabaseUnreadable};
    case AccurateRipLookup::Status::Found:
        break;
    }
    if (!sums)
        return {Kind::NotChecked};
    const auto result = verifyTrack(answer.responses, track, *sums);
    if (result.accurate)
        return {Kind::Accurate, result.confidence};
    return {result.submissions > 0 ? Kind::NotAccurate : Kind::TrackNotInDatabase};
}

} // namespace ripper
