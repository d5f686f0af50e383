/*
 * Builds the BIN-Model dialog for an unknown sample size: the box share, the middle-region
 * probability and its width. It uses the base dialog's default rules, resizable apart. So OK
 * checks every field and sets Field1Ok..Field3Ok, and showing the dialog runs its activation
 * handlers. Each numeric field hands its own targets to StoreTyped; the share field comes from
 * BoxShareField.
 */
#include "unit8.h"

#include "commonfields.h"
#include "erkl.h"
#include "textnum.h"

#include <QLabel>
#include <QPushButton>

using namespace Unit8;

namespace {

// Both numbers turn a typed comma into a point.
constexpr Dialogs::FieldKeys NumberKeys{true, false, true};

} // namespace

TForm8::TForm8(QWidget *parent)
    : ParameterDialog(parent, QStringLiteral("    BIN-Model.  Stikprøvestørrelse ukendt"), ShowErrors, {.resizable = true})
{
    Edit1 = addRow(Label1, QStringLiteral("Andel røde kugler i æsken (evt. i %):"), "Edit1", 12);
    // Only this field limits its length, to 6 characters.
    Edit2 = addRow(Label2, QStringLiteral("Midterområdesandsynlighed (0.500..0.999):"), "Edit2", 12, 6);
    Edit3 = addRow(Label3, QStringLiteral("Bredde af midterområde (0.001..0.500):"), "Edit3", 12);
    finishLayout({Edit1, Edit2, Edit3, BitBtn1});

    // Enter in a valid last field offers OK only when the whole input passes.
    setFields({
        Dialogs::BoxShareField(Edit1, &ShareValue),
        {.edit = Edit2, .keys = NumberKeys, .read = Erkl::readDecimal,
         .range = {0.500, 0.999, QStringLiteral("Chance mindst 0.500"), QStringLiteral("Chance højst 0.999")},
         .value = &ChanceValue, .store = Dialogs::StoreTyped(&Erkl::MiddleProbText, &Erkl::MiddleChance),
         .flag = &Erkl::Field2Ok},
        {.edit = Edit3, .keys = NumberKeys, .read = Erkl::readDecimal,
         .range = {0.001, 0.500, QStringLiteral("Chance mindst 0.001"), QStringLiteral("Chance højst 0.500")},
         .value = &WidthValue, .store = Dialogs::StoreTyped(&Erkl::MiddleWidthText, &Erkl::MiddleWidth),
         .flag = &Erkl::Field3Ok, .enter = Dialogs::OnEnter::OffersOk},
    });
}
