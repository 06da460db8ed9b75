#pragma once

#include "recorder/engine/HeldAudio.h"
#include "recorder/engine/SilenceCut.h"
#include "recorder/engine/TitleOffset.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace recorder {

// When a station's titles arrive against its songs, for the cut planner.
struct TitleTiming {
    std::optional<double> fixed;           // seconds set by hand: used as they are, nothing learned
    TitleOffsetLearner* learner = nullptr; // otherwise: learns the offset (none: titles are taken as on time)
    std::function<void()> learned;         // told when the learner's offset changed
    std::string spillFolder;               // where held audio goes above a few megabytes
};

// Decides where a station's songs begin and end. Audio is held back so that each title change
// can be cut where the songs really change, which on real stations lies seconds before or after
// the title's arrival: the search window runs from `before` seconds ahead of its centre to
// `after` seconds past it. The centre is the title's arrival, moved by the station's title offset
// once one is known: the seconds from a title's arrival to its song's start, set by hand or
// learned from the station (TitleOffsetLearner) by the gaps between songs near each title. The
// files lag behind the stream by `before` seconds less the offset (titles two minutes late hold
// two minutes), and by up to `before` + `after` more while a title change waits for its window.
// Every byte given to addAudio() is written exactly once, in order. Thread ownership: the
// recording worker's alone.
class CutPlanner {
public:
    // Writes bytes to the current song.
    using Write = std::function<void(const std::uint8_t* bytes, std::size_t length)>;
    // Ends the current song (when there is one) and starts the next under this title.
    using StartSong = std::function<void(const std::string& title)>;

    // The station's frames: MPEG audio (MP3) or AAC in ADTS frames.
    enum class Frames { Mpeg, Adts };

    // `bytesPerSecond` is the station's rate as it announces it (0 when it does not); the first
    // frames found decide when there are some.
    CutPlanner(Write write, StartSong startSong, double beforeSeconds, double afterSeconds,
               std::uint32_t bytesPerSecond = 0, Frames frames = Frames::Mpeg, TitleTiming timing = {});

    void addAudio(const std::uint8_t* bytes, std::size_t length);
    // A new title at the current position of the audio. The first one starts the first song at
    // once, with every byte received before it.
    void titleChanged(std::string title);
    // The recording ends: the title changes still waiting are cut within what has arrived (one
    // whose song had not begun by then is none), and everything held back is written.
    void finish();

    bool hasSong() const { return hasSong_; }
    // Bytes received and not yet written.
    std::size_t heldBack() const { return static_cast<std::size_t>(received() - written_); }
    bool heldOnDisk() const { return held_.onDisk(); }
    // The offset the cuts are centred by, in seconds: set, else learned; none while neither.
    std::optional<double> titleOffset() const;

private:
    struct TitleChange {
        std::uint64_t position;
        std::string title;
    };
    struct LevelAt {
        std::uint64_t position;
        FrameLevel level; // its offset unused
    };

    std::uint64_t received() const { return held_.end(); }
    std::int64_t offsetBytes() const;
    void decideRate();
    void process(bool ending);
    void cutAt(const TitleChange& change, std::uint64_t windowEnd);
    void writeUpTo(std::uint64_t position);
    void scanLevels();
    void learn(std::uint64_t titleAt);

    Write write_;
    StartSong startSong_;
    double beforeSeconds_, afterSeconds_;
    std::uint32_t announcedRate_;
    Frames frames_;
    TitleTiming timing_;
    std::uint32_t rate_ = 0;               // bytes per second, once known
    std::uint64_t before_ = 0, after_ = 0; // the window in bytes, once the rate is known
    bool rateKnown_ = false;

    HeldAudio held_;            // what a write or a search may still need
    std::uint64_t written_ = 0; // every byte before this position has been written
    std::deque<TitleChange> changes_;
    bool hasSong_ = false;

    // Learning: the frame levels of the audio as it arrives, the gaps of a title's range looked
    // for once the range has arrived.
    std::deque<LevelAt> levels_;
    std::uint64_t scanned_ = 0;         // levels are known up to here
    std::deque<std::uint64_t> toLearn_; // title changes whose range has not all arrived
    std::optional<double> told_;        // the learned offset as last told
};

// The bytes per second of a station's audio by its first frames: none while too little has come
// to tell, 0 when the frames do not tell.
std::optional<std::uint32_t> measuredBytesPerSecond(const std::uint8_t* bytes, std::size_t length,
                                                    CutPlanner::Frames frames);

} // namespace recorder
