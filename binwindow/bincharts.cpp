#include "bincharts.h"

#include "chartcanvas.h"
#include "columns.h"
#include "textnum.h"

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

} // namespace

Grouping GroupDistribution()
{
    Grouping g;
    const int n = Rounded(SampleSizeReal);

    // The plotted range: the middle region whose tails hold at most t
    // together, for the first t (in steps of 0.0001) whose region reaches 1.
    int lo = 0;
    int hi = 0;
    for (int steps = 1; steps <= 10000; ++steps) {
        MiddleRegion(lo, hi, steps / 10000.0);
        if (hi >= 1)
            break;
    }

    g.Starts[1] = lo;
    g.GroupTop = hi;
    g.SeveralValues = hi > lo;
    const int shownTop = hi - lo < 9 ? lo + 9 : hi;
    g.Count = shownTop - lo + 1;
    if (g.Count > 15)
        g.Count = 10;
    // A range of a single count would give groups of no width.
    g.Width = std::max(1, std::abs(Rounded(static_cast<long double>(g.GroupTop - lo) / g.Count + 0.5L)));
    for (int i = 2; i <= g.Count; ++i)
        g.Starts[i] = g.Starts[i - 1] + g.Width;

    g.LargestPercent = 0.0;
    for (int i = 0; i <= g.Count; ++i) {
        int k = g.Starts[i];
        if (k > g.GroupTop) {
            // Only after a run of counts without probability: such a group
            // would hold nothing, so the bars end before it.
            g.Count = i - 1;
            break;
        }
        long double last = pointProbability(k);
        long double percent = 100 * last;
        // The summing never passes n, the last count of the table.
        for (int j = 1; j < g.Width && last > 0 && k < n; ++j) {
            ++k;
            last = pointProbability(k);
            if (last > 0)
                percent += 100 * last;
        }
        if (percent > 0)
            g.Percents[static_cast<std::size_t>(i)] = static_cast<double>(percent);
        if (g.Percents[static_cast<std::size_t>(i)] > g.LargestPercent)
            g.LargestPercent = g.Percents[static_cast<std::size_t>(i)];
        if (i == g.Count)
            break;
        if (k >= g.GroupTop) {
            g.Count = i;
            break;
        }
    }
    return g;
}

ChartFrame DrawModelChart(const Grouping &g, const ChartGeometry &geometry)
{
    Platform::ChartCanvas &canvas = *ChartCanvas;
    const int startFontSize = canvas.fontSize();
    ChartFrame f;
    if (PrintMode) {
        f.Top = 350;
        f.Base = geometry.WindowHeight + 300;
    } else {
        f.Top = 150;
        f.Base = geometry.WindowHeight - 250;
        canvas.setFontSize(12);
    }
    f.Left = 50;
    f.Right = 600;
    ChartBottom = f.Base;
    const int n = Rounded(SampleSizeReal);

    // The table of middle regions at the five levels.
    const int tableX = f.Left + 250;
    canvas.textOut(tableX, f.Top - 150, QStringLiteral("  Midterområde  Sandsynlighed"));
    for (int i = 1; i <= static_cast<int>(ConfLevels.size()); ++i) {
        const double level = ConfLevels[static_cast<std::size_t>(i - 1)];
        MiddleRegion(RegionLow, RegionHigh, 1.0 - level);
        QString A;
        QString B;
        if (ShowShares) {
            A = formatFixed(StoredShare(RegionLow, n), 6, 4);
            B = formatFixed(StoredShare(RegionHigh, n), 6, 4);
        } else {
            A = formatInt(RegionLow, 7);
            B = formatInt(RegionHigh);
        }
        canvas.textOut(tableX, f.Top - 150 + 20 * i,
                       A + QStringLiteral("..") + B + Blanks(18 - A.size() - B.size())
                           + formatFixed(level * 100, 2, 0) + QStringLiteral(" %"));
        if (i == 1) {
            Mid50Low = RegionLow;
            Mid50High = RegionHigh;
        }
    }

    canvas.moveTo(f.Left, f.Top);
    canvas.lineTo(f.Left, f.Base);
    canvas.moveTo(20, f.Base);
    canvas.lineTo(f.Right, f.Base);

    const int H = std::abs(f.Top - f.Base);
    const int C = (f.Right - f.Left) / std::max(1, g.Count);
    // The tallest bar fills 60 % of the height unless a group holds more.
    long double S = g.LargestPercent > 0 ? 60.0L / g.LargestPercent : 1.0L;
    if (S < 1)
        S = 1.0L;

    // Ticks every 5 percent up to the top row; the first is always drawn.
    for (int j = 1; j <= 1000; ++j) {
        const int y = f.Base - Rounded(static_cast<long double>(H) / 20 * S * j);
        if (j > 1 && !(y > f.Top))
            break;
        canvas.textOut(f.Left - 40, y - 10, formatInt(5 * j, 3));
        canvas.moveTo(f.Left - 10, y);
        canvas.lineTo(f.Left, y);
    }
    canvas.textOut(f.Left - 20, f.Top - 30, QStringLiteral("%"));

    // Labels: 0 the count alone, 1 "a-b" on one line, 2 a, "-" and b in
    // three rows.
    int mode = 2;
    if (g.Width == 1)
        mode = 0;
    else if (g.Count < 11)
        mode = g.Starts[static_cast<std::size_t>(g.Count)] >= 100 || ShowShares ? 2 : 1;
    if (ShowShares) {
        canvas.textOut(f.Left - 20, f.Base + 10, QStringLiteral("%"));
        if (mode == 2)
            canvas.textOut(f.Left - 20, f.Base + 40, QStringLiteral("%"));
    }

    canvas.setBrush(Platform::BrushStyle::DiagCross, Platform::Colors::Blue);
    for (int i = 1; i <= g.Count; ++i) {
        int y = f.Base - Rounded(g.Percents[static_cast<std::size_t>(i)] * S * H / 100);
        if (y > f.Base - 1)
            y = f.Base - 1; // every bar is at least one pixel high
        const int x = i * C + f.Left;
        canvas.rectangle(x - 35, y, x - 20, f.Base);
    }

    if (ShowShares)
        canvas.setFontSize(10);
    int width = 4;
    int decimals = 2;
    if (g.Count > 12) {
        width = 3;
        decimals = 1;
    } else if (g.Count < 8) {
        width = 5;
        decimals = 3;
    }
    for (int i = 1; i <= g.Count; ++i) {
        const int start = g.Starts[static_cast<std::size_t>(i)];
        const int end = start + g.Width - 1;
        const int x = i * C + f.Left;
        QString A;
        QString B;
        int labelX = 0;
        if (ShowShares) {
            A = formatFixed(static_cast<double>(100.0L * start / n), width, decimals);
            B = formatFixed(static_cast<double>(100.0L * end / n), width, decimals);
            labelX = x - 45;
        } else {
            A = formatInt(start);
            if (i == g.Count) {
                if (mode == 2)
                    B = QStringLiteral(" ");
                else if (g.SeveralValues)
                    A += QStringLiteral("..");
            } else if (mode == 1) {
                A += QStringLiteral("-") + formatInt(end);
            } else if (mode == 2) {
                B = formatInt(end);
            }
            labelX = ToolMode == Tool::ModelKnown ? x - 40 : x - 35;
        }
        canvas.textOut(labelX, f.Base + 10, A);
        if (mode == 2) {
            canvas.textOut(labelX, f.Base + 25, QStringLiteral("-"));
            canvas.textOut(labelX, f.Base + 40, B);
        }
    }

    canvas.setBrush(Platform::BrushStyle::Solid, Platform::Colors::White);
    canvas.setFontSize(startFontSize);
    return f;
}

