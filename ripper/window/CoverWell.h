#pragma once

#include <QToolButton>

#include <functional>

namespace ripper {

// The album's cover in the window: the image the job uses (chosen, or fetched from the Cover Art
// Archive), or an empty frame. An image file dropped on it, or chosen after a click, becomes the
// cover.
class CoverWell : public QToolButton {
    Q_OBJECT
public:
    CoverWell(std::function<void(const QString& path)> chosen, QWidget* parent = nullptr);

    // Shows the image in the file (nothing: the empty frame).
    void showImage(const QString& path);
    bool hasImage() const { return hasImage_; }
    // What a drop of this file (or choosing it after a click) does.
    void performDrop(const QString& path) { chosen_(path); }

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    std::function<void(const QString&)> chosen_;
    bool hasImage_ = false;
};

} // namespace ripper
