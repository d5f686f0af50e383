// The count dialog and the model test window, typed as a user would: counts,
// grid cells, "Jævn", "Udfør test", "Slet", and the report printed and copied.
#include "datatesthands.h"
#include "datatestwindowtest.h"
#include "qstringprint.h"

#include "t1_antgr.h"
#include "tst_erkl.h"
#include "unitmt.h"

#include "clipboard.h"
#include "messagebox.h"
#include "printer.h"

#include <QClipboard>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>


namespace {

using namespace Tst_erkl;

// Fixture that builds the model test window TFormMt on the base fixture's main window and links(),
// with no main menu involved.
class ModelTestWindow : public DataTestWindowTest {
protected:
    void SetUp() override
    {
        DataTestWindowTest::SetUp();
        form = std::make_unique<TFormMt>(&main, links());
        // NumGroups is a Tst_erkl namespace global, so a value left by an earlier test would leak
        // into this one without the reset.
        NumGroups = 0;
    }
    void TearDown() override
    {
        // The form is destroyed before the base fixture tears down main, which it was built on.
        form.reset();
        DataTestWindowTest::TearDown();
    }

    // Returns what OpenModelTest reported, i.e. whether the count was accepted and the window
    // shown.
    bool open(const char *count)
    {
        bool shown = false;
        AnswerDialog(*dialog, [&] { shown = form->OpenModelTest(*dialog); }, [&] { TypeCount(*dialog, count); });
        return shown;
    }
    void typeRow(int row, const QStringList &texts) { TypeIntoGrid(*form->StringGrid1, row, texts); }
    void click(QPushButton *button) { QTest::mouseClick(button, Qt::LeftButton); }
    // Clicks the centre of the cell's visual rectangle in the viewport, the widget that actually
    // receives mouse events for the cells.
    void clickCell(int row, int column)
    {
        const QRect cell = form->StringGrid1->visualRect(form->StringGrid1->model()->index(row, column));
        QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
    }
    QStringList row(int r) const { return form->StringGrid1->rowTexts(r); }

    std::unique_ptr<TFormMt> form;
};

// ---------------------------------------------------------------------------
// The count dialog.

TEST_F(ModelTestWindow, CountDialogTakesOneToThirtyGroups)
{
    // The three ways a user can leave the dialog: Return, Escape and the window's close box.
    enum class Finish { Enter, Escape, CloseBox };
    struct Case {
        const char *typed;
        bool backspace;     // one Backspace after typing
        const char *field;  // what the field then holds
        bool okEnabled;
        int messages;
        Finish finish;
        int groups;         // NumGroups afterwards
    };
    // Counts above 30 or equal to 0 raise the range message and disable OK. Only cases finished
    // with an accepted Return set NumGroups; every other case leaves it 0.
    const Case cases[] = {
        {"3", false, "3", true, 0, Finish::Enter, 3},
        {"30", false, "30", true, 0, Finish::Enter, 30},
        {"35", true, "3", true, 1, Finish::Enter, 3},   // the message at the second digit, then back to 3
        {"31", false, "31", false, 1, Finish::Enter, 0}, // Enter cannot press a disabled OK
        {"0", false, "0", false, 1, Finish::Enter, 0},
        {"a-b2", false, "2", true, 0, Finish::Escape, 0}, // letters and minus cannot be typed
        {"12", false, "12", true, 0, Finish::CloseBox, 0},
        {"4", true, "", false, 0, Finish::Enter, 0},     // an empty field is no count
    };
    // Every case reuses the same dialog and form, so messages are cleared here and the form is
    // hidden at the end of each pass.
    for (const Case &c : cases) {
        SCOPED_TRACE(c.typed);
        messages.clear();
        bool shown = false;
        AnswerDialog(*dialog, [&] { shown = form->OpenModelTest(*dialog); }, [&] {
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("   Modeltest"));
            EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Antal grupper i datasættet : "));
            // Each opening starts with an empty field and a disabled OK, even after an earlier
            // case left text in it.
            EXPECT_TRUE(dialog->Edit1->text().isEmpty());
            EXPECT_FALSE(dialog->OKBtn->isEnabled());
            QTest::keyClicks(dialog->Edit1, c.typed);
            if (c.backspace)
                QTest::keyClick(dialog->Edit1, Qt::Key_Backspace);
            EXPECT_EQ(dialog->Edit1->text(), QString::fromLatin1(c.field));
            EXPECT_EQ(dialog->OKBtn->isEnabled(), c.okEnabled);
            EXPECT_EQ(messages.size(), c.messages);
            switch (c.finish) {
            case Finish::Enter:
                QTest::keyClick(dialog->Edit1, Qt::Key_Return);
                // A Return on a disabled OK leaves the dialog open, and Escape then closes it as
                // refused.
                if (dialog->isVisible()) // refused: the user gives up
                    QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
                break;
            case Finish::Escape:
                QTest::keyClick(dialog->Edit1, Qt::Key_Escape);
                break;
            case Finish::CloseBox:
                dialog->close();
                break;
            }
        });
        EXPECT_EQ(NumGroups, c.groups);
        EXPECT_EQ(shown, c.groups > 0);
        // The window shows only when a count was accepted.
        EXPECT_EQ(form->isVisible(), c.groups > 0);
        if (c.messages > 0) {
            EXPECT_EQ(messages.first(), QStringLiteral("Antal grupper mellem 1 og 30 "));
        }
        // Hidden again so the next case's visibility check starts from a closed window.
        form->hide();
    }
}

