#include "ripper/lookup/ServiceReach.h"

namespace ripper {

platform::HttpRequest serviceRequest(std::string url, std::string userAgent, std::chrono::milliseconds timeout,
                                     std::size_t maxBytes, std::function<bool()> cancelled) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.userAgent = std::move(userAgent);
    request.limits.connectTimeout = timeout;
    request.limits.totalTimeout = timeout;
    request.limits.maxBytes = maxBytes;
    request.cancelled = std::move(cancelled);
    return request;
}

std::string unreachedService(const std::string& service, const net::SocketError& error) {
    using Kind = net::SocketError::Kind;
    const char* why = "the connection failed";
    switch (error.kind()) {
    case Kind::HostNotFound:
        why = "its server's name is not known (is this computer online?)";
        break;
    case Kind::Refused:
        why = "nothing answers at its address";
        break;
    case Kind::TimedOut:
        why = "it did not answer in time";
        break;
    case Kind::Unreachable:
        why = "the network does not reach it (is this computer online?)";
        break;
    case Kind::Broken:
    case Kind::Closed:
        why = "the connection broke";
        break;
    case Kind::Tls:
        why = "a secure connection to it could not be made";
        break;
    case Kind::Untrusted:
        why = "its certificate is not trusted";
        break;
    case Kind::Other:
        break;
    }
    return service + " could not be reached: " + why + " (\u201c" + error.reason() + "\u201d)";
}

std::string unreachedService(const std::string& service, const platform::HttpResponse& response) {
    using platform::FetchFailure;
    std::string why;
    switch (response.failure) {
    case FetchFailure::BadAddress:
        why = "its address in Preferences is not an http or https address";
        break;
    case FetchFailure::HostNotFound:
        why = "its server's name is not known (is this computer online?)";
        break;
    case FetchFailure::Refused:
        why = "nothing answers at its address";
        break;
    case FetchFailure::TimedOut:
        why = "it did not answer in time";
        break;
    case FetchFailure::Unreachable:
        why = "the network does not reach it (is this computer online?)";
        break;
    case FetchFailure::Untrusted:
        why = "its certificate is not trusted";
        break;
    case FetchFailure::Secure:
        why = "a secure connection to it could not be made";
        break;
    case FetchFailure::TooLarge:
        why = "it sent far more than was asked for";
        break;
    case FetchFailure::Broken:
        why = "the connection broke while it answered";
        break;
    case FetchFailure::None:
    case FetchFailure::Other:
        why = "the connection failed";
        break;
    }
    std::string said = service + " could not be reached: " + why;
    if (!response.error.empty())
        said += " (\u201c" + response.error + "\u201d)";
    return said + ".";
}

} // namespace ripper
