#pragma once

#include "platform/core/Exception.h"

#include "ripper/lookup/AlbumEntry.h"
#include "ripper/lookup/TableOfContents.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ripper {

// A release that holds the disc, as the match chooser shows it.
struct Release {
    AlbumEntry entry; // artist, title and the tracks of the medium that holds the disc
    std::string id;   // MusicBrainz's release id; "" for a freedb match
    std::string date, country, format, label, catalogNumber;
    std::string freedbCategory; // a freedb match's category ("rock", "misc"): what tells two entries apart
};

struct MusicBrainzSettings {
    std::string baseAddress = "https://musicbrainz.org";
    std::string contact; // for the User-Agent: the user's e-mail address
    std::chrono::milliseconds timeout{30000};
    // The least time between two requests of this program: MusicBrainz's servers take one a
    // second from a client (a mirror of one's own may take more).
    std::chrono::milliseconds requestSpacing{1000};
    std::function<bool()> cancelled;
};

// The releases MusicBrainz knows for the disc: by its disc id, and when the id is unknown (404),
// by its table of contents. One request per `requestSpacing` at most from this program; a busy service
// (503) is asked again after the time it names (a few seconds at most). Raises
// platform::Exception with the service's own words when nothing can be found, LookupCancelled
// when cancelled.
std::vector<Release> lookUpMusicBrainz(const TableOfContents& toc, const MusicBrainzSettings& settings);

// "Discwell/<version> ( <address> )" with the user's e-mail address, "Discwell/<version>" without one.
std::string musicBrainzUserAgent(const std::string& contact);

// MusicBrainz knows no release of this disc, by its id or by its table of contents.
struct DiscNotFound : platform::Exception {
    DiscNotFound() : platform::Exception("MusicBrainz does not know this disc.") {}
};

// The releases of a discid reply ("releases": [...]). Of each release the medium whose discs
// hold `discId` is taken, else the first with `trackCount` tracks, else the first. Values of the
// wrong kind read as missing; raises platform::Exception on a reply that is not JSON.
std::vector<Release> parseMusicBrainzReleases(const std::string& json, const std::string& discId, int trackCount);

} // namespace ripper
