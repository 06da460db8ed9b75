/*
 * Holds what sets the audio formats apart (word, label, extension, encoder, package) and builds
 * the argument list for one run of flac or opusenc. parseFormats and formatsText turn a list of
 * formats from and into comma-separated text, both by way of formatWord, so the words are spelled
 * in one place. formatRunArguments takes its tags from vorbisComments, which gives both encoders
 * the same fields. Nothing here keeps state or starts a program.
 */
#include "ripper/job/AudioFormats.h"

#include <algorithm>
#include <cctype>

namespace ripper {
namespace {

// parseFormats searches this table, so a format that is not listed here cannot be named by the
// user.
constexpr AudioFormat allFormats[] = {AudioFormat::Mp3, AudioFormat::Flac, AudioFormat::Opus, AudioFormat::Image};

// Strips spaces and tabs only; a text of nothing else gives "".
std::string trimmedLower(const std::string& text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    std::string word = text.substr(first, last - first + 1);
    // The parameter is an unsigned char because tolower is undefined for negative values, which a
    // plain char can have for non-ASCII bytes.
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    return word;
}

} // namespace

// The default stands for MP3 here and in the switches below, so a new enumerator without a case of
// its own would be taken for MP3.
std::string formatWord(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
        return "flac";
    case AudioFormat::Opus:
        return "opus";
    case AudioFormat::Image:
        return "image";
    default:
        return "mp3";
    }
}

std::string formatLabel(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
        return "FLAC";
    case AudioFormat::Opus:
        return "Opus";
    case AudioFormat::Image:
        return "Image";
    default:
        return "MP3";
    }
}

// An image is a FLAC file, so its word cannot serve as its extension.
std::string formatExtension(AudioFormat format) {
    return format == AudioFormat::Image ? ".flac" : "." + formatWord(format);
}

std::string formatProgram(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
    case AudioFormat::Image:
        return "flac";
    case AudioFormat::Opus:
        return "opusenc";
    default:
        return "lame";
    }
}

std::string formatPackage(AudioFormat format) {
    switch (format) {
    case AudioFormat::Flac:
    case AudioFormat::Image:
        return "flac";
    case AudioFormat::Opus:
        return "opus-tools";
    default:
        return "lame";
    }
}

// Takes one word per turn, up to the next comma. " FLAC, opus,flac" gives Flac and Opus: the third
// word is already in the list and is skipped. "mp3,,opus" stops at its empty second word and gives
// none, as do an empty text and a trailing comma. `notFormat` gets the word trimmed and in lower
// case, not as it was typed.
std::optional<std::vector<AudioFormat>> parseFormats(const std::string& text, std::string* notFormat) {
    std::vector<AudioFormat> formats;
    std::size_t at = 0;
    while (true) {
        const auto comma = text.find(',', at);
        const std::string word =
            trimmedLower(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        const auto* found = std::find_if(std::begin(allFormats), std::end(allFormats),
                                         [&](AudioFormat f) { return formatWord(f) == word; });
        if (found == std::end(allFormats)) {
            if (notFormat)
                *notFormat = word;
            return std::nullopt;
        }
        if (std::find(formats.begin(), formats.end(), *found) == formats.end())
            formats.push_back(*found);
        if (comma == std::string::npos)
            return formats;
        at = comma + 1;
    }
}

std::string formatsText(const std::vector<AudioFormat>& formats) {
    std::string text;
    for (const auto format : formats)
        text += (text.empty() ? "" : ",") + formatWord(format);
    return text;
}

// The order of the add calls is the order of the fields in the file. Unknown numbers (0 or less)
// become empty text, which `add` then drops like any other empty value.
std::vector<std::string> vorbisComments(const TrackTags& tags) {
    std::vector<std::string> comments;
    const auto add = [&](const char* field, const std::string& value) {
        if (!value.empty())
            comments.push_back(std::string(field) + "=" + value);
    };
    const auto number = [](int n) { return n > 0 ? std::to_string(n) : std::string(); };
    add("TITLE", tags.title);
    add("ARTIST", tags.artist);
    add("ALBUM", tags.album);
    add("ALBUMARTIST", tags.albumArtist);
    add("TRACKNUMBER", number(tags.number));
    add("TRACKTOTAL", number(tags.total));
    add("DISCNUMBER", number(tags.discNumber));
    // The same count goes in under two names, because programs differ in which of them they read.
    add("DISCTOTAL", number(tags.discTotal));
    add("TOTALDISCS", number(tags.discTotal));
    add("DISCSUBTITLE", tags.discSubtitle);
    add("DATE", tags.year);
    add("GENRE", tags.genre);
    for (const auto& [field, value] : tags.extra)
        add(field.c_str(), value);
    return comments;
}

// Every format but Flac gets opusenc's arguments, so callers should pass only Flac or Opus.
// Quality values out of range are clamped: a flacCompression of 12 becomes "-8".
std::vector<std::string> formatRunArguments(AudioFormat format, const FormatQuality& quality, const std::string& source,
                                            const std::string& destination, const std::optional<TrackTags>& tags,
                                            const std::string& picture) {
    std::vector<std::string> arguments;
    if (format == AudioFormat::Flac) {
        // The whole input is read as it is (no seeking past a damaged header): "-f" replaces the
        // hidden file of an earlier run that was cut off. 4 KB of padding (flac's own is 8 KB): the
        // tags written after the encoder (gains, ids, a late cover) then go in place, where TagLib
        // would otherwise cut the padding of a small file to 4 KB and write the whole file again.
        arguments = {"-" + std::to_string(std::clamp(quality.flacCompression, 0, 8)), "--padding=4096", "-f", "-o",
                     destination};
        // Each comment is one list element after its own "-T", so spaces and quotes in a title
        // stay part of the value.
        if (tags)
            for (const auto& comment : vorbisComments(*tags))
                arguments.insert(arguments.end(), {"-T", comment});
        if (!picture.empty())
            arguments.push_back("--picture=" + picture);
        arguments.push_back(source);
        return arguments;
    }
    arguments = {"--bitrate", std::to_string(std::clamp(quality.opusBitrate, minimumOpusBitrate, maximumOpusBitrate))};
    if (tags)
        for (const auto& comment : vorbisComments(*tags))
            arguments.insert(arguments.end(), {"--comment", comment});
    if (!picture.empty())
        arguments.insert(arguments.end(), {"--picture", picture});
    // opusenc takes its files by position, input first and output second, whereas flac above names
    // its output with "-o".
    arguments.push_back(source);
    arguments.push_back(destination);
    return arguments;
}

} // namespace ripper
