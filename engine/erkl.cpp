#include "erkl.h"

#include "quickregions.h"
#include "textnum.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace Erkl {

void BinCdfTable::indexOutside(int k)
{
    qFatal("BinCdf: index %d outside %d..%d", k, First, Last);
}

void BinCdfTable::fill(int from, int to, double value)
{
    checkIndex(from);
    checkIndex(to);
    for (int k = from; k <= to; ++k)
        values_[static_cast<std::size_t>(k + 1)] = value;
}

// ---------------------------------------------------------------------------
// Probabilities

// Abramowitz and Stegun, formula 26.2.19: 1 - 0.5 / t^16 with t a polynomial
// of degree six; absolute error below 1.5e-7.
double NormalCdf(double x)
{
    if (x < 0)
        return static_cast<double>(1.0L - NormalCdf(-x));
    if (x >= 6)
        return 1.0;
    constexpr long double d1 = 0.0498673470L, d2 = 0.0211410061L, d3 = 0.0032776263L,
                          d4 = 0.0000380036L, d5 = 0.0000488906L, d6 = 0.0000053830L;
    const long double X = x;
    const double t = static_cast<double>(1.0L + X * (d1 + X * (d2 + X * (d3 + X * (d4 + X * (d5 + X * d6))))));
    long double power = t;
    for (int i = 0; i < 4; ++i)
        power *= power;
    const double t16 = static_cast<double>(power);
    return static_cast<double>(1.0L - 0.5L / t16);
}

// Wichura's algorithm AS 241 (PPND7), about seven significant digits.
double NormalQuantile(double P)
{
    const long double q = static_cast<long double>(P) - 0.5L;
    if (std::fabs(q) < 0.425L) {
        const long double r = 0.180625L - q * q;
        return static_cast<double>(
            q * (((59.109374720L * r + 159.29113202L) * r + 50.434271938L) * r + 3.3871327179L)
            / (((67.187563600L * r + 78.757757664L) * r + 17.895169469L) * r + 1.0L));
    }
    long double r = q < 0 ? static_cast<long double>(P) : 1.0L - P;
    r = std::sqrt(-std::log(r));
    long double value;
    if (r < 5) {
        r -= 1.6L;
        value = (((0.17023821103L * r + 1.3067284816L) * r + 2.7568153900L) * r + 1.4234372777L)
                / ((0.12021132975L * r + 0.73700164250L) * r + 1.0L);
    } else {
        r -= 5.0L;
        value = (((0.017337203997L * r + 0.42868294337L) * r + 3.0812263860L) * r + 6.6579051150L)
                / ((0.012258202635L * r + 0.24197894225L) * r + 1.0L);
    }
    return static_cast<double>(q < 0 ? -value : value);
}

namespace {

// The approximation to P(X <= k): the normal distribution function of the
// difference of two square roots, each with a correction term.
double approxCdf(long double k, long double n, long double p)
{
    const long double q = 1.0L - p;
    const long double d = (k + 0.5L) - n * p;
    const long double g = d * d / (36.0L * n * p * q);
    const double c1 = static_cast<double>(g * (4 - 10 * p + 7 * p * p) - (8 - 11 * p + 5 * p * p) / 18);
    const double c2 = static_cast<double>(g * (1 - 4 * p + 7 * p * p) - (2 + p + 5 * p * p) / 18);
    // Both radicands are positive for 0 < p < 1 and 0 <= k < n; the guard
    // keeps a caller outside that range from getting NaN.
    const long double r1 = std::max(0.0L, c1 + (k + 1) * q);
    const long double r2 = std::max(0.0L, c2 + (n - k) * p);
    return NormalCdf(static_cast<double>(2 * std::sqrt(r1) - 2 * std::sqrt(r2)));
}

} // namespace

double RangeProbability(double a, double b, double p)
{
    const long double n = SampleSizeReal;
    const long double upper = b == SampleSizeReal ? 1.0L : approxCdf(b, n, p);
    const long double lower = a == 0 ? 0.0L : approxCdf(static_cast<long double>(a) - 1, n, p);
    return static_cast<double>(upper - lower);
}

