// The program's pictures: the title picture shown at start, drawn in code,
// and the icon of the windows and the about box, from the same SVG picture
// as the installed icon.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Shell {

// 270 by 220 pixels: the program's name over a box of red and white balls.
QPixmap TitlePicture();

QIcon ProgramIcon();

} // namespace Shell
