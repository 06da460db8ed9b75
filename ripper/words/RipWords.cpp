/*
 * Turns the outcome of a rip job into translated sentences. The functions are static and share no
 * state, so what they say depends on their argument and the loaded translation. report() joins
 * end() with one note() for each entry in the report; end() hands an unreadable disc to
 * discUnreadable(), and note() gets its file wording from fileProblem(). verdict() stands apart
 * and weighs the two databases' answers for a single track. Each switch has no default and is
 * followed by a fallback return.
 */
#include "ripper/words/RipWords.h"

#include "platform/app/Translations.h"

#include <QFileInfo>

namespace ripper {
namespace {

// fromStdString reads the bytes as UTF-8, so paths and names must be UTF-8 to show correctly.
QString text(const std::string& s) { return QString::fromStdString(s); }
QString text(const platform::Phrase& said) { return platform::say(said); }

// "A", "A and B", "A, B and C".
QString listed(const QStringList& items) {
    // Joining fewer than two items gives the item itself, or "" for an empty list, which also
    // keeps back() below from being called on an empty list.
    if (items.size() < 2)
        return items.join(QString());
    // For A, B and C, mid(0, 2) joins to "A, B" and back() adds "C". Both values go into one arg()
    // call, so a folder name that itself contains "%2" is not substituted again.
    return RipWords::tr("%1 and %2").arg(items.mid(0, items.size() - 1).join(RipWords::tr(", ")), items.back());
}

} // namespace

// The reading's own sentence (which names the drive or the image) after ours; not quoted again.
QString RipWords::discUnreadable(const platform::Phrase& why) {
    // The full stop is added only where the reading's words lack one, so that "Check that" starts
    // a new sentence. Empty words stay empty rather than becoming a lone full stop.
    QString said = text(why).trimmed();
    if (!said.isEmpty() && !said.endsWith('.'))
        said += '.';
    return tr("The disc could not be read: %1 Check that it is an audio CD.").arg(said);
}

QString RipWords::end(const JobReport& report) {
    switch (report.end) {
    case JobEnd::Done: {
        // With several folders each one gets its own count, taken from the pair in the report, and
        // listed() joins the parts. tr() fills in %n first, so arg() then sees only the folder's
        // place.
        if (report.folders.size() > 1) {
            QStringList each;
            for (const auto& [folder, files] : report.folders)
                each << tr("%n track(s) in \u201c%1\u201d", nullptr, files).arg(text(folder));
            return tr("Done: %1.").arg(listed(each));
        }
        // With one folder or none, the count comes from tracksFinished, not from the folder's
        // pair. An empty folder list falls back to albumFolder, since front() needs an element.
        const std::string folder = report.folders.empty() ? report.albumFolder : report.folders.front().first;
        return tr("Done: %n track(s) in \u201c%1\u201d.", nullptr, report.tracksFinished).arg(text(folder));
    }
    case JobEnd::Stopped: {
        // Formats are named only when there are at least two. The plural follows tracksTotal, the
        // %n of the sentence, while tracksFinished is a plain number: 2 finished of 8 gives "2 of
        // 8".
        if (report.formats.size() < 2)
            return tr("Stopped: %1 of %n track(s) finished, nothing half-written kept.", nullptr, report.tracksTotal)
                .arg(report.tracksFinished);
        QStringList formats;
        for (const AudioFormat format : report.formats)
            formats << text(formatLabel(format));
        return tr("Stopped: %1 of %n track(s) finished in %2, nothing half-written kept.", nullptr, report.tracksTotal)
            .arg(report.tracksFinished)
            .arg(listed(formats));
    }
    case JobEnd::StoppedReading:
        return tr("Stopped while reading the disc; nothing was made.");
    case JobEnd::StoppedLookingUp:
        return tr("Stopped while looking up the disc; nothing was made.");
    case JobEnd::StoppedBeforeEncoding:
        return tr("Stopped before encoding; nothing was made.");
    case JobEnd::NoSource:
        return tr("Choose a CD drive, a disc image or a folder of tracks first.");
    case JobEnd::NamesCollide:
        return tr("The file names would collide: %1").arg(text(report.detail));
    case JobEnd::NothingToRip:
        return tr("There is no track to rip in \u201c%1\u201d. Check that the disc is in the drive, or choose "
                  "another folder.")
            .arg(text(report.detail));
    case JobEnd::NotPlanned:
        return tr("The job could not start: %1").arg(text(report.detail));
    case JobEnd::DiscUnreadable:
        return discUnreadable(report.detail);
    case JobEnd::EncoderMissing:
        // MP3 has its own advice, naming lame; the other formats take the package to install from
        // formatPackage().
        if (report.format == AudioFormat::Mp3)
            return tr("The encoder \u201c%1\u201d could not be started. Reinstall Discwell, or check that lame is "
                      "installed.")
                .arg(text(report.detail));
        return tr("The %1 encoder \u201c%2\u201d could not be started. Install it with \u201csudo apt install "
                  "%3\u201d.")
            .arg(text(formatLabel(report.format)), text(report.detail), text(formatPackage(report.format)));
    case JobEnd::EncoderFailed:
        // The cast is there because tr() takes its plural count as an int, while size() is
        // unsigned and wider.
        return tr("The encoder failed on %n track(s); the others are kept.", nullptr,
                  static_cast<int>(report.failedTracks.size()));
    case JobEnd::ReadingBrokeOff:
        return tr("The disc could not be read to its end; the tracks read are kept.");
    case JobEnd::ImageNeedsWholeDisc:
        return tr("A disc image holds the whole disc: choose every track of a disc (or image) to make one.");
    case JobEnd::ImageNotWritten:
        // The sentence about kept files is added only when the job had another format besides the
        // one that failed.
        return report.formats.size() > 1
                   ? tr("The disc image could not be written: %1. The other formats' files are kept.")
                         .arg(text(report.detail))
                   : tr("The disc image could not be written: %1.").arg(text(report.detail));
    }
    // An end that matches no case gives an empty string. Without a default, a compiler that warns
    // about switches can point out an enumerator that was left out.
    return {};
}

QString RipWords::note(const JobNote& note) {
    using Kind = JobNote::Kind;
    switch (note.kind) {
    case Kind::TitlesFromDisc:
        // A detail, when there is one, replaces the statement that no service knows the disc.
        return note.detail.empty() ? tr("The titles are the disc's own (CD-Text): no service knows the disc.")
                                   : tr("The titles are the disc's own (CD-Text): %1").arg(text(note.detail));
    case Kind::MusicBrainzDoesNotKnow:
        return tr("MusicBrainz does not know this disc; you can add it at %1").arg(text(note.detail));
    case Kind::NoCover:
        return tr("No cover art: %1").arg(text(note.detail));
    case Kind::FilesNotFinished:
        // The count is of the problems besides the one named: with 2, the sentence names one file
        // and ends "(and 2 more)".
        return note.count > 0 ? tr("Some tags were not written: %1 (and %n more).", nullptr, note.count)
                                    .arg(fileProblem(note.file))
                              : tr("Some tags were not written: %1.").arg(fileProblem(note.file));
    // Here number is the track and count is how many times it was read.
    case Kind::ReadsDisagreed:
        return tr("Track %1 read differently each of %n time(s): it may hold errors.", nullptr, note.count)
            .arg(note.number);
    case Kind::DiscNotInAccurateRip:
        return tr("The disc is not in AccurateRip: the rip could not be verified.");
    case Kind::AccurateRipUnreadable:
        return tr("The rip could not be verified: %1").arg(text(note.detail));
    case Kind::AllAccurate:
        return tr("AccurateRip: all %n track(s) are accurate.", nullptr, note.count);
    // Here number is how many tracks failed and count is the total: 2 and 12 give "2 of 12". The
    // CTDB case below uses the fields the same way.
    case Kind::NotAllAccurate:
        return tr("AccurateRip: %1 of %n track(s) not accurate.", nullptr, note.count).arg(note.number);
    case Kind::DiscInNeitherDatabase:
        return tr("The disc is in neither AccurateRip nor the CUETools database: the rip could not be verified.");
    case Kind::CtdbUnreadable:
        return tr("The CUETools database could not be asked: %1").arg(text(note.detail));
    case Kind::CtdbAllAccurate:
        return tr("CTDB: all %n track(s) are accurate.", nullptr, note.count);
    case Kind::CtdbNotAllAccurate:
        return tr("CTDB: %1 of %n track(s) not accurate.", nullptr, note.count).arg(note.number);
    }
    return {};
}

QString RipWords::report(const JobReport& report) {
    QString said = end(report);
    // Notes keep the order they have in the report, each set off by one space.
    for (const auto& n : report.notes)
        said += " " + note(n);
    return said;
}

QString RipWords::verdict(const TrackVerdict& verdict) {
    using Kind = TrackVerdict::Kind;
    using Ctdb = TrackVerdict::Ctdb::Kind;
    // A match in the CUETools database settles the verdict first, so the track is called accurate
    // even where AccurateRip disagrees or has no entry.
    if (verdict.ctdb.kind == Ctdb::Accurate) {
        // A zero offset is left out; otherwise %+d writes the sign, so 30 shows as "+30" and -12
        // as "-12". With an AccurateRip confidence of 14 as well, the whole reads "Accurate
        // (AccurateRip 14, CTDB 52 at offset +30)".
        const QString ctdb = verdict.ctdb.offset == 0 ? tr("CTDB %1").arg(verdict.ctdb.confidence)
                                                      : tr("CTDB %1 at offset %2")
                                                            .arg(verdict.ctdb.confidence)
                                                            .arg(QString::asprintf("%+d", verdict.ctdb.offset));
        return verdict.kind == Kind::Accurate ? tr("Accurate (AccurateRip %1, %2)").arg(verdict.confidence).arg(ctdb)
                                              : tr("Accurate (%1)").arg(ctdb);
    }
    // From here on the CUETools database has not confirmed the track. Unknown counts as not asked,
    // and then the text gives a bare confidence without naming AccurateRip.
    const bool ctdbAsked = verdict.ctdb.kind != Ctdb::Unknown;
    switch (verdict.kind) {
    case Kind::Accurate:
        return ctdbAsked ? tr("Accurate (AccurateRip %1)").arg(verdict.confidence)
                         : tr("Accurate (confidence %1)").arg(verdict.confidence);
    case Kind::NotAccurate:
        return tr("Not accurate");
    case Kind::TrackNotInDatabase:
        // When AccurateRip has nothing to compare with, a mismatch in the other database decides;
        // the cases below apply the same rule.
        return verdict.ctdb.kind == Ctdb::NotAccurate ? tr("Not accurate") : tr("Not in AccurateRip");
    case Kind::DiscNotInDatabase:
        if (verdict.ctdb.kind == Ctdb::NotAccurate)
            return tr("Not accurate");
        // "Neither database" is said only when both report the disc missing. If the other was not
        // asked or gave another answer, only AccurateRip is named.
        return verdict.ctdb.kind == Ctdb::DiscNotInDatabase ? tr("Disc in neither database")
                                                            : tr("Disc not in AccurateRip");
    case Kind::DatabaseUnreadable:
        return verdict.ctdb.kind == Ctdb::NotAccurate ? tr("Not accurate") : tr("AccurateRip could not be read");
    case Kind::NotChecked:
        return tr("Not checked: the track could not be read");
    case Kind::Unknown:
        break;
    }
    // Without an AccurateRip result, a CUETools mismatch is still reported; anything else stays
    // empty.
    return verdict.ctdb.kind == Ctdb::NotAccurate ? tr("Not accurate") : QString();
}

// These are fragments without a closing full stop, because note() sets them inside its own
// sentence and ends it there.
QString RipWords::fileProblem(const FileProblem& problem) {
    using Kind = FileProblem::Kind;
    const QString path = text(problem.path);
    switch (problem.kind) {
    case Kind::NotReadable:
        // Here detail fills in the kind of file expected, while for TrackNotRead it is the reason.
        return tr("\u201c%1\u201d is not a %2 file that can be read").arg(path, text(problem.detail));
    case Kind::NotWritten:
        return tr("\u201c%1\u201d could not be written").arg(path);
    case Kind::CoverNotSaved:
        return tr("the cover could not be saved as \u201c%1\u201d").arg(path);
    case Kind::CueSheetNotWritten:
        return tr("the cue sheet could not be written as \u201c%1\u201d").arg(path);
    case Kind::LogNotWritten:
        return tr("the log could not be written as \u201c%1\u201d").arg(path);
    case Kind::PlaylistNotWritten:
        return tr("the playlist could not be written as \u201c%1\u201d").arg(path);
    case Kind::TrackNotRead:
        // Only the last part of the path is shown here, "01.flac" for "/music/01.flac"; the other
        // cases give the path in full.
        return tr("\u201c%1\u201d could not be read: %2").arg(QFileInfo(path).fileName(), text(problem.detail));
    }
    return {};
}

} // namespace ripper
