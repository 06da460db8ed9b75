#include "platform/core/Text.h"
#include "platform/core/Digest.h"
#include "platform/core/Phrase.h"

#include <gtest/gtest.h>

namespace {

TEST(Text, Utf8OrLatin1) {
    struct Case {
        const char* bytes;
        const char* text;
    } cases[] = {
        {"Caf\xC3\xA9", "Caf\xC3\xA9"},               // UTF-8 stays
        {"Caf\xE9", "Caf\xC3\xA9"},                   // Latin-1 is converted
        {"\xC3\x28 \xFF", "\xC3\x83( \xC3\xBF"},      // broken UTF-8 is Latin-1
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"}, // surrogates are no UTF-8
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},             // nor are overlong forms
        {"\xF0\x9F\x8E\xB5", "\xF0\x9F\x8E\xB5"},     // four bytes
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::utf8OrLatin1(c.bytes), c.text) << c.bytes;
}

// Sizes as desktop file managers show them: steps of 1000, one decimal, a space before the unit.
TEST(Text, ByteCounts) {
    struct Case {
        unsigned long long bytes;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {1, "1 byte"},
        {999, "999 bytes"},
        {1000, "1.0 kB"},
        {3500000, "3.5 MB"}, // what the window once showed as "3.3MB"
        {4123456, "4.1 MB"},
        {999949, "999.9 kB"},
        {999950, "1.0 MB"}, // not "1000.0 kB"
        {1048576, "1.0 MB"},
        {4294967295ULL, "4.3 GB"},
        {18446744073709551615ULL, "18.4 EB"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::byteCountText(c.bytes), c.text) << c.bytes;
}

// The digests FIPS 180-2 gives for "abc" and the empty message, and one over a NUL byte.
TEST(Digest, Sha256AsTheStandardGivesIt) {
    EXPECT_EQ(platform::sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(platform::sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_NE(platform::sha256Hex(std::string("a\0b", 3)), platform::sha256Hex("a"));
}

// A phrase reads in English with its placeholders filled once: words that hold a "%1" of their
// own (a file name, a server's reply) stay as they are, and nested phrases fill in turn.
TEST(Phrase, FillsItsPlaceholdersOnceAndNests) {
    using platform::phrase;
    EXPECT_EQ(platform::fillPlaceholders("%2 before %1, 100%", {"a", "b"}), "b before a, 100%");
    EXPECT_EQ(platform::fillPlaceholders("%1 and %3", {"x"}), "x and %3") << "a missing argument stays a placeholder";
    const auto inner = phrase(PHRASE("Test", "\u201c%1\u201d cannot be read"), {"50%1 off.cue"});
    const auto outer = phrase(PHRASE("Test", "%1: %2."), {"discwell", inner});
    EXPECT_EQ(outer.text(), "discwell: \u201c50%1 off.cue\u201d cannot be read.");
    EXPECT_TRUE(platform::Phrase().empty());
    EXPECT_FALSE(platform::Phrase("words").empty());
    EXPECT_EQ(platform::Phrase("words").text(), "words");
}

} // namespace
