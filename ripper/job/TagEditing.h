#pragma once

#include "ripper/job/AudioFormats.h"
#include "ripper/job/Loudness.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Fields added to files already written, when they are only known after the encoders ran (the
// album's loudness needs every track) or the encoder cannot write them (lame has no UFID frame).
// Each edit stays within the room the encoder left for tags (FLAC's padding block, the padding of
// Opus's comment header, the padding of an ID3v2 tag), so only the tag's own bytes are rewritten
// and the audio is never moved; a file without the room is left as it was and the edit says why.

namespace ripper {

using TagFields = std::vector<std::pair<std::string, std::string>>;

// Sets Vorbis comments in a FLAC file: fields of the same names (in any case) are replaced. The
// error, or none when it was done.
std::optional<std::string> setFlacComments(const std::string& path, const TagFields& fields);
// The same in an Ogg Opus file's comment header.
std::optional<std::string> setOpusComments(const std::string& path, const TagFields& fields);
// TXXX frames (description and text) and UFID frames (owner and identifier) in an MP3 file's
// ID3v2.3 or v2.4 tag; frames with the same descriptions or owners are replaced.
std::optional<std::string> setId3Frames(const std::string& path, const TagFields& userTexts,
                                        const TagFields& uniqueIds = {});

// What a file of the job gets once the encoders are done: the track's and the album's gains
// (REPLAYGAIN_* in FLAC and MP3, R128_* in Opus), and for MP3 MusicBrainz's recording id as a
// UFID frame ("" for none). Nothing to write is no error.
struct FinishingTags {
    std::optional<Gain> track, album;
    std::string recordingId;
};
std::optional<std::string> writeFinishingTags(const std::string& path, AudioFormat format, const FinishingTags& tags);

} // namespace ripper
