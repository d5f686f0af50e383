// The BIN-Model dialog with the sample size unknown: share of red balls,
// probability of the middle region and its largest width.
#include "dialogtest.h"

#include "nearly.h"
#include "unit8.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Resets the Unit8 statics and the tool mode, and starts with InputCancelled true so that only OK
// can clear it.
class ParamDialogBinModelUnknown : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Kept false here; one test checks that a shown message leaves it false.
        Unit8::ShowErrors = false;
        Unit8::ShareValue = 0.0;
        Unit8::ChanceValue = 0.0;
        Unit8::WidthValue = 0.0;
        Erkl::ToolMode = Erkl::Tool::ModelUnknown;
        Erkl::InputCancelled = true;
    }

    // Types the three fields in order; tests that need a complete, valid input call it with 0.3,
    // 0.95 and 0.05.
    void Fill(TForm8 &dialog, const QString &share, const QString &chance, const QString &width)
    {
        TypeInto(dialog.Edit1, share);
        TypeInto(dialog.Edit2, chance);
        TypeInto(dialog.Edit3, width);
    }
};

TEST_F(ParamDialogBinModelUnknown, WindowTexts)
{
    TForm8 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("    BIN-Model.  Stikprøvestørrelse ukendt"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Andel røde kugler i æsken (evt. i %):"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Midterområdesandsynlighed (0.500..0.999):"));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Bredde af midterområde (0.001..0.500):"));
    // The limit of 6 characters applies only to the probability field: a typed "0.99999" is cut to
    // "0.9999", which is still above 0.999.
    EXPECT_EQ(dialog.Edit2->maxLength(), 6);
    EXPECT_EQ(dialog.Edit1->maxLength(), QLineEdit().maxLength());
    EXPECT_EQ(dialog.Edit3->maxLength(), QLineEdit().maxLength());
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.font().pixelSize(), 16);
}

// field selects Edit1, Edit2 or Edit3 by its 1-based number.
struct FieldCase {
    int field;
    const char *typed;
    const char *shown;
    const char *message; // nullptr: accepted
    // The parsed value for accepted cases; refused cases carry 0.
    double value;
};

void PrintTo(const FieldCase &c, std::ostream *os)
{
    *os << c.field << ": \"" << c.typed << '"';
}

class ParamDialogBinModelUnknownField : public ParamDialogBinModelUnknown,
                                        public ::testing::WithParamInterface<FieldCase> {};

// Fills the other two fields with valid values, types the tested one, then checks its filtered
// text, its stored value or its message and the focus after Enter.
TEST_P(ParamDialogBinModelUnknownField, EachFieldsRangeAndMessages)
{
    const FieldCase &c = GetParam();
    TForm8 dialog;
    Run(dialog, [&] {
        const QString valid[] = {QStringLiteral("0.3"), QStringLiteral("0.95"), QStringLiteral("0.05")};
        QLineEdit *edits[] = {dialog.Edit1, dialog.Edit2, dialog.Edit3};
        // Skipping the tested field leaves it as the only possible reason for OK to be disabled.
        for (int i = 0; i < 3; ++i) {
            if (i + 1 != c.field)
                TypeInto(edits[i], valid[i]);
        }
        // The 1-based field number becomes an array index by subtracting one.
        QLineEdit *edit = edits[c.field - 1];
        TypeInto(edit, QString::fromUtf8(c.typed));
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.shown));
        // The text globals for fields 2 and 3 must equal the filtered field text, refused or not.
        if (c.field == 2) {
            EXPECT_EQ(Erkl::MiddleProbText, QString::fromUtf8(c.shown));
        }
        if (c.field == 3) {
            EXPECT_EQ(Erkl::MiddleWidthText, QString::fromUtf8(c.shown));
        }
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            // The stored values are listed in the same order as edits, so the same index picks the
            // tested value.
            const double stored[] = {Erkl::BoxProportion, Erkl::MiddleChance, Erkl::MiddleWidth};
            EXPECT_TRUE(Nearly(stored[c.field - 1], c.value, 1e-15));
            EXPECT_TRUE(messages.empty());
            return;
        }
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), edit);
    });
}

// Only Edit1 reads percents and fractions: "95" in Edit2 is refused above 0.999 instead of
// becoming 0.95, and "1/2" is an input error there. In Edit3 the percent sign is filtered out, so
// "5%" shows "5" and is refused above 0.500. Edit2 and Edit3 turn a comma into a point, as "0,95"
// shows.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogBinModelUnknownField,
                         ::testing::Values(FieldCase{1, "25%", "25%", nullptr, 0.25},
                                           FieldCase{1, "0,25", "0.25", nullptr, 0.25},
                                           FieldCase{1, "1/4", "1/4", nullptr, 0.25},
                                           FieldCase{1, "99.99%", "99.99%", nullptr, 0.9999},
                                           FieldCase{1, "0.0001", "0.0001", nullptr, 0.0001},
                                           FieldCase{1, "100", "100", "Andel højst 0.9999 eller 99.99%", 0},
                                           FieldCase{1, "0", "0", "Andel mindst 0.0001", 0},
                                           FieldCase{1, "/4", "/4", "Fejl i indtastning", 0},
                                           FieldCase{2, "0.5", "0.5", nullptr, 0.5},
                                           FieldCase{2, "0,95", "0.95", nullptr, 0.95},
                                           FieldCase{2, "0.999", "0.999", nullptr, 0.999},
                                           FieldCase{2, "0.4999", "0.4999", "Chance mindst 0.500", 0},
                                           FieldCase{2, "95", "95", "Chance højst 0.999", 0},
                                           FieldCase{2, "1/2", "1/2", "Fejl i indtastning", 0},
                                           FieldCase{2, "0.99999", "0.9999", "Chance højst 0.999", 0},
                                           FieldCase{3, "0.001", "0.001", nullptr, 0.001},
                                           FieldCase{3, "0,5", "0.5", nullptr, 0.5},
                                           FieldCase{3, "0.05", "0.05", nullptr, 0.05},
                                           FieldCase{3, "0.0009", "0.0009", "Chance mindst 0.001", 0},
                                           FieldCase{3, "0.6", "0.6", "Chance højst 0.500", 0},
                                           FieldCase{3, "5%", "5", "Chance højst 0.500", 0},
                                           FieldCase{3, "3/", "3/", "Fejl i indtastning", 0}));

