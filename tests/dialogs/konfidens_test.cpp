// The Konfidens dialog: balls drawn, and red balls among them as a count or
// a percentage.
#include "dialogtest.h"

#include "unit7.h"

#include <QLabel>
#include <QPushButton>

namespace {

class ParamDialogKonfidens : public DialogTest {
protected:
    // Every test starts with error display off, the stored values at zero, the Konfidens tool
    // selected and the input marked cancelled, so a test sees InputCancelled cleared only when OK
    // confirms.
    void SetUp() override
    {
        DialogTest::SetUp();
        Unit7::ShowErrors = false;
        Unit7::SizeValue = 0.0;
        Unit7::CountValue = 0.0;
        Erkl::ToolMode = Erkl::Tool::Konfidens;
        Erkl::Field3Ok = true;
        Erkl::InputCancelled = true;
    }
};

TEST_F(ParamDialogKonfidens, WindowTextsAndOkDisabledWhileTheFieldsAreEmpty)
{
    TForm7 dialog;
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("   Inddata til Konfidens"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Antal kugler der udtages (5..20000):"));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Antal (eller %) røde kugler:"));
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("OK"));
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Courier New"));
    // Shown with both fields empty, the dialog starts with OK disabled and the focus on the sample
    // size, and its first check posts no message.
    Run(dialog, [&] {
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_TRUE(messages.empty()) << "showing the dialog checks silently";
    });
}

// One row holds a typed sample size and count. countShown is the count as the field holds it after
// filtering; sampleSize, observed and percentText are what Erkl::SampleSize, Erkl::ObservedCount
// and Erkl::ObservedPercentText must hold afterwards.
struct KonfidensCase {
    const char *size;
    const char *count;
    const char *countShown;
    const char *message; // nullptr: accepted
    int sampleSize;
    int observed;
    const char *percentText;
};

// Names each parameter row by its two typed texts in the test output.
void PrintTo(const KonfidensCase &c, std::ostream *os)
{
    *os << '"' << c.size << " / " << c.count << '"';
}

class ParamDialogKonfidensCount : public ParamDialogKonfidens, public ::testing::WithParamInterface<KonfidensCase> {};

TEST_P(ParamDialogKonfidensCount, CountOrPercentAgainstTheSampleSize)
{
    const KonfidensCase &c = GetParam();
    // Set to -1 so that the failing rows, which expect -1, prove a refused count leaves it
    // unwritten.
    Erkl::ObservedCount = -1;
    TForm7 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QString::fromUtf8(c.size));
        TypeInto(dialog.Edit2, QString::fromUtf8(c.count));
        EXPECT_EQ(dialog.Edit2->text(), QString::fromUtf8(c.countShown));
        EXPECT_EQ(Erkl::SampleSize, c.sampleSize);
        EXPECT_EQ(Erkl::ObservedPercentText, QString::fromUtf8(c.percentText));
        // In an accepted row, OK is enabled during typing with no message, and Enter then closes
        // the dialog with the input confirmed.
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            EXPECT_EQ(Erkl::ObservedCount, c.observed);
            EXPECT_TRUE(messages.empty());
            PressEnter();
            EXPECT_FALSE(dialog.isVisible());
            EXPECT_FALSE(Erkl::InputCancelled);
            EXPECT_TRUE(Erkl::Field1Ok && Erkl::Field2Ok);
            return;
        }
        // In a refused row, OK stays disabled and typing posts nothing. Enter then reports once,
        // keeps the focus in the count and leaves its text as shown.
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_EQ(dialog.Edit2->text(), QString::fromUtf8(c.countShown));
        EXPECT_TRUE(dialog.isVisible());
    });
}

INSTANTIATE_TEST_SUITE_P(
    Typed, ParamDialogKonfidensCount,
    ::testing::Values(KonfidensCase{"200", "25%", "25%", nullptr, 200, 50, " (25%)"},
                      KonfidensCase{"200", "25,5%", "25.5%", nullptr, 200, 51, " (25.5%)"},
                      KonfidensCase{"200", "50", "50", nullptr, 200, 50, ""},
                      KonfidensCase{"200", "0", "0", nullptr, 200, 0, ""},
                      KonfidensCase{"200", "200", "200", nullptr, 200, 200, ""},
                      KonfidensCase{"200", "12,5", "12.5", nullptr, 200, 12, ""},
                      KonfidensCase{"200", "13.5", "13.5", nullptr, 200, 14, ""},
                      KonfidensCase{"5", "50%", "50%", nullptr, 5, 2, " (50%)"},
                      KonfidensCase{"4.6", "3", "3", nullptr, 5, 3, ""},
                      KonfidensCase{"20000", "0.01%", "0.01%", nullptr, 20000, 2, " (0.01%)"},
                      KonfidensCase{"20000", "99.99%", "99.99%", nullptr, 20000, 19998, " (99.99%)"},
                      KonfidensCase{"200", "100%", "100%", "Fejl i indtastning", 200, -1, " (100%)"},
                      KonfidensCase{"200", "0%", "0%", "Fejl i indtastning", 200, -1, " (0%)"},
                      KonfidensCase{"200", "201", "201", "Fejl i indtastning", 200, -1, ""},
                      KonfidensCase{"200", "200.6", "200.6", "Fejl i indtastning", 200, -1, ""},
                      KonfidensCase{"200", "3/", "3/", "Fejl i indtastning", 200, -1, ""},
                      KonfidensCase{"200", "%", "%", "Fejl i indtastning", 200, -1, " (%)"},
                      KonfidensCase{"200", "99999999999", "99999999999", "Fejl i indtastning", 200, -1, ""}));

