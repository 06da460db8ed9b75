#include "ripper/app/CoverFetch.h"

#include "platform/core/Files.h"

namespace ripper {

std::string setCoverPath(const std::string& cacheFolder, const std::string& release, int size) {
    return platform::joinPath(cacheFolder, ".set-cover-" + release + "-" + std::to_string(size));
}

void CoverFetch::start(const CoverArtSettings& settings, const std::string& release, const std::string& cacheFolder,
                       std::function<void(const std::optional<CoverImage>&, const platform::Phrase&)> ended) {
    thread_.start([this, settings = CoverArtSettings(settings), release, folder = cacheFolder,
                   ended = std::move(ended)](const TaskThread::Cancelled& cancelled) mutable {
        settings.cancelled = [cancelled] { return cancelled->load(); };
        const std::string path = platform::joinPath(folder, ".cover-" + release + "-" + std::to_string(settings.size));
        // A set's discs share their release's cover: fetched for the first, kept for the others.
        CoverArt art;
        if (const std::string kept = setCoverPath(folder, release, settings.size); platform::fileExists(kept)) {
            art.bytes = platform::readFileStart(kept, 64u << 20);
            art.kind = platform::readFileStart(kept + ".kind", 16);
        }
        if (art.bytes.empty() || art.kind.empty())
            art = fetchFrontCover(settings, release);
        std::optional<CoverImage> image;
        if (!art.bytes.empty()) {
            // Kept in the cache while the job runs: the encoders embed it from there.
            platform::createDirectory(folder);
            if (platform::writeFileAtomically(path + "." + art.kind, art.bytes))
                image = CoverImage{path + "." + art.kind, art.kind, true};
            else
                art.problem =
                    platform::phrase(PHRASE("CoverFetch", "The cover could not be kept in \u201c%1\u201d."), {folder});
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
