// The BIN-Model dialog with the sample size known: share of red balls and
// sample size.
#include "dialogtest.h"

#include "nearly.h"
#include "unit6.h"
#include "unit7.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>

namespace {

class ParamDialogBinModelKnown : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        // Each test starts with ShowErrors false; the tests read what the dialog says from the
        // fixture's messages list instead.
        Unit6::ShowErrors = false;
        // ShareValue and SizeValue are statics that outlive a dialog, so they are zeroed here to
        // keep one test's input from reaching the next.
        Unit6::ShareValue = 0.0;
        Unit6::SizeValue = 0.0;
        // The menu command's preparation.
        Erkl::ToolMode = Erkl::Tool::ModelKnown;
        // This dialog has only Edit1 and Edit2, and the tests check only Field1Ok and Field2Ok;
        // Field3Ok is simply set true as the menu command's preparation leaves it.
        Erkl::Field3Ok = true;
        // InputCancelled starts true, and the tests expect it to stay true until OK confirms, even
        // while OK is enabled.
        Erkl::InputCancelled = true;
    }
};

// Checks the texts, the font and the field limits of a freshly built dialog without running it.
TEST_F(ParamDialogBinModelKnown, WindowTexts)
{
    TForm6 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("  BIN-Model.  Stikprøvestørrelse kendt"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Andelen af røde kugler i æsken (evt. i %):"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Stikprøvens størrelse (2..50000):"));
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.font().pixelSize(), 16);
    EXPECT_TRUE(dialog.font().bold());
    // A default-constructed QLineEdit supplies Qt's own default maxLength for the comparison.
    EXPECT_EQ(dialog.Edit1->maxLength(), QLineEdit().maxLength()) << "no limit of its own";
    EXPECT_EQ(dialog.Edit2->maxLength(), QLineEdit().maxLength());
}

// One typed share with what Edit1 must show, the message Enter must raise, the parsed share and
// the text Erkl::ProportionText must hold.
struct ShareCase {
    const char *typed;
    // shown differs from typed only where the input filter rewrites it, as "0,5" becomes "0.5".
    const char *shown;
    const char *message; // nullptr: accepted
    // Checked only for accepted cases; refused cases carry 0 as a placeholder.
    double share;
    // nullptr skips the ProportionText check, used for "5%%".
    const char *shareText;
};

// GoogleTest calls this overload to name a failing parameter, so the report shows the typed text.
void PrintTo(const ShareCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class ParamDialogBinModelKnownShare : public ParamDialogBinModelKnown, public ::testing::WithParamInterface<ShareCase> {};

// Types a valid size first, then the share; an accepted share must enable OK and set both
// BoxProportion and Proportion, while a refused one must keep OK disabled and stay silent until
// Enter raises exactly its message.
TEST_P(ParamDialogBinModelKnownShare, ShareInEveryFormAndItsText)
{
    const ShareCase &c = GetParam();
    TForm6 dialog;
    Run(dialog, [&] {
        // A valid size of 100 in Edit2 leaves the share as the only thing that decides OK's state.
        TypeInto(dialog.Edit2, QStringLiteral("100"));
        TypeInto(dialog.Edit1, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.Edit1->text(), QString::fromUtf8(c.shown));
        if (c.shareText) {
            EXPECT_EQ(Erkl::ProportionText, QString::fromUtf8(c.shareText));
        }
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            // The 1e-15 tolerance lets shares such as 1/3, which binary doubles cannot hold
            // exactly, compare as equal.
            EXPECT_TRUE(Nearly(Erkl::BoxProportion, c.share, 1e-15));
            EXPECT_TRUE(Nearly(Erkl::Proportion, c.share, 1e-15));
            EXPECT_TRUE(messages.empty());
            return;
        }
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // Typing a bad share raises nothing; only Enter on the field shows the message.
        EXPECT_TRUE(messages.empty());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        // After the message the focus stays in Edit1 and the refused text is kept for correction.
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_EQ(dialog.Edit1->text(), QString::fromUtf8(c.shown));
    });
}

