/*
 * Paints a status cell in layers: the style draws the row's background with its text and icon
 * taken out, drawInterior adds the animated icon, and paint the elided word. The animation phase,
 * rotation_ and offset_, lives in the shared instance and moves on only in tick(), so rows painted
 * between two ticks show the same phase. tick() asks for no repaint itself; the new phase shows at
 * the next paint.
 */
#include "recorder/window/StatusCell.h"

#include "recorder/window/ControllerDataSource.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace recorder {
namespace {

const QColor recordingColour = QColor::fromRgbF(1.0f, 0.56f, 0.0f, 1.0f);
constexpr int iconSide = 16;

} // namespace

// The first call also starts the timer, so it has to come from a thread that runs an event loop.
StatusCell* StatusCell::instance() {
    static StatusCell* cell = new StatusCell(); // lives as long as the application
    return cell;
}

StatusCell::StatusCell() {
    // Three quarters of a circle of radius 5, from the left over the top to the bottom.
    arc_.moveTo(-5, 0);
    arc_.cubicTo(-5, -3, -3, -5, 0, -5);
    arc_.cubicTo(3, -5, 5, -3, 5, 0);
    arc_.cubicTo(5, 3, 3, 5, 0, 5);
    // The head sits on the arc's end at (0, 5) with its tip at (-5, 5), pointing the way the
    // clockwise rotation in drawInterior carries it.
    head_.moveTo(0, 9);
    head_.lineTo(0, 1);
    head_.lineTo(-5, 5);
    head_.lineTo(0, 9);
    connect(&timer_, &QTimer::timeout, this, &StatusCell::tick);
    timer_.start(100);
}

void StatusCell::tick() {
    // Whole degrees in steps of 5: 355 + 5 gives 360, whose remainder is 0, so a turn takes 72
    // ticks.
    rotation_ = static_cast<float>(static_cast<int>(rotation_ + 5) % 360);
    offset_ -= 0.5f;
    // Steps of 0.5 are exact in a float, so the equality is met, after 96 ticks. 48 is eight wave
    // periods of 6, so the jump back to 0 does not show.
    if (offset_ == -48.0f)
        offset_ = 0;
    wave_.reset();
}

void StatusCell::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    // The row's own background and selection, without the text or an icon: those are drawn below.
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    background.icon = QIcon();
    background.features &= ~(QStyleOptionViewItem::HasDisplay | QStyleOptionViewItem::HasDecoration);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, option.widget);
    const int state = index.data(ControllerDataSource::StatusRole).toInt();
    const QString word = index.data(Qt::DisplayRole).toString();
    const bool selected = option.state & QStyle::State_Selected;
    // The icon in a square at the left, the word after it; an icon alone is centred.
    const int side = std::min(option.rect.height(), iconSide + 4);
    const QRect icon =
        word.isEmpty() ? option.rect : QRect(option.rect.x() + 2, option.rect.y(), side, option.rect.height());
    drawInterior(painter, QRectF(icon), state, selected, option.palette.color(QPalette::Highlight));
    if (word.isEmpty())
        return;
    const QRect room(icon.right() + 4, option.rect.y(), option.rect.right() - icon.right() - 4, option.rect.height());
    painter->save();
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    painter->setFont(option.font);
    painter->drawText(room, Qt::AlignVCenter | Qt::AlignLeft,
                      option.fontMetrics.elidedText(word, Qt::ElideRight, room.width()));
    painter->restore();
}

QSize StatusCell::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QString word = index.data(Qt::DisplayRole).toString();
    const QSize base = QStyledItemDelegate::sizeHint(option, QModelIndex());
    // 26 is the 20-point square of paint plus the 6 points it leaves around it: a word 60 wide
    // asks for 86, and 86 - 20 - 6 leaves it exactly 60, so it is not elided.
    return {iconSide + 10 + (word.isEmpty() ? 0 : option.fontMetrics.horizontalAdvance(word)), base.height()};
}

void StatusCell::drawInterior(QPainter* painter, const QRectF& frame, int state, bool selected,
                              const QColor& highlight) const {
    if (state < 1 || state > 4)
        return;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPointF centre = frame.center();
    if (state == 3) { // the song being written: a red dot, pulsing once a second and a half
        // The opacity stays between 0.55 and 1. Four whole cosine periods fit in a turn, so the
        // wrap of rotation_ to 0 makes no jump.
        const double pulse = 0.55 + 0.45 * std::abs(std::cos(rotation_ * 3.14159265358979 / 180 * 4));
        QColor red(0xd0, 0x20, 0x20);
        red.setAlphaF(static_cast<float>(pulse));
        painter->setPen(Qt::NoPen);
        painter->setBrush(red);
        painter->drawEllipse(centre, 4.0, 4.0);
        painter->restore();
        return;
    }
    if (state == 4) {
        const QRectF sign(centre.x() - 7, centre.y() - 7, 14, 14);
        QIcon(":/icons/error.svg").paint(painter, sign.toRect());
        painter->restore();
        return;
    }
    if (state == 1) {
        painter->translate(centre);
        painter->scale(0.8, 0.8);
        painter->rotate(rotation_);
        painter->setPen(QPen(QColor(Qt::lightGray), 2));
        painter->setBrush(Qt::NoBrush);
        painter->drawPath(arc_);
        painter->fillPath(head_, QColor(Qt::lightGray));
        painter->restore();
        return;
    }
    painter->setClipRect(frame, Qt::IntersectClip); // the wave runs on past the disc's square
    painter->fillRect(frame, recordingColour);
    if (!wave_) {
        QPainterPath wave;
        // Starts on the last period boundary not beyond -offset_. At offset_ -7.5 that is 6, and
        // the loop adds the periods at 6, 12 and 18, ending at 24; shifted by offset_ - 5 the wave
        // spans -6.5 to 11.5 about the centre, which covers the disc's -5 to 5.
        float s = 6 * std::floor(-offset_ / 6);
        wave.moveTo(s, 0);
        while (s < -offset_ + 12) {
            wave.cubicTo(s + 2, 0, s + 1, 4.6, s + 3, 4.6);
            wave.cubicTo(s + 5, 4.6, s + 4, 0, s + 6, 0);
            s += 6;
        }
        wave_ = wave;
    }
    painter->save();
    painter->translate(centre + QPointF(offset_ - 5, -2.3));
    painter->setPen(QPen(Qt::white, 1.5));
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(*wave_);
    painter->restore();

    const QRectF disc(frame.x() + (frame.width() - 10) / 2, frame.y() + (frame.height() - 10) / 2, 10, 10);
    painter->setPen(QPen(recordingColour, 1));
    painter->drawEllipse(disc);
    // Everything outside the disc is painted over: the row's white, or the selection colour.
    QPainterPath outside;
    // Points inside the disc lie in both shapes and count twice, so the odd-even rule leaves them
    // as a hole.
    outside.setFillRule(Qt::OddEvenFill);
    outside.addRect(frame);
    outside.addEllipse(disc);
    painter->fillPath(outside, selected ? highlight : QColor(Qt::white));
    painter->restore();
}

} // namespace recorder
