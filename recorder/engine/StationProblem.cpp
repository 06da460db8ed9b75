#include "recorder/engine/StationProblem.h"

#include <cerrno>
#include <new>

namespace recorder {

Reach reachOf(net::SocketError::Kind kind) {
    switch (kind) {
    case net::SocketError::Kind::HostNotFound:
        return Reach::HostNotFound;
    case net::SocketError::Kind::Refused:
        return Reach::Refused;
    case net::SocketError::Kind::TimedOut:
        return Reach::TimedOut;
    case net::SocketError::Kind::Unreachable:
        return Reach::Unreachable;
    case net::SocketError::Kind::Broken:
        return Reach::Broken;
    case net::SocketError::Kind::Closed:
        return Reach::Closed;
    case net::SocketError::Kind::Tls:
        return Reach::Secure;
    case net::SocketError::Kind::Untrusted:
        return Reach::Untrusted;
    case net::SocketError::Kind::Other:
        break;
    }
    return Reach::Other;
}

Reach reachOf(platform::FetchFailure failure) {
    switch (failure) {
    case platform::FetchFailure::HostNotFound:
        return Reach::HostNotFound;
    case platform::FetchFailure::Refused:
        return Reach::Refused;
    case platform::FetchFailure::TimedOut:
        return Reach::TimedOut;
    case platform::FetchFailure::Unreachable:
        return Reach::Unreachable;
    case platform::FetchFailure::Untrusted:
        return Reach::Untrusted;
    case platform::FetchFailure::Secure:
        return Reach::Secure;
    case platform::FetchFailure::TooLarge:
        return Reach::TooLarge;
    case platform::FetchFailure::Broken:
        return Reach::Broken;
    case platform::FetchFailure::None:
    case platform::FetchFailure::BadAddress:
    case platform::FetchFailure::Other:
        break;
    }
    return Reach::Other;
}

StationProblem StationProblem::unreachable(const net::SocketError& error) {
    // A connection the station closed is said as such, whichever call noticed it.
    if (error.kind() == net::SocketError::Kind::Closed)
        return of(Kind::StationClosed);
    StationProblem problem = of(Kind::Unreachable);
    problem.reach = reachOf(error.kind());
    problem.detail = error.systemText();
    return problem;
}

StationProblem StationProblem::fetchFailed(Kind kind, const platform::HttpResponse& response, std::string subject) {
    StationProblem problem = of(kind, std::move(subject));
    problem.reach = reachOf(response.failure);
    problem.detail = response.error;
    return problem;
}

StationProblem StationProblem::file(const std::error_code& error, const std::string& folder) {
    Kind kind = Kind::FileNotWritten;
    switch (error.value()) {
    case ENOSPC:
    case EDQUOT:
        kind = Kind::DiskFull;
        break;
    case EACCES:
    case EPERM:
    case EROFS:
        kind = Kind::FolderNotWritable;
        break;
    case ENOENT:
    case ENOTDIR:
        kind = Kind::FolderMissing;
        break;
    case EFBIG:
        kind = Kind::FileTooLarge;
        break;
    default:
        break;
    }
    StationProblem problem = of(kind, folder);
    problem.detail = error.message();
    return problem;
}

StationProblem problemOf(const std::exception& failure) {
    if (const auto* lost = dynamic_cast<const ConnectionLost*>(&failure))
        return lost->problem;
    if (const auto* station = dynamic_cast<const StationError*>(&failure))
        return station->problem;
    if (const auto* file = dynamic_cast<const FileFailure*>(&failure))
        return file->problem;
    if (const auto* socket = dynamic_cast<const net::SocketError*>(&failure))
        return StationProblem::unreachable(*socket);
    if (dynamic_cast<const std::bad_alloc*>(&failure))
        return StationProblem::of(StationProblem::Kind::OutOfMemory);
    StationProblem problem = StationProblem::of(StationProblem::Kind::Internal);
    if (const auto* exception = dynamic_cast<const platform::Exception*>(&failure))
        problem.detail = exception->name() + ": " + exception->reason();
    else
        problem.detail = failure.what();
    return problem;
}

std::string logText(const StationProblem& problem) {
    static const char* const names[] = {
        "unreachable",
        "station closed",
        "closed before headers",
        "stalled",
        "bad server address",
        "bad playlist address",
        "playlist unusable",
        "playlist unreachable",
        "HTTP status",
        "too many redirects",
        "bad redirect",
        "header too long",
        "not audio",
        "HLS in a playlist",
        "HLS codecs",
        "HLS fragmented MP4",
        "HLS encrypted",
        "HLS playlist failed",
        "HLS playlist status",
        "HLS segment failed",
        "no song titles",
        "bad metadata interval",
        "unknown title form",
        "disk full",
        "file too large",
        "folder not writable",
        "folder missing",
        "file not written",
        "out of memory",
        "internal",
    };
    static_assert(sizeof names / sizeof *names == static_cast<std::size_t>(StationProblem::Kind::Internal) + 1);
    std::string text = names[static_cast<std::size_t>(problem.kind)];
    if (!problem.subject.empty())
        text += " " + problem.subject;
    if (problem.number)
        text += " " + std::to_string(problem.number);
    if (problem.seconds > 0)
        text += " " + std::to_string(static_cast<long>(problem.seconds)) + " s";
    if (!problem.detail.empty())
        text += " (" + problem.detail + ")";
    return text;
}

std::string logText(const StreamNotice& notice) {
    if (notice.kind == StreamNotice::Kind::SegmentsMissed)
        return std::to_string(notice.count) + " segments (about " + std::to_string(static_cast<long>(notice.seconds)) +
               " s) missed";
    return "segment " + std::to_string(notice.count) + " answered " + std::to_string(notice.status);
}

} // namespace recorder
