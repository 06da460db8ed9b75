/*
 * Turns the command line's words into a DiscwellCommand and carries it out. `parseDiscwellCommand`
 * checks the words without opening a source or the settings, and answers the first wrong one with
 * a Usage command that holds the message. `runDiscwellCommand` picks the work by the command's
 * kind and returns the exit status. A rip goes to RipCommand, which lays the options over the
 * saved preferences, starts a RipSession and runs a Qt event loop until the session reports its
 * end. Results go to `out`; errors and notices go to `err`.
 */
#include "ripper/command/DiscwellCommand.h"
#include "ripper/job/ImageCheck.h"
#include "ripper/job/RipLog.h"

#include "platform/app/CommandWords.h"
#include "platform/app/TerminationSignals.h"
#include "platform/app/Translations.h"
#include "platform/cd/AudioCd.h"
#include "platform/core/CommandLine.h"
#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "platform/core/Version.h"
#include "ripper/app/PreferencesFile.h"
#include "ripper/app/RipSession.h"
#include "ripper/source/DriveOffset.h"
#include "ripper/words/RipWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <istream>
#include <ostream>
#include <thread>

#include <unistd.h>

namespace ripper {
namespace {

// Options that take a value stand here and those that take none in `ripFlags`. A new option needs
// its name in one of the two sets as well as its reading in `parseDiscwellCommand`.
const std::set<std::string> ripValued = {"--output", "--style",        "--preset",      "--expert", "--jobs",
                                         "--server", "--source",       "--pick",        "--format", "--flac-level",
                                         "--cover",  "--opus-bitrate", "--hidden-track"};
const std::set<std::string> ripFlags = {"--gapless", "--no-tags", "--no-replaygain", "--first", "--help"};

// The command line's words, in the user's language.
class DiscwellCommandWords {
    // The class holds nothing: its name is the context under which translations are looked up, so
    // renaming it loses them until the catalogues follow.
    Q_DECLARE_TR_FUNCTIONS(DiscwellCommandWords)
};

using platform::said;
QString text(const std::string& s) { return QString::fromStdString(s); }

// Builds a fresh command, so whatever options were filled in before the wrong word are dropped
// with the old one.
DiscwellCommand usage(std::string message) {
    DiscwellCommand command;
    command.kind = DiscwellCommand::Kind::Usage;
    command.message = std::move(message);
    return command;
}

// Takes plain digits only, so "", "-1", "+5" and "2.0" give nothing. The limit of four characters
// keeps `stoi` from overflowing, and also refuses "00001". Both bounds are included: with 1 to 64,
// "64" gives 64 and "65" gives nothing.
std::optional<int> parseCount(const std::string& text, int low, int high) {
    if (text.empty() || text.size() > 4 || !std::all_of(text.begin(), text.end(), ::isdigit))
        return std::nullopt;
    const int value = std::stoi(text);
    return value >= low && value <= high ? std::optional<int>(value) : std::nullopt;
}

} // namespace

// Accepts the short name or the full title and returns the title either way: "extreme" and
// "--alt-preset extreme" both give "--alt-preset extreme". The comparison is exact, so "Extreme"
// is no preset.
std::optional<std::string> presetTitleNamed(const std::string& name) {
    // data: lame's options
    static const std::pair<const char*, const char*> presets[] = {{"standard", "--alt-preset standard"},
                                                                  {"extreme", "--alt-preset extreme"},
                                                                  {"insane", "--alt-preset insane"},
                                                                  {"abr192", "--alt-preset 192"},
                                                                  {"cbr128", "-b 128"}};
    for (const auto& [short_, title] : presets)
        if (name == short_ || name == title)
            return title;
    return std::nullopt;
}

DiscwellCommand parseDiscwellCommand(const std::vector<std::string>& arguments) {
    DiscwellCommand command;
    // No arguments leave the command at its defaults. The test for that also makes `front` below
    // valid.
    if (arguments.empty() || platform::takeCommonWord(arguments, command))
        return command;
    const std::string& first = arguments.front();
    if (first == "drives") {
        if (arguments.size() > 1)
            return usage(said(DiscwellCommandWords::tr("\"discwell drives\" takes no arguments")));
        command.kind = DiscwellCommand::Kind::Drives;
        return command;
    }
    if (first == "verify-image") {
        // An empty argument, such as a quoted shell variable that was never set, counts as a
        // missing one.
        if (arguments.size() != 2 || arguments[1].empty())
            return usage(said(DiscwellCommandWords::tr("\"discwell verify-image\" takes one disc image's cue sheet")));
        command.kind = DiscwellCommand::Kind::VerifyImage;
        command.imageCue = arguments[1];
        return command;
    }
    if (first == "verify-log") {
        if (arguments.size() != 2 || arguments[1].empty())
            return usage(said(DiscwellCommandWords::tr("\"discwell verify-log\" takes one log file")));
        command.kind = DiscwellCommand::Kind::VerifyLog;
        command.logPath = arguments[1];
        return command;
    }
    if (first == "offset") {
        command.kind = DiscwellCommand::Kind::Offset;
        // The drive and --save may come in either order. A second name falls through to the usage
        // error because `offsetSource` is already filled, as does an empty word or another option.
        for (std::size_t i = 1; i < arguments.size(); ++i) {
            if (arguments[i] == "--save")
                command.saveOffset = true;
            else if (!arguments[i].empty() && arguments[i][0] != '-' && command.offsetSource.empty())
                command.offsetSource = arguments[i];
            else
                return usage(
                    said(DiscwellCommandWords::tr("\"discwell offset\" takes a drive or a disc image, and --save")));
        }
        return command;
    }
    if (first != "rip") {
        // One dash followed by something else is let through: "-platform" passes, while
        // "--platform" and a lone "-" are unknown commands.
        if (first.size() > 1 && first[0] == '-' && first[1] != '-')
            return command; // Qt's own options (-platform, -style, ...) go to the window
        return usage(said(DiscwellCommandWords::tr("Unknown command \"%1\"").arg(text(first))));
    }
    // The word "rip" itself is left out. The short forms are mapped to the long names, so the code
    // below asks for the long names alone.
    const auto parsed = platform::parseArguments({arguments.begin() + 1, arguments.end()}, ripValued, ripFlags,
                                                 {{"-h", "--help"}, {"-o", "--output"}, {"-j", "--jobs"}});
    if (parsed.problem != platform::ParsedArguments::Problem::None)
        return usage(said(platform::CommandWords::argumentProblem(parsed)));
    // Asked before the operands are counted, so "discwell rip --help" works without a source. A
    // malformed option was already refused above.
    if (parsed.has("--help")) {
        command.kind = DiscwellCommand::Kind::Help;
        command.topic = "rip";
        return command;
    }
    // An option that was not given leaves its optional empty, and `RipCommand::run` then keeps the
    // saved preference. Every value is checked here, before a drive is touched, so a typing
    // mistake costs no reading time.
    RipOptions& options = command.rip;
    if (parsed.operands.size() != 1)
        return usage(
            said(parsed.operands.empty()
                     ? DiscwellCommandWords::tr("Name the source to rip: a drive, a disc image or a CD folder")
                     : DiscwellCommandWords::tr("Name one source to rip, not %1").arg(parsed.operands.size())));
    options.source = parsed.operands.front();
    if (const auto output = parsed.value("--output")) {
        if (output->empty())
            return usage(said(DiscwellCommandWords::tr("The option --output needs a folder")));
        // Made absolute now, against the folder the command was started in.
        options.output = QDir(QString::fromStdString(*output)).absolutePath().toStdString();
    }
    if (const auto style = parsed.value("--style")) {
        if (style->empty())
            return usage(said(
                DiscwellCommandWords::tr("The option --style needs a name style such as \"%1\"").arg("%d - %t.mp3")));
        options.style = *style;
    }
    if (parsed.has("--preset") && parsed.has("--expert"))
        return usage(said(DiscwellCommandWords::tr("Use --preset or --expert, not both")));
    if (const auto preset = parsed.value("--preset")) {
        // An unknown name gives an empty optional, which would look like no preset given, so it
        // has to be refused here.
        options.presetTitle = presetTitleNamed(*preset);
        if (!options.presetTitle)
            return usage(said(
                DiscwellCommandWords::tr("There is no preset \"%1\": use standard, extreme, insane, abr192 or cbr128")
                    .arg(text(*preset))));
    }
    if (const auto expert = parsed.value("--expert")) {
        // Text of nothing but spaces is refused along with empty text; anything else is kept
        // exactly as typed, spaces included.
        if (expert->find_first_not_of(' ') == std::string::npos)
            return usage(said(DiscwellCommandWords::tr("The option --expert needs lame's options, such as \"-V 2\"")));
        options.expert = *expert;
    }
    if (const auto jobs = parsed.value("--jobs")) {
        options.jobs = parseCount(*jobs, 1, 64);
        if (!options.jobs)
            return usage(said(DiscwellCommandWords::tr("The option --jobs takes a number from 1 to 64, not \"%1\"")
                                  .arg(text(*jobs))));
    }
    if (const auto server = parsed.value("--server")) {
        if (server->empty())
            return usage(said(DiscwellCommandWords::tr("The option --server needs a freedb server")));
        options.server = *server;
    }
    if (const auto source = parsed.value("--source")) {
        if (*source == "musicbrainz")
            options.order = LookupOrder::MusicBrainzOnly;
        else if (*source == "freedb")
            options.order = LookupOrder::FreedbOnly;
        else if (*source == "both")
            options.order = LookupOrder::MusicBrainzThenFreedb;
        else
            return usage(
                said(DiscwellCommandWords::tr("The option --source takes musicbrainz, freedb or both, not \"%1\"")
                         .arg(text(*source))));
    }
    if (parsed.has("--pick") && parsed.has("--first"))
        return usage(said(DiscwellCommandWords::tr("Use --pick or --first, not both")));
    if (const auto pick = parsed.value("--pick")) {
        // How many matches there are is not known until the lookup has answered, so only the form
        // is checked here; `RipCommand::choose` holds the number against the real count.
        options.pick = parseCount(*pick, 1, 999);
        if (!options.pick)
            return usage(said(
                DiscwellCommandWords::tr("The option --pick takes the number of a match (1 for the first), not \"%1\"")
                    .arg(text(*pick))));
    }
    if (const auto format = parsed.value("--format")) {
        // Filled with the word that is no format, or left empty when no format was named at all;
        // that decides which of the two messages is shown.
        std::string notFormat;
        options.formats = parseFormats(*format, &notFormat);
        if (!options.formats)
            return usage(
                said(notFormat.empty()
                         ? DiscwellCommandWords::tr(
                               "The option --format: Name a format: mp3, flac, opus or image, or several such as "
                               "\"flac,opus\"")
                         : DiscwellCommandWords::tr(
                               "The option --format: There is no format \"%1\": use mp3, flac, opus or image")
                               .arg(text(notFormat))));
    }
    if (const auto level = parsed.value("--flac-level")) {
        options.flacLevel = parseCount(*level, 0, 8);
        // Tests the optional and not the number in it, so level 0 is accepted.
        if (!options.flacLevel)
            return usage(said(DiscwellCommandWords::tr("The option --flac-level takes a number from 0 to 8, not \"%1\"")
                                  .arg(text(*level))));
    }
    if (const auto bitrate = parsed.value("--opus-bitrate")) {
        options.opusBitrate = parseCount(*bitrate, minimumOpusBitrate, maximumOpusBitrate);
        if (!options.opusBitrate)
            return usage(
                said(DiscwellCommandWords::tr("The option --opus-bitrate takes kbit/s from %1 to %2, not \"%3\"")
                         .arg(minimumOpusBitrate)
                         .arg(maximumOpusBitrate)
                         .arg(text(*bitrate))));
    }
    if (const auto cover = parsed.value("--cover")) {
        options.cover = coverArtModeNamed(*cover);
        if (!options.cover)
            return usage(
                said(DiscwellCommandWords::tr("The option --cover takes none, embedded, file or both, not \"%1\"")
                         .arg(text(*cover))));
    }
    if (const auto hidden = parsed.value("--hidden-track")) {
        options.hiddenTrack = hiddenTrackNamed(*hidden);
        if (!options.hiddenTrack)
            return usage(
                said(DiscwellCommandWords::tr("The option --hidden-track takes track, merge or none, not \"%1\"")
                         .arg(text(*hidden))));
    }
    options.first = parsed.has("--first");
    options.gapless = parsed.has("--gapless");
    options.noTags = parsed.has("--no-tags");
    options.noReplayGain = parsed.has("--no-replaygain");
    // The kind is set last, when every option has passed.
    command.kind = DiscwellCommand::Kind::Rip;
    return command;
}

// Any topic but "rip" gets the general text. The limits and defaults are written out in the text,
// so a change to a range in the parser, such as 0 to 8 for --flac-level or the Opus constants,
// must be made here by hand too.
std::string discwellHelp(const std::string& topic) {
    // No `arg` is applied to this text, so the percent signs of the name styles in it stay as they
    // are.
    const std::string rip = said(DiscwellCommandWords::tr(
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
        "      --preset NAME      MP3: standard, extreme, insane, abr192 or cbr128\n"
        "                         (discwell rip --preset extreme /dev/sr0)\n"
        "      --expert OPTIONS   lame's own options instead of a preset\n"
        "                         (discwell rip --expert \"-V 0 -q 0\" /dev/sr0)\n"
        "      --format LIST      mp3, flac, opus or image, or several: each into its own album\n"
        "                         folder; image is the whole disc as one FLAC file with its cue\n"
        "                         sheet, from which the disc can be burned again\n"
        "                         (discwell rip --format flac,opus /dev/sr0)\n"
        "      --flac-level N     FLAC's compression, 0 (fastest) to 8 (smallest); 5 by default\n"
        "      --opus-bitrate N   Opus's bit rate in kbit/s, 6 to 256; 160 by default\n"
        "      --gapless          one gapless MP3 run over every track (FLAC and Opus are\n"
        "                         gapless track by track)\n"
        "      --no-tags          write no tags\n"
        "      --no-replaygain    leave the track and album gains out of the tags\n"
        "      --cover MODE       the album's front cover from the Cover Art Archive: none,\n"
        "                         embedded (in the tags), file (cover.jpg) or both\n"
        "      --hidden-track WHAT\n"
        "                         audio a disc hides before track 1: track (a track 0 of its\n"
        "                         own; the default), merge (at the start of track 1) or none\n"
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
        "2 for bad usage.\n"));
    if (topic == "rip")
        return rip;
    return said(DiscwellCommandWords::tr(
        "Usage: discwell                      start the window\n"
        "       discwell rip [OPTIONS] SOURCE\n"
        "       discwell drives\n"
        "       discwell verify-log FILE\n"
        "       discwell offset [DRIVE] [--save]\n"
        "       discwell --version | --help [rip]\n"
        "\n"
        "Discwell turns an audio CD into MP3 files. Without a command it opens its window.\n"
        "\n"
        "Commands:\n"
        "  rip      rip a drive, a disc image or a CD folder (discwell rip /dev/sr0)\n"
        "  drives   list the drives that hold an audio CD\n"
        "  verify-log FILE\n"
        "           check that a rip's log is as Discwell wrote it (its last line holds\n"
        "           the SHA-256 of the lines above)\n"
        "  verify-image FILE.cue\n"
        "           check that a disc image (--format image) holds the disc as it was\n"
        "           read: its tracks' AccurateRip and CTDB checksums against its log\n"
        "  offset [DRIVE] [--save]\n"
        "           find the drive's read offset from a disc AccurateRip knows (the first\n"
        "           drive with an audio CD unless one is named); --save keeps it in the\n"
        "           settings, where every rip uses it\n"
        "\n"
        "Options:\n"
        "  -V, --version   print the version\n"
        "  -h, --help      show this text; \"discwell --help rip\" shows the rip options\n"
        "\n"
        "The command line reads the window's settings\n"
        "(~/.config/Discwell/com.Quarnel.Discwell.plist); options change them for one run only.\n"));
}

namespace {

// One rip from the command line: a view of the rip session that prints what it reports and
// answers its question of which match to use from the options or the terminal.
class RipCommand {
public:
    // Keeps references to the options and the streams, so all of them must outlive the object.
    // Whether there is a terminal is asked of the process's standard output, not of `out`: a
    // caller that passes another stream still gets the bar if standard output is a terminal.
    RipCommand(const RipOptions& options, std::istream& in, std::ostream& out, std::ostream& err)
        : options_(options), in_(in), out_(out), err_(err), terminal_(platform::isTerminal(STDOUT_FILENO)) {}

