#pragma once

#include "recorder/app/StationList.h"

#include <iosfwd>
#include <string>

namespace recorder {

// The terminal's player, `aircask listen STATION`: plays the station (its audio through the
// desktop's sound server; nothing recorded but the songs asked for), says each song as it comes,
// and takes keys from standard input: k keeps the song playing now (from its start, written when
// it ends), p keeps the previous one, q quits. On a terminal a key acts at once; piped, each
// character of a line does. The desktop's media controls see it as a player too. Ends on q,
// SIGINT or SIGTERM, a time up, or the station or the sound failing.
class StationListener {
public:
    explicit StationListener(StationList& list) : list_(list) {}

    // Returns the exit status: 1 when there was no sound or the station failed.
    int run(const std::string& id, double seconds, std::ostream& out, std::ostream& err);

private:
    StationList& list_;
};

} // namespace recorder
