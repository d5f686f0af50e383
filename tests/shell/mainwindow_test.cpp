// The main window: start-up, the menu, and each binomial tool from the menu
// to its result, typed as a user would.
#include "unit1.h"

#include "about.h"
#include "overskr.h"
#include "unit2.h"
#include "unit3.h"
#include "unit4.h"
#include "unit5.h"
#include "unit6.h"
#include "unit7.h"
#include "unit8.h"
#include "vejl.h"

#include "clipboard.h"
#include "erkl.h"
#include "messagebox.h"
#include "printer.h"
#include "modaldialog.h"
#include "pdfoutput.h"
#include "printing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <tuple>
#include <algorithm>

namespace {

// Each test gets a fresh main window over reset shared state, with message boxes captured into
// messages instead of shown.
class MainWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The tool variables and window state live in globals that outlast a test, so they are
        // reset before each new form is built; otherwise results would depend on the order in
        // which tests run.
        Erkl::ResetToolState();
        Unit2::ResetWindowState();
        // Each message is stored as "caption|text". Tests check that messages is empty to show
        // that no message box was raised during a run.
        Platform::SetMessageSink([this](const QString &text, const QString &caption) {
            messages.append(caption + QLatin1Char('|') + text);
        });
        form = std::make_unique<TForm1>();
        form->show();
        // The ASSERT stops the test if the window is never exposed, since the mouse clicks and key
        // presses that follow need a shown window.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    void TearDown() override
    {
        // The form is destroyed first, then every sink is cleared. The message sink captures this,
        // and tests' clipboard and print sinks capture their locals by reference, so no later call
        // may reach them.
        form.reset();
        Platform::SetMessageSink(nullptr);
        Platform::SetClipboardSink({});
        Platform::SetPrintDialogSink(nullptr);
    }

    // Triggers a menu command that opens a modal dialog and runs fill on the
    // dialog once it is up. A dialog that never appears fails the test
    // instead of hanging it.
    void runTool(QAction *command, QDialog *dialog, const std::function<void()> &fill)
    {
        // Drive gets the dialog, a step that opens it and the step to run inside it; its false
        // result becomes the test failure.
        EXPECT_TRUE(ModalDialog::Drive(dialog, [command] { command->trigger(); }, fill))
            << "the dialog never appeared";
    }

    // Splits the result memo into lines, so lines[0] is the first line, often a lone space.
    QStringList memo1() const { return form->Form2->Memo1->toPlainText().split(QLatin1Char('\n')); }

    // Prints the chart with the window's print button into a PDF and reads
    // its text back.
    QString printedChartText()
    {
        // The directory and the PDF in it are removed when dir goes out of scope, after the text
        // has been read. An invalid directory gives an empty text, so every contains check on it
        // fails.
        QTemporaryDir dir;
        if (!dir.isValid())
            return {};
        const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
        PrintIntoPdf(pdf);
        // A print dialog sink that answers true stands for a user confirming the print dialog.
        Platform::SetPrintDialogSink([](Platform::PrintRange &) { return true; });
        QTest::mouseClick(form->Form2->SpeedButton6, Qt::LeftButton);
        return PdfText(pdf);
    }

    // The Testgraf dialog filled by typing and confirmed.
    void runTestgraf(const char *share, const char *drawn, const char *chance)
    {
        // Return is pressed after each of the first two entries, as a user confirming a field; the
        // third entry is confirmed by the OK button.
        runTool(form->Testgraf1, form->Form3, [&] {
            form->Form3->Edit1->setFocus();
            QTest::keyClicks(form->Form3->Edit1, share);
            QTest::keyClick(form->Form3->Edit1, Qt::Key_Return);
            QTest::keyClicks(form->Form3->Edit2, drawn);
            QTest::keyClick(form->Form3->Edit2, Qt::Key_Return);
            QTest::keyClicks(form->Form3->Edit3, chance);
            QTest::mouseClick(form->Form3->BitBtn1, Qt::LeftButton);
        });
    }

