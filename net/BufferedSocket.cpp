/*
 * A read receives into buffer_ until it holds what was asked for and then cuts that from the
 * front, so a request the buffer already covers needs no receive.
 */
#include "net/BufferedSocket.h"

#include "platform/core/Exception.h"

namespace net {

std::optional<Bytes> BufferedSocket::readData(std::int32_t n) {
    if (n < 0)
        return buffer_.getBytes(n); // raises "not enough data"
    while (buffer_.length() < static_cast<std::size_t>(n)) {
        if (AbstractSocket::readData(&buffer_) == 0)
            return std::nullopt;
    }
    return buffer_.getBytes(n);
}

std::optional<Bytes> BufferedSocket::readDataUpToData(const Bytes& delimiter) {
    // Each round searches from the front of the buffer again, so a delimiter split between two
    // receives is found once its last byte arrives.
    while (!buffer_.containsData(delimiter)) {
        if (AbstractSocket::readData(&buffer_) == 0)
            return std::nullopt;
    }
    return buffer_.getBytesUpToData(delimiter);
}

std::optional<Bytes> BufferedSocket::readDataUpToString(std::string_view delimiter) {
    return readDataUpToData(Bytes(delimiter.begin(), delimiter.end()));
}

std::optional<std::string> BufferedSocket::readStringUpToString(std::string_view delimiter) {
    auto block = readDataUpToString(delimiter);
    if (!block)
        return std::nullopt;
    return std::string(block->begin(), block->end());
}

} // namespace net
