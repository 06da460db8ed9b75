/*
 * Runs the offset search on a worker thread and posts its progress and result through the mailbox,
 * which emits them as signals. Each search gets its own cancel flag, shared with the worker. The
 * joinable thread marks a search as running until its posted end joins it.
 */
#include "ripper/app/OffsetFinder.h"

#include "platform/app/Mailbox.h"

namespace ripper {

OffsetFinder::OffsetFinder(QObject* parent) : QObject(parent), mailbox_(new platform::Mailbox(this)) {}

OffsetFinder::~OffsetFinder() {
    if (cancel_)
        *cancel_ = true;
    if (worker_.joinable())
        worker_.join();
}

bool OffsetFinder::start(const std::string& deviceOrImage, AccurateRipSettings settings) {
    if (isRunning())
        return false;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    cancel_ = cancel;
    settings.cancelled = [cancel] { return cancel->load(); };
    worker_ = std::thread([this, deviceOrImage, settings, cancel] {
        int shown = -1;
        const DriveOffsetSearch search = findDriveOffset(deviceOrImage, settings, [&](double fraction) {
            // One report per whole percent: 0.251 and 0.259 both give 25, so the second posts
            // nothing.
            if (const int percent = static_cast<int>(100 * fraction); percent != shown) {
                shown = percent;
                mailbox_->post([this, fraction] { emit progressed(fraction); });
            }
            return !cancel->load();
        });
        mailbox_->post([this, search] {
            // Joined before the signal, so a slot on `finished` can start another search.
            if (worker_.joinable())
                worker_.join();
            emit finished(search);
        });
    });
    return true;
}

void OffsetFinder::cancel() {
    if (cancel_)
        *cancel_ = true;
}

} // namespace ripper
