/*
 * Shows an album cover on a button and reports the user's wishes about it through two callbacks. A
 * click, the menu and a drop all end in `chosen_` with a file path, and Remove ends in `removed_`.
 * None of them changes the picture: it changes only when `showImage` is called, which also sets
 * `hasImage_` and the state of Remove.
 */
#include "ripper/window/CoverWell.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMenu>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

namespace ripper {
namespace {

constexpr int side = 144;

// The path of the one local file being dragged, or an empty string for several URLs, a remote one
// or none.
QString droppedFile(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

CoverWell::CoverWell(std::function<void(const QString& path)> chosen, std::function<void()> removed, QWidget* parent)
    : QToolButton(parent), chosen_(std::move(chosen)), removed_(std::move(removed)), menu_(new QMenu(this)) {
    setObjectName("coverWell");
    setAcceptDrops(true);
    // 144 + 8 = 152 pixels each way, fixed, so the well keeps its size when text gives way to an
    // image.
    setFixedSize(side + 8, side + 8);
    setIconSize(QSize(side, side));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(tr("No cover\n\nDrop an image\nhere"));
    setAccessibleName(tr("Album cover"));
    menu_->addAction(tr("Choose Image..."), this, [this] { chooseImage(); });
    remove_ = menu_->addAction(tr("Remove"), this, [this] { removed_(); });
    remove_->setEnabled(false);
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { menu_->popup(mapToGlobal(at)); });
    connect(this, &QToolButton::clicked, this, [this] { chooseImage(); });
    // Comes after the menu is built, since `showImage` uses `remove_`.
    showImage({});
}

void CoverWell::chooseImage() {
    const QString path = QFileDialog::getOpenFileName(this, tr("Choose the Album's Cover"), QString(),
                                                      tr("Images (*.jpg *.jpeg *.png *.gif)"));
    // Cancelling the dialog gives an empty path, which leaves the current cover alone.
    if (!path.isEmpty())
        chosen_(path);
}

void CoverWell::showImage(const QString& path) {
    const QPixmap image(path);
    // A file that Qt cannot decode gives a null pixmap and is treated like no path: the empty
    // frame returns.
    hasImage_ = !path.isEmpty() && !image.isNull();
    remove_->setEnabled(hasImage_);
    if (!hasImage_) {
        setIcon(QIcon());
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        setToolTip(tr("The album's cover: the Cover Art Archive's, once the disc is known. Drop an image here, or "
                      "click to choose one, to use it instead."));
        return;
    }
    // The cover keeps its colours while a job locks the well.
    const QPixmap shown = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QIcon icon(shown);
    icon.addPixmap(shown, QIcon::Disabled);
    setIcon(icon);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    setToolTip(tr("The album's cover, %1 \u00d7 %2 pixels. Right-click to remove it or choose another.")
                   .arg(image.width())
                   .arg(image.height()));
}

void CoverWell::dragEnterEvent(QDragEnterEvent* event) {
    if (!isEnabled() || droppedFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    // Asks for a copy even if the source proposes a move, as the file is only read.
    event->setDropAction(Qt::CopyAction);
    event->accept();
}

void CoverWell::dropEvent(QDropEvent* event) {
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->accept();
    performDrop(path);
}

} // namespace ripper
