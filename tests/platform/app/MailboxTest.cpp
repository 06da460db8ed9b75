#include "platform/app/Mailbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

// Runs the event loop until `done` or the time is up.
void runEvents(const std::function<bool()>& done, int milliseconds = 1000) {
    QEventLoop loop;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    tick.start(5);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

TEST(Mailbox, WorkPostedByAWorkerRunsOnTheMailboxsThreadInOrder) {
    platform::Mailbox mailbox(nullptr);
    std::vector<int> seen;
    QThread* ranOn = nullptr;
    std::thread worker([&mailbox, &seen, &ranOn] {
        for (int i = 0; i < 3; ++i) {
            auto written = std::make_shared<int>(i * 10); // written before the post, read after
            mailbox.post([&seen, &ranOn, written] {
                seen.push_back(*written);
                ranOn = QThread::currentThread();
            });
        }
    });
    worker.join();
    EXPECT_TRUE(seen.empty()) << "nothing runs outside the event loop";
    runEvents([&] { return seen.size() == 3; });
    EXPECT_EQ(seen, (std::vector<int>{0, 10, 20}));
    EXPECT_EQ(ranOn, QCoreApplication::instance()->thread());
}

// A worker that may outlive the mailbox's owner posts through an address: once the mailbox is
// gone its work is dropped (and what it holds freed), and so is work still queued when it goes.
TEST(Mailbox, AnAddressDropsWorkOnceTheMailboxIsGone) {
    std::atomic<int> ran{0};
    auto held = std::make_shared<int>(1);
    std::weak_ptr<int> watch = held;
    std::shared_ptr<platform::Mailbox::Address> address;
    {
        platform::Mailbox mailbox(nullptr);
        address = mailbox.address();
        EXPECT_TRUE(address->post([&ran] { ++ran; }));
        runEvents([&] { return ran == 1; });
        EXPECT_EQ(ran, 1);
        EXPECT_TRUE(address->post([&ran] { ++ran; })); // queued, never run: the mailbox goes first
    }
    std::thread late([&] { EXPECT_FALSE(address->post([&ran, held = std::move(held)] { ++ran; })); });
    late.join();
    runEvents([] { return false; }, 200);
    EXPECT_EQ(ran, 1);
    EXPECT_TRUE(watch.expired()) << "the dropped work's captures are freed";
}

} // namespace
