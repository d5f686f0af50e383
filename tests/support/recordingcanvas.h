// A ChartCanvas that records what is drawn, for tests: texts with their
// positions and font sizes, lines, rectangles and brushes. Texts are
// measured as a fixed-pitch font of 10 by 16 pixels at 12 points.
#pragma once

#include "chartcanvas.h"

#include <QList>

namespace Platform {

class RecordingCanvas : public ChartCanvas {
public:
    enum class Kind { Text, Line, Rectangle, Fill };
    struct Op {
        Kind kind;
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        QString text;
        int fontSize = 0;
        BrushStyle brush = BrushStyle::Solid;
        Rgb brushColor = Colors::White;
        PenMode penMode = PenMode::Copy;
    };

    QList<Op> ops;

    QList<Op> texts() const;
    QList<Op> lines() const;
    QList<Op> rectangles() const;
    // The first text op whose text is exactly text, or nullptr.
    const Op *findText(const QString &text) const;

    void textOut(int x, int y, const QString &text) override;
    int textWidth(const QString &text) override;
    int textHeight(const QString &text) override;
    void moveTo(int x, int y) override;
    void lineTo(int x, int y) override;
    void rectangle(int x1, int y1, int x2, int y2) override;
    void fillRect(int x1, int y1, int x2, int y2) override;
    void setPenColor(Rgb) override {}
    void setPenMode(PenMode mode) override { penMode_ = mode; }
    PenMode penMode() const override { return penMode_; }
    void setBrush(BrushStyle style, Rgb color) override;
    void setFontSize(int points) override { fontSize_ = points; }
    int fontSize() const override { return fontSize_; }
    void setFontBold(bool) override {}

    BrushStyle brushStyle() const { return brush_; }
    Rgb brushColor() const { return brushColor_; }

private:
    QList<Op> ofKind(Kind kind) const;

    int x_ = 0, y_ = 0;
    int fontSize_ = 12;
    PenMode penMode_ = PenMode::Copy;
    BrushStyle brush_ = BrushStyle::Solid;
    Rgb brushColor_ = Colors::White;
};

} // namespace Platform
