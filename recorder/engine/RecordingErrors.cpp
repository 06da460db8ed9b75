/*
 * Words the failures of a recording for the person who reads them. Socket failures are worded by
 * their kind; file failures are first sorted from the system's error number into a few kinds, then
 * worded. Most texts carry the system's own reason in brackets, and failures without a wording of
 * their own fall back to a general one.
 */
#include "recorder/engine/RecordingErrors.h"

#include <cerrno>
#include <cmath>

namespace recorder {
std::string connectionFailureText(const net::SocketError& e) {
    const std::string& reason = e.systemText();
    switch (e.kind()) {
    case net::SocketError::Kind::HostNotFound:
        return "The station's server could not be found (" + reason +
               "). Check the address and the network connection.";
    case net::SocketError::Kind::TimedOut:
        return "The station did not answer in time (" + reason + "). Check the network connection.";
    case net::SocketError::Kind::Refused:
        return "The station refused the connection (" + reason + "). It may be off the air; try again later.";
    case net::SocketError::Kind::Unreachable:
        return "The station could not be reached (" + reason + "). Check the network connection.";
    case net::SocketError::Kind::Broken:
        return "The connection to the station broke (" + reason + ").";
    case net::SocketError::Kind::Closed:
        return stationClosedText;
    // No advice fits these, so the error's own reason is shown. Naming them instead of using a
    // default lets a compiler warn when a new kind is not handled.
    case net::SocketError::Kind::Tls:
    case net::SocketError::Kind::Untrusted:
    case net::SocketError::Kind::Other:
        break;
    }
    return e.reason();
}

std::string failureText(const platform::Exception& failure) {
    // Goes by the object's real type, so a socket failure caught as a plain Exception still gets
    // its fuller text.
    if (const auto* socketError = dynamic_cast<const net::SocketError*>(&failure))
        return connectionFailureText(*socketError);
    return failure.reason();
}

namespace {

// Expects an errno value; a used-up quota counts as a full disk, for instance.
FileFailure::Kind fileFailureKind(int error) {
    switch (error) {
    case ENOSPC:
    case EDQUOT:
        return FileFailure::Kind::DiskFull;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFailure::Kind::NotWritable;
    case ENOENT:
    case ENOTDIR:
        return FileFailure::Kind::FolderMissing;
    case EFBIG:
        return FileFailure::Kind::TooLarge;
    default:
        return FileFailure::Kind::Other;
    }
}

std::string fileFailureText(FileFailure::Kind kind, const std::string& reason, const std::string& folder) {
    switch (kind) {
    case FileFailure::Kind::DiskFull:
        return "The disk is full (" + reason + "). Free some space or choose another download folder.";
    case FileFailure::Kind::TooLarge:
        return "The song file could not grow any larger (" + reason + ") in " + folder + ".";
    case FileFailure::Kind::NotWritable:
        return "Aircask cannot write to the folder " + folder + " (" + reason + "). Choose another download folder.";
    case FileFailure::Kind::FolderMissing:
        return "The download folder " + folder + " cannot be used (" + reason + "). Choose another download folder.";
    case FileFailure::Kind::Other:
        break;
    }
    return "A song file could not be written in " + folder + " (" + reason + ").";
}

} // namespace

FileFailure::FileFailure(const std::error_code& error, const std::string& folder)
    : Exception("File", fileFailureText(fileFailureKind(error.value()), error.message(), folder)),
      kind(fileFailureKind(error.value())) {}

std::string stalledText(double seconds) {
    // Rounded to whole seconds: 29.6 reads as "30 s".
    return "The station sent nothing for " + std::to_string(static_cast<long>(std::lround(seconds))) + " s.";
}

} // namespace recorder
