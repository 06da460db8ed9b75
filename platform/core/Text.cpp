/*
 * Checks and produces UTF-8 and words byte counts for display. utf8SequenceLength is the base:
 * isValidUtf8 steps through a text with it, and utf8OrLatin1 uses that verdict to keep the bytes
 * or convert them through appendUtf8.
 */
#include "platform/core/Text.h"

#include <cstdint>
#include <cstdio>
#include <iterator>

namespace platform {

// `at` must lie inside the text. The lead byte gives the length and the top bits of the code
// point; each continuation byte adds six bits.
std::size_t utf8SequenceLength(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    std::uint32_t code;
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0) {
        length = 2;
        code = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        code = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as invalid.
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(at + i) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(at + i) & 0x3F);
    }
    // Indexed by length: the smallest code point that needs that many bytes. C0 AF decodes to
    // 0x2F, below 0x80, so it is refused as overlong.
    static constexpr std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return length;
}

bool isValidUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const std::size_t n = utf8SequenceLength(text, at);
        if (n == 0)
            return false;
        at += n;
    }
    return true;
}

// One bad byte makes the whole text Latin-1; the two readings are never mixed.
std::string utf8OrLatin1(std::string_view bytes) {
    return isValidUtf8(bytes) ? std::string(bytes) : latin1ToUtf8(bytes);
}

std::string latin1ToUtf8(std::string_view bytes) {
    std::string text;
    // A Latin-1 character needs at most two bytes: E9 becomes C3 A9.
    text.reserve(bytes.size() * 2);
    for (char ch : bytes)
        appendUtf8(text, static_cast<unsigned char>(ch));
    return text;
}

void appendUtf8(std::string& text, char32_t c) {
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xc0 | (c >> 6));
        text += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xe0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        text += static_cast<char>(0xf0 | (c >> 18));
        text += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        text += static_cast<char>(0x80 | (c & 0x3f));
    }
}

std::string byteCountText(unsigned long long bytes) {
    if (bytes < 1000)
        return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
    static const char* const units[] = {"kB", "MB", "GB", "TB", "PB", "EB"};
    // The value starts in kB to match units[0]: 4,100,000 bytes are 4100 kB, then 4.1 MB.
    double value = static_cast<double>(bytes) / 1000;
    std::size_t unit = 0;
    // 999,960 bytes round to "1000.0 kB" at one decimal: they are shown as the next unit.
    while (value >= 999.95 && unit + 1 < std::size(units)) {
        value /= 1000;
        ++unit;
    }
    char text[32];
    std::snprintf(text, sizeof text, "%.1f %s", value, units[unit]);
    return text;
}

} // namespace platform
