#include "unit6.h"

#include "commonfields.h"
#include "erkl.h"
#include "textnum.h"

#include <QLabel>
#include <QPushButton>

using namespace Unit6;

namespace {

// The sample size keeps a typed comma, which then cannot be read.
constexpr Dialogs::FieldKeys SizeKeys{true, false, false};

// An accepted sample size commits the model: the size rounded to a whole
// number, shown as that number (10.5 computes and shows 10), and the share
// of the box.
void CommitModel(double size)
{
    Erkl::SampleSizeReal = Erkl::roundHalfEven(size);
    Erkl::SampleSizeText = Erkl::formatInt(static_cast<long long>(Erkl::SampleSizeReal));
    Erkl::Proportion = Erkl::BoxProportion;
    Erkl::ModelShare = Erkl::Proportion;
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : ParameterDialog(parent, QStringLiteral("  BIN-Model.  Stikprøvestørrelse kendt"), ShowErrors, {})
{
    Edit1 = addRow(Label1, QStringLiteral("Andelen af røde kugler i æsken (evt. i %):"), "Edit1", 12);
    Edit2 = addRow(Label2, QStringLiteral("Stikprøvens størrelse (2..50000):"), "Edit2", 12);
    finishLayout({Edit1, Edit2, BitBtn1});

    setFields({
        Dialogs::BoxShareField(Edit1, &ShareValue),
        {.edit = Edit2, .keys = SizeKeys, .read = Dialogs::ReadCountValue,
         .range = {2, 50000, QStringLiteral("Antal kugler i stikprøven: mindst 2"),
                   QStringLiteral("Antal kugler i stikprøven: højst 50000")},
         .value = &SizeValue, .store = Dialogs::StoreTyped(&Erkl::SampleSizeText, &Erkl::MiddleChance),
         .onPass = CommitModel, .flag = &Erkl::Field2Ok, .enter = Dialogs::OnEnter::Stays},
    });
}