// Per these cases a plain number of 1 or more is read as a percent: "1" gives 0.01 and "99.99"
// gives 0.9999, while "0.9999" is kept as a share. The accepted range is 0.0001..0.9999, so "100"
// and "99.995" fail above it and "0.00009" fails below it. ProportionText varies: "25%" becomes
// "0.2500", while "1/3" and "99.99%" are kept as typed. A fraction needs both parts and a nonzero
// denominator.
INSTANTIATE_TEST_SUITE_P(
    Typed, ParamDialogBinModelKnownShare,
    ::testing::Values(ShareCase{"25%", "25%", nullptr, 0.25, "0.2500"}, ShareCase{"50%", "50%", nullptr, 0.5, "0.5000"},
                      ShareCase{"50", "50", nullptr, 0.5, "0.5000"}, ShareCase{"0.5", "0.5", nullptr, 0.5, "0.5000"},
                      ShareCase{"0,5", "0.5", nullptr, 0.5, "0.5000"}, ShareCase{"1/2", "1/2", nullptr, 0.5, "1/2"},
                      ShareCase{"1/3", "1/3", nullptr, 1.0 / 3, "1/3"},
                      ShareCase{"12/25", "12/25", nullptr, 0.48, "12/25"},
                      ShareCase{"1", "1", nullptr, 0.01, "0.0100"},
                      ShareCase{"0.123456", "0.123456", nullptr, 0.123456, "0.123456"},
                      ShareCase{"0.0001", "0.0001", nullptr, 0.0001, "0.0001"},
                      ShareCase{"0.9999", "0.9999", nullptr, 0.9999, "0.9999"},
                      ShareCase{"99.99", "99.99", nullptr, 0.9999, "0.9999"},
                      ShareCase{"99.99%", "99.99%", nullptr, 0.9999, "99.99%"},
                      ShareCase{"100", "100", "Andel højst 0.9999 eller 99.99%", 0, "1.0000"},
                      ShareCase{"100%", "100%", "Andel højst 0.9999 eller 99.99%", 0, "1.0000"},
                      ShareCase{"99.995", "99.995", "Andel højst 0.9999 eller 99.99%", 0, "99.995"},
                      ShareCase{"0.00009", "0.00009", "Andel mindst 0.0001", 0, "0.00009"},
                      ShareCase{"0", "0", "Andel mindst 0.0001", 0, "0.0000"},
                      ShareCase{"3/", "3/", "Fejl i indtastning", 0, "3/"},
                      ShareCase{"/4", "/4", "Fejl i indtastning", 0, "/4"},
                      ShareCase{"1/0", "1/0", "Fejl i indtastning", 0, "1/0"},
                      ShareCase{"5%%", "5%%", "Fejl i indtastning", 0, nullptr}));

// One typed sample size with its expected message, the whole number stored in SampleSizeReal and
// the text SampleSizeText must hold.
struct SizeCase {
    const char *typed;
    const char *message;
    double sampleSize;
    const char *sizeText = nullptr; // the text the window shows; nullptr: as typed
};

void PrintTo(const SizeCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class ParamDialogBinModelKnownSize : public ParamDialogBinModelKnown, public ::testing::WithParamInterface<SizeCase> {};

// Types a valid share of 0.3 first, so only the size decides OK; refused sizes must leave Edit2
// focused after Enter raises their message.
TEST_P(ParamDialogBinModelKnownSize, SampleSize)
{
    const SizeCase &c = GetParam();
    TForm6 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.3"));
        TypeInto(dialog.Edit2, QString::fromUtf8(c.typed));
        // Edit2 always keeps the text as typed, even when the stored size is rounded.
        EXPECT_EQ(dialog.Edit2->text(), QString::fromUtf8(c.typed));
        // An accepted size is shown as the whole number the model uses.
        EXPECT_EQ(Erkl::SampleSizeText, QString::fromUtf8(c.sizeText ? c.sizeText : c.typed));
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            // Exact comparison is sound here because each expected size is a whole number that a
            // double holds exactly.
            EXPECT_EQ(Erkl::SampleSizeReal, c.sampleSize);
            return;
        }
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit2);
    });
}

