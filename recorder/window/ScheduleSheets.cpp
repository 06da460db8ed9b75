/*
 * Lets the user enter recording times for one station, and look over timers station by station in
 * a table. The sheet edits its own copy of the timers: adding and removing change that copy and
 * refill the list, whose rows match it by position. Its time fields keep the last valid time
 * beside the text, so a usable time can be read even in mid-typing. The table's window changes no
 * timer itself; it hands the chosen row's station and index to callbacks and shows the rows it is
 * given.
 */
#include "recorder/window/ScheduleSheets.h"

#include "recorder/words/StationWords.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTimeEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace recorder {

TimeField::TimeField(QTime time, QWidget* parent) : QLineEdit(parent) {
    // The validator is looser than parse(): each part is optional, so half-typed text such as
    // "14:" or "14:3" can stand in the field. Typing 14:30 sets 01:00 at "1", 14:00 at "14", and
    // 14:30 only with the last digit; in between, the previous time holds.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral(R"(^\s*([01]?\d|2[0-3])?(:|\.|h)?([0-5]\d?)?\s*$)")), this));
    setMaxLength(6);
    setFixedWidth(fontMetrics().horizontalAdvance("00:00") + 24);
    setTime(time);
    // textEdited fires only for the user's typing, so the setText() calls here and in setTime() do
    // not come back through the parser.
    connect(this, &QLineEdit::textEdited, this, [this] {
        if (const auto typed = parse(text()); typed && *typed != time_) {
            time_ = *typed;
            emit timeChanged(time_);
        }
    });
    // What was typed reads as the time it stands for once the field is left.
    connect(this, &QLineEdit::editingFinished, this, [this] { setText(time_.toString("HH:mm")); });
}

// Seconds are dropped, so the stored time matches the text. The signal goes out last, when both
// already hold the new time.
void TimeField::setTime(QTime time) {
    const bool changed = time != time_;
    time_ = QTime(time.hour(), time.minute());
    setText(time_.toString("HH:mm"));
    if (changed)
        emit timeChanged(time_);
}

// Takes an hour alone, or an hour and two-digit minutes after a colon, point or h: "9" gives 09:00
// and "14h30" gives 14:30, while "24:00" and "14:3" give nothing.
std::optional<QTime> TimeField::parse(const QString& text) {
    static const QRegularExpression form(QStringLiteral(R"(^\s*([01]?\d|2[0-3])(?:[:.h]([0-5]\d))?\s*$)"));
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    return QTime(match.captured(1).toInt(), match.captured(2).isEmpty() ? 0 : match.captured(2).toInt());
}

void TimeField::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Put off until the current event is done, because the mouse press that gives the focus would
    // then place the cursor and undo the selection.
    QTimer::singleShot(0, this, [this] { selectAll(); });
}

void TimeField::mouseReleaseEvent(QMouseEvent* event) {
    QLineEdit::mouseReleaseEvent(event);
    if (!hasSelectedText())
        selectAll(); // a click selects the time: what is typed replaces it
}

