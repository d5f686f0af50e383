// The BIN-Test dialog: hypothesis share, chance of accepting a true
// hypothesis, and up to two requirement rows; OK designs the test.
#include "dialogtest.h"

#include "nearly.h"
#include "unit5.h"

#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <optional>

namespace {

// Calls Erkl::ResetToolState before setting the mode, and zeroes the Unit5 statics that persist
// between dialogs.
class BinTestDialog : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Erkl::ResetToolState();
        Erkl::ToolMode = Erkl::Tool::BinTest;
        Unit5::ShowErrors = false;
        Unit5::HypothesisValue = 0.0;
        Unit5::ChanceValue = 0.0;
        Unit5::AltShareValue = 0.0;
        Unit5::AltChanceValue = 0.0;
    }
};

// Checks the texts, the field limits and the disabled OK of a new dialog without running it.
TEST_F(BinTestDialog, WindowTextsAndFields)
{
    TForm5 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("   Inddata til BIN-Test"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("En æske indeholder et ukendt antal kugler."));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Andelen af røde kugler i æsken er ukendt."));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Der opstilles en hypotese for andelen af røde kugler."));
    EXPECT_EQ(dialog.Label4->text(), QStringLiteral("Hypotese: Andel af røde kugler (0.001..0.999):"));
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("Chance for at sand hypotese godtages (0.500..0.999):"));
    EXPECT_EQ(dialog.Label6->text(), QStringLiteral("Krav til testen       Acceptchancer (højst)"));
    EXPECT_EQ(dialog.Label7->text(), QStringLiteral("(0.001..0.500)"));
    EXPECT_EQ(dialog.SpeedButton1->toolTip(), QStringLiteral("Slet krav og acceptchancer"));
    // The limit of 5 characters fits values such as "0.999"; the requirement fields allow 7,
    // enough for "0.50001".
    EXPECT_EQ(dialog.Edit1->maxLength(), 5);
    EXPECT_EQ(dialog.Edit2->maxLength(), 5);
    for (QLineEdit *edit : {dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6})
        EXPECT_EQ(edit->maxLength(), 7);
    EXPECT_FALSE(dialog.BitBtn1->isEnabled());
}

// One use of the dialog, typed field by field as a user fills it in and
// ended with the keyboard: Enter in each field in turn, the last Enter
// confirming while OK takes it.
struct Typing {
    const char *hypothesis;
    const char *chance;
    // x1 and y1 go into Edit3 and Edit4, the first row's share and its highest accept chance; x2
    // and y2 go into Edit5 and Edit6 for the second row.
    const char *x1;
    const char *y1;
    const char *x2;
    const char *y2;
};

struct DialogCase {
    const char *name;
    Typing typed;
    // What the dialog leaves.
    bool designed;             // a test was designed and the window will show it
    // The number of rows counted into Erkl::AltCount, which can be nonzero even when no design
    // ran.
    int altCount;
    const char *message;       // the one message shown, or nullptr
    // These default to empty for cases that accept no row; accepted rows are stored with four
    // decimals, so "70" becomes "0.7000" and "5" becomes "0.0500".
    const char *req1X = "";
    const char *req1Y = "";
    const char *req2X = "";
};

void PrintTo(const DialogCase &c, std::ostream *os)
{
    *os << c.name;
}

class BinTestDialogCases : public BinTestDialog, public ::testing::WithParamInterface<DialogCase> {};

