#pragma once

#include "platform/cd/AudioCd.h"
#include "platform/core/PropertyList.h"
#include "ripper/job/EncoderArguments.h"
#include "ripper/lookup/TableOfContents.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// Turns an audio CD in a drive, or a disc image, into a CD folder as Discwell rips it: one AIFF
// file per audio track ("1 Audio Track.aiff", ...) and the disc's ".TOC.plist", in
// "<cacheRoot>/<disc id>". A folder made earlier for the same disc is reused: tracks already
// there whole are not read again. A track is written under a hidden name and renamed when it is
// complete, so a cancel never leaves a half-written track that a job would take as whole.
struct CdFolderProgress {
    int track; // 1-based among the audio tracks being read
    int tracks;
    long sectorsDone; // of this track
    long sectorsTotal;
};

// The disc's table of contents as a CD folder keeps it; `trackArray`, when given, gets its
// tracks as the ".TOC.plist" lists them.
TableOfContents tableOfContentsOf(const platform::AudioCd::Toc& toc, platform::PlistArray* trackArray = nullptr);

// `folderReady`, when given, is told the folder and the names its tracks will have as soon as the
// table of contents is written, before any track is read: a job may start on the tracks as they
// come. `trackDone` is told each track's name once it is whole.
// `reading`: the drive's read offset (tracks an earlier reading left with another offset are read
// again) and whether each track is read twice. How each track was read (its readings' CRC32, the
// corrections, whether two readings agreed) goes into the folder's ".reading.plist".
// How a disc is read: the drive's read offset in frames (see AudioCd::extractTrack), whether
// each track is read twice, its two readings' CRC32 compared, and what becomes of hidden audio.
struct CdReading {
    int offset = 0;
    bool twice = false;
    HiddenTrack hidden = HiddenTrack::Track;
    int maxReads = 5; // reading twice: at most so many readings of a track, until two agree
};

// A track read until two of its readings agree (their CRC32 equal), at most `maxReads` times;
// each reading's CRC32, in order, the errors cdparanoia corrected in all, and whether two agreed.
struct SecureReading {
    std::vector<std::uint32_t> crcs;
    long corrections = 0;
    bool agreed = false;
};
// `read(keep, stats)` reads the track once: into its file when `keep`, else only to learn its
// CRC32; false when it could not (the reading then ends, none returned). With `maxReads` 1 the
// track is read once.
std::optional<SecureReading>
readUntilAgreed(const std::function<bool(bool keep, platform::AudioCd::ReadStats* stats)>& read, int maxReads);
// "1A2B3C4D".
std::string crcText(std::uint32_t crc);

// How a CD folder's tracks were read, as its ".reading.plist" keeps it.
struct TrackReadingRecord {
    std::vector<std::string> crcs; // each reading's CRC32
    long corrections = -1;         // -1: not known
    bool twice = false, agreed = false;
};
struct DiscReadingRecord {
    std::string drive, mode;
    int offset = 0;
    std::map<int, TrackReadingRecord> tracks; // by track number
};
// None for a folder without one (tracks Discwell did not read, or read before it kept this).
std::optional<DiscReadingRecord> readReadingRecord(const std::string& folder);

std::optional<std::string> prepareCdFolder(
    const std::string& deviceOrImage, const std::string& cacheRoot,
    const std::function<bool(const CdFolderProgress&)>& progress, platform::Phrase* error,
    const std::function<void(const std::string& folder, const std::vector<std::string>& tracks)>& folderReady = {},
    const std::function<void(const std::string& track)>& trackDone = {}, const CdReading& reading = {});

} // namespace ripper