namespace {

// ln((n - k + 1) / k), the step from the log of P(X = k - 1) to P(X = k)
// apart from ln(p/q).
inline long double logRatio(int n, int k)
{
    return std::log(static_cast<long double>(n - k + 1) / k);
}

// Sums the binomial terms in logarithms into BinCdf. For p > 0.5 the table
// is built from the other colour (p' = 1 - p, X' = n - X) and stored
// mirrored. Terms below e^-14 before the first larger one are dropped, and
// once the sum passes 0.99995 the rest of the table is exactly 1 (or 0
// mirrored), so the table is exact up to a dropped mass below 0.00005.
// ratios, when given, holds logRatio(n, k) at index k for k = 1..n.
// An unmirrored build may stop once entries -1..upTo are in place: they are
// then the same as in a full build, and the entries above are left as they
// were.
void buildTable(int n, double p, bool mirrored, const long double *ratios, int upTo = MaxTableSize)
{
    Q_ASSERT(n >= 1 && n <= MaxTableSize);
    const int last = mirrored ? n : std::min(upTo, n);
    auto step = [&](int k) { return ratios ? ratios[k] : logRatio(n, k); };
    auto store = [&](int k, double s) {
        if (mirrored)
            BinCdf[n - 1 - k] = 1.0 - s;
        else
            BinCdf[k] = s;
    };

    const long double q = 1.0L - p;
    BinCdf[-1] = 0.0;
    const double r = static_cast<double>(std::log(p / q));
    double L = static_cast<double>(n * std::log(q));
    int k = 0;
    if (mirrored)
        BinCdf[n] = 1.0;

    // The largest term is at least 1/(n + 1) > e^-14, so this ends before the mode.
    while (L < -14 && k < n) {
        store(k, 0.0);
        ++k;
        if (k > last)
            return;
        L = static_cast<double>(L + r + step(k));
    }

    double S = static_cast<double>(std::exp(static_cast<long double>(L)));
    while (k < n) {
        store(k, S);
        ++k;
        if (k > last)
            return;
        L = static_cast<double>(L + r + step(k));
        S = static_cast<double>(S + std::exp(static_cast<long double>(L)));
        if (S > 0.99995)
            break;
    }
    store(k, S);
    ++k;

    if (mirrored) {
        for (int j = n - 1 - k; j >= 0; --j)
            BinCdf[j] = 0.0;
    } else if (k <= last) {
        BinCdf.fill(k, last, 1.0);
    }
}

} // namespace

void BuildBinCdf(int n, double &p)
{
    const bool mirrored = p > 0.5;
    if (mirrored)
        p = 1.0 - p; // exact for p in [0.5, 1], and so is the way back
    buildTable(n, p, mirrored, nullptr);
    if (mirrored)
        p = 1.0 - p;
}

void BuildHypothesisCdf(int n)
{
    double p = HypProportion;
    BuildBinCdf(n, p);
}

// ---------------------------------------------------------------------------
// Searches

void MiddleRegion(int &a, int &b, double alpha)
{
    const double h = alpha / 2;
    const long double upperLimit = 1.0L - h;
    const int n = static_cast<int>(std::nearbyint(SampleSizeReal));
    int k = 0;
    while (k < n && !(BinCdf[k] > h))
        ++k;
    a = k;
    if (a >= n) {
        b = a;
        return;
    }
    k = a + 1;
    while (k < n && !(BinCdf[k] > upperLimit))
        ++k;
    b = k;
}

// Every entry below the old a is at most the old h, so at most the new one;
// the old b, when below n, is above the old 1 - h and so above the new one.
void NarrowingMiddleRegions::regionAt(double alpha, int &a, int &b)
{
    const int n = static_cast<int>(std::nearbyint(SampleSizeReal));
    if (!started_ || !(alpha >= alpha_) || a_ < 0 || a_ > n || b_ > n) {
        MiddleRegion(a_, b_, alpha);
    } else {
        const double h = alpha / 2;
        const long double upperLimit = 1.0L - h;
        int k = a_;
        while (k < n && !(BinCdf[k] > h))
            ++k;
        const int oldB = b_;
        a_ = k;
        if (a_ >= n) {
            b_ = a_;
        } else {
            // Up to the old b, when it lies above the new a, the first entry
            // above the new 1 - h; the old b itself is one.
            const int stop = oldB > a_ && oldB < n ? oldB : n;
            k = a_ + 1;
            while (k < stop && !(BinCdf[k] > upperLimit))
                ++k;
            b_ = k;
        }
    }
    started_ = true;
    alpha_ = alpha;
    a = a_;
    b = b_;
}

