#include "net/Socket.h"
#include "net/BufferedSocket.h"
#include "tests/support/ExpectException.h"
#include "tests/support/LoopbackServer.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

using net::ByteBuffer;
using net::Socket;
using testsupport::expectException;
using testsupport::LoopbackServer;

namespace {

std::unique_ptr<Socket> connectedTo(std::uint16_t port) {
    auto socket = Socket::socket();
    socket->connectToHostName("127.0.0.1", port);
    return socket;
}

std::unique_ptr<Socket> closedSocket() {
    auto socket = Socket::socket();
    socket->close();
    return socket;
}

// A port on which nothing listens: bound by a socket that is then closed.
std::uint16_t unusedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(fd);
    return ntohs(address.sin_port);
}

using Kind = net::SocketError::Kind;

struct FailureCase {
    const char* what;
    std::function<std::unique_ptr<Socket>()> make;
    std::function<void(Socket&)> operation;
    Kind kind;
    const char* name;
    const char* reason; // "*" at the end: the reason starts so
};

// Each failure's kind (what callers decide on), name and reason, in the order the checks run.
TEST(Socket, FailuresCarryTheirKindNameAndReasonInCheckOrder) {
    LoopbackServer server([](int fd) { LoopbackServer::readAll(fd); }, 1);
    auto connected = [&] { return connectedTo(server.port()); };
    auto fresh = [] { return Socket::socket(); };
    const std::uint16_t nobody = unusedPort();
    ByteBuffer buffer;

    const FailureCase cases[] = {
        {"read without a buffer comes first", closedSocket, [](Socket& s) { s.readData(nullptr); }, Kind::Other,
         "Socket: Invalid buffer", "Socket: Invalid buffer"},
        {"read on a closed socket", closedSocket, [&](Socket& s) { s.readData(&buffer); }, Kind::Closed,
         "Socket: Bad socket descriptor", "Socket: Bad socket descriptor"},
        {"read before connecting", fresh, [&](Socket& s) { s.readData(&buffer); }, Kind::Closed,
         "Socket: Not connected", "Socket: Not connected"},
        {"write on a closed socket", closedSocket, [](Socket& s) { s.writeString("x"); }, Kind::Closed,
         "Socket: Bad socket descriptor", "Socket: Bad socket descriptor"},
        {"write before connecting", fresh, [](Socket& s) { s.writeString("x"); }, Kind::Closed, "Socket: Not connected",
         "Socket: Not connected"},
        {"poll on a closed socket", closedSocket, [](Socket& s) { s.isReadable(); }, Kind::Closed,
         "Socket: Bad socket descriptor", "Socket: Bad socket descriptor"},
        {"poll before connecting", fresh, [](Socket& s) { s.isWritable(); }, Kind::Closed, "Socket: Not connected",
         "Socket: Not connected"},
        {"connect on a closed socket", closedSocket, [](Socket& s) { s.connectToHostName("127.0.0.1", 1); },
         Kind::Closed, "Socket: Bad socket descriptor", "Socket: Bad socket descriptor"},
        // The host does not resolve: the check must come before any lookup.
        {"connect when connected", connected, [](Socket& s) { s.connectToHostName("no-such-host.invalid", 1); },
         Kind::Other, "Socket: Already connected", "Socket: Already connected"},
        {"connect to a name that does not resolve", fresh,
         [](Socket& s) { s.connectToHostName("no-such-host.invalid", 80); }, Kind::HostNotFound,
         "Socket: Host not found", "Socket: Host not found: *"},
        {"connect refused", fresh, [&](Socket& s) { s.connectToHostName("127.0.0.1", nobody); }, Kind::Refused,
         "Socket: Connect failed", "Socket: Connect failed: Connection refused"},
        {"connect refused, with a time limit", fresh,
         [&](Socket& s) { s.connectToHostName("127.0.0.1", nobody, 2000); }, Kind::Refused, "Socket: Connect failed",
         "Socket: Connect failed: Connection refused"},
        {"fcntl on a closed socket", closedSocket, [](Socket& s) { s.setBlocking(false); }, Kind::Other,
         "Socket: Fcntl failed", "Socket: Fcntl failed: Bad file descriptor"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto socket = c.make();
        std::optional<Kind> kind;
        expectException(
            [&] {
                try {
                    c.operation(*socket);
                } catch (const net::SocketError& e) {
                    kind = e.kind();
                    EXPECT_TRUE(e.isConnectionFailure());
                    // The system's own words end the reason, or are empty when it has none.
                    EXPECT_TRUE(e.systemText().empty() || e.reason().ends_with(": " + e.systemText()))
                        << e.systemText();
                    throw;
                }
            },
            c.name, c.reason);
        EXPECT_EQ(kind, c.kind);
    }
}

TEST(Socket, HostNotFoundCarriesTheResolverText) {
    Socket socket;
    try {
        socket.connectToHostName("no-such-host.invalid", 80);
        FAIL() << "connected to a host that does not exist";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.reason().find("Success"), std::string::npos) << e.reason();
        EXPECT_GT(e.reason().size(), std::string("Socket: Host not found: ").size());
    }
}

