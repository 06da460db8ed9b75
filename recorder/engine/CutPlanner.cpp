#include "recorder/engine/CutPlanner.h"

#include "platform/core/Log.h"
#include "recorder/engine/AdtsCut.h"
#include "recorder/engine/FrameHeader.h"
#include "recorder/engine/SilenceCut.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace recorder {
namespace {

// Audio kept ahead of a window to settle the decoder: a few of the largest frames.
constexpr std::uint64_t preroll = 8192;
constexpr std::uint32_t fallbackRate = 16000; // 128 kbit/s
constexpr std::uint64_t scanEvery = 10;       // seconds of audio measured at once for the learning

} // namespace

std::optional<std::uint32_t> measuredBytesPerSecond(const std::uint8_t* bytes, std::size_t length,
                                                    CutPlanner::Frames frames) {
    const std::size_t looked = std::min<std::size_t>(length, 1 << 20);
    std::uint32_t rate = 0;
    std::int32_t first = 0;
    if (frames == CutPlanner::Frames::Adts) {
        rate = adtsBytesPerSecond(bytes, looked);
    } else if (mpeg_find_first_header(bytes, static_cast<std::int32_t>(looked), 3, &first) == 0) {
        frame_header header;
        get_header(bytes + first, &header);
        rate = decode_bitrate(&header) * 125;
    }
    if (rate == 0 && length < 16384)
        return std::nullopt;
    return rate;
}

CutPlanner::CutPlanner(Write write, StartSong startSong, double beforeSeconds, double afterSeconds,
                       std::uint32_t bytesPerSecond, Frames frames, TitleTiming timing)
    : write_(std::move(write)), startSong_(std::move(startSong)), beforeSeconds_(std::max(0.0, beforeSeconds)),
      afterSeconds_(std::max(0.0, afterSeconds)), announcedRate_(bytesPerSecond), frames_(frames),
      timing_(std::move(timing)), held_(timing_.spillFolder) {
    if (timing_.fixed) { // set by hand: nothing is learned
        timing_.fixed = std::clamp(*timing_.fixed, -TitleOffsetLearner::range, TitleOffsetLearner::range);
        timing_.learner = nullptr;
    }
    if (timing_.learner)
        told_ = timing_.learner->offset();
}

std::optional<double> CutPlanner::titleOffset() const {
    if (timing_.fixed)
        return timing_.fixed;
    if (timing_.learner)
        return timing_.learner->offset();
    return std::nullopt;
}

std::int64_t CutPlanner::offsetBytes() const {
    const auto offset = titleOffset();
    return offset && rateKnown_ ? static_cast<std::int64_t>(std::llround(*offset * rate_)) : 0;
}

void CutPlanner::addAudio(const std::uint8_t* bytes, std::size_t length) {
    held_.append(bytes, length);
    process(false);
}

void CutPlanner::titleChanged(std::string title) {
    if (!hasSong_) {
        hasSong_ = true;
        startSong_(title);
    } else {
        if (timing_.learner)
            toLearn_.push_back(received());
        changes_.push_back({received(), std::move(title)});
    }
    process(false);
}

void CutPlanner::finish() { process(true); }

void CutPlanner::decideRate() {
    if (rateKnown_)
        return;
    // No window and no offset set: the rate does not matter for the cuts, and the rate the
    // station announces serves the learning.
    if (beforeSeconds_ == 0 && afterSeconds_ == 0 && !timing_.fixed) {
        rate_ = announcedRate_ ? announcedRate_ : fallbackRate;
        rateKnown_ = true;
        return;
    }
    const std::size_t length = static_cast<std::size_t>(std::min<std::uint64_t>(held_.end() - held_.start(), 1 << 20));
    const auto measured = measuredBytesPerSecond(held_.view(held_.start(), length), length, frames_);
    if (!measured)
        return; // too little to tell yet
    std::uint32_t rate = *measured;
    if (rate == 0)
        rate = announcedRate_ ? announcedRate_ : fallbackRate;
    rate_ = rate;
    before_ = static_cast<std::uint64_t>(beforeSeconds_ * rate);
    after_ = static_cast<std::uint64_t>(afterSeconds_ * rate);
    rateKnown_ = true;
    scanned_ = held_.start();
}

