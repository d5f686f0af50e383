/*
 * Builds the fixed-size about box by placing each label and the button at absolute pixel positions
 * inside a raised panel. Nothing is laid out automatically, so a longer text or a bigger font
 * needs its geometry checked by hand. TForm1 reads the Version label's text after its first show
 * and appends it to the main window's caption.
 */
#include "about.h"

#include "titlepicture.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

namespace {
QFont sansSerif(int pixels)
{
    // The family is asked for by name; the style hint lets a system without it fall back to some
    // sans-serif face. The font is always bold, and the Maker label clears that afterwards.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixels);
    font.setBold(true);
    return font;
}
} // namespace

TAboutBox::TAboutBox(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("   Om programmet"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(396, 213);

    auto *panel = new QFrame(this);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(2);
    panel->setGeometry(8, 8, 380, 157);

    ProgramIcon = new QLabel(panel);
    ProgramIcon->setGeometry(16, 16, 33, 33);
    ProgramIcon->setPixmap(Shell::ProgramIcon().pixmap(33, 33));
    // The pixmap is scaled to fill the 33 by 33 label.
    ProgramIcon->setScaledContents(true);

    ProductName = new QLabel(QStringLiteral("KORVIN"), panel);
    ProductName->setFont(sansSerif(24));
    ProductName->setGeometry(88, 16, 260, 32);

    Version = new QLabel(QStringLiteral("Version 280108"), panel);
    Version->setFont(sansSerif(11));
    Version->setGeometry(88, 60, 260, 18);

    Maker = new QLabel(QStringLiteral("Udviklet af KORVIN-holdet"), panel);
    QFont makerFont = sansSerif(11);
    makerFont.setBold(false);
    Maker->setFont(makerFont);
    Maker->setGeometry(16, 110, 350, 18);

    BitBtn1 = new QPushButton(QStringLiteral("&OK"), this);
    BitBtn1->setGeometry(158, 176, 80, 28);
    // As the default button, OK is pressed by Enter and closes the box through accept.
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}
