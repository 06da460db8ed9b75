#pragma once

#include "recorder/app/Station.h"
#include "recorder/engine/StationProblem.h"

#include <functional>
#include <string>
#include <vector>

namespace recorder {

// What a search of the station directory asks for; empty fields ask nothing of that kind.
struct DirectoryQuery {
    std::string name;
    std::string tag;
    std::string countryCode; // two letters ("DE")
    std::string codec;       // "MP3", "AAC"...
    int limit = 100;
};

// A station as the directory lists it.
struct DirectoryStation {
    std::string uuid;
    std::string name;
    std::string url;         // as the station gave it (a stream or a playlist)
    std::string urlResolved; // the stream after playlists and redirects
    std::string homepage;
    std::string tags; // comma-separated
    std::string countryCode;
    std::string codec; // "MP3", "AAC", "AAC+", "OGG", "UNKNOWN"...
    int bitrate = 0;   // kbit/s; 0 when not known
    bool hls = false;
    int votes = 0;

    // The address Aircask records: the resolved stream when the directory knows it.
    const std::string& address() const { return urlResolved.empty() ? url : urlResolved; }
    // "MP3 128 kbit/s", "AAC", "HLS (AAC 64 kbit/s)".
    std::string formatText() const;
};

// Whether Aircask can record a station by what the directory says of it, and why not.
struct Recordability {
    enum class Kind { Yes, Unknown, No };
    enum class Why {
        Recorded,      // its format is one Aircask records
        FormatUnknown, // the directory does not know its format
        NotRecorded,   // its format (`format`) is none Aircask records
        NotHttp,       // its address is no http or https address
    };
    Kind kind = Kind::Yes;
    Why why = Why::Recorded;
    std::string format; // NotRecorded: the directory's name of it ("FLAC")
};
Recordability recordability(const DirectoryStation& station);

// A station to save: its name (kept as given), its address and its directory id.
Station stationToSave(const DirectoryStation& station);

// Why the directory gave no stations.
struct DirectoryProblem {
    enum class Kind {
        None,
        NoServers,   // the public servers' name did not resolve (offline)
        Unreachable, // no server answered: `reach` says how (`seconds`: the time limit when it timed out)
        HttpStatus,  // it answered with the HTTP status `number`
        Unreadable,  // its answer could not be read (`detail`: the parser's words, for the log)
        Refused,     // it answered with a message of its own (`detail`)
        NoAddress,   // its answer named no address
        NotAList,    // its answer is not a list of stations
        NotAnId,     // `detail` is not a directory id
    };
    Kind kind = Kind::None;
    Reach reach = Reach::Other;
    long number = 0;
    double seconds = 0;
    std::string detail;

    explicit operator bool() const { return kind != Kind::None; }
    bool operator==(const DirectoryProblem&) const = default;
};

// The answer to a search or a click: the stations found, or why none came.
struct DirectoryAnswer {
    std::vector<DirectoryStation> stations;
    DirectoryProblem problem; // none when the directory answered
    bool cancelled = false;
};

// The Radio Browser station directory: a search, and the click a client reports when the user
// records a station (the directory counts them). Each call blocks: run it on a worker, never on a
// window's thread. Servers are tried in turn until one answers; the public servers are those the
// name all.api.radio-browser.info resolves to, in a random order, as the directory asks of clients.
class StationDirectory {
public:
    // `servers`: addresses such as "https://de1.api.radio-browser.info" (a setting may give some,
    // tests give a loopback one); empty: the public servers.
    StationDirectory(std::vector<std::string> servers, std::string userAgent);

    DirectoryAnswer search(const DirectoryQuery& query, const std::function<bool()>& cancelled = {}) const;
    // Counts the click on a station and answers it (one station: its name and address).
    DirectoryAnswer click(const std::string& uuid, const std::function<bool()>& cancelled = {}) const;

    // The request a query makes: "/json/stations/search?name=...&order=votes&...".
    static std::string searchTarget(const DirectoryQuery& query);
    // The stations of a JSON answer; an error when it is not a JSON array of objects (a click's
    // answer is one object, read as one station).
    static DirectoryAnswer parseStations(const std::string& json);
    // Whether a word is a directory id ("960e57c5-0601-11e8-ae97-52543be04c81").
    static bool isStationId(const std::string& text);
    // The public servers, by name when their addresses have one; none when the name resolves to
    // nothing (no network).
    static std::vector<std::string> publicServers();

private:
    DirectoryAnswer ask(const std::string& target, const std::function<bool()>& cancelled) const;

    std::vector<std::string> servers_;
    std::string userAgent_;
};

} // namespace recorder
