#pragma once

// The song writer of a station's recording: where its songs go and what they are called, the
// records of its song files, the tags, the skipped songs, and the cut planner that decides where
// one song ends and the next begins.
//
// Folders: every station records into a folder of its own in the download folder (named after
// it on its first recording, made unique among this program's stations); a song is written into
// its "incomplete" folder and moves up when it is finished. A song written only in part (the
// first of a connection, recorded from the middle, or one cut short by a stop or a lost
// connection) stays in "incomplete". A finished song the skip rules name goes into "skipped",
// and why is kept beside it (".reasons" in that folder) for later runs.
//
// Thread safety: the recording worker writes the songs (startSong ... finishSong, the planner);
// the main thread configures, lists, reads records and removes them. The records and settings
// are guarded by the writer's own lock.

#include "recorder/engine/CutPlanner.h"
#include "recorder/engine/File.h"
#include "recorder/engine/LiveAudio.h"
#include "recorder/engine/SongFilter.h"
#include "recorder/engine/StationDescriptor.h"
#include "recorder/engine/TimeShift.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace recorder {

// A song file as the views see it.
struct SongRecord {
    std::uint64_t id = 0;
    std::string path;
    std::string name;
    std::uint64_t bytes = 0;
    bool current = false;    // being written
    bool incomplete = false; // in the "incomplete" folder
    bool first = false;      // recorded from the middle: the first song of a connection
    bool cutShort = false;   // ended before its end came: a stop, or a connection lost for good
    SkipReason skipped = {}; // why it went into the "skipped" folder, if it did
    std::string wish = {};   // the wish-list pattern it was kept for, if it was

    bool operator==(const SongRecord&) const = default;
};

// What a recording writes of its station's songs.
enum class Keeping {
    Every,  // every song, into a file as it comes: recording
    Wished, // only the songs the wish list names, each whole once it has ended: watching
    Asked,  // only the songs the user asks to keep: listening
};

// The songs a watched station keeps: those whose title ("Artist - Title") matches a pattern
// (titleMatches), each once unless `keepAgain`: a song whose file is in any station's folder
// of the download folder already is not kept again.
struct WishList {
    std::vector<std::string> patterns;
    bool keepAgain = false;

    bool operator==(const WishList&) const = default;
};
// The pattern a title matches, or none.
std::optional<std::string> wishFor(const WishList& wishes, std::string_view title);

// The song a station plays now, as its last cut began it: its title, and its picture (the image
// bytes) when the station sent one.
struct NowPlaying {
    std::string title;
    std::string picture;

    bool operator==(const NowPlaying&) const = default;
};

class SongWriter {
public:
    SongWriter(std::shared_ptr<StationDescriptor> descriptor, std::string downloadPath);
    ~SongWriter();
    SongWriter(const SongWriter&) = delete;
    SongWriter& operator=(const SongWriter&) = delete;

    static constexpr const char* skippedFolderName = "skipped";
    static constexpr const char* incompleteFolderName = "incomplete";
    static constexpr double defaultCutWindow = 5.0;
    static constexpr double maxCutWindow = 30.0;
    // The station's keys for its title offset: the choice (titleOffsetText), and the offset
    // learned (offsetSecondsText), which the song writer keeps up to date.
    static constexpr const char* titleOffsetKey = "titleOffset";
    static constexpr const char* learnedTitleOffsetKey = "learnedTitleOffset";

    // Settings, taken as each song starts (the cut window: as a connection starts).
    void setDownloadPath(std::string downloadPath);
    void setCutWindow(double beforeSeconds, double afterSeconds);
    std::pair<double, double> cutWindow() const;
    void setWritesTags(bool on);
    void setSkipRules(SkipRules rules);
    // A title offset for this run that stands for the station's own choice (none: the station's).
    void setTitleOffsetChoice(std::optional<TitleOffsetChoice> choice);
    // What is written of the songs (every one unless set), the time-shift (the last `minutes` of
    // the station in a file of `folder`; 0: none) and the wish list: taken as a song starts.
    void setKeeping(Keeping keeping);
    Keeping keeping() const;
    void setTimeShift(std::string folder, double minutes);
    void setWishes(WishList wishes);
    // Asks to keep the song playing now (written whole, from the cut before it, once it ends) or
    // the one before it (written at once), when they are not written anyway. Any thread; the
    // worker does it with the next audio.
    enum class Keep { Current, Previous };
    void keep(Keep which);
    SkipRules skipRules() const;
    // Told on the worker's thread each time a song starts or ends (not as its bytes grow), and
    // when the station's title offset was learned or moved.
    void setChangeHandler(std::function<void()> handler) { changeHandler_ = std::move(handler); }

    // Makes the station's folder and its "incomplete" folder below the download folder (the
    // download folder too, when missing).
    void createDirectories();
    // Lists the songs an earlier run left in the station's folder and its "incomplete" and
    // "skipped" folders (".mp3", ".aac", ".ogg", ".opus"; oldest first by their time) as records
    // not being written. Only before the first record.
    void listExistingSongs();
    // Forgets a record that is not being written; its path, or none when there is no such record
    // or it is being written. The file itself is left for the caller.
    std::optional<std::string> removeRecord(std::uint64_t id);

    struct Records {
        std::vector<SongRecord> songs; // oldest first: all of them, or (complete false) those changed
        std::uint64_t version = 0;     // pass it to the next call to get only what changed since
        bool complete = false;
    };
    // With the version of an earlier call: only the records changed or added since (all of them
    // when a record was removed since).
    Records records(std::uint64_t since = 0) const;

