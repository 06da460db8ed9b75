/*
 * Reads a disc's table of contents from a property list and derives the identifiers used to look
 * the disc up. Per-track values go into parallel vectors, one entry for each listed track of the
 * sessions read, while the first session's track count and lead-out are kept apart. The freedb
 * identifier covers all tracks; the MusicBrainz id and toc text cover the first session and share
 * one validity check. A missing or wrongly typed key becomes a default, so a damaged entry gives a
 * poorer table rather than an error.
 */
#include "ripper/lookup/TableOfContents.h"

#include "platform/core/PropertyList.h"

#include <discid/discid.h>

#include <climits>
#include <memory>

namespace ripper {
namespace {

// A missing key, a value of another type and a stored 0 all give 0; a caller that must tell them
// apart looks for the key first, as the pre-gap code does.
std::int64_t integerFor(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    if (found == dict.end())
        return 0;
    if (const auto* i = found->second.integer())
        return *i;
    return 0;
}

// The pointer refers into `dict` and is valid only while that dictionary lives unchanged.
const platform::PlistArray* arrayFor(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : found->second.array();
}

std::string textFor(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    return found != dict.end() && found->second.string() ? *found->second.string() : std::string();
}

bool flagFor(const platform::PlistDict& fields, const char* key) {
    const auto found = fields.find(key);
    return found != fields.end() && found->second.boolean() && *found->second.boolean();
}

// "Data" may be stored as a boolean or as a number, so both are accepted; any nonzero number means
// data. Without a readable value the track counts as audio.
bool isDataTrack(const platform::PlistDict& track) {
    const auto found = track.find("Data");
    if (found == track.end())
        return false;
    if (const auto* flag = found->second.boolean())
        return *flag;
    if (const auto* number = found->second.integer())
        return *number != 0;
    return false;
}

} // namespace

std::optional<TableOfContents> readTableOfContents(const std::string& volumePath) {
    const auto root = platform::readPropertyList(volumePath + "/.TOC.plist");
    if (!root)
        return std::nullopt;
    TableOfContents toc;
    const auto* sessions = arrayFor(*root, "Sessions");
    // A property list without sessions still gives a table, an empty one, for which the
    // MusicBrainz functions return "". Only an unreadable list gives none.
    if (!sessions)
        return toc;
    toc.numSessions = static_cast<std::int32_t>(sessions->size());
    toc.hiddenFrames = std::max<std::int64_t>(0, integerFor(*root, "Hidden Frames"));
    if (const auto found = root->find("Hidden Track Merged"); found != root->end() && found->second.boolean())
        toc.hiddenMerged = *found->second.boolean();
    toc.cdText.album = textFor(*root, "CD-Text Album");
    toc.cdText.artist = textFor(*root, "CD-Text Artist");
    for (const auto& sessionValue : *sessions) {
        const auto* session = sessionValue.dict();
        if (!session)
            continue;
        // Overwritten by each session in turn, so after the loop it holds the last one's lead-out;
        // `totalTime` follows it. The catalogue number works the other way: the first one that
        // isn't empty stays.
        toc.discLeadout = integerFor(*session, "Leadout Block");
        if (toc.mcn.empty())
            toc.mcn = textFor(*session, "MCN");
        toc.totalTime = static_cast<std::int32_t>(static_cast<std::uint32_t>(toc.discLeadout) / 75);
        // Compared by address, so it means the front entry of the list. If that entry is no
        // dictionary it is skipped, and no later session takes its place.
        const bool first = &sessionValue == &sessions->front();
        std::int64_t dataStart = -1; // the first data track of the first session
        if (const auto* tracks = arrayFor(*session, "Track Array")) {
            for (const auto& track : *tracks) {
                const std::int64_t start = track.dict() ? integerFor(*track.dict(), "Start Block") : 0;
                toc.trackOffsets.push_back(start);
                // An entry that is no dictionary is read through this empty one, so that every
                // per-track vector still grows by one and the indexes stay aligned.
                const platform::PlistDict none;
                const platform::PlistDict& fields = track.dict() ? *track.dict() : none;
                const std::int64_t pregap = fields.count("Pre-gap Block") ? integerFor(fields, "Pre-gap Block") : -1;
                // A pre-gap has to begin before its track: with a start of 15000, block 14850 is
                // kept, while 15000 or 15200 becomes -1.
                toc.pregaps.push_back(pregap >= 0 && pregap < start ? pregap : -1);
                toc.isrcs.push_back(textFor(fields, "ISRC"));
                std::vector<std::int64_t> indexes;
                if (const auto found = fields.find("Index Blocks"); found != fields.end() && found->second.array())
                    for (const auto& block : *found->second.array())
                        if (block.integer() && *block.integer() > start)
                            indexes.push_back(*block.integer());
                toc.indexes.push_back(std::move(indexes));
                toc.preEmphasis.push_back(flagFor(fields, "Pre-emphasis"));
                toc.copyPermitted.push_back(flagFor(fields, "Digital Copy Permitted"));
                toc.cdText.titles.push_back(textFor(fields, "CD-Text Title"));
                toc.cdText.performers.push_back(textFor(fields, "CD-Text Performer"));
                // Counting stops for good at the first data track, so audio listed after it in
                // this session is not included in `firstSessionTracks`.
                if (first && dataStart < 0 && track.dict() && isDataTrack(*track.dict()))
                    dataStart = start;
                else if (first && dataStart < 0)
                    ++toc.firstSessionTracks;
            }
            toc.numTracks += static_cast<std::int32_t>(tracks->size());
        }
        if (first) {
            // An enhanced CD written as one session (a data track after the audio, as a drive's
            // table of contents lists it): the audio ends where its session's lead-out began,
            // 11,400 blocks before the data track, as MusicBrainz and libdiscid count it.
            toc.firstSessionLeadout = dataStart >= 0 ? dataStart - 11400 : integerFor(*session, "Leadout Block");
        }
    }
    return toc;
}

// Takes the digits from the right: 137 gives 7 + 3 + 1 = 11.
std::int32_t cddb_sum(std::int32_t n) {
    std::int32_t sum = 0;
    while (n > 0) {
        sum += n % 10;
        n /= 10;
    }
    return sum;
}

// Offsets 150 and 15000 with a total time of 400 s: the tracks start at seconds 2 and 200, whose
// digit sums 2 + 2 give checksum 4; the length is 400 - 2 = 398 (0x18E), and with 2 tracks the
// identifier is 0x04018E02.
std::uint32_t discIdentifier(const TableOfContents& toc) {
    std::uint32_t total = 0;
    for (const std::int64_t offset : toc.trackOffsets)
        total += static_cast<std::uint32_t>(cddb_sum(static_cast<std::int32_t>(offset / 75)));
    const std::uint32_t checksum = total % 255;
    // The playing time: the lead-out less the first track's start, in seconds (a disc may hold
    // audio before track 1, which then starts later than 2 s).
    const std::int64_t first = toc.trackOffsets.empty() ? 150 : toc.trackOffsets.front();
    const std::uint32_t length = static_cast<std::uint32_t>(toc.totalTime - first / 75);
    return (checksum << 24) | (length << 8) | static_cast<std::uint32_t>(toc.numTracks);
}

namespace {

// Lets the unique_ptr below release the libdiscid handle on each way out, early returns included.
struct DiscFree {
    void operator()(DiscId* disc) const { discid_free(disc); }
};

// The gate before libdiscid: it proves that the first session's tracks fit the 100-entry array and
// that the later casts to int lose nothing.
bool describesADisc(const TableOfContents& toc) {
    const std::int32_t n = toc.firstSessionTracks;
    if (n < 1 || n > 99 || static_cast<std::size_t>(n) > toc.trackOffsets.size())
        return false;
    // Starting from 0 also rejects a negative first offset. Equal neighbouring offsets pass, since
    // only a step backwards is refused.
    std::int64_t previous = 0;
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int64_t offset = toc.trackOffsets[static_cast<std::size_t>(i)];
        if (offset < previous || offset >= toc.firstSessionLeadout)
            return false;
        previous = offset;
    }
    return toc.firstSessionLeadout <= INT32_MAX;
}

} // namespace

