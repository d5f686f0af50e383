// The Testgraf dialog: hypothesis share, balls drawn, chance of accepting a
// true hypothesis.
#include "dialogtest.h"

#include "nearly.h"
#include "unit3.h"

#include <QLabel>
#include <QPushButton>

namespace {

// Before each test, resets the three Unit3 values and the error flag and sets the shared tool mode
// to Testgraf, so every dialog built in a test starts from a known state.
class ParamDialogTestgraf : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Unit3::ShowErrors = false;
        Unit3::HypothesisValue = 0.0;
        Unit3::DrawnValue = 0.0;
        Unit3::ChanceValue = 0.0;
        Erkl::ToolMode = Erkl::Tool::Testgraf;
    }

    // Fills the three fields in order, each by clicking into it and typing.
    void Fill(TForm3 &dialog, const QString &share, const QString &drawn, const QString &chance)
    {
        // Edit3 is typed last, so when all three fields pass, its change is the one that enables
        // OK and commits the values; later tests rely on this.
        TypeInto(dialog.Edit1, share);
        TypeInto(dialog.Edit2, drawn);
        TypeInto(dialog.Edit3, chance);
    }
};

TEST_F(ParamDialogTestgraf, WindowTextsAndFont)
{
    TForm3 dialog;
    // The title begins with three blanks, and the comparison keeps them.
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("   Inddata til Testgraf"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("En æske indeholder et ukendt antal kugler."));
    EXPECT_EQ(dialog.Label2->text(), QStringLiteral("Andelen af røde kugler i æsken er ukendt."));
    EXPECT_EQ(dialog.Label3->text(), QStringLiteral("Der opstilles en hypotese for andelen af røde kugler."));
    EXPECT_EQ(dialog.Label4->text(), QStringLiteral("Hypotese: Andel af røde kugler (0.001..0.999):"));
    EXPECT_EQ(dialog.Label5->text(), QStringLiteral("Antal kugler der udtages (4..5000):"));
    EXPECT_EQ(dialog.Label6->text(), QStringLiteral("Chance for at sand hypotese godtages (0.500..0.999):"));
    EXPECT_EQ(dialog.BitBtn1->text(), QStringLiteral("OK"));
    for (QLineEdit *edit : {dialog.Edit1, dialog.Edit2, dialog.Edit3}) {
        // Each field is capped at five characters; the keystroke test below shows 0.12345 cut to
        // 0.123.
        EXPECT_EQ(edit->maxLength(), 5);
        EXPECT_TRUE(edit->text().isEmpty());
    }
    EXPECT_EQ(dialog.font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(dialog.font().pixelSize(), 16);
    EXPECT_TRUE(dialog.font().bold());
    // OK starts disabled because all three fields start empty and none has passed its check.
    EXPECT_FALSE(dialog.BitBtn1->isEnabled());
}

// Holds one typed share with its expected outcome; the same table type serves both the hypothesis
// field and the chance field.
struct ShareCase {
    const char *typed;
    const char *shown;      // the field's text after typing
    const char *message;    // nullptr: accepted
    // The accepted value as a fraction, for example 0.5 for 50 %. It is not read when message is
    // set.
    double share;
    const char *shareText;  // ProportionText (hypothesis) or AcceptChanceText (chance)
};

// Names each instantiated case by its typed text in the test output.
void PrintTo(const ShareCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class ParamDialogTestgrafHypothesis : public ParamDialogTestgraf, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ParamDialogTestgrafHypothesis, ShareInEveryForm)
{
    const ShareCase &c = GetParam();
    TForm3 dialog;
    Run(dialog, [&] {
        // Edit2 and Edit3 are filled first with valid values, so whether OK is enabled afterwards
        // depends on Edit1 alone.
        TypeInto(dialog.Edit2, QStringLiteral("100"));
        TypeInto(dialog.Edit3, QStringLiteral("0.95"));
        TypeInto(dialog.Edit1, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.Edit1->text(), QString::fromUtf8(c.shown));
        // The text is checked even for refused cases such as 100, which gives 1.000. So
        // ProportionText is written before the range refuses the value.
        if (c.shareText) {
            EXPECT_EQ(Erkl::ProportionText, QString::fromUtf8(c.shareText));
        }
        if (!c.message) {
            EXPECT_TRUE(Erkl::Field1Ok);
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            EXPECT_TRUE(Nearly(Erkl::Proportion, c.share, 1e-15));
            EXPECT_TRUE(messages.empty());
            return;
        }
        EXPECT_FALSE(Erkl::Field1Ok);
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(messages.empty()) << "a check while typing never speaks";
        // Only Enter in the refused field produces the message. Afterwards the field keeps both
        // the focus and its text, and the dialog's error flag is lowered again.
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_EQ(dialog.Edit1->text(), QString::fromUtf8(c.shown)) << "a refused field keeps its text";
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(Unit3::ShowErrors);
    });
}

// Numbers of 1 or more are read as percent: 50 gives 0.5, 99.9 gives 0.999, and 1 gives 0.01, not
// 1. A comma becomes a point, and the % sign is dropped from the text. 0.0009 is cut to 0.000 by
// the five-character limit and then fails the lower bound. 99.95 gives 0.9995, above 0.999, so it
// is refused. 1/999 passes and shows as 0.001.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogTestgrafHypothesis,
                         ::testing::Values(ShareCase{"50", "50", nullptr, 0.5, "0.500"},
                                           ShareCase{"0.5", "0.5", nullptr, 0.5, "0.500"},
                                           ShareCase{"0,5", "0.5", nullptr, 0.5, "0.500"},
                                           ShareCase{".5", ".5", nullptr, 0.5, "0.500"},
                                           ShareCase{"1/2", "1/2", nullptr, 0.5, "0.500"},
                                           ShareCase{"50%", "50", nullptr, 0.5, "0.500"},
                                           ShareCase{"12/25", "12/25", nullptr, 0.48, "0.480"},
                                           ShareCase{"1", "1", nullptr, 0.01, "0.010"},
                                           ShareCase{"0.3", "0.3", nullptr, 0.3, "0.300"},
                                           ShareCase{"0.001", "0.001", nullptr, 0.001, "0.001"},
                                           ShareCase{"0.999", "0.999", nullptr, 0.999, "0.999"},
                                           ShareCase{"99.9", "99.9", nullptr, 0.999, "0.999"},
                                           ShareCase{"1/999", "1/999", nullptr, 1.0 / 999, "0.001"},
                                           ShareCase{"100", "100", "Andel højst 0.999", 0, "1.000"},
                                           ShareCase{"99.95", "99.95", "Andel højst 0.999", 0, nullptr},
                                           ShareCase{"0", "0", "Andel mindst 0.001", 0, "0.000"},
                                           ShareCase{"0.0009", "0.000", "Andel mindst 0.001", 0, "0.000"},
                                           ShareCase{"-0.5", "-0.5", "Andel mindst 0.001", 0, "-0.500"},
                                           ShareCase{"3/", "3/", "Fejl i indtastning", 0, nullptr},
                                           ShareCase{"/4", "/4", "Fejl i indtastning", 0, nullptr},
                                           ShareCase{"1/0", "1/0", "Fejl i indtastning", 0, nullptr},
                                           ShareCase{"1..2", "1..2", "Fejl i indtastning", 0, nullptr},
                                           ShareCase{"-", "-", "Fejl i indtastning", 0, nullptr}));

