#pragma once

#include <QCloseEvent>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMainWindow>
#include <QMessageBox>
#include <QSpacerItem>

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
// buttons, so that the title is never cut off. Window managers draw titles bold.
inline void fitTitle(QWidget* dialog) {
    QFont titleFont = dialog->font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(dialog->windowTitle()) + 160;
    dialog->setMinimumWidth(std::max(dialog->minimumWidth(), width));
    // A message box fixes its own size from its layout when it shows, whatever its minimum was:
    // a strut across its layout widens it.
    if (auto* box = qobject_cast<QMessageBox*>(dialog))
        if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
            const QMargins margins = grid->contentsMargins();
            grid->addItem(
                new QSpacerItem(width - margins.left() - margins.right(), 0, QSizePolicy::Fixed, QSizePolicy::Minimum),
                grid->rowCount(), 0, 1, grid->columnCount());
        }
}

} // namespace platform
