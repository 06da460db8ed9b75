/*
 * Checks timers in three steps: as text that is parsed and written back, as occurrences around a
 * given moment, and as the start and pause decisions a ScheduleRunner makes from them. The current
 * time is handed in as an argument, so a whole week passes without waiting. A runner remembers
 * what it has started, so the looks within one test build on each other and their order matters. A
 * test that needs a clean memory makes a new runner.
 */
#include "recorder/app/Schedule.h"
#include "recorder/words/StationWords.h"

#include <gtest/gtest.h>

namespace recorder {
namespace {

// The text must fit the pattern exactly: Qt answers a mismatch with an invalid date-time, not an
// error, and nothing here checks for it.
QDateTime at(const char* text) { return QDateTime::fromString(text, "yyyy-MM-dd HH:mm"); }

// Uses EXPECT_TRUE because ASSERT_TRUE returns without a value and cannot stand in a function that
// returns one. After a failed parse the test goes on with a default timer.
ScheduleTimer timer(const std::string& text) {
    const auto parsed = ScheduleTimer::parse(text);
    EXPECT_TRUE(parsed) << text;
    return parsed.value_or(ScheduleTimer{});
}

ScheduleRunner::Timed station(const std::string& id, const std::string& schedule) {
    return {id, parseTimers(schedule)};
}

std::vector<std::string> ids(const std::vector<std::string>& stations) { return stations; }

TEST(ScheduleTest, TimersReadAndWriteTheirStoredFormAndRefuseNonsense) {
    const struct {
        const char* text;
        const char* stored;      // "" when refused
        const char* description; // as the window says it
    } cases[] = {
        {"weekly mon,wed,fri 06:00-09:00", "weekly mon,wed,fri 06:00-09:00", "Weekly on Mon, Wed, Fri, 06:00–09:00"},
        {"weekly weekdays 6:30-7:00", "weekly mon,tue,wed,thu,fri 06:30-07:00", "Weekdays, 06:30–07:00"},
        {"weekly daily 23:00-01:00", "weekly mon,tue,wed,thu,fri,sat,sun 23:00-01:00", "Daily, 23:00–01:00 (next day)"},
        {"once 2026-12-24 20:00-22:00:30", "once 2026-12-24 20:00-22:00:30", "Once on Thu 24 Dec 2026, 20:00–22:00:30"},
        {"  weekly   sat  10:00-11:00 ", "weekly sat 10:00-11:00", "Weekly on Sat, 10:00–11:00"},
        {"weekly funday 10:00-11:00", "", ""},
        {"once 2026-02-30 10:00-11:00", "", ""},
        {"once 2026-12-24 25:00-26:00", "", ""},
        {"once 2026-12-24 10:00-10:00", "", ""},
        {"daily 10:00-11:00", "", ""},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        const auto parsed = ScheduleTimer::parse(c.text);
        // Nothing was parsed in a refused case, so the loop must move on before the lines below
        // dereference the result.
        if (!*c.stored) {
            EXPECT_FALSE(parsed) << c.text;
            continue;
        }
        ASSERT_TRUE(parsed) << c.text;
        EXPECT_EQ(parsed->text(), c.stored);
        EXPECT_EQ(StationWords::timer(*parsed).toStdString(), c.description);
        // Compares two optionals, so a stored form that cannot be read back fails here as well.
        EXPECT_EQ(ScheduleTimer::parse(parsed->text()), parsed) << "the stored form reads back the same";
    }
    // Kept with the station as one text; a timer that cannot be read is left out.
    const auto timers = parseTimers("weekly sat 10:00-11:00; nonsense; once 2026-12-24 20:00-22:00");
    ASSERT_EQ(timers.size(), 2u);
    EXPECT_EQ(timersText(timers), "weekly sat 10:00-11:00; once 2026-12-24 20:00-22:00");
    EXPECT_EQ(timersText({}), "");
}

TEST(ScheduleTest, OccurrencesHoldTheirTimesAndCrossMidnight) {
    // The end is earlier than the start, so it falls on the next day. The start belongs to the
    // occurrence and the end does not: 23:00 is in, 01:00 is out.
    const auto night = timer("weekly fri 23:00-01:00"); // 2026-12-11 is a Friday
    EXPECT_TRUE(night.occurrenceAt(at("2026-12-11 23:00")));
    // 00:59 on Saturday still belongs to the occurrence that began on Friday, so looking only at
    // timers of the current day would miss it.
    EXPECT_TRUE(night.occurrenceAt(at("2026-12-12 00:59")));
    EXPECT_FALSE(night.occurrenceAt(at("2026-12-12 01:00")));
    EXPECT_FALSE(night.occurrenceAt(at("2026-12-11 22:59")));
    EXPECT_FALSE(night.occurrenceAt(at("2026-12-12 23:30"))) << "Saturday is not a Friday";
    // Friday's run ended at 01:00 on the 12th, so from noon that day the next one is a week on,
    // the 18th.
    EXPECT_EQ(night.nextOccurrence(at("2026-12-12 12:00"))->start, at("2026-12-18 23:00"));
    EXPECT_EQ(night.nextOccurrence(at("2026-12-12 00:30"))->start, at("2026-12-11 23:00")) << "the running one";

    const auto once = timer("once 2026-12-24 20:00-22:00");
    EXPECT_EQ(once.nextOccurrence(at("2026-12-01 00:00"))->end, at("2026-12-24 22:00"));
    EXPECT_FALSE(once.nextOccurrence(at("2026-12-24 22:00"))) << "a timer that has run has no next time";
}

TEST(ScheduleTest, AWeeklyTimerStartsAndPausesItsStationAtItsTimes) {
    ScheduleRunner runner;
    const std::vector stations = {station("morning", "weekly mon,wed 06:00-09:00"), station("other", "")};
    // Monday 14 December 2026.
    EXPECT_TRUE(runner.look(stations, {}, at("2026-12-14 05:59")).start.empty());
    // The second argument names the stations recording at that moment; the runner learns of a
    // user's start or pause only by comparing it with what it remembers.
    auto decision = runner.look(stations, {}, at("2026-12-14 06:00"));
    EXPECT_EQ(ids(decision.start), std::vector<std::string>{"morning"});
    EXPECT_TRUE(runner.look(stations, {"morning"}, at("2026-12-14 07:00")).start.empty()) << "started once";
    decision = runner.look(stations, {"morning"}, at("2026-12-14 09:00"));
    EXPECT_TRUE(decision.start.empty());
    EXPECT_EQ(ids(decision.pause), std::vector<std::string>{"morning"});
    EXPECT_TRUE(runner.look(stations, {}, at("2026-12-15 06:30")).start.empty()) << "Tuesday has no timer";
    // 16 December is a Wednesday: having started Monday's occurrence does not keep the same runner
    // from starting this one.
    EXPECT_EQ(ids(runner.look(stations, {}, at("2026-12-16 06:00")).start), std::vector<std::string>{"morning"});
}

TEST(ScheduleTest, ATimerMissedWhileClosedStartsAtOnceIfItsEndIsAhead) {
    const std::vector stations = {station("late", "once 2026-12-14 20:00-22:00")};
    // A new runner has no memory, as after a program start. At 21:30 half an hour of 20:00-22:00
    // is left, so it starts; at 22:00 nothing is left.
    ScheduleRunner opened;
    EXPECT_EQ(ids(opened.look(stations, {}, at("2026-12-14 21:30")).start), std::vector<std::string>{"late"});
    ScheduleRunner tooLate;
    EXPECT_TRUE(tooLate.look(stations, {}, at("2026-12-14 22:00")).start.empty());
}

TEST(ScheduleTest, TheUsersOwnChoicesWin) {
    const std::vector stations = {station("s", "weekly daily 10:00-11:00; weekly daily 10:30-12:00")};
    // Paused by the user during a timer: not started again within it.
    ScheduleRunner runner;
    EXPECT_EQ(runner.look(stations, {}, at("2026-12-14 10:00")).start.size(), 1u);
    // The station was started at 10:00 and is not recording at 10:10, which counts as the user's
    // pause.
    EXPECT_TRUE(runner.look(stations, {}, at("2026-12-14 10:10")).start.empty());
    // An overlapping timer holds the recording on until its own end.
    EXPECT_EQ(runner.look(stations, {"s"}, at("2026-12-14 10:30")).start.size(), 1u); // its own occurrence begins
    // The 10:00-11:00 timer ends here, but 10:30-12:00 still covers the moment, so the pause waits
    // until 12:00.
    EXPECT_TRUE(runner.look(stations, {"s"}, at("2026-12-14 11:00")).pause.empty());
    EXPECT_EQ(runner.look(stations, {"s"}, at("2026-12-14 12:00")).pause.size(), 1u);
    // Recording already when the timer begins: the user's recording, which the timer does not end.
    ScheduleRunner another;
    EXPECT_TRUE(another.look(stations, {"s"}, at("2026-12-15 10:00")).start.empty());
    // Both timers are over at 12:00, yet no pause comes because this runner did not start the
    // recording.
    EXPECT_TRUE(another.look(stations, {"s"}, at("2026-12-15 12:00")).pause.empty());
}

} // namespace
} // namespace recorder