// Per these cases halves go to the even neighbour: "2.5" gives 2, "3.5" gives 4 and "10.5" gives
// 10. The range 2..50000 is checked before rounding, so "1.9" and "50000.1" are refused although
// they would round into range. Unlike the share field, a comma here is an input error, and so are
// "99999999999" and a fraction.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogBinModelKnownSize,
                         ::testing::Values(SizeCase{"2", nullptr, 2}, SizeCase{"50000", nullptr, 50000},
                                           SizeCase{"2.5", nullptr, 2, "2"}, SizeCase{"3.5", nullptr, 4, "4"},
                                           SizeCase{"10.5", nullptr, 10, "10"}, SizeCase{"60.49", nullptr, 60, "60"},
                                           SizeCase{"0060", nullptr, 60, "60"},
                                           SizeCase{"1", "Antal kugler i stikprøven: mindst 2", 0},
                                           SizeCase{"1.9", "Antal kugler i stikprøven: mindst 2", 0},
                                           SizeCase{"-5", "Antal kugler i stikprøven: mindst 2", 0},
                                           SizeCase{"50001", "Antal kugler i stikprøven: højst 50000", 0},
                                           SizeCase{"50000.1", "Antal kugler i stikprøven: højst 50000", 0},
                                           SizeCase{"4,5", "Fejl i indtastning", 0},
                                           SizeCase{"99999999999", "Fejl i indtastning", 0},
                                           SizeCase{"1/2", "Fejl i indtastning", 0}));

// Runs the whole path: both fields empty, one filled, both filled, then Enter on the enabled OK
// closes and stores every result.
TEST_F(ParamDialogBinModelKnown, OkAcceptsTheCheckedInput)
{
    TForm6 dialog;
    Run(dialog, [&] {
        EXPECT_FALSE(dialog.BitBtn1->isEnabled()) << "empty fields fail";
        TypeInto(dialog.Edit1, QStringLiteral("25%"));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        TypeInto(dialog.Edit2, QStringLiteral("300"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // Enabling OK does not confirm anything; InputCancelled changes only when OK is used.
        EXPECT_TRUE(Erkl::InputCancelled);
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Erkl::InputCancelled);
        EXPECT_TRUE(Erkl::Field1Ok && Erkl::Field2Ok);
        EXPECT_TRUE(Nearly(Erkl::Proportion, 0.25, 1e-15));
        // The confirmed share is stored in ModelShare as well as in Proportion.
        EXPECT_TRUE(Nearly(Erkl::ModelShare, 0.25, 1e-15));
        EXPECT_EQ(Erkl::SampleSizeReal, 300.0);
        EXPECT_EQ(Erkl::SampleSizeText, QStringLiteral("300"));
        EXPECT_EQ(Erkl::ProportionText, QStringLiteral("0.2500"));
        EXPECT_TRUE(messages.empty());
    });
}

// A first run confirms 0.2 and 40 with OK; the second run checks what reopening the same dialog
// does with the text still in its fields.
TEST_F(ParamDialogBinModelKnown, ReopenedItAcceptsTheOldInputButOnlyOkConfirmsIt)
{
    TForm6 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.2"));
        TypeInto(dialog.Edit2, QStringLiteral("40"));
        dialog.BitBtn1->click();
    });
    ASSERT_FALSE(Erkl::InputCancelled);

    Erkl::InputCancelled = true; // the next menu command
    // Overwriting Proportion with 0.9 proves that the reopened dialog re-reads the kept "0.2"
    // rather than leaving an old value in place.
    Erkl::Proportion = 0.9;
    Run(dialog, [&] {
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::InputCancelled);
        EXPECT_TRUE(Nearly(Erkl::Proportion, 0.2, 1e-15));
        dialog.close();
        // Closing the window keeps InputCancelled true, so reopening without OK confirms nothing.
        EXPECT_TRUE(Erkl::InputCancelled) << "the close box cancels";
    });
}

