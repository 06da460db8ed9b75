#include "ripper/window/CoverWell.h"

#include <QDragEnterEvent>
#include <QFileDialog>
#include <QMimeData>
#include <QPixmap>
#include <QUrl>

namespace ripper {
namespace {

constexpr int side = 40;

QString droppedFile(const QMimeData* data) {
    if (!data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    return data->urls().front().toLocalFile();
}

} // namespace

CoverWell::CoverWell(std::function<void(const QString& path)> chosen, QWidget* parent)
    : QToolButton(parent), chosen_(std::move(chosen)) {
    setObjectName("coverWell");
    setAcceptDrops(true);
    setFixedSize(side + 8, side + 8);
    setIconSize(QSize(side, side));
    setToolButtonStyle(Qt::ToolButtonTextOnly);
    setText(tr("Cover"));
    setToolTip(tr("The album's cover. Drop an image here, or click to choose one, to use it instead of the "
                  "Cover Art Archive's."));
    setAccessibleName(tr("Album cover"));
    connect(this, &QToolButton::clicked, this, [this] {
        const QString path = QFileDialog::getOpenFileName(this, tr("Choose the Album's Cover"), QString(),
                                                          tr("Images (*.jpg *.jpeg *.png *.gif)"));
        if (!path.isEmpty())
            chosen_(path);
    });
}

void CoverWell::showImage(const QString& path) {
    const QPixmap image(path);
    hasImage_ = !path.isEmpty() && !image.isNull();
    if (!hasImage_) {
        setIcon(QIcon());
        setToolButtonStyle(Qt::ToolButtonTextOnly);
        return;
    }
    // The cover keeps its colours while a job locks the well.
    const QPixmap shown = image.scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QIcon icon(shown);
    icon.addPixmap(shown, QIcon::Disabled);
    setIcon(icon);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
}

void CoverWell::dragEnterEvent(QDragEnterEvent* event) {
    if (!isEnabled() || droppedFile(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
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
