/*
 * Recomputes each track's AccurateRip and CTDB checksums from a disc image's audio and compares
 * them with those in the rip log. The cue sheet gives the image's name and the track starts; the
 * log is looked for beside the sheet. The cheap text steps come first, and the audio is decoded
 * only when the log has checksums to compare. A step that fails returns at once: with the default
 * result NotReadable and a `problem`, or with NoLog or LogAltered.
 */
#include "ripper/job/ImageCheck.h"

#include "platform/core/Files.h"
#include "ripper/job/DiscImage.h"
#include "ripper/job/RipLog.h"
#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/CtdbChecksums.h"

#include <algorithm>
#include <bit>
#include <filesystem>
#include <map>
#include <optional>
#include <regex>
#include <sstream>

namespace ripper {
namespace {

// An entry exists only once a checksum line was read for its track, so at least one of the two is
// set.
struct LoggedTrack {
    std::optional<AccurateRipSums> sums;
    std::optional<std::uint32_t> ctdb;
};

// The checksums the log wrote down, by track number.
std::map<int, LoggedTrack> loggedChecksums(const std::string& log) {
    static const std::regex trackLine(R"(^Track (\d+))");
    static const std::regex sumsLine(R"(^\s+AR checksums:\s+v1 ([0-9a-f]{8}), v2 ([0-9a-f]{8}))");
    static const std::regex ctdbLine(R"(^\s+CTDB CRC:\s+([0-9a-f]{8}))");
    std::map<int, LoggedTrack> tracks;
    std::istringstream lines(log);
    std::string line;
    // Checksum lines belong to the last track heading above them; 0 means none has come yet, and
    // such lines are passed over.
    int track = 0;
    std::smatch m;
    // The patterns let through exactly eight hex digits, so the value always fits 32 bits.
    const auto hex = [](const std::string& text) { return static_cast<std::uint32_t>(std::stoul(text, nullptr, 16)); };
    while (std::getline(lines, line)) {
        if (std::regex_search(line, m, trackLine))
            track = std::stoi(m[1]);
        else if (track > 0 && std::regex_search(line, m, sumsLine))
            tracks[track].sums = AccurateRipSums{hex(m[1]), hex(m[2])};
        else if (track > 0 && std::regex_search(line, m, ctdbLine))
            tracks[track].ctdb = hex(m[1]);
    }
    return tracks;
}

} // namespace

ImageCheck checkDiscImage(const std::string& cuePath) {
    ImageCheck check;
    const std::string text = platform::readFileStart(cuePath, 1 << 20);
    if (text.empty()) {
        check.problem = platform::phrase(PHRASE("ImageCheck", "\u201c%1\u201d cannot be read."), {cuePath});
        return check;
    }
    platform::Phrase why;
    const auto layout = readImageCueSheet(text, &why);
    if (!layout) {
        check.problem =
            platform::phrase(PHRASE("ImageCheck", "\u201c%1\u201d is no disc image's cue sheet: %2."), {cuePath, why});
        return check;
    }
    const std::filesystem::path folder = std::filesystem::path(cuePath).parent_path();
    check.image = (folder / layout->file).string();
    // The extension is added to the stem as text, so dots within the name stay: "Vol. 1.cue" leads
    // to "Vol. 1.log".
    const std::string logPath = (folder / std::filesystem::path(cuePath).stem()).string() + ".log";
    const std::string log = platform::readFileStart(logPath, 4 << 20);
    if (!log.empty() && checkLog(log) == LogCheck::Altered) {
        check.result = ImageCheck::Result::LogAltered;
        return check;
    }
    const auto logged = loggedChecksums(log);
    if (logged.empty()) {
        check.result = ImageCheck::Result::NoLog;
        return check;
    }
    const auto pcm = decodeDiscImage(check.image, &why);
    if (!pcm) {
        check.problem = platform::phrase(PHRASE("ImageCheck", "%1."), {why});
        return check;
    }
    auto starts = layout->trackStarts;
    // Pairs are track number and first frame; in order of start, each track's end can be taken
    // from its neighbour.
    std::sort(starts.begin(), starts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    // A frame is four bytes.
    const auto total = static_cast<std::int64_t>(pcm->size() / 4);
    if (starts.back().second >= total) {
        check.problem =
            platform::phrase(PHRASE("ImageCheck", "\u201c%1\u201d is shorter than its cue sheet says."), {check.image});
        return check;
    }
    // Each track runs to the next one's INDEX 01 (its pre-gap is the previous track's end).
    std::vector<std::int64_t> lengths;
    // Starts 0 and 1000 in 2500 frames give lengths 1000 and 1500.
    for (std::size_t t = 0; t < starts.size(); ++t)
        lengths.push_back((t + 1 < starts.size() ? starts[t + 1].second : total) - starts[t].second);
    CtdbChecksums ctdb(lengths);
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(pcm->data());
    // One run from the first track's start to the image's end, exactly the sum of `lengths`;
    // `crcs` then has the order of `starts`.
    ctdb.add(bytes + starts.front().second * 4, static_cast<std::size_t>(total - starts.front().second));
    const std::vector<std::uint32_t> crcs = ctdb.trackCrcs();
    const bool swapped = std::endian::native == std::endian::big; // the decoded audio is little-endian
    check.result = ImageCheck::Result::Equal;
    for (std::size_t t = 0; t < starts.size(); ++t) {
        const auto found = logged.find(starts[t].first);
        if (found == logged.end())
            continue;
        ImageCheck::Track track;
        track.number = starts[t].first;
        if (found->second.sums) {
            // First and last go by position in the image, since AccurateRip leaves out frames at
            // the disc's two ends.
            AccurateRipSummer summer(static_cast<std::uint64_t>(lengths[t]), t == 0, t + 1 == starts.size());
            summer.add(bytes + starts[t].second * 4, static_cast<std::size_t>(lengths[t]), swapped);
            track.accurateRipChecked = true;
            track.accurateRipEqual =
                summer.sums().v1 == found->second.sums->v1 && summer.sums().v2 == found->second.sums->v2;
        }
        if (found->second.ctdb) {
            track.ctdbChecked = true;
            track.ctdbEqual = crcs[t] == *found->second.ctdb;
        }
        // A kind of checksum the log lacks doesn't count against the track.
        if (!track.equal())
            check.result = ImageCheck::Result::Differs;
        check.tracks.push_back(track);
    }
    // No track of the sheet was in the log, so the Equal set before the loop would rest on
    // nothing.
    if (check.tracks.empty())
        check.result = ImageCheck::Result::NoLog;
    return check;
}

} // namespace ripper
