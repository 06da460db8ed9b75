#pragma once

// The words the window and the command line both say of a station's recording: its state, its
// problems, what it lost, its songs. Each view makes its own words besides; these are the ones
// they must say alike. Every one goes through tr() as a whole sentence.

#include "recorder/app/RecordingLock.h"
#include "recorder/app/Schedule.h"
#include "recorder/app/Station.h"
#include "recorder/app/StationDirectory.h"
#include "recorder/engine/Player.h"
#include "recorder/engine/SongFilter.h"
#include "recorder/engine/SongWriter.h"
#include "recorder/engine/StationProblem.h"
#include "recorder/engine/Stream.h"

#include <QCoreApplication>
#include <QString>

namespace recorder {

class StationWords {
    Q_DECLARE_TR_FUNCTIONS(StationWords)
public:
    // What went wrong, as a person reads it ("The station refused the connection (Connection
    // refused). It may be off the air; try again later.").
    static QString problem(const StationProblem& problem);
    // Why the station directory gave no stations ("The station directory did not answer within
    // 30 s.").
    static QString directoryProblem(const DirectoryProblem& problem);
    // What a recording lost and goes on without.
    static QString notice(const StreamNotice& notice);
    // Why a song went into the "skipped" folder ("shorter than 30 s"); "" when it did not.
    static QString skipReason(const SkipReason& reason);
    // The state in a few words, with the problem while reconnecting or failed ("Reconnecting
    // (attempt 2): ...", "Error: ...").
    static QString state(const Stream::Snapshot& snapshot);
    // A song written only in part, said so: "Incomplete: recorded from the middle", "Incomplete:
    // cut short", ...; "" for a whole song.
    static QString songPart(const SongRecord& song);
    // A song's title: its file's name without the extension.
    static QString songTitle(const std::string& fileName);
    // Who records a station instead of this process: "Night Owl Radio is being recorded by
    // aircask run-schedules (pid 4121)".
    static QString recordedElsewhere(const Station& station, const RecordingLock::Holder& holder);
    // When a station's titles arrive against its songs, as learned or set: "Titles arrive about 35 s
    // before the song starts.", "... after ...", "Titles arrive on time.", "Not learned yet: the
    // songs are cut at their titles until it is.", or for an offset set by hand or off, said so.
    static QString titleTiming(const Station& station);
    // Why the player stopped.
    static QString playerProblem(PlayerProblem problem);
    // The name a station is shown by, "Station" when it has none.
    static QString stationName(const Station& station);
    // Whether Aircask can record a station of the directory, and why not: "Yes", "Probably: its
    // format is known only once it connects", "No: …"; `brief` for a column: "yes", "no: FLAC".
    static QString recordability(const Recordability& verdict, bool brief = false);
    // A timer as a person reads it, in the locale's day and month names: "Weekly on Mon, Wed,
    // 06:00–09:00", "Once on Thu 24 Dec 2026, 20:00–22:00".
    static QString timer(const ScheduleTimer& timer);
};

} // namespace recorder
