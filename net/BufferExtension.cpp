// The buffer-search operations of ByteBuffer.
#include "net/ByteBuffer.h"

#include "platform/core/Exception.h"

#include <cstring>

namespace net {

// Serves the other removing calls as well: getBytesUpToData ends here, so the range check and the
// moving of start_ are in one place.
Bytes ByteBuffer::getBytes(std::int32_t n) {
    // Signed and wider than n, so the comparison below is between signed values.
    const auto available = static_cast<std::int64_t>(length());
    if (n < 0 || n > available)
        throw platform::Exception("not enough data", "trying to get " + std::to_string(n) + " bytes, only " +
                                                         std::to_string(available) + " bytes in data object");
    // The copy is taken before start_ moves, because data() is measured from start_.
    Bytes block(data(), data() + n);
    start_ += static_cast<std::size_t>(n);
    // With nothing left, both offsets go back to 0, so the next append can use the whole
    // allocation without moving bytes.
    if (start_ == end_)
        start_ = end_ = 0;
    return block;
}

Bytes ByteBuffer::getBytesUpToData(const Bytes& delimiter) {
    const std::int32_t index = indexOfData(delimiter);
    if (index == -1)
        throw platform::Exception("pattern not found", "the buffer does not contain the requested pattern");
    // The index counts from the first live byte, so adding the delimiter's size takes the
    // delimiter too: in "ab;;cd" the delimiter ";;" is at 2, getBytes(4) removes "ab;;" and "cd"
    // stays. An empty delimiter is found at 0 and removes nothing.
    return getBytes(index + static_cast<std::int32_t>(delimiter.size()));
}

Bytes ByteBuffer::getBytesUpToString(std::string_view delimiter) {
    return getBytesUpToData(Bytes(delimiter.begin(), delimiter.end()));
}

std::int32_t ByteBuffer::indexOfData(const Bytes& delimiter) const {
    const auto found = findPattern(delimiter.data(), static_cast<std::int32_t>(delimiter.size()), data(),
                                   static_cast<std::int32_t>(length()));
    return found ? static_cast<std::int32_t>(*found) : -1;
}

std::int32_t ByteBuffer::indexOfString(std::string_view text) const {
    const auto nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    return indexOfData(Bytes(text.begin(), text.end()));
}

std::optional<std::size_t> findPattern(const std::uint8_t* pattern, std::int32_t patternLength,
                                       const std::uint8_t* buffer, std::int32_t bufferLength) {
    // This also keeps pattern[0] below from being read when there is no pattern.
    if (patternLength <= 0)
        return std::size_t{0};
    if (bufferLength < patternLength)
        return std::nullopt;
    const std::uint8_t* at = buffer;
    const std::uint8_t* const end = buffer + bufferLength;
    while (true) {
        at = static_cast<const std::uint8_t*>(std::memchr(at, pattern[0], static_cast<std::size_t>(end - at)));
        // Too few bytes left for a whole pattern ends the search, which keeps memcmp inside the
        // buffer.
        if (!at || end - at < patternLength)
            return std::nullopt;
        if (std::memcmp(at, pattern, static_cast<std::size_t>(patternLength)) == 0)
            return static_cast<std::size_t>(at - buffer);
        // Moves on by one byte, not by the pattern's length, so overlapping starts are tried:
        // "aab" in "aaab" fails at 0 and matches at 1.
        ++at;
    }
}

} // namespace net
