// The shared wiring's options for fields outside the whole input (an
// optional addition such as a requirement row): they are left out of the
// whole-input checks, may fail without taking the focus, and may have
// handlers of the dialog's own.
#include "dialogtest.h"

#include "paramdialog.h"
#include "textnum.h"

#include <QPushButton>

namespace {

// Handed to the dialog's constructor as its show-errors flag. The second test raises it before a
// check and expects it lowered once the message has appeared. SetUp lowers it so that each test
// starts silent.
bool ShowErrorsOfTheTestDialog = false;
// These are the targets of the two fields' value pointers. A field's value is stored even when its
// range refuses it: after a refused 12, the second test finds 12 in ExtraValue.
double MainValue = 0.0;
double ExtraValue = 0.0;

class MainAndExtraDialog : public Dialogs::ParameterDialog {
public:
    MainAndExtraDialog()
        : ParameterDialog(nullptr, QStringLiteral("Prøve"), ShowErrorsOfTheTestDialog, {})
    {
        Edit1 = addRow(Label1, QStringLiteral("Hovedtal (1..9):"), "Edit1", 8);
        Edit2 = addRow(Label2, QStringLiteral("Ekstra (1..9):"), "Edit2", 8);
        finishLayout({Edit1, Edit2, BitBtn1});
        // The entries are numbered from 1, so CheckField(2) checks Edit2. CheckField(0) checks the
        // whole input, which here is Edit1 alone because Edit2 has partOfWhole false.
        setFields({
            {.edit = Edit1, .read = Erkl::readDecimal, .range = {1, 9, QStringLiteral("lav"), QStringLiteral("høj")},
             .value = &MainValue, .flag = &Erkl::Field1Ok},
            {.edit = Edit2, .read = Erkl::readDecimal,
             .range = {1, 9, QStringLiteral("ekstra lav"), QStringLiteral("ekstra høj")}, .value = &ExtraValue,
             .flag = &Erkl::Field3Ok, .enter = Dialogs::OnEnter::Stays, .partOfWhole = false,
             .failureTakesFocus = false, .whenChanged = [this] { ++changes; }, .whenLeft = [this] { ++leaves; },
             .whenEnterPasses = [this] { ++enterPasses; }},
        });
    }

    QLabel *Label1;
    QLabel *Label2;
    Platform::FilteredLineEdit *Edit1;
    Platform::FilteredLineEdit *Edit2;
    int changes = 0;
    int leaves = 0;
    int enterPasses = 0;
};

class ParamDialogWiring : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        ShowErrorsOfTheTestDialog = false;
    }
};

TEST_F(ParamDialogWiring, AFieldOutsideTheWholeInputIsLeftOutOfItsChecks)
{
    MainAndExtraDialog dialog;
    // Preset true so that any check of Edit2, which holds the out-of-range 0, would show by
    // turning it false.
    Erkl::Field3Ok = true;
    Run(dialog, [&] {
        dialog.Edit2->setText(QStringLiteral("0")); // bad, but not part of the whole input
        TypeInto(dialog.Edit1, QStringLiteral("5"));
        EXPECT_TRUE(dialog.BitBtn1->isEnabled()) << "the change check looks at Edit1 only";
        EXPECT_TRUE(dialog.CheckField(0));
        EXPECT_TRUE(Erkl::Field3Ok) << "CheckField(0) did not check Edit2";
        dialog.BitBtn1->click();
    });
    EXPECT_TRUE(Erkl::Field1Ok);
    EXPECT_FALSE(Erkl::InputCancelled);
    EXPECT_EQ(ExtraValue, 0.0) << "OK did not read Edit2";
    EXPECT_TRUE(messages.empty());
}

TEST_F(ParamDialogWiring, AFieldMayFailWithoutTakingTheFocus)
{
    MainAndExtraDialog dialog;
    Run(dialog, [&] {
        ASSERT_EQ(Focused(), dialog.Edit1);
        // 12 lies above the range 1..9, so the check refuses it with the high message. Because
        // failureTakesFocus is false, the focus stays in Edit1.
        dialog.Edit2->setText(QStringLiteral("12"));
        ShowErrorsOfTheTestDialog = true;
        EXPECT_FALSE(dialog.CheckField(2));
        EXPECT_TRUE(OneMessage(QStringLiteral("ekstra høj")));
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_FALSE(ShowErrorsOfTheTestDialog);
        EXPECT_EQ(ExtraValue, 12.0);

        // Enter in the failed field still returns the focus to it.
        messages.clear();
        ClickInto(dialog.Edit2);
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("ekstra høj")));
        EXPECT_EQ(Focused(), dialog.Edit2);
    });
}

TEST_F(ParamDialogWiring, HandlersOfTheDialogsOwnReplaceTheRules)
{
    MainAndExtraDialog dialog;
    Run(dialog, [&] {
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        ClickInto(dialog.Edit2);
        QTest::keyClicks(dialog.Edit2, "0");
        // Typing in Edit2 ran whenChanged once. Leaving it with 0, below its range, then ran
        // whenLeft and gave no message, so these handlers take the place of the usual change and
        // leave checks.
        EXPECT_EQ(dialog.changes, 1);
        EXPECT_EQ(dialog.enterPasses, 0);
        ClickInto(dialog.Edit1);
        EXPECT_EQ(dialog.leaves, 1);
        EXPECT_TRUE(messages.empty()) << "leaving Edit2 ran its own handler, not the check";

        TypeInto(dialog.Edit2, QStringLiteral("3"));
        EXPECT_EQ(dialog.changes, 2);
        // Enter in a valid Edit2 runs whenEnterPasses. With OnEnter::Stays it keeps the focus
        // there instead of moving on.
        PressEnter();
        EXPECT_EQ(dialog.enterPasses, 1);
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(messages.empty());
    });
}

} // namespace
