/*
 * Builds the program's fixed-pitch font at a pixel size, bold or regular.
 */
#include "programfont.h"

namespace Platform {

QFont ProgramFont(int pixelSize, bool bold)
{
    QFont font(ProgramFontFamily);
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace Platform
