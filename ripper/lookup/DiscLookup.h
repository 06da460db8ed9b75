#pragma once

#include "platform/core/Phrase.h"

#include "ripper/lookup/MusicBrainz.h"
#include "ripper/lookup/TableOfContents.h"

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace ripper {

// Which services are asked, in order. Stored under the names below.
enum class LookupOrder { MusicBrainzThenFreedb, FreedbOnly, MusicBrainzOnly };
LookupOrder lookupOrderNamed(const std::string& name); // anything unknown: MusicBrainz then freedb
std::string lookupOrderName(LookupOrder order);        // "MusicBrainz+freedb", "freedb", "MusicBrainz"

struct DiscLookupSettings {
    LookupOrder order = LookupOrder::MusicBrainzThenFreedb;
    std::string freedbServer; // "host", "host:port" or the http(s) address of a CDDB script
    std::string emailAddress;
    std::string musicBrainzServer = "https://musicbrainz.org";
    std::chrono::milliseconds timeout{30000};
    std::chrono::milliseconds musicBrainzRequestSpacing{1000}; // see MusicBrainzSettings::requestSpacing
};

struct DiscLookupOutcome {
    std::vector<Release> releases; // what was found: several mean the user chooses
    std::string source;            // the service that found them: "MusicBrainz" or "freedb"
    bool cancelled = false;
    bool musicBrainzDoesNotKnowIt = false; // MusicBrainz answered that it has no such disc
    // Nothing found: what to tell, with each service's own words (empty when nothing failed that
    // the user should hear of).
    platform::Phrase failure;
};

// Looks the disc up in the services of the settings' order until one finds it. Blocks its
// thread (run it on a worker). `chooseFreedbMatch` is asked, on that thread, to pick among the
// matches freedb offers (the 0-based index; anything else: none); `cancelled` is asked while it
// waits, and true ends the lookup within a moment.
// Where the disc can be added to MusicBrainz (its page that attaches a disc id to a release, or
// makes one): "<server>/cdtoc/attach?id=<disc id>&tracks=<n>&toc=<toc>"; "" for a table of
// contents that describes no disc.
std::string musicBrainzSubmissionUrl(const std::string& server, const TableOfContents& toc);

DiscLookupOutcome lookUpDisc(const TableOfContents& toc, const DiscLookupSettings& settings,
                             const std::function<int(const std::vector<Release>&)>& chooseFreedbMatch,
                             const std::function<bool()>& cancelled);

// A line of a freedb list of matches ("rock 13031e03 Artist / Album") as the chooser shows it.
Release releaseFromMatchLine(const std::string& line);

} // namespace ripper
