/*
 * Reads a job's track files one after another on a worker thread, and hands each through one pass
 * that feeds a loudness meter, the AccurateRip sums and the disc-wide CTDB checksums. The worker
 * gathers a track's values in locals and moves them into `results_` under `mutex_`, which the
 * getters take too, so a getter sees a track whole or not at all. `ctdb_` covers the entire disc
 * and is dropped at the first track that does not fit. `done_` is set before the last `analysed`
 * call, so that call finds the analysis done.
 */
#include "ripper/app/TrackAnalysis.h"

#include "platform/core/Files.h"
#include "ripper/job/DeEmphasis.h"

#include <algorithm>
#include <bit>
#include <chrono>

#include <sys/resource.h>
#include <unistd.h>

namespace ripper {

TrackAnalysis::TrackAnalysis(std::vector<Track> tracks, bool measure, std::vector<std::int64_t> discFrames,
                             std::function<bool()> stillReading, std::function<void()> analysed)
    : tracks_(std::move(tracks)), results_(tracks_.size()) {
    if (!discFrames.empty())
        ctdb_ = std::make_shared<CtdbChecksums>(discFrames);
    // Started last, once every member the worker uses has been built. `tracks_` does not change
    // from here on, so the worker reads it without the lock.
    worker_ = std::thread([this, measure, discFrames = std::move(discFrames), stillReading = std::move(stillReading),
                           analysed = std::move(analysed)] {
        std::size_t discTrack = 0; // the next of the disc's tracks the CTDB checksums take
        std::vector<std::uint8_t> littleEndian;
        // The encoders come first: the worker takes what processor time they leave, and all of it
        // once they are done.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        const auto cancelled = [this] { return cancelled_.load(); };
        for (std::size_t i = 0; i < tracks_.size() && !cancelled(); ++i) {
            const Track& track = tracks_[i];
            // The file's appearance counts as the sign that it is whole, so it must be put at its
            // path complete. When the reading ends without it, the loop falls through and the
            // failed read below is noted as a problem.
            while (!platform::fileExists(track.path) && stillReading() && !cancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::unique_ptr<LoudnessMeter> meter;
            std::optional<AccurateRipSummer> summer;
            CtdbChecksums* ctdb = nullptr;
            const auto sumFrames = [&](const PcmLayout& layout) -> FrameSink {
                // The databases know CD audio only: 16-bit stereo at 44.1 kHz.
                if (!track.checksums || layout.channels != 2 || layout.rate != 44100)
                    return {};
                // A 16-bit stereo frame is 4 bytes. With 40 bytes of data and a lead-in of 3 there
                // are 10 frames, of which 7 are summed; the minimum keeps the subtraction from
                // wrapping when the lead-in is longer than the file.
                const std::uint64_t lead = std::min<std::uint64_t>(track.leadIn, layout.dataBytes / 4);
                const std::uint64_t frames = layout.dataBytes / 4 - lead;
                summer.emplace(frames, track.firstOnDisc, track.lastOnDisc);
                {
                    std::lock_guard lock(mutex_);
                    // The disc's checksums need each track whole, in order, as long as the disc says.
                    if (ctdb_ && discTrack < discFrames.size() &&
                        discFrames[discTrack] == static_cast<std::int64_t>(frames))
                        ctdb = ctdb_.get();
                    else
                        ctdb_.reset();
                    ++discTrack;
                }
                // The summer swaps bytes when the file's order is not the processor's.
                const bool swapped = layout.bigEndian != (std::endian::native == std::endian::big);
                return [&summer, ctdb, &littleEndian, swapped, bigEndian = layout.bigEndian,
                        skip = lead](const std::int16_t* frames, std::size_t count) mutable {
                    // The lead-in may span several blocks. With `skip` 3 and blocks of 4 frames,
                    // the first call passes over 3 and sums 1, starting at sample 6; later calls
                    // skip nothing.
                    const auto passed = static_cast<std::size_t>(std::min<std::uint64_t>(skip, count));
                    skip -= passed;
                    if (passed >= count)
                        return;
                    summer->add(frames + 2 * passed, count - passed, swapped);
                    if (!ctdb)
                        return;
                    // The database's CRCs are of the little-endian bytes, as a WAV file holds them.
                    const auto* bytes = reinterpret_cast<const std::uint8_t*>(frames + 2 * passed);
                    if (bigEndian) {
                        littleEndian.assign(bytes, bytes + (count - passed) * 4);
                        for (std::size_t b = 0; b < littleEndian.size(); b += 2)
                            std::swap(littleEndian[b], littleEndian[b + 1]);
                        bytes = littleEndian.data();
                    }
                    ctdb->add(bytes, count - passed);
                };
            };
            platform::Phrase error;
            const bool read = (measure || track.checksums) &&
                              readTrack(track.path, measure ? &meter : nullptr, sumFrames, cancelled, &error);
            {
                std::lock_guard lock(mutex_);
                // `read` is also false when neither loudness nor checksums were asked, or on
                // cancelling; neither is a problem to report.
                if (read) {
                    results_[i].meter = std::move(meter);
                    if (summer)
                        results_[i].sums = summer->sums();
                } else if (!cancelled() && (measure || track.checksums)) {
                    problems_.push_back({FileProblem::Kind::TrackNotRead, track.path, error});
                }
                if (track.checksums && (!read || !summer)) // not read whole, or no CD audio
                    ctdb_.reset();
            }
            if (!track.deEmphasisedCopy.empty() && !cancelled() &&
                !writeDeEmphasised(track.path, track.deEmphasisedCopy, cancelled, &error) && !cancelled()) {
                std::lock_guard lock(mutex_);
                problems_.push_back({FileProblem::Kind::NotWritten, track.deEmphasisedCopy, error});
            }
            // The callback runs without `mutex_` held, so it may call the getters, which lock it.
            // An empty track list never gets here: it is done without a callback.
            if (i + 1 == tracks_.size())
                done_ = true;
            if (!cancelled() && analysed)
                analysed();
        }
        if (tracks_.empty())
            done_ = true;
    });
}

TrackAnalysis::~TrackAnalysis() {
    // The flag must be set before joining, as it ends the wait for a missing file and the loop
    // over the tracks.
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

std::vector<FileProblem> TrackAnalysis::problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

std::optional<std::size_t> TrackAnalysis::indexOf(const std::string& trackPath) const {
    const auto found =
        std::find_if(tracks_.begin(), tracks_.end(), [&](const Track& t) { return t.path == trackPath; });
    if (found == tracks_.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - tracks_.begin());
}

std::optional<Gain> TrackAnalysis::trackGain(const std::string& trackPath) const {
    std::lock_guard lock(mutex_);
    const auto i = indexOf(trackPath);
    if (!i || !results_[*i].meter)
        return std::nullopt;
    return Gain{results_[*i].meter->loudness(), results_[*i].meter->peak()};
}

std::shared_ptr<const CtdbChecksums> TrackAnalysis::ctdbChecksums() const {
    std::lock_guard lock(mutex_);
    // Until `done_` the worker may still be adding to the object, so it is not handed out earlier.
    return done_ && ctdb_ && ctdb_->complete() ? ctdb_ : nullptr;
}

std::optional<AccurateRipSums> TrackAnalysis::checksums(const std::string& trackPath) const {
    std::lock_guard lock(mutex_);
    const auto i = indexOf(trackPath);
    return i ? results_[*i].sums : std::nullopt;
}

// Covers the tracks metered so far; it is the whole album's gain only once the analysis is done.
Gain TrackAnalysis::albumGain() const {
    std::lock_guard lock(mutex_);
    std::vector<const LoudnessMeter*> meters;
    Gain album;
    for (const auto& result : results_)
        if (result.meter) {
            meters.push_back(result.meter.get());
            album.peak = std::max(album.peak, result.meter->peak());
        }
    album.loudness = albumLoudness(meters);
    return album;
}

} // namespace ripper