namespace {

// ln((n - k + 1) / k) for k = 1..n, kept for the last n asked: a confidence
// scan builds up to ten thousand tables for one n.
const long double *ratiosFor(int n)
{
    static int cachedN = 0;
    static std::vector<long double> cached;
    if (cachedN != n) {
        cached.assign(static_cast<std::size_t>(n) + 1, 0.0L);
        for (int k = 1; k <= n; ++k)
            cached[static_cast<std::size_t>(k)] = logRatio(n, k);
        cachedN = n;
    }
    return cached.data();
}

// Is x inside the middle region a..b that MiddleRegion finds in the table
// just built (n = SampleSizeReal)? Only entries 0..x are read: a <= x needs
// an entry above h at or below x, and x <= b needs no entry above 1 - h
// from a + 1 up to x - 1, since b is the first such entry (or n, or a + 1).
bool regionHolds(int x, double alpha)
{
    const double h = alpha / 2;
    const long double upperLimit = 1.0L - h;
    const int n = static_cast<int>(std::nearbyint(SampleSizeReal));
    int a = 0;
    while (a < n && a <= x && !(BinCdf[a] > h))
        ++a;
    if (a >= n || a > x)
        return false;
    for (int k = a + 1; k < x; ++k)
        if (BinCdf[k] > upperLimit)
            return false;
    return true;
}

// Chernoff's bound on the lower tail: P(X <= m) <= exp(-n KL(m/n, p)) for m/n < p.
long double lowerTailBound(int m, int n, long double p)
{
    const long double s = static_cast<long double>(m) / n;
    if (s >= p)
        return 1.0L;
    long double kl = (1 - s) * std::log((1 - s) / (1 - p));
    if (s > 0)
        kl += s * std::log(s / p);
    return std::exp(-n * kl);
}

// Chernoff's bound on the upper tail: P(X >= m) <= exp(-n KL(m/n, p)) for m/n > p.
long double upperTailBound(int m, int n, long double p)
{
    const long double s = static_cast<long double>(m) / n;
    if (s <= p)
        return 1.0L;
    long double kl = s * std::log(s / p);
    if (s < 1)
        kl += (1 - s) * std::log((1 - s) / (1 - p));
    return std::exp(-n * kl);
}

} // namespace

// Below this size a table up to the count costs less than QuickRegions' set-up
// (the search for its first term and the sums): at 5 balls judging every
// share quickly takes twice as long.
constexpr int QuickJudgeSmallestSize = 1000;

// Where the scan may skip a table (h = alpha / 2): the skip is sound while
// the table's error of 0.00005 is small against h / 8 and 1 - h / 8 stays
// above h (about 0.00006 < h < 0.88); these bounds keep a wide margin inside
// that range and hold every level the program offers (h = 0.005 to 0.25).
constexpr double PruneSmallestTail = 0.001;
constexpr double PruneLargestTail = 0.4;
constexpr int PruneBoundDivisor = 8;

// The scan walks the grid of shares from below. Where Chernoff's bounds show
// P(X >= x - 1) <= h/8 or, before the interval starts, P(X <= x) <= h/8
// (h = alpha/2), the table would put the whole middle region below x or
// above it, since it is exact to within 0.00005: those grid points cannot
// start the interval and their tables are not built. Every other grid point
// is judged on its middle region as QuickRegions finds it, or where that
// cannot tell, on the exact table, with the table's log steps computed once
// per n and, below one half, only up to entry x, which is all the judgement
// reads; so the limits are the same as those of a full scan. The last share
// scanned gets its full table.
void ConfidenceLimits(double &lower, double &upper, double level)
{
    const int n = SampleSize;
    const double alpha = 1.0 - level;
    const double h = alpha / 2;
    const bool mayPrune = h >= PruneSmallestTail && h <= PruneLargestTail;

    if (n / 2 < ObservedCount)
        ObservedCount = n - ObservedCount;
    const int x = ObservedCount;

    Proportion = 0.0;
    const double stepSize = ConfidenceStep(ConfDecimals);
    enum class State { Searching, Inside, Done };
    State state = State::Searching;
    // When no grid share has the count in its region, the interval collapses
    // onto its lower end instead of being left undefined.
    lower = 0.0;
    upper = 0.0;
    if (x == 0)
        state = State::Inside;

    const long double *ratios = ratiosFor(n);
    const long double bound = h / PruneBoundDivisor;
    QuickRegions quick;
    const bool quickJudge = n >= QuickJudgeSmallestSize && std::nearbyint(SampleSizeReal) == n;
    bool wholeTable = false;
    do {
        Proportion = Proportion + stepSize;
        const bool skip = state == State::Searching && mayPrune
                          && ((x >= 2 && upperTailBound(x - 1, n, Proportion) <= bound)
                              || lowerTailBound(x, n, Proportion) <= bound);
        bool holds = false;
        wholeTable = false;
        if (!skip) {
            Region region;
            if (quickJudge && quick.regionAt(n, Proportion, level, region)) {
                holds = region.a <= x && x <= region.b;
            } else {
                const bool mirrored = Proportion > 0.5;
                buildTable(n, mirrored ? 1.0 - Proportion : Proportion, mirrored, ratios, x);
                wholeTable = mirrored;
                holds = regionHolds(x, alpha);
            }
        }
        if (holds) {
            if (state == State::Searching) {
                lower = Proportion;
                state = State::Inside;
            }
            if (state == State::Inside)
                upper = Proportion;
        } else if (state == State::Inside) {
            state = State::Done;
        }
    } while (state != State::Done && static_cast<long double>(Proportion) + stepSize < 1.0L);

    if (!wholeTable)
        buildTable(n, Proportion > 0.5 ? 1.0 - Proportion : Proportion, Proportion > 0.5, ratios);

    if (state == State::Searching)
        upper = lower;
    if (ObservedCountOrig != ObservedCount) {
        const double reflectedLower = 1.0 - upper;
        upper = 1.0 - lower;
        lower = reflectedLower;
    }
}

