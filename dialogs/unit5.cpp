/*
 * Builds the BIN-Test dialog. Two main fields, the hypothesis and the chance, form the whole
 * input. A table of two requirement rows is checked only on the rows' own events and by
 * CollectRequirements. Both rows read into the same AltShareValue and AltChanceValue, so each row
 * is copied into ConfRows right after its two fields are checked. FormActivate clears the values
 * and collects once. OK collects again and runs DesignBinTest, and designed_ records a successful
 * design so FormClose can tell a result from a plain close.
 */
#include "unit5.h"

#include "commonfields.h"
#include "erkl.h"
#include "textnum.h"

#include <QApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

using namespace Unit5;

namespace {

// A typed comma becomes a point in every share field of this dialog.
constexpr Dialogs::FieldKeys ShareKeys{true, false, true};

const QString SameAsHypothesis = QStringLiteral("Krav skal være forskellig fra Hypotese");

// A requirement as the window shows it: 4 decimals in 6 characters.
QString RequirementText(double v)
{
    return Erkl::formatFixed(v, 6, 4);
}

// Requirement shares (Edit3, Edit5) are outside the whole input: a change or leaving the field
// checks nothing, and a failure leaves the focus alone. Both rows set the same Field3Ok, which
// CollectRequirements then overwrites with the row's outcome.
Dialogs::Field AltShareField(Platform::FilteredLineEdit *edit)
{
    return {.edit = edit, .keys = ShareKeys, .read = Erkl::ParseShareText,
            .range = {0.001, 0.999, QStringLiteral("Alternativ andel mindst 0.001"),
                      QStringLiteral("Alternativ andel højst 0.999")},
            .value = &AltShareValue, .flag = &Erkl::Field3Ok, .checkOnChange = false,
            .exit = Dialogs::OnExit::Nothing, .partOfWhole = false, .failureTakesFocus = false};
}

// Requirement chances are like the shares but have no flag, and they may not exceed 0.500.
Dialogs::Field AltChanceField(Platform::FilteredLineEdit *edit)
{
    return {.edit = edit, .keys = ShareKeys, .read = Erkl::ParseShareText,
            .range = {0.001, 0.500, QStringLiteral("Chance mindst 0.001"), QStringLiteral("Chance højst 0.500")},
            .value = &AltChanceValue, .checkOnChange = false, .exit = Dialogs::OnExit::Nothing,
            .partOfWhole = false, .failureTakesFocus = false};
}

} // namespace

