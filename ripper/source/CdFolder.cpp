/*
 * Copies an audio CD or disc image into a cache folder named after the disc, one AIFF file per
 * audio track, with property lists for the table of contents and for how each track was read. The
 * work runs in a fixed order: identify the disc, discard tracks read under other settings, settle
 * the audio before track 1, write the table of contents, then read the tracks. Each track is
 * written under a temporary name and renamed once whole, so a file's presence means it is complete
 * and an interrupted run can resume. The reading record can be loaded back later for the log.
 */
#include "ripper/source/CdFolder.h"

#include "platform/cd/AudioCd.h"
#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"
#include "ripper/lookup/TableOfContents.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace ripper {
// Fills the in-memory table and, when `trackArray` is given, the matching property list entries in
// the same pass, so both describe the same tracks. The keys are those readTableOfContents looks
// up. A null `trackArray` leaves just the table.
TableOfContents tableOfContentsOf(const platform::AudioCd::Toc& toc, platform::PlistArray* trackArray) {
    TableOfContents identity;
    identity.numSessions = 1;
    identity.numTracks = static_cast<std::int32_t>(toc.tracks.size());
    identity.totalTime = static_cast<std::int32_t>(toc.leadoutBlock / 75);
    for (const auto& track : toc.tracks) {
        identity.trackOffsets.push_back(track.startBlock);
        identity.pregaps.push_back(track.pregapBlock);
        identity.indexes.push_back(track.indexBlocks);
        identity.preEmphasis.push_back(track.preEmphasis);
        identity.copyPermitted.push_back(track.copyPermitted);
        identity.isrcs.push_back(track.isrc);
        identity.cdText.titles.push_back(track.title);
        identity.cdText.performers.push_back(track.performer);
        if (!trackArray)
            continue;
        platform::PlistDict entry{{"Start Block", track.startBlock}, {"Point", track.number}, {"Data", !track.audio}};
        // Optional values are written only where the disc has them; on reading back, an absent key
        // gives the same -1, false or empty value.
        if (track.pregapBlock >= 0)
            entry["Pre-gap Block"] = track.pregapBlock;
        if (!track.indexBlocks.empty()) {
            platform::PlistArray blocks;
            for (const std::int64_t block : track.indexBlocks)
                blocks.push_back(block);
            entry["Index Blocks"] = blocks;
        }
        if (track.preEmphasis)
            entry["Pre-emphasis"] = true;
        if (track.copyPermitted)
            entry["Digital Copy Permitted"] = true;
        for (const auto& [key, value] : {std::pair<const char*, const std::string*>{"ISRC", &track.isrc},
                                         {"CD-Text Title", &track.title},
                                         {"CD-Text Performer", &track.performer}})
            if (!value->empty())
                entry[key] = *value;
        trackArray->push_back(std::move(entry));
    }
    // MusicBrainz counts the audio tracks ahead of a data track (an enhanced CD) and ends them
    // where that session's lead-out began: 11,400 blocks before the data track.
    for (const auto& track : toc.tracks) {
        // If the very first track is data, the count stays 0 and no MusicBrainz id can be made;
        // prepareCdFolder then falls back to the freedb identifier.
        if (!track.audio) {
            identity.firstSessionLeadout = track.startBlock - 11400;
            break;
        }
        ++identity.firstSessionTracks;
    }
    // The counts are equal exactly when the loop met no data track, so the audio runs to the
    // disc's own lead-out.
    if (identity.firstSessionTracks == identity.numTracks)
        identity.firstSessionLeadout = toc.leadoutBlock;
    identity.discLeadout = toc.leadoutBlock;
    identity.mcn = toc.mcn;
    identity.cdText.album = toc.title;
    identity.cdText.artist = toc.performer;
    return identity;
}