// A typed sample size, the message expected on leaving it, and the Erkl::SampleSize it must leave
// behind.
struct BoundCase {
    const char *size;
    const char *message;
    int sampleSize;
};

void PrintTo(const BoundCase &c, std::ostream *os)
{
    *os << '"' << c.size << '"';
}

class ParamDialogKonfidensBound : public ParamDialogKonfidens, public ::testing::WithParamInterface<BoundCase> {};

TEST_P(ParamDialogKonfidensBound, TheMessageNamesTheSampleSizesBound)
{
    const BoundCase &c = GetParam();
    TForm7 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QString::fromUtf8(c.size));
        EXPECT_EQ(dialog.Edit1->text(), QString::fromUtf8(c.size));
        EXPECT_TRUE(messages.empty()) << "a change checks silently";
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // Typing checks silently. Leaving with Tab reports once, and the focus then stays in the
        // sample size.
        PressTab();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit1);
        // An out-of-range size is still stored as rounded, 4.4 as 4 and 20000.6 as 20001, while a
        // size that cannot be read leaves 0.
        EXPECT_EQ(Erkl::SampleSize, c.sampleSize);

        // A failing count reports by the sample size as well (a sample size
        // that cannot be read leaves none).
        messages.clear();
        dialog.Edit2->setText(QStringLiteral("1%"));
        EXPECT_TRUE(messages.empty());
        // With ShowErrors set, CheckField(2) posts its message and clears the flag again
        // afterwards.
        Unit7::ShowErrors = true;
        EXPECT_FALSE(dialog.CheckField(2));
        EXPECT_FALSE(Unit7::ShowErrors);
        // When no sample size can be read, the stored 0 makes the count's message the lower-bound
        // one, even though leaving the sample size gave the general text.
        EXPECT_TRUE(
            OneMessage(QString::fromUtf8(c.sampleSize == 0 ? "Antal kugler i stikprøven: mindst 5" : c.message)));
    });
}

// Rows below 5 or above 20000, including those that only round there, name their bound. A number
// beyond 32 bits, a fraction and a comma cannot be read and get the general text.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogKonfidensBound,
                         ::testing::Values(BoundCase{"4", "Antal kugler i stikprøven: mindst 5", 4},
                                           BoundCase{"4.4", "Antal kugler i stikprøven: mindst 5", 4},
                                           BoundCase{"20001", "Antal kugler i stikprøven: højst 20000", 20001},
                                           BoundCase{"20000.6", "Antal kugler i stikprøven: højst 20000", 20001},
                                           BoundCase{"2000000000", "Antal kugler i stikprøven: højst 20000",
                                                     2000000000},
                                           BoundCase{"99999999999", "Fejl i indtastning", 0},
                                           BoundCase{"1/2", "Fejl i indtastning", 0},
                                           BoundCase{"1,5", "Fejl i indtastning", 0}));

TEST_F(ParamDialogKonfidens, LeavingAnEmptySampleSizeFails)
{
    TForm7 dialog;
    Run(dialog, [&] {
        ASSERT_EQ(Focused(), dialog.Edit1);
        // Tab out of the empty sample size: the stored sample size is still 0 from SetUp, so the
        // message names the lower bound.
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Antal kugler i stikprøven: mindst 5")));
        EXPECT_EQ(Focused(), dialog.Edit1);

        // With a valid sample size from an earlier use the text is the general one.
        messages.clear();
        // Only the stored value changes here and the field stays empty, yet the message switches
        // to the general one.
        Erkl::SampleSize = 200;
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_EQ(Focused(), dialog.Edit1);
    });
}

TEST_F(ParamDialogKonfidens, LeavingABadCountSpeaksAboutIt)
{
    TForm7 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("200"));
        TypeInto(dialog.Edit2, QStringLiteral("201"));
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_FALSE(Unit7::ShowErrors);

        // A sample size turned bad behind the count's back is reported first, once.
        messages.clear();
        // setText changes the sample size without moving the focus. Tab from the count still
        // reports the sample size first, with one message, and moves the focus there.
        dialog.Edit1->setText(QStringLiteral("3"));
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Antal kugler i stikprøven: mindst 5")));
        EXPECT_EQ(Focused(), dialog.Edit1);
    });
}

