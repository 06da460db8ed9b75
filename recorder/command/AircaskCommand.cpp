#include "recorder/command/AircaskCommand.h"

#include "platform/app/UserDefaults.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/core/Version.h"
#include "recorder/app/RecorderSettings.h"
#include "recorder/app/StationRecorder.h"

#include <QDir>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>

namespace recorder {
namespace {

const std::set<std::string> recordValued = {"--folder", "--for", "--window-before", "--window-after"};
const std::set<std::string> recordFlags = {"--help"};
const std::set<std::string> searchValued = {"--country", "--codec", "--tag", "--limit"};

AircaskCommand usage(std::string message) {
    AircaskCommand command;
    command.kind = AircaskCommand::Kind::Usage;
    command.message = std::move(message);
    return command;
}

std::optional<double> parseSeconds(const std::string& text) {
    try {
        std::size_t used = 0;
        const double seconds = std::stod(text, &used);
        if (used == text.size() && std::isfinite(seconds) && seconds >= 0 && seconds <= Stream::maxCutWindow)
            return seconds;
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

std::string lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::optional<double> parseDuration(const std::string& text) {
    double total = 0;
    std::size_t at = 0;
    if (text.empty())
        return std::nullopt;
    while (at < text.size()) {
        std::size_t used = 0;
        double amount = 0;
        if (!std::isdigit(static_cast<unsigned char>(text[at])))
            return std::nullopt;
        try {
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
            ++at;
        } else if (total > 0) {
            return std::nullopt; // "1h30" is not a duration
        }
        total += amount * unit;
    }
    if (!std::isfinite(total) || total <= 0)
        return std::nullopt;
    return total;
}

AircaskCommand parseAircaskCommand(const std::vector<std::string>& arguments) {
    AircaskCommand command;
    if (arguments.empty() || platform::takeCommonWord(arguments, command))
        return command;
    const std::string& first = arguments.front();
    if (first == "stations") {
        if (arguments.size() > 1)
            return usage("\"aircask stations\" takes no arguments");
        command.kind = AircaskCommand::Kind::Stations;
        return command;
    }
    if (first == "record") {
        const auto parsed = platform::parseArguments({arguments.begin() + 1, arguments.end()}, recordValued,
                                                     recordFlags, {{"-h", "--help"}, {"-o", "--folder"}});
        if (!parsed.error.empty())
            return usage(parsed.error);
        if (parsed.has("--help")) {
            command.kind = AircaskCommand::Kind::Help;
            command.topic = "record";
            return command;
        }
        RecordOptions& options = command.record;
        options.stations = parsed.operands;
        if (options.stations.empty())
            return usage("Name at least one station or address to record");
        if (const auto folder = parsed.value("--folder")) {
            if (folder->empty())
                return usage("The option --folder needs a folder");
            options.folder = QDir(QString::fromStdString(*folder)).absolutePath().toStdString();
        }
        if (const auto duration = parsed.value("--for")) {
            const auto seconds = parseDuration(*duration);
            if (!seconds)
                return usage("The option --for takes a duration such as 90m, 2h or 1h30m, not \"" + *duration + "\"");
            options.forSeconds = *seconds;
        }
        for (const auto& [option, target] :
             {std::pair{"--window-before", &options.windowBefore}, std::pair{"--window-after", &options.windowAfter}})
            if (const auto value = parsed.value(option)) {
                *target = parseSeconds(*value);
                if (!*target)
                    return usage(std::string("The option ") + option + " takes seconds from 0 to 30, not \"" + *value +
                                 "\"");
            }
        command.kind = AircaskCommand::Kind::Record;
        return command;
    }
    if (first == "search") {
        const auto parsed = platform::parseArguments({arguments.begin() + 1, arguments.end()}, searchValued,
                                                     recordFlags, {{"-h", "--help"}});
        if (!parsed.error.empty())
            return usage(parsed.error);
        if (parsed.has("--help")) {
            command.kind = AircaskCommand::Kind::Help;
            command.topic = "search";
            return command;
        }
        SearchOptions& options = command.search;
        for (const auto& word : parsed.operands)
            options.term += (options.term.empty() ? "" : " ") + word;
        options.tag = parsed.value("--tag").value_or("");
        if (options.term.empty() && options.tag.empty())
            return usage("Name the station to search for (aircask search jazz)");
        options.country = parsed.value("--country").value_or("");
        if (!options.country.empty() &&
            (options.country.size() != 2 || !std::isalpha(static_cast<unsigned char>(options.country[0])) ||
             !std::isalpha(static_cast<unsigned char>(options.country[1]))))
            return usage("The option --country takes a two-letter country code such as DE or GB, not \"" +
                         options.country + "\"");
        for (auto& c : options.country)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        options.codec = lower(parsed.value("--codec").value_or(""));
        if (!options.codec.empty() && options.codec != "mp3" && options.codec != "aac" && options.codec != "ogg")
            return usage("The option --codec takes mp3, aac or ogg, not \"" + options.codec + "\"");
        for (auto& c : options.codec)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (const auto limit = parsed.value("--limit")) {
            char* end = nullptr;
            const long value = std::strtol(limit->c_str(), &end, 10);
            if (limit->empty() || *end || value < 1 || value > 500)
                return usage("The option --limit takes a number from 1 to 500, not \"" + *limit + "\"");
            options.limit = static_cast<int>(value);
        }
        command.kind = AircaskCommand::Kind::Search;
        return command;
    }
    // Qt's own options (-platform, -style, ...) go to the window.
    if (first.size() > 1 && first[0] == '-' && first[1] != '-')
        return command;
    return usage("Unknown command \"" + first + "\"");
}

std::string aircaskHelp(const std::string& topic) {
    const std::string record =
        "Usage: aircask record [OPTIONS] STATION...\n"
        "\n"
        "Records each STATION, a saved station's name, an http(s) address (a stream or a\n"
        ".pls/.m3u playlist) or a station directory id (as \"aircask search\" prints it),\n"
        "into one file per song, cut at the quietest moment near each\n"
        "title change, as the window does. Songs go into a folder named after the station;\n"
        "a song still being written when the recording ends stays in its \"incomplete\" folder.\n"
        "Finished songs shorter than the settings' minimum (30 s unless set) or whose title\n"
        "matches a skipped pattern go into its \"skipped\" folder: adverts and jingles.\n"
        "\n"
        "Options:\n"
        "  -o, --folder DIR          record into DIR instead of the download folder\n"
        "                            (aircask record --folder ~/Radio \"Radio Paradise\")\n"
        "      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m\n"
        "                            (aircask record --for 2h https://example.org/stream)\n"
        "      --window-before SECONDS\n"
        "      --window-after SECONDS\n"
        "                            look this far before and after a title change for the\n"
        "                            cut (0 to 30; the settings' values otherwise)\n"
        "                            (aircask record --window-before 8 --window-after 3 \"SomaFM Lush\")\n"
        "  -h, --help                show this text\n"
        "\n"
        "Without --for, recording goes on until SIGINT (Ctrl+C) or SIGTERM; both end it\n"
        "cleanly. On a terminal each station has a live status line; otherwise a line is\n"
        "printed when a station starts recording (and again after a reconnection), one per\n"
        "finished song and one (on standard error) per error.\n"
        "\n"
        "Exit status: 0 when the recording ended, 1 when a station could not be recorded,\n"
        "2 for bad usage.\n";
    if (topic == "record")
        return record;
    if (topic == "search")
        return "Usage: aircask search [OPTIONS] NAME...\n"
               "\n"
               "Searches the Radio Browser station directory for stations whose name holds NAME,\n"
               "the most voted first, and prints one line for each: its directory id, name,\n"
               "country, format and whether Aircask can record it. \"aircask record ID\" records\n"
               "a station by its id.\n"
               "\n"
               "Options:\n"
               "      --country CC          only stations of this country (two letters: DE, GB)\n"
               "      --codec mp3|aac|ogg   only stations of this format\n"
               "      --tag TAG             only stations with this tag (jazz, news)\n"
               "      --limit N             at most N stations (30 unless given)\n"
               "                            (aircask search --country GB --codec mp3 jazz)\n"
               "  -h, --help                show this text\n"
               "\n"
               "The directory's servers are the public ones unless the setting stationDirectory\n"
               "names others. Exit status: 0 when stations were found, 1 when none was (or the\n"
               "directory could not be asked), 2 for bad usage.\n";
    return "Usage: aircask                      start the window\n"
           "       aircask record [OPTIONS] STATION...\n"
           "       aircask stations\n"
           "       aircask search [OPTIONS] NAME...\n"
           "       aircask --version | --help [record]\n"
           "\n"
           "Aircask records internet radio: one file per song, cut in the silence before each\n"
           "title change. Without a command it opens its window.\n"
           "\n"
           "Commands:\n"
           "  record     record stations without a window (aircask record \"Radio Paradise\")\n"
           "  stations   list the saved stations with their addresses\n"
           "  search     find stations in the Radio Browser directory (aircask search jazz)\n"
           "\n"
           "Options:\n"
           "  -V, --version   print the version\n"
           "  -h, --help      show this text; \"aircask --help record\" shows the record options\n"
           "\n"
           "The command line reads the window's settings (~/.config/Aircask/Aircask.ini): the\n"
           "saved stations, the download folder, the cut's window and the song tags. Options\n"
           "change them for one run only.\n";
}

namespace {

// A saved station by its address or name, else a new one for the address or directory id; none
// with the reason.
std::shared_ptr<StationDescriptor> stationFor(const std::string& argument,
                                              const std::vector<std::shared_ptr<StationDescriptor>>& saved,
                                              const RecorderSettings& settings, std::string* problem) {
    if (StationDirectory::isStationId(argument)) {
        // The directory counts the click and answers the station's address, as it asks of clients.
        const auto answer = settings.stationDirectory().click(lower(argument));
        if (!answer.error.empty()) {
            *problem = answer.error;
            return nullptr;
        }
        const auto values = stationValues(answer.stations.front());
        for (const auto& station : saved)
            if (station->objectForKey("directoryId") == values.at("directoryId"))
                return station;
        return StationDescriptor::make(values);
    }
    const bool isAddress = lower(argument).rfind("http://", 0) == 0 || lower(argument).rfind("https://", 0) == 0;
    for (const auto& station : saved) {
        const auto values = station->values();
        const auto has = [&](const char* key) {
            const auto found = values.find(key);
            return found != values.end() && found->second == argument;
        };
        if (isAddress ? (has("address") || has("playlistURL") || has("serverURL")) : has("stationName"))
            return station;
    }
    if (!isAddress) {
        for (const auto& station : saved)
            if (lower(station->objectForKey("stationName").value_or("")) == lower(argument))
                return station;
        *problem = "No saved station is named \"" + argument + "\" (\"aircask stations\" lists them)";
        return nullptr;
    }
    if (!platform::isSendableAddress(argument) || !platform::Url::parse(argument)) {
        *problem = "\"" + argument + "\" cannot be a station's address (write a blank as %20)";
        return nullptr;
    }
    // A stream or a playlist: what the address answers decides.
    return StationDescriptor::make({{"address", argument}});
}

// Names are padded by the characters they show, not their bytes.
std::size_t shownLength(const std::string& text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

int listStations(RecorderSettings& settings, std::ostream& out) {
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t width = 0;
    for (const auto& station : settings.stations()) {
        rows.emplace_back(
            station->objectForKey("stationName").value_or("(unnamed)"),
            station->objectForKey("address").value_or(
                station->objectForKey("playlistURL").value_or(station->objectForKey("serverURL").value_or(""))));
        width = std::max(width, shownLength(rows.back().first));
    }
    for (const auto& [name, address] : rows)
        out << name << std::string(width + 2 - shownLength(name), ' ') << address << "\n";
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
    if (!answer.error.empty()) {
        err << "aircask: " << answer.error << "\n";
        return exitFailed;
    }
    if (answer.stations.empty()) {
        err << "aircask: No station in the directory matches \"" << (options.term.empty() ? options.tag : options.term)
            << "\"\n";
        return exitFailed;
    }
    std::vector<std::vector<std::string>> rows;
    for (const auto& station : answer.stations) {
        std::string tags = station.tags;
        for (std::size_t at = 0; (at = tags.find(',', at)) != std::string::npos; at += 2)
            tags.replace(at, 1, ", ");
        rows.push_back({station.uuid, station.name, station.countryCode.empty() ? "--" : station.countryCode,
                        station.formatText(), recordability(station).brief, tags});
    }
    std::vector<std::size_t> widths(rows.front().size(), 0);
    for (const auto& row : rows)
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], shownLength(row[column]));
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column)
            line +=
                row[column] + (column + 1 < row.size() ? std::string(widths[column] + 2 - shownLength(row[column]), ' ')
                                                       : std::string());
        while (!line.empty() && line.back() == ' ')
            line.pop_back();
        out << line << "\n";
    }
    return exitOk;
}

// The name, bit rate, genre, folder and playlist entry a recording learned of saved stations go
// back into the settings, as the window keeps them. The file is read afresh, so that what the
// window changed meanwhile stays; a station is known by its address.
void keepWhatWasLearned(const std::vector<std::shared_ptr<StationDescriptor>>& recorded,
                        const std::vector<std::shared_ptr<StationDescriptor>>& saved) {
    const auto addressOf = [](const StationDescriptor::Values& values) {
        if (const auto given = values.find("address"); given != values.end())
            return "address " + given->second;
        const auto playlist = values.find("playlistURL");
        if (playlist != values.end())
            return "playlist " + playlist->second;
        const auto server = values.find("serverURL");
        return server == values.end() ? std::string() : "server " + server->second;
    };
    std::map<std::string, StationDescriptor::Values> learned;
    for (const auto& station : recorded)
        if (std::find(saved.begin(), saved.end(), station) != saved.end()) {
            auto values = station->values();
            learned[addressOf(values)] = std::move(values);
        }
    if (learned.empty())
        return;
    platform::UserDefaults defaults;
    RecorderSettings settings(defaults);
    settings.registerDefaults();
    auto stations = settings.stations();
    bool changed = false;
    for (auto& station : stations) {
        auto values = station->values();
        // A station from a playlist learns the entry it recorded as its server address.
        const auto found = learned.find(addressOf(values));
        if (found == learned.end() || addressOf(values).empty())
            continue;
        for (const auto& [key, value] : found->second)
            station->setObject(key, value);
        changed = true;
    }
    if (changed) {
        settings.storeStations(stations);
        defaults.synchronize();
    }
}

} // namespace

int runAircaskCommand(const AircaskCommand& command, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
    case AircaskCommand::Kind::Window:
        return exitUsage;
    case AircaskCommand::Kind::Usage:
        return platform::answerUsageError(err, "aircask", command.message);
    case AircaskCommand::Kind::Version:
        out << "aircask " << platform::aircaskVersion << "\n";
        return exitOk;
    case AircaskCommand::Kind::Help:
        if (command.topic == "search")
            return platform::answerHelp(out, err, "aircask", command.topic, "search", aircaskHelp(command.topic));
        return platform::answerHelp(out, err, "aircask", command.topic, "record", aircaskHelp(command.topic));
    case AircaskCommand::Kind::Stations:
    case AircaskCommand::Kind::Search:
    case AircaskCommand::Kind::Record:
        break;
    }
    platform::setLogEnabled(std::getenv("AIRCASK_LOG") != nullptr);
    platform::UserDefaults defaults;
    if (defaults.wasDamaged())
        err << "aircask: " << defaults.damageNotice().toStdString() << "\n";
    RecorderSettings settings(defaults);
    settings.registerDefaults();
    if (command.kind == AircaskCommand::Kind::Stations)
        return listStations(settings, out);
    if (command.kind == AircaskCommand::Kind::Search)
        return searchStations(settings, command.search, out, err);

    const RecordOptions& options = command.record;
    const auto saved = settings.stations();
    std::vector<std::shared_ptr<StationDescriptor>> stations;
    for (const auto& argument : options.stations) {
        std::string problem;
        const auto station = stationFor(argument, saved, settings, &problem);
        if (!station) {
            err << "aircask: " << problem << "\n";
            return StationDirectory::isStationId(argument) ? exitFailed : exitUsage;
        }
        if (std::find(stations.begin(), stations.end(), station) == stations.end())
            stations.push_back(station);
    }
    const std::string folder = options.folder.empty() ? settings.downloadPath().toStdString() : options.folder;
    if (const auto error = platform::makeWritableFolder(folder)) {
        err << "aircask: Cannot record into the folder " << folder << " (" << error.message() << ")\n";
        return exitFailed;
    }
    StationRecorder recorder(stations, folder);
    for (const auto& stream : recorder.streams()) {
        settings.configure(*stream);
        stream->setCutWindow(options.windowBefore.value_or(settings.cutWindowBefore()),
                             options.windowAfter.value_or(settings.cutWindowAfter()));
    }
    const int status = recorder.run(options.forSeconds, out, err);
    keepWhatWasLearned(stations, saved);
    return status;
}

} // namespace recorder
