/*
 * Fetches a release's front cover over HTTP and accepts it only when its first bytes are those of
 * a known image format. fetchFrontCover checks the id, builds the address, then sorts the response
 * into cancelled, failed with a phrase for the user, or an image with its kind. Failures come back
 * in the result's fields, not as exceptions thrown here.
 */
#include "ripper/lookup/CoverArt.h"
#include "ripper/lookup/ServiceReach.h"

#include "platform/core/Url.h"

namespace ripper {

// Only the signature is looked at, so an image cut short after it still gets its kind. The result
// is the text coverFileName takes.
std::optional<std::string> imageKind(const std::string& bytes) {
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xFF\xD8\xFF") == 0)
        return "jpeg";
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1A\n") == 0)
        return "png";
    if (bytes.size() >= 6 && (bytes.compare(0, 6, "GIF87a") == 0 || bytes.compare(0, 6, "GIF89a") == 0))
        return "gif";
    return std::nullopt;
}

std::string coverFileName(const std::string& kind) { return kind == "jpeg" ? "cover.jpg" : "cover." + kind; }

std::string coverArtAddress(const CoverArtSettings& settings, const std::string& releaseId) {
    std::string base = settings.server;
    // A server given with a closing "/" would otherwise put two slashes before "release".
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/release/" + releaseId + "/front-" + std::to_string(settings.size);
}

CoverArt fetchFrontCover(const CoverArtSettings& settings, const std::string& releaseId) {
    // bytes and kind are filled only at the very end, so an early return carries no image. A
    // cancelled fetch leaves `problem` empty as well: callers must look at `cancelled` to tell it
    // from the rest.
    CoverArt art;
    // An id is letters, digits and dashes: nothing that changes the address's meaning.
    if (releaseId.empty() || releaseId.find_first_not_of("0123456789abcdefABCDEF-") != std::string::npos) {
        art.problem = platform::phrase(PHRASE("CoverArt", "The release has no MusicBrainz id to find its cover by."));
        return art;
    }
    const auto response = platform::fetch(serviceRequest(coverArtAddress(settings, releaseId), settings.userAgent,
                                                         settings.timeout, maxCoverBytes, settings.cancelled));
    if (response.cancelled) {
        art.cancelled = true;
        return art;
    }
    if (response.tooLarge) {
        // The limit is 8u << 20 bytes, so shifting back by 20 puts 8 in the message.
        art.problem = platform::phrase(PHRASE("CoverArt", "The cover image is larger than %1 MB, so it is left out."),
                                       {std::to_string(maxCoverBytes >> 20)});
        return art;
    }
    if (!response.answered) {
        art.problem = unreachedService(platform::phrase(PHRASE("CoverArt", "The Cover Art Archive")), response);
        return art;
    }
    if (response.status == 404) {
        art.problem =
            platform::phrase(PHRASE("CoverArt", "The Cover Art Archive has no front cover for this release."));
        return art;
    }
    if (response.status != 200) {
        art.problem = platform::phrase(PHRASE("CoverArt", "The Cover Art Archive answered with HTTP status %1."),
                                       {std::to_string(response.status)});
        return art;
    }
    // A status of 200 may still bring an HTML page, so the bytes themselves decide.
    const auto kind = imageKind(response.body);
    if (!kind) {
        art.problem =
            platform::phrase(PHRASE("CoverArt", "The Cover Art Archive sent something that is not an image."));
        return art;
    }
    art.bytes = response.body;
    art.kind = *kind;
    return art;
}

} // namespace ripper
