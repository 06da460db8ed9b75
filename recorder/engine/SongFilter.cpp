/*
 * Decides whether a finished song is skipped and turns that decision into a one-line text and
 * back. skipReason walks the patterns through titleMatches, then looks at the length; SongWriter
 * stores the result with text() in the folder's reasons file and reads it back with parse().
 * Nothing here keeps state between calls.
 */
#include "recorder/engine/SongFilter.h"

#include "platform/core/Text.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace recorder {
namespace {

// One character's bytes (a byte that begins no valid character counts as one).
std::size_t utf8Length(std::string_view text, std::size_t at) {
    // The floor of one byte keeps the walk in titleMatches advancing.
    return std::max<std::size_t>(1, platform::utf8SequenceLength(text, at));
}

bool sameCharacter(std::string_view a, std::string_view b) {
    // Case is folded for one-byte characters only; longer ones must agree byte for byte.
    if (a.size() == 1 && b.size() == 1)
        return std::tolower(static_cast<unsigned char>(a[0])) == std::tolower(static_cast<unsigned char>(b[0]));
    return a == b;
}

std::string secondsText(double seconds) {
    const double rounded = std::round(seconds * 10) / 10;
    std::string text = std::to_string(rounded);
    // Zeros go only as far back as the point, so 100 becomes "100.000000", "100.", then "100".
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

} // namespace

bool titleMatches(std::string_view pattern, std::string_view title) {
    // The usual wildcard walk: on a mismatch, the last "*" takes one more character.
    std::size_t p = 0, t = 0, starP = std::string_view::npos, starT = 0;
    while (t < title.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            starP = ++p;
            starT = t;
            continue;
        }
        const std::size_t tl = utf8Length(title, t);
        if (p < pattern.size()) {
            const std::size_t pl = utf8Length(pattern, p);
            if ((pattern[p] == '?' && pl == 1) || sameCharacter(pattern.substr(p, pl), title.substr(t, tl))) {
                p += pl;
                t += tl;
                continue;
            }
        }
        if (starP == std::string_view::npos)
            return false;
        // For "*ab" against "aab", the "b" meets the second "a"; the star then takes the first "a"
        // and "ab" matches the rest.
        p = starP;
        starT += utf8Length(title, starT);
        t = starT;
    }
    // The title is used up, and a remaining "*" can stand for nothing: "Jingle*" matches "Jingle".
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

SkipReason skipReason(const SkipRules& rules, std::string_view title, double seconds) {
    // Patterns come first, so a short song with a matching title is recorded under its pattern.
    for (const auto& pattern : rules.titlePatterns)
        if (!pattern.empty() && titleMatches(pattern, title))
            return {SkipReason::Kind::TitleMatches, 0, pattern};
    // A song of exactly the minimum length is kept.
    if (rules.minimumSeconds > 0 && seconds < rules.minimumSeconds)
        return {SkipReason::Kind::TooShort, rules.minimumSeconds, {}};
    return {};
}

std::string SkipReason::text() const {
    switch (kind) {
    case Kind::TooShort:
        return "short " + secondsText(minimumSeconds);
    case Kind::TitleMatches:
        return "title " + pattern;
    case Kind::Earlier:
        return "earlier";
    case Kind::Kept:
        break;
    }
    return {};
}

SkipReason SkipReason::parse(std::string_view text) {
    if (text.rfind("title ", 0) == 0)
        return {Kind::TitleMatches, 0, std::string(text.substr(6))};
    if (text.rfind("short ", 0) == 0) {
        const std::string number(text.substr(6));
        char* end = nullptr;
        const double seconds = std::strtod(number.c_str(), &end);
        // Trailing characters, as in "short 30x", or a value outside the range make it Earlier.
        if (!number.empty() && *end == '\0' && seconds > 0 && seconds <= 3600)
            return {Kind::TooShort, seconds, {}};
    }
    return {Kind::Earlier, 0, {}};
}

} // namespace recorder
