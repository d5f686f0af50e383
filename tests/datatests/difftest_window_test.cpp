// The two difference-test windows typed as a user would: counts, values and
// grouped counts, "Udfør test", the Slet buttons, the check box, and each
// report on paper and on the clipboard.
#include "datatesthands.h"
#include "datatestwindowtest.h"
#include "qstringprint.h"

#include "t1_antgr.h"
#include "tst_erkl.h"
#include "unitft_e.h"
#include "unitft_g.h"

#include "clipboard.h"
#include "filterededit.h"
#include "messagebox.h"
#include "printer.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>


namespace {

using namespace Tst_erkl;

// The verdict lines as the windows write them. BHigher and AHigher stop at "p= " so that each case
// appends its percentage.
const QString NoDifferenceE = QStringLiteral("Ingen signifikant afvigelse mellem de to datasæt A og B: p>10%");
const QString NoDifferenceG = QStringLiteral("Ingen signifikant forskel mellem A og B: p>10%");
const QString BHigher = QStringLiteral("B har signifikant højere range end A: p= ");
const QString AHigher = QStringLiteral("A har signifikant højere range end B: p= ");

// The verdict line, the fourth of the result lines; empty without one.
QString Verdict()
{
    // Guarding the index lets an empty or short TestResultLines compare as an empty string, never
    // equal to a verdict, instead of reading out of range.
    return TestResultLines.size() > 3 ? TestResultLines[3] : QString();
}

// Gives every test one individual and one grouped window over the base fixture's main window,
// dialog and sinks.
class DiffTestWindows : public DataTestWindowTest {
protected:
    // The base SetUp must run first, since it installs the sinks and shows main. Printing is then
    // routed into the PDF, and every print dialog is answered with true.
    void SetUp() override
    {
        DataTestWindowTest::SetUp();
        printIntoPdf();
        Platform::SetPrintDialogSink([](Platform::PrintRange &) { return true; });
        // Both windows get links() so that menuPrint and heading stand in for the main window's
        // print menu and heading.
        individual = std::make_unique<TFormFt_e>(&main, links());
        grouped = std::make_unique<TFormFt_g>(&main, links());
    }
    // The windows are destroyed before the base TearDown clears the sinks they report through.
    void TearDown() override
    {
        individual.reset();
        grouped.reset();
        DataTestWindowTest::TearDown();
    }

    // Each character is sent to whichever widget has focus at that keystroke, so a focus move in
    // mid-text redirects the rest. toLatin1 turns characters outside Latin-1 into 0.
    static void typeKeys(const QString &text)
    {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    // Types the count into the field and Enter, then each value and Tab, as
    // the focus goes.
    void typeSet(Platform::FilteredLineEdit *count, const QString &n, const QStringList &values)
    {
        QApplication::setActiveWindow(&main);
        count->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), count);
        // Selecting everything first makes the typed count replace an earlier one instead of
        // appending to it.
        count->selectAll();
        typeKeys(n);
        // Return commits the count, which sizes the grid and moves focus to the first value, so
        // the values follow without any explicit focus call.
        QTest::keyClick(count, Qt::Key_Return);
        for (const QString &value : values) {
            typeKeys(value);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        // Flushes the queued focus changes and commits left by the last Tab before the caller
        // checks state.
        QCoreApplication::processEvents();
    }
    void typeA(const QString &n, const QStringList &values) { typeSet(individual->Edit1, n, values); }
    void typeB(const QString &n, const QStringList &values) { typeSet(individual->Edit2, n, values); }
    static void click(QAbstractButton *button) { QTest::mouseClick(button, Qt::LeftButton); }

    // Reports OpenGroupedTest's own answer, which is false when the count is cancelled.
    bool openGrouped(const char *count)
    {
        bool shown = false;
        AnswerDialog(*dialog, [&] { shown = grouped->OpenGroupedTest(*dialog); }, [&] { TypeCount(*dialog, count); });
        return shown;
    }

