/*
 * Creates a tool-bar button with fixed size and icon size; the parent widget owns it through Qt's
 * object tree.
 */
#include "toolbutton.h"

#include <QToolButton>

namespace Platform {

QToolButton *MakeToolButton(QWidget *parent, const QIcon &icon, const QString &hint)
{
    auto *button = new QToolButton(parent);
    button->setFixedSize(33, 33);
    button->setIcon(icon);
    button->setIconSize(QSize(24, 24));
    button->setToolTip(hint);
    button->setAutoRaise(true);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace Platform
