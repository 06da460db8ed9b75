#pragma once

#include "recorder/app/Schedule.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QCheckBox;
class QDateEdit;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimeEdit;
class QTreeWidget;

namespace recorder {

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
    QTimeEdit* startField() const { return start_; }
    QTimeEdit* endField() const { return end_; }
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
    QTimeEdit* start_;
    QTimeEdit* end_;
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
