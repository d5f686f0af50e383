// ChartCanvas that writes an SVG document, so that a copied chart stays sharp
// at any size. Lines, rectangles and texts become SVG shapes and text
// elements; lines are one pixel wide and grow with the picture, on the
// pixels the screen's lines cover; the inverting pen draws black, as it shows
// on the white chart,
// and the diagonal-cross hatching is drawn as lines, which every program
// that reads SVG shows.
#pragma once

#include "paintercanvas.h"

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QSize>
#include <QSvgGenerator>

#include <optional>

namespace Platform {

namespace Detail {
// Set up before the PainterCanvas that draws through it.
struct SvgDocument {
    SvgDocument(QSize size, const QString &title);
    QByteArray bytes;
    QBuffer buffer;
    QSvgGenerator generator;
    QPainter painter;
};
} // namespace Detail

class SvgCanvas : private Detail::SvgDocument, public PainterCanvas {
public:
    // size in the canvas's pixels, which are the picture's pixels on a
    // 96 dpi screen; the background is white.
    SvgCanvas(QSize size, const QString &family, const QString &title = QString());

    // Ends the drawing and returns the document; later drawing is ignored.
    QByteArray finish();

    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb color) override;
    void setPenMode(PenMode mode) override;
    PenMode penMode() const override { return penMode_; }
    void setBrush(BrushStyle style, Rgb color) override;

private:
    template <typename Draw> void stroke(Draw draw);
    void hatch(int x1, int y1, int x2, int y2);

    Rgb penColor_ = Colors::Black;
    PenMode penMode_ = PenMode::Copy;
    std::optional<Rgb> hatchColor_; // set while the brush is the diagonal cross
};

} // namespace Platform
