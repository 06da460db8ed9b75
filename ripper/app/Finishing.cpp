/*
 * Completes a rip's output: cover copies, cue sheets, logs, playlists and final tags. ripDocuments
 * works out a sheet and a log per output folder from the table of contents, the planned runs and
 * the files that were kept. Finishing::start then does the writing on a worker, where
 * writeRipDocuments adds the date and the reading record to each log before it is signed. A write
 * that fails is added to a list of problems and the work goes on; the list and the warnings are
 * handed to the ended callback.
 */
#include "ripper/app/Finishing.h"

#include "platform/core/Files.h"
#include "platform/core/Version.h"
#include "ripper/source/CdFolder.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>

namespace ripper {
namespace {

// Writes each folder's cue sheet and log (named after the folder); what could not be written goes
// into `problems`. Returns what the user should hear of the reading: tracks whose readings never
// agreed.
std::vector<JobNote> writeRipDocuments(std::vector<RipDocuments>& documents, const std::string& cdFolder,
                                       std::vector<FileProblem>& problems) {
    std::vector<JobNote> warnings;
    const auto record = readReadingRecord(cdFolder);
    const auto now = std::time(nullptr);
    char date[64];
    std::strftime(date, sizeof date, "%Y-%m-%d %H:%M", std::localtime(&now));
    for (auto& document : documents) {
        RipLogInput& log = document.log;
        log.date = date;
        log.drive = record ? record->drive : "not known: the tracks were read at an earlier time";
        log.readMode = record ? record->mode : "not known";
        log.readOffset = record ? record->offset : 0;
        for (RipLogTrack& track : log.tracks) {
            // A track missing from the record keeps the reading values it came with.
            if (!record || !record->tracks.count(track.number))
                continue;
            const TrackReadingRecord& read = record->tracks.at(track.number);
            track.crcs = read.crcs;
            track.corrections = read.corrections;
            track.readTwice = read.twice;
            track.agreed = read.agreed;
            // Only the first document warns, so a track logged in two folders is reported once.
            if (read.twice && !read.agreed && &document == &documents.front())
                warnings.push_back(
                    {JobNote::Kind::ReadsDisagreed, {}, track.number, static_cast<int>(read.crcs.size())});
        }
        const std::string name = document.name.empty() ? platform::lastPathComponent(document.folder) : document.name;
        const std::string cue = platform::joinPath(document.folder, name + ".cue");
        const std::string logFile = platform::joinPath(document.folder, name + ".log");
        if (!platform::writeFileAtomically(cue, writeCueSheet(document.sheet)))
            problems.push_back({FileProblem::Kind::CueSheetNotWritten, cue, {}});
        // Signing takes the finished text, so every field of the log must be set before this.
        if (!platform::writeFileAtomically(logFile, signedLog(ripLogText(log))))
            problems.push_back({FileProblem::Kind::LogNotWritten, logFile, {}});
    }
    return warnings;
}

} // namespace

// An entry of 215 seconds becomes "#EXTINF:215,title" with its file on the next line.
std::string playlistText(const Playlist& playlist) {
    std::string text = "#EXTM3U\n";
    for (const auto& entry : playlist.entries)
        text += "#EXTINF:" + std::to_string(entry.seconds) + "," + entry.title + "\n" + entry.file + "\n";
    return text;
}

std::vector<RipDocuments> ripDocuments(const RipDocumentsInput& input) {
    std::vector<RipDocuments> all;
    if (!input.toc || !input.job)
        return all;
    const TableOfContents& toc = *input.toc;
    const RipJob& job = *input.job;
    char freedb[16];
    // Padded to eight digits so that leading zeros stay: 0xa1b2c3 is written as 00a1b2c3.
    std::snprintf(freedb, sizeof freedb, "%08x", discIdentifier(toc));
    const AccurateRipIds arIds = accurateRipIds(toc);
    char arId[64];
    std::snprintf(arId, sizeof arId, "%03d-%08x-%08x-%08x", arIds.tracks, arIds.id1, arIds.id2, arIds.freedb);
    // Empty when the job makes no image, so that no named folder is taken for the image's below.
    const std::string imageFolder =
        job.image.empty() ? std::string() : std::filesystem::path(job.image).parent_path().string();
    // The image holds the disc from the first block with audio that was kept: the hidden audio's,
    // when it is in the job (a track of its own, or merged into track 1's file).
    const bool hiddenKept = toc.hiddenFrames > 0 &&
                            (toc.hiddenMerged || std::find(input.tracks.begin(), input.tracks.end(), hiddenTrackName) !=
                                                     input.tracks.end());
    for (const auto& folder : job.outputFolders) {
        RipDocuments documents;
        documents.folder = folder;
        documents.name = job.documentName(folder);
        const bool image = folder == imageFolder;
        if (image) {
            documents.sheet.file = platform::lastPathComponent(job.image);
            // With hidden audio kept the image begins at 150, the end of the lead-in; otherwise it
            // begins at the first track, so a first offset of 182 gives 182. An empty offset list
            // also gives 150.
            documents.sheet.fileStart = hiddenKept || toc.trackOffsets.empty() ? 150 : toc.trackOffsets.front();
        }
        CueSheet& sheet = documents.sheet;
        RipLogInput& log = documents.log;
        sheet.performer = log.artist = job.artist.value_or("Unknown Artist");
        sheet.title = log.album = job.album.value_or("Unknown Album");
        sheet.genre = input.genre;
        sheet.date = input.year;
        sheet.catalog = toc.mcn;
        // The cue sheet gets the identifier in capitals, while the log keeps the lower-case form.
        std::string freedbUpper = freedb;
        std::transform(freedbUpper.begin(), freedbUpper.end(), freedbUpper.begin(), ::toupper);
        sheet.remarks = {{"DISCID", freedbUpper}, {"ACCURATERIPID", arId}};
        if (!input.musicBrainzDiscId.empty())
            sheet.remarks.emplace_back("MUSICBRAINZ_DISCID", input.musicBrainzDiscId);
        sheet.remarks.emplace_back("COMMENT", std::string("\"Discwell ") + platform::discwellVersion + "\"");
        log.program = std::string("Discwell ") + platform::discwellVersion;
        log.discIds = {{"freedb", freedb}, {"AccurateRip", arId}};
        if (!input.musicBrainzDiscId.empty())
            log.discIds.emplace_back("MusicBrainz", input.musicBrainzDiscId);
        log.accurateRip = input.accurateRip;
        log.ctdb = input.ctdb;
        log.ctdbToc = input.ctdbToc;
        for (const auto& track : input.tracks) {
            const bool hiddenTrack = track == hiddenTrackName;
            const int number = hiddenTrack ? 0 : trackNumberOfName(track);
            // Names without a usable number are skipped, and so are tracks past the first session;
            // the hidden track is let through with number 0. This also keeps the index number - 1
            // from going below zero further down.
            if ((number < 1 && !hiddenTrack) || number > toc.firstSessionTracks)
                continue;
            std::string file,
                title = job.titles.count(number) ? job.titles.at(number) : platform::withoutExtension(track);
            // Looks for the file that this folder's runs kept for the track. A run with an empty
            // kept path is passed over. There is no early exit, so a later match replaces an
            // earlier one. A per-track match also replaces the title with the run's displayed
            // name.
            for (std::size_t run = 0; run < job.runs.size(); ++run) {
                const RipRun& r = job.runs[run];
                const std::string kept = input.kept(run);
                if (r.workingDirectory != folder || kept.empty())
                    continue;
                if (r.source.empty()) // a gapless run's files are named after the tracks
                    file = platform::withoutExtension(track) + ".mp3";
                else if (platform::lastPathComponent(r.source) == track) {
                    file = platform::lastPathComponent(kept);
                    title = r.displayedName;
                }
            }
            // In the image's folder each listed track points at the image, whether or not a run
            // matched.
            if (image)
                file = documents.sheet.file;
            if (file.empty())
                continue;
            if (hiddenTrack) { // its file holds track 1's pre-gap, from the end of the lead-in
                CueTrack hidden;
                hidden.number = 0;
                hidden.file = file;
                hidden.title = title;
                hidden.start = 150;
                sheet.tracks.push_back(hidden);
            } else {
                const auto at = static_cast<std::size_t>(number - 1);
                CueTrack entry;
                entry.number = number;
                entry.file = file;
                entry.title = title;
                entry.isrc = toc.isrcOf(at);
                entry.start = toc.trackOffsets[at];
                // A position on the disc here, unlike the length that the log entry gets below.
                entry.pregap = toc.pregapOf(at);
                entry.indexes = toc.indexesOf(at);
                entry.preEmphasis = toc.preEmphasisOf(at);
                entry.copyPermitted = toc.copyPermittedOf(at);
                if (number == 1 && toc.hiddenFrames > 0) {
                    entry.pregap = 150; // the hidden audio is track 1's pre-gap
                    // Integer division: 58800 hidden frames give a lead-in of 100, and a remainder
                    // is dropped.
                    if (toc.hiddenMerged)
                        entry.leadIn = toc.hiddenFrames / 588;
                }
                sheet.tracks.push_back(entry);
            }
            RipLogTrack entry;
            entry.number = number;
            entry.title = title;
            entry.files = {file};
            // verdict is called without a test, as kept is above, so the caller must supply both;
            // sums may be left unset.
            entry.accurateRip = input.verdict(track);
            if (input.sums)
                entry.sums = input.sums(track);
            if (number >= 1) {
                const auto at = static_cast<std::size_t>(number - 1);
                // The log takes the pre-gap's length: a track at 20000 whose pre-gap starts at
                // 19850 gets 150. A negative start leaves nothing to measure and gives 0.
                entry.pregap = toc.pregapOf(at) >= 0 ? toc.trackOffsets[at] - toc.pregapOf(at) : 0;
                entry.preEmphasis = toc.preEmphasisOf(at);
                entry.copyPermitted = toc.copyPermittedOf(at);
            }
            // The checksum list may be shorter than the track list, and the hidden track has no
            // place in it.
            if (number >= 1 && static_cast<std::size_t>(number) <= input.ctdbCrcs.size())
                entry.ctdbCrc = input.ctdbCrcs[static_cast<std::size_t>(number - 1)];
            log.tracks.push_back(entry);
        }
        if (!sheet.tracks.empty())
            all.push_back(std::move(documents));
    }
    return all;
}

void Finishing::start(FinishingWork work,
                      std::function<void(const std::vector<FileProblem>&, const std::vector<JobNote>&)> ended) {
    thread_.start(
        [this, work = std::move(work), ended = std::move(ended)](const TaskThread::Cancelled& cancel) mutable {
            // The list starts with the problems the caller already had, so ended gets old and new
            // together.
            std::vector<FileProblem> problems = std::move(work.problems);
            // A copy already in place is left as it is and counts as no problem.
            for (const auto& copy : work.coverCopies)
                if (!platform::fileExists(copy) && !platform::copyFile(work.cover, copy))
                    problems.push_back({FileProblem::Kind::CoverNotSaved, copy, {}});
            const std::vector<JobNote> warnings = writeRipDocuments(work.documents, work.cdFolder, problems);
            for (const auto& playlist : work.playlists)
                if (!platform::writeFileAtomically(playlist.path, playlistText(playlist)))
                    problems.push_back({FileProblem::Kind::PlaylistNotWritten, playlist.path, {}});
            for (const auto& edit : work.edits) {
                // The flag is looked at between files, so an edit under way is completed. Covers,
                // sheets, logs and playlists have been dealt with by then, and returning here
                // skips finish and with it the ended callback.
                if (*cancel)
                    return;
                if (const auto problem = writeFinishingTags(edit.path, edit.format, edit.tags))
                    problems.push_back(*problem);
            }
            thread_.finish(cancel, [ended, problems, warnings] { ended(problems, warnings); });
        });
}

} // namespace ripper
