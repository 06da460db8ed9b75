#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace recorder {

// Which finished songs are adverts, jingles or station announcements rather than music: those
// go into the station's "skipped" folder instead of its song folder. Nothing is deleted.
struct SkipRules {
    double minimumSeconds = 0;              // a song shorter than this is skipped; 0 keeps every length
    std::vector<std::string> titlePatterns; // a song whose title matches one is skipped

    bool operator==(const SkipRules&) const = default;
};

// The settings' minimum song length on a fresh install: most adverts and jingles are shorter,
// and hardly any song is.
inline constexpr double defaultMinimumSongSeconds = 30;

// Markers that stations send as titles of their advert breaks, offered as patterns.
inline const std::vector<std::string> suggestedSkipPatterns = {"Spot Block*", "*Advert*", "*Werbung*",
                                                               "*Commercial Break*", "Jingle*"};

// Whether a title matches a pattern as a whole: "*" stands for any text, "?" for one character,
// letters match in either case.
bool titleMatches(std::string_view pattern, std::string_view title);

// Why a finished song went into the "skipped" folder, if it did.
struct SkipReason {
    enum class Kind {
        Kept,         // not skipped
        TooShort,     // shorter than `minimumSeconds`
        TitleMatches, // its title matches `pattern`
        Earlier,      // skipped by an earlier run, for a reason no longer known
    };
    Kind kind = Kind::Kept;
    double minimumSeconds = 0;
    std::string pattern;

    bool skipped() const { return kind != Kind::Kept; }
    bool operator==(const SkipReason&) const = default;

    // The stored form, one line ("short 30", "title Spot Block*"), and back; an unreadable line
    // is Earlier.
    std::string text() const;
    static SkipReason parse(std::string_view text);
};

// Why a finished song is skipped: its title matches a pattern, or it is shorter than the minimum;
// Kept when neither.
SkipReason skipReason(const SkipRules& rules, std::string_view title, double seconds);

} // namespace recorder
