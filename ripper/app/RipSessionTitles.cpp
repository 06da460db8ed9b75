// The session's titles: what the lookup found, the choice among several matches, the titles the
// user typed and edited, and the disc's own (CD-Text).
#include "ripper/app/RipSession.h"

#include "platform/core/Files.h"
#include "platform/core/Log.h"
#include "ripper/app/JobRunner.h"
#include "ripper/app/TrackAnalysis.h"
#include "ripper/lookup/EditedTitles.h"
#include "ripper/lookup/MusicBrainz.h"

#include <algorithm>
#include <utility>

namespace ripper {
std::optional<AlbumEntry> RipSession::discTitles() const {
    const auto toc = readTableOfContents(cdFolder_);
    if (!toc || toc->cdText.empty())
        return std::nullopt;
    AlbumEntry entry;
    const auto& text = toc->cdText;
    entry.info = {text.artist.empty() ? "Unknown Artist" : text.artist,
                  text.album.empty() ? "Unknown Album" : text.album};
    const auto tracks = static_cast<std::size_t>(std::max(0, toc->firstSessionTracks));
    for (std::size_t t = 0; t < tracks; ++t) {
        const std::string title = t < text.titles.size() ? text.titles[t] : std::string();
        entry.info.push_back(title.empty() ? "Track " + std::to_string(t + 1) : title);
        const std::string performer = t < text.performers.size() ? text.performers[t] : std::string();
        entry.trackArtists.push_back(performer == text.artist ? std::string() : performer);
    }
    if (std::all_of(entry.trackArtists.begin(), entry.trackArtists.end(), [](const auto& a) { return a.empty(); }))
        entry.trackArtists.clear();
    return entry;
}

bool RipSession::lookUp(const RipperPreferences& preferences) {
    if (isRunning() || lookup_->running() || titlesFound_ || cdFolder_.empty())
        return false;
    const auto toc = readTableOfContents(cdFolder_);
    if (!toc)
        return false;
    preferences_ = preferences;
    lookedUpWith_ = lookupKey(preferences);
    discId_ = musicBrainzDiscId(*toc);
    toc_ = toc;
    // Titles the user edited for this disc before stand in for a lookup.
    if (auto edited = readEditedTitles(cacheFolder_, discId_)) {
        platform::log("Discwell: using the titles edited earlier for disc " + discId_);
        titlesResolved(std::move(edited));
        return true;
    }
    startLookup(*toc);
    return true;
}

std::string RipSession::lookupKey(const RipperPreferences& preferences) {
    return preferences.lookupOrder + "\n" + preferences.freedbServer + "\n" + preferences.musicBrainzServer + "\n" +
           preferences.emailAddress;
}

void RipSession::startLookup(const TableOfContents& toc) {
    lookedUpWith_ = lookupKey(preferences_);
    DiscLookupSettings settings;
    settings.order = lookupOrderNamed(preferences_.lookupOrder);
    settings.freedbServer = preferences_.freedbServer;
    settings.emailAddress = preferences_.emailAddress;
    settings.musicBrainzServer = preferences_.musicBrainzServer;
    settings.timeout = lookupTimeout_;
    lookup_->start(
        toc, settings,
        [this](const std::vector<Release>& rows) { // freedb's matches: the worker waits for the choice
            offerMatches(rows, [this](int chosen) {
                if (state_ == State::ChoosingMatch) // a job waits for the lookup
                    setState(State::LookingUp);
                lookup_->choose(chosen);
            });
        },
        [this](const DiscLookupOutcome& outcome) { lookupEnded(outcome); });
    emit lookupStateChanged();
}

void RipSession::offerMatches(const std::vector<Release>& releases, std::function<void(int)> answer) {
    if (state_ == State::LookingUp) // a job waits for the choice
        setState(State::ChoosingMatch);
    pendingChoice_ = std::move(answer);
    emit matchesFound(releases);
}

// Tells the lookup's worker to end without waiting for it: one held by a connect is joined when
// the session goes.
void RipSession::endLookup() {
    pendingChoice_ = nullptr;
    lookup_->cancel();
    emit lookupStateChanged();
}

void RipSession::lookupEnded(const DiscLookupOutcome& outcome) {
    if (outcome.releases.empty()) {
        // MusicBrainz does not know the disc: where to add it goes with the job's end.
        if (outcome.musicBrainzDoesNotKnowIt && toc_)
            lookupNotes_.push_back({JobNote::Kind::MusicBrainzDoesNotKnow,
                                    musicBrainzSubmissionUrl(preferences_.musicBrainzServer, *toc_)});
        // No service knows the disc: its own titles (CD-Text), where it has some, say so once.
        const auto disc = discTitles();
        if (disc)
            lookupNotes_.insert(lookupNotes_.begin(), {JobNote::Kind::TitlesFromDisc, outcome.failure});
        else if (!outcome.failure.empty())
            emit lookupFailed(outcome.failure); // told; the job goes on
        titlesResolved(disc);
        return;
    }
    if (outcome.releases.size() == 1) {
        titlesResolved(outcome.releases.front().entry);
        return;
    }
    offerMatches(outcome.releases, [this, releases = outcome.releases](int chosen) {
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < releases.size())
            titlesResolved(releases[static_cast<std::size_t>(chosen)].entry);
        else
            titlesResolved(std::nullopt);
    });
}

