/*
 * Turns the encoder options and a track's details into argument lists and output file names, using
 * strings alone and no stored state. The preset or expert options open the list, album tags
 * follow, and that common list goes in front of either one source and destination with the track's
 * tags or a gapless run over many tracks. Every piece is its own vector element, so titles and
 * paths with spaces need no quoting. Track numbers are read back from file names, where 0 means
 * that none was found, so callers can fall back on another source.
 */
#include "ripper/job/EncoderArguments.h"

#include "platform/core/Files.h"

#include <cctype>

namespace ripper {

// Cuts the title at its first space only, so anything after it stays one argument. Having no space
// is the signal for the expert row, and loadCLArguments then turns to the expert options.
std::optional<std::vector<std::string>> getBasicConfigOption(const EncoderOptions& options) {
    const std::size_t space = options.presetTitle.find(' ');
    if (space == std::string::npos)
        return std::nullopt;
    const std::string head = options.presetTitle.substr(0, space);
    const std::string rest = options.presetTitle.substr(space + 1);
    // With faster presets on, "--alt-preset standard" becomes "--alt-preset", "fast", "standard",
    // while "--alt-preset insane" stays at two arguments.
    if (options.makeAltPresetFaster && head == "--alt-preset" && rest != "insane")
        return std::vector<std::string>{head, "fast", rest};
    return std::vector<std::string>{head, rest};
}

std::vector<std::string> getExpertConfigOption(const EncoderOptions& options) {
    std::vector<std::string> pieces;
    if (options.expertOptions.empty())
        return pieces;
    std::size_t at = 0;
    // Each round takes the text up to the next space and starts again just after it, so "-b  192"
    // gives "-b", an empty piece and "192".
    for (std::size_t space; (space = options.expertOptions.find(' ', at)) != std::string::npos; at = space + 1)
        pieces.push_back(options.expertOptions.substr(at, space - at));
    // The remainder after the last space has no space to end it, so the loop leaves it out. A
    // trailing space makes this piece empty.
    pieces.push_back(options.expertOptions.substr(at));
    return pieces;
}

std::vector<std::string> loadCLArguments(const EncoderOptions& options, const std::optional<std::string>& artist,
                                         const std::optional<std::string>& album, const std::string& year,
                                         const std::string& genre, const AlbumTagExtras& extras) {
    // A preset title with a space wins, and the expert options are then ignored even when filled
    // in.
    std::vector<std::string> arguments = getBasicConfigOption(options).value_or(getExpertConfigOption(options));
    arguments.insert(arguments.end(), {"--add-id3v2", "--disptime", "5"});
    if (options.addID3Tags) {
        // Tag texts as UTF-16, so that titles in any script survive whatever the locale.
        arguments.push_back("--id3v2-utf16");
        // Artist and album are left out only when absent, so an empty string still passes as a
        // value. Year and genre have no absent state and are left out when empty.
        if (artist)
            arguments.insert(arguments.end(), {"--ta", *artist});
        if (album)
            arguments.insert(arguments.end(), {"--tl", *album});
        if (!year.empty())
            arguments.insert(arguments.end(), {"--ty", year});
        if (!genre.empty())
            arguments.insert(arguments.end(), {"--tg", genre});
        if (artist && extras.tracksHaveOwnArtists)
            arguments.insert(arguments.end(), {"--tv", "TPE2=" + *artist});
        // Disc 2 of 3 gives "TPOS=2/3". If either number is unknown (0), the whole frame is left
        // out.
        if (extras.discNumber > 0 && extras.discTotal > 0)
            arguments.insert(arguments.end(), {"--tv", "TPOS=" + std::to_string(extras.discNumber) + "/" +
                                                           std::to_string(extras.discTotal)});
        if (!extras.discSubtitle.empty())
            arguments.insert(arguments.end(), {"--tv", "TSST=" + extras.discSubtitle});
    }
    return arguments;
}

std::vector<std::string> loadID3TrackTagArgumentsforCurrentTrack(const EncoderOptions& options,
                                                                 const std::pair<std::string, std::string>& trackPair,
                                                                 const std::vector<std::string>& trackNames,
                                                                 std::int32_t currentTrack, std::int32_t trackTotal,
                                                                 const std::string& trackArtist) {
    const std::string source = platform::lastPathComponent(trackPair.first);
    // A name without a number gives 0; the track's place in the job counts then, as it does
    // for the file name.
    const std::int32_t written = trackNumberOfName(source);
    const std::int32_t number = written != 0 ? written : currentTrack;
    if (!options.addID3Tags)
        return {};
    // The job's title for the track, whatever the output name starts with ("Tracks of My
    // Tears" is a title); a track past the known titles is named after its file.
    std::string title;
    // Runs count from 1 and the vector from 0. The lower bound matters as much as the upper one:
    // run 0 would otherwise read the element before the first. With 12 names, run 13 takes its
    // file's name without the last extension.
    if (currentTrack >= 1 && static_cast<std::size_t>(currentTrack) <= trackNames.size())
        title = trackNames[static_cast<std::size_t>(currentTrack - 1)];
    else
        title = source.substr(0, source.rfind('.'));
    // Track 3 of 12 gives "3/12". A total of 0, or one below the number, leaves the number alone,
    // so "13/12" can't appear.
    std::vector<std::string> arguments{
        "--tt", title, "--tn",
        std::to_string(number) + (trackTotal >= number && number > 0 ? "/" + std::to_string(trackTotal) : "")};
    // When the common arguments already hold the album's artist, this "--ta" comes after it,
    // because perTrackRunArguments puts the track's tags last.
    if (!trackArtist.empty())
        arguments.insert(arguments.end(), {"--ta", trackArtist});
    return arguments;
}

std::string createOutputFilenameWithFormat(const EncoderOptions& options, const std::string& format,
                                           std::int32_t trackNumber, const std::string& trackName,
                                           const std::optional<std::string>& artist,
                                           const std::optional<std::string>& album, int discNumber, int discTotal) {
    std::string style = format.empty() ? "%d - %t.mp3" : format;
    // Put in before the expansion below, so the added "%N" is replaced like any other. Disc 2 of
    // 3, track 1, gives "2-01 - " and the title with the default style.
    if (discTotal > 1 && discNumber > 0 && style.find("%N") == std::string::npos)
        style = "%N-" + style;
    std::string name;
    for (std::size_t i = 0; i < style.size(); ++i) {
        if (style[i] != '%') {
            name += style[i];
            continue;
        }
        // Steps onto the letter after the "%", and the loop's own increment then passes it.
        // Inserted text goes straight to the result and is never scanned, so a "%" in a title
        // stays as it is.
        if (++i == style.size())
            break; // a "%" at the very end stands for nothing
        switch (style[i]) {
        case 'd':
            // 7 becomes "07" and 12 stays "12".
            name += (trackNumber >= 0 && trackNumber <= 9 ? "0" : "") + std::to_string(trackNumber);
            break;
        case 'a':
            name += artist.value_or("");
            break;
        case 'l':
            name += album.value_or("");
            break;
        case 't':
            name += trackName;
            break;
        case 'N':
            name += std::to_string(discNumber);
            break;
        case 'M':
            name += std::to_string(discTotal);
            break;
        // An unknown letter vanishes together with its "%", so "%%" gives nothing.
        default:
            break;
        }
    }
    // Done after the expansion so that slashes from titles, artists and albums are caught along
    // with those of the style.
    name = replaceChar('/', '-', name);
    return options.convertSpacesToUnderscores ? replaceChar(' ', '_', name) : name;
}

std::vector<std::string> perTrackRunArguments(const std::vector<std::string>& common, const std::string& source,
                                              const std::string& destination, const std::vector<std::string>& tags) {
    std::vector<std::string> arguments = common;
    arguments.push_back(source);
    arguments.push_back(destination);
    arguments.insert(arguments.end(), tags.begin(), tags.end());
    return arguments;
}

std::vector<std::string> gaplessRunArguments(const std::vector<std::string>& common,
                                             const std::vector<std::string>& trackPaths,
                                             const std::string& outputFolder) {
    std::vector<std::string> arguments = common;
    arguments.push_back("--nogap");
    arguments.insert(arguments.end(), trackPaths.begin(), trackPaths.end());
    arguments.push_back("--nogapout");
    arguments.push_back(outputFolder);
    return arguments;
}

std::string replaceChar(char from, char to, const std::string& text) {
    std::string result = text;
    for (char& c : result)
        if (c == from)
            c = to;
    return result;
}

std::int32_t extractRealTrackNumberFromString(const std::string& name) {
    const std::size_t space = name.find(' ');
    if (space == std::string::npos)
        return 0;
    // At most two characters are read, which keeps the value within 99: "Track 07.aiff" gives 7,
    // "Track 7.aiff" stops at the dot and also gives 7. A space at the very end leaves an empty
    // string and so 0.
    const std::string two = name.substr(space + 1, 2);
    std::size_t i = 0;
    while (i < two.size() && std::isspace(static_cast<unsigned char>(two[i])))
        ++i;
    bool negative = false;
    if (i < two.size() && (two[i] == '+' || two[i] == '-'))
        negative = two[i++] == '-';
    std::int32_t value = 0;
    for (; i < two.size() && std::isdigit(static_cast<unsigned char>(two[i])); ++i)
        value = value * 10 + (two[i] - '0');
    return negative ? -value : value;
}

std::optional<HiddenTrack> hiddenTrackNamed(const std::string& name) {
    // Compares with the names hiddenTrackModeName gives, so both directions share one spelling. A
    // new mode must be added to this list to be recognised.
    for (const auto mode : {HiddenTrack::Track, HiddenTrack::Merge, HiddenTrack::None})
        if (hiddenTrackModeName(mode) == name)
            return mode;
    return std::nullopt;
}

std::string hiddenTrackModeName(HiddenTrack mode) {
    return mode == HiddenTrack::Merge ? "merge" : mode == HiddenTrack::None ? "none" : "track";
}

std::int32_t trackNumberOfName(const std::string& name) {
    // For "3 Audio Track.aiff" the text after the space is "Au", which gives 0, so the leading
    // digits decide.
    if (const std::int32_t number = extractRealTrackNumberFromString(name); number != 0)
        return number;
    std::int32_t number = 0;
    // Stopping after four digits keeps the number within 9999, so a long run of digits can't
    // overflow it.
    for (std::size_t i = 0; i < name.size() && i < 4 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
        number = number * 10 + (name[i] - '0');
    return number;
}

} // namespace ripper
