#include "recorder/engine/SongFilter.h"

#include <gtest/gtest.h>

namespace recorder {
namespace {

TEST(SongFilter, PatternsMatchWholeTitlesWithWildcards) {
    const struct {
        const char* pattern;
        const char* title;
        bool matches;
    } cases[] = {
        {"Spot Block*", "Spot Block End", true},
        {"spot block*", "SPOT BLOCK START", true},
        {"Spot Block*", "The Spot Block", false}, // whole titles: the start must match
        {"*Advert*", "KEXP - Advertisement", true},
        {"*Advert*", "Artist - Song", false},
        {"Jingle?", "Jingle1", true},
        {"Jingle?", "Jingle", false},
        {"Jingle?", "Jingle12", false},
        {"*Werbung*", "Radio Eins \xe2\x80\x93 Werbung", true},
        {"Caf?", "Caf\xc3\xa9", true}, // "?" is one character, not one byte
        {"*a*b*c", "aXbYbZc", true},
        {"*a*b*c", "aXbYbZ", false},
        {"*", "", true},
        {"", "Song", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(titleMatches(c.pattern, c.title), c.matches) << c.pattern << " / " << c.title;
}

TEST(SongFilter, SaysWhyASongIsSkipped) {
    const SkipRules rules{30, {"Spot Block*", ""}};
    EXPECT_EQ(skipReason(rules, "Artist - Song", 215), "");
    EXPECT_EQ(skipReason(rules, "Artist - Song", 12.5), "shorter than 30 s");
    EXPECT_EQ(skipReason(rules, "Spot Block End", 215), "title matches \xe2\x80\x9cSpot Block*\xe2\x80\x9d");
    EXPECT_EQ(skipReason({0, {}}, "Spot Block End", 0.1), "") << "no rules keep everything";
    EXPECT_EQ(skipReason({2.5, {}}, "Short", 1), "shorter than 2.5 s");
}

} // namespace
} // namespace recorder