    std::unique_ptr<TForm1> form;
    QStringList messages;
};

TEST_F(MainWindow, StartsWithCaptionTitlePictureAndPrintDisabled)
{
    EXPECT_EQ(form->windowTitle(), QStringLiteral("   KORVIN;   Version 280108"));
    EXPECT_FALSE(form->Udskriv1->isEnabled());
    // The start picture is shown at 270 by 220 pixels while a 3000 ms timer runs; the final wait
    // allows up to 5000 ms for the timer to fire and hide it.
    EXPECT_TRUE(form->Image1->isVisible());
    EXPECT_EQ(form->Image1->pixmap().size(), QSize(270, 220));
    EXPECT_TRUE(form->Timer1->isActive());
    EXPECT_EQ(form->Timer1->interval(), 3000);
    QTRY_VERIFY_WITH_TIMEOUT(!form->Image1->isVisible(), 5000);
}

TEST_F(MainWindow, MenuHasEveryCommandWithItsShortcut)
{
    QStringList titles;
    for (QAction *action : form->menuBar()->actions())
        titles.append(action->text());
    // The menu titles keep the & accelerator markers they were given.
    EXPECT_EQ(titles, (QStringList{"&Filer", "Rediger", "BIN-Model", "Konfidens", "Testgraf", "BIN-Test",
                                   "Modeltest", "Forskelstest", "&Hjælp"}));
    EXPECT_EQ(form->Udskriv1->shortcut(), QKeySequence(QStringLiteral("Ctrl+P")));
    EXPECT_EQ(form->Stikprvestrrelsekendt1->text(), QStringLiteral("Stikprøvestørrelse kendt"));
    EXPECT_EQ(form->Stikprvestrrelseukendt1->text(), QStringLiteral("Stikprøvestørrelse ukendt"));
    EXPECT_EQ(form->KopiertilKlippebordet1->text(), QStringLiteral("Kopier graf til Klippebordet"));
    EXPECT_EQ(form->KopiertilKlippebordet2->text(), QStringLiteral("Kopier tabel til Klippebordet"));
    EXPECT_EQ(form->Vejledning1->text(), QStringLiteral("&Vejledning"));
    EXPECT_EQ(form->Omprogrammet1->text(), QStringLiteral("&Om programmet"));
    EXPECT_TRUE(form->Bintest1->isEnabled());
    EXPECT_TRUE(form->Modeltest1->isEnabled());
    // Forskelstest1 is a submenu, so its enabled state is read from its menu action.
    EXPECT_TRUE(form->Forskelstest1->menuAction()->isEnabled());
    EXPECT_TRUE(form->Enkeltdata1->isEnabled());
    EXPECT_TRUE(form->Gruppedata1->isEnabled());
    EXPECT_TRUE(form->Konfidens1->isEnabled());
}

