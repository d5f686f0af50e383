// The test graph, drawn on a recording canvas: its geometry on the screen and
// on the printed page, its captions, ticks and labels, the automatic range of
// shares, and the cases where nothing is drawn.
#include "testgraph.h"

#include "erkl.h"
#include "nearly.h"
#include "qstringprint.h"
#include "recordingcanvas.h"
#include "textnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <utility>

using namespace Erkl;
using namespace Unit2;
using Op = Platform::RecordingCanvas::Op;

namespace {

// The recording canvas measures a line of text as 16 pixels.
constexpr int LineH = 16;
// Lines drawn before the curve: two axes and ten ticks of two lines each.
constexpr qsizetype LinesBeforeCurve = 22;

class TestGraphTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        InputCancelled = false;
        PrintMode = false;
        ShowDetails = false;
        ShowChance = false;
        ToolMode = Tool::Testgraf;
        RegionKind = 2;
        HypProportion = 0.3;
        Proportion = 0.3;
        SampleSizeReal = 20;
        AcceptChance = 0.95;
        ProportionText = QStringLiteral("0.300");
        SampleSizeText = QStringLiteral("20");
        AcceptChanceText = QStringLiteral("0.950");
        AcceptRegionText = QStringLiteral("Godtagelsesområde: 2..10 (95.00%)");
    }

    TestGraphOutcome draw(double low, double high)
    {
        canvas.ops.clear();
        return DrawTestGraph(canvas, low, high);
    }

    QList<Op> curve() const { return canvas.lines().mid(LinesBeforeCurve); }

    // The last segments of the right half and of the left half of the curve;
    // both halves start at the centre.
    std::pair<Op, Op> curveEnds() const
    {
        const QList<Op> line = curve();
        for (qsizetype i = 1; i < line.size(); ++i)
            if (line[i].x1 == line[0].x1 && line[i].y1 == line[0].y1)
                return {line[i - 1], line.back()};
        ADD_FAILURE() << "the curve has no left half";
        return {line.back(), line.back()};
    }

    // The texts whose top edge is on row y.
    QList<Op> textsOnRow(int y) const
    {
        QList<Op> result;
        for (const Op &op : canvas.texts())
            if (op.y1 == y)
                result.append(op);
        return result;
    }

    // Short vertical lines hanging from the axis: the x ticks, by column.
    std::set<int> xTickColumns(int axisRow) const
    {
        std::set<int> columns;
        for (const Op &op : canvas.lines())
            if (op.x1 == op.x2 && op.y1 == axisRow && op.y2 == axisRow + 4)
                columns.insert(op.x1);
        return columns;
    }

    Platform::RecordingCanvas canvas;
};

// A share range recovered from two x labels and their columns.
struct ShareRange {
    double xMin;
    double xMax;
};

ShareRange rangeFromLabels(const QList<Op> &labels)
{
    const double v1 = labels.front().text.toDouble();
    const double v2 = labels.back().text.toDouble();
    const double scale = (labels.back().x1 - labels.front().x1) / (v2 - v1);
    const double xMin = v1 - (labels.front().x1 + 16 - 60) / scale;
    return {xMin, xMin + 400 / scale};
}

} // namespace