void TimeField::keyPressEvent(QKeyEvent* event) {
    // The arrow keys step the time by five minutes, as a spin box would.
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down) {
        // QTime::addSecs() wraps at midnight: Up at 23:58 gives 00:03, and Down at 00:00 gives
        // 23:55. Setting the text drops the selection, so it is made again.
        setTime(time_.addSecs(event->key() == Qt::Key_Up ? 300 : -300));
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// An occurrence that has begun by `now` is told by its end, one still ahead by its start. The
// texts go through ScheduleSheet::tr() because a free function has no translation context of its
// own.
QString nextRunText(const ScheduleTimer& timer, const QDateTime& now) {
    const QLocale locale;
    const auto next = timer.nextOccurrence(now);
    if (!next)
        return ScheduleSheet::tr("has run");
    if (next->start <= now)
        return ScheduleSheet::tr("recording until %1")
            .arg(locale.toString(next->end, ScheduleSheet::tr("ddd d MMM HH:mm", "the format of a date and time")));
    return locale.toString(next->start, ScheduleSheet::tr("ddd d MMM HH:mm", "the format of a date and time"));
}

ScheduleSheet::ScheduleSheet(const QString& stationName, std::vector<ScheduleTimer> timers, QDateTime now,
                             QWidget* parent)
    : QDialog(parent), timers_(std::move(timers)) {
    setObjectName("scheduleSheet");
    setWindowTitle(tr("Schedule for “%1”").arg(stationName));
    auto* layout = new QVBoxLayout(this);
    auto* intro = new QLabel(tr("Aircask records “%1” at these times while its window is open, or while "
                                "“aircask run-schedules” runs. A time missed while the computer was off "
                                "is recorded at once if its end is still ahead.")
                                 .arg(stationName),
                             this);
    intro->setWordWrap(true);
    layout->addWidget(intro);

    list_ = new QListWidget(this);
    list_->setObjectName("timers");
    list_->setMinimumHeight(90);
    layout->addWidget(list_);
    remove_ = new QPushButton(tr("Remove Timer"), this);
    remove_->setObjectName("removeTimer");
    // Otherwise Enter pressed in a field could trigger this button instead of OK.
    remove_->setAutoDefault(false);
    auto* removeRow = new QHBoxLayout;
    removeRow->addStretch();
    removeRow->addWidget(remove_);
    layout->addLayout(removeRow);

    auto* form = new QFormLayout;
    once_ = new QRadioButton(tr("Once on"), this);
    weekly_ = new QRadioButton(tr("Weekly on"), this);
    auto* kinds = new QButtonGroup(this);
    kinds->addButton(once_);
    kinds->addButton(weekly_);
    weekly_->setChecked(true);
    date_ = new QDateEdit(now.date(), this);
    date_->setObjectName("timerDate");
    date_->setCalendarPopup(true);
    date_->setDisplayFormat(tr("ddd d MMM yyyy", "the format of a date"));
    auto* onceRow = new QHBoxLayout;
    onceRow->addWidget(date_);
    onceRow->addStretch();
    form->addRow(once_, onceRow);
    auto* dayRow = new QHBoxLayout;
    const QLocale locale;
    for (int day = 0; day < 7; ++day) {
        // QLocale numbers the days from 1 for Monday, so box 0 is Monday; addTimer() uses the same
        // index as a bit number.
        days_[day] = new QCheckBox(locale.dayName(day + 1, QLocale::ShortFormat), this);
        days_[day]->setObjectName(QString("day%1").arg(day));
        dayRow->addWidget(days_[day]);
    }
    days_[now.date().dayOfWeek() - 1]->setChecked(true);
    form->addRow(weekly_, dayRow);
    // The next full hour, for an hour: opened at 14:37, the fields show 15:00 to 16:00.
    start_ = new TimeField(QTime(now.time().hour(), 0).addSecs(3600), this);
    start_->setObjectName("timerStart");
    end_ = new TimeField(start_->time().addSecs(3600), this);
    end_->setObjectName("timerEnd");
    auto* timeRow = new QHBoxLayout;
    timeRow->addWidget(start_);
    timeRow->addWidget(new QLabel(tr("to"), this));
    timeRow->addWidget(end_);
    timeRow->addStretch();
    form->addRow(tr("From:"), timeRow);
    layout->addLayout(form);
    add_ = new QPushButton(tr("Add Timer"), this);
    add_->setObjectName("addTimer");
    add_->setAutoDefault(false);
    problem_ = new QLabel(this);
    problem_->setObjectName("timerProblem");
    problem_->setWordWrap(true);
    auto* addRow = new QHBoxLayout;
    addRow->addWidget(problem_, 1);
    addRow->addWidget(add_);
    layout->addLayout(addRow);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(add_, &QPushButton::clicked, this, [this] { addTimer(); });
    connect(remove_, &QPushButton::clicked, this, [this] { removeChosen(); });
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) { remove_->setEnabled(row >= 0); });
    connect(once_, &QRadioButton::toggled, this, [this] { kindChanged(); });
    setMinimumWidth(560);
    kindChanged();
    showTimers();
    // Connected after the defaults are in place, so that they do not count as changes: OK on an
    // untouched sheet adds no timer.
    const auto changed = [this] { fieldsChanged_ = true; };
    connect(once_, &QRadioButton::toggled, this, changed);
    connect(date_, &QDateEdit::dateChanged, this, changed);
    for (auto* box : days_)
        connect(box, &QCheckBox::toggled, this, changed);
    connect(start_, &TimeField::timeChanged, this, changed);
    connect(end_, &TimeField::timeChanged, this, changed);
}

// A timer described but not yet added is added on OK. If it is refused, the sheet stays open with
// the problem shown, so the entry is not lost unnoticed.
void ScheduleSheet::accept() {
    if (fieldsChanged_ && !addTimer())
        return;
    QDialog::accept();
}

void ScheduleSheet::kindChanged() {
    date_->setEnabled(once_->isChecked());
    for (auto* box : days_)
        box->setEnabled(weekly_->isChecked());
}