namespace {

std::uint64_t shifted(std::uint64_t position, std::int64_t by) {
    return by < 0 && static_cast<std::uint64_t>(-by) > position ? 0 : position + static_cast<std::uint64_t>(by);
}

} // namespace

void CutPlanner::process(bool ending) {
    decideRate();
    if (!rateKnown_ && !ending)
        return;
    if (timing_.learner && rateKnown_)
        scanLevels();
    const std::int64_t offset = offsetBytes();
    while (!changes_.empty()) {
        const TitleChange& change = changes_.front();
        std::uint64_t windowEnd = shifted(change.position, offset) + after_;
        if (changes_.size() > 1) // a song ends before the next one's start
            windowEnd = std::min(windowEnd, shifted(changes_[1].position, offset));
        if (!ending && received() < windowEnd)
            break;
        cutAt(change, std::min(windowEnd, received()));
        changes_.pop_front();
    }
    if (!hasSong_)
        return;
    // What no later search can reach is written: all but the last `before` bytes (moved by the
    // offset), and nothing of a title change's window that is still open.
    std::uint64_t limit = received();
    if (!ending) {
        const std::uint64_t horizon = changes_.empty() ? received() : changes_.front().position;
        const std::uint64_t windowStart = shifted(horizon, offset);
        limit = std::min(received(), windowStart > before_ ? windowStart - before_ : 0);
    }
    writeUpTo(std::max(limit, written_));

    // Let go of what neither a write, a window's pre-roll nor the level scan needs.
    std::uint64_t keepFrom = written_ > preroll ? written_ - preroll : 0;
    if (timing_.learner && rateKnown_ && !ending)
        keepFrom = std::min(keepFrom, scanned_ > preroll ? scanned_ - preroll : 0);
    held_.dropBefore(keepFrom);
}

void CutPlanner::cutAt(const TitleChange& change, std::uint64_t windowEnd) {
    const std::int64_t offset = offsetBytes();
    const std::uint64_t centre = shifted(change.position, offset);
    const std::uint64_t windowStart = std::max(written_, centre > before_ ? centre - before_ : 0);
    const double perSecond = rate_ ? rate_ : fallbackRate;
    std::string timing;
    if (timing_.fixed || (timing_.learner && timing_.learner->offset())) {
        char text[96];
        std::snprintf(text, sizeof text, "; the window centred %+.1f s from it, as %s", offset / perSecond,
                      timing_.fixed ? "set" : "learned");
        timing = text;
    } else if (timing_.learner) {
        timing = "; cut before the station's title offset was learned";
    }
    if (centre > received()) {
        // The recording ended before this title's song began (the title came early): it names
        // nothing recorded.
        platform::log("No cut for a title whose song had not begun when the recording ended" + timing);
        return;
    }
    if (windowStart >= windowEnd) {
        const bool passed = written_ > (centre > before_ ? centre - before_ : 0);
        writeUpTo(windowStart);
        platform::log((passed ? "Cut where the title's window had passed" : "Cut at the title change (no window)") +
                      timing);
        startSong_(change.title);
        return;
    }
    const std::uint64_t searchStart =
        std::max(held_.start(), windowStart > preroll ? windowStart - preroll : std::uint64_t{0});
    const auto find = frames_ == Frames::Adts ? findAdtsCut : findsep_silence;
    const auto length = static_cast<std::uint32_t>(windowEnd - searchStart);
    const Cut cut = find(held_.view(searchStart, length), length, static_cast<std::uint32_t>(windowStart - searchStart),
                         static_cast<std::uint32_t>(std::clamp(centre, windowStart, windowEnd) - searchStart));
    const std::uint64_t position = std::clamp<std::uint64_t>(searchStart + cut.offset, windowStart, windowEnd);
    char line[160];
    std::snprintf(line, sizeof line, "Cut %+.2f s from the title change (%s)",
                  (static_cast<double>(position) - static_cast<double>(change.position)) / perSecond,
                  cut.kind == Cut::Kind::Quietest     ? "quietest stretch"
                  : cut.kind == Cut::Kind::NotQuieter ? "nothing quieter"
                                                      : "no frames");
    platform::log(line + timing);
    writeUpTo(position);
    startSong_(change.title);
}

