#include "ripper/app/Verification.h"

#include "platform/core/Log.h"

namespace ripper {

bool Verification::start(const TableOfContents& toc, const AccurateRipSettings& settings,
                         std::function<void()> answered) {
    reset();
    const AccurateRipIds ids = accurateRipIds(toc);
    if (ids.tracks <= 0)
        return false;
    tracks_ = ids.tracks;
    thread_.start([this, settings = AccurateRipSettings(settings), ids,
                   answered = std::move(answered)](const TaskThread::Cancelled& cancelled) mutable {
        settings.cancelled = [cancelled] { return cancelled->load(); };
        AccurateRipLookup answer = fetchAccurateRip(settings, ids);
        thread_.finish(cancelled, [this, answered, answer = std::move(answer)] {
            if (answer.status != AccurateRipLookup::Status::Found)
                platform::log("Discwell: AccurateRip: " +
                              (answer.problem.empty() ? std::string("the disc is not known") : answer.problem));
            answer_ = answer;
            answered();
        });
    });
    return true;
}

void Verification::reset() {
    thread_.cancel(); // an earlier job's, ended: joined when the task goes
    tracks_ = 0;
    answer_.reset();
}

TrackVerdict Verification::verdict(int number, const std::optional<AccurateRipSums>& sums, bool analysed) const {
    if (!answer_ || number < 1 || number > tracks_)
        return {};
    if (answer_->status == AccurateRipLookup::Status::Found && !sums && !analysed)
        return {}; // its checksums are still to come
    return trackVerdict(*answer_, static_cast<std::size_t>(number - 1), sums);
}

} // namespace ripper
