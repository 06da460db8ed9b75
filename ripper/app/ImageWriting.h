#pragma once

// The job's task that writes the disc image: once every track is read, the disc's audio goes into
// one FLAC file with its cue sheet embedded, on a worker; `ended` comes on the session's thread.

#include "ripper/app/TaskThread.h"
#include "ripper/job/DiscImage.h"

#include <atomic>
#include <functional>
#include <string>

namespace ripper {

class ImageWriting {
public:
    explicit ImageWriting(platform::Mailbox& mailbox) : thread_(mailbox) {}
    // `ended(ok, why)`: why it could not be written, in a sentence (nothing is left then);
    // `progressed` at each hundredth of the way.
    void start(DiscImageInput input, std::string path, std::function<void(bool, const platform::Phrase&)> ended,
               std::function<void()> progressed);
    // Ends the writing and waits for its worker (within one piece of audio); a half-written image
    // is removed.
    void stop() { thread_.stop(); }
    bool running() const { return thread_.running(); }
    // How far the writing is, 0 to 1.
    double share() const { return share_; }

private:
    TaskThread thread_;
    std::atomic<double> share_{0};
};

} // namespace ripper
