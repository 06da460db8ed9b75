#include "recorder/engine/TimeShift.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace recorder;

namespace {

std::vector<std::uint8_t> bytesFrom(std::uint64_t from, std::uint64_t to) {
    std::vector<std::uint8_t> bytes;
    for (std::uint64_t i = from; i < to; ++i)
        bytes.push_back(static_cast<std::uint8_t>(i * 7 + i / 251));
    return bytes;
}

void append(TimeShift& shift, std::uint64_t length) {
    const auto bytes = bytesFrom(shift.end(), shift.end() + length);
    shift.append(bytes.data(), bytes.size());
}

// A ring of 1000 bytes: what is read back is what was appended, across the wrap; the song
// playing now and the one before are known with their starts, whole only when their cut is held.
TEST(TimeShift, KeepsTheLastMinutesAndTheSongsInThem) {
    testsupport::TempDir dir;
    const std::string path = dir.file("station.audio");
    {
        TimeShift shift(path, 1000);
        ASSERT_TRUE(shift.usable());
        EXPECT_FALSE(shift.current());
        shift.songStarted("A - Joined", false);
        append(shift, 300);
        shift.songStarted("B - First", true);
        append(shift, 450);
        shift.songStarted("C - Second", true);
        append(shift, 200);
        auto current = shift.current(), previous = shift.previous();
        ASSERT_TRUE(current && previous);
        EXPECT_EQ(current->title, "C - Second");
        EXPECT_EQ(current->from, 750u);
        EXPECT_EQ(current->to, 950u);
        EXPECT_TRUE(current->whole);
        EXPECT_EQ(previous->title, "B - First");
        EXPECT_EQ(previous->from, 300u);
        EXPECT_EQ(previous->to, 750u);
        EXPECT_TRUE(previous->whole);
        EXPECT_EQ(shift.read(previous->from, previous->to), bytesFrom(300, 750));

        // 500 more: the ring wraps, the first song is gone, the second held only in part.
        append(shift, 500);
        EXPECT_EQ(shift.start(), 450u);
        EXPECT_EQ(shift.end(), 1450u);
        previous = shift.previous();
        ASSERT_TRUE(previous);
        EXPECT_EQ(previous->title, "B - First");
        EXPECT_EQ(previous->from, 450u) << "from what is held";
        EXPECT_FALSE(previous->whole);
        EXPECT_EQ(shift.read(750, 1450), bytesFrom(750, 1450)) << "across the wrap";
        EXPECT_EQ(shift.read(0, 2000), bytesFrom(450, 1450)) << "only what is held";

        // A write longer than the ring keeps its end.
        append(shift, 2500);
        EXPECT_EQ(shift.read(shift.start(), shift.end()), bytesFrom(2950, 3950));
        EXPECT_FALSE(shift.previous()) << "the song before wholly gone";
        EXPECT_FALSE(shift.current()->whole);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "removed when it goes";

    // No folder to write into: nothing is kept, nothing fails.
    TimeShift nowhere(dir.file("missing/station.audio"), 1000);
    EXPECT_FALSE(nowhere.usable());
    append(nowhere, 100);
    nowhere.songStarted("A - B", true);
    EXPECT_FALSE(nowhere.current());
    EXPECT_TRUE(nowhere.read(0, 100).empty());
}

} // namespace