    int run();

private:
    // The match to use among several: an index, -1 for none, or -2 to stop.
    int choose(const std::vector<Release>& releases);
    void showProgress();
    void showBar(const std::string& label, int percent, const std::string& tail);
    void endBar();
    void fail(const std::string& text) { err_ << "discwell: " << text << "\n"; }

    const RipOptions& options_;
    std::istream& in_;
    std::ostream& out_;
    std::ostream& err_;
    bool terminal_;
    // A signal stops the job (its finished tracks kept) and ends a question on standard input.
    platform::TerminationSignals termination_{[this] {
                                                  if (session_.isRunning())
                                                      session_.stop();
                                              },
                                              platform::TerminationSignals::Reads::Interrupt};
    RipSession session_;
    // True while the bar stands on the terminal's current line. Other output must call `endBar`
    // first, or it is written onto the end of the bar.
    bool barShown_ = false;
    std::string lastBar_;
    std::vector<Release> unchosen_; // the matches of a choice that could not be made
};

// The first two entries of `info` are joined as "A / B" and the others are counted as tracks, so
// 14 entries give 12 tracks. A missing entry counts as empty text, and empty release details are
// left out.
std::string releaseLine(const Release& release) {
    const auto& info = release.entry.info;
    std::string line = (info.size() > 0 ? info[0] : "") + " / " + (info.size() > 1 ? info[1] : "");
    for (const std::string* part :
         {&release.date, &release.country, &release.format, &release.label, &release.catalogNumber})
        if (!part->empty())
            line += "  " + *part;
    if (info.size() > 2)
        line += "  " + said(DiscwellCommandWords::tr("(%n track(s))", nullptr, static_cast<int>(info.size() - 2)));
    return line;
}

void RipCommand::showBar(const std::string& label, int percent, const std::string& tail) {
    if (!terminal_)
        return;
    // The bar has 30 places and rounds down: 50 gives 15 marks, 99 gives 29, and only 100 fills
    // it. The clamp keeps `filled` within 0 to 30, since a negative count would become a huge size
    // in the casts below.
    const int width = 30, filled = std::clamp(percent, 0, 100) * width / 100;
    const std::string line = "[" + std::string(static_cast<std::size_t>(filled), '#') +
                             std::string(static_cast<std::size_t>(width - filled), '.') + "] " +
                             std::to_string(percent) + "%  " + label + (tail.empty() ? "" : "  " + tail);
    // `barShown_` matters here as well: after `endBar` has wiped the line, the same text must be
    // drawn again.
    if (barShown_ && line == lastBar_)
        return; // drawn already: the terminal is not flooded with the same line
    // The carriage return goes back to the start of the line and the escape sequence erases to its
    // end. The text is cut to the terminal's width because a wrapped bar would leave its first row
    // behind at the next drawing.
    out_ << "\r\x1b[K" << platform::fitToWidth(line, platform::terminalWidth(STDOUT_FILENO)) << std::flush;
    barShown_ = true;
    lastBar_ = line;
}

// Leaves the cursor on an empty line for the next output; does nothing when no bar is shown, so it
// can be called before any message.
void RipCommand::endBar() {
    if (barShown_)
        out_ << "\r\x1b[K" << std::flush;
    barShown_ = false;
}

// One bar for the job: its fraction, what it does now (the track read, the tracks encoded) and
// the time left.
void RipCommand::showProgress() {
    if (!terminal_)
        return;
    std::string reading, encoding;
    int encodingCount = 0, firstEncoding = 0;
    // A fraction strictly between 0 and 1 means under way; 0 is not begun and 1 is finished.
    for (const auto& track : session_.trackProgress()) {
        if (track.read > 0 && track.read < 1)
            reading = said(DiscwellCommandWords::tr("reading %1").arg(track.number));
        // The count goes up for each track being encoded, but only the first one's number is kept.
        // With tracks 3, 4 and 5 under way the count is 3 and the text becomes "encoding 3 and 2
        // more".
        if (track.encoded > 0 && track.encoded < 1 && ++encodingCount == 1)
            firstEncoding = track.number;
    }
    if (encodingCount == 1)
        encoding = said(DiscwellCommandWords::tr("encoding %1").arg(firstEncoding));
    else if (encodingCount > 1)
        encoding =
            said(DiscwellCommandWords::tr("encoding %1 and %n more", nullptr, encodingCount - 1).arg(firstEncoding));
    std::string label = reading;
    if (!encoding.empty())
        label =
            reading.empty() ? encoding : said(DiscwellCommandWords::tr("%1, %2").arg(text(reading), text(encoding)));
    // Between tracks, or before the first, nothing is under way and the session's state supplies
    // the words.
    if (label.empty())
        label = said(session_.state() == RipSession::State::LookingUp ? DiscwellCommandWords::tr("looking up the disc")
                                                                      : DiscwellCommandWords::tr("reading the disc"));
    const long long left = session_.secondsLeft();
    std::string time;
    // A negative value means there is no estimate, and no time is shown. The seconds are padded to
    // two digits: 125 gives "2:05 left".
    if (left >= 0)
        time = said(DiscwellCommandWords::tr("%1:%2 left").arg(left / 60).arg(left % 60, 2, 10, QChar('0')));
    showBar(label, static_cast<int>(100 * session_.jobFraction()), time);
}

// The options come before the question, so a run with --pick or --first does not wait for anyone.
// The matches are kept in `unchosen_` when nobody could choose, and `run` lists them after the
// session has stopped.
int RipCommand::choose(const std::vector<Release>& releases) {
    if (options_.pick) {
        // The option counts from 1 and the parser refused anything lower, so the index is at least
        // 0. With 2 matches, --pick 2 gives index 1 and --pick 3 stops the job.
        if (static_cast<std::size_t>(*options_.pick) <= releases.size())
            return *options_.pick - 1;
        fail(said(DiscwellCommandWords::tr("--pick %1: only %n match(es) were found", nullptr,
                                           static_cast<int>(releases.size()))
                      .arg(*options_.pick)));
        unchosen_ = releases;
        return -2;
    }
    if (options_.first)
        return 0;
    // Both ends must be a terminal: the question is written to standard output and the answer read
    // from standard input. With either one redirected the job stops instead of waiting for input
    // that may not come.
    if (!terminal_ || !platform::isTerminal(STDIN_FILENO)) {
        unchosen_ = releases;
        return -2;
    }
    // The progress bar is wiped before the list is written over its line.
    endBar();
    out_ << said(DiscwellCommandWords::tr("Several matches were found:")) << "\n";
    for (std::size_t i = 0; i < releases.size(); ++i)
        out_ << "  " << i + 1 << ". " << releaseLine(releases[i]) << "\n";
    for (;;) {
        out_ << said(DiscwellCommandWords::tr("Which one? [1-%1, 0 for none]").arg(releases.size())) << " "
             << std::flush;
        std::string answer;
        // End of input or a signal stops the job. `unchosen_` stays empty here, because the user
        // has seen the list already.
        if (!std::getline(in_, answer) || termination_.fired())
            return -2;
        // Anything that is not a number in range, an empty line included, asks again. The answer 0
        // becomes -1, which is the session's "none"; 1 becomes index 0.
        if (const auto number = parseCount(answer, 0, static_cast<int>(releases.size())))
            return *number - 1;
    }
}

// Loads the preferences, lays the options over them, checks the source and the name style, and
// only then sets the session going and waits in an event loop, which needs the program's
// QCoreApplication to exist. Returns 0 when the job is done, 1 when it failed or was stopped, and
// 2 when the source does not exist or the name style is refused.
int RipCommand::run() {
    // The variable's presence is what counts; an empty value turns the log on too.
    platform::setLogEnabled(std::getenv("DISCWELL_LOG") != nullptr);
    const QString preferencesPath = defaultPreferencesPath();
    auto loaded = readPreferencesFile(preferencesPath);
    // Damaged preferences are reported but do not end the run, which goes on with what
    // `readPreferencesFile` gave back.
    if (loaded.damaged)
        err_ << "discwell: " << loaded.damageNotice.toStdString() << "\n";
    RipperPreferences prefs = loaded.preferences;
    // The options hold for this run only: nothing is written back.
    if (options_.presetTitle) {
        // The option text and the row flag go together: without the flag, a saved choice of the
        // expert row would still win over the preset named on the command line.
        prefs.basicConfigOption = *options_.presetTitle;
        prefs.expertRowSelected = false;
    }
    if (options_.expert) {
        prefs.expertConfigOption = *options_.expert;
        prefs.expertRowSelected = true;
    }
    if (options_.style)
        prefs.mp3NameStyle = *options_.style;
    // With "-o /music" the preference becomes "/music/Audio CD".
    if (options_.output)
        prefs.outputDirectory = platform::joinPath(*options_.output, "Audio CD"); // data: a folder's name
    if (options_.gapless)
        prefs.ripAsSingleTrack = true;
    if (options_.formats)
        prefs.formats = *options_.formats;
    if (options_.flacLevel)
        prefs.quality.flacCompression = *options_.flacLevel;
    if (options_.opusBitrate)
        prefs.quality.opusBitrate = *options_.opusBitrate;
    if (options_.noTags)
        prefs.addID3Tags = false;
    if (options_.noReplayGain)
        prefs.replayGain = false;
    if (options_.cover)
        prefs.coverArt = *options_.cover;
    if (options_.hiddenTrack)
        prefs.hiddenTrack = *options_.hiddenTrack;
    if (options_.jobs)
        prefs.encoderJobs = *options_.jobs;
    if (options_.server)
        prefs.freedbServer = *options_.server;
    if (options_.order)
        prefs.lookupOrder = lookupOrderName(*options_.order);
    prefs.editTrackInformation = false; // no editor here: the titles are the lookup's

    const std::string& source = options_.source;
    // A drive or an image passes as a file, a CD folder as a directory. Checked before the session
    // is set up, so a mistyped name is answered at once as bad usage.
    if (!platform::fileExists(source) && !platform::isDirectory(source)) {
        fail(said(DiscwellCommandWords::tr("There is no %1 (a drive, a disc image or a CD folder)").arg(text(source))));
        return 2;
    }
    // Names can collide only when several files are written. One gapless MP3 run as the sole
    // format is a single file and skips the check; the same run with FLAC beside it does not.
    if (!prefs.ripAsSingleTrack || prefs.formats != std::vector<AudioFormat>{AudioFormat::Mp3})
        if (const auto problem = nameStyleProblem(prefs.mp3NameStyle)) {
            fail(said(DiscwellCommandWords::tr("The file names would collide: %1").arg(platform::say(*problem))));
            return 2;
        }

    // These settings are given before the source is opened below, since the offset and the second
    // read bear on how its audio is read.
    session_.setCacheFolder(defaultCdCacheFolder().toStdString());
    session_.setReadOffset(prefs.readOffset);
    session_.setReadTwice(prefs.readTwice);
    session_.setHiddenTrack(prefs.hiddenTrack);
    // The loop is also the context object of the connections below. They end when it is destroyed,
    // so no later signal can reach a handler that refers to this function's locals.
    QEventLoop loop;
    RipSession::Report report;
    QObject::connect(&session_, &RipSession::progressed, &loop, [this] { showProgress(); });
    QObject::connect(&session_, &RipSession::stateChanged, &loop, [this] { showProgress(); });
    QObject::connect(&session_, &RipSession::matchesFound, &loop, [this](const std::vector<Release>& releases) {
        // The question is answered inside the handler, so the event loop stands still while the
        // terminal waits. Stopping does not leave `run` by itself: the loop goes on until
        // `finished` arrives.
        const int chosen = choose(releases);
        if (chosen == -2)
            session_.stop();
        else
            session_.choose(chosen);
    });
    QObject::connect(&session_, &RipSession::lookupFailed, &loop, [this](const platform::Phrase& message) {
        // A failed lookup is only reported; the job is not stopped here and the exit status does
        // not come from it.
        endBar();
        fail(said(DiscwellCommandWords::tr("%1 The tracks keep their names.").arg(platform::say(message))));
    });
    QObject::connect(&session_, &RipSession::trackFinished, &loop,
                     [this](const std::string&, const std::string& file, bool kept) {
                         endBar();
                         // A file that was not kept is not listed. Each path is flushed at once,
                         // so a program reading the output through a pipe gets it as soon as the
                         // track is finished.
                         if (kept)
                             out_ << file << "\n" << std::flush;
                     });
    QObject::connect(&session_, &RipSession::finished, &loop, [&](const RipSession::Report& r) {
        // Copied, because the signal's argument need not outlive the handler while the report is
        // read after the loop.
        report = r;
        loop.quit();
    });
    // A folder is handed over as a single item with its absolute path; a drive or an image file
    // goes to `readDisc`.
    const bool started = platform::isDirectory(source)
                             ? session_.chooseItems({QDir(QString::fromStdString(source)).absolutePath().toStdString()})
                             : session_.readDisc(source);
    // The loop is entered only when the session has really started, as otherwise no `finished`
    // might come to end it. A report still Idle means that none came, so the reason is filled in
    // here; one already delivered is left as it is.
    if (started && session_.start(prefs))
        loop.exec();
    else if (report.state == RipSession::State::Idle) {
        report.state = RipSession::State::Failed;
        report.end = JobEnd::NothingToRip;
        report.detail = source;
    }
    endBar();
    session_.cancelReading();

    for (const std::string& failed : report.failedTracks)
        fail(said(DiscwellCommandWords::tr("The encoder failed on %1").arg(text(failed))));
    // What AccurateRip says of each track, whatever it says: a mismatch does not fail the job.
    for (const auto& [number, verdict] : report.verified)
        fail(said(DiscwellCommandWords::tr("track %1: %2").arg(number).arg(RipWords::verdict(verdict))));
    // Without a terminal `out` carries nothing but the paths of the finished files, so the notes
    // go to `err`. On a terminal the report's text is printed below instead.
    if (report.state == RipSession::State::Done && !terminal_)
        for (const JobNote& note : report.notes)
            err_ << "discwell: " << RipWords::note(note).toStdString() << "\n";
    // Comes before the state is looked at: the job was stopped only because no match could be
    // chosen, so the list is more use than the word that it was stopped.
    if (!unchosen_.empty()) {
        fail(said(DiscwellCommandWords::tr("Several matches were found; choose one with --pick N (or --first):")));
        for (std::size_t i = 0; i < unchosen_.size(); ++i)
            err_ << "  " << i + 1 << ". " << releaseLine(unchosen_[i]) << "\n";
        return 1;
    }
    switch (report.state) {
    case RipSession::State::Done:
        if (terminal_)
            out_ << RipWords::report(report).toStdString() << "\n";
        return 0;
    case RipSession::State::Stopped:
        fail(RipWords::report(report).toStdString());
        return 1;
    // Any other state counts as a failure, so a job that did not reach Done cannot end with status
    // 0.
    default:
        fail(RipWords::report(report).toStdString());
        return 1;
    }
}

} // namespace

// `discwell verify-image`: the image's tracks held to the checksums its log wrote down.
static int verifyImage(const std::string& cue, std::ostream& out, std::ostream& err) {
    // The image and its log are compared in `checkDiscImage`; what follows turns the result into
    // words and a status: 0 when equal, 1 when the tracks differ or the log was changed, 2 when
    // the image could not be checked.
    const ImageCheck check = checkDiscImage(cue);
    switch (check.result) {
    case ImageCheck::Result::NotReadable:
        err << "discwell: " << said(platform::say(check.problem)) << "\n";
        return 2;
    case ImageCheck::Result::NoLog:
        err << "discwell: "
            << said(DiscwellCommandWords::tr(
                        "There is no rip log with checksums beside \u201c%1\u201d, so the image cannot be checked.")
                        .arg(text(cue)))
            << "\n";
        return 2;
    // Ends before any track is listed, as the log's checksums are the measure for them all.
    case ImageCheck::Result::LogAltered:
        err << "discwell: "
            << said(DiscwellCommandWords::tr(
                        "The log beside \u201c%1\u201d was changed after Discwell wrote it, so it proves nothing.")
                        .arg(text(cue)))
            << "\n";
        return 1;
    // Both go on to the list of tracks, so a differing image shows which tracks are concerned.
    case ImageCheck::Result::Equal:
    case ImageCheck::Result::Differs:
        break;
    }
    int equal = 0;
    for (const auto& track : check.tracks) {
        // The truth value adds 1 for a track whose checksums match and 0 otherwise.
        equal += track.equal();
        // Whether a checksum was checked comes first: with none to compare, the track is "not
        // logged" whatever `same` says.
        const auto word = [](bool checked, bool same) {
            return !checked ? DiscwellCommandWords::tr("not logged")
                   : same   ? DiscwellCommandWords::tr("equal")
                            : DiscwellCommandWords::tr("DIFFERENT");
        };
        out << said(DiscwellCommandWords::tr("Track %1: AccurateRip %2, CTDB %3")
                        .arg(track.number)
                        .arg(word(track.accurateRipChecked, track.accurateRipEqual),
                             word(track.ctdbChecked, track.ctdbEqual)))
            << "\n";
    }
    const int total = static_cast<int>(check.tracks.size());
    if (check.result == ImageCheck::Result::Equal) {
        out << said(DiscwellCommandWords::tr(
                        "\u201c%1\u201d holds the disc as it was read: all %n track(s) have the checksums of "
                        "its log.",
                        nullptr, equal)
                        .arg(text(check.image)))
            << "\n";
        return 0;
    }
    // The translation's count is the total and the second place takes the difference: with 12
    // tracks of which 10 are equal, it reads "2 of 12".
    out << said(DiscwellCommandWords::tr(
                    "\u201c%1\u201d differs from the disc as it was read: %2 of %n track(s) do not have the "
                    "checksums of its log.",
                    nullptr, total)
                    .arg(text(check.image))
                    .arg(total - equal))
        << "\n";
    return 1;
}

// `discwell offset`: the drive's read offset from a disc AccurateRip knows; kept in the
// settings with --save.
static int findOffset(const DiscwellCommand& command, std::ostream& out, std::ostream& err) {
    // A named source is used as it is; otherwise the first drive that holds an audio CD is taken.
    // Failing to find a disc, an offset or a place to save it all return 1.
    std::string source = command.offsetSource;
    if (source.empty()) {
        const auto drives = platform::AudioCd::audioCdDrives();
        if (drives.empty()) {
            err << "discwell: "
                << said(DiscwellCommandWords::tr(
                       "No drive holds an audio CD. Put in a disc many people own, then try again."))
                << "\n";
            return 1;
        }
        source = drives.front();
    }
    const QString preferencesPath = defaultPreferencesPath();
    // Read even without --save, because the AccurateRip server and the mail address for the user
    // agent come from the settings.
    auto loaded = readPreferencesFile(preferencesPath);
    if (loaded.damaged)
        err << "discwell: " << loaded.damageNotice.toStdString() << "\n";
    AccurateRipSettings settings;
    settings.server = loaded.preferences.accurateRipServer;
    settings.userAgent = musicBrainzUserAgent(loaded.preferences.emailAddress);
    // Written before the search, which takes a while, and to `err`, so that `out` holds only the
    // result.
    err << "discwell: " << said(DiscwellCommandWords::tr("reading %1 and asking AccurateRip\u2026").arg(text(source)))
        << "\n";
    const DriveOffsetSearch search = findDriveOffset(source, settings);
    // Tests whether there is an offset and not its value, as 0 is a valid one. An empty problem
    // stands for a cancelled search.
    if (!search.offset) {
        err << "discwell: "
            << (search.problem.empty() ? said(DiscwellCommandWords::tr("The search was cancelled."))
                                       : said(platform::say(search.problem)))
            << "\n";
        return 1;
    }
    QStringList tracks;
    for (const int track : search.tracks)
        tracks << QString::number(track);
    // The last number is taken off to be joined with "and": 2, 5 and 9 give "2, 5 and 9", and a
    // single 9 stays "9". `takeLast` needs a list that is not empty, so a found offset has to come
    // with at least one track.
    const QString last = tracks.takeLast();
    const QString matched =
        tracks.isEmpty() ? last
                         : DiscwellCommandWords::tr("%1 and %2").arg(tracks.join(DiscwellCommandWords::tr(", ")), last);
    // A plus sign is added to positive offsets only: 6 is shown as "+6", while 0 and -30 stay as
    // they are. The result is printed before saving, so it is not lost when the settings cannot be
    // written.
    out << said(DiscwellCommandWords::tr("The read offset of %1 is %2 samples (track(s) %3 match AccurateRip with it).",
                                         nullptr, static_cast<int>(search.tracks.size()))
                    .arg(text(source), (*search.offset > 0 ? "+" : "") + QString::number(*search.offset), matched))
        << "\n";
    if (command.saveOffset) {
        // Starts from the preferences as loaded and changes the offset alone, because the whole
        // dictionary is written back and anything left out of it would be gone.
        RipperPreferences prefs = loaded.preferences;
        prefs.readOffset = *search.offset;
        // The settings folder may not exist yet when the window has never been used, and the file
        // cannot be written without it.
        platform::createDirectory(std::filesystem::path(preferencesPath.toStdString()).parent_path().string());
        if (!platform::writePropertyList(preferencesPath.toStdString(), prefs.dictionary())) {
            err << "discwell: "
                << said(DiscwellCommandWords::tr("the settings could not be saved in \u201c%1\u201d.")
                            .arg(preferencesPath))
                << "\n";
            return 1;
        }
        out << said(DiscwellCommandWords::tr("Saved in Discwell's settings.")) << "\n";
    }
    return 0;
}

// Returns the process's exit status. Only a rip reads from `in`, for the choice among several
// matches.
int runDiscwellCommand(const DiscwellCommand& command, std::istream& in, std::ostream& out, std::ostream& err) {
    switch (command.kind) {
    // No window is opened from here; a caller that wants one has to handle this kind before
    // calling.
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
        // Finding no disc is an answer and not an error, so the status is 0 either way. Otherwise
        // there is one drive on each line, ready for a script.
        if (drives.empty())
            out << said(DiscwellCommandWords::tr("No drive holds an audio CD.")) << "\n";
        for (const auto& drive : drives)
            out << drive << "\n";
        return 0;
    }
    case DiscwellCommand::Kind::VerifyLog: {
        std::error_code error;
        // The form with an error code does not throw on a missing path. The type is asked first,
        // since a folder may open as a stream and yet hold no log; opening it then shows whether
        // it may be read.
        if (!std::filesystem::is_regular_file(command.logPath, error) || !std::ifstream(command.logPath)) {
            err << "discwell: "
                << said(DiscwellCommandWords::tr("the log \u201c%1\u201d cannot be read.").arg(text(command.logPath)))
                << "\n";
            return 2;
        }
        // At most 64 MiB are read (64 shifted left by 20 bits), so a huge file named by mistake
        // does not fill the memory.
        switch (checkLog(platform::readFileStart(command.logPath, 64u << 20))) {
        case LogCheck::Intact:
            out << said(DiscwellCommandWords::tr("The log is as Discwell wrote it.")) << "\n";
            return 0;
        case LogCheck::Altered:
            out << said(DiscwellCommandWords::tr(
                       "The log was changed after Discwell wrote it: its checksum does not match."))
                << "\n";
            return 1;
        // Told apart from an altered log, but it proves as little, so the status is 1 as well. The
        // 2 above is kept for a file that could not be read.
        case LogCheck::Unsigned:
            out << said(DiscwellCommandWords::tr("The log has no checksum line at its end, so it cannot be checked."))
                << "\n";
            return 1;
        }
        return 1;
    }
    case DiscwellCommand::Kind::Offset:
        return findOffset(command, out, err);
    case DiscwellCommand::Kind::VerifyImage:
        return verifyImage(command.imageCue, out, err);
    case DiscwellCommand::Kind::Rip:
        break;
    }
    // Reached by the Rip kind only, as every other case has returned. The session lives in this
    // object and goes with it once the status is known.
    RipCommand rip(command.rip, in, out, err);
    return rip.run();
}

} // namespace ripper
