#include "ripper/app/RipSession.h"

#include "platform/app/Mailbox.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "ripper/app/JobRunner.h"
#include "ripper/app/TrackAnalysis.h"
#include "ripper/job/RipLog.h"
#include "ripper/job/TagEditing.h"
#include "ripper/lookup/CoverArt.h"
#include "ripper/lookup/EditedTitles.h"
#include "ripper/lookup/MusicBrainz.h"
#include "ripper/source/CdFolder.h"
#include "ripper/source/CdSource.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <utility>

namespace ripper {
namespace {

bool hidden(const std::string& name) { return name.rfind('.', 0) == 0; }

std::vector<std::string> visible(const std::vector<std::string>& names) {
    std::vector<std::string> shown;
    for (const auto& name : names)
        if (!hidden(name))
            shown.push_back(name);
    return shown;
}

std::string withoutExtension(const std::string& name) {
    const auto dot = name.rfind('.');
    return dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
}

std::string tracksWord(int n) { return std::to_string(n) + (n == 1 ? " track" : " tracks"); }

} // namespace

// What a lookup's worker shares with the session: its cancel flag, and the choice the front end
// makes for it when freedb offers several matches (the worker waits for it).
struct RipSession::Lookup {
    std::atomic<bool> cancelled{false};
    std::mutex mutex;
    std::condition_variable chosen;
    std::optional<int> choice;

