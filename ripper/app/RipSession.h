#pragma once

#include "ripper/app/RipperPreferences.h"
#include "ripper/job/CueSheet.h"
#include "ripper/job/RipJob.h"
#include "ripper/job/RipLog.h"
#include "ripper/lookup/AccurateRip.h"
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
#include <thread>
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
// The source is a drive or a disc image (read into a CD folder in the cache on a worker thread,
// its tracks named as soon as the table of contents is known) or a CD folder. A job goes
// Idle → ReadingDisc (only while the table of contents is not known yet) → LookingUp →
// ChoosingMatch → Editing → Encoding → Done, Stopped or Failed. With ReplayGain on, the tracks'
// loudness is measured beside the encoders and Encoding ends once the gains are in the files. Reading goes on beside
// the job: a track's encoding starts as soon as its audio is whole, while later tracks are still read.
//
// Threads: the session lives on one thread (the window's, or the command's) and emits every
// signal there; its workers (the reading and the lookup) hand their reports to it through a
// mailbox. No call blocks on the network, the drive or the encoder.
class RipSession : public QObject {
    Q_OBJECT
public:
    enum class State { Idle, ReadingDisc, LookingUp, ChoosingMatch, Editing, Encoding, Done, Stopped, Failed };

    // How a track of the last job ended.
    enum class TrackEnd { None, Done, Skipped, Stopped, Failed };
    struct TrackProgress {
        std::string name; // the track's file in the CD folder
        int number = 0;
        double read = 0;                 // 0 to 1: how much of its audio is there
        double encoded = 0;              // 0 to 1: how far its encoder run is (1 once kept)
        bool inJob = false;              // among the tracks the running job rips
        bool encoding = false;           // its encoder run is going
        std::string verified;            // what AccurateRip says of it ("Accurate (confidence 12)"); "" while unknown
        TrackEnd ended = TrackEnd::None; // once the job it was in ended
    };

    // How a job ended.
    struct Report {
        State state = State::Idle; // Done, Stopped or Failed
        std::string albumFolder;   // where its files went ("" when none was made): the first format's
        std::vector<std::pair<std::string, int>> folders; // each format's album folder and the files kept there
        int tracksFinished = 0;                           // tracks whose file in each of the job's formats is kept
        int tracksTotal = 0;                              // the job's tracks
        int filesKept = 0; // encoder runs kept under their final names (one a track and format)
        std::vector<std::string> keptFiles;
        std::vector<std::string> failedTracks;             // each with the encoder's last words
        std::string message;                               // one or two sentences for the user, the notes after them
        std::vector<std::string> notes;                    // what the job went on without ("No cover art: ...")
        std::vector<std::pair<int, std::string>> verified; // each track's number and what AccurateRip said
        std::string submissionUrl; // where to add the disc to MusicBrainz, which does not know it ("" else)
    };

    // The album's front cover while a job uses it: an image the user chose, or one fetched.
    struct CoverImage {
        std::string path;
        std::string kind;     // "jpeg", "png", "gif"
        bool fetched = false; // kept in the cache for the job only
    };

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
    bool isReading() const { return reader_.joinable(); }
    void cancelReading();

    // An image the user chose (dropped on the window) as the album's cover: it stands over the
    // Cover Art Archive's until the source changes. Why not, when it is no JPEG, PNG or GIF.
    std::optional<std::string> setCoverImage(const std::string& path);
    const std::optional<CoverImage>& chosenCover() const { return droppedCover_; }

    // A title the user typed for a track (by its number): it stands over what a lookup finds.
    void setTrackTitle(int number, const std::string& title);
    const std::map<int, std::string>& typedTitles() const { return typedTitles_; }

    // Starts a job over these tracks of the CD folder (empty: every track) with these
    // preferences. False, with `finished` told why, when it cannot start.
    bool start(const RipperPreferences& preferences, std::vector<std::string> tracks = {});
    // The answer to `matchesFound`: the 0-based index, or -1 for none (the job goes on untitled).
    void choose(int index);
    // The album as the disc's CD-Text gives it, when it gives any (offered beside a service's).
    std::optional<AlbumEntry> discTitles() const;
    // The answer to `titlesToConfirm`: artist, album, then the titles.
    // The editor closed without its edits: the job goes on with the titles it had before.
    void dropEdits();
    void confirmTitles(std::vector<std::string> info);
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
    void readingEnded(bool ok, const QString& error);
    void progressed();
    // Several releases may be the disc: answer with `choose`.
    void matchesFound(const std::vector<ripper::Release>& releases);
    // The preferences ask to confirm the titles: answer with `confirmTitles`, or `stop`.
    void titlesToConfirm(const ripper::AlbumEntry& shown);
    // Titles from the lookup, or confirmed: artist, album, then the titles.
    void titlesKnown(const std::vector<std::string>& info);
    // The lookup found nothing or failed; the job goes on with the tracks' names.
    void lookupFailed(const QString& message);
    // An encoder run of the job started (an index into the job's runs).
    void runStarted(std::size_t run);
    void trackFinished(const std::string& track, const std::string& file, bool kept);
    // The album's cover is this image (chosen, or fetched for the job).
    void coverChanged(const QString& path);
    void finished(const ripper::RipSession::Report& report);

private:
    struct Lookup;

