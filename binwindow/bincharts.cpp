#include "bincharts.h"

#include "chartcanvas.h"
#include "columns.h"
#include "textnum.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace Erkl;

namespace Unit2 {

namespace {

// P(X = k) from the table; k lies in 0..n.
long double pointProbability(int k)
{
    return static_cast<long double>(BinCdf[k]) - BinCdf[k - 1];
}

// The plotted range: the middle region whose tails hold at most t together,
// for the first t (in steps of 0.0001) whose region reaches 1.
CountRegion plottedRange()
{
    CountRegion range;
    for (int steps = 1; steps <= 10000; ++steps) {
        MiddleRegion(range.Low, range.High, steps / 10000.0);
        if (range.High >= 1)
            break;
    }
    return range;
}

// The percent probability of the group of width counts from k on. The
// summing stops after a count without probability and never passes n, the
// last count of the table; k is left at the last count summed.
long double groupPercent(int &k, int width, int n)
{
    long double last = pointProbability(k);
    long double percent = 100 * last;
    for (int j = 1; j < width && last > 0 && k < n; ++j) {
        ++k;
        last = pointProbability(k);
        if (last > 0)
            percent += 100 * last;
    }
    return percent;
}

} // namespace

Grouping GroupDistribution()
{
    Grouping g;
    const int n = Rounded(SampleSizeReal);
    const CountRegion range = plottedRange();
    const int lo = range.Low;

    g.Starts[1] = lo;
    g.GroupTop = range.High;
    g.SeveralValues = range.High > lo;
    const int shownTop = range.High - lo < 9 ? lo + 9 : range.High;
    g.Count = shownTop - lo + 1;
    if (g.Count > 15)
        g.Count = 10;
    // A range of a single count would give groups of no width.
    g.Width = std::max(1, std::abs(Rounded(static_cast<long double>(g.GroupTop - lo) / g.Count + 0.5L)));
    for (int i = 2; i <= g.Count; ++i)
        g.Starts[i] = g.Starts[i - 1] + g.Width;

    g.LargestPercent = 0.0;
    for (int i = 0; i <= g.Count; ++i) {
        const auto at = static_cast<std::size_t>(i);
        int k = g.Starts[at];
        if (k > g.GroupTop) {
            // Only after a run of counts without probability: such a group
            // would hold nothing, so the bars end before it.
            g.Count = i - 1;
            break;
        }
        const long double percent = groupPercent(k, g.Width, n);
        if (percent > 0)
            g.Percents[at] = static_cast<double>(percent);
        g.LargestPercent = std::max(g.LargestPercent, g.Percents[at]);
        if (i == g.Count)
            break;
        if (k >= g.GroupTop) {
            g.Count = i;
            break;
        }
    }
    return g;
}

MiddleRegionRows MiddleRegionsAtLevels()
{
    MiddleRegionRows rows{};
    for (std::size_t i = 0; i < ConfLevels.size(); ++i) {
        MiddleRegion(RegionLow, RegionHigh, 1.0 - ConfLevels[i]);
        rows[i] = {RegionLow, RegionHigh};
    }
    Mid50Low = rows[0].Low;
    Mid50High = rows[0].High;
    return rows;
}

namespace {

// The frame of a chart. On the printer page every chart starts at row 350
// and ends 300 rows below the window's height; on the screen each chart has
// its own rows and draws in a 12-point font.
ChartFrame chartFrame(Platform::ChartCanvas &canvas, bool printMode, int windowHeight, int screenTop,
                      int screenBase, int right)
{
    ChartFrame f;
    if (printMode) {
        f.Top = 350;
        f.Base = windowHeight + 300;
    } else {
        f.Top = screenTop;
        f.Base = screenBase;
        canvas.setFontSize(12);
    }
    f.Left = 50;
    f.Right = right;
    return f;
}

void drawLine(Platform::ChartCanvas &canvas, int x1, int y1, int x2, int y2)
{
    canvas.moveTo(x1, y1);
    canvas.lineTo(x2, y2);
}

// ---------------------------------------------------------------------------
// BIN-Model chart

// How the group labels are written.
enum class LabelMode {
    Single,    // the count alone
    OneLine,   // "a-b"
    ThreeRows, // a, "-" and b under each other
};

LabelMode labelModeOf(const Grouping &g, bool showShares)
{
    if (g.Width == 1)
        return LabelMode::Single;
    if (g.Count < 11 && !(g.Starts[static_cast<std::size_t>(g.Count)] >= 100 || showShares))
        return LabelMode::OneLine;
    return LabelMode::ThreeRows;
}

// The table of middle regions at the five levels, above the chart.
void drawMiddleTable(Platform::ChartCanvas &canvas, const ChartFrame &f, const MiddleRegionRows &rows, int n,
                     bool showShares)
{
    const int x = f.Left + 250;
    const int top = f.Top - 150;
    canvas.textOut(x, top, QStringLiteral("  Midterområde  Sandsynlighed"));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString A = showShares ? formatFixed(StoredShare(rows[i].Low, n), 6, 4) : formatInt(rows[i].Low, 7);
        const QString B = showShares ? formatFixed(StoredShare(rows[i].High, n), 6, 4) : formatInt(rows[i].High);
        canvas.textOut(x, top + 20 * static_cast<int>(i + 1),
                       A + QStringLiteral("..") + B + Blanks(18 - A.size() - B.size())
                           + formatFixed(ConfLevels[i] * 100, 2, 0) + QStringLiteral(" %"));
    }
}

// The percent axis: a tick every 5 percent up to the top row (the first is
// always drawn), and the unit above it.
void drawPercentTicks(Platform::ChartCanvas &canvas, const ChartFrame &f, long double scale)
{
    const int H = std::abs(f.Top - f.Base);
    for (int j = 1; j <= 1000; ++j) {
        const int y = f.Base - Rounded(static_cast<long double>(H) / 20 * scale * j);
        if (j > 1 && !(y > f.Top))
            break;
        canvas.textOut(f.Left - 40, y - 10, formatInt(5 * j, 3));
        drawLine(canvas, f.Left - 10, y, f.Left, y);
    }
    canvas.textOut(f.Left - 20, f.Top - 30, QStringLiteral("%"));
}

// The bars, every one at least one pixel high.
void drawBars(Platform::ChartCanvas &canvas, const ChartFrame &f, const Grouping &g, long double scale)
{
    const int H = std::abs(f.Top - f.Base);
    const int C = (f.Right - f.Left) / std::max(1, g.Count);
    canvas.setBrush(Platform::BrushStyle::DiagCross, Platform::Colors::Blue);
    for (int i = 1; i <= g.Count; ++i) {
        const int y = std::min(f.Base - 1, f.Base - Rounded(g.Percents[static_cast<std::size_t>(i)] * scale * H / 100));
        const int x = i * C + f.Left;
        canvas.rectangle(x - 35, y, x - 20, f.Base);
    }
}

// The label under each bar: its counts, or its shares of n in percent.
// countShift places a count label relative to its bar.
void drawGroupLabels(Platform::ChartCanvas &canvas, const ChartFrame &f, const Grouping &g, int n, LabelMode mode,
                     bool showShares, int countShift)
{
    if (showShares) {
        canvas.textOut(f.Left - 20, f.Base + 10, QStringLiteral("%"));
        if (mode == LabelMode::ThreeRows)
            canvas.textOut(f.Left - 20, f.Base + 40, QStringLiteral("%"));
        canvas.setFontSize(10);
    }
    int width = 4;
    int decimals = 2;
    if (g.Count > 12) {
        width = 3;
        decimals = 1;
    } else if (g.Count < 8) {
        width = 5;
        decimals = 3;
    }
    const int C = (f.Right - f.Left) / std::max(1, g.Count);
    for (int i = 1; i <= g.Count; ++i) {
        const int start = g.Starts[static_cast<std::size_t>(i)];
        const int end = start + g.Width - 1;
        const int x = i * C + f.Left;
        QString A;
        QString B;
        if (showShares) {
            A = formatFixed(static_cast<double>(100.0L * start / n), width, decimals);
            B = formatFixed(static_cast<double>(100.0L * end / n), width, decimals);
        } else {
            A = formatInt(start);
            if (i == g.Count) {
                if (mode == LabelMode::ThreeRows)
                    B = QStringLiteral(" ");
                else if (g.SeveralValues)
                    A += QStringLiteral("..");
            } else if (mode == LabelMode::OneLine) {
                A += QStringLiteral("-") + formatInt(end);
            } else if (mode == LabelMode::ThreeRows) {
                B = formatInt(end);
            }
        }
        const int labelX = showShares ? x - 45 : x + countShift;
        canvas.textOut(labelX, f.Base + 10, A);
        if (mode == LabelMode::ThreeRows) {
            canvas.textOut(labelX, f.Base + 25, QStringLiteral("-"));
            canvas.textOut(labelX, f.Base + 40, B);
        }
    }
}

// ---------------------------------------------------------------------------
// Konfidens chart

// Where a share lies on the Konfidens axis, in pixels from its left end:
// the 99 % interval spans the axis.
struct ShareAxis {
    long double Low = 0;
    long double PixelsPerShare = 0;
    int place(double v) const { return Rounded((v - Low) * PixelsPerShare); }
};

// The limits under the axis, low5 .. low1 then high1 .. high5. Each is
// written one row further down (10, 25, 40 pixels below the axis) unless it
// repeats the previous text or would crowd the label two places before it.
void drawLimitLabels(Platform::ChartCanvas &canvas, const ChartFrame &f, const std::array<Interval, 5> &rows,
                     int decimals, const ShareAxis &axis)
{
    const std::array<double, 10> values{rows[4].Low,  rows[3].Low,  rows[2].Low,  rows[1].Low,  rows[0].Low,
                                        rows[0].High, rows[1].High, rows[2].High, rows[3].High, rows[4].High};
    std::array<int, 12> xs{};
    xs[0] = xs[1] = -31;
    QString previous;
    int row = -5;
    for (int i = 1; i <= 10; ++i) {
        const double v = values[static_cast<std::size_t>(i - 1)];
        const QString text = formatFixed(v, decimals + 2, decimals);
        const int x = axis.place(v) + f.Left - 30;
        xs[static_cast<std::size_t>(i + 1)] = x;
        const bool differs = i == 1 || text != previous;
        previous = text;
        if (!differs || !(x - xs[static_cast<std::size_t>(i - 1)] > 40))
            continue;
        row += 15;
        canvas.textOut(x, f.Base + row, text);
        if (row == 40 || i == 5)
            row = -5;
    }
}

// One bracket per level, nested, the narrowest lowest, each with its level.
void drawBrackets(Platform::ChartCanvas &canvas, const ChartFrame &f, const std::array<Interval, 5> &rows,
                  const ShareAxis &axis)
{
    const int R = std::abs(f.Top - f.Base) / 7;
    for (int i = 1; i <= 5; ++i) {
        const Interval &limits = rows[static_cast<std::size_t>(i - 1)];
        const int xl = axis.place(limits.Low);
        const int xh = axis.place(limits.High);
        const int y = f.Base - R * i;
        canvas.moveTo(f.Left + xl, f.Base);
        canvas.lineTo(f.Left + xl, y);
        canvas.lineTo(f.Left + xh, y);
        canvas.lineTo(f.Left + xh, f.Base);
        canvas.textOut(f.Left + (xl + xh) / 2, y - 10,
                       formatInt(Rounded(ConfLevels[static_cast<std::size_t>(i - 1)] * 100.0L)) + QStringLiteral("%"));
    }
}

} // namespace