// The grouped variant asks through AskGroupCount with kind 3. A count of 7 gives 7 - 1 = 6 degrees
// of freedom.
TEST_F(ModelTestWindow, CountDialogAsksForTheGroupsOfEachDataSetInTheGroupedTest)
{
    int count = -1;
    AnswerDialog(*dialog, [&] { count = AskGroupCount(*dialog, 3, QStringLiteral("Forskelstest")); }, [&] {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("   Forskelstest"));
        EXPECT_EQ(dialog->Label1->text(), QStringLiteral("Antal grupper i hvert af de to datasæt : "));
        TypeCount(*dialog, "7");
    });
    EXPECT_EQ(count, 7);
    EXPECT_EQ(TestKind, 3);
    EXPECT_EQ(DegreesOfFreedom, 6);
}

// A count of 4 gives a 4-column grid with a data row and a model row, and every button stays off
// until data is typed.
TEST_F(ModelTestWindow, OpensWithAnEmptyGridOfTheChosenWidth)
{
    ASSERT_TRUE(open("4"));
    EXPECT_EQ(form->Label1->text(), QStringLiteral("Indtast data for de 4 grupper "));
    EXPECT_EQ(form->StringGrid1->columnCount(), 4);
    EXPECT_EQ(form->StringGrid1->rowCount(), 2);
    EXPECT_EQ(row(0), QStringList(4, QString()));
    EXPECT_FALSE(form->Button1->isEnabled());
    EXPECT_FALSE(form->Button2->isEnabled());
    EXPECT_FALSE(form->SpeedButton1->isEnabled());
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    // The print menu stays off until a result exists.
    EXPECT_FALSE(menuPrint);
    // The window follows the main window when it is resized, not only when it opens.
    EXPECT_EQ(form->geometry(), main.rect()); // fills the main window's client area
    main.resize(800, 600);
    EXPECT_EQ(form->size(), QSize(800, 600));
}

// ---------------------------------------------------------------------------
// Typing, "Jævn" and "Udfør test".