void CutPlanner::writeUpTo(std::uint64_t position) {
    while (position > written_) {
        // A megabyte at a time: held audio on disk is read back that much at once.
        const auto length = static_cast<std::size_t>(std::min<std::uint64_t>(position - written_, 1u << 20));
        const std::uint8_t* bytes = held_.view(written_, length);
        // Counted as written before the write: bytes a failed write may have lost are never
        // written twice.
        written_ += length;
        write_(bytes, length);
    }
}

void CutPlanner::scanLevels() {
    const std::uint64_t chunk = scanEvery * rate_;
    if (received() < scanned_ + chunk)
        return;
    const std::uint64_t from = std::max(held_.start(), scanned_ > preroll ? scanned_ - preroll : 0);
    const auto length = static_cast<std::uint32_t>(received() - from);
    const std::uint8_t* bytes = held_.view(from, length);
    const auto levels = frames_ == Frames::Adts ? adtsFrameLevels(bytes, length, LevelFocus::Gaps)
                                                : frameLevels(bytes, length, LevelFocus::Gaps);
    std::uint64_t last = scanned_;
    for (const FrameLevel& level : levels) {
        const std::uint64_t position = from + level.offset;
        if (position < scanned_)
            continue; // measured before; here only to settle the decoder
        levels_.push_back({position, level});
        last = position;
    }
    // The frame measured last may be followed by one not whole yet: the next scan starts after it.
    scanned_ = levels.empty() ? received() : last + 1;

    const std::uint64_t range = static_cast<std::uint64_t>(TitleOffsetLearner::range * rate_);
    while (!toLearn_.empty() && scanned_ >= toLearn_.front() + range) {
        learn(toLearn_.front());
        toLearn_.pop_front();
    }
    // The levels a title to come may look back at, and those of the titles waiting.
    const std::uint64_t needed = toLearn_.empty() ? scanned_ : toLearn_.front();
    const std::uint64_t keep = needed > range ? needed - range : 0;
    while (!levels_.empty() && levels_.front().position < keep)
        levels_.pop_front();
}

void CutPlanner::learn(std::uint64_t titleAt) {
    const std::uint64_t range = static_cast<std::uint64_t>(TitleOffsetLearner::range * rate_);
    const std::uint64_t from = titleAt > range ? titleAt - range : 0;
    std::vector<FrameLevel> levels;
    std::vector<std::uint64_t> positions;
    for (const LevelAt& at : levels_)
        if (at.position >= from && at.position <= titleAt + range) {
            levels.push_back(at.level);
            positions.push_back(at.position);
        }
    // songGaps gives a gap by the offset of its middle frame: here each frame's place among them.
    for (std::size_t i = 0; i < levels.size(); ++i)
        levels[i].offset = static_cast<std::uint32_t>(i);
    std::vector<double> boundaries;
    for (const std::uint32_t index : songGaps(levels))
        boundaries.push_back((static_cast<double>(positions[index]) - static_cast<double>(titleAt)) / rate_);
    timing_.learner->titleChanged(boundaries);
    const auto after = timing_.learner->offset();
    const auto before = told_;
    // Told when first learned and when it moved by half a second: not for every title's jitter.
    if (after && (!before || std::abs(*after - *before) >= 0.5)) {
        told_ = after;
        char line[120];
        std::snprintf(line, sizeof line, "Title offset %s: %+.1f s (gaps found near this title: %zu)",
                      before ? "moved" : "learned", *after, boundaries.size());
        platform::log(line);
        if (timing_.learned)
            timing_.learned();
    }
}

} // namespace recorder
