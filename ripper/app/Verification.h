#pragma once

// The job's task that proves the rip against AccurateRip and the CUETools database: each
// database's answer is fetched beside the lookup; AccurateRip's checksums of each track (taken by
// the track analysis as the tracks are read) are held against its answer as they come, and the
// CUETools database's, which cover the whole disc, once every track was read.
//
// Contract: `start` fetches on workers; `answered` comes on the session's thread as each answer
// (found, unknown, unreadable) is in. `checkCtdb` holds the rip's CTDB checksums against the
// answer on a worker (the search over every offset takes a moment). `verdict` is a track's value
// at any moment: Unknown while an answer or its checksums are still to come.

#include "ripper/app/TaskThread.h"
#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/Ctdb.h"
#include "ripper/lookup/TableOfContents.h"

#include <functional>
#include <memory>
#include <optional>

namespace ripper {

class Verification {
public:
    explicit Verification(platform::Mailbox& mailbox) : arThread_(mailbox), ctdbThread_(mailbox) {}

    // Asks AccurateRip, and the CUETools database too when `ctdb` is given, for the disc of
    // `toc`; false (nothing asked) for a disc without audio tracks.
    bool start(const TableOfContents& toc, const AccurateRipSettings& settings, std::optional<CtdbSettings> ctdb,
               std::function<void()> answered);
    // Forgets the disc: the job does not verify.
    void reset();
    // The job verifies its disc.
    bool asked() const { return tracks_ > 0; }
    // Every database asked has answered.
    bool answered() const { return answer_.has_value() && (!ctdbAsked_ || ctdbAnswer_.has_value()); }
    const std::optional<AccurateRipLookup>& answer() const { return answer_; }
    // The CUETools database's answer: none when it was not asked or has not answered yet.
    const std::optional<CtdbLookup>& ctdbAnswer() const { return ctdbAnswer_; }
    bool ctdbAsked() const { return ctdbAsked_; }
    // The first session's audio tracks.
    int discTracks() const { return tracks_; }

    // Once every track was analysed: holds the rip's CTDB checksums (none: the job did not read
    // the whole disc) against the database's entries; `checked` comes when that is done. Does
    // nothing unless the database knew the disc and this was not done yet.
    void checkCtdb(std::shared_ptr<const CtdbChecksums> sums, std::function<void()> checked);
    // Nothing of the CUETools database is still to come or to be checked.
    bool ctdbSettled() const;
    // Whether `checkCtdb` is wanted now: the database knows the disc, and its entries were not
    // checked yet.
    bool ctdbToCheck() const;
    // What each track matched (empty until checked).
    const std::vector<CtdbTrackMatch>& ctdbMatches() const { return matches_; }

    // Track `number` (from 1) with these checksums (none: its audio could not be read, once
    // `analysed`; still to come, before).
    TrackVerdict verdict(int number, const std::optional<AccurateRipSums>& sums, bool analysed) const;

private:
    TrackVerdict::Ctdb ctdbVerdict(int number, bool analysed) const;

    enum class CtdbStage { NotAsked, Asking, Answered, Checking, Checked, NotChecked };
    TaskThread arThread_, ctdbThread_;
    int tracks_ = 0;
    std::optional<AccurateRipLookup> answer_;
    bool ctdbAsked_ = false;
    CtdbStage ctdbStage_ = CtdbStage::NotAsked;
    std::optional<CtdbLookup> ctdbAnswer_;
    std::vector<CtdbTrackMatch> matches_;
};

} // namespace ripper
