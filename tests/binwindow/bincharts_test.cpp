// The BIN-Model and Konfidens charts, drawn on a recording canvas.
#include "bincharts.h"

#include "erkl.h"
#include "exactbinomial.h"
#include "nearly.h"
#include "qstringprint.h"
#include "recordingcanvas.h"
#include "textnum.h"
#include "usemodel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

using namespace Erkl;
using Op = Platform::RecordingCanvas::Op;

namespace {

// A window 800 pixels high: the BIN-Model chart's base row is 550, its
// height 400; the Konfidens chart (main window 900) has its base at 450.
constexpr Unit2::ChartGeometry Geometry{800, 900};
// The frame top follows from these: 550 - 400 = 150.
constexpr int ModelBase = 550;
constexpr int ModelHeight = 400;
constexpr int KonfidensBase = 450;

class ChartTest : public ::testing::Test {
protected:
    // Each test starts from reset tool and window state, with the charts drawing into this
    // fixture's canvas and the BIN-Model tool with n known selected.
    void SetUp() override
    {
        ResetToolState();
        Unit2::ResetWindowState();
        Unit2::ChartCanvas = &canvas;
        ToolMode = Tool::ModelKnown;
    }
    // The canvas dies with the fixture, so the global pointer to it is cleared here.
    void TearDown() override { Unit2::ChartCanvas = nullptr; }

    // The BIN-Model chart of g with its table of middle regions, as the
    // window computes them for the current table.
    Unit2::ChartFrame drawModel(const Unit2::Grouping &g, const Unit2::ChartGeometry &geometry)
    {
        return Unit2::DrawModelChart(g, Unit2::MiddleRegionsAtLevels(), geometry);
    }

    // The texts drawn in one row of the canvas, left to right as drawn.
    QList<Op> textsAt(int y) const
    {
        // Only the row is compared, so the order is the order of drawing, not of x.
        QList<Op> result;
        for (const Op &op : canvas.texts())
            if (op.y1 == y)
                result.append(op);
        return result;
    }
    QStringList textsOf(const QList<Op> &ops) const
    {
        QStringList result;
        for (const Op &op : ops)
            result.append(op.text);
        return result;
    }
    // Endpoints must match exactly and in order: a line from (600, 550) to (20, 550) does not
    // match (20, 550, 600, 550).
    bool hasLine(int x1, int y1, int x2, int y2) const
    {
        for (const Op &op : canvas.lines())
            if (op.x1 == x1 && op.y1 == y1 && op.x2 == x2 && op.y2 == y2)
                return true;
        return false;
    }

    Platform::RecordingCanvas canvas;
};

} // namespace

// ---------------------------------------------------------------------------
// Grouping

TEST(GroupDistribution, TenBallsAtOneHalfGiveElevenSingleCountGroups)
{
    UseModel(10, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    // Groups are indexed from 1, and group i holds the single count i - 1.
    EXPECT_EQ(g.Count, 11);
    EXPECT_EQ(g.Width, 1);
    EXPECT_EQ(g.GroupTop, 10);
    EXPECT_TRUE(g.SeveralValues);
    const auto cdf = ExactBinomial::Cdf(10, 0.5L);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(g.Starts[i], i - 1);
        EXPECT_TRUE(Nearly(g.Percents[i], static_cast<double>(100 * ExactBinomial::Point(cdf, i - 1)), 1e-9));
    }
    // The tallest group is 5 red balls: C(10, 5) = 252 of 1024 cases, about 24.6 %.
    EXPECT_TRUE(Nearly(g.LargestPercent, 100 * 252.0 / 1024, 1e-9));
}

