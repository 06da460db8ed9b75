/*
 * Looks a disc up on MusicBrainz and turns the JSON reply into Release records. lookUpMusicBrainz
 * derives the disc ID, asks for it through get, falls back to a table-of-contents search on a 404,
 * and hands the body to parseMusicBrainzReleases, which builds each record with releaseFrom. The
 * small JSON readers give empty values for missing or mistyped fields, so one odd field does not
 * lose the whole reply. Requests from every thread share one schedule, kept in waitForTurn. A
 * cancel leaves as LookupCancelled, a disc without releases as DiscNotFound, and other failures as
 * a platform::Exception with a readable phrase.
 */
#include "ripper/lookup/MusicBrainz.h"
#include "ripper/lookup/ServiceReach.h"

#include "platform/core/Exception.h"
#include "platform/core/Log.h"
#include "platform/core/Url.h"
#include "platform/core/Version.h"
#include "ripper/lookup/FreedbAccess.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <mutex>
#include <thread>

namespace ripper {
namespace {

using Json = nlohmann::json;

std::string textOf(const Json& object, const char* key) {
    if (!object.is_object())
        return {};
    const auto found = object.find(key);
    return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

int numberOf(const Json& object, const char* key) {
    if (!object.is_object())
        return 0;
    const auto found = object.find(key);
    if (found == object.end() || !found->is_number_integer())
        return 0;
    // Clamping before the narrowing cast keeps an oversized number from wrapping: 5000000000
    // becomes 2147483647.
    return static_cast<int>(std::clamp<std::int64_t>(found->get<std::int64_t>(), INT32_MIN, INT32_MAX));
}

const Json& arrayOf(const Json& object, const char* key) {
    // Static because the function returns a reference, which must still be valid after the call.
    // Otherwise the result points into `object`, so the caller has to keep that alive.
    static const Json none = Json::array();
    if (!object.is_object())
        return none;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : none;
}

// The ids of the credited artists, in credit order.
std::vector<std::string> creditedArtistIds(const Json& object) {
    std::vector<std::string> ids;
    // value() throws on anything but an object, hence the is_object test before it. Credits
    // without an artist ID are skipped, so the list can be shorter than the credits.
    for (const Json& credit : arrayOf(object, "artist-credit"))
        if (const std::string id = textOf(credit.is_object() ? credit.value("artist", Json::object()) : Json(), "id");
            !id.empty())
            ids.push_back(id);
    return ids;
}

// The credited names joined by their join phrases: "Simon & Garfunkel".
std::string creditedArtist(const Json& object) {
    std::string name;
    for (const Json& credit : arrayOf(object, "artist-credit")) {
        // The name as credited on the release wins; the artist's own name is used only when that
        // is empty.
        std::string part = textOf(credit, "name");
        if (part.empty())
            part = textOf(credit.is_object() ? credit.value("artist", Json::object()) : Json(), "name");
        name += part + textOf(credit, "joinphrase");
    }
    return name;
}

// Picks the medium by falling certainty: one that lists this disc ID, then the first with the
// right number of tracks, then simply the first. With media of 12 and 10 tracks, no ID match and a
// trackCount of 10, the second is chosen. The result points into `media` and is null only when
// that is empty.
const Json* mediumHolding(const Json& media, const std::string& discId, int trackCount) {
    for (const Json& medium : media)
        for (const Json& disc : arrayOf(medium, "discs"))
            if (!discId.empty() && textOf(disc, "id") == discId)
                return &medium;
    for (const Json& medium : media)
        if (numberOf(medium, "track-count") == trackCount ||
            static_cast<int>(arrayOf(medium, "tracks").size()) == trackCount)
            return &medium;
    return media.empty() ? nullptr : &media.front();
}

Release releaseFrom(const Json& release, const std::string& discId, int trackCount) {
    Release result;
    result.id = textOf(release, "id");
    result.date = textOf(release, "date");
    result.country = textOf(release, "country");
    const std::string artist = creditedArtist(release);
    const std::string title = textOf(release, "title");
    result.entry.info = {artist, title};
    // A date may be only partly known: "1997-05-20" and "1997" both give "1997", and an empty date
    // gives an empty year.
    result.entry.year = result.date.substr(0, std::min<std::size_t>(4, result.date.size()));
    if (const auto& labels = arrayOf(release, "label-info"); !labels.empty()) {
        result.label =
            textOf(labels.front().is_object() ? labels.front().value("label", Json::object()) : Json(), "name");
        result.catalogNumber = textOf(labels.front(), "catalog-number");
    }
    MusicBrainzIds& ids = result.entry.ids;
    ids.release = result.id;
    // Needs `release` to be an object, or value() throws; parseMusicBrainzReleases filters out the
    // others.
    ids.releaseGroup = textOf(release.value("release-group", Json::object()), "id");
    ids.albumArtists = creditedArtistIds(release);
    ids.barcode = textOf(release, "barcode");
    ids.label = result.label;
    ids.catalogNumber = result.catalogNumber;
    const Json& media = arrayOf(release, "media");
    const Json* medium = mediumHolding(media, discId, trackCount);
    // Without any medium the album-level fields are still returned, with no tracks.
    if (!medium)
        return result;
    result.format = textOf(*medium, "format");
    // The disc's place in a set, when it is one and its position makes sense.
    if (const int position = numberOf(*medium, "position");
        media.size() > 1 && position >= 1 && static_cast<std::size_t>(position) <= media.size()) {
        result.entry.discNumber = position;
        result.entry.discTotal = static_cast<int>(media.size());
        result.entry.discSubtitle = textOf(*medium, "title");
    }
    // Pointers let the tracks be sorted without copying their JSON; they stay valid as long as
    // `release` does. Non-objects are dropped here because value() is called on each track below.
    std::vector<const Json*> tracks;
    for (const Json& track : arrayOf(*medium, "tracks"))
        if (track.is_object())
            tracks.push_back(&track);
    // Tracks without a position count as 0 and come first; the stable sort keeps equal positions
    // in the order of the reply.
    std::stable_sort(tracks.begin(), tracks.end(),
                     [](const Json* a, const Json* b) { return numberOf(*a, "position") < numberOf(*b, "position"); });
    bool anyOwnArtist = false;
    for (const Json* track : tracks) {
        std::string trackTitle = textOf(*track, "title");
        if (trackTitle.empty())
            trackTitle = textOf(track->value("recording", Json::object()), "title");
        // The info list begins with artist and title, so the first track's title is at index 2. An
        // empty title is added too, which keeps the titles in step with trackArtists and
        // ids.tracks.
        result.entry.info.push_back(trackTitle);
        std::string trackArtist = creditedArtist(*track);
        // An empty track artist stands for "same as the album's".
        if (trackArtist == artist)
            trackArtist.clear();
        anyOwnArtist = anyOwnArtist || !trackArtist.empty();
        result.entry.trackArtists.push_back(trackArtist);
        const Json recording = track->value("recording", Json::object());
        MusicBrainzIds::Track trackIds{textOf(*track, "id"), textOf(recording, "id"), creditedArtistIds(*track)};
        // The IDs come from the track's credit, else the recording's, else the album's.
        if (trackIds.artists.empty())
            trackIds.artists = creditedArtistIds(recording);
        if (trackIds.artists.empty())
            trackIds.artists = ids.albumArtists;
        ids.tracks.push_back(std::move(trackIds));
    }
    // The list is either empty or holds one element per track, so an album by a single artist
    // carries no row of blanks.
    if (!anyOwnArtist)
        result.entry.trackArtists.clear();
    return result;
}

// One request per `requestSpacing` at most, from the whole program.
void waitForTurn(const MusicBrainzSettings& settings) {
    static std::mutex mutex;
    static std::chrono::steady_clock::time_point next{};
    std::chrono::steady_clock::time_point turn;
    {
        std::lock_guard lock(mutex);
        // Each caller reserves its turn under the lock and sleeps outside it, so others can queue
        // meanwhile. With a spacing of 1 s, three calls at the same moment get turns at 0, 1 and 2
        // s. A caller cancelled while waiting does not give its turn back.
        turn = std::max(next, std::chrono::steady_clock::now());
        next = turn + settings.requestSpacing;
    }
    while (std::chrono::steady_clock::now() < turn) {
        if (settings.cancelled && settings.cancelled())
            throw LookupCancelled();
        // Short sleeps let a cancel be noticed within about 50 ms.
        std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(
            std::chrono::milliseconds(50), turn - std::chrono::steady_clock::now()));
    }
}

void pause(std::chrono::milliseconds length, const MusicBrainzSettings& settings) {
    const auto until = std::chrono::steady_clock::now() + length;
    while (std::chrono::steady_clock::now() < until) {
        if (settings.cancelled && settings.cancelled())
            throw LookupCancelled();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

// The service's own words: the "error" of a JSON reply, else the start of the body.
std::string serviceWords(const std::string& body) {
    try {
        const Json reply = Json::parse(body);
        if (const std::string error = textOf(reply, "error"); !error.empty())
            return error;
    } catch (const Json::exception&) {
    }
    // Reached when the body is not JSON, such as an HTML error page, or has no "error" text.
    std::string start = body.substr(0, 200);
    // Line breaks become blanks so that the quoted words stay on one line in the message.
    std::replace_if(
        start.begin(), start.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return start;
}

platform::HttpResponse get(const std::string& url, const MusicBrainzSettings& settings) {
    platform::HttpRequest request;
    request.url = url;
    request.userAgent = musicBrainzUserAgent(settings.contact);
    request.limits.connectTimeout = settings.timeout;
    request.limits.totalTimeout = settings.timeout;
    request.cancelled = settings.cancelled;
    // A busy service (503) is asked again after the time it names, twice at most.
    for (int attempt = 0;; ++attempt) {
        waitForTurn(settings);
        auto response = platform::fetch(request);
        // Tested before `answered`, so that a cancel is not reported as an unreachable service.
        if (response.cancelled)
            throw LookupCancelled();
        if (!response.answered)
            throw platform::Exception(unreachedService("MusicBrainz", response));
        // Attempts run 0, 1, 2; the third 503 is returned like any other status, and the caller
        // words the failure.
        if (response.status != 503 || attempt == 2)
            return response;
        // Without a named time the wait is 1 s; a named 0 also becomes 1, and 120 becomes 5, so
        // the user is not held up for long. The next round still waits for its turn.
        const long wait = std::clamp<long>(response.retryAfter.value_or(1), 1, 5);
        platform::log("MusicBrainz is busy; asking again in " + std::to_string(wait) + " s");
        pause(std::chrono::seconds(wait), settings);
    }
}

} // namespace

std::string musicBrainzUserAgent(const std::string& contact) {
    // The contact is the user's address, when the user gave one: nothing personal goes unasked.
    const bool address =
        contact.find('@') != std::string::npos && contact.find_first_of(" \t\r\n()") == std::string::npos;
    // Parentheses delimit a comment in a User-Agent header and a line break would end the header,
    // so a contact with either, with blanks or without an @ is left out altogether.
    return std::string("Discwell/") + platform::discwellVersion + (address ? " ( " + contact + " )" : "");
}

std::vector<Release> parseMusicBrainzReleases(const std::string& json, const std::string& discId, int trackCount) {
    Json reply;
    try {
        reply = Json::parse(json);
    } catch (const Json::exception&) {
        throw platform::Exception(
            platform::phrase(PHRASE("MusicBrainz", "MusicBrainz sent a reply that is not JSON.")));
    }
    std::vector<Release> releases;
    // Valid JSON without a "releases" array gives an empty list, not an error.
    for (const Json& release : arrayOf(reply, "releases"))
        if (release.is_object())
            releases.push_back(releaseFrom(release, discId, trackCount));
    return releases;
}

std::vector<Release> lookUpMusicBrainz(const TableOfContents& toc, const MusicBrainzSettings& settings) {
    const std::string discId = musicBrainzDiscId(toc);
    if (discId.empty())
        throw platform::Exception(platform::phrase(
            PHRASE("MusicBrainz", "The disc's table of contents cannot be described to MusicBrainz.")));
    std::string base = settings.baseAddress;
    // Trailing slashes go because the paths added below begin with one.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    // These parts must cover what releaseFrom reads: credits, labels, recordings and release group
    // are left out of the reply unless asked for.
    const std::string include = "inc=artist-credits+labels+recordings+release-groups&fmt=json";
    auto response = get(base + "/ws/2/discid/" + discId + "?" + include, settings);
    if (response.status == 404) // an unknown id: releases with a table of contents like this one
        response = get(base + "/ws/2/discid/-?toc=" + musicBrainzToc(toc) + "&" + include, settings);
    // Tests whichever response came last: the fallback's if the disc ID was unknown, else the
    // first.
    if (response.status == 404)
        throw DiscNotFound();
    if (response.status != 200)
        throw platform::Exception(platform::phrase(
            PHRASE("MusicBrainz", "MusicBrainz answered with HTTP status %1: \u201c%2\u201d. Try again later."),
            {std::to_string(response.status), serviceWords(response.body)}));
    auto releases = parseMusicBrainzReleases(response.body, discId, toc.firstSessionTracks);
    // A 200 reply may still list no releases; treating that as not found means a returned list has
    // at least one.
    if (releases.empty())
        throw DiscNotFound();
    return releases;
}

} // namespace ripper