// Reads until a checksum repeats or `maxReads` is used up; a limit below 1 still reads once.
// Running out is no failure: the result comes back with `agreed` false. None is returned only when
// a reading itself fails.
std::optional<SecureReading>
readUntilAgreed(const std::function<bool(bool keep, platform::AudioCd::ReadStats* stats)>& read, int maxReads) {
    SecureReading result;
    // The first reading is kept; when the second disagrees with it, each reading after is kept in
    // its place, so that the file holds one that agrees with another once two do.
    while (static_cast<int>(result.crcs.size()) < std::max(1, maxReads)) {
        // Only the second reading is not kept. With checksums A, A the file holds the first
        // reading; with A, B, A or A, B, B it holds the third, which matches an earlier one.
        // Keeping the second would lose A before it could be confirmed.
        const bool keep = result.crcs.size() != 1;
        platform::AudioCd::ReadStats stats;
        if (!read(keep, &stats))
            return std::nullopt;
        result.corrections += stats.corrections;
        // Compared with every earlier reading, not just the last, and before this checksum is
        // added, or it would match itself.
        const bool agrees = std::find(result.crcs.begin(), result.crcs.end(), stats.crc32) != result.crcs.end();
        result.crcs.push_back(stats.crc32);
        if (agrees) {
            result.agreed = true;
            break;
        }
    }
    return result;
}

// Always eight digits, so that checksums compare as text: 255 becomes "000000FF".
std::string crcText(std::uint32_t crc) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", crc);
    return text;
}

// Loads what prepareCdFolder wrote to ".reading.plist". Values of the wrong type are passed over
// and leave the record's defaults; none is returned only when the list can't be read.
std::optional<DiscReadingRecord> readReadingRecord(const std::string& folder) {
    const auto plist = platform::readPropertyList(platform::joinPath(folder, ".reading.plist"));
    if (!plist)
        return std::nullopt;
    const auto text = [](const platform::PlistDict& dict, const char* key) {
        const auto found = dict.find(key);
        return found != dict.end() && found->second.string() ? *found->second.string() : std::string();
    };
    DiscReadingRecord record;
    record.drive = text(*plist, "Drive");
    record.mode = text(*plist, "Read Mode");
    if (const auto found = plist->find("Read Offset"); found != plist->end() && found->second.integer())
        record.offset = static_cast<int>(*found->second.integer());
    for (const auto& [key, value] : *plist) {
        const auto* about = value.dict();
        // Track entries share the top level with "Drive" and the other settings, so a track is
        // known by a dictionary value under a key of one or two digits. "0" is the hidden track.
        // The length limit also keeps std::stoi within range.
        if (!about || key.empty() || key.find_first_not_of("0123456789") != std::string::npos || key.size() > 2)
            continue;
        TrackReadingRecord track;
        if (const auto found = about->find("CRC32"); found != about->end() && found->second.array())
            for (const auto& crc : *found->second.array())
                if (crc.string())
                    track.crcs.push_back(*crc.string());
        if (const auto found = about->find("Corrections"); found != about->end() && found->second.integer())
            track.corrections = static_cast<long>(*found->second.integer());
        // The key is written only when tracks are read twice, so its presence alone tells that a
        // comparison was made, and its value how that ended.
        if (const auto found = about->find("Agreed"); found != about->end() && found->second.boolean()) {
            track.twice = true;
            track.agreed = *found->second.boolean();
        }
        record.tracks[std::stoi(key)] = track;
    }
    return record;
}