    std::unique_ptr<TFormFt_e> individual;
    std::unique_ptr<TFormFt_g> grouped;
};

// ---------------------------------------------------------------------------
// Individual values.

TEST_F(DiffTestWindows, IndividualValuesGiveTheVerdictOfTheirRanks)
{
    struct Case {
        QStringList a;
        QStringList b;
        QString verdict;
    };
    // A three-against-three split gives 1/C(6,3) = 1/20 = 5.00%, and three against four gives 1/35
    // = 2.86%.
    const Case cases[] = {
        {{"1", "2", "3"}, {"4", "5", "6", "7"}, BHigher + "2.86%"},
        {{"4", "5", "6", "7"}, {"1", "2", "3"}, AHigher + "2.86%"},
        {{"5", "5"}, {"5", "5", "5"}, NoDifferenceE},
        {{"1", "2", "3"}, {"4", "5", "6"}, BHigher + "5.00%"},      // equal counts: A is sample 1
        {{"4", "5", "6"}, {"1", "2", "3"}, AHigher + "5.00%"},
        {{"1,5", "-2", ".5"}, {"1.5", "3", "4e"}, BHigher + "7.50%"}, // a comma is a point, "e" cannot be typed; a tie
    };
    // Every case reopens the individual test on the same window, so the grids checked after the
    // loop hold only the last case's values.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u' ').toStdString() + " / " + c.b.join(u' ').toStdString());
        messages.clear();
        QApplication::setActiveWindow(&main);
        // Opening resets the window: focus goes to A's count, and the run button and print menu
        // are off until data is in.
        individual->OpenIndividualTest();
        EXPECT_EQ(QApplication::focusWidget(), individual->Edit1);
        EXPECT_FALSE(individual->Button1->isEnabled());
        EXPECT_FALSE(menuPrint);
        typeA(QString::number(c.a.size()), c.a);
        EXPECT_EQ(QApplication::focusWidget(), individual->Edit2); // Tab after A's last value
        typeB(QString::number(c.b.size()), c.b);
        EXPECT_TRUE(individual->Button1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), individual->Button1); // Tab after B's last value
        QTest::keyClick(individual->Button1, Qt::Key_Return);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // A is sample 1 when it has no more values than B, so equal counts choose A.
        EXPECT_EQ(AIsSample1, c.a.size() <= c.b.size());
        EXPECT_EQ(TestResultLines.mid(0, 3), (QStringList{" ", "Testresultat:", " "}));
        EXPECT_EQ(Verdict(), c.verdict);
        EXPECT_TRUE(individual->SpeedButton1->isEnabled());
        EXPECT_TRUE(individual->SpeedButton3->isEnabled());
        EXPECT_TRUE(menuPrint);
        EXPECT_EQ(individual->StringGrid1->currentColumn(), -1); // no cell stays selected
    }
    // The last case's typed texts are kept as the grid shows them: "1,5" becomes "1.5" and the "e"
    // of "4e" is dropped.
    EXPECT_EQ(individual->StringGrid1->rowTexts(0), (QStringList{"1.5", "-2", ".5"}));
    EXPECT_EQ(individual->StringGrid2->rowTexts(0), (QStringList{"1.5", "3", "4"}));
}

