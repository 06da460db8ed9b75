#pragma once

// The readers of a station's audio, one per protocol: ICY (MP3 or AAC with titles between
// blocks of audio), Ogg (chained links, each a song with its own headers) and HLS (a playlist of
// segments, polled). A reader lives as long as a recording and reads each of its connections in
// turn; it gives its audio to the song writer and tells the stream what happened on the way.
//
// A connection that is lost in the middle of a song need not end the song's file: when the new
// connection's audio joins what came before (the server's burst repeats its end, or the next
// HLS segment is the one after the last taken), the song goes on in the same file. Only a real
// gap ends it, cut short, and the next song begins from the middle.
//
// Thread ownership: the recording worker's alone.

#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/OverlapTrimmer.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/StationConnection.h"
#include "recorder/engine/StationProblem.h"

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace recorder {

// What a reader needs of the recording it reads for.
struct ReadContext {
    StationConnection& connection;
    SongWriter& writer;
    OverlapTrimmer& trimmer;                             // drops what a reconnection's burst sends again
    std::function<bool()> stopRequested;                 // a stop: the reader returns soon
    std::function<void()> recording;                     // audio arrives: the station records
    std::function<void(const StreamNotice&)> notice;     // something lost that the recording goes on without
    std::function<bool(std::chrono::milliseconds)> wait; // false when a stop came first
};

class StationReader {
public:
    virtual ~StationReader() = default;
    // Records the connection that is open until a stop (returns) or a failure: ConnectionLost
    // when the connection went (the song in progress is held for the next connection), anything
    // else when the recording cannot go on. `recorded` becomes true once audio has arrived.
    virtual void read(bool& recorded) = 0;
    // The recording ends (a stop, a failure, a connection lost for good): what is held back is
    // written, unless writing is what failed, and the song in progress ends where it is.
    virtual void end() = 0;
};

// Ends a recording read through a cut planner (ICY, HLS): what is held back is written (what
// `lastAudio` still holds outside the planner first), unless writing is what failed, and the song
// in progress stays where it is, cut short. The planner goes.
void endThroughPlanner(ReadContext& context, std::optional<CutPlanner>& planner, bool writeFailed,
                       const std::function<void()>& lastAudio = {});

std::unique_ptr<StationReader> makeIcyReader(ReadContext& context);
std::unique_ptr<StationReader> makeOggReader(ReadContext& context);
std::unique_ptr<StationReader> makeHlsReader(ReadContext& context);

} // namespace recorder
