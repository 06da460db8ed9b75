/*
 * Turns the words after "aircask" into a command and then carries it out. parseAircaskCommand
 * checks the words and prints nothing: a mistake comes back as a Usage command with its message,
 * so callers handle a single result type. runAircaskCommand answers help, version and usage
 * mistakes at once, and opens the settings just for the commands that need them. The commands that
 * record first resolve their stations to ids in a StationList, then check the folder, and then
 * hand the list to a recorder or listener. Results go to `out`, problems to `err`, and the return
 * value is the exit status.
 */
#include "recorder/command/AircaskCommand.h"

#include "platform/app/CommandWords.h"
#include "platform/app/UserDefaults.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/core/Version.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/Schedule.h"
#include "recorder/app/StationList.h"
#include "recorder/command/StationListener.h"
#include "recorder/command/StationRecorder.h"
#include "recorder/words/StationWords.h"

#include <QDir>
#include <QLocale>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>

namespace recorder {
namespace {

// The options that take a value, per command; readWords passes the command's set to the argument
// parser. An option belongs both here and in the branch of parseAircaskCommand that reads it.
const std::set<std::string> recordValued = {"--folder", "--for", "--window-before", "--window-after", "--title-offset"};
// Shared by each command that goes through readWords, not by record alone.
const std::set<std::string> recordFlags = {"--help"};
const std::set<std::string> searchValued = {"--country", "--codec", "--tag", "--limit"};
const std::set<std::string> scheduleValued = {"--once", "--weekly", "--start", "--end"};
// Used by watch and listen as well, which take the same two options.
const std::set<std::string> runSchedulesValued = {"--folder", "--for"};
const std::set<std::string> noneValued = {};

// The command line's words, in the user's language.
class AircaskCommandWords {
    Q_DECLARE_TR_FUNCTIONS(AircaskCommandWords)
};

using platform::said;
QString text(const std::string& s) { return QString::fromStdString(s); }

// Wraps a message, already in the user's language, as a command that runAircaskCommand reports on
// the error stream. Options read so far are dropped with the command they were being read into.
AircaskCommand usage(std::string message) {
    AircaskCommand command;
    command.kind = AircaskCommand::Kind::Usage;
    command.message = std::move(message);
    return command;
}

// Reads the seconds of a cut window, from 0 to Stream::maxCutWindow. None for anything else; the
// caller words the error.
std::optional<double> parseSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double seconds = std::stod(text, &used);
        // stod stops at the first character it cannot use, so `used` tells "5" from "5s", which is
        // refused. It also reads "nan" and "inf", hence the isfinite test. Words without a number,
        // or with one too large for a double, throw and end up as none too.
        if (used == text.size() && std::isfinite(seconds) && seconds >= 0 && seconds <= Stream::maxCutWindow)
            return seconds;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

// The unsigned char parameter matters: tolower is undefined for negative values, which the bytes
// of UTF-8 names are where char is signed.
std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

// A command's words after its name: none when they are read, else the command to answer at once
// (its help, or what is wrong).
std::optional<AircaskCommand> readWords(const std::vector<std::string>& arguments, const std::string& topic,
                                        const std::set<std::string>& valued, platform::ParsedArguments& parsed) {
    // Skips the command's own name, so `arguments` must not be empty; parseAircaskCommand has made
    // sure of that before any command is looked at.
    parsed = platform::parseArguments({arguments.begin() + 1, arguments.end()}, valued, recordFlags,
                                      {{"-h", "--help"}, {"-o", "--folder"}});
    // Checked before --help, so a command line with both a wrong option and --help is answered
    // with what is wrong.
    if (parsed.problem != platform::ParsedArguments::Problem::None)
        return usage(said(platform::CommandWords::argumentProblem(parsed)));
    if (parsed.has("--help")) {
        AircaskCommand help;
        help.kind = AircaskCommand::Kind::Help;
        help.topic = topic;
        return help;
    }
    return std::nullopt;
}

} // namespace

// Adds up amounts with a unit letter: "1h30m" is 1 * 3600 + 30 * 60 = 5400 seconds, "1.5h" is 5400
// too. A number on its own counts as seconds, so "90" is 90. Units may come in any order and may
// repeat. None when the text is not such a duration or the sum is not above zero.
std::optional<double> parseDuration(const std::string& text) {
    double total = 0;
    std::size_t at = 0;
    if (text.empty())
        return std::nullopt;
    while (at < text.size()) {
        std::size_t used = 0;
        double amount = 0;
        // stod would also take a sign, leading blanks, "inf" or "nan"; asking for a digit first
        // keeps these out at the start of each amount.
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        try {
            // `used` counts from `at`, not from the start of the text, because stod sees only the
            // rest. In "1h30m" the second round starts at 2 and reads two characters, which leaves
            // `at` on the "m".
            amount = std::stod(text.substr(at), &used);
        } catch (const std::exception&) {
            return std::nullopt;
        }
        at += used;
        double unit = 1;
        if (at < text.size()) {
            switch (text[at]) {
            case 's':
                unit = 1;
                break;
            case 'm':
                unit = 60;
                break;
            case 'h':
                unit = 3600;
                break;
            case 'd':
                unit = 86400;
                break;
            default:
                return std::nullopt;
            }
            // Steps over the unit letter, so that the next round starts at a digit or the loop
            // ends.
            ++at;
        } else if (total > 0) {
            return std::nullopt; // "1h30" is not a duration
        }
        total += amount * unit;
    }
    // Zero is refused because StationRecorder::run takes 0 seconds as "until a signal": "--for 0m"
    // would otherwise record without a limit. The sum can also overflow to infinity, as with a
    // huge number of days.
    if (!std::isfinite(total) || total <= 0)
        return std::nullopt;
    return total;
}

namespace {

// --folder and --for, as record and run-schedules take them; what is wrong, if anything.
std::optional<std::string> readFolderAndDuration(const platform::ParsedArguments& parsed, RecordOptions& options) {
    // An empty value is refused because QDir takes an empty path as the current folder, which
    // would record there unasked. A relative folder is made absolute now, against the folder the
    // command was started in.
    if (const auto folder = parsed.value("--folder")) {
        if (folder->empty())
            return said(AircaskCommandWords::tr("The option --folder needs a folder"));
        options.folder = QDir(QString::fromStdString(*folder)).absolutePath().toStdString();
    }
    if (const auto duration = parsed.value("--for")) {
        const auto seconds = parseDuration(*duration);
        if (!seconds)
            return said(
                AircaskCommandWords::tr("The option --for takes a duration such as 90m, 2h or 1h30m, not \"%1\"")
                    .arg(text(*duration)));
        options.forSeconds = *seconds;
    }
    return std::nullopt;
}

} // namespace

// Reads the whole command line without opening the settings. In each branch `kind` is set after
// the checks have passed, so a command of that kind carries checked options. What depends on the
// saved stations, such as whether a name or a timer number exists, is left to runAircaskCommand.
AircaskCommand parseAircaskCommand(const std::vector<std::string>& arguments) {
    AircaskCommand command;
    // The order matters: the empty test comes first, which also makes front() below valid. Without
    // arguments the command goes back as it was constructed.
    if (arguments.empty() || platform::takeCommonWord(arguments, command))
        return command;
    const std::string& first = arguments.front();
    if (first == "stations") {
        if (arguments.size() > 1)
            return usage(said(AircaskCommandWords::tr("\"aircask stations\" takes no arguments")));
        command.kind = AircaskCommand::Kind::Stations;
        return command;
    }
    if (first == "record") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "record", recordValued, parsed))
            return *answer;
        // A reference into the command that is returned, so the checks below write straight into
        // it.
        RecordOptions& options = command.record;
        options.stations = parsed.operands;
        if (options.stations.empty())
            return usage(said(AircaskCommandWords::tr("Name at least one station or address to record")));
        if (const auto problem = readFolderAndDuration(parsed, options))
            return usage(*problem);
        // Handles both window options in one pass: each name is paired with a pointer to the
        // optional it fills. An option that is not given leaves its optional empty, and
        // runAircaskCommand then falls back to the settings for that side.
        for (const auto& [option, target] :
             {std::pair{"--window-before", &options.windowBefore}, std::pair{"--window-after", &options.windowAfter}})
            if (const auto value = parsed.value(option)) {
                *target = parseSeconds(*value);
                if (!*target)
                    return usage(said(AircaskCommandWords::tr("The option %1 takes seconds from 0 to 30, not \"%2\"")
                                          .arg(QString::fromLatin1(option), text(*value))));
            }
        // Here too the optional stays empty when the option is missing, and the list's own title
        // offset is then left alone.
        if (const auto offset = parsed.value("--title-offset")) {
            options.titleOffset = parseTitleOffset(*offset);
            if (!options.titleOffset)
                return usage(
                    said(AircaskCommandWords::tr(
                             "The option --title-offset takes auto, off or seconds from -120 to 120, not \"%1\"")
                             .arg(text(*offset))));
        }
        command.kind = AircaskCommand::Kind::Record;
        return command;
    }
    if (first == "search") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "search", searchValued, parsed))
            return *answer;
        SearchOptions& options = command.search;
        // Joins the words with one blank, so that quotes are not needed: aircask search smooth
        // jazz looks for "smooth jazz".
        for (const auto& word : parsed.operands)
            options.term += (options.term.empty() ? "" : " ") + word;
        options.tag = parsed.value("--tag").value_or("");
        // A tag alone is enough to search by; without a name and a tag there is nothing to look
        // for.
        if (options.term.empty() && options.tag.empty())
            return usage(said(AircaskCommandWords::tr("Name the station to search for (aircask search jazz)")));
        // An empty value is the same as leaving the option out: no country is asked for. Otherwise
        // two ASCII letters are required, in either case, and "de" goes on as "DE".
        options.country = parsed.value("--country").value_or("");
        if (!options.country.empty() &&
            (options.country.size() != 2 || !std::isalpha(static_cast<unsigned char>(options.country[0])) ||
             !std::isalpha(static_cast<unsigned char>(options.country[1]))))
            return usage(said(AircaskCommandWords::tr(
                                  "The option --country takes a two-letter country code such as DE or GB, not \"%1\"")
                                  .arg(text(options.country))));
        for (auto& c : options.country)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // Lowered for the comparison and raised again below for the query, so "Mp3" is matched as
        // "mp3" and sent as "MP3". An error message shows the lowered form.
        options.codec = lower(parsed.value("--codec").value_or(""));
        if (!options.codec.empty() && options.codec != "mp3" && options.codec != "aac" && options.codec != "ogg")
            return usage(said(AircaskCommandWords::tr("The option --codec takes mp3, aac or ogg, not \"%1\"")
                                  .arg(text(options.codec))));
        for (auto& c : options.codec)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const auto limit = parsed.value("--limit")) {
            char* end = nullptr;
            // strtol stops at the first character that is no digit, so anything left at `end`, as
            // in "20x", is refused. A number too large for a long comes back as the largest or
            // smallest long and fails the range test, which also makes the cast to int below
            // lossless.
            const long value = std::strtol(limit->c_str(), &end, 10);
            if (limit->empty() || *end || value < 1 || value > 500)
                return usage(said(AircaskCommandWords::tr("The option --limit takes a number from 1 to 500, not \"%1\"")
                                      .arg(text(*limit))));
            options.limit = static_cast<int>(value);
        }
        command.kind = AircaskCommand::Kind::Search;
        return command;
    }
    if (first == "schedule") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "schedule", scheduleValued, parsed))
            return *answer;
        ScheduleOptions& options = command.schedule;
        const auto& words = parsed.operands;
        // "aircask schedule" alone lists the timers.
        const std::string action = words.empty() ? "list" : words[0];
        if (action == "list") {
            if (words.size() > 1)
                return usage(said(AircaskCommandWords::tr("\"aircask schedule list\" takes no station")));
            options.action = ScheduleOptions::Action::List;
        } else if (action == "add") {
            if (words.size() != 2)
                return usage(said(
                    AircaskCommandWords::tr("Name one saved station: aircask schedule add STATION --weekly mon,fri "
                                            "--start 06:00 --end 09:00")));
            options.action = ScheduleOptions::Action::Add;
            options.station = words[1];
            const auto once = parsed.value("--once");
            const auto weekly = parsed.value("--weekly");
            const auto start = parsed.value("--start");
            const auto end = parsed.value("--end");
            // Equal means both or neither was given; a timer needs exactly one of them.
            if (once.has_value() == weekly.has_value())
                return usage(said(AircaskCommandWords::tr(
                    "Give the timer either --once DATE (2026-12-24) or --weekly DAYS (mon,wed or weekdays)")));
            if (!start || !end)
                return usage(said(AircaskCommandWords::tr("Give the timer its --start and --end times (06:00)")));
            // Puts the options into the timer's text form, such as "weekly mon,fri 06:00-09:00",
            // so that ScheduleTimer::parse alone decides what is valid. This local hides the
            // function text() for the rest of the block, which is why the message below calls
            // QString::fromStdString.
            const std::string text = (once ? "once " + *once : "weekly " + *weekly) + " " + *start + "-" + *end;
            const auto timer = ScheduleTimer::parse(text);
            if (!timer)
                return usage(
                    said(AircaskCommandWords::tr("\"%1 %2 to %3\" is no timer: dates are written 2026-12-24, days "
                                                 "mon,tue,... (or weekdays, weekend, daily), times 06:00, and the end "
                                                 "differs from the start")
                             .arg(QString::fromStdString(once ? *once : *weekly), QString::fromStdString(*start),
                                  QString::fromStdString(*end))));
            // Kept in the timer's own wording rather than the user's. manageSchedule parses it
            // again and uses the result unchecked, so text() has to yield what parse() reads.
            options.timer = timer->text();
        } else if (action == "remove") {
            if (words.size() < 2 || words.size() > 3)
                return usage(said(AircaskCommandWords::tr(
                    "Name the station, and the timer's number or \"all\": aircask schedule remove STATION 1")));
            options.action = ScheduleOptions::Action::Remove;
            options.station = words[1];
            // Without a third word this is empty and refused below: removing every timer has to be
            // asked for with "all".
            const std::string which = words.size() == 3 ? words[2] : "";
            // For "all" the number is left untouched; manageSchedule takes 0 as all timers. Other
            // words must be a number from 1 to 1000, and whether the station has that many timers
            // is checked there.
            if (which != "all") {
                char* stop = nullptr;
                const long number = std::strtol(which.c_str(), &stop, 10);
                if (which.empty() || *stop || number < 1 || number > 1000)
                    return usage(said(AircaskCommandWords::tr(
                        "Name the timer to remove by its number in \"aircask schedule list\", or \"all\"")));
                options.number = static_cast<int>(number);
            }
        } else {
            return usage(said(AircaskCommandWords::tr("\"aircask schedule\" takes list, add or remove, not \"%1\"")
                                  .arg(text(action))));
        }
        // Refuses a timer's times with list and remove instead of ignoring them: "remove STATION
        // --start 06:00" might be meant to pick a timer by its time, which remove does not do.
        if (options.action != ScheduleOptions::Action::Add &&
            (parsed.value("--once") || parsed.value("--weekly") || parsed.value("--start") || parsed.value("--end")))
            return usage(said(AircaskCommandWords::tr("Only \"aircask schedule add\" takes a timer's times")));
        command.kind = AircaskCommand::Kind::Schedule;
        return command;
    }
    if (first == "watch") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "watch", runSchedulesValued, parsed))
            return *answer;
        // watch, listen and run-schedules fill the same RecordOptions as record, so
        // runAircaskCommand can treat them alike. They do not list the cut window and title offset
        // options among those they take.
        command.record.stations = parsed.operands;
        if (command.record.stations.empty())
            return usage(said(AircaskCommandWords::tr("Name at least one station or address to watch")));
        if (const auto problem = readFolderAndDuration(parsed, command.record))
            return usage(*problem);
        command.kind = AircaskCommand::Kind::Watch;
        return command;
    }
    if (first == "listen") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "listen", runSchedulesValued, parsed))
            return *answer;
        command.record.stations = parsed.operands;
        // Exactly one, because runAircaskCommand hands the listener just the first id.
        if (command.record.stations.size() != 1)
            return usage(said(AircaskCommandWords::tr("Name one station or address to listen to")));
        if (const auto problem = readFolderAndDuration(parsed, command.record))
            return usage(*problem);
        command.kind = AircaskCommand::Kind::Listen;
        return command;
    }
    if (first == "wish") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "wish", noneValued, parsed))
            return *answer;
        const auto& words = parsed.operands;
        // As with schedule, the word alone means list.
        const std::string action = words.empty() ? "list" : words[0];
        WishOptions& options = command.wish;
        if (action == "list" && words.size() <= 1) {
            options.action = WishOptions::Action::List;
        } else if ((action == "add" || action == "remove") && words.size() == 2 && !words[1].empty()) {
            options.action = action == "add" ? WishOptions::Action::Add : WishOptions::Action::Remove;
            options.pattern = words[1];
        } else if (action == "add" || action == "remove") {
            return usage(
                said(AircaskCommandWords::tr("Give one pattern: aircask wish %1 \"Artist - *\"").arg(text(action))));
        } else {
            return usage(said(
                AircaskCommandWords::tr("\"aircask wish\" takes list, add or remove, not \"%1\"").arg(text(action))));
        }
        command.kind = AircaskCommand::Kind::Wish;
        return command;
    }
    if (first == "run-schedules") {
        platform::ParsedArguments parsed;
        if (auto answer = readWords(arguments, "run-schedules", runSchedulesValued, parsed))
            return *answer;
        // The stations come from the saved timers, so a name here is refused rather than passed
        // over in silence.
        if (!parsed.operands.empty())
            return usage(said(AircaskCommandWords::tr(
                "\"aircask run-schedules\" records the stations' timers and takes no station")));
        if (const auto problem = readFolderAndDuration(parsed, command.record))
            return usage(*problem);
        command.kind = AircaskCommand::Kind::RunSchedules;
        return command;
    }
    // Qt's own options (-platform, -style, ...) go to the window.
    if (first.size() > 1 && first[0] == '-' && first[1] != '-')
        return command;
    // Also reached by "-" alone, by an empty word and by words with two dashes that nothing above
    // took.
    return usage(said(AircaskCommandWords::tr("Unknown command \"%1\"").arg(text(first))));
}

