/*
 * Runs BufferedSocket against a loopback server whose handler sends a chosen byte sequence. The
 * tests check both what a read returns and what stays in buffer(), because bytes received beyond
 * one request must serve the next. Where a handler ends with readAll the test closes the socket
 * itself; where it ends after sending, the test is about the end of the stream.
 */
#include "net/BufferedSocket.h"
#include "tests/support/ExpectException.h"
#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>

using net::BufferedSocket;
using net::Bytes;
using testsupport::expectException;
using testsupport::LoopbackServer;

namespace {

// The marker keeps a read that returned nothing apart from one that returned an empty block.
std::string text(const std::optional<Bytes>& block) {
    return block ? std::string(block->begin(), block->end()) : "<none>";
}

std::unique_ptr<BufferedSocket> connectedTo(std::uint16_t port) {
    auto socket = BufferedSocket::bufferedSocket();
    socket->connectToHostName("127.0.0.1", port);
    return socket;
}

TEST(BufferedSocket, ZeroBytesNeedNoNetwork) {
    BufferedSocket unconnected; // any receive would raise "Not connected"
    auto block = unconnected.readData(0);
    // The optional must hold a block of no bytes; an empty optional would mean the stream had
    // ended.
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->empty());
}

TEST(BufferedSocket, ExactReadsTakeFromOneReceiveInOrder) {
    LoopbackServer server([](int fd) {
        LoopbackServer::sendAll(fd, "abcdefgh");
        LoopbackServer::readAll(fd);
    });
    auto socket = connectedTo(server.port());
    EXPECT_EQ(text(socket->readData(3)), "abc");
    // Three of the eight bytes were taken, so five remain for the next read.
    EXPECT_EQ(socket->buffer().length(), 5u); // the rest came with the same receive
    EXPECT_EQ(text(socket->readData(5)), "defgh");
    socket->close();
}

TEST(BufferedSocket, DelimiterSplitOverTwoReceives) {
    LoopbackServer server([](int fd) {
        // The first send stops after three of the delimiter's four bytes, and the pause lets them
        // arrive alone. The search has to match across the join, not within each receive.
        LoopbackServer::sendAll(fd, "ICY 200 OK\r\nicy-metaint:8\r\n\r");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        LoopbackServer::sendAll(fd, "\nAUDIO");
        LoopbackServer::readAll(fd);
    });
    auto socket = connectedTo(server.port());
    // The delimiter is part of the returned string, and the bytes that came along behind it stay
    // buffered for the next read.
    EXPECT_EQ(socket->readStringUpToString("\r\n\r\n"), "ICY 200 OK\r\nicy-metaint:8\r\n\r\n");
    EXPECT_EQ(socket->readData(5), net::Bytes({'A', 'U', 'D', 'I', 'O'}));
    socket->close();
}

TEST(BufferedSocket, PeerCloseMidReadKeepsThePartialBytes) {
    LoopbackServer server([](int fd) { LoopbackServer::sendAll(fd, "only7by"); });
    auto socket = connectedTo(server.port());
    // Ten bytes are asked for and seven come before the close: the read returns nothing but keeps
    // the seven.
    EXPECT_FALSE(socket->readData(10).has_value());
    EXPECT_EQ(socket->buffer().length(), 7u);
    EXPECT_FALSE(socket->isConnected());
    // What is buffered can still be read; more than that needs the closed socket.
    EXPECT_EQ(text(socket->readData(4)), "only");
    // Three bytes are left and four are wanted, so the read turns to the closed socket. This time
    // it raises instead of returning nothing, and the three bytes still stay.
    expectException([&] { socket->readData(4); }, "Socket: Bad socket descriptor", "Socket: Bad socket descriptor");
    EXPECT_EQ(socket->buffer().length(), 3u);
}

TEST(BufferedSocket, DelimitedReadThatNeverFindsItsDelimiterReturnsNone) {
    LoopbackServer server([](int fd) { LoopbackServer::sendAll(fd, "no end of header\r\n"); });
    auto socket = connectedTo(server.port());
    EXPECT_FALSE(socket->readStringUpToString("\r\n\r\n").has_value());
    // All 18 bytes, the trailing line break included, remain after the failed search.
    EXPECT_EQ(socket->buffer().length(), 18u);
}

// Whatever sizes the network and the caller use, every byte comes out once and in order.
TEST(BufferedSocket, MixedReadSizesReassembleTheStreamExactly) {
    std::string sent;
    // Fixed seeds make the data and both series of sizes the same on each run.
    std::mt19937 random(7);
    for (int i = 0; i < (1 << 20); ++i)
        sent += static_cast<char>(random() & 0xff);
    LoopbackServer server([&](int fd) {
        std::mt19937 chunks(11);
        for (size_t at = 0; at < sent.size();) {
            // Chunks are 1 to 9000 bytes, and the last is cut to what remains.
            const size_t n = std::min<size_t>(1 + chunks() % 9000, sent.size() - at);
            LoopbackServer::sendAll(fd, std::string_view(sent).substr(at, n));
            at += n;
        }
    });
    auto socket = connectedTo(server.port());
    std::string received;
    std::mt19937 sizes(13);
    while (received.size() < sent.size()) {
        // Sizes run from 0 to 19999, capped at what is still due so that no read asks past the
        // end. A zero just goes round the loop again.
        const auto n = static_cast<std::int32_t>(std::min<size_t>(sizes() % 20000, sent.size() - received.size()));
        auto block = socket->readData(n);
        ASSERT_TRUE(block) << "stream ended after " << received.size() << " bytes";
        received.append(block->begin(), block->end());
    }
    // Comparing inside EXPECT_TRUE keeps a failure from printing two strings of a megabyte each.
    EXPECT_TRUE(received == sent);
    // With everything read and the server finished, one more byte must not be found.
    EXPECT_FALSE(socket->readData(1).has_value());
}

} // namespace
