#pragma once

// The job's task that fetches the album's front cover from the Cover Art Archive, by the
// release's MusicBrainz id, into the cache, where the encoders embed it from.
//
// Contract: `start` fetches on a worker; `ended` comes on the session's thread with the image
// kept in the cache, or none and why. `cancel` does not wait: no report comes after it, and an
// image that came meanwhile is removed.

#include "ripper/app/TaskThread.h"
#include "ripper/lookup/CoverArt.h"

#include <functional>
#include <optional>
#include <string>

namespace ripper {

// The album's front cover while a job uses it: an image the user chose, or one fetched.
struct CoverImage {
    std::string path;
    std::string kind;     // "jpeg", "png", "gif"
    bool fetched = false; // kept in the cache for the job only
};

// Where a set's cover is kept in the cache for its other discs: the release's, in the size asked.
std::string setCoverPath(const std::string& cacheFolder, const std::string& release, int size);

class CoverFetch {
public:
    // A cover kept for the release's set (see setCoverPath) is taken from there, not fetched.
    explicit CoverFetch(platform::Mailbox& mailbox) : thread_(mailbox) {}

    void start(const CoverArtSettings& settings, const std::string& release, const std::string& cacheFolder,
               std::function<void(const std::optional<CoverImage>& image, const platform::Phrase& problem)> ended);
    void cancel() { thread_.cancel(); }
    bool running() const { return thread_.running(); }

private:
    TaskThread thread_;
};

} // namespace ripper
