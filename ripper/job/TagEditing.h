#pragma once

#include "platform/core/Phrase.h"

#include "ripper/job/AudioFormats.h"
#include "ripper/job/Loudness.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Fields added to files already written, when they are only known after the encoders ran (the
// album's loudness needs every track) or the encoder cannot write them (lame has no UFID frame).
// Written with TagLib, the library Linux music players read tags with: what does not fit in the
// room the encoder left is written all the same (TagLib moves the audio, and rewrites Ogg's pages
// with their checksums when the comment header grows). Tags another program wrote stay.

namespace ripper {

// A file the job could not read or write once its encoders were done: a value its views say in
// their words.
struct FileProblem {
    enum class Kind {
        NotReadable,        // `path` is no file of its format (`detail`: "MP3", "FLAC", "Ogg Opus")
        NotWritten,         // `path` could not be written
        CoverNotSaved,      // the cover could not be copied to `path`
        CueSheetNotWritten, // nor the cue sheet
        LogNotWritten,      // nor the log
        PlaylistNotWritten, // nor the playlist
        TrackNotRead,       // the track `path` could not be read for its loudness (`detail`: why)
    };
    Kind kind = Kind::NotWritten;
    std::string path;
    platform::Phrase detail;
    bool operator==(const FileProblem&) const = default;
};

using TagFields = std::vector<std::pair<std::string, std::string>>;

// A front cover: the image's bytes and its type ("image/jpeg", "image/png").
struct Picture {
    std::string bytes;
    std::string mimeType;
};

// Sets Vorbis comments in a FLAC file: fields of the same names (in any case) are replaced; the
// cover, when given, replaces the front covers there were. The error, or none when it was done.
std::optional<FileProblem> setFlacComments(const std::string& path, const TagFields& fields,
                                           const Picture* cover = nullptr);
// The same in an Ogg Opus file's comment header.
std::optional<FileProblem> setOpusComments(const std::string& path, const TagFields& fields,
                                           const Picture* cover = nullptr);
// TXXX frames (description and text), UFID frames (owner and identifier) and the front cover
// (APIC) in an MP3 file's ID3v2 tag, made when there is none and written as ID3v2.4; frames with
// the same descriptions or owners are replaced.
std::optional<FileProblem> setId3Frames(const std::string& path, const TagFields& userTexts,
                                        const TagFields& uniqueIds = {}, const Picture* cover = nullptr);

// What a file of the job gets once the encoders are done: the track's and the album's gains
// (REPLAYGAIN_* in FLAC and MP3, R128_* in Opus), and for MP3 MusicBrainz's recording id as a
// UFID frame ("" for none). Nothing to write is no error.
struct FinishingTags {
    std::optional<Gain> track, album;
    std::string recordingId;
    std::optional<Picture> cover; // a cover known only after the encoders ran
};
std::optional<FileProblem> writeFinishingTags(const std::string& path, AudioFormat format, const FinishingTags& tags);

} // namespace ripper