// The titles are what they will be: shown at once, and a job that waited for them goes on.
void RipSession::titlesResolved(std::optional<AlbumEntry> album) {
    titlesFound_ = true;
    found_ = std::move(album);
    emit lookupStateChanged();
    if (found_) {
        const AlbumEntry shown = withTyped(*found_);
        emit titlesKnown(shown.info);
        emit albumChanged(shown);
        if (!isRunning())
            fetchCoverEarly(found_->ids.release);
    }
    if (state_ == State::LookingUp || state_ == State::ChoosingMatch)
        albumKnown(found_);
}

void RipSession::choose(int index) {
    if (!pendingChoice_)
        return;
    auto answer = std::exchange(pendingChoice_, nullptr);
    answer(index);
}

void RipSession::cancelLookup() {
    if (!lookup_->running() && !pendingChoice_)
        return;
    endLookup();
    titlesResolved(discTitles()); // the job goes on with the disc's own titles, or the tracks' names
}

void RipSession::setAlbumFields(const AlbumFields& typed) {
    if (isRunning())
        return;
    typedAlbum_ = typed;
}

AlbumEntry RipSession::withTyped(AlbumEntry album) const {
    if (album.info.size() < 2)
        album.info.resize(2);
    for (const auto& [number, title] : typedTitles_) // the titles typed in the list
        if (number >= 1 && static_cast<std::size_t>(number) + 1 < album.info.size())
            album.info[static_cast<std::size_t>(number) + 1] = title;
    if (!typedAlbum_.artist.empty())
        album.info[0] = typedAlbum_.artist;
    if (!typedAlbum_.album.empty())
        album.info[1] = typedAlbum_.album;
    if (!typedAlbum_.year.empty())
        album.year = typedAlbum_.year;
    if (!typedAlbum_.genre.empty())
        album.genre = typedAlbum_.genre;
    if (typedAlbum_.discNumber > 0) {
        album.discNumber = typedAlbum_.discNumber;
        album.discTotal = std::max(typedAlbum_.discNumber, typedAlbum_.discTotal);
    }
    return album;
}

void RipSession::albumKnown(std::optional<AlbumEntry> album) {
    // Titles the user typed in the track list, and the album's fields, stand over the lookup's.
    if (!typedTitles_.empty() || typedAlbum_.typed()) {
        if (!album) {
            album = AlbumEntry{};
            album->info = {"", ""};
            for (const auto& name : tracks_)
                if (name != hiddenTrackName) // track 0 has no place among the titles
                    album->info.push_back(platform::withoutExtension(name));
        }
        album = withTyped(std::move(*album));
        if (!preferences_.editTrackInformation) {
            if (album->info[0].empty())
                album->info[0] = "Unknown Artist";
            if (album->info[1].empty())
                album->info[1] = "Unknown Album";
        }
    }
    if (album) {
        emit titlesKnown(album->info);
        emit albumChanged(*album); // what the job uses
    }
    if (!preferences_.editTrackInformation) {
        startEncoding(std::move(album));
        return;
    }
    setState(State::Editing);
    // Without album information the editor starts from the tracks' names, with empty artist and
    // album fields that say what belongs in them.
    AlbumEntry shown = album.value_or(AlbumEntry{});
    if (!album) {
        shown.info = {"", ""};
        for (const auto& name : tracks_)
            shown.info.push_back(platform::withoutExtension(name));
    }
    pendingChoice_ = nullptr;
    editing_ = shown;
    beforeEditing_ = std::move(album);
    emit titlesToConfirm(shown);
}

void RipSession::dropEdits() {
    if (state_ != State::Editing)
        return;
    startEncoding(std::exchange(beforeEditing_, std::nullopt));
}

void RipSession::confirmTitles(std::vector<std::string> info, std::optional<std::string> year,
                               std::optional<std::string> genre) {
    if (state_ != State::Editing)
        return;
    AlbumEntry entry = editing_;
    entry.info = std::move(info);
    if (year)
        entry.year = *year;
    if (genre)
        entry.genre = *genre;
    if (entry.info.size() < 2)
        entry.info.resize(2);
    if (entry.info[0].empty())
        entry.info[0] = "Unknown Artist";
    if (entry.info[1].empty())
        entry.info[1] = "Unknown Album";
    if (!discId_.empty() && !keepEditedTitles(cacheFolder_, discId_, entry))
        platform::log("Discwell: the edited titles could not be kept for disc " + discId_);
    emit titlesKnown(entry.info);
    emit albumChanged(entry);
    startEncoding(std::move(entry));
}

} // namespace ripper
