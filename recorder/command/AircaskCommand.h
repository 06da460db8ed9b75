#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

namespace recorder {

// What `aircask record` was asked to do.
struct RecordOptions {
    std::vector<std::string> stations; // addresses or saved stations' names
    std::string folder;                // the folder of the station folders; empty: the download folder
    double forSeconds = 0;             // 0: until SIGINT or SIGTERM
    std::optional<double> windowBefore, windowAfter;
};

// What `aircask search` was asked to find.
struct SearchOptions {
    std::string term; // words of the station's name
    std::string country;
    std::string codec;
    std::string tag;
    int limit = 30;
};

// Aircask's command line: no arguments (or Qt's own single-dash options) start the window.
struct AircaskCommand {
    enum class Kind { Window, Record, Stations, Search, Version, Help, Usage };
    Kind kind = Kind::Window;
    RecordOptions record;
    SearchOptions search;
    std::string topic;   // Help: "", "record" or "search"
    std::string message; // Usage: what is wrong
};

AircaskCommand parseAircaskCommand(const std::vector<std::string>& arguments);

// "90m", "2h", "1h30m", "45s" or a number of seconds; none when it is not a duration above 0.
std::optional<double> parseDuration(const std::string& text);

// Exit statuses: 0 done, 1 a station could not be recorded (or found), 2 bad usage.
constexpr int exitOk = 0, exitFailed = 1, exitUsage = 2;

std::string aircaskHelp(const std::string& topic);

// Runs a command other than Window. Needs a QCoreApplication (the settings), never a display.
int runAircaskCommand(const AircaskCommand& command, std::ostream& out, std::ostream& err);

} // namespace recorder
