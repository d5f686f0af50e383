/*
 * Shows the current binomial model as text in a read-only, unwrapped text box under a close
 * button. The text is rebuilt from the supplied callback on every show, so the view follows the
 * model as it is when opened. No other state is kept between shows.
 */
#include "unit4.h"

#include "programfont.h"

#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

TForm4::TForm4(QWidget *parent, std::function<QStringList()> modelDescription)
    : QDialog(parent)
    , modelDescription_(std::move(modelDescription))
{
    setWindowTitle(QStringLiteral("  Se model"));
    setFont(Platform::ProgramFont(16, true));
    resize(652, 255);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *panel = new QWidget(this);
    panel->setFixedHeight(41);
    BitBtn1 = new QPushButton(QStringLiteral("&Luk"), panel);
    BitBtn1->setGeometry(8, 6, 90, 29);
    layout->addWidget(panel);

    Memo1 = new QPlainTextEdit(this);
    Memo1->setReadOnly(true);
    Memo1->setFocusPolicy(Qt::NoFocus);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    layout->addWidget(Memo1);

    // The close button only accepts the dialog; no result is read from it.
    connect(BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

void TForm4::showEvent(QShowEvent *event)
{
    // Filled before the base class's show handling, so the text is in place when the window first
    // paints.
    FormShow();
    QDialog::showEvent(event);
}

void TForm4::FormShow()
{
    // A blank first line and one leading blank per line give the text a margin: the lines "a" and
    // "b" become " \n a\n b".
    QStringList lines{QStringLiteral(" ")};
    for (const QString &line : modelDescription_())
        lines.append(QLatin1Char(' ') + line);
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
}
