/*
 * Turns recording timers to and from text, works out the time spans they cover, and decides from
 * these when stations start and pause. A text is read into a day (a date or a mask of weekdays)
 * and two times; occurrenceOn joins them to one calendar day to give a span. The span questions
 * and look() build on that, taking the current time from the caller. The runner remembers between
 * looks which spans it has begun and until when its own starts hold, so the same object has to be
 * asked each time.
 */
#include "recorder/app/Schedule.h"

#include <QStringList>

#include <algorithm>

namespace recorder {
namespace {

// The position in this table is the bit number in ScheduleTimer::days, for reading and writing
// alike, so the order must stay.
const char* const dayNames[] = {"mon", "tue", "wed", "thu", "fri", "sat", "sun"};

std::optional<QTime> parseTime(const QString& text) {
    for (const char* format : {"HH:mm", "H:mm", "HH:mm:ss", "H:mm:ss"}) {
        const QTime time = QTime::fromString(text, format);
        if (time.isValid())
            return time;
    }
    return std::nullopt;
}

// Seconds are written when they are not zero, so a timer given as 20:00:30 keeps them when its
// text is read back.
QString timeText(const QTime& time) { return time.toString(time.second() ? "HH:mm:ss" : "HH:mm"); }

ScheduleTimer::Occurrence occurrenceOn(const ScheduleTimer& timer, const QDate& day) {
    const QDateTime start(day, timer.start);
    // A timer 23:00-01:00 on a Monday gives Monday 23:00 to Tuesday 01:00, since its end is not
    // after its start.
    const QDateTime end(timer.end > timer.start ? day : day.addDays(1), timer.end);
    return {start, end};
}

bool isOn(const ScheduleTimer& timer, const QDate& day) {
    if (timer.kind == ScheduleTimer::Kind::Once)
        return day == timer.date;
    // Qt counts Monday as 1, the mask from bit 0: a Wednesday is day 3, so bit 2 is tested.
    return (timer.days >> (day.dayOfWeek() - 1)) & 1;
}

} // namespace

std::optional<int> parseDays(const std::string& text) {
    const QString words = QString::fromStdString(text).toLower().trimmed();
    if (words == "daily" || words == "every day")
        return 0x7F;
    if (words == "weekdays")
        return 0x1F;
    if (words == "weekend" || words == "weekends")
        return 0x60;
    int days = 0;
    for (const QString& word : words.split(',', Qt::SkipEmptyParts)) {
        const auto* found = std::find_if(std::begin(dayNames), std::end(dayNames),
                                         [&](const char* name) { return word.trimmed() == name; });
        if (found == std::end(dayNames))
            return std::nullopt;
        days |= 1 << (found - std::begin(dayNames));
    }
    // Text with nothing but commas or blanks names no day and gives none, so a parsed weekly timer
    // has at least one day.
    return days ? std::optional<int>(days) : std::nullopt;
}

std::string ScheduleTimer::text() const {
    QString head;
    if (kind == Kind::Once) {
        head = "once " + date.toString(Qt::ISODate);
    } else {
        QStringList names;
        for (int day = 0; day < 7; ++day)
            if ((days >> day) & 1)
                names << dayNames[day];
        head = "weekly " + names.join(',');
    }
    return (head + " " + timeText(start) + "-" + timeText(end)).toStdString();
}

std::optional<ScheduleTimer> ScheduleTimer::parse(const std::string& text) {
    // Exactly three words are accepted, so a list of days must be written without blanks:
    // "mon,wed" is read, "mon, wed" is not.
    const QStringList words = QString::fromStdString(text).simplified().split(' ');
    if (words.size() != 3)
        return std::nullopt;
    ScheduleTimer timer;
    if (words[0] == "once") {
        timer.kind = Kind::Once;
        timer.date = QDate::fromString(words[1], Qt::ISODate);
        if (!timer.date.isValid())
            return std::nullopt;
    } else if (words[0] == "weekly") {
        timer.kind = Kind::Weekly;
        const auto days = parseDays(words[1].toStdString());
        if (!days)
            return std::nullopt;
        timer.days = *days;
    } else {
        return std::nullopt;
    }
    const QStringList times = words[2].split('-');
    if (times.size() != 2)
        return std::nullopt;
    const auto start = parseTime(times[0]);
    const auto end = parseTime(times[1]);
    // Equal times are refused, as occurrenceOn would stretch them to the same time on the next
    // day.
    if (!start || !end || *start == *end)
        return std::nullopt;
    timer.start = *start;
    timer.end = *end;
    return timer;
}

std::optional<ScheduleTimer::Occurrence> ScheduleTimer::occurrenceAt(const QDateTime& now) const {
    // An occurrence that began yesterday may still run past midnight.
    for (const QDate& day : {now.date().addDays(-1), now.date()})
        if (isOn(*this, day)) {
            const auto occurrence = occurrenceOn(*this, day);
            if (occurrence.start <= now && now < occurrence.end)
                return occurrence;
        }
    return std::nullopt;
}

std::optional<ScheduleTimer::Occurrence> ScheduleTimer::nextOccurrence(const QDateTime& now) const {
    if (kind == Kind::Once) {
        const auto occurrence = occurrenceOn(*this, date);
        return occurrence.end > now ? std::optional(occurrence) : std::nullopt;
    }
    // Offset -1 finds a span still running from yesterday; 7 is needed when today's has ended: on
    // Monday at 10:00, a timer "weekly mon 06:00-09:00" is next due at offset 7.
    for (int offset = -1; offset <= 7; ++offset) {
        const QDate day = now.date().addDays(offset);
        if (!isOn(*this, day))
            continue;
        const auto occurrence = occurrenceOn(*this, day);
        if (occurrence.end > now)
            return occurrence;
    }
    return std::nullopt;
}

std::vector<ScheduleTimer> parseTimers(const std::string& stored) {
    std::vector<ScheduleTimer> timers;
    for (const QString& part : QString::fromStdString(stored).split(';', Qt::SkipEmptyParts))
        if (const auto timer = ScheduleTimer::parse(part.trimmed().toStdString()))
            timers.push_back(*timer);
    return timers;
}

std::string timersText(const std::vector<ScheduleTimer>& timers) {
    std::string stored;
    for (const auto& timer : timers)
        stored += (stored.empty() ? "" : "; ") + timer.text();
    return stored;
}

ScheduleRunner::Decision ScheduleRunner::look(const std::vector<Timed>& stations,
                                              const std::set<std::string>& recording, const QDateTime& now) {
    Decision decision;
    for (const auto& [id, timers] : stations) {
        if (id.empty())
            continue;
        std::optional<QDateTime> holdsUntil;
        bool starts = false;
        for (const auto& timer : timers) {
            const auto occurrence = timer.occurrenceAt(now);
            if (!occurrence)
                continue;
            // Of overlapping spans the latest end counts: 20:00-22:00 and 21:00-23:00 hold the
            // station until 23:00.
            if (!holdsUntil || occurrence->end > *holdsUntil)
                holdsUntil = occurrence->end;
            // The insert succeeds once per station and start time, so later looks inside the same
            // span do not start the station again.
            starts |= begun_.insert({id, occurrence->start.toSecsSinceEpoch()}).second;
        }
        const auto started = endsAt_.find(id);
        if (starts && recording.count(id) && started == endsAt_.end())
            continue; // the user's own recording: the timer neither starts nor ends it
        if (starts) {
            decision.start.push_back(id);
            endsAt_[id] = *holdsUntil;
        } else if (started != endsAt_.end()) {
            if (holdsUntil) {
                started->second = std::max(started->second, *holdsUntil);
            } else if (now >= started->second) {
                decision.pause.push_back(id);
                endsAt_.erase(started);
            }
        }
    }
    return decision;
}

} // namespace recorder
