/*
 * Asks the CUETools database about a disc and holds a rip's checksums against its answer. The
 * table of contents becomes the query's `toc` text, fetchCtdb sends it and has parseCtdbAnswer
 * read the XML into entries, and matchCtdb later compares those entries with the rip's own CRCs,
 * shifted offset by offset. The lookup needs only the table of contents, but matching needs
 * complete checksums, so the two steps can run at different times.
 */
#include "ripper/lookup/Ctdb.h"

#include "platform/core/Url.h"
#include "ripper/lookup/ServiceReach.h"

#include <regex>

namespace ripper {

std::string ctdbToc(const TableOfContents& toc) {
    // front() below needs at least one track.
    if (toc.trackOffsets.empty())
        return {};
    const std::int64_t first = toc.trackOffsets.front();
    std::string text;
    for (std::size_t t = 0; t < toc.trackOffsets.size(); ++t) {
        // `t` counts from 0, so with 10 tracks in the first session the eleventh (t = 10) is the
        // first to get the "-".
        const bool data = static_cast<std::int32_t>(t) >= toc.firstSessionTracks; // a later session's
        text += (data ? "-" : "") + std::to_string(toc.trackOffsets[t] - first) + ":";
    }
    // Taking the first track's start from the lead-out too makes the lead-in drop out: starts 150
    // and 5696 with lead-out 173049 give "0:5546:172899".
    const std::int64_t leadOut = toc.discLeadout > 0 ? toc.discLeadout : toc.firstSessionLeadout;
    return text + std::to_string(leadOut - first);
}

std::string ctdbLookupUrl(const std::string& server, const TableOfContents& toc) {
    std::string base = server;
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    return base + "/lookup2.php?version=3&ctdb=1&metadata=none&fuzzy=1&toc=" + ctdbToc(toc);
}

std::optional<std::vector<CtdbEntry>> parseCtdbAnswer(const std::string& xml, platform::Phrase* error) {
    // `error` may be null. Returning the empty optional from here lets each failing case be a
    // single return statement.
    const auto fail = [&](platform::PhrasePattern why) -> std::optional<std::vector<CtdbEntry>> {
        if (error)
            *error = platform::phrase(why);
        return std::nullopt;
    };
    // An answer with this root but no entry passes and gives an empty list, which fetchCtdb
    // reports as an unknown disc, not as a failure.
    if (xml.find("<ctdb") == std::string::npos)
        return fail(PHRASE("Ctdb", "it is no answer of the database"));
    static const std::regex entryElement(R"(<entry\b([^>]*)>)");
    static const std::regex attribute(R"re(([A-Za-z][A-Za-z0-9:]*)\s*=\s*"([^"]*)")re");
    std::vector<CtdbEntry> entries;
    for (auto e = std::sregex_iterator(xml.begin(), xml.end(), entryElement); e != std::sregex_iterator(); ++e) {
        // A named copy, because the attribute iterator below keeps pointing into this string while
        // it runs.
        const std::string attributes = (*e)[1];
        CtdbEntry entry;
        bool hasCrc = false;
        for (auto a = std::sregex_iterator(attributes.begin(), attributes.end(), attribute);
             a != std::sregex_iterator(); ++a) {
            const std::string name = (*a)[1], value = (*a)[2];
            try {
                if (name == "id")
                    entry.id = value;
                else if (name == "crc32") {
                    // stoul and stoi throw on text that is no number or is out of range; the catch
                    // below turns that into a failed parse.
                    entry.crc32 = static_cast<std::uint32_t>(std::stoul(value, nullptr, 16));
                    hasCrc = true;
                } else if (name == "confidence")
                    entry.confidence = std::stoi(value);
                else if (name == "toc")
                    entry.toc = value;
                else if (name == "trackcrcs") {
                    // `used` is how many characters stoul took. For "1a2b3c4d 0000ffff" the first
                    // pass takes 8, the blank moves `at` to 9, and the second pass ends at 17.
                    // Skipping trailing blanks keeps stoul from being handed an empty rest, which
                    // would throw.
                    std::size_t at = 0;
                    while (at < value.size()) {
                        std::size_t used = 0;
                        entry.trackCrcs.push_back(static_cast<std::uint32_t>(std::stoul(value.substr(at), &used, 16)));
                        at += used;
                        while (at < value.size() && value[at] == ' ')
                            ++at;
                    }
                }
            } catch (const std::exception&) {
                // One bad number rejects the whole answer, including entries already read.
                return fail(PHRASE("Ctdb", "an entry holds a number that is none"));
            }
        }
        // A flag and not a test for 0, since 0 is a possible CRC value.
        if (!hasCrc)
            return fail(PHRASE("Ctdb", "an entry has no CRC"));
        entries.push_back(std::move(entry));
    }
    return entries;
}

CtdbLookup fetchCtdb(const CtdbSettings& settings, const TableOfContents& toc) {
    // The status starts as Unreadable, so the branches below that set only `problem` leave it at
    // that.
    CtdbLookup lookup;
    // A few entries with their syndromes.
    const auto response = platform::fetch(serviceRequest(ctdbLookupUrl(settings.server, toc), settings.userAgent,
                                                         settings.timeout, 4u << 20, settings.cancelled));
    if (response.cancelled) {
        lookup.status = CtdbLookup::Status::Cancelled;
    } else if (!response.answered) {
        lookup.problem = unreachedService(platform::phrase(PHRASE("Ctdb", "The CUETools database")), response);
    } else if (response.status == 404) {
        lookup.status = CtdbLookup::Status::UnknownDisc;
    } else if (response.status != 200) {
        lookup.problem = platform::phrase(PHRASE("Ctdb", "The CUETools database answered with HTTP status %1."),
                                          {std::to_string(response.status)});
    } else if (platform::Phrase why; auto entries = parseCtdbAnswer(response.body, &why)) {
        // The emptiness has to be read before the next line moves the entries away.
        lookup.status = entries->empty() ? CtdbLookup::Status::UnknownDisc : CtdbLookup::Status::Found;
        lookup.entries = std::move(*entries);
    } else {
        // `why` is declared in the condition above and is still in scope in this branch.
        lookup.problem =
            platform::phrase(PHRASE("Ctdb", "The CUETools database's answer could not be read: %1."), {why});
    }
    return lookup;
}

std::vector<CtdbTrackMatch> matchCtdb(const CtdbChecksums& sums, const std::vector<CtdbEntry>& entries,
                                      const std::function<bool()>& cancelled) {
    // One result per track, not accurate to begin with. Incomplete checksums return them
    // unchanged, which looks the same as a rip that matched nothing.
    std::vector<CtdbTrackMatch> matches(sums.tracks());
    if (!sums.complete())
        return matches;
    const int most = static_cast<int>(CtdbChecksums::maxOffset);
    for (int step = 0; step <= 2 * most; ++step) {
        // Steps 0, 1, 2, 3, 4 give offsets 0, -1, 1, -2, 2; the last step, 2 * most, gives +most,
        // so each offset in the range comes up once.
        const int offset = step % 2 == 0 ? step / 2 : -(step + 1) / 2;
        // Asked at step 0 and then every 64 steps; stopping keeps the matches found so far.
        if (cancelled && step % 64 == 0 && cancelled())
            break;
        // Worked out once per offset and shared by all the entries.
        const std::vector<std::uint32_t> crcs = sums.trackCrcs(offset);
        for (const CtdbEntry& entry : entries)
            for (std::size_t t = 0; t < crcs.size() && t < entry.trackCrcs.size(); ++t) {
                CtdbTrackMatch& match = matches[t];
                // A later match replaces an earlier one only with a higher confidence. Confidence
                // 5 at offset 0 gives way to 9 at offset -3, while another 5 there changes
                // nothing, so among equals the offset tried first stays.
                if (crcs[t] != entry.trackCrcs[t] || (match.accurate && match.confidence >= entry.confidence))
                    continue;
                match = {true, entry.confidence, offset};
            }
    }
    return matches;
}

} // namespace ripper
