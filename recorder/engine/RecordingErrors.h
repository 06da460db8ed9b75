#pragma once

#include "net/SocketError.h"
#include "platform/core/Exception.h"

#include <string>
#include <system_error>

namespace recorder {

// The station's connection was lost or could not be made: a recording that has already
// received audio survives it by reconnecting. The reason is the text a person reads.
struct ConnectionLost : platform::Exception {
    explicit ConnectionLost(std::string reason) : Exception("Connection lost", std::move(reason)) {}
};

// What the station (or its playlist) answered that cannot be recorded: the recording ends in the
// error state. The reason is the text a person reads; the kind is what code decides on.
struct StationError : platform::Exception {
    enum class Kind {
        BadAddress,       // the server's or playlist's address cannot be used
        Playlist,         // the playlist could not be fetched
        HttpStatus,       // a status other than 200 (the reason is the station's status line)
        TooManyRedirects, // more redirects than are followed
        NotAudio,         // something other than audio Aircask records (a web page, a video)
        NoSongTitles,     // no usable metadata interval or song titles
        BadResponse,      // a response header that cannot be read
    };
    StationError(Kind kind, std::string reason) : Exception("Stream", std::move(reason)), kind(kind) {}
    Kind kind;
};

// A song file could not be made or written: the recording ends in the error state. The reason
// is the text a person reads, by the kind of the system's failure, with its own words.
struct FileFailure : platform::Exception {
    enum class Kind {
        DiskFull,      // no space, or the quota is used up
        NotWritable,   // no permission, or a read-only file system
        FolderMissing, // the download folder is gone or is not a folder
        TooLarge,      // the file cannot grow any larger
        Other,
    };
    FileFailure(const std::error_code& error, const std::string& folder);
    Kind kind;
};

// The text for a failure of the socket layer while connecting to or reading from a station,
// by its kind, with the system's own reason in it.
std::string connectionFailureText(const net::SocketError& socketError);

// The text a person reads for a failure while connecting to a station: a socket failure's by
// its kind, any other failure's reason.
std::string failureText(const platform::Exception& failure);

// Raises a StationError.
[[noreturn]] inline void fail(StationError::Kind kind, std::string reason) {
    throw StationError(kind, std::move(reason));
}

// Texts of their own.
inline const char* stationClosedText = "Station closed the connection";
std::string stalledText(double seconds);

} // namespace recorder
