// The binomial window on the offscreen platform: tool dispatch, the entry
// fields, the check box "Andele" and copying.
#include "unit2.h"

#include "bincharts.h"
#include "bintexts.h"
#include "clipboard.h"
#include "erkl.h"
#include "filterededit.h"
#include "messagebox.h"
#include "qstringprint.h"
#include "recordingcanvas.h"
#include "testgraph.h"
#include "textnum.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>

using namespace Erkl;

namespace {

// Returns the memo's lines, or an empty list when the document is empty; splitting an empty text
// would give one empty string, so without this check an empty memo would not compare equal to an
// empty list.
QStringList linesOf(const QPlainTextEdit *memo)
{
    if (memo->document()->isEmpty())
        return {};
    return memo->toPlainText().split(u'\n');
}

// Counts the pixels whose red, green and blue are not all 255, ignoring alpha. Zero means nothing
// has been drawn on a white image. Each scan line is read as QRgb values, so the image must use a
// 32-bit format.
int inkOf(const QImage &image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                ++count;
    }
    return count;
}

// Turns a UTF-8 literal into a QString so that texts with æ, ø and å compare equal to the window's
// strings.
QString u8(const char *text)
{
    return QString::fromUtf8(text);
}

// One message box the window asked for, caught by the message sink instead of being shown.
struct Message {
    QString text;
    QString caption;
};

// The fixture builds a fresh TForm2 inside a 1200x900 parent for each test, routes the main-window
// callbacks in TForm2Links to counters and flags, and catches message boxes and clipboard writes
// in fields. Tests then assign the tool globals directly and call ShowTool.
class Form2Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Resets the globals the tests assign (tool mode, sizes, shares, texts, flags) and the
        // window's own static state. A value left by an earlier test, such as Unit2::ShowShares,
        // would otherwise carry over.
        ResetToolState();
        Unit2::ResetWindowState();
        main = std::make_unique<QWidget>();
        main->resize(1200, 900);
        main->show();
        TForm2Links links;
        // The window reports whether printing and editing should be enabled through these setters;
        // the test only records the last value.
        links.setPrintEnabled = [this](bool on) { printEnabled = on; };
        links.setEditEnabled = [this](bool on) { editEnabled = on; };
        links.openHeadingDialog = [this] { ++headingDialogs; };
        links.openModelView = [this] { ++modelViews; };
        // The heading the window places in copied tables; tests set the heading field before
        // CopyTable.
        links.headingText = [this] { return heading; };
        // The form is a child of main, so main owns it and deletes it when main is reset.
        form = new TForm2(main.get(), links);
        Platform::SetMessageSink([this](const QString &text, const QString &caption) {
            messages.push_back({text, caption});
        });
        // The clipboard sink has two callbacks, one for text with its HTML form and one for an
        // image. The image callback's byte array is not kept.
        Platform::SetClipboardSink({[this](const QString &text, const QString &html) {
                                        copiedText = text;
                                        copiedHtml = html;
                                    },
                                    [this](const QImage &image, const QByteArray &) { copiedImage = image; }});
    }

    // The sinks capture this, so they are cleared before the fixture goes away. Resetting main
    // then deletes the form along with it.
    void TearDown() override
    {
        Platform::SetMessageSink({});
        Platform::SetClipboardSink({});
        main.reset();
    }

    // Shows the known-sample-size model. The labels and memo print the text globals, not the
    // numbers, so both are set. For example, formatFixed(0.3, 0, 2) yields the "0.30" the labels
    // show. InputCancelled false makes ShowTool take the input as confirmed.
    void showModelKnown(int n, double p)
    {
        ToolMode = Tool::ModelKnown;
        SampleSizeReal = n;
        Proportion = p;
        ProportionText = formatFixed(p, 0, 2);
        SampleSizeText = QString::number(n);
        InputCancelled = false;
        form->ShowTool();
    }

    // Shows the confidence tool for 50 red of 200 balls. The percent text is appended to the count
    // line, giving "Antal røde kugler : 50 (25%)".
    void showKonfidens()
    {
        ToolMode = Tool::Konfidens;
        SampleSize = 200;
        ObservedCount = 50;
        ObservedPercentText = QStringLiteral(" (25%)");
        InputCancelled = false;
        form->ShowTool();
    }

    // Shows the unknown-sample-size model at share 0.3 and chance 95%. The width decides whether a
    // sample size can be found: 0.1 gives a table, while 0.001 gives a message and nothing else.
    void showModelUnknown(double width)
    {
        ToolMode = Tool::ModelUnknown;
        BoxProportion = 0.3;
        MiddleChance = 0.95;
        MiddleWidth = width;
        ProportionText = QStringLiteral("0.3");
        MiddleProbText = QStringLiteral("95%");
        MiddleWidthText = formatFixed(width, 0, 3);
        InputCancelled = false;
        form->ShowTool();
    }

    // Owns the parent window. The form pointer below stays valid only while this lives.
    std::unique_ptr<QWidget> main;
    TForm2 *form = nullptr;
    bool printEnabled = false;
    bool editEnabled = false;
    int headingDialogs = 0;
    int modelViews = 0;
    QString heading;
    std::vector<Message> messages;
    QString copiedText;
    QString copiedHtml;
    QImage copiedImage;
};

} // namespace

// Before ShowTool the form is a hidden child at the parent's origin, with a blank single-space
// Label4. Its bitmap matches the screen's pixel ratio, is at least twice 360x388 logical pixels
// and is still all white.
TEST_F(Form2Test, CreatedHiddenAtTheTopLeftOfTheMainWindowWithACrispBitmap)
{
    EXPECT_EQ(form->parentWidget(), main.get());
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(form->pos(), QPoint(0, 0));
    EXPECT_EQ(form->Label4->text(), QStringLiteral(" "));
    EXPECT_EQ(form->Bitmap().devicePixelRatio(), form->devicePixelRatioF());
    EXPECT_GE(form->Bitmap().deviceIndependentSize().width(), 2 * 360);
    EXPECT_GE(form->Bitmap().deviceIndependentSize().height(), 2 * 388);
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_EQ(form->font().family(), QStringLiteral("Courier New"));
    EXPECT_EQ(form->font().pixelSize(), 16);
    EXPECT_TRUE(form->font().bold());

    EXPECT_EQ(form->SpeedButton6->toolTip(), u8("Udskriv grafen på printer"));
    EXPECT_EQ(form->SpeedButton1->toolTip(), u8("Udskriv model og tabel"));
    EXPECT_EQ(form->SpeedButton2->toolTip(), u8("Navn eller overskrift til udskrifter"));
    EXPECT_EQ(form->SpeedButton3->toolTip(), u8("Kopier graf til Klippebordet"));
    EXPECT_EQ(form->SpeedButton4->toolTip(), u8("Kopier tabel til Klippebordet"));
    EXPECT_EQ(form->SpeedButton5->toolTip(), u8("Se model"));
    const QToolButton *buttons[] = {form->SpeedButton6, form->SpeedButton1, form->SpeedButton2,
                                    form->SpeedButton3, form->SpeedButton4, form->SpeedButton5};
    // Six buttons in a row, 36 pixels apart and 33 square. Button i starts at x = 32 + 36i, so the
    // last one starts at 212.
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(buttons[i]->geometry(), QRect(32 + 36 * i, 10, 33, 33));
    // The chart can be printed once there is one; the report always.
    EXPECT_FALSE(form->SpeedButton6->isEnabled());
    EXPECT_TRUE(form->SpeedButton1->isEnabled());
}

