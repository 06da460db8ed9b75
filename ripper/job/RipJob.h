#pragma once

#include "platform/core/Phrase.h"

#include "ripper/job/AudioFormats.h"
#include "ripper/job/EncoderArguments.h"
#include "ripper/lookup/AlbumEntry.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace ripper {

// One run of an encoder. It writes to `temporary`, a hidden name in the album folder, which
// becomes `destination` only when the run succeeds: no file under a final name is ever partial.
struct RipRun {
    AudioFormat format = AudioFormat::Mp3;
    std::vector<std::string> arguments; // the encoder's (formatProgram) arguments
    std::string workingDirectory;
    std::string displayedName; // what the track status line names
    std::string source;        // per-track runs: the track file
    std::string destination;   // per-track runs: the final file; a gapless run: the album folder
    std::string temporary;     // per-track runs: a hidden file; a gapless run: a hidden folder
    std::string recordingId;   // MusicBrainz's recording, which MP3 gets (as UFID) after lame
};

struct RipJob {
    std::vector<RipRun> runs;
    std::optional<std::string> artist;
    std::optional<std::string> album;
    std::string outputFolder;               // the first format's album folder
    std::vector<std::string> outputFolders; // one album folder per format, in the job's order
    // The disc image, when the job writes one: in its format's album folder, named after it
    // ("" when none).
    std::string image;
    std::map<int, std::string> titles; // each track's, by its number (0: the hidden track)
    // What the job's own files in an album folder (its cue sheet, log, playlist, image) are named:
    // the folder's name, and the disc's number for a disc of a set (" (disc 2)"), whose discs
    // share the folder.
    std::string documentName(const std::string& folder) const;
    std::string discSuffix;
    // Folders this job made (the album folder last); removed at the end when left empty.
    std::vector<std::string> createdFolders;
    // Why the job cannot run (a name style that names every track alike, a folder that cannot
    // be made); nothing was made then.
    platform::Phrase problem;
};

struct RipJobRequest {
    EncoderOptions options;
    std::vector<AudioFormat> formats; // none: MP3
    FormatQuality quality;
    // Tags are added once the encoders are done (the gains): lame leaves room for them in its tag.
    bool tagsAfterEncoding = false;
    std::string picture; // an image every file embeds as its front cover ("" for none)
    bool singleTrack = false;
    bool nestedFolders = false;
    std::string cdPath;
    std::vector<std::string> trackList;            // names in the CD folder; hidden ones are skipped
    std::optional<std::vector<std::string>> album; // artist, album, then titles
    std::string year, genre;                       // for the tags, where known
    std::vector<std::string> trackArtists;         // per track, "" where it is the album's
    int discNumber = 0, discTotal = 0;
    std::string discSubtitle; // the disc's title in its set
    MusicBrainzIds ids;       // the release's and its tracks', when MusicBrainz gave the titles
    // What the disc says: each track's ISRC (by track number, from 1; "" where none) and its
    // catalogue number (the barcode, where MusicBrainz gave none).
    std::vector<std::string> isrcs;
    std::string mcn;
    // Tracks (by number, from 1) recorded with pre-emphasis, their audio as the disc holds it:
    // tagged PREEMPHASIS=1 so that a player can undo it.
    std::vector<bool> preEmphasis;
    std::string outputDirectoryField;
};

// Makes the job's output folder and lists its encoder runs: one per track, or one gapless run
// over every track (MP3 only: FLAC and Opus files are gapless by nature, so they are always
// written per track). With several formats each has its album folder, the folder's name
// followed by the format's (" (FLAC)"), and a track's runs follow each other in the formats'
// order. Without album information the folder is numbered beside the field's last
// component and the files keep the tracks' names; a track without a title in the album
// information is named after its file. Tracks that would get the same file name get " (2)",
// " (3)" ... in track order.
RipJob planRipJob(const RipJobRequest& request);

// Why a name style cannot name the files of a per-track job, or none when it can: it must tell
// the tracks apart (%d or %t) and end in ".mp3", ".flac" or ".opus" (each format's files take
// its own extension in its place).
std::optional<platform::Phrase> nameStyleProblem(const std::string& style);

// The file name with " (n)" before its extension.
std::string numberedName(const std::string& name, int n);

} // namespace ripper