    void choose(int index) {
        {
            std::lock_guard lock(mutex);
            if (!choice)
                choice = index;
        }
        chosen.notify_all();
    }
    void cancel() {
        {
            std::lock_guard lock(mutex);
            cancelled = true;
        }
        chosen.notify_all();
    }
};

RipSession::RipSession(QObject* parent)
    : QObject(parent), encoderPath_(JobRunner::defaultEncoderPath()), mailbox_(new platform::Mailbox(this)) {}

RipSession::~RipSession() {
    if (coverCancel_)
        *coverCancel_ = true;
    if (coverThread_.joinable())
        coverThread_.join();
    if (finishCancel_)
        *finishCancel_ = true;
    if (finisher_.joinable())
        finisher_.join();
    analysis_.reset();
    if (verification_)
        *verification_->cancel = true;
    if (verificationThread_.joinable())
        verificationThread_.join();
    if (runner_) {
        runner_->disconnect(this);
        delete runner_; // its runs end with it, their hidden files removed
        runner_ = nullptr;
    }
    if (lookup_)
        lookup_->cancel();
    if (lookupThread_.joinable())
        lookupThread_.join();
    for (auto& worker : cancelledLookups_)
        worker.join();
    if (readCancel_)
        *readCancel_ = true;
    if (reader_.joinable())
        reader_.join();
}

bool RipSession::isRunning() const {
    return state_ != State::Idle && state_ != State::Done && state_ != State::Stopped && state_ != State::Failed;
}

void RipSession::setState(State state) {
    if (state_ == state)
        return;
    state_ = state;
    emit stateChanged(state);
}

int RipSession::encoderJobs(const RipperPreferences& preferences) {
    return preferences.encoderJobs > 0 ? preferences.encoderJobs
                                       : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

// ---- The source ----

bool RipSession::chooseItems(const std::vector<std::string>& items) {
    if (isRunning())
        return false;
    const auto source = ripper::chooseSource(items);
    if (!source)
        return false;
    cancelReading();
    fromDisc_ = false;
    sourcePath_ = items.size() == 1 ? items.front() : source->cdFolder;
    cdFolder_ = source->cdFolder;
    chosenTracks_ = visible(source->chosenTracks);
    droppedCover_.reset();
    tracks_ = visible(getTracksAtPath(cdFolder_).value_or(std::vector<std::string>{}));
    typedTitles_.clear();
    readFraction_.clear();
    endedEncoded_.clear();
    endedAs_.clear();
    endedVerified_.clear();
    emit sourceChanged();
    return true;
}

bool RipSession::readDisc(const std::string& deviceOrImage) {
    if (isRunning())
        return false;
    cancelReading();
    sourcePath_ = deviceOrImage;
    fromDisc_ = true;
    offsetRead_ = readOffset_;
    hiddenRead_ = readHidden_;
    droppedCover_.reset();
    cdFolder_.clear();
    tracks_.clear();
    chosenTracks_.clear();
    typedTitles_.clear();
    readFraction_.clear();
    endedEncoded_.clear();
    endedAs_.clear();
    endedVerified_.clear();
    const int reading = ++reading_;
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    readCancel_ = cancel;
    // The worker's reports come through the mailbox; those of an older reading are passed over.
    const auto post = [this, reading](std::function<void()> report) {
        mailbox_->post([this, reading, report = std::move(report)] {
            if (reading == reading_)
                report();
        });
    };
    emit sourceChanged();
    reader_ = std::thread([this, post, cancel, path = deviceOrImage, cache = cacheFolder_, limit = readLimit_,
                           offset = readOffset_, twice = readTwice_, hidden = readHidden_] {
        std::string error;
        std::vector<std::string> names; // the audio tracks, in the order they are read
        int shown = -1;
        // The read limit: each sector is due at its share of the time since the reading began.
        const auto began = std::chrono::steady_clock::now();
        long long sectorsRead = 0;
        int track = 0;
        long sectorsOfTrack = 0;
        const auto folder = prepareCdFolder(
            path, cache,
            [&](const CdFolderProgress& p) {
                if (p.track != track) {
                    track = p.track;
                    sectorsOfTrack = 0;
                }
                sectorsRead += p.sectorsDone - sectorsOfTrack;
                sectorsOfTrack = p.sectorsDone;
                if (limit > 0)
                    std::this_thread::sleep_until(
                        began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                    std::chrono::duration<double>(static_cast<double>(sectorsRead) * 2352 / limit)));
                const int permille = static_cast<int>(1000 * p.sectorsDone / std::max(1L, p.sectorsTotal));
                if (permille != shown && p.track >= 1 && static_cast<std::size_t>(p.track) <= names.size()) {
                    shown = permille;
                    post([this, name = names[static_cast<std::size_t>(p.track - 1)], permille] {
                        readFraction_[name] = permille / 1000.0;
                        emit progressed();
                    });
                }
                return !cancel->load();
            },
            &error,
            [&](const std::string& made, const std::vector<std::string>& tracks) {
                names = visible(tracks);
                post([this, made, names] {
                    cdFolder_ = made;
                    tracks_ = names;
                    emit sourceChanged();
                    if (state_ == State::ReadingDisc)
                        begin();
                });
            },
            [&](const std::string& track) {
                shown = -1;
                post([this, track] {
                    readFraction_[track] = 1;
                    if (runner_ && runner_->isActive())
                        runner_->startRuns();
                    emit progressed();
                });
            },
            CdReading{offset, twice, hidden});
        const bool ok = folder.has_value(), cancelled = cancel->load();
        post([this, ok, cancelled, error] { readingDone(ok, cancelled, error); });
    });
    return true;
}

void RipSession::readingDone(bool ok, bool cancelled, const std::string& error) {
    if (reader_.joinable())
        reader_.join();
    if (stillReading_)
        *stillReading_ = false;
    if (!ok)
        dropUnreadTracks();
    const QString why = ok || cancelled ? QString() : QString::fromStdString(error);
    emit readingEnded(ok, why);
    if (state_ == State::ReadingDisc) { // the table of contents never came
        end(cancelled ? State::Stopped : State::Failed,
            cancelled ? "Stopped while reading the disc; nothing was made."
                      : "The disc could not be read: \u201c" + error + "\u201d. Check that it is an audio CD.");
        return;
    }
    if (!runner_ || !runner_->isActive())
        return;
    if (ok || runner_->allStarted() || std::all_of(job_.runs.begin(), job_.runs.end(), [](const RipRun& run) {
            return run.source.empty() || platform::fileExists(run.source);
        })) {
        runner_->startRuns();
        return;
    }
    // The tracks still to come will not: the job ends with what it has.
    runner_->stop();
}

void RipSession::cancelReading() {
    if (!reader_.joinable())
        return;
    *readCancel_ = true;
    reader_.join(); // a track's read ends within a sector or two of the cancel
    if (stillReading_)
        *stillReading_ = false;
    ++reading_; // what the cancelled reading still reports is passed over
    dropUnreadTracks();
    emit readingEnded(false, QString());
    if (state_ == State::ReadingDisc)
        end(State::Stopped, "Stopped while reading the disc; nothing was made.");
}

void RipSession::dropUnreadTracks() {
    const auto unread = [this](const std::string& name) {
        return !platform::fileExists(platform::joinPath(cdFolder_, name));
    };
    const auto before = tracks_.size();
    std::erase_if(tracks_, unread);
    std::erase_if(chosenTracks_, unread);
    if (tracks_.size() != before)
        emit sourceChanged();
}

void RipSession::setTrackTitle(int number, const std::string& title) {
    if (title.empty())
        typedTitles_.erase(number);
    else
        typedTitles_[number] = title;
}

// ---- The job ----

bool RipSession::start(const RipperPreferences& preferences, std::vector<std::string> tracks) {
    if (isRunning())
        return false;
    // A disc read with another read offset or choice for hidden audio than the preferences now give
    // is read again.
    readOffset_ = preferences.readOffset;
    readTwice_ = preferences.readTwice;
    readHidden_ = preferences.hiddenTrack;
    if (fromDisc_ && (offsetRead_ != readOffset_ || hiddenRead_ != readHidden_)) {
        platform::log("Discwell: the read offset (now " + std::to_string(readOffset_) +
                      ") or the choice for hidden audio changed; reading the disc again");
        const auto typed = typedTitles_;
        const auto cover = droppedCover_;
        readDisc(sourcePath_);
        typedTitles_ = typed;
        droppedCover_ = cover;
    }
    preferences_ = preferences;
    job_ = {};
    endedEncoded_.clear();
    endedAs_.clear();
    endedVerified_.clear();
    titlesNote_.clear();
    submissionUrl_.clear();
    discId_.clear();
    pendingChoice_ = nullptr;
    startedAt_ = std::chrono::steady_clock::now();
    if (!hasSource()) {
        end(State::Failed, "Choose a CD drive, a disc image or a folder of tracks first.");
        return false;
    }
    // A per-track job needs names that tell its tracks apart: said before anything happens.
    if (!preferences.ripAsSingleTrack)
        if (const auto problem = nameStyleProblem(preferences.mp3NameStyle)) {
            end(State::Failed, *problem);
            return false;
        }
    jobTracks_ = visible(tracks.empty() ? (chosenTracks_.empty() ? tracks_ : chosenTracks_) : tracks);
    if (!isReading() && (jobTracks_.empty() || !audioCDIsMounted(cdFolder_))) {
        end(State::Failed, "There is no track to rip in \u201c" + cdFolder_ +
                               "\u201d. Check that the disc is in the drive, or choose another folder.");
        return false;
    }
    jobReads_ = isReading();
    if (cdFolder_.empty()) { // the disc's table of contents is still being read
        setState(State::ReadingDisc);
        return true;
    }
    begin();
    return true;
}

void RipSession::begin() {
    if (jobTracks_.empty())
        jobTracks_ = tracks_;
    const auto toc = readTableOfContents(cdFolder_);
    toc_ = toc;
    discId_ = toc ? musicBrainzDiscId(*toc) : std::string();
    verification_.reset();
    if (toc && preferences_.verifyAccurateRip)
        startVerification(*toc);
    if (!toc) { // a folder of tracks without a table of contents: nothing to look up
        albumKnown(std::nullopt);
        return;
    }
    // Titles the user edited for this disc before stand in for a lookup.
    if (auto edited = readEditedTitles(cacheFolder_, discId_)) {
        platform::log("Discwell: using the titles edited earlier for disc " + discId_);
        albumKnown(std::move(edited));
        return;
    }
    startLookup(*toc);
}

// AccurateRip's answer for the disc is fetched beside the lookup; the tracks' checksums are taken
// as they are encoded, and each is held against it once both are there.
void RipSession::startVerification(const TableOfContents& toc) {
    if (verificationThread_.joinable()) // an earlier job's, ended: it has posted its last words
        verificationThread_.join();
    Verification verification;
    verification.ids = accurateRipIds(toc);
    verification.discTracks = verification.ids.tracks;
    verification.cancel = std::make_shared<std::atomic<bool>>(false);
    if (verification.discTracks <= 0)
        return;
    AccurateRipSettings settings;
    settings.server = preferences_.accurateRipServer;
    settings.userAgent = musicBrainzUserAgent(preferences_.emailAddress);
    settings.timeout = std::min<std::chrono::milliseconds>(lookupTimeout_, std::chrono::seconds(15));
    settings.cancelled = [cancel = verification.cancel] { return cancel->load(); };
    const AccurateRipIds ids = verification.ids;
    auto cancel = verification.cancel;
    verification_ = std::move(verification);
    verificationThread_ = std::thread([this, settings, ids, cancel] {
        AccurateRipLookup answer = fetchAccurateRip(settings, ids);
        mailbox_->post([this, answer = std::move(answer), cancel] {
            if (*cancel || !verification_ || verification_->cancel != cancel)
                return;
            if (verificationThread_.joinable())
                verificationThread_.join();
            if (answer.status != AccurateRipLookup::Status::Found)
                platform::log("Discwell: AccurateRip: " +
                              (answer.problem.empty() ? std::string("the disc is not known") : answer.problem));
            verification_->answer = answer;
            emit progressed();
            finishWhenReady();
        });
    });
}

std::optional<AlbumEntry> RipSession::discTitles() const {
    const auto toc = readTableOfContents(cdFolder_);
    if (!toc || toc->cdText.empty())
        return std::nullopt;
    AlbumEntry entry;
    const auto& text = toc->cdText;
    entry.info = {text.artist.empty() ? "Unknown Artist" : text.artist,
                  text.album.empty() ? "Unknown Album" : text.album};
    const auto tracks = static_cast<std::size_t>(std::max(0, toc->firstSessionTracks));
    for (std::size_t t = 0; t < tracks; ++t) {
        const std::string title = t < text.titles.size() ? text.titles[t] : std::string();
        entry.info.push_back(title.empty() ? "Track " + std::to_string(t + 1) : title);
        const std::string performer = t < text.performers.size() ? text.performers[t] : std::string();
        entry.trackArtists.push_back(performer == text.artist ? std::string() : performer);
    }
    if (std::all_of(entry.trackArtists.begin(), entry.trackArtists.end(), [](const auto& a) { return a.empty(); }))
        entry.trackArtists.clear();
    return entry;
}

std::string RipSession::verdict(const std::string& track) const {
    if (!verification_ || !verification_->answer)
        return {};
    const int number = trackNumberOfName(track);
    if (number < 1 || number > verification_->discTracks)
        return {};
    switch (verification_->answer->status) {
    case AccurateRipLookup::Status::Cancelled:
        return {};
    case AccurateRipLookup::Status::UnknownDisc:
        return "Disc not in AccurateRip";
    case AccurateRipLookup::Status::Unreadable:
        return "AccurateRip could not be read";
    case AccurateRipLookup::Status::Found:
        break;
    }
    const auto sums = analysis_ ? analysis_->checksums(platform::joinPath(cdFolder_, track)) : std::nullopt;
    if (!sums)
        return analysis_ && analysis_->done() ? "Not checked: the track could not be read" : std::string();
    const auto result = verifyTrack(verification_->answer->responses, static_cast<std::size_t>(number - 1), *sums);
    if (!result.accurate)
        return result.submissions > 0 ? "Not accurate" : "Not in AccurateRip";
    return "Accurate (confidence " + std::to_string(result.confidence) + ")";
}

// One sentence on the job's tracks as AccurateRip found them.
std::optional<std::string> RipSession::verificationNote() const {
    if (!verification_ || !verification_->answer)
        return std::nullopt;
    const auto& answer = *verification_->answer;
    if (answer.status == AccurateRipLookup::Status::UnknownDisc)
        return "The disc is not in AccurateRip: the rip could not be verified.";
    if (answer.status == AccurateRipLookup::Status::Unreadable)
        return "The rip could not be verified: " + answer.problem;
    if (answer.status != AccurateRipLookup::Status::Found)
        return std::nullopt;
    int checked = 0, accurate = 0;
    for (const auto& track : jobTracks_) {
        const std::string said = verdict(track);
        if (said.empty())
            continue;
        ++checked;
        accurate += said.rfind("Accurate", 0) == 0;
    }
    if (checked == 0)
        return std::nullopt;
    if (accurate == checked)
        return checked == 1 ? "AccurateRip: the track is accurate."
                            : "AccurateRip: all " + std::to_string(checked) + " tracks are accurate.";
    return "AccurateRip: " + std::to_string(checked - accurate) + " of " + tracksWord(checked) + " not accurate.";
}

void RipSession::startLookup(const TableOfContents& toc) {
    if (lookupThread_.joinable()) // a lookup that ended: its worker has posted its last words
        lookupThread_.join();
    setState(State::LookingUp);
    auto lookup = std::make_shared<Lookup>();
    lookup_ = lookup;
    DiscLookupSettings settings;
    settings.order = lookupOrderNamed(preferences_.lookupOrder);
    settings.freedbServer = preferences_.freedbServer;
    settings.emailAddress = preferences_.emailAddress;
    settings.musicBrainzServer = preferences_.musicBrainzServer;
    settings.timeout = lookupTimeout_;
    lookupThread_ = std::thread([this, lookup, settings, toc] {
        // freedb's matches are chosen by the front end; the worker waits for the choice.
        const auto choose = [this, lookup](const std::vector<Release>& rows) {
            mailbox_->post([this, lookup, rows] {
                if (lookup != lookup_ || lookup->cancelled)
                    return lookup->choose(-1);
                setState(State::ChoosingMatch);
                pendingChoice_ = [this, lookup](int chosen) {
                    if (lookup == lookup_)
                        setState(State::LookingUp);
                    lookup->choose(chosen);
                };
                emit matchesFound(rows);
            });
            std::unique_lock lock(lookup->mutex);
            lookup->chosen.wait(lock, [&] { return lookup->choice || lookup->cancelled; });
            return lookup->choice.value_or(-1);
        };
        const auto outcome = lookUpDisc(toc, settings, choose, [lookup] { return lookup->cancelled.load(); });
        mailbox_->post([this, lookup, outcome] {
            if (lookup == lookup_ && !lookup->cancelled)
                lookupEnded(outcome);
        });
    });
}

// Tells the lookup's worker to end without waiting for it: one held by a connect is joined when
// the session goes.
void RipSession::endLookup() {
    pendingChoice_ = nullptr;
    if (lookup_) {
        lookup_->cancel();
        lookup_.reset();
    }
    if (lookupThread_.joinable())
        cancelledLookups_.push_back(std::move(lookupThread_));
}

void RipSession::lookupEnded(const DiscLookupOutcome& outcome) {
    if (lookupThread_.joinable())
        lookupThread_.join();
    lookup_.reset();
    if (outcome.releases.empty()) {
        // MusicBrainz does not know the disc: where to add it goes with the job's end.
        if (outcome.musicBrainzDoesNotKnowIt && toc_)
            submissionUrl_ = musicBrainzSubmissionUrl(preferences_.musicBrainzServer, *toc_);
        // No service knows the disc: its own titles (CD-Text), where it has some, say so once.
        const auto disc = discTitles();
        if (disc)
            titlesNote_ =
                "The titles are the disc's own (CD-Text): " +
                (outcome.failureText.empty() ? std::string("no service knows the disc.") : outcome.failureText);
        else if (!outcome.failureText.empty())
            emit lookupFailed(QString::fromStdString(outcome.failureText)); // told; the job goes on
        albumKnown(disc);
        return;
    }
    if (outcome.releases.size() == 1) {
        albumKnown(outcome.releases.front().entry);
        return;
    }
    setState(State::ChoosingMatch);
    pendingChoice_ = [this, releases = outcome.releases](int chosen) {
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < releases.size())
            albumKnown(releases[static_cast<std::size_t>(chosen)].entry);
        else
            albumKnown(std::nullopt);
    };
    emit matchesFound(outcome.releases);
}

