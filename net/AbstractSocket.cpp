#include "net/AbstractSocket.h"

#include "platform/core/Exception.h"

#include <openssl/crypto.h>
#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <algorithm>
#include <arpa/inet.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <netdb.h>
#include <new>
#include <poll.h>
#include <sys/select.h>
#include <sys/socket.h>
#include <unistd.h>
#include <vector>

namespace net {

void releaseThreadResources() { OPENSSL_thread_stop(); }

struct AbstractSocket::Candidate {
    sockaddr_storage address{};
    socklen_t length = 0;
};

namespace {

using Candidate = AbstractSocket::Candidate;

using Kind = SocketError::Kind;

[[noreturn]] void raise(Kind kind, const std::string& name) { throw SocketError(kind, name, name, ""); }

// Raises `name` with the system's text for the error number of the failed call.
[[noreturn]] void raiseWithError(Kind kind, const std::string& name, int error) {
    const std::string text = std::strerror(error);
    throw SocketError(kind, name, name + ": " + text, text);
}

// Raises `name` with a text of the system's own (a resolver's, TLS's).
[[noreturn]] void raiseWithText(Kind kind, const std::string& name, const std::string& reason,
                                const std::string& text) {
    throw SocketError(kind, name, reason, text);
}

// One TLS context for the program: the system's trust store, and the extra CA file a test may
// name. Made once; OpenSSL's contexts may be shared between threads.
SSL_CTX* tlsContext() {
    static SSL_CTX* context = [] {
        SSL_CTX* made = SSL_CTX_new(TLS_client_method());
        if (!made)
            return made;
        SSL_CTX_set_min_proto_version(made, TLS1_2_VERSION);
        SSL_CTX_set_verify(made, SSL_VERIFY_PEER, nullptr);
        SSL_CTX_set_default_verify_paths(made);
        if (const char* extra = std::getenv("AIRCASK_EXTRA_CA_FILE"); extra && *extra)
            SSL_CTX_load_verify_locations(made, extra, nullptr);
        // A server that drops the connection without a close notify has ended the stream, as a
        // plain connection's close does.
        SSL_CTX_set_options(made, SSL_OP_IGNORE_UNEXPECTED_EOF);
        // OpenSSL writes with write(), which a peer that has gone away answers with SIGPIPE:
        // that must be a send failure, not the end of the program.
        std::signal(SIGPIPE, SIG_IGN);
        return made;
    }();
    return context;
}

std::string tlsErrorText() {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    if (code == 0)
        return "the connection ended during the handshake";
    char text[256];
    ERR_error_string_n(code, text, sizeof text);
    return text;
}

} // namespace

namespace {

std::unique_ptr<std::mutex> makeLock(CloseLock closeLock) {
    return closeLock == CloseLock::On ? std::make_unique<std::mutex>() : nullptr;
}

// Holds the socket's close lock, when it has one, for the rest of the scope.
class OptionalLockGuard {
public:
    explicit OptionalLockGuard(std::mutex* mutex) : mutex_(mutex) {
        if (mutex_)
            mutex_->lock();
    }
    ~OptionalLockGuard() {
        if (mutex_)
            mutex_->unlock();
    }
    OptionalLockGuard(const OptionalLockGuard&) = delete;
    OptionalLockGuard& operator=(const OptionalLockGuard&) = delete;

private:
    std::mutex* mutex_;
};

// "[2001:db8::1]" as an address's host is written in a URL: the address itself.
std::string withoutBrackets(const std::string& host) {
    if (host.size() > 2 && host.front() == '[' && host.back() == ']')
        return host.substr(1, host.size() - 2);
    return host;
}

// The resolver's addresses in the order they are tried: the two families taking turns, starting
// with the family of the resolver's first choice (IPv6 where the host has a route for it), each
// family in the resolver's order.
std::vector<Candidate> addressesInTurn(const addrinfo* found, std::uint16_t port) {
    std::vector<Candidate> first, second;
    const int firstFamily = found->ai_family;
    for (const addrinfo* a = found; a; a = a->ai_next) {
        if ((a->ai_family != AF_INET && a->ai_family != AF_INET6) || a->ai_addrlen > sizeof(sockaddr_storage))
            continue;
        Candidate candidate;
        std::memcpy(&candidate.address, a->ai_addr, a->ai_addrlen);
        candidate.length = a->ai_addrlen;
        if (a->ai_family == AF_INET)
            reinterpret_cast<sockaddr_in*>(&candidate.address)->sin_port = htons(port);
        else
            reinterpret_cast<sockaddr_in6*>(&candidate.address)->sin6_port = htons(port);
        (a->ai_family == firstFamily ? first : second).push_back(candidate);
    }
    std::vector<Candidate> turns;
    for (std::size_t i = 0; i < std::max(first.size(), second.size()); ++i) {
        if (i < first.size())
            turns.push_back(first[i]);
        if (i < second.size())
            turns.push_back(second[i]);
    }
    return turns;
}

// A new attempt starts this long after the one before unless that one has failed already
// (as browsers do, so that an address without a route costs a quarter of a second, not the
// whole time limit).
constexpr int attemptDelayMilliseconds = 250;

} // namespace

AbstractSocket::AbstractSocket(CloseLock closeLock) : lock_(makeLock(closeLock)) {
    socketfd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketfd_ == -1)
        raiseWithError(Kind::Other, "Socket: Can't create socket", errno);
    try {
        allocReadBuffer();
    } catch (...) {
        ::close(socketfd_);
        throw;
    }
}

