#pragma once

#include "recorder/engine/TitleOffset.h"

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
    std::optional<TitleOffsetChoice> titleOffset; // for this run instead of each station's own
};

// What `aircask search` was asked to find.
struct SearchOptions {
    std::string term; // words of the station's name
    std::string country;
    std::string codec;
    std::string tag;
    int limit = 30;
};

// What `aircask schedule` was asked to do.
struct ScheduleOptions {
    enum class Action { List, Add, Remove };
    Action action = Action::List;
    std::string station; // a saved station's name
    std::string timer;   // Add: the timer's stored form ("weekly mon,wed 06:00-09:00")
    int number = 0;      // Remove: the timer's number as "list" shows it; 0: all of the station's
};

// What `aircask wish` was asked to do with the wish list.
struct WishOptions {
    enum class Action { List, Add, Remove };
    Action action = Action::List;
    std::string pattern;
};

// Aircask's command line: no arguments (or Qt's own single-dash options) start the window.
struct AircaskCommand {
    enum class Kind {
        Window,
        Record,
        Watch,
        Listen,
        Stations,
        Search,
        Schedule,
        RunSchedules,
        Wish,
        Version,
        Help,
        Usage
    };
    Kind kind = Kind::Window;
    RecordOptions record; // also watch's and listen's stations and run-schedules' folder and duration
    WishOptions wish;
    SearchOptions search;
    ScheduleOptions schedule;
    std::string topic;   // Help: "", "record", "search", "schedule" or "run-schedules"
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
