#include "recorder/engine/SongWriter.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "recorder/engine/SongTag.h"
#include "recorder/engine/StationProblem.h"
#include "recorder/engine/StationProtocol.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace recorder {
namespace {

// Which station records into which folder of the download folder, among the stations of this
// program: two stations never share one, even when their servers give them one name.
struct FolderClaims {
    // A folder's path: the recording that claimed it, and its station's id. Another recording of
    // the same station (one started while the last one's worker has not ended) is no other owner.
    struct Owner {
        const void* recording;
        std::string station;
    };
    std::mutex mutex;
    std::map<std::string, Owner> owners;
};

FolderClaims& folderClaims() {
    static auto* claims = new FolderClaims; // never destroyed: a station's worker may end after main
    return *claims;
}

std::string stationIdOf(const StationDescriptor& descriptor) {
    return descriptor.objectForKey("stationId").value_or("");
}

bool sameStation(const FolderClaims::Owner& owner, const void* recording, const std::string& station) {
    return owner.recording == recording || (!station.empty() && owner.station == station);
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string(".") : path.substr(0, slash);
}

// Why each song of a "skipped" folder was skipped: a line "name<TAB>reason" per song.
constexpr const char* reasonsFileName = ".reasons";

void rememberSkipReason(const std::string& folder, const std::string& name, const SkipReason& reason) {
    std::ofstream out(platform::joinPath(folder, reasonsFileName), std::ios::app);
    out << name << '\t' << reason.text() << '\n';
}

std::map<std::string, SkipReason> skipReasons(const std::string& folder) {
    std::map<std::string, SkipReason> reasons;
    std::ifstream in(platform::joinPath(folder, reasonsFileName));
    for (std::string line; std::getline(in, line);)
        if (const auto tab = line.find('\t'); tab != std::string::npos)
            reasons[line.substr(0, tab)] = SkipReason::parse(std::string_view(line).substr(tab + 1));
    return reasons;
}

std::uint32_t announcedBytesPerSecond(const StationDescriptor& descriptor) {
    const auto announced = descriptor.objectForKey("stationBitRate");
    const auto kbps = announced ? std::strtoul(announced->c_str(), nullptr, 10) : 0ul;
    return kbps > 0 && kbps <= 1000 ? static_cast<std::uint32_t>(kbps * 125) : 0;
}

constexpr std::size_t picturesKept = 8;

} // namespace

SongWriter::SongWriter(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath)
    : descriptor_(std::move(descriptor)), downloadPath_(std::move(downloadPath)) {
    // Settings of before kept the folder's whole path: its name in the download folder is the
    // station's folder.
    if (const auto path = descriptor_->objectForKey("fileDir"); path && !descriptor_->objectForKey("folder")) {
        const std::filesystem::path dir(*path);
        if (dir.parent_path() == std::filesystem::path(downloadPath_) && dir.has_filename())
            descriptor_->setObject("folder", dir.filename().string());
    }
    // A station that recorded before keeps its folder, whatever its name is now.
    if (const auto folder = descriptor_->objectForKey("folder")) {
        std::lock_guard lock(folderClaims().mutex);
        folderClaims().owners.try_emplace(platform::joinPath(downloadPath_, *folder),
                                          FolderClaims::Owner{descriptor_.get(), stationIdOf(*descriptor_)});
    }
}

SongWriter::~SongWriter() {
    std::lock_guard lock(folderClaims().mutex);
    for (auto at = folderClaims().owners.begin(); at != folderClaims().owners.end();)
        at = at->second.recording == descriptor_.get() ? folderClaims().owners.erase(at) : std::next(at);
}

void SongWriter::setDownloadPath(std::string downloadPath) {
    std::lock_guard lock(mutex_);
    downloadPath_ = std::move(downloadPath);
}

void SongWriter::setCutWindow(double beforeSeconds, double afterSeconds) {
    std::lock_guard lock(mutex_);
    cutBefore_ = std::clamp(beforeSeconds, 0.0, maxCutWindow);
    cutAfter_ = std::clamp(afterSeconds, 0.0, maxCutWindow);
}

void SongWriter::setTitleOffsetChoice(std::optional<TitleOffsetChoice> choice) {
    std::lock_guard lock(mutex_);
    titleOffsetChoice_ = choice;
}

