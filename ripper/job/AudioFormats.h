#pragma once

#include <optional>
#include <string>
#include <vector>

// The formats Discwell writes, the encoder that writes each, and the arguments of one per-track
// run of FLAC's and Opus's encoders. MP3 goes through lame as it always has (EncoderArguments).

namespace ripper {

// Image: the whole disc as one FLAC file with its cue sheet (written by Discwell itself, not by an
// encoder run).
enum class AudioFormat { Mp3, Flac, Opus, Image };

// "mp3", "flac", "opus", "image": the words of the command line and the preferences.
std::string formatWord(AudioFormat format);
// "MP3", "FLAC", "Opus", "Image": what the window shows and what names a format's album folder.
std::string formatLabel(AudioFormat format);
// ".mp3", ".flac", ".opus"; an image is ".flac".
std::string formatExtension(AudioFormat format);
// The program that encodes the format: "lame", "flac", "opusenc".
std::string formatProgram(AudioFormat format);
// The Debian package that has that program, for the message when it is missing.
std::string formatPackage(AudioFormat format);

// "flac,opus" (in any case, spaces allowed around the commas) as formats in the order given,
// each once; none when a word is no format or nothing is named, with `notFormat` holding the word
// that is none ("" when a name is missing).
std::optional<std::vector<AudioFormat>> parseFormats(const std::string& text, std::string* notFormat = nullptr);
// The formats as "flac,opus".
std::string formatsText(const std::vector<AudioFormat>& formats);

// What the tags of one track say, in whichever format they are written.
struct TrackTags {
    std::string title, artist, album, albumArtist, year, genre;
    int number = 0, total = 0;         // TRACKNUMBER, TRACKTOTAL (0: not known)
    int discNumber = 0, discTotal = 0; // DISCNUMBER, DISCTOTAL and TOTALDISCS (0: not known)
    std::string discSubtitle;          // DISCSUBTITLE
    // Further fields by their Vorbis comment names (MusicBrainz's ids, the gains), in order.
    std::vector<std::pair<std::string, std::string>> extra;
};

// The tags as Vorbis comments, "FIELD=value", empty fields left out.
std::vector<std::string> vorbisComments(const TrackTags& tags);

// The quality settings of the lossless and the Opus encoders.
struct FormatQuality {
    int flacCompression = 5; // flac's -0 to -8
    int opusBitrate = 160;   // kbit/s, 6 to 256 for stereo
};
inline constexpr int minimumOpusBitrate = 6, maximumOpusBitrate = 256;

// One run of `flac` or `opusenc` from `source` (an AIFF track) to `destination`, with the tags
// (none when `tags` is none) and a picture file to embed ("" for none).
std::vector<std::string> formatRunArguments(AudioFormat format, const FormatQuality& quality, const std::string& source,
                                            const std::string& destination, const std::optional<TrackTags>& tags,
                                            const std::string& picture = {});

} // namespace ripper
