#include "recorder/engine/Stream.h"

#include <algorithm>

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Url.h"
#include "platform/core/Version.h"
#include "recorder/engine/Hls.h"
#include "recorder/engine/RecordingErrors.h"

#include <filesystem>
#include <sys/socket.h>
#include <sys/time.h>

#include <thread>

namespace recorder {
namespace {

// How long a playlist fetch may take before the station fails with "Bad playlist URL".
const platform::FetchLimits playlistLimits{std::chrono::seconds(10), std::chrono::seconds(20), 1 << 20};

// A response header longer than this is no station's.
constexpr std::size_t maxHeaderBytes = 64 * 1024;

constexpr std::uint32_t stationReadBytes = 64 * 1024;

// A station that has not accepted the connection by then is not going to.
constexpr int connectTimeoutMilliseconds = 15000;

} // namespace

std::shared_ptr<Stream> Stream::create(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath) {
    return std::make_shared<Stream>(std::move(descriptor), std::move(downloadPath));
}

namespace {

// Which station records into which folder of the download folder, among the stations of this
// program: two stations never share one, even when their servers give them one name.
struct FolderClaims {
    std::mutex mutex;
    std::map<std::string, const void*> owners; // a folder's path: its station
};

FolderClaims& folderClaims() {
    static auto* claims = new FolderClaims; // never destroyed: a station's worker may end after main
    return *claims;
}

} // namespace

Stream::Stream(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath)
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
        folderClaims().owners.try_emplace(platform::joinPath(downloadPath_, *folder), descriptor_.get());
    }
}

Stream::~Stream() {
    std::lock_guard lock(folderClaims().mutex);
    for (auto at = folderClaims().owners.begin(); at != folderClaims().owners.end();)
        at = at->second == descriptor_.get() ? folderClaims().owners.erase(at) : std::next(at);
}

