/*
 * Chooses which of a station's addresses to show and whether it counts as a stream, a playlist or
 * undecided, and starts afresh when the address changes.
 */
#include "recorder/app/Station.h"

namespace recorder {

std::string Station::givenAddress() const {
    for (const std::string* candidate : {&address, &playlistAddress, &streamAddress})
        if (!candidate->empty())
            return *candidate;
    return {};
}

std::string Station::shownName() const { return name.empty() ? givenAddress() : name; }

Station::Answer Station::answer() const {
    if (!playlistAddress.empty())
        return Answer::Playlist;
    // A lone address stays undecided until a connection has filled one of the others.
    if (!streamAddress.empty() || address.empty())
        return Answer::Stream;
    return Answer::Undecided;
}

void Station::setAddress(std::string given) {
    address = std::move(given);
    playlistAddress.clear();
    streamAddress.clear();
    learnedTitleOffset.reset(); // another station's timing, perhaps
}

} // namespace recorder
