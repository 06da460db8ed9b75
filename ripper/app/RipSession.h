#pragma once

#include "ripper/app/CoverFetch.h"
#include "ripper/app/DiscReading.h"
#include "ripper/app/Finishing.h"
#include "ripper/app/ImageWriting.h"
#include "ripper/app/JobReport.h"
#include "ripper/app/RipperPreferences.h"
#include "ripper/app/TitleLookup.h"
#include "ripper/app/Verification.h"
#include "ripper/job/RipJob.h"
#include "ripper/lookup/DiscLookup.h"
#include "ripper/source/CdFolder.h"

#include <QObject>
#include <QString>

#include <atomic>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Mailbox;
}

namespace ripper {

class JobRunner;
class TrackAnalysis;

// One Discwell job from its source to finished files, written once for the window and for
// `discwell rip`, which only show what it reports and answer what it asks.
//
// The source is a drive or a disc image (read into a CD folder in the cache, its tracks named as
// soon as the table of contents is known) or a CD folder. A job goes Idle → ReadingDisc (only
// while the table of contents is not known yet) → LookingUp → ChoosingMatch → Editing → Encoding →
// Done, Stopped or Failed. Reading goes on beside the job: a track's encoding starts as soon as
// its audio is whole, while later tracks are still read.
//
// The session orchestrates the job's tasks, each in a file of its own: `DiscReading`,
// `TitleLookup`, `CoverFetch`, `Verification` (with `TrackAnalysis`, which also measures the
// gains), the encoders' `JobRunner`, and `Finishing`. What they find travels as values: each
// track's `TrackState`, the job's `JobReport`.
//
// Threads: the session lives on one thread (the window's, or the command's) and emits every
// signal there; the tasks' workers hand their reports to it through a mailbox. No call blocks on
// the network, the drive or the encoder.
class RipSession : public QObject {
    Q_OBJECT
public:
    using State = JobState;
    using TrackProgress = TrackState;
    using TrackEnd = ripper::TrackEnd;
    using Report = JobReport;

    explicit RipSession(QObject* parent = nullptr);
    ~RipSession() override;

    // Where discs read from a drive or an image are kept, with the titles edited for them.
    void setCacheFolder(std::string folder) { cacheFolder_ = std::move(folder); }
    const std::string& cacheFolder() const { return cacheFolder_; }
    void setEncoderPath(QString path) { encoderPath_ = std::move(path); }
    // The lookup's time limit for each service (tests shorten it).
    void setLookupTimeout(std::chrono::milliseconds timeout) { lookupTimeout_ = timeout; }
    // Reads a disc no faster than this many bytes a second (0: as fast as it comes). A disc image
    // read at a drive's pace shows what a real drive's job does; the benchmark uses it.
    void setReadLimit(double bytesPerSecond) { readLimit_ = bytesPerSecond; }
    // The drive's read offset in frames, for the readings that start from now on (a job started
    // with other preferences reads the disc again with theirs).
    void setReadOffset(int frames) { readOffset_ = frames; }
    // Each track read twice, the two readings compared, for the readings from now on.
    void setReadTwice(bool twice) { readTwice_ = twice; }
    // What becomes of audio hidden before track 1, for the readings from now on (a job started
    // with another way reads the disc again).
    void setHiddenTrack(HiddenTrack mode) { readHidden_ = mode; }

    // The source. Both are refused (false) while a job runs; a reading still going is cancelled.
    // A drive or a disc image: read into the cache on a worker; `sourceChanged` names its tracks
    // as soon as its table of contents is known.
    bool readDisc(const std::string& deviceOrImage);
    // A CD folder, or some of its track files (what was chosen in a dialog or dropped).
    bool chooseItems(const std::vector<std::string>& items);
    bool hasSource() const { return !sourcePath_.empty(); }
    // The source is a drive or a disc image (read into the cache), not a CD folder.
    bool sourceIsDisc() const { return fromDisc_ && hasSource(); }
    const std::string& sourcePath() const { return sourcePath_; } // as the user chose it
    const std::string& cdFolder() const { return cdFolder_; }
    // The CD folder's track names (hidden ones left out), those still to be read included.
    const std::vector<std::string>& tracks() const { return tracks_; }
    // The tracks chosen with the source (a few files of a folder); empty: all of them.
    const std::vector<std::string>& chosenTracks() const { return chosenTracks_; }
    bool isReading() const { return reading_->running(); }
    void cancelReading();

    // An image the user chose (dropped on the window) as the album's cover: it stands over the
    // Cover Art Archive's until the source changes. Why not, when it cannot be.
    enum class CoverRefusal { JobRunning, NotAnImage, TooLarge };
    std::optional<CoverRefusal> setCoverImage(const std::string& path);
    void removeCoverImage();
    const std::optional<CoverImage>& chosenCover() const { return droppedCover_; }

    // A title the user typed for a track (by its number): it stands over what a lookup finds.
    void setTrackTitle(int number, const std::string& title);
    const std::map<int, std::string>& typedTitles() const { return typedTitles_; }