void RipSession::choose(int index) {
    if (state_ != State::ChoosingMatch || !pendingChoice_)
        return;
    auto answer = std::move(pendingChoice_);
    pendingChoice_ = nullptr;
    answer(index);
}

void RipSession::cancelLookup() {
    if (state_ != State::LookingUp && state_ != State::ChoosingMatch)
        return;
    endLookup();
    albumKnown(discTitles()); // the job goes on with the disc's own titles, or the tracks' names
}

void RipSession::albumKnown(std::optional<AlbumEntry> album) {
    // Titles the user typed in the track list stand over the lookup's.
    if (!typedTitles_.empty()) {
        if (!album) {
            album = AlbumEntry{};
            album->info = {"", ""};
            for (const auto& name : tracks_)
                if (name != hiddenTrackName) // track 0 has no place among the titles
                    album->info.push_back(withoutExtension(name));
        }
        for (const auto& [number, title] : typedTitles_)
            if (number >= 1 && static_cast<std::size_t>(number) + 1 < album->info.size())
                album->info[static_cast<std::size_t>(number) + 1] = title;
        if (!preferences_.editTrackInformation) {
            if (album->info[0].empty())
                album->info[0] = "Unknown Artist";
            if (album->info[1].empty())
                album->info[1] = "Unknown Album";
        }
    }
    if (album)
        emit titlesKnown(album->info);
    if (!preferences_.editTrackInformation) {
        startEncoding(std::move(album));
        return;
    }
    setState(State::Editing);
    // Without album information the editor starts from the tracks' names, with empty artist and
    // album fields that say what belongs in them.
    AlbumEntry shown = album.value_or(AlbumEntry{});
    if (!album) {
        shown.info = {"", ""};
        for (const auto& name : tracks_)
            shown.info.push_back(withoutExtension(name));
    }
    pendingChoice_ = nullptr;
    editing_ = shown;
    beforeEditing_ = std::move(album);
    emit titlesToConfirm(shown);
}

