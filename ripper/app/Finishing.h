#pragma once

// The job's last task: once every encoder run is kept, what comes after the encoders goes into
// the album folders: the gains and what lame cannot write into the files' tags (each edit
// rewrites a tag, never the audio), the cover beside the files, and each album folder's cue
// sheet and log.
//
// Contract: the session makes a `FinishingWork` of what its tasks know (`ripDocuments` makes the
// cue sheets and logs); `start` writes it on a worker; `ended` comes on the session's thread with
// what could not be written and what the reading's record warns of. `stop` waits for the worker.

#include "ripper/app/JobReport.h"
#include "ripper/app/TaskThread.h"
#include "ripper/job/CueSheet.h"
#include "ripper/job/RipJob.h"
#include "ripper/job/RipLog.h"
#include "ripper/job/TagEditing.h"
#include "ripper/lookup/TableOfContents.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// An album folder's cue sheet and log, as far as the session knows them; how the tracks were read
// is the CD folder's, read on the worker that writes them.
struct RipDocuments {
    std::string folder;
    std::string name; // of the sheet and the log, without their extensions
    CueSheet sheet;
    RipLogInput log;
};

// What the cue sheets and logs are made of.
struct RipDocumentsInput {
    const TableOfContents* toc = nullptr;
    const RipJob* job = nullptr;
    std::vector<std::string> tracks;                  // the job's, by their names in the CD folder
    std::function<std::string(std::size_t run)> kept; // where a run's output was kept ("" when it was not)
    std::function<TrackVerdict(const std::string& track)> verdict;
    std::function<std::optional<AccurateRipSums>(const std::string& track)> sums; // its AccurateRip checksums
    std::optional<AccurateRipLookup> accurateRip;                                 // none: verification is off
    std::optional<CtdbLookup> ctdb;                                               // none: not asked
    std::string ctdbToc;
    std::vector<std::uint32_t> ctdbCrcs; // each of the disc's tracks' CTDB CRC, when the whole disc was read
    std::string musicBrainzDiscId, year, genre;
};
// One per album folder that has files of the disc's tracks.
std::vector<RipDocuments> ripDocuments(const RipDocumentsInput& input);

// An album folder's playlist: its files in track order, with their lengths and titles.
struct Playlist {
    struct Entry {
        long seconds = 0;
        std::string title; // "Artist - Title"
        std::string file;  // beside the playlist
    };
    std::string path;
    std::vector<Entry> entries;
};
// The playlist's text (UTF-8, extended M3U).
std::string playlistText(const Playlist& playlist);

struct FinishingWork {
    struct Edit {
        std::string path;
        AudioFormat format;
        FinishingTags tags;
    };
    std::vector<Edit> edits;
    std::string cover;                    // the cover image, copied to each of `coverCopies`
    std::vector<std::string> coverCopies; // where it goes beside the files
    std::vector<RipDocuments> documents;
    std::vector<Playlist> playlists;
    std::string cdFolder;              // whose reading record the logs tell
    std::vector<FileProblem> problems; // known before it starts (the tracks the analysis could not read)
};

class Finishing {
public:
    explicit Finishing(platform::Mailbox& mailbox) : thread_(mailbox) {}

    void
    start(FinishingWork work,
          std::function<void(const std::vector<FileProblem>& problems, const std::vector<JobNote>& warnings)> ended);
    void stop() { thread_.stop(); }
    bool running() const { return thread_.running(); }

private:
    TaskThread thread_;
};

} // namespace ripper
