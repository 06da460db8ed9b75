#pragma once

#include "ripper/source/DriveOffset.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace platform {
class Mailbox;
}

namespace ripper {

// Looks for a drive's read offset on a worker thread, for a window that must not wait on the
// drive or the network; its reports come on the thread it lives on.
class OffsetFinder : public QObject {
    Q_OBJECT
public:
    explicit OffsetFinder(QObject* parent = nullptr);
    // Cancels a search still going and waits for its worker (it ends within a sector's reading
    // or the database's time limit).
    ~OffsetFinder() override;

    // False while a search is going.
    bool start(const std::string& deviceOrImage, AccurateRipSettings settings);
    // The search ends soon after, `finished` telling it was cancelled.
    void cancel();
    bool isRunning() const { return worker_.joinable(); }

signals:
    void progressed(double fraction); // of the tracks to be read
    void finished(const ripper::DriveOffsetSearch& search);

private:
    platform::Mailbox* mailbox_;
    std::shared_ptr<std::atomic<bool>> cancel_;
    std::thread worker_;
};

} // namespace ripper
