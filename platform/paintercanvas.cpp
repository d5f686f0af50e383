/*
 * Implements ChartCanvas on a QPainter. Chart coordinates map to device pixels through scale_ and
 * origin_, and font points map through pixelsPerPoint_ and scale_. The pen, brush and font are
 * kept as members and re-applied to the painter whenever they or the placement change. Text sizes
 * are measured on the device and divided back by the scale, so callers lay out in chart units.
 */
#include "paintercanvas.h"

#include <QFontMetrics>
#include <QPainter>

#include <cmath>

namespace Platform {

namespace {
QColor toColor(Rgb rgb)
{
    // Rgb carries no alpha, so the colour is made fully opaque.
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}
} // namespace

PainterCanvas::PainterCanvas(QPainter &painter, const QString &family, double pixelsPerPoint, double scale)
    : painter_(painter)
    , font_(family)
    , pixelsPerPoint_(pixelsPerPoint)
    , scale_(scale > 0 ? scale : 1.0)
{
    font_.setStyleHint(QFont::TypeWriter);
    applyFont();
    applyPen();
    painter_.setBrush(brush_);
}

// The font size, the pen width and the hatching all depend on scale_, so each is re-applied.
void PainterCanvas::setPlacement(double scale, QPointF origin)
{
    scale_ = scale > 0 ? scale : 1.0;
    origin_ = origin;
    applyFont();
    applyPen();
    if (brush_.style() == Qt::DiagCrossPattern)
        brush_.setTransform(QTransform::fromScale(scale_, scale_));
    painter_.setBrush(brush_);
}

QPoint PainterCanvas::device(int x, int y) const
{
    // With scale 2 and origin (10, 0), the point (3, 4) maps to (16, 8).
    return QPoint(static_cast<int>(std::lround(origin_.x() + x * scale_)),
                  static_cast<int>(std::lround(origin_.y() + y * scale_)));
}

void PainterCanvas::applyFont()
{
    // At 12 points, 96/72 pixels per point and scale 2, the font is 32 pixels. It is kept at 1
    // pixel or more.
    font_.setPixelSize(std::max(1, static_cast<int>(std::lround(fontPoints_ * pixelsPerPoint_ * scale_))));
    painter_.setFont(font_);
}

void PainterCanvas::applyPen()
{
    // Invert draws white with XOR, which flips every pixel it touches.
    if (penMode_ == PenMode::Invert) {
        painter_.setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // A width of 0 is a one-pixel cosmetic pen. Above scale 1 the pen widens with the picture.
        painter_.setPen(QPen(Qt::white, scale_ > 1 ? scale_ : 0));
    } else {
        painter_.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter_.setPen(QPen(penColor_, scale_ > 1 ? scale_ : 0));
    }
}

void PainterCanvas::textOut(int x, int y, const QString &text)
{
    const QFontMetrics metrics(font_, painter_.device());
    const QPoint topLeft = device(x, y);
    // Over a solid brush a text stands on a cell of the brush's colour, so a
    // label placed on a line stays readable; otherwise it is transparent.
    if (brush_.style() == Qt::SolidPattern && penMode_ == PenMode::Copy)
        painter_.fillRect(QRect(topLeft, QSize(metrics.horizontalAdvance(text), metrics.height())), brush_);
    const QPen pen = painter_.pen();
    // Text is always black. The line pen is saved and restored so later lines keep their colour.
    painter_.setPen(QPen(Qt::black));
    // drawText takes the baseline, so the ascent turns the top-left corner into it.
    painter_.drawText(topLeft + QPoint(0, metrics.ascent()), text);
    painter_.setPen(pen);
}

int PainterCanvas::textWidth(const QString &text)
{
    // For 40 device pixels at scale 2, this returns 20.
    return static_cast<int>(std::lround(QFontMetrics(font_, painter_.device()).horizontalAdvance(text) / scale_));
}

int PainterCanvas::textHeight(const QString &)
{
    return static_cast<int>(std::lround(QFontMetrics(font_, painter_.device()).height() / scale_));
}

void PainterCanvas::moveTo(int x, int y)
{
    position_ = QPoint(x, y);
}

void PainterCanvas::lineTo(int x, int y)
{
    const QPoint to(x, y);
    painter_.drawLine(device(position_.x(), position_.y()), device(x, y));
    position_ = to;
}

void PainterCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    painter_.setBrush(brush_);
    // QRect with two corners includes both, so taking 1 off covers x1..x2-1 in device pixels.
    // Device corners (0,0) and (10,10) give a 10-pixel square.
    painter_.drawRect(QRect(device(std::min(x1, x2), std::min(y1, y2)),
                            device(std::max(x1, x2), std::max(y1, y2)) - QPoint(1, 1)));
}

void PainterCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    painter_.fillRect(QRect(device(std::min(x1, x2), std::min(y1, y2)),
                            device(std::max(x1, x2), std::max(y1, y2)) - QPoint(1, 1)),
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
        brush_.setTransform(QTransform::fromScale(scale_, scale_)); // the hatching grows with the page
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