// ShowTool sizes the form to its parent. FitToMainWindow follows later resizes of the parent.
TEST_F(Form2Test, ShowToolFillsTheMainWindow)
{
    form->ShowTool();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->size(), QSize(1200, 900));
    main->resize(1000, 700);
    form->FitToMainWindow();
    EXPECT_EQ(form->size(), QSize(1000, 700));
}

// A cancelled dialog after a drawn model must wipe the memo, the chart and the parameter strip.
// Printing and editing are still enabled through the links.
TEST_F(Form2Test, CancelledDialogLeavesAnEmptyFrame)
{
    showModelKnown(50, 0.3);
    ASSERT_GT(inkOf(form->Bitmap()), 0);
    ASSERT_FALSE(linesOf(form->Memo1).isEmpty());

    printEnabled = editEnabled = false;
    ToolMode = Tool::Konfidens;
    InputCancelled = true;
    form->ShowTool();
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_TRUE(linesOf(form->Memo1).isEmpty());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_TRUE(printEnabled);
    EXPECT_TRUE(editEnabled);
    EXPECT_TRUE(form->Label8->text().isEmpty());
    EXPECT_TRUE(form->CheckBox2->isHidden());
    EXPECT_TRUE(form->Panel6->isHidden());
    // Copying the chart of an empty frame copies nothing.
    form->CopyChart();
    EXPECT_TRUE(copiedImage.isNull());
}

// Both the stale ShowShares flag and a BinCdf table filled with 0.25 come from outside the test.
// Showing the model must reset the flag and rebuild the table for n = 50.
TEST_F(Form2Test, ModelKnownShowsItsLinesTableAndChart)
{
    Unit2::ShowShares = true; // left over from an earlier run
    BinCdf.fill(0, BinCdfTable::Last, 0.25);
    showModelKnown(50, 0.3);

    EXPECT_FALSE(form->Panel2->isHidden());
    EXPECT_EQ(form->Panel2->height(), 86);
    EXPECT_EQ(form->Label8->text(), u8("BIN-Model  Stikprøvestørrelse kendt"));
    EXPECT_EQ(form->Label4->text(), u8("Andel røde kugler : 0.30"));
    EXPECT_EQ(form->Label5->text(), u8("Stikprøvestørrelse: 50"));
    EXPECT_EQ(form->Label6->text(), u8("        Angiv procent for midterområde "));
    EXPECT_EQ(form->Label3->text(), u8("Indtast område"));
    EXPECT_EQ(form->Label2->text(), u8("Indtast obs.  "));
    EXPECT_EQ(form->Label1->text(), u8("Nyt godtagelsesområde"));
    EXPECT_TRUE(form->Label1->isHidden());
    EXPECT_EQ(linesOf(form->Memo1),
              (QStringList{u8(" "), u8(" Andel røde kugler: 0.30"), u8(" Stikprøvestørrelse: 50"), u8(" ")}));
    for (QWidget *control : std::initializer_list<QWidget *>{form->Edit1, form->Edit2, form->Edit3,
                                                              form->SpeedButton7, form->SpeedButton8,
                                                              form->SpeedButton9}) {
        EXPECT_FALSE(control->isHidden());
        EXPECT_TRUE(control->isEnabled());
    }
    EXPECT_TRUE(form->Edit4->isHidden());
    EXPECT_TRUE(form->BitBtn1->isHidden());
    EXPECT_FALSE(form->CheckBox2->isHidden());
    EXPECT_FALSE(form->CheckBox2->isChecked());
    EXPECT_FALSE(Unit2::ShowShares);

    // The chart pane starts below the tool strip and the 86-pixel parameter strip.
    EXPECT_EQ(form->ScrollBox1->y(), Unit2::Designed::Panel1Height + 86);
    // The chart: drawn into the bitmap in its logical space, whatever the
    // window's height.
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    // The chart's bottom and the frame's base both lie 250 below the logical window height,
    // independent of the parent's actual 900 pixels.
    EXPECT_EQ(Unit2::ChartBottom, Unit2::ScreenChartGeometry.WindowHeight - 250);
    EXPECT_EQ(form->Frame().Base, Unit2::ScreenChartGeometry.WindowHeight - 250);
    EXPECT_EQ(form->CurrentGrouping().GroupTop, Unit2::GroupDistribution().GroupTop);

    // The table above the counts computed reads 1.0; entry -1 reads 0.
    for (int k = 51; k <= BinCdfTable::Last; ++k)
        ASSERT_EQ(BinCdf[k], 1.0) << k;
    EXPECT_EQ(BinCdf[-1], 0.0);
    form->ModelText(false);
    EXPECT_TRUE(Unit2::ModelLines.isEmpty());
}

// ShowTool rebuilds the memo and chart from the globals rather than appending, so calling it twice
// for the same tool leaves the same lines and pixels.
TEST_F(Form2Test, ShowingATwiceGivesTheSameWindow)
{
    for (int tool : {Tool::ModelKnown, Tool::Konfidens}) {
        SCOPED_TRACE(tool);
        if (tool == Tool::ModelKnown)
            showModelKnown(80, 0.4);
        else
            showKonfidens();
        const QStringList memo = linesOf(form->Memo1);
        // A deep copy of the pixels, so the comparison below sees the chart as it was before the
        // second ShowTool.
        const QImage chart = form->Bitmap().copy();
        form->ShowTool();
        EXPECT_EQ(linesOf(form->Memo1), memo);
        EXPECT_EQ(form->Bitmap(), chart);
    }
}

// A share for the test graph and whether the "Detaljer" box (CheckBox1) should come up checked.
struct DetailsCase {
    double share;
    bool details;
};

// Lets googletest print the share in the names and failures of parameterised cases.
void PrintTo(const DetailsCase &c, std::ostream *os)
{
    *os << "share " << c.share;
}

// Runs the test-graph details check once for each share in DetailsCase.
class TestgrafDetails : public Form2Test, public ::testing::WithParamInterface<DetailsCase> {};

// Details are on for the shares 0.05, 0.5 and 0.95 and off for 0.049 and 0.951, so both boundaries
// tested count as inside. The hypothesis share is taken from Proportion.
TEST_P(TestgrafDetails, FollowTheShare)
{
    const DetailsCase c = GetParam();
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 50;
    Proportion = c.share;
    AcceptChance = 0.95;
    InputCancelled = false;
    form->ShowTool();
    EXPECT_EQ(form->CheckBox1->isChecked(), c.details);
    EXPECT_FALSE(form->CheckBox1->isHidden());
    EXPECT_EQ(HypProportion, c.share);
}

// Three shares just inside or at the limits 0.05 and 0.95, and two just outside them.
INSTANTIATE_TEST_SUITE_P(Shares, TestgrafDetails,
                         ::testing::Values(DetailsCase{0.05, true}, DetailsCase{0.95, true}, DetailsCase{0.5, true},
                                           DetailsCase{0.049, false}, DetailsCase{0.951, false}));

