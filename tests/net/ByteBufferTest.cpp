/*
 * Checks ByteBuffer as a queue of bytes: appended at the back, taken from the front by count or up
 * to a pattern, and searched without being changed. Fixed examples cover the limits and the
 * errors, and a random run compares the buffer with a std::deque given the same operations.
 */
#include "net/ByteBuffer.h"
#include "tests/support/ExpectException.h"

#include <gtest/gtest.h>

#include <deque>
#include <random>

using net::ByteBuffer;
using net::Bytes;
using testsupport::expectException;

namespace {

Bytes bytes(std::string_view s) { return Bytes(s.begin(), s.end()); }
// Copies by pointer and length, so looking at the contents removes nothing.
std::string contents(const ByteBuffer& b) { return std::string(b.data(), b.data() + b.length()); }

TEST(ByteBuffer, GetBytesTooManyRaisesAndLeavesTheBufferAlone) {
    ByteBuffer buffer("abc");
    expectException([&] { buffer.getBytes(4); }, "not enough data",
                    "trying to get 4 bytes, only 3 bytes in data object");
    // A negative count is refused with the same error name as one that is too large.
    expectException([&] { buffer.getBytes(-1); }, "not enough data", "");
    EXPECT_EQ(contents(buffer), "abc");
    // Asking for exactly what is there is allowed and empties the buffer.
    EXPECT_EQ(buffer.getBytes(3), bytes("abc"));
    EXPECT_TRUE(buffer.empty());
}

TEST(ByteBuffer, DelimitedRemoval) {
    ByteBuffer buffer("GET / HTTP/1.0\r\n\r\nrest");
    // A pattern that is missing raises and removes nothing, as the successful removal after it
    // shows.
    expectException([&] { buffer.getBytesUpToString("\n\n"); }, "pattern not found",
                    "the buffer does not contain the requested pattern");
    EXPECT_EQ(buffer.getBytesUpToString("\r\n\r\n"), bytes("GET / HTTP/1.0\r\n\r\n"));
    EXPECT_EQ(contents(buffer), "rest");
}

// Each row gives the first index of the pattern, or -1. In "aab" the search for "ab" fails at 0 on
// the second letter and must try again from 1.
TEST(ByteBuffer, SearchTable) {
    struct Case {
        const char* buffer;
        const char* pattern;
        std::int32_t index;
    } cases[] = {
        {"hello", "l", 2},
        {"hello", "lo", 3},
        {"hello", "hello", 0},
        {"hello", "hello!", -1},
        {"abc\r\n\r", "\r\n\r\n", -1}, // only partly fits at the end
        {"aab", "ab", 1},
        {"", "a", -1},
        {"xyz", "q", -1},
        {"a\r\n\r\n", "\r\n\r\n", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.buffer) + " / " + c.pattern);
        ByteBuffer buffer(c.buffer);
        // The byte and string searches must agree, and containsData must be true exactly when an
        // index was found.
        EXPECT_EQ(buffer.indexOfData(bytes(c.pattern)), c.index);
        EXPECT_EQ(buffer.indexOfString(c.pattern), c.index);
        EXPECT_EQ(buffer.containsData(bytes(c.pattern)), c.index != -1);
    }
    ByteBuffer buffer("ab");
    // The view holds three bytes but only "b" is searched for, found at 1; all three together
    // would give -1.
    EXPECT_EQ(buffer.indexOfString(std::string_view("b\0a", 3)), 1); // the string ends at its zero byte
}

// Many small appends and front removals, checked against a plain queue of bytes.
TEST(ByteBuffer, BehavesLikeAQueueOfBytes) {
    ByteBuffer buffer;
    std::deque<std::uint8_t> model;
    std::mt19937 random(3);
    for (int round = 0; round < 20000; ++round) {
        if (random() % 2) {
            // Chunks hold 0 to 299 bytes, so empty appends are tried too.
            Bytes chunk(random() % 300);
            for (auto& b : chunk)
                b = static_cast<std::uint8_t>(random());
            buffer.append(chunk);
            model.insert(model.end(), chunk.begin(), chunk.end());
        } else {
            // Adding one allows taking everything, and avoids a remainder by zero while the model
            // is empty.
            const auto n = static_cast<std::int32_t>(random() % (model.size() + 1));
            const Bytes got = buffer.getBytes(n);
            ASSERT_TRUE(std::equal(got.begin(), got.end(), model.begin()));
            model.erase(model.begin(), model.begin() + n);
        }
        // Comparing lengths after each step stops the run at the round where the two first differ.
        ASSERT_EQ(buffer.length(), model.size());
    }
    // Checks the bytes never taken out, which the comparisons in the loop did not reach.
    EXPECT_TRUE(std::equal(model.begin(), model.end(), buffer.data()));
}

} // namespace
