/*
 * Takes drops of station URLs and tells when the rows must hold still. Entering with a drag stops
 * the refresh timers through a hook and shows the frame; leaving or dropping undoes both, so each
 * way out needs that cleanup. Pointer moves, entries and presses restart a clock that
 * pointerBusy() reads, and leaving the viewport invalidates it.
 */
#include "recorder/window/OutlineView.h"

#include "recorder/window/ZNOverlay.h"

#include <QDragEnterEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>

namespace recorder {

OutlineView::OutlineView(QWidget* parent) : QTreeView(parent), overlay_(new ZNOverlay(viewport())) {
    setAcceptDrops(true);
    viewport()->setAcceptDrops(true);
    setDropIndicatorShown(false);
    setDragDropMode(QAbstractItemView::DropOnly);
    viewport()->setMouseTracking(true); // to know when the pointer aims at a row
}

bool OutlineView::pointerBusy() const {
    if (dragging_)
        return true;
    if (!viewport()->underMouse())
        return false;
    // A held button counts however long the pointer rests; without one, a move 500 ms ago is busy
    // and one 900 ms ago is not.
    return QGuiApplication::mouseButtons() != Qt::NoButton || (lastMove_.isValid() && lastMove_.elapsed() < 800);
}

void OutlineView::mouseMoveEvent(QMouseEvent* event) {
    lastMove_.start();
    QTreeView::mouseMoveEvent(event);
}

bool OutlineView::viewportEvent(QEvent* event) {
    if (event->type() == QEvent::Leave)
        lastMove_.invalidate();
    else if (event->type() == QEvent::Enter || event->type() == QEvent::MouseButtonPress)
        lastMove_.start();
    return QTreeView::viewportEvent(event);
}

void OutlineView::dragEnterEvent(QDragEnterEvent* event) {
    dragging_ = true;
    if (hooks_.stopTimers)
        hooks_.stopTimers();
    overlay_->show();
    event->acceptProposedAction();
}

void OutlineView::dragMoveEvent(QDragMoveEvent* event) {
    // Asked again on every move, so the hook must bear being called while the timers are already
    // stopped.
    if (hooks_.stopTimers)
        hooks_.stopTimers();
    event->acceptProposedAction();
}

void OutlineView::dragLeaveEvent(QDragLeaveEvent* event) {
    dragging_ = false;
    overlay_->hide();
    if (hooks_.startTimers)
        hooks_.startTimers();
    event->accept();
}

void OutlineView::dropEvent(QDropEvent* event) {
    dragging_ = false;
    // Plain text only: a dragged link carries its URL as text too.
    performDrop(event->mimeData()->hasText() ? event->mimeData()->text() : QString());
    event->acceptProposedAction();
}

// Text that does not begin with "http", the empty string included, adds nothing but still hides
// the frame and restarts the timers.
void OutlineView::performDrop(const QString& text) {
    if (text.startsWith("http")) {
        if (text.endsWith("pls")) {
            if (hooks_.addStationWithPlaylistURL)
                hooks_.addStationWithPlaylistURL(text);
        } else if (hooks_.addStationWithServerURL) {
            hooks_.addStationWithServerURL(text);
        }
    }
    overlay_->hide();
    if (hooks_.startTimers)
        hooks_.startTimers();
}

} // namespace recorder