// One typed count of drawn balls; sampleSize and sampleSizeText are read only for accepted cases.
struct DrawnCase {
    const char *typed;
    const char *message;
    double sampleSize;
    const char *sampleSizeText;
};

void PrintTo(const DrawnCase &c, std::ostream *os)
{
    *os << '"' << c.typed << '"';
}

class ParamDialogTestgrafDrawn : public ParamDialogTestgraf, public ::testing::WithParamInterface<DrawnCase> {};

TEST_P(ParamDialogTestgrafDrawn, BallsDrawnAreANumberRoundedHalfToEven)
{
    const DrawnCase &c = GetParam();
    TForm3 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.3"));
        TypeInto(dialog.Edit3, QStringLiteral("95"));
        TypeInto(dialog.Edit2, QString::fromUtf8(c.typed));
        // The keystroke filter changes none of these cases, so the field shows exactly what was
        // typed.
        EXPECT_EQ(dialog.Edit2->text(), QString::fromUtf8(c.typed));
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            EXPECT_EQ(Erkl::SampleSizeReal, c.sampleSize);
            EXPECT_EQ(Erkl::SampleSizeText, QString::fromUtf8(c.sampleSizeText));
            return;
        }
        EXPECT_FALSE(Erkl::Field2Ok);
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_EQ(dialog.Edit2->text(), QString::fromUtf8(c.typed));
    });
}