ChartFrame DrawModelChart(const Grouping &g, const MiddleRegionRows &rows, const ChartGeometry &geometry)
{
    Platform::ChartCanvas &canvas = *ChartCanvas;
    const int startFontSize = canvas.fontSize();
    const ChartFrame f = chartFrame(canvas, PrintMode, geometry.WindowHeight, 150, geometry.WindowHeight - 250, 600);
    ChartBottom = f.Base;
    const int n = Rounded(SampleSizeReal);

    drawMiddleTable(canvas, f, rows, n, ShowShares);
    drawLine(canvas, f.Left, f.Top, f.Left, f.Base);
    drawLine(canvas, 20, f.Base, f.Right, f.Base);
    // The tallest bar fills 60 % of the height unless a group holds more.
    long double scale = g.LargestPercent > 0 ? 60.0L / g.LargestPercent : 1.0L;
    if (scale < 1)
        scale = 1.0L;
    drawPercentTicks(canvas, f, scale);
    drawBars(canvas, f, g, scale);
    const int countShift = ToolMode == Tool::ModelKnown ? -40 : -35;
    drawGroupLabels(canvas, f, g, n, labelModeOf(g, ShowShares), ShowShares, countShift);

    canvas.setBrush(Platform::BrushStyle::Solid, Platform::Colors::White);
    canvas.setFontSize(startFontSize);
    return f;
}

