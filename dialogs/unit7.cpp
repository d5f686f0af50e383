#include "unit7.h"

#include "erkl.h"
#include "textnum.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include <cmath>

using namespace Unit7;

namespace {

// Neither field takes a minus; the count may be a percentage and may be
// typed with a comma.
constexpr Dialogs::FieldKeys SizeKeys{false, false, false};
constexpr Dialogs::FieldKeys CountKeys{false, true, true};

constexpr int MinSampleSize = 5;
constexpr int MaxSampleSize = 20000;

} // namespace

TForm7::TForm7(QWidget *parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("   Inddata til Konfidens"));
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    setFont(Dialogs::DialogFont());

    Label1 = new QLabel(QStringLiteral("Antal kugler der udtages (5..20000):"), this);
    Label2 = new QLabel(QStringLiteral("Antal (eller %) røde kugler:"), this);
    Edit1 = new Platform::FilteredLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit2 = new Platform::FilteredLineEdit(this);
    Edit2->setObjectName(QStringLiteral("Edit2"));
    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);

    const int fieldWidth = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * 12;
    Edit1->setMinimumWidth(fieldWidth);
    Edit2->setMinimumWidth(fieldWidth);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 16, 16, 16);
    grid->setVerticalSpacing(8);
    grid->addWidget(Label1, 0, 0);
    grid->addWidget(Edit1, 0, 1);
    grid->addWidget(Label2, 1, 0);
    grid->addWidget(Edit2, 1, 1);
    grid->setRowStretch(2, 1);
    grid->addWidget(BitBtn1, 3, 1, Qt::AlignRight);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn1);

    Edit1->keyPressHandler = [this](QChar &key) { Edit1KeyPress(key); };
    Edit2->keyPressHandler = [this](QChar &key) { Edit2KeyPress(key); };
    connect(Edit2, &QLineEdit::textChanged, this, [this] { Edit2Change(); });
    Edit1->exitHandler = [this] { Edit1Exit(); };
    Edit2->exitHandler = [this] { Edit2Exit(); };
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

Platform::FilteredLineEdit *TForm7::field(int index) const
{
    switch (index) {
    case 1:
        return Edit1;
    case 2:
        return Edit2;
    default:
        qFatal("Konfidens dialog: no field %d", index);
    }
}

// The sample size is kept even when it fails, so that the messages of both
// fields can name the bound it breaks. Text that cannot be read leaves no
// sample size (0).
bool TForm7::readSampleSize(const QString &text, bool &readable)
{
    SizeValue = Dialogs::ReadCountValue(text, readable);
    Erkl::BoxProportion = SizeValue;
    Erkl::SampleSize = static_cast<int>(Erkl::roundHalfEven(SizeValue));
    return readable && Erkl::SampleSize >= MinSampleSize && Erkl::SampleSize <= MaxSampleSize;
}

bool TForm7::readCount(const QString &text)
{
    const int n = Erkl::SampleSize;
    bool ok = false;
    const qsizetype percent = text.indexOf(u'%');
    if (percent >= 0) {
        Erkl::ObservedPercentText = QStringLiteral(" (") + text + QStringLiteral(")");
        QString number = text;
        number.remove(percent, 1);
        CountValue = Erkl::readDecimal(number, ok);
        Erkl::MiddleChance = CountValue;
        if (!ok || n < MinSampleSize || n > MaxSampleSize || CountValue <= 0 || CountValue >= 100)
            return false;
        Erkl::ObservedCount =
            static_cast<int>(std::nearbyint(static_cast<long double>(n) / 100 * static_cast<long double>(CountValue)));
    } else {
        Erkl::ObservedPercentText.clear();
        CountValue = Dialogs::ReadCountValue(text, ok);
        Erkl::MiddleChance = CountValue;
        if (!ok)
            return false;
        Erkl::ObservedCount = static_cast<int>(Erkl::roundHalfEven(CountValue));
    }
    return Erkl::ObservedCount >= 0 && Erkl::ObservedCount <= n;
}

bool TForm7::CheckField(int index)
{
    Platform::FilteredLineEdit *edit = field(index);
    const QString text = edit->text();
    bool ok = false;
    bool unreadableSize = false;
    if (!Dialogs::FieldIsEmpty(text)) {
        if (index == 1) {
            bool readable = false;
            ok = readSampleSize(text, readable);
            unreadableSize = !readable;
        } else {
            ok = readCount(text);
        }
    }
    if (!ok) {
        // The message names the bound that the sample size breaks, whichever
        // field failed; a sample size that cannot be read is reported as such.
        QString message = Dialogs::ReadError;
        if (!unreadableSize && Erkl::SampleSize < MinSampleSize)
            message = QStringLiteral("Antal kugler i stikprøven: mindst 5");
        else if (!unreadableSize && Erkl::SampleSize > MaxSampleSize)
            message = QStringLiteral("Antal kugler i stikprøven: højst 20000");
        if (ShowErrors)
            Dialogs::ShowError(this, message);
        focusMoves_.moveTo(edit);
    }
    ShowErrors = false;
    return ok;
}

void TForm7::BitBtn1Click()
{
    Erkl::Field1Ok = CheckField(1);
    Erkl::Field2Ok = CheckField(2);
    Erkl::InputCancelled = !(Erkl::Field1Ok && Erkl::Field2Ok);
    accept();
}

void TForm7::fieldKeyPress(int index, QChar &key)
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
    Dialogs::FilterKey(key, index == 1 ? SizeKeys : CountKeys);
}

void TForm7::Edit1KeyPress(QChar &key)
{
    fieldKeyPress(1, key);
}

void TForm7::Edit2KeyPress(QChar &key)
{
    fieldKeyPress(2, key);
}

void TForm7::Edit2Change()
{
    BitBtn1->setEnabled(CheckField(1) && CheckField(2));
}

void TForm7::Edit1Exit()
{
    if (focusMoves_.underway())
        return;
    ShowErrors = true;
    CheckField(1);
}

// Leaving the count checks the sample size first; when that passes the count
// is checked with its own message, so a bad count is never refused in silence.
void TForm7::Edit2Exit()
{
    if (focusMoves_.underway())
        return;
    ShowErrors = true;
    bool ok = CheckField(1);
    if (ok) {
        ShowErrors = true;
        ok = CheckField(2);
    }
    BitBtn1->setEnabled(ok);
}
