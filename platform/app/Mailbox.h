#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include <functional>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace platform {

// Work handed from a worker thread to the thread the mailbox lives on (a window's), to run in
// its event loop. What the worker wrote before posting is visible to the work: Qt's event queue
// guarantees it, and under the thread sanitizer, which cannot see inside Qt, each hand-over is
// announced to it as well. Work still queued when the mailbox goes is dropped with it.
class Mailbox : public QObject {
public:
    explicit Mailbox(QObject* parent) : QObject(parent) {}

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