TEST(Socket, PeerCloseReturnsZeroClosesAndTheNextReadFails) {
    LoopbackServer server([](int fd) { LoopbackServer::sendAll(fd, "hello"); });
    auto socket = connectedTo(server.port());
    EXPECT_EQ(socket->remoteHostName(), "127.0.0.1");
    EXPECT_EQ(socket->remotePort(), server.port());
    ByteBuffer buffer;
    std::int32_t total = 0, n;
    while ((n = socket->readData(&buffer)) > 0)
        total += n;
    EXPECT_EQ(total, 5);
    EXPECT_EQ(std::string(buffer.data(), buffer.data() + buffer.length()), "hello");
    EXPECT_FALSE(socket->isConnected());
    EXPECT_EQ(socket->socketfd(), -1);
    EXPECT_FALSE(socket->remoteHostName().has_value());
    EXPECT_EQ(socket->remotePort(), 0);
    expectException([&] { socket->readData(&buffer); }, "Socket: Bad socket descriptor", "");
    socket->close();         // a second close is harmless
    socket->writeString(""); // an empty string sends and checks nothing, even when closed
}

TEST(Socket, NonBlockingReadWithNothingToReadStaysConnected) {
    LoopbackServer server([](int fd) { LoopbackServer::readAll(fd); });
    auto socket = connectedTo(server.port());
    EXPECT_FALSE(socket->isReadable());
    EXPECT_TRUE(socket->isWritable());
    socket->setBlocking(false);
    ByteBuffer buffer;
    EXPECT_EQ(socket->readData(&buffer), 0);
    EXPECT_TRUE(socket->isConnected());
    EXPECT_TRUE(buffer.empty());
    socket->setBlocking(true);
    socket->close();
}

TEST(Socket, WriteToAVanishedPeerIsASendFailureNotASignal) {
    LoopbackServer server([](int) {}); // closes at once
    auto socket = connectedTo(server.port());
    server.join();
    const std::string block(1 << 16, 'x');
    try {
        for (int i = 0; i < 200; ++i) // the first sends may still be taken by the kernel
            socket->writeString(block);
        FAIL() << "writing to a closed peer never failed";
    } catch (const platform::Exception& e) {
        EXPECT_EQ(e.name(), "Socket: Send failed");
        EXPECT_EQ(e.reason().rfind("Socket: Send failed: ", 0), 0u) << e.reason();
    }
}

} // namespace

