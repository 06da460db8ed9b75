// The session's reports: each track's state while a job runs and as it left it, AccurateRip's
// verdicts, and the job's end as a value.
#include "ripper/app/RipSession.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "ripper/app/JobRunner.h"
#include "ripper/app/TrackAnalysis.h"

#include <algorithm>
#include <filesystem>

namespace ripper {

// Turns what the runner, the analysis and the verification hold into track states, notes and one
// report. While a job runs, `trackProgress` merges reading shares, run fractions and verdicts, and
// `jobFraction` and `secondsLeft` are derived from it. At the job's end, `end` has `tally` read
// the runner, then gathers the verdicts, and only afterwards clears the objects these came from,
// so that order has to stay. `ended_` carries the outcome past that clearing, and `trackProgress`
// shows it until the track is in a running job again.
TrackVerdict RipSession::verdict(const std::string& track) const {
    const std::string path = platform::joinPath(cdFolder_, track);
    return verification_->verdict(trackNumberOfName(track), analysis_ ? analysis_->checksums(path) : std::nullopt,
                                  analysis_ && analysis_->done());
}

// The databases' word on the job's tracks, said once after its end: how many tracks each found
// accurate, or why one could not say.
std::vector<JobNote> RipSession::verificationNotes() const {
    std::vector<JobNote> notes;
    // Without AccurateRip's answer there are no notes at all, even if the CUETools database has
    // answered.
    const auto& answer = verification_->answer();
    const auto& ctdb = verification_->ctdbAnswer();
    if (!answer)
        return notes;
    int checked = 0, accurate = 0, ctdbChecked = 0, ctdbAccurate = 0;
    for (const auto& track : jobTracks_) {
        const TrackVerdict said = verdict(track);
        // The comparisons add 0 or 1. A track counts as checked only when AccurateRip found the
        // disc and the verdict says something, so an unknown track does not lower the score.
        checked += answer->status == AccurateRipLookup::Status::Found && said.kind != TrackVerdict::Kind::Unknown;
        accurate += said.kind == TrackVerdict::Kind::Accurate;
        ctdbChecked += said.ctdbChecked();
        ctdbAccurate += said.ctdb.kind == TrackVerdict::Ctdb::Kind::Accurate;
    }
    const bool ctdbUnknown = ctdb && ctdb->status == CtdbLookup::Status::UnknownDisc;
    // A disc missing from AccurateRip is not mentioned when the other database answered with
    // anything but unknown; that database's own notes below cover it.
    if (answer->status == AccurateRipLookup::Status::UnknownDisc && (!ctdb || ctdbUnknown))
        notes.push_back({ctdb ? JobNote::Kind::DiscInNeitherDatabase : JobNote::Kind::DiscNotInAccurateRip});
    else if (answer->status == AccurateRipLookup::Status::Unreadable)
        notes.push_back({JobNote::Kind::AccurateRipUnreadable, answer->problem});
    // With 12 tracks checked and 10 accurate, the note carries 2 and 12; with all 12 accurate it
    // carries 0 and 12.
    if (checked > 0)
        notes.push_back(accurate == checked ? JobNote{JobNote::Kind::AllAccurate, {}, 0, checked}
                                            : JobNote{JobNote::Kind::NotAllAccurate, {}, checked - accurate, checked});
    if (ctdb && ctdb->status == CtdbLookup::Status::Unreadable)
        notes.push_back({JobNote::Kind::CtdbUnreadable, ctdb->problem});
    if (ctdbChecked > 0)
        notes.push_back(ctdbAccurate == ctdbChecked
                            ? JobNote{JobNote::Kind::CtdbAllAccurate, {}, 0, ctdbChecked}
                            : JobNote{JobNote::Kind::CtdbNotAllAccurate, {}, ctdbChecked - ctdbAccurate, ctdbChecked});
    return notes;
}

// Builds the report first, then resets the job's state, and tells the listeners last.
void RipSession::end(State state, JobEnd how, platform::Phrase detail) {
    JobReport report;
    report.state = state;
    report.end = how;
    report.detail = std::move(detail);
    report.tracksTotal = static_cast<int>(jobTracks_.size());
    // Each format is listed once, in the order its first run appears: runs in FLAC, MP3, FLAC give
    // FLAC, MP3.
    for (const auto& run : job_.runs)
        if (std::find(report.formats.begin(), report.formats.end(), run.format) == report.formats.end())
            report.formats.push_back(run.format);
    // The disc image is not taken from a run, so its format is added here. `tally` measures a
    // track against this list, which must therefore be complete before it is called.
    if (!job_.image.empty())
        report.formats.push_back(AudioFormat::Image);
    if (runner_) {
        report.format = runner_->formatNotStarted();
        tally(report);
        // Disconnected before the deferred deletion, so that no late signal of the old runner
        // reaches the session.
        runner_->disconnect(this);
        runner_->deleteLater(); // it may be telling its end now
        runner_ = nullptr;
    }
    if (state == State::Done)
        for (const JobNote& note : verificationNotes())
            notes_.push_back(note);
    // Unlike the notes, verdicts are gathered however the job ended. This needs `analysis_` and
    // `verification_`, which are reset further down.
    for (const auto& track : jobTracks_)
        if (const TrackVerdict said = verdict(track); !said.unknown()) {
            report.verified.emplace_back(trackNumberOfName(track), said);
            ended_[track].verified = said;
        }
    report.notes = lookupNotes_;
    report.notes.insert(report.notes.end(), notes_.begin(), notes_.end());
    // A cover fetched for the job was kept in the cache only while it ran; a set's is kept for its
    // other discs.
    if (cover_ && cover_->fetched && albumDiscTotal_ > 1 && !albumRelease_.empty()) {
        // The copy has to be made before the fetched file is removed below. The kind is written
        // beside it only once the copy succeeded.
        const std::string kept = setCoverPath(cacheFolder_, albumRelease_, preferences_.coverArtSize);
        if (platform::copyFile(cover_->path, kept))
            platform::writeFileAtomically(kept + ".kind", cover_->kind);
    }
    if (cover_ && cover_->fetched)
        platform::removePath(cover_->path);
    // Forgotten here without touching the file; otherwise `forgetFoundCover` below, with `cover_`
    // already empty, would remove the same path again.
    if (foundCover_ && cover_ && foundCover_->path == cover_->path)
        foundCover_.reset(); // the job's, gone with it
    cover_.reset();
    stopping_ = false;
    encodersDone_ = false;
    imageWriting_->stop(); // a half-written image is removed by its worker
    analysis_.reset();     // its worker ends with it
    for (const auto& [track, copy] : deEmphasised_)
        platform::removePath(copy);
    deEmphasised_.clear();
    // Has to be tested before the stage goes back to None on the next step.
    if (imageStage_ != ImageStage::None)
        removeEmptyFolders(job_.createdFolders);
    imageStage_ = ImageStage::None;
    verification_->reset();
    pendingChoice_ = nullptr;
    // The next job looks the titles up again (the preferences may name other services); the
    // fields the user typed stay.
    titlesFound_ = false;
    found_.reset();
    lookupNotes_.clear();
    forgetFoundCover();
    // Comes after the resets, so a slot that queries the session finds the old job's runner and
    // cover already gone.
    setState(state);
    emit finished(report);
}

// Tracks, not files: a track is finished once each of the job's formats has its file. One that is
// not ends skipped (a run of it was), failed, or stopped with the job.
void RipSession::tally(JobReport& report) {
    report.filesKept = static_cast<int>(runner_->keptRuns());
    using End = JobRunner::RunEnd;
    // Taken while `runner_` is still set, so the encoded shares are those the runner reached.
    const auto states = trackProgress();
    for (const auto& track : jobTracks_) {
        const std::string source = platform::joinPath(cdFolder_, track);
        // A run with an empty source is the gapless one, which belongs to every track of the job.
        const auto ofTrack = [&](std::size_t run) {
            return job_.runs[run].source.empty() || job_.runs[run].source == source;
        };
        std::vector<End> ends;
        for (std::size_t run = 0; run < job_.runs.size(); ++run)
            if (ofTrack(run))
                ends.push_back(runner_->runEnd(run));
        // One kept run per format is enough, but each format needs it: FLAC kept and MP3 failed
        // leaves the track unfinished.
        const bool whole = std::all_of(report.formats.begin(), report.formats.end(), [&](AudioFormat format) {
            if (format == AudioFormat::Image)
                return imageStage_ == ImageStage::Written;
            for (std::size_t run = 0; run < job_.runs.size(); ++run)
                if (job_.runs[run].format == format && ofTrack(run) && runner_->runEnd(run) == End::Kept)
                    return true;
            return false;
        });
        report.tracksFinished += whole;
        const auto any = [&](End end) { return std::find(ends.begin(), ends.end(), end) != ends.end(); };
        TrackState& left = ended_[track];
        if (const auto now = std::find_if(states.begin(), states.end(), [&](const auto& t) { return t.name == track; });
            now != states.end())
            left = *now;
        // The order decides mixed results: a track with one run skipped and another failed ends as
        // Skipped. A track without either takes the job's own outcome, Failed or Stopped.
        left.ended = whole                           ? TrackEnd::Done
                     : any(End::Skipped)             ? TrackEnd::Skipped
                     : any(End::Failed)              ? TrackEnd::Failed
                     : report.state == State::Failed ? TrackEnd::Failed
                                                     : TrackEnd::Stopped;
        // If several runs of the track failed, the last one's message stays.
        left.failure.clear();
        for (std::size_t run = 0; run < job_.runs.size(); ++run)
            if (ofTrack(run) && runner_->runEnd(run) == End::Failed)
                left.failure = runner_->failure(run);
    }
    for (std::size_t f = 0; f < job_.outputFolders.size(); ++f) {
        int kept = 0;
        // Counts tracks rather than files: a kept gapless run in a job of 12 tracks adds 12, a
        // single track's run adds 1.
        for (std::size_t run = 0; run < job_.runs.size(); ++run)
            if (job_.runs[run].workingDirectory == job_.outputFolders[f] && !runner_->keptFile(run).empty())
                kept += job_.runs[run].source.empty() ? static_cast<int>(jobTracks_.size()) : 1;
        // A written image holds all the job's tracks, so the count is set to their number, not
        // added to.
        if (imageStage_ == ImageStage::Written && !job_.image.empty() &&
            std::filesystem::path(job_.image).parent_path().string() == job_.outputFolders[f])
            kept = static_cast<int>(jobTracks_.size());
        if (kept > 0)
            report.folders.emplace_back(job_.outputFolders[f], kept);
    }
    for (const QString& failed : runner_->failedTracks())
        report.failedTracks.push_back(failed.toStdString());
    report.keptFiles = runner_->keptFiles();
    if (imageStage_ == ImageStage::Written)
        report.keptFiles.push_back(job_.image);
    // The album folder stays empty in the report unless at least one track was finished in all
    // formats.
    if (report.tracksFinished > 0)
        report.albumFolder = job_.outputFolder;
}

// ---- Progress ----

std::vector<TrackState> RipSession::trackProgress() const {
    std::vector<TrackState> tracks;
    const bool reading = isReading();
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackState t;
        t.name = tracks_[i];
        // A name that yields no number falls back on its position: the fifth entry, index 4,
        // becomes 5.
        t.number = trackNumberOfName(t.name) > 0 ? trackNumberOfName(t.name) : static_cast<int>(i + 1);
        // A recorded share comes first. Without one, a track counts as read when no reading is
        // going or its file already exists, and as unread otherwise.
        if (const auto found = readFraction_.find(t.name); found != readFraction_.end())
            t.read = found->second;
        else
            t.read = !reading || platform::fileExists(platform::joinPath(cdFolder_, t.name)) ? 1 : 0;
        t.inJob = isRunning() && std::find(jobTracks_.begin(), jobTracks_.end(), t.name) != jobTracks_.end();
        // The last job's outcome is shown only for tracks outside a running job, so a track being
        // ripped again starts with a clean state and `encoded` at 0, which the sums below rely on.
        if (const auto left = ended_.find(t.name); left != ended_.end() && !t.inJob) {
            // How the last job left it.
            t.encoded = left->second.encoded;
            t.verified = left->second.verified;
            t.ended = left->second.ended;
            t.failure = left->second.failure;
        } else if (t.inJob) {
            t.verified = verdict(t.name);
        }
        tracks.push_back(t);
    }
    if (runner_) {
        // A track written in several formats is as far as its runs are on average.
        std::vector<int> runsOfTrack(tracks.size(), 0);
        for (std::size_t run = 0; run < job_.runs.size(); ++run) {
            const double fraction = runner_->runFraction(run);
            // An empty name means the run covers all tracks, so its fraction goes to each one in
            // the job.
            const std::string track = trackOfRun(run);
            const bool going = std::any_of(runner_->running().begin(), runner_->running().end(),
                                           [run](const JobRunner::Running& r) { return r.run == run; });
            for (std::size_t i = 0; i < tracks.size(); ++i) {
                auto& t = tracks[i];
                if (t.inJob && (track.empty() || t.name == track)) {
                    t.encoded += fraction;
                    t.encoding = t.encoding || going;
                    ++runsOfTrack[i];
                }
            }
        }
        // Two runs at 1.0 and 0.5 give 0.75. Tracks without a run are passed over, which avoids
        // dividing by zero and keeps the share left by the last job.
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (runsOfTrack[i] > 0)
                tracks[i].encoded /= runsOfTrack[i];
    }
    // The first match wins, so encoding outranks reading: a job track read to 0.4 with nothing
    // encoded is Reading, and once a run of it is going it is Encoding.
    for (auto& t : tracks)
        t.stage = t.ended != TrackEnd::None                  ? TrackStage::Ended
                  : t.inJob && t.encoded >= 1                ? TrackStage::Encoded
                  : t.inJob && (t.encoding || t.encoded > 0) ? TrackStage::Encoding
                  : t.read < 1                               ? (t.read > 0 ? TrackStage::Reading : TrackStage::ToBeRead)
                  : t.inJob                                  ? TrackStage::Waiting
                                                             : TrackStage::Read;
    return tracks;
}

// With two tracks read to 1 and 0.5 and encoded to 0.5 and 0, a job that reads its disc is at 2 /
// 4 = 0.5; one that does not is at 0.5 / 2 = 0.25.
double RipSession::jobFraction() const {
    if (!isRunning())
        return state_ == State::Done ? 1 : 0;
    double read = 0, encoded = 0;
    int n = 0;
    for (const auto& t : trackProgress())
        if (t.inJob) {
            ++n;
            read += t.read;
            encoded += t.encoded;
        }
    if (n == 0)
        return 0;
    // A job that reads its disc spends about as long reading as encoding.
    return jobReads_ ? (read + encoded) / (2.0 * n) : encoded / n;
}

long long RipSession::secondsLeft() const {
    // Below half a percent the pace says too little for an estimate, and the same test keeps the
    // division below away from zero.
    const double done = jobFraction();
    if (done <= 0.005 || state_ != State::Encoding)
        return -1;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    // Assumes the pace so far holds: a quarter done after 60 seconds gives 60 * 0.75 / 0.25 = 180
    // left. Adding 0.5 rounds to the nearest second.
    return static_cast<long long>(elapsed * (1 - done) / done + 0.5);
}

} // namespace ripper
