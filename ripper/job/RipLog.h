#pragma once

#include "ripper/lookup/AccurateRip.h"
#include "ripper/lookup/Ctdb.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// A rip's log ends with a line holding the SHA-256 of everything above it, so that a log edited
// after Discwell wrote it (a result changed, a line taken out) shows as such.

namespace ripper {

// The log's text with its checksum line after it.
std::string signedLog(std::string text);

enum class LogCheck {
    Intact,   // the checksum is that of the text above it
    Altered,  // it is not: the log was changed
    Unsigned, // there is no checksum line at its end
};
LogCheck checkLog(const std::string& text);

// What a rip's log tells of one track.
struct RipLogTrack {
    int number = 0;
    std::string title;
    std::vector<std::string> files;       // each format's file of it, as named in the album folder
    std::vector<std::string> crcs;        // each reading's CRC32, in order ("" when not known)
    bool readTwice = false;               // the readings were compared
    bool agreed = false;                  // and two of them agreed
    long corrections = -1;                // the read errors cdparanoia corrected; -1 when not known
    TrackVerdict accurateRip;             // what AccurateRip (and the CUETools database, in `ctdb`) said of it
    std::optional<std::uint32_t> ctdbCrc; // its CUETools database CRC as read, when the whole disc was
    std::optional<AccurateRipSums> sums;  // its AccurateRip checksums as read
    std::int64_t pregap = 0;              // its pre-gap's length in blocks
    bool preEmphasis = false, copyPermitted = false;
};

// What a rip's log tells of the whole.
struct RipLogInput {
    std::string program; // "Discwell 0.5.3"
    std::string date;    // when the rip ended, as the log shows it
    std::string drive, readMode;
    int readOffset = 0;
    std::string artist, album;
    std::vector<std::pair<std::string, std::string>> discIds; // "freedb", "0a000603", ...
    // What the database said of the disc: nothing when it was not asked (verification is off).
    std::optional<AccurateRipLookup> accurateRip;
    // What the CUETools database said, and the disc's name there: nothing when it was not asked.
    std::optional<CtdbLookup> ctdb;
    std::string ctdbToc;
    std::vector<RipLogTrack> tracks;
};

// The log's text, without its checksum line (see `signedLog`).
std::string ripLogText(const RipLogInput& rip);

} // namespace ripper
