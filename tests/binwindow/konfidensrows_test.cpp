// The Konfidens table over many sample sizes and counts: every printed row
// holds the observed share, lies within one printed step of the
// Clopper-Pearson limits, the levels nest and mirrored counts mirror.
#include "bintexts.h"

#include "erkl.h"
#include "qstringprint.h"
#include "textnum.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

using namespace Erkl;

namespace {

// The regularised incomplete beta function I_x(a, b) by its continued
// fraction (modified Lentz), in long double.
long double incompleteBeta(long double x, long double a, long double b)
{
    if (x <= 0)
        return 0;
    if (x >= 1)
        return 1;
    if (x > (a + 1) / (a + b + 2))
        return 1 - incompleteBeta(1 - x, b, a);
    const long double front =
        std::exp(std::lgamma(a + b) - std::lgamma(a) - std::lgamma(b) + a * std::log(x) + b * std::log1p(-x)) / a;
    const long double tiny = 1e-300L;
    long double f = 1;
    long double c = 1;
    long double d = 0;
    for (int i = 0; i <= 100000; ++i) {
        const int m = i / 2;
        long double numerator = 1;
        if (i > 0) {
            numerator = i % 2 == 0 ? m * (b - m) * x / ((a + 2 * m - 1) * (a + 2 * m))
                                   : -((a + m) * (a + b + m) * x) / ((a + 2 * m) * (a + 2 * m + 1));
        }
        d = 1 + numerator * d;
        if (std::fabs(d) < tiny)
            d = tiny;
        d = 1 / d;
        c = 1 + numerator / c;
        if (std::fabs(c) < tiny)
            c = tiny;
        const long double cd = c * d;
        f *= cd;
        if (std::fabs(1 - cd) < 1e-16L)
            break;
    }
    return front * (f - 1);
}

// P(X >= k) for X binomial(n, p), 1 <= k <= n.
long double atLeast(int n, int k, long double p)
{
    return incompleteBeta(p, k, n - k + 1);
}

// The share where the increasing function of p crosses target, by halving.
template <typename F>
long double crossing(F f, long double target)
{
    long double lo = 0;
    long double hi = 1;
    for (int i = 0; i < 200; ++i) {
        const long double mid = (lo + hi) / 2;
        (f(mid) < target ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// Clopper-Pearson limits with alpha / 2 on each side.
struct Limits {
    long double low;
    long double high;
};

Limits clopperPearson(int n, int x, double level)
{
    const long double h = (1.0L - level) / 2;
    Limits limits{0, 1};
    if (x > 0)
        limits.low = crossing([&](long double p) { return atLeast(n, x, p); }, h);
    if (x < n)
        limits.high = crossing([&](long double p) { return atLeast(n, x + 1, p); }, 1 - h);
    return limits;
}

// A printed limit as a whole number of steps of its decimals.
long long steps(const QString &printed)
{
    QString digits = printed.trimmed();
    digits.remove(u'.');
    return digits.toLongLong();
}

int decimalsOf(const QString &printed)
{
    return static_cast<int>(printed.size() - printed.indexOf(u'.') - 1);
}

long long power10(int decimals)
{
    return decimals == 3 ? 1000 : 10000;
}

// One printed row: both limits have the row's decimals; a row printed before
// the table switched to 4 decimals keeps 3.
struct Row {
    int decimals = 3;
    long long low = 0;  // printed limits in steps of 10^-decimals
    long long high = 0;
};

struct Table {
    int decimals = 3;
    std::array<Row, 5> rows{};
    std::array<Interval, 5> limits{};
};

Table runTable(int n, int x)
{
    SampleSize = n;
    ObservedCount = x;
    ObservedPercentText.clear();
    const QStringList lines = Unit2::KonfidensTable();
    Table table;
    table.decimals = ConfDecimals;
    table.limits = ConfRows;
    for (int i = 0; i < 5; ++i) {
        const QString line = lines[6 + i];
        const qsizetype separator = line.indexOf(QStringLiteral(" .. "));
        const QString low = line.mid(10, separator - 10);
        const QString high = line.mid(separator + 4);
        table.rows[i] = {decimalsOf(high), steps(low), steps(high)};
        EXPECT_EQ(decimalsOf(low), decimalsOf(high)) << line.toStdString();
    }
    return table;
}

void checkTable(int n, int x, const Table &table)
{
    SCOPED_TRACE(::testing::Message() << "n = " << n << ", x = " << x);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(::testing::Message() << "level " << ConfLevels[i]);
        const Row &row = table.rows[i];
        const long long scale = power10(row.decimals);
        const long double step = 1.0L / scale;
        // The printed interval holds x / n: low / scale <= x / n <= high / scale.
        EXPECT_LE(row.low * n, x * scale);
        EXPECT_GE(row.high * n, x * scale);

        // Within one printed step of Clopper-Pearson. A middle region always
        // holds at least two counts, so near p = 0 the region 0..1 holds a
        // count of 1 and its lower limit reaches down to 0: that limit only
        // never lies above Clopper-Pearson by more than a step (mirrored for
        // n - 1).
        const Limits cp = clopperPearson(n, x, ConfLevels[i]);
        const long double low = static_cast<long double>(row.low) / scale;
        const long double high = static_cast<long double>(row.high) / scale;
        const long double slack = step + 1e-12L;
        EXPECT_LE(low, cp.low + slack) << "Clopper-Pearson low " << static_cast<double>(cp.low);
        EXPECT_GE(high, cp.high - slack) << "Clopper-Pearson high " << static_cast<double>(cp.high);
        if (x != 1) {
            EXPECT_GE(low, cp.low - slack) << "Clopper-Pearson low " << static_cast<double>(cp.low);
        }
        if (x != n - 1) {
            EXPECT_LE(high, cp.high + slack) << "Clopper-Pearson high " << static_cast<double>(cp.high);
        }

        // The levels nest.
        if (i > 0) {
            EXPECT_LE(table.limits[i].Low, table.limits[i - 1].Low);
            EXPECT_GE(table.limits[i].High, table.limits[i - 1].High);
        }
    }
}

} // namespace

TEST(KonfidensRows, EveryRowHoldsTheObservedShareAndFollowsClopperPearson)
{
    for (int n : {5, 6, 7, 9, 12, 20, 33, 50, 99, 200, 501, 1005, 2000, 4999, 20000}) {
        std::map<int, Table> tables;
        for (int x : {0, 1, 2, 3, n / 7 + 1, n / 2}) {
            for (int count : {x, n - x}) {
                if (!tables.count(count)) {
                    tables[count] = runTable(n, count);
                    checkTable(n, count, tables[count]);
                }
            }
        }
        // The mirrored count gives the mirrored table, digit for digit.
        for (const auto &[x, table] : tables) {
            const Table &mirrored = tables.at(n - x);
            EXPECT_EQ(mirrored.decimals, table.decimals) << "n = " << n << ", x = " << x;
            for (int i = 0; i < 5; ++i) {
                const long long scale = power10(table.rows[i].decimals);
                EXPECT_EQ(mirrored.rows[i].decimals, table.rows[i].decimals) << "n = " << n << ", x = " << x;
                EXPECT_EQ(mirrored.rows[i].low, scale - table.rows[i].high) << "n = " << n << ", x = " << x;
                EXPECT_EQ(mirrored.rows[i].high, scale - table.rows[i].low) << "n = " << n << ", x = " << x;
            }
        }
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(KonfidensRows, OneBallAmongManyIsNeverLeftOut)
{
    // x / n lies below the first share of the coarse grid (n = 1005) or of
    // both grids (n = 20000).
    struct Case {
        int n;
        const char *firstRow;
    };
    for (const Case c : {Case{1005, "       50%         0.0000 .. 0.0026"},
                         Case{20000, "       50%         0.0000 .. 0.0001"}}) {
        SampleSize = c.n;
        ObservedCount = 1;
        ObservedPercentText.clear();
        const QStringList lines = Unit2::KonfidensTable();
        EXPECT_EQ(ConfDecimals, 4);
        EXPECT_EQ(lines[6], QString::fromUtf8(c.firstRow));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(ConfRows[i].Low, 0.0) << "n = " << c.n << ", row " << i;
    }
}
