// The window's Preferences: the cut's search window, the song tags and the skip rules.
#include "recorder/window/Controller.h"

#include "platform/ui/MainWindow.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace recorder {
namespace {

// A number box that takes any number typed, so that one outside its range is refused with the
// range shown instead of being cut short while it is typed (a box of 0 to 30 would keep "12" of
// "120"). The box keeps its last good value; `refused` is the number that was not taken.
template <typename Box> class NumberBox : public Box {
public:
    explicit NumberBox(QWidget* parent) : Box(parent) {
        this->setKeyboardTracking(false); // the value changes once the number is whole
        QObject::connect(this->lineEdit(), &QLineEdit::textEdited, this, [this] { refused_.clear(); });
    }
    // Looks at what is typed: "" when it is a number in range (then the value) or no number, else
    // that number (since it was typed).
    QString check() {
        bool number = false;
        const double typed = this->locale().toDouble(this->cleanText(), &number);
        if (number && (typed < this->minimum() || typed > this->maximum()))
            refused_ = this->cleanText();
        else
            this->interpretText(); // a number in range typed: it is the value now
        return refused_;
    }
    QString refused() const { return refused_; }

protected:
    QValidator::State validate(QString& text, int& pos) const override {
        const QValidator::State state = Box::validate(text, pos);
        if (state != QValidator::Invalid)
            return state;
        QString bare = text;
        if (bare.endsWith(this->suffix()))
            bare.chop(this->suffix().size());
        bool number = false;
        this->locale().toDouble(bare.trimmed(), &number);
        return number ? QValidator::Intermediate : QValidator::Invalid;
    }
    void showEvent(QShowEvent* event) override {
        refused_.clear(); // a new showing of its window starts afresh
        Box::showEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override {
        check(); // before the box goes back to its last good value
        Box::focusOutEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override {
        // Enter takes the number and then presses the dialog's OK: a number out of range is
        // noted first, or the box would go back to its last good value and OK would take that.
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
            check();
        Box::keyPressEvent(event);
    }

private:
    QString refused_;
};

// The patterns typed in the preferences, one from another by ";".
QStringList splitPatterns(const QString& text) {
    QStringList patterns;
    for (const QString& piece : text.split(';'))
        if (!piece.trimmed().isEmpty())
            patterns << piece.trimmed();
    return patterns;
}

} // namespace

void Controller::preferences() {
    if (!preferencesPanel_) {
        preferencesPanel_ = new QDialog(window_);
        preferencesPanel_->setWindowTitle(tr("Aircask Preferences"));
        auto* layout = new QVBoxLayout(preferencesPanel_);
        auto* explanation =
            new QLabel(tr("Songs are cut at the quietest moment near each title change. Stations send titles "
                          "a few seconds before or after the music changes, so Aircask looks this far around "
                          "each one. Files are written that much later. Takes effect when a station next starts."),
                       preferencesPanel_);
        explanation->setWordWrap(true);
        layout->addWidget(explanation);
        auto* form = new QFormLayout;
        const auto secondsBox = [this](const char* name) {
            auto* box = new NumberBox<QDoubleSpinBox>(preferencesPanel_);
            box->setObjectName(name);
            box->setRange(0, Stream::maxCutWindow);
            box->setDecimals(1);
            box->setSingleStep(0.5);
            box->setSuffix(tr(" s"));
            return box;
        };
        auto* before = secondsBox("cutWindowBefore");
        auto* after = secondsBox("cutWindowAfter");
        form->addRow(tr("Look before the title change:"), before);
        form->addRow(tr("Look after the title change:"), after);
        auto* tags = new QCheckBox(tr("Tag each song with its title, artist, station and date"), preferencesPanel_);
        tags->setObjectName("writeSongTags");
        form->addRow(tags);
        // Adverts and jingles: set apart in the station's "skipped" folder, never deleted.
        auto* skipping = form;
        auto* minimum = new NumberBox<QSpinBox>(preferencesPanel_);
        minimum->setObjectName("minimumSongSeconds");
        minimum->setRange(0, 600);
        minimum->setSuffix(tr(" s"));
        minimum->setSpecialValueText(tr("Keep every song"));
        skipping->addRow(tr("Skip songs shorter than:"), minimum);
        auto* patterns = new QLineEdit(preferencesPanel_);
        patterns->setObjectName("skippedTitles");
        patterns->setPlaceholderText(tr("for example %1").arg(QString::fromStdString(suggestedSkipPatterns[0])));
        patterns->setMinimumWidth(patterns->fontMetrics().horizontalAdvance(patterns->placeholderText()) * 2);
        auto* suggest = new QPushButton(tr("Add Common Markers"), preferencesPanel_);
        suggest->setObjectName("suggestSkippedTitles");
        auto* patternRow = new QHBoxLayout;
        patternRow->addWidget(patterns, 1);
        patternRow->addWidget(suggest);
        skipping->addRow(tr("Skip titles matching:"), patternRow);
        layout->addLayout(form);
        auto* skipExplanation =
            new QLabel(tr("Patterns are separated by \";\"; * stands for any text, ? for one character. Skipped "
                          "songs go into the station's \"skipped\" folder."),
                       preferencesPanel_);
        skipExplanation->setWordWrap(true);
        layout->addWidget(skipExplanation);
        connect(suggest, &QPushButton::clicked, preferencesPanel_, [patterns] {
            QStringList list = splitPatterns(patterns->text());
            for (const auto& marker : suggestedSkipPatterns)
                if (!list.contains(QString::fromStdString(marker)))
                    list << QString::fromStdString(marker);
            patterns->setText(list.join("; "));
        });
        // A number out of its box's range is refused here, with the range, and OK waits for a good one.
        auto* rangeProblem = new QLabel(preferencesPanel_);
        rangeProblem->setObjectName("rangeProblem");
        rangeProblem->setWordWrap(true);
        rangeProblem->setStyleSheet("color: #b00020");
        rangeProblem->hide();
        layout->addWidget(rangeProblem);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, preferencesPanel_);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, preferencesPanel_, [this, before, after, minimum, rangeProblem] {
            const auto refuse = [&](QAbstractSpinBox* box, const QString& typed, const QString& range) {
                rangeProblem->setText(tr("\u201c%1\u201d is out of range: type %2.").arg(typed, range));
                rangeProblem->show();
                box->setFocus();
                box->selectAll();
            };
            const QString window = tr("%1 to %2 seconds").arg(0).arg(Stream::maxCutWindow);
            if (const QString typed = before->check(); !typed.isEmpty())
                return refuse(before, typed, window);
            if (const QString typed = after->check(); !typed.isEmpty())
                return refuse(after, typed, window);
            if (const QString typed = minimum->check(); !typed.isEmpty())
                return refuse(minimum, typed, tr("%1 to %2 seconds").arg(minimum->minimum()).arg(minimum->maximum()));
            rangeProblem->hide();
            preferencesPanel_->accept();
        });
        connect(buttons, &QDialogButtonBox::rejected, preferencesPanel_, &QDialog::reject);
        connect(preferencesPanel_, &QDialog::accepted, this, [this, before, after, tags, minimum, patterns] {
            setCutWindow(before->value(), after->value());
            setWritesSongTags(tags->isChecked());
            SkipRules rules{static_cast<double>(minimum->value()), {}};
            for (const QString& pattern : splitPatterns(patterns->text()))
                rules.titlePatterns.push_back(pattern.toStdString());
            setSkipRules(rules);
        });
    }
    const SkipRules rules = settings_.skipRules();
    preferencesPanel_->findChild<QSpinBox*>("minimumSongSeconds")->setValue(static_cast<int>(rules.minimumSeconds));
    QStringList patterns;
    for (const auto& pattern : rules.titlePatterns)
        patterns << QString::fromStdString(pattern);
    preferencesPanel_->findChild<QLineEdit*>("skippedTitles")->setText(patterns.join("; "));
    preferencesPanel_->findChild<QDoubleSpinBox*>("cutWindowBefore")->setValue(cutWindowBefore());
    preferencesPanel_->findChild<QDoubleSpinBox*>("cutWindowAfter")->setValue(cutWindowAfter());
    preferencesPanel_->findChild<QCheckBox*>("writeSongTags")->setChecked(writesSongTags());
    preferencesPanel_->findChild<QLabel*>("rangeProblem")->hide();
    preferencesPanel_->open();
}

} // namespace recorder
