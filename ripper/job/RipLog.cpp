#include "ripper/job/RipLog.h"

#include "platform/core/Digest.h"

#include <algorithm>

namespace ripper {
namespace {

const std::string checksumLabel = "SHA-256 of the log above: ";

} // namespace

std::string signedLog(std::string text) {
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    const std::string checksum = platform::sha256Hex(text);
    return text + checksumLabel + checksum + "\n";
}

LogCheck checkLog(const std::string& text) {
    // The last line, with or without its line end.
    std::string body = text;
    if (!body.empty() && body.back() == '\n')
        body.pop_back();
    const std::size_t lineStart = body.rfind('\n') == std::string::npos ? 0 : body.rfind('\n') + 1;
    const std::string last = body.substr(lineStart);
    if (last.rfind(checksumLabel, 0) != 0)
        return LogCheck::Unsigned;
    const std::string checksum = last.substr(checksumLabel.size());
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
    return {};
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
        return "could not be read: " + answer->problem;
    }
}

} // namespace

std::string ripLogText(const RipLogInput& rip) {
    std::string text = rip.program + " rip log, " + rip.date + "\n\n";
    const auto field = [&](const std::string& label, const std::string& value, const char* indent = "") {
        std::string padded = indent + label + ":";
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
    int accurate = 0, checked = 0, disagreed = 0;
    long corrected = 0;
    for (const RipLogTrack& track : rip.tracks) {
        text += "\nTrack " + std::to_string(track.number) + (track.title.empty() ? "" : "  " + track.title) + "\n";
        for (const auto& file : track.files)
            field("File", file, "  ");
        std::string crcs;
        for (std::size_t i = 0; i < track.crcs.size(); ++i)
            crcs += (i == 0 ? "" : i == 1 ? " (again: " : ", ") + track.crcs[i];
        if (track.crcs.size() > 1)
            crcs += track.agreed ? ")" : "), no two readings agreed";
        field("CRC32", crcs.empty() ? "not known (read at an earlier time)" : crcs, "  ");
        if (track.corrections >= 0)
            field("Corrections", std::to_string(track.corrections), "  ");
        if (track.accurateRip.kind != TrackVerdict::Kind::Unknown)
            field("AccurateRip", verdictText(track.accurateRip), "  ");
        accurate += track.accurateRip.kind == TrackVerdict::Kind::Accurate;
        checked += track.accurateRip.checked();
        disagreed += track.readTwice && !track.agreed;
        corrected += std::max(0L, track.corrections);
    }
    text += "\n";
    if (checked > 0)
        text += std::to_string(accurate) + " of " + std::to_string(checked) + " tracks accurate in AccurateRip.\n";
    if (disagreed > 0)
        text += std::to_string(disagreed) + " tracks never read alike twice: they may hold errors.\n";
    text += corrected == 0 ? "No read errors were corrected.\n"
                           : std::to_string(corrected) + " read errors were corrected by cdparanoia.\n";
    return text;
}

} // namespace ripper