TForm5::TForm5(QWidget *parent)
    : ParameterDialog(parent, QStringLiteral("   Inddata til BIN-Test"), ShowErrors,
                      {.checksKeepFlags = true, .resizable = true})
{
    Label1 = addLine(QStringLiteral("En æske indeholder et ukendt antal kugler."));
    Label2 = addLine(QStringLiteral("Andelen af røde kugler i æsken er ukendt."));
    Label3 = addLine(QStringLiteral("Der opstilles en hypotese for andelen af røde kugler."));
    Edit1 = addRow(Label4, QStringLiteral("Hypotese: Andel af røde kugler (0.001..0.999):"), "Edit1", 8, 5);
    Edit2 = addRow(Label5, QStringLiteral("Chance for at sand hypotese godtages (0.500..0.999):"), "Edit2", 8, 5);

    // The requirement table: two rows of a share and its highest chance.
    auto *table = new QWidget(this);
    auto *grid = new QGridLayout(table);
    grid->setContentsMargins(0, 8, 0, 0);
    Label6 = new QLabel(QStringLiteral("Krav til testen       Acceptchancer (højst)"), table);
    Label7 = new QLabel(QStringLiteral("(0.001..0.500)"), table);
    const auto makeEdit = [table](const char *name) {
        auto *edit = new Platform::FilteredLineEdit(table);
        edit->setObjectName(QString::fromLatin1(name));
        edit->setMaxLength(7);
        // Each requirement field is nine '0' characters wide in the table's font and holds at most
        // 7 characters.
        edit->setFixedWidth(QFontMetrics(table->font()).horizontalAdvance(QLatin1Char('0')) * 9);
        return edit;
    };
    Edit3 = makeEdit("Edit3");
    Edit4 = makeEdit("Edit4");
    Edit5 = makeEdit("Edit5");
    Edit6 = makeEdit("Edit6");
    SpeedButton1 = new QToolButton(table);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setIcon(QApplication::style()->standardIcon(QStyle::SP_DialogResetButton));
    SpeedButton1->setToolTip(QStringLiteral("Slet krav og acceptchancer"));
    // Because the button never takes the focus, clicking it does not make the current field lose
    // focus and run its leave handler.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    grid->addWidget(Label6, 0, 0, 1, 3);
    grid->addWidget(Edit3, 1, 0);
    grid->addWidget(Edit4, 1, 1);
    grid->addWidget(Label7, 1, 2);
    grid->addWidget(Edit5, 2, 0);
    grid->addWidget(Edit6, 2, 1);
    grid->addWidget(SpeedButton1, 2, 2, Qt::AlignLeft);
    // The empty fourth column takes the extra width, so the fields keep their size when the
    // resizable dialog widens.
    grid->setColumnStretch(3, 1);
    addBlock(table);

    BitBtn1->setEnabled(false);
    finishLayout({Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, BitBtn1});

    Dialogs::Field hypothesis = Dialogs::HypothesisShareField(Edit1, &HypothesisValue);
    // Keeps whatever the common hypothesis field stores and also records the share in
    // HypProportion, which takeRow compares each requirement against.
    hypothesis.store = [shareText = hypothesis.store](const QString &text, double share) {
        shareText(text, share);
        Erkl::HypProportion = share;
    };
    hypothesis.checkOnChange = false;
    // The hypothesis is checked only on leaving it, and ShowErrors is set first so that a failure
    // shows its message.
    hypothesis.whenLeft = [this] {
        ShowErrors = true;
        CheckField(1);
    };

    Dialogs::Field row1Chance = AltChanceField(Edit4);
    // While the first row's chance is typed in, OK is enabled exactly when that field passes.
    row1Chance.whenChanged = [this] { BitBtn1->setEnabled(CheckField(4)); };
    row1Chance.whenLeft = [this] { enableOkWhenChancePasses(4); };
    // Enter that passes in the first chance makes OK follow the main flags alone. The focus then
    // moves to the second row's share as the dialog's own move, so the chance is not checked again
    // on leaving.
    row1Chance.whenEnterPasses = [this] {
        BitBtn1->setEnabled(Erkl::Field1Ok && Erkl::Field2Ok);
        moveFocus(Edit5);
    };
    Dialogs::Field row2Chance = AltChanceField(Edit6);
    row2Chance.whenLeft = [this] { enableOkWhenChancePasses(6); };
    row2Chance.whenEnterPasses = [this] {
        // Enter in the second chance goes on to OK only when OK is already enabled; otherwise the
        // focus stays.
        if (BitBtn1->isEnabled())
            moveFocus(BitBtn1);
    };

    setFields({
        hypothesis,
        {.edit = Edit2, .keys = ShareKeys, .read = Erkl::ParseShareText,
         .range = {0.500, 0.999, QStringLiteral("Chance mindst 0.500"), QStringLiteral("Chance højst 0.999")},
         .value = &ChanceValue,
         .store = [](const QString &, double chance) { Erkl::AcceptChanceText = Erkl::formatFixed(chance, 5, 3); },
         .flag = &Erkl::Field2Ok, .checkOnChange = false, .whenLeft = [this] { CheckField(0); }},
        AltShareField(Edit3),
        row1Chance,
        AltShareField(Edit5),
        row2Chance,
    });
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm5::SpeedButton1Click);
}

void TForm5::afterCheck()
{
    // Runs after every CheckField, including the requirement checks; with both main fields
    // accepted it commits the chance and clears InputCancelled.
    if (!(Erkl::Field1Ok && Erkl::Field2Ok))
        return;
    Erkl::AcceptChance = ChanceValue;
    Erkl::InputCancelled = false;
}

void TForm5::enableOkWhenChancePasses(int index)
{
    if (CheckField(index))
        BitBtn1->setEnabled(true);
}

void TForm5::takeRow(QString &xText, QString &yText)
{
    // The pair written is whatever the last checks of the row's two fields left. AltCount is reset
    // before each collection and at most two rows are taken, so the index stays 0 or 1.
    Erkl::ConfRows[static_cast<std::size_t>(Erkl::AltCount)] = {AltShareValue, AltChanceValue};
    ++Erkl::AltCount;
    xText = RequirementText(AltShareValue);
    yText = RequirementText(AltChanceValue);
    // An exact match with the hypothesis share marks the input cancelled, which stops the second
    // row and makes OK refuse the design.
    Erkl::InputCancelled = AltShareValue == Erkl::HypProportion;
}

