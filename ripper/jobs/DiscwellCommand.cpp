/*
 * Turns the program's arguments into a DiscwellCommand and carries that command out on the
 * terminal. parseDiscwellCommand only decides and does no work itself; runDiscwellCommand answers
 * the simple kinds directly and hands a rip to RipCommand. There, run() lays the options over the
 * saved settings, then reads the source, finds the album, plans the job and encodes it, each step
 * needing what the one before left. Settings, cache folder, signal watch and progress bar are
 * shared by these steps as members. Results go to the output stream, messages to the error stream,
 * and the exit status tells failure (1) from bad usage (2).
 */
#include "ripper/jobs/DiscwellCommand.h"

#include "platform/cd/AudioCd.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "ripper/CdFolder.h"
#include "ripper/CdSource.h"
#include "ripper/freedb/EditedTitles.h"
#include "ripper/jobs/JobRunner.h"
#include "ripper/jobs/PreferencesFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <istream>
#include <ostream>
#include <thread>

#include <unistd.h>

namespace ripper {
namespace {

// Options that take a value, by their long names; the short forms are mapped in
// parseDiscwellCommand. A new option also needs its handling there and its lines in discwellHelp.
const std::set<std::string> ripValued = {"--output", "--style",  "--preset", "--expert",
                                         "--jobs",   "--server", "--source", "--pick"};
const std::set<std::string> ripFlags = {"--gapless", "--no-tags", "--first", "--help"};

// Starts from a fresh command, so options parsed before the error was met do not travel with it.
DiscwellCommand usage(std::string message) {
    DiscwellCommand command;
    command.kind = DiscwellCommand::Kind::Usage;
    command.message = std::move(message);
    return command;
}

// Reads a plain decimal number within low and high, both included. Signs, spaces and empty text
// are refused because each character must be a digit.
std::optional<int> parseCount(const std::string& text, int low, int high) {
    // Four digits at most keep std::stoi from overflowing, which would throw. Leading zeros count
    // towards them: "0064" is 64, "00064" is refused.
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return std::nullopt;
    const int value = std::stoi(text);
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// Takes either the short name or the full title and gives the title, which is the form the
// settings hold: "abr192" and "--alt-preset 192" both give "--alt-preset 192". The match is exact,
// case included.
std::optional<std::string> presetTitleNamed(const std::string& name) {
    static const std::pair<const char*, const char*> presets[] = {
        {"standard", "--alt-preset standard"}, {"extreme", "--alt-preset extreme"}, {"insane", "--alt-preset insane"},
        {"abr192", "--alt-preset 192"},        {"cbr128", "-b 128"}};
    for (const auto& [short_, title] : presets)
        if (name == short_ || name == title)
            return title;
    return std::nullopt;
}

DiscwellCommand parseDiscwellCommand(const std::vector<std::string>& arguments) {
    DiscwellCommand command;
    // Without arguments the command keeps its default kind. Otherwise takeCommonWord has the first
    // look at the words and fills in the command when it takes them.
    if (arguments.empty() || platform::takeCommonWord(arguments, command))
        return command;
    const std::string& first = arguments.front();
    if (first == "drives") {
        if (arguments.size() > 1)
            return usage("\"discwell drives\" takes no arguments");
        command.kind = DiscwellCommand::Kind::Drives;
        return command;
    }
    if (first != "rip") {
        // Only a single dash followed by something else passes. A lone "-" and an unknown word
        // with two dashes end in the usage error below.
        if (first.size() > 1 && first[0] == '-' && first[1] != '-')
            return command; // Qt's own options (-platform, -style, ...) go to the window
        return usage("Unknown command \"" + first + "\"");
    }
    const auto parsed = platform::parseArguments({arguments.begin() + 1, arguments.end()}, ripValued, ripFlags,
                                                 {{"-h", "--help"}, {"-o", "--output"}, {"-j", "--jobs"}});
    if (!parsed.error.empty())
        return usage(parsed.error);
    // Asked before the operands are counted, so that "discwell rip --help" works without a source.
    // An error in the options still comes first.
    if (parsed.has("--help")) {
        command.kind = DiscwellCommand::Kind::Help;
        command.topic = "rip";
        return command;
    }
    RipOptions& options = command.rip;
    // Exactly one source: none and several are both refused, each with its own message.
    if (parsed.operands.size() != 1)
        return usage(parsed.operands.empty() ? "Name the source to rip: a drive, a disc image or a CD folder"
                                             : "Name one source to rip, not " + std::to_string(parsed.operands.size()));
    options.source = parsed.operands.front();
    if (const auto output = parsed.value("--output")) {
        if (output->empty())
            return usage("The option --output needs a folder");
        // Made absolute against the current folder at once, so the rest of the job does not depend
        // on that folder.
        options.output = QDir(QString::fromStdString(*output)).absolutePath().toStdString();
    }
    if (const auto style = parsed.value("--style")) {
        if (style->empty())
            return usage("The option --style needs a name style such as \"%d - %t.mp3\"");
        options.style = *style;
    }
    // Both choose lame's options, and run() could follow only one of them.
    if (parsed.has("--preset") && parsed.has("--expert"))
        return usage("Use --preset or --expert, not both");
    if (const auto preset = parsed.value("--preset")) {
        options.presetTitle = presetTitleNamed(*preset);
        if (!options.presetTitle)
            return usage("There is no preset \"" + *preset + "\": use standard, extreme, insane, abr192 or cbr128");
    }
    if (const auto expert = parsed.value("--expert")) {
        // A value of nothing but spaces is refused like an empty one, since it would give lame no
        // option at all.
        if (expert->find_first_not_of(' ') == std::string::npos)
            return usage("The option --expert needs lame's options, such as \"-V 2\"");
        options.expert = *expert;
    }
    if (const auto jobs = parsed.value("--jobs")) {
        // An empty result means the text was no number from 1 to 64; the option then fails instead
        // of falling back to the settings.
        options.jobs = parseCount(*jobs, 1, 64);
        if (!options.jobs)
            return usage("The option --jobs takes a number from 1 to 64, not \"" + *jobs + "\"");
    }
    if (const auto server = parsed.value("--server")) {
        if (server->empty())
            return usage("The option --server needs a freedb server");
        options.server = *server;
    }
    // Without this option the order stays unset, and run() keeps the one from the settings.
    if (const auto source = parsed.value("--source")) {
        if (*source == "musicbrainz")
            options.order = LookupOrder::MusicBrainzOnly;
        else if (*source == "freedb")
            options.order = LookupOrder::FreedbOnly;
        else if (*source == "both")
            options.order = LookupOrder::MusicBrainzThenFreedb;
        else
            return usage("The option --source takes musicbrainz, freedb or both, not \"" + *source + "\"");
    }
    if (parsed.has("--pick") && parsed.has("--first"))
        return usage("Use --pick or --first, not both");
    if (const auto pick = parsed.value("--pick")) {
        // Counted from 1, as the list of matches is shown. 999 is only a limit for the text;
        // choose() compares the number with the matches there really are.
        options.pick = parseCount(*pick, 1, 999);
        if (!options.pick)
            return usage("The option --pick takes the number of a match (1 for the first), not \"" + *pick + "\"");
    }
    options.first = parsed.has("--first");
    options.gapless = parsed.has("--gapless");
    options.noTags = parsed.has("--no-tags");
    // Set last, once every option has passed; the returns above give other kinds.
    command.kind = DiscwellCommand::Kind::Rip;
    return command;
}

// Only the topic "rip" has a text of its own; any other topic, the empty one included, gets the
// general help. The presets, defaults and exit statuses named here are text only and must be kept
// in step with the code by hand.
std::string discwellHelp(const std::string& topic) {
    const std::string rip =
        "Usage: discwell rip [OPTIONS] SOURCE\n"
        "\n"
        "Turns SOURCE into MP3 files with lame, as the window does: a drive (/dev/sr0), a disc\n"
        "image (.cue, .toc, .nrg) or a CD folder of tracks. The disc's titles are looked up\n"
        "on MusicBrainz and freedb; titles edited in the window for the same disc are used.\n"
        "\n"
        "Options:\n"
        "  -o, --output DIR       put the album's folder in DIR (discwell rip -o ~/Music /dev/sr0)\n"
        "      --style STYLE      name the files by STYLE: %d number, %t title, %a artist,\n"
        "                         %l album (discwell rip --style \"%a - %d - %t.mp3\" disc.cue)\n"
        "      --preset NAME      standard, extreme, insane, abr192 or cbr128\n"
        "                         (discwell rip --preset extreme /dev/sr0)\n"
        "      --expert OPTIONS   lame's own options instead of a preset\n"
        "                         (discwell rip --expert \"-V 0 -q 0\" /dev/sr0)\n"
        "      --gapless          one gapless run over every track\n"
        "      --no-tags          write no ID3 tags\n"
        "  -j, --jobs N           encode N tracks at once (discwell rip -j 4 /dev/sr0)\n"
        "      --server SERVER    the freedb server: host[:port] or an http(s) address\n"
        "                         (discwell rip --server http://gnudb.gnudb.org/~cddb/cddb.cgi disc.cue)\n"
        "      --source WHERE     look titles up on musicbrainz, freedb or both\n"
        "                         (discwell rip --source freedb /dev/sr0)\n"
        "      --pick N           when several matches are found, use the Nth\n"
        "                         (discwell rip --pick 2 /dev/sr0)\n"
        "      --first            when several matches are found, use the first\n"
        "  -h, --help             show this text\n"
        "\n"
        "When several matches are found and neither --pick nor --first is given, a numbered\n"
        "list is offered on a terminal; otherwise the job stops and lists the matches.\n"
        "SIGINT (Ctrl+C) or SIGTERM stops the job; what was not finished is not kept.\n"
        "\n"
        "Exit status: 0 when every track was encoded, 1 when the job failed or was stopped,\n"
        "2 for bad usage.\n";
    if (topic == "rip")
        return rip;
    return "Usage: discwell                      start the window\n"
           "       discwell rip [OPTIONS] SOURCE\n"
           "       discwell drives\n"
           "       discwell --version | --help [rip]\n"
           "\n"
           "Discwell turns an audio CD into MP3 files. Without a command it opens its window.\n"
           "\n"
           "Commands:\n"
           "  rip      rip a drive, a disc image or a CD folder (discwell rip /dev/sr0)\n"
           "  drives   list the drives that hold an audio CD\n"
           "\n"
           "Options:\n"
           "  -V, --version   print the version\n"
           "  -h, --help      show this text; \"discwell --help rip\" shows the rip options\n"
           "\n"
           "The command line reads the window's settings\n"
           "(~/.config/Discwell/com.Quarnel.Discwell.plist); options change them for one run only.\n";
}

namespace {

// One rip from the command line: the source, the lookup, the choice of a match, the job.
class RipCommand {
public:
    // The options and streams are kept as references, so they must outlive this object. Whether
    // there is a terminal is asked of the process's standard output, not of the stream given as
    // out.
    RipCommand(const RipOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
        : options_(options), in_(in), out_(out), err_(err), terminal_(platform::isTerminal(STDOUT_FILENO)) {}

    // Does the whole rip and returns the process's exit status. Meant for one call: the members
    // keep what the run changed.
    int run();

private:
    // Gives the CD folder and its tracks, reading a drive or image into the cache folder first. On
    // false the reason has already been written, so the caller only has to return.
    bool readSource(std::string* folder, std::vector<std::string>* tracks);
    // The album information: edited titles, or a lookup; none to go on without titles. False
    // when the job must stop (a choice was needed, or a signal came).
    bool findAlbum(const std::string& cdFolder, std::optional<AlbumEntry>* album);
    // The match to use among several: an index, -1 for none, or -2 to stop.
    int choose(const std::vector<Release>& releases);
    // Blocks in an event loop until the runner has finished, then returns the exit status.
    int encode(const RipJob& job);
    void showBar(const std::string& label, int percent, const std::string& tail);
    void endBar();
    // Callers clear the progress bar with endBar() first where one may be showing, or the message
    // would be appended to it.
    void fail(const std::string& text) { err_ << "discwell: " << text << "\n"; }

    const RipOptions& options_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool terminal_;
    // Lives as long as the command and is polled while the disc is read, during the lookup, after
    // an answer at the prompt and while encoding.
    platform::SignalWatch signals_;
    // The saved settings with this run's options laid over them. Later steps read these values
    // rather than the options, apart from the source, --pick and --first.
    RipperPreferences prefs_;
    std::string cacheFolder_;
    // True while a bar stands on the terminal's current row; endBar() has something to erase only
    // then.
    bool barShown_ = false;
    std::string lastBar_;
    std::vector<Release> unchosen_; // the matches of a choice that could not be made
};

// One line for a match in a list. The first two entries of info are joined by a slash and the
// others counted as tracks: 14 entries give "(12 tracks)". Empty details are left out, and a short
// info is allowed for.
std::string releaseLine(const Release& release) {
    const auto& info = release.entry.info;
    std::string line = (info.size() > 0 ? info[0] : "") + " / " + (info.size() > 1 ? info[1] : "");
    for (const std::string* part : {&release.date, &release.country, &release.format, &release.label,
                                    &release.catalogNumber})
        if (!part->empty())
            line += "  " + *part;
    if (info.size() > 2)
        line += "  (" + std::to_string(info.size() - 2) + " tracks)";
    return line;
}

void RipCommand::showBar(const std::string& label, int percent, const std::string& tail) {
    // Control sequences and redrawn lines would only clutter a file or pipe.
    if (!terminal_)
        return;
    // Clamping keeps both repeat counts between 0 and 30; a negative one would become a huge size.
    // At 50 percent, 50 * 30 / 100 gives 15 filled places and 15 dots.
    const int width = 30, filled = std::clamp(percent, 0, 100) * width / 100;
    const std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                             std::string(static_cast<std::size_t>(width - filled), '.') + "] " +
                             std::to_string(percent) + "%  " + label + (tail.empty() ? "" : "  " + tail);
    if (barShown_ && line == lastBar_)
        return; // drawn already: the terminal is not flooded with the same line
    // Returns to the start of the row and erases it before drawing. The line is cut to the
    // terminal's width because a wrapped one would leave its upper rows behind at the next
    // drawing.
    out_ << "\r\x1b[K" << platform::fitToWidth(line, platform::terminalWidth(STDOUT_FILENO)) << std::flush;
    barShown_ = true;
    lastBar_ = line;
}

void RipCommand::endBar() {
    if (barShown_)
        out_ << "\r\x1b[K" << std::flush;
    // lastBar_ may stay as it is: with this flag off, the next showBar() draws even the same line
    // again.
    barShown_ = false;
}

bool RipCommand::readSource(std::string* folder, std::vector<std::string>* tracks) {
    const std::string& source = options_.source;
    // A folder is used where it is; anything else is first read into a CD folder under the cache
    // folder.
    if (platform::isDirectory(source)) {
        const auto chosen = chooseSource({QDir(QString::fromStdString(source)).absolutePath().toStdString()});
        *folder = chosen->cdFolder;
        *tracks = chosen->chosenTracks;
    } else {
        std::string error;
        const auto made = prepareCdFolder(
            source, cacheFolder_,
            [&](const CdFolderProgress& p) {
                // The total may still be 0, and dividing by at least 1 avoids a division by zero.
                // Multiplying first keeps the fraction: 4500 of 18000 sectors give 25.
                const int percent = static_cast<int>(100 * p.sectorsDone / std::max(1L, p.sectorsTotal));
                showBar("Reading track " + std::to_string(p.track) + " of " + std::to_string(p.tracks), percent, "");
                // False once a signal has come, which is how the reading learns that it should
                // end.
                return !signals_.fired();
            },
            &error);
        endBar();
        // Tested before the result, so that a stop asked for by the user is not reported as a disc
        // that could not be read.
        if (signals_.fired()) {
            fail("Stopped while reading the disc");
            return false;
        }
        if (!made) {
            fail("Could not read " + source + ": " + error);
            return false;
        }
        *folder = *made;
        *tracks = getTracksAtPath(*made).value_or(std::vector<std::string>{});
    }
    // Names that begin with a dot do not count as tracks. An empty list fails too, as none_of is
    // true for it.
    if (!audioCDIsMounted(*folder) ||
        std::none_of(tracks->begin(), tracks->end(), [](const std::string& t) { return t.rfind('.', 0) != 0; })) {
        fail(*folder + " holds no track to encode");
        return false;
    }
    return true;
}

// --pick decides first, then --first, and only then is the user asked. The result is an index from
// 0, not the number shown in the list.
int RipCommand::choose(const std::vector<Release>& releases) {
    if (options_.pick) {
        // --pick 2 gives index 1. A number beyond the matches stops the job instead of taking
        // another one, and leaves the matches in unchosen_ for run() to list.
        if (static_cast<std::size_t>(*options_.pick) <= releases.size())
            return *options_.pick - 1;
        fail("--pick " + std::to_string(*options_.pick) + ": only " + std::to_string(releases.size()) +
             " matches were found");
        unchosen_ = releases;
        return -2;
    }
    if (options_.first)
        return 0;
    // Asking needs both ends: a list someone sees and an input someone types into. Otherwise the
    // matches are kept for run() to print with the advice to use --pick.
    if (!terminal_ || !platform::isTerminal(STDIN_FILENO)) {
        unchosen_ = releases;
        return -2;
    }
    out_ << "Several matches were found:\n";
    for (std::size_t i = 0; i < releases.size(); ++i)
        out_ << "  " << i + 1 << ". " << releaseLine(releases[i]) << "\n";
    // Asks again until the answer is a number in range.
    for (;;) {
        out_ << "Which one? [1-" << releases.size() << ", 0 for none] " << std::flush;
        std::string answer;
        // End of input or a signal stops the job. unchosen_ stays empty here, since the list has
        // just been shown and run() need not repeat it.
        if (!std::getline(in_, answer) || signals_.fired())
            return -2;
        // "3" gives index 2, and "0" gives -1, which means going on without titles.
        if (const auto number = parseCount(answer, 0, static_cast<int>(releases.size())))
            return *number - 1;
    }
}

bool RipCommand::findAlbum(const std::string& cdFolder, std::optional<AlbumEntry>* album) {
    const auto toc = readTableOfContents(cdFolder);
    // True with no album: the job goes on without titles.
    if (!toc)
        return true; // a folder of tracks without a table of contents: nothing to look up
    const std::string discId = musicBrainzDiscId(*toc);
    // Titles edited for this disc win over any lookup, so the services are not asked at all.
    if (auto edited = readEditedTitles(cacheFolder_, discId)) {
        *album = std::move(edited);
        return true;
    }
    DiscLookupSettings settings;
    settings.order = lookupOrderNamed(prefs_.lookupOrder);
    settings.freedbServer = prefs_.freedbServer;
    settings.emailAddress = prefs_.emailAddress;
    settings.musicBrainzServer = prefs_.musicBrainzServer;
    // Left without a line end, so that it can be erased when the answer is there, or ended by the
    // callback before a list is shown.
    if (terminal_)
        out_ << "Looking up the disc\u2026" << std::flush;
    // Carries the -2 of choose() out of the callback, so that a stop is told apart from a lookup
    // that found nothing.
    bool stop = false;
    const auto outcome = lookUpDisc(
        *toc, settings,
        [&](const std::vector<Release>& releases) {
            // Ends the "Looking up" line so that the list starts on a row of its own.
            if (terminal_)
                out_ << "\n";
            const int chosen = choose(releases);
            stop = chosen == -2;
            return chosen;
        },
        [this] { return signals_.fired(); });
    if (terminal_)
        out_ << "\r\x1b[K" << std::flush;
    // Comes before the test of stop: a signal at the prompt sets both, and only this branch says
    // why the job ends.
    if (signals_.fired()) {
        fail("Stopped while looking up the disc");
        return false;
    }
    if (stop)
        return false;
    // Finding nothing does not stop the rip. A failure is reported when the lookup gives a text
    // for it, and the album stays empty.
    if (outcome.releases.empty()) {
        if (!outcome.failureText.empty())
            fail(outcome.failureTitle + ": " + outcome.failureText + "\nThe tracks keep their names.");
        return true;
    }
    int chosen = 0;
    // Several matches can also come back in the outcome itself and are then chosen from here. A
    // single one is taken as index 0 without a question.
    if (outcome.releases.size() > 1) {
        chosen = choose(outcome.releases);
        if (chosen == -2)
            return false;
    }
    // With -1, for none of them, the album stays empty and the rip goes on.
    if (chosen >= 0)
        *album = outcome.releases[static_cast<std::size_t>(chosen)].entry;
    return true;
}

int RipCommand::encode(const RipJob& job) {
    QEventLoop loop;
    // A setting of 0 or less means one encoder for each hardware thread. hardware_concurrency()
    // may return 0 when it cannot tell, hence the minimum of 1.
    const int jobs = prefs_.encoderJobs > 0 ? prefs_.encoderJobs
                                            : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    JobRunner runner(JobRunner::defaultEncoderPath(), job, jobs, {});
    // Both are set by the finished handler: ended says that it ran at all, naturally whether the
    // job came to its own end.
    bool ended = false, naturally = false;
    QObject::connect(&runner, &JobRunner::encoderNotStarted, &loop, [this](const QString& program) {
        endBar();
        fail("Could not start the encoder \"" + program.toStdString() + "\"");
    });
    // Each kept file's path goes to the output on a line of its own. Without a terminal these
    // paths are all that a rip writes there, so scripts can read them.
    QObject::connect(&runner, &JobRunner::runFinished, &loop, [&](std::size_t run, bool kept) {
        endBar();
        if (kept)
            out_ << job.runs[run].destination << "\n" << std::flush;
    });
    QObject::connect(&runner, &JobRunner::progressed, &loop, [&] {
        // front() below must not be called on an empty list.
        if (runner.running().empty())
            return;
        const auto& oldest = runner.running().front();
        // A negative number means there is no estimate, and the text stays empty. 125 seconds give
        // "2:05 left".
        const long long left = runner.secondsLeft();
        char time[32] = "";
        if (left >= 0)
            std::snprintf(time, sizeof time, "%lld:%02lld left", left / 60, left % 60);
        // Runs are counted from 0 inside and from 1 for the reader. The percentage is that of the
        // whole job, though the name is that of the first running track.
        showBar(job.runs[oldest.run].displayedName + " (" + std::to_string(oldest.run + 1) + " of " +
                    std::to_string(job.runs.size()) + ")",
                runner.jobPercent(), time);
    });
    QObject::connect(&runner, &JobRunner::finished, &loop, [&](bool n) {
        ended = true;
        naturally = n;
        loop.quit();
    });
    // Signals are noticed here by polling, ten times a second, from inside the event loop. After a
    // signal each tick calls stop() again until the finished handler ends the loop, so stop() has
    // to bear repeated calls.
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, &loop, [&] {
        if (signals_.fired())
            runner.stop();
    });
    watch.start(100);
    runner.startRuns();
    // The job may finish while startRuns() is still running. The quit() from the handler would
    // then come before the loop runs and have no effect, and exec() would wait for an end that is
    // already past.
    if (!ended)
        loop.exec();
    endBar();
    for (const QString& failed : runner.failedTracks())
        fail("The encoder failed on " + failed.toStdString());
    // A stopped job fails even if some tracks were kept; the signal watch only decides which
    // reason is given.
    if (!naturally) {
        fail(signals_.fired() ? "Stopped; unfinished tracks were not kept" : "The job stopped");
        return 1;
    }
    // The job can reach its own end with tracks that failed, and the exit status must still say
    // so.
    if (!runner.failedTracks().isEmpty())
        return 1;
    if (terminal_)
        out_ << "Done: " << runner.keptRuns() << " of " << job.runs.size() << " in " << job.outputFolder << "\n";
    return 0;
}

int RipCommand::run() {
    // The variable only has to exist: an empty value turns the log on as well.
    platform::setLogEnabled(std::getenv("DISCWELL_LOG") != nullptr);
    const QString preferencesPath = defaultPreferencesPath();
    auto loaded = readPreferencesFile(preferencesPath);
    // Damaged settings are reported but do not stop the rip.
    if (loaded.damaged)
        err_ << "discwell: The settings file " << preferencesPath.toStdString()
             << " could not be read whole; the values that could not be read are those of a fresh install.\n";
    prefs_ = loaded.preferences;
    cacheFolder_ = defaultCdCacheFolder().toStdString();
    // The options hold for this run only: nothing is written back.
    if (options_.presetTitle) {
        prefs_.basicConfigOption = *options_.presetTitle;
        // The request below takes "Expert" whenever this is set, so a saved expert choice would
        // otherwise hide the preset from the command line.
        prefs_.expertRowSelected = false;
    }
    if (options_.expert) {
        prefs_.expertConfigOption = *options_.expert;
        // Needed for the new text to be used: without it the saved preset would stay in force.
        prefs_.expertRowSelected = true;
    }
    if (options_.style)
        prefs_.mp3NameStyle = *options_.style;
    if (options_.output)
        prefs_.outputDirectory = platform::joinPath(*options_.output, "Audio CD");
    // This flag and --no-tags work in one direction only: given, they change the setting; left
    // out, they leave it as saved.
    if (options_.gapless)
        prefs_.ripAsSingleTrack = true;
    if (options_.noTags)
        prefs_.addID3Tags = false;
    if (options_.jobs)
        prefs_.encoderJobs = *options_.jobs;
    if (options_.server)
        prefs_.freedbServer = *options_.server;
    // Stored by name, as the settings keep it; findAlbum() turns the name back into an order.
    if (options_.order)
        prefs_.lookupOrder = lookupOrderName(*options_.order);

    // This and the name check come before the disc is read, so a mistake in the command shows at
    // once and not after a long reading. Both count as bad usage, hence 2.
    if (!platform::fileExists(options_.source) && !platform::isDirectory(options_.source)) {
        fail("There is no " + options_.source + " (a drive, a disc image or a CD folder)");
        return 2;
    }
    // A single gapless run makes no file for each track, so names cannot collide and the style is
    // not checked.
    if (!prefs_.ripAsSingleTrack)
        if (const auto problem = nameStyleProblem(prefs_.mp3NameStyle)) {
            fail("The file names would collide: " + *problem);
            return 2;
        }
    std::string cdFolder;
    std::vector<std::string> tracks;
    if (!readSource(&cdFolder, &tracks))
        return 1;
    std::optional<AlbumEntry> album;
    if (!findAlbum(cdFolder, &album)) {
        // Matches were kept only if a choice was needed and could not be made. After a signal this
        // is empty, and the reason has already been written.
        if (!unchosen_.empty()) {
            err_ << "discwell: Several matches were found; choose one with --pick N (or --first):\n";
            for (std::size_t i = 0; i < unchosen_.size(); ++i)
                err_ << "  " << i + 1 << ". " << releaseLine(unchosen_[i]) << "\n";
        }
        return 1;
    }

    RipJobRequest request;
    // The values are matched to the fields by position, so their order must follow the declaration
    // of the options type.
    request.options = {prefs_.expertRowSelected ? "Expert" : prefs_.basicConfigOption,
                       prefs_.expertConfigOption,
                       prefs_.makeAltPresetFaster,
                       prefs_.addID3Tags,
                       prefs_.convertSpacesToUnderscores,
                       prefs_.mp3NameStyle};
    request.singleTrack = prefs_.ripAsSingleTrack;
    request.nestedFolders = prefs_.createSeparateArtistAlbumDirs;
    request.cdPath = cdFolder;
    request.trackList = tracks;
    // Also called when no album was found; the optional is then empty.
    setAlbum(request, album);
    request.outputDirectoryField = prefs_.outputDirectory;
    const RipJob job = planRipJob(request);
    // A problem found in planning is reported before any encoder is started.
    if (!job.problem.empty()) {
        fail("The job could not start: " + job.problem);
        return 1;
    }
    if (job.runs.empty()) {
        fail(cdFolder + " holds no track to encode");
        return 1;
    }
    if (terminal_)
        out_ << "Saving to " << job.outputFolder << "\n";
    return encode(job);
}

} // namespace

// Returns the exit status of the process. Each kind but Rip is answered inside the switch; Rip
// leaves it and runs below.
int runDiscwellCommand(const DiscwellCommand& command, std::istream& in, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
    // No window is opened from here: this kind writes nothing and gives 2.
    case DiscwellCommand::Kind::Window:
        return 2;
    case DiscwellCommand::Kind::Usage:
        return platform::answerUsageError(err, "discwell", command.message);
    case DiscwellCommand::Kind::Version:
        out << "discwell " << platform::discwellVersion << "\n";
        return 0;
    case DiscwellCommand::Kind::Help:
        return platform::answerHelp(out, err, "discwell", command.topic, "rip", discwellHelp(command.topic));
    case DiscwellCommand::Kind::Drives: {
        const auto drives = platform::AudioCd::audioCdDrives();
        // No disc in any drive is an answer and not an error, so the status is still 0.
        if (drives.empty())
            out << "No drive holds an audio CD.\n";
        for (const auto& drive : drives)
            out << drive << "\n";
        return 0;
    }
    case DiscwellCommand::Kind::Rip:
        break;
    }
    // Keeps references to command.rip and the streams, which the caller holds until run() returns.
    RipCommand rip(command.rip, in, out, err);
    return rip.run();
}

} // namespace ripper
