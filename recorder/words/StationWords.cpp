/*
 * Each function turns a typed value into a translated sentence and keeps no state, so they can be
 * called in any order. Most choose by a kind, return from the matching case and leave the
 * remaining values to the line after the switch. StationWords::problem is shared: state appends
 * its sentence to a reconnecting or error line, and it passes connection failures on to
 * unreachable. Where a failure is only the end of a longer sentence, reachPhrase supplies the
 * clause. Names and numbers are filled in after tr has looked up the sentence, so the lookup key
 * stays constant.
 */
#include "recorder/words/StationWords.h"

#include <QLocale>

#include <cmath>

namespace recorder {
namespace {

// Reads the bytes as UTF-8; invalid sequences become replacement characters rather than an error.
QString text(const std::string& s) { return QString::fromStdString(s); }

// Rounds to the nearest whole second, halves away from zero: 17.6 gives "18", 2.5 gives "3" and
// 0.4 gives "0".
QString seconds(double value) { return QString::number(std::lround(value)); }

// How a server could not be reached, as the end of a sentence about it.
QString reachPhrase(Reach reach) {
    // The clauses start in lower case and have no full stop, because callers put them after a
    // colon and close the sentence themselves. There is no default, so a compiler can warn when a
    // new Reach value is not handled.
    switch (reach) {
    case Reach::HostNotFound:
        return StationWords::tr("its server could not be found");
    case Reach::Refused:
        return StationWords::tr("its server refused the connection");
    case Reach::TimedOut:
        return StationWords::tr("its server did not answer in time");
    case Reach::Unreachable:
        return StationWords::tr("its server could not be reached");
    case Reach::Broken:
        return StationWords::tr("the connection broke");
    case Reach::Closed:
        return StationWords::tr("the server closed the connection");
    case Reach::Untrusted:
        return StationWords::tr("its server's certificate is not trusted");
    case Reach::Secure:
        return StationWords::tr("no secure connection could be made");
    case Reach::TooLarge:
        return StationWords::tr("its answer was too large");
    case Reach::Other:
        break;
    }
    return StationWords::tr("the transfer failed");
}

QString unreachable(const StationProblem& p) {
    const QString reason = text(p.detail);
    // The detail goes in as the reason in most cases. The subject is used only for certificate and
    // secure-connection failures, where the sentence has to name the host.
    switch (p.reach) {
    case Reach::HostNotFound:
        return StationWords::tr("The station's server could not be found (%1). Check the address and the network "
                                "connection.")
            .arg(reason);
    case Reach::TimedOut:
        return StationWords::tr("The station did not answer in time (%1). Check the network connection.").arg(reason);
    case Reach::Refused:
        return StationWords::tr("The station refused the connection (%1). It may be off the air; try again later.")
            .arg(reason);
    case Reach::Unreachable:
        return StationWords::tr("The station could not be reached (%1). Check the network connection.").arg(reason);
    case Reach::Broken:
        return StationWords::tr("The connection to the station broke (%1).").arg(reason);
    case Reach::Closed:
        return StationWords::tr("Station closed the connection");
    case Reach::Untrusted:
        // An empty detail on an untrusted certificate is read as a host name mismatch; any other
        // trust failure must bring its reason.
        if (reason.isEmpty())
            return StationWords::tr("The certificate of %1 was made out for another host name").arg(text(p.subject));
        return StationWords::tr("The certificate of %1 is not trusted: %2").arg(text(p.subject), reason);
    case Reach::Secure:
        return StationWords::tr("No secure connection to %1: %2").arg(text(p.subject), reason);
    case Reach::TooLarge:
    case Reach::Other:
        break;
    }
    // The brackets are left out along with an empty reason, so the sentence never shows "()".
    return reason.isEmpty() ? StationWords::tr("The connection to the station failed.")
                            : StationWords::tr("The connection to the station failed (%1).").arg(reason);
}

} // namespace

QString StationWords::problem(const StationProblem& p) {
    using Kind = StationProblem::Kind;
    // What the subject holds depends on the kind: a folder for FolderNotWritable, an address for
    // BadRedirect, a server for PlaylistUnreachable. Whoever fills in a StationProblem has to
    // follow the sentence of its kind.
    const QString subject = text(p.subject), reason = text(p.detail);
    switch (p.kind) {
    case Kind::Unreachable:
        return unreachable(p);
    case Kind::StationClosed:
        return tr("Station closed the connection");
    case Kind::ClosedBeforeHeaders:
        return tr("Station closed the connection before sending its headers");
    case Kind::Stalled:
        return tr("The station sent nothing for %1 s.").arg(seconds(p.seconds));
    case Kind::BadServerAddress:
        return tr("Bad server URL");
    case Kind::BadPlaylistAddress:
    case Kind::PlaylistUnusable:
        return tr("Bad playlist URL");
    case Kind::PlaylistUnreachable:
        return tr("The playlist's server %1 could not be reached securely: %2.").arg(subject, reachPhrase(p.reach));
    case Kind::HttpStatus:
        return tr("The station answered \u201c%1\u201d instead of sending audio.").arg(subject);
    case Kind::TooManyRedirects:
        // tr fills %n itself and uses the count to choose the plural form, which is why it needs
        // an int. With no translation loaded, 5 reads "more than 5 time(s)".
        return tr("Station redirects more than %n time(s)", nullptr, static_cast<int>(p.number));
    case Kind::BadRedirect:
        return tr("Station redirects to a bad address: %1").arg(subject);
    case Kind::HeaderTooLong:
        return tr("Station sends a response header that is too long");
    case Kind::NotAudio:
        return tr("This station sends %1, which Aircask cannot record yet").arg(subject);
    case Kind::HlsInPlaylist:
        return tr("The playlist is part of an HLS station; add the station's own .m3u8 address instead.");
    case Kind::HlsCodecs:
        return tr("This HLS station sends %1, which Aircask cannot record yet").arg(subject);
    case Kind::HlsFragmented:
        return tr("This HLS station sends fragmented MP4 segments, which Aircask cannot record yet");
    case Kind::HlsEncrypted:
        return tr("This HLS station's segments are encrypted; Aircask cannot record them");
    case Kind::HlsPlaylistFailed:
        return tr("The station's playlist could not be fetched: %1.").arg(reachPhrase(p.reach));
    case Kind::HlsPlaylistStatus:
        return tr("The station's playlist answered with HTTP status %1").arg(p.number);
    case Kind::HlsSegmentFailed:
        return tr("A segment of the station could not be fetched: %1.").arg(reachPhrase(p.reach));
    case Kind::NoSongTitles:
        return tr("Station does not send song titles");
    case Kind::BadMetadataInterval:
        return tr("Station sends an invalid metadata interval");
    case Kind::UnknownTitleForm:
        return tr("Station sends song titles in an unknown form");
    case Kind::DiskFull:
        return tr("The disk is full (%1). Free some space or choose another download folder.").arg(reason);
    case Kind::FileTooLarge:
        // The reason is %1 here and the subject %2, the reverse of the folder sentences below, so
        // the arguments are swapped too.
        return tr("The song file could not grow any larger (%1) in %2.").arg(reason, subject);
    case Kind::FolderNotWritable:
        return tr("Aircask cannot write to the folder %1 (%2). Choose another download folder.").arg(subject, reason);
    case Kind::FolderMissing:
        return tr("The download folder %1 cannot be used (%2). Choose another download folder.").arg(subject, reason);
    case Kind::FileNotWritten:
        return tr("A song file could not be written in %1 (%2).").arg(subject, reason);
    case Kind::OutOfMemory:
        return tr("Out of memory");
    case Kind::Internal:
        // Internal shares the general sentence below with any value the switch does not name.
        break;
    }
    return tr("Recording failed: %1").arg(reason);
}

QString StationWords::directoryProblem(const DirectoryProblem& p) {
    using Kind = DirectoryProblem::Kind;
    switch (p.kind) {
    case Kind::NoServers:
        return tr("The station directory could not be found. Is the computer online?");
    case Kind::Unreachable:
        // Every path of this inner switch returns, the default included, so control cannot run on
        // into HttpStatus.
        switch (p.reach) {
        case Reach::TimedOut:
            return tr("The station directory did not answer within %1 s.").arg(seconds(p.seconds));
        case Reach::HostNotFound:
            return tr("The station directory could not be found. Is the computer online?");
        case Reach::Refused:
        case Reach::Unreachable:
            return tr("The station directory could not be reached. Check the network connection.");
        case Reach::Untrusted:
        case Reach::Secure:
            return tr("The station directory could not be reached securely: %1.").arg(reachPhrase(p.reach));
        // Takes Broken, Closed, TooLarge and Other, whose clauses from reachPhrase say enough by
        // themselves.
        default:
            return tr("The station directory could not be asked: %1.").arg(reachPhrase(p.reach));
        }
    case Kind::HttpStatus:
        return tr("The station directory answered with the HTTP status %1.").arg(p.number);
    case Kind::Unreadable:
        return tr("The station directory's answer could not be read.");
    case Kind::Refused:
        return tr("The station directory answered \u201c%1\u201d.").arg(text(p.detail));
    case Kind::NoAddress:
        return tr("The station directory's answer named no address.");
    case Kind::NotAList:
        return tr("The station directory's answer is not a list of stations.");
    case Kind::NotAnId:
        return tr("\u201c%1\u201d is not a station directory id.").arg(text(p.detail));
    // None means there is no problem, and the caller gets an empty string.
    case Kind::None:
        break;
    }
    return {};
}

QString StationWords::notice(const StreamNotice& n) {
    // For missed segments the count is how many were lost: 3 segments of 17.6 s together read "3
    // segment(s) (about 18 s) left ...". tr has already filled %n, so arg only has %1 to replace.
    if (n.kind == StreamNotice::Kind::SegmentsMissed)
        return tr("%n segment(s) (about %1 s) left the station's playlist before they could be fetched", nullptr,
                  static_cast<int>(n.count))
            .arg(seconds(n.seconds));
    // Here the count is the number of the one segment that failed, not an amount. Every kind other
    // than SegmentsMissed ends up in this sentence.
    return tr("Segment %1 answered with HTTP status %2; its %3 s are missing")
        .arg(QString::number(n.count))
        .arg(n.status)
        .arg(seconds(n.seconds));
}

QString StationWords::skipReason(const SkipReason& reason) {
    switch (reason.kind) {
    case SkipReason::Kind::TooShort:
        // Shows the limit the song fell below, not the song's own length.
        return tr("shorter than %1 s").arg(reason.minimumSeconds);
    case SkipReason::Kind::TitleMatches:
        return tr("title matches \u201c%1\u201d").arg(text(reason.pattern));
    case SkipReason::Kind::Earlier:
        return tr("skipped earlier");
    case SkipReason::Kind::Kept:
        break;
    }
    return {};
}

QString StationWords::state(const Stream::Snapshot& snapshot) {
    switch (snapshot.state) {
    case Stream::Recording:
        // How the stream is kept matters only while it records: Wished reads as watching, Asked as
        // listening, and any other value as plain recording.
        return snapshot.keeping == Keeping::Wished  ? tr("Watching")
               : snapshot.keeping == Keeping::Asked ? tr("Listening")
                                                    : tr("Recording");
    case Stream::Connecting:
        return tr("Connecting");
    case Stream::Reconnecting:
        // The attempt is filled in first and the problem last. The other way round, a "%1" inside
        // the problem's text could be taken for a marker.
        if (snapshot.problem)
            return tr("Reconnecting (attempt %1): %2").arg(snapshot.reconnectAttempt).arg(problem(*snapshot.problem));
        return tr("Reconnecting (attempt %1)").arg(snapshot.reconnectAttempt);
    case Stream::Error:
        return tr("Error: %1").arg(snapshot.problem ? problem(*snapshot.problem) : tr("unknown"));
    // Any state not named above reads as stopped.
    default:
        return tr("Stopped");
    }
}

QString StationWords::songPart(const SongRecord& song) {
    // A song still being written is not called incomplete, even if its record already says so,
    // because it has not ended yet.
    if (!song.incomplete || song.current)
        return {};
    // The case with both faults has to be tested first, or one of the single tests below would
    // catch it and drop half of the message.
    if (song.first && song.cutShort)
        return tr("Incomplete: recorded from the middle and cut short");
    if (song.first)
        return tr("Incomplete: recorded from the middle");
    if (song.cutShort)
        return tr("Incomplete: cut short");
    return tr("Incomplete");
}

QString StationWords::songTitle(const std::string& fileName) {
    // Cuts at the last dot only, so "A.B.mp3" gives "A.B". A name without an extension must not
    // contain a dot, or its end is lost: "Mr. X" would give "Mr". Folders in a path are not
    // removed.
    const auto dot = fileName.rfind('.');
    return text(dot == std::string::npos ? fileName : fileName.substr(0, dot));
}

QString StationWords::recordedElsewhere(const Station& station, const RecordingLock::Holder& holder) {
    const QString program = holder.program.empty() ? tr("another Aircask") : QString::fromStdString(holder.program);
    // A pid of 0 or less counts as unknown and is left out of the sentence.
    if (holder.pid > 0)
        return tr("%1 is being recorded by %2 (pid %3)").arg(stationName(station), program).arg(holder.pid);
    return tr("%1 is being recorded by %2").arg(stationName(station), program);
}

QString StationWords::stationName(const Station& station) {
    const std::string name = station.shownName();
    return name.empty() ? tr("Station") : text(name);
}

QString StationWords::titleTiming(const Station& station) {
    using Mode = TitleOffsetChoice::Mode;
    // Tested before any offset is looked at, so an offset learned earlier has no effect on the
    // words while the mode is off.
    if (station.titleOffset.mode == Mode::Off)
        return tr("Off: the songs are cut at their titles.");
    const bool set = station.titleOffset.mode == Mode::Set;
    // An offset set by hand wins over a learned one. It always has a value, so the "not learned
    // yet" answer below can only come from the learning mode.
    const std::optional<double> offset = set ? std::optional(station.titleOffset.seconds) : station.learnedTitleOffset;
    if (!offset)
        return tr("Not learned yet: the songs are cut at their titles until it is.");
    // The size is rounded without its sign, and the sign then picks "before" or "after". An offset
    // of -2.5 reads "3 s after", while 0.4 and -0.4 both round to 0 and read "on time".
    const long whole = std::lround(std::abs(*offset));
    if (whole == 0)
        return set ? tr("Set by hand: titles arrive on time.") : tr("Titles arrive on time.");
    // A positive offset means that the title comes ahead of its song.
    if (*offset > 0)
        return set ? tr("Set by hand: titles arrive %1 s before the song starts.").arg(whole)
                   : tr("Titles arrive about %1 s before the song starts.").arg(whole);
    return set ? tr("Set by hand: titles arrive %1 s after the song starts.").arg(whole)
               : tr("Titles arrive about %1 s after the song starts.").arg(whole);
}

QString StationWords::playerProblem(PlayerProblem problem) {
    switch (problem) {
    case PlayerProblem::NoSoundServer:
        return tr("No sound: Aircask could not reach the desktop's sound server (PulseAudio or PipeWire).");
    case PlayerProblem::SoundFailed:
        return tr("The sound stopped: the desktop's sound server no longer takes Aircask's sound.");
    }
    // Reached only by a value outside the two named ones.
    return {};
}

QString StationWords::timer(const ScheduleTimer& timer) {
    const QLocale locale;
    // Seconds are shown only when they are not zero, and each end decides for itself, so a timer
    // can read 06:00–09:00:30.
    const auto time = [](const QTime& t) { return t.toString(t.second() ? "HH:mm:ss" : "HH:mm"); };
    const QString start = time(timer.start), end = time(timer.end);
    // An end at or before the start falls on the following day: 22:00 to 02:00 does, and so does
    // 06:00 to 06:00, which spans 24 hours. Each wording below exists twice, so that translators
    // get "(next day)" as part of a whole sentence.
    const bool nextDay = timer.end <= timer.start;
    if (timer.kind == ScheduleTimer::Kind::Once) {
        // The date pattern is itself translatable, so a language can reorder its parts, while the
        // locale supplies the day and month names.
        const QString date = locale.toString(timer.date, tr("ddd d MMM yyyy", "the format of a date"));
        return nextDay ? tr("Once on %1, %2\u2013%3 (next day)").arg(date, start, end)
                       : tr("Once on %1, %2\u2013%3").arg(date, start, end);
    }
    // Bit 0 of days is Monday and bit 6 is Sunday, so 0x7F has all seven set.
    if (timer.days == 0x7F)
        return nextDay ? tr("Daily, %1\u2013%2 (next day)").arg(start, end) : tr("Daily, %1\u2013%2").arg(start, end);
    // 0x1F is bits 0 to 4, Monday to Friday. The match is exact: with one day more or less the
    // timer is listed day by day.
    if (timer.days == 0x1F)
        return nextDay ? tr("Weekdays, %1\u2013%2 (next day)").arg(start, end)
                       : tr("Weekdays, %1\u2013%2").arg(start, end);
    // 0x60 is bits 5 and 6, Saturday and Sunday.
    if (timer.days == 0x60)
        return nextDay ? tr("Weekends, %1\u2013%2 (next day)").arg(start, end)
                       : tr("Weekends, %1\u2013%2").arg(start, end);
    QStringList names;
    // QLocale numbers the days from 1 for Monday, hence day + 1. A mask of 0x05 has bits 0 and 2
    // set and gives Monday and Wednesday, in week order.
    for (int day = 0; day < 7; ++day)
        if ((timer.days >> day) & 1)
            names << locale.dayName(day + 1, QLocale::ShortFormat);
    const QString days = names.join(tr(", "));
    return nextDay ? tr("Weekly on %1, %2\u2013%3 (next day)").arg(days, start, end)
                   : tr("Weekly on %1, %2\u2013%3").arg(days, start, end);
}

QString StationWords::recordability(const Recordability& verdict, bool brief) {
    // The format is read only for NotRecorded, so the other verdicts may leave it empty. The brief
    // forms are separate texts for translation, not shortened from the long ones.
    switch (verdict.why) {
    case Recordability::Why::Recorded:
        return brief ? tr("yes") : tr("Yes");
    case Recordability::Why::FormatUnknown:
        return brief ? tr("probably") : tr("Probably: its format is known only once it connects");
    case Recordability::Why::NotRecorded:
        return brief ? tr("no: %1").arg(text(verdict.format))
                     : tr("No: Aircask records MP3, AAC and Ogg stations, not %1").arg(text(verdict.format));
    case Recordability::Why::NotHttp:
        return brief ? tr("no: not http") : tr("No: its address is not an http or https address");
    }
    return {};
}

} // namespace recorder
