#include "testgraph.h"

#include "chartcanvas.h"
#include "erkl.h"
#include "textnum.h"

#include <algorithm>
#include <cmath>

namespace Unit2 {

using namespace Erkl;

namespace {

// Pixel geometry: shares XMin..XMax map to columns 60..460; a chance of 1
// stands 220 pixels above the axis, which lies on row 328 on the screen.
constexpr int LeftColumn = 60;
constexpr double PlotWidth = 400;
constexpr int ChartHeight = 400;
constexpr double UnitHeight = 220;
constexpr int LabelColumnLimit = 500;

// Pixels far outside any canvas are held at a distance that still fits an
// int, so ticks of a very narrow range cannot overflow.
int toPixel(double v)
{
    constexpr double Far = 100000;
    if (!(v > -Far))
        return static_cast<int>(-Far);
    if (!(v < Far))
        return static_cast<int>(Far);
    return static_cast<int>(v);
}

// The acceptance chance at share x; a share outside (0, 1), where the
// approximation has no meaning, counts as 0.
double chanceAt(double low, double high, double x)
{
    if (!(x > 0.0 && x < 1.0))
        return 0.0;
    const double c = RangeProbability(low, high, x);
    return std::isfinite(c) ? c : 0.0;
}

struct Range {
    double xMin = 0.0;
    double xMax = 1.0;
};

struct Plot {
    int lineH = 16;
    int top = 72;
    Range range;
    double xScale = PlotWidth;

    int screenX(double x) const { return toPixel(std::nearbyint((x - range.xMin) * xScale) + LeftColumn); }
    int screenY(double y) const
    {
        return lineH * ChartLineShift + ChartHeight - (top + toPixel(std::nearbyint(UnitHeight * y)));
    }
};

bool inside(double p)
{
    return p > 0.0 && p < 1.0;
}

class RangeSearch {
public:
    RangeSearch(double low, double high, double cEnd)
        : low_(low), high_(high), cEnd_(cEnd)
    {
    }

    double chance(double x) const { return chanceAt(low_, high_, x); }

    // A design above a million balls: steps of 0.0001 out from the centre
    // until the chance is within 0.0001 of 0 or 1. Beyond (0, 1) the chance
    // counts as 0, so each side takes at most 10001 steps.
    Range narrow(double p) const
    {
        constexpr double Step = 0.0001;
        constexpr int MaxSteps = 10002;
        Range r{p - Step, p + Step};
        auto settled = [](double c) { return c < 0.0001 || c > 0.9999; };
        for (int i = 0; i < MaxSteps; ++i) {
            r.xMin -= Step;
            if (settled(chance(r.xMin)))
                break;
        }
        for (int i = 0; i < MaxSteps; ++i) {
            r.xMax += Step;
            if (settled(chance(r.xMax)))
                break;
        }
        return r;
    }

