/*
 * Sorts a command's arguments into options and operands, answers lookups on the result, and fits
 * text to a terminal's width. Parsing goes once from left to right and stops at the first problem,
 * so what was gathered before it stays in the result. Callers therefore need to look at `problem`
 * before they rely on the options or operands.
 */
#include "platform/core/CommandLine.h"

#include "platform/core/Text.h"

#include <algorithm>
#include <cstdio>

#include <sys/ioctl.h>
#include <unistd.h>

namespace platform {

bool ParsedArguments::has(const std::string& name) const {
    return std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == name; });
}

std::optional<std::string> ParsedArguments::value(const std::string& name) const {
    // Searching from the end lets a repeated option override its earlier uses.
    for (auto it = options.rbegin(); it != options.rend(); ++it)
        if (it->first == name)
            return it->second;
    return std::nullopt;
}

CommonWord commonWord(const std::vector<std::string>& arguments, std::string* topic) {
    if (arguments.empty())
        return CommonWord::None;
    const std::string& first = arguments.front();
    if (first == "--version" || first == "-V")
        return CommonWord::Version;
    if (first == "--help" || first == "-h" || first == "help") {
        // `topic` is written only when a word follows, so without one the caller's text stays as
        // it was.
        if (arguments.size() > 1)
            *topic = arguments[1];
        return CommonWord::Help;
    }
    return CommonWord::None;
}

ParsedArguments parseArguments(const std::vector<std::string>& arguments, const std::set<std::string>& valued,
                               const std::set<std::string>& flags,
                               const std::vector<std::pair<std::string, std::string>>& aliases) {
    ParsedArguments parsed;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string argument = arguments[i];
        // A lone "-" is shorter than two characters and so counts as an operand, as does
        // everything after "--".
        if (optionsEnded || argument.size() < 2 || argument[0] != '-') {
            parsed.operands.push_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        std::optional<std::string> inlineValue;
        // Only arguments with two dashes are split at "=", and at the first one: "--set=a=b" gives
        // "--set" and "a=b". The split comes before the aliases and the lookups, which need the
        // bare name.
        if (const auto equals = argument.find('='); argument.rfind("--", 0) == 0 && equals != std::string::npos) {
            inlineValue = argument.substr(equals + 1);
            argument.resize(equals);
        }
        for (const auto& [alias, name] : aliases)
            if (argument == alias)
                argument = name;
        if (valued.count(argument)) {
            if (!inlineValue && i + 1 >= arguments.size()) {
                parsed.problem = ParsedArguments::Problem::NeedsValue;
                parsed.problemOption = argument;
                return parsed;
            }
            // Without an inline value the next argument is taken whatever it looks like, even with
            // a leading dash, and `++i` keeps it from being parsed again. "--name=" counts as
            // giving an empty value.
            parsed.options.emplace_back(argument, inlineValue ? *inlineValue : arguments[++i]);
        } else if (flags.count(argument)) {
            if (inlineValue) {
                parsed.problem = ParsedArguments::Problem::TakesNoValue;
                parsed.problemOption = argument;
                return parsed;
            }
            parsed.options.emplace_back(argument, "");
        } else {
            parsed.problem = ParsedArguments::Problem::UnknownOption;
            parsed.problemOption = argument;
            return parsed;
        }
    }
    return parsed;
}

bool isTerminal(int fd) { return ::isatty(fd) == 1; }

std::size_t terminalWidth(int fd) {
    winsize size{};
    // A terminal may report 0 columns; that is treated like a failed call.
    if (::ioctl(fd, TIOCGWINSZ, &size) == 0 && size.ws_col > 0)
        return size.ws_col;
    return 80;
}

std::string fitToWidth(const std::string& text, std::size_t width) {
    std::size_t columns = 0, at = 0;
    while (at < text.size()) {
        // A length of at least 1 keeps the loop moving when no valid sequence starts here.
        const std::size_t length = std::max<std::size_t>(1, utf8SequenceLength(text, at));
        // The last column is kept for the "…" only if more text follows: at width 4 "abcdef"
        // becomes "abc…", while "abcd" stays whole.
        if (columns + 1 == width && at + length < text.size())
            return text.substr(0, at) + "\u2026";
        at += length;
        ++columns;
    }
    return text;
}

} // namespace platform
