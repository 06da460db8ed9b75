#include "recorder/engine/StationConnection.h"

#include "platform/core/Log.h"
#include "platform/core/Text.h"
#include "platform/core/Version.h"
#include "recorder/engine/Hls.h"
#include "recorder/engine/StationProblem.h"

#include <sys/socket.h>
#include <sys/time.h>

namespace recorder {
namespace {

// How long a playlist fetch may take before the station fails as having no usable playlist.
const platform::FetchLimits playlistLimits{std::chrono::seconds(10), std::chrono::seconds(20), 1 << 20};

// A response header longer than this is no station's.
constexpr std::size_t maxHeaderBytes = 64 * 1024;

constexpr std::uint32_t stationReadBytes = 64 * 1024;

// A station that has not accepted the connection by then is not going to.
constexpr int connectTimeoutMilliseconds = 15000;

// The station's one address answered with a playlist (not HLS): the connection goes on to its
// entries.
struct PlaylistAnswer {
    std::vector<PlaylistEntry> entries;
};

} // namespace

StationConnection::StationConnection(std::shared_ptr<StationDescriptor> descriptor, std::function<bool()> stopRequested,
                                     std::function<void()> connecting)
    : descriptor_(std::move(descriptor)), stopRequested_(std::move(stopRequested)), connecting_(std::move(connecting)) {
}

void StationConnection::interrupt() {
    std::lock_guard lock(socketMutex_);
    if (socket_)
        socket_->interrupt();
}

void StationConnection::close() {
    std::lock_guard lock(socketMutex_);
    if (socket_) {
        socket_->close();
        socket_.reset();
    }
}

std::string StationConnection::fallbackTitle() const {
    return descriptor_->objectForKey("stationName").value_or(host_);
}

bool StationConnection::addressUndecided() const {
    return descriptor_->objectForKey("address") && !descriptor_->objectForKey("playlistURL") &&
           !descriptor_->objectForKey("serverURL");
}

platform::HttpResponse StationConnection::fetch(const std::string& address, const platform::FetchLimits& limits) const {
    platform::HttpRequest request;
    request.url = address;
    request.userAgent = std::string("Aircask ") + platform::aircaskVersion;
    request.limits = limits;
    request.cancelled = [this] { return stopRequested(); };
    return platform::fetch(request);
}

std::vector<PlaylistEntry> StationConnection::stationAddresses() {
    const auto playlistURL = descriptor_->objectForKey("playlistURL");
    // One address as the user gave it, until it answered: the connection tells a stream from a
    // playlist (see parseHeaders).
    if (addressUndecided())
        return {{descriptor_->objectForKey("address").value_or(""), ""}};
    if (!playlistURL)
        return {{descriptor_->objectForKey("serverURL").value_or(""), ""}};
    if (connecting_)
        connecting_();
    if (!platform::isSendableAddress(*playlistURL) || !platform::Url::parse(*playlistURL))
        fail(StationProblem::Kind::BadPlaylistAddress);
    const auto response = fetch(*playlistURL, playlistLimits);
    if (stopRequested())
        return {};
    if (!response.answered) {
        // A server that could not be trusted, or reached securely, is said as such, naming it.
        const Reach reach = reachOf(response.failure);
        if (reach == Reach::Untrusted || reach == Reach::Secure)
            throw StationError(StationProblem::fetchFailed(StationProblem::Kind::PlaylistUnreachable, response,
                                                           platform::Url::parse(*playlistURL)->host));
        fail(StationProblem::Kind::PlaylistUnusable);
    }
    if (response.status != 200 || response.body.empty())
        fail(StationProblem::Kind::PlaylistUnusable);
    // An HLS playlist is the station itself.
    if (isHlsPlaylist(response.body))
        return {{*playlistURL, ""}};
    return playlistEntries(response.body);
}

void StationConnection::open(double stallSeconds) {
    stall_ = stallSeconds;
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

std::string StationConnection::requestFor(const std::string& target, const std::string& host, std::uint16_t port) {
    return "GET " + (target.empty() ? std::string("/") : target) + " HTTP/1.0\r\n" + "Host: " + host + ":" +
           std::to_string(port) + "\r\n" + "User-Agent: Aircask " + platform::aircaskVersion + "\r\n" +
           "Icy-MetaData:1\r\n" + "Accept: */*\r\n\r\n";
}

void StationConnection::connect(std::string address) {
    if (address.find("://") == std::string::npos)
        address = "http://" + address;
    // Redirects are followed, also from http to https, five at most.
    for (int redirects = 0;; ++redirects) {
        const auto url = platform::isSendableAddress(address) ? platform::Url::parse(address) : std::nullopt;
        if (!url || url->host.empty() || (url->scheme != "http" && url->scheme != "https"))
            fail(StationProblem::Kind::BadServerAddress);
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
                fail(StationProblem::Kind::HttpStatus, header.substr(0, header.find("\r\n")));
            if (redirects == maxRedirects) {
                StationProblem problem = StationProblem::of(StationProblem::Kind::TooManyRedirects);
                problem.number = maxRedirects;
                throw StationError(problem);
            }
            const auto next = platform::resolveAddress(address, *location);
            if (!next)
                fail(StationProblem::Kind::BadRedirect, *location);
            platform::log("Station redirects to " + *next);
            address = *next;
            continue;
        }
        parseHeaders(header);
        return;
    }
}

std::string StationConnection::requestHeader(const platform::Url& url, bool secure) {
    // The close lock: interrupt() may come from the main thread.
    auto socket = std::make_shared<net::BufferedSocket>(net::CloseLock::On);
    // A station's audio comes in large receives: one a few kilobytes would cost a system call
    // for every few milliseconds of a fast stream (a burst, a catch-up after a stall).
    socket->setReadBufferSize(stationReadBytes);
    if (connecting_)
        connecting_();
    {
        std::lock_guard lock(socketMutex_);
        socket_ = socket;
    }
    if (stopRequested())
        return {};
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
                fail(StationProblem::Kind::HeaderTooLong);
            if (!socket->isConnected() || !socket->waitUntilReadable(static_cast<int>(stall * 1000)))
                throw ConnectionLost(socket->isConnected()
                                         ? StationProblem::stalled(stall)
                                         : StationProblem::of(StationProblem::Kind::ClosedBeforeHeaders));
            if (socket->fillBuffer() == 0 && !socket->isConnected())
                throw ConnectionLost(StationProblem::of(StationProblem::Kind::ClosedBeforeHeaders));
        }
        return socket->readStringUpToString("\r\n\r\n").value_or(std::string());
    } catch (const net::SocketError& e) {
        if (stopRequested())
            throw;
        StationProblem problem = StationProblem::unreachable(e);
        problem.subject = host_;
        // A connection that is not secure is not retried: it will not become so by itself.
        if (!e.isConnectionFailure())
            throw StationError(problem);
        throw ConnectionLost(problem);
    }
}