    // The worker's. The station's songs are ".mp3", ".aac", ".ogg" or ".opus" files.
    void setExtension(std::string extension) { extension_ = std::move(extension); }
    // A cut planner that writes the songs; the rate is learned anew from the connection's first
    // frames, the title offset is the station's (learned on from what the connections before
    // learned). `writeFailed` is true while a song is being written or begun.
    CutPlanner planner(CutPlanner::Frames frames, bool& writeFailed);
    // Gives the planner audio, learning the station's rate from its first frames on the way.
    void feed(CutPlanner& planner, const std::uint8_t* bytes, std::size_t length);
    // Ends the song being written (when there is one) and starts the next. The first song of a
    // connection is recorded from the middle.
    void startSong(const std::string& title);
    void writeAudio(const std::uint8_t* bytes, std::size_t length);
    bool hasSong() const { return file_ != nullptr; }
    // The song being written ends with what it has: moved among the finished ones unless it was
    // recorded from the middle (or `cutShort`), which stays in "incomplete".
    // A song `wanted` (asked for, or wished) is not set apart by the skip rules.
    void finishSong(bool cutShort = false, bool wanted = false);
    // The time-shift's file, while there is one ("" when none).
    std::string timeShiftPath() const;
    // The station's audio as it arrives, for a listener (see LiveAudio): what feed() is given,
    // and an Ogg reader's pages.
    const std::shared_ptr<LiveAudio>& live() const { return live_; }
    NowPlaying nowPlaying() const;
    // A song whose length its stream tells (Ogg); otherwise its audio at the learned rate.
    void setSongSeconds(std::optional<double> seconds) { songSeconds_ = seconds; }
    // A connection begins; its first song is recorded from the middle.
    void connectionStarted() { connectionFirst_ = true; }
    // The recording ends (a stop, a failure): the song being written stays where it is, no longer
    // current. `cutShort`: it ended before its end came.
    void endRecording(bool cutShort);

    // A song's picture as the station names it with the title: fetched once (small, within a
    // couple of seconds) when songs are tagged. `fetch` gets an address's image ("" when none).
    void rememberPicture(const std::string& title, const std::string& address,
                         const std::function<std::string(const std::string&)>& fetch);

private:
    // Makes the song's file (with its tag) as the current record.
    void beginFile(const std::string& title, bool first);
    void writeToFile(const std::uint8_t* bytes, std::size_t length);
    void makeTimeShift();
    // Not writing every song: the song the time-shift holds as current ended (`cutShort`: the
    // recording ended in it); it is written when asked for or wished.
    void songEnded(bool cutShort);
    void keepFromTimeShift(const TimeShift::Song& song, const std::string& wish, bool cutShort);
    void takeKeepRequests();
    // A song of this title is in a station's folder already.
    bool inLibrary(const std::string& title) const;
    TitleTiming titleTiming();
    // Takes up the offset the station list holds (none: forgotten), with no learning behind it.
    void restoreLearned(const std::optional<std::string>& stored);
    std::string pictureFor(const std::string& title) const;
    // The station's folder in the download folder: the one stored with it ("folder"), else its
    // name's, made unique among this program's stations on its first recording and stored.
    std::string stationFolder(const std::string& downloadPath, const std::string& stationName);
    void touch(File& file) { file.setChangeStamp(++changes_); } // under the lock

    const std::shared_ptr<StationDescriptor> descriptor_;
    const std::shared_ptr<LiveAudio> live_ = std::make_shared<LiveAudio>();

    mutable std::mutex mutex_;
    // Guarded by mutex_.
    std::string downloadPath_;
    double cutBefore_ = defaultCutWindow, cutAfter_ = defaultCutWindow;
    bool writesTags_ = false;
    SkipRules skipRules_;
    std::optional<TitleOffsetChoice> titleOffsetChoice_;
    Keeping keeping_ = Keeping::Every;
    std::string timeShiftFolder_;
    double timeShiftMinutes_ = 0;
    WishList wishes_;
    std::string timeShiftPath_;
    NowPlaying nowPlaying_;
    std::string fileDir_;
    std::string incompleteDir_;
    std::optional<std::string> folderName_;    // the station name the folders were made for
    std::shared_ptr<File> file_;               // the record being written; the worker alone replaces it
    std::vector<std::shared_ptr<File>> files_; // File fields are guarded by mutex_ too
    std::uint64_t changes_ = 0;                // counts every change to a record or the list
    std::uint64_t lastRemoval_ = 0;            // the count at the last removal of a record

    std::function<void()> changeHandler_; // set before any worker runs

    // The worker's own.
    std::string extension_ = ".mp3";
    bool connectionFirst_ = true;
    std::uint64_t songAudioBytes_ = 0; // the current song's audio, its tag not counted
    std::uint32_t audioRate_ = 0;      // bytes per second of the station's audio, once known
    std::vector<std::uint8_t> rateProbe_;
    CutPlanner::Frames frames_ = CutPlanner::Frames::Mpeg;
    std::optional<double> songSeconds_;
    TitleOffsetLearner learner_;
    std::atomic<unsigned> keepAsked_{0}; // Keep bits, taken by the worker
    // The worker's: what this recording keeps, and its time-shift.
    Keeping recordingKeeps_ = Keeping::Every;
    std::unique_ptr<TimeShift> timeShift_;
    bool keepCurrent_ = false;                            // the song playing now is kept when it ends
    bool currentWritten_ = false;                         // the song playing now is written (as it comes, or kept)
    bool previousWritten_ = false;                        // and the one before it
    std::optional<std::string> learnedText_;              // the learned offset as the descriptor holds it
    std::map<std::string, std::string> pictureAddresses_; // by title, the few latest
    std::map<std::string, std::string> pictures_;         // by address: the image, "" when none came
};

} // namespace recorder