void TForm5::CollectRequirements()
{
    // The main fields are rechecked first, so their flags and the committed chance are current.
    // ShowErrors is set afterwards so the next requirement check reports in a message box.
    CheckField(0);
    ShowErrors = true;
    Erkl::InputCancelled = false;
    Erkl::AltCount = 0;
    // Field3Ok is reset here because the share fields' own checks also write it; it must end as
    // the outcome of whole rows.
    Erkl::Field3Ok = false;
    Erkl::Req2XText.clear();
    // A row with either field empty is skipped without a message. For example, Edit3 filled and
    // Edit4 empty leaves Field3Ok false and AltCount 0.
    if (!Dialogs::FieldIsEmpty(Edit3->text()) && !Dialogs::FieldIsEmpty(Edit4->text())) {
        Erkl::Field3Ok = CheckField(3) && CheckField(4);
        if (Erkl::Field3Ok)
            takeRow(Erkl::Req1XText, Erkl::Req1YText);
    }
    if (!Erkl::InputCancelled && !Dialogs::FieldIsEmpty(Edit5->text()) && !Dialogs::FieldIsEmpty(Edit6->text())) {
        // The second row counts only after the first; its checks run (and
        // may speak) all the same.
        const bool row1 = Erkl::Field3Ok;
        Erkl::Field3Ok = row1 && CheckField(5) && CheckField(6);
        if (Erkl::Field3Ok)
            takeRow(Erkl::Req2XText, Erkl::Req2YText);
    }
}

void TForm5::FormActivate()
{
    // Only an OK during this showing counts as a design.
    designed_ = false;
    // The clear button is enabled only when the main fields pass as the dialog is shown.
    SpeedButton1->setEnabled(CheckField(0));
    HypothesisValue = 0.0;
    ChanceValue = 0.0;
    AltShareValue = 0.0;
    AltChanceValue = 0.0;
    Erkl::AltCount = 0;
    ShowErrors = false;
    Erkl::InputCancelled = true;
    Erkl::Req2YText.clear();
    CollectRequirements();
    // OK needs both main fields and at least an accepted first requirement row.
    BitBtn1->setEnabled(Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
}

// Only a test designed by OK is a result: closing the dialog any other way
// shows nothing, whatever the fields hold.
void TForm5::FormClose()
{
    // InputCancelled ends clear only after a design by OK, with no requirement at the hypothesis
    // share and all three flags set.
    Erkl::InputCancelled = !(designed_ && !Erkl::InputCancelled && Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
}

void TForm5::BitBtn1Click()
{
    // The rows are collected again so that the design uses the text as it stands when OK is
    // pressed.
    CollectRequirements();
    if (Erkl::InputCancelled) {
        Dialogs::ShowError(this, SameAsHypothesis);
        // The dialog still closes; since designed_ stays false, FormClose marks the input
        // cancelled.
        accept();
        return;
    }
    // Without an accepted hypothesis and chance there is nothing to design.
    if (!Erkl::Field3Ok || !Erkl::Field1Ok || !Erkl::Field2Ok) {
        accept();
        return;
    }
    switch (Erkl::DesignBinTest()) {
    case Erkl::DesignOutcome::Designed:
        // The sample size text is made from SampleSizeReal as it stands after the design.
        Erkl::SampleSizeText = Erkl::formatInt(static_cast<long long>(Erkl::SampleSizeReal));
        Erkl::InputCancelled = false;
        Erkl::RegionChosen = true;
        ShowErrors = false;
        designed_ = true;
        accept();
        return;
    case Erkl::DesignOutcome::TooLarge:
        // The input stays for the user to ease the requirements.
        ShowErrors = false;
        Dialogs::ShowError(this, Erkl::DesignTooLargeMessage());
        // Without accept the dialog stays open.
        return;
    case Erkl::DesignOutcome::BadInput:
        accept();
        return;
    }
}

void TForm5::SpeedButton1Click()
{
    Edit3->clear();
    Edit4->clear();
    // Clearing drops the flag at once, so no row counts until the fields are filled and collected
    // again.
    Erkl::Field3Ok = false;
    Edit5->clear();
    Edit6->clear();
    // The focus returns to the first requirement share for new input.
    Edit3->setFocus(Qt::OtherFocusReason);
}