TEST_F(ParamDialogBinModelUnknown, OkAcceptsTheCheckedInput)
{
    TForm8 dialog;
    Run(dialog, [&] {
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("0.95"), QStringLiteral("0.05"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::InputCancelled);
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Erkl::InputCancelled);
        EXPECT_TRUE(Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
        EXPECT_TRUE(Nearly(Erkl::BoxProportion, 0.3, 1e-15));
        // The share text is given four decimals ("0.3000"), while the probability and width texts
        // keep the text as typed.
        EXPECT_EQ(Erkl::ProportionText, QStringLiteral("0.3000"));
        EXPECT_EQ(Erkl::MiddleProbText, QStringLiteral("0.95"));
        EXPECT_EQ(Erkl::MiddleWidthText, QStringLiteral("0.05"));
        EXPECT_TRUE(Nearly(Erkl::MiddleChance, 0.95, 1e-15));
        EXPECT_TRUE(Nearly(Erkl::MiddleWidth, 0.05, 1e-15));
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogBinModelUnknown, EnterInAValidLastFieldOffersOkAndASecondEnterConfirms)
{
    TForm8 dialog;
    Run(dialog, [&] {
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("0.95"), QStringLiteral("0.05"));
        dialog.BitBtn1->setEnabled(false); // Enter reaches the field only while OK is disabled
        // With every field valid, Enter in the last field enables OK and moves the focus to it
        // without closing the dialog.
        PressEnter();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(Focused(), dialog.BitBtn1);
        // The second Enter reaches the now focused OK and accepts the dialog.
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(Erkl::InputCancelled);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogBinModelUnknown, EnterInTheLastFieldNeverOffersOkForAnIncompleteInput)
{
    TForm8 dialog;
    Run(dialog, [&] {
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("0.95"), QStringLiteral("0.05"));
        // The probability is emptied; an empty field may be left quietly.
        TypeInto(dialog.Edit2, QString());
        ClickInto(dialog.Edit3);
        ASSERT_EQ(Focused(), dialog.Edit3);
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty());
        // Enter in the valid last field sends the focus back to the empty Edit2 and keeps OK
        // disabled, still without a message.
        PressEnter();
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(messages.empty());
        PressEnter(); // still nothing to confirm
        EXPECT_TRUE(dialog.isVisible());
        // Edit2 was emptied, so "0.9" is its whole text and enables OK at once.
        QTest::keyClicks(dialog.Edit2, "0.9");
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Erkl::InputCancelled);
    });
}

TEST_F(ParamDialogBinModelUnknown, EnterWalksThroughTheFields)
{
    TForm8 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "30%");
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        // A comma typed in Edit2 is accepted, and Enter moves on to Edit3.
        QTest::keyClicks(dialog.Edit2, "0,9");
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit3);
        // "0,7" becomes 0.7, above the width limit of 0.500, so Enter shows the message and keeps
        // the focus.
        QTest::keyClicks(dialog.Edit3, "0,7");
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("Chance højst 0.500")));
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(ParamDialogBinModelUnknown, ClosingKeepsTheInputCancelledUnlessOkAccepted)
{
    TForm8 dialog;
    Run(dialog, [&] {
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("0.95"), QStringLiteral("0.05"));
        // close() with a valid, complete input still leaves InputCancelled true.
        dialog.close();
        EXPECT_TRUE(Erkl::InputCancelled);
    });

    // Reopening re-checks the kept field texts, so OK is enabled at once, but only the click
    // confirms.
    Run(dialog, [&] {
        EXPECT_TRUE(dialog.BitBtn1->isEnabled()) << "the old input passes again";
        EXPECT_TRUE(Erkl::InputCancelled);
        dialog.BitBtn1->click();
        EXPECT_FALSE(Erkl::InputCancelled);
    });
}

TEST_F(ParamDialogBinModelUnknown, LeavingAnEmptyFieldIsQuietAndLeavingABadOneIsNot)
{
    TForm8 dialog;
    Run(dialog, [&] {
        // Two Tabs pass the empty Edit1 and Edit2 without a message.
        PressTab();
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(messages.empty());
        // A width of 7 is above 0.500, so leaving the field raises the message and holds the
        // focus.
        QTest::keyClicks(dialog.Edit3, "7");
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Chance højst 0.500")));
        EXPECT_EQ(Focused(), dialog.Edit3);
        // Showing the message leaves Unit8::ShowErrors false, as the fixture set it.
        EXPECT_FALSE(Unit8::ShowErrors);
    });
}

} // namespace