TEST(GroupDistribution, ThousandBallsGiveTenWideGroupsOverThePlottedRange)
{
    UseModel(1000, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    // The plotted range: the counts outside it hold at most 0.0001 together.
    const auto cdf = ExactBinomial::Cdf(1000, 0.5L);
    const ExactBinomial::Region range = ExactBinomial::Middle(cdf, 0.0001L);
    // The table is exact to within 0.00005, so its upper end may lie one
    // count above the exact one.
    EXPECT_EQ(g.Starts[1], range.a);
    EXPECT_NEAR(g.GroupTop, range.b, 1);
    EXPECT_EQ(g.Count, 10);
    // round(range / 10 + 0.5): 122 or 123 / 10 + 0.5 gives 13.
    EXPECT_EQ(g.Width, 13);
    double total = 0;
    for (int i = 1; i <= g.Count; ++i) {
        SCOPED_TRACE(i);
        // Each group starts 13 counts after the one before.
        EXPECT_EQ(g.Starts[i], range.a + 13 * (i - 1));
        long double expected = 0;
        // The sum stops at 1000, the last count of the table.
        for (int k = g.Starts[i]; k < g.Starts[i] + 13 && k <= 1000; ++k)
            expected += ExactBinomial::Point(cdf, k);
        // Within the table's accuracy of 0.00005, here in percent.
        EXPECT_TRUE(Nearly(g.Percents[i], static_cast<double>(100 * expected), 0.005));
        total += g.Percents[i];
    }
    // The plotted range leaves out at most 0.0001 of the probability, which is 0.01 in percent.
    EXPECT_NEAR(total, 100.0, 0.01);
    EXPECT_GE(g.Starts[g.Count], 100);
}

TEST(GroupDistribution, WidthRoundsHalvesToEven)
{
    // 28 balls at 0.5: the range 4..24 gives 20 / 10 + 0.5 = 2.5, width 2.
    UseModel(28, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    const ExactBinomial::Region range = ExactBinomial::Middle(ExactBinomial::Cdf(28, 0.5L), 0.0001L);
    ASSERT_EQ(range.a, 4);
    ASSERT_EQ(range.b, 24);
    EXPECT_EQ(g.Starts[1], 4);
    EXPECT_EQ(g.GroupTop, 24);
    EXPECT_EQ(g.Width, 2);
    EXPECT_EQ(g.Count, 10);
    // Ten groups of width 2 from 4 put the last start at 4 + 2 * 9 = 22.
    EXPECT_EQ(g.Starts[10], 22);

    // 20 balls at 0.5: range 2..18, 16 / 10 + 0.5 = 2.1 gives 2; the ninth
    // group reaches the range's top and ends the bars there.
    UseModel(20, 0.5);
    const Unit2::Grouping twenty = Unit2::GroupDistribution();
    EXPECT_EQ(twenty.Starts[1], 2);
    EXPECT_EQ(twenty.GroupTop, 18);
    EXPECT_EQ(twenty.Width, 2);
    EXPECT_EQ(twenty.Count, 9);
    // The ninth start is 2 + 2 * 8 = 18, the range's top.
    EXPECT_EQ(twenty.Starts[9], 18);
}

TEST(GroupDistribution, FewCountsKeepTheirOwnGroups)
{
    // Three balls: the range 0..3 is padded to ten groups of width 1, and the
    // bars end at the range's top.
    UseModel(3, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    EXPECT_EQ(g.Width, 1);
    EXPECT_EQ(g.Count, 4);
    EXPECT_EQ(g.GroupTop, 3);
    // At 0.5, 0 red balls has 1 case of 8 (12.5 %) and 1 red ball has 3 of 8 (37.5 %).
    EXPECT_TRUE(Nearly(g.Percents[1], 12.5, 1e-9));
    EXPECT_TRUE(Nearly(g.Percents[2], 37.5, 1e-9));
}

TEST(GroupDistribution, SummingStopsAtTheTableEnd)
{
    // The largest table, with a group of two counts starting at n = 100000:
    // its summing may not pass the table's last entry.
    UseModel(100000, 0.99995);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    // With the mean at 99995, the range reaches the table's last count.
    EXPECT_EQ(g.GroupTop, 100000);
    EXPECT_EQ(g.Width, 2);
    EXPECT_EQ(g.Starts[g.Count], 100000);
    EXPECT_GE(g.Count, 1);
    double total = 0;
    for (int i = 1; i <= g.Count; ++i)
        total += g.Percents[i];
    // A looser tolerance than the thousand-ball test, for the much larger table.
    EXPECT_NEAR(total, 100.0, 0.05);
}

// ---------------------------------------------------------------------------
// BIN-Model chart

TEST_F(ChartTest, ModelChartOfTenBallsFrameAxesTableAndLabels)
{
    UseModel(10, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    const Unit2::ChartFrame f = drawModel(g, Geometry);
    EXPECT_EQ(f.Left, 50);
    EXPECT_EQ(f.Right, 600);
    EXPECT_EQ(f.Top, 150);
    EXPECT_EQ(f.Base, ModelBase);
    EXPECT_EQ(Unit2::ChartBottom, ModelBase);
    EXPECT_TRUE(hasLine(50, 150, 50, ModelBase));
    // The base line starts at 20, left of the axis at 50.
    EXPECT_TRUE(hasLine(20, ModelBase, 600, ModelBase));

    // The middle-region table at x 300 from row 0.
    ASSERT_NE(canvas.findText(QString::fromUtf8("  Midterområde  Sandsynlighed")), nullptr);
    EXPECT_EQ(canvas.findText(QString::fromUtf8("  Midterområde  Sandsynlighed"))->x1, 300);
    const auto cdf = ExactBinomial::Cdf(10, 0.5L);
    const int percents[] = {50, 75, 90, 95, 99};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        // The middle region leaving 1 - level outside, as the chart's table lists it.
        const ExactBinomial::Region r = ExactBinomial::Middle(cdf, 1 - ConfLevels[i - 1]);
        // The low count is right-aligned in 7 columns and the padding brings the percent to column
        // 20: "      4..6" plus 10 blanks gives 7 + 2 + 1 + 10.
        const QString A = formatInt(r.a, 7);
        const QString B = formatInt(r.b);
        // Table rows are 20 pixels apart, from row 20 for 50 % to row 100 for 99 %.
        const QList<Op> texts = textsAt(20 * i);
        ASSERT_EQ(texts.size(), 1);
        EXPECT_EQ(texts[0].x1, 300);
        EXPECT_EQ(texts[0].text, A + QStringLiteral("..") + B + QString(18 - A.size() - B.size(), u' ')
                                     + QString::number(percents[i - 1]) + QStringLiteral(" %"));
    }
    EXPECT_EQ(textsAt(20)[0].text, QStringLiteral("      4..6          50 %"));
    EXPECT_EQ(Unit2::Mid50Low, 4);
    EXPECT_EQ(Unit2::Mid50High, 6);

    // Eleven single-count labels, 50 pixels apart; the last one ends in "..".
    const QList<Op> labels = textsAt(ModelBase + 10);
    ASSERT_EQ(labels.size(), 11);
    for (int i = 1; i <= 11; ++i) {
        // Label i lies 40 pixels left of its slot: the first at 50 + 50 - 40 = 60.
        EXPECT_EQ(labels[i - 1].x1, i * 50 + 50 - 40);
        EXPECT_EQ(labels[i - 1].text, i < 11 ? QString::number(i - 1) : QStringLiteral("10.."));
        EXPECT_EQ(labels[i - 1].fontSize, 12);
    }
    // Single-count groups need no dash or end rows.
    EXPECT_TRUE(textsAt(ModelBase + 25).isEmpty());
    EXPECT_TRUE(textsAt(ModelBase + 40).isEmpty());
    // After drawing, the brush is solid white again.
    EXPECT_EQ(canvas.brushStyle(), Platform::BrushStyle::Solid);
    EXPECT_EQ(canvas.brushColor(), Platform::Colors::White);
}

TEST_F(ChartTest, DrawingTheChartLeavesTheMiddleRegionsAlone)
{
    UseModel(10, 0.5);
    const Unit2::MiddleRegionRows rows = Unit2::MiddleRegionsAtLevels();
    // Row 0 is the 50 % region and row 4 the 99 % one.
    EXPECT_EQ(Unit2::Mid50Low, rows[0].Low);
    EXPECT_EQ(Unit2::Mid50High, rows[0].High);
    EXPECT_EQ(Unit2::RegionLow, rows[4].Low);
    EXPECT_EQ(Unit2::RegionHigh, rows[4].High);
    Unit2::Mid50Low = Unit2::Mid50High = -1;
    // The chart is drawn from the rows passed in, so the globals set to -1 must stay -1.
    Unit2::DrawModelChart(Unit2::GroupDistribution(), rows, Geometry);
    EXPECT_EQ(Unit2::Mid50Low, -1);
    EXPECT_EQ(Unit2::Mid50High, -1);
}

TEST_F(ChartTest, TallestBarFillsSixtyPercentAndTicksFollowTheScale)
{
    UseModel(10, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    drawModel(g, Geometry);
    const QList<Op> bars = canvas.rectangles();
    ASSERT_EQ(bars.size(), 11);
    // S scales the tallest group to 60 % of the height.
    const double S = 60 / g.LargestPercent;
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE(i);
        const Op &bar = bars[i - 1];
        // Each bar is 15 pixels wide, from 15 to 30 pixels right of its slot start.
        EXPECT_EQ(bar.x1, i * 50 + 50 - 35);
        EXPECT_EQ(bar.x2, i * 50 + 50 - 20);
        EXPECT_EQ(bar.y2, ModelBase);
        EXPECT_EQ(bar.brush, Platform::BrushStyle::DiagCross);
        EXPECT_EQ(bar.brushColor, Platform::Colors::Blue);
        const int height = static_cast<int>(std::nearbyint(g.Percents[i] * S * ModelHeight / 100));
        // Rounded, and at least one pixel.
        EXPECT_EQ(bar.y1, ModelBase - std::max(1, height));
    }
    // Bar 6 is the 5-count group, the tallest: 24.6 * S = 60, and 60 % of 400 is 240.
    EXPECT_EQ(bars[5].y1, ModelBase - 240); // 60 % of 400

    // Ticks every 5 %: 5 % is 400 / 20 * S pixels.
    const double step = 20 * S;
    int j = 1;
    // Ticks go on while they lie below the top row 150, and the first is always drawn: 550 -
    // round(48.8 * 8) = 160 is drawn, j = 9 gives 111 and stops.
    for (; ModelBase - std::nearbyint(step * j) > 150 || j == 1; ++j) {
        SCOPED_TRACE(j);
        const int y = ModelBase - static_cast<int>(std::nearbyint(step * j));
        EXPECT_TRUE(hasLine(40, y, 50, y));
        // The tick label is 5 * j, right-aligned in 3 columns, at x 10 and 10 pixels above its
        // tick.
        const Op *label = canvas.findText(formatInt(5 * j, 3));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->x1, 10);
        EXPECT_EQ(label->y1, y - 10);
    }
    // For 10 balls the first label not drawn is " 45".
    EXPECT_EQ(canvas.findText(formatInt(5 * j, 3)), nullptr);
    ASSERT_NE(canvas.findText(QStringLiteral("%")), nullptr);
    EXPECT_EQ(canvas.findText(QStringLiteral("%"))->x1, 30);
    EXPECT_EQ(canvas.findText(QStringLiteral("%"))->y1, 120);
}

TEST_F(ChartTest, AGroupAboveSixtyPercentIsDrawnAtItsOwnPercentOfTheHeight)
{
    UseModel(1, 0.9); // 10 % and 90 %
    const Unit2::Grouping g = Unit2::GroupDistribution();
    ASSERT_EQ(g.Count, 2);
    drawModel(g, Geometry);
    const QList<Op> bars = canvas.rectangles();
    ASSERT_EQ(bars.size(), 2);
    // Here the tallest group is above 60 %, the scale is 1, and each bar is its own percent of
    // 400.
    EXPECT_EQ(bars[0].y1, ModelBase - 40);  // 10 % of 400
    EXPECT_EQ(bars[1].y1, ModelBase - 360); // 90 % of 400
    // With scale 1 the ticks are 20 pixels apart: 5 % .. 95 %.
    EXPECT_NE(canvas.findText(QStringLiteral(" 95")), nullptr);
    EXPECT_EQ(canvas.findText(QStringLiteral("100")), nullptr);
}

TEST_F(ChartTest, EveryBarIsAtLeastOnePixelHigh)
{
    UseModel(20, 0.5); // the first group holds 0.13 % of the tallest's 33.6 %
    const Unit2::Grouping g = Unit2::GroupDistribution();
    drawModel(g, Unit2::ChartGeometry{500, 500}); // base 250, height 100
    const QList<Op> bars = canvas.rectangles();
    ASSERT_EQ(bars.size(), g.Count);
    ASSERT_EQ(std::nearbyint(g.Percents[1] * (60 / g.LargestPercent) * 100 / 100), 0);
    // The first group rounds to 0 pixels, 0.13 * 60 / 33.6 * 100 / 100 being about 0.23, and is
    // raised to 1: 250 - 1.
    EXPECT_EQ(bars[0].y1, 249);
    for (const Op &bar : bars)
        EXPECT_LT(bar.y1, bar.y2);
}

TEST_F(ChartTest, ThousandBallsLabelInThreeRows)
{
    UseModel(1000, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    drawModel(g, Geometry);
    // Three label rows: group starts at +10, dashes at +25 and group ends at +40.
    const QStringList starts = textsOf(textsAt(ModelBase + 10));
    const QStringList dashes = textsOf(textsAt(ModelBase + 25));
    const QStringList ends = textsOf(textsAt(ModelBase + 40));
    ASSERT_EQ(starts.size(), 10);
    ASSERT_EQ(dashes, QStringList(10, QStringLiteral("-")));
    ASSERT_EQ(ends.size(), 10);
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(starts[i - 1], QString::number(g.Starts[i]));
        // An end is its start plus 12 for width 13, and the last group's end is a blank.
        EXPECT_EQ(ends[i - 1], i < 10 ? QString::number(g.Starts[i] + 12) : QStringLiteral(" "));
        // With ten groups the slots are 55 pixels apart.
        EXPECT_EQ(textsAt(ModelBase + 10)[i - 1].x1, i * 55 + 50 - 40);
    }
    // BIN-Model with n unknown places its labels 5 pixels further right.
    canvas.ops.clear();
    ToolMode = Tool::ModelUnknown;
    drawModel(g, Geometry);
    // 70 rather than 65 for the first label.
    EXPECT_EQ(textsAt(ModelBase + 10)[0].x1, 55 + 50 - 35);
}

TEST_F(ChartTest, HundredBallsLabelGroupsOnOneLine)
{
    UseModel(100, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    ASSERT_EQ(g.Count, 10);
    ASSERT_LT(g.Starts[10], 100);
    drawModel(g, Geometry);
    const QStringList labels = textsOf(textsAt(ModelBase + 10));
    ASSERT_EQ(labels.size(), 10);
    // A group of several counts is labelled "start-end" on one row, and the last one "start..".
    EXPECT_EQ(labels[0], QStringLiteral("%1-%2").arg(g.Starts[1]).arg(g.Starts[1] + g.Width - 1));
    EXPECT_EQ(labels[9], QStringLiteral("%1..").arg(g.Starts[10]));
    EXPECT_TRUE(textsAt(ModelBase + 25).isEmpty());
}

TEST_F(ChartTest, SharesShowTheTableAndTheLabelsInPercentOfN)
{
    Unit2::ShowShares = true;
    UseModel(1000, 0.5); // ten groups: two decimals
    const Unit2::Grouping g = Unit2::GroupDistribution();
    drawModel(g, Geometry);
    const QList<Op> starts = textsAt(ModelBase + 10);
    // "%" in front of the first and the third label row.
    ASSERT_EQ(starts.size(), 11);
    // A "%" label at x 30 heads the rows of shares.
    EXPECT_EQ(starts[0].text, QStringLiteral("%"));
    EXPECT_EQ(starts[0].x1, 30);
    EXPECT_EQ(textsAt(ModelBase + 40)[0].text, QStringLiteral("%"));
    for (int i = 1; i <= 10; ++i) {
        SCOPED_TRACE(i);
        // With 1000 balls a share of n in percent is start * 100 / 1000, that is start / 10, with
        // two decimals in 4 columns.
        EXPECT_EQ(starts[i].text, formatFixed(g.Starts[i] / 10.0, 4, 2));
        EXPECT_EQ(starts[i].fontSize, 10);
        // Share labels are 5 pixels further left and in size 10.
        EXPECT_EQ(starts[i].x1, i * 55 + 50 - 45);
        EXPECT_EQ(textsAt(ModelBase + 40)[i].text, formatFixed((g.Starts[i] + 12) / 10.0, 4, 2));
    }
    EXPECT_EQ(starts[1].text.size(), 5); // "43.90"
    // The table in shares of n with 4 decimals.
    const ExactBinomial::Region half = ExactBinomial::Middle(ExactBinomial::Cdf(1000, 0.5L), 0.5L);
    // The table shows shares of n with 4 decimals in 6 columns, and six blanks before the percent.
    EXPECT_EQ(textsAt(20)[0].text, formatFixed(half.a / 1000.0, 6, 4) + QStringLiteral("..")
                                       + formatFixed(half.b / 1000.0, 6, 4) + QStringLiteral("      50 %"));
    // The bars stay as they are without shares.
    const QList<Op> sharedBars = canvas.rectangles();
    canvas.ops.clear();
    Unit2::ShowShares = false;
    drawModel(g, Geometry);
    const QList<Op> countBars = canvas.rectangles();
    ASSERT_EQ(sharedBars.size(), countBars.size());
    // Bars are compared by their top rows, which alone depend on the percents.
    for (qsizetype i = 0; i < countBars.size(); ++i)
        EXPECT_EQ(sharedBars[i].y1, countBars[i].y1);
}

// The decimals of share labels follow the number of groups.
struct ShareLabelCase {
    int n;
    int groups;
    const char *labels; // the first label row, "%" first, separated by blanks
};

// Names the case in test output by its ball count.
void PrintTo(const ShareLabelCase &c, std::ostream *os)
{
    *os << c.n << " balls";
}

// The chart fixture with the canvas, run once for each label case.
class ShareLabels : public ChartTest, public ::testing::WithParamInterface<ShareLabelCase> {};

TEST_P(ShareLabels, DecimalsFollowTheGroupCount)
{
    const ShareLabelCase c = GetParam();
    Unit2::ShowShares = true;
    UseModel(c.n, 0.5);
    const Unit2::Grouping g = Unit2::GroupDistribution();
    ASSERT_EQ(g.Count, c.groups);
    drawModel(g, Geometry);
    EXPECT_EQ(textsOf(textsAt(ModelBase + 10)), QString::fromLatin1(c.labels).split(u' '));
    // Single counts: one row only.
    EXPECT_TRUE(textsAt(ModelBase + 40).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    Groups, ShareLabels,
    ::testing::Values(
        // Range 1..14: fourteen groups of one count, one decimal (100 * 1 / 15 is 6.7).
        ShareLabelCase{15, 14, "% 6.7 13.3 20.0 26.7 33.3 40.0 46.7 53.3 60.0 66.7 73.3 80.0 86.7 93.3"},
        // Four groups: three decimals.
        ShareLabelCase{3, 4, "% 0.000 33.333 66.667 100.000"}));

TEST_F(ChartTest, PrinterGeometry)
{
    // In print mode both charts use a fixed frame from 350 to 1100, whatever geometry is passed.
    Unit2::PrintMode = true;
    canvas.setFontSize(30);
    UseModel(10, 0.5);
    const Unit2::ChartFrame f = drawModel(Unit2::GroupDistribution(), Geometry);
    EXPECT_EQ(f.Top, 350);
    EXPECT_EQ(f.Base, 1100);
    // The labels keep the canvas font size 30 instead of the screen's 12.
    EXPECT_EQ(canvas.findText(QStringLiteral("10.."))->fontSize, 30); // the printer's font stays
    canvas.ops.clear();
    const Unit2::ChartFrame k = Unit2::DrawKonfidensChart(Geometry);
    EXPECT_EQ(k.Top, 350);
    EXPECT_EQ(k.Base, 1100);
}

// ---------------------------------------------------------------------------
// Konfidens chart

namespace {

// Sets the globals the Konfidens chart reads directly: the five intervals from 50 % to 99 %, their
// decimals and the caption parts.
void setRows(std::array<Interval, 5> rows, int decimals)
{
    ConfRows = rows;
    ConfDecimals = decimals;
    SampleSizeText = QStringLiteral("200");
    HighText = QStringLiteral("50");
    ObservedPercentText = QStringLiteral(" (25%)");
}

} // namespace

TEST_F(ChartTest, KonfidensCaptionsAxisAndBrackets)
{
    setRows({Interval{0.161, 0.300}, {0.150, 0.310}, {0.1101, 0.321}, {0.110, 0.401}, {0.100, 0.500}}, 3);
    const Unit2::ChartFrame f = Unit2::DrawKonfidensChart(Geometry);
    EXPECT_EQ(f.Top, 100);
    EXPECT_EQ(f.Base, KonfidensBase);
    EXPECT_EQ(f.Left, 50);
    EXPECT_EQ(f.Right, 580);

    const Op *size = canvas.findText(QString::fromUtf8("Stikprøvestørrelse: 200"));
    ASSERT_NE(size, nullptr);
    EXPECT_EQ(size->x1, 150);
    EXPECT_EQ(size->y1, 70);
    // The caption joins the count text and the observed percent text.
    const Op *count = canvas.findText(QString::fromUtf8("Antal røde kugler:  50 (25%)"));
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->y1, 90);
    EXPECT_TRUE(hasLine(20, KonfidensBase, 600, KonfidensBase));

    // 530 pixels for the 99 % interval 0.100..0.500; rows 50 pixels apart.
    const int xl[] = {81, 66, 13, 13, 0};
    const int xh[] = {265, 278, 293, 399, 530};
    const char *levels[] = {"50%", "75%", "90%", "95%", "99%"};
    for (int i = 1; i <= 5; ++i) {
        SCOPED_TRACE(i);
        const int y = KonfidensBase - 50 * i;
        EXPECT_TRUE(hasLine(50 + xl[i - 1], KonfidensBase, 50 + xl[i - 1], y));
        EXPECT_TRUE(hasLine(50 + xl[i - 1], y, 50 + xh[i - 1], y));
        EXPECT_TRUE(hasLine(50 + xh[i - 1], y, 50 + xh[i - 1], KonfidensBase));
        const Op *level = canvas.findText(QString::fromLatin1(levels[i - 1]));
        ASSERT_NE(level, nullptr);
        // Each level label sits centred over its bracket, 10 pixels above it.
        EXPECT_EQ(level->x1, 50 + (xl[i - 1] + xh[i - 1]) / 2);
        EXPECT_EQ(level->y1, y - 10);
    }
}

TEST_F(ChartTest, KonfidensLabelsSkipRepeatsAndCrowdingAndCycleThreeRows)
{
    setRows({Interval{0.161, 0.300}, {0.150, 0.310}, {0.1101, 0.321}, {0.110, 0.401}, {0.100, 0.500}}, 3);
    Unit2::DrawKonfidensChart(Geometry);
    struct Label {
        const char *text;
        int x;
        int row;
    };
    // low5 low4 (low3 repeats "0.110") low2 low1 | high1 high2 (high3 is 28
    // pixels from high1) high4 high5. The row returns to 10 after 40 and
    // after the fifth label.
    const Label expected[] = {{"0.100", 20, 10},  {"0.110", 33, 25},  {"0.150", 86, 40},  {"0.161", 101, 10},
                              {"0.300", 285, 10}, {"0.310", 298, 25}, {"0.401", 419, 40}, {"0.500", 550, 10}};
    QList<Op> labels;
    for (const Op &op : canvas.texts())
        if (op.y1 > KonfidensBase)
            labels.append(op);
    ASSERT_EQ(labels.size(), 8);
    for (int i = 0; i < 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(labels[i].text, QString::fromLatin1(expected[i].text));
        EXPECT_EQ(labels[i].x1, expected[i].x);
        EXPECT_EQ(labels[i].y1, KonfidensBase + expected[i].row);
    }
    // 0.321, the crowded upper limit, gets no label.
    EXPECT_EQ(canvas.findText(QStringLiteral("0.321")), nullptr);
}

TEST_F(ChartTest, KonfidensLabelsWithFourDecimals)
{
    setRows({Interval{0.0, 0.05}, {0.0, 0.07}, {0.0, 0.1}, {0.0, 0.125}, {0.0, 0.16}}, 4);
    Unit2::DrawKonfidensChart(Geometry);
    QStringList labels;
    for (const Op &op : canvas.texts())
        if (op.y1 > KonfidensBase)
            labels.append(op.text);
    // The five lower limits coincide: one label. 0.0500 lies 166 pixels from
    // the left edge, the others further apart than 40 pixels.
    EXPECT_EQ(labels, (QStringList{QStringLiteral("0.0000"), QStringLiteral("0.0500"), QStringLiteral("0.0700"),
                                   QStringLiteral("0.1000"), QStringLiteral("0.1250"), QStringLiteral("0.1600")}));
}

TEST_F(ChartTest, Konfidens200Balls25PercentLabelsComeFromTheTable)
{
    // Real limits for 200 balls with 50 red, computed for each level into the table.
    SampleSize = 200;
    ObservedCount = 50;
    ObservedPercentText = QStringLiteral(" (25%)");
    ConfDecimals = 3;
    ObservedCountOrig = 50;
    SampleSizeReal = 200;
    for (int i = 0; i < 5; ++i) {
        // Set again before each level, so every call starts from 50.
        ObservedCount = 50;
        ConfidenceLimits(ConfRows[i].Low, ConfRows[i].High, ConfLevels[i]);
    }
    SampleSizeText = QStringLiteral("200");
    HighText = QStringLiteral("50");
    Unit2::DrawKonfidensChart(Geometry);
    // Brackets nest: the 99 % bracket spans the whole width.
    EXPECT_TRUE(hasLine(50, KonfidensBase - 250, 580, KonfidensBase - 250));
    for (const Op &op : canvas.texts()) {
        if (op.y1 <= KonfidensBase)
            continue;
        bool fromTable = false;
        for (const Interval &r : ConfRows)
            fromTable = fromTable || op.text == formatFixed(r.Low, 5, 3) || op.text == formatFixed(r.High, 5, 3);
        EXPECT_TRUE(fromTable) << op.text.toStdString();
    }
}

TEST_F(ChartTest, KonfidensWithACollapsedIntervalDrawsAtTheLeftEdge)
{
    setRows({Interval{0.001, 0.001}, {0.001, 0.001}, {0.001, 0.001}, {0.001, 0.001}, {0.001, 0.001}}, 4);
    const Unit2::ChartFrame f = Unit2::DrawKonfidensChart(Geometry);
    EXPECT_EQ(f.Base, KonfidensBase);
    // With a zero-width interval the brackets stand at the left edge, x 50.
    EXPECT_TRUE(hasLine(50, KonfidensBase, 50, KonfidensBase - 50));
    QStringList labels;
    for (const Op &op : canvas.texts())
        if (op.y1 > KonfidensBase)
            labels.append(op.text);
    // All ten limits are equal, so one label remains.
    EXPECT_EQ(labels, QStringList{QStringLiteral("0.0010")});
}

// ---------------------------------------------------------------------------
// Read-off line

TEST_F(ChartTest, ReadLineInvertsAcrossTheFrameAndRestoresThePen)
{
    const Unit2::ChartFrame frame{50, 600, 150, 550};
    Unit2::CursorY = 0;
    Unit2::ToggleReadLine(frame);
    // A cursor row of 0 draws nothing.
    EXPECT_TRUE(canvas.ops.isEmpty());
    Unit2::CursorY = 200;
    Unit2::ToggleReadLine(frame);
    ASSERT_EQ(canvas.lines().size(), 1);
    const Op line = canvas.lines()[0];
    EXPECT_EQ(line.penMode, Platform::PenMode::Invert);
    // The line spans the frame from its left 50 to its right 600.
    EXPECT_TRUE(hasLine(50, 200, 600, 200));
    // Drawn inverted, then the pen is back in copy mode.
    EXPECT_EQ(canvas.penMode(), Platform::PenMode::Copy);
    // Back to 0, the row that draws nothing.
    Unit2::CursorY = 0;
}