ChartFrame DrawKonfidensChart(const ChartGeometry &geometry)
{
    Platform::ChartCanvas &canvas = *ChartCanvas;
    const ChartFrame f =
        chartFrame(canvas, PrintMode, geometry.WindowHeight, 100, geometry.MainWindowHeight - 450, 580);

    canvas.textOut(f.Left + 100, f.Top - 30, QStringLiteral("Stikprøvestørrelse: ") + SampleSizeText);
    canvas.textOut(f.Left + 100, f.Top - 10, QStringLiteral("Antal røde kugler:  ") + HighText + ObservedPercentText);
    drawLine(canvas, 20, f.Base, f.Right + 20, f.Base);

    const long double span = static_cast<long double>(ConfRows[4].High) - ConfRows[4].Low;
    // An interval that collapsed to one share puts every limit at the left edge.
    const ShareAxis axis{ConfRows[4].Low, span > 0 ? (f.Right - f.Left) / span : 0.0L};
    drawLimitLabels(canvas, f, ConfRows, ConfDecimals, axis);
    drawBrackets(canvas, f, ConfRows, axis);
    return f;
}

QRect ScreenChartBox(int tool)
{
    switch (tool) {
    case Tool::Konfidens:
        // From the caption lines (30 above the top row of 100) to the
        // third row of limits under the base row.
        return QRect(0, 56, 640, 432);
    case Tool::Testgraf:
    case Tool::BinTest:
        // The caption lines from row 16, the axis on row 328 and the
        // region's name 30 below it.
        return QRect(0, 0, 640, 390);
    default:
        // The middle-region table from row 0 down to the third row of group
        // labels under the base row.
        return QRect(0, -8, 640, 496);
    }
}

