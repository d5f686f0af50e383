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
    : ParameterDialog(parent, ShowErrors, {.resizable = true})
{
    setWindowTitle(QStringLiteral("    BIN-Model.  Stikprøvestørrelse ukendt"));

    Label1 = new QLabel(QStringLiteral("Andel røde kugler i æsken (evt. i %):"), this);
    Label2 = new QLabel(QStringLiteral("Midterområdesandsynlighed (0.500..0.999):"), this);
    Label3 = new QLabel(QStringLiteral("Bredde af midterområde (0.001..0.500):"), this);
    Edit1 = newField("Edit1");
    Edit2 = newField("Edit2");
    Edit3 = newField("Edit3");
    Edit2->setMaxLength(6);
    for (Platform::FilteredLineEdit *edit : {Edit1, Edit2, Edit3})
        edit->setMinimumWidth(charsWide(12));
    layOut({}, {{Label1, Edit1}, {Label2, Edit2}, {Label3, Edit3}}, {Edit1, Edit2, Edit3, BitBtn1});

    // Enter in a valid last field offers OK only when the whole input passes.
    setFields({
        Dialogs::BoxShareField(Edit1, &ShareValue),
        {.edit = Edit2, .keys = NumberKeys, .read = Erkl::readDecimal,
         .range = {0.500, 0.999, QStringLiteral("Chance mindst 0.500"), QStringLiteral("Chance højst 0.999")},
         .value = &ChanceValue,
         .store =
             [](const QString &text, double chance) {
                 Erkl::MiddleProbText = text;
                 Erkl::MiddleChance = chance;
             },
         .flag = &Erkl::Field2Ok},
        {.edit = Edit3, .keys = NumberKeys, .read = Erkl::readDecimal,
         .range = {0.001, 0.500, QStringLiteral("Chance mindst 0.001"), QStringLiteral("Chance højst 0.500")},
         .value = &WidthValue,
         .store =
             [](const QString &text, double width) {
                 Erkl::MiddleWidthText = text;
                 Erkl::MiddleWidth = width;
             },
         .flag = &Erkl::Field3Ok, .enter = Dialogs::OnEnter::OffersOk},
    });
}