TEST_F(MainWindow, Konfidens200Balls25PercentFromTheMenu)
{
    runTool(form->Konfidens1, form->Form7, [&] {
        form->Form7->Edit1->setFocus();
        QTest::keyClicks(form->Form7->Edit1, "200");
        // Tab moves from the sample size to the count field, where "25%" means 25 percent of the
        // 200 balls.
        QTest::keyClick(form->Form7->Edit1, Qt::Key_Tab);
        QTest::keyClicks(form->Form7->Edit2, "25%");
        QTest::mouseClick(form->Form7->BitBtn1, Qt::LeftButton);
    });
    EXPECT_FALSE(Erkl::InputCancelled);
    EXPECT_EQ(Erkl::ToolMode, Erkl::Tool::Konfidens);
    EXPECT_EQ(Erkl::SampleSize, 200);
    // 25% of 200 is 50, stored as the original observed count, while the percentage is kept as
    // text for the memo.
    EXPECT_EQ(Erkl::ObservedCountOrig, 50);
    EXPECT_EQ(Erkl::ObservedPercentText, QStringLiteral(" (25%)"));
    const QStringList lines = memo1();
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(lines[1], QStringLiteral(" Stikprøvestørrelse: 200"));
    EXPECT_EQ(lines[2], QStringLiteral(" Antal røde kugler : 50 (25%)"));
    EXPECT_EQ(lines[4], QStringLiteral(" Konfidensniveau  Konfidensinterval"));
    // lines[9] is the 95% row. Only its start is fixed; the interval's digits are left to the
    // engine.
    EXPECT_TRUE(lines[9].startsWith(QStringLiteral("       95%          0.")));
    EXPECT_EQ(form->Form2->Label8->text(), QStringLiteral("BIN-Konfidens"));
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, ClosingTheDialogLeavesTheEmptyFrameWithPrintEnabled)
{
    // Closing the dialog instead of pressing OK counts as cancelling.
    runTool(form->Stikprvestrrelsekendt1, form->Form6, [&] { form->Form6->close(); });
    EXPECT_TRUE(Erkl::InputCancelled);
    // Even after a cancel the result window is shown with its panel hidden and its memo empty,
    // while printing and the Rediger menu stay enabled.
    EXPECT_TRUE(form->Form2->isVisible());
    EXPECT_FALSE(form->Form2->Panel2->isVisible());
    EXPECT_TRUE(form->Form2->Memo1->toPlainText().isEmpty());
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_TRUE(form->Rediger1->menuAction()->isEnabled());
}

