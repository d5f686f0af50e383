#include "paintercanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Platform {

namespace {
QColor toColor(Rgb rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}
} // namespace

PainterCanvas::PainterCanvas(QPainter &painter, const QString &family, double pixelsPerPoint)
    : painter_(painter)
    , font_(family)
    , pixelsPerPoint_(pixelsPerPoint)
{
    font_.setStyleHint(QFont::TypeWriter);
    applyFont();
    applyPen();
    painter_.setBrush(brush_);
}

void PainterCanvas::applyFont()
{
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPoints_ * pixelsPerPoint_))));
    painter_.setFont(font_);
}

void PainterCanvas::applyPen()
{
    // Invert draws white with XOR, which flips every pixel it touches.
    if (penMode_ == PenMode::Invert) {
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        painter_.setPen(QPen(Qt::white, 0));
    } else {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.setPen(QPen(penColor_, 0));
    }
}

void PainterCanvas::textOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(font_, painter_.device());
    const QPen pen = painter_.pen();
    painter_.setPen(QPen(Qt::black));
    painter_.drawText(QPoint(x, y + metrics.ascent()), text);
    painter_.setPen(pen);
}

int PainterCanvas::textWidth(const QString &text)
{
    return QFontMetrics(font_, painter_.device()).horizontalAdvance(text);
}

int PainterCanvas::textHeight(const QString &)
{
    return QFontMetrics(font_, painter_.device()).height();
}

void PainterCanvas::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void PainterCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    painter_.drawLine(position_, to);
    position_ = to;
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    painter_.setBrush(brush_);
    painter_.drawRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)));
}

void PainterCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    painter_.fillRect(QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                            QPoint(std::max(x1, x2) - 1, std::max(y1, y2) - 1)),
                      brush_);
}

void PainterCanvas::setPenColor(Rgb color)
{
    penColor_ = toColor(color);
    applyPen();
}

void PainterCanvas::setPenMode(PenMode mode)
{
    penMode_ = mode;
    applyPen();
}

void PainterCanvas::setBrush(BrushStyle style, Rgb color)
{
    switch (style) {
    case BrushStyle::Solid:
        brush_ = QBrush(toColor(color), Qt::SolidPattern);
        break;
    case BrushStyle::Clear:
        brush_ = QBrush(Qt::NoBrush);
        break;
    case BrushStyle::DiagCross:
        brush_ = QBrush(toColor(color), Qt::DiagCrossPattern);
        break;
    }
    painter_.setBrush(brush_);
}

void PainterCanvas::setFontSize(int points)
{
    fontPoints_ = points;
    applyFont();
}

void PainterCanvas::setFontBold(bool bold)
{
    font_.setBold(bold);
    applyFont();
}

} // namespace Platform
