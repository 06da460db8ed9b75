#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>
#include <memory>
#include <mutex>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace platform {

// The one way work reaches the thread a mailbox lives on (a window's, or a command's event loop)
// from a worker thread: the worker posts, the work runs in that thread's event loop.
//
// Contract: what the worker wrote before posting is visible to the work (Qt's event queue
// guarantees it, and under the thread sanitizer, which cannot see inside Qt, each hand-over is
// announced to it as well). Work still queued when the mailbox goes is dropped with it. post()
// itself needs the mailbox alive: a worker that is joined before its owner goes may hold the
// mailbox; a worker that may outlive it (a detached fetch) holds an address() instead, whose
// posts are dropped once the mailbox is gone.
class Mailbox : public QObject {
public:
    explicit Mailbox(QObject* parent) : QObject(parent), address_(std::make_shared<Address>(this)) {}
    ~Mailbox() override { address_->close(); }

    // A handle that outlives the mailbox safely; safe from any thread.
    class Address {
    public:
        explicit Address(Mailbox* mailbox) : mailbox_(mailbox) {}
        // False, and the work dropped, when the mailbox is gone.
        bool post(std::function<void()> work) {
            std::lock_guard lock(mutex_);
            if (!mailbox_)
                return false;
            mailbox_->post(std::move(work));
            return true;
        }
        void close() {
            std::lock_guard lock(mutex_);
            mailbox_ = nullptr;
        }

    private:
        std::mutex mutex_;
        Mailbox* mailbox_;
    };
    std::shared_ptr<Address> address() const { return address_; }

    // Safe from any thread.
    void post(std::function<void()> work) {
        auto* letter = new Letter(std::move(work));
#if defined(__SANITIZE_THREAD__)
        __tsan_release(letter); // the letter is written whole before Qt hands it over
#endif
        QCoreApplication::postEvent(this, letter);
    }

protected:
    bool event(QEvent* event) override {
        if (event->type() != Letter::kind())
            return QObject::event(event);
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(event);
#endif
        static_cast<Letter*>(event)->work();
        return true;
    }

private:
    std::shared_ptr<Address> address_;

    struct Letter : QEvent {
        explicit Letter(std::function<void()> w) : QEvent(kind()), work(std::move(w)) {}
        static QEvent::Type kind() {
            static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
            return type;
        }
        std::function<void()> work;
    };
};

} // namespace platform