// Fractions round half to even, 4.5 to 4 and 5.5 to 6, but the range is judged before rounding:
// 3.9 is refused although it would round to 4. A trailing point, as in 100., is accepted. A comma,
// which the filter lets into this field, is refused, as 4,5 shows.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogTestgrafDrawn,
                         ::testing::Values(DrawnCase{"4", nullptr, 4, "4"}, DrawnCase{"5000", nullptr, 5000, "5000"},
                                           DrawnCase{"4.5", nullptr, 4, "4"}, DrawnCase{"5.5", nullptr, 6, "6"},
                                           DrawnCase{"100.", nullptr, 100, "100"},
                                           DrawnCase{"4,5", "Fejl i indtastning", 0, nullptr},
                                           DrawnCase{"3", "Antal kugler der udtages: mindst 4", 0, nullptr},
                                           DrawnCase{"3.9", "Antal kugler der udtages: mindst 4", 0, nullptr},
                                           DrawnCase{"-40", "Antal kugler der udtages: mindst 4", 0, nullptr},
                                           DrawnCase{"5001", "Antal kugler der udtages: højst 5000", 0, nullptr},
                                           DrawnCase{"99999", "Antal kugler der udtages: højst 5000", 0, nullptr},
                                           DrawnCase{"1/2", "Fejl i indtastning", 0, nullptr},
                                           DrawnCase{".", "Fejl i indtastning", 0, nullptr}));

// Reuses ShareCase; here share is the expected AcceptChance and shareText the expected
// AcceptChanceText.
class ParamDialogTestgrafChance : public ParamDialogTestgraf, public ::testing::WithParamInterface<ShareCase> {};

TEST_P(ParamDialogTestgrafChance, AcceptChanceIsAShareShownInPercent)
{
    const ShareCase &c = GetParam();
    TForm3 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit1, QStringLiteral("0.3"));
        TypeInto(dialog.Edit2, QStringLiteral("100"));
        TypeInto(dialog.Edit3, QString::fromUtf8(c.typed));
        EXPECT_EQ(dialog.Edit3->text(), QString::fromUtf8(c.shown));
        if (c.shareText) {
            // AcceptChanceText is in percent with three decimals: 0.95 becomes 95.000 and 2/3
            // becomes 66.667.
            EXPECT_EQ(Erkl::AcceptChanceText, QString::fromUtf8(c.shareText));
        }
        if (!c.message) {
            EXPECT_TRUE(dialog.BitBtn1->isEnabled());
            EXPECT_TRUE(Nearly(Erkl::AcceptChance, c.share, 1e-15));
            return;
        }
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        PressEnter();
        EXPECT_TRUE(OneMessage(QString::fromUtf8(c.message)));
        EXPECT_EQ(Focused(), dialog.Edit3);
    });
}

