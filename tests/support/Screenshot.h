#pragma once

#include <QDir>
#include <QPixmap>
#include <QString>
#include <QWidget>

namespace testsupport {

// Saves a picture of the widget as `<build>/screenshots/<name>.png`, made as the window looks
// under the offscreen platform; `scripts/update-screenshots.sh` copies them into docs/.
inline bool saveScreenshot(QWidget* widget, const QString& buildFolder, const QString& name) {
    const QString folder = buildFolder + "/screenshots";
    QDir().mkpath(folder);
    widget->ensurePolished();
    return widget->grab().save(folder + "/" + name + ".png");
}

} // namespace testsupport
