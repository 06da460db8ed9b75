/*
 * Turns a CueSheet into the text of a cue sheet in one of two layouts. With `sheet.file` set, one
 * FILE line covers the disc and every index is timed from `sheet.fileStart`. Otherwise each track
 * has its own FILE line, and a pre-gap is written while the previous track's file is still the
 * current one. The helpers inside writeCueSheet all append to the same text, so the order of the
 * calls is the order of the lines.
 */
#include "ripper/job/CueSheet.h"

#include <algorithm>
#include <cstdio>

namespace ripper {
namespace {

// A line break in a title would end the command in the middle, so it becomes a space.
std::string quoted(std::string text) {
    std::replace(text.begin(), text.end(), '"', '\'');
    std::replace(text.begin(), text.end(), '\n', ' ');
    return "\"" + text + "\"";
}

} // namespace

// 4660 blocks are 62 seconds and 10 blocks, hence "01:02:10". Negative counts are written as 0.
std::string cueTime(std::int64_t blocks) {
    blocks = std::max<std::int64_t>(blocks, 0);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(blocks / 75 / 60),
                  static_cast<long long>(blocks / 75 % 60), static_cast<long long>(blocks % 75));
    return text;
}

std::string writeCueSheet(const CueSheet& sheet) {
    std::string text;
    // Writes nothing for an empty value. Quoting an empty text would give two quote marks, which
    // are not empty, so callers test for emptiness before they quote.
    const auto line = [&](const std::string& indent, const std::string& command, const std::string& value) {
        if (!value.empty())
            text += indent + command + " " + value + "\r\n";
    };
    if (!sheet.genre.empty())
        line("", "REM GENRE", quoted(sheet.genre));
    line("", "REM DATE", sheet.date);
    for (const auto& [key, value] : sheet.remarks)
        line("", "REM " + key, value);
    line("", "CATALOG", sheet.catalog);
    line("", "PERFORMER", sheet.performer.empty() ? std::string() : quoted(sheet.performer));
    line("", "TITLE", sheet.title.empty() ? std::string() : quoted(sheet.title));
    const auto trackLine = [&](const CueTrack& track) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", track.number);
        line("  ", "TRACK", std::string(number) + " AUDIO");
        std::string flags = track.copyPermitted ? "DCP" : "";
        if (track.preEmphasis)
            flags += flags.empty() ? "PRE" : " PRE";
        line("    ", "FLAGS", flags);
        line("    ", "TITLE", track.title.empty() ? std::string() : quoted(track.title));
        line("    ", "PERFORMER", track.performer.empty() ? std::string() : quoted(track.performer));
        line("    ", "ISRC", track.isrc);
    };
    // `indexes` starts with INDEX 02, hence n + 2. `fileStart` is the disc block at which the
    // current FILE begins.
    const auto laterIndexes = [&](const CueTrack& track, std::int64_t fileStart) {
        for (std::size_t n = 0; n < track.indexes.size(); ++n) {
            char index[16];
            std::snprintf(index, sizeof index, "INDEX %02zu", n + 2);
            line("    ", index, cueTime(track.indexes[n] - fileStart));
        }
    };
    if (!sheet.file.empty()) { // the whole disc in one file
        line("", "FILE", quoted(sheet.file) + " WAVE");
        for (const CueTrack& track : sheet.tracks) {
            if (track.number == 0)
                continue;
            trackLine(track);
            // A track without a pre-gap has -1 here and fails this test. With a file from block
            // 150, a pre-gap at 150 and a start at 182, the indexes are 00:00:00 and 00:00:32.
            if (track.pregap >= sheet.fileStart)
                line("    ", "INDEX 00", cueTime(track.pregap - sheet.fileStart));
            line("    ", "INDEX 01", cueTime(track.start - sheet.fileStart));
            laterIndexes(track, sheet.fileStart);
        }
        return text;
    }
    for (std::size_t i = 0; i < sheet.tracks.size(); ++i) {
        const CueTrack& track = sheet.tracks[i];
        if (track.number == 0) { // the hidden track: only its file, which track 1's INDEX 00 starts
            line("", "FILE", quoted(track.file) + " WAVE");
            continue;
        }
        // This track's pre-gap, when it has one, is at the end of the previous file.
        const CueTrack* previous = i > 0 ? &sheet.tracks[i - 1] : nullptr;
        // (when that file is the track before it on the disc).
        const bool pregapInPrevious =
            previous && previous->number + 1 == track.number && track.pregap >= previous->start;
        if (!pregapInPrevious)
            line("", "FILE", quoted(track.file) + " WAVE");
        trackLine(track);
        // INDEX 00 has to come before the new FILE line, as an index belongs to the FILE last
        // named. If the previous track starts at block 150 and this pre-gap at 15000, INDEX 00 is
        // 14850 blocks into that file, 03:18:00.
        if (pregapInPrevious) {
            line("    ", "INDEX 00", cueTime(track.pregap - previous->start));
            line("", "FILE", quoted(track.file) + " WAVE");
        } else if (track.leadIn > 0) {
            line("    ", "INDEX 00", "00:00:00");
        }
        line("    ", "INDEX 01", cueTime(track.leadIn));
        // The track's file begins leadIn blocks before its INDEX 01, so this difference is the
        // file's first block on the disc.
        laterIndexes(track, track.start - track.leadIn);
    }
    return text;
}

} // namespace ripper
