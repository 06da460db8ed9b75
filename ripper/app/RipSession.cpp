#include "ripper/app/RipSession.h"

#include "platform/app/Mailbox.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "ripper/app/JobRunner.h"
#include "ripper/app/TrackAnalysis.h"
#include "ripper/lookup/EditedTitles.h"
#include "ripper/lookup/MusicBrainz.h"
#include "ripper/source/CdSource.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <utility>

namespace ripper {
RipSession::RipSession(QObject* parent)
    : QObject(parent), encoderPath_(JobRunner::defaultEncoderPath()), mailbox_(new platform::Mailbox(this)),
      reading_(std::make_unique<DiscReading>(*mailbox_)), lookup_(std::make_unique<TitleLookup>(*mailbox_)),
      coverFetch_(std::make_unique<CoverFetch>(*mailbox_)), verification_(std::make_unique<Verification>(*mailbox_)),
      finishing_(std::make_unique<Finishing>(*mailbox_)), imageWriting_(std::make_unique<ImageWriting>(*mailbox_)) {}

RipSession::~RipSession() {
    coverFetch_.reset();
    forgetFoundCover();
    finishing_.reset();
    imageWriting_.reset();
    analysis_.reset();
    verification_.reset();
    if (runner_) {
        runner_->disconnect(this);
        delete runner_; // its runs end with it, their hidden files removed
        runner_ = nullptr;
    }
    lookup_.reset();
    reading_.reset();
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

void RipSession::forgetLastJob() {
    setState(State::Idle); // a new source: the last job's end is over
    typedTitles_.clear();
    readFraction_.clear();
    ended_.clear();
    droppedCover_.reset();
    forgetTitles();
}

void RipSession::forgetTitles() {
    if (isLookingUp())
        endLookup();
    titlesFound_ = false;
    found_.reset();
    lookupNotes_.clear();
    typedAlbum_ = {};
    forgetFoundCover();
    coverRemoved_ = false;
}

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
    chosenTracks_ = visibleTracks(source->chosenTracks);
    tracks_ = visibleTracks(getTracksAtPath(cdFolder_).value_or(std::vector<std::string>{}));
    forgetLastJob();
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
    cdFolder_.clear();
    tracks_.clear();
    chosenTracks_.clear();
    forgetLastJob();
    emit sourceChanged();
    DiscReading::Reports reports;
    reports.tableKnown = [this](const std::string& folder, const std::vector<std::string>& tracks) {
        cdFolder_ = folder;
        tracks_ = tracks;
        emit sourceChanged();
        if (state_ == State::ReadingDisc)
            begin();
    };
    reports.progressed = [this](const std::string& track, double fraction) {
        readFraction_[track] = fraction;
        emit progressed();
    };
    reports.trackRead = [this](const std::string& track) {
        readFraction_[track] = 1;
        if (runner_ && runner_->isActive())
            runner_->startRuns();
        emit progressed();
    };
    reports.ended = [this](bool ok, bool cancelled, const platform::Phrase& error) {
        readingDone(ok, cancelled, error);
    };
    reading_->start(deviceOrImage, cacheFolder_, readLimit_, CdReading{readOffset_, readTwice_, readHidden_},
                    std::move(reports));
    return true;
}

void RipSession::readingDone(bool ok, bool cancelled, const platform::Phrase& error) {
    if (stillReading_)
        *stillReading_ = false;
    if (!ok)
        dropUnreadTracks();
    else if (imageStage_ == ImageStage::Waiting)
        startImage();
    emit readingEnded(ok, ok || cancelled ? platform::Phrase() : error);
    if (state_ == State::ReadingDisc) { // the table of contents never came
        if (cancelled)
            end(State::Stopped, JobEnd::StoppedReading);
        else
            end(State::Failed, JobEnd::DiscUnreadable, error);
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
    if (!reading_->cancel())
        return;
    if (stillReading_)
        *stillReading_ = false;
    dropUnreadTracks();
    emit readingEnded(false, platform::Phrase());
    if (state_ == State::ReadingDisc)
        end(State::Stopped, JobEnd::StoppedReading);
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
        const auto album = typedAlbum_;
        const auto found = titlesFound_ ? std::optional(found_) : std::nullopt;
        const auto lookupNotes = lookupNotes_;
        readDisc(sourcePath_);
        typedTitles_ = typed;
        droppedCover_ = cover;
        typedAlbum_ = album;
        if (found) { // the same disc: its titles stand
            titlesFound_ = true;
            found_ = *found;
            lookupNotes_ = lookupNotes;
        }
    }
    // Titles looked up before with other services than these preferences name are looked up again.
    if ((titlesFound_ || isLookingUp()) && lookedUpWith_ != lookupKey(preferences)) {
        const auto typed = typedAlbum_;
        forgetTitles();
        typedAlbum_ = typed;
    }
    preferences_ = preferences;
    job_ = {};
    ended_.clear();
    notes_.clear();
    discId_.clear();
    pendingChoice_ = nullptr;
    startedAt_ = std::chrono::steady_clock::now();
    if (!hasSource()) {
        end(State::Failed, JobEnd::NoSource);
        return false;
    }
    // A per-track job needs names that tell its tracks apart: said before anything happens.
    if (!preferences.ripAsSingleTrack)
        if (const auto problem = nameStyleProblem(preferences.mp3NameStyle)) {
            end(State::Failed, JobEnd::NamesCollide, *problem);
            return false;
        }
    jobTracks_ = visibleTracks(tracks.empty() ? (chosenTracks_.empty() ? tracks_ : chosenTracks_) : tracks);
    if (!isReading() && (jobTracks_.empty() || !audioCDIsMounted(cdFolder_))) {
        end(State::Failed, JobEnd::NothingToRip, cdFolder_);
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
    verification_->reset();
    if (toc && preferences_.verifyAccurateRip) {
        // AccurateRip's answer is fetched beside the lookup; the tracks' checksums are taken as
        // they are encoded, and each is held against it once both are there.
        AccurateRipSettings settings;
        settings.server = preferences_.accurateRipServer;
        settings.userAgent = musicBrainzUserAgent(preferences_.emailAddress);
        settings.timeout = std::min<std::chrono::milliseconds>(lookupTimeout_, std::chrono::seconds(15));
        // The CUETools database beside it (not asked when no server is set).
        std::optional<CtdbSettings> ctdb;
        if (!preferences_.ctdbServer.empty()) {
            ctdb.emplace();
            ctdb->server = preferences_.ctdbServer;
            ctdb->userAgent = settings.userAgent;
            ctdb->timeout = settings.timeout;
        }
        verification_->start(*toc, settings, ctdb, [this] {
            emit progressed();
            finishWhenReady();
        });
    }
    if (!toc) { // a folder of tracks without a table of contents: nothing to look up
        albumKnown(std::nullopt);
        return;
    }
    if (titlesFound_) { // looked up before the job: what was found stands
        albumKnown(found_);
        return;
    }
    if (isLookingUp()) { // a lookup begun before the job: the job waits for its answer, or the choice
        setState(pendingChoice_ ? State::ChoosingMatch : State::LookingUp);
        return;
    }
    // Titles the user edited for this disc before stand in for a lookup.
    if (auto edited = readEditedTitles(cacheFolder_, discId_)) {
        platform::log("Discwell: using the titles edited earlier for disc " + discId_);
        titlesFound_ = true;
        found_ = edited;
        albumKnown(std::move(edited));
        return;
    }
    setState(State::LookingUp);
    startLookup(*toc);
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
    const bool image = std::find(preferences_.formats.begin(), preferences_.formats.end(), AudioFormat::Image) !=
                       preferences_.formats.end();
    documents_ = (preferences_.cueSheetAndLog || image) && toc_ && toc_->firstSessionTracks > 0;
    albumYear_ = album ? album->year : std::string();
    albumGenre_ = album ? album->genre : std::string();
    albumDiscTotal_ = album ? album->discTotal : 0;
    albumRelease_ = album ? album->ids.release : std::string();
    afterEncoding_ = request.tagsAfterEncoding || (cover_ && coverSavedAsFile(preferences_.coverArt)) || documents_ ||
                     preferences_.playlist;
    request.singleTrack = preferences_.ripAsSingleTrack;
    request.nestedFolders = preferences_.createSeparateArtistAlbumDirs;
    request.cdPath = cdFolder_;
    request.trackList = jobTracks_;
    setAlbum(request, album);
    if (toc_) {
        request.isrcs = toc_->isrcs;
        // Pre-emphasised audio is tagged as such, unless the encoders get it de-emphasised.
        if (!preferences_.deEmphasis)
            request.preEmphasis = toc_->preEmphasis;
        request.mcn = toc_->mcn;
    }
    request.outputDirectoryField = preferences_.outputDirectory;
    job_ = planRipJob(request);
    if (!job_.problem.empty()) {
        end(State::Failed, JobEnd::NotPlanned, job_.problem);
        return;
    }
    imageStage_ = job_.image.empty() ? ImageStage::None : ImageStage::Waiting;
    if (imageStage_ != ImageStage::None) {
        // The image is the disc: every one of its audio tracks, as the table of contents has them.
        if (!toc_ || !jobHoldsWholeDisc(toc_->firstSessionTracks)) {
            end(State::Failed, JobEnd::ImageNeedsWholeDisc);
            return;
        }
    }
    if (job_.runs.empty() && imageStage_ == ImageStage::None) {
        end(State::Failed, JobEnd::NothingToRip, cdFolder_);
        return;
    }
    setState(State::Encoding);
    // A pre-emphasised track reaches the encoders de-emphasised, from a copy the analysis makes.
    deEmphasised_.clear();
    if (preferences_.deEmphasis && toc_)
        for (RipRun& run : job_.runs) {
            const int number = trackNumberOfName(platform::lastPathComponent(run.source));
            if (run.source.empty() || number < 1 || !toc_->preEmphasisOf(static_cast<std::size_t>(number - 1)))
                continue;
            const std::string folder = platform::joinPath(cacheFolder_, "de-emphasised");
            platform::createDirectory(cacheFolder_);
            platform::createDirectory(folder);
            const std::string copy = platform::joinPath(
                folder, platform::withoutExtension(platform::lastPathComponent(run.source)) + ".wav");
            deEmphasised_[run.source] = copy;
            std::replace(run.arguments.begin(), run.arguments.end(), run.source, copy);
        }
    // The image's folder is the image task's: it is left to the end of the job, not the runner's.
    RipJob runs = job_;
    if (!job_.image.empty())
        runs.createdFolders.clear();
    runner_ = new JobRunner(
        encoderPath_, std::move(runs), encoderJobs(preferences_),
        [this](const RipRun& run) { return sourcesReady(run); }, this);
    connect(runner_, &JobRunner::progressed, this, &RipSession::progressed);
    connect(runner_, &JobRunner::runStarted, this, &RipSession::runStarted);
    connect(runner_, &JobRunner::runFinished, this, [this](std::size_t run, bool kept) {
        emit trackFinished(trackOfRun(run), job_.runs[run].destination, kept);
    });
    connect(runner_, &JobRunner::finished, this, &RipSession::runnerEnded);
    encodersDone_ = false;
    gains_ = gains;
    if (gains || verification_->asked() || !deEmphasised_.empty())
        startAnalysis(gains);
    emit progressed();
    runner_->startRuns();
    if (imageStage_ == ImageStage::Waiting && !isReading())
        startImage();
}

bool RipSession::jobHoldsWholeDisc(int discTracks) const {
    std::set<int> numbers;
    for (const auto& track : jobTracks_)
        if (track != hiddenTrackName)
            numbers.insert(trackNumberOfName(track));
    return discTracks > 0 && static_cast<int>(numbers.size()) == discTracks && *numbers.begin() == 1 &&
           *numbers.rbegin() == discTracks;
}

void RipSession::startImage() {
    if (state_ != State::Encoding)
        return;
    imageStage_ = ImageStage::Writing;
    DiscImageInput input;
    std::vector<std::string> tracks = jobTracks_;
    std::stable_sort(tracks.begin(), tracks.end(), [](const std::string& a, const std::string& b) {
        return (a == hiddenTrackName ? 0 : trackNumberOfName(a)) < (b == hiddenTrackName ? 0 : trackNumberOfName(b));
    });
    for (const auto& track : tracks)
        input.parts.push_back(platform::joinPath(cdFolder_, track));
    const std::string folder = std::filesystem::path(job_.image).parent_path().string();
    for (auto& documents : ripDocuments(documentsInput()))
        if (documents.folder == folder)
            input.sheet = std::move(documents.sheet);
    for (const auto& [name, value] : {std::pair<const char*, std::string>{"ARTIST", job_.artist.value_or("")},
                                      {"ALBUM", job_.album.value_or("")},
                                      {"DATE", albumYear_},
                                      {"GENRE", albumGenre_}})
        if (!value.empty())
            input.comments.emplace_back(name, value);
    input.compression = preferences_.quality.flacCompression;
    imageWriting_->start(
        std::move(input), job_.image,
        [this](bool ok, const platform::Phrase& error) {
            imageStage_ = ok ? ImageStage::Written : ImageStage::Failed;
            imageError_ = error;
            if (ok) // the whole disc's file
                emit trackFinished({}, job_.image, true);
            emit progressed();
            finishWhenReady();
        },
        [this] { emit progressed(); });
}

void RipSession::runnerEnded(bool naturally) {
    if (naturally && runner_->failedTracks().isEmpty())
        encodersDone();
    else if (runner_->encoderFailedToStart())
        end(State::Failed, JobEnd::EncoderMissing,
            runner_->formatNotStarted() == AudioFormat::Mp3 ? encoderPath_.toStdString()
                                                            : formatProgram(runner_->formatNotStarted()));
    else if (!runner_->failedTracks().isEmpty())
        end(State::Failed, JobEnd::EncoderFailed);
    else if (!stopping_) // a reading that broke off
        end(State::Failed, JobEnd::ReadingBrokeOff);
    else
        end(State::Stopped, JobEnd::Stopped);
}

// The gains and the checksums, taken beside the encoders on a worker of their own.
void RipSession::startAnalysis(bool gains) {
    std::vector<TrackAnalysis::Track> tracks;
    for (const auto& track : jobTracks_) {
        const int number = trackNumberOfName(track);
        const bool onDisc = number >= 1 && number <= verification_->discTracks();
        // Audio merged into track 1 from before it is no part of the disc's track 1.
        const std::uint64_t hidden =
            number == 1 && toc_ && toc_->hiddenMerged ? static_cast<std::uint64_t>(toc_->hiddenFrames) : 0;
        const std::string path = platform::joinPath(cdFolder_, track);
        const auto copy = deEmphasised_.find(path);
        tracks.push_back({path, onDisc, onDisc && number == 1, onDisc && number == verification_->discTracks(), hidden,
                          copy == deEmphasised_.end() ? std::string() : copy->second});
    }
    // The CUETools database's checksums are of the whole disc: taken when the job reads every track of it.
    std::vector<std::int64_t> discFrames;
    const int discTracks = verification_->discTracks();
    if (toc_ && verification_->ctdbAsked() && jobHoldsWholeDisc(discTracks))
        for (int t = 0; t < discTracks; ++t) {
            const std::int64_t end =
                t + 1 < discTracks ? toc_->trackOffsets[static_cast<std::size_t>(t + 1)] : toc_->firstSessionLeadout;
            discFrames.push_back((end - toc_->trackOffsets[static_cast<std::size_t>(t)]) * 588);
        }
    stillReading_ = std::make_shared<std::atomic<bool>>(isReading());
    analysis_ = std::make_unique<TrackAnalysis>(
        tracks, gains, std::move(discFrames), [reading = stillReading_] { return reading->load(); },
        [this] {
            mailbox_->post([this] {
                if (runner_ && runner_->isActive()) // a de-emphasised copy may have come
                    runner_->startRuns();
                emit progressed();
                finishWhenReady();
            });
        });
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
    if (!encodersDone_ || state_ != State::Encoding || finishing_->running())
        return;
    if ((analysis_ && !analysis_->done()) || (verification_->asked() && !verification_->answered()))
        return;
    if (verification_->ctdbToCheck())
        verification_->checkCtdb(analysis_ ? analysis_->ctdbChecksums() : nullptr, [this] {
            emit progressed();
            finishWhenReady();
        });
    if (!verification_->ctdbSettled() || imageStage_ == ImageStage::Waiting || imageStage_ == ImageStage::Writing)
        return;
    if (imageStage_ == ImageStage::Failed) {
        end(State::Failed, JobEnd::ImageNotWritten, imageError_);
        return;
    }
    if (afterEncoding_)
        startFinishing();
    else
        end(State::Done, JobEnd::Done);
}

RipDocumentsInput RipSession::documentsInput() const {
    RipDocumentsInput input;
    input.toc = &*toc_;
    input.job = &job_;
    input.tracks = jobTracks_;
    input.kept = [this](std::size_t run) { return runner_->keptFile(run); };
    input.verdict = [this](const std::string& track) { return verdict(track); };
    input.sums = [this](const std::string& track) {
        return analysis_ ? analysis_->checksums(platform::joinPath(cdFolder_, track)) : std::nullopt;
    };
    input.accurateRip = verification_->answer();
    input.ctdb = verification_->ctdbAnswer();
    input.ctdbToc = ctdbToc(*toc_);
    if (const auto sums = analysis_ ? analysis_->ctdbChecksums() : nullptr)
        input.ctdbCrcs = sums->trackCrcs();
    input.musicBrainzDiscId = discId_;
    input.year = albumYear_;
    input.genre = albumGenre_;
    return input;
}

void RipSession::startFinishing() {
    FinishingWork work;
    const std::optional<Gain> album = analysis_ && gains_ ? std::optional<Gain>(analysis_->albumGain()) : std::nullopt;
    const auto trackGain = [this](const std::string& path) {
        return analysis_ ? analysis_->trackGain(path) : std::nullopt;
    };
    for (std::size_t run = 0; run < job_.runs.size(); ++run) {
        const RipRun& r = job_.runs[run];
        const std::string kept = runner_->keptFile(run);
        if (kept.empty())
            continue;
        if (!r.source.empty()) {
            work.edits.push_back({kept, r.format, {trackGain(r.source), album, r.recordingId, {}}});
            continue;
        }
        // A gapless run's files are named after the tracks.
        for (const auto& track : jobTracks_) {
            const std::string file = platform::joinPath(kept, platform::withoutExtension(track) + ".mp3");
            if (platform::fileExists(file))
                work.edits.push_back(
                    {file, r.format, {trackGain(platform::joinPath(cdFolder_, track)), album, {}, {}}});
        }
    }
    if (analysis_ && gains_)
        work.problems = analysis_->problems();
    // The cover beside the files, in each album folder that has some.
    if (cover_ && coverSavedAsFile(preferences_.coverArt)) {
        work.cover = cover_->path;
        for (const auto& folder : job_.outputFolders)
            if (std::any_of(runner_->keptFiles().begin(), runner_->keptFiles().end(),
                            [&](const std::string& f) { return f.rfind(folder + "/", 0) == 0 || f == folder; }))
                work.coverCopies.push_back(platform::joinPath(folder, coverFileName(cover_->kind)));
    }
    if (documents_) {
        work.documents = ripDocuments(documentsInput());
        // Without the setting, only the image's own cue sheet and log.
        if (!preferences_.cueSheetAndLog)
            work.documents.erase(std::remove_if(work.documents.begin(), work.documents.end(),
                                                [this](const RipDocuments& d) {
                                                    return job_.image.empty() ||
                                                           d.folder !=
                                                               std::filesystem::path(job_.image).parent_path().string();
                                                }),
                                 work.documents.end());
    }
    if (preferences_.playlist)
        work.playlists = playlists();
    work.cdFolder = cdFolder_;
    finishing_->start(std::move(work),
                      [this](const std::vector<FileProblem>& problems, const std::vector<JobNote>& warnings) {
                          notes_.insert(notes_.end(), warnings.begin(), warnings.end());
                          if (!problems.empty()) {
                              JobNote note{JobNote::Kind::FilesNotFinished};
                              note.file = problems.front();
                              note.count = static_cast<int>(problems.size()) - 1;
                              platform::log("Discwell: " + std::to_string(problems.size()) +
                                            " files were not finished; the first: " + problems.front().path);
                              notes_.push_back(note);
                          }
                          end(State::Done, JobEnd::Done);
                      });
}

// Each album folder's playlist: the tracks whose files were kept there, in the job's order (a
// gapless run's one folder has none).
std::vector<Playlist> RipSession::playlists() const {
    std::vector<Playlist> lists;
    const std::string artist = job_.artist.value_or("Unknown Artist");
    for (const auto& folder : job_.outputFolders) {
        Playlist playlist;
        playlist.path = platform::joinPath(folder, job_.documentName(folder) + ".m3u8");
        for (std::size_t run = 0; run < job_.runs.size(); ++run) {
            const RipRun& r = job_.runs[run];
            const std::string kept = runner_->keptFile(run);
            if (r.workingDirectory != folder || r.source.empty() || kept.empty())
                continue;
            // 16-bit stereo at 44.1 kHz: 176,400 bytes a second after the file's header.
            const auto size = static_cast<std::int64_t>(platform::fileSize(r.source));
            const auto bytes = std::max<std::int64_t>(0, size - 54);
            playlist.entries.push_back({static_cast<long>((bytes + 88200) / 176400), artist + " - " + r.displayedName,
                                        platform::lastPathComponent(kept)});
        }
        if (!playlist.entries.empty())
            lists.push_back(std::move(playlist));
    }
    return lists;
}

// While the disc is still being read, a run waits for its track files; otherwise it starts, and
// lame says what is wrong with a file that is not there.
bool RipSession::sourcesReady(const RipRun& run) const {
    // A de-emphasised copy is made once its track is read (or the analysis gave up on it).
    if (const auto copy = deEmphasised_.find(run.source); copy != deEmphasised_.end())
        return platform::fileExists(copy->second) || !analysis_ || analysis_->done();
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
        end(State::Stopped, state_ == State::Editing ? JobEnd::StoppedBeforeEncoding : JobEnd::StoppedLookingUp);
        return;
    case State::Encoding:
        if (!runner_) { // still fetching the cover: nothing was made, and the fetch is not waited for
            coverFetch_->cancel();
            end(State::Stopped, JobEnd::StoppedBeforeEncoding);
            return;
        }
        stopping_ = true;
        if (encodersDone_) { // the files are whole: only the gains are not in them yet
            finishing_->stop();
            end(State::Stopped, JobEnd::Stopped);
            return;
        }
        runner_->stop(); // its end ends the job
        return;
    default:
        cancelReading();
    }
}
} // namespace ripper