void RipSession::dropEdits() {
    if (state_ != State::Editing)
        return;
    startEncoding(std::exchange(beforeEditing_, std::nullopt));
}

void RipSession::confirmTitles(std::vector<std::string> info) {
    if (state_ != State::Editing)
        return;
    AlbumEntry entry = editing_;
    entry.info = std::move(info);
    if (entry.info.size() < 2)
        entry.info.resize(2);
    if (entry.info[0].empty())
        entry.info[0] = "Unknown Artist";
    if (entry.info[1].empty())
        entry.info[1] = "Unknown Album";
    if (!discId_.empty() && !keepEditedTitles(cacheFolder_, discId_, entry))
        platform::log("Discwell: the edited titles could not be kept for disc " + discId_);
    emit titlesKnown(entry.info);
    startEncoding(std::move(entry));
}

void RipSession::startEncoding(std::optional<AlbumEntry> album) {
    cover_ = droppedCover_;
    notes_.clear();
    if (!titlesNote_.empty())
        notes_.push_back(titlesNote_);
    if (!submissionUrl_.empty())
        notes_.push_back("MusicBrainz does not know this disc; you can add it at " + submissionUrl_);
    const bool wanted = preferences_.coverArt != CoverArtMode::None;
    if (!wanted || cover_ || !album || album->ids.release.empty()) {
        planAndRun(std::move(album));
        return;
    }
    // The release's front cover first (the files embed it); the disc's reading goes on meanwhile.
    setState(State::Encoding);
    CoverArtSettings settings;
    settings.server = preferences_.coverArtServer;
    settings.size = preferences_.coverArtSize;
    settings.userAgent = musicBrainzUserAgent(preferences_.emailAddress);
    settings.timeout = std::min<std::chrono::milliseconds>(lookupTimeout_, std::chrono::seconds(15));
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    coverCancel_ = cancel;
    settings.cancelled = [cancel] { return cancel->load(); };
    const std::string release = album->ids.release;
    const std::string folder = cacheFolder_;
    coverThread_ = std::thread([this, settings, release, folder, cancel, album = std::move(album)]() mutable {
        CoverArt art = fetchFrontCover(settings, release);
        std::optional<CoverImage> image;
        if (!art.bytes.empty()) {
            // Kept in the cache while the job runs: the encoders embed it from there.
            platform::createDirectory(folder);
            const std::string path =
                platform::joinPath(folder, ".cover-" + release + "-" + std::to_string(settings.size) + "." + art.kind);
            if (platform::writeFileAtomically(path, art.bytes))
                image = CoverImage{path, art.kind, true};
            else
                art.problem = "The cover could not be kept in “" + folder + "”.";
        }
        mailbox_->post([this, image, problem = art.problem, cancel, album = std::move(album)]() mutable {
            if (*cancel) { // a stop ended the job: what came is not used
                if (image)
                    platform::removePath(image->path);
                return;
            }
            if (coverThread_.joinable())
                coverThread_.join();
            coverCancel_.reset();
            cover_ = image;
            if (!problem.empty()) {
                notes_.push_back("No cover art: " + problem);
                platform::log("Discwell: no cover art: " + problem);
            }
            if (cover_)
                emit coverChanged(QString::fromStdString(cover_->path));
            planAndRun(std::move(album));
        });
    });
}

