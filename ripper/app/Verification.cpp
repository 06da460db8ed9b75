/*
 * Asks AccurateRip and, if wanted, the CUETools database about a disc, each on its own task
 * thread, and turns the answers into a verdict per track. The work is done on the workers, but its
 * results are stored in the closures given to `finish`, which run on the session's thread, so the
 * members need no lock. `ctdbStage_` carries the CTDB side from asking through answered to checked
 * or not checked. `start` comes first, then `checkCtdb` once the whole disc has been read;
 * `verdict` may be asked at any time.
 */
#include "ripper/app/Verification.h"

#include "platform/core/Log.h"

namespace ripper {

bool Verification::start(const TableOfContents& toc, const AccurateRipSettings& settings,
                         std::optional<CtdbSettings> ctdb, std::function<void()> answered) {
    // Comes before the test for audio tracks, so a disc without them also leaves nothing of the
    // earlier disc behind and `asked` is false.
    reset();
    const AccurateRipIds ids = accurateRipIds(toc);
    if (ids.tracks <= 0)
        return false;
    tracks_ = ids.tracks;
    arThread_.start([this, settings = AccurateRipSettings(settings), ids,
                     answered](const TaskThread::Cancelled& cancelled) mutable {
        settings.cancelled = [cancelled] { return cancelled->load(); };
        AccurateRipLookup answer = fetchAccurateRip(settings, ids);
        arThread_.finish(cancelled, [this, answered, answer = std::move(answer)] {
            if (answer.status != AccurateRipLookup::Status::Found)
                platform::log("Discwell: AccurateRip: " +
                              (answer.problem.empty() ? std::string("the disc is not known") : answer.problem.text()));
            answer_ = answer;
            answered();
        });
    });
    if (!ctdb)
        return true;
    ctdbAsked_ = true;
    ctdbStage_ = CtdbStage::Asking;
    ctdbThread_.start([this, settings = std::move(*ctdb), toc,
                       answered](const TaskThread::Cancelled& cancelled) mutable {
        settings.cancelled = [cancelled] { return cancelled->load(); };
        CtdbLookup answer = fetchCtdb(settings, toc);
        ctdbThread_.finish(cancelled, [this, answered, answer = std::move(answer)] {
            if (answer.status != CtdbLookup::Status::Found)
                platform::log("Discwell: CTDB: " +
                              (answer.problem.empty() ? std::string("the disc is not known") : answer.problem.text()));
            ctdbAnswer_ = answer;
            ctdbStage_ = CtdbStage::Answered;
            answered();
        });
    });
    return true;
}

void Verification::reset() {
    arThread_.cancel(); // an earlier job's, ended: joined when the task goes
    ctdbThread_.cancel();
    tracks_ = 0;
    answer_.reset();
    ctdbAsked_ = false;
    ctdbStage_ = CtdbStage::NotAsked;
    ctdbAnswer_.reset();
    matches_.clear();
}

bool Verification::ctdbToCheck() const {
    return ctdbStage_ == CtdbStage::Answered && ctdbAnswer_ && ctdbAnswer_->status == CtdbLookup::Status::Found;
}

bool Verification::ctdbSettled() const {
    // An answer that did not find the disc is settled at once, since there is nothing to check
    // against it.
    return ctdbStage_ != CtdbStage::Asking && ctdbStage_ != CtdbStage::Checking && !ctdbToCheck();
}

void Verification::checkCtdb(std::shared_ptr<const CtdbChecksums> sums, std::function<void()> checked) {
    if (!ctdbToCheck())
        return;
    // Without checksums of the whole disc the stage moves on at once and `checked` is not called:
    // the caller must not wait for it here.
    if (!sums || !sums->complete()) {
        ctdbStage_ = CtdbStage::NotChecked;
        return;
    }
    ctdbStage_ = CtdbStage::Checking;
    // The fetch on this thread is over, as the stage was Answered, so the same task serves for the
    // matching. The entries are copied, so the worker does not touch `ctdbAnswer_`.
    ctdbThread_.start([this, sums = std::move(sums), entries = ctdbAnswer_->entries,
                       checked = std::move(checked)](const TaskThread::Cancelled& cancelled) {
        auto matches = matchCtdb(*sums, entries, [cancelled] { return cancelled->load(); });
        ctdbThread_.finish(cancelled, [this, checked, matches = std::move(matches)] {
            matches_ = matches;
            ctdbStage_ = CtdbStage::Checked;
            checked();
        });
    });
}

TrackVerdict::Ctdb Verification::ctdbVerdict(int number, bool analysed) const {
    using Kind = TrackVerdict::Ctdb::Kind;
    if (!ctdbAnswer_)
        return {};
    switch (ctdbAnswer_->status) {
    case CtdbLookup::Status::UnknownDisc:
        return {Kind::DiscNotInDatabase};
    case CtdbLookup::Status::Unreadable:
        return {Kind::DatabaseUnreadable};
    case CtdbLookup::Status::Cancelled:
        return {};
    case CtdbLookup::Status::Found:
        break;
    }
    if (ctdbStage_ == CtdbStage::NotChecked && analysed)
        return {Kind::NotChecked};
    // `number` counts from 1 and `matches_` from 0; `verdict` has already refused numbers below 1,
    // so the index cannot wrap.
    if (ctdbStage_ != CtdbStage::Checked || static_cast<std::size_t>(number) > matches_.size())
        return {};
    const CtdbTrackMatch& match = matches_[static_cast<std::size_t>(number - 1)];
    if (!match.accurate)
        return {Kind::NotAccurate};
    return {Kind::Accurate, match.confidence, match.offset};
}

TrackVerdict Verification::verdict(int number, const std::optional<AccurateRipSums>& sums, bool analysed) const {
    if (number < 1 || number > tracks_)
        return {};
    TrackVerdict said;
    // A found answer without sums is held back until the track was analysed, as the sums may yet
    // come. An unknown or unreadable answer needs no sums and is told at once.
    if (answer_ && !(answer_->status == AccurateRipLookup::Status::Found && !sums && !analysed))
        said = trackVerdict(*answer_, static_cast<std::size_t>(number - 1), sums);
    said.ctdb = ctdbVerdict(number, analysed);
    return said;
}

} // namespace ripper