// Types all six fields, then confirms with Enter while OK is enabled; otherwise it clicks OK, and
// cases that reach this branch expect no design.
TEST_P(BinTestDialogCases, TypedAndConfirmed)
{
    const DialogCase &c = GetParam();
    TForm5 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QString::fromUtf8(c.typed.hypothesis));
        TypeInto(dialog.Edit2, QString::fromUtf8(c.typed.chance));
        TypeInto(dialog.Edit3, QString::fromUtf8(c.typed.x1));
        TypeInto(dialog.Edit4, QString::fromUtf8(c.typed.y1));
        TypeInto(dialog.Edit5, QString::fromUtf8(c.typed.x2));
        TypeInto(dialog.Edit6, QString::fromUtf8(c.typed.y2));
        // Clears what typing raised, so the checks count only what confirming shows.
        messages.clear();
        if (dialog.BitBtn1->isEnabled())
            PressEnter();
        else
            dialog.BitBtn1->click();
    });
    EXPECT_FALSE(dialog.isVisible());
    if (c.message)
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
    else
        EXPECT_TRUE(messages.empty()) << messages.front().text.toStdString();
    EXPECT_EQ(Erkl::AltCount, c.altCount);
    EXPECT_EQ(Erkl::InputCancelled, !c.designed);
    EXPECT_EQ(Erkl::RegionChosen, c.designed);
    EXPECT_EQ(Erkl::Req1XText, QString::fromUtf8(c.req1X));
    EXPECT_EQ(Erkl::Req1YText, QString::fromUtf8(c.req1Y));
    EXPECT_EQ(Erkl::Req2XText, QString::fromUtf8(c.req2X));
    if (!c.designed) {
        EXPECT_EQ(Erkl::SampleSizeReal, 0.0) << "no design ran";
        return;
    }
    // The design meets the hypothesis chance and every accepted row.
    EXPECT_EQ(Erkl::SampleSizeText, QString::number(static_cast<qlonglong>(Erkl::SampleSizeReal)));
    EXPECT_GE(Erkl::SampleSizeReal, 10);
    // The accept region AcceptLow..AcceptHigh must give the hypothesis share at least
    // AcceptChance, and each stored row, with its share in Low and its chance limit in High, at
    // most that limit.
    EXPECT_GE(Erkl::RangeProbability(Erkl::AcceptLow, Erkl::AcceptHigh, Erkl::HypProportion), Erkl::AcceptChance);
    for (int i = 0; i < Erkl::AltCount; ++i) {
        const Erkl::Interval row = Erkl::ConfRows[static_cast<std::size_t>(i)];
        EXPECT_LE(Erkl::RangeProbability(Erkl::AcceptLow, Erkl::AcceptHigh, row.Low), row.High);
    }
}

// Percents and fractions are accepted in every field here: "95" gives a chance of 0.95 and "1/10"
// gives a share of 0.1. A row whose share equals the hypothesis is refused with a message even
// when it is the second row, as "30" becomes 0.3 against a hypothesis of 0.3.
INSTANTIATE_TEST_SUITE_P(
    Edges, BinTestDialogCases,
    ::testing::Values(
        DialogCase{"OneRowAbove", {"0.5", "0.95", "0.7", "0.1", "", ""}, true, 1, nullptr, "0.7000", "0.1000"},
        DialogCase{"RowsOnBothSides", {"0.5", "95", "0.3", "10", "70", "0,1"}, true, 2, nullptr, "0.3000", "0.1000",
                   "0.7000"},
        DialogCase{"FractionsAndPercent", {"1/4", "0.9", "1/10", "5", "", ""}, true, 1, nullptr, "0.1000", "0.0500"},
        // A second row counts only after an accepted first one.
        DialogCase{"OnlySecondRow", {"0.5", "0.95", "", "", "0.7", "0.1"}, false, 0, nullptr},
        DialogCase{"RowAtHypothesis", {"0.5", "0.95", "0.5", "0.1", "", ""}, false, 1,
                   "Krav skal være forskellig fra Hypotese", "0.5000", "0.1000"},
        DialogCase{"SecondRowAtHypothesis", {"0.3", "0.95", "0.5", "0.1", "30", "0.1"}, false, 2,
                   "Krav skal være forskellig fra Hypotese", "0.5000", "0.1000", "0.3000"},
        // OK was enabled by the chance of a requirement while the
        // hypothesis fails: the dialog closes without a design.
        DialogCase{"HypothesisFailsWhileOkEnabled", {"100", "0.95", "0.7", "0.1", "", ""}, false, 1, nullptr,
                   "0.7000", "0.1000"},
        DialogCase{"ChanceFailsWhileOkEnabled", {"0.5", "0.4", "0.7", "0.1", "", ""}, false, 1, nullptr, "0.7000",
                   "0.1000"}));