ChartPlacement PlaceChart(const QRect &box, QSize pane)
{
    ChartPlacement placement;
    if (box.isEmpty() || pane.isEmpty())
        return placement;
    placement.Scale = std::min(static_cast<double>(pane.width()) / box.width(),
                               static_cast<double>(pane.height()) / box.height());
    const QPointF used(box.width() * placement.Scale, box.height() * placement.Scale);
    placement.Origin = QPointF((pane.width() - used.x()) / 2, (pane.height() - used.y()) / 2)
                       - QPointF(box.topLeft()) * placement.Scale;
    return placement;
}

QPoint ChartPlacement::toLogical(QPoint pixel) const
{
    // The pixel's centre, so every pixel of a scaled logical row maps back to it.
    const QPointF logical = (QPointF(pixel) + QPointF(0.5, 0.5) - Origin) / Scale;
    return QPoint(static_cast<int>(std::floor(logical.x())), static_cast<int>(std::floor(logical.y())));
}

void ToggleReadLine(const ChartFrame &frame)
{
    if (CursorY <= 0)
        return;
    Platform::ChartCanvas &canvas = *ChartCanvas;
    const Platform::PenMode previous = canvas.penMode();
    canvas.setPenMode(Platform::PenMode::Invert);
    canvas.moveTo(frame.Left, CursorY);
    canvas.lineTo(frame.Right, CursorY);
    canvas.setPenMode(previous);
}

} // namespace Unit2
