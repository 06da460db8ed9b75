// The song writer's keeping: which songs a recording writes besides every one (the wished ones
// when watching, those asked for when listening), copied whole from the station's time-shift.
#include "recorder/engine/SongWriter.h"

#include "platform/core/Log.h"
#include "recorder/engine/StationProtocol.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace recorder {

// Patterns are tried in list order, so when several match, the earliest one is returned.
std::optional<std::string> wishFor(const WishList& wishes, std::string_view title) {
    for (const auto& pattern : wishes.patterns)
        if (titleMatches(pattern, title))
            return pattern;
    return std::nullopt;
}

void SongWriter::setKeeping(Keeping keeping) {
    std::lock_guard lock(mutex_);
    keeping_ = keeping;
}

Keeping SongWriter::keeping() const {
    std::lock_guard lock(mutex_);
    return keeping_;
}

void SongWriter::setTimeShift(std::string folder, double minutes) {
    std::lock_guard lock(mutex_);
    timeShiftFolder_ = std::move(folder);
    // NaN would pass through clamp unchanged, so non-finite values become 0, which means no
    // time-shift. Otherwise 500 becomes 120 and -3 becomes 0.
    timeShiftMinutes_ = std::isfinite(minutes) ? std::clamp(minutes, 0.0, 120.0) : 0.0;
}

void SongWriter::setWishes(WishList wishes) {
    std::lock_guard lock(mutex_);
    wishes_ = std::move(wishes);
}

// Sets one bit per kind, 1 for Current and 2 for Previous, so repeated requests merge until the
// worker takes them.
void SongWriter::keep(Keep which) { keepAsked_ |= 1u << static_cast<unsigned>(which); }

std::string SongWriter::timeShiftPath() const {
    std::lock_guard lock(mutex_);
    return timeShiftPath_;
}

void SongWriter::takeKeepRequests() {
    if (keepAsked_.load(std::memory_order_relaxed) == 0)
        return; // every write passes here: nothing asked is one read
    // Reads and clears in one step: a request arriving after this stays set for the next call.
    const unsigned asked = keepAsked_.exchange(0);
    // Only a mark: the song is copied in songEnded, once its end is known. A song already being
    // written needs no second copy.
    if (asked & (1u << static_cast<unsigned>(Keep::Current)))
        keepCurrent_ = !currentWritten_;
    if ((asked & (1u << static_cast<unsigned>(Keep::Previous))) && timeShift_ && !previousWritten_)
        if (const auto previous = timeShift_->previous()) {
            keepFromTimeShift(*previous, {}, false);
            previousWritten_ = true;
        }
}

void SongWriter::songEnded(bool cutShort) {
    if (!timeShift_ || currentWritten_)
        return;
    const auto song = timeShift_->current();
    if (!song || song->to <= song->from)
        return;
    std::string wish;
    if (recordingKeeps_ == Keeping::Wished) {
        WishList wishes;
        {
            // Copied so that the lock is free again below: inLibrary takes mutex_ itself and would
            // deadlock if it were still held.
            std::lock_guard lock(mutex_);
            wishes = wishes_;
        }
        if (const auto pattern = wishFor(wishes, song->title)) {
            if (wishes.keepAgain || !inLibrary(song->title))
                wish = *pattern;
            else
                platform::log("Wished, and kept before: " + song->title);
        }
    }
    // A song the user asked for is written even when its wish was turned down as kept before; its
    // wish then stays empty.
    if (keepCurrent_ || !wish.empty()) {
        keepFromTimeShift(*song, wish, cutShort);
        currentWritten_ = true;
    }
    // A request covers one song; left set, it would keep the next one too.
    keepCurrent_ = false;
}

void SongWriter::keepFromTimeShift(const TimeShift::Song& song, const std::string& wish, bool cutShort) {
    const auto bytes = timeShift_->read(song.from, song.to);
    if (bytes.empty()) {
        platform::log("Time-shift: " + song.title + " could not be read back");
        return;
    }
    // A current song written as it came is set aside meanwhile: this one is written whole now.
    const auto writing = std::exchange(file_, nullptr);
    // The count belongs to the file set aside, so both are put back together after finishSong.
    const auto audioBytes = songAudioBytes_;
    // A song the time-shift does not hold whole counts as recorded from the middle, so finishSong
    // leaves it in "incomplete".
    beginFile(song.title, !song.whole);
    {
        std::lock_guard lock(mutex_);
        file_->setWish(wish);
    }
    writeToFile(bytes.data(), bytes.size());
    songAudioBytes_ = bytes.size();
    finishSong(cutShort, /*wanted=*/true);
    file_ = writing;
    songAudioBytes_ = audioBytes;
}

bool SongWriter::inLibrary(const std::string& title) const {
    std::string root;
    {
        std::lock_guard lock(mutex_);
        root = downloadPath_;
    }
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(root, error)) {
        if (!entry.is_directory(error))
            continue;
        // Any of the extensions counts, whatever this station sends. Only the station folders
        // themselves are searched, so a copy in "incomplete" or "skipped" does not stop a wish.
        for (const char* extension : {".mp3", ".aac", ".ogg", ".opus"})
            if (std::filesystem::exists(entry.path() / songFileName(title, 1, extension), error))
                return true;
    }
    return false;
}

} // namespace recorder