// The percent reading matches the hypothesis field. So 1 means 1 % and is refused as below 0.500,
// 0.4 is refused as 40 %, and 100 means 100 % and is refused as above 0.999.
INSTANTIATE_TEST_SUITE_P(Typed, ParamDialogTestgrafChance,
                         ::testing::Values(ShareCase{"95", "95", nullptr, 0.95, "95.000"},
                                           ShareCase{"0,95", "0.95", nullptr, 0.95, "95.000"},
                                           ShareCase{"50", "50", nullptr, 0.5, "50.000"},
                                           ShareCase{"0.5", "0.5", nullptr, 0.5, "50.000"},
                                           ShareCase{"1/2", "1/2", nullptr, 0.5, "50.000"},
                                           ShareCase{"99.9", "99.9", nullptr, 0.999, "99.900"},
                                           ShareCase{"0.999", "0.999", nullptr, 0.999, "99.900"},
                                           ShareCase{"99.9%", "99.9", nullptr, 0.999, "99.900"},
                                           ShareCase{"2/3", "2/3", nullptr, 2.0 / 3, "66.667"},
                                           ShareCase{"1", "1", "Chance mindst 0.500", 0, "1.000"},
                                           ShareCase{"0.4", "0.4", "Chance mindst 0.500", 0, "40.000"},
                                           ShareCase{"100", "100", "Chance højst 0.999", 0, "100.000"},
                                           ShareCase{"3/", "3/", "Fejl i indtastning", 0, nullptr}));

