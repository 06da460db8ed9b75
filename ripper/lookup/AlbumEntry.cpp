/*
 * Turns a freedb server's text replies into album data. parseAlbumEntry walks an entry line by
 * line, gathers the raw values in locals and builds the AlbumEntry only after the whole text is
 * read, so a bad entry ends in an exception and not in a half-filled result. parseAlbumInfo runs
 * the same parse and keeps the names, while albumMatchLines handles the other reply, a list of
 * matches.
 */
#include "ripper/lookup/AlbumEntry.h"

#include "platform/core/Exception.h"

#include <algorithm>
#include <cctype>

namespace ripper {
namespace {

const std::string unreadableEntry = "freedb's entry for this disc could not be read.";

[[noreturn]] void fail(const std::string& reason) { throw platform::Exception(reason); }

std::string withoutCarriageReturn(std::string line) {
    // Lines are cut at the line feed, so a CRLF reply leaves a carriage return here; kept, it
    // would stop the closing "." from being recognised.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return line;
}

// A CD holds at most 99 tracks.
constexpr std::size_t maxTracks = 99;

} // namespace

AlbumEntry parseAlbumEntry(const std::string& text) {
    std::string disc, year, genre;
    bool haveDisc = false;
    std::vector<std::string> titles;
    std::size_t lineStart = 0;
    // The first line is the reply's status line ("210 rock 13031e03 ..."), not part of the entry.
    if (const std::size_t first = text.find('\n');
        first != std::string::npos && !text.empty() && std::isdigit(static_cast<unsigned char>(text[0])))
        lineStart = first + 1;
    for (std::size_t at = lineStart; at < text.size();) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string line = withoutCarriageReturn(text.substr(at, end - at));
        at = end + 1;
        if (line == ".")
            break;
        if (line.empty() || line[0] == '#')
            continue;
        // The first "=" ends the key, so a value may hold more of them: "TTITLE0=E=mc2" gives the
        // title "E=mc2".
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos)
            continue;
        const std::string key = line.substr(0, equals), value = line.substr(equals + 1);
        if (key == "DTITLE") {
            disc += value;
            haveDisc = true;
        } else if (key == "DYEAR") {
            year += value;
        } else if (key == "DGENRE") {
            genre += value;
        } else if (key.rfind("TTITLE", 0) == 0 && key.size() > 6 && key.size() <= 8 &&
                   std::all_of(key.begin() + 6, key.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            // The key ends in one or two digits here, so stoul cannot throw; 99 is the one number
            // the limit below turns away.
            const auto number = static_cast<std::size_t>(std::stoul(key.substr(6)));
            if (number >= maxTracks)
                continue;
            // Grows and never shrinks, so lines may come in any order: TTITLE2 first makes three
            // titles, the first two empty until their own lines fill them.
            if (titles.size() <= number)
                titles.resize(number + 1);
            titles[number] += value;
        }
    }
    if (!haveDisc || titles.empty())
        fail(unreadableEntry);

    AlbumEntry entry;
    // "Artist / Album", split at the first blank-slash-blank; a "/" within a name ("AC/DC")
    // stays. Without a separator the title is both.
    const std::size_t separator = disc.find(" / ");
    if (separator == std::string::npos) {
        entry.info = {disc, disc};
    } else {
        // "AC/DC / Powerage" has its separator at 5, so the album starts at 5 + 3 = 8.
        entry.info = {disc.substr(0, separator), disc.substr(separator + 3)};
    }
    entry.info.insert(entry.info.end(), titles.begin(), titles.end());
    entry.year = year;
    entry.genre = genre;
    return entry;
}

AlbumInfo parseAlbumInfo(const std::string& text) { return parseAlbumEntry(text).info; }

std::vector<std::string> albumMatchLines(const std::string& reply) {
    std::vector<std::string> matches;
    std::size_t at = reply.find('\n');
    while (at != std::string::npos) {
        // `at` stands on the line feed before the line in question. A leading "." is enough to end
        // the list, so the closing line needs no line feed of its own.
        if (at + 1 < reply.size() && reply[at + 1] == '.')
            return matches;
        const std::size_t end = reply.find('\n', at + 1);
        if (end == std::string::npos)
            break;
        matches.push_back(withoutCarriageReturn(reply.substr(at + 1, end - at - 1)));
        at = end;
    }
    fail("The freedb server's list of matching albums ended early.");
}

} // namespace ripper
