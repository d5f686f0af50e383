/*
 * Edits the print heading in a small dialog. OK stores the field's text in HeadingText. Every show
 * saves the heading then in force. Fortryd, Escape and the close box all restore that saved
 * heading through BitBtn2Click. An event filter makes Enter in the field move the focus to OK
 * instead of finishing the dialog, so the user confirms with a second Enter or a click. As a
 * result HeadingText changes only through OK.
 */
#include "overskr.h"

#include "programfont.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TOverskrif::TOverskrif(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("   Overskrift"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setFont(Platform::ProgramFont(13));
    setFixedSize(389, 119);

    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 373, 65);

    Label1 = new QLabel(QStringLiteral(" Navn eller overskrift til udskrifter: "), this);
    Label1->setGeometry(16, 14, 357, 20);
    Edit1 = new QLineEdit(this);
    Edit1->setGeometry(16, 40, 357, 24);
    // The dialog watches the field's keys itself; eventFilter below turns Return and Enter into a
    // focus move.
    Edit1->installEventFilter(this);

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setGeometry(104, 82, 85, 28);
    BitBtn2 = new QPushButton(QStringLiteral("&Fortryd"), this);
    BitBtn2->setGeometry(200, 82, 85, 28);
    // OK is a plain button: Enter in the field moves to it instead of closing.
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(false);
    BitBtn2->setAutoDefault(true);
    // The tab order is field, OK, Fortryd, matching where Enter sends the focus.
    setTabOrder(Edit1, BitBtn1);
    setTabOrder(BitBtn1, BitBtn2);

    connect(BitBtn1, &QPushButton::clicked, this, &TOverskrif::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TOverskrif::BitBtn2Click);
}

void TOverskrif::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Runs on every show, not only the first, so each opening saves the heading confirmed up to
    // then.
    FormActivate();
}

void TOverskrif::FormActivate()
{
    Edit1->setFocus();
    SavedHeading = HeadingText;
}

bool TOverskrif::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            BitBtn1->setFocus();
            // Returning true consumes the key, so it does nothing but move the focus to OK.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TOverskrif::BitBtn1Click()
{
    // The field's text is taken as it stands; an empty field gives an empty heading.
    HeadingText = Edit1->text();
    accept();
}

void TOverskrif::BitBtn2Click()
{
    // The field shows the heading in force again, so what the user sees next
    // time is what will be printed.
    HeadingText = SavedHeading;
    Edit1->setText(HeadingText);
    // The base class's reject is called directly, since this class's reject calls back into
    // BitBtn2Click.
    QDialog::reject();
}

void TOverskrif::reject()
{
    BitBtn2Click(); // Escape and the close box cancel like "Fortryd"
}