TEST_F(ParamDialogTestgraf, TypingTheLastValidFieldEnablesOkAndCommitsAtOnce)
{
    TForm3 dialog;
    Run(dialog, [&] {
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_TRUE(Erkl::InputCancelled);
        TypeInto(dialog.Edit1, QStringLiteral("0.3"));
        TypeInto(dialog.Edit2, QStringLiteral("120"));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        // Two valid fields are not enough: no value reaches the shared Erkl variables until all
        // three pass.
        EXPECT_EQ(Erkl::Proportion, 0.0);
        TypeInto(dialog.Edit3, QStringLiteral("9"));
        EXPECT_FALSE(dialog.BitBtn1->isEnabled()); // 9 % is below the range
        // Appending 5 gives 95, that is 95 % or 0.95, inside 0.500..0.999. This completes the
        // input, enables OK and stores all three values at once.
        QTest::keyClicks(dialog.Edit3, "5");
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
        EXPECT_TRUE(Nearly(Erkl::Proportion, 0.3, 1e-15));
        EXPECT_EQ(Erkl::SampleSizeReal, 120.0);
        EXPECT_EQ(Erkl::SampleSizeText, QStringLiteral("120"));
        EXPECT_TRUE(Nearly(Erkl::AcceptChance, 0.95, 1e-15));
        EXPECT_EQ(Erkl::ProportionText, QStringLiteral("0.300"));
        EXPECT_EQ(Erkl::AcceptChanceText, QStringLiteral("95.000"));
        EXPECT_TRUE(Erkl::InputCancelled) << "only OK accepts the input";

        // A field turned bad takes OK away again.
        QTest::keyClick(dialog.Edit3, Qt::Key_Backspace);
        // Backspace left 9 again, so the field's flag falls and OK is disabled. The check run
        // while typing gives no message.
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_FALSE(Erkl::Field3Ok);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogTestgraf, OkRunsTheDispatchWithTheInputAcceptedAndCloses)
{
    TForm3 dialog;
    int dispatches = 0;
    bool cancelledDuringDispatch = true;
    // Records whether InputCancelled was already cleared when the dispatch ran, which shows that
    // OK clears it before dispatching.
    dialog.runToolDispatch = [&] {
        ++dispatches;
        cancelledDuringDispatch = Erkl::InputCancelled;
    };
    const int result = Run(dialog, [&] {
        Fill(dialog, QStringLiteral("1/4"), QStringLiteral("80"), QStringLiteral("90"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_EQ(dispatches, 0);
        PressEnter(); // Enter in a field presses the enabled default button
        EXPECT_EQ(dispatches, 1);
        EXPECT_FALSE(cancelledDuringDispatch);
        EXPECT_FALSE(dialog.isVisible());
    });
    // The run returns the accepted result. The typed values, 1/4 and 90 %, remain in the shared
    // variables after the dialog closes.
    EXPECT_EQ(result, QDialog::Accepted);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(Erkl::InputCancelled);
    EXPECT_TRUE(Nearly(Erkl::Proportion, 0.25, 1e-15));
    EXPECT_EQ(Erkl::SampleSizeReal, 80.0);
    EXPECT_TRUE(Nearly(Erkl::AcceptChance, 0.9, 1e-15));
    EXPECT_TRUE(messages.empty());
}

TEST_F(ParamDialogTestgraf, ClosedByTheCloseBoxTheInputStaysCancelled)
{
    TForm3 dialog;
    int dispatches = 0;
    dialog.runToolDispatch = [&] { ++dispatches; };
    Run(dialog, [&] {
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("100"), QStringLiteral("95"));
        ASSERT_TRUE(dialog.BitBtn1->isEnabled());
        // Closing by the window instead of OK leaves InputCancelled set and skips the dispatch,
        // even though every field is valid.
        dialog.close();
        EXPECT_FALSE(dialog.isVisible());
    });
    EXPECT_TRUE(Erkl::InputCancelled);
    EXPECT_EQ(dispatches, 0);
}

TEST_F(ParamDialogTestgraf, ReopenedItAcceptsTheOldInputAtOnce)
{
    TForm3 dialog;
    Run(dialog, [&] {
        // 4.5 is stored as 4 by half-to-even rounding, which the second run expects back.
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("4.5"), QStringLiteral("95"));
        dialog.BitBtn1->click();
        ASSERT_FALSE(dialog.isVisible());
    });

    // Another tool runs in between and changes the shared values.
    Erkl::InputCancelled = true;
    Erkl::Proportion = 0.7;
    Erkl::SampleSizeReal = 1000;
    Erkl::SampleSizeText = QStringLiteral("1000");
    Erkl::AcceptChance = 0.5;
    Erkl::Field1Ok = Erkl::Field2Ok = Erkl::Field3Ok = false;

    // Opening the dialog rechecks every field from its kept text. OK is therefore enabled at once
    // and the overwritten values are restored, yet InputCancelled stays true until OK is pressed
    // again.
    Run(dialog, [&] {
        EXPECT_TRUE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::Field1Ok && Erkl::Field2Ok && Erkl::Field3Ok);
        EXPECT_TRUE(Nearly(Erkl::Proportion, 0.3, 1e-15));
        EXPECT_EQ(Erkl::SampleSizeReal, 4.0);
        EXPECT_EQ(Erkl::SampleSizeText, QStringLiteral("4"));
        EXPECT_TRUE(Nearly(Erkl::AcceptChance, 0.95, 1e-15));
        EXPECT_TRUE(Erkl::InputCancelled);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogTestgraf, ReopenedWithABadFieldItClearsTheFlagsAndFocusesThatField)
{
    TForm3 dialog;
    Run(dialog, [&] {
        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("100"), QStringLiteral("95"));
        dialog.close();
    });
    dialog.Edit2->setText(QStringLiteral("2")); // as if left so by an earlier use
    // All three flags are raised so the test can see that opening recomputes them: only Field2Ok
    // drops, because 2 is below the minimum of 4.
    Erkl::Field1Ok = Erkl::Field2Ok = Erkl::Field3Ok = true;
    Run(dialog, [&] {
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(Erkl::Field1Ok);
        EXPECT_FALSE(Erkl::Field2Ok);
        EXPECT_TRUE(Erkl::Field3Ok);
        // The reopened dialog puts the focus in the field that failed rather than in Edit1.
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(messages.empty()) << "opening the dialog never speaks";
    });
}

TEST_F(ParamDialogTestgraf, EnterMovesOnFromAValidFieldWhileOkIsDisabled)
{
    TForm3 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "0.3");
        // Enter here goes to the next field because OK is disabled. With OK enabled, Enter presses
        // OK instead, as the dispatch test shows.
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit2);
        QTest::keyClicks(dialog.Edit2, "100");
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(messages.empty());
        EXPECT_TRUE(dialog.isVisible());

        // Enter in an empty field does nothing at all.
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(dialog.Edit3->text().isEmpty());
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogTestgraf, EnterInAValidLastFieldChecksTheWholeInput)
{
    TForm3 dialog;
    Run(dialog, [&] {
        TypeInto(dialog.Edit2, QStringLiteral("100"));
        TypeInto(dialog.Edit3, QStringLiteral("95"));
        ASSERT_FALSE(dialog.BitBtn1->isEnabled()); // Edit1 is still empty
        // Enter in the valid last field runs the whole-input check, which finds Edit1 empty. The
        // focus stays in Edit3, OK stays disabled, and nothing is said about the empty Edit1.
        PressEnter();
        EXPECT_EQ(Focused(), dialog.Edit3);
        EXPECT_TRUE(messages.empty());
        EXPECT_FALSE(dialog.BitBtn1->isEnabled());
        EXPECT_TRUE(dialog.isVisible());
        EXPECT_FALSE(Erkl::Field1Ok);
        EXPECT_TRUE(Erkl::Field2Ok && Erkl::Field3Ok);
    });
}