AbstractSocket::~AbstractSocket() { close(); }

void AbstractSocket::setReadBufferSize(std::uint32_t size) {
    readBufferSize_ = size;
    readBuffer_.reset();
    allocReadBuffer();
}

void AbstractSocket::allocReadBuffer() {
    if (readBuffer_)
        return;
    readBuffer_.reset(new (std::nothrow) std::uint8_t[readBufferSize_ ? readBufferSize_ : 1]);
    if (!readBuffer_)
        raise(Kind::Other, "Socket: Malloc failed");
}

// Connects to the first of `candidates` that answers, the attempts overlapping as above; the
// first connection made wins and every other attempt is closed. Returns the connected descriptor
// (blocking again); raises the last attempt's failure, or a time-out when `timeoutMilliseconds`
// (negative: none) ran out first. The attempts are known to interrupt(), which ends them all.
int AbstractSocket::connectToFirstThatAnswers(const std::vector<Candidate>& candidates, int timeoutMilliseconds) {
    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    struct Attempt {
        int fd;
        int flags;
    };
    std::vector<Attempt> running;
    // Each attempt's descriptor is listed for interrupt() while it lives.
    const auto track = [this](int fd) {
        OptionalLockGuard guard(lock_.get());
        attempts_.push_back(fd);
        return !interrupted_;
    };
    const auto drop = [this](int fd, bool close) {
        OptionalLockGuard guard(lock_.get());
        attempts_.erase(std::remove(attempts_.begin(), attempts_.end(), fd), attempts_.end());
        if (close)
            ::close(fd);
    };
    const auto closeAll = [&running, &drop](int except) {
        for (const auto& attempt : running)
            drop(attempt.fd, attempt.fd != except);
    };
    const auto interrupted = [this] {
        OptionalLockGuard guard(lock_.get());
        return interrupted_;
    };
    std::size_t next = 0;
    int lastError = ECONNREFUSED;
    auto nextStart = start;
    for (;;) {
        const auto now = Clock::now();
        if (next < candidates.size() && (now >= nextStart || running.empty())) {
            const Candidate& candidate = candidates[next++];
            const int fd = ::socket(candidate.address.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
            if (fd == -1) {
                lastError = errno;
                continue;
            }
            if (!track(fd)) {
                drop(fd, true);
                closeAll(-1);
                raiseWithError(Kind::Closed, "Socket: Connect failed", ECONNABORTED);
            }
            const int flags = ::fcntl(fd, F_GETFL);
            ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&candidate.address), candidate.length) == 0) {
                ::fcntl(fd, F_SETFL, flags);
                drop(fd, false);
                closeAll(-1);
                return fd;
            }
            if (errno != EINPROGRESS) {
                lastError = errno;
                drop(fd, true);
                continue;
            }
            running.push_back({fd, flags});
            nextStart = now + std::chrono::milliseconds(attemptDelayMilliseconds);
        }
        if (running.empty()) {
            if (next < candidates.size())
                continue;
            raiseWithError(lastError == ECONNREFUSED ? Kind::Refused : Kind::Unreachable, "Socket: Connect failed",
                           lastError);
        }
        // Wait for an attempt to end, the next one's turn, or the time limit.
        const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
        long long wait = timeoutMilliseconds < 0 ? -1 : std::max<long long>(0, timeoutMilliseconds - elapsed);
        if (next < candidates.size()) {
            const auto untilNext =
                std::chrono::duration_cast<std::chrono::milliseconds>(nextStart - Clock::now()).count();
            wait = wait < 0 ? std::max<long long>(0, untilNext) : std::min(wait, std::max<long long>(0, untilNext));
        }
        std::vector<pollfd> polled;
        for (const auto& attempt : running)
            polled.push_back({attempt.fd, POLLOUT, 0});
        int ready;
        do {
            ready = ::poll(polled.data(), polled.size(), static_cast<int>(wait));
        } while (ready == -1 && errno == EINTR);
        if (interrupted()) { // a stop from another thread: the attempts were shut down
            closeAll(-1);
            raiseWithError(Kind::Closed, "Socket: Connect failed", ECONNABORTED);
        }
        for (std::size_t i = 0; i < polled.size(); ++i) {
            if (polled[i].revents == 0)
                continue;
            int error = 0;
            socklen_t length = sizeof error;
            ::getsockopt(polled[i].fd, SOL_SOCKET, SO_ERROR, &error, &length);
            if (error == 0) {
                ::fcntl(polled[i].fd, F_SETFL, running[i].flags);
                closeAll(polled[i].fd);
                return polled[i].fd;
            }
            lastError = error;
            drop(polled[i].fd, true);
            running[i].fd = -1;
        }
        running.erase(std::remove_if(running.begin(), running.end(), [](const Attempt& a) { return a.fd == -1; }),
                      running.end());
        if (timeoutMilliseconds >= 0 && Clock::now() - start >= std::chrono::milliseconds(timeoutMilliseconds)) {
            closeAll(-1);
            raiseWithError(Kind::TimedOut, "Socket: Connect timed out", ETIMEDOUT);
        }
    }
}