TEST_F(DiffTestWindows, CountsAboveHundredAreRefusedOnLeavingTheField)
{
    individual->OpenIndividualTest();
    typeA("3", {"1", "2", "3"});
    // A count just above the limit and one too large for 32 bits are refused with the same
    // message.
    for (const char *typed : {"150", "99999999999"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        // With no values to type, the Return on the count alone triggers the check. Focus stays,
        // the text is kept, and B's grid gets no columns.
        typeB(typed, {});
        EXPECT_EQ(messages, QStringList{" Højst 100 tal "});
        EXPECT_EQ(QApplication::focusWidget(), individual->Edit2);
        EXPECT_EQ(individual->Edit2->text(), QString::fromLatin1(typed)); // what was typed stays
        EXPECT_EQ(individual->StringGrid2->columnCount(), 0);
    }
    // Leaving the refused field for A's values: the same message, once.
    messages.clear();
    // Trying to move into A's grid from the refused field repeats the message once and pulls focus
    // back to Edit2.
    individual->StringGrid1->setFocus();
    QCoreApplication::processEvents();
    EXPECT_EQ(messages, QStringList{" Højst 100 tal "});
    EXPECT_EQ(QApplication::focusWidget(), individual->Edit2);
    EXPECT_FALSE(individual->Button1->isEnabled());
}

TEST_F(DiffTestWindows, MissingCountsAndValuesAreNamedAWithBeforeB)
{
    // Counts changed after the values were typed, the field left for
    // "Udfør test".
    struct Case {
        QString countA;
        QString countB;
        QStringList messages;
        QWidget *focus; // where the user is sent; null: unchanged
    };
    // A missing or zero count for A is reported before anything about B. A count that disagrees
    // with the typed values names the missing data instead, and then no focus target is checked.
    const Case cases[] = {
        {"", "2", {"Indtast antal data i A "}, individual->Edit1},
        {"0", "", {"Indtast antal data i A "}, individual->Edit1},
        {"4", "", {"Der mangler data i A-sættet "}, nullptr}, // B is not examined
        {"3", "", {"Indtast antal data i B "}, individual->Edit2},
        {"3", "3", {"Der mangler data i B-sættet "}, nullptr},
        {"150", "2", {" Højst 100 tal ", "Der mangler data i A-sættet "}, nullptr},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.countA.toStdString() + " / " + c.countB.toStdString());
        messages.clear();
        individual->OpenIndividualTest();
        typeA("3", {"1", "2", "3"});
        typeB("2", {"1", "2"});
        ASSERT_TRUE(individual->Button1->isEnabled());
        // Each field is cleared with Backspace before typing, so an empty case text leaves the
        // field empty.
        for (auto [field, text] : {std::pair{individual->Edit1, c.countA}, std::pair{individual->Edit2, c.countB}}) {
            field->setFocus();
            field->selectAll();
            QTest::keyClick(field, Qt::Key_Backspace);
            typeKeys(text);
        }
        click(individual->Button1);
        EXPECT_EQ(messages, c.messages);
        if (c.focus) {
            EXPECT_EQ(QApplication::focusWidget(), c.focus);
        }
        // Whatever the message, no result is produced and printing stays off.
        EXPECT_TRUE(TestResultLines.isEmpty());
        EXPECT_FALSE(individual->SpeedButton1->isEnabled());
    }
    // A value too large for a double is no number: the test cannot be run.
    individual->OpenIndividualTest();
    // "1" followed by 400 zeros is beyond the largest double, so the value is no number and
    // Button1 stays disabled even though both counts are complete.
    typeA("2", {"1", QStringLiteral("1") + QString(400, u'0')});
    typeB("2", {"1", "2"});
    EXPECT_FALSE(individual->Button1->isEnabled());
}

