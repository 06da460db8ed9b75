#pragma once

#include "platform/app/Mailbox.h"

#include <atomic>
#include <functional>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace ripper {

// The worker thread of one of a job's tasks, with the flag that cancels it. The worker hands its
// reports to the session's thread through the mailbox; once it was cancelled they are passed
// over. A worker that a stop does not wait for (one held by a connect) is joined when the task
// goes.
class TaskThread {
public:
    using Cancelled = std::shared_ptr<std::atomic<bool>>;

    explicit TaskThread(platform::Mailbox& mailbox) : mailbox_(mailbox) {}
    ~TaskThread() {
        cancel();
        for (auto& worker : parked_)
            worker.join();
    }
    TaskThread(const TaskThread&) = delete;
    TaskThread& operator=(const TaskThread&) = delete;

    // Runs `work(cancelled)` on a new worker, the one before cancelled first.
    template <class Work> void start(Work work) {
        cancel();
        auto cancelled = std::make_shared<std::atomic<bool>>(false);
        cancelled_ = cancelled;
        worker_ = std::thread([cancelled, work = std::move(work)]() mutable { work(cancelled); });
    }
    // From the worker: `report` runs on the session's thread unless the worker was cancelled.
    void post(const Cancelled& cancelled, std::function<void()> report) {
        mailbox_.post([cancelled, report = std::move(report)] {
            if (!*cancelled)
                report();
        });
    }
    // From the worker, as its last act: the worker is joined, then `report` runs as `post`'s does;
    // `passedOver`, when the worker was cancelled, runs instead.
    void finish(const Cancelled& cancelled, std::function<void()> report, std::function<void()> passedOver = {}) {
        mailbox_.post([this, cancelled, report = std::move(report), passedOver = std::move(passedOver)] {
            if (*cancelled) {
                if (passedOver)
                    passedOver();
                return;
            }
            if (worker_.joinable())
                worker_.join();
            report();
        });
    }
    // Tells the worker to end and does not wait for it.
    void cancel() {
        if (cancelled_)
            *cancelled_ = true;
        cancelled_.reset();
        if (worker_.joinable())
            parked_.push_back(std::move(worker_));
    }
    // Tells the worker to end and waits for it.
    void stop() {
        if (cancelled_)
            *cancelled_ = true;
        cancelled_.reset();
        if (worker_.joinable())
            worker_.join();
    }
    // A worker is going (or has ended without its last words handled yet).
    bool running() const { return worker_.joinable(); }

private:
    platform::Mailbox& mailbox_;
    std::thread worker_;
    Cancelled cancelled_;
    std::vector<std::thread> parked_;
};

} // namespace ripper