void AbstractSocket::connectToHostName(const std::string& host, std::uint16_t port) {
    connectToHostName(host, port, -1);
}

void AbstractSocket::connectToHostName(const std::string& host, std::uint16_t port, int timeoutMilliseconds) {
    if (socketfd_ == -1)
        raise(Kind::Closed, "Socket: Bad socket descriptor");
    if (connected_)
        raise(Kind::Other, "Socket: Already connected");

    // getaddrinfo is thread-safe, unlike the old resolver. It does not report through errno,
    // so the reason carries its own text. Every family: a host may be reachable over IPv6 only.
    const std::string name = withoutBrackets(host);
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int status = ::getaddrinfo(name.c_str(), nullptr, &hints, &found);
    if (status != 0 || !found) {
        const int error = errno;
        if (found)
            ::freeaddrinfo(found);
        const std::string text = status == EAI_SYSTEM ? std::strerror(error) : ::gai_strerror(status);
        raiseWithText(Kind::HostNotFound, "Socket: Host not found", "Socket: Host not found: " + text, text);
    }
    const auto candidates = addressesInTurn(found, port);
    ::freeaddrinfo(found);
    connectToOneOf(candidates, timeoutMilliseconds);
    remoteHostName_ = host;
    remotePort_ = port;
}

void AbstractSocket::connectToAddresses(const std::vector<std::string>& addresses, std::uint16_t port,
                                        int timeoutMilliseconds) {
    if (socketfd_ == -1)
        raise(Kind::Closed, "Socket: Bad socket descriptor");
    if (connected_)
        raise(Kind::Other, "Socket: Already connected");
    std::vector<Candidate> candidates;
    for (const auto& address : addresses) {
        addrinfo hints{};
        hints.ai_family = AF_UNSPEC;
        hints.ai_socktype = SOCK_STREAM;
        hints.ai_flags = AI_NUMERICHOST;
        addrinfo* found = nullptr;
        if (::getaddrinfo(withoutBrackets(address).c_str(), nullptr, &hints, &found) == 0 && found) {
            const auto one = addressesInTurn(found, port);
            candidates.insert(candidates.end(), one.begin(), one.end());
        }
        if (found)
            ::freeaddrinfo(found);
    }
    connectToOneOf(candidates, timeoutMilliseconds);
    remoteHostName_ = addresses.front();
    remotePort_ = port;
}