// For 20 balls at 1/2 with 95% acceptance, the three strip lines list the middle, left and right
// regions: 6..14, 0..14 and 6..20. Nothing is drawn or logged until a region button is pressed, so
// printing the chart stays disabled.
TEST_F(Form2Test, TestgrafShowsItsRegionLinesButNoChartYet)
{
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 20;
    Proportion = 0.5;
    AcceptChance = 0.95;
    InputCancelled = false;
    form->ShowTool();
    EXPECT_EQ(form->Label8->text(), u8("Testgraf"));
    EXPECT_EQ(form->Panel2->height(), 116);
    EXPECT_EQ(form->Label4->text(), u8("1. område:        6 ..  14"));
    EXPECT_EQ(form->Label5->text(), u8("2. område:        0 ..  14"));
    EXPECT_EQ(form->Label6->text(), u8("3. område:        6 ..  20"));
    EXPECT_EQ(Unit2::TestRegions[2].Low, 6);
    for (QPushButton *button : {form->BitBtn1, form->BitBtn2, form->BitBtn3}) {
        EXPECT_FALSE(button->isHidden());
        EXPECT_TRUE(button->isEnabled());
    }
    EXPECT_TRUE(form->Edit2->isHidden());
    EXPECT_TRUE(linesOf(form->Memo1).isEmpty());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_FALSE(form->HasChart());
    EXPECT_FALSE(form->SpeedButton6->isEnabled());
}

// One region button and what choosing it should leave. The kinds are 2 for the middle, 1 for the
// left and 3 for the right region.
struct RegionButtonCase {
    int button;      // 1 middle, 2 "Venstre", 3 "Højre"
    int regionKind;
    const char *label; // the region label under the axis
    int low, high;
};

void PrintTo(const RegionButtonCase &c, std::ostream *os)
{
    *os << "BitBtn" << c.button;
}

// Runs the region-button check once for each button in RegionButtonCase.
class TestgrafRegionButtons : public Form2Test, public ::testing::WithParamInterface<RegionButtonCase> {};

// A region button takes its region, draws the test graph and writes the
// chance line; the model text then names the region.
TEST_P(TestgrafRegionButtons, ChooseDrawAndWriteTheChanceLine)
{
    const RegionButtonCase &c = GetParam();
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 20;
    SampleSizeText = QStringLiteral("20");
    Proportion = 0.5;
    ProportionText = QStringLiteral("0.500");
    AcceptChance = 0.95;
    AcceptChanceText = QStringLiteral("95.000");
    // All three input fields must count as valid, or the region buttons only clear the window.
    Field1Ok = Field2Ok = Field3Ok = true;
    InputCancelled = false;
    form->ShowTool();
    ASSERT_FALSE(RegionChosen);
    QPushButton *buttons[] = {form->BitBtn1, form->BitBtn2, form->BitBtn3};
    // A real mouse click, so the button's signal connection is exercised, not just the slot.
    QTest::mouseClick(buttons[c.button - 1], Qt::LeftButton);

    EXPECT_EQ(Unit2::RegionKind, c.regionKind);
    EXPECT_EQ(Unit2::MiddleChosen, c.button == 1);
    EXPECT_TRUE(RegionChosen);
    EXPECT_EQ(AcceptLow, c.low);
    EXPECT_EQ(AcceptHigh, c.high);
    EXPECT_EQ(LowText, QString::number(c.low));
    EXPECT_EQ(HighText, QString::number(c.high));
    // The chance line prints the acceptance chance as a percentage with one decimal: 0.95 gives
    // "95.0".
    EXPECT_EQ(Unit2::ChartChanceLine, u8("Godtagelses-chance: 95.0"));
    EXPECT_EQ(linesOf(form->Memo1), (QStringList{u8(" "), u8("Godtagelses-chance: 95.0")}));
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    EXPECT_TRUE(form->HasChart());
    EXPECT_TRUE(form->SpeedButton6->isEnabled());
    for (QWidget *shown : std::initializer_list<QWidget *>{form->Label2, form->Edit2, form->Label7, form->Label9,
                                                           form->Label10, form->Edit4, form->SpeedButton8,
                                                           form->SpeedButton10})
        EXPECT_FALSE(shown->isHidden());
    EXPECT_TRUE(messages.empty());

    form->ModelText(false);
    EXPECT_TRUE(Unit2::ModelLines.contains(u8(" Godtagelsesområde: [%1..%2]").arg(c.low).arg(c.high)));

    // The chart on a recording canvas carries the region's label.
    Platform::RecordingCanvas canvas;
    form->DrawChartForPrinter(canvas);
    EXPECT_NE(canvas.findText(u8(c.label)), nullptr);
    // DrawChartForPrinter must restore the shift the screen chart uses, so the next screen drawing
    // is not displaced.
    EXPECT_EQ(Unit2::ChartLineShift, 0) << "printing leaves the screen's shift behind";

    // The copy is made from a chart that has a region, so it must hold ink.
    form->CopyChart();
    ASSERT_FALSE(copiedImage.isNull());
    EXPECT_GT(inkOf(copiedImage), 0);
}

// The labels and regions for 20 balls at 1/2 and 95%, matching the strip lines in the test above.
INSTANTIATE_TEST_SUITE_P(Buttons, TestgrafRegionButtons,
                         ::testing::Values(RegionButtonCase{1, 2, "Midterområde", 6, 14},
                                           RegionButtonCase{2, 1, "Venstre område", 0, 14},
                                           RegionButtonCase{3, 3, "Højre område", 6, 20}));

// With the third field invalid, the left region button neither chooses a region nor draws, and the
// memo stays empty.
TEST_F(Form2Test, RegionButtonsDoNothingButClearWhileAFieldFailed)
{
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 20;
    Proportion = 0.5;
    AcceptChance = 0.95;
    Field1Ok = Field2Ok = true;
    Field3Ok = false;
    InputCancelled = false;
    form->ShowTool();
    form->BitBtn2Click();
    EXPECT_FALSE(RegionChosen);
    EXPECT_TRUE(linesOf(form->Memo1).isEmpty());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_EQ(Unit2::RegionKind, 1);
}