std::pair<double, double> SongWriter::cutWindow() const {
    std::lock_guard lock(mutex_);
    return {cutBefore_, cutAfter_};
}

void SongWriter::setWritesTags(bool on) {
    std::lock_guard lock(mutex_);
    writesTags_ = on;
}

void SongWriter::setSkipRules(SkipRules rules) {
    std::lock_guard lock(mutex_);
    skipRules_ = std::move(rules);
}

SkipRules SongWriter::skipRules() const {
    std::lock_guard lock(mutex_);
    return skipRules_;
}

std::string SongWriter::stationFolder(const std::string& downloadPath, const std::string& stationName) {
    std::lock_guard lock(folderClaims().mutex);
    auto& owners = folderClaims().owners;
    const auto ownedByAnother = [&](const std::string& folder) {
        const auto owner = owners.find(platform::joinPath(downloadPath, folder));
        return owner != owners.end() && !sameStation(owner->second, descriptor_.get(), stationIdOf(*descriptor_));
    };
    std::string folder = descriptor_->objectForKey("folder").value_or("");
    if (folder.empty() || ownedByAnother(folder)) {
        // The first recording: the station's name, made unique among the stations ("Radio (2)").
        const std::string base = stationFolderName(stationName);
        folder = base;
        for (int n = 2; ownedByAnother(folder); ++n)
            folder = base + " (" + std::to_string(n) + ")";
        descriptor_->setObject("folder", folder);
    }
    owners[platform::joinPath(downloadPath, folder)] = {descriptor_.get(), stationIdOf(*descriptor_)};
    return folder;
}

void SongWriter::createDirectories() {
    const auto stationName = descriptor_->objectForKey("stationName");
    if (!stationName)
        return;
    std::string downloadPath;
    {
        std::lock_guard lock(mutex_);
        downloadPath = downloadPath_;
    }
    // The download folder itself is made when missing (a first run has no Music folder yet).
    std::error_code ignored;
    std::filesystem::create_directories(downloadPath, ignored);
    const std::string fileDir = platform::joinPath(downloadPath, stationFolder(downloadPath, *stationName));
    const std::string incompleteDir = platform::joinPath(fileDir, incompleteFolderName);
    // A folder that cannot be made shows up as the failure to create the first song in it.
    platform::createDirectory(fileDir);
    descriptor_->setObject("fileDir", fileDir);
    platform::createDirectory(incompleteDir);
    std::lock_guard lock(mutex_);
    fileDir_ = fileDir;
    incompleteDir_ = incompleteDir;
    folderName_ = *stationName;
}

