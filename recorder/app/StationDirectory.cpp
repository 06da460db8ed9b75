/*
 * Asks the Radio Browser directory for stations over HTTP and turns its JSON into values the rest
 * of the program can judge and save. A search or click becomes a path, which ask() tries on one
 * server after another until an answer reads well; parseStations makes both the stations and the
 * problem out of the body. What is found can then go to recordability and stationToSave, which
 * need no network. The object keeps just the servers and the user agent, so a call leaves nothing
 * behind for the next.
 */
#include "recorder/app/StationDirectory.h"

#include "platform/core/Log.h"

#include "platform/core/Url.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>

#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <random>
#include <set>

namespace recorder {
namespace {

// Going through a variant lets a number come out as text too; a missing key gives an empty string.
std::string text(const QJsonObject& object, const char* key) {
    return object.value(QLatin1String(key)).toVariant().toString().trimmed().toStdString();
}

// The directory gives numbers and flags as numbers, but some mirrors give them as strings.
int number(const QJsonObject& object, const char* key) {
    const QJsonValue value = object.value(QLatin1String(key));
    // The clamp comes before the cast, because converting a double outside int's range is
    // undefined; 5e12 becomes 1000000000.
    if (value.isDouble())
        return static_cast<int>(std::clamp(value.toDouble(), -1e9, 1e9));
    bool ok = false;
    const int parsed = value.toString().toInt(&ok);
    return ok ? parsed : 0;
}

DirectoryStation stationOf(const QJsonObject& object) {
    DirectoryStation station;
    station.uuid = text(object, "stationuuid");
    station.name = text(object, "name");
    station.url = text(object, "url");
    station.urlResolved = text(object, "url_resolved");
    station.homepage = text(object, "homepage");
    station.tags = text(object, "tags");
    station.countryCode = text(object, "countrycode");
    // recordability compares with upper-case names, so "mp3" has to become "MP3" here.
    station.codec = QString::fromStdString(text(object, "codec")).toUpper().toStdString();
    station.bitrate = std::max(0, number(object, "bitrate"));
    station.hls = number(object, "hls") != 0;
    station.votes = number(object, "votes");
    return station;
}

// Encoding keeps a & or = typed in a search inside its value, instead of starting another
// parameter.
std::string encoded(const std::string& value) {
    return QUrl::toPercentEncoding(QString::fromStdString(value)).toStdString();
}

} // namespace

std::string DirectoryStation::formatText() const {
    std::string format = codec.empty() || codec == "UNKNOWN" ? std::string("Unknown format") : codec;
    if (bitrate > 0)
        format += " " + std::to_string(bitrate) + " kbit/s";
    return hls ? "HLS (" + format + ")" : format;
}

Recordability recordability(const DirectoryStation& station) {
    using Kind = Recordability::Kind;
    if (!platform::isSendableAddress(station.address()) || !platform::Url::parse(station.address()) ||
        (station.address().rfind("http://", 0) != 0 && station.address().rfind("https://", 0) != 0))
        return {Kind::No, Recordability::Why::NotHttp, {}};
    // The directory names the format after the Content-Type: "OGG" is Vorbis or Opus in Ogg,
    // which Aircask records as it does MP3 and AAC.
    static const std::set<std::string> recorded = {"MP3", "AAC", "AAC+", "OGG", "VORBIS", "OPUS"};
    if (recorded.count(station.codec))
        return {Kind::Yes, Recordability::Why::Recorded, {}};
    if (station.codec.empty() || station.codec == "UNKNOWN")
        return {Kind::Unknown, Recordability::Why::FormatUnknown, {}};
    return {Kind::No, Recordability::Why::NotRecorded, station.codec};
}

// The id stays empty here; the station list makes one when the station is added. Without a
// directory name nameGiven stays false, and a recording may then fill in the station's own.
Station stationToSave(const DirectoryStation& station) {
    Station saved;
    saved.address = station.address();
    saved.directoryId = station.uuid;
    // The directory's name is the one people know the station by; the server's own is often a
    // program's name or the stream's mount.
    if (!station.name.empty()) {
        saved.name = station.name;
        saved.nameGiven = true;
    }
    return saved;
}

StationDirectory::StationDirectory(std::vector<std::string> servers, std::string userAgent)
    : servers_(std::move(servers)), userAgent_(std::move(userAgent)) {}

std::string StationDirectory::searchTarget(const DirectoryQuery& query) {
    std::string target = "/json/stations/search?";
    // Each filter in use ends in &, so the fixed part can follow directly: the name "jazz fm"
    // alone gives "name=jazz%20fm&order=votes...", and no filter gives "order=votes...". A limit
    // of 0 is sent as 1.
    for (const auto& [key, value] : {std::pair{"name", &query.name}, std::pair{"tag", &query.tag},
                                     std::pair{"countrycode", &query.countryCode}, std::pair{"codec", &query.codec}})
        if (!value->empty())
            target += std::string(key) + "=" + encoded(*value) + "&";
    return target +
           "order=votes&reverse=true&hidebroken=true&limit=" + std::to_string(std::clamp(query.limit, 1, 1000));
}

DirectoryAnswer StationDirectory::parseStations(const std::string& json) {
    DirectoryAnswer answer;
    QJsonParseError problem{};
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(json), &problem);
    if (problem.error != QJsonParseError::NoError) {
        answer.problem = {DirectoryProblem::Kind::Unreadable, Reach::Other, 0, 0, problem.errorString().toStdString()};
        return answer;
    }
    if (document.isObject()) {
        // A click's answer: {"ok": true, "message": "...", "stationuuid": ..., "name": ..., "url": ...}
        const QJsonObject object = document.object();
        if (object.contains("ok") && !object.value("ok").toBool())
            answer.problem = {DirectoryProblem::Kind::Refused, Reach::Other, 0, 0, text(object, "message")};
        else if (text(object, "url").empty())
            answer.problem.kind = DirectoryProblem::Kind::NoAddress;
        else
            answer.stations.push_back(stationOf(object));
        return answer;
    }
    if (!document.isArray()) {
        answer.problem.kind = DirectoryProblem::Kind::NotAList;
        return answer;
    }
    // Entries that are no object, or lack an id or address, are passed over. An empty list is a
    // good answer with no stations, not a problem, so ask() stops there.
    for (const QJsonValue& value : document.array())
        if (value.isObject()) {
            DirectoryStation station = stationOf(value.toObject());
            if (!station.uuid.empty() && !station.address().empty())
                answer.stations.push_back(std::move(station));
        }
    return answer;
}