// Testgraf's x and y rows after the middle region of 20 balls at 1/2:
// 6..14, whose chance at 1/2 is 1 - 2 * 21700 / 2^20 = 0.95861.
TEST_F(Form2Test, TestgrafReadsYForTypedXAndXForTypedY)
{
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 20;
    Proportion = 0.5;
    AcceptChance = 0.95;
    Field1Ok = Field2Ok = Field3Ok = true;
    InputCancelled = false;
    form->ShowTool();
    form->BitBtn1Click();
    for (QWidget *row : std::initializer_list<QWidget *>{form->Edit2, form->SpeedButton8, form->Edit4,
                                                         form->SpeedButton10})
        EXPECT_TRUE(row->isEnabled());
    QStringList memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), 2);

    // The comma becomes a point and the letter is swallowed.
    QTest::keyClicks(form->Edit2, "0,5a");
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("0.5"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    memo << u8(" ") << u8("  Område: 6..14") << u8(" x= 0.5000   y= 0.9586");
    EXPECT_EQ(linesOf(form->Memo1), memo);
    EXPECT_EQ(Proportion, 0.5);

    // A share may be typed as a percentage.
    form->Edit2->clear();
    // A percent sign is kept in the text and read as a share, so 50% reads like 0.5.
    QTest::keyClicks(form->Edit2, "50%");
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("50%"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    memo << u8(" x= 0.5000   y= 0.9586");
    EXPECT_EQ(linesOf(form->Memo1), memo);

    // y at the hypothesis chance gives the hypothesis share; below it two.
    QTest::keyClicks(form->Edit4, "0.9586");
    QTest::keyClick(form->Edit4, Qt::Key_Return);
    // y is the chance of acceptance, so the region's chance at 1/2 (0.9586) maps back to the
    // single share 0.500.
    memo << u8(" y= 0.9586   x= 0.500");
    EXPECT_EQ(linesOf(form->Memo1), memo);
    form->Edit4->clear();
    QTest::keyClicks(form->Edit4, "0,5");
    form->SpeedButton10->click();
    memo = linesOf(form->Memo1);
    // Below the peak chance the curve is crossed twice, so one y line names x1 and x2.
    ASSERT_EQ(memo.size(), 8);
    EXPECT_TRUE(memo.last().startsWith(u8(" y= 0.5000   x1= 0.")));
    EXPECT_TRUE(memo.last().contains(u8("; x2= 0.")));
    form->Edit4->clear();
    QTest::keyClicks(form->Edit4, "50%");
    form->SpeedButton10->click();
    memo << memo.last(); // a chance typed as a percentage reads the same
    EXPECT_EQ(linesOf(form->Memo1), memo);

    // Out of range: the message, and nothing written.
    form->Edit2->clear();
    // 100 is outside 0<x<1, and 0 is outside 0<y<1. Each brings one "Ups" message and no memo
    // line, and the typed text stays in the field.
    QTest::keyClicks(form->Edit2, "100");
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    form->Edit4->clear();
    QTest::keyClicks(form->Edit4, "0");
    form->SpeedButton10->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].text, u8(" x SKAL opfylde: 0<x<1 "));
    EXPECT_EQ(messages[1].text, u8(" y SKAL opfylde: 0<y<1 "));
    EXPECT_EQ(messages[0].caption, u8("Ups"));
    EXPECT_EQ(messages[1].caption, u8("Ups"));
    EXPECT_EQ(linesOf(form->Memo1), memo);
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("100"));

    // An empty or lone-blank field does nothing on Enter, nor does the x
    // button; the y button reads the empty text and refuses it.
    for (const QString &text : {QString(), QStringLiteral(" ")}) {
        form->Edit2->setText(text);
        form->Edit4->setText(text);
        QTest::keyClick(form->Edit2, Qt::Key_Return);
        QTest::keyClick(form->Edit4, Qt::Key_Return);
        form->SpeedButton8->click();
    }
    EXPECT_EQ(messages.size(), 2u);
    form->Edit4->clear();
    form->SpeedButton10->click();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[2].text, u8(" y SKAL opfylde: 0<y<1 "));
    EXPECT_EQ(linesOf(form->Memo1), memo);

    // A new region starts a new log with its own heading.
    form->BitBtn2Click();
    form->Edit4->setText(QStringLiteral("0.5"));
    form->SpeedButton10->click();
    memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), 5);
    EXPECT_EQ(memo[3], u8(" Område: 0..14"));
    EXPECT_TRUE(memo[4].startsWith(u8(" y= 0.5000   x= 0.")));
}

// The chart rows of now that differ from before; each must be inverted from
// the frame's left to its right edge. placement maps chart rows and columns
// to pane pixels; the image holds devicePixelRatio image pixels per pane pixel.
QList<int> invertedRows(const QImage &now, const QImage &before, const Unit2::ChartFrame &f,
                        const Unit2::ChartPlacement &placement)
{
    QList<int> rows;
    if (now.size() != before.size())
        return {-1};
    const qreal dpr = now.devicePixelRatio();
    for (int y = 0; y < now.height(); ++y) {
        if (std::memcmp(now.constScanLine(y), before.constScanLine(y), static_cast<size_t>(now.bytesPerLine())) == 0)
            continue;
        // Image rows are device pixels. Dividing by the ratio gives the pane pixel, which the
        // placement maps back to a chart row.
        const int row = placement.toLogical(QPoint(0, static_cast<int>(y / dpr))).y();
        if (!rows.contains(row))
            rows << row;
        for (int x = f.Left + 1; x < f.Right; ++x) {
            const int px = static_cast<int>(std::floor(placement.toPixel(QPointF(x + 0.5, 0)).x() * dpr));
            if (((now.pixel(px, y) ^ before.pixel(px, y)) & 0xFFFFFF) != 0xFFFFFF)
                return {-2};
        }
    }
    return rows;
}

// The same for a copied chart, drawn at scale from the chart's own origin.
QList<int> invertedRows(const QImage &now, const QImage &before, const Unit2::ChartFrame &f, qreal scale)
{
    Unit2::ChartPlacement copy;
    copy.Scale = scale / now.devicePixelRatio();
    return invertedRows(now, before, f, copy);
}

// Whether the inverted rows show one line on row: scaled to the pane, a line
// as wide as the chart's other lines may straddle row and a neighbour.
bool lineOnRow(const QList<int> &rows, int row)
{
    if (row == 0)
        return rows.isEmpty();
    if (!rows.contains(row) || rows.size() > 2)
        return false;
    return std::all_of(rows.begin(), rows.end(), [row](int r) { return std::abs(r - row) <= 1; });
}

// A click on the chart's row: the pane pixel at the middle of that row.
void clickChart(TForm2 *form, Qt::MouseButton button, int row)
{
    const QPointF pixel = form->Placement().toPixel(QPointF(200, row + 0.5));
    QTest::mouseClick(form->PaintBox1, button, {}, pixel.toPoint());
}

// The read-off line on the test graph: laid, moved and removed by the mouse
// and the keys, each time only its row inverted, and the image back to its
// bytes once it is gone; a copied chart carries it.
TEST_F(Form2Test, ReadLineInvertsOneRowAndLeavesTheChartAsItWas)
{
    ToolMode = Tool::Testgraf;
    SampleSizeReal = 20;
    Proportion = 0.5;
    AcceptChance = 0.95;
    Field1Ok = Field2Ok = Field3Ok = true;
    InputCancelled = false;
    form->ShowTool();
    form->BitBtn1Click();
    const QImage before = form->Bitmap().copy();
    const Unit2::ChartFrame f = form->Frame();
    ASSERT_LT(f.Top, Unit2::ChartBottom);
    ASSERT_LE(Unit2::ChartBottom, f.Base);
    form->CopyChart();
    const QImage copyWithout = copiedImage;

    struct Step {
        const char *what;
        std::function<void()> act;
        int row; // the line's row afterwards, 0 for none
    };
    // Page Up jumps to the top and stays there, the arrows move one row and Page Down ten, and any
    // other key removes the line. Left clicks lay it, though a click on the bottom or top row
    // leaves it where it was. A right click removes it.
    const Step steps[] = {
        {"Page Up from no line", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_PageUp); }, f.Top},
        {"Page Up at the top", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_PageUp); }, f.Top},
        {"Down", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_Down); }, f.Top + 1},
        {"Page Down", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_PageDown); }, f.Top + 11},
        {"Up", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_Up); }, f.Top + 10},
        {"another key", [&] { QTest::keyClick(form->PaintBox1, Qt::Key_A); }, 0},
        {"left click", [&] { clickChart(form, Qt::LeftButton, 200); }, 200},
        {"left click elsewhere", [&] { clickChart(form, Qt::LeftButton, 250); }, 250},
        {"click at the chart's bottom", [&] { clickChart(form, Qt::LeftButton, Unit2::ChartBottom); }, 250},
        {"click on the top row", [&] { clickChart(form, Qt::LeftButton, f.Top); }, 250},
        {"right click", [&] { clickChart(form, Qt::RightButton, 210); }, 0},
        {"left click again", [&] { clickChart(form, Qt::LeftButton, 201); }, 201},
    };
    for (const Step &step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_TRUE(lineOnRow(invertedRows(form->Bitmap(), before, f, form->Placement()), step.row))
            << invertedRows(form->Bitmap(), before, f, form->Placement()).size();
        EXPECT_EQ(Unit2::CursorY == f.Base || Unit2::CursorY == 0, step.row == 0);
    }
    // Page Down past the base row takes the line away.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(form->PaintBox1, Qt::Key_PageDown);
    EXPECT_EQ(Unit2::CursorY, f.Base);
    EXPECT_EQ(form->Bitmap(), before);

    // Lays the line again, so the copy below is taken with a line shown.
    clickChart(form, Qt::LeftButton, 201);
    form->CopyChart();
    // The copy is drawn at a larger scale: its line, as wide as its other
    // lines, straddles the row.
    const QList<int> copied = invertedRows(copiedImage, copyWithout, f, Platform::ChartCopyScale);
    EXPECT_TRUE(lineOnRow(copied, 201)) << copied.size();
    EXPECT_TRUE(lineOnRow(invertedRows(form->Bitmap(), before, f, form->Placement()), 201))
        << "copying leaves the window's line";

    // A redrawn chart has no line; the next key starts from none.
    form->Redraw();
    EXPECT_EQ(form->Bitmap(), before);
    QTest::keyClick(form->PaintBox1, Qt::Key_Down);
    EXPECT_TRUE(lineOnRow(invertedRows(form->Bitmap(), before, f, form->Placement()), f.Top));

    // Keys typed into an entry field stay there.
    form->Edit2->setFocus();
    QTest::keyClick(form->Edit2, Qt::Key_Up);
    EXPECT_EQ(Unit2::CursorY, f.Top);
}

