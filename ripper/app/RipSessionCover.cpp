// The session's cover: an image the user chose or removed, and the release's front cover from
// the Cover Art Archive, fetched as soon as the titles are found or when the job needs it.
#include "ripper/app/RipSession.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "ripper/lookup/MusicBrainz.h"

namespace ripper {

std::optional<RipSession::CoverRefusal> RipSession::setCoverImage(const std::string& path) {
    if (isRunning())
        return CoverRefusal::JobRunning;
    const auto kind = imageKind(platform::readFileStart(path, 16));
    if (!kind)
        return CoverRefusal::NotAnImage;
    if (platform::fileSize(path) > maxCoverBytes)
        return CoverRefusal::TooLarge;
    droppedCover_ = CoverImage{path, *kind, false};
    coverRemoved_ = false;
    emit coverChanged(QString::fromStdString(path));
    return std::nullopt;
}

void RipSession::removeCoverImage() {
    if (isRunning())
        return;
    // No cover for this source's jobs: neither the one chosen nor the archive's.
    droppedCover_.reset();
    forgetFoundCover();
    coverRemoved_ = true;
    emit coverChanged(QString());
}

CoverArtSettings RipSession::coverSettings() const {
    CoverArtSettings settings;
    settings.server = preferences_.coverArtServer;
    settings.size = preferences_.coverArtSize;
    settings.userAgent = musicBrainzUserAgent(preferences_.emailAddress);
    settings.timeout = std::min<std::chrono::milliseconds>(lookupTimeout_, std::chrono::seconds(15));
    return settings;
}

// The release's cover, fetched as soon as its titles are found, to be shown before the job.
void RipSession::fetchCoverEarly(const std::string& release) {
    if (preferences_.coverArt == CoverArtMode::None || droppedCover_ || coverRemoved_ || release.empty())
        return;
    coverFetch_->start(coverSettings(), release, cacheFolder_,
                       [this, release](const std::optional<CoverImage>& image, const platform::Phrase& problem) {
                           if (!problem.empty())
                               platform::log("Discwell: no cover art yet: " + problem.text());
                           if (image && isRunning()) { // a job began meanwhile, and fetches its own
                               platform::removePath(image->path);
                               return;
                           }
                           if (!image)
                               return;
                           foundCover_ = image;
                           foundCoverRelease_ = release;
                           emit coverChanged(QString::fromStdString(image->path));
                       });
}

void RipSession::forgetFoundCover() {
    if (foundCover_ && (!cover_ || cover_->path != foundCover_->path))
        platform::removePath(foundCover_->path);
    foundCover_.reset();
    foundCoverRelease_.clear();
}

void RipSession::startEncoding(std::optional<AlbumEntry> album) {
    cover_ = droppedCover_;
    // The cover fetched before the job, for this release.
    if (!cover_ && !coverRemoved_ && foundCover_ && album && album->ids.release == foundCoverRelease_)
        cover_ = foundCover_;
    const bool wanted = preferences_.coverArt != CoverArtMode::None && !coverRemoved_;
    if (!wanted || cover_ || !album || album->ids.release.empty()) {
        planAndRun(std::move(album));
        return;
    }
    // The release's front cover first (the files embed it); the disc's reading goes on meanwhile.
    setState(State::Encoding);
    const std::string release = album->ids.release;
    coverFetch_->start(coverSettings(), release, cacheFolder_,
                       [this, album = std::move(album)](const std::optional<CoverImage>& image,
                                                        const platform::Phrase& problem) mutable {
                           cover_ = image;
                           if (!problem.empty()) {
                               notes_.push_back({JobNote::Kind::NoCover, problem});
                               platform::log("Discwell: no cover art: " + problem.text());
                           }
                           if (cover_)
                               emit coverChanged(QString::fromStdString(cover_->path));
                           planAndRun(std::move(album));
                       });
}

} // namespace ripper