TEST_F(ParamDialogTestgraf, LeavingABadFieldSpeaksOnceAndReturnsTheFocus)
{
    TForm3 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "3/");
        // Tabbing out of the bad field triggers its leave check, which reports once and pulls the
        // focus back.
        PressTab();
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_EQ(Focused(), dialog.Edit1);
        EXPECT_FALSE(Unit3::ShowErrors);

        // Clicking elsewhere is leaving too.
        messages.clear();
        ClickInto(dialog.Edit3);
        EXPECT_TRUE(OneMessage(QStringLiteral("Fejl i indtastning")));
        EXPECT_EQ(Focused(), dialog.Edit1);

        // The next silent check says nothing.
        messages.clear();
        // The check run by this Backspace, which leaves 3, gives no message.
        QTest::keyClick(dialog.Edit1, Qt::Key_Backspace);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogTestgraf, ReturningTheFocusDoesNotCheckTheFieldItPassedThrough)
{
    TForm3 dialog;
    Run(dialog, [&] {
        // Edit3 holds a bad chance that has not been checked yet (the silent
        // checks stop at the empty Edit1), and Edit2 a bad number.
        dialog.Edit3->setText(QStringLiteral("1"));
        TypeInto(dialog.Edit2, QStringLiteral("2"));
        ASSERT_TRUE(messages.empty());
        // Tab moves to Edit3; the failed Edit2 takes the focus back from it,
        // and that must not count as leaving Edit3.
        PressTab();
        // Only Edit2's message appears. Edit3's 1, which reads as 1 % and would be refused, is not
        // reported when the focus merely passes through it.
        EXPECT_TRUE(OneMessage(QStringLiteral("Antal kugler der udtages: mindst 4")));
        EXPECT_EQ(Focused(), dialog.Edit2);
    });
}

TEST_F(ParamDialogTestgraf, TabOrderSkipsTheDisabledOkButton)
{
    TForm3 dialog;
    Run(dialog, [&] {
        ASSERT_EQ(Focused(), dialog.Edit1);
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit2);
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit3);

        Fill(dialog, QStringLiteral("0.3"), QStringLiteral("100"), QStringLiteral("95"));
        ClickInto(dialog.Edit1);
        PressTab();
        // Once OK is enabled, it follows Edit1 in the tab order, before Edit2. The order is
        // therefore Edit1, OK, Edit2, Edit3, with the button skipped while disabled.
        EXPECT_EQ(Focused(), dialog.BitBtn1);
        PressTab();
        EXPECT_EQ(Focused(), dialog.Edit2);
        EXPECT_TRUE(messages.empty());
    });
}

TEST_F(ParamDialogTestgraf, KeysOutsideTheFieldsSetsAreSwallowed)
{
    TForm3 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "a +%e1");
        // In Edit1, letters, blanks, the plus sign and % are dropped, and the e is not taken as an
        // exponent, so only the 1 remains.
        EXPECT_EQ(dialog.Edit1->text(), QStringLiteral("1"));
        ClickInto(dialog.Edit2);
        QTest::keyClicks(dialog.Edit2, "x%4 ,");
        // Edit2 keeps the comma, though the count check later refuses it, while %, x and the blank
        // are dropped.
        EXPECT_EQ(dialog.Edit2->text(), QStringLiteral("4,"));
        // At most five characters per field.
        TypeInto(dialog.Edit3, QStringLiteral("0.12345"));
        // The sixth and seventh characters are refused once the field already holds five.
        EXPECT_EQ(dialog.Edit3->text(), QStringLiteral("0.123"));
    });
}

} // namespace
