#include "unit8.h"

#include "erkl.h"
#include "textnum.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Unit8;

namespace {

// The share may be typed as a percentage; all three fields turn a typed
// comma into a point.
constexpr Dialogs::FieldKeys ShareKeys{true, true, true};
constexpr Dialogs::FieldKeys NumberKeys{true, false, true};

} // namespace

TForm8::TForm8(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("    BIN-Model.  Stikprøvestørrelse ukendt"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setFont(Dialogs::DialogFont());

    Label1 = new QLabel(QStringLiteral("Andel røde kugler i æsken (evt. i %):"), this);
    Label2 = new QLabel(QStringLiteral("Midterområdesandsynlighed (0.500..0.999):"), this);
    Label3 = new QLabel(QStringLiteral("Bredde af midterområde (0.001..0.500):"), this);
    Edit1 = new Platform::FilteredLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new Platform::FilteredLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    Edit3 = new Platform::FilteredLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);
    Edit2->setMaxLength(6);

    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 12;
    for (Platform::FilteredLineEdit *edit : {Edit1, Edit2, Edit3})
        edit->setMinimumWidth(fieldWidth);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->addWidget(Label3, 2, 0);
    grid->addWidget(Edit3, 2, 1);
    grid->setRowStretch(3, 1);
    grid->addWidget(BitBtn1, 4, 1, Qt::AlignRight);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, Edit3);
    setTabOrder(Edit3, BitBtn1);

    Edit1->keyPressHandler = [this](QChar &key) { Edit1KeyPress(key); };
    Edit2->keyPressHandler = [this](QChar &key) { Edit2KeyPress(key); };
    Edit3->keyPressHandler = [this](QChar &key) { Edit3KeyPress(key); };
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    connect(Edit3, &QLineEdit::textChanged, this, [this] { Edit3Change(); });
    Edit1->exitHandler = [this] { Edit1Exit(); };
    Edit2->exitHandler = [this] { Edit2Exit(); };
    Edit3->exitHandler = [this] { Edit3Exit(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

Platform::FilteredLineEdit *TForm8::field(int index) const
{
    switch (index) {
    case 1:
        return Edit1;
    case 2:
        return Edit2;
    case 3:
        return Edit3;
    default:
        qFatal("BIN-Model dialog: no field %d", index);
    }
}

bool TForm8::CheckField(int index)
{
    Platform::FilteredLineEdit *edit = field(index);
    const QString text = edit->text();
    if (Dialogs::FieldIsEmpty(text)) {
        // An empty field fails quietly and lets the user leave it.
        ShowErrors = false;
        return false;
    }
    QString message = Dialogs::ReadError;
    bool ok = false;
    switch (index) {
    case 1:
        ShareValue = Erkl::ParseShareText(text, ok);
        Erkl::ProportionText = text.size() < 6 && !text.contains(u'/') ? Erkl::formatFixed(ShareValue, 6, 4) : text;
        Erkl::BoxProportion = ShareValue;
        ok = ok && Dialogs::WithinRange(ShareValue, 0.0001, 0.9999, QStringLiteral("Andel mindst 0.0001"),
                                        QStringLiteral("Andel højst 0.9999 eller 99.99%"), message);
        break;
    case 2:
        Erkl::MiddleProbText = text;
        ChanceValue = Erkl::readDecimal(text, ok);
        Erkl::MiddleChance = ChanceValue;
        ok = ok && Dialogs::WithinRange(ChanceValue, 0.500, 0.999, QStringLiteral("Chance mindst 0.500"),
                                        QStringLiteral("Chance højst 0.999"), message);
        break;
    case 3:
        Erkl::MiddleWidthText = text;
        WidthValue = Erkl::readDecimal(text, ok);
        Erkl::MiddleWidth = WidthValue;
        ok = ok && Dialogs::WithinRange(WidthValue, 0.001, 0.500, QStringLiteral("Chance mindst 0.001"),
                                        QStringLiteral("Chance højst 0.500"), message);
        break;
    }
    if (!ok) {
        if (ShowErrors)
            Dialogs::ShowError(this, message);
        focusMoves_.moveTo(edit);
    }
    ShowErrors = false;
    return ok;
}

bool TForm8::checkAll()
{
    return CheckField(1) && CheckField(2) && CheckField(3);
}

void TForm8::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TForm8::FormActivate()
{
    Erkl::InputCancelled = true;
    ShowErrors = false;
    BitBtn1->setEnabled(checkAll());
}

void TForm8::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm8::FormClose()
{
    Erkl::InputCancelled = !(!Erkl::InputCancelled && Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
}

void TForm8::BitBtn1Click()
{
    Erkl::Field1Ok = CheckField(1);
    Erkl::Field2Ok = CheckField(2);
    Erkl::Field3Ok = CheckField(3);
    Erkl::InputCancelled = !(Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
    accept();
}

void TForm8::fieldKeyPress(int index, QChar &key)
{
    if (key == Platform::FilteredLineEdit::Enter) {
        key = QChar();
        if (BitBtn1->isEnabled()) {
            BitBtn1->click(); // the default button takes Enter while it is enabled
            return;
        }
        if (Dialogs::FieldIsEmpty(field(index)->text()))
            return;
        ShowErrors = true;
        if (!CheckField(index)) {
            focusMoves_.moveTo(field(index));
            return;
        }
        if (index < 3) {
            focusMoves_.moveTo(field(index + 1));
            return;
        }
        // The last field passed: OK is offered only when the whole input
        // passes, otherwise the first field that fails takes the focus.
        int failed = 0;
        for (int i = 1; i <= 3 && failed == 0; ++i) {
            if (!CheckField(i))
                failed = i;
        }
        BitBtn1->setEnabled(failed == 0);
        focusMoves_.moveTo(failed == 0 ? static_cast<QWidget *>(BitBtn1) : field(failed));
        return;
    }
    Dialogs::FilterKey(key, index == 1 ? ShareKeys : NumberKeys);
}

void TForm8::Edit1KeyPress(QChar &key)
{
    fieldKeyPress(1, key);
}

void TForm8::Edit2KeyPress(QChar &key)
{
    fieldKeyPress(2, key);
}

void TForm8::Edit3KeyPress(QChar &key)
{
    fieldKeyPress(3, key);
}

void TForm8::Edit1Change()
{
    BitBtn1->setEnabled(checkAll());
}

void TForm8::Edit2Change()
{
    BitBtn1->setEnabled(checkAll());
}

void TForm8::Edit3Change()
{
    BitBtn1->setEnabled(checkAll());
}

void TForm8::fieldExit(int index)
{
    if (focusMoves_.underway())
        return;
    ShowErrors = true;
    CheckField(index);
}

void TForm8::Edit1Exit()
{
    fieldExit(1);
}

void TForm8::Edit2Exit()
{
    fieldExit(2);
}

void TForm8::Edit3Exit()
{
    fieldExit(3);
}