std::optional<std::string> RipSession::setCoverImage(const std::string& path) {
    if (isRunning())
        return "The cover cannot be changed while a job runs.";
    const std::string head = platform::readFileStart(path, 16);
    const auto kind = imageKind(head);
    if (!kind)
        return "“" + platform::lastPathComponent(path) + "” is not a JPEG, PNG or GIF image.";
    if (platform::fileSize(path) > maxCoverBytes)
        return "“" + platform::lastPathComponent(path) + "” is larger than " + std::to_string(maxCoverBytes >> 20) +
               " MB.";
    droppedCover_ = CoverImage{path, *kind, false};
    emit coverChanged(QString::fromStdString(path));
    return std::nullopt;
}

void RipSession::planAndRun(std::optional<AlbumEntry> album) {
    RipJobRequest request;
    request.options = preferences_.encoderOptions();
    request.formats = preferences_.formats;
    request.quality = preferences_.quality;
    const bool gains = preferences_.replayGain && preferences_.addID3Tags;
    // lame has no UFID frame: MusicBrainz's recording ids go into MP3 files after it.
    const bool recordingIds = preferences_.addID3Tags && album &&
                              std::any_of(album->ids.tracks.begin(), album->ids.tracks.end(),
                                          [](const auto& t) { return !t.recording.empty(); }) &&
                              std::find(preferences_.formats.begin(), preferences_.formats.end(), AudioFormat::Mp3) !=
                                  preferences_.formats.end();
    request.tagsAfterEncoding = gains || recordingIds;
    if (cover_ && preferences_.addID3Tags && coverEmbedded(preferences_.coverArt))
        request.picture = cover_->path;
    // A disc's rip gets a cue sheet and a log beside its files once every track is verified.
    documents_ = preferences_.cueSheetAndLog && toc_ && toc_->firstSessionTracks > 0;
    albumYear_ = album ? album->year : std::string();
    albumGenre_ = album ? album->genre : std::string();
    afterEncoding_ = request.tagsAfterEncoding || (cover_ && coverSavedAsFile(preferences_.coverArt)) || documents_;
    request.singleTrack = preferences_.ripAsSingleTrack;
    request.nestedFolders = preferences_.createSeparateArtistAlbumDirs;
    request.cdPath = cdFolder_;
    request.trackList = jobTracks_;
    setAlbum(request, album);
    if (const auto toc = readTableOfContents(cdFolder_)) {
        request.isrcs = toc->isrcs;
        request.mcn = toc->mcn;
    }
    request.outputDirectoryField = preferences_.outputDirectory;
    job_ = planRipJob(request);
    if (!job_.problem.empty()) {
        end(State::Failed, "The job could not start: " + job_.problem);
        return;
    }
    if (job_.runs.empty()) {
        end(State::Failed, "There is no track to rip in \u201c" + cdFolder_ + "\u201d.");
        return;
    }
    setState(State::Encoding);
    runner_ = new JobRunner(
        encoderPath_, job_, encoderJobs(preferences_), [this](const RipRun& run) { return sourcesReady(run); }, this);
    connect(runner_, &JobRunner::progressed, this, &RipSession::progressed);
    connect(runner_, &JobRunner::runStarted, this, &RipSession::runStarted);
    connect(runner_, &JobRunner::runFinished, this, [this](std::size_t run, bool kept) {
        emit trackFinished(trackOfRun(run), job_.runs[run].destination, kept);
    });
    connect(runner_, &JobRunner::finished, this, [this](bool naturally) {
        if (naturally && runner_->failedTracks().isEmpty()) {
            encodersDone();
        } else if (!runner_->failedTracks().isEmpty() || !stopping_) { // a failure, or a reading that broke off
            std::string message;
            if (runner_->encoderFailedToStart() && runner_->formatNotStarted() == AudioFormat::Mp3)
                message = "The encoder \u201c" + encoderPath_.toStdString() +
                          "\u201d could not be started. Reinstall Discwell, or check that lame is installed.";
            else if (runner_->encoderFailedToStart())
                message = "The " + formatLabel(runner_->formatNotStarted()) + " encoder \u201c" +
                          formatProgram(runner_->formatNotStarted()) +
                          "\u201d could not be started. Install it with \u201csudo apt install " +
                          formatPackage(runner_->formatNotStarted()) + "\u201d.";
            else if (!runner_->failedTracks().isEmpty())
                message = "The encoder failed on " + tracksWord(static_cast<int>(runner_->failedTracks().size())) +
                          "; the others are kept.";
            else
                message = "The disc could not be read to its end; the tracks read are kept.";
            end(State::Failed, message);
        } else {
            end(State::Stopped, {});
        }
    });
    encodersDone_ = false;
    gains_ = gains;
    if (gains || verification_) {
        std::vector<TrackAnalysis::Track> tracks;
        for (const auto& track : jobTracks_) {
            const int number = trackNumberOfName(track);
            const bool onDisc = verification_ && number >= 1 && number <= verification_->discTracks;
            // Audio merged into track 1 from before it is no part of the disc's track 1.
            const std::uint64_t hidden =
                number == 1 && toc_ && toc_->hiddenMerged ? static_cast<std::uint64_t>(toc_->hiddenFrames) : 0;
            tracks.push_back({platform::joinPath(cdFolder_, track), onDisc, onDisc && number == 1,
                              onDisc && number == verification_->discTracks, hidden});
        }
        stillReading_ = std::make_shared<std::atomic<bool>>(isReading());
        analysis_ = std::make_unique<TrackAnalysis>(
            tracks, gains, [reading = stillReading_] { return reading->load(); },
            [this] {
                mailbox_->post([this] {
                    emit progressed();
                    finishWhenReady();
                });
            });
    }
    emit progressed();
    runner_->startRuns();
}

// Every encoder run succeeded: the job is done, or goes on to write the gains once the last
// track is measured.
void RipSession::encodersDone() {
    encodersDone_ = true;
    if (analysis_ && !analysis_->done())
        platform::log("Discwell: the encoders are done; waiting for the tracks' analysis");
    finishWhenReady();
}

void RipSession::finishWhenReady() {
    if (!encodersDone_ || state_ != State::Encoding || finisher_.joinable())
        return;
    if ((analysis_ && !analysis_->done()) || (verification_ && !verification_->answer))
        return;
    if (afterEncoding_)
        startFinishing();
    else
        end(State::Done, {});
}