TEST_F(ModelTestWindow, UniformModelOfTenTwentyThirtyIsSignificant)
{
    ASSERT_TRUE(open("3"));
    typeRow(0, {"10", "20", "30"});
    EXPECT_TRUE(form->Button1->isEnabled());
    click(form->Button1);
    EXPECT_EQ(row(1), QStringList(3, QStringLiteral("  20.0")));
    EXPECT_TRUE(form->Button2->isEnabled());
    click(form->Button2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_NEAR(static_cast<double>(ChiSquare), 10.0, 1e-12);
    // Five result lines: blank spacers, the heading and the verdict.
    EXPECT_EQ(TestResultLines,
              (QStringList{" ", "Testresultat: (Modeltest) ", " ", " ",
                           "Signifikant stor afvigelse mellem model og data: p= 0.67%"}));
    EXPECT_TRUE(form->SpeedButton1->isEnabled());
    EXPECT_TRUE(form->SpeedButton3->isEnabled());
    EXPECT_TRUE(menuPrint);
    // The result area reaches the end of the longest line and the last one.
    const QSize content = form->PaintBox1->contentSize();
    EXPECT_GE(form->PaintBox1->minimumWidth(), content.width());
    // The height is a 20-pixel top, one font height for each of the five result lines, and 2 more.
    EXPECT_EQ(content.height(), 20 + 5 * QFontMetrics(form->PaintBox1->font()).height() + 2);
    // No cell is left selected after a run.
    EXPECT_EQ(form->StringGrid1->currentRow(), -1);
    EXPECT_TRUE(form->StringGrid1->selectedItems().isEmpty());
}

TEST_F(ModelTestWindow, TypedModelsGiveTheirVerdictOrTheirMessages)
{
    const QString none = QStringLiteral("Ingen signifikant afvigelse mellem model og data: p>10%");
    struct Case {
        const char *count;
        QStringList data;
        QStringList model;
        QStringList messages;
        QString verdict; // the last result line; empty after a refused run
    };
    // 25/25/50% of 40 is 10/10/20, an exact fit. 49% makes 99% in total. 4,9 is below 5. A model
    // sum 0.1 above 60 passes, but 0.2 is refused. Splitting 40 as 20/20 against 30/10 gives
    // chi-square 10 on 1 degree of freedom, so p ≈ 0.16%.
    const Case cases[] = {
        {"3", {"10", "10", "20"}, {"25%", "25%", "50%"}, {}, none},
        {"3", {"10", "10", "20"}, {"25%", "25%", "49%"},
         {" Procenttallene skal give 100 tilsammen.", "Der er fejl i data."}, {}},
        {"3", {"10", "50", "55"}, {"4,9", "50", "60.1"},
         {"Intet tal i modelfelterne må være under 5. Slå eventuelt nogle grupper sammen."}, {}},
        {"3", {"20", "20", "20"}, {"20", "20", "20.1"}, {}, none},
        {"3", {"20", "20", "20"}, {"20", "20", "20.2"},
         {"Summen af Model-tallene er forskellig fra summen af Data-tallene"}, {}},
        {"1", {"7"}, {"7"}, {}, none}, // no degrees of freedom: never significant
        {"3", {"-10", "40", "30"}, {"20", "20", "20"}, {"  Fejl i data  "}, {}},
        {"3", {"10", "20", "30"}, {"20", "-5", "45"}, {"  Fejl i data  "}, {}},
        {"2", {"5", "45"}, {"10%", "90%"}, {}, none},
        {"2", {"30", "10"}, {"50%", "50%"}, {}, QStringLiteral("Signifikant stor afvigelse mellem model og data: p= 0.16%")},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.join(u' ').toStdString() + " / " + c.model.join(u' ').toStdString());
        messages.clear();
        ASSERT_TRUE(open(c.count));
        typeRow(0, c.data);
        typeRow(1, c.model);
        EXPECT_TRUE(form->Button2->isEnabled());
        click(form->Button2);
        EXPECT_EQ(messages, c.messages);
        // A refused run leaves no result lines at all.
        if (c.verdict.isEmpty()) {
            EXPECT_TRUE(TestResultLines.isEmpty());
        } else {
            ASSERT_FALSE(TestResultLines.isEmpty());
            EXPECT_EQ(TestResultLines.last(), c.verdict);
        }
        // The buttons follow each case's own verdict, so every new open starts with them off.
        EXPECT_EQ(form->SpeedButton1->isEnabled(), !c.verdict.isEmpty());
        // The grid keeps what was typed, a typed comma as a point.
        QStringList model = c.model;
        model.replaceInStrings(QStringLiteral(","), QStringLiteral("."));
        EXPECT_EQ(row(1), model);
    }
}

