// The button of the program's tool bars (print, heading, copy, see model).
#pragma once

#include <QIcon>
#include <QString>

class QToolButton;
class QWidget;

namespace Platform {

// A tool-bar button of 33 by 33 pixels with a 24-pixel picture and the hint
// as its tooltip; flat until the mouse is over it, and it never takes the
// focus from the field being typed in.
QToolButton *MakeToolButton(QWidget *parent, const QIcon &icon, const QString &hint);

} // namespace Platform