// Every chart takes the line but the Konfidens chart; no chart, no line.
TEST_F(Form2Test, ReadLineOnTheBinModelChartButNotOnKonfidens)
{
    showModelKnown(100, 0.5);
    const QImage model = form->Bitmap().copy();
    QTest::keyClick(form->PaintBox1, Qt::Key_PageUp);
    EXPECT_TRUE(lineOnRow(invertedRows(form->Bitmap(), model, form->Frame(), form->Placement()), form->Frame().Top));
    clickChart(form, Qt::RightButton, form->Frame().Top + 5);
    EXPECT_EQ(form->Bitmap(), model);

    showKonfidens();
    const QImage konfidens = form->Bitmap().copy();
    clickChart(form, Qt::LeftButton, 200);
    QTest::keyClick(form->PaintBox1, Qt::Key_PageUp);
    EXPECT_EQ(Unit2::CursorY, 0);
    EXPECT_EQ(form->Bitmap(), konfidens);

    // A cancelled dialog for no tool leaves no chart, and the chart must still ignore clicks and
    // keys.
    ToolMode = Tool::None;
    InputCancelled = true;
    form->ShowTool();
    clickChart(form, Qt::LeftButton, 200);
    QTest::keyClick(form->PaintBox1, Qt::Key_PageUp);
    EXPECT_EQ(Unit2::CursorY, 0);
}

// A designed test: the window shows its size, region and requirements and
// draws its test graph at once.
TEST_F(Form2Test, BinTestWritesItsLinesAndDrawsItsGraph)
{
    ToolMode = Tool::BinTest;
    HypProportion = 0.3;
    ProportionText = QStringLiteral("0.300");
    AcceptChance = 0.95;
    AcceptChanceText = QStringLiteral("0.950");
    ConfRows[0] = {0.2, 0.1};
    Req1XText = QStringLiteral("0.2000");
    Req1YText = QStringLiteral("0.1000");
    AltCount = 1;
    ASSERT_EQ(DesignBinTest(), DesignOutcome::Designed);
    SampleSizeText = QString::number(static_cast<qlonglong>(SampleSizeReal));
    RegionChosen = true;
    InputCancelled = false;
    form->ShowTool();
    EXPECT_EQ(form->Label8->text(), u8("BIN-Test"));
    EXPECT_EQ(form->Label4->text(), u8("Andel røde kugler : 0.300"));
    EXPECT_EQ(form->Label5->text(), u8("Stikprøvestørrelse: ") + SampleSizeText);
    EXPECT_EQ(form->Label6->text(), u8("Godtagelsesområde : ") + LowText + u8("..") + HighText);
    EXPECT_EQ(HighText, SampleSizeText) << "a requirement below the hypothesis gives the region a..n";
    // The five memo lines are exactly those Unit2::BinTestLines builds for the designed test.
    EXPECT_EQ(linesOf(form->Memo1), Unit2::BinTestLines());
    EXPECT_EQ(linesOf(form->Memo1).size(), 5);
    EXPECT_EQ(Unit2::RegionKind, 2);
    EXPECT_FALSE(form->Edit2->isHidden());
    EXPECT_EQ(form->Label2->text(), u8("Indtast x  "));
    EXPECT_TRUE(form->CheckBox1->isChecked());
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    EXPECT_TRUE(form->HasChart());
    EXPECT_TRUE(messages.empty());

    Platform::RecordingCanvas canvas;
    form->DrawChartForPrinter(canvas);
    // The printed chart carries the region text, which starts with the bounds and continues with
    // an opening parenthesis.
    EXPECT_NE(canvas.findText(AcceptRegionText), nullptr);
    EXPECT_TRUE(AcceptRegionText.startsWith(u8("Godtagelsesområde: ") + LowText + u8("..") + HighText + u8(" (")));

    // x typed gives y under the designed region, without a region heading.
    EXPECT_TRUE(form->Edit2->isEnabled());
    QTest::keyClicks(form->Edit2, "0.2");
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    const QStringList memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), 6);
    EXPECT_TRUE(memo.last().startsWith(u8(" x= 0.2000   y= 0.")));
    EXPECT_FALSE(Unit2::FirstReading);
    EXPECT_EQ(Proportion, 0.3);

    // "Detaljer" switches the automatic range: the drawing changes.
    const QImage detailed = form->Bitmap();
    form->CheckBox1->click();
    EXPECT_FALSE(Unit2::ShowDetails);
    EXPECT_NE(form->Bitmap(), detailed);
}

// A region whose chance curve the automatic range cannot find inside 0..1:
// the window says so and draws nothing; without details it draws 0..1.
TEST_F(Form2Test, TestGraphRangeTooSmallSaysSoAndDrawsNothing)
{
    ToolMode = Tool::BinTest;
    HypProportion = Proportion = 0.5;
    SampleSizeReal = 10000;
    AcceptLow = 0;
    AcceptHigh = 0;
    RegionChosen = true;
    InputCancelled = false;
    form->ShowTool();
    ASSERT_TRUE(form->CheckBox1->isChecked());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u8(" Området er for lille "));
    EXPECT_EQ(messages[0].caption, u8("Ups"));
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_FALSE(form->HasChart());
    EXPECT_FALSE(form->SpeedButton6->isEnabled());

    messages.clear();
    // Proportion is set back to the hypothesis share before details are switched off and the chart
    // is redrawn.
    Proportion = HypProportion;
    form->CheckBox1->click();
    EXPECT_TRUE(messages.empty());
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    EXPECT_TRUE(form->HasChart());
}

// Parameters no design leaves (a cancelled or foreign state) show the
// empty frame instead of a region outside the sample.
TEST_F(Form2Test, BinTestWithoutADesignShowsNothing)
{
    ToolMode = Tool::BinTest;
    HypProportion = Proportion = 0.3;
    SampleSizeReal = 20;
    AcceptLow = 5;
    AcceptHigh = 30;
    RegionChosen = true;
    InputCancelled = false;
    form->ShowTool();
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    EXPECT_FALSE(form->HasChart());
}

