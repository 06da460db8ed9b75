/*
 * Builds the HTTP request for an online service and, when no usable answer comes, turns the
 * failure into a sentence for the user. The two phrase builders map a failure kind to a fixed
 * reason, then join it to the service's name and the lower layer's own error text. One starts from
 * a finished HTTP fetch, the other from a socket error. They share no state, so each call stands
 * by itself.
 */
#include "ripper/lookup/ServiceReach.h"

namespace ripper {

// The strings and the callback are taken by value and moved into the request, so the caller's
// temporaries need not outlive the call.
platform::HttpRequest serviceRequest(std::string url, std::string userAgent, std::chrono::milliseconds timeout,
                                     std::size_t maxBytes, std::function<bool()> cancelled) {
    platform::HttpRequest request;
    request.url = std::move(url);
    request.userAgent = std::move(userAgent);
    // The same value bounds both connecting and the whole exchange: with 30 s, a connection made
    // after 20 s leaves 10 s for the answer.
    request.limits.connectTimeout = timeout;
    request.limits.totalTimeout = timeout;
    request.limits.maxBytes = maxBytes;
    request.cancelled = std::move(cancelled);
    return request;
}

// The result has no full stop, so a caller can place it inside a longer sentence; the HTTP
// overload below ends its own.
platform::Phrase unreachedService(const platform::Phrase& service, const net::SocketError& error) {
    using Kind = net::SocketError::Kind;
    // The switch has no default branch, so this first value is what Other, or a kind without a
    // case, ends up with.
    platform::PhrasePattern why = PHRASE("ServiceReach", "the connection failed");
    switch (error.kind()) {
    case Kind::HostNotFound:
        why = PHRASE("ServiceReach", "its server's name is not known (is this computer online?)");
        break;
    case Kind::Refused:
        why = PHRASE("ServiceReach", "nothing answers at its address");
        break;
    case Kind::TimedOut:
        why = PHRASE("ServiceReach", "it did not answer in time");
        break;
    case Kind::Unreachable:
        why = PHRASE("ServiceReach", "the network does not reach it (is this computer online?)");
        break;
    case Kind::Broken:
    case Kind::Closed:
        why = PHRASE("ServiceReach", "the connection broke");
        break;
    case Kind::Tls:
        why = PHRASE("ServiceReach", "a secure connection to it could not be made");
        break;
    case Kind::Untrusted:
        why = PHRASE("ServiceReach", "its certificate is not trusted");
        break;
    case Kind::Other:
        break;
    }
    return platform::phrase(PHRASE("ServiceReach", "%1 could not be reached: %2 (\u201c%3\u201d)"),
                            {service, platform::phrase(why), error.reason()});
}

// Meant for a response that has failed. It does not check this: a response whose failure is None
// still gives a sentence saying the connection failed.
platform::Phrase unreachedService(const platform::Phrase& service, const platform::HttpResponse& response) {
    using platform::FetchFailure;
    platform::PhrasePattern why = PHRASE("ServiceReach", "the connection failed");
    switch (response.failure) {
    case FetchFailure::BadAddress:
        why = PHRASE("ServiceReach", "its address in Preferences is not an http or https address");
        break;
    case FetchFailure::HostNotFound:
        why = PHRASE("ServiceReach", "its server's name is not known (is this computer online?)");
        break;
    case FetchFailure::Refused:
        why = PHRASE("ServiceReach", "nothing answers at its address");
        break;
    case FetchFailure::TimedOut:
        why = PHRASE("ServiceReach", "it did not answer in time");
        break;
    case FetchFailure::Unreachable:
        why = PHRASE("ServiceReach", "the network does not reach it (is this computer online?)");
        break;
    case FetchFailure::Untrusted:
        why = PHRASE("ServiceReach", "its certificate is not trusted");
        break;
    case FetchFailure::Secure:
        why = PHRASE("ServiceReach", "a secure connection to it could not be made");
        break;
    case FetchFailure::TooLarge:
        why = PHRASE("ServiceReach", "it sent far more than was asked for");
        break;
    case FetchFailure::Broken:
        why = PHRASE("ServiceReach", "the connection broke while it answered");
        break;
    case FetchFailure::None:
    case FetchFailure::Other:
        why = PHRASE("ServiceReach", "the connection failed");
        break;
    }
    // Without error text the quoted part is dropped as a whole; otherwise the sentence would end
    // in a pair of empty quotation marks.
    if (response.error.empty())
        return platform::phrase(PHRASE("ServiceReach", "%1 could not be reached: %2."),
                                {service, platform::phrase(why)});
    return platform::phrase(PHRASE("ServiceReach", "%1 could not be reached: %2 (\u201c%3\u201d)."),
                            {service, platform::phrase(why), response.error});
}

} // namespace ripper
