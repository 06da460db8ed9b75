#pragma once

#include "recorder/app/Schedule.h"
#include "recorder/engine/TitleOffset.h"

#include <map>
#include <string>
#include <vector>

namespace recorder {

// A station Aircask keeps: what the user gave it, what its first connection decided, what it
// learned while recording, and its timers. A value: the station list holds one for each, the
// views read copies. Only the settings code turns it into stored keys and back.
struct Station {
    // What the station's one address answered when first recorded.
    enum class Answer {
        Undecided, // never answered yet: the next connection decides
        Stream,    // audio (or an HLS playlist, which is the station itself)
        Playlist,  // a .pls or .m3u playlist, whose entries are tried in turn
    };

    std::string id;              // for as long as the station exists, whatever its name and address become
    std::string name;            // the name it is shown by: the user's, else its own
    bool nameGiven = false;      // the user gave the name: the station's own does not replace it
    std::string address;         // the one address the user gave ("" in settings of before, which kept two)
    std::string playlistAddress; // once it answered with a playlist: the playlist's address
    std::string streamAddress;   // once it answered with audio: the stream recorded (a playlist's entry)
    std::vector<ScheduleTimer> timers;
    // Learned while recording.
    std::string genre;
    std::string homePage;
    std::string bitRate; // kbit/s, as the station says it
    std::string folder;  // its folder in the download folder, once it has recorded
    // How its titles are timed against its songs: learned (the default), set by hand, or off;
    // and, learning, the seconds from a title's arrival to its song's start (positive: titles
    // come early). Forgotten when the address changes.
    TitleOffsetChoice titleOffset;
    std::optional<double> learnedTitleOffset;
    // Found in the station directory.
    std::string directoryId;
    // Keys this version does not know, kept as they came.
    std::map<std::string, std::string> otherKeys;

    // The address the user gave: the one address, or (in settings of before) the playlist's, else
    // the stream's; "" when none.
    std::string givenAddress() const;
    // The name it is shown by: its name, else its given address.
    std::string shownName() const;
    Answer answer() const;
    // A new address: what it answers decides again.
    void setAddress(std::string given);

    bool operator==(const Station&) const = default;
};

} // namespace recorder
