#pragma once

#include "ripper/job/Loudness.h"
#include "ripper/job/TagEditing.h"
#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/CtdbChecksums.h"

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace ripper {

// What a job learns from its tracks' audio beside the encoders, on a worker thread reading each
// track file once as soon as it is whole (a disc still being read brings them one by one), in
// order: their loudness for the gains, and their AccurateRip checksums; and a pre-emphasised
// track's de-emphasised copy, when asked. A track that never comes
// (the reading ended without it) or cannot be read has neither.
class TrackAnalysis {
public:
    struct Track {
        std::string path;
        bool checksums = false; // AccurateRip's, of a track of a disc
        bool firstOnDisc = false, lastOnDisc = false;
        std::uint64_t leadIn = 0; // frames at the file's start that are no part of the disc's track
        // Where its de-emphasised copy goes, for the encoders ("" for none): a pre-emphasised
        // track's audio with the emphasis undone.
        std::string deEmphasisedCopy;
    };
    // `measure`: the tracks' loudness. `discFrames`: each of the disc's audio tracks' length in
    // frames, when the tracks with `checksums` are the whole disc in order: their CUETools database
    // checksums are taken too. `stillReading` says whether missing tracks may yet come; `analysed`
    // is told (on the worker) after each track.
    TrackAnalysis(std::vector<Track> tracks, bool measure, std::vector<std::int64_t> discFrames,
                  std::function<bool()> stillReading, std::function<void()> analysed);
    // Cancels and waits for the worker (it ends within one block of reading).
    ~TrackAnalysis();
    TrackAnalysis(const TrackAnalysis&) = delete;
    TrackAnalysis& operator=(const TrackAnalysis&) = delete;

    bool done() const { return done_; }
    // Once done: why a track could not be read.
    std::vector<FileProblem> problems() const;
    // The track's and the album's gains; none for a track without a meter.
    std::optional<Gain> trackGain(const std::string& trackPath) const;
    Gain albumGain() const;
    // The track's AccurateRip checksums, once it was read whole.
    std::optional<AccurateRipSums> checksums(const std::string& trackPath) const;
    // Once done: the whole disc's CUETools database checksums; none when they were not asked, a
    // track could not be read, or a track's file is not as long as the disc says.
    std::shared_ptr<const CtdbChecksums> ctdbChecksums() const;

private:
    struct Result {
        std::shared_ptr<LoudnessMeter> meter;
        std::optional<AccurateRipSums> sums;
    };
    std::optional<std::size_t> indexOf(const std::string& trackPath) const;

    std::vector<Track> tracks_;
    std::vector<Result> results_;
    std::vector<FileProblem> problems_;
    std::shared_ptr<CtdbChecksums> ctdb_; // dropped once a track does not fit it
    mutable std::mutex mutex_;
    std::atomic<bool> cancelled_{false}, done_{false};
    std::thread worker_;
};

} // namespace ripper
