/*
 * Keeps an AlbumEntry as a property list in the disc's cache folder and builds it again from
 * there. The writer flattens the per-track ids into parallel arrays, and the reader joins them by
 * index, so both sides must agree on the keys and on the order of elements. Both refuse a disc id
 * that cannot name a single folder. When reading, a missing or mistyped value becomes empty or 0,
 * but a file without titles counts as no entry.
 */
#include "ripper/lookup/EditedTitles.h"

#include "platform/core/Files.h"
#include "platform/core/PropertyList.h"

#include <algorithm>
#include <filesystem>

namespace ripper {
namespace {

std::vector<std::string> texts(const platform::PlistDict& dict, const char* key) {
    std::vector<std::string> values;
    const auto found = dict.find(key);
    if (found == dict.end() || !found->second.array())
        return values;
    // An element that is not a string becomes an empty one instead of being dropped, so that later
    // elements keep their track's position.
    for (const auto& value : *found->second.array())
        values.push_back(value.string() ? *value.string() : std::string());
    return values;
}

std::string text(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    return found != dict.end() && found->second.string() ? *found->second.string() : std::string();
}

// Only 0 to 999 is accepted, and it is checked before the value is narrowed to int. A missing key,
// a string or 1000 gives 0.
int number(const platform::PlistDict& dict, const char* key) {
    const auto found = dict.find(key);
    return found != dict.end() && found->second.integer() && *found->second.integer() >= 0 &&
                   *found->second.integer() <= 999
               ? static_cast<int>(*found->second.integer())
               : 0;
}

platform::PlistArray array(const std::vector<std::string>& values) {
    return platform::PlistArray(values.begin(), values.end());
}

// A disc id names a folder: nothing that could lead out of the cache.
bool usableId(const std::string& id) {
    // "." would be the cache root itself, ".." its parent, and a slash would reach into another
    // folder.
    return !id.empty() && id != "." && id != ".." && id.find('/') == std::string::npos;
}

} // namespace

// The id is not checked here: readEditedTitles and keepEditedTitles do that before they ask for
// the path.
std::string editedTitlesPath(const std::string& cacheRoot, const std::string& discId) {
    return platform::joinPath(platform::joinPath(cacheRoot, discId), ".edited-titles.plist");
}

std::optional<AlbumEntry> readEditedTitles(const std::string& cacheRoot, const std::string& discId) {
    if (!usableId(discId))
        return std::nullopt;
    const auto dict = platform::readPropertyList(editedTitlesPath(cacheRoot, discId));
    if (!dict)
        return std::nullopt;
    AlbumEntry entry;
    // info holds the artist at 0, the album at 1 and the track titles from 2 on; keepEditedTitles
    // takes it apart the same way.
    entry.info = {text(*dict, "Artist"), text(*dict, "Album")};
    const auto titles = texts(*dict, "Titles");
    if (titles.empty())
        return std::nullopt;
    entry.info.insert(entry.info.end(), titles.begin(), titles.end());
    entry.year = text(*dict, "Year");
    entry.genre = text(*dict, "Genre");
    entry.trackArtists = texts(*dict, "TrackArtists");
    entry.discNumber = number(*dict, "DiscNumber");
    entry.discTotal = number(*dict, "DiscTotal");
    if (const auto found = dict->find("DiscSubtitle"); found != dict->end() && found->second.string())
        entry.discSubtitle = *found->second.string();
    // MusicBrainz's ids of the release the titles came from, when they did.
    MusicBrainzIds& ids = entry.ids;
    ids.release = text(*dict, "MusicBrainzRelease");
    ids.releaseGroup = text(*dict, "MusicBrainzReleaseGroup");
    ids.albumArtists = texts(*dict, "MusicBrainzAlbumArtists");
    ids.barcode = text(*dict, "Barcode");
    ids.label = text(*dict, "Label");
    ids.catalogNumber = text(*dict, "CatalogNumber");
    const auto trackIds = texts(*dict, "MusicBrainzTracks"), recordings = texts(*dict, "MusicBrainzRecordings"),
               artists = texts(*dict, "MusicBrainzTrackArtists");
    // The track ids decide how many tracks there are. Where the other two arrays are shorter, the
    // recording and the artists stay empty.
    for (std::size_t i = 0; i < trackIds.size(); ++i) {
        MusicBrainzIds::Track track{trackIds[i], i < recordings.size() ? recordings[i] : std::string(), {}};
        const std::string joined = i < artists.size() ? artists[i] : std::string();
        // Splits the artist ids at blanks: "a1 b2" gives "a1" from 0 to 2, then "b2" from 3 to 5,
        // and at 6 the loop ends. The min turns "no blank found" into the end of the text, and
        // doubled blanks add nothing.
        for (std::size_t at = 0; at < joined.size();) {
            const auto end = std::min(joined.find(' ', at), joined.size());
            if (end > at)
                track.artists.push_back(joined.substr(at, end - at));
            at = end + 1;
        }
        ids.tracks.push_back(std::move(track));
    }
    return entry;
}

bool keepEditedTitles(const std::string& cacheRoot, const std::string& discId, const AlbumEntry& entry) {
    // The artist and album are read by index below and the titles start at begin() + 2, so at
    // least two items must be there.
    if (!usableId(discId) || entry.info.size() < 2)
        return false;
    std::error_code made;
    // With an error code this overload reports a failure instead of throwing it, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(platform::joinPath(cacheRoot, discId), made);
    if (made)
        return false;
    std::vector<std::string> trackIds, recordings, artists;
    // Each track adds one element to all three arrays, even an empty one, or the reader would pair
    // ids of different tracks.
    for (const auto& track : entry.ids.tracks) {
        trackIds.push_back(track.track);
        recordings.push_back(track.recording);
        std::string joined;
        // A blank separates the ids and the reader splits there, so an id must not contain one.
        for (const auto& artist : track.artists)
            joined += (joined.empty() ? "" : " ") + artist;
        artists.push_back(joined);
    }
    return platform::writePropertyList(editedTitlesPath(cacheRoot, discId),
                                       {{"MusicBrainzRelease", entry.ids.release},
                                        {"MusicBrainzReleaseGroup", entry.ids.releaseGroup},
                                        {"MusicBrainzAlbumArtists", array(entry.ids.albumArtists)},
                                        {"Barcode", entry.ids.barcode},
                                        {"Label", entry.ids.label},
                                        {"CatalogNumber", entry.ids.catalogNumber},
                                        {"MusicBrainzTracks", array(trackIds)},
                                        {"MusicBrainzRecordings", array(recordings)},
                                        {"MusicBrainzTrackArtists", array(artists)},
                                        {"Artist", entry.info[0]},
                                        {"Album", entry.info[1]},
                                        {"Titles", array({entry.info.begin() + 2, entry.info.end()})},
                                        {"Year", entry.year},
                                        {"Genre", entry.genre},
                                        {"TrackArtists", array(entry.trackArtists)},
                                        {"DiscNumber", entry.discNumber},
                                        {"DiscTotal", entry.discTotal},
                                        {"DiscSubtitle", entry.discSubtitle}});
}

} // namespace ripper
