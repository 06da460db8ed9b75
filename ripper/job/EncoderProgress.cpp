/*
 * Finds the newest progress figures in captured encoder output by running a regular expression
 * over the whole text and keeping the last usable match.
 */
#include "ripper/job/EncoderProgress.h"

#include <regex>

namespace ripper {

std::optional<EncoderProgress> lastEncoderProgress(const std::string& text) {
    // Skips three fields between bars after the percentage, then captures the time left, with or
    // without hours.
    static const std::regex report(R"((\d+)/(\d+)\s*\(\s*(\d+)%\)\|[^|\n]*\|[^|\n]*\|[^|\n]*\|\s*(\d+:\d+(?::\d+)?))");
    std::optional<EncoderProgress> last;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), report); it != std::sregex_iterator(); ++it) {
        const auto& m = *it;
        EncoderProgress p;
        try {
            p.framesDone = std::stol(m[1]);
            p.framesTotal = std::stol(m[2]);
            p.percent = std::stoi(m[3]);
        } catch (...) {
            continue; // numbers too large to be lame's
        }
        p.eta = m[4];
        last = p;
    }
    return last;
}

std::optional<int> lastPercentReport(const std::string& text) {
    // The character before the digits must not be a digit, so "1234%" isn't read as 234.
    static const std::regex report(R"((?:^|[^\d])(\d{1,3})% (?:complete|\d))");
    std::optional<int> last;
    // A figure above 100 is passed over and the earlier one stands.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), report); it != std::sregex_iterator(); ++it)
        if (const int percent = std::stoi((*it)[1]); percent <= 100)
            last = percent;
    return last;
}

} // namespace ripper