TEST_F(ModelTestWindow, UniformModelNeedsAMeanOfFiveAndCountsNotBelowZero)
{
    struct Case {
        QStringList data;
        QString model; // every model cell afterwards
        QStringList messages;
    };
    // 4/5/6 has mean 5.0, which is allowed, while 4/4/5 has mean 4.33. 60.25/3 ≈ 20.083 is shown
    // with one decimal, right-aligned in six characters.
    const Case cases[] = {
        {{"4", "5", "6"}, QStringLiteral("   5.0"), {}},
        {{"4", "4", "5"}, QString(), {" Modeldata er mindre end 5. Slå nogle grupper sammen."}},
        {{"-10", "40", "30"}, QString(), {"  Fejl i data  "}},
        {{"10", "20", "30.25"}, QStringLiteral("  20.1"), {}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.data.join(u' ').toStdString());
        messages.clear();
        ASSERT_TRUE(open("3"));
        typeRow(0, c.data);
        click(form->Button1);
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(row(1), QStringList(3, c.model));
        EXPECT_EQ(form->Button2->isEnabled(), !c.model.isEmpty());
    }
}

// Button1 overwrites the percentages with the counts 20/20/20, so the test matches the plain
// uniform run at p = 0.67%.
TEST_F(ModelTestWindow, AUniformModelAfterPercentagesIsReadAsCounts)
{
    ASSERT_TRUE(open("3"));
    typeRow(0, {"10", "20", "30"});
    typeRow(1, {"30%", "30%", "40%"});
    click(form->Button1);
    click(form->Button2);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_FALSE(TestResultLines.isEmpty());
    EXPECT_EQ(TestResultLines.last(), QStringLiteral("Signifikant stor afvigelse mellem model og data: p= 0.67%"));
}

TEST_F(ModelTestWindow, DataCellsDropThePercentSignAndTurnCommasToPoints)
{
    ASSERT_TRUE(open("3"));
    typeRow(0, {"1%0", "2,5", "x7"});
    EXPECT_EQ(row(0), (QStringList{"10", "2.5", "7"}));

    // Pasted text passes the same rule, in the data row and in the model row.
    QApplication::clipboard()->setText(QStringLiteral("4,5%e x"));
    for (int r : {0, 1}) {
        // F2 opens the editor on the current cell and End moves the cursor past its existing text,
        // so the paste appends to it.
        form->StringGrid1->setCurrentCell(r, 2);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2); // edit the cell
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    // Return commits a cell through a queued call.
    const auto committed = [&](int r) { return form->StringGrid1->item(r, 2)->text(); };
    // Waits at most 2 seconds for the last queued commit, the model cell, before reading both
    // cells.
    EXPECT_TRUE(QTest::qWaitFor([&] { return committed(1) == QStringLiteral("4.5%"); }, 2000));
    // The data cell held "7", so the paste appends to it, and dropping the percent sign and the
    // letters gives "74.5". The empty model cell keeps the "%".
    EXPECT_EQ(committed(0), QStringLiteral("74.5"));
    EXPECT_EQ(committed(1), QStringLiteral("4.5%"));
}

