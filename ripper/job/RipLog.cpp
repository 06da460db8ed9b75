/*
 * Builds the text of a rip's log and seals it with a checksum line that can be tested later.
 * ripLogText turns a RipLogInput into labelled lines for the disc, then a block for each track,
 * then totals gathered during that same pass; the small helpers above it give each database answer
 * its wording. signedLog adds the checksum to a finished text, and checkLog splits a text at its
 * last line and computes the checksum again. The two must agree to the byte on where the hashed
 * part ends.
 */
#include "ripper/job/RipLog.h"

#include "platform/core/Digest.h"
#include "ripper/job/CueSheet.h"

#include <algorithm>
#include <cstdio>

namespace ripper {
namespace {

// Written by signedLog and searched for by checkLog: with other words here, logs already written
// would be reported as Unsigned.
const std::string checksumLabel = "SHA-256 of the log above: ";

} // namespace

std::string signedLog(std::string text) {
    // The checksum line has to start a line of its own, or checkLog would not find the label at
    // the start of the last line. The added line end is part of what is hashed. An empty text gets
    // none, and its checksum line then begins at position 0.
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    const std::string checksum = platform::sha256Hex(text);
    return text + checksumLabel + checksum + "\n";
}

LogCheck checkLog(const std::string& text) {
    // The last line, with or without its line end.
    std::string body = text;
    // One line end at most is dropped. A blank line added after the checksum line therefore
    // becomes the last line, and the result is Unsigned.
    if (!body.empty() && body.back() == '\n')
        body.pop_back();
    // Without a line end the whole text is the last line, starting at 0. As body only lacks the
    // text's final character, this position is valid in both.
    const std::size_t lineStart = body.rfind('\n') == std::string::npos ? 0 : body.rfind('\n') + 1;
    const std::string last = body.substr(lineStart);
    // Searching backwards from position 0 can match only there, so this tests for a prefix.
    if (last.rfind(checksumLabel, 0) != 0)
        return LogCheck::Unsigned;
    // The rest of the line is compared as it stands: a trailing space or carriage return is enough
    // to give Altered.
    const std::string checksum = last.substr(checksumLabel.size());
    // The hashed part runs up to and including the line end before the checksum line, the same
    // bytes signedLog hashed.
    return checksum == platform::sha256Hex(std::string_view(text).substr(0, lineStart)) ? LogCheck::Intact
                                                                                        : LogCheck::Altered;
}

namespace {

// The log is a record that other programs and people compare: its words are always these.
std::string verdictText(const TrackVerdict& verdict) {
    using Kind = TrackVerdict::Kind;
    switch (verdict.kind) {
    case Kind::Accurate:
        return "Accurate (confidence " + std::to_string(verdict.confidence) + ")";
    case Kind::NotAccurate:
        return "Not accurate";
    case Kind::TrackNotInDatabase:
        return "Not in AccurateRip";
    case Kind::DiscNotInDatabase:
        return "Disc not in AccurateRip";
    case Kind::DatabaseUnreadable:
        return "AccurateRip could not be read";
    case Kind::NotChecked:
        return "Not checked: the track could not be read";
    case Kind::Unknown:
        break;
    }
    // Unknown has no words; ripLogText leaves the line out for it.
    return {};
}

std::string ctdbVerdictText(const TrackVerdict::Ctdb& verdict) {
    using Kind = TrackVerdict::Ctdb::Kind;
    switch (verdict.kind) {
    case Kind::Accurate:
        // The offset is told only when it is not 0. Confidence 12 with offset 6 gives "Accurate
        // (confidence 12, offset +6)"; a negative number brings its own sign.
        return "Accurate (confidence " + std::to_string(verdict.confidence) +
               (verdict.offset == 0
                    ? std::string()
                    : std::string(", offset ") + (verdict.offset > 0 ? "+" : "") + std::to_string(verdict.offset)) +
               ")";
    case Kind::NotAccurate:
        return "Not accurate";
    case Kind::DiscNotInDatabase:
        return "Disc not in CTDB";
    case Kind::DatabaseUnreadable:
        return "CTDB could not be read";
    case Kind::NotChecked:
        return "Not checked: the whole disc was not read";
    case Kind::Unknown:
        break;
    }
    return {};
}

std::string hex(std::uint32_t value) {
    // Eight digits and the terminating null. Smaller values are filled with zeros: 0x1a2b gives
    // "00001a2b".
    char text[9];
    std::snprintf(text, sizeof text, "%08x", value);
    return text;
}

std::string ctdbText(const std::optional<CtdbLookup>& answer) {
    if (!answer)
        return "not asked (verification is off)";
    switch (answer->status) {
    case CtdbLookup::Status::Found:
        return "the disc is known (" + std::to_string(answer->entries.size()) +
               (answer->entries.size() == 1 ? " entry)" : " entries)");
    case CtdbLookup::Status::UnknownDisc:
        return "the disc is not known";
    default:
        return "could not be read: " + answer->problem.text();
    }
}

std::string databaseText(const std::optional<AccurateRipLookup>& answer) {
    if (!answer)
        return "not asked (verification is off)";
    switch (answer->status) {
    case AccurateRipLookup::Status::Found:
        return "the disc is known (" + std::to_string(answer->responses.size()) +
               (answer->responses.size() == 1 ? " submission)" : " submissions)");
    case AccurateRipLookup::Status::UnknownDisc:
        return "the disc is not known";
    default:
        return "could not be read: " + answer->problem.text();
    }
}

} // namespace

std::string ripLogText(const RipLogInput& rip) {
    std::string text = rip.program + " rip log, " + rip.date + "\n\n";
    const auto field = [&](const std::string& label, const std::string& value, const char* indent = "") {
        std::string padded = indent + label + ":";
        // Values start at column 16, indent included, and at least one space follows the colon. "
        // AR checksums:" has 15 characters and just fits; a longer label would push its value to
        // the right.
        padded.resize(std::max<std::size_t>(padded.size() + 1, 16), ' ');
        text += padded + value + "\n";
    };
    field("Drive", rip.drive);
    field("Read offset", (rip.readOffset > 0 ? "+" : "") + std::to_string(rip.readOffset) + " samples");
    field("Read mode", rip.readMode);
    field("Album", rip.artist + " / " + rip.album);
    for (const auto& [service, id] : rip.discIds)
        field(service + " id", id);
    field("AccurateRip", databaseText(rip.accurateRip));
    // Unlike AccurateRip, which gets its line even when it was not asked, CTDB is left out
    // altogether then.
    if (rip.ctdb) {
        field("CTDB", ctdbText(rip.ctdb));
        field("CTDB TOC", rip.ctdbToc);
        for (const CtdbEntry& entry : rip.ctdb->entries)
            field("CTDB entry",
                  entry.id + ": disc CRC " + hex(entry.crc32) + ", confidence " + std::to_string(entry.confidence));
    }
    int accurate = 0, checked = 0, disagreed = 0, ctdbAccurate = 0, ctdbChecked = 0;
    long corrected = 0;
    for (const RipLogTrack& track : rip.tracks) {
        text += "\nTrack " + std::to_string(track.number) + (track.title.empty() ? "" : "  " + track.title) + "\n";
        for (const auto& file : track.files)
            field("File", file, "  ");
        std::string crcs;
        // The second reading opens a bracket that the code below closes. Readings A, B, B that
        // agreed give "A (again: B, B)"; A, B, C give "A (again: B, C), no two readings agreed".
        for (std::size_t i = 0; i < track.crcs.size(); ++i)
            crcs += (i == 0 ? "" : i == 1 ? " (again: " : ", ") + track.crcs[i];
        if (track.crcs.size() > 1)
            crcs += track.agreed ? ")" : "), no two readings agreed";
        field("CRC32", crcs.empty() ? "not known (read at an earlier time)" : crcs, "  ");
        // 0 is a known count and is shown; -1 is not known and gets no line.
        if (track.corrections >= 0)
            field("Corrections", std::to_string(track.corrections), "  ");
        if (track.pregap > 0)
            field("Pre-gap", cueTime(track.pregap), "  ");
        if (track.preEmphasis || track.copyPermitted)
            field("Flags",
                  std::string(track.copyPermitted ? "DCP" : "") +
                      (track.preEmphasis && track.copyPermitted ? " " : "") + (track.preEmphasis ? "PRE" : ""),
                  "  ");
        if (track.sums)
            field("AR checksums", "v1 " + hex(track.sums->v1) + ", v2 " + hex(track.sums->v2), "  ");
        if (track.accurateRip.kind != TrackVerdict::Kind::Unknown)
            field("AccurateRip", verdictText(track.accurateRip), "  ");
        if (track.ctdbCrc)
            field("CTDB CRC", hex(*track.ctdbCrc), "  ");
        if (track.accurateRip.ctdb.kind != TrackVerdict::Ctdb::Kind::Unknown)
            field("CTDB", ctdbVerdictText(track.accurateRip.ctdb), "  ");
        ctdbAccurate += track.accurateRip.ctdb.kind == TrackVerdict::Ctdb::Kind::Accurate;
        ctdbChecked += track.accurateRip.ctdbChecked();
        accurate += track.accurateRip.kind == TrackVerdict::Kind::Accurate;
        checked += track.accurateRip.checked();
        // agreed is false by default, so without readTwice a track read once would count as a
        // disagreement.
        disagreed += track.readTwice && !track.agreed;
        // The -1 of an unknown count must not lower the sum.
        corrected += std::max(0L, track.corrections);
    }
    text += "\n";
    // A database that checked no track gets no total, rather than "0 of 0".
    if (checked > 0)
        text += std::to_string(accurate) + " of " + std::to_string(checked) + " tracks accurate in AccurateRip.\n";
    if (ctdbChecked > 0)
        text += std::to_string(ctdbAccurate) + " of " + std::to_string(ctdbChecked) + " tracks accurate in CTDB.\n";
    if (disagreed > 0)
        text += std::to_string(disagreed) + " tracks never read alike twice: they may hold errors.\n";
    text += corrected == 0 ? "No read errors were corrected.\n"
                           : std::to_string(corrected) + " read errors were corrected by cdparanoia.\n";
    return text;
}

} // namespace ripper