void SongWriter::listExistingSongs() {
    const auto stationName = descriptor_->objectForKey("stationName");
    if (!stationName)
        return;
    std::string folder, downloadPath;
    {
        std::lock_guard lock(mutex_);
        if (!files_.empty())
            return;
        downloadPath = downloadPath_;
        // Its own folder: the one it recorded into, else (never recorded here) its name's; not
        // one another station records into.
        folder = descriptor_->objectForKey("folder").value_or(stationFolderName(*stationName));
    }
    {
        std::lock_guard lock(folderClaims().mutex);
        const auto owner = folderClaims().owners.find(platform::joinPath(downloadPath, folder));
        if (owner != folderClaims().owners.end() &&
            !sameStation(owner->second, descriptor_.get(), stationIdOf(*descriptor_)))
            return;
    }
    folder = platform::joinPath(downloadPath, folder);
    struct Found {
        std::filesystem::file_time_type time;
        std::string path;
        bool incomplete;
        std::optional<SkipReason> skipped;
        std::uint64_t bytes;
    };
    std::vector<Found> found;
    const struct {
        std::string dir;
        bool incomplete, skipped;
    } folders[] = {{folder, false, false},
                   {platform::joinPath(folder, incompleteFolderName), true, false},
                   {platform::joinPath(folder, skippedFolderName), false, true}};
    for (const auto& [dir, incomplete, skipped] : folders) {
        const auto reasons = skipped ? skipReasons(dir) : std::map<std::string, SkipReason>();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
            const std::string name = entry.path().filename().string();
            const std::string extension = entry.path().extension().string();
            std::error_code ignored;
            if (name.rfind('.', 0) == 0 ||
                (extension != ".mp3" && extension != ".aac" && extension != ".ogg" && extension != ".opus") ||
                !entry.is_regular_file(ignored))
                continue;
            std::optional<SkipReason> reason;
            if (skipped) {
                const auto known = reasons.find(name);
                reason = known != reasons.end() ? known->second : SkipReason{SkipReason::Kind::Earlier, 0, {}};
            }
            found.push_back({entry.last_write_time(ignored), entry.path().string(), incomplete, reason,
                             static_cast<std::uint64_t>(entry.file_size(ignored))});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
    std::lock_guard lock(mutex_);
    if (!files_.empty())
        return;
    for (const auto& song : found) {
        auto file = std::make_shared<File>(song.path);
        file->setBytes(song.bytes);
        file->setIsIncomplete(song.incomplete);
        if (song.skipped)
            file->setSkipped(*song.skipped);
        touch(*file);
        files_.push_back(std::move(file));
    }
}

std::optional<std::string> SongWriter::removeRecord(std::uint64_t id) {
    std::lock_guard lock(mutex_);
    for (auto it = files_.begin(); it != files_.end(); ++it) {
        if ((*it)->id() != id)
            continue;
        if ((*it)->isCurrent() || *it == file_)
            return std::nullopt;
        std::string path = (*it)->path();
        files_.erase(it);
        lastRemoval_ = ++changes_;
        return path;
    }
    return std::nullopt;
}

SongWriter::Records SongWriter::records(std::uint64_t since) const {
    Records copy;
    std::lock_guard lock(mutex_);
    copy.version = changes_;
    copy.complete = since == 0 || lastRemoval_ > since;
    for (const auto& f : files_)
        if (copy.complete || f->changeStamp() > since)
            copy.songs.push_back({f->id(), f->path(), f->name(), f->bytes(), f->isCurrent(), f->isIncomplete(),
                                  f->isFirst(), f->isCutShort(), f->skipped(), f->wish()});
    return copy;
}

void SongWriter::restoreLearned(const std::optional<std::string>& stored) {
    learner_.forget();
    if (const auto seconds = stored ? parseOffsetSeconds(*stored) : std::nullopt)
        learner_.restore(*seconds);
    learnedText_ = stored;
}

TitleTiming SongWriter::titleTiming() {
    TitleTiming timing;
    std::optional<TitleOffsetChoice> choice;
    {
        std::lock_guard lock(mutex_);
        timing.spillFolder = incompleteDir_;
        choice = titleOffsetChoice_;
    }
    if (!choice)
        choice = parseTitleOffset(descriptor_->objectForKey(titleOffsetKey).value_or("auto"));
    if (choice && choice->mode == TitleOffsetChoice::Mode::Set) {
        timing.fixed = choice->seconds;
        return timing;
    }
    if (choice && choice->mode == TitleOffsetChoice::Mode::Off)
        return timing;
    // What was learned before is taken up again; when the station list forgot it (a new
    // address), the learning starts afresh.
    const auto stored = descriptor_->objectForKey(learnedTitleOffsetKey);
    if (stored != learnedText_)
        restoreLearned(stored);
    timing.learner = &learner_;
    timing.learned = [this] {
        // The list forgot the offset meanwhile (a new address): this connection's learning is
        // another station's, and starts afresh.
        const auto stored = descriptor_->objectForKey(learnedTitleOffsetKey);
        if (stored != learnedText_) {
            restoreLearned(stored);
            return;
        }
        learnedText_ = offsetSecondsText(*learner_.offset());
        descriptor_->setObject(learnedTitleOffsetKey, *learnedText_);
        if (changeHandler_)
            changeHandler_();
    };
    return timing;
}

CutPlanner SongWriter::planner(CutPlanner::Frames frames, bool& writeFailed) {
    double before = 0, after = 0;
    {
        std::lock_guard lock(mutex_);
        before = cutBefore_;
        after = cutAfter_;
    }
    // A song's length is its audio at the rate the first frames of the connection tell.
    frames_ = frames;
    audioRate_ = 0;
    rateProbe_.clear();
    return CutPlanner(
        [this, &writeFailed](const std::uint8_t* bytes, std::size_t length) {
            writeFailed = true;
            writeAudio(bytes, length);
            writeFailed = false;
        },
        [this, &writeFailed](const std::string& title) {
            writeFailed = true;
            startSong(title);
            writeFailed = false;
        },
        before, after, announcedBytesPerSecond(*descriptor_), frames, titleTiming());
}

void SongWriter::feed(CutPlanner& planner, const std::uint8_t* bytes, std::size_t length) {
    if (!audioRate_ && length > 0) {
        rateProbe_.insert(rateProbe_.end(), bytes, bytes + length);
        if (const auto rate = measuredBytesPerSecond(rateProbe_.data(), rateProbe_.size(), frames_)) {
            audioRate_ = *rate ? *rate : announcedBytesPerSecond(*descriptor_);
            rateProbe_ = {};
        }
    }
    live_->push(frames_ == CutPlanner::Frames::Adts ? AudioFormat::Adts : AudioFormat::Mpeg, bytes, length);
    planner.addAudio(bytes, length);
}

void SongWriter::writeAudio(const std::uint8_t* bytes, std::size_t length) {
    if (length == 0)
        return;
    takeKeepRequests();
    if (timeShift_)
        timeShift_->append(bytes, length);
    if (!currentWritten_ || !file_)
        return;
    writeToFile(bytes, length);
    songAudioBytes_ += length;
}

void SongWriter::writeToFile(const std::uint8_t* bytes, std::size_t length) {
    if (const auto error = file_->write(bytes, length))
        throw FileFailure(error, folderOf(file_->path()));
    std::lock_guard lock(mutex_);
    file_->setBytes(file_->bytes() + length);
    touch(*file_);
}

void SongWriter::finishSong(bool cutShort, bool wanted) {
    if (!file_) {
        // Not writing every song, a song cut short (a connection that did not join the one
        // before) ends in the time-shift too: kept as it is when asked for or wished, and never
        // joined to what the next connection brings.
        if (cutShort && !currentWritten_) {
            songEnded(true);
            currentWritten_ = true;
        }
        return;
    }
    file_->close();
    {
        std::lock_guard lock(mutex_);
        if (!cutShort && !file_->isFirst()) {
            // Adverts and jingles go apart, into the station's "skipped" folder; a length that is
            // not known yet skips nothing.
            const double seconds = songSeconds_ ? *songSeconds_
                                   : audioRate_ ? static_cast<double>(songAudioBytes_) / audioRate_
                                                : 1e9;
            std::string folder = file_->finishedFolder();
            SkipReason reason = wanted ? SkipReason{} : skipReason(skipRules_, file_->title(), seconds);
            if (reason.skipped()) {
                folder = platform::joinPath(folder, skippedFolderName);
                platform::createDirectory(folder);
            }
            if (const auto error = file_->moveTo(folder))
                throw FileFailure(error, folder);
            if (reason.skipped()) {
                rememberSkipReason(folder, file_->name(), reason);
                file_->setSkipped(std::move(reason));
            }
            file_->setIsIncomplete(false);
        }
        file_->setIsCutShort(cutShort);
        file_->setIsCurrent(false);
        touch(*file_);
        file_.reset();
    }
    if (changeHandler_)
        changeHandler_();
}

void SongWriter::endRecording(bool cutShort) {
    // A song asked for or wished is kept with what there is of it.
    songEnded(cutShort);
    timeShift_.reset();
    {
        std::lock_guard lock(mutex_);
        timeShiftPath_.clear();
        nowPlaying_ = {};
    }
    {
        std::lock_guard lock(mutex_);
        if (!file_)
            return;
        file_->setIsCutShort(cutShort);
        file_->setIsCurrent(false);
        touch(*file_);
        file_->close();
        file_.reset();
    }
    if (changeHandler_)
        changeHandler_();
}

void SongWriter::startSong(const std::string& title) {
    {
        std::lock_guard lock(mutex_);
        recordingKeeps_ = keeping_;
    }
    takeKeepRequests();
    const bool atCut = !connectionFirst_;
    const bool first = connectionFirst_;
    connectionFirst_ = false;
    finishSong();     // the song written as it came, if it was
    songEnded(false); // the song only the time-shift held: kept when asked for or wished
    previousWritten_ = currentWritten_;
    makeTimeShift();
    if (timeShift_)
        timeShift_->songStarted(title, atCut);
    keepCurrent_ = false;
    currentWritten_ = recordingKeeps_ == Keeping::Every;
    {
        std::lock_guard lock(mutex_);
        nowPlaying_ = {title, pictureFor(title)};
    }
    if (currentWritten_)
        beginFile(title, first);
    else if (changeHandler_)
        changeHandler_();
}

NowPlaying SongWriter::nowPlaying() const {
    std::lock_guard lock(mutex_);
    return nowPlaying_;
}

void SongWriter::beginFile(const std::string& title, bool first) {
    // A station renamed while it records puts its new songs in the folder of its new name.
    std::string folder, finished;
    bool tags = false;
    {
        std::unique_lock lock(mutex_);
        const bool renamed = descriptor_->objectForKey("stationName") != folderName_;
        lock.unlock();
        if (renamed)
            createDirectories();
        lock.lock();
        folder = incompleteDir_;
        finished = fileDir_;
        // An Ogg file names its song in its own comment header; a tag before it would make it invalid.
        tags = writesTags_ && extension_ != ".ogg" && extension_ != ".opus";
    }
    std::shared_ptr<File> song;
    songSeconds_.reset();
    if (const auto error = File::create(folder, title, &song, extension_))
        throw FileFailure(error, folder);
    {
        std::lock_guard lock(mutex_);
        song->setIsFirst(first);
        song->setIsCurrent(true);
        song->setIsIncomplete(true);
        song->setFinishedFolder(finished);
        touch(*song);
        files_.push_back(song);
        file_ = std::move(song);
    }
    if (changeHandler_)
        changeHandler_();
    // The tag goes first; after it, the bytes are what the station sent.
    if (tags) {
        const std::string tag = id3v2Tag({title, descriptor_->objectForKey("stationName").value_or(""), todaysDate(),
                                          descriptor_->objectForKey("serverURL").value_or(""), pictureFor(title)});
        writeToFile(reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size());
    }
    songAudioBytes_ = 0;
}

void SongWriter::makeTimeShift() {
    if (timeShift_)
        return;
    std::string folder;
    double minutes = 0;
    {
        std::lock_guard lock(mutex_);
        folder = timeShiftFolder_;
        minutes = timeShiftMinutes_;
    }
    if (folder.empty() || minutes <= 0)
        return;
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    // Long enough for the minutes at the station's rate; at 320 kbit/s while it is not known.
    const std::uint32_t announced = announcedBytesPerSecond(*descriptor_);
    const std::uint64_t rate = audioRate_ ? audioRate_ : announced ? announced : 40000;
    const std::string id =
        descriptor_->objectForKey("stationId")
            .value_or(std::to_string(std::hash<std::string>{}(descriptor_->objectForKey("serverURL").value_or(""))));
    auto shift = std::make_unique<TimeShift>(platform::joinPath(folder, id + ".audio"),
                                             static_cast<std::uint64_t>(minutes * 60 * static_cast<double>(rate)));
    if (!shift->usable())
        return;
    std::lock_guard lock(mutex_);
    timeShiftPath_ = shift->path();
    timeShift_ = std::move(shift);
}

void SongWriter::rememberPicture(const std::string& title, const std::string& address,
                                 const std::function<std::string(const std::string&)>& fetch) {
    {
        std::lock_guard lock(mutex_);
        if (!writesTags_ && !live_->attached()) // for the tags, or for the one who listens
            return;
    }
    if (pictureAddresses_.size() >= picturesKept)
        pictureAddresses_.clear();
    pictureAddresses_[title] = address;
    if (pictures_.count(address))
        return; // fetched once
    if (pictures_.size() >= picturesKept)
        pictures_.clear();
    pictures_[address] = fetch(address);
}

std::string SongWriter::pictureFor(const std::string& title) const {
    const auto address = pictureAddresses_.find(title);
    if (address == pictureAddresses_.end())
        return {};
    const auto picture = pictures_.find(address->second);
    return picture == pictures_.end() ? std::string() : picture->second;
}

} // namespace recorder