TEST_F(DiffTestWindows, AChangedValueOrSletClearsTheVerdict)
{
    individual->OpenIndividualTest();
    typeA("3", {"1", "2", "3"});
    typeB("4", {"4", "5", "6", "7"});
    click(individual->Button1);
    ASSERT_EQ(Verdict(), BHigher + "2.86%");

    // A value typed after the run: the verdict no longer belongs to the data.
    individual->StringGrid2->setFocus();
    // Edits B's first cell from 4 to 0 after the verdict was given.
    individual->StringGrid2->setCurrentCell(0, 0);
    typeKeys(QStringLiteral("0"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents(); // Return commits the cell through a queued call
    EXPECT_TRUE(TestResultLines.isEmpty());
    EXPECT_FALSE(individual->SpeedButton1->isEnabled());
    EXPECT_FALSE(menuPrint);

    click(individual->Button1);
    // With B's 4 changed to 0, B's values sit on both sides of A's, so no direction is
    // significant.
    EXPECT_EQ(Verdict(), NoDifferenceE); // 1 2 3 against 0 5 6 7
    // Slet A empties only A's cells, keeping A's count of 3 and all of B, and sends focus back to
    // A's count.
    click(individual->Button2);          // Slet A
    EXPECT_EQ(individual->StringGrid1->rowTexts(0), QStringList(3, QString()));
    EXPECT_EQ(individual->StringGrid2->rowTexts(0), (QStringList{"0", "5", "6", "7"}));
    EXPECT_EQ(individual->Edit1->text(), QStringLiteral("3"));
    EXPECT_TRUE(TestResultLines.isEmpty());
    EXPECT_FALSE(individual->Button1->isEnabled());
    EXPECT_FALSE(individual->SpeedButton3->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), individual->Edit1);

    // A new count keeps the values already typed.
    typeB("5", {});
    // Raising B's count from 4 to 5 adds one empty cell after the four values already typed.
    EXPECT_EQ(individual->StringGrid2->rowTexts(0), (QStringList{"0", "5", "6", "7", ""}));
}

TEST_F(DiffTestWindows, IndividualReportOnPaperAndOnTheClipboard)
{
    heading = QStringLiteral("Hold 3");
    individual->OpenIndividualTest();
    QStringList a;
    // Eleven values 10..110 plus 1234567 make twelve, so the report wraps A after ten. In the
    // second row 110 and 1234567 run together because the seven-digit value fills its whole field.
    for (int i = 1; i <= 11; ++i)
        a.append(QString::number(i * 10));
    a.append(QStringLiteral("1234567"));
    typeA("12", a);
    typeB("3", {"1", "2.5", "5.5"});
    click(individual->Button1);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The heading from links() appears as the third line, between the blank lines of the title
    // block.
    const QStringList expected{
        "Forskelstest: (Enkeltdata) ",
        " ",
        "Hold 3",
        " ",
        " ",
        "A :     10     20     30     40     50     60     70     80     90    100",
        "       1101234567",
        " ",
        "B :      1    2.5    5.5",
        " ",
        " ",
        " ",
        "Testresultat:",
        " ",
        AHigher + "0.22%",
    };
    // One report checked three ways: on the clipboard, at the printer and in the PDF.
    expectReport(*individual, expected);
}

// ---------------------------------------------------------------------------
// Grouped counts.

TEST_F(DiffTestWindows, GroupedCountsGiveTheVerdictOfTheirOrder)
{
    struct Case {
        const char *groups;
        QStringList a;
        QStringList b;
        bool ascending;
        QString verdict;
    };
    // Swapping the order turns the same counts from B higher to A higher. A single group ties
    // every value, and an empty A gives p = 100.
    const Case cases[] = {
        {"2", {"3", "0"}, {"0", "3"}, true, BHigher + "5.00%"},
        {"2", {"3", "0"}, {"0", "3"}, false, AHigher + "5.00%"},
        {"3", {"3", "0", "0"}, {"0", "0", "3"}, true, BHigher + "5.00%"}, // a zero column changes nothing
        {"1", {"4"}, {"6"}, true, NoDifferenceG},                           // a single group: all tied
        {"3", {"0", "0", "0"}, {"2", "5", "1"}, true, NoDifferenceG},       // no A at all: p = 100
        {"2", {"0", "3"}, {"3", "0"}, true, AHigher + "5.00%"},             // equal totals
        {"4", {"10", "8", "4", "2"}, {"2", "6", "9", "13"}, true, BHigher + "0.01%"}, // normal approximation
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u' ').toStdString() + " / " + c.b.join(u' ').toStdString());
        messages.clear();
        // Label1 repeats the group count just entered.
        ASSERT_TRUE(openGrouped(c.groups));
        EXPECT_EQ(grouped->Label1->text(), QStringLiteral("Indtast data, ") + c.groups + QStringLiteral(" pr. sæt: "));
        QApplication::setActiveWindow(&main);
        EXPECT_EQ(QApplication::focusWidget(), grouped->StringGrid1);
        EXPECT_FALSE(grouped->Button1->isEnabled());
        // The check box keeps its state from the previous case, so it is clicked only when it
        // differs from the wanted order.
        if (grouped->CheckBox1->isChecked() != c.ascending)
            click(grouped->CheckBox1);
        TypeIntoGrid(*grouped->StringGrid1, 0, c.a);
        TypeIntoGrid(*grouped->StringGrid1, 1, c.b);
        EXPECT_TRUE(grouped->Button1->isEnabled());
        EXPECT_EQ(QApplication::focusWidget(), grouped->Button1); // Tab after B's last count
        QTest::keyClick(grouped->Button1, Qt::Key_Return);
        EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
        // Unlike the individual window, the grouped window's result heading ends with a space.
        EXPECT_EQ(TestResultLines.mid(0, 3), (QStringList{" ", "Testresultat: ", " "}));
        EXPECT_EQ(Verdict(), c.verdict);
        EXPECT_TRUE(grouped->SpeedButton1->isEnabled());
        EXPECT_TRUE(menuPrint);
        // Flipping the order clears the verdict.
        click(grouped->CheckBox1);
        EXPECT_TRUE(TestResultLines.isEmpty());
        EXPECT_FALSE(grouped->SpeedButton1->isEnabled());
        // Restores the order so the box state matches c.ascending again before the next case.
        click(grouped->CheckBox1);
    }
}

