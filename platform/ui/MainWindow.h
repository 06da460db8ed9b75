#pragma once

#include <QCloseEvent>
#include <QFontMetrics>
#include <QMainWindow>

#include <algorithm>
#include <functional>

namespace platform {

// A main window that asks its controller before it closes: the controller stores what must
// survive and may refuse.
class MainWindow : public QMainWindow {
public:
    explicit MainWindow(std::function<bool()> shouldClose) : shouldClose_(std::move(shouldClose)) {}

protected:
    void closeEvent(QCloseEvent* event) override {
        if (shouldClose_())
            event->accept();
        else
            event->ignore();
    }

private:
    std::function<bool()> shouldClose_;
};

// Makes a dialog at least as wide as its title needs, with room for the window manager's
// buttons, so that the title is never cut off.
inline void fitTitle(QWidget* dialog) {
    const int title = QFontMetrics(dialog->font()).horizontalAdvance(dialog->windowTitle());
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), title + 160));
}

} // namespace platform
