#pragma once

#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

#if defined(__SANITIZE_THREAD__)
extern "C" void __tsan_acquire(void* address);
extern "C" void __tsan_release(void* address);
#endif

namespace platform {

// Runs `work` on the thread of `context` (its event loop), from any thread. What the caller
// wrote before posting is visible to `work`: Qt's event queue guarantees it, and under the
// thread sanitizer, which cannot see inside Qt, the hand-over is announced to it as well.
inline void postToThread(QObject* context, std::function<void()> work) {
    auto handed = std::make_shared<std::function<void()>>(std::move(work));
#if defined(__SANITIZE_THREAD__)
    __tsan_release(handed.get());
#endif
    QMetaObject::invokeMethod(
        context,
        [handed] {
#if defined(__SANITIZE_THREAD__)
            __tsan_acquire(handed.get());
#endif
            (*handed)();
        },
        Qt::QueuedConnection);
}

} // namespace platform
