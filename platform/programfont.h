// The program's own fixed-pitch font. Every text the program lays out in
// columns (dialogs, memos, charts, grids, reports) is measured in characters
// of this font; "Courier New" is asked for by name and Liberation Mono, its
// metric twin, answers on Debian.
#pragma once

#include <QFont>
#include <QString>

namespace Platform {

inline const QString ProgramFontFamily = QStringLiteral("Courier New");

// The program font at a size in pixels (16 pixels is 12 points on a 96 dpi
// screen).
QFont ProgramFont(int pixelSize, bool bold = false);

} // namespace Platform
