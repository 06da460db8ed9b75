#pragma once

// How far a station's titles arrive from the song boundaries they belong to, learned from the
// station itself. A station's titles are off by a steady amount (its encoder's and servers'
// buffers): a public broadcaster's by half a minute, a station run by a web radio suite by about
// 15 s early. After each title change the recorder finds the song boundaries near it (the gaps
// the cut looks for: a silence, or a low-energy stretch) and gives their places, relative to the
// title's arrival, to the learner. The place that explains the most recent changes is the
// offset: a gap found near the same place after several title changes is the boundary, a gap
// inside a song (a breakdown) is not found again at the same place.
//
// The estimate. The latest `voting` changes vote: around each of their candidates, every change
// gives one vote by its candidate nearest to that place, if within `agreement` seconds; the place
// moves to the median of its votes (twice, so that a cluster is found whole, not from its edge),
// and the place with the most votes wins (ties: the tighter cluster). It becomes the offset once
// `needed` changes agree and two thirds of the voting changes that found any gap do: a decoy's
// place (a quiet passage inside a song, somewhere else after each title) may gather a vote or two
// by chance, hardly ever two thirds. The offset is then the median of the candidates that agree
// with it over all `remembered` changes, so that one title's jitter averages out. A learned
// offset gives way only to a place the voting changes agree on more: when a station's set-up
// changes, the new place gathers the votes of the changes since, and the offset follows it within
// a few songs. A station whose titles come on time learns 0; one without gaps (a continuous mix)
// learns nothing.
//
// With titles jittered by ±1.5 s, a sixth of the boundaries not found and up to three decoys a
// title, the offset is learned after 3 or 4 changes (rarely up to 12) and follows a change of
// set-up within 4 to 6.

#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace recorder {

// What a station's title offset is taken to be: learned (the default), set by hand in seconds
// (positive: titles arrive before their songs start), or off (titles are taken as on time).
struct TitleOffsetChoice {
    enum class Mode { Learn, Set, Off };
    Mode mode = Mode::Learn;
    double seconds = 0; // when set by hand

    bool operator==(const TitleOffsetChoice&) const = default;
};

// The choice as stored and typed: "auto", "off", or the seconds ("35", "-20.5"); the seconds lie
// within the range the learner looks at.
std::string titleOffsetText(const TitleOffsetChoice& choice);
// None for text that is none of these.
std::optional<TitleOffsetChoice> parseTitleOffset(std::string_view text);
// A learned offset as stored: the seconds to a tenth.
std::string offsetSecondsText(double seconds);
std::optional<double> parseOffsetSeconds(std::string_view text);

class TitleOffsetLearner {
public:
    static constexpr double range = 120;          // seconds before and after a title looked at
    static constexpr double agreement = 2;        // seconds: candidates this close are the same place
    static constexpr std::size_t needed = 3;      // agreeing changes before an offset holds
    static constexpr std::size_t voting = 6;      // the latest changes, which choose the place
    static constexpr std::size_t remembered = 16; // the changes that measure it

    // The boundaries found near one title change, in seconds from its arrival (negative: the
    // boundary lies before the title came, that is, the title came late). Those outside the range
    // are left out.
    void titleChanged(const std::vector<double>& boundaries);
    // The learned offset, in seconds from a title's arrival to its song's boundary; none while
    // not learned.
    std::optional<double> offset() const { return offset_; }
    // Starts afresh (the station's address changed).
    void forget();
    // Takes an offset learned before (stored with the station); the changes to come confirm or
    // move it.
    void restore(double offset) { offset_ = offset; }

private:
    void estimate();

    std::deque<std::vector<double>> changes_; // the latest last
    std::optional<double> offset_;
};

} // namespace recorder