namespace {

// A saved station by its name, as written or else in any case; its row, or -1 with the reason.
int savedStation(const StationList& list, const std::string& name, std::string* problem) {
    // Two passes, so that the exact spelling wins wherever it stands: with "Jazz FM" before "JAZZ
    // FM" in the list, asking for "JAZZ FM" finds the second. Among equal names the first row is
    // taken. `problem` is written without a test and must point to a string.
    for (int row = 0; row < list.count(); ++row)
        if (list.station(row).name == name)
            return row;
    for (int row = 0; row < list.count(); ++row)
        if (lower(list.station(row).name) == lower(name))
            return row;
    *problem = said(
        AircaskCommandWords::tr("No saved station is named \"%1\" (\"aircask stations\" lists them)").arg(text(name)));
    return -1;
}

// A saved station by its address or name, else a new one (not saved) for the address or
// directory id; its id, or "" with the reason.
std::string stationFor(const std::string& argument, StationList& list, const RecorderSettings& settings,
                       std::string* problem) {
    // Tried first, before addresses and names. This is the one kind of argument that makes
    // stationFor ask the directory, so it can also fail for reasons the user did not cause;
    // runAircaskCommand picks the exit status by that.
    if (StationDirectory::isStationId(argument)) {
        // The directory counts the click and answers the station's address, as it asks of clients.
        const auto answer = settings.stationDirectory().click(lower(argument));
        if (answer.problem) {
            *problem = StationWords::directoryProblem(answer.problem).toStdString();
            return {};
        }
        // A station already in the list is used as it is saved, matched by its directory id,
        // rather than added a second time. Taking front() relies on click() giving a station
        // whenever it reports no problem.
        const Station found = stationToSave(answer.stations.front());
        for (int row = 0; row < list.count(); ++row)
            if (list.station(row).directoryId == found.directoryId)
                return list.station(row).id;
        return list.addUnsaved(found);
    }
    const bool isAddress = lower(argument).rfind("http://", 0) == 0 || lower(argument).rfind("https://", 0) == 0;
    if (!isAddress) {
        // Anything else must be the name of a saved station, since a name alone gives no address
        // to make a new one from.
        const int row = savedStation(list, argument, problem);
        return row < 0 ? std::string() : list.station(row).id;
    }
    // Compared exactly, upper and lower case included, with each address the station holds, so a
    // saved station is found by its playlist as well as by its stream.
    for (int row = 0; row < list.count(); ++row) {
        const Station& station = list.station(row);
        if (station.address == argument || station.playlistAddress == argument || station.streamAddress == argument)
            return station.id;
    }
    // The "%20" in the message is handed in as an argument because Qt would read it as a place
    // marker if it stood in the text. Filling both markers in one call also keeps a "%2" inside
    // the user's address from being replaced.
    if (!platform::isSendableAddress(argument) || !platform::Url::parse(argument)) {
        *problem = said(AircaskCommandWords::tr("\"%1\" cannot be a station's address (write a blank as %2)")
                            .arg(text(argument), "%20"));
        return {};
    }
    // A stream or a playlist: what the address answers decides.
    Station station;
    station.address = argument;
    return list.addUnsaved(station);
}

// Names are padded by the characters they show, not their bytes.
std::size_t shownLength(const std::string& text) {
    // Counts the bytes that begin a UTF-8 character and skips the continuation bytes, which have
    // the form 10xxxxxx. "Köln" has five bytes and counts as 4.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

// Rows of cells in columns two blanks apart.
void printColumns(const std::vector<std::vector<std::string>>& rows, std::ostream& out) {
    // First pass: the widest cell of each column. Rows may differ in length, as in listStations,
    // where just some have a recording cell, so the widths grow with the longest row.
    std::vector<std::size_t> widths;
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()), 0);
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], shownLength(row[column]));
    }
    for (const auto& row : rows) {
        std::string line;
        // Fills each cell but the row's last to the column's width plus two: in a column 7 wide,
        // "Jazz" gets 7 + 2 - 4 = 5 blanks. The subtraction cannot wrap, as no cell is wider than
        // the width taken from it above.
        for (std::size_t column = 0; column < row.size(); ++column)
            line +=
                row[column] + (column + 1 < row.size() ? std::string(widths[column] + 2 - shownLength(row[column]), ' ')
                                                       : std::string());
        // An empty last cell, such as that of a station without tags, would leave the padding of
        // the cell before it at the end of the line.
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << "\n";
    }
}