struct RefusedCase {
    int field; // 3..6
    const char *typed;
    const char *message;
};

void PrintTo(const RefusedCase &c, std::ostream *os)
{
    *os << "Edit" << c.field << " \"" << c.typed << '"';
}

class BinTestDialogRefused : public BinTestDialog, public ::testing::WithParamInterface<RefusedCase> {};

// Enter on a refused requirement field shows its message, keeps the text
// and leaves the focus in the field; OK stays disabled.
TEST_P(BinTestDialogRefused, EnterOnABadRequirement)
{
    const RefusedCase &c = GetParam();
    TForm5 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.5"));
        TypeInto(dialog.Edit2, QStringLiteral("0.95"));
        // Fields 3..6 map to indexes 0..3 by subtracting three.
        Platform::FilteredLineEdit *edits[] = {dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6};
        Platform::FilteredLineEdit *edit = edits[c.field - 3];
        TypeInto(edit, QString::fromUtf8(c.typed));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        messages.clear();
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), edit);
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.typed));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // A refused requirement leaves Unit5::ShowErrors false, as the fixture set it.
        EXPECT_FALSE(Unit5::ShowErrors);
    });
    EXPECT_TRUE(Erkl::InputCancelled);
}

// Percents apply in requirement fields too: "60" is 0.6, above the chance limit of 0.500, and
// "99.95" is 0.9995, above the share limit of 0.999.
INSTANTIATE_TEST_SUITE_P(Typed, BinTestDialogRefused,
                         ::testing::Values(RefusedCase{4, "0.6", "Chance højst 0.500"},
                                           RefusedCase{4, "60", "Chance højst 0.500"},
                                           RefusedCase{6, "0.0005", "Chance mindst 0.001"},
                                           RefusedCase{4, "1/0", "Fejl i indtastning"},
                                           RefusedCase{3, "0", "Alternativ andel mindst 0.001"},
                                           RefusedCase{5, "99.95", "Alternativ andel højst 0.999"},
                                           RefusedCase{3, "1..2", "Fejl i indtastning"}));

// Enter moves through the fields; a valid chance of the first row enables
// OK, whose Enter then designs the test.
TEST_F(BinTestDialog, EnterWalksTheFieldsAndConfirms)
{
    TForm5 dialog;
    // Run returns the dialog's result code, which is compared with QDialog::Accepted below.
    const int result = Run(dialog, [&] {
        ClickInto(dialog.Edit1);
        QTest::keyClicks(dialog.Edit1, QStringLiteral("0.5"));
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        // Typing into Focused() instead of a named field proves that each Enter really moved the
        // focus on.
        QTest::keyClicks(Focused(), QStringLiteral("0.95"));
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit3);
        QTest::keyClicks(Focused(), QStringLiteral("0.6"));
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit4);
        QTest::keyClicks(Focused(), QStringLiteral("0.2"));
        EXPECT_TRUE(dialog.BitBtn1->isEnabled()) << "a passing chance enables OK as it is typed";
        EXPECT_TRUE(messages.empty());
        PressEnter();
    });
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_FALSE(Erkl::InputCancelled);
    EXPECT_TRUE(Erkl::RegionChosen);
    EXPECT_EQ(Erkl::AltCount, 1);
    EXPECT_EQ(Erkl::AcceptLow, 0.0) << "a requirement above the hypothesis gives the region 0..b";
    // The hypothesis and chance texts are given three decimals here, unlike the four used for the
    // share in the BIN-Model dialogs.
    EXPECT_EQ(Erkl::ProportionText, QStringLiteral("0.500"));
    EXPECT_EQ(Erkl::AcceptChanceText, QStringLiteral("0.950"));
}