std::string musicBrainzDiscId(const TableOfContents& toc) {
    if (!describesADisc(toc))
        return {};
    // libdiscid's layout: entry 0 is the lead-out and entry i is track i, so 99 tracks need
    // exactly 100 entries.
    int offsets[100] = {};
    offsets[0] = static_cast<int>(toc.firstSessionLeadout);
    for (std::int32_t i = 0; i < toc.firstSessionTracks; ++i)
        offsets[i + 1] = static_cast<int>(toc.trackOffsets[static_cast<std::size_t>(i)]);
    std::unique_ptr<DiscId, DiscFree> disc(discid_new());
    if (!disc || !discid_put(disc.get(), 1, toc.firstSessionTracks, offsets))
        return {};
    // The characters belong to the handle; the returned string copies them before the handle is
    // freed.
    return discid_get_id(disc.get());
}

// Two tracks at 150 and 15000 with the lead-out at 30000 give "1+2+30000+150+15000".
std::string musicBrainzToc(const TableOfContents& toc) {
    if (!describesADisc(toc))
        return {};
    std::string text = "1+" + std::to_string(toc.firstSessionTracks) + "+" + std::to_string(toc.firstSessionLeadout);
    for (std::int32_t i = 0; i < toc.firstSessionTracks; ++i)
        text += "+" + std::to_string(toc.trackOffsets[static_cast<std::size_t>(i)]);
    return text;
}

} // namespace ripper
