#pragma once

#include "platform/core/Phrase.h"
#include "ripper/lookup/CtdbChecksums.h"
#include "ripper/lookup/TableOfContents.h"

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The CUETools database (CTDB): a second proof of a rip beside AccurateRip, by CRC-32 checksums
// that do not depend on the drive's read offset (see CtdbChecksums).
namespace ripper {

// The disc as the database names it: each track's start in sectors from the first track's, a data
// track's prefixed with "-", and the lead-out last, colon-separated ("0:5546:20521:…:172899").
std::string ctdbToc(const TableOfContents& toc);
// "<server>/lookup2.php?version=3&ctdb=1&metadata=none&fuzzy=1&toc=<toc>".
std::string ctdbLookupUrl(const std::string& server, const TableOfContents& toc);

// One pressing the database knows.
struct CtdbEntry {
    std::string id;
    std::uint32_t crc32 = 0; // the whole disc's
    int confidence = 0;      // how many submissions
    std::vector<std::uint32_t> trackCrcs;
    std::string toc;
    bool operator==(const CtdbEntry&) const = default;
};

// The entries of the database's answer (XML, root `ctdb`, an `entry` element per pressing); none,
// with `error` saying why, for an answer that is not one.
std::optional<std::vector<CtdbEntry>> parseCtdbAnswer(const std::string& xml, platform::Phrase* error = nullptr);

struct CtdbSettings {
    std::string server = "http://db.cuetools.net";
    std::string userAgent;
    std::chrono::milliseconds timeout{15000};
    std::function<bool()> cancelled;
};

struct CtdbLookup {
    enum class Status { Found, UnknownDisc, Unreadable, Cancelled };
    Status status = Status::Unreadable;
    std::vector<CtdbEntry> entries;
    platform::Phrase problem; // why it could not be read
};
// No entries, or a 404: the database does not know the disc.
CtdbLookup fetchCtdb(const CtdbSettings& settings, const TableOfContents& toc);

// What the database says of one track of a rip.
struct CtdbTrackMatch {
    bool accurate = false;
    int confidence = 0; // of the entry that matched, the highest when several did
    int offset = 0;     // the frames by which that pressing is shifted against this reading
    bool operator==(const CtdbTrackMatch&) const = default;
};
// Each track of the rip whose checksums are `sums` held against every entry at every offset of
// ±5 sectors; an entry holds its tracks' CRCs in disc order. Offset 0 is tried first, then
// ±1, ±2, …, so a track matching at several takes the nearest.
std::vector<CtdbTrackMatch> matchCtdb(const CtdbChecksums& sums, const std::vector<CtdbEntry>& entries,
                                      const std::function<bool()>& cancelled = {});

} // namespace ripper
