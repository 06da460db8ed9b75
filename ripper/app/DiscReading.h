#pragma once

// The job's first task: a drive or a disc image read into a CD folder in the cache.
//
// Contract: `start` reads on a worker; every report comes on the session's thread, in this order:
// `tableKnown` once the table of contents is read (the folder and the audio tracks' names, the
// hidden ones left out), `progressed` as a track's audio comes, `trackRead` as each track is
// whole, and `ended` last (ok, or cancelled, or failed with the reading's error). A new `start`
// or `cancel` passes over what the reading before still reports.

#include "ripper/app/TaskThread.h"
#include "ripper/source/CdFolder.h"

#include <functional>
#include <string>
#include <vector>

namespace ripper {

class DiscReading {
public:
    struct Reports {
        std::function<void(const std::string& folder, const std::vector<std::string>& tracks)> tableKnown;
        std::function<void(const std::string& track, double fraction)> progressed;
        std::function<void(const std::string& track)> trackRead;
        std::function<void(bool ok, bool cancelled, const platform::Phrase& error)> ended;
    };

    explicit DiscReading(platform::Mailbox& mailbox) : thread_(mailbox) {}

    // `bytesPerSecond` > 0 reads no faster than that (a drive's pace, for an image).
    void start(const std::string& deviceOrImage, const std::string& cacheFolder, double bytesPerSecond,
               const CdReading& reading, Reports reports);
    // Ends the reading and waits for it (a track's read ends within a sector or two). No report of
    // it comes after this; true when one was going.
    bool cancel();
    bool running() const { return thread_.running(); }

private:
    TaskThread thread_;
};

// The names a user sees among a CD folder's: the hidden ones left out.
std::vector<std::string> visibleTracks(const std::vector<std::string>& names);

} // namespace ripper
