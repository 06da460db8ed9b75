#include "recorder/engine/TitleOffset.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace recorder;

namespace {

// The boundaries found near one title change of a station whose songs change `truth` seconds from
// the title (positive: after it came), with ±1.5 s of jitter, up to three decoys anywhere in the
// range (a breakdown inside a song, a quiet passage), and now and then no clean gap at the song's
// end (a song that runs into the next).
struct Station {
    double truth;
    std::mt19937 random{7};
    std::vector<double> next() {
        std::uniform_real_distribution<double> jitter(-1.5, 1.5), anywhere(-110, 110);
        std::vector<double> found;
        if (std::uniform_int_distribution<int>(0, 5)(random) != 0)
            found.push_back(truth + jitter(random));
        for (int decoys = std::uniform_int_distribution<int>(0, 3)(random); decoys > 0; --decoys)
            found.push_back(anywhere(random));
        std::shuffle(found.begin(), found.end(), random);
        return found;
    }
};

TEST(TitleOffset, LearnsEachStationsOffsetFromItsGaps) {
    const struct {
        const char* what;
        double truth;
    } cases[] = {{"on time", 0}, {"titles 20 s late", -20}, {"titles 35 s early", 35}, {"two minutes early", 110}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Station station{c.truth};
        TitleOffsetLearner learner;
        int changes = 0;
        while (!learner.offset() && changes < 20) {
            learner.titleChanged(station.next());
            ++changes;
        }
        ASSERT_TRUE(learner.offset()) << "not learned after " << changes << " changes";
        EXPECT_LE(changes, 6) << "learned late";
        // From then on it holds, within a second of the truth, whatever the decoys.
        for (int i = 0; i < 30; ++i) {
            learner.titleChanged(station.next());
            ASSERT_TRUE(learner.offset());
            EXPECT_NEAR(*learner.offset(), c.truth, 1.0) << "after " << i << " more changes";
        }
    }
}

TEST(TitleOffset, AStationWithoutGapsLearnsNothing) {
    TitleOffsetLearner continuous;
    for (int i = 0; i < 20; ++i)
        continuous.titleChanged({});
    EXPECT_FALSE(continuous.offset()) << "a continuous mix learned an offset";
    // Decoys alone (quiet passages anywhere, no boundary) do not agree on a place either.
    TitleOffsetLearner decoys;
    std::mt19937 random(11);
    std::uniform_real_distribution<double> anywhere(-110, 110);
    for (int i = 0; i < 40; ++i)
        decoys.titleChanged({anywhere(random), anywhere(random)});
    EXPECT_FALSE(decoys.offset()) << "learned " << decoys.offset().value_or(0) << " from decoys";
    // Boundaries out of the range are left out.
    TitleOffsetLearner far;
    for (int i = 0; i < 5; ++i)
        far.titleChanged({300, -200});
    EXPECT_FALSE(far.offset());
}

TEST(TitleOffset, FollowsAStationWhoseSetUpChanges) {
    Station station{0};
    TitleOffsetLearner learner;
    for (int i = 0; i < 12; ++i)
        learner.titleChanged(station.next());
    ASSERT_TRUE(learner.offset());
    EXPECT_NEAR(*learner.offset(), 0, 1.0);
    station.truth = 25; // now 25 s early
    int changes = 0;
    while (std::abs(learner.offset().value_or(0) - 25) > 1.0 && changes < 20) {
        learner.titleChanged(station.next());
        ++changes;
    }
    EXPECT_LE(changes, 6) << "re-learned late, or not at all";
    // Forgotten when the address changes; an offset stored before comes back as it was.
    learner.forget();
    EXPECT_FALSE(learner.offset());
    learner.restore(-12.5);
    EXPECT_EQ(learner.offset(), -12.5);
}

} // namespace

namespace {

// The choice as stored and typed: every form read back as it was written, and what is none.
TEST(TitleOffset, TheChoiceAsTextAndBack) {
    using Mode = TitleOffsetChoice::Mode;
    const struct {
        const char* text;
        std::optional<TitleOffsetChoice> choice;
        const char* written; // as titleOffsetText writes it back
    } cases[] = {
        {"auto", TitleOffsetChoice{}, "auto"},
        {"off", TitleOffsetChoice{Mode::Off, 0}, "off"},
        {"30", TitleOffsetChoice{Mode::Set, 30}, "30.0"},
        {"+30", TitleOffsetChoice{Mode::Set, 30}, "30.0"},
        {"-20.5", TitleOffsetChoice{Mode::Set, -20.5}, "-20.5"},
        {"-0.01", TitleOffsetChoice{Mode::Set, -0.01}, "0.0"},
        {"120", TitleOffsetChoice{Mode::Set, 120}, "120.0"},
        {"121", std::nullopt, ""},
        {"30s", std::nullopt, ""},
        {"30,5", std::nullopt, ""},
        {"", std::nullopt, ""},
        {"nan", std::nullopt, ""},
        {"Auto", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto choice = parseTitleOffset(c.text);
        ASSERT_EQ(choice.has_value(), c.choice.has_value());
        if (!choice)
            continue;
        EXPECT_EQ(choice->mode, c.choice->mode);
        EXPECT_DOUBLE_EQ(choice->seconds, c.choice->seconds);
        EXPECT_EQ(titleOffsetText(*choice), c.written);
    }
}

} // namespace
