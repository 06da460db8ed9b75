#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace platform {

class Desktop;

// A program's help: an HTML page among its resources, handed to the desktop's browser (as a file
// in the cache folder), or shown in a window of its own when no browser takes it.
class HelpPage {
public:
    // `resource`: the page (":/aircask/help.html"), in the user's language when the resources hold
    // it so (":/aircask/help.de.html"); `title`: its window's ("Aircask Help").
    HelpPage(Desktop& desktop, QWidget* parent, const QString& resource, QString title);

    void show();
    // The window of its own, once it was needed.
    QDialog* window() const { return window_; }

private:
    Desktop& desktop_;
    QWidget* parent_;
    QString resource_, title_;
    QDialog* window_ = nullptr;
};

// A copy of a resource as a file in the program's cache folder, for programs that cannot read
// resources (a browser, a sound player); its path.
QString resourceFile(const QString& resource, const QString& name);

} // namespace platform
