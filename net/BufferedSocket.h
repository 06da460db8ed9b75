#pragma once

#include "net/Socket.h"

#include <optional>
#include <string>

namespace net {

// A socket with a read-ahead buffer: exact-count reads and reads up to a delimiter, whatever
// sizes the network delivers. Bytes are handed out once, in arrival order; what a read does
// not need stays buffered for the next one. After a read that yields none (the peer closed,
// or a non-blocking socket had nothing yet) every byte received so far is still buffered.
class BufferedSocket : public Socket {
public:
    explicit BufferedSocket(CloseLock closeLock = CloseLock::Off) : Socket(closeLock) {}

    static std::unique_ptr<BufferedSocket> bufferedSocket(CloseLock closeLock = CloseLock::Off) {
        return std::make_unique<BufferedSocket>(closeLock);
    }

    using AbstractSocket::readData;
    // Exactly n bytes, or none when the connection delivered too few.
    std::optional<Bytes> readData(std::int32_t n);
    // Everything up to and including the first occurrence of the delimiter, or none.
    std::optional<Bytes> readDataUpToData(const Bytes& delimiter);
    std::optional<Bytes> readDataUpToString(std::string_view delimiter);

    // The same as text: the block's bytes unchanged, bytes above 127 left for the caller.
    std::optional<std::string> readStringUpToString(std::string_view delimiter);

    // One receive appended to the buffer (the core read); the count received, 0 when none.
    std::int32_t fillBuffer() { return AbstractSocket::readData(&buffer_); }

    // The bytes received and not yet handed out.
    const ByteBuffer& buffer() const { return buffer_; }

private:
    ByteBuffer buffer_;
};

} // namespace net
