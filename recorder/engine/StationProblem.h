#pragma once

// What can go wrong while a station is recorded, as values: the kind of each failure with its
// particulars (a host, a folder, a status line, a number of seconds, the system's own reason).
// Code decides on the kind; only a view puts a problem into words. The exceptions that carry
// a problem through the recording worker are here too.

#include "net/SocketError.h"
#include "platform/core/Exception.h"
#include "platform/core/Url.h"

#include <cstdint>
#include <string>
#include <system_error>

namespace recorder {

// How a server could not be reached (a socket's failure or a fetch's, as one).
enum class Reach {
    HostNotFound, // the name does not resolve
    Refused,      // nothing listens there
    TimedOut,     // no answer in time
    Unreachable,  // no route, network down
    Broken,       // the open connection broke
    Closed,       // the server closed it
    Untrusted,    // its certificate is not trusted for its name
    Secure,       // the secure connection could not be made
    TooLarge,     // its answer was larger than anything it should send
    Other,
};

Reach reachOf(net::SocketError::Kind kind);
Reach reachOf(platform::FetchFailure failure);

struct StationProblem {
    enum class Kind {
        // Reaching the station. While a recording runs these are retried (it reconnects).
        Unreachable,         // `reach`; `detail` the system's words
        StationClosed,       // the station closed the connection
        ClosedBeforeHeaders, // ... before it sent its response header
        Stalled,             // nothing came for `seconds`
        // What the station answered.
        BadServerAddress,    // the stream's address cannot be used
        BadPlaylistAddress,  // the playlist's address cannot be used
        PlaylistUnusable,    // the playlist could not be had, or holds no station
        PlaylistUnreachable, // the playlist's server (`subject`, its host) was not reached: `reach`, `detail`
        HttpStatus,          // `subject`: the status line
        TooManyRedirects,    // more than `number`
        BadRedirect,         // to `subject`, no usable address
        HeaderTooLong,       // a response header beyond any station's
        NotAudio,            // `subject`: the content type
        HlsInPlaylist,       // a .pls or .m3u that is an HLS playlist's part
        HlsCodecs,           // `subject`: the HLS station's codecs
        HlsFragmented,       // fragmented MP4 segments
        HlsEncrypted,        // encrypted segments
        HlsPlaylistFailed,   // the HLS playlist could not be fetched: `reach`, `detail`
        HlsPlaylistStatus,   // the HLS playlist answered with HTTP status `number`
        HlsSegmentFailed,    // a segment could not be fetched: `reach`, `detail`
        NoSongTitles,        // no metadata interval
        BadMetadataInterval, // one out of range
        UnknownTitleForm,    // metadata without a StreamTitle
        // Writing the songs: `subject` the folder, `detail` the system's words.
        DiskFull,
        FileTooLarge,
        FolderNotWritable,
        FolderMissing,
        FileNotWritten,
        // Anything else.
        OutOfMemory,
        Internal, // `detail`
    };

    Kind kind = Kind::Internal;
    Reach reach = Reach::Other;
    std::string subject;
    std::string detail;
    std::int64_t number = 0;
    double seconds = 0;

    bool operator==(const StationProblem&) const = default;

    static StationProblem of(Kind kind, std::string subject = {}) {
        StationProblem problem;
        problem.kind = kind;
        problem.subject = std::move(subject);
        return problem;
    }
    static StationProblem stalled(double seconds) {
        StationProblem problem = of(Kind::Stalled);
        problem.seconds = seconds;
        return problem;
    }
    static StationProblem unreachable(const net::SocketError& error);
    static StationProblem fetchFailed(Kind kind, const platform::HttpResponse& response, std::string subject = {});
    static StationProblem file(const std::error_code& error, const std::string& folder);
};

// Something a recording lost and goes on without.
struct StreamNotice {
    enum class Kind {
        SegmentsMissed, // `count` HLS segments (about `seconds`) left the playlist before they were fetched
        SegmentStatus,  // segment `count` answered with HTTP status `status`; its `seconds` are missing
    };
    Kind kind = Kind::SegmentsMissed;
    std::uint64_t count = 0;
    long status = 0;
    double seconds = 0;

    bool operator==(const StreamNotice&) const = default;
};

// The problem's kind and particulars in one line, for the log (never shown in a window).
std::string logText(const StationProblem& problem);
std::string logText(const StreamNotice& notice);

// The station's connection was lost or could not be made: a recording that has already received
// audio survives it by reconnecting.
struct ConnectionLost : platform::Exception {
    explicit ConnectionLost(StationProblem problem)
        : Exception("Connection lost", logText(problem)), problem(std::move(problem)) {}
    StationProblem problem;
};

// What the station (or its playlist) answered cannot be recorded: the recording ends in the error
// state.
struct StationError : platform::Exception {
    explicit StationError(StationProblem problem)
        : Exception("Stream", logText(problem)), problem(std::move(problem)) {}
    StationProblem problem;
};

// A song file could not be made or written: the recording ends in the error state.
struct FileFailure : platform::Exception {
    FileFailure(const std::error_code& error, const std::string& folder)
        : FileFailure(StationProblem::file(error, folder)) {}
    explicit FileFailure(StationProblem problem) : Exception("File", logText(problem)), problem(std::move(problem)) {}
    StationProblem problem;
};

// The problem a failure while connecting to or recording a station stands for.
StationProblem problemOf(const std::exception& failure);

[[noreturn]] inline void fail(StationProblem::Kind kind, std::string subject = {}) {
    throw StationError(StationProblem::of(kind, std::move(subject)));
}

} // namespace recorder