std::string Stream::stationFolder(const std::string& downloadPath, const std::string& stationName) {
    std::lock_guard lock(folderClaims().mutex);
    auto& owners = folderClaims().owners;
    const auto ownedByAnother = [&](const std::string& folder) {
        const auto owner = owners.find(platform::joinPath(downloadPath, folder));
        return owner != owners.end() && owner->second != descriptor_.get();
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
    owners[platform::joinPath(downloadPath, folder)] = descriptor_.get();
    return folder;
}

std::int32_t Stream::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void Stream::setState(std::int32_t state) {
    std::lock_guard lock(mutex_);
    connectionsRecorded_ += state == Recording && state_ != Recording;
    state_ = state;
    // The recording's time runs from its first audio, through reconnects, to the worker's end.
    if (state == Recording && !recordingSince_)
        recordingSince_ = std::chrono::steady_clock::now();
}

void Stream::setWritesTags(bool on) {
    std::lock_guard lock(mutex_);
    writesTags_ = on;
}

void Stream::setSkipRules(SkipRules rules) {
    std::lock_guard lock(mutex_);
    skipRules_ = std::move(rules);
}

SkipRules Stream::skipRules() const {
    std::lock_guard lock(mutex_);
    return skipRules_;
}

std::optional<std::string> Stream::errorString() const {
    std::lock_guard lock(mutex_);
    return errorString_;
}

std::vector<Stream::FileInfo> Stream::files() const { return snapshot().files; }

Stream::Snapshot Stream::snapshot(std::uint64_t since) const {
    Snapshot copy;
    copy.descriptor = descriptor_->values();
    std::lock_guard lock(mutex_);
    copy.state = state_;
    copy.errorString = errorString_;
    copy.running = isConnected_;
    copy.version = changes_;
    copy.complete = since == 0 || lastRemoval_ > since;
    copy.reconnectAttempt = reconnectAttempt_;
    copy.connectionsRecorded = connectionsRecorded_;
    copy.notice = notice_;
    if (state_ == Recording)
        copy.recordingSince = recordingSince_;
    for (const auto& f : files_)
        if (copy.complete || f->changeStamp() > since)
            copy.files.push_back({f->id(), f->path(), f->name(), f->bytes(), f->isCurrent(), f->isIncomplete(),
                                  f->isFirst(), f->skipped()});
    return copy;
}

bool Stream::isRunning() const {
    std::lock_guard lock(mutex_);
    return isConnected_;
}

void Stream::rip() {
    std::lock_guard lock(mutex_);
    if (isConnected_) {
        if (shouldDisconnect_) {
            // Still stopping: the start waits for the old worker to end.
            restartWhenStopped_ = true;
            errorString_.reset();
            state_ = Connecting;
        }
        return;
    }
    isConnected_ = true;
    shouldDisconnect_ = false;
    errorString_.reset();
    notice_.reset();
    reconnectAttempt_ = 0;
    std::thread([self = shared_from_this()] { self->_rip(); }).detach();
}

void Stream::pause() {
    std::lock_guard lock(mutex_);
    shouldDisconnect_ = true;
    restartWhenStopped_ = false;
    state_ = Idle;
    if (socket_)
        socket_->interrupt();
    wake_.notify_all();
}

void Stream::setStoppedHandler(std::function<void()> handler) {
    std::lock_guard lock(mutex_);
    stoppedHandler_ = std::move(handler);
}

bool Stream::waitUntilStopped(std::chrono::milliseconds timeout) const {
    std::unique_lock lock(mutex_);
    return stopped_.wait_for(lock, timeout, [this] { return !isConnected_; });
}

void Stream::setDownloadPath(std::string downloadPath) {
    std::lock_guard lock(mutex_);
    downloadPath_ = std::move(downloadPath);
}

void Stream::setCutWindow(double beforeSeconds, double afterSeconds) {
    std::lock_guard lock(mutex_);
    cutBefore_ = std::clamp(beforeSeconds, 0.0, maxCutWindow);
    cutAfter_ = std::clamp(afterSeconds, 0.0, maxCutWindow);
}

std::pair<double, double> Stream::cutWindow() const {
    std::lock_guard lock(mutex_);
    return {cutBefore_, cutAfter_};
}

void Stream::setStallTimeout(double seconds) {
    std::lock_guard lock(mutex_);
    stallSeconds_ = std::max(0.1, seconds);
}

void Stream::setFirstReconnectPause(std::chrono::milliseconds pause) {
    std::lock_guard lock(mutex_);
    firstReconnectPause_ = std::max(pause, std::chrono::milliseconds(10));
}

std::optional<std::string> Stream::removeRecord(std::uint64_t id) {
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

void Stream::_rip() {
    bool recorded = false; // audio has arrived since the start: a lost connection is retried
    std::int32_t attempt = 0;
    std::string lastError;
    OverlapTrimmer trimmer;
    try {
        for (;;) {
            if (attempt > 0) {
                {
                    std::lock_guard lock(mutex_);
                    state_ = Reconnecting;
                    reconnectAttempt_ = attempt;
                    errorString_ = lastError;
                }
                // 1, 2, 4 ... seconds (from the first pause as set), at most a minute.
                std::chrono::milliseconds pause;
                {
                    std::lock_guard lock(mutex_);
                    pause = firstReconnectPause_ * (1LL << std::min(attempt - 1, 12));
                }
                if (!waitBeforeReconnect(std::min<std::chrono::milliseconds>(pause, std::chrono::minutes(1))))
                    break;
            }
            try {
                connectToStation();
            } catch (const platform::Exception& e) {
                if (stopRequested())
                    break;
                if (!recorded)
                    throw;
                // While reconnecting, whatever keeps the station away may pass: a server that is
                // restarting, a mount that is not up yet, a network that comes back.
                lastError = failureText(e);
                platform::log("*** Reconnecting: " + lastError);
                ++attempt;
                continue;
            }
            if (stopRequested())
                break;
            {
                std::lock_guard lock(mutex_);
                reconnectAttempt_ = 0;
                errorString_.reset();
            }
            if (recorded)
                trimmer.reconnected();
            try {
                if (audioKind_ == AudioKind::Ogg)
                    readOggStream(recorded);
                else if (audioKind_ == AudioKind::Hls)
                    readHlsStream(recorded);
                else
                    readStream(trimmer, recorded);
                break; // a stop
            } catch (const ConnectionLost& lost) {
                if (stopRequested())
                    break;
                if (!recorded)
                    throw;
                lastError = lost.reason();
                platform::log("*** Reconnecting: " + lastError);
                attempt = 1;
            }
        }
        endRecording();
    } catch (const net::SocketError& e) {
        // A stop request shuts the connection down; the failure that follows is the stop itself.
        if (stopRequested())
            endRecording();
        else
            failRecording(e.name(), e.reason());
    } catch (const platform::Exception& e) {
        failRecording(e.name(), e.reason());
    } catch (const std::bad_alloc&) {
        failRecording("Stream", "Out of memory");
    } catch (const std::exception& e) {
        failRecording("Stream", e.what());
    }
}

bool Stream::waitBeforeReconnect(std::chrono::milliseconds pause) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, pause, [this] { return shouldDisconnect_.load(); });
}