void ScheduleSheet::showTimers() {
    list_->clear();
    for (const auto& timer : timers_)
        list_->addItem(StationWords::timer(timer));
    // The hint takes row 0 of an otherwise empty list, where no timer stands; disabling the list
    // keeps it from being chosen.
    if (timers_.empty())
        list_->addItem(tr("No timer yet: describe one below and choose Add Timer."));
    list_->setEnabled(!timers_.empty());
    remove_->setEnabled(false);
}

bool ScheduleSheet::addTimer() {
    ScheduleTimer timer;
    timer.kind = once_->isChecked() ? ScheduleTimer::Kind::Once : ScheduleTimer::Kind::Weekly;
    timer.date = date_->date();
    // One bit for a day, Monday lowest: Monday and Wednesday give 1 + 4 = 5.
    for (int day = 0; day < 7; ++day)
        if (days_[day]->isChecked())
            timer.days |= 1 << day;
    timer.start = QTime(start_->time().hour(), start_->time().minute());
    timer.end = QTime(end_->time().hour(), end_->time().minute());
    if (timer.kind == ScheduleTimer::Kind::Weekly && timer.days == 0) {
        problem_->setText(tr("Choose at least one day."));
        return false;
    }
    // Only equal times are refused; an end earlier than the start, such as 23:00 to 01:00, is
    // accepted.
    if (timer.start == timer.end) {
        problem_->setText(tr("The end must differ from the start."));
        return false;
    }
    problem_->clear();
    // Cleared only once the entry has passed, so a refused one is checked again on OK and an added
    // one is not added twice.
    fieldsChanged_ = false;
    timers_.push_back(timer);
    showTimers();
    return true;
}

void ScheduleSheet::removeChosen() {
    const int row = list_->currentRow();
    if (row < 0 || row >= static_cast<int>(timers_.size()))
        return;
    timers_.erase(timers_.begin() + row);
    showTimers();
}

SchedulesWindow::SchedulesWindow(QWidget* parent, std::function<void(const std::string&)> edit,
                                 std::function<void(const std::string&, int)> remove)
    : QDialog(parent) {
    setObjectName("schedulesWindow");
    setWindowTitle(tr("Schedules"));
    auto* layout = new QVBoxLayout(this);
    table_ = new QTreeWidget(this);
    table_->setObjectName("schedules");
    table_->setRootIsDecorated(false);
    table_->setHeaderLabels({tr("Station"), tr("Timer"), tr("Next")});
    table_->setColumnWidth(0, 200);
    table_->setColumnWidth(1, 320);
    table_->setMinimumSize(720, 220);
    layout->addWidget(table_, 1);
    empty_ = new QLabel(
        tr("No station has a timer. Select a station and choose Schedule... to record it at set times."), this);
    empty_->setWordWrap(true);
    layout->addWidget(empty_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    edit_ = buttons->addButton(tr("Edit..."), QDialogButtonBox::ActionRole);
    edit_->setObjectName("editSchedule");
    remove_ = buttons->addButton(tr("Remove"), QDialogButtonBox::ActionRole);
    remove_->setObjectName("removeSchedule");
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(edit_, &QPushButton::clicked, this, [this, edit] {
        if (const Row* row = chosen())
            edit(row->stationId);
    });
    connect(remove_, &QPushButton::clicked, this, [this, remove] {
        if (const Row* row = chosen())
            remove(row->stationId, row->index);
    });
    connect(table_, &QTreeWidget::currentItemChanged, this, [this] {
        edit_->setEnabled(chosen() != nullptr);
        remove_->setEnabled(chosen() != nullptr);
    });
}

// Rows are matched to the table by position, which holds while the table is flat and unsorted. The
// pointer goes into rows_, so it is good only until showRows() replaces them.
const SchedulesWindow::Row* SchedulesWindow::chosen() const {
    const int row = table_->currentIndex().row();
    return row >= 0 && row < static_cast<int>(rows_.size()) ? &rows_[static_cast<std::size_t>(row)] : nullptr;
}

// The Next texts are worked out for `now` and stay until the next call. The items belong to the
// table, which deletes them in clear(). Both buttons wait for a new choice, since the old one may
// have been a row that is gone.
void SchedulesWindow::showRows(std::vector<Row> rows, const QDateTime& now) {
    rows_ = std::move(rows);
    table_->clear();
    for (const auto& row : rows_)
        new QTreeWidgetItem(table_, {row.name, StationWords::timer(row.timer), nextRunText(row.timer, now)});
    empty_->setVisible(rows_.empty());
    edit_->setEnabled(false);
    remove_->setEnabled(false);
}

} // namespace recorder