TEST_F(ParamDialogKonfidens, ABadFieldNeverClosesTheDialog)
{
    TForm7 dialog;
    Run(dialog, [&] {
        // Enter in a valid sample size moves on to the empty count.
        TypeInto(dialog.Edit1, QStringLiteral("200"));
        EXPECT_EQ(Focused(), dialog.Edit1) << "typing stays in the field";
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // Enter in a valid sample size moves the focus on and leaves the dialog open, even though
        // OK is disabled.
        PressEnter();
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(messages.empty());

        // A count above the sample size is refused with its message.
        QTest::keyClicks(dialog.Edit2, "201");
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_EQ(Focused(), dialog.Edit2);

        // A sample size made smaller than a valid count disables OK while
        // the user types it, and the focus stays in the sample size.
        messages.clear();
        TypeInto(dialog.Edit2, QStringLiteral("20"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // With a count of 20 in place, a sample size of 10 disables OK as soon as it is typed,
        // because the count now exceeds it.
        TypeInto(dialog.Edit1, QStringLiteral("10"));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(Focused(), dialog.Edit1);
        PressEnter(); // 10 itself passes and moves on to the count
        EXPECT_EQ(Focused(), dialog.Edit2);
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_TRUE(dialog.isVisible());
        // The dialog stayed open throughout, so the input is still marked cancelled.
        EXPECT_TRUE(Erkl::InputCancelled);

        // A sample size that fails keeps OK disabled whatever the count.
        messages.clear();
        TypeInto(dialog.Edit2, QStringLiteral("2"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // setText of 3 disables OK at once and posts no message, because 3 is below the sample
        // size's lower bound.
        dialog.Edit1->setText(QStringLiteral("3"));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(ParamDialogKonfidens, ClosedByTheCloseBoxTheInputStaysCancelled)
{
    TForm7 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("200"));
        TypeInto(dialog.Edit2, QStringLiteral("25%"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // Closing by the close box with both fields valid and OK enabled still leaves the input
        // cancelled.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_TRUE(Erkl::InputCancelled);
    });
}

TEST_F(ParamDialogKonfidens, ReopenedOkFollowsTheFieldsAsTheyStand)
{
    TForm7 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("200"));
        TypeInto(dialog.Edit2, QStringLiteral("300"));
        ASSERT_FALSE(dialog.BitBtn1->isEnabled());
        dialog.close();
    });
    // On reopening, OK and the focus are set from the fields as they were left. The count of 300
    // exceeds the sample size of 200, so the count takes the focus, and nothing is posted.
    Run(dialog, [&] {
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(Focused(), dialog.Edit2) << "the failing count takes the focus";
        EXPECT_TRUE(messages.empty());
        TypeInto(dialog.Edit2, QStringLiteral("30"));
        dialog.close();
    });
    // Closing after the count was corrected still does not confirm.
    EXPECT_TRUE(Erkl::InputCancelled);
    Run(dialog, [&] {
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::InputCancelled) << "only OK confirms";
        PressEnter();
        EXPECT_FALSE(dialog.isVisible());
        EXPECT_FALSE(Erkl::InputCancelled);
        EXPECT_EQ(Erkl::ObservedCount, 30);
    });
}

TEST_F(ParamDialogKonfidens, EnterChecksTheSampleSizeWhileOkIsDisabled)
{
    TForm7 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "3");
        PressEnter();
        EXPECT_TRUE(OneMessage(QStringLiteral("Antal kugler i stikprøven: mindst 5")));
        EXPECT_EQ(Focused(), dialog.Edit1);
        messages.clear();
        // keyClicks adds to what the field holds, so 3 becomes 30, which passes; the next Enter
        // moves on and stores 30.
        QTest::keyClicks(dialog.Edit1, "0");
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_EQ(Erkl::SampleSize, 30);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(dialog.isVisible());
    });
}

TEST_F(ParamDialogKonfidens, NoMinusAnywherePercentOnlyInTheCount)
{
    TForm7 dialog;
    Run(dialog, [&] {
        // The sample size drops minus, letters, percent sign, blank and plus, but keeps the comma
        // as typed.
        QTest::keyClicks(dialog.Edit1, "-2a0%0, +");
        EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("200,"));
        // Backspace removes the trailing comma, so leaving the field with 200 posts no message.
        QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
        ClickInto(dialog.Edit2);
        EXPECT_TRUE(messages.empty());
        // The count drops minus and letters, keeps the percent sign and turns the comma into a
        // dot.
        QTest::keyClicks(dialog.Edit2, "-2x5,%");
        EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("25.%"));
    });
}

} // namespace