void Stream::endRecording() {
    std::lock_guard lock(mutex_);
    state_ = Idle;
    workerEnded();
}

void Stream::failRecording(const std::string& name, const std::string& reason) {
    platform::log("*** " + name + ", " + reason);
    std::lock_guard lock(mutex_);
    errorString_ = reason;
    state_ = Error;
    workerEnded();
}

void Stream::workerEnded() {
    if (socket_) {
        socket_->close();
        socket_.reset();
    }
    // The worker is detached: what the TLS library keeps for its thread is freed now, before
    // anyone hears that it ended (a program may end as soon as it hears it).
    net::releaseThreadResources();
    // The song being written ends with the recording: a new start never writes into it.
    if (file_) {
        file_->setIsCurrent(false);
        touch(*file_);
        file_->close();
        file_.reset();
    }
    reconnectAttempt_ = 0;
    recordingSince_.reset();
    if (restartWhenStopped_) {
        restartWhenStopped_ = false;
        shouldDisconnect_ = false;
        errorString_.reset();
        state_ = Connecting;
        std::thread([self = shared_from_this()] { self->_rip(); }).detach();
        return;
    }
    isConnected_ = false;
    stopped_.notify_all();
    if (stoppedHandler_)
        stoppedHandler_();
}

bool Stream::addressUndecided() const {
    return descriptor_->objectForKey("address") && !descriptor_->objectForKey("playlistURL") &&
           !descriptor_->objectForKey("serverURL");
}

std::vector<PlaylistEntry> Stream::stationAddresses() {
    const auto playlistURL = descriptor_->objectForKey("playlistURL");
    // One address as the user gave it, until it answered: the connection tells a stream from a
    // playlist (see parseHeaders).
    if (addressUndecided())
        return {{descriptor_->objectForKey("address").value_or(""), ""}};
    if (!playlistURL)
        return {{descriptor_->objectForKey("serverURL").value_or(""), ""}};
    setState(Connecting);
    if (!platform::isSendableAddress(*playlistURL) || !platform::Url::parse(*playlistURL))
        fail(StationError::Kind::BadAddress, "Bad playlist URL");
    platform::HttpRequest request;
    request.url = *playlistURL;
    request.userAgent = std::string("Aircask ") + platform::aircaskVersion;
    request.limits = playlistLimits;
    request.cancelled = [this] { return stopRequested(); };
    const auto response = platform::fetch(request);
    if (stopRequested())
        return {};
    if (!response.answered) {
        // A certificate that is not trusted is said as such, naming the host.
        if (response.error.find("certificate") != std::string::npos || response.error.find("SSL") != std::string::npos)
            fail(StationError::Kind::Playlist, "The playlist's server " + platform::Url::parse(*playlistURL)->host +
                                                   " could not be reached securely: " + response.error);
        fail(StationError::Kind::Playlist, "Bad playlist URL");
    }
    if (response.status != 200 || response.body.empty())
        fail(StationError::Kind::Playlist, "Bad playlist URL");
    // An HLS playlist is the station itself.
    if (isHlsPlaylist(response.body))
        return {{*playlistURL, ""}};
    return playlistEntries(response.body);
}

