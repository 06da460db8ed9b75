#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/HeldAudio.h"
#include "tests/support/Audio.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace recorder;

namespace {

// Songs as the planner hands them out: each title with its bytes.
struct Songs {
    std::vector<std::pair<std::string, std::string>> list;
    CutPlanner::Write write() {
        return [this](const std::uint8_t* bytes, std::size_t length) {
            ASSERT_FALSE(list.empty()) << "audio written before the first song";
            list.back().second.append(reinterpret_cast<const char*>(bytes), length);
        };
    }
    CutPlanner::StartSong startSong() {
        return [this](const std::string& title) { list.push_back({title, {}}); };
    }
    std::string all() const {
        std::string bytes;
        for (const auto& song : list)
            bytes += song.second;
        return bytes;
    }
};

// `length` bytes of `audio` sent over and over, from `at` on.
std::string over(const std::string& audio, std::size_t at, std::size_t length) {
    std::string bytes;
    while (bytes.size() < length)
        bytes += audio.substr((at + bytes.size()) % audio.size(), length - bytes.size());
    return bytes;
}

TEST(CutPlanner, HoldsBackNoMoreThanTheWindowWhateverTheBlockSize) {
    testsupport::TempDir dir;
    // 30 s of 128 kbit/s with a silence every 6 s, sent over and over.
    const std::string mp3 = testsupport::encodeMp3(
        {{5.5, 440}, {0.5, 0}, {5.5, 550}, {0.5, 0}, {5.5, 660}, {0.5, 0}, {5.5, 440}, {0.5, 0}, {5.5, 550}, {0.5, 0}},
        128, dir.path());
    for (const std::size_t block : {std::size_t{4096}, std::size_t{16000}, std::size_t{1} << 20}) {
        SCOPED_TRACE(block);
        Songs songs;
        CutPlanner planner(songs.write(), songs.startSong(), 5, 5, 16000);
        std::string sent;
        std::size_t mostHeld = 0;
        const std::size_t total = 8u << 20; // eight minutes
        for (std::size_t at = 0, n = 0; at < total; at += block, ++n) {
            const std::string audio = over(mp3, at, block);
            planner.addAudio(reinterpret_cast<const std::uint8_t*>(audio.data()), audio.size());
            sent += audio;
            // A title about every 40 s, at the end of a block.
            if (n == 0 || (at / 640000 != (at + block) / 640000))
                planner.titleChanged("Song " + std::to_string(n));
            mostHeld = std::max(mostHeld, planner.heldBack());
        }
        EXPECT_LE(mostHeld, 5u * 16000 + 5u * 16000 + block) << "held back beyond the window and one block";
        planner.finish();
        EXPECT_EQ(planner.heldBack(), 0u);
        EXPECT_GE(songs.list.size(), 8u);
        EXPECT_TRUE(songs.all() == sent) << "the songs do not add up to the audio";
    }
}

TEST(CutPlanner, AudioBeforeTheFirstTitleBelongsToTheFirstSong) {
    Songs songs;
    CutPlanner planner(songs.write(), songs.startSong(), 5, 5, 16000);
    const std::string noise(3000, 'x');
    planner.addAudio(reinterpret_cast<const std::uint8_t*>(noise.data()), noise.size());
    EXPECT_TRUE(songs.list.empty());
    planner.titleChanged("First");
    planner.addAudio(reinterpret_cast<const std::uint8_t*>(noise.data()), noise.size());
    planner.titleChanged("Second"); // no frames to search: cut at the title itself
    planner.finish();
    ASSERT_EQ(songs.list.size(), 2u);
    EXPECT_EQ(songs.list[0].second, noise + noise);
    EXPECT_EQ(songs.list[1].second, "");
}

} // namespace

// Titles that come almost two minutes late at 320 kbit/s hold that much audio back: above a few
// megabytes it goes to a nameless file in the folder given, which leaves nothing behind; every
// byte still comes out once, in order.
TEST(CutPlanner, AudioHeldForLateTitlesGoesToDiskAndComesBackWhole) {
    testsupport::TempDir dir;
    const std::string mp3 = testsupport::encodeMp3({{9.5, 440}, {0.5, 0}, {9.5, 550}, {0.5, 0}}, 320, dir.path());
    const std::string spill = dir.file("incomplete");
    std::filesystem::create_directory(spill);
    Songs songs;
    CutPlanner planner(songs.write(), songs.startSong(), 5, 5, 40000, CutPlanner::Frames::Mpeg,
                       TitleTiming{-110.0, nullptr, {}, spill});
    std::string sent;
    std::size_t mostHeld = 0;
    bool onDisk = false;
    const std::size_t block = 100000, total = 40000u * 360; // six minutes
    for (std::size_t at = 0, n = 0; at < total; at += block, ++n) {
        const std::string audio = over(mp3, at, block);
        planner.addAudio(reinterpret_cast<const std::uint8_t*>(audio.data()), audio.size());
        sent += audio;
        if (n % 20 == 0) // a title every 50 s
            planner.titleChanged("Song " + std::to_string(n));
        mostHeld = std::max(mostHeld, planner.heldBack());
        onDisk = onDisk || planner.heldOnDisk();
        EXPECT_TRUE(std::filesystem::is_empty(spill)) << "the held audio's file has a name";
    }
    EXPECT_TRUE(onDisk);
    EXPECT_GE(mostHeld, 100u * 40000) << "less held back than the titles' lateness";
    EXPECT_LE(mostHeld, 120u * 40000 + block);
    planner.finish();
    EXPECT_EQ(planner.heldBack(), 0u);
    EXPECT_GE(songs.list.size(), 6u);
    EXPECT_TRUE(songs.all() == sent) << "the songs do not add up to the audio";
}

// The held audio by itself, against a plain copy: in memory, spilled to disk, back in memory;
// and with no folder it can write, in memory throughout.
TEST(CutPlanner, HeldAudioGivesBackWhatItWasGiven) {
    testsupport::TempDir dir;
    for (const std::string& folder : {dir.path(), dir.file("missing")}) {
        SCOPED_TRACE(folder);
        HeldAudio held(folder, 1000);
        std::string copy; // what is held, from held.start() on
        std::uint64_t start = 0;
        bool wasOnDisk = false;
        for (int round = 0; round < 300; ++round) {
            std::string bytes(37 + round % 53, '\0');
            for (std::size_t i = 0; i < bytes.size(); ++i)
                bytes[i] = static_cast<char>((round * 131 + i * 7) & 0xff);
            held.append(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
            copy += bytes;
            wasOnDisk = wasOnDisk || held.onDisk();
            // Let go of a part now and then, of most of it at times (back into memory).
            const std::size_t drop = round % 40 == 39 ? copy.size() - 10 : round % 3 == 0 ? 20 : 0;
            held.dropBefore(start + drop);
            copy.erase(0, drop);
            start += drop;
            ASSERT_EQ(held.start(), start);
            ASSERT_EQ(held.end(), start + copy.size());
            const std::size_t from = copy.size() / 3;
            ASSERT_EQ(std::string(reinterpret_cast<const char*>(held.view(start + from, copy.size() - from)),
                                  copy.size() - from),
                      copy.substr(from))
                << "round " << round;
        }
        EXPECT_EQ(wasOnDisk, folder == dir.path());
    }
}
