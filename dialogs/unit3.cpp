/*
 * Builds the Testgraf dialog's layout and field table, and commits the three read values to the
 * shared Erkl state once every flag is set. The base class runs each field's check. A check leaves
 * the read number in HypothesisValue, DrawnValue or ChanceValue and sets the matching
 * Field1Ok..Field3Ok. afterCheck runs at the end of every CheckField call and copies the values
 * only when allFlags holds. The chance field's store rewrites AcceptChanceText on every check,
 * pass or fail.
 */
#include "unit3.h"

#include "commonfields.h"
#include "erkl.h"
#include "textnum.h"

#include <QLabel>
#include <QPushButton>

using namespace Unit3;

namespace {

// The chance turns a typed comma into a point; the number of balls keeps
// it, and then cannot be read.
constexpr Dialogs::FieldKeys ChanceKeys{true, false, true};
constexpr Dialogs::FieldKeys NumberKeys{true, false, false};

// The chance as a percentage with 3 decimals (0.95 gives 95.000).
QString PercentText(double chance)
{
    // The product by 100 is formed in long double and narrowed back before formatting with width 5
    // and 3 decimals.
    return Erkl::formatFixed(static_cast<double>(static_cast<long double>(chance) * 100), 5, 3);
}

} // namespace

TForm3::TForm3(QWidget *parent)
    : ParameterDialog(parent, QStringLiteral("   Inddata til Testgraf"), ShowErrors, {.checksKeepFlags = true})
{
    Label1 = addLine(QStringLiteral("En æske indeholder et ukendt antal kugler."));
    Label2 = addLine(QStringLiteral("Andelen af røde kugler i æsken er ukendt."));
    Label3 = addLine(QStringLiteral("Der opstilles en hypotese for andelen af røde kugler."));
    Edit1 = addRow(Label4, QStringLiteral("Hypotese: Andel af røde kugler (0.001..0.999):"), "Edit1", 8, 5);
    Edit2 = addRow(Label5, QStringLiteral("Antal kugler der udtages (4..5000):"), "Edit2", 8, 5);
    Edit3 = addRow(Label6, QStringLiteral("Chance for at sand hypotese godtages (0.500..0.999):"), "Edit3", 8, 5);
    BitBtn1->setEnabled(false);
    // Tab from the hypothesis reaches OK before the number of balls. OK starts disabled on the
    // line above, so until the checks enable it, it cannot be chosen.
    finishLayout({Edit1, BitBtn1, Edit2, Edit3});

    setFields({
        Dialogs::HypothesisShareField(Edit1, &HypothesisValue),
        {.edit = Edit2, .keys = NumberKeys, .read = Dialogs::ReadCountValue,
         .range = {4, 5000, QStringLiteral("Antal kugler der udtages: mindst 4"),
                   QStringLiteral("Antal kugler der udtages: højst 5000")},
         .value = &DrawnValue, .flag = &Erkl::Field2Ok},
        // The last field stays on Enter; the whole input is checked (and committed) again.
        {.edit = Edit3, .keys = ChanceKeys, .read = Erkl::ParseShareText,
         .range = {0.500, 0.999, QStringLiteral("Chance mindst 0.500"), QStringLiteral("Chance højst 0.999")},
         .value = &ChanceValue,
         .store = [](const QString &, double chance) { Erkl::AcceptChanceText = PercentText(chance); },
         .flag = &Erkl::Field3Ok, .enter = Dialogs::OnEnter::RechecksAll},
    });
}

void TForm3::afterCheck()
{
    if (!allFlags())
        return;
    Erkl::Proportion = HypothesisValue;
    // The number of balls is rounded half to even before its text is made: 10.5 becomes 10 and
    // 11.5 becomes 12.
    Erkl::SampleSizeReal = Erkl::roundHalfEven(DrawnValue);
    Erkl::SampleSizeText = Erkl::formatInt(static_cast<long long>(Erkl::SampleSizeReal));
    Erkl::AcceptChance = ChanceValue;
}