TEST_F(BinTestDialog, ClearButtonEmptiesTheRows)
{
    TForm5 dialog;
    // Valid main fields from an earlier use enable the clear button.
    dialog.Edit1->setText(QStringLiteral("0.5"));
    dialog.Edit2->setText(QStringLiteral("0.95"));
    Run(dialog, [&] {
        ASSERT_TRUE(dialog.SpeedButton1->isEnabled());
        TypeInto(dialog.Edit3, QStringLiteral("0.3"));
        TypeInto(dialog.Edit4, QStringLiteral("0.1"));
        TypeInto(dialog.Edit5, QStringLiteral("0.7"));
        TypeInto(dialog.Edit6, QStringLiteral("0.1"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // Clicking the clear button empties all four row fields, disables OK, resets Field3Ok and
        // puts the focus in Edit3, while the dialog stays open and uncancelled.
        QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton);
        for (QLineEdit *edit : {dialog.Edit3, dialog.Edit4, dialog.Edit5, dialog.Edit6})
            EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_FALSE(Erkl::Field3Ok);
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(messages.empty());
    });
    EXPECT_TRUE(Erkl::InputCancelled);
}

// Opening the dialog again rebuilds the requirements from the fields; the
// clear button works only once the main fields were valid at an opening.
TEST_F(BinTestDialog, ReopeningRebuildsFromTheFields)
{
    TForm5 dialog;
    Run(dialog, [&] {
        // On the first opening the main fields are still empty, so the clear button is disabled.
        EXPECT_FALSE(dialog.SpeedButton1->isEnabled());
        TypeInto(dialog.Edit1, QStringLiteral("0.5"));
        TypeInto(dialog.Edit2, QStringLiteral("0.95"));
        TypeInto(dialog.Edit5, QStringLiteral("0.7"));
        TypeInto(dialog.Edit6, QStringLiteral("0.1"));
    });
    EXPECT_TRUE(Erkl::InputCancelled) << "the close box designs nothing";
    Run(dialog, [&] {
        EXPECT_TRUE(dialog.SpeedButton1->isEnabled());
        EXPECT_FALSE(dialog.BitBtn1->isEnabled()) << "row 2 alone is no requirement";
        // The row typed into Edit5 and Edit6 alone is not counted.
        EXPECT_EQ(Erkl::AltCount, 0);
        TypeInto(dialog.Edit3, QStringLiteral("0.3"));
        TypeInto(dialog.Edit4, QStringLiteral("0.1"));
        dialog.BitBtn1->click();
    });
    EXPECT_FALSE(Erkl::InputCancelled);
    // The rows at 0.3 and 0.7 lie on both sides of the hypothesis 0.5, which gives a two-sided
    // region: AcceptLow above 0 and AcceptHigh below the sample size.
    EXPECT_EQ(Erkl::AltCount, 2);
    EXPECT_GT(Erkl::AcceptLow, 0.0);
    EXPECT_LT(Erkl::AcceptHigh, Erkl::SampleSizeReal);
    // A designed test, then the close box at the next opening: no result.
    Run(dialog, [] {});
    EXPECT_TRUE(Erkl::InputCancelled);
}

// The requirement lies 0.00001 above the hypothesis and uses the tightest chances both ranges
// allow; the design is refused with its message, the dialog stays open with the text kept, and no
// region is chosen.
TEST_F(BinTestDialog, TooLargeDesignKeepsTheDialogOpen)
{
    TForm5 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.5"));
        TypeInto(dialog.Edit2, QStringLiteral("0.999"));
        TypeInto(dialog.Edit3, QStringLiteral("0.50001"));
        TypeInto(dialog.Edit4, QStringLiteral("0.001"));
        messages.clear();
        dialog.BitBtn1->click();
        EXPECT_TRUE(OneMessage(Erkl::DesignTooLargeMessage()));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("0.50001"));
    });
    EXPECT_TRUE(Erkl::InputCancelled);
    EXPECT_FALSE(Erkl::RegionChosen);
}

} // namespace