// The confidence table for 50 of 200 balls has twelve lines. The line at index 9 starts the 95%
// row.
TEST_F(Form2Test, Konfidens200Balls25PercentTableChartAndCopies)
{
    showKonfidens();
    const QStringList memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), 12);
    EXPECT_EQ(memo[2], u8(" Antal røde kugler : 50 (25%)"));
    EXPECT_TRUE(memo[9].startsWith(u8("       95%          0.")));
    EXPECT_EQ(form->Label8->text(), u8("BIN-Konfidens"));
    // Nothing stands on the parameter strip, so the chart's pane starts
    // right under the tool buttons.
    EXPECT_EQ(form->ScrollBox1->y(), Unit2::Designed::Panel1Height);
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    // The chart's base row lies in its logical space, whatever the window's height.
    EXPECT_EQ(form->Frame().Base, Unit2::ScreenChartGeometry.MainWindowHeight - 450);

    // A heading of two spaces still counts: the copied text is a blank line, the heading and a
    // blank line, then each memo line indented by three spaces. The HTML form wraps the same text
    // in a pre block set in Courier New.
    heading = QStringLiteral("  ");
    form->CopyTable();
    QStringList expected{u8(" "), u8("  "), u8(" ")};
    for (const QString &line : memo)
        expected.append(QStringLiteral("   ") + line);
    EXPECT_EQ(copiedText, expected.join(u'\n'));
    EXPECT_TRUE(copiedHtml.contains(QStringLiteral("<pre")));
    EXPECT_TRUE(copiedHtml.contains(QStringLiteral("Courier New")));
    EXPECT_TRUE(copiedHtml.contains(u8("Antal røde kugler : 50 (25%)")));

    form->CopyChart();
    ASSERT_FALSE(copiedImage.isNull());
    // A copy holds the chart at its logical size, whatever the pane's.
    EXPECT_EQ(copiedImage.size(), Unit2::ScreenChartSize * 2);
    EXPECT_GT(inkOf(copiedImage), 0);
    // The window's own canvas is the chart canvas again.
    const QImage before = form->Bitmap().copy();
    form->Redraw();
    EXPECT_EQ(form->Bitmap(), before);
}

// With the sample size unknown, the parameters go to Memo2 and Memo1 starts empty. A region
// reading adds three lines to Memo1. The copy puts the heading block, then Memo2 unindented, a
// blank line, and then Memo1 indented by three spaces.
TEST_F(Form2Test, ModelUnknownWritesMemo2AndCopiesItAboveTheReadings)
{
    showModelUnknown(0.1);
    EXPECT_FALSE(form->Panel6->isHidden());
    const QStringList memo2 = linesOf(form->Memo2);
    ASSERT_EQ(memo2.size(), 8);
    EXPECT_EQ(memo2[4], u8(" Stikprøvestørrelse: ") + SampleSizeText);
    EXPECT_TRUE(memo2[5].startsWith(u8(" 95%-Midterområde: ")));
    EXPECT_TRUE(linesOf(form->Memo1).isEmpty());
    EXPECT_FALSE(form->CheckBox2->isHidden());
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    EXPECT_TRUE(messages.empty());

    QTest::keyClicks(form->Edit1, "80..90");
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    const QStringList memo1 = linesOf(form->Memo1);
    ASSERT_EQ(memo1.size(), 3);

    heading = u8("Klasse 3.b");
    form->CopyTable();
    QStringList expected{u8(" "), u8("Klasse 3.b"), u8(" ")};
    expected += memo2;
    expected.append(u8(" "));
    for (const QString &line : memo1)
        expected.append(QStringLiteral("   ") + line);
    EXPECT_EQ(copiedText, expected.join(u'\n'));
}

// A width of 0.001 needs a sample size the window cannot use. It shows one "Ups" message, sets
// InputCancelled and leaves Memo2, the shares box and the chart empty.
TEST_F(Form2Test, ModelUnknownWithoutAPossibleSampleSize)
{
    showModelUnknown(0.001);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith(u8(" Kræver en stikprøvestørrelse på ")));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Ups"));
    EXPECT_TRUE(InputCancelled);
    EXPECT_TRUE(linesOf(form->Memo2).isEmpty());
    EXPECT_TRUE(form->CheckBox2->isHidden());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    // Nothing to read from: the entry fields are shown but do nothing.
    EXPECT_FALSE(form->Edit1->isEnabled());
    // Neither the percent button nor copying the chart may add a message, a memo line or an image.
    form->SpeedButton9Click();
    form->CopyChart();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_TRUE(linesOf(form->Memo1).isEmpty());
    EXPECT_TRUE(copiedImage.isNull());
}

// Checking "Andele" redraws the chart in shares and clears any read-off line, which is why CursorY
// is set to 123 first. Unchecking restores the count chart pixel for pixel.
TEST_F(Form2Test, AndeleSwitchesTheChartToSharesAndBack)
{
    showModelKnown(1000, 0.5);
    const QImage counts = form->Bitmap().copy();
    Unit2::CursorY = 123;
    form->CheckBox2->click();
    EXPECT_TRUE(form->CheckBox2->isChecked());
    EXPECT_TRUE(Unit2::ShowShares);
    EXPECT_EQ(Unit2::CursorY, 0);
    EXPECT_NE(form->Bitmap(), counts);
    EXPECT_GT(inkOf(form->Bitmap()), 0);
    form->CheckBox2->click();
    EXPECT_FALSE(Unit2::ShowShares);
    EXPECT_EQ(form->Bitmap(), counts);
}

// Each field filters keys as they are typed, and Enter or the field's button appends a reading to
// the memo.
TEST_F(Form2Test, EntryFieldsFilterKeysAndActOnEnter)
{
    showModelKnown(100, 0.5);
    const qsizetype start = linesOf(form->Memo1).size();

    // Percent: letters are swallowed, a comma becomes a point.
    QTest::keyClicks(form->Edit3, "5x0,5 ");
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("50.5"));
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    QStringList memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), start + 2);
    // For 100 balls at 1/2, the 50.50% middle region is 47..53. The reading adds two lines.
    EXPECT_EQ(memo.last(), u8(" Midterområde for 50.50%: 47..53"));
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("50.5")); // Enter is not typed into the field

    // The region field keeps a comma.
    QTest::keyClicks(form->Edit1, "3,5");
    EXPECT_EQ(form->Edit1->text(), QStringLiteral("3,5"));
    form->Edit1->clear();
    QTest::keyClicks(form->Edit1, "45..55");
    // The region 45..55 adds three lines, the last starting with the region's bounds.
    form->SpeedButton7->click();
    memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), start + 5);
    EXPECT_TRUE(memo.last().startsWith(u8("     45 .. 55")));

    // The observation field: a count, so "%" is swallowed; inside the 50 %
    // region it is refused.
    QTest::keyClicks(form->Edit2, "5a%0");
    EXPECT_EQ(form->Edit2->text(), QStringLiteral("50"));
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, u8(" Observationen SKAL ligge uden for 50% midterområdet "));
    EXPECT_EQ(messages[0].caption, QStringLiteral("Ups"));
    EXPECT_EQ(linesOf(form->Memo1).size(), start + 5);
    form->Edit2->clear();
    QTest::keyClicks(form->Edit2, "35");
    // The observation 35 adds three lines; the middle one names the observation.
    form->SpeedButton8->click();
    memo = linesOf(form->Memo1);
    ASSERT_EQ(memo.size(), start + 8);
    EXPECT_EQ(memo[start + 6], u8(" Observation: 35  Største midter-"));

    // An empty field: Enter and the blank-testing buttons do nothing; the
    // percent button reads the empty text and refuses it.
    form->Edit1->clear();
    form->Edit2->clear();
    form->Edit3->clear();
    QTest::keyClick(form->Edit1, Qt::Key_Return);
    QTest::keyClick(form->Edit2, Qt::Key_Return);
    QTest::keyClick(form->Edit3, Qt::Key_Return);
    form->SpeedButton8->click();
    form->SpeedButton7->click();
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(linesOf(form->Memo1).size(), start + 8);
    form->SpeedButton9->click();
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].text, u8(" Procenten skal opfylde: 0<x<100 "));
    EXPECT_EQ(linesOf(form->Memo1).size(), start + 8);

    // Pasted text goes through the same filter.
    form->Edit3->clear();
    Platform::SetClipboardSink({});
    QGuiApplication::clipboard()->setText(QStringLiteral("7,5%abc"));
    // Ctrl+V pastes the system clipboard through the same filter, so "7,5%abc" becomes 7.5.
    QTest::keyClick(form->Edit3, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(form->Edit3->text(), QStringLiteral("7.5"));
}