    void setState(State state);
    void begin();
    void startLookup(const TableOfContents& toc);
    void lookupEnded(const DiscLookupOutcome& outcome);
    void albumKnown(std::optional<AlbumEntry> album);
    void startEncoding(std::optional<AlbumEntry> album);
    void planAndRun(std::optional<AlbumEntry> album);
    bool sourcesReady(const RipRun& run) const;
    void readingDone(bool ok, bool cancelled, const std::string& error);
    void dropUnreadTracks();
    void endLookup();
    // Ends the job with `message` (when empty, the usual words for its end), then the notes.
    void end(State state, std::string message);
    void encodersDone();
    void startFinishing();
    // Once the encoders, the analysis and AccurateRip's answer are all done: the job ends, or
    // goes on to put what came after the encoders into the files.
    void finishWhenReady();
    void startVerification(const TableOfContents& toc);
    std::string verdict(const std::string& track) const;
    // An album folder's cue sheet and log, as far as the session knows them.
    struct RipDocuments {
        std::string folder;
        CueSheet sheet;
        RipLogInput log;
    };
    std::vector<RipDocuments> ripDocuments() const;
    static std::vector<std::string> writeRipDocuments(std::vector<RipDocuments>& documents, const std::string& cdFolder,
                                                      std::vector<std::string>* problems);
    std::optional<std::string> verificationNote() const;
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
    std::thread reader_;
    std::shared_ptr<std::atomic<bool>> readCancel_;
    int reading_ = 0; // counts readings: the reports of a cancelled one are passed over
    std::map<std::string, double> readFraction_;

    // The job.
    State state_ = State::Idle;
    RipperPreferences preferences_;
    std::vector<std::string> jobTracks_;
    bool jobReads_ = false; // the job's tracks were still being read when it started
    std::string discId_;
    std::shared_ptr<Lookup> lookup_;
    std::thread lookupThread_;
    std::vector<std::thread> cancelledLookups_; // lookups and cover fetches a stop did not wait for
    std::function<void(int)> pendingChoice_;
    AlbumEntry editing_; // what the editor was shown: its year, genre and artists stay
    bool stopping_ = false;
    RipJob job_;
    JobRunner* runner_ = nullptr;
    std::map<std::string, double> endedEncoded_; // the last job's tracks as it left them
    std::map<std::string, TrackEnd> endedAs_;    // and how each of them ended
    std::map<std::string, std::string> endedVerified_;
    std::chrono::steady_clock::time_point startedAt_;
    // The gains and the checksums: taken beside the encoders, the gains written into the files once
    // both are done.
    std::unique_ptr<TrackAnalysis> analysis_;
    bool gains_ = false;
    // AccurateRip's answer for the disc, fetched while the job looks up titles and encodes.
    struct Verification {
        AccurateRipIds ids;
        int discTracks = 0; // the first session's audio tracks
        std::optional<AccurateRipLookup> answer;
        std::shared_ptr<std::atomic<bool>> cancel;
    };
    std::optional<Verification> verification_;
    std::thread verificationThread_;
    std::shared_ptr<std::atomic<bool>> stillReading_;
    bool encodersDone_ = false;
    bool afterEncoding_ = false; // the gains, MP3's recording ids or the cover file go in at the end
    std::vector<std::string> notes_;
    std::optional<AlbumEntry> beforeEditing_; // the titles the editor was shown, before any edit
    std::string titlesNote_;                  // where the titles came from, when that is worth a word
    std::string submissionUrl_;
    std::optional<TableOfContents> toc_; // the source's, when it has one
    bool documents_ = false;             // the job writes a cue sheet and a log
    std::string albumYear_, albumGenre_;
    std::optional<CoverImage> droppedCover_, cover_;
    std::thread coverThread_;
    std::shared_ptr<std::atomic<bool>> coverCancel_;
    std::thread finisher_;
    std::shared_ptr<std::atomic<bool>> finishCancel_;
};

} // namespace ripper