namespace {

Region regionAt(int n, double level)
{
    SampleSizeReal = n;
    BuildBinCdf(n, Proportion);
    Region region;
    MiddleRegion(region.a, region.b, 1.0 - level);
    return region;
}

// b/n - a/n, each share rounded to double as it is stored.
long double widthOf(Region region, int n)
{
    return static_cast<long double>(StoredShare(region.b, n)) - StoredShare(region.a, n);
}

} // namespace

// A local search from the normal estimate n = (2 z sqrt(p q) / w)^2: up while
// the region is too wide, down while it fits, then one step back up. The
// width is not monotone in n, so this finds the lower end of the run of
// fitting sizes that holds the first fitting size at or above the estimate.
int SampleSizeForWidth()
{
    const long double p = BoxProportion;
    const double level = MiddleChance;
    const double w = MiddleWidth;

    const long double z = NormalQuantile(level / 2 + 0.5);
    const double e = static_cast<double>(std::sqrt((1 - p) * p) * z * 2 / w);
    const long double estimate = std::nearbyint(static_cast<long double>(e) * e);
    if (!(estimate <= MaxTableSize)) { // also catches NaN
        InputCancelled = true;
        SampleSizeReal = estimate;
        return estimate >= std::numeric_limits<int>::max() || !(estimate >= 0)
                   ? std::numeric_limits<int>::max()
                   : static_cast<int>(estimate);
    }
    int n = std::max(1, static_cast<int>(estimate));

    // The sizes are judged on their regions alone; the size found gets its
    // full table at the end, as the last one built.
    QuickRegions quick;
    auto judge = [&](int size) {
        Region region;
        if (!quick.regionAt(size, Proportion, level, region))
            region = regionAt(size, level);
        SampleSizeReal = size;
        return region;
    };
    auto finish = [&](int size) {
        const Region region = regionAt(size, level);
        MiddleLowShare = StoredShare(region.a, size);
        MiddleHighShare = StoredShare(region.b, size);
    };

    Region region = judge(n);
    MiddleLowShare = StoredShare(region.a, n);
    MiddleHighShare = StoredShare(region.b, n);
    while (static_cast<long double>(MiddleHighShare) - MiddleLowShare > w) {
        if (n == MaxTableSize) {
            finish(n);
            InputCancelled = true;
            return n + 1;
        }
        ++n;
        region = judge(n);
        MiddleLowShare = StoredShare(region.a, n);
        MiddleHighShare = StoredShare(region.b, n);
    }
    // No table exists below one ball: when every size down to 1 fits (a share
    // so close to 1 that all balls drawn are red), the run starts at 1.
    while (n > 1 && widthOf(region, n) <= w) {
        --n;
        region = judge(n);
    }
    if (widthOf(region, n) > w)
        ++n;

    finish(n);
    LowText = formatFixed(MiddleLowShare, 6, 3);
    HighText = formatFixed(MiddleHighShare, 5, 3);
    return n;
}

namespace {

double startCount(double chance)
{
    const long double n = SampleSizeReal;
    const long double p = Proportion;
    const long double z = NormalQuantile(chance);
    return static_cast<double>(std::trunc(std::sqrt(n * p * (1 - p)) * z + n * p));
}

// The smallest count c in 0..n with P(X <= c) >= chance under the
// approximation, found by walking from the normal estimate: up while the
// chance is not reached, down while the count below still reaches it (so a
// count whose chance equals the target exactly counts as reaching it). Each
// walk stays inside 0..n, so it takes at most n + 1 steps.
double smallestCountReaching(double chance)
{
    const double n = SampleSizeReal;
    auto reaches = [&](double c) { return RangeProbability(0, c, Proportion) >= chance; };
    double c = startCount(chance);
    if (!(c >= 0)) // also a start that is not a number
        c = 0;
    if (c > n)
        c = n;
    if (!reaches(c)) {
        while (c < n && !reaches(c))
            c += 1;
    } else {
        while (c > 0 && reaches(c - 1))
            c -= 1;
    }
    return c;
}

} // namespace

double LowerCountForChance(double chance)
{
    return smallestCountReaching(chance);
}

double UpperCountForChance(double chance)
{
    return smallestCountReaching(chance);
}

// ---------------------------------------------------------------------------
// Text helpers

QString TrimLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return text.mid(i);
}

int IntMax(int a, int b)
{
    return a > b ? a : b;
}

int IntMin(int a, int b)
{
    return a < b ? a : b;
}

} // namespace Erkl