TEST_F(DiffTestWindows, GroupedCellsTakeDigitsOnlyAndTotalsMustFit32Bits)
{
    struct Case {
        QStringList a;
        QStringList b;
        QStringList messages;
    };
    // 2147483647 is the largest 32-bit int. One more in a cell, or a second cell pushing A's total
    // past it, gives "Fejl i data".
    const Case cases[] = {
        {{"2147483647", "0"}, {"0", "1"}, {}},
        {{"2147483648", "0"}, {"0", "1"}, {"  Fejl i data  "}},
        {{"2147483647", "1"}, {"0", "1"}, {"  Fejl i data  "}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u' ').toStdString());
        messages.clear();
        ASSERT_TRUE(openGrouped("2"));
        TypeIntoGrid(*grouped->StringGrid1, 0, c.a);
        TypeIntoGrid(*grouped->StringGrid1, 1, c.b);
        click(grouped->Button1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(TestResultLines.isEmpty(), !c.messages.isEmpty());
        // A refusal never alters the cells, so A's row still shows exactly what was typed.
        EXPECT_EQ(grouped->StringGrid1->rowTexts(0), c.a); // what was typed stays
    }
    // A count too large for a double is no number: the test cannot be run.
    ASSERT_TRUE(openGrouped("2"));
    // "1" followed by 400 zeros exceeds the double range, so the cell is no count and the test
    // cannot run.
    TypeIntoGrid(*grouped->StringGrid1, 0, {"1" + QString(400, u'0'), "0"});
    TypeIntoGrid(*grouped->StringGrid1, 1, {"0", "1"});
    EXPECT_FALSE(grouped->Button1->isEnabled());

    ASSERT_TRUE(openGrouped("2"));
    // Grouped cells accept digits only: "1,5" keeps 15 and "-x2" keeps 2.
    TypeIntoGrid(*grouped->StringGrid1, 0, {"1,5", "-x2"});
    EXPECT_EQ(grouped->StringGrid1->rowTexts(0), (QStringList{"15", "2"}));
    EXPECT_FALSE(grouped->Button1->isEnabled()); // B is still empty
    click(grouped->Button2);
    EXPECT_EQ(grouped->StringGrid1->rowTexts(0), QStringList(2, QString()));
}

TEST_F(DiffTestWindows, CancellingTheCountLeavesTheGroupedWindowAsItWas)
{
    ASSERT_TRUE(openGrouped("2"));
    TypeIntoGrid(*grouped->StringGrid1, 0, {"3", "0"});
    TypeIntoGrid(*grouped->StringGrid1, 1, {"0", "3"});
    // Escape makes OpenGroupedTest return false and leaves the two-column grid and its counts
    // untouched, so the old data still runs.
    AnswerDialog(*dialog, [&] { EXPECT_FALSE(grouped->OpenGroupedTest(*dialog)); },
                 [&] { QTest::keyClick(dialog->Edit1, Qt::Key_Escape); });
    EXPECT_EQ(grouped->StringGrid1->columnCount(), 2);
    click(grouped->Button1);
    EXPECT_EQ(Verdict(), BHigher + "5.00%");
}

TEST_F(DiffTestWindows, GroupedReportOnPaperAndOnTheClipboard)
{
    // A counts down from 12 to 1 and B counts up from 1 to 12. The check box is switched to
    // descending before typing.
    ASSERT_TRUE(openGrouped("12"));
    QStringList a;
    QStringList b;
    for (int g = 1; g <= 12; ++g) {
        a.append(QString::number(13 - g));
        b.append(QString::number(g));
    }
    click(grouped->CheckBox1); // descending
    TypeIntoGrid(*grouped->StringGrid1, 0, a);
    TypeIntoGrid(*grouped->StringGrid1, 1, b);
    click(grouped->Button1);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    // The grouped report's second line gives the number of groups, and both sets wrap after ten
    // counts.
    const QStringList expected{
        "Forskelstest: (Gruppedata, faldende rangorden)",
        "              Antal forskellige talværdier: 12",
        " ",
        " ",
        "A :     12     11     10      9      8      7      6      5      4      3",
        "         2      1",
        " ",
        "B :      1      2      3      4      5      6      7      8      9     10",
        "        11     12",
        " ",
        " ",
        " ",
        "Testresultat: ",
        " ",
        AHigher + "0.00%",
    };
    expectReport(*grouped, expected);
}

} // namespace