namespace {

// Aircask stops a recording by interrupting its socket from the main thread while the worker
// is blocked in a receive; the worker's read then ends as if the station had closed.
TEST(Socket, InterruptWakesABlockedReaderFromAnotherThread) {
    LoopbackServer server([](int fd) { LoopbackServer::readAll(fd); });
    Socket socket(net::CloseLock::On);
    socket.connectToHostName("127.0.0.1", server.port());
    std::thread stopper([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        socket.interrupt();
    });
    ByteBuffer buffer;
    EXPECT_EQ(socket.readData(&buffer), 0);
    stopper.join();
    EXPECT_FALSE(socket.isConnected());
}

// A host on IPv6 alone, by its address with and without a URL's brackets.
TEST(Socket, ConnectsOverIpv6) {
    LoopbackServer server([](int fd) { LoopbackServer::sendAll(fd, "six"); }, 2, LoopbackServer::Family::IPv6);
    if (!server.listening())
        GTEST_SKIP() << "this machine has no IPv6";
    for (const char* host : {"::1", "[::1]"}) {
        SCOPED_TRACE(host);
        Socket socket;
        socket.connectToHostName(host, server.port(), 2000);
        EXPECT_EQ(socket.remoteHostName(), host);
        ByteBuffer buffer;
        while (socket.readData(&buffer) > 0) {
        }
        EXPECT_EQ(std::string(buffer.data(), buffer.data() + buffer.length()), "six");
    }
}

// An address that does not answer costs a quarter of a second, not the time limit: the next
// address is tried meanwhile and wins.
// A listener on 127.0.0.2 at `port` whose queue is full, so that the system drops the handshake
// of any further connection: an address that does not answer.
struct Unanswering {
    int listener = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    std::vector<int> waiting;
    explicit Unanswering(std::uint16_t port) {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(port);
        ::inet_pton(AF_INET, "127.0.0.2", &address.sin_addr);
        if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener, 0) != 0)
            throw std::runtime_error("cannot listen on 127.0.0.2");
        for (int i = 0; i < 8; ++i) { // more than the queue holds: the rest wait unanswered
            waiting.push_back(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
            ::connect(waiting.back(), reinterpret_cast<sockaddr*>(&address), sizeof address);
        }
    }
    ~Unanswering() {
        for (const int fd : waiting)
            ::close(fd);
        ::close(listener);
    }
};

TEST(Socket, AnAddressThatDoesNotAnswerIsJoinedByTheNext) {
    LoopbackServer server([](int fd) { LoopbackServer::sendAll(fd, "four"); });
    const Unanswering full(server.port());
    Socket socket;
    const auto start = std::chrono::steady_clock::now();
    socket.connectToAddresses({"127.0.0.2", "127.0.0.1"}, server.port(), 20000);
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_GE(took, std::chrono::milliseconds(200)) << "the second attempt waited for its turn";
    EXPECT_LT(took, std::chrono::seconds(5)) << "and did not wait for the first to give up";
    ByteBuffer buffer;
    while (socket.readData(&buffer) > 0) {
    }
    EXPECT_EQ(std::string(buffer.data(), buffer.data() + buffer.length()), "four");

    // Every address refuses: the failure is a refusal, as for one address.
    const std::uint16_t nobody = unusedPort();
    Socket refused;
    try {
        refused.connectToAddresses({"127.0.0.1", "127.0.0.1"}, nobody, 2000);
        ADD_FAILURE() << "connected to a port nobody listens on";
    } catch (const net::SocketError& e) {
        EXPECT_EQ(e.kind(), net::SocketError::Kind::Refused) << e.reason();
    }
}

// A stop while the connection is being made (a station that does not answer) ends it at once.
TEST(Socket, InterruptEndsAConnectionBeingMade) {
    const std::uint16_t port = unusedPort();
    const Unanswering full(port);
    Socket socket(net::CloseLock::On);
    std::thread stopper([&socket] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        socket.interrupt();
    });
    const auto start = std::chrono::steady_clock::now();
    try {
        socket.connectToAddresses({"127.0.0.2"}, port, 20000);
        ADD_FAILURE() << "connected to an address that does not answer";
    } catch (const net::SocketError& e) {
        EXPECT_EQ(e.kind(), net::SocketError::Kind::Closed) << e.reason();
    }
    stopper.join();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
}

TEST(Socket, ConnectWithATimeLimit) {
    LoopbackServer server([](int) {});
    Socket socket;
    socket.connectToHostName("127.0.0.1", server.port(), 2000);
    EXPECT_TRUE(socket.isConnected());
    EXPECT_TRUE(socket.waitUntilReadable(2000)); // the server closes: readable at once
    Socket refused;
    expectException([&] { refused.connectToHostName("127.0.0.1", unusedPort(), 2000); }, "Socket: Connect failed",
                    "Socket: Connect failed: Connection refused");
}

} // namespace
