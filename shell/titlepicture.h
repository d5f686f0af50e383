// The program's pictures, drawn in code: the title picture shown at start
// and the icon of the windows and the about box.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace Shell {

// 270 by 220 pixels: the program's name over a box of red and white balls.
QPixmap TitlePicture();

QIcon ProgramIcon();

} // namespace Shell
