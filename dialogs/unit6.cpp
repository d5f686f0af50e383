#include "unit6.h"

#include "erkl.h"
#include "textnum.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

using namespace Unit6;

namespace {

// The share may be typed as a percentage and with a comma; the sample size
// keeps a typed comma, which then cannot be read.
constexpr Dialogs::FieldKeys ShareKeys{true, true, true};
constexpr Dialogs::FieldKeys SizeKeys{true, false, false};

} // namespace

TForm6::TForm6(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("  BIN-Model.  Stikprøvestørrelse kendt"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Dialogs::DialogFont());

    Label1 = new QLabel(QStringLiteral("Andelen af røde kugler i æsken (evt. i %):"), this);
    Label2 = new QLabel(QStringLiteral("Stikprøvens størrelse (2..50000):"), this);
    Edit1 = new Platform::FilteredLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new Platform::FilteredLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);

    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 12;
    Edit1->setFixedWidth(fieldWidth);
    Edit2->setFixedWidth(fieldWidth);

    auto *grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->setRowMinimumHeight(2, 12);
    grid->addWidget(BitBtn1, 3, 1);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);

    Edit1->keyPressHandler = [this](QChar &key) { Edit1KeyPress(key); };
    Edit2->keyPressHandler = [this](QChar &key) { Edit2KeyPress(key); };
    connect(Edit1, &QLineEdit::textChanged, this, [this] { Edit1Change(); });
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Edit1->exitHandler = [this] { Edit1Exit(); };
    Edit2->exitHandler = [this] { Edit2Exit(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

Platform::FilteredLineEdit *TForm6::field(int index) const
{
    switch (index) {
    case 1:
        return Edit1;
    case 2:
        return Edit2;
    default:
        qFatal("BIN-Model dialog: no field %d", index);
    }
}

bool TForm6::CheckField(int index)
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
    if (index == 1) {
        ShareValue = Erkl::ParseShareText(text, ok);
        Erkl::ProportionText = text.size() < 6 && !text.contains(u'/') ? Erkl::formatFixed(ShareValue, 6, 4) : text;
        Erkl::BoxProportion = ShareValue;
        ok = ok && Dialogs::WithinRange(ShareValue, 0.0001, 0.9999, QStringLiteral("Andel mindst 0.0001"),
                                        QStringLiteral("Andel højst 0.9999 eller 99.99%"), message);
    } else {
        Erkl::SampleSizeText = text;
        SizeValue = Dialogs::ReadCountValue(text, ok);
        Erkl::MiddleChance = SizeValue;
        ok = ok && Dialogs::WithinRange(SizeValue, 2, 50000, QStringLiteral("Antal kugler i stikprøven: mindst 2"),
                                        QStringLiteral("Antal kugler i stikprøven: højst 50000"), message);
        if (ok) {
            Erkl::SampleSizeReal = Erkl::roundHalfEven(SizeValue);
            Erkl::Proportion = Erkl::BoxProportion;
            Erkl::ModelShare = Erkl::Proportion;
        }
    }
    if (!ok) {
        if (ShowErrors)
            Dialogs::ShowError(this, message);
        focusMoves_.moveTo(edit);
    }
    ShowErrors = false;
    return ok;
}

bool TForm6::checkAll()
{
    return CheckField(1) && CheckField(2);
}

void TForm6::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormActivate();
}

void TForm6::FormActivate()
{
    Erkl::InputCancelled = true;
    ShowErrors = false;
    BitBtn1->setEnabled(checkAll());
}

void TForm6::done(int result)
{
    FormClose();
    QDialog::done(result);
}

void TForm6::FormClose()
{
    Erkl::InputCancelled = !(!Erkl::InputCancelled && Erkl::Field1Ok && Erkl::Field2Ok);
}

void TForm6::BitBtn1Click()
{
    Erkl::Field1Ok = CheckField(1);
    Erkl::Field2Ok = CheckField(2);
    Erkl::InputCancelled = !(Erkl::Field1Ok && Erkl::Field2Ok);
    accept();
}

void TForm6::fieldKeyPress(int index, QChar &key)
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
        if (!CheckField(index))
            focusMoves_.moveTo(field(index));
        else if (index == 1)
            focusMoves_.moveTo(Edit2);
        return;
    }
    Dialogs::FilterKey(key, index == 1 ? ShareKeys : SizeKeys);
}

void TForm6::Edit1KeyPress(QChar &key)
{
    fieldKeyPress(1, key);
}

void TForm6::Edit2KeyPress(QChar &key)
{
    fieldKeyPress(2, key);
}

void TForm6::Edit1Change()
{
    BitBtn1->setEnabled(checkAll());
}

void TForm6::Edit2Change()
{
    BitBtn1->setEnabled(checkAll());
}

void TForm6::fieldExit(int index)
{
    if (focusMoves_.underway())
        return;
    ShowErrors = true;
    CheckField(index);
}

void TForm6::Edit1Exit()
{
    fieldExit(1);
}

void TForm6::Edit2Exit()
{
    fieldExit(2);
}
