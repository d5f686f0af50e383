#include "bintexts.h"

#include "columns.h"
#include "textnum.h"
#include "unit2.h"

#include <algorithm>
#include <cmath>
#include <optional>

using namespace Erkl;

namespace Unit2 {

namespace {

QString wholeNumber(double v, int width = 0)
{
    return formatInt(static_cast<long long>(std::nearbyint(v)), width);
}

} // namespace

QStringList TestgrafRegions(int n)
{
    const double c = AcceptChance;
    int a = 0;
    int b = 0;
    MiddleRegion(a, b, 1.0 - c);
    AcceptLow = a;
    AcceptHigh = b;

    // The right region starts at the first count from a on whose table entry
    // passes 1 - c; entry n is 1, so the search ends there at the latest.
    int k0 = a;
    while (k0 < n && !(BinCdf[k0] > 1.0 - c))
        ++k0;
    // The left region ends one above the first count at or below b whose
    // entry is at most c; entry -1 is 0, so the search ends there at the latest.
    int k = b;
    while (k > -1 && !(BinCdf[k] <= c))
        --k;
    const int k1 = k + 1;

    TestRegions[0] = {static_cast<double>(a), static_cast<double>(b)};
    TestRegions[1] = {0.0, static_cast<double>(k1)};
    TestRegions[2] = {static_cast<double>(k0), static_cast<double>(n)};

    // The upper ends are printed two characters wider than b has digits.
    const int w = static_cast<int>(TrimLeadingBlanks(formatFixed(b, 7, 0)).size()) + 2;
    return {QStringLiteral("1. område:  ") + formatFixed(a, 7, 0) + QStringLiteral(" ..") + formatFixed(b, w, 0),
            QStringLiteral("2. område:  ") + formatFixed(0, 7, 0) + QStringLiteral(" ..") + formatFixed(k1, w, 0),
            QStringLiteral("3. område:  ") + formatFixed(k0, 7, 0) + QStringLiteral(" ..") + formatFixed(n, w, 0)};
}

QStringList BinTestLines()
{
    QStringList lines{QStringLiteral(" "),
                      QStringLiteral(" Hypotese:  ") + ProportionText + QStringLiteral(".  Chance: ") + AcceptChanceText,
                      QStringLiteral(" Godtagelsesområde : ") + LowText + QStringLiteral("..") + HighText,
                      QStringLiteral(" Krav: x= ") + Req1XText + QStringLiteral(". y: Højst ") + Req1YText};
    if (AltCount == 2)
        lines.append(QStringLiteral(" Krav: x= ") + Req2XText + QStringLiteral(". y: Højst ") + Req2YText);
    lines.append(QStringLiteral(" "));
    return lines;
}

QStringList ModelKnownText()
{
    return {QStringLiteral(" "), QStringLiteral(" Andel røde kugler: ") + ProportionText,
            QStringLiteral(" Stikprøvestørrelse: ") + SampleSizeText, QStringLiteral(" ")};
}

namespace {

// The grid shares are whole multiples of the step, up to the drift of the
// scan's repeated additions: half a step tells them apart. A limit below the
// first share (the 0 of a count of 0) counts as on it, and likewise above the
// last.
bool onFirstShare(double lower, int decimals)
{
    return lower < 1.5 * ConfidenceStep(decimals);
}

bool onLastShare(double upper, int decimals)
{
    return upper > 1.0 - 1.5 * ConfidenceStep(decimals);
}

bool onGridEdge(double lower, double upper, int decimals)
{
    return onFirstShare(lower, decimals) || onLastShare(upper, decimals);
}

} // namespace

QStringList KonfidensTable(const LimitsFunction &limits)
{
    QStringList lines{QStringLiteral(" ")};
    SampleSizeText = formatInt(SampleSize);
    HighText = formatInt(ObservedCount);
    lines << QStringLiteral(" Stikprøvestørrelse: ") + SampleSizeText
          << QStringLiteral(" Antal røde kugler : ") + HighText + ObservedPercentText << QStringLiteral(" ")
          << QStringLiteral(" Konfidensniveau  Konfidensinterval") << QStringLiteral(" ");

    ConfDecimals = 3;
    ObservedCountOrig = ObservedCount;
    SampleSizeReal = SampleSize;
    for (std::size_t i = 0; i < ConfLevels.size(); ++i) {
        const double level = ConfLevels[i];
        ObservedCount = ObservedCountOrig; // the search may have mirrored it
        double lo = 0.0;
        double hi = 0.0;
        limits(lo, hi, level);
        // A limit on the first or the last share of the grid may stand for a
        // true limit beyond it, and a collapsed row may leave the observed
        // share out: both need the finer scan, which then stays for the rest
        // of the table.
        if (ConfDecimals == 3 && (lo == hi || onGridEdge(lo, hi, 3))) {
            ConfDecimals = 4;
            ObservedCount = ObservedCountOrig;
            limits(lo, hi, level);
        }
        // On the finer grid a limit still on its first share lies below it,
        // so 0 is shown (1 for the last share); the chart reads the same
        // limits from ConfRows.
        if (ConfDecimals == 4) {
            if (onFirstShare(lo, 4))
                lo = 0.0;
            if (onLastShare(hi, 4))
                hi = 1.0;
        }
        ConfRows[i] = {lo, hi};
        lines << formatFixed(level * 100, 9, 0) + QStringLiteral("%") + formatFixed(lo, 15, ConfDecimals)
                     + QStringLiteral(" .. ") + formatFixed(hi, ConfDecimals + 2, ConfDecimals);
    }
    // A later run of the table, or a reading, starts from the count as typed.
    ObservedCount = ObservedCountOrig;
    lines << QStringLiteral(" ");
    return lines;
}

MemoResult ModelUnknownText()
{
    MemoResult result;
    Proportion = BoxProportion;
    SampleSize = SampleSizeForWidth();
    if (InputCancelled) {
        result.Message = QStringLiteral(" Kræver en stikprøvestørrelse på ") + formatInt(SampleSize);
        return result;
    }
    SampleSizeText = formatInt(SampleSize);
    result.Lines << QStringLiteral(" ") << QStringLiteral(" Andel røde kugler: ") + ProportionText
                 << QStringLiteral(" Midterområdesandsynlighed: ") + MiddleProbText
                 << QStringLiteral(" Midterområdes bredde: ") + MiddleWidthText
                 << QStringLiteral(" Stikprøvestørrelse: ") + SampleSizeText;

    // The percentage without trailing zero digits and without a bare point;
    // the leading blank of the field stays.
    QString percent = formatFixed(MiddleChance * 100, 7, 3);
    while (percent.endsWith(u'0'))
        percent.chop(1);
    if (percent.endsWith(u'.'))
        percent.chop(1);
    const QString head = percent + QStringLiteral("%-Midterområde: ");
    const long double n = SampleSize;
    result.Lines << head + wholeNumber(static_cast<double>(n * MiddleLowShare), 6) + QStringLiteral("..")
                            + wholeNumber(static_cast<double>(n * MiddleHighShare));
    result.Lines << Blanks(head.size() - 12) + QStringLiteral("svarer til: ") + LowText + QStringLiteral("..")
                            + HighText;
    result.Lines << QStringLiteral(" ");
    return result;
}

QStringList RegionProbability()
{
    const int n = Rounded(SampleSizeReal);
    QStringList lines{QStringLiteral(" "), QStringLiteral("   Område a..b     Sandsynlighed")};
    RegionProb = 0.0;
    ParseRegionText(ObservedPercentText, n, RegionLow, RegionHigh);
    if (RegionLow >= 0 && RegionHigh <= n && RegionHigh <= MaxTableSize && RegionLow <= RegionHigh)
        RegionProb = std::fabs(BinCdf[RegionHigh] - BinCdf[RegionLow - 1]);
    const QString A = formatInt(RegionLow, 7);
    const QString B = formatInt(RegionHigh);
    lines << A + QStringLiteral(" .. ") + B + Blanks(20 - A.size() - B.size()) + formatFixed(RegionProb * 100, 5, 2)
                 + QStringLiteral(" %");
    return lines;
}

MemoResult MiddleRegionForPercent(const QString &text)
{
    MemoResult result;
    bool ok = false;
    const double v = readDecimal(text, ok);
    if (v <= 0 || v >= 100) {
        result.Message = QStringLiteral(" Procenten skal opfylde: 0<x<100 ");
        return result;
    }
    if (!ok)
        return result;
    MiddlePercent = v;
    MiddlePercentText = formatFixed(v, 5, 2);
    int a = 0;
    int b = 0;
    MiddleRegion(a, b, 1.0 - v / 100);
    result.Lines << QStringLiteral(" ")
                 << QStringLiteral(" Midterområde for ") + MiddlePercentText + QStringLiteral("%: ") + formatInt(a)
                        + QStringLiteral("..") + formatInt(b);
    FirstReading = false;
    return result;
}

MemoResult LargestMiddleWithout(const QString &text)
{
    MemoResult result;
    bool ok = false;
    const int x = readWholeNumber(text, ok);
    if (!ok)
        return result;
    const QString refused = QStringLiteral(" Observationen SKAL ligge uden for 50% midterområdet ");
    if (x != 0 && Mid50Low <= x && x <= Mid50High) {
        result.Message = refused;
        return result;
    }
    // A middle region always holds at least two counts, so the regions of
    // the levels are not nested: a small region can hold x where a larger one
    // leaves it out. Every level is therefore tried, from 99.9 % down in
    // steps of 0.1 percentage points (counted as whole tenths, so that no
    // drift moves a region end), and the first that leaves x out is the
    // largest. Each level's region is found from the ends of the one above.
    constexpr int HighestTenths = 999;
    int tenths = HighestTenths;
    int a = 0;
    int b = 0;
    NarrowingMiddleRegions regions;
    for (; tenths >= 1; --tenths) {
        regions.regionAt(1.0 - tenths / 1000.0, a, b);
        if (!(a <= x && x <= b))
            break;
    }
    if (tenths < 1) {
        result.Message = refused;
        return result;
    }
    const double q = tenths / 10.0;
    result.Lines << QStringLiteral(" ") << QStringLiteral(" Observation: ") + text + QStringLiteral("  Største midter-")
                 << QStringLiteral(" område uden ") + text + QStringLiteral(": ") + formatFixed(q, 4, 1)
                        + QStringLiteral("%: ") + formatInt(a) + QStringLiteral("..") + formatInt(b);
    FirstReading = false;
    return result;
}

namespace {

// The largest sample size whose acceptance chances come from the exact table.
constexpr double LargestExactSize = 5000;

// The acceptance chance of AcceptLow..AcceptHigh at the share x (0 < x < 1).
// Up to LargestExactSize balls BinCdf is rebuilt for x and left so.
double acceptanceChance(double x)
{
    if (SampleSizeReal > LargestExactSize)
        return RangeProbability(AcceptLow, AcceptHigh, x);
    const int n = Rounded(SampleSizeReal);
    if (n < 1)
        return 0.0;
    double share = x;
    BuildBinCdf(n, share);
    const int high = std::clamp(Rounded(AcceptHigh), -1, n);
    const int belowLow = std::clamp(Rounded(AcceptLow) - 1, -1, n);
    return std::fabs(BinCdf[high] - BinCdf[belowLow]);
}

// The region heading that starts the readings after a region is chosen.
QString regionHeading(const QString &indent)
{
    return indent + QStringLiteral("Område: ") + LowText + QStringLiteral("..") + HighText;
}

// A bisection for the share at which the approximate acceptance chance is y,
// between the ends towardsHigher (chance above y) and towardsLower (chance
// below y). At most MaxHalvings halvings; no share when the chance at the last
// midpoint is still Tolerance or more away from y.
constexpr int MaxHalvings = 60;
constexpr double Tolerance = 0.0005;

std::optional<double> bisectForChance(double towardsHigher, double towardsLower, double y)
{
    for (int i = 0; i < MaxHalvings; ++i) {
        const double m = (towardsHigher + towardsLower) / 2;
        const double chance = RangeProbability(AcceptLow, AcceptHigh, m);
        if (std::fabs(chance - y) < Tolerance)
            return m;
        if (chance >= y)
            towardsHigher = m;
        else
            towardsLower = m;
    }
    return std::nullopt;
}

} // namespace

MemoResult ReadY(const QString &text, bool withMemoLine)
{
    MemoResult result;
    bool ok = false;
    const double x = ParseShareText(text, ok);
    if (!(0 < x && x < 1)) {
        result.Message = QStringLiteral(" x SKAL opfylde: 0<x<1 ");
        return result;
    }
    if (!ok)
        return result;
    Proportion = x;
    const double y = acceptanceChance(x);
    Proportion = HypProportion;
    if (!withMemoLine) {
        ReadValue = y;
        return result;
    }
    if (FirstReading && ToolMode == Tool::Testgraf)
        result.Lines << QStringLiteral(" ") << regionHeading(QStringLiteral("  "));
    result.Lines << QStringLiteral(" x=") + formatFixed(x, 7, 4) + QStringLiteral("   y=") + formatFixed(y, 7, 4);
    FirstReading = false;
    return result;
}

MemoResult ReadX(const QString &text)
{
    MemoResult result;
    bool ok = false;
    const double y = ParseShareText(text, ok);
    if (y <= 0 || y >= 1 || std::isnan(y)) {
        result.Message = QStringLiteral(" y SKAL opfylde: 0<y<1 ");
        return result;
    }
    if (!ok)
        return result;

    // The chance at the hypothesis share as it is printed, with 3 decimals;
    // a share that prints as 0.000 or 1.000 is used as it is.
    Proportion = HypProportion;
    const QString t0 = formatFixed(Proportion, 6, 3);
    bool t0Ok = false;
    double x0 = readDecimal(TrimLeadingBlanks(t0), t0Ok);
    if (!t0Ok || !(0 < x0 && x0 < 1))
        x0 = Proportion;
    const double y0 = acceptanceChance(x0);
    ReadValue = y0;
    Proportion = HypProportion;

    const QString yText = QStringLiteral(" y=") + formatFixed(y, 7, 4);
    QString line = QStringLiteral(" ingen løsning");
    if (MiddleChosen) {
        if (y <= y0 && y0 - y < 0.001) {
            line = yText + QStringLiteral("   x=") + t0;
        } else if (y <= y0) {
            const std::optional<double> x1 = bisectForChance(Proportion, 0.001, y);
            const std::optional<double> x2 = bisectForChance(Proportion, 0.9999, y);
            if (x1 && x2)
                line = yText + QStringLiteral("   x1=") + formatFixed(*x1, 7, 4) + QStringLiteral("; x2=")
                       + formatFixed(*x2, 7, 4);
        }
    } else {
        double a = 0.001;
        double b = 0.999;
        if (RangeProbability(AcceptLow, AcceptHigh, a) < RangeProbability(AcceptLow, AcceptHigh, b))
            std::swap(a, b);
        if (const std::optional<double> x = bisectForChance(a, b, y))
            line = yText + QStringLiteral("   x=") + formatFixed(*x, 7, 4);
    }

    if (FirstReading)
        result.Lines << QStringLiteral(" ") << regionHeading(QStringLiteral(" "));
    result.Lines << line;
    FirstReading = false;
    return result;
}

QStringList ModelText(bool includeReadings, const QStringList &memoLines, const QStringList &resultLines)
{
    ModelLines.clear();
    if (ToolMode == Tool::Testgraf || ToolMode == Tool::BinTest) {
        ModelLines << QStringLiteral(" En æske indeholder et ukendt antal kugler.")
                   << QStringLiteral(" Andelen af røde kugler i æsken er ukendt.")
                   << QStringLiteral(" Der opstilles en hypotese for andelen af røde kugler.") << QStringLiteral(" ")
                   << QStringLiteral(" Hypotese: Andel af røde kugler er ") + ProportionText;
        // The region line names a region only once the user has chosen one:
        // until then LowText and HighText belong to another tool.
        if (ToolMode == Tool::Testgraf)
            ModelLines << QStringLiteral(" Antal kugler der udtages: ") + SampleSizeText;
        if (ToolMode == Tool::Testgraf && RegionChosen)
            ModelLines << QStringLiteral(" Godtagelsesområde: [") + LowText + QStringLiteral("..") + HighText
                              + QStringLiteral("]");
        ModelLines << QStringLiteral(" ");
    }
    if (includeReadings && ToolMode == Tool::ModelUnknown && !resultLines.isEmpty())
        ModelLines << resultLines << QStringLiteral(" ");
    if (includeReadings && !memoLines.isEmpty()) {
        if (ToolMode == Tool::Testgraf)
            ModelLines << QStringLiteral(" Aflæste værdier:");
        for (const QString &line : memoLines)
            ModelLines << QStringLiteral("   ") + line;
    }
    return ModelLines;
}

} // namespace Unit2
