/*
 * Runs a disc lookup on a worker that can pause until the user picks a match. Each start makes a
 * new `Choice`, shared with the worker, through which `choose` and `cancel` wake it. The worker's
 * own share keeps the mutex alive after `cancel` drops this object's.
 */
#include "ripper/app/TitleLookup.h"

namespace ripper {

void TitleLookup::start(const TableOfContents& toc, const DiscLookupSettings& settings,
                        std::function<void(const std::vector<Release>&)> matchesOffered,
                        std::function<void(const DiscLookupOutcome&)> ended) {
    cancel();
    auto choice = std::make_shared<Choice>();
    choice_ = choice;
    thread_.start([this, choice, toc, settings, matchesOffered = std::move(matchesOffered),
                   ended = std::move(ended)](const TaskThread::Cancelled& cancelled) {
        // freedb's matches are chosen by the front end; the worker waits for the choice.
        const auto choose = [&](const std::vector<Release>& rows) {
            thread_.post(cancelled, [matchesOffered, rows] { matchesOffered(rows); });
            std::unique_lock lock(choice->mutex);
            // The condition is checked before sleeping, so an answer that came early is not
            // missed. Cancelled without an answer, the choice is -1.
            choice->made.wait(lock, [&] { return choice->index || choice->cancelled; });
            return choice->index.value_or(-1);
        };
        const auto outcome = lookUpDisc(toc, settings, choose, [cancelled] { return cancelled->load(); });
        thread_.finish(cancelled, [ended, outcome] { ended(outcome); });
    });
}

void TitleLookup::choose(int index) {
    if (!choice_)
        return;
    {
        std::lock_guard lock(choice_->mutex);
        // The first answer stands; a later one changes nothing.
        if (!choice_->index)
            choice_->index = index;
    }
    choice_->made.notify_all();
}

void TitleLookup::cancel() {
    if (choice_) {
        {
            // The thread's cancel flag alone would not wake a worker waiting for a choice.
            std::lock_guard lock(choice_->mutex);
            choice_->cancelled = true;
        }
        choice_->made.notify_all();
        choice_.reset();
    }
    thread_.cancel();
}

} // namespace ripper
