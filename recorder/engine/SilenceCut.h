#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The cut between two songs of a station's MP3 audio: the quietest stretch of a search window
// around the title change. The window is decoded as one continuous stretch with one decoder, so
// every frame's sound is measured where it really is; the cut is a frame boundary. Plain
// functions without state.

namespace recorder {

// The sound of one frame.
struct FrameLevel {
    std::uint32_t offset; // where the frame starts in the window
    double level;         // mean square of the mono signal, in dB below full scale; -100 for digital silence
    bool measured = true; // false: not decoded, the level of a decoded frame near it in a loud stretch
};

// The level of each frame of `window`, from its first run of consistent frame headers to its
// last whole frame, in order. Every frame that may be among the quietest is decoded, with one
// decoder across each stretch of consecutive frames, so that each level is the sound of that
// frame; the two frames before a stretch settle the decoder and are not given unless measured
// in another stretch. Frames whose side information shows them far louder than the quietest
// are only sampled (a few frames a second) and take the level of their sample; when a sample
// is not as loud as the side information said, the whole window is decoded instead.
//
// The focus: the quietest frames of a window (the cut), or the gaps between songs over a long
// stretch (a station's title timing): there only the frames whose side information puts them far
// below the stretch's typical frame are decoded, the rest are sampled, whatever the samples say.
enum class LevelFocus { Quietest, Gaps };
std::vector<FrameLevel> frameLevels(const std::uint8_t* window, std::uint32_t length,
                                    LevelFocus focus = LevelFocus::Quietest);

// The frame measuring shared by the formats: a frame as its format's side information sketches
// it, and a decoder for runs of them. `decode` measures frames [from, to] into `levels`, settled
// by the frames before `from` where it can (without them, the first frames only settle it).
struct FrameSketch {
    std::uint32_t offset;
    bool afterJump;                 // the frames before it are not its predecessors
    std::optional<double> estimate; // a loudness estimate in 1.5 dB steps; none when the frame tells nothing
};
// The estimate of a frame that carries no audio data: below any other.
inline constexpr double silentEstimate = -1000.0;
using DecodeFrames = std::function<void(std::size_t from, std::size_t to, std::vector<std::optional<double>>& levels)>;
std::vector<FrameLevel> measureLevels(const std::vector<FrameSketch>& frames, const DecodeFrames& decode,
                                      LevelFocus focus);

struct CutChoice {
    std::uint32_t offset; // a frame's start
    bool quiet;           // false: nothing was clearly quieter, the frame at the title change
};

// Chooses among the frames at or after `from`: the centre of the longest run of frames under a
// level close to the quietest one (of equal runs, the one nearest `titleAt`). Where the quietest
// frame is not clearly below the window's typical level (a crossfade, talk over music) it is the
// first frame at or after `titleAt` instead. None when no frame starts at or after `from`.
bool chooseCut(const std::vector<FrameLevel>& levels, std::uint32_t from, std::uint32_t titleAt, CutChoice* choice);

// A cut in a window and how it was found.
struct Cut {
    enum class Kind {
        Quietest,   // the quietest stretch
        NotQuieter, // nothing clearly quieter than the rest: the frame at the title change
        NoFrames,   // no run of consistent frame headers: the title change itself
    };
    std::uint32_t offset;
    Kind kind;
};

// The cut among the frame `levels` of a window of `length` bytes, for a title change at
// `titleAt`: at or after `from`, at most `length`.
Cut cutAmong(const std::vector<FrameLevel>& levels, std::uint32_t length, std::uint32_t from, std::uint32_t titleAt);

// The gaps between songs among the frame `levels` of a stretch of audio: runs of at least
// `minimumFrames` frames (about a quarter second of MP3) far below the stretch's typical level
// (30 dB under the median frame, and never above -60 dB for quiet music), each given by the start
// of the frame in its middle, in order. A quiet passage inside a song (a breakdown, a soft
// bridge) is far less quiet than that and is not one; where a song runs into the next there is
// none. What a station's titles are learned against (TitleOffsetLearner).
std::vector<std::uint32_t> songGaps(const std::vector<FrameLevel>& levels, std::size_t minimumFrames = 10);

// The cut for a title change at `titleAt` in `window` (`length` bytes): a frame boundary at or
// after `from` (the bytes before it only settle the decoder) and at most `length`.
Cut findsep_silence(const std::uint8_t* window, std::uint32_t length, std::uint32_t from, std::uint32_t titleAt);

} // namespace recorder
