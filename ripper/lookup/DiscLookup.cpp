/*
 * Looks a disc up in MusicBrainz and freedb, in the order the settings give, and stops at the
 * first service that yields a release. A service that fails or does not know the disc only leaves
 * a note, and the next one is asked; the notes become one message at the end. A cancel ends the
 * lookup at once. For freedb, a delegate turns the lines of a match list into releases and hands
 * them to the caller's chooser.
 */
#include "ripper/lookup/DiscLookup.h"

#include "platform/core/Exception.h"
#include "platform/core/Log.h"
#include "ripper/lookup/FreedbAccess.h"

#include <algorithm>

namespace ripper {
namespace {

// The freedb dialogue's chooser, on the lookup's thread: the choice goes to the caller's.
class LookupDelegate : public FreedbDelegate {
public:
    explicit LookupDelegate(const std::function<int(const std::vector<Release>&)>& choose) : choose_(choose) {}
    // FreedbAccess::create is what asks for this name; lookUpDisc passes the table of contents to
    // the constructor instead.
    std::string getChosenCDName() override { return {}; }
    std::int32_t displayMultipleAlbumMatches(const std::vector<std::string>& matches) override {
        return chooseAmongEntries(matches, {});
    }
    std::int32_t chooseAmongEntries(const std::vector<std::string>& matches,
                                    const std::vector<std::optional<AlbumEntry>>& entries) override {
        std::vector<Release> rows;
        // Row i must stay match i, since the chosen index goes back to freedb's list unchanged. A
        // match without an entry keeps what its line told.
        for (std::size_t i = 0; i < matches.size(); ++i) {
            Release release = releaseFromMatchLine(matches[i]);
            if (i < entries.size() && entries[i]) { // its year and tracks tell it from the others
                release.entry = *entries[i];
                release.date = entries[i]->year;
            }
            rows.push_back(std::move(release));
        }
        // Without a chooser the answer is -1, which counts as choosing none.
        return choose_ ? choose_(rows) : -1;
    }

private:
    // Only a reference: the caller's function must outlive the delegate, as lookUpDisc's parameter
    // does.
    const std::function<int(const std::vector<Release>&)>& choose_;
};

} // namespace

// The names are compared exactly, so a different case falls through to the default.
LookupOrder lookupOrderNamed(const std::string& name) {
    if (name == "freedb")
        return LookupOrder::FreedbOnly;
    if (name == "MusicBrainz")
        return LookupOrder::MusicBrainzOnly;
    return LookupOrder::MusicBrainzThenFreedb;
}

std::string lookupOrderName(LookupOrder order) {
    switch (order) {
    case LookupOrder::FreedbOnly:
        return "freedb";
    case LookupOrder::MusicBrainzOnly:
        return "MusicBrainz";
    case LookupOrder::MusicBrainzThenFreedb:
        break;
    }
    // lookupOrderNamed does not test for this name, but its fallback gives the same order, so a
    // stored setting survives the round trip.
    return "MusicBrainz+freedb";
}

Release releaseFromMatchLine(const std::string& line) {
    Release release;
    // For "rock 13031e03 Artist / Album" the spaces at 4 and 13 give the category "rock" and the
    // title "Artist / Album". With fewer than two spaces the whole line is the title.
    const std::size_t category = line.find(' ');
    const std::size_t id = category == std::string::npos ? category : line.find(' ', category + 1);
    const std::string title = id == std::string::npos ? line : line.substr(id + 1);
    // The first " / " splits, so "A / B / C" is artist "A" and album "B / C". Without one, the
    // title serves as both.
    const std::size_t separator = title.find(" / ");
    if (separator == std::string::npos)
        release.entry.info = {title, title};
    else
        release.entry.info = {title.substr(0, separator), title.substr(separator + 3)};
    release.format = "CD"; // freedb knows compact discs alone
    if (category != std::string::npos)
        release.freedbCategory = line.substr(0, category);
    return release;
}

std::string musicBrainzSubmissionUrl(const std::string& server, const TableOfContents& toc) {
    const std::string id = musicBrainzDiscId(toc);
    if (id.empty())
        return {};
    std::string base = server;
    // The path added below begins with a slash, so those at the end of the server's address go
    // first.
    while (!base.empty() && base.back() == '/')
        base.pop_back();
    std::string tocText = musicBrainzToc(toc);
    // In a query string "+" stands for a blank.
    std::replace(tocText.begin(), tocText.end(), ' ', '+');
    return base + "/cdtoc/attach?id=" + id + "&tracks=" + std::to_string(toc.firstSessionTracks) + "&toc=" + tocText;
}

DiscLookupOutcome lookUpDisc(const TableOfContents& toc, const DiscLookupSettings& settings,
                             const std::function<int(const std::vector<Release>&)>& chooseFreedbMatch,
                             const std::function<bool()>& cancelled) {
    DiscLookupOutcome outcome;
    std::vector<platform::Phrase> failures; // each service's words
    std::vector<std::string> notKnownBy;    // services that answered "no such disc"
    const bool askMusicBrainz = settings.order != LookupOrder::FreedbOnly;
    const bool askFreedb = settings.order != LookupOrder::MusicBrainzOnly;

    if (askMusicBrainz) {
        MusicBrainzSettings musicBrainz;
        musicBrainz.baseAddress = settings.musicBrainzServer;
        musicBrainz.contact = settings.emailAddress;
        musicBrainz.timeout = settings.timeout;
        musicBrainz.requestSpacing = settings.musicBrainzRequestSpacing;
        musicBrainz.cancelled = cancelled;
        try {
            outcome.releases = lookUpMusicBrainz(toc, musicBrainz);
            outcome.source = "MusicBrainz";
            return outcome;
        } catch (const LookupCancelled&) {
            outcome.cancelled = true;
            return outcome;
        } catch (const DiscNotFound&) {
            // This is an answer and not a failure, so freedb is still asked unless the order
            // excludes it.
            notKnownBy.push_back("MusicBrainz");
            outcome.musicBrainzDoesNotKnowIt = true;
        } catch (const platform::Exception& e) {
            platform::log(std::string("MusicBrainz: ") + e.what());
            failures.push_back(e.said());
        } catch (const std::exception& e) {
            platform::log(std::string("MusicBrainz: ") + e.what());
            failures.emplace_back(e.what());
        }
    }
    if (askFreedb) {
        LookupDelegate delegate(chooseFreedbMatch);
        FreedbAccess access(delegate, toc);
        access.setEmailAddress(settings.emailAddress);
        access.setTimeout(settings.timeout);
        access.setCancelled(cancelled);
        const FreedbOutcome freedb = access.lookupCDInformation(settings.freedbServer);
        // Asked once more because a cancel may come after the last check inside the lookup; it
        // wins even over an entry that was found.
        if (freedb.kind == FreedbOutcome::Kind::Cancelled || (cancelled && cancelled())) {
            outcome.cancelled = true;
            return outcome;
        }
        switch (freedb.kind) {
        case FreedbOutcome::Kind::Found:
            if (auto entry = access.getAlbumEntry()) {
                Release release;
                release.entry = std::move(*entry);
                outcome.releases.push_back(std::move(release));
                outcome.source = "freedb";
                return outcome;
            }
            break;
        case FreedbOutcome::Kind::NotFound:
            notKnownBy.push_back("freedb");
            break;
        case FreedbOutcome::Kind::Failed:
            failures.push_back(freedb.failure);
            break;
        case FreedbOutcome::Kind::Declined: // the user chose none of the matches: nothing to tell
        case FreedbOutcome::Kind::Cancelled:
            break;
        }
    }
    // One message: which services do not know the disc, then what failed in each one's words.
    platform::Phrase said;
    // If MusicBrainz lacks the disc and freedb times out, the message reads "MusicBrainz does not
    // know this disc. The freedb server did not answer in time."
    if (notKnownBy.size() == 2)
        said = platform::phrase(PHRASE("DiscLookup", "MusicBrainz and freedb do not know this disc."));
    else if (notKnownBy.size() == 1)
        said = platform::phrase(PHRASE("DiscLookup", "%1 does not know this disc."), {notKnownBy[0]});
    for (const platform::Phrase& words : failures)
        if (!words.empty())
            said = said.empty() ? words : platform::phrase(PHRASE("DiscLookup", "%1 %2"), {said, words});
    // Stays empty when the user declined freedb's matches and MusicBrainz left no note.
    outcome.failure = said;
    return outcome;
}

} // namespace ripper