TEST_F(MainWindow, ModelKnownFromTheMenu)
{
    runTool(form->Stikprvestrrelsekendt1, form->Form6, [&] {
        form->Form6->Edit1->setFocus();
        QTest::keyClicks(form->Form6->Edit1, "25%");
        QTest::keyClick(form->Form6->Edit1, Qt::Key_Tab);
        QTest::keyClicks(form->Form6->Edit2, "40");
        QTest::mouseClick(form->Form6->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    // "25%" typed into the share field shows as the share 0.2500, with four decimals, in both the
    // memo and the label.
    EXPECT_EQ(memo1(), (QStringList{" ", " Andel røde kugler: 0.2500", " Stikprøvestørrelse: 40", " "}));
    EXPECT_EQ(form->Form2->Label4->text(), QStringLiteral("Andel røde kugler : 0.2500"));
    EXPECT_EQ(form->Form2->Label8->text(), QStringLiteral("BIN-Model  Stikprøvestørrelse kendt"));
}

TEST_F(MainWindow, ModelUnknownFromTheMenu)
{
    // Form8 takes a share, a chance and a third value and searches for a sample size. The size it
    // finds lands in Erkl::SampleSize, which the test reads back instead of fixing a number.
    runTool(form->Stikprvestrrelseukendt1, form->Form8, [&] {
        form->Form8->Edit1->setFocus();
        QTest::keyClicks(form->Form8->Edit1, "0.5");
        QTest::keyClick(form->Form8->Edit1, Qt::Key_Tab);
        QTest::keyClicks(form->Form8->Edit2, "0.95");
        QTest::keyClick(form->Form8->Edit2, Qt::Key_Tab);
        QTest::keyClicks(form->Form8->Edit3, "0.1");
        QTest::mouseClick(form->Form8->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    // This tool writes its result to Memo2, not Memo1.
    const QStringList lines = form->Form2->Memo2->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 7);
    EXPECT_EQ(lines[1], QStringLiteral(" Andel røde kugler: 0.5000"));
    EXPECT_EQ(lines[4], QStringLiteral(" Stikprøvestørrelse: %1").arg(Erkl::SampleSize));
    EXPECT_TRUE(lines[5].startsWith(QStringLiteral(" 95%-Midterområde: ")));
    EXPECT_TRUE(form->Form2->Panel6->isVisible());
}

TEST_F(MainWindow, ThePrintedReportHoldsTheLinesOfTheCopiedTable)
{
    QString copied;
    // The clipboard sink keeps the last copied text; its second member is left null.
    Platform::SetClipboardSink({[&](const QString &text, const QString &) { copied = text; }, nullptr});
    // Every print dialog is cancelled here, so nothing is printed, yet the report's lines are
    // still left in Shell::PrintLines.
    Platform::SetPrintDialogSink([](Platform::PrintRange &) { return false; });
    form->Overskrif->HeadingText = QStringLiteral("Hold 2");
    // Both BIN-Model tools run in turn, filled with setText rather than by typing.
    for (auto [command, dialog, fill] :
         {std::tuple<QAction *, QDialog *, std::function<void()>>{
              form->Stikprvestrrelseukendt1, form->Form8,
              [&] {
                  form->Form8->Edit1->setText(QStringLiteral("0.5"));
                  form->Form8->Edit2->setText(QStringLiteral("0.95"));
                  form->Form8->Edit3->setText(QStringLiteral("0.1"));
                  QTest::mouseClick(form->Form8->BitBtn1, Qt::LeftButton);
              }},
          {form->Stikprvestrrelsekendt1, form->Form6, [&] {
               form->Form6->Edit1->setText(QStringLiteral("0.3"));
               form->Form6->Edit2->setText(QStringLiteral("20"));
               QTest::mouseClick(form->Form6->BitBtn1, Qt::LeftButton);
           }}}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        runTool(command, dialog, fill);
        ASSERT_FALSE(Erkl::InputCancelled);
        form->Udskriv1->trigger(); // the report's lines are gathered before the dialog is cancelled
        form->KopiertilKlippebordet2->trigger();
        // The copied table must be a lone-space line followed by exactly the report's lines.
        EXPECT_EQ(copied, QStringLiteral(" \n") + Shell::PrintLines.join(QLatin1Char('\n')));
    }
    // The sample size that the search found and its region are in the report.
    runTool(form->Stikprvestrrelseukendt1, form->Form8, [&] { form->Form8->BitBtn1->click(); });
    // The dialog was confirmed without typing, so it ran with whatever its fields held. The report
    // must then name the sample size the search found and contain a region line.
    form->Udskriv1->trigger();
    EXPECT_TRUE(Shell::PrintLines.contains(QStringLiteral(" Stikprøvestørrelse: %1").arg(Erkl::SampleSize)));
    EXPECT_TRUE(std::any_of(Shell::PrintLines.begin(), Shell::PrintLines.end(),
                            [](const QString &line) { return line.contains(QStringLiteral("svarer til: ")); }));
}

TEST_F(MainWindow, TestgrafFromTheMenuShowsItsThreeRegions)
{
    runTool(form->Testgraf1, form->Form3, [&] {
        form->Form3->Edit1->setFocus();
        QTest::keyClicks(form->Form3->Edit1, "0.5");
        QTest::keyClick(form->Form3->Edit1, Qt::Key_Return);
        QTest::keyClicks(form->Form3->Edit2, "10");
        QTest::keyClick(form->Form3->Edit2, Qt::Key_Return);
        QTest::keyClicks(form->Form3->Edit3, "0.95");
        QTest::mouseClick(form->Form3->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    EXPECT_EQ(form->Form2->Label8->text(), QStringLiteral("Testgraf"));
    // For 10 draws at share 0.5, the range 2..8 covers 1002 of the 1024 equally likely outcomes,
    // about 97.9%, while 3..7 covers 912, about 89.1%. So 2..8 is the narrowest centred range
    // reaching 0.95.
    EXPECT_EQ(form->Form2->Label4->text(), QStringLiteral("1. område:        2 ..  8"));
    // The other two regions are checked only at their outer ends, 0 and 10.
    EXPECT_TRUE(form->Form2->Label5->text().startsWith(QStringLiteral("2. område:        0 ..")));
    EXPECT_TRUE(form->Form2->Label6->text().endsWith(QStringLiteral(".. 10")));
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

TEST_F(MainWindow, ModelViewOfATestgrafRunListsTheModel)
{
    runTool(form->Testgraf1, form->Form3, [&] {
        form->Form3->Edit1->setText(QStringLiteral("0.3"));
        form->Form3->Edit2->setText(QStringLiteral("50"));
        form->Form3->Edit3->setText(QStringLiteral("0.9"));
        QTest::mouseClick(form->Form3->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    // SpeedButton5 opens the model dialog Form4 modally, and Drive closes it with its OK button.
    // The memo is read after the dialog has closed.
    const bool shown = ModalDialog::Drive(
        form->Form4, [&] { QTest::mouseClick(form->Form2->SpeedButton5, Qt::LeftButton); },
        [&] { form->Form4->BitBtn1->click(); });
    EXPECT_TRUE(shown);
    const QStringList lines = form->Form4->Memo1->toPlainText().split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral(" "));
    EXPECT_EQ(lines[1], QStringLiteral("  En æske indeholder et ukendt antal kugler."));
}

TEST_F(MainWindow, CopyTableCarriesTheHeadingAndTheTable)
{
    QString copied;
    Platform::SetClipboardSink({[&](const QString &text, const QString &) { copied = text; }, nullptr});
    // The heading given to the Overskrif window is copied along with the table.
    form->Overskrif->HeadingText = QStringLiteral("Hold 1.x");
    runTool(form->Stikprvestrrelsekendt1, form->Form6, [&] {
        form->Form6->Edit1->setText(QStringLiteral("0.3"));
        form->Form6->Edit2->setText(QStringLiteral("20"));
        QTest::mouseClick(form->Form6->BitBtn1, Qt::LeftButton);
    });
    form->KopiertilKlippebordet2->trigger();
    // The copied text starts with a lone-space line, the heading and another lone-space line, then
    // the table.
    EXPECT_TRUE(copied.startsWith(QStringLiteral(" \nHold 1.x\n \n")));
    EXPECT_TRUE(copied.contains(QStringLiteral("    Stikprøvestørrelse: 20")));
}

TEST_F(MainWindow, CtrlPPrintsOnlyWhileEnabled)
{
    int dialogs = 0;
    Platform::SetPrintDialogSink([&](Platform::PrintRange &) {
        ++dialogs;
        return false;
    });
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    // Before any tool has run, printing is disabled, so Ctrl+P opens no print dialog.
    EXPECT_EQ(dialogs, 0);
    runTool(form->Stikprvestrrelsekendt1, form->Form6, [&] {
        form->Form6->Edit1->setText(QStringLiteral("0.3"));
        form->Form6->Edit2->setText(QStringLiteral("20"));
        QTest::mouseClick(form->Form6->BitBtn1, Qt::LeftButton);
    });
    // The modal dialog may have taken activation, and Qt delivers a window shortcut only to the
    // active window, so the main window is activated before Ctrl+P.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(dialogs, 1);
}

TEST_F(MainWindow, PrintsTheChartOnOnePageAndDrawsOnTheScreenAgain)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("chart.pdf"));
    // The file does not exist until a print is confirmed, which the check after the cancelled
    // print relies on.
    PrintIntoPdf(pdf);

    // Before a chart exists, the chart print button is disabled.
    EXPECT_FALSE(form->Form2->SpeedButton6->isEnabled());
    runTool(form->Stikprvestrrelsekendt1, form->Form6, [&] {
        form->Form6->Edit1->setText(QStringLiteral("0.3"));
        form->Form6->Edit2->setText(QStringLiteral("40"));
        QTest::mouseClick(form->Form6->BitBtn1, Qt::LeftButton);
    });
    ASSERT_TRUE(form->Form2->SpeedButton6->isEnabled());

    // A cancelled print prints nothing; the next one prints one page.
    bool answer = false;
    Platform::SetPrintDialogSink([&](Platform::PrintRange &range) {
        // Every print dialog must offer exactly one page.
        EXPECT_EQ(range.maxPage, 1);
        return answer;
    });
    QTest::mouseClick(form->Form2->SpeedButton6, Qt::LeftButton);
    EXPECT_FALSE(QFile::exists(pdf));
    answer = true;
    QTest::mouseClick(form->Form2->SpeedButton6, Qt::LeftButton);
    ASSERT_TRUE(QFile::exists(pdf));
    EXPECT_EQ(PdfPages(pdf), 1);

    // A report printed after the chart still carries its text (PDF output
    // loses later texts when a chart is drawn under a painter transform).
    const QString report = dir.filePath(QStringLiteral("report.pdf"));
    PrintIntoPdf(report);
    form->Overskrif->HeadingText = QStringLiteral("Hold 4c");
    form->Udskriv1->trigger();
    const QString text = PdfText(report);
    ASSERT_FALSE(text.isEmpty());
    EXPECT_TRUE(text.contains(QStringLiteral("Hold 4c"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Stikprøvestørrelse: 40"))) << text.toStdString();

    // The screen chart is drawn on the window's bitmap again.
    const QImage before = form->Form2->Bitmap();
    form->Form2->CheckBox2->click();
    EXPECT_NE(form->Form2->Bitmap(), before);
    EXPECT_FALSE(Unit2::PrintMode);
}

TEST_F(MainWindow, TheMenuBarTakesTheDesktopFontAndTheProgramItsOwn)
{
    const QFont bar = form->menuBar()->font();
    const QFont dropDown = form->Filer1->font();
    // The menu bar and its drop-down menus share one font, and it is not the program's Courier
    // New.
    EXPECT_EQ(bar.family(), dropDown.family());
    EXPECT_EQ(bar.pointSizeF(), dropDown.pointSizeF());
    EXPECT_EQ(bar.pixelSize(), dropDown.pixelSize());
    EXPECT_NE(bar.family(), QStringLiteral("Courier New"));
    // The program's own texts keep the fixed-pitch font.
    for (const QWidget *own : std::initializer_list<const QWidget *>{form->Form2->Memo1, form->Form2->Label8,
                                                                     form->Form6->Edit1})
        EXPECT_EQ(own->font().family(), QStringLiteral("Courier New")) << own->objectName().toStdString();
}

TEST_F(MainWindow, TheBinomialWindowFillsTheMainWindow)
{
    // Cancelling Konfidens still shows the binomial window, which the resize then stretches.
    runTool(form->Konfidens1, form->Form7, [&] { form->Form7->close(); });
    form->resize(900, 700);
    // processEvents lets the layout apply the new size before the geometry is read.
    QApplication::processEvents();
    EXPECT_EQ(form->Form2->height(), form->centralWidget()->height());
    // The binomial window spans the central widget's full height, and its right edge meets the
    // central widget's right edge.
    EXPECT_EQ(form->Form2->x() + form->Form2->width(), form->centralWidget()->width());
}

// One BIN-Test run with the share and chance fixed at 0.5 and 0.95. row1 and row2 hold the x and y
// of up to two requirements, rows counts the filled ones, and krav holds the memo line expected
// for each.
struct BinTestRun {
    const char *name;
    const char *row1[2];
    const char *row2[2]; // empty: one requirement
    int rows;
    const char *krav[2]; // the requirement lines of the memo
};

// googletest uses this to show a run by its name in failure output instead of as raw bytes.
void PrintTo(const BinTestRun &c, std::ostream *os)
{
    *os << c.name;
}

class MainWindowBinTest : public MainWindow, public ::testing::WithParamInterface<BinTestRun> {};

// BIN-Test typed from the menu to the window's texts and its printed chart.
TEST_P(MainWindowBinTest, FromTheMenuToThePrintedChart)
{
    const BinTestRun &c = GetParam();
    TForm5 *dialog = form->Form5;
    runTool(form->Bintest1, dialog, [&] {
        dialog->Edit1->setFocus();
        // Each field is focused and typed into in order; an empty row2 leaves Edit5 and Edit6
        // empty.
        const std::pair<QLineEdit *, const char *> typing[] = {
            {dialog->Edit1, "0.5"}, {dialog->Edit2, "0.95"}, {dialog->Edit3, c.row1[0]},
            {dialog->Edit4, c.row1[1]}, {dialog->Edit5, c.row2[0]}, {dialog->Edit6, c.row2[1]}};
        for (const auto &[edit, text] : typing) {
            edit->setFocus();
            QTest::keyClicks(edit, text);
        }
        QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
    TForm2 *window = form->Form2;
    // SampleSizeReal is a double, and the cast prints it as a whole number with no decimals or
    // exponent.
    const QString n = QString::number(static_cast<qlonglong>(Erkl::SampleSizeReal));
    EXPECT_EQ(window->Label8->text(), QStringLiteral("BIN-Test"));
    EXPECT_EQ(window->Label4->text(), QStringLiteral("Andel røde kugler : 0.500"));
    EXPECT_EQ(window->Label5->text(), QStringLiteral("Stikprøvestørrelse: ") + n);
    // The region text is built from the engine's own ends, not fixed in the test.
    const QString region = Erkl::LowText + QStringLiteral("..") + Erkl::HighText;
    EXPECT_EQ(window->Label6->text(), QStringLiteral("Godtagelsesområde : ") + region);
    QStringList expected{QStringLiteral(" "), QStringLiteral(" Hypotese:  0.500.  Chance: 0.950"),
                         QStringLiteral(" Godtagelsesområde : ") + region, QString::fromUtf8(c.krav[0])};
    // The second krav line is expected only when two requirements were typed.
    if (c.rows == 2)
        expected << QString::fromUtf8(c.krav[1]);
    expected << QStringLiteral(" ");
    EXPECT_EQ(memo1(), expected);
    EXPECT_TRUE(window->HasChart());
    EXPECT_TRUE(window->SpeedButton6->isEnabled());

    // The region is escaped because each "." in ".." would otherwise match any character. The
    // percentage has two decimals and may be preceded by one space.
    const QRegularExpression regionText(QStringLiteral("^Godtagelsesområde: %1 \\(\\s?\\d+\\.\\d\\d%\\)$")
                                            .arg(QRegularExpression::escape(region)));
    EXPECT_TRUE(regionText.match(Erkl::AcceptRegionText).hasMatch()) << Erkl::AcceptRegionText.toStdString();

    form->Overskrif->HeadingText = QStringLiteral("Hold 2b");
    // The printed chart must carry the heading, the program name, the share, the size, the chance
    // and the region text.
    const QString printed = printedChartText();
    for (const QString &wanted : {QStringLiteral("Hold 2b"), QStringLiteral("KORVIN"),
                                  QStringLiteral("Andel røde kugler: 0.500"),
                                  QStringLiteral("Stikprøvens størrelse: ") + n,
                                  QStringLiteral("Godtagelses-chance: 0.950"), Erkl::AcceptRegionText})
        EXPECT_TRUE(printed.contains(wanted)) << wanted.toStdString() << " not in:\n" << printed.toStdString();
}

// OneOnEachSide types "30", "1/10", "0.65" and "0,2" and expects 0.3000, 0.1000, 0.6500 and
// 0.2000, so these fields are expected to read percentages, fractions and a decimal comma.
INSTANTIATE_TEST_SUITE_P(Requirements, MainWindowBinTest,
                         ::testing::Values(BinTestRun{"OneAbove", {"0.7", "0.1"}, {"", ""}, 1,
                                                      {" Krav: x= 0.7000. y: Højst 0.1000", ""}},
                                           BinTestRun{"OneOnEachSide", {"30", "1/10"}, {"0.65", "0,2"}, 2,
                                                      {" Krav: x= 0.3000. y: Højst 0.1000",
                                                       " Krav: x= 0.6500. y: Højst 0.2000"}}));

// Testgraf with each region button, from the menu to the printed chart.
TEST_F(MainWindow, TestgrafRegionsFromTheMenuToThePrintedChart)
{
    runTestgraf("0.5", "40", "0.95");
    ASSERT_FALSE(Erkl::InputCancelled);
    TForm2 *window = form->Form2;
    // No chart exists until a region button is pressed, so the chart print button stays disabled.
    EXPECT_FALSE(window->SpeedButton6->isEnabled()) << "no chart before a region is chosen";
    const std::pair<QPushButton *, QString> buttons[] = {{window->BitBtn2, QStringLiteral("Venstre område")},
                                                         {window->BitBtn1, QStringLiteral("Midterområde")},
                                                         {window->BitBtn3, QStringLiteral("Højre område")}};
    // Each region button is pressed in turn on the same Testgraf run. The memo shows the chance
    // 0.95 as 95.0, and the printed chart must name the chosen region.
    for (const auto &[button, label] : buttons) {
        SCOPED_TRACE(label.toStdString());
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(memo1(), (QStringList{QStringLiteral(" "), QStringLiteral("Godtagelses-chance: 95.0")}));
        EXPECT_TRUE(window->SpeedButton6->isEnabled());
        const QString printed = printedChartText();
        for (const QString &wanted : {QStringLiteral("KORVIN"), QStringLiteral("Andel røde kugler: 0.500"),
                                      QStringLiteral("Stikprøvens størrelse: 40"),
                                      QStringLiteral("Godtagelses-chance: 95.0"), Erkl::AcceptRegionText, label})
            EXPECT_TRUE(printed.contains(wanted)) << wanted.toStdString() << " not in:\n" << printed.toStdString();
    }
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('\n')).toStdString();
}

// The region texts of BIN-Model (sample size unknown) are shares; Testgraf
// run next names no region in its model until one is chosen, and then its
// own.
TEST_F(MainWindow, TestgrafModelNeverShowsAnotherToolsRegion)
{
    // BIN-Model with unknown size runs first and leaves its region ends in LowText and HighText as
    // shares with a decimal point.
    runTool(form->Stikprvestrrelseukendt1, form->Form8, [&] {
        form->Form8->Edit1->setText(QStringLiteral("0.25"));
        form->Form8->Edit2->setText(QStringLiteral("0.95"));
        form->Form8->Edit3->setText(QStringLiteral("0.05"));
        QTest::mouseClick(form->Form8->BitBtn1, Qt::LeftButton);
    });
    ASSERT_FALSE(Erkl::InputCancelled);
    // This first checks that the earlier tool's ends are shares with a point, so that any of them
    // turning up in Testgraf's model below could be recognised.
    ASSERT_TRUE(Erkl::LowText.contains(QLatin1Char('.'))) << "the other tool's region ends are shares";
    runTestgraf("0.3", "20", "95");
    ASSERT_FALSE(Erkl::InputCancelled);
    // ModelText(true) fills Unit2::ModelLines. Before any region is chosen, no line may name an
    // acceptance region, the earlier tool's included.
    form->Form2->ModelText(true);
    for (const QString &line : Unit2::ModelLines)
        EXPECT_FALSE(line.contains(QStringLiteral("Godtagelsesområde"))) << line.toStdString();
    // BitBtn2 chooses the left region, which starts at 0. The model then names it with Testgraf's
    // own upper end, and AcceptLow is 0.
    QTest::mouseClick(form->Form2->BitBtn2, Qt::LeftButton);
    form->Form2->ModelText(true);
    EXPECT_TRUE(Unit2::ModelLines.contains(QStringLiteral(" Godtagelsesområde: [0..%1]").arg(Erkl::HighText)));
    EXPECT_EQ(Erkl::AcceptLow, 0.0);
}

} // namespace
