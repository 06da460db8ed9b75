#pragma once

#include "net/SocketError.h"
#include "platform/core/Phrase.h"
#include "platform/core/Url.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>

namespace ripper {

// A request to one of the services: its whole answer within `timeout`, at most `maxBytes`.
platform::HttpRequest serviceRequest(std::string url, std::string userAgent, std::chrono::milliseconds timeout,
                                     std::size_t maxBytes, std::function<bool()> cancelled);

// Why a service gave no answer, in plain words, with the network library's own words in quotes
// after them: "MusicBrainz could not be reached: nothing answers at its address (“Failed to connect
// to musicbrainz.org port 443 after 0 ms: Connection refused”)."
platform::Phrase unreachedService(const platform::Phrase& service, const platform::HttpResponse& response);
// The same for a connection of its own (freedb's CDDBP), without the full stop.
platform::Phrase unreachedService(const platform::Phrase& service, const net::SocketError& error);

} // namespace ripper