void Stream::connectToStation() {
    auto entries = stationAddresses();
    // A station's one address that answered with a playlist is its playlist from now on.
    if (addressUndecided()) {
        try {
            connect(entries.front().address);
            if (!stopRequested()) // it answered with audio: its stream
                descriptor_->setObject("serverURL", entries.front().address);
            return;
        } catch (const PlaylistAnswer& answer) {
            platform::log("The station's address is a playlist of " + std::to_string(answer.entries.size()) +
                          (answer.entries.size() == 1 ? " entry" : " entries"));
            descriptor_->setObject("playlistURL", entries.front().address);
            entries = answer.entries;
        }
    }
    // A playlist's entries are tried in turn: the first that answers is recorded.
    for (std::size_t i = 0; i < entries.size() && !stopRequested(); ++i) {
        try {
            playlistTitle_ = entries[i].title;
            connect(entries[i].address);
            if (descriptor_->objectForKey("playlistURL"))
                descriptor_->setObject("serverURL", entries[i].address);
            return;
        } catch (const platform::Exception& e) {
            if (i + 1 == entries.size() || stopRequested())
                throw;
            platform::log("*** " + entries[i].address + ": " + e.reason() + "; trying the playlist's next entry");
        }
    }
}

std::string Stream::requestFor(const std::string& target, const std::string& host, std::uint16_t port) const {
    return "GET " + (target.empty() ? std::string("/") : target) + " HTTP/1.0\r\n" + "Host: " + host + ":" +
           std::to_string(port) + "\r\n" + "User-Agent: Aircask " + platform::aircaskVersion + "\r\n" +
           "Icy-MetaData:1\r\n" + "Accept: */*\r\n\r\n";
}

void Stream::connect(std::string address) {
    if (address.find("://") == std::string::npos)
        address = "http://" + address;
    // Redirects are followed, also from http to https, five at most.
    for (int redirects = 0;; ++redirects) {
        const auto url = platform::isSendableAddress(address) ? platform::Url::parse(address) : std::nullopt;
        if (!url || url->host.empty() || (url->scheme != "http" && url->scheme != "https"))
            fail(StationError::Kind::BadAddress, "Bad server URL");
        const bool secure = url->scheme == "https";
        host_ = url->host;
        port_ = url->port.value_or(secure ? 443 : 80);
        address_ = address;
        const std::string header = requestHeader(*url, secure);
        if (stopRequested())
            return;
        const int status = responseStatus(header);
        if (status == 301 || status == 302 || status == 303 || status == 307 || status == 308) {
            const auto location = headerField(parseHeaderFields(header), "Location");
            if (!location)
                fail(StationError::Kind::HttpStatus, header.substr(0, header.find("\r\n")));
            if (redirects == maxRedirects)
                fail(StationError::Kind::TooManyRedirects,
                     "Station redirects more than " + std::to_string(maxRedirects) + " times");
            const auto next = platform::resolveAddress(address, *location);
            if (!next)
                fail(StationError::Kind::BadAddress, "Station redirects to a bad address: " + *location);
            platform::log("Station redirects to " + *next);
            address = *next;
            continue;
        }
        parseHeaders(header);
        return;
    }
}

