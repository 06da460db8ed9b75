#pragma once

#include <QToolButton>

#include <functional>

class QMenu;
class QAction;

namespace ripper {

// The album's cover in the window: the image the job uses (chosen, or fetched from the Cover Art
// Archive), or an empty frame. An image file dropped on it, or chosen after a click, becomes the
// cover.
class CoverWell : public QToolButton {
    Q_OBJECT
public:
    // `chosen` hears an image the user chose or dropped, `removed` that the user took the cover away.
    CoverWell(std::function<void(const QString& path)> chosen, std::function<void()> removed,
              QWidget* parent = nullptr);

    // Shows the image in the file (nothing: the empty frame).
    void showImage(const QString& path);
    bool hasImage() const { return hasImage_; }
    // What a drop of this file (or choosing it after a click) does.
    void performDrop(const QString& path) { chosen_(path); }
    // The menu of the well (Choose Image..., Remove), as a right click opens it.
    QMenu* menu() const { return menu_; }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void chooseImage();

    std::function<void(const QString&)> chosen_;
    std::function<void()> removed_;
    QMenu* menu_;
    QAction* remove_;
    bool hasImage_ = false;
};

} // namespace ripper
