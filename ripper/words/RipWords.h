#pragma once

// The words the window and `discwell rip` both say of a job: how it ended, what it went on
// without, what AccurateRip and the CUETools database say of a track. Each view makes its own words besides; these are
// the ones they must say alike. Every one goes through tr() as a whole sentence.

#include "ripper/app/JobReport.h"

#include <QCoreApplication>
#include <QString>

namespace ripper {

class RipWords {
    Q_DECLARE_TR_FUNCTIONS(RipWords)
public:
    // How the job ended, in one or two sentences ("Done: 12 tracks in “…”.", "Stopped: 2 of 8
    // tracks finished in MP3 and FLAC, nothing half-written kept.").
    static QString end(const JobReport& report);
    // A note after it ("No cover art: …").
    static QString note(const JobNote& note);
    // The end, then each note.
    static QString report(const JobReport& report);
    // A track's verdict in a few words: "Accurate (AccurateRip 14, CTDB 52)", "Accurate (CTDB 52 at
    // offset +30)" when only the CUETools database has it, "Accurate (confidence 12)" when that
    // database was not asked, "Not accurate" when neither agrees; "" while unknown.
    static QString verdict(const TrackVerdict& verdict);
    // A file that could not be finished ("“…” could not be written").
    static QString fileProblem(const FileProblem& problem);
    // A disc or image that could not be read, with the reading's words.
    static QString discUnreadable(const platform::Phrase& why);
};

} // namespace ripper
