#pragma once

#include "platform/core/Exception.h"

#include <string>

namespace net {

// A failure of the socket layer. Callers decide on its kind; the name ("Socket: Connect failed")
// and the reason, which ends with the system's own words, are for the log, and systemText() is
// those words alone, for a message that quotes them.
class SocketError : public platform::Exception {
public:
    enum class Kind {
        HostNotFound, // the name does not resolve
        Refused,      // nothing listens there
        TimedOut,     // no answer within the time limit
        Unreachable,  // any other failure to connect (no route, network down)
        Broken,       // a receive or send failed on an open connection (reset, timed out)
        Closed,       // the socket was already closed or never connected
        Tls,          // the secure connection could not be made
        Untrusted,    // the server's certificate is not trusted for its name
        Other,        // the system refused a call that should not fail (descriptors, memory)
    };

    SocketError(Kind kind, std::string name, std::string reason, std::string systemText)
        : Exception(std::move(name), std::move(reason)), kind_(kind), systemText_(std::move(systemText)) {}

    Kind kind() const noexcept { return kind_; }
    const std::string& systemText() const noexcept { return systemText_; }
    // A failure of the connection itself, as opposed to its security (TLS, certificate).
    bool isConnectionFailure() const noexcept { return kind_ != Kind::Tls && kind_ != Kind::Untrusted; }

private:
    Kind kind_;
    std::string systemText_;
};

} // namespace net