int listStations(RecorderSettings& settings, std::ostream& out) {
    StationList list(settings, "aircask stations"); // data: the program, as other instances name it
    list.load();
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < list.count(); ++row) {
        const Station& station = list.station(row);
        std::vector<std::string> columns{
            station.name.empty() ? said(AircaskCommandWords::tr("(unnamed)")) : station.name, station.givenAddress()};
        columns.push_back(StationWords::titleTiming(station).toStdString());
        // Added just to rows whose station another program is recording, so these rows have one
        // cell more. The pid is left out when it is not above zero.
        if (const auto holder = list.recordedElsewhere(row))
            columns.push_back(said(
                holder->pid > 0
                    ? AircaskCommandWords::tr("(recording: %1, pid %2)").arg(text(holder->program)).arg(holder->pid)
                    : AircaskCommandWords::tr("(recording: %1)").arg(text(holder->program))));
        rows.push_back(std::move(columns));
    }
    printColumns(rows, out);
    return exitOk;
}

// One line per station found: its id, name, country, format, whether it can be recorded and its
// tags, in columns.
int searchStations(const RecorderSettings& settings, const SearchOptions& options, std::ostream& out,
                   std::ostream& err) {
    DirectoryQuery query;
    query.name = options.term;
    query.tag = options.tag;
    query.countryCode = options.country;
    query.codec = options.codec;
    query.limit = options.limit;
    const auto answer = settings.stationDirectory().search(query);
    if (answer.problem) {
        err << "aircask: " << StationWords::directoryProblem(answer.problem).toStdString() << "\n";
        return exitFailed;
    }
    // Finding nothing is told on the error stream and counts as a failure, so a script can tell it
    // from a search with results.
    if (answer.stations.empty()) {
        err << "aircask: "
            << said(AircaskCommandWords::tr("No station in the directory matches \"%1\"")
                        .arg(text(options.term.empty() ? options.tag : options.term)))
            << "\n";
        return exitFailed;
    }
    std::vector<std::vector<std::string>> rows;
    for (const auto& station : answer.stations) {
        std::string tags = station.tags;
        // Turns "jazz,blues" into "jazz, blues". Stepping on by two passes the comma just written;
        // a smaller start would find the same comma again without end.
        for (std::size_t at = 0; (at = tags.find(',', at)) != std::string::npos; at += 2)
            tags.replace(at, 1, ", ");
        // The id comes first because record, watch and listen accept a directory id in place of a
        // name or address.
        rows.push_back({station.uuid, station.name, station.countryCode.empty() ? "--" : station.countryCode,
                        station.formatText(), said(StationWords::recordability(recordability(station), true)), tags});
    }
    printColumns(rows, out);
    return exitOk;
}

