/*
 * Measures tracks one after another on a single worker, waiting for files still to come, and
 * answers gains from the meters made so far. `meters_` has one slot per path, at the same index,
 * empty until that track is measured. `mutex_` guards the meters and problems; `paths_` does not
 * change once the worker runs.
 */
#include "ripper/app/LoudnessAnalysis.h"

#include "platform/core/Files.h"

#include <algorithm>
#include <chrono>

#include <sys/resource.h>
#include <unistd.h>

namespace ripper {

LoudnessAnalysis::LoudnessAnalysis(std::vector<std::string> trackPaths, std::function<bool()> stillReading,
                                   std::function<void()> measured)
    : paths_(std::move(trackPaths)), meters_(paths_.size()) {
    worker_ = std::thread([this, stillReading = std::move(stillReading), measured = std::move(measured)] {
        // The encoders come first: the meter takes what processor time they leave, and all of it
        // once they are done.
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10);
        const auto cancelled = [this] { return cancelled_.load(); };
        for (std::size_t i = 0; i < paths_.size() && !cancelled(); ++i) {
            // When reading ends without the file, the loop gives up but `measureTrack` is still
            // called, so its error becomes the track's problem.
            while (!platform::fileExists(paths_[i]) && stillReading() && !cancelled())
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            std::string error;
            // Measured outside the lock, so asking for a gain does not wait for a whole track.
            auto meter = measureTrack(paths_[i], cancelled, &error);
            {
                std::lock_guard lock(mutex_);
                meters_[i] = std::move(meter);
                if (!meters_[i] && !cancelled())
                    problems_.push_back("\u201c" + platform::lastPathComponent(paths_[i]) + "\u201d: " + error);
            }
            // Set before `measured`, so the call after the last track already sees `done()` as
            // true.
            if (i + 1 == paths_.size())
                done_ = true;
            if (!cancelled() && measured)
                measured();
        }
        if (paths_.empty())
            done_ = true;
    });
}

LoudnessAnalysis::~LoudnessAnalysis() {
    // Must come before the join, or the destructor would wait for every remaining track.
    cancelled_ = true;
    if (worker_.joinable())
        worker_.join();
}

std::vector<std::string> LoudnessAnalysis::problems() const {
    std::lock_guard lock(mutex_);
    return problems_;
}

std::optional<Gain> LoudnessAnalysis::trackGain(const std::string& trackPath) const {
    std::lock_guard lock(mutex_);
    const auto found = std::find(paths_.begin(), paths_.end(), trackPath);
    if (found == paths_.end())
        return std::nullopt;
    const auto& meter = meters_[static_cast<std::size_t>(found - paths_.begin())];
    if (!meter)
        return std::nullopt;
    return Gain{meter->loudness(), meter->peak()};
}

// The loudness is worked out from all the meters together, while the peak is the highest of any
// track: 0.5 and 0.9 give 0.9.
Gain LoudnessAnalysis::albumGain() const {
    std::lock_guard lock(mutex_);
    std::vector<const LoudnessMeter*> meters;
    Gain album;
    for (const auto& meter : meters_)
        if (meter) {
            meters.push_back(meter.get());
            album.peak = std::max(album.peak, meter->peak());
        }
    album.loudness = albumLoudness(meters);
    return album;
}

} // namespace ripper