bool StationDirectory::isStationId(const std::string& text) {
    static const QRegularExpression id(
        QStringLiteral("^[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}$"));
    return id.match(QString::fromStdString(text)).hasMatch();
}

std::vector<std::string> StationDirectory::publicServers() {
    std::vector<std::string> servers;
    addrinfo hints{};
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (getaddrinfo("all.api.radio-browser.info", "443", &hints, &found) != 0)
        return servers;
    std::set<std::string> seen;
    for (const addrinfo* at = found; at; at = at->ai_next) {
        // A server's certificate names its host, so it is asked for by the name its address has.
        char host[NI_MAXHOST] = {};
        // NI_NAMEREQD makes an address without a name fail instead of coming back as digits.
        if (getnameinfo(at->ai_addr, at->ai_addrlen, host, sizeof host, nullptr, 0, NI_NAMEREQD) != 0)
            continue;
        const std::string server = std::string("https://") + host;
        // A host with both an IPv4 and an IPv6 address turns up twice but is kept once.
        if (seen.insert(server).second)
            servers.push_back(server);
    }
    freeaddrinfo(found);
    // The shared name did resolve, so it serves when none of its addresses has a name of its own.
    if (servers.empty())
        servers.push_back("https://all.api.radio-browser.info");
    std::shuffle(servers.begin(), servers.end(), std::mt19937(std::random_device{}()));
    return servers;
}

DirectoryAnswer StationDirectory::ask(const std::string& target, const std::function<bool()>& cancelled) const {
    DirectoryAnswer answer;
    const auto servers = servers_.empty() ? publicServers() : servers_;
    if (servers.empty()) {
        answer.problem.kind = DirectoryProblem::Kind::NoServers;
        return answer;
    }
    // Each failure overwrites the last, so when all servers fail the caller hears of the final
    // one.
    DirectoryProblem reason;
    for (const auto& server : servers) {
        if (cancelled && cancelled()) {
            answer.cancelled = true;
            return answer;
        }
        std::string base = server;
        // The target begins with a slash, so a server address must lose its own at the end to
        // avoid a double one.
        while (!base.empty() && base.back() == '/')
            base.pop_back();
        platform::HttpRequest request;
        request.url = base + target;
        request.userAgent = userAgent_;
        // The limits hold for each server's request, not for the whole call, so several silent
        // servers add up. The size limit is 8 x 1048576 = 8388608 bytes.
        request.limits.connectTimeout = std::chrono::seconds(8);
        request.limits.totalTimeout = std::chrono::seconds(30);
        request.limits.maxBytes = 8u << 20;
        request.cancelled = cancelled;
        const auto response = platform::fetch(request);
        // Cancelling ends the whole call; treated as a failure, it would go on to the next server.
        if (response.cancelled) {
            answer.cancelled = true;
            return answer;
        }
        if (!response.answered) {
            reason = {DirectoryProblem::Kind::Unreachable, reachOf(response.failure), 0,
                      std::chrono::duration<double>(request.limits.totalTimeout).count(), response.error};
            platform::log("*** The station directory " + base + ": " + response.error);
            continue;
        }
        if (response.status != 200) {
            reason = {DirectoryProblem::Kind::HttpStatus, Reach::Other, response.status, 0, {}};
            continue;
        }
        // An answer with status 200 can still be refused or unreadable; then the next server gets
        // its turn.
        auto parsed = parseStations(response.body);
        if (!parsed.problem)
            return parsed;
        reason = parsed.problem;
    }
    answer.problem = reason;
    return answer;
}

DirectoryAnswer StationDirectory::search(const DirectoryQuery& query, const std::function<bool()>& cancelled) const {
    return ask(searchTarget(query), cancelled);
}

DirectoryAnswer StationDirectory::click(const std::string& uuid, const std::function<bool()>& cancelled) const {
    // The id goes into the request's path as it is, so a word of another shape is turned back
    // before any server is asked.
    if (!isStationId(uuid)) {
        DirectoryAnswer answer;
        answer.problem = {DirectoryProblem::Kind::NotAnId, Reach::Other, 0, 0, uuid};
        return answer;
    }
    auto answer = ask("/json/url/" + uuid, cancelled);
    // Unlike a list's entries, a click's answer is taken without an id; the one asked for is
    // filled in.
    for (auto& station : answer.stations)
        if (station.uuid.empty())
            station.uuid = uuid;
    return answer;
}

} // namespace recorder
