/*
 * Turns the text a station sends into values the recorder can use, or leaves through fail when the
 * text can't be used. No state is kept between calls, so each result depends on the arguments
 * alone. Playlists and headers are first cut into lines by split. A response header then passes
 * the status check in parseResponseHeader, which hands the same text to parseHeaderFields; the
 * resulting map is what headerField and metadataInterval read. Titles and file names take separate
 * paths that don't need the header.
 */
#include "recorder/engine/StationProtocol.h"

#include "platform/core/Exception.h"
#include "platform/core/Files.h"
#include "platform/core/Text.h"
#include "recorder/engine/StationProblem.h"

#include <vector>

namespace recorder {
namespace {

// Counts bytes, not characters, and covers the whole name, copy number and extension included.
constexpr std::size_t maxNameBytes = 255;

// N separators give N + 1 pieces, empty ones included, so the result has at least one piece and
// callers may use front() unchecked. The pieces are views into `text`, which must outlive them.
// The separator must not be empty, or `at` would never advance.
std::vector<std::string_view> split(std::string_view text, std::string_view separator) {
    std::vector<std::string_view> pieces;
    std::size_t at = 0;
    for (;;) {
        const std::size_t next = text.find(separator, at);
        if (next == std::string_view::npos) {
            pieces.push_back(text.substr(at));
            return pieces;
        }
        pieces.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
}

bool startsWith(std::string_view text, std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; }

} // namespace

// A run of spaces splits into empty pieces, which are skipped: " a  b " gives "", "a", "", "b", ""
// and becomes "a b". Tabs are kept.
std::string trimWhitespace(std::string_view text) {
    std::string result;
    for (std::string_view piece : split(text, " ")) {
        if (piece.empty())
            continue;
        if (!result.empty())
            result += ' ';
        result.append(piece);
    }
    return result;
}

namespace {

// Changes ASCII letters only, whatever the locale, so UTF-8 bytes pass through intact.
std::string lowered(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return result;
}

bool isStreamAddress(std::string_view text) {
    const std::string head = lowered(text.substr(0, 8));
    return startsWith(head, "http://") || startsWith(head, "https://");
}

// Dropping "\r" at the end lets callers split at "\n" alone and still read CR LF lines. The result
// is a view into `text`.
std::string_view trimmed(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
        text.remove_suffix(1);
    return text;
}

} // namespace

std::vector<PlaylistEntry> playlistEntries(std::string_view text) {
    if (startsWith(text, "\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::string_view> lines;
    for (std::string_view line : split(text, "\n"))
        lines.push_back(trimmed(line));
    // Runs before any entry is taken, because an HLS playlist's segment addresses would otherwise
    // pass for streams.
    for (std::string_view line : lines)
        if (startsWith(line, "#EXT-X-"))
            fail(StationProblem::Kind::HlsInPlaylist);

    std::vector<PlaylistEntry> entries;
    std::size_t first = 0;
    while (first < lines.size() && lines[first].empty())
        ++first;
    if (first < lines.size() && lowered(lines[first]) == "[playlist]") {
        // FileN and TitleN, in the order of their numbers.
        std::map<long, PlaylistEntry> numbered;
        for (std::string_view line : lines) {
            // The first "=" divides the line, so an address keeps any "=" in its query.
            const std::size_t equals = line.find('=');
            if (equals == std::string_view::npos)
                continue;
            const std::string key = lowered(trimmed(line.substr(0, equals)));
            const std::string_view value = trimmed(line.substr(equals + 1));
            const bool file = startsWith(key, "file"), title = startsWith(key, "title");
            if (!file && !title)
                continue;
            // What follows "file" or "title" must be one to six digits, which keeps std::stol
            // within range: "File12" gives 12, while "Files" is skipped.
            const std::string digits = key.substr(file ? 4 : 5);
            if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string::npos)
                continue;
            // Whichever of FileN and TitleN comes first creates the entry and the other completes
            // it. A repeated key replaces the earlier value.
            PlaylistEntry& entry = numbered[std::stol(digits)];
            (file ? entry.address : entry.title) = std::string(value);
        }
        // The map's numeric order puts File2 before File10. A TitleN without its FileN has an
        // empty address and drops out here.
        for (auto& [number, entry] : numbered)
            if (isStreamAddress(entry.address))
                entries.push_back(std::move(entry));
    } else {
        std::string title;
        for (std::string_view line : lines) {
            if (startsWith(line, "#EXTINF:")) {
                // Only the first comma separates, so "#EXTINF:-1,One, Two" gives "One, Two".
                const std::size_t comma = line.find(',');
                title = comma == std::string_view::npos ? std::string() : std::string(trimmed(line.substr(comma + 1)));
            } else if (!line.empty() && line.front() != '#') {
                if (isStreamAddress(line))
                    entries.push_back({std::string(line), title});
                // Cleared even when the address was left out, so that its title doesn't pass to
                // the next entry.
                title.clear();
            }
        }
    }
    if (entries.empty())
        fail(StationProblem::Kind::PlaylistUnusable);
    return entries;
}

int responseStatus(std::string_view header) {
    const std::string_view line = header.substr(0, header.find("\r\n"));
    std::string_view code;
    if (startsWith(line, "ICY "))
        code = line.substr(4);
    else if (startsWith(line, "HTTP/1.0 ") || startsWith(line, "HTTP/1.1 "))
        code = line.substr(9);
    // Exactly three digits, then a space or the line's end: "302 Found" gives 3 * 100 + 0 * 10 + 2
    // = 302, while "3020" gives 0.
    if (code.size() < 3 || code.substr(0, 3).find_first_not_of("0123456789") != std::string_view::npos ||
        (code.size() > 3 && code[3] != ' '))
        return 0;
    return (code[0] - '0') * 100 + (code[1] - '0') * 10 + (code[2] - '0');
}

// Compares every key in turn because the map itself distinguishes case.
std::optional<std::string> headerField(const HeaderFields& fields, std::string_view name) {
    const std::string wanted = lowered(name);
    for (const auto& [key, value] : fields)
        if (lowered(key) == wanted)
            return value;
    return std::nullopt;
}

AudioKind audioKindOf(std::string_view contentType) {
    // Parameters after ";" are cut off, so "audio/aac; x=1" is matched as "audio/aac".
    const std::string type = lowered(trimmed(contentType.substr(0, contentType.find(';'))));
    if (type.empty() || type == "audio/mpeg" || type == "audio/mp3" || type == "audio/mpeg3" || type == "audio/x-mpeg")
        return AudioKind::Mp3;
    if (type == "audio/aac" || type == "audio/aacp" || type == "audio/x-aac")
        return AudioKind::Aac;
    if (type == "application/ogg" || type == "audio/ogg" || type == "audio/x-ogg" || type == "audio/vorbis" ||
        type == "audio/opus")
        return AudioKind::Ogg;
    if (type == "application/vnd.apple.mpegurl" || type == "application/x-mpegurl" || type == "audio/mpegurl")
        return AudioKind::Hls;
    return AudioKind::Other;
}

bool isPlaylistType(std::string_view contentType) {
    const std::string type = lowered(trimmed(contentType.substr(0, contentType.find(';'))));
    return type == "audio/x-scpls" || type == "audio/scpls" || type == "application/pls+xml" ||
           type == "application/vnd.apple.mpegurl" || type == "application/x-mpegurl" || type == "audio/mpegurl" ||
           type == "audio/x-mpegurl";
}

HeaderFields parseResponseHeader(std::string_view text) {
    const auto lines = split(text, "\r\n");
    const std::string_view status = lines.front();
    bool ok = status == "ICY 200 OK";
    // Today's servers answer ICY requests with an HTTP status line.
    if (!ok && (startsWith(status, "HTTP/1.0 200") || startsWith(status, "HTTP/1.1 200")))
        ok = status.size() == 12 || status[12] == ' ';
    if (!ok)
        fail(StationProblem::Kind::HttpStatus, std::string(status));
    return parseHeaderFields(text);
}

HeaderFields parseHeaderFields(std::string_view text) {
    const auto lines = split(text, "\r\n");
    HeaderFields fields;
    // Starts at 1 to pass over the status line.
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos)
            continue;
        // Names are stored in the case they were sent in. Only the first colon divides, so an
        // address as value keeps its own.
        fields.insert_or_assign(std::string(lines[i].substr(0, colon)), trimWhitespace(lines[i].substr(colon + 1)));
    }
    return fields;
}

std::int32_t metadataInterval(const HeaderFields& fields) {
    const auto found = fields.find("icy-metaint");
    if (found == fields.end())
        fail(StationProblem::Kind::NoSongTitles);
    std::int64_t value = 0;
    for (char c : found->second) {
        if (c < '0' || c > '9')
            break;
        value = value * 10 + (c - '0');
        // Stopping just past the limit keeps `value` from overflowing on a long run of digits.
        // Text without a leading digit leaves 0, which the range check below refuses.
        if (value > maxMetadataInterval)
            break;
    }
    if (value < 1 || value > maxMetadataInterval)
        fail(StationProblem::Kind::BadMetadataInterval);
    return static_cast<std::int32_t>(value);
}

std::string nameFromMetadata(std::string_view text) {
    static constexpr std::string_view key = "StreamTitle='";
    // The end is a quote with a semicolon, so an apostrophe stays: "StreamTitle='Don't Go';" gives
    // "Don't Go". Without that ending the rest of the block is taken.
    const std::size_t end = text.find("';");
    const std::string_view head = text.substr(0, end);
    if (!startsWith(head, key))
        fail(StationProblem::Kind::UnknownTitleForm);
    std::string_view title = head.substr(key.size());
    // An unclosed title may run into a second StreamTitle; the text before it is kept.
    title = title.substr(0, title.find(key));
    return trimWhitespace(title);
}

std::string songFileName(std::string_view title, int copy, std::string_view extension) {
    std::string_view base = title;
    // Removed first so the copy number lands before the extension: "Song.mp3" as copy 2 becomes
    // "Song (2).mp3". The match is case-sensitive.
    if (base.size() >= extension.size() && base.substr(base.size() - extension.size()) == extension)
        base.remove_suffix(extension.size());
    const std::string suffix = copy > 1 ? " (" + std::to_string(copy) + ")" : "";
    // An empty base is allowed here: ".mp3" is a name that stays in its folder.
    const std::string name =
        base.empty() ? std::string() : platform::safeFileName(base, maxNameBytes - extension.size() - suffix.size());
    return name + suffix + std::string(extension);
}

std::string stationFolderName(std::string_view stationName) {
    // A folder has no suffix or extension to reserve room for.
    return platform::safeFileName(stationName, maxNameBytes);
}

} // namespace recorder
