/*
 * A modal dialog asks for a group count and keeps it in the shared Tst_erkl state. Each change to
 * the digit-only field is checked against GroupCountRule. That check writes NumGroups and
 * DegreesOfFreedom, and enables OK only for an accepted count. AskGroupCount sets TestKind and the
 * caption, runs the dialog, and turns any count outside the rule into 0. reject sets both shared
 * values to 0.
 */
#include "t1_antgr.h"

#include "datagrid.h"
#include "tst_erkl.h"

#include "filterededit.h"
#include "messagebox.h"
#include "programfont.h"

#include <QFrame>
#include <QLabel>
#include <QPushButton>

using namespace Tst_erkl;

TBtnBottomDlg::TBtnBottomDlg(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("  Inddata til test med data i grupper"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFont(Platform::ProgramFont(13));
    setFixedSize(420, 150);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(8, 8, 404, 88);
    Label1 = new QLabel(this);
    Label1->setGeometry(20, 38, 320, 24);
    Edit1 = new Platform::FilteredLineEdit(this);
    Edit1->setGeometry(340, 36, 50, 26);
    // Only digit keys get into the field.
    Datatests::AttachKeyRule(*Edit1, CountKeys());

    OKBtn = new QPushButton(QStringLiteral("&OK"), this);
    OKBtn->setGeometry(200, 110, 100, 28);
    // OK is the default button, so Enter accepts as soon as a valid count enables it.
    OKBtn->setDefault(true);
    OKBtn->setAutoDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("&Fortryd"), this);
    CancelBtn->setGeometry(310, 110, 100, 28);
    CancelBtn->setAutoDefault(false);

    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(OKBtn, &QPushButton::clicked, this, &TBtnBottomDlg::accept);
    connect(CancelBtn, &QPushButton::clicked, this, &TBtnBottomDlg::reject);
}

void TBtnBottomDlg::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    FormShow();
    FormActivate();
}

void TBtnBottomDlg::FormShow()
{
    Edit1->clear();
    Edit1->setFocus();
    OKBtn->setEnabled(false);
}

void TBtnBottomDlg::FormActivate()
{
    // Three blanks are added in front of the title on every show; AskGroupCount sets the caption
    // afresh before each run.
    setWindowTitle(QStringLiteral("   ") + windowTitle());
    // TestKind 1 asks for the groups of one data set; any other value asks for the groups in each
    // of two.
    Label1->setText(TestKind == 1 ? QStringLiteral("Antal grupper i datasættet : ")
                                  : QStringLiteral("Antal grupper i hvert af de to datasæt : "));
}

void TBtnBottomDlg::Edit1Change()
{
    // An empty field is no count: OK waits for one, without a message.
    if (Edit1->text().isEmpty()) {
        OKBtn->setEnabled(false);
        return;
    }
    // A message appears on each keystroke that leaves an invalid count. For example, typing 31 is
    // accepted at 3 and refused at 31.
    ValidateGroupCount();
}

bool TBtnBottomDlg::ValidateGroupCount()
{
    const CountRule &rule = GroupCountRule();
    const CountCheck check = CheckCount(rule, Edit1->text());
    // NumGroups takes the read value even when it is out of range. DegreesOfFreedom is one less,
    // so 5 groups give 4.
    NumGroups = check.value;
    DegreesOfFreedom = NumGroups - 1;
    OKBtn->setEnabled(check.ok);
    if (!check.ok)
        Platform::ShowMessage(this, rule.message, ErrorCaption);
    return check.ok;
}

void TBtnBottomDlg::accept()
{
    // Only an accepted count leaves the dialog by OK.
    if (!OKBtn->isEnabled() || !CheckCount(GroupCountRule(), Edit1->text()).ok)
        return;
    QDialog::accept();
}

void TBtnBottomDlg::reject()
{
    NumGroups = 0;
    DegreesOfFreedom = 0;
    QDialog::reject();
}

int AskGroupCount(TBtnBottomDlg &dialog, int testKind, const QString &caption)
{
    TestKind = testKind;
    dialog.setWindowTitle(caption);
    dialog.exec();
    // A count outside the rule, such as a refused value left by the last keystroke, is returned as
    // 0.
    if (NumGroups < GroupCountRule().min || NumGroups > GroupCountRule().max)
        NumGroups = 0;
    return NumGroups;
}
