/*
 * Writes one disc image on a worker thread and reports back through the task thread: the share
 * done goes into an atomic that `share()` can read meanwhile, while `progressed` and `ended` are
 * posted with the run's cancel flag.
 */
#include "ripper/app/ImageWriting.h"

#include "platform/core/Log.h"

namespace ripper {

void ImageWriting::start(DiscImageInput input, std::string path,
                         std::function<void(bool, const platform::Phrase&)> ended, std::function<void()> progressed) {
    share_ = 0;
    thread_.start([this, input = std::move(input), path = std::move(path), ended = std::move(ended),
                   progressed = std::move(progressed)](const TaskThread::Cancelled& cancelled) {
        platform::Phrase error;
        int told = 0; // hundredths
        const auto share = [&](double done) {
            share_ = done;
            // Posts only when the whole hundredth rises: from 0.304 to 0.309 `told` stays 30, and
            // 0.312 posts once.
            if (static_cast<int>(done * 100) > told) {
                told = static_cast<int>(done * 100);
                thread_.post(cancelled, progressed);
            }
        };
        const bool ok = writeDiscImage(
            input, path, [cancelled] { return cancelled->load(); }, share, &error);
        if (!ok && !*cancelled)
            platform::log("Discwell: the disc image was not written: " + error.text());
        thread_.finish(cancelled, [ended, ok, error] { ended(ok, error); });
    });
}

} // namespace ripper