void AbstractSocket::connectToOneOf(const std::vector<Candidate>& candidates, int timeoutMilliseconds) {
    if (candidates.empty())
        raiseWithText(Kind::HostNotFound, "Socket: Host not found", "Socket: Host not found: no IP address",
                      "no IP address");
    const int connected = connectToFirstThatAnswers(candidates, timeoutMilliseconds);
    {
        // The descriptor made at construction stood for the socket until the family was known.
        OptionalLockGuard guard(lock_.get());
        ::close(socketfd_);
        socketfd_ = connected;
    }
    connected_ = true;
}

void AbstractSocket::startTls(const std::string& host, int timeoutMilliseconds) {
    requireOpenAndConnected();
    SSL_CTX* context = tlsContext();
    SSL* ssl = context ? SSL_new(context) : nullptr;
    if (!ssl)
        raiseWithText(Kind::Tls, "TLS: Handshake failed", "TLS could not start: " + tlsErrorText(), tlsErrorText());
    SSL_set_fd(ssl, socketfd_);
    // The certificate must name the host: its address, for an address of either family (no
    // name goes to the server then); its name otherwise.
    const std::string name = withoutBrackets(host);
    in_addr literal4{};
    in6_addr literal6{};
    if (::inet_pton(AF_INET, name.c_str(), &literal4) == 1 || ::inet_pton(AF_INET6, name.c_str(), &literal6) == 1) {
        X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(ssl), name.c_str());
    } else {
        SSL_set_tlsext_host_name(ssl, name.c_str());
        SSL_set_hostflags(ssl, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
        SSL_set1_host(ssl, name.c_str());
    }
    // The handshake's reads and writes give up after the time limit.
    if (timeoutMilliseconds > 0) {
        timeval limit{timeoutMilliseconds / 1000, (timeoutMilliseconds % 1000) * 1000};
        ::setsockopt(socketfd_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        ::setsockopt(socketfd_, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
    }
    ERR_clear_error();
    if (SSL_connect(ssl) != 1) {
        const long verified = SSL_get_verify_result(ssl);
        const std::string problem = tlsErrorText();
        SSL_free(ssl);
        if (verified == X509_V_ERR_HOSTNAME_MISMATCH || verified == X509_V_ERR_IP_ADDRESS_MISMATCH)
            raiseWithText(Kind::Untrusted, "TLS: Certificate not trusted",
                          "The certificate of " + host + " was made out for another host name", "");
        if (verified != X509_V_OK) {
            const std::string text = X509_verify_cert_error_string(verified);
            raiseWithText(Kind::Untrusted, "TLS: Certificate not trusted",
                          "The certificate of " + host + " is not trusted: " + text, text);
        }
        raiseWithText(Kind::Tls, "TLS: Handshake failed", "No secure connection to " + host + ": " + problem, problem);
    }
    timeval none{};
    ::setsockopt(socketfd_, SOL_SOCKET, SO_SNDTIMEO, &none, sizeof none);
    OptionalLockGuard guard(lock_.get());
    ssl_ = ssl;
}

bool AbstractSocket::waitUntilReadable(int timeoutMilliseconds) {
    requireOpenAndConnected();
    // TLS may hold bytes already decrypted that no poll of the descriptor would show.
    if (ssl_ && SSL_pending(ssl_) > 0)
        return true;
    pollfd p{socketfd_, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&p, 1, timeoutMilliseconds);
    } while (ready == -1 && errno == EINTR);
    if (ready == -1)
        raiseWithError(Kind::Other, "Socket: Select failed", errno);
    return ready > 0;
}

void AbstractSocket::requireOpenAndConnected() const {
    if (socketfd_ == -1)
        raise(Kind::Closed, "Socket: Bad socket descriptor");
    if (!connected_)
        raise(Kind::Closed, "Socket: Not connected");
}

std::int32_t AbstractSocket::readData(ByteBuffer* buffer) {
    if (!buffer)
        raise(Kind::Other, "Socket: Invalid buffer");
    requireOpenAndConnected();
    // Received straight into the caller's buffer: the same bytes as receiving into the
    // receive area and appending them, without the copy.
    std::uint8_t* tail = buffer->prepareTail(readBufferSize_);
    if (ssl_) {
        ERR_clear_error();
        const int got = SSL_read(ssl_, tail, static_cast<int>(readBufferSize_));
        if (got > 0) {
            buffer->commitTail(static_cast<std::size_t>(got));
            return got;
        }
        const int error = SSL_get_error(ssl_, got);
        if (error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE)
            return 0; // the receive time limit passed: still open
        if (error == SSL_ERROR_ZERO_RETURN || (error == SSL_ERROR_SYSCALL && errno == 0) ||
            (error == SSL_ERROR_SSL && ERR_peek_error() == 0)) {
            close();
            return 0;
        }
        if (error == SSL_ERROR_SYSCALL)
            raiseWithError(Kind::Broken, "Socket: Recv failed", errno);
        raiseWithText(Kind::Broken, "Socket: Recv failed", "Socket: Recv failed: " + tlsErrorText(), tlsErrorText());
    }
    ssize_t received;
    do {
        received = ::recv(socketfd_, tail, readBufferSize_, 0);
    } while (received == -1 && errno == EINTR);
    if (received > 0) {
        buffer->commitTail(static_cast<std::size_t>(received));
        return static_cast<std::int32_t>(received);
    }
    if (received == 0) {
        close();
        return 0;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK)
        return 0;
    raiseWithError(Kind::Broken, "Socket: Recv failed", errno);
}

void AbstractSocket::writeData(const void* bytes, std::size_t length) {
    requireOpenAndConnected();
    const auto* p = static_cast<const std::uint8_t*>(bytes);
    std::size_t sent = 0;
    if (ssl_) {
        while (sent < length) {
            ERR_clear_error();
            const int n = SSL_write(ssl_, p + sent, static_cast<int>(std::min<std::size_t>(length - sent, 1 << 30)));
            if (n <= 0)
                raiseWithText(Kind::Broken, "Socket: Send failed", "Socket: Send failed: " + tlsErrorText(),
                              tlsErrorText());
            sent += static_cast<std::size_t>(n);
        }
        return;
    }
    while (sent < length) {
        // MSG_NOSIGNAL: a peer that has gone away is a send failure, not the end of the process.
        const ssize_t n = ::send(socketfd_, p + sent, length - sent, MSG_NOSIGNAL);
        if (n == -1) {
            if (errno == EINTR)
                continue;
            raiseWithError(Kind::Broken, "Socket: Send failed", errno);
        }
        sent += static_cast<std::size_t>(n);
    }
}

void AbstractSocket::writeString(std::string_view text) {
    if (text.empty())
        return;
    writeData(text.data(), text.size());
}

bool AbstractSocket::poll(bool forWriting) {
    requireOpenAndConnected();
    if (socketfd_ >= FD_SETSIZE) // select cannot watch it; a set beyond its size would be memory corruption
        raiseWithError(Kind::Other, "Socket: Select failed", EBADF);
    fd_set set;
    FD_ZERO(&set);
    FD_SET(socketfd_, &set);
    timeval zero{0, 0};
    const int ready = ::select(socketfd_ + 1, forWriting ? nullptr : &set, forWriting ? &set : nullptr, nullptr, &zero);
    if (ready == -1)
        raiseWithError(Kind::Other, "Socket: Select failed", errno);
    return ready == 1;
}

bool AbstractSocket::isReadable() { return poll(false); }
bool AbstractSocket::isWritable() { return poll(true); }

void AbstractSocket::setBlocking(bool blocking) {
    const int flags = ::fcntl(socketfd_, F_GETFL);
    if (flags == -1)
        raiseWithError(Kind::Other, "Socket: Fcntl failed", errno);
    const int wanted = blocking ? (flags & ~O_NONBLOCK) : (flags | O_NONBLOCK);
    if (::fcntl(socketfd_, F_SETFL, wanted) == -1)
        raiseWithError(Kind::Other, "Socket: Fcntl failed", errno);
}

void AbstractSocket::close() {
    OptionalLockGuard guard(lock_.get());
    if (ssl_) {
        SSL_free(ssl_);
        ssl_ = nullptr;
    }
    if (socketfd_ != -1) {
        ::close(socketfd_);
        socketfd_ = -1;
    }
    remoteHostName_.reset();
    connected_ = false;
    remotePort_ = 0;
}

void AbstractSocket::interrupt() {
    OptionalLockGuard guard(lock_.get());
    interrupted_ = true;
    if (socketfd_ != -1)
        ::shutdown(socketfd_, SHUT_RDWR);
    for (const int fd : attempts_) // a connection being made ends too
        ::shutdown(fd, SHUT_RDWR);
}

} // namespace net
