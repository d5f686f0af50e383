/*
 * Builds each tool button's icon by painting into a transparent 24-pixel square with a one-pixel
 * black pen, combining small shape helpers per icon kind; the helpers change only the brush, so
 * every outline shares that pen.
 */
#include "toolicons.h"

#include "programfont.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace Unit2 {

namespace {

constexpr int Size = 24;

void drawPrinter(QPainter &p)
{
    p.setBrush(Qt::white);
    // Drawn in this order so the body, starting at y 9, covers the paper's lower edge.
    p.drawRect(7, 2, 10, 8);   // paper
    p.setBrush(QColor(0x80, 0x80, 0x80));
    p.drawRect(2, 9, 20, 9);   // body
    p.setBrush(Qt::white);
    // The tray is drawn last so it lies over the body.
    p.drawRect(6, 15, 12, 7);  // output tray
}

void drawBars(QPainter &p, int x, int y)
{
    // The three bars share a bottom edge at y + 12, with heights 6, 11 and 8.
    p.setBrush(QBrush(Qt::blue, Qt::DiagCrossPattern));
    p.drawRect(x, y + 6, 3, 6);
    p.drawRect(x + 4, y + 1, 3, 11);
    p.drawRect(x + 8, y + 4, 3, 8);
}

void drawTableLines(QPainter &p, int x, int y, int rows)
{
    // Lines lie 3 pixels apart, each 10 pixels long.
    for (int i = 0; i < rows; ++i)
        p.drawLine(x, y + 3 * i, x + 10, y + 3 * i);
}

void drawPage(QPainter &p, int x, int y)
{
    p.setBrush(Qt::white);
    p.drawRect(x, y, 13, 16);
}

} // namespace

QIcon MakeToolIcon(ToolIcon kind)
{
    QPixmap pixmap(Size, Size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setPen(QPen(Qt::black, 1));
    switch (kind) {
    case ToolIcon::PrintChart:
        drawPrinter(p);
        drawBars(p, 7, 9);
        break;
    case ToolIcon::PrintTable:
        drawPrinter(p);
        drawTableLines(p, 7, 4, 2);
        break;
    case ToolIcon::Heading: {
        p.setFont(Platform::ProgramFont(20, true));
        p.drawText(QRect(0, 0, Size, Size), Qt::AlignCenter, QStringLiteral("Aa"));
        p.drawLine(2, 21, 21, 21);
        break;
    }
    case ToolIcon::CopyChart:
        drawPage(p, 2, 1);
        // The second page, drawn after the first, overlaps it.
        drawPage(p, 9, 7);
        drawBars(p, 10, 9);
        break;
    case ToolIcon::CopyTable:
        drawPage(p, 2, 1);
        drawPage(p, 9, 7);
        drawTableLines(p, 11, 10, 4);
        break;
    case ToolIcon::SeeModel: {
        QPainterPath eye;
        eye.moveTo(1, 12);
        // Two quadratic curves between (1, 12) and (23, 12) close the eye outline.
        eye.quadTo(12, 1, 23, 12);
        eye.quadTo(12, 23, 1, 12);
        p.setBrush(Qt::white);
        p.drawPath(eye);
        p.setBrush(Qt::red);
        p.drawEllipse(QPoint(12, 12), 4, 4);
        break;
    }
    }
    return QIcon(pixmap);
}

} // namespace Unit2
