#pragma once

// The job's task that looks the disc's titles up: MusicBrainz and freedb, in the preferences'
// order, on a worker.
//
// Contract: `start` asks on a worker; when freedb offers several matches, `matchesOffered` comes
// on the session's thread and the worker waits for `choose` (or `cancel`); `ended` comes last,
// with what was found. `cancel` does not wait for a worker held by a connect: no report of it
// comes after, and it is joined when the task goes.

#include "ripper/app/TaskThread.h"
#include "ripper/lookup/DiscLookup.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace ripper {

class TitleLookup {
public:
    explicit TitleLookup(platform::Mailbox& mailbox) : thread_(mailbox) {}
    ~TitleLookup() { cancel(); }

    void start(const TableOfContents& toc, const DiscLookupSettings& settings,
               std::function<void(const std::vector<Release>&)> matchesOffered,
               std::function<void(const DiscLookupOutcome&)> ended);
    // The answer to `matchesOffered`: the 0-based index, or -1 for none.
    void choose(int index);
    void cancel();
    bool running() const { return thread_.running(); }

private:
    // What the worker shares with the session: the choice it waits for.
    struct Choice {
        std::mutex mutex;
        std::condition_variable made;
        std::optional<int> index;
        bool cancelled = false;
    };
    std::shared_ptr<Choice> choice_;
    TaskThread thread_;
};

} // namespace ripper