// Negative, huge, reversed, malformed and 3000-character inputs go into every field, once with 2
// and once with 50000 balls at share 0.0001. Any message must carry the "Ups" caption, and no memo
// line may print nan or inf.
TEST_F(Form2Test, NoTypedTextBreaksTheEntryFields)
{
    const QStringList texts{
        QStringLiteral("-5..3"), QStringLiteral("..-1"), QStringLiteral("99999999999"),
        QStringLiteral("0..99999999999"), QStringLiteral("2147483647.."), QStringLiteral("-2147483648"),
        QStringLiteral("...."), QStringLiteral("5..2"), QStringLiteral("1/0"), QStringLiteral("%"),
        QStringLiteral("0"), QStringLiteral("49999..50001"), QStringLiteral("100000"), QStringLiteral("-0"),
        QStringLiteral("99.99999999999999999"), QString(3000, u'9'), QString(3000, u'.'),
    };
    for (int n : {2, 50000}) {
        showModelKnown(n, 0.0001);
        for (Platform::FilteredLineEdit *field : {form->Edit1, form->Edit2, form->Edit3}) {
            for (const QString &text : texts) {
                field->setText(text);
                QTest::keyClick(field, Qt::Key_Return);
            }
        }
        form->SpeedButton9->click();
    }
    for (const Message &m : messages)
        EXPECT_EQ(m.caption, QStringLiteral("Ups"));
    // Every region line stays inside the table: a region outside 0..n reads 0.00 %.
    for (const QString &line : linesOf(form->Memo1))
        EXPECT_FALSE(line.contains(QStringLiteral("nan")) || line.contains(QStringLiteral("inf"))) << line.toStdString();
}

// The heading and model buttons call their link once each. The chart and table buttons copy. With
// an empty heading, the copied text holds one blank line and then the four memo lines indented by
// three spaces, five lines in all.
TEST_F(Form2Test, ToolButtonsReachTheMainWindow)
{
    showModelKnown(30, 0.2);
    form->SpeedButton2->click();
    form->SpeedButton5->click();
    EXPECT_EQ(headingDialogs, 1);
    EXPECT_EQ(modelViews, 1);
    form->SpeedButton3->click();
    EXPECT_FALSE(copiedImage.isNull());
    form->SpeedButton4->click();
    EXPECT_EQ(copiedText, (QStringList{u8(" "), u8("    "), u8("    Andel røde kugler: 0.20"),
                                       u8("    Stikprøvestørrelse: 30"), u8("    ")})
                              .join(u'\n'));
}

// A tool with a sample size, share and red count that lie outside what the window accepts.
struct UnusableCase {
    int tool;
    double n;
    double share;
    int observed;
};

void PrintTo(const UnusableCase &c, std::ostream *os)
{
    *os << "tool " << c.tool << " n " << c.n << " share " << c.share << " observed " << c.observed;
}

// Runs the empty-frame check once for each UnusableCase.
class UnusableParameters : public Form2Test, public ::testing::WithParamInterface<UnusableCase> {};

// The same values go to every global a tool might read. The window must show an empty frame, copy
// no image and stay silent, with no message.
TEST_P(UnusableParameters, LeaveAnEmptyFrame)
{
    const UnusableCase c = GetParam();
    ToolMode = c.tool;
    SampleSizeReal = c.n;
    // The integer size used by the confidence tool, truncated from the real value.
    SampleSize = static_cast<int>(c.n);
    Proportion = c.share;
    BoxProportion = c.share;
    MiddleChance = 0.95;
    MiddleWidth = 0.1;
    ObservedCount = c.observed;
    InputCancelled = false;
    form->ShowTool();
    EXPECT_TRUE(form->Panel2->isHidden());
    EXPECT_EQ(inkOf(form->Bitmap()), 0);
    form->CopyChart();
    EXPECT_TRUE(copiedImage.isNull());
    EXPECT_TRUE(messages.empty());
}

// Sample sizes beyond the table or below 1, shares outside 0..1, a count
// above the sample size: nothing a dialog lets through, and nothing the
// window may compute from.
INSTANTIATE_TEST_SUITE_P(
    OutsideTheirRanges, UnusableParameters,
    ::testing::Values(UnusableCase{Tool::ModelKnown, 100001, 0.5, 0}, UnusableCase{Tool::ModelKnown, 0, 0.5, 0},
                      UnusableCase{Tool::Testgraf, 50, 1.0, 0}, UnusableCase{Tool::ModelKnown, 50, 0.0, 0},
                      UnusableCase{Tool::Konfidens, 100, 0.5, 101}, UnusableCase{Tool::Konfidens, 200000, 0.5, 3},
                      UnusableCase{Tool::ModelUnknown, 0, 1.5, 0}));

namespace {

// The part of an image that is not white, in its device-independent pixels.
QRect inkBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if ((line[x] & 0xFFFFFF) != 0xFFFFFF)
                bounds |= QRect(x, y, 1, 1);
    }
    const qreal ratio = image.devicePixelRatio();
    return QRect(QPoint(int(bounds.left() / ratio), int(bounds.top() / ratio)),
                 QPoint(int(bounds.right() / ratio), int(bounds.bottom() / ratio)));
}

// A tool, a parent size and the least scale its chart must reach there.
struct ScreenCase {
    int tool;
    QSize screen;
    double smallestScale; // the chart is at least this much larger than designed
};

void PrintTo(const ScreenCase &c, std::ostream *os)
{
    *os << (c.tool == Tool::Konfidens ? "Konfidens" : "BinModel") << '_' << c.screen.width() << 'x'
        << c.screen.height();
}

// Runs the pane-filling check once for each ScreenCase.
class ChartFillsItsPane : public Form2Test, public ::testing::WithParamInterface<ScreenCase> {};

