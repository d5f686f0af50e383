// Renders the program's SVG picture as a square PNG icon of a given size:
//   korvin_render_icon <picture.svg> <size> <icon.png>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char *argv[])
{
    // Exit status is 2 for a wrong call or size, 1 when the picture cannot be read or the icon
    // written, and 0 on success.
    if (argc != 4) {
        std::fprintf(stderr, "usage: korvin_render_icon <picture.svg> <size> <icon.png>\n");
        return 2;
    }
    bool ok = false;
    const int size = QString::fromLocal8Bit(argv[2]).toInt(&ok);
    // With ok, a size that is not a whole number (such as "64px") is rejected, not read as 0.
    if (!ok || size < 1 || size > 1024) {
        std::fprintf(stderr, "korvin_render_icon: size must be 1 to 1024\n");
        return 2;
    }
    QSvgRenderer renderer(QString::fromLocal8Bit(argv[1]));
    if (!renderer.isValid()) {
        std::fprintf(stderr, "korvin_render_icon: cannot read %s\n", argv[1]);
        return 1;
    }
    QImage icon(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so any area the picture leaves unpainted would
    // otherwise be garbage rather than transparent.
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // Draws the picture across the whole size-by-size image.
    renderer.render(&painter);
    // The painter must be ended before saving, so all drawing is finished before the image is
    // written.
    painter.end();
    if (!icon.save(QString::fromLocal8Bit(argv[3]), "PNG")) {
        std::fprintf(stderr, "korvin_render_icon: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
