#pragma once

#include "platform/core/Phrase.h"
#include <chrono>
#include <functional>
#include <optional>
#include <string>

// The album's front cover: from the Cover Art Archive by MusicBrainz's release id, or an image
// the user chose. Only JPEG, PNG and GIF are taken (what tags and players know).

namespace ripper {

// "jpeg", "png" or "gif" by the image's first bytes; none for anything else (an HTML page).
std::optional<std::string> imageKind(const std::string& bytes);
// The file name an album folder keeps it under: "cover.jpg", "cover.png", "cover.gif".
std::string coverFileName(const std::string& kind);

// An image larger than this is not taken: the archive's thumbnails are far smaller.
inline constexpr std::size_t maxCoverBytes = 8u << 20;

struct CoverArtSettings {
    std::string server = "https://coverartarchive.org";
    int size = 500; // 250, 500 or 1200: the archive's thumbnail sizes
    std::string userAgent;
    std::chrono::milliseconds timeout{15000};
    std::function<bool()> cancelled;
};

// "<server>/release/<id>/front-<size>".
std::string coverArtAddress(const CoverArtSettings& settings, const std::string& releaseId);

struct CoverArt {
    std::string bytes; // the image, when there is one
    std::string kind;
    platform::Phrase problem; // why there is none (empty when there is one)
    bool cancelled = false;
};

// The release's front image, following the archive's redirect to where it is kept.
CoverArt fetchFrontCover(const CoverArtSettings& settings, const std::string& releaseId);

} // namespace ripper