ChartFrame DrawKonfidensChart(const ChartGeometry &geometry)
{
    Platform::ChartCanvas &canvas = *ChartCanvas;
    ChartFrame f;
    if (PrintMode) {
        f.Top = 350;
        f.Base = geometry.WindowHeight + 300;
    } else {
        f.Top = 100;
        f.Base = geometry.MainWindowHeight - 450;
        canvas.setFontSize(12);
    }
    f.Left = 50;
    f.Right = 580;

    canvas.textOut(f.Left + 100, f.Top - 30, QStringLiteral("Stikprøvestørrelse: ") + SampleSizeText);
    canvas.textOut(f.Left + 100, f.Top - 10,
                   QStringLiteral("Antal røde kugler:  ") + HighText + ObservedPercentText);
    canvas.moveTo(20, f.Base);
    canvas.lineTo(f.Right + 20, f.Base);

    const int R = std::abs(f.Top - f.Base) / 7;
    const long double low5 = ConfRows[4].Low;
    const long double span = static_cast<long double>(ConfRows[4].High) - low5;
    // An interval that collapsed to one share puts every limit at the left edge.
    const long double X = span > 0 ? (f.Right - f.Left) / span : 0.0L;
    auto place = [&](double v) { return Rounded((v - low5) * X); };

    const std::array<double, 10> values{ConfRows[4].Low,  ConfRows[3].Low,  ConfRows[2].Low,  ConfRows[1].Low,
                                        ConfRows[0].Low,  ConfRows[0].High, ConfRows[1].High, ConfRows[2].High,
                                        ConfRows[3].High, ConfRows[4].High};
    // Each label is written one row further down (10, 25, 40 pixels below
    // the axis) unless it repeats the previous text or would crowd the label
    // two places before it.
    std::array<int, 12> xs{};
    xs[0] = xs[1] = -31;
    QString previous;
    int row = -5;
    for (int i = 1; i <= 10; ++i) {
        const double v = values[static_cast<std::size_t>(i - 1)];
        const QString text = formatFixed(v, ConfDecimals + 2, ConfDecimals);
        const int x = place(v) + f.Left - 30;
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

    for (int i = 1; i <= 5; ++i) {
        const Interval &rowLimits = ConfRows[static_cast<std::size_t>(i - 1)];
        const int xl = place(rowLimits.Low);
        const int xh = place(rowLimits.High);
        const int y = f.Base - R * i;
        canvas.moveTo(f.Left + xl, f.Base);
        canvas.lineTo(f.Left + xl, y);
        canvas.lineTo(f.Left + xh, y);
        canvas.lineTo(f.Left + xh, f.Base);
        canvas.textOut(f.Left + (xl + xh) / 2, y - 10,
                       formatInt(Rounded(ConfLevels[static_cast<std::size_t>(i - 1)] * 100.0L)) + QStringLiteral("%"));
    }
    return f;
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