TEST_F(TestGraphTest, RowsCaptionsAndAxesOnScreenAndOnThePrintedPage)
{
    struct Case {
        bool printing;
        int shift;
        int axisRow;
        int oneRow;
    };
    for (const Case c : {Case{false, 0, 328, 108}, Case{true, 8, 8 * LineH + 400, 8 * LineH + 180}}) {
        PrintMode = c.printing;
        // The whole range 0..n accepts at every share: the curve runs at chance 1.
        ASSERT_EQ(draw(0, 20), TestGraphOutcome::Drawn);
        EXPECT_EQ(ChartLineShift, c.shift);

        const QString captions[] = {QStringLiteral("Andel røde kugler: 0.300"),
                                    QStringLiteral("Stikprøvens størrelse: 20"),
                                    QStringLiteral("Godtagelses-chance: 0.950"), AcceptRegionText};
        for (int k = 1; k <= 4; ++k) {
            const Op *op = canvas.findText(captions[k - 1]);
            ASSERT_NE(op, nullptr) << captions[k - 1].toStdString();
            EXPECT_EQ(op->x1, 150);
            EXPECT_EQ(op->y1, (c.shift + k) * LineH);
        }

        const QList<Op> lines = canvas.lines();
        ASSERT_GE(lines.size(), LinesBeforeCurve + 2);
        EXPECT_EQ(std::make_pair(lines[0].x1, lines[0].y1), std::make_pair(60, c.axisRow - 242));
        EXPECT_EQ(std::make_pair(lines[0].x2, lines[0].y2), std::make_pair(60, c.axisRow + 12));
        EXPECT_EQ(std::make_pair(lines[1].x1, lines[1].y1), std::make_pair(52, c.axisRow));
        EXPECT_EQ(std::make_pair(lines[1].x2, lines[1].y2), std::make_pair(600, c.axisRow));
        const Op *y = canvas.findText(QStringLiteral("y"));
        const Op *x = canvas.findText(QStringLiteral("x"));
        ASSERT_TRUE(y && x);
        EXPECT_EQ(std::make_pair(y->x1, y->y1), std::make_pair(68, c.axisRow - 253));
        EXPECT_EQ(std::make_pair(x->x1, x->y1), std::make_pair(550, c.axisRow - 10));
        const Op *label = canvas.findText(QStringLiteral("Midterområde"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(std::make_pair(label->x1, label->y1), std::make_pair(200, c.axisRow + 30));

        for (const Op &segment : curve())
            EXPECT_EQ(segment.y2, c.oneRow);
        // From the centre 0.3 out to both ends of 0..1 (columns 60..460).
        EXPECT_EQ(curve().front().x1, 180);
        EXPECT_GE(curve().back().x2, 60 - 8);
        EXPECT_LE(curve().back().x2, 60);
    }
}

TEST_F(TestGraphTest, TheChanceLineAndTheRegionLabelFollowTheTool)
{
    ShowChance = true;
    ASSERT_EQ(draw(2, 10), TestGraphOutcome::Drawn);
    EXPECT_EQ(ChartChanceLine, u"Godtagelses-chance: 95.0");
    EXPECT_NE(canvas.findText(ChartChanceLine), nullptr);
    for (const auto &[kind, text] : {std::pair{1, u"Venstre område"}, std::pair{3, u"Højre område"}}) {
        RegionKind = kind;
        ASSERT_EQ(draw(2, 10), TestGraphOutcome::Drawn);
        EXPECT_NE(canvas.findText(QString::fromUtf16(text)), nullptr);
    }
    ToolMode = Tool::BinTest;
    RegionKind = 2;
    ASSERT_EQ(draw(2, 10), TestGraphOutcome::Drawn);
    EXPECT_EQ(canvas.findText(QStringLiteral("Midterområde")), nullptr);
}

TEST_F(TestGraphTest, TicksAndLabelsOfTheRangeZeroToOne)
{
    ASSERT_EQ(draw(2, 10), TestGraphOutcome::Drawn);
    // x ticks every 0.1 from 0.1 to 1.0, 40 pixels apart.
    EXPECT_EQ(xTickColumns(328), (std::set<int>{100, 140, 180, 220, 260, 300, 340, 380, 420, 460}));
    // Every second one is labelled from 0.2 on, with two decimals; 1 is not.
    QList<std::pair<int, QString>> xLabels;
    for (const Op &op : textsOnRow(336))
        xLabels.append({op.x1, op.text});
    EXPECT_EQ(xLabels, (QList<std::pair<int, QString>>{
                           {124, "0.20"}, {204, "0.40"}, {284, "0.60"}, {364, "0.80"}}));
    // y ticks every 0.1, labelled at 0.2, 0.4, ..., 1.0 left of the axis.
    std::set<int> yTickRows;
    for (const Op &op : canvas.lines())
        if (op.y1 == op.y2 && op.x1 == 60 && op.x2 == 56)
            yTickRows.insert(op.y1);
    EXPECT_EQ(yTickRows, (std::set<int>{306, 284, 262, 240, 218, 196, 174, 152, 130, 108}));
    QList<std::pair<int, QString>> yLabels;
    for (const Op &op : canvas.texts())
        if (op.x1 == 10)
            yLabels.append({op.y1, op.text});
    EXPECT_EQ(yLabels, (QList<std::pair<int, QString>>{
                           {276, "0.20"}, {232, "0.40"}, {188, "0.60"}, {144, "0.80"}, {100, "1.00"}}));
}

// With Detaljer the range closes in on the curve: a middle region falls
// toward 0 on both sides, a left region rises toward 1 on the left, a right
// region toward 1 on the right. Every x label stands under a tick left of
// pixel 500 and shows a share below 1.
TEST_F(TestGraphTest, AutomaticRangeFollowsTheRegion)
{
    struct Case {
        int kind;
        double low;
        double high;
        int leftRow;  // row of the curve's left end
        int rightRow; // row of its right end
    };
    ShowDetails = true;
    SampleSizeReal = 100;
    HypProportion = 0.5;
    bool cutSeen = false;
    for (const Case c : {Case{2, 40, 60, 328, 328}, Case{1, 0, 58, 108, 328}, Case{3, 42, 100, 328, 108}}) {
        RegionKind = c.kind;
        Proportion = 0.5;
        ASSERT_EQ(draw(c.low, c.high), TestGraphOutcome::Drawn) << c.kind;
        EXPECT_EQ(Proportion, 0.5);

        ASSERT_FALSE(curve().isEmpty());
        const auto [rightEnd, leftEnd] = curveEnds();
        EXPECT_NEAR(leftEnd.y2, c.leftRow, 1) << c.kind;
        EXPECT_NEAR(rightEnd.y2, c.rightRow, 1) << c.kind;

        const QList<Op> labels = textsOnRow(336);
        ASSERT_GE(labels.size(), 2) << c.kind;
        const std::set<int> ticks = xTickColumns(328);
        for (const Op &label : labels) {
            EXPECT_TRUE(ticks.count(label.x1 + 16)) << label.text.toStdString();
            EXPECT_GT(label.x1 + 16, 16);
            EXPECT_LT(label.x1 + 16, 500);
            EXPECT_LT(label.text.toDouble(), 1.0);
        }
        cutSeen = cutSeen || *ticks.rbegin() >= 500;
        const ShareRange range = rangeFromLabels(labels);
        EXPECT_GT(range.xMin, 0.0) << c.kind;
        EXPECT_LT(range.xMax, 1.0) << c.kind;
        EXPECT_LT(range.xMin, 0.5);
        EXPECT_GT(range.xMax, 0.5);
    }
    EXPECT_TRUE(cutSeen) << "no case puts a tick at pixel 500 or beyond";
}

// A design above a million balls shows a range only a few ten-thousandths
// wide around the hypothesis, with both ends labelled.
TEST_F(TestGraphTest, NarrowRangeOfALargeDesign)
{
    HypProportion = 0.5;
    AcceptChance = 0.95;
    AltCount = 1;
    ConfRows[0] = {0.501, 0.05};
    ASSERT_EQ(DesignBinTest(), DesignOutcome::Designed);
    ASSERT_GT(SampleSizeReal, 1000000);
    ToolMode = Tool::BinTest;
    ShowDetails = true;
    ASSERT_EQ(draw(AcceptLow, AcceptHigh), TestGraphOutcome::Drawn);

    const QList<Op> texts = canvas.texts();
    ASSERT_GE(texts.size(), 2);
    const Op right = texts[texts.size() - 2];
    const Op left = texts.back();
    const double xRight = right.text.toDouble();
    const double xLeft = left.text.toDouble();
    EXPECT_EQ(right.y1, 336);
    EXPECT_EQ(left.y1, 336);
    EXPECT_LT(xLeft, 0.5);
    EXPECT_GT(xRight, 0.5);
    EXPECT_LT(xRight - xLeft, 0.005);
    EXPECT_GE(right.text.size() - right.text.indexOf(u'.') - 1, 4) << right.text.toStdString();
    // Both labels stand at the ends of the curve.
    EXPECT_NEAR(left.x1 + 16, 60, 8);
    EXPECT_NEAR(right.x1 + 16, 460, 8);
    // 0..b: true shares below the hypothesis are accepted, those above not.
    const auto [rightEnd, leftEnd] = curveEnds();
    EXPECT_EQ(leftEnd.y2, 108);
    EXPECT_EQ(rightEnd.y2, 328);
    // Ticks 0.005 apart fall mostly off the plot; only those inside 16..500 are labelled.
    for (const Op &label : textsOnRow(336))
        EXPECT_TRUE(label.x1 + 16 > 16 && label.x1 + 16 < 500) << label.text.toStdString();

    ShowDetails = false;
    ASSERT_EQ(draw(AcceptLow, AcceptHigh), TestGraphOutcome::Drawn);
    EXPECT_EQ(textsOnRow(336).size(), 4); // 0.20 .. 0.80 only
}

TEST_F(TestGraphTest, NothingIsDrawnWithoutInputOrCurve)
{
    InputCancelled = true;
    EXPECT_EQ(draw(2, 10), TestGraphOutcome::NothingToShow);
    EXPECT_TRUE(canvas.ops.isEmpty());
    InputCancelled = false;
    EXPECT_EQ(draw(10, 2), TestGraphOutcome::NothingToShow);
    EXPECT_EQ(draw(2, 21), TestGraphOutcome::NothingToShow);
    SampleSizeReal = 0;
    EXPECT_EQ(draw(0, 0), TestGraphOutcome::NothingToShow);
    EXPECT_TRUE(canvas.ops.isEmpty());
    SampleSizeReal = 20;

    Proportion = 1.0;
    EXPECT_EQ(draw(2, 10), TestGraphOutcome::RangeTooSmall);
    EXPECT_TRUE(canvas.ops.isEmpty());
    EXPECT_EQ(RangeTooSmallMessage(), u" Området er for lille ");
}

TEST_F(TestGraphTest, TheSearchForTheCurveMovesTheCentreOrGivesUp)
{
    ShowDetails = true;
    HypProportion = 0.5;
    struct Case {
        double n;
        int kind;
        double low;
        double high;
        double start;
        TestGraphOutcome outcome;
        double centre; // Proportion afterwards
    };
    for (const Case c : {
             // Upward in steps of 0.1 until the curve shows.
             Case{1000, 2, 469, 531, 0.05, TestGraphOutcome::Drawn, 0.45},
             // The same for a right region: the chance below share 0 counts as 0.
             Case{1000, 3, 469, 1000, 0.05, TestGraphOutcome::Drawn, 0.45},
             // Downward.
             Case{1000, 2, 469, 531, 0.6, TestGraphOutcome::Drawn, 0.5},
             // Away from the curve and out of (0, 1).
             Case{1000, 2, 469, 531, 0.95, TestGraphOutcome::RangeTooSmall, 1.05},
             // The curve lies between two steps: the search turns back and gives up.
             Case{10000, 2, 4900, 5100, 0.5604, TestGraphOutcome::RangeTooSmall, 0.4604},
         }) {
        SampleSizeReal = c.n;
        RegionKind = c.kind;
        Proportion = c.start;
        EXPECT_EQ(draw(c.low, c.high), c.outcome) << c.start;
        EXPECT_TRUE(Nearly(Proportion, c.centre, 1e-9)) << c.start;
        EXPECT_EQ(canvas.ops.isEmpty(), c.outcome != TestGraphOutcome::Drawn) << c.start;
    }
}

// The narrowest automatic range, one ten-thousandth wide at the top end of
// the shares: ticks 0.001 apart fall far outside the plot, and only the tick
// at its left edge is labelled, with six decimals.
TEST_F(TestGraphTest, ARangeOneTenThousandthWide)
{
    ShowDetails = true;
    RegionKind = 3;
    SampleSizeReal = 100000;
    HypProportion = 0.9999;
    Proportion = 0.9999;
    ASSERT_EQ(draw(100000, 100000), TestGraphOutcome::Drawn);
    EXPECT_EQ(Proportion, 0.9999);
    const QList<Op> labels = textsOnRow(336);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].text, u"0.999900");
    EXPECT_EQ(labels[0].x1, 60 - 16);
    for (const Op &op : canvas.lines()) {
        EXPECT_LE(std::abs(op.x1), 100000);
        EXPECT_LE(std::abs(op.x2), 100000);
    }
}
