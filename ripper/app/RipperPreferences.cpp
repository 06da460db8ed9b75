/*
 * Turns a property-list dictionary into the ripper's settings and back. Loading first merges the
 * defaults with those stored values that pass a check of kind, range and meaning, then fills the
 * fields from the merge, so a refused stored value does not reach them. The `keys` table drives
 * the merge: a key that is not in it is passed over, whatever the dictionaries hold. Defaults are
 * merged without the check, which is one reason the field code has fallbacks of its own.
 */
#include "ripper/app/RipperPreferences.h"

#include <filesystem>

namespace ripper {
namespace {

// Text must be a string, Option a boolean or the integer 0 or 1, Count an integer within its key's
// range.
enum class Kind { Text, Option, Count };

struct Key {
    const char* name;
    Kind kind;
    // Both ends are allowed. EncoderJobs names no range and so takes this one: 64 passes, 65 is
    // refused.
    std::int64_t low = 0, high = 64; // a count's range
};

// The keys of the preferences file.
constexpr Key keys[] = {
    {"BasicConfigOption", Kind::Text},
    {"AudioCDLocation", Kind::Text},
    {"MP3NameStyle", Kind::Text},
    {"OutputDirectory", Kind::Text},
    {"ConvertSpacesToUnderscores", Kind::Option},
    {"ExpertConfigOption", Kind::Text},
    {"AddID3Tags", Kind::Option},
    {"MakeAltPresetFaster", Kind::Option},
    {"RipAsSingleTrack", Kind::Option},
    {"SoundAlertWhenFinished", Kind::Option},
    {"EditTrackInformation", Kind::Option},
    {"CreateSeparateArtistAlbumDirs", Kind::Option},
    {"FreedbServer", Kind::Text},
    {"EncoderJobs", Kind::Count},
    {"EmailAddress", Kind::Text},
    {"LookupOrder", Kind::Text},
    {"MusicBrainzServer", Kind::Text},
    {"Formats", Kind::Text},
    {"ReplayGain", Kind::Option},
    {"CoverArt", Kind::Text},
    {"CoverArtSize", Kind::Count, 250, 1200},
    {"CoverArtServer", Kind::Text},
    {"FLACCompression", Kind::Count, 0, 8},
    {"OpusBitrate", Kind::Count, minimumOpusBitrate, maximumOpusBitrate},
    {"AccurateRip", Kind::Option},
    {"ReadTwice", Kind::Option},
    {"CueSheetAndLog", Kind::Option},
    {"Playlist", Kind::Option},
    {"HiddenTrack", Kind::Text},
    {"AccurateRipServer", Kind::Text},
    {"CTDBServer", Kind::Text},
    {"DeEmphasis", Kind::Option},
    {"ReadOffset", Kind::Count, -RipperPreferences::maximumReadOffset, RipperPreferences::maximumReadOffset},
};

bool readable(const platform::PlistValue& value, const Key& key) {
    if (key.kind == Kind::Text)
        return value.string() != nullptr;
    const auto* integer = value.integer();
    if (key.kind == Kind::Count)
        return integer && *integer >= key.low && *integer <= key.high;
    // `boolean()` gives a pointer, and only its presence is tested, so a stored false passes as
    // well as a true.
    return value.boolean() || (integer && (*integer == 0 || *integer == 1));
}

// Values of the right kind that still mean nothing: a format Discwell does not write, a cover
// mode or size there is not.
bool meaningful(const std::string& key, const platform::PlistValue& value) {
    // The pointers here are dereferenced untested: `load` asks `readable` first, and its `&&`
    // keeps this from running on a value of the wrong kind.
    if (key == "Formats")
        return parseFormats(*value.string()).has_value();
    if (key == "CoverArt")
        return coverArtModeNamed(*value.string()).has_value();
    if (key == "HiddenTrack")
        return hiddenTrackNamed(*value.string()).has_value();
    // The range in `keys` alone would let 600 through, so the three sizes are compared one by one.
    if (key == "CoverArtSize")
        return *value.integer() == 250 || *value.integer() == 500 || *value.integer() == 1200;
    return true;
}

// A missing key and a value of another kind both give the empty string, which `load` replaces with
// a default where the setting has one.
std::string text(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    return found != dict.end() && found->second.string() ? *found->second.string() : std::string();
}

// Off is the answer for a missing key and for anything other than true or 1.
bool option(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    if (found == dict.end())
        return false;
    if (const auto* boolean = found->second.boolean())
        return *boolean;
    const auto* integer = found->second.integer();
    return integer && *integer == 1;
}

} // namespace

// Compares with the names `coverArtModeName` gives, so reading and writing share one spelling. The
// match is exact: "Both" finds nothing. A new mode has to join this list as well, or its name is
// not recognised.
std::optional<CoverArtMode> coverArtModeNamed(const std::string& name) {
    for (const auto mode : {CoverArtMode::None, CoverArtMode::Embedded, CoverArtMode::File, CoverArtMode::Both})
        if (coverArtModeName(mode) == name)
            return mode;
    return std::nullopt;
}

std::string coverArtModeName(CoverArtMode mode) {
    switch (mode) {
    case CoverArtMode::None:
        return "none";
    case CoverArtMode::Embedded:
        return "embedded";
    case CoverArtMode::File:
        return "file";
    // `Both` has no case of its own, so a mode added without one would be written as "both".
    default:
        return "both";
    }
}

std::vector<std::string> RipperPreferences::load(const platform::PlistDict& stored,
                                                 const platform::PlistDict& freshInstall, const std::string& home) {
    std::vector<std::string> unreadable;
    platform::PlistDict values;
    // The default goes in first and a good stored value overwrites it. With a default CoverArtSize
    // of 500 and a stored 600, the 500 stays and the key is reported.
    for (const Key& key : keys) {
        if (const auto found = freshInstall.find(key.name); found != freshInstall.end())
            values[key.name] = found->second;
        const auto found = stored.find(key.name);
        // A key that was never stored is no error, so it is left out of the report.
        if (found == stored.end())
            continue;
        if (readable(found->second, key) && meaningful(key.name, found->second))
            values[key.name] = found->second;
        else
            unreadable.push_back(key.name);
    }

    basicConfigOption = text(values, "BasicConfigOption");
    // "--preset 128" is lame's ABR, and it was the title of the row meant for CBR 128: older
    // settings that hold it get that row, now "-b 128".
    if (basicConfigOption == "--preset 128")
        basicConfigOption = "-b 128";
    // Tested after the replacement above: "-b 128" has a space and is a preset. An empty title
    // does not count as the expert row.
    expertRowSelected = !basicConfigOption.empty() && basicConfigOption.find(' ') == std::string::npos;
    audioCDLocation = text(values, "AudioCDLocation");
    mp3NameStyle = text(values, "MP3NameStyle");
    const std::string output = text(values, "OutputDirectory");
    // `dictionary` takes the last component off again, so the two must change together: "/data"
    // becomes "/data/Audio CD" and is written back as "/data".
    outputDirectory = output.empty() ? home + "/Music/Audio CD" : output + "/Audio CD";
    expertConfigOption = text(values, "ExpertConfigOption");
    convertSpacesToUnderscores = option(values, "ConvertSpacesToUnderscores");
    addID3Tags = option(values, "AddID3Tags");
    makeAltPresetFaster = option(values, "MakeAltPresetFaster");
    ripAsSingleTrack = option(values, "RipAsSingleTrack");
    soundAlertWhenFinished = option(values, "SoundAlertWhenFinished");
    editTrackInformation = option(values, "EditTrackInformation");
    createSeparateArtistAlbumDirs = option(values, "CreateSeparateArtistAlbumDirs");
    replayGain = option(values, "ReplayGain");
    const std::string server = text(values, "FreedbServer");
    // The default's address is kept in the field itself, so `dictionary` writes it out and the
    // next load finds it as a stored value.
    freedbServer = server.empty() ? defaultFreedbServer : server;
    emailAddress = text(values, "EmailAddress");
    lookupOrder = text(values, "LookupOrder");
    // `meaningful` does not test this key, so an unknown order is not reported but becomes the
    // combined one. Case counts: "musicbrainz" ends up there too.
    if (lookupOrder != "freedb" && lookupOrder != "MusicBrainz")
        lookupOrder = "MusicBrainz+freedb";
    const std::string musicBrainz = text(values, "MusicBrainzServer");
    musicBrainzServer = musicBrainz.empty() ? defaultMusicBrainzServer : musicBrainz;
    const auto jobs = values.find("EncoderJobs");
    encoderJobs = jobs != values.end() && jobs->second.integer() ? static_cast<int>(*jobs->second.integer()) : 0;
    // A stored text has already passed this parser, so the fallback to MP3 alone serves the
    // defaults' text or a missing value.
    formats = parseFormats(text(values, "Formats")).value_or(std::vector<AudioFormat>{AudioFormat::Mp3});
    // The fallback applies where the merge holds no integer for the key. Stored counts were held
    // to their ranges during the merge and are not tested again.
    const auto count = [&](const char* key, int fallback) {
        const auto found = values.find(key);
        return found != values.end() && found->second.integer() ? static_cast<int>(*found->second.integer()) : fallback;
    };
    // The fallbacks here, not the header's initial values, decide what a loaded object holds: a
    // new object has `None`, one loaded without a cover mode has `Both`.
    coverArt = coverArtModeNamed(text(values, "CoverArt")).value_or(CoverArtMode::Both);
    coverArtSize = count("CoverArtSize", 500);
    const std::string covers = text(values, "CoverArtServer");
    coverArtServer = covers.empty() ? defaultCoverArtServer : covers;
    // The fallback comes from a fresh `FormatQuality`, not from `quality`, so a second load does
    // not inherit the first one's values.
    quality.flacCompression = count("FLACCompression", FormatQuality{}.flacCompression);
    quality.opusBitrate = count("OpusBitrate", FormatQuality{}.opusBitrate);
    verifyAccurateRip = option(values, "AccurateRip");
    const std::string accurateRip = text(values, "AccurateRipServer");
    accurateRipServer = accurateRip.empty() ? defaultAccurateRipServer : accurateRip;
    const std::string ctdb = text(values, "CTDBServer");
    ctdbServer = ctdb.empty() ? defaultCtdbServer : ctdb;
    deEmphasis = option(values, "DeEmphasis");
    readOffset = count("ReadOffset", 0);
    readTwice = option(values, "ReadTwice");
    cueSheetAndLog = option(values, "CueSheetAndLog");
    playlist = option(values, "Playlist");
    hiddenTrack = hiddenTrackNamed(text(values, "HiddenTrack")).value_or(HiddenTrack::Track);
    return unreadable;
}

// The names must match those in `keys`, or the next load passes the written value over.
platform::PlistDict RipperPreferences::dictionary() const {
    // Options go out as integers, which `readable` takes beside booleans: a true that was loaded
    // is written back as 1.
    const auto flag = [](bool on) { return platform::PlistValue(std::int64_t{on ? 1 : 0}); };
    return {
        {"BasicConfigOption", basicConfigOption},
        {"AudioCDLocation", audioCDLocation},
        {"MP3NameStyle", mp3NameStyle},
        {"OutputDirectory", std::filesystem::path(outputDirectory).parent_path().string()},
        {"ConvertSpacesToUnderscores", flag(convertSpacesToUnderscores)},
        {"ExpertConfigOption", expertConfigOption},
        {"AddID3Tags", flag(addID3Tags)},
        {"MakeAltPresetFaster", flag(makeAltPresetFaster)},
        {"RipAsSingleTrack", flag(ripAsSingleTrack)},
        {"SoundAlertWhenFinished", flag(soundAlertWhenFinished)},
        {"EditTrackInformation", flag(editTrackInformation)},
        {"CreateSeparateArtistAlbumDirs", flag(createSeparateArtistAlbumDirs)},
        {"FreedbServer", freedbServer},
        {"EncoderJobs", std::int64_t{encoderJobs}},
        {"EmailAddress", emailAddress},
        {"LookupOrder", lookupOrder},
        {"MusicBrainzServer", musicBrainzServer},
        {"Formats", formatsText(formats)},
        {"ReplayGain", flag(replayGain)},
        {"CoverArt", coverArtModeName(coverArt)},
        {"CoverArtSize", std::int64_t{coverArtSize}},
        {"CoverArtServer", coverArtServer},
        {"FLACCompression", std::int64_t{quality.flacCompression}},
        {"OpusBitrate", std::int64_t{quality.opusBitrate}},
        {"AccurateRip", flag(verifyAccurateRip)},
        {"AccurateRipServer", accurateRipServer},
        {"CTDBServer", ctdbServer},
        {"DeEmphasis", flag(deEmphasis)},
        {"ReadOffset", std::int64_t{readOffset}},
        {"ReadTwice", flag(readTwice)},
        {"CueSheetAndLog", flag(cueSheetAndLog)},
        {"Playlist", flag(playlist)},
        {"HiddenTrack", hiddenTrackModeName(hiddenTrack)},
    };
}

} // namespace ripper