// Empty fields are left with Tab without a message, and the Tab order skips the disabled OK, so
// the focus wraps from Edit2 back to Edit1.
TEST_F(ParamDialogBinModelKnown, AnEmptyFieldFailsQuietlyAndCanBeLeft)
{
    TForm6 dialog;
    Run(dialog, [&] {
        ASSERT_EQ(Focused(), dialog.Edit1);
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit2);
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit1) << "the disabled OK is skipped";
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogBinModelKnown, EnterMovesFromAValidShareToTheSampleSize)
{
    TForm6 dialog;
    Run(dialog, [&] {
        // keyClicks types into the field as a user would; "1/4" is a valid share, but OK stays
        // disabled while the size is empty.
        QTest::keyClicks(dialog.Edit1, "1/4");
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        QTest::keyClicks(dialog.Edit2, "1");
        // "1" is below 2, so Enter shows the message and keeps the focus in Edit2.
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("Antal kugler i stikprøven: mindst 2")));
        EXPECT_EQ(Focused(), dialog.Edit2);
        // The message list is cleared so the closing checks see only what follows.
        messages.clear();
        // The "2" is appended to the refused "1" still in Edit2, giving "12", which is why
        // SampleSizeReal is 12 below.
        QTest::keyClicks(dialog.Edit2, "2");
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Erkl::InputCancelled);
        EXPECT_EQ(Erkl::SampleSizeReal, 12.0);
        EXPECT_TRUE(messages.empty());
    });
}

// A valid size with no share enables nothing; Enter neither moves the focus nor closes the dialog,
// and raises no message.
TEST_F(ParamDialogBinModelKnown, EnterInAValidSampleSizeStaysWhileTheShareIsMissing)
{
    TForm6 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit2, QStringLiteral("12"));
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogBinModelKnown, ReturningTheFocusChecksNoOtherField)
{
    TForm6 dialog;
    Run(dialog, [&] {
        // Both fields bad; the failed share holds the focus.
        dialog.Edit1->setText(QStringLiteral("200"));
        // setText fills both fields without any check running, as the empty message list shows.
        dialog.Edit2->setText(QStringLiteral("1"));
        ASSERT_EQ(Focused(), dialog.Edit1);
        ASSERT_TRUE(messages.empty());
        // Leaving Edit1 checks only Edit1: the share's message appears alone, and Edit2's bad "1"
        // raises nothing.
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Andel højst 0.9999 eller 99.99%")));
        EXPECT_EQ(Focused(), dialog.Edit1);
    });
}

// Per these checks, the share field keeps digits, a point, a slash and a percent sign and turns a
// comma into a point; the size field drops the percent sign and keeps the comma as typed.
TEST_F(ParamDialogBinModelKnown, PercentOnlyInTheShareTypedOrPasted)
{
    TForm6 dialog;
    Run(dialog, [&] {
        // The letter, the spaces and the plus sign are dropped, leaving "25%".
        QTest::keyClicks(dialog.Edit1, "a 2+5%");
        EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("25%"));
        ClickInto(dialog.Edit2);
        // "%", "e" and the space are dropped, so "1%0e0 ," becomes "100,".
        QTest::keyClicks(dialog.Edit2, "1%0e0 ,");
        EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("100,"));
    });

    // Pasted text passes the same filter, character by character.
    TForm6 other;
    Run(other, [&] {
        // The letters, the colon, the spaces and the newline are dropped and the comma becomes a
        // point, so the share field shows "1.5%7".
        QGuiApplication::clipboard()->setText(QStringLiteral("Andel: 1,5 %\n7"));
        QTest::keyClick(other.Edit1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(other.Edit1->text(), QStringLiteral("1.5%7"));
        QGuiApplication::clipboard()->setText(QStringLiteral("x12,5%"));
        QTest::keyClick(other.Edit2, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(other.Edit2->text(), QStringLiteral("12,5"));
        QGuiApplication::clipboard()->setText(QStringLiteral("-2 0,0%"));
        // A TForm7 takes the same clipboard text: its Edit1 drops the minus sign, the space and
        // the percent sign, giving "20,0", as the size field does; its Edit2 gives "20.0%", as the
        // share field does.
        TForm7 konfidens;
        QTest::keyClick(konfidens.Edit1, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(konfidens.Edit1->text(), QStringLiteral("20,0"));
        QTest::keyClick(konfidens.Edit2, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(konfidens.Edit2->text(), QStringLiteral("20.0%"));
    });
}

} // namespace