int manageSchedule(RecorderSettings& settings, const ScheduleOptions& options, std::ostream& out, std::ostream& err) {
    if (options.action == ScheduleOptions::Action::List) {
        // Taken once, so that all rows are judged by the same moment.
        const QDateTime now = QDateTime::currentDateTime();
        std::vector<std::vector<std::string>> rows;
        for (const auto& station : settings.stations()) {
            // Starts again for each station and counts from 1: it is the number "schedule remove"
            // expects. Removing a timer moves the later ones of that station down by one.
            int number = 0;
            for (const auto& timer : station.timers) {
                // No next occurrence means the timer is over. One that has already started is
                // under way, so its end is shown instead of its start.
                const auto next = timer.nextOccurrence(now);
                const QLocale locale;
                const QString when =
                    !next ? AircaskCommandWords::tr("has run")
                    : next->start <= now
                        ? AircaskCommandWords::tr("recording until %1")
                              .arg(locale.toString(next->end, QLocale::ShortFormat))
                        : AircaskCommandWords::tr("next %1").arg(locale.toString(next->start, QLocale::ShortFormat));
                rows.push_back({station.name.empty() ? said(AircaskCommandWords::tr("(unnamed)")) : station.name,
                                std::to_string(++number), timer.text(), said(when)});
            }
        }
        if (rows.empty()) {
            out << said(AircaskCommandWords::tr("No station has a timer (aircask schedule add sets one).")) << "\n";
            return exitOk;
        }
        printColumns(rows, out);
        return exitOk;
    }
    // Stored through the station list, which keeps what a window stored meanwhile.
    StationList list(settings, "aircask schedule"); // data: the program, as other instances name it
    list.load();
    std::string problem;
    const int row = savedStation(list, options.station, &problem);
    if (row < 0) {
        err << "aircask: " << problem << "\n";
        return exitUsage;
    }
    // A copy: `timers` refers into it, and nothing reaches the list until update() below. The
    // early return for a wrong number therefore leaves the stored timers as they were.
    Station station = list.station(row);
    auto& timers = station.timers;
    if (options.action == ScheduleOptions::Action::Add) {
        timers.push_back(*ScheduleTimer::parse(options.timer));
    } else if (options.number == 0) {
        timers.clear();
    } else if (options.number > static_cast<int>(timers.size())) {
        err << "aircask: "
            << said(AircaskCommandWords::tr("\"%1\" has %n timer(s), no number %2", nullptr,
                                            static_cast<int>(timers.size()))
                        .arg(text(options.station))
                        .arg(options.number))
            << "\n";
        return exitUsage;
    } else {
        // The user's number counts from 1, the vector from 0. The parser has refused numbers below
        // 1 and the branch above those past the end, so the iterator is valid.
        timers.erase(timers.begin() + options.number - 1);
    }
    list.update(station);
    // After an add the last timer is the one just appended, and it is repeated in words so the
    // user can check it. A removal prints nothing.
    if (options.action == ScheduleOptions::Action::Add)
        out << (station.name.empty() ? options.station : station.name) << ": "
            << said(StationWords::timer(timers.back())) << "\n";
    return exitOk;
}

