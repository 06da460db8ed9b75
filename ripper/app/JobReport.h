#pragma once

// What a Discwell job tells its views, as values: each track's state, and how the job ended with
// what it went on without. The words are the views' own (ripper/words holds those the window and
// `discwell rip` say alike); nothing here is a sentence.

#include "platform/core/Phrase.h"
#include "ripper/job/AudioFormats.h"
#include "ripper/job/TagEditing.h"
#include "ripper/lookup/AccurateRip.h"

#include <string>
#include <utility>
#include <vector>

namespace ripper {

enum class JobState { Idle, ReadingDisc, LookingUp, ChoosingMatch, Editing, Encoding, Done, Stopped, Failed };

// How a track of the last job ended.
enum class TrackEnd { None, Done, Skipped, Stopped, Failed };

// Where a track is, from its reading to its end.
enum class TrackStage {
    ToBeRead, // its audio is not there yet
    Reading,  // being read (`read` says how far)
    Read,     // whole, and in no job that runs
    Waiting,  // in the job, its encoder run still to come
    Encoding, // an encoder run of it is going, or some of its runs are done
    Encoded,  // every run of it is kept; the job may still write its tags
    Ended,    // the job it was in ended: `ended` says how
};

// One track of the source as the session knows it: the one state every task adds to.
struct TrackState {
    std::string name; // the track's file in the CD folder
    int number = 0;
    TrackStage stage = TrackStage::ToBeRead;
    double read = 0;                 // 0 to 1: how much of its audio is there
    double encoded = 0;              // 0 to 1: how far its encoder runs are (1 once kept)
    bool inJob = false;              // among the tracks the running job rips
    bool encoding = false;           // an encoder run of it is going
    TrackVerdict verified;           // what AccurateRip and the CUETools database say of it
    TrackEnd ended = TrackEnd::None; // once the job it was in ended
    std::string failure;             // when it failed: the encoder's last words
};

// Why a job ended as it did.
enum class JobEnd {
    Done,                  // every track in every format
    Stopped,               // by the user while encoding: `tracksFinished` of `tracksTotal`
    StoppedReading,        // while the disc's table of contents was being read: nothing made
    StoppedLookingUp,      // while the titles were looked up or chosen: nothing made
    StoppedBeforeEncoding, // while the titles were edited or the cover fetched: nothing made
    NoSource,              // nothing was chosen to rip
    NamesCollide,          // the name style gives two tracks one name (`detail`: how)
    NothingToRip,          // the source holds no track (`detail`: the CD folder)
    NotPlanned,            // the job could not be planned (`detail`: why)
    DiscUnreadable,        // the disc could not be read (`detail`: the reading's error)
    EncoderMissing,        // `format`'s encoder could not be started (`detail`: the program)
    EncoderFailed,         // the encoder failed on `failedTracks`; the others are kept
    ReadingBrokeOff,       // the reading ended before every track was read; those read are kept
    ImageNeedsWholeDisc,   // a disc image was asked of a job without every track of a disc: nothing made
    ImageNotWritten,       // the disc image could not be written (`detail`: why); other formats' files are kept
};

// What a job went on without, or found, told after its end.
struct JobNote {
    enum class Kind {
        TitlesFromDisc,         // the titles are the disc's CD-Text (`detail`: why no service gave any)
        MusicBrainzDoesNotKnow, // `detail`: where the disc can be added
        NoCover,                // `detail`: why
        FilesNotFinished,       // `file`: the first problem, `count`: how many more
        ReadsDisagreed,         // track `number` read differently each of `count` times
        DiscNotInAccurateRip,
        AccurateRipUnreadable, // `detail`: why
        AllAccurate,           // every one of `count` tracks checked is accurate
        NotAllAccurate,        // `number` of `count` tracks checked are not accurate
        DiscInNeitherDatabase, // neither AccurateRip nor the CUETools database knows the disc
        CtdbUnreadable,        // the CUETools database could not be asked (`detail`: why)
        CtdbAllAccurate,       // the CUETools database: every one of `count` tracks checked is accurate
        CtdbNotAllAccurate,    // the CUETools database: `number` of `count` tracks are not accurate
    };
    JobNote(Kind kind, platform::Phrase detail = {}, int number = 0, int count = 0)
        : kind(kind), detail(std::move(detail)), number(number), count(count) {}
    Kind kind;
    platform::Phrase detail;
    int number = 0, count = 0;
    FileProblem file;
    bool operator==(const JobNote&) const = default;
};

// How a job ended.
struct JobReport {
    JobState state = JobState::Idle; // Done, Stopped or Failed
    JobEnd end = JobEnd::Done;
    platform::Phrase detail;               // what `end` names (empty for most)
    AudioFormat format = AudioFormat::Mp3; // EncoderMissing: whose encoder
    std::vector<AudioFormat> formats;      // the job's, in its order
    std::string albumFolder;               // where its files went ("" when none was made): the first format's
    std::vector<std::pair<std::string, int>> folders; // each format's album folder and the files kept there
    int tracksFinished = 0;                           // tracks whose file in each of the job's formats is kept
    int tracksTotal = 0;                              // the job's tracks
    int filesKept = 0; // encoder runs kept under their final names (one a track and format)
    std::vector<std::string> keptFiles;
    std::vector<std::string> failedTracks;              // each with the encoder's last words
    std::vector<JobNote> notes;                         // in the order they came
    std::vector<std::pair<int, TrackVerdict>> verified; // each track's number and what the databases said
};

} // namespace ripper
