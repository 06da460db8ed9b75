#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace platform {

// Hands paths and URLs to the desktop. The program talks to this interface so that tests can
// record what would have been opened.
class Desktop {
public:
    virtual ~Desktop() = default;
    // Each returns false when nothing took the path or URL (no file manager, no browser).
    // Shows the file or folder in the desktop's file manager, selected: the file manager is asked
    // over the session bus without waiting for it; when none answers (within 2 s, or at once when
    // there is no bus), the folder is opened instead, and `failed` runs when nothing took that.
    virtual void reveal(const QString& path, std::function<void()> failed);
    // Opens the file with the application the desktop associates with it.
    virtual bool openFile(const QString& path);
    // Opens the URL with the desktop's default handler (browser, mail program).
    virtual bool openURL(const QString& url);
    // Opens a song (or any file) with the program the desktop associates with its kind, through
    // xdg-open where there is one; `failed` runs on this thread once the opener has answered that
    // nothing could open it (the desktop's handler may answer late: nobody waits for it).
    virtual void openSong(const QString& path, std::function<void()> failed);
};

// The message shown when the desktop did not take a file or link: window-modal over `parent`
// (application-modal without one), and it does not hold the caller up.
void showHandOffFailure(QWidget* parent, const QString& text);

} // namespace platform
