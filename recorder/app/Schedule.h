#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace recorder {

// A station's timer: once (a date) or weekly (days of the week), from a start to an end time of
// the computer's local time. An end at or before the start is on the next day.
struct ScheduleTimer {
    enum class Kind { Once, Weekly };
    Kind kind = Kind::Weekly;
    QDate date;   // Once
    int days = 0; // Weekly: bit 0 Monday ... bit 6 Sunday
    QTime start;
    QTime end;

    // The stored and command-line form: "once 2026-12-24 20:00-22:00", "weekly mon,wed 06:00-09:00".
    std::string text() const;
    static std::optional<ScheduleTimer> parse(const std::string& text);

    struct Occurrence {
        QDateTime start, end;
    };
    // The occurrence that holds `now` (start <= now < end), if any.
    std::optional<Occurrence> occurrenceAt(const QDateTime& now) const;
    // The first occurrence that ends after `now`: the one running, or the next.
    std::optional<Occurrence> nextOccurrence(const QDateTime& now) const;

    bool operator==(const ScheduleTimer&) const = default;
};

// A station's timers in their stored form, separated by "; ", and back (a part that is no timer
// is left out).
std::vector<ScheduleTimer> parseTimers(const std::string& stored);
std::string timersText(const std::vector<ScheduleTimer>& timers);

// "mon,wed" (or "weekdays", "weekend", "daily") as days of the week; none when a word is no day.
std::optional<int> parseDays(const std::string& text);

// Decides at each look which stations the timers start and which they pause. A station starts
// when a timer's occurrence holds the time of the look, once per occurrence (so a station the
// user paused during it stays paused), which also starts at once a timer missed while the program
// or the computer was off, as long as its end is still ahead. A station is paused at the end of
// the occurrence that started it, unless another holds it on; one the user started is never
// paused by a timer. Stations are known by their ids.
class ScheduleRunner {
public:
    // A station's id and its timers.
    struct Timed {
        std::string id;
        std::vector<ScheduleTimer> timers;
    };
    struct Decision {
        std::vector<std::string> start; // ids
        std::vector<std::string> pause;
    };
    // `recording`: the ids of the stations recording now.
    Decision look(const std::vector<Timed>& stations, const std::set<std::string>& recording, const QDateTime& now);

private:
    std::set<std::pair<std::string, qint64>> begun_; // station and occurrence start already started
    std::map<std::string, QDateTime> endsAt_;        // stations the timers started, until when
};

} // namespace recorder
