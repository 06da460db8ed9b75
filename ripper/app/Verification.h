#pragma once

// The job's task that proves the rip against AccurateRip: the disc's database file is fetched
// beside the lookup, and each track's checksums (taken by the track analysis as the tracks are
// read) are held against it.
//
// Contract: `start` fetches on a worker; `answered` comes on the session's thread once the answer
// (found, unknown, unreadable) is in. `verdict` is a track's value at any moment: Unknown while
// the answer or its checksums are still to come.

#include "ripper/app/TaskThread.h"
#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/TableOfContents.h"

#include <functional>
#include <optional>

namespace ripper {

class Verification {
public:
    explicit Verification(platform::Mailbox& mailbox) : thread_(mailbox) {}

    // Asks for the disc of `toc`; false (nothing asked) for a disc without audio tracks.
    bool start(const TableOfContents& toc, const AccurateRipSettings& settings, std::function<void()> answered);
    // Forgets the disc: the job does not verify.
    void reset();
    // The job verifies its disc.
    bool asked() const { return tracks_ > 0; }
    bool answered() const { return answer_.has_value(); }
    const std::optional<AccurateRipLookup>& answer() const { return answer_; }
    // The first session's audio tracks.
    int discTracks() const { return tracks_; }
    // Track `number` (from 1) with these checksums (none: its audio could not be read, once
    // `analysed`; still to come, before).
    TrackVerdict verdict(int number, const std::optional<AccurateRipSums>& sums, bool analysed) const;

private:
    TaskThread thread_;
    int tracks_ = 0;
    std::optional<AccurateRipLookup> answer_;
};

} // namespace ripper
