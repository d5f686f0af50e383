#include "svgcanvas.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace Platform {

namespace {
// The spacing of the hatching lines, as the screen's pattern brush has it.
constexpr int HatchStep = 8;

QColor toColor(Rgb rgb)
{
    return QColor::fromRgb(static_cast<QRgb>(rgb | 0xFF000000u));
}
} // namespace

Detail::SvgDocument::SvgDocument(QSize size, const QString &title)
    : buffer(&bytes)
{
    buffer.open(QIODevice::WriteOnly);
    generator.setOutputDevice(&buffer);
    generator.setResolution(96);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    if (!title.isEmpty())
        generator.setTitle(title);
    painter.begin(&generator);
    painter.fillRect(QRect(QPoint(0, 0), size), Qt::white);
}

SvgCanvas::SvgCanvas(QSize size, const QString &family, const QString &title)
    : Detail::SvgDocument(size, title)
    , PainterCanvas(painter, family)
{
}

QByteArray SvgCanvas::finish()
{
    if (painter.isActive())
        painter.end();
    return bytes;
}

// A line of the screen covers the pixels from one end to the other; here it
// runs through their centres with a width of one pixel that scales with the
// picture, where a cosmetic pen would stay a hairline.
template <typename Draw> void SvgCanvas::stroke(Draw draw)
{
    painter.save();
    painter.translate(0.5, 0.5);
    QPen pen = painter.pen();
    pen.setWidthF(1.0);
    painter.setPen(pen);
    draw();
    painter.restore();
}

void SvgCanvas::lineTo(int x, int y)
{
    if (!painter.isActive())
        return;
    stroke([&] { PainterCanvas::lineTo(x, y); });
}

void SvgCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    if (!painter.isActive())
        return;
    if (hatchColor_)
        hatch(x1, y1, x2, y2);
    stroke([&] { PainterCanvas::rectangle(x1, y1, x2, y2); });
}

void SvgCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    if (!painter.isActive())
        return;
    if (hatchColor_)
        hatch(x1, y1, x2, y2);
    else
        PainterCanvas::fillRect(x1, y1, x2, y2);
}

void SvgCanvas::setPenColor(Rgb color)
{
    penColor_ = color;
    if (penMode_ == PenMode::Copy)
        PainterCanvas::setPenColor(color);
}

void SvgCanvas::setPenMode(PenMode mode)
{
    penMode_ = mode;
    PainterCanvas::setPenColor(mode == PenMode::Invert ? Colors::Black : penColor_);
}

void SvgCanvas::setBrush(BrushStyle style, Rgb color)
{
    if (style == BrushStyle::DiagCross) {
        hatchColor_ = color;
        PainterCanvas::setBrush(BrushStyle::Clear, color);
    } else {
        hatchColor_.reset();
        PainterCanvas::setBrush(style, color);
    }
}

// Both diagonals across the rectangle x1..x2, y1..y2, every HatchStep
// pixels on a grid anchored at the origin as a pattern brush is. Each line is
// cut to the rectangle here, since not every program that reads SVG clips.
void SvgCanvas::hatch(int x1, int y1, int x2, int y2)
{
    if (std::abs(x2 - x1) < 1 || std::abs(y2 - y1) < 1)
        return;
    // Through the centres of the edge pixels, as a pattern fills them.
    const double left = std::min(x1, x2) + 0.5;
    const double right = std::max(x1, x2) - 0.5;
    const double top = std::min(y1, y2) + 0.5;
    const double bottom = std::max(y1, y2) - 0.5;
    painter.save();
    painter.setPen(QPen(toColor(*hatchColor_), 0, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // Falling lines x - y = c and rising lines x + y = c; c runs over the
    // multiples of the step that meet the box, so both loops are bounded by
    // its size.
    const auto firstMultiple = [](double v) { return std::floor(v / HatchStep) * HatchStep; };
    for (double c = firstMultiple(left - bottom); c <= right - top; c += HatchStep) {
        const double yFrom = std::max(top, left - c);
        const double yTo = std::min(bottom, right - c);
        if (yFrom < yTo)
            painter.drawLine(QLineF(c + yFrom, yFrom, c + yTo, yTo));
    }
    for (double c = firstMultiple(left + top); c <= right + bottom; c += HatchStep) {
        const double yFrom = std::max(top, c - right);
        const double yTo = std::min(bottom, c - left);
        if (yFrom < yTo)
            painter.drawLine(QLineF(c - yFrom, yFrom, c - yTo, yTo));
    }
    painter.restore();
}

} // namespace Platform
