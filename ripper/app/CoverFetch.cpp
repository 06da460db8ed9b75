#include "ripper/app/CoverFetch.h"

#include "platform/core/Files.h"

namespace ripper {

void CoverFetch::start(const CoverArtSettings& settings, const std::string& release, const std::string& cacheFolder,
                       std::function<void(const std::optional<CoverImage>&, const std::string&)> ended) {
    thread_.start([this, settings = CoverArtSettings(settings), release, folder = cacheFolder,
                   ended = std::move(ended)](const TaskThread::Cancelled& cancelled) mutable {
        settings.cancelled = [cancelled] { return cancelled->load(); };
        CoverArt art = fetchFrontCover(settings, release);
        std::optional<CoverImage> image;
        if (!art.bytes.empty()) {
            // Kept in the cache while the job runs: the encoders embed it from there.
            platform::createDirectory(folder);
            const std::string path =
                platform::joinPath(folder, ".cover-" + release + "-" + std::to_string(settings.size) + "." + art.kind);
            if (platform::writeFileAtomically(path, art.bytes))
                image = CoverImage{path, art.kind, true};
            else
                art.problem = "The cover could not be kept in \u201c" + folder + "\u201d.";
        }
        thread_.finish(
            cancelled, [ended, image, problem = art.problem] { ended(image, problem); },
            [image] { // a stop ended the job: what came is not used
                if (image)
                    platform::removePath(image->path);
            });
    });
}

} // namespace ripper
