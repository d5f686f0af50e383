// The design of a binomial test: the smallest sample size found by stepping
// up from a normal estimate at which an acceptance region meets the
// hypothesis chance and every requirement.
#include "erkl.h"
#include "quickregions.h"
#include "textnum.h"

#include <algorithm>
#include <cmath>

namespace Erkl {

namespace {

// Up to this size the regions come from the exact table.
constexpr double LastExactSize = 5000;

enum class Side {
    TooMany, // every requirement lies above p0: the region is 0..b
    TooFew,  // every requirement lies below p0: the region is a..n
    Both,    // requirements on both sides: a..b
};

bool strictlyInside(double v)
{
    return v > 0.0 && v < 1.0;
}

int requirementCount()
{
    return std::clamp(AltCount, 0, static_cast<int>(ConfRows.size()));
}

bool inputUsable()
{
    if (!strictlyInside(HypProportion) || !strictlyInside(AcceptChance))
        return false;
    if (AltCount < 1 || AltCount > static_cast<int>(ConfRows.size()))
        return false;
    for (int i = 0; i < AltCount; ++i) {
        const Interval &row = ConfRows[static_cast<std::size_t>(i)];
        if (!strictlyInside(row.Low) || !strictlyInside(row.High) || row.Low == HypProportion)
            return false;
    }
    return true;
}

Side sideOfTest(double p0)
{
    double minAlt = 1.0;
    double maxAlt = 0.0;
    for (int i = 0; i < AltCount; ++i) {
        minAlt = std::min(minAlt, ConfRows[static_cast<std::size_t>(i)].Low);
        maxAlt = std::max(maxAlt, ConfRows[static_cast<std::size_t>(i)].Low);
    }
    if (minAlt > p0)
        return Side::TooMany;
    if (maxAlt < p0)
        return Side::TooFew;
    return Side::Both;
}

// The normal estimate: for each requirement (x, y) the n at which the
// normal quantiles of the two chances meet, Int(d * d) with
// d = (sqrt(p0 q0) z(c) - sqrt(x (1 - x)) z(y)) / |p0 - x|; at least 10.
// Infinity when a requirement lies so close to p0 that d * d overflows.
long double estimatedSize(double p0)
{
    const long double s0 = std::sqrt((1.0L - p0) * p0) * NormalQuantile(AcceptChance);
    long double n = 10;
    for (int i = 0; i < AltCount; ++i) {
        const double x = ConfRows[static_cast<std::size_t>(i)].Low;
        const double y = ConfRows[static_cast<std::size_t>(i)].High;
        const long double t = s0 - std::sqrt((1.0L - x) * x) * NormalQuantile(y);
        const double d = static_cast<double>(t / std::fabs(static_cast<long double>(p0) - x));
        const long double dd = static_cast<long double>(d) * d;
        n = std::max(n, std::isfinite(dd) ? std::trunc(dd) : HUGE_VALL);
    }
    return n;
}

// The region from the exact table for n <= 5000: a..b of MiddleRegion at
// AcceptChance, or for a one-sided test its one end. The table rises, so
// 0..b has for b the first count with P(X <= b) > c (n when none), and a..n
// has for a the first count with P(X <= a) > 1 - c.
void exactRegion(int n, Side side)
{
    BuildHypothesisCdf(n);
    int a = 0;
    int b = 0;
    MiddleRegion(a, b, 1.0 - AcceptChance);
    if (side == Side::TooMany) {
        // b: the smallest count of the run ending at b with P(X <= b) > c.
        a = 0;
        while (b >= 0 && BinCdf[b] > AcceptChance)
            --b;
        b = std::min(b + 1, n);
    } else if (side == Side::TooFew) {
        // a: the smallest count with P(X <= a) > 1 - c.
        b = n;
        while (a < n && BinCdf[a] <= 1.0 - AcceptChance)
            ++a;
    }
    AcceptLow = a;
    AcceptHigh = b;
}

// The same region read off the terms that decide it, without the table;
// false where only the table can tell.
bool quickExactRegion(QuickRegions &quick, int n, Side side)
{
    Region region{0, n};
    bool told = false;
    switch (side) {
    case Side::TooMany:
        told = quick.sumTerms(n, HypProportion) && quick.firstAbove(0, AcceptChance, region.b);
        break;
    case Side::TooFew:
        told = quick.sumTerms(n, HypProportion) && quick.firstAbove(0, 1.0 - AcceptChance, region.a);
        break;
    case Side::Both:
        told = quick.regionAt(n, HypProportion, AcceptChance, region);
        break;
    }
    if (told) {
        AcceptLow = region.a;
        AcceptHigh = region.b;
    }
    return told;
}

// The region from the approximation for n > 5000. A one-sided region keeps
// its open end at 0 or at the current n, whatever size it was found at.
void approximateRegion(Side side)
{
    switch (side) {
    case Side::TooMany:
        AcceptLow = 0;
        AcceptHigh = UpperCountForChance(AcceptChance);
        break;
    case Side::TooFew:
        AcceptLow = LowerCountForChance(1.0 - AcceptChance);
        AcceptHigh = SampleSizeReal;
        break;
    case Side::Both:
        AcceptLow = LowerCountForChance((1.0 - AcceptChance) / 2);
        AcceptHigh = UpperCountForChance((1.0 + AcceptChance) / 2);
        break;
    }
}

// The next size tried: the next even size up to 5000 (odd sizes step to the
// even one above); above that a step of n/1000, n/200 or n/100 (whole, halves
// to even), rounded to a multiple of 5. Each step adds at least one ball.
double nextSize(double n)
{
    if (n <= LastExactSize)
        return IsOddWhole(n) ? n + 1 : n + 2;
    const double fraction = n <= 20000 ? 1000 : n <= 40000 ? 200 : 100;
    const double step = std::nearbyint(n / fraction);
    return std::trunc((n + step) / 5 + 0.5) * 5;
}

} // namespace

QString DesignTooLargeMessage()
{
    return QStringLiteral(" Kravene kræver en stikprøvestørrelse over ") + formatInt(static_cast<long long>(MaxDesignSize))
           + QStringLiteral(" ");
}

bool MeetsRequirements()
{
    if (RangeProbability(AcceptLow, AcceptHigh, HypProportion) < AcceptChance)
        return false;
    for (int i = 0; i < requirementCount(); ++i) {
        const Interval &row = ConfRows[static_cast<std::size_t>(i)];
        if (RangeProbability(AcceptLow, AcceptHigh, row.Low) > row.High)
            return false;
    }
    return true;
}

// Sizes only grow, by at least one ball a step, and stop at MaxDesignSize, so
// the search ends; above 5000 it takes a few thousand steps at most, since the
// step grows with n. Up to 5000 balls a size is judged without its table
// where the deciding terms tell; the last size up to 5000 tried still leaves
// its table in BinCdf.
DesignOutcome DesignBinTest()
{
    if (!inputUsable())
        return DesignOutcome::BadInput;
    const double p0 = HypProportion;
    Proportion = p0;
    const Side side = sideOfTest(p0);

    const long double estimate = estimatedSize(p0);
    if (!(estimate <= MaxDesignSize))
        return DesignOutcome::TooLarge;

    const double keptLow = AcceptLow;
    const double keptHigh = AcceptHigh;
    const double keptSize = SampleSizeReal;
    double n = static_cast<double>(estimate);
    SampleSizeReal = n;
    AcceptLow = 0;
    AcceptHigh = n;
    QuickRegions quick;
    int tableOwed = 0; // the last size up to 5000 judged without its table
    auto payTable = [&] {
        if (tableOwed > 0)
            BuildHypothesisCdf(tableOwed);
    };
    for (;;) {
        if (n <= LastExactSize) {
            const int size = static_cast<int>(n);
            if (quickExactRegion(quick, size, side)) {
                tableOwed = size;
            } else {
                exactRegion(size, side);
                tableOwed = 0;
            }
        } else {
            approximateRegion(side);
        }
        if (MeetsRequirements())
            break;
        n = nextSize(n);
        if (n > MaxDesignSize) {
            payTable();
            AcceptLow = keptLow;
            AcceptHigh = keptHigh;
            SampleSizeReal = keptSize;
            return DesignOutcome::TooLarge;
        }
        SampleSizeReal = n;
    }
    payTable();
    FormatAcceptRegion(AcceptLow, AcceptHigh);
    return DesignOutcome::Designed;
}

bool IsOddWhole(double x)
{
    const QString digits = formatFixed(x, 10, 0);
    const QChar last = digits.back();
    return last == u'1' || last == u'3' || last == u'5' || last == u'7' || last == u'9';
}

void FormatAcceptRegion(double low, double high)
{
    LowText = TrimLeadingBlanks(formatFixed(low, 20, 0));
    HighText = TrimLeadingBlanks(formatFixed(high, 20, 0));
    const double chance = RangeProbability(low, high, HypProportion);
    // A chance below 10 % keeps the blank of its field after the "(".
    AcceptRegionText = QStringLiteral("Godtagelsesområde: ") + LowText + QStringLiteral("..") + HighText
                       + QStringLiteral(" (") + formatFixed(100 * chance, 5, 2) + QStringLiteral("%)");
}

} // namespace Erkl
