#pragma once

#include "platform/core/PropertyList.h"
#include "ripper/job/AudioFormats.h"
#include "ripper/job/EncoderArguments.h"

#include <optional>
#include <string>
#include <vector>

namespace ripper {

// What becomes of the album's front cover: nothing, in the files' tags, a file beside them, both.
enum class CoverArtMode { None, Embedded, File, Both };
// "none", "embedded", "file", "both".
std::optional<CoverArtMode> coverArtModeNamed(const std::string& name);
std::string coverArtModeName(CoverArtMode mode);
inline bool coverEmbedded(CoverArtMode mode) { return mode == CoverArtMode::Embedded || mode == CoverArtMode::Both; }
inline bool coverSavedAsFile(CoverArtMode mode) { return mode == CoverArtMode::File || mode == CoverArtMode::Both; }

// Discwell's options as its window holds them, and their property-list form (the preferences
// file and the defaults resource "Default.cfg").
struct RipperPreferences {
    std::string basicConfigOption; // the chosen preset row's title
    std::string audioCDLocation;   // the CD folder
    std::string mp3NameStyle;
    std::string outputDirectory; // the field: a base folder and one last component for the job's folder
    std::string expertConfigOption;
    std::string freedbServer;
    bool convertSpacesToUnderscores = false;
    bool addID3Tags = false;
    bool makeAltPresetFaster = false;
    bool ripAsSingleTrack = false;
    bool soundAlertWhenFinished = false;
    bool editTrackInformation = false;
    bool createSeparateArtistAlbumDirs = false;
    bool replayGain = false; // track and album gains in the tags (with tags on)
    CoverArtMode coverArt = CoverArtMode::None;
    int coverArtSize = 500; // the Cover Art Archive's 250, 500 or 1200
    std::string coverArtServer;
    bool expertRowSelected = false; // the stored preset title is the expert row's (no space in it)
    int encoderJobs = 0;            // tracks encoded at once; 0: as many as the machine has cores
    std::string emailAddress;       // the user's, for the freedb hello and MusicBrainz's User-Agent
    std::string lookupOrder;        // "MusicBrainz+freedb", "freedb" or "MusicBrainz"
    std::string musicBrainzServer;
    std::vector<AudioFormat> formats{AudioFormat::Mp3}; // written in this order, each into its album folder
    FormatQuality quality;                              // FLAC's compression level, Opus's bit rate
    bool verifyAccurateRip = false;                     // each track's checksums held against AccurateRip's
    std::string accurateRipServer;
    std::string ctdbServer; // the CUETools database, asked beside AccurateRip ("": not asked)
    // The drive's read offset in samples: what it gives as sample k + offset is the disc's sample k.
    int readOffset = 0;
    bool readTwice = false;                       // each track read twice, re-read until two readings agree
    bool cueSheetAndLog = false;                  // a disc's rip gets a cue sheet and a log beside its files
    bool playlist = false;                        // each album folder gets an .m3u8 playlist of its files
    HiddenTrack hiddenTrack = HiddenTrack::Track; // audio before track 1
    bool deEmphasis = false; // a pre-emphasised track's audio decoded (50/15 µs) before it is encoded

    // gnudb asks clients to use CDDB over HTTP.
    static inline const char* defaultFreedbServer = "http://gnudb.gnudb.org/~cddb/cddb.cgi";
    static inline const char* defaultMusicBrainzServer = "https://musicbrainz.org";
    static inline const char* defaultCoverArtServer = "https://coverartarchive.org";
    static inline const char* defaultAccurateRipServer = "http://www.accuraterip.com";
    static inline const char* defaultCtdbServer = "http://db.cuetools.net";
    // Drives' offsets lie within some hundreds of samples; ten sectors' worth is far beyond any.
    static constexpr int maximumReadOffset = 5880;

    // Reads a stored dictionary over `freshInstall` (the defaults resource, "Default.cfg"): each
    // key whose stored value can be read takes it, an option stored as 0 or false is off, one
    // stored as 1 or true is on; a missing key keeps the fresh-install value, and so does a value
    // that cannot be read (the wrong kind, an option other than 0 or 1). "OutputDirectory" V
    // gives "V/Audio CD" ("" gives "<home>/Music/Audio CD"); an empty server gives the default.
    // Returns the keys whose stored values could not be read.
    std::vector<std::string> load(const platform::PlistDict& stored, const platform::PlistDict& freshInstall,
                                  const std::string& home);
    // What the encoder's arguments and the file names are made of.
    EncoderOptions encoderOptions() const {
        return {expertRowSelected ? "Expert" : basicConfigOption,
                expertConfigOption,
                makeAltPresetFaster,
                addID3Tags,
                convertSpacesToUnderscores,
                mp3NameStyle};
    }
    // Every key; "OutputDirectory" is the field less its last component.
    platform::PlistDict dictionary() const;
};

} // namespace ripper
