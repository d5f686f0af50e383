/*
 * Draws the title picture with QPainter on a fixed 270 by 220 pixmap, with positions and colours
 * given as constants. It also builds the program icon by rendering an SVG resource into pixmaps of
 * several sizes. The picture's texts use the program font, so their widths follow that font.
 */
#include "titlepicture.h"

#include "programfont.h"

#include <QFont>
#include <QPainter>
#include <QSvgRenderer>

#include <array>

namespace Shell {

namespace {

// A box seen from the front holding a few balls, some of them red.
void drawBox(QPainter &painter, const QRectF &box, double ball)
{
    painter.setPen(QPen(QColor(60, 60, 60), box.width() / 60.0));
    painter.setBrush(QColor(230, 214, 170));
    painter.drawRect(box);
    // Eight balls in two rows of four; the true entries are painted red.
    constexpr std::array<bool, 8> red{true, false, false, true, false, true, false, false};
    for (std::size_t i = 0; i < red.size(); ++i) {
        // Column i % 4 steps 1.1 ball widths from an inset of 0.3 balls. With a ball of 24 and the
        // box at 75, the first ball starts at 82.2 and the fourth at 161.4, ending well inside the
        // box's right edge at 195.
        const double x = box.left() + ball * 0.3 + static_cast<double>(i % 4) * ball * 1.1;
        // Row i / 4 rises from the box's bottom: with the bottom at 172, row 0 starts at 143.2 and
        // row 1 at 118.
        const double y = box.bottom() - ball * (1.2 + static_cast<double>(i / 4) * 1.05);
        painter.setBrush(red[i] ? QColor(200, 30, 30) : QColor(250, 250, 250));
        painter.drawEllipse(QRectF(x, y, ball, ball));
    }
}

} // namespace

QPixmap TitlePicture()
{
    QPixmap picture(270, 220);
    picture.fill(QColor(255, 255, 240));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0, 0, 128), 3));
    // Starting 1.5 in, the 3-pixel stroke runs from 0 to 3 and from 267 to 270, so it lies fully
    // inside the pixmap.
    painter.drawRect(QRectF(1.5, 1.5, 267, 217));

    painter.setFont(Platform::ProgramFont(46, true));
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRectF(0, 14, 270, 60), Qt::AlignCenter, QStringLiteral("KORVIN"));

    drawBox(painter, QRectF(75, 92, 120, 80), 24);

    painter.setFont(Platform::ProgramFont(14, true));
    painter.setPen(QColor(0, 0, 128));
    painter.drawText(QRectF(0, 180, 270, 30), Qt::AlignCenter, QStringLiteral("Statistisk inferens"));
    return picture;
}

QIcon ProgramIcon()
{
    // Rendered here rather than through Qt's SVG icon plugin, so the icon
    // does not depend on a plugin being installed.
    QSvgRenderer renderer(QStringLiteral(":/programicon.svg"));
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64, 128, 256}) {
        // Each size is rendered on its own, so the icon holds a pixmap drawn at that size rather
        // than one scaled up or down.
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

} // namespace Shell