std::string Stream::requestHeader(const platform::Url& url, bool secure) {
    // The close lock: pause() interrupts this socket from the main thread.
    auto socket = std::make_shared<net::BufferedSocket>(net::CloseLock::On);
    // A station's audio comes in large receives: one a few kilobytes would cost a system call
    // for every few milliseconds of a fast stream (a burst, a catch-up after a stall).
    socket->setReadBufferSize(stationReadBytes);
    {
        std::lock_guard lock(mutex_);
        state_ = Connecting;
        socket_ = socket;
    }
    if (stopRequested())
        return {};
    // Taken once a connection: the read loop uses the worker's own copy, without the lock.
    {
        std::lock_guard lock(mutex_);
        stall_ = stallSeconds_;
    }
    const double stall = stall_;
    try {
        socket->connectToHostName(host_, port_, connectTimeoutMilliseconds);
        if (stopRequested())
            return {};
        if (secure)
            socket->startTls(host_, connectTimeoutMilliseconds);
        // Every receive gives up after the stall limit: the read loop needs no wait of its own.
        timeval limit{};
        limit.tv_sec = static_cast<time_t>(stall);
        limit.tv_usec = static_cast<suseconds_t>((stall - static_cast<double>(limit.tv_sec)) * 1e6);
        ::setsockopt(socket->socketfd(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);

        // One write per line, as the request has always gone out. The address's path and
        // query go out as written.
        const std::string request = requestFor(url.target, host_, port_);
        for (std::size_t at = 0; at < request.size();) {
            const std::size_t end = request.find("\r\n", at) + 2;
            socket->writeString(std::string_view(request).substr(at, end - at));
            at = end;
        }

        while (!socket->buffer().containsString("\r\n\r\n")) {
            if (socket->buffer().length() > maxHeaderBytes)
                fail(StationError::Kind::BadResponse, "Station sends a response header that is too long");
            if (!socket->isConnected() || !socket->waitUntilReadable(static_cast<int>(stall * 1000)))
                throw ConnectionLost(socket->isConnected()
                                         ? stalledText(stall)
                                         : "Station closed the connection before sending its headers");
            if (socket->fillBuffer() == 0 && !socket->isConnected())
                throw ConnectionLost("Station closed the connection before sending its headers");
        }
        return socket->readStringUpToString("\r\n\r\n").value_or(std::string());
    } catch (const net::SocketError& e) {
        if (!e.isConnectionFailure() || stopRequested())
            throw;
        throw ConnectionLost(connectionFailureText(e));
    }
}

void Stream::parseHeaders(const std::string& text) {
    headers_ = parseResponseHeader(platform::utf8OrLatin1(text));
    // What cannot be recorded is refused before anything is made or written.
    const std::string type = headerField(headers_, "Content-Type").value_or("");
    audioKind_ = audioKindOf(type);
    // Some servers send HLS playlists as plain text or bytes: the address's ending tells.
    if (audioKind_ == AudioKind::Other && type.rfind("audio/", 0) != 0) {
        const auto url = platform::Url::parse(address_);
        const std::string path = url ? url->target.substr(0, url->target.find('?')) : std::string();
        if (path.size() > 5 && path.compare(path.size() - 5, 5, ".m3u8") == 0)
            audioKind_ = AudioKind::Hls;
    }
    // The station's one address, answered with a playlist (a .pls, an .m3u, or an HLS playlist,
    // which is the station itself): its text decides.
    if (isPlaylistType(type) && addressUndecided()) {
        const std::string text = playlistBody();
        if (!isHlsPlaylist(text))
            throw PlaylistAnswer{playlistEntries(text)};
        audioKind_ = AudioKind::Hls;
    }
    if (audioKind_ == AudioKind::Hls)
        hlsAddress_ = address_;
    if (audioKind_ == AudioKind::Other)
        fail(StationError::Kind::NotAudio, "This station sends " + type + ", which Aircask cannot record yet");
    songExtension_ = audioKind_ == AudioKind::Aac || audioKind_ == AudioKind::Hls ? ".aac"
                     : audioKind_ == AudioKind::Ogg                               ? ".ogg"
                                                                                  : ".mp3";
    const auto copyField = [&](const char* field, const char* key) {
        const auto found = headers_.find(field);
        if (found != headers_.end() && !found->second.empty())
            descriptor_->setObject(key, found->second);
    };
    copyField("icy-genre", "stationGenre");
    copyField("icy-url", "stationURL");
    copyField("icy-br", "stationBitRate");
    // A name the user gave stays; otherwise the server's, the playlist's, or host and port.
    if (!descriptor_->objectForKey("stationNameGiven")) {
        const auto serverName = headerField(headers_, "icy-name");
        const bool defaultPort = port_ == 80 || port_ == 443;
        descriptor_->setObject("stationName", serverName && !serverName->empty() ? *serverName
                                              : !playlistTitle_.empty()          ? playlistTitle_
                                              : defaultPort                      ? host_
                                                                                 : host_ + ":" + std::to_string(port_));
    }
    // Ogg stations send their titles inside the stream, with no metadata interval.
    metaint_ = audioKind_ == AudioKind::Ogg || audioKind_ == AudioKind::Hls ? 0 : metadataInterval(headers_);
    createDirectories();
}

std::string Stream::playlistBody() {
    // What came after the header, and the rest until the server closes: a playlist is small.
    constexpr std::size_t limit = 1 << 20;
    std::string body;
    const auto take = [&] {
        while (socket_->buffer().length() > 0 && body.size() < limit) {
            const auto piece = socket_->readData(
                static_cast<std::int32_t>(std::min<std::size_t>(socket_->buffer().length(), limit - body.size())));
            if (!piece)
                break;
            body.append(reinterpret_cast<const char*>(piece->data()), piece->size());
        }
    };
    take();
    while (body.size() < limit && socket_->isConnected() && !stopRequested() &&
           socket_->waitUntilReadable(static_cast<int>(stall_ * 1000))) {
        if (socket_->fillBuffer() <= 0 && !socket_->isConnected())
            break;
        take();
    }
    return body;
}

void Stream::createDirectories() {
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
    const std::string incompleteDir = platform::joinPath(fileDir, "incomplete");
    // A folder that cannot be made shows up as the failure to create the first song in it.
    platform::createDirectory(fileDir);
    descriptor_->setObject("fileDir", fileDir);
    platform::createDirectory(incompleteDir);
    std::lock_guard lock(mutex_);
    fileDir_ = fileDir;
    incompleteDir_ = incompleteDir;
    folderName_ = *stationName;
}

void Stream::listExistingSongs() {
    const auto stationName = descriptor_->objectForKey("stationName");
    if (!stationName)
        return;
    std::string folder, downloadPath;
    {
        std::lock_guard lock(mutex_);
        if (!files_.empty() || isConnected_)
            return;
        downloadPath = downloadPath_;
        // Its own folder: the one it recorded into, else (never recorded here) its name's; not
        // one another station records into.
        folder = descriptor_->objectForKey("folder").value_or(stationFolderName(*stationName));
    }
    {
        std::lock_guard lock(folderClaims().mutex);
        const auto owner = folderClaims().owners.find(platform::joinPath(downloadPath, folder));
        if (owner != folderClaims().owners.end() && owner->second != descriptor_.get())
            return;
    }
    folder = platform::joinPath(downloadPath, folder);
    struct Found {
        std::filesystem::file_time_type time;
        std::string path;
        bool incomplete;
        bool skipped;
        std::uint64_t bytes;
    };
    std::vector<Found> found;
    const struct {
        std::string dir;
        bool incomplete, skipped;
    } folders[] = {{folder, false, false},
                   {platform::joinPath(folder, "incomplete"), true, false},
                   {platform::joinPath(folder, skippedFolderName), false, true}};
    for (const auto& [dir, incomplete, skipped] : folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
            const std::string name = entry.path().filename().string();
            const std::string extension = entry.path().extension().string();
            std::error_code ignored;
            if (name.rfind('.', 0) == 0 ||
                (extension != ".mp3" && extension != ".aac" && extension != ".ogg" && extension != ".opus") ||
                !entry.is_regular_file(ignored))
                continue;
            found.push_back({entry.last_write_time(ignored), entry.path().string(), incomplete, skipped,
                             static_cast<std::uint64_t>(entry.file_size(ignored))});
        }
    }
    std::sort(found.begin(), found.end(),
              [](const Found& a, const Found& b) { return a.time != b.time ? a.time < b.time : a.path < b.path; });
    std::lock_guard lock(mutex_);
    if (!files_.empty() || isConnected_)
        return;
    for (const auto& song : found) {
        auto file = std::make_shared<File>(song.path);
        file->setBytes(song.bytes);
        file->setIsIncomplete(song.incomplete);
        if (song.skipped)
            file->setSkipped(skippedEarlier);
        touch(*file);
        files_.push_back(std::move(file));
    }
}

std::optional<std::string> Stream::folderName() const {
    std::lock_guard lock(mutex_);
    return folderName_;
}

} // namespace recorder