// The folder to record into: the option's, else the settings'; "" (with the reason told) when it
// cannot be used.
std::string recordingFolder(const RecorderSettings& settings, const RecordOptions& options, std::ostream& err) {
    const std::string folder = options.folder.empty() ? settings.downloadPath().toStdString() : options.folder;
    // Tried before any recording starts, so a folder that cannot be written to is reported at once
    // and not with the first song.
    if (const auto error = platform::makeWritableFolder(folder)) {
        err << "aircask: "
            << said(AircaskCommandWords::tr("Cannot record into the folder %1 (%2)")
                        .arg(text(folder), text(error.message())))
            << "\n";
        return {};
    }
    return folder;
}

int runSchedules(RecorderSettings& settings, const RecordOptions& options, std::ostream& out, std::ostream& err) {
    const std::string folder = recordingFolder(settings, options, err);
    // The reason has been printed by recordingFolder already; the callers only turn the empty
    // string into an exit status.
    if (folder.empty())
        return exitFailed;
    StationList list(settings, "aircask run-schedules"); // data: the program, as other instances name it
    list.load();
    list.setDownloadFolder(folder);
    return StationRecorder(list).runSchedules(options.forSeconds, out, err);
}

} // namespace

namespace {

// Lists, adds or removes wish-list patterns; adding one that is there, or removing one that is
// not, says so.
int manageWishes(RecorderSettings& settings, const WishOptions& options, std::ostream& out, std::ostream& err) {
    // Works on a copy of the wish list; setWishList at the end stores it. `found` points into this
    // copy and compares patterns exactly, so another case is another pattern.
    WishList wishes = settings.wishList();
    auto& patterns = wishes.patterns;
    const auto found = std::find(patterns.begin(), patterns.end(), options.pattern);
    switch (options.action) {
    case WishOptions::Action::List:
        if (patterns.empty())
            out << said(AircaskCommandWords::tr("The wish list is empty (aircask wish add \"Artist - *\" adds to it)."))
                << "\n";
        for (const auto& pattern : patterns)
            out << pattern << "\n";
        return exitOk;
    case WishOptions::Action::Add:
        if (found != patterns.end()) {
            // A pattern that is already there leaves things as the user wanted, so this succeeds,
            // while removing one that is missing counts as a usage error.
            out << said(AircaskCommandWords::tr("\"%1\" is on the wish list already.").arg(text(options.pattern)))
                << "\n";
            return exitOk;
        }
        patterns.push_back(options.pattern);
        break;
    case WishOptions::Action::Remove:
        if (found == patterns.end()) {
            err << "aircask: "
                << said(AircaskCommandWords::tr("\"%1\" is not on the wish list").arg(text(options.pattern))) << "\n";
            return exitUsage;
        }
        patterns.erase(found);
        break;
    }
    // Reached only after a change: the list action and both cases without a change return above,
    // so they store nothing.
    settings.setWishList(wishes);
    return exitOk;
}

} // namespace

