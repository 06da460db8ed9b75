// The help texts of the aircask commands.
#include "recorder/command/AircaskCommand.h"

#include "platform/app/CommandWords.h"

namespace recorder {
namespace {

// The help's words, in the user's language.
class AircaskHelpWords {
    // The macro gives the class a static tr() whose translation context is the name written here,
    // so no object of it is ever needed. A translation is found by this context together with the
    // full source text. Renaming the class, or changing one character of a text passed to tr(),
    // leaves existing translations unmatched, and the user then sees the English source until the
    // translation files are brought up to date.
    Q_DECLARE_TR_FUNCTIONS(AircaskHelpWords)
};

using platform::said;

} // namespace

// Picks a text by comparing the topic with seven names in turn, exactly and with case: "wish" gets
// the wish text, while "Wish" matches nothing and falls through to the general text at the end. An
// unknown topic is no error here, so a caller that wants to refuse one has to do it before the
// call. Whichever text is picked ends in a newline and can go to a stream as it is.
std::string aircaskHelp(const std::string& topic) {
    // Adjacent literals are joined at compile time, so tr() gets the whole page as one text and a
    // translator sees it as one entry. This page is built before the topic is looked at, so a call
    // for "search" makes this lookup too; the other pages are built only in their own branch. The
    // defaults and ranges in it (30 s, 0 to 30, -120 to 120) are plain words: they don't follow
    // the code, so a changed limit has to be changed here as well.
    const std::string record = said(AircaskHelpWords::tr(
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
        "      --title-offset auto|off|SECONDS\n"
        "                            when the station's titles arrive against its songs:\n"
        "                            auto learns it from the gaps between the songs (the\n"
        "                            station's own choice unless set in the window); SECONDS\n"
        "                            uses that many at once, positive when titles arrive\n"
        "                            before the song starts, negative when after (-120 to\n"
        "                            120); off cuts near each title as it comes\n"
        "                            (aircask record --title-offset 30 \"Radio Paradise\")\n"
        "  -h, --help                show this text\n"
        "\n"
        "Many stations send a song's title well before or after the song really starts,\n"
        "by the same amount each time: half a minute is common. Aircask learns this per\n"
        "station (after three or four songs; the first ones are cut near their titles),\n"
        "keeps it with the saved station and from then on looks for the cut where the\n"
        "songs really change. \"aircask stations\" shows what each station learned.\n"
        "\n"
        "Without --for, recording goes on until SIGINT (Ctrl+C) or SIGTERM; both end it\n"
        "cleanly. On a terminal each station has a live status line; otherwise a line is\n"
        "printed when a station starts recording (and again after a reconnection), one per\n"
        "finished song and one (on standard error) per error.\n"
        "\n"
        "A station that another Aircask (the window, or another aircask) records is not\n"
        "recorded twice: aircask says which program records it.\n"
        "\n"
        "Exit status: 0 when the recording ended, 1 when a station could not be recorded,\n"
        "2 for bad usage.\n"));
    // The window and title offset options on this page belong to optionals in RecordOptions, so an
    // option left out stays distinct from a 0 the user typed. The duration needs no optional:
    // parseDuration accepts only values above 0, which leaves 0 free to mean "until a signal". For
    // example, 1h30m stands for 5400 seconds.
    if (topic == "record")
        return record;
    // The options of "add" correspond to the single string ScheduleOptions::timer: "--weekly
    // mon,wed --start 06:00 --end 09:00" has the stored form "weekly mon,wed 06:00-09:00". For
    // "remove", NUMBER is the one that "list" shows and "all" corresponds to number 0, so a
    // timer's own number can't be 0. In the example, the literals ending in "--end " and starting
    // with "12:00" form one printed line, as there is no newline between them; the space before
    // the closing quote has to stay.
    if (topic == "schedule")
        return said(AircaskHelpWords::tr(
            "Usage: aircask schedule list\n"
            "       aircask schedule add STATION (--once DATE | --weekly DAYS) --start TIME --end TIME\n"
            "       aircask schedule remove STATION (NUMBER | all)\n"
            "\n"
            "Manages the timers of the saved stations, the same the window's Schedule... sets.\n"
            "A timer records its station from its start to its end time, of this computer's\n"
            "local time; an end before the start is on the next day. \"list\" numbers each\n"
            "station's timers and says when each next runs.\n"
            "\n"
            "Options of add:\n"
            "      --once DATE           on one day: 2026-12-24\n"
            "      --weekly DAYS         on these days each week: mon,wed,fri; weekdays;\n"
            "                            weekend; daily\n"
            "      --start TIME          from this time: 06:00\n"
            "      --end TIME            to this time: 09:00\n"
            "                            (aircask schedule add \"Radio Paradise\" --weekly sat --start 10:00 --end "
            "12:00)\n"
            "  -h, --help                show this text\n"
            "\n"
            "The window follows the timers while it is open; \"aircask run-schedules\" follows them\n"
            "without a window.\n"));
    // This page names no exit statuses, unlike the record page: StationRecorder::runSchedules
    // returns 0 even after a station failed, because a failure is printed and the run goes on to
    // later timers. It takes no STATION either, since the timers choose the stations. Its folder
    // and duration travel in RecordOptions, the same structure that "record" uses, so a change to
    // the meaning of either option there concerns this page too.
    if (topic == "run-schedules")
        return said(
            AircaskHelpWords::tr("Usage: aircask run-schedules [OPTIONS]\n"
                                 "\n"
                                 "Records the saved stations when their timers say, without a window, until SIGINT\n"
                                 "or SIGTERM: a station starts at its timer's start and pauses at its end; a timer\n"
                                 "whose start passed while nothing ran starts at once if its end is still ahead.\n"
                                 "Timers changed meanwhile (in the window or by \"aircask schedule\") hold within a\n"
                                 "minute. A line is printed when a station starts and when its timer ends, one per\n"
                                 "finished song, and one per error on standard error.\n"
                                 "\n"
                                 "Options:\n"
                                 "  -o, --folder DIR          record into DIR instead of the download folder\n"
                                 "      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m\n"
                                 "  -h, --help                show this text\n"
                                 "\n"
                                 "The window may be open meanwhile: a station is recorded by one Aircask at a\n"
                                 "time, and the other shows it as recorded elsewhere.\n"));
    // Watching shares StationRecorder's loop with recording and differs by Keeping::Wished, which
    // is why the two options here read almost the same as those of "record". The duration in the
    // example, 8h, is 28800 seconds. The 30 minutes of timeShiftMinutes are written out here and
    // again on the listen page, so a new default has to be changed in both texts.
    if (topic == "watch")
        return said(AircaskHelpWords::tr(
            "Usage: aircask watch [OPTIONS] STATION...\n"
            "\n"
            "Watches each STATION (as \"aircask record\" takes them) for the songs of the wish\n"
            "list: it connects and keeps the last minutes it received (timeShiftMinutes, 30\n"
            "unless set, in ~/.cache/Aircask/timeshift), but writes only the songs whose title\n"
            "matches a pattern of the wish list, each whole from the cut before it to the cut\n"
            "after it, into the station's folder, even when its title came after it began.\n"
            "A song already in the download folder (the same artist and title, in any\n"
            "station's folder) is not kept again unless keepWishedSongsAgain is set.\n"
            "A line is printed for each song kept, with the pattern it matched.\n"
            "\n"
            "Options:\n"
            "  -o, --folder DIR          keep songs in DIR instead of the download folder\n"
            "      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m\n"
            "                            (aircask watch --for 8h \"Radio Paradise\" \"SomaFM Lush\")\n"
            "  -h, --help                show this text\n"));
    // The keys listed here are the ones StationListener::run handles in its switch, which takes
    // the capital letters as well; a key added there needs a line here. The usage shows one
    // STATION without dots because run() plays a single station id. Status 1 also comes back when
    // the station is reported as recorded by another program, even if the user later ends the run
    // with q.
    if (topic == "listen")
        return said(AircaskHelpWords::tr(
            "Usage: aircask listen [OPTIONS] STATION\n"
            "\n"
            "Plays STATION (as \"aircask record\" takes it) through the desktop's sound server\n"
            "(PulseAudio, or PipeWire's PulseAudio service) and says each song as it comes.\n"
            "Nothing is recorded but the songs you ask for; the station's last minutes are\n"
            "kept (timeShiftMinutes, 30 unless set) so that a song can be kept from its start:\n"
            "  k   keep the song playing now: written whole into the station's folder when it ends\n"
            "  p   keep the song before it\n"
            "  q   quit\n"
            "The desktop's media controls and media keys play, stop and show it too.\n"
            "Exit status: 0 when it ended as asked, 1 when there was no sound or the station\n"
            "failed, 2 for bad usage.\n"
            "\n"
            "Options:\n"
            "  -o, --folder DIR          keep songs in DIR instead of the download folder\n"
            "      --for DURATION        stop after DURATION: 45s, 90m, 2h, 1h30m\n"
            "  -h, --help                show this text\n"));
    // A pattern has to cover the whole "Artist - Title" text, so the star matters: "Nina Simone -
    // *" covers "Nina Simone - Feeling Good", while "Nina Simone" alone doesn't. The examples put
    // patterns in quotes because a shell would otherwise split them at the spaces and could expand
    // the star to file names. Any rewording or translation should keep those quotes, as users copy
    // the examples into a terminal.
    if (topic == "wish")
        return said(AircaskHelpWords::tr(
            "Usage: aircask wish list\n"
            "       aircask wish add PATTERN\n"
            "       aircask wish remove PATTERN\n"
            "\n"
            "Lists, adds or removes the patterns of the wish list, the songs watched stations\n"
            "keep (the window's Edit > Wish List is the same list). A pattern is matched against\n"
            "\"Artist - Title\" as a whole, in any case: \"*\" stands for any text, \"?\" for one\n"
            "character (aircask wish add \"Nina Simone - *\"; aircask wish add \"* - Feeling Good\").\n"
            "\n"
            "Options:\n"
            "  -h, --help                show this text\n"));
    // The options mirror the fields of SearchOptions, with the words of NAME in its term. The "30
    // unless given" repeats the initial value of SearchOptions::limit and has to change along with
    // it. An empty result counts as status 1, the same as a directory that can't be reached, so a
    // script can't tell these two apart by the status alone; only 2, for bad usage, is separate.
    if (topic == "search")
        return said(
            AircaskHelpWords::tr("Usage: aircask search [OPTIONS] NAME...\n"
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
                                 "directory could not be asked), 2 for bad usage.\n"));
    // The fallback has no condition: an empty topic ends up here, and so does a name without a
    // page of its own, such as "stations", which is described only in this text. A new command
    // therefore needs a line in the usage block and one in the command list below, and its own
    // branch above if it has options to explain. A branch placed after this return would never be
    // reached.
    return said(
        AircaskHelpWords::tr("Usage: aircask                      start the window\n"
                             "       aircask record [OPTIONS] STATION...\n"
                             "       aircask stations\n"
                             "       aircask search [OPTIONS] NAME...\n"
                             "       aircask schedule list | add | remove ...\n"
                             "       aircask run-schedules [OPTIONS]\n"
                             "       aircask listen [OPTIONS] STATION\n"
                             "       aircask watch [OPTIONS] STATION...\n"
                             "       aircask wish list | add PATTERN | remove PATTERN\n"
                             "       aircask --version | --help [record]\n"
                             "\n"
                             "Aircask records internet radio: one file per song, cut in the silence before each\n"
                             "title change. Without a command it opens its window.\n"
                             "\n"
                             "Commands:\n"
                             "  record     record stations without a window (aircask record \"Radio Paradise\")\n"
                             "  stations   list the saved stations with their addresses\n"
                             "  search     find stations in the Radio Browser directory (aircask search jazz)\n"
                             "  schedule   list, add or remove the stations' timers\n"
                             "  run-schedules\n"
                             "             record the stations when their timers say, without a window\n"
                             "  listen     play a station; k keeps the song playing, p the one before, q quits\n"
                             "  watch      keep only the songs of the wish list from stations\n"
                             "  wish       list, add or remove the patterns of the wish list\n"
                             "\n"
                             "Options:\n"
                             "  -V, --version   print the version\n"
                             "  -h, --help      show this text; \"aircask --help record\" shows the record options\n"
                             "\n"
                             "The command line reads the window's settings (~/.config/Aircask/Aircask.ini): the\n"
                             "saved stations, the download folder, the cut's window and the song tags. Options\n"
                             "change them for one run only.\n"));
}

} // namespace recorder