    // Starts a job over these tracks of the CD folder (empty: every track) with these
    // preferences. False, with `finished` told why, when it cannot start.
    bool start(const RipperPreferences& preferences, std::vector<std::string> tracks = {});
    // Looks the source's titles up before a job (a disc whose table of contents is known): the
    // album is shown as soon as it is found, and a job started later uses it. False when there is
    // nothing to look up, or it was looked up.
    bool lookUp(const RipperPreferences& preferences);
    // A lookup is going or waits for the user's choice.
    bool isLookingUp() const { return lookup_->running() || pendingChoice_ != nullptr; }
    // The album's fields as the user typed them above the track list: each one given stands over
    // the lookup's ("" and 0: not given).
    struct AlbumFields {
        std::string album, artist, year, genre;
        int discNumber = 0, discTotal = 0;
        bool typed() const {
            return !album.empty() || !artist.empty() || !year.empty() || !genre.empty() || discNumber > 0;
        }
        bool operator==(const AlbumFields&) const = default;
    };
    void setAlbumFields(const AlbumFields& typed);
    const AlbumFields& albumFields() const { return typedAlbum_; }
    // The album the lookup found or the user chose, before the job; none while unknown.
    const std::optional<AlbumEntry>& foundAlbum() const { return found_; }
    // What the lookup went on without (the disc's own titles stood in, MusicBrainz does not know
    // it): said again with the job's end.
    const std::vector<JobNote>& lookupNotes() const { return lookupNotes_; }
    // The answer to `matchesFound`: the 0-based index, or -1 for none (the job goes on untitled).
    void choose(int index);
    // The album as the disc's CD-Text gives it, when it gives any (offered beside a service's).
    std::optional<AlbumEntry> discTitles() const;
    // The answer to `titlesToConfirm`: artist, album, then the titles.
    // The editor closed without its edits: the job goes on with the titles it had before.
    void dropEdits();
    void confirmTitles(std::vector<std::string> info, std::optional<std::string> year = std::nullopt,
                       std::optional<std::string> genre = std::nullopt);
    // Ends the lookup (or the choice) and goes on without titles.
    void cancelLookup();
    // Skips this track (by its name in the CD folder), or the one encoding longest: its runs
    // that are going end, those still to come do not begin. The track skipped ("" for none, or a
    // gapless run, which is every track's).
    std::string skip(const std::string& track = {});
    // Ends the job: nothing half-written is kept. Without a job, cancels the reading.
    void stop();

    State state() const { return state_; }
    // Every encoder run is done; the gains and the cover are going into the files.
    bool finishing() const { return encodersDone_; }
    // How far the disc image is written (0 to 1), while it is being written.
    std::optional<double> imageShare() const {
        return imageStage_ == ImageStage::Writing ? std::optional<double>(imageWriting_->share()) : std::nullopt;
    }
    bool isRunning() const;
    const RipJob& job() const { return job_; }
    std::vector<TrackProgress> trackProgress() const;
    // The job's fraction done (reading and encoding), and the seconds left at its pace (-1 while unknown).
    double jobFraction() const;
    long long secondsLeft() const;
    // Tracks encoded at once for these preferences: their number, or the machine's cores for 0.
    static int encoderJobs(const RipperPreferences& preferences);

signals:
    void stateChanged(ripper::RipSession::State state);
    // The source's folder and tracks are known, or changed (a reading that ended early drops the
    // tracks it did not read).
    void sourceChanged();
    // The reading ended: every track is there (`ok`), or it failed (`error` says why) or was cancelled.
    void readingEnded(bool ok, const platform::Phrase& error);
    void progressed();
    // Several releases may be the disc: answer with `choose`.
    void matchesFound(const std::vector<ripper::Release>& releases);
    // The preferences ask to confirm the titles: answer with `confirmTitles`, or `stop`.
    void titlesToConfirm(const ripper::AlbumEntry& shown);
    // Titles from the lookup, or confirmed: artist, album, then the titles.
    void titlesKnown(const std::vector<std::string>& info);
    // The album as found (with the fields the user typed over it), or as the job uses it.
    void albumChanged(const ripper::AlbumEntry& album);
    // A lookup began or ended, or waits for a choice (`isLookingUp`).
    void lookupStateChanged();
    // The lookup found nothing or failed (the services' own words); the job goes on with the
    // tracks' names.
    void lookupFailed(const platform::Phrase& problem);
    // An encoder run of the job started (an index into the job's runs).
    void runStarted(std::size_t run);
    // A file of the job is whole (`kept`) or given up: a track's in one format, or the disc image
    // (`track` "").
    void trackFinished(const std::string& track, const std::string& file, bool kept);
    // The album's cover is this image (chosen, or fetched for the job).
    void coverChanged(const QString& path);
    void finished(const ripper::RipSession::Report& report);

private:
    void setState(State state);
    void begin();
    void startLookup(const TableOfContents& toc);
    void lookupEnded(const DiscLookupOutcome& outcome);
    void titlesResolved(std::optional<AlbumEntry> album);
    // The album with what the user typed over it: the titles in the list, the album's fields.
    AlbumEntry withTyped(AlbumEntry album) const;
    void forgetTitles();
    CoverArtSettings coverSettings() const;
    void fetchCoverEarly(const std::string& release);
    void forgetFoundCover();
    // What a lookup asked with: the services and who asks.
    static std::string lookupKey(const RipperPreferences& preferences);
    void offerMatches(const std::vector<Release>& releases, std::function<void(int)> answer);
    void albumKnown(std::optional<AlbumEntry> album);
    void startEncoding(std::optional<AlbumEntry> album);
    void planAndRun(std::optional<AlbumEntry> album);
    void runnerEnded(bool naturally);
    void startAnalysis(bool gains);
    bool sourcesReady(const RipRun& run) const;
    void readingDone(bool ok, bool cancelled, const platform::Phrase& error);
    void forgetLastJob();
    void dropUnreadTracks();
    void endLookup();
    // Ends the job as `end` says (`detail`: what it names), with the notes.
    void end(State state, JobEnd end, platform::Phrase detail = {});
    // The runner's tally: each track's end, the files and folders kept.
    void tally(JobReport& report);
    void encodersDone();
    // Once the encoders, the analysis and AccurateRip's answer are all done: the job ends, or
    // goes on to put what came after the encoders into the files.
    void finishWhenReady();
    void startFinishing();
    // The job reads the disc's audio tracks 1 to `discTracks`, each (and perhaps the audio
    // hidden before track 1): the whole disc, as the CUETools database and an image need it.
    bool jobHoldsWholeDisc(int discTracks) const;
    // The disc image, once every track is read.
    void startImage();
    RipDocumentsInput documentsInput() const;
    std::vector<Playlist> playlists() const;
    TrackVerdict verdict(const std::string& track) const;
    std::vector<JobNote> verificationNotes() const;
    std::string trackOfRun(std::size_t run) const;

