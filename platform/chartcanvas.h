// The canvas the chart routines draw on: the window's off-screen bitmap, a
// printer page or a clipboard picture, and a recording canvas in tests.
// Coordinates are pixels of the canvas's own logical space, y growing
// downwards. Texts are placed by the top-left corner of their cell.
#pragma once

#include <QString>

#include <cstdint>

namespace Platform {

using Rgb = std::uint32_t; // 0xRRGGBB

namespace Colors {
inline constexpr Rgb Black = 0x000000;
inline constexpr Rgb White = 0xFFFFFF;
inline constexpr Rgb Blue = 0x0000FF;
inline constexpr Rgb Red = 0xFF0000;
} // namespace Colors

enum class BrushStyle { Solid, Clear, DiagCross };
enum class PenMode { Copy, Invert }; // Invert: drawing twice restores the pixels

class ChartCanvas {
public:
    virtual ~ChartCanvas() = default;

    virtual void textOut(int x, int y, const QString &text) = 0;
    virtual int textWidth(const QString &text) = 0;
    virtual int textHeight(const QString &text) = 0;

    virtual void moveTo(int x, int y) = 0;
    virtual void lineTo(int x, int y) = 0;
    // The outline in the pen, the inside in the current brush; the corners
    // are included as the platform's rectangle includes them.
    virtual void rectangle(int x1, int y1, int x2, int y2) = 0;
    // Fills x1..x2-1, y1..y2-1 with the current brush, no outline.
    virtual void fillRect(int x1, int y1, int x2, int y2) = 0;

    virtual void setPenColor(Rgb color) = 0;
    virtual void setPenMode(PenMode mode) = 0;
    virtual PenMode penMode() const = 0;
    virtual void setBrush(BrushStyle style, Rgb color) = 0;
    // Font size in points, as the charts ask for it (12 points is 16 pixels
    // on the screen).
    virtual void setFontSize(int points) = 0;
    virtual int fontSize() const = 0;
    virtual void setFontBold(bool bold) = 0;
};

} // namespace Platform