// Expects a command from parseAircaskCommand and relies on its checks: at least one station for
// record and watch, exactly one for listen, and a timer text that parses.
int runAircaskCommand(const AircaskCommand& command, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
    // Opening a window is not done here, so a command of this kind has to be handled before this
    // is called.
    case AircaskCommand::Kind::Window:
        return exitUsage;
    case AircaskCommand::Kind::Usage:
        return platform::answerUsageError(err, "aircask", command.message);
    case AircaskCommand::Kind::Version:
        out << "aircask " << platform::aircaskVersion << "\n";
        return exitOk;
    case AircaskCommand::Kind::Help: {
        // Each command's own help, else the one of record.
        const bool own = command.topic == "search" || command.topic == "schedule" || command.topic == "run-schedules" ||
                         command.topic == "watch" || command.topic == "wish" || command.topic == "listen";
        return platform::answerHelp(out, err, "aircask", command.topic, own ? command.topic : "record",
                                    aircaskHelp(command.topic));
    }
    // Named one by one rather than under a default, so that a compiler can warn when a new kind is
    // missing here. These go on to the settings below.
    case AircaskCommand::Kind::Stations:
    case AircaskCommand::Kind::Search:
    case AircaskCommand::Kind::Schedule:
    case AircaskCommand::Kind::RunSchedules:
    case AircaskCommand::Kind::Record:
    case AircaskCommand::Kind::Watch:
    case AircaskCommand::Kind::Listen:
    case AircaskCommand::Kind::Wish:
        break;
    }
    // The variable only has to exist; its value is not looked at.
    platform::setLogEnabled(std::getenv("AIRCASK_LOG") != nullptr);
    // Declared before the settings built on it, and so destroyed after them. Damaged defaults are
    // reported, but the command still runs.
    platform::UserDefaults defaults;
    if (defaults.wasDamaged())
        err << "aircask: " << defaults.damageNotice().toStdString() << "\n";
    RecorderSettings settings(defaults);
    // Comes before the first setting is read by any of the commands below.
    settings.registerDefaults();
    if (command.kind == AircaskCommand::Kind::Stations)
        return listStations(settings, out);
    if (command.kind == AircaskCommand::Kind::Search)
        return searchStations(settings, command.search, out, err);
    if (command.kind == AircaskCommand::Kind::Schedule)
        return manageSchedule(settings, command.schedule, out, err);
    if (command.kind == AircaskCommand::Kind::RunSchedules)
        return runSchedules(settings, command.record, out, err);
    if (command.kind == AircaskCommand::Kind::Wish)
        return manageWishes(settings, command.wish, out, err);

    // From here on the command is record, watch or listen; the others have returned.
    const RecordOptions& options = command.record;
    const bool watching = command.kind == AircaskCommand::Kind::Watch;
    const bool listening = command.kind == AircaskCommand::Kind::Listen;
    // data: the program, as other instances name it
    StationList list(settings, watching ? "aircask watch" : listening ? "aircask listen" : "aircask record");
    list.load();
    std::vector<std::string> ids;
    // Every argument is resolved before anything records, so one wrong name among several stops
    // the command with nothing started.
    for (const auto& argument : options.stations) {
        std::string problem;
        const std::string id = stationFor(argument, list, settings, &problem);
        if (id.empty()) {
            err << "aircask: " << problem << "\n";
            // A directory id that cannot be resolved is a failure of the lookup; a name or address
            // that cannot be used is the user's mistake.
            return StationDirectory::isStationId(argument) ? exitFailed : exitUsage;
        }
        // The same station may be named twice, say by name and by address; it is recorded once, in
        // the place where it was first named.
        if (std::find(ids.begin(), ids.end(), id) == ids.end())
            ids.push_back(id);
    }
    const std::string folder = recordingFolder(settings, options, err);
    if (folder.empty())
        return exitFailed;
    list.setDownloadFolder(folder);
    // The list takes both sides together, so a side that was not given is filled from the
    // settings: with just "--window-before 5" the time after stays as set there.
    if (options.windowBefore || options.windowAfter)
        list.setCutWindow(options.windowBefore.value_or(settings.cutWindowBefore()),
                          options.windowAfter.value_or(settings.cutWindowAfter()));
    if (options.titleOffset)
        list.setTitleOffset(options.titleOffset);
    if (listening)
        return StationListener(list).run(ids.front(), options.forSeconds, out, err);
    // watch and record differ only in what is kept: the wished songs or every song.
    return StationRecorder(list).run(ids, options.forSeconds, out, err, watching ? Keeping::Wished : Keeping::Every);
}

} // namespace recorder
