#pragma once

#include "recorder/app/Schedule.h"

#include <QDialog>
#include <QLineEdit>
#include <QTime>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTreeWidget;

namespace recorder {

// A time of day typed whole: "08:15", "8:15", "9", "21.30". A click or the focus selects the time
// shown, so that what is typed replaces it (a time edit put the typed digits into the part the
// cursor was in: "08:15" typed after a click on the minutes became "21:15"); the arrow keys step
// it by five minutes. Something that is no time yet keeps the last good one.
class TimeField : public QLineEdit {
    Q_OBJECT
public:
    TimeField(QTime time, QWidget* parent);
    QTime time() const { return time_; }
    void setTime(QTime time);
    // "08:15" and its kin; none when the text is no time of day.
    static std::optional<QTime> parse(const QString& text);

signals:
    void timeChanged(QTime time);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QTime time_;
};

// The Schedule sheet of one station: its timers, and a timer to add (once on a date, or weekly
// on chosen days, from a start to an end time). OK hands back the timers as they stand, with the
// one the fields describe when they were changed and it was not added yet (what a person who sets
// the times and presses OK means); when that one is no timer, the sheet stays open and says why.
class ScheduleSheet : public QDialog {
    Q_OBJECT
public:
    ScheduleSheet(const QString& stationName, std::vector<ScheduleTimer> timers, QDateTime now, QWidget* parent);

    const std::vector<ScheduleTimer>& timers() const { return timers_; }
    // Adds the timer the fields describe; false (and the reason shown) when they describe none.
    bool addTimer();
    void removeChosen();
    void accept() override;

    QRadioButton* onceChoice() const { return once_; }
    QRadioButton* weeklyChoice() const { return weekly_; }
    QDateEdit* dateField() const { return date_; }
    QCheckBox* dayBox(int day) const { return days_[day]; } // 0 Monday ... 6 Sunday
    TimeField* startField() const { return start_; }
    TimeField* endField() const { return end_; }
    QListWidget* list() const { return list_; }
    QLabel* problem() const { return problem_; }
    QPushButton* addButton() const { return add_; }

private:
    void showTimers();
    void kindChanged();

    std::vector<ScheduleTimer> timers_;
    QListWidget* list_;
    QPushButton* remove_;
    QRadioButton* once_;
    QRadioButton* weekly_;
    QDateEdit* date_;
    QCheckBox* days_[7];
    TimeField* start_;
    TimeField* end_;
    QPushButton* add_;
    QLabel* problem_;
    bool fieldsChanged_ = false; // since the sheet opened or the last timer was added
};

// The Schedules window: every station's timers and when each next runs, with Edit and Remove.
class SchedulesWindow : public QDialog {
    Q_OBJECT
public:
    struct Row {
        std::string stationId;
        QString name;
        ScheduleTimer timer;
        int index; // the timer's place among its station's
    };
    // `edit` opens a station's Schedule sheet; `remove` takes a timer away.
    SchedulesWindow(QWidget* parent, std::function<void(const std::string& stationId)> edit,
                    std::function<void(const std::string& stationId, int index)> remove);

    void showRows(std::vector<Row> rows, const QDateTime& now);
    QTreeWidget* table() const { return table_; }
    QPushButton* editButton() const { return edit_; }
    QPushButton* removeButton() const { return remove_; }

private:
    const Row* chosen() const;

    std::vector<Row> rows_;
    QTreeWidget* table_;
    QLabel* empty_;
    QPushButton* edit_;
    QPushButton* remove_;
};

// When a timer runs next, as the windows say it: "recording until Mon 14 Dec 09:00", "Mon 14 Dec
// 06:00", "has run".
QString nextRunText(const ScheduleTimer& timer, const QDateTime& now);

} // namespace recorder