// Editing the data invalidates the model, so a click in the data row empties the model row and
// disables Button2. A click in the model row leaves Button1 on.
TEST_F(ModelTestWindow, AClickInTheDataRowThrowsTheModelAway)
{
    ASSERT_TRUE(open("3"));
    typeRow(0, {"10", "20", "30"});
    click(form->Button1);
    ASSERT_EQ(row(1), QStringList(3, QStringLiteral("  20.0")));
    clickCell(0, 1);
    EXPECT_EQ(row(1), QStringList(3, QString()));
    EXPECT_EQ(row(0), (QStringList{"10", "20", "30"}));
    EXPECT_FALSE(form->Button2->isEnabled());
    clickCell(1, 0);
    EXPECT_TRUE(form->Button1->isEnabled());
}

TEST_F(ModelTestWindow, ARefusedRunClearsTheResultAndSletClearsEverything)
{
    ASSERT_TRUE(open("3"));
    typeRow(0, {"10", "20", "30"});
    click(form->Button1);
    click(form->Button2);
    ASSERT_FALSE(TestResultLines.isEmpty());

    // The model sums to 65 against data summing to 60, so the run is refused.
    typeRow(1, {"20", "20", "25"});
    click(form->Button2);
    EXPECT_EQ(messages, QStringList{"Summen af Model-tallene er forskellig fra summen af Data-tallene"});
    EXPECT_TRUE(TestResultLines.isEmpty());
    EXPECT_TRUE(form->SpeedButton1->isEnabled()); // the print buttons keep their state

    // Button3 ("Slet") empties both rows and turns off every run and print control.
    click(form->Button3);
    EXPECT_EQ(row(0), QStringList(3, QString()));
    EXPECT_EQ(row(1), QStringList(3, QString()));
    EXPECT_FALSE(form->Button1->isEnabled());
    EXPECT_FALSE(form->Button2->isEnabled());
    EXPECT_FALSE(form->SpeedButton1->isEnabled());
    EXPECT_FALSE(form->SpeedButton3->isEnabled());
    EXPECT_FALSE(menuPrint);
}

// ---------------------------------------------------------------------------
// The report.

TEST_F(ModelTestWindow, TwelveGroupsReportInTwoBlocksOnPaperAndOnTheClipboard)
{
    // The sink records the page range the print dialog would offer, and accepts it.
    printIntoPdf();
    Platform::PrintRange offered;
    Platform::SetPrintDialogSink([&](Platform::PrintRange &range) {
        offered = range;
        return true;
    });

    // The heading appears as the third line of the report.
    heading = QStringLiteral("Hold 3");
    ASSERT_TRUE(open("12"));
    QStringList data;
    for (int i = 10; i <= 21; ++i)
        data.append(QString::number(i));
    // The data 10..21 sum to 186, so Button1 gives each group 186/12 = 15.5. With 11 degrees of
    // freedom the test is not significant.
    typeRow(0, data);
    click(form->Button1);
    click(form->Button2);
    ASSERT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();

    const QString model = QStringLiteral("   15.5");
    // Rows are printed ten groups per block, each value seven characters wide, so twelve groups
    // split into blocks of ten and two.
    const QStringList expected{
        "Modeltest:   Antal forskellige talværdier: 12",
        " ",
        "Hold 3",
        " ",
        " ",
        "Data:",
        "     10     11     12     13     14     15     16     17     18     19",
        " ",
        "Model:",
        model.repeated(10),
        " ",
        "Data:",
        "     20     21",
        " ",
        "Model:",
        model.repeated(2),
        " ",
        " ",
        " ",
        "Testresultat: (Modeltest) ",
        " ",
        "Ingen signifikant afvigelse mellem model og data: p>10%",
    };

    expectReport(*form, expected);
    // The whole 22-line report fits on one page, so only page 1 is offered.
    EXPECT_EQ(offered.fromPage, 1);
    EXPECT_EQ(offered.toPage, 1);
    EXPECT_EQ(offered.maxPage, 1);
}

} // namespace
