#pragma once

#include "ripper/app/RipperPreferences.h"

#include <QObject>

class QAbstractButton;
class QButtonGroup;

namespace Ui {
class MainWindow;
}

namespace ripper {

// The option controls (quality, output names, lookup and encoder options) bound to a preferences
// value: `show` puts a value in the controls, `edited` says the user changed one, and `apply`
// writes what the controls hold into a value. The controls are never the store.
class PreferencesForm : public QObject {
    Q_OBJECT
public:
    PreferencesForm(Ui::MainWindow& ui, QObject* parent = nullptr);

    void show(const RipperPreferences& preferences);
    // The value with what the controls hold; what they do not show is kept.
    RipperPreferences apply(RipperPreferences preferences) const;
    // Controls that a running job's files depend on are locked while it runs.
    void setJobRunning(bool running);

    // A preset row's title: lame's switch, which the settings store.
    static std::string presetTitleOf(const QAbstractButton* row);

signals:
    void edited();

private:
    void showFormats();

    Ui::MainWindow& ui_;
    QButtonGroup* presets_;
    bool showing_ = false;
    bool jobRunning_ = false;
};

} // namespace ripper
