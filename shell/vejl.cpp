/*
 * Builds a fixed-size guidance dialog: a sunken box frame around a read-only, unwrapped text box,
 * and a default OK button that accepts. The text comes from a constant list of lines, set again on
 * every show, so the dialog keeps no state of its own.
 */
#include "vejl.h"

#include "programfont.h"

#include <QFrame>
#include <QPlainTextEdit>
#include <QPushButton>

TBtnBottomDlg2::TBtnBottomDlg2(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Vejledning"));
    // Only the title and close hints are kept, so the frame has no minimise or maximise buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFixedSize(618, 197);

    auto *bevel = new QFrame(this);
    bevel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    bevel->setGeometry(8, 8, 602, 145);

    Memo1 = new QPlainTextEdit(this);
    // The text box sits 6 pixels inside the frame on every side: 8 + 6 = 14, 602 - 12 = 590 and
    // 145 - 12 = 133.
    Memo1->setGeometry(14, 14, 590, 133);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setFont(Platform::ProgramFont(13));

    OKBtn = new QPushButton(QStringLiteral("&OK  "), this);
    OKBtn->setGeometry(266, 162, 86, 28);
    // As the default button, OK is pressed by Enter as well as by a click.
    OKBtn->setDefault(true);
    connect(OKBtn, &QPushButton::clicked, this, &QDialog::accept);
}

void TBtnBottomDlg2::showEvent(QShowEvent *event)
{
    FormShow();
    QDialog::showEvent(event);
}

void TBtnBottomDlg2::FormShow()
{
    // Each line starts with a blank, and a blank line comes first and last, giving the same margin
    // as the model view.
    const QStringList lines{
        QStringLiteral(" "),
        QStringLiteral(" Programmet og dets anvendelse er nærmere beskrevet i publikationen:"),
        QStringLiteral(" "),
        QStringLiteral(" KORVIN - kugler, kasser og statistisk inferens"),
        QStringLiteral(" Vejledning og øvelser til undervisningen "),
        QStringLiteral(" ORVA 2007"),
        QStringLiteral(" "),
    };
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}