// The gains (and what lame cannot write) go into the kept files on a worker: each edit rewrites
// a tag in place, never the audio.
void RipSession::startFinishing() {
    struct Edit {
        std::string path;
        AudioFormat format;
        FinishingTags tags;
    };
    std::vector<Edit> edits;
    const std::optional<Gain> album = analysis_ && gains_ ? std::optional<Gain>(analysis_->albumGain()) : std::nullopt;
    const auto trackGain = [this](const std::string& path) {
        return analysis_ ? analysis_->trackGain(path) : std::nullopt;
    };
    for (std::size_t run = 0; run < job_.runs.size(); ++run) {
        const RipRun& r = job_.runs[run];
        const std::string kept = runner_ ? runner_->keptFile(run) : std::string();
        if (kept.empty())
            continue;
        if (!r.source.empty()) {
            edits.push_back({kept, r.format, {trackGain(r.source), album, r.recordingId, {}}});
            continue;
        }
        // A gapless run's files are named after the tracks.
        for (const auto& track : jobTracks_) {
            const std::string file = platform::joinPath(kept, withoutExtension(track) + ".mp3");
            if (platform::fileExists(file))
                edits.push_back({file, r.format, {trackGain(platform::joinPath(cdFolder_, track)), album, {}, {}}});
        }
    }
    std::vector<std::string> problems = analysis_ && gains_ ? analysis_->problems() : std::vector<std::string>{};
    // The cover beside the files, in each album folder that has some.
    std::vector<std::string> coverCopies;
    if (cover_ && coverSavedAsFile(preferences_.coverArt))
        for (const auto& folder : job_.outputFolders)
            if (runner_ &&
                std::any_of(runner_->keptFiles().begin(), runner_->keptFiles().end(),
                            [&](const std::string& f) { return f.rfind(folder + "/", 0) == 0 || f == folder; }))
                coverCopies.push_back(platform::joinPath(folder, coverFileName(cover_->kind)));
    std::vector<RipDocuments> documents = documents_ ? ripDocuments() : std::vector<RipDocuments>{};
    auto cancel = std::make_shared<std::atomic<bool>>(false);
    finishCancel_ = cancel;
    finisher_ = std::thread([this, edits = std::move(edits), problems, cancel, coverCopies, documents, cd = cdFolder_,
                             cover = cover_ ? cover_->path : std::string()]() mutable {
        for (const auto& copy : coverCopies)
            if (!platform::fileExists(copy) && !platform::copyFile(cover, copy))
                problems.push_back("the cover could not be saved as \u201c" + copy + "\u201d");
        std::vector<std::string> warnings = writeRipDocuments(documents, cd, &problems);
        for (const auto& edit : edits) {
            if (*cancel)
                return;
            if (const auto problem = writeFinishingTags(edit.path, edit.format, edit.tags))
                problems.push_back(*problem);
        }
        mailbox_->post([this, problems, warnings, cancel] {
            if (*cancel)
                return; // a stop ended the job (and joined this worker) meanwhile
            if (finisher_.joinable())
                finisher_.join();
            notes_.insert(notes_.end(), warnings.begin(), warnings.end());
            if (!problems.empty()) {
                std::string note = "Some tags were not written: " + problems.front();
                if (problems.size() > 1)
                    note += " (and " + std::to_string(problems.size() - 1) + " more)";
                note += ".";
                platform::log("Discwell: " + note);
                notes_.push_back(note);
            }
            end(State::Done, {});
        });
    });
}

// The cue sheet and the log of each album folder that has files, made of what the session knows;
// how the tracks were read is the CD folder's, read on the worker that writes them.
std::vector<RipSession::RipDocuments> RipSession::ripDocuments() const {
    std::vector<RipDocuments> all;
    if (!toc_ || !runner_)
        return all;
    const TableOfContents& toc = *toc_;
    char freedb[16];
    std::snprintf(freedb, sizeof freedb, "%08x", discIdentifier(toc));
    const AccurateRipIds arIds = accurateRipIds(toc);
    char arId[64];
    std::snprintf(arId, sizeof arId, "%03d-%08x-%08x-%08x", arIds.tracks, arIds.id1, arIds.id2, arIds.freedb);
    std::string database = "not asked (verification is off)";
    if (verification_ && verification_->answer) {
        switch (verification_->answer->status) {
        case AccurateRipLookup::Status::Found:
            database = "the disc is known (" + std::to_string(verification_->answer->responses.size()) +
                       (verification_->answer->responses.size() == 1 ? " submission)" : " submissions)");
            break;
        case AccurateRipLookup::Status::UnknownDisc:
            database = "the disc is not known";
            break;
        default:
            database = "could not be read: " + verification_->answer->problem;
        }
    }
    for (const auto& folder : job_.outputFolders) {
        RipDocuments documents;
        documents.folder = folder;
        CueSheet& sheet = documents.sheet;
        RipLogInput& log = documents.log;
        sheet.performer = log.artist = job_.artist.value_or("Unknown Artist");
        sheet.title = log.album = job_.album.value_or("Unknown Album");
        sheet.genre = albumGenre_;
        sheet.date = albumYear_;
        sheet.catalog = toc.mcn;
        std::string freedbUpper = freedb;
        std::transform(freedbUpper.begin(), freedbUpper.end(), freedbUpper.begin(), ::toupper);
        sheet.remarks = {{"DISCID", freedbUpper}, {"ACCURATERIPID", arId}};
        if (!discId_.empty())
            sheet.remarks.emplace_back("MUSICBRAINZ_DISCID", discId_);
        sheet.remarks.emplace_back("COMMENT", std::string("\"Discwell ") + platform::discwellVersion + "\"");
        log.program = std::string("Discwell ") + platform::discwellVersion;
        log.discIds = {{"freedb", freedb}, {"AccurateRip", arId}};
        if (!discId_.empty())
            log.discIds.emplace_back("MusicBrainz", discId_);
        log.accurateRip = database;
        for (const auto& track : jobTracks_) {
            const bool hiddenTrack = track == hiddenTrackName;
            const int number = hiddenTrack ? 0 : trackNumberOfName(track);
            if ((number < 1 && !hiddenTrack) || number > toc.firstSessionTracks)
                continue;
            std::string file, title = withoutExtension(track);
            for (std::size_t run = 0; run < job_.runs.size(); ++run) {
                const RipRun& r = job_.runs[run];
                const std::string kept = runner_->keptFile(run);
                if (r.workingDirectory != folder || kept.empty())
                    continue;
                if (r.source.empty()) // a gapless run's files are named after the tracks
                    file = withoutExtension(track) + ".mp3";
                else if (platform::lastPathComponent(r.source) == track) {
                    file = platform::lastPathComponent(kept);
                    title = r.displayedName;
                }
            }
            if (file.empty())
                continue;
            if (hiddenTrack) { // its file holds track 1's pre-gap, from the end of the lead-in
                sheet.tracks.push_back({0, file, title, {}, {}, 150, -1});
            } else {
                const auto at = static_cast<std::size_t>(number - 1);
                CueTrack entry{number, file, title, {}, toc.isrcOf(at), toc.trackOffsets[at], toc.pregapOf(at)};
                if (number == 1 && toc.hiddenFrames > 0) {
                    entry.pregap = 150; // the hidden audio is track 1's pre-gap
                    if (toc.hiddenMerged)
                        entry.leadIn = toc.hiddenFrames / 588;
                }
                sheet.tracks.push_back(entry);
            }
            RipLogTrack entry;
            entry.number = number;
            entry.title = title;
            entry.files = {file};
            entry.accurateRip = verdict(track);
            log.tracks.push_back(entry);
        }
        if (!sheet.tracks.empty())
            all.push_back(std::move(documents));
    }
    return all;
}