    std::string cacheFolder_;
    QString encoderPath_;
    std::chrono::milliseconds lookupTimeout_{30000};
    double readLimit_ = 0;
    int readOffset_ = 0; // for the next reading
    bool readTwice_ = false;
    HiddenTrack readHidden_ = HiddenTrack::Track, hiddenRead_ = HiddenTrack::Track;
    int offsetRead_ = 0;    // the source's reading's
    bool fromDisc_ = false; // the source is a drive or an image, read into the cache
    platform::Mailbox* mailbox_;

    // The source.
    std::string sourcePath_, cdFolder_;
    std::vector<std::string> tracks_, chosenTracks_;
    std::map<int, std::string> typedTitles_;
    std::map<std::string, double> readFraction_;
    std::optional<CoverImage> droppedCover_;

    // The job's tasks.
    std::unique_ptr<DiscReading> reading_;
    std::unique_ptr<TitleLookup> lookup_;
    std::unique_ptr<CoverFetch> coverFetch_;
    std::unique_ptr<Verification> verification_;
    std::unique_ptr<TrackAnalysis> analysis_; // the gains and the checksums, beside the encoders
    JobRunner* runner_ = nullptr;
    std::unique_ptr<Finishing> finishing_;
    std::unique_ptr<ImageWriting> imageWriting_;
    enum class ImageStage { None, Waiting, Writing, Written, Failed };
    ImageStage imageStage_ = ImageStage::None;
    platform::Phrase imageError_;
    int albumDiscTotal_ = 0;                          // the job's album's discs in its set
    std::map<std::string, std::string> deEmphasised_; // a pre-emphasised track's file, and its copy for the encoders
    std::string albumRelease_;

    // The job.
    State state_ = State::Idle;
    RipperPreferences preferences_;
    std::vector<std::string> jobTracks_;
    bool jobReads_ = false; // the job's tracks were still being read when it started
    std::string discId_;
    std::function<void(int)> pendingChoice_;
    AlbumEntry editing_;                      // what the editor was shown: its year, genre and artists stay
    std::optional<AlbumEntry> beforeEditing_; // the titles the editor was shown, before any edit
    bool stopping_ = false;
    RipJob job_;
    std::map<std::string, TrackState> ended_; // the last job's tracks as it left them
    std::chrono::steady_clock::time_point startedAt_;
    bool gains_ = false;
    std::shared_ptr<std::atomic<bool>> stillReading_;
    bool encodersDone_ = false;
    bool afterEncoding_ = false; // the gains, MP3's recording ids or the cover file go in at the end
    std::vector<JobNote> notes_;
    // The titles: found before or for the job (`titlesFound_` even when none were), and typed.
    bool titlesFound_ = false;
    std::optional<AlbumEntry> found_;
    std::vector<JobNote> lookupNotes_;
    AlbumFields typedAlbum_;
    std::string lookedUpWith_;           // the lookup key of the titles found or being looked up
    std::optional<TableOfContents> toc_; // the source's, when it has one
    bool documents_ = false;             // the job writes a cue sheet and a log
    std::string albumYear_, albumGenre_;
    std::optional<CoverImage> cover_;
    std::optional<CoverImage> foundCover_; // the release's, fetched before the job
    std::string foundCoverRelease_;
    bool coverRemoved_ = false; // the user took the cover away: the source's jobs have none
};

} // namespace ripper
