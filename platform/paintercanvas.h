// ChartCanvas on a QPainter: the off-screen bitmap, a printer page or a
// clipboard picture.
#pragma once

#include "chartcanvas.h"

#include <QBrush>
#include <QFont>
#include <QPen>
#include <QPoint>
#include <QPointF>

class QPainter;

namespace Platform {

class PainterCanvas : public ChartCanvas {
public:
    // pixelsPerPoint converts the charts' font sizes in points to the
    // canvas's pixels (96/72 on the screen). scale maps the canvas's pixels
    // onto the painter's (a printer page): coordinates, fonts, lines and
    // hatching grow alike. The canvas scales by itself rather than through
    // the painter's transform, since PDF output loses the texts of later
    // documents once text was drawn under a transform.
    PainterCanvas(QPainter &painter, const QString &family, double pixelsPerPoint = 96.0 / 72.0,
                  double scale = 1.0);

    // Maps the canvas's logical point p to origin + scale * p on the painter
    // from now on, so a chart drawn in its own logical space fills a pane of
    // any size with the same drawing.
    void setPlacement(double scale, QPointF origin);

    void textOut(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb color) override;
    void setPenMode(PenMode mode) override;
    PenMode penMode() const override { return penMode_; }
    void setBrush(BrushStyle style, Rgb color) override;
    void setFontSize(int points) override;
    int fontSize() const override { return fontPoints_; }
    void setFontBold(bool bold) override;

private:
    void applyFont();
    void applyPen();
    QPoint device(int x, int y) const;

    QPainter &painter_;
    QFont font_;
    double pixelsPerPoint_;
    double scale_;
    QPointF origin_;
    int fontPoints_ = 12;
    QColor penColor_ = Qt::black;
    PenMode penMode_ = PenMode::Copy;
    QBrush brush_{Qt::white, Qt::SolidPattern};
    QPoint position_;
};

} // namespace Platform