// Returns the folder once every audio track is in it, or none with tracks finished so far left in
// place for a later call. `folderReady` is called once, before the tracks are read, and
// `trackDone` for each audio file as it becomes available, including those found from an earlier
// run. Any of the three callbacks may be empty.
std::optional<std::string>
prepareCdFolder(const std::string& deviceOrImage, const std::string& cacheRoot,
                const std::function<bool(const CdFolderProgress&)>& progress, platform::Phrase* error,
                const std::function<void(const std::string&, const std::vector<std::string>&)>& folderReady,
                const std::function<void(const std::string&)>& trackDone, const CdReading& reading) {
    const int readOffset = reading.offset;
    const auto cd = platform::AudioCd::open(deviceOrImage, error);
    if (!cd)
        return std::nullopt;
    const auto& toc = cd->toc();
    platform::PlistArray trackArray;
    const TableOfContents identity = tableOfContentsOf(toc, &trackArray);
    // The folder is the disc's: its MusicBrainz id tells discs apart by their whole table of
    // contents, where freedb's 32 bits are shared by many discs.
    std::string id = musicBrainzDiscId(identity);
    // The MusicBrainz id is empty when the first session has no usable audio tracks. The eight hex
    // digits of the freedb identifier then name the folder, so such a disc still gets one.
    if (id.empty()) {
        char freedb[16];
        std::snprintf(freedb, sizeof freedb, "%08x", discIdentifier(identity));
        id = freedb;
    }
    const std::string folder = platform::joinPath(cacheRoot, id);
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) {
        *error =
            platform::phrase(PHRASE("CdFolder", "Cannot make the folder \u201c%1\u201d: %2"), {folder, made.message()});
        return std::nullopt;
    }
    // Tracks read earlier with another read offset are not the disc's audio as this one reads it:
    // they go, and the folder says which offset its tracks were read with (none said: 0).
    const std::string offsetFile = platform::joinPath(folder, ".read-offset");
    // What is done with audio before track 1 is part of how the tracks were read.
    const std::string offsetText = std::to_string(readOffset) + "\n" +
                                   (reading.hidden == HiddenTrack::Merge  ? "hidden track merged\n"
                                    : reading.hidden == HiddenTrack::None ? "hidden track left out\n"
                                                                          : "");
    const std::string readWith = platform::readFileStart(offsetFile, 64);
    // No marker counts as offset 0 with a separate hidden track; in that case nothing is removed
    // and no marker is written.
    if (readWith != offsetText && !(readWith.empty() && offsetText == "0\n")) {
        // The old tracks go before the marker is written. Stopped in between, the next run still
        // sees the old marker and clears again; the other order could leave old tracks under the
        // new setting.
        platform::removePath(platform::joinPath(folder, hiddenTrackName));
        for (const auto& track : toc.tracks)
            platform::removePath(platform::joinPath(folder, std::to_string(track.number) + " Audio Track.aiff"));
        if (!platform::writeFileAtomically(offsetFile, offsetText)) {
            *error = platform::phrase(PHRASE("CdFolder", "Cannot write in \u201c%1\u201d."), {folder});
            return std::nullopt;
        }
    }

    // Audio before track 1 (its INDEX 01 after the lead-in, and not digital silence): a track of
    // its own ("0 Audio Track.aiff"), the start of track 1's file, or left out.
    const auto firstAudio = std::find_if(toc.tracks.begin(), toc.tracks.end(), [](const auto& t) { return t.audio; });
    // Sector position and length of the first audio track; both stay 0 on a disc without audio,
    // which then skips the hidden track step.
    long long firstSector = 0;
    long firstSectors = 0;
    if (firstAudio != toc.tracks.end() && !cd->trackSectors(firstAudio->number, &firstSector, &firstSectors, error))
        return std::nullopt;
    long long hiddenFrames = 0;
    std::optional<platform::PlistDict> hiddenReading; // how the hidden track was read, for the log
    const std::string hiddenPath = platform::joinPath(folder, hiddenTrackName);
    // Only audio at the very front counts: when a data track comes first, what lies before the
    // first audio track is not hidden audio.
    if (firstAudio == toc.tracks.begin() && firstSector > 0 && reading.hidden != HiddenTrack::None) {
        // A CD sector holds 588 stereo frames (44,100 / 75). A track 1 starting at sector 750 has
        // 10 seconds before it, 441,000 frames.
        const long long frames = firstSector * 588;
        if (reading.hidden == HiddenTrack::Track && platform::fileExists(hiddenPath)) {
            hiddenFrames = frames; // read whole at an earlier time
        } else {
            // The stretch has to be read to learn whether it is silent. For a separate track that
            // reading is also written to a temporary file; for merging the samples are thrown away
            // here and read again together with track 1.
            platform::AudioCd::ReadStats probe;
            const std::string partial = platform::joinPath(folder, "." + std::string(hiddenTrackName) + ".part");
            const bool read =
                reading.hidden == HiddenTrack::Track
                    ? cd->extractFrames(readOffset, frames, partial, {}, error, &probe)
                    : cd->readFrames(
                          readOffset, frames, [](const std::int16_t*, std::size_t) { return true; }, {}, error, &probe);
            if (!read)
                return std::nullopt;
            // `hiddenFrames` stays 0 for digital silence, and everything below takes 0 to mean
            // that there is no hidden track.
            if (!probe.silent)
                hiddenFrames = frames;
            if (reading.hidden == HiddenTrack::Track) {
                std::error_code renamed;
                // A silent stretch leaves no file behind, so a later run in this mode finds none
                // and probes it again.
                if (probe.silent) {
                    platform::removePath(partial);
                } else {
                    std::filesystem::rename(partial, hiddenPath, renamed);
                    hiddenReading = platform::PlistDict{{"CRC32", platform::PlistArray{crcText(probe.crc32)}},
                                                        {"Corrections", std::int64_t{probe.corrections}}};
                }
                if (renamed) {
                    *error = platform::phrase(PHRASE("CdFolder", "Cannot keep \u201c%1\u201d: %2"),
                                              {hiddenPath, renamed.message()});
                    return std::nullopt;
                }
            }
        }
    }
    // From here on, `hiddenFrames > 0 && !merged` means that the hidden track is a file of its
    // own.
    const bool merged = hiddenFrames > 0 && reading.hidden == HiddenTrack::Merge;

    // The whole disc is written as a single session, data tracks included; readTableOfContents
    // then finds the audio's end from the first data track.
    platform::PlistDict session{{"Track Array", trackArray},
                                {"Leadout Block", toc.leadoutBlock},
                                {"First Track", toc.tracks.front().number},
                                {"Last Track", toc.tracks.back().number}};
    if (!toc.mcn.empty())
        session["MCN"] = toc.mcn;
    platform::PlistDict tocPlist{{"Sessions", platform::PlistArray{session}}};
    if (!toc.title.empty())
        tocPlist["CD-Text Album"] = toc.title;
    if (!toc.performer.empty())
        tocPlist["CD-Text Artist"] = toc.performer;
    if (hiddenFrames > 0) {
        tocPlist["Hidden Frames"] = static_cast<std::int64_t>(hiddenFrames);
        tocPlist["Hidden Track Merged"] = merged;
    }
    // Written before `folderReady` is called, so a listener can read the table of contents at
    // once. It is rewritten on every run, even when all tracks are already there.
    if (!platform::writePropertyList(platform::joinPath(folder, ".TOC.plist"), tocPlist)) {
        *error =
            platform::phrase(PHRASE("CdFolder", "Cannot write the table of contents in \u201c%1\u201d."), {folder});
        return std::nullopt;
    }

    int audioTracks = 0;
    // The names the folder will hold when finished. Apart from the table of contents and the
    // hidden track, the files may not exist yet when `folderReady` gets this list.
    std::vector<std::string> names{".TOC.plist"};
    if (hiddenFrames > 0 && !merged)
        names.push_back(hiddenTrackName);
    for (const auto& track : toc.tracks)
        if (track.audio) {
            ++audioTracks;
            names.push_back(std::to_string(track.number) + " Audio Track.aiff");
        }
    if (folderReady)
        folderReady(folder, names);
    // The hidden track was already read and renamed above, so it can be reported ahead of the
    // others.
    if (hiddenFrames > 0 && !merged && trackDone)
        trackDone(hiddenTrackName);
    // How each track was read, kept beside the tracks for the rip's log (a track read at an
    // earlier time keeps what that reading saw).
    const std::string readingFile = platform::joinPath(folder, ".reading.plist");
    // Starts from the stored record, so tracks skipped below keep their entries; a missing or
    // unreadable list starts an empty one. The settings are replaced with this run's and reach the
    // disk together with the next track's entry.
    platform::PlistDict readings = platform::readPropertyList(readingFile).value_or(platform::PlistDict{});
    readings["Drive"] = deviceOrImage;
    readings["Read Offset"] = std::int64_t{readOffset};
    readings["Read Mode"] = cd->isImage() ? std::string("disc image, read as it is")
                                          : std::string("cdparanoia, full error correction") +
                                                (reading.twice ? ", each track read twice" : "");
    if (hiddenReading)
        readings["0"] = *hiddenReading;
    int done = 0;
    for (const auto& track : toc.tracks) {
        if (!track.audio)
            continue;
        // Counted before the check for an existing file, so progress shows the track's place among
        // all audio tracks: if 3 of 10 are already there, the first one read is number 4.
        ++done;
        const std::string name = std::to_string(track.number) + " Audio Track.aiff";
        const std::string path = platform::joinPath(folder, name);
        // Tracks get their name only once they are whole (see below), so one that is there
        // from an earlier time is complete.
        if (platform::fileExists(path)) {
            if (trackDone)
                trackDone(name);
            continue;
        }
        // In the same folder as the final file, so the rename below stays within one directory and
        // needs no copy.
        const std::string partial = platform::joinPath(folder, "." + name + ".part");
        const auto shown = [&](long sectorsDone, long sectorsTotal) {
            return !progress || progress({done, audioTracks, sectorsDone, sectorsTotal});
        };
        // One reading of the track, as readUntilAgreed asks for it. When `keep` is false no file
        // path is passed on, so the kept partial file is untouched and only the statistics come
        // back.
        const auto read = [&](bool keep, platform::AudioCd::ReadStats* stats) {
            // The merged track is one run of frames from the start of the disc's audio. With 750
            // hidden sectors and 15,000 of its own it is 15,750 * 588 = 9,261,000 frames. Both
            // branches must cover the same run, or the checksums could not agree.
            if (merged && &track == &*firstAudio) // the hidden audio, then the track's
                return keep ? cd->extractFrames(readOffset, hiddenFrames + firstSectors * 588LL, partial, shown, error,
                                                stats)
                            : cd->readFrames(
                                  readOffset, hiddenFrames + firstSectors * 588LL,
                                  [](const std::int16_t*, std::size_t) { return true; }, shown, error, stats);
            return keep ? cd->extractTrack(track.number, partial, shown, error, readOffset, stats)
                        : cd->checkTrack(track.number, shown, error, readOffset, stats);
        };
        // Without double reading the limit is 1, so a single kept reading ends the loop and
        // `agreed` stays false. Readings that never agree do not stop the run; the track is kept
        // and recorded as such.
        const auto result = readUntilAgreed(read, reading.twice ? reading.maxReads : 1);
        if (!result)
            return std::nullopt;
        platform::PlistArray crcs;
        for (const auto crc : result->crcs)
            crcs.push_back(crcText(crc));
        platform::PlistDict about{{"CRC32", crcs}, {"Corrections", std::int64_t{result->corrections}}};
        // Left out for a single reading, where false would wrongly say that two readings differed.
        if (reading.twice)
            about["Agreed"] = result->agreed;
        readings[std::to_string(track.number)] = about;
        // The record is saved before the track gets its final name. Stopped in between, the track
        // is read again and its entry replaced; the other order could leave a finished track that
        // later runs skip without ever recording how it was read.
        if (!platform::writePropertyList(readingFile, readings)) {
            *error = platform::phrase(PHRASE("CdFolder", "Cannot write in \u201c%1\u201d."), {folder});
            return std::nullopt;
        }
        std::error_code renamed;
        // From this moment the track counts as complete for later runs, so nothing that can still
        // fail for its audio may come after it.
        std::filesystem::rename(partial, path, renamed);
        if (renamed) {
            *error = platform::phrase(PHRASE("CdFolder", "Cannot keep \u201c%1\u201d: %2"), {path, renamed.message()});
            return std::nullopt;
        }
        if (trackDone)
            trackDone(name);
    }
    return folder;
}

} // namespace ripper