// The chart is scaled by the same factor both ways, as large as the pane allows, and centred
// within a pixel. For example, a 1000x500 pane and a 500x400 box give min(2, 1.25) = 1.25, filling
// the height.
TEST_P(ChartFillsItsPane, ScaledAlikeBothWaysCentredAndWithoutScrollBars)
{
    const ScreenCase &c = GetParam();
    main->resize(c.screen);
    if (c.tool == Tool::Konfidens)
        showKonfidens();
    else
        showModelKnown(60, 0.3);
    // Lets pending layout and resize events run, so the viewport and paint box have their final
    // sizes.
    QApplication::processEvents();

    const QSize pane = form->ScrollBox1->viewport()->size();
    EXPECT_EQ(form->PaintBox1->size(), pane);
    EXPECT_FALSE(form->ScrollBox1->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form->ScrollBox1->verticalScrollBar()->isVisible());

    // Isotropic, as large as the pane allows, centred.
    const QRect box = Unit2::ScreenChartBox(c.tool);
    const Unit2::ChartPlacement &placement = form->Placement();
    const double expected = std::min(double(pane.width()) / box.width(), double(pane.height()) / box.height());
    EXPECT_DOUBLE_EQ(placement.Scale, expected);
    EXPECT_GE(placement.Scale, c.smallestScale);
    const QRectF placed(placement.toPixel(box.topLeft()), QSizeF(box.size()) * placement.Scale);
    EXPECT_NEAR(placed.left(), pane.width() - placed.right(), 1.0);
    EXPECT_NEAR(placed.top(), pane.height() - placed.bottom(), 1.0);
    EXPECT_TRUE(placed.width() >= pane.width() - 1 || placed.height() >= pane.height() - 1) << "fills one way";

    // The drawing lies inside the placed box and fills most of it.
    const QRect ink = inkBounds(form->Bitmap());
    // The ink may overrun the placed box by one pixel for rounding, and must span more than 80% of
    // it each way.
    EXPECT_TRUE(placed.adjusted(-1, -1, 1, 1).contains(QRectF(ink))) << ink.x() << ',' << ink.y() << ' '
                                                                      << ink.width() << 'x' << ink.height();
    EXPECT_GT(ink.width(), 0.8 * placed.width());
    EXPECT_GT(ink.height(), 0.8 * placed.height());

    // A pixel row of the pane maps back to the logical row drawn there.
    const int base = form->Frame().Base;
    const int baseRow = int(std::lround(placement.toPixel(QPointF(0, base)).y()));
    // ChartPointAt inverts the placement, so the pane row where the base is drawn maps back to the
    // base.
    EXPECT_EQ(form->ChartPointAt(QPoint(100, baseRow)).y(), base);
    // Below full size one pixel covers more than one logical unit.
    const QPoint back = form->ChartPointAt(placement.toPixel(QPointF(40, 20)).toPoint());
    // Below scale 1 a pane pixel spans 1/scale logical units; at 0.8 that is 1.25, so the round
    // trip may miss by that much.
    EXPECT_NEAR(back.x(), 40, std::max(0.5, 1.0 / placement.Scale));
    EXPECT_NEAR(back.y(), 20, std::max(0.5, 1.0 / placement.Scale));
    // The shares box sits at logical (40, 20). Its 16-pixel font is scaled with the chart, within
    // one pixel.
    EXPECT_EQ(form->CheckBox2->pos(), placement.toPixel(QPointF(40, 20)).toPoint());
    EXPECT_GE(form->CheckBox2->font().pixelSize(), std::min(16.0, 16 * placement.Scale) - 1);
    EXPECT_LE(form->CheckBox2->font().pixelSize(), std::max(16.0, 16 * placement.Scale) + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, ChartFillsItsPane,
    ::testing::Values(ScreenCase{Tool::ModelKnown, {1024, 768}, 0.9}, ScreenCase{Tool::Konfidens, {1024, 768}, 0.95},
                      ScreenCase{Tool::ModelKnown, {1366, 768}, 1.2}, ScreenCase{Tool::Konfidens, {1366, 768}, 1.3},
                      ScreenCase{Tool::ModelKnown, {1920, 1080}, 1.8}, ScreenCase{Tool::Konfidens, {1920, 1080}, 2.0}));

// Every text a chart writes, as the recording canvas measures it, lies inside
// the tool's logical box, so the placed chart shows it inside the pane;
// the Konfidens level labels never run into the caption lines.
TEST_F(Form2Test, AtEightHundredBySixHundredEveryLabelIsInsideThePane)
{
    main->resize(800, 600);
    for (const int tool : {Tool::ModelKnown, Tool::Konfidens}) {
        SCOPED_TRACE(tool);
        for (const bool shares : {false, true}) {
            if (tool == Tool::Konfidens)
                showKonfidens();
            else
                showModelKnown(1000, 0.5); // three-row labels
            if (shares && tool == Tool::ModelKnown)
                form->CheckBox2->click();
            Platform::RecordingCanvas recording;
            recording.setFontSize(12);
            // Points the chart drawing at the recording canvas. The Redraw below points it back at
            // the window's canvas.
            Unit2::ChartCanvas = &recording;
            if (tool == Tool::Konfidens)
                Unit2::DrawKonfidensChart(Unit2::ScreenChartGeometry);
            else
                Unit2::DrawModelChart(form->CurrentGrouping(), Unit2::MiddleRegionsAtLevels(),
                                      Unit2::ScreenChartGeometry);
            form->Redraw(); // the window's canvas again

            const QRect box = Unit2::ScreenChartBox(tool);
            const QRectF pane(QPointF(0, 0), QSizeF(form->PaintBox1->size()));
            const Unit2::ChartPlacement &placement = form->Placement();
            QList<QRect> captions;
            QList<QRect> levels;
            for (const Platform::RecordingCanvas::Op &text : recording.texts()) {
                const QRect cell(text.x1, text.y1, int(text.text.size()) * text.fontSize * 10 / 12,
                                 text.fontSize * 16 / 12);
                EXPECT_TRUE(box.contains(cell)) << text.text.toStdString() << " at " << text.x1 << ',' << text.y1;
                const QRectF shown(placement.toPixel(cell.topLeft()), QSizeF(cell.size()) * placement.Scale);
                EXPECT_TRUE(pane.contains(shown)) << text.text.toStdString();
                // Cells starting with the size or count captions are collected, as are short
                // labels ending in a percent sign, such as "95%". No level label may overlap a
                // caption.
                if (text.text.startsWith(QStringLiteral("Stikprøvestørrelse")) || text.text.startsWith(u8("Antal røde")))
                    captions.append(cell);
                if (text.text.endsWith(u'%') && text.text.size() <= 3)
                    levels.append(cell);
            }
            for (const QRect &level : levels)
                for (const QRect &caption : captions)
                    EXPECT_FALSE(level.intersects(caption));
        }
    }
}

// At 800 pixels wide the entry rows stand whole inside the window, right
// of the parameter lines, and their fields still hold a few characters.
TEST_F(Form2Test, TheEntryRowsFitEightHundredPixels)
{
    for (const int width : {800, 1024}) {
        SCOPED_TRACE(width);
        main->resize(width, 600);
        // FitToMainWindow after the resize, so the strip's width follows the new parent width
        // before the tool is shown.
        form->FitToMainWindow();
        for (const bool unknown : {false, true}) {
            if (unknown)
                showModelUnknown(0.1);
            else
                showModelKnown(60, 0.3);
            const QRect strip = form->Panel2->rect();
            const QList<QWidget *> entries{form->Label3, form->Edit1, form->SpeedButton7,
                                           form->Label2, form->Edit2, form->SpeedButton8};
            const QList<QWidget *> others{form->Label4, form->Label5, form->Label6, form->Edit3, form->SpeedButton9};
            for (QWidget *entry : entries) {
                ASSERT_FALSE(entry->isHidden());
                const QRect place = entry->geometry();
                EXPECT_TRUE(strip.contains(place)) << entry->metaObject()->className() << ' ' << place.x() << ','
                                                   << place.y() << ' ' << place.width() << 'x' << place.height()
                                                   << " in " << strip.width() << 'x' << strip.height();
                for (QWidget *other : others) {
                    if (!other->isHidden()) {
                        EXPECT_FALSE(place.intersects(other->geometry()));
                    }
                }
            }
            EXPECT_GE(form->Edit1->width(), 64);
            EXPECT_LT(form->Edit1->geometry().right(), form->SpeedButton7->x());
            EXPECT_LT(form->Label3->geometry().right(), form->Edit1->x());
        }
    }
}

} // namespace