void StationConnection::parseHeaders(const std::string& text) {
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
        const std::string body = playlistBody();
        if (!isHlsPlaylist(body))
            throw PlaylistAnswer{playlistEntries(body)};
        audioKind_ = AudioKind::Hls;
    }
    if (audioKind_ == AudioKind::Hls)
        hlsAddress_ = address_;
    if (audioKind_ == AudioKind::Other)
        fail(StationProblem::Kind::NotAudio, type);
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
    // Ogg and HLS stations send their titles inside the stream, with no metadata interval.
    metaint_ = audioKind_ == AudioKind::Ogg || audioKind_ == AudioKind::Hls ? 0 : recorder::metadataInterval(headers_);
}

std::string StationConnection::playlistBody() {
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

bool StationConnection::readBlock(std::size_t n, net::Bytes& out) {
    out.clear();
    try {
        // A receive that gets nothing while the connection stands has waited out the stall
        // limit (the socket's receive time limit).
        while (socket_->buffer().length() < n && socket_->isConnected()) {
            if (socket_->fillBuffer() > 0)
                continue;
            if (!socket_->isConnected() || stopRequested())
                break; // the station closed, or a stop shut the connection
            throw ConnectionLost(StationProblem::stalled(stall_));
        }
    } catch (const net::SocketError& e) {
        if (!e.isConnectionFailure() || stopRequested())
            throw;
        throw ConnectionLost(StationProblem::unreachable(e));
    }
    const std::size_t available = std::min(n, socket_->buffer().length());
    if (auto block = socket_->readData(static_cast<std::int32_t>(available)))
        out = std::move(*block);
    return out.size() == n;
}

void StationConnection::takeBuffered(net::Bytes& out) {
    const std::size_t more = socket_->buffer().length();
    if (auto rest = more ? socket_->readData(static_cast<std::int32_t>(more)) : std::nullopt)
        out.insert(out.end(), rest->begin(), rest->end());
}

} // namespace recorder
