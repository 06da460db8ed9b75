#include "ripper/app/ImageWriting.h"

#include "platform/core/Log.h"

namespace ripper {

void ImageWriting::start(DiscImageInput input, std::string path, std::function<void(bool, const std::string&)> ended) {
    share_ = 0;
    thread_.start([this, input = std::move(input), path = std::move(path),
                   ended = std::move(ended)](const TaskThread::Cancelled& cancelled) {
        std::string error;
        const bool ok = writeDiscImage(
            input, path, [cancelled] { return cancelled->load(); }, [this](double share) { share_ = share; }, &error);
        if (!ok && !*cancelled)
            platform::log("Discwell: the disc image was not written: " + error);
        thread_.finish(cancelled, [ended, ok, error] { ended(ok, error); });
    });
}

} // namespace ripper
