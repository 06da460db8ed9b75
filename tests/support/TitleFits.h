#pragma once

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <QWidget>

namespace testsupport {

// Whether a shown dialog is wide enough for its title as window managers draw it (bold), with
// their icon and buttons beside it.
inline testing::AssertionResult titleFits(const QWidget* dialog) {
    QFont bold = dialog->font();
    bold.setBold(true);
    const int needed = QFontMetrics(bold).horizontalAdvance(dialog->windowTitle()) + 120;
    if (dialog->isVisible() && dialog->width() >= needed)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << '"' << dialog->windowTitle().toStdString() << "\" needs " << needed
                                       << " pixels; the dialog is " << dialog->width()
                                       << (dialog->isVisible() ? "" : " and hidden");
}

} // namespace testsupport
