#pragma once

#include "net/ByteBuffer.h"
#include "net/SocketError.h"

#include <netinet/in.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

typedef struct ssl_st SSL;

namespace net {

// One TCP socket, over IPv6 or IPv4, with blocking reads and writes. Every failure raises a
// SocketError: its kind is what callers decide on, its name is fixed ("Socket: Connect failed")
// and its reason adds the system's error text. Two outcomes come back as values: a read that
// finds the peer gone (0, and the socket closes itself) and a non-blocking read with nothing to
// read (0, still open).
//
// Thread safety: a socket is used by one thread at a time. A socket made with CloseLock::On
// (Aircask's) runs close() and interrupt() under its own lock, so that another thread may
// interrupt or close it; no other operation takes the lock. Discwell's sockets have none.
enum class CloseLock { Off, On };

// Frees what the TLS library keeps for the calling thread (its random generator, its error
// queue). A thread that is not joined calls it as it ends, before it tells anyone it has.
void releaseThreadResources();

class AbstractSocket {
public:
    explicit AbstractSocket(CloseLock closeLock = CloseLock::Off);
    virtual ~AbstractSocket();

    AbstractSocket(const AbstractSocket&) = delete;
    AbstractSocket& operator=(const AbstractSocket&) = delete;

    // At most this many bytes a receive (4096 unless set).
    void setReadBufferSize(std::uint32_t size);
    std::uint32_t readBufferSize() const { return readBufferSize_; }

    // Connects to the host (a name, an IPv4 address, or an IPv6 address with or without the
    // brackets of a URL): every address of every family is tried in turn, the families taking
    // turns, and an attempt that has not answered within a quarter of a second is joined by the
    // next one; the first connection made wins.
    virtual void connectToHostName(const std::string& host, std::uint16_t port);
    // The same, giving up after `timeoutMilliseconds` (negative: no limit) with the failure
    // "Socket: Connect timed out".
    void connectToHostName(const std::string& host, std::uint16_t port, int timeoutMilliseconds);
    // The same for numeric addresses, tried in the order given (tests use it to put an address
    // that does not answer first).
    void connectToAddresses(const std::vector<std::string>& addresses, std::uint16_t port, int timeoutMilliseconds);
    struct Candidate; // an address to try, of either family
    bool isConnected() const { return connected_; }
    // Speaks TLS over the connection from here on. The server's certificate must chain to the
    // system's trust store (or to the extra CA file named by AIRCASK_EXTRA_CA_FILE, a way for
    // tests to trust a CA of their own) and name `host`, which also goes to the server (SNI).
    // Raises "TLS: Certificate not trusted" (the reason names the host) or "TLS: Handshake
    // failed"; the handshake gives up after `timeoutMilliseconds`.
    void startTls(const std::string& host, int timeoutMilliseconds);
    bool isSecure() const { return ssl_ != nullptr; }
    const std::optional<std::string>& remoteHostName() const { return remoteHostName_; }
    std::uint16_t remotePort() const { return remotePort_; }
    int socketfd() const { return socketfd_; }

    // One receive of at most readBufferSize() bytes, appended to `buffer`; the count received.
    std::int32_t readData(ByteBuffer* buffer);
    void writeData(const void* bytes, std::size_t length);
    void writeData(const Bytes& block) { writeData(block.data(), block.size()); }
    void writeString(std::string_view text);

    // Waits up to `timeoutMilliseconds` until a read would not block (data, or the peer gone).
    bool waitUntilReadable(int timeoutMilliseconds);
    bool isReadable();
    bool isWritable();
    void setBlocking(bool blocking);

    void close();
    // Wakes a thread blocked in a receive on this socket: both directions are shut down, so
    // the receive returns as if the peer had closed. With the close lock on it may be called
    // from another thread: the descriptor cannot be closed under it.
    void interrupt();

protected:
    void requireOpenAndConnected() const;

private:
    void allocReadBuffer();
    void connectToOneOf(const std::vector<Candidate>& candidates, int timeoutMilliseconds);
    int connectToFirstThatAnswers(const std::vector<Candidate>& candidates, int timeoutMilliseconds);
    bool poll(bool forWriting);

    bool connected_ = false;
    std::unique_ptr<std::uint8_t[]> readBuffer_;
    std::uint32_t readBufferSize_ = 4096;
    std::optional<std::string> remoteHostName_;
    std::uint16_t remotePort_ = 0;
    int socketfd_ = -1;
    SSL* ssl_ = nullptr;               // a TLS connection's state, none for plain TCP
    std::unique_ptr<std::mutex> lock_; // none without the close lock
    std::vector<int> attempts_;        // the descriptors of a connection being made (under the lock)
    bool interrupted_ = false;         // interrupt() was called (under the lock)
};

} // namespace net