// Writes each folder's cue sheet and log (named after the folder); what could not be written
// goes into `problems`. Returns what the user should hear of the reading: tracks whose readings
// never agreed.
std::vector<std::string> RipSession::writeRipDocuments(std::vector<RipDocuments>& documents,
                                                       const std::string& cdFolder,
                                                       std::vector<std::string>* problems) {
    std::vector<std::string> warnings;
    const auto record = readReadingRecord(cdFolder);
    const auto now = std::time(nullptr);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    for (auto& document : documents) {
        RipLogInput& log = document.log;
        log.date = date;
        log.drive = record ? record->drive : "not known: the tracks were read at an earlier time";
        log.readMode = record ? record->mode : "not known";
        log.readOffset = record ? record->offset : 0;
        for (RipLogTrack& track : log.tracks) {
            if (!record || !record->tracks.count(track.number))
                continue;
            const TrackReadingRecord& read = record->tracks.at(track.number);
            track.crcs = read.crcs;
            track.corrections = read.corrections;
            track.readTwice = read.twice;
            track.agreed = read.agreed;
            if (read.twice && !read.agreed && &document == &documents.front())
                warnings.push_back("Track " + std::to_string(track.number) + " read differently each of " +
                                   std::to_string(read.crcs.size()) + " times: it may hold errors.");
        }
        const std::string name = platform::lastPathComponent(document.folder);
        const std::string cue = platform::joinPath(document.folder, name + ".cue");
        const std::string logFile = platform::joinPath(document.folder, name + ".log");
        if (!platform::writeFileAtomically(cue, writeCueSheet(document.sheet)))
            problems->push_back("the cue sheet could not be written as \u201c" + cue + "\u201d");
        if (!platform::writeFileAtomically(logFile, signedLog(ripLogText(log))))
            problems->push_back("the log could not be written as \u201c" + logFile + "\u201d");
    }
    return warnings;
}

// While the disc is still being read, a run waits for its track files; otherwise it starts, and
// lame says what is wrong with a file that is not there.
bool RipSession::sourcesReady(const RipRun& run) const {
    if (!isReading())
        return true;
    if (!run.source.empty())
        return platform::fileExists(run.source);
    return std::all_of(jobTracks_.begin(), jobTracks_.end(), [this](const std::string& track) {
        return platform::fileExists(platform::joinPath(cdFolder_, track));
    });
}

std::string RipSession::trackOfRun(std::size_t run) const {
    if (run >= job_.runs.size())
        return {};
    return job_.runs[run].source.empty() ? std::string() : platform::lastPathComponent(job_.runs[run].source);
}

std::string RipSession::skip(const std::string& track) {
    if (!runner_ || !runner_->isActive())
        return {};
    // No track named: the one encoding longest.
    const std::string skipped = !track.empty()               ? track
                                : runner_->running().empty() ? std::string()
                                                             : trackOfRun(runner_->running().front().run);
    if (skipped.empty()) { // a gapless run: it is every track's
        runner_->skipOldest();
        return {};
    }
    // Every format's run of the track: ended if going, kept from beginning if still to come.
    for (std::size_t run = 0; run < job_.runs.size(); ++run)
        if (trackOfRun(run) == skipped)
            runner_->skipRun(run);
    emit progressed();
    return skipped;
}

void RipSession::stop() {
    switch (state_) {
    case State::ReadingDisc:
        cancelReading();
        return;
    case State::LookingUp:
    case State::ChoosingMatch:
    case State::Editing:
        endLookup();
        end(State::Stopped, state_ == State::Editing ? "Stopped before encoding; nothing was made."
                                                     : "Stopped while looking up the disc; nothing was made.");
        return;
    case State::Encoding:
        if (!runner_) { // still fetching the cover: nothing was made, and the fetch is not waited for
            if (coverCancel_)
                *coverCancel_ = true;
            if (coverThread_.joinable())
                cancelledLookups_.push_back(std::move(coverThread_)); // joined when the session goes
            coverCancel_.reset();
            end(State::Stopped, "Stopped before encoding; nothing was made.");
            return;
        }
        stopping_ = true;
        if (encodersDone_) { // the files are whole: only the gains are not in them yet
            if (finishCancel_)
                *finishCancel_ = true;
            if (finisher_.joinable())
                finisher_.join();
            end(State::Stopped, {});
            return;
        }
        runner_->stop(); // its end ends the job
        return;
    default:
        cancelReading();
    }
}