    // Finds the curve from the share p by steps of 0.1 towards the larger
    // chance, then widens the range until the curve has settled on each side.
    // False when the curve is not found inside (0, 1): p has left (0, 1), or
    // the steps turned back, so the curve lies between two steps.
    bool automatic(double &p, Range &r) const
    {
        double c = 0.0;
        auto placeAt = [&](double centre) {
            r = {centre, centre + 0.0001};
            c = r.xMax < 1 ? chance(r.xMax) : cEnd_;
        };
        placeAt(p);
        int direction = 0;
        while (c <= 0.01) {
            const int next = chance(r.xMax - 0.1) > c ? -1 : 1;
            if (direction != 0 && next != direction)
                return false;
            direction = next;
            p += 0.1 * direction;
            Proportion = p;
            if (!inside(p))
                return false;
            placeAt(p);
        }

        const double leftStep = p / 250;
        const bool fallsToTheLeft = RegionKind > 1;
        double cLeft = chance(r.xMin);
        for (int i = 0; i < 260 && r.xMin > leftStep && (fallsToTheLeft ? cLeft > 0.0001 : cLeft < 0.9999); ++i) {
            r.xMin -= leftStep;
            cLeft = chance(r.xMin);
        }

        const double rightStep = (1 - p) / 25;
        for (int i = 0; i < 30 && r.xMax < 1 - rightStep && c > 0.0001 && (c >= cEnd_ || c < 0.9999); ++i) {
            r.xMax += rightStep;
            c = chance(r.xMax);
        }
        return true;
    }

private:
    double low_;
    double high_;
    double cEnd_;
};

void buildCaptions()
{
    ChartProportionLine = QStringLiteral("Andel røde kugler: ") + ProportionText;
    ChartSizeLine = QStringLiteral("Stikprøvens størrelse: ") + SampleSizeText;
    ChartChanceLine = QStringLiteral("Godtagelses-chance: ")
                      + (ShowChance ? formatFixed(100 * AcceptChance, 4, 1) : AcceptChanceText);
}

QString regionLabel()
{
    switch (RegionKind) {
    case 1:
        return QStringLiteral("Venstre område");
    case 2:
        return QStringLiteral("Midterområde");
    case 3:
        return QStringLiteral("Højre område");
    default:
        return QString();
    }
}

// A label of a share: printed with `decimals` decimals in a field two wider.
QString shareLabel(double x, int decimals)
{
    return formatFixed(x, decimals + 2, decimals);
}

// The share as its label shows it is below 1.
bool labelBelowOne(double x, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(x * scale) < scale;
}

void drawTicks(Platform::ChartCanvas &canvas, const Plot &plot, double step, int decimals)
{
    const double xMin = plot.range.xMin;
    const double first = xMin < 0.99 ? std::nearbyint((xMin + 10 * step) * 100) / 100 : xMin;
    double spacing = std::nearbyint(5 * step * 100) / 100;
    if (spacing < 0.005)
        spacing = xMin <= 0.99 ? 0.005 : 0.001;

    const int axisRow = plot.screenY(0);
    auto tick = [&](double x, double y) {
        const int column = plot.screenX(x);
        canvas.moveTo(column, axisRow);
        canvas.lineTo(column, plot.screenY(-0.02));
        const int row = plot.screenY(y);
        canvas.moveTo(LeftColumn, row);
        canvas.lineTo(LeftColumn - 4, row);
        return std::pair{column, row};
    };

    // Ten ticks on each axis; every second one is labelled.
    for (int i = 1; i <= 5; ++i) {
        tick(first + (2 * i - 3) * spacing, (2 * i - 1) / 10.0);
        const double x = first + (2 * i - 2) * spacing;
        const double y = i / 5.0;
        const auto [column, row] = tick(x, y);
        if (column > 16 && column < LabelColumnLimit && labelBelowOne(x, decimals))
            canvas.textOut(column - 16, axisRow + 8, shareLabel(x, decimals));
        if (row > 0)
            canvas.textOut(10, row - 8, formatFixed(y, 4, 2));
    }
}

// One half of the curve, from the centre outward in 50 steps; beyond (0, 1)
// the last chance is kept. Returns the last share drawn.
double drawHalf(Platform::ChartCanvas &canvas, const Plot &plot, const RangeSearch &search, double centre,
                double end)
{
    double x = centre;
    double c = search.chance(x);
    canvas.moveTo(plot.screenX(x), plot.screenY(c));
    const double h = (end - centre) / 50;
    if (!(std::fabs(h) > 0))
        return x;
    const bool rightward = h > 0;
    for (int i = 0; i < 100; ++i) {
        x += h;
        if (inside(x))
            c = search.chance(x);
        canvas.lineTo(plot.screenX(x), plot.screenY(c));
        if (rightward ? x > end : x < end)
            break;
    }
    return x;
}

} // namespace

QString RangeTooSmallMessage()
{
    return QStringLiteral(" Området er for lille ");
}

TestGraphOutcome DrawTestGraph(Platform::ChartCanvas &canvas, double low, double high)
{
    ChartLineShift = PrintMode ? 8 : 0;
    Plot plot;
    plot.top = PrintMode ? 0 : 72;
    plot.lineH = canvas.textHeight(QStringLiteral("H"));
    buildCaptions();

    const double n = SampleSizeReal;
    if (InputCancelled || !(n >= 1) || !(0 <= low && low <= high && high <= n))
        return TestGraphOutcome::NothingToShow;

    double cEnd = chanceAt(low, high, 0.99999);
    if (cEnd == 0)
        cEnd = 0.00001;
    const RangeSearch search(low, high, cEnd);

    double p = Proportion;
    const bool narrow = ShowDetails && ToolMode == Tool::BinTest && n > 1000000;
    if (!inside(p))
        return TestGraphOutcome::RangeTooSmall;
    if (narrow)
        plot.range = search.narrow(p);
    else if (ShowDetails && !search.automatic(p, plot.range))
        return TestGraphOutcome::RangeTooSmall;

    const double width = plot.range.xMax - plot.range.xMin;
    const double step = width / 50;
    plot.xScale = PlotWidth / width;
    const int decimals = std::clamp(static_cast<int>(std::trunc(std::log10(1 / width) + 2)), 0, 12);

    const QString captions[] = {ChartProportionLine, ChartSizeLine, ChartChanceLine, AcceptRegionText};
    for (int k = 1; k <= 4; ++k)
        canvas.textOut(150, (ChartLineShift + k) * plot.lineH, captions[k - 1]);

    const int axisRow = plot.screenY(0);
    if (ToolMode == Tool::Testgraf && !regionLabel().isEmpty())
        canvas.textOut(200, axisRow + 30, regionLabel());

    canvas.moveTo(LeftColumn, plot.screenY(1.1));
    canvas.lineTo(LeftColumn, axisRow + 12);
    canvas.moveTo(52, axisRow);
    canvas.lineTo(600, axisRow);
    canvas.textOut(68, plot.screenY(1.15), QStringLiteral("y"));
    canvas.textOut(550, axisRow - 10, QStringLiteral("x"));

    drawTicks(canvas, plot, step, decimals);

    // The two ends of a narrow range are labelled where the curve ends.
    for (const double end : {plot.range.xMax, plot.range.xMin}) {
        const double last = drawHalf(canvas, plot, search, p, end);
        if (narrow)
            canvas.textOut(plot.screenX(last) - 16, axisRow + 8, shareLabel(last, decimals));
    }
    return TestGraphOutcome::Drawn;
}

} // namespace Unit2
