#include "unit7.h"

#include "erkl.h"
#include "textnum.h"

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

// The message names the bound that the sample size breaks, whichever field
// failed.
QString SampleSizeMessage()
{
    if (Erkl::SampleSize < MinSampleSize)
        return QStringLiteral("Antal kugler i stikprøven: mindst 5");
    if (Erkl::SampleSize > MaxSampleSize)
        return QStringLiteral("Antal kugler i stikprøven: højst 20000");
    return Dialogs::ReadError;
}

// The sample size is kept even when it fails, so that the messages of both
// fields can name the bound it breaks. Text that cannot be read leaves no
// sample size (0) and is reported as such.
bool CheckSampleSize(const QString &text, QString &message)
{
    if (Dialogs::FieldIsEmpty(text)) {
        message = SampleSizeMessage();
        return false;
    }
    bool readable = false;
    SizeValue = Dialogs::ReadCountValue(text, readable);
    Erkl::BoxProportion = SizeValue;
    Erkl::SampleSize = static_cast<int>(Erkl::roundHalfEven(SizeValue));
    if (readable && Erkl::SampleSize >= MinSampleSize && Erkl::SampleSize <= MaxSampleSize)
        return true;
    message = readable ? SampleSizeMessage() : Dialogs::ReadError;
    return false;
}

// A count, or a percentage of the sample size that lies strictly between 0
// and 100; either way the count lies within the sample.
bool ReadCount(const QString &text)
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

bool CheckCount(const QString &text, QString &message)
{
    if (!Dialogs::FieldIsEmpty(text) && ReadCount(text))
        return true;
    message = SampleSizeMessage();
    return false;
}

} // namespace

TForm7::TForm7(QWidget *parent)
    : ParameterDialog(parent, QStringLiteral("   Inddata til Konfidens"), ShowErrors,
                      {.emptyFieldIsChecked = true, .resizable = true, .changeKeepsFocus = true})
{
    Edit1 = addRow(Label1, QStringLiteral("Antal kugler der udtages (5..20000):"), "Edit1", 12);
    Edit2 = addRow(Label2, QStringLiteral("Antal (eller %) røde kugler:"), "Edit2", 12);
    finishLayout({Edit1, Edit2, BitBtn1});

    // OK is enabled only while both fields pass, so Enter in a valid sample
    // size moves on to the count, and a bad field never closes the dialog.
    // Leaving the count checks the sample size first; when that passes the
    // count is checked with its own message, so a bad count is never refused
    // in silence.
    setFields({
        {.edit = Edit1, .keys = SizeKeys, .check = CheckSampleSize, .flag = &Erkl::Field1Ok},
        {.edit = Edit2, .keys = CountKeys, .check = CheckCount, .flag = &Erkl::Field2Ok,
         .exit = Dialogs::OnExit::CheckUpToHere, .enter = Dialogs::OnEnter::Stays},
    });
}