void RipSession::end(State state, std::string message) {
    Report report;
    report.state = state;
    report.tracksTotal = static_cast<int>(jobTracks_.size());
    std::vector<AudioFormat> formats; // the job's, in its order
    for (const auto& run : job_.runs)
        if (std::find(formats.begin(), formats.end(), run.format) == formats.end())
            formats.push_back(run.format);
    if (runner_) {
        report.filesKept = static_cast<int>(runner_->keptRuns());
        // Tracks, not files: a track is finished once each of the job's formats has its file. One
        // that is not ends skipped (a run of it was), failed, or stopped with the job.
        using End = JobRunner::RunEnd;
        for (const auto& track : jobTracks_) {
            const std::string source = platform::joinPath(cdFolder_, track);
            std::vector<End> ends;
            for (std::size_t run = 0; run < job_.runs.size(); ++run)
                if (job_.runs[run].source.empty() || job_.runs[run].source == source)
                    ends.push_back(runner_->runEnd(run));
            const bool whole = std::all_of(formats.begin(), formats.end(), [&](AudioFormat format) {
                for (std::size_t run = 0; run < job_.runs.size(); ++run)
                    if (job_.runs[run].format == format &&
                        (job_.runs[run].source.empty() || job_.runs[run].source == source) &&
                        runner_->runEnd(run) == End::Kept)
                        return true;
                return false;
            });
            report.tracksFinished += whole;
            const auto any = [&](End end) { return std::find(ends.begin(), ends.end(), end) != ends.end(); };
            endedAs_[track] = whole                    ? TrackEnd::Done
                              : any(End::Skipped)      ? TrackEnd::Skipped
                              : any(End::Failed)       ? TrackEnd::Failed
                              : state == State::Failed ? TrackEnd::Failed
                                                       : TrackEnd::Stopped;
        }
        for (std::size_t f = 0; f < job_.outputFolders.size(); ++f) {
            int kept = 0;
            for (std::size_t run = 0; run < job_.runs.size(); ++run)
                if (job_.runs[run].workingDirectory == job_.outputFolders[f] && !runner_->keptFile(run).empty())
                    kept += job_.runs[run].source.empty() ? static_cast<int>(jobTracks_.size()) : 1;
            if (kept > 0)
                report.folders.emplace_back(job_.outputFolders[f], kept);
        }
        for (const QString& failed : runner_->failedTracks())
            report.failedTracks.push_back(failed.toStdString());
        report.keptFiles = runner_->keptFiles();
        for (const auto& t : trackProgress())
            if (t.inJob)
                endedEncoded_[t.name] = t.encoded;
        if (report.tracksFinished > 0)
            report.albumFolder = job_.outputFolder;
        runner_->disconnect(this);
        runner_->deleteLater(); // it may be telling its end now
        runner_ = nullptr;
    }
    if (message.empty()) {
        if (state == State::Done && report.folders.size() > 1) {
            message = "Done:";
            for (std::size_t f = 0; f < report.folders.size(); ++f)
                message += (f == 0                           ? " "
                            : f + 1 == report.folders.size() ? " and "
                                                             : ", ") +
                           tracksWord(report.folders[f].second) + " in \u201c" + report.folders[f].first + "\u201d";
            message += ".";
        } else if (state == State::Done)
            message = "Done: " + tracksWord(report.tracksFinished) + " in \u201c" + job_.outputFolder + "\u201d.";
        else {
            std::string in;
            for (std::size_t f = 0; formats.size() > 1 && f < formats.size(); ++f)
                in += (f == 0 ? " in " : f + 1 == formats.size() ? " and " : ", ") + formatLabel(formats[f]);
            message = "Stopped: " + std::to_string(report.tracksFinished) + " of " + tracksWord(report.tracksTotal) +
                      " finished" + in + ", nothing half-written kept.";
        }
    }
    if (state == State::Done)
        if (const auto note = verificationNote())
            notes_.push_back(*note);
    for (const auto& track : jobTracks_)
        if (const std::string said = verdict(track); !said.empty()) {
            report.verified.emplace_back(trackNumberOfName(track), said);
            endedVerified_[track] = said;
        }
    report.notes = notes_;
    report.submissionUrl = submissionUrl_;
    report.message = std::move(message);
    for (const auto& n : notes_)
        report.message += " " + n;
    // A cover fetched for the job was kept in the cache only while it ran.
    if (cover_ && cover_->fetched)
        platform::removePath(cover_->path);
    cover_.reset();
    stopping_ = false;
    encodersDone_ = false;
    finishCancel_.reset();
    analysis_.reset(); // its worker ends with it
    if (verification_) {
        *verification_->cancel = true;
        if (verificationThread_.joinable())
            cancelledLookups_.push_back(std::move(verificationThread_)); // joined when the session goes
    }
    pendingChoice_ = nullptr;
    setState(state);
    emit finished(report);
}

// ---- Progress ----

std::vector<RipSession::TrackProgress> RipSession::trackProgress() const {
    std::vector<TrackProgress> tracks;
    const bool reading = isReading();
    for (std::size_t i = 0; i < tracks_.size(); ++i) {
        TrackProgress t;
        t.name = tracks_[i];
        t.number = trackNumberOfName(t.name) > 0 ? trackNumberOfName(t.name) : static_cast<int>(i + 1);
        if (const auto found = readFraction_.find(t.name); found != readFraction_.end())
            t.read = found->second;
        else
            t.read = !reading || platform::fileExists(platform::joinPath(cdFolder_, t.name)) ? 1 : 0;
        t.inJob = isRunning() && std::find(jobTracks_.begin(), jobTracks_.end(), t.name) != jobTracks_.end();
        if (const auto ended = endedVerified_.find(t.name); ended != endedVerified_.end())
            t.verified = ended->second;
        else if (t.inJob)
            t.verified = verdict(t.name);
        if (const auto ended = endedEncoded_.find(t.name); ended != endedEncoded_.end())
            t.encoded = ended->second;
        if (const auto ended = endedAs_.find(t.name); ended != endedAs_.end() && !t.inJob)
            t.ended = ended->second;
        tracks.push_back(t);
    }
    if (runner_) {
        // A track written in several formats is as far as its runs are on average.
        std::vector<int> runsOfTrack(tracks.size(), 0);
        for (auto& t : tracks)
            if (t.inJob)
                t.encoded = 0;
        for (std::size_t run = 0; run < job_.runs.size(); ++run) {
            const double fraction = runner_->runFraction(run);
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
        for (std::size_t i = 0; i < tracks.size(); ++i)
            if (runsOfTrack[i] > 0)
                tracks[i].encoded /= runsOfTrack[i];
    }
    return tracks;
}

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
    const double done = jobFraction();
    if (done <= 0.005 || state_ != State::Encoding)
        return -1;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - startedAt_).count();
    return static_cast<long long>(elapsed * (1 - done) / done + 0.5);
}

} // namespace ripper
