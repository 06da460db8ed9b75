#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// A command's options and operands, in order. Options are "--name value", "--name=value" or a
// flag "--name"; "--" ends the options. `problem` says what is wrong with `problemOption`, for
// the usage message.
struct ParsedArguments {
    enum class Problem { None, NeedsValue, TakesNoValue, UnknownOption };
    std::vector<std::pair<std::string, std::string>> options; // name (with its dashes), value
    std::vector<std::string> operands;
    Problem problem = Problem::None;
    std::string problemOption;

    bool has(const std::string& name) const;
    // The last value given for the option.
    std::optional<std::string> value(const std::string& name) const;
};

// `valued` and `flags` name the options the command knows; `aliases` maps short forms ("-h")
// to them.
ParsedArguments parseArguments(const std::vector<std::string>& arguments, const std::set<std::string>& valued,
                               const std::set<std::string>& flags,
                               const std::vector<std::pair<std::string, std::string>>& aliases = {});

// The words both programs answer alike before their own commands: "--version" or "-V", and
// "--help", "-h" or "help [topic]" (the topic goes to `topic`).
enum class CommonWord { None, Version, Help };
CommonWord commonWord(const std::vector<std::string>& arguments, std::string* topic);

// For a command whose `Kind` has Version and Help: sets its kind (and help topic) when the
// arguments start with a common word; whether they did.
template <class Command> bool takeCommonWord(const std::vector<std::string>& arguments, Command& command) {
    switch (commonWord(arguments, &command.topic)) {
    case CommonWord::Version:
        command.kind = Command::Kind::Version;
        return true;
    case CommonWord::Help:
        command.kind = Command::Kind::Help;
        return true;
    case CommonWord::None:
        break;
    }
    return false;
}

// Whether standard output or error is a terminal, and how wide it is (80 when unknown).
bool isTerminal(int fd);
std::size_t terminalWidth(int fd);
// The text cut to `width` terminal columns (UTF-8 aware: counts code points), with "…" when cut.
std::string fitToWidth(const std::string& text, std::size_t width);

} // namespace platform
