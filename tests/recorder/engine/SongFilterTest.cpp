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
    using Kind = SkipReason::Kind;
    const SkipRules rules{30, {"Spot Block*", ""}};
    EXPECT_EQ(skipReason(rules, "Artist - Song", 215), SkipReason{});
    EXPECT_EQ(skipReason(rules, "Artist - Song", 12.5), (SkipReason{Kind::TooShort, 30, {}}));
    EXPECT_EQ(skipReason(rules, "Spot Block End", 215), (SkipReason{Kind::TitleMatches, 0, "Spot Block*"}));
    EXPECT_EQ(skipReason({0, {}}, "Spot Block End", 0.1), SkipReason{}) << "no rules keep everything";
    EXPECT_EQ(skipReason({2.5, {}}, "Short", 1), (SkipReason{Kind::TooShort, 2.5, {}}));
}

// The reason is kept beside the skipped songs, so that a later run says it too; a line it cannot
// read says only that the song was skipped earlier.
TEST(SongFilter, SkipReasonsAreStoredAndReadBack) {
    using Kind = SkipReason::Kind;
    for (const SkipReason& reason :
         {SkipReason{Kind::TooShort, 30, {}}, SkipReason{Kind::TooShort, 2.5, {}},
          SkipReason{Kind::TitleMatches, 0, "*Werbung*"}, SkipReason{Kind::TitleMatches, 0, "title with\ttab"}}) {
        SCOPED_TRACE(reason.text());
        EXPECT_EQ(SkipReason::parse(reason.text()), reason);
    }
    for (const char* unreadable : {"", "short", "short abc", "short -1", "long 30", "earlier"})
        EXPECT_EQ(SkipReason::parse(unreadable).kind, Kind::Earlier) << unreadable;
}

} // namespace
} // namespace recorder
