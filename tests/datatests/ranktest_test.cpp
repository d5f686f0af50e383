// The rank test of the difference tests: the exact distribution of U against
// one counted independently here, the normal approximation against the
// normal distribution function, the mid-rank sums against ranks handed out
// the plain way, and the reading, verdicts and reports of both tests.
#include "tst_erkl.h"

#include "qstringprint.h"

#include "nearly.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <random>
#include <vector>


namespace {

using namespace Tst_erkl;

// The number of arrangements of n1 and n2 distinct observations with
// U = u, by the classic recursion on the largest observation: from sample 1
// it lies above all n2 others, from sample 2 above none.
class MannWhitneyCounts {
public:
    // Lays the table out as one flat vector indexed (n1 * n2s_ + n2) * us_ + u. Every (n1, n2)
    // pair gets a slice of us_ entries sized for the largest product, so smaller pairs leave their
    // upper entries at the zero the vector starts with.
    MannWhitneyCounts(int maxN1, int maxN2)
        : n2s_(maxN2 + 1)
        , us_(maxN1 * maxN2 + 1)
        , table_(static_cast<std::size_t>((maxN1 + 1) * n2s_ * us_), 0)
    {
        // The loops run n1 and n2 upwards, so both entries the recursion reads, at (n1 - 1, n2)
        // and (n1, n2 - 1), are filled before (n1, n2).
        for (int n1 = 0; n1 <= maxN1; ++n1)
            for (int n2 = 0; n2 <= maxN2; ++n2)
                for (int u = 0; u <= n1 * n2; ++u) {
                    std::uint64_t count = 0;
                    // With an empty sample there is exactly one arrangement, and it has no pairs,
                    // so U is 0.
                    if (n1 == 0 || n2 == 0)
                        count = u == 0 ? 1 : 0;
                    else
                        count = (u >= n2 ? at(n1 - 1, n2, u - n2) : 0) + at(n1, n2 - 1, u);
                    at(n1, n2, u) = count;
                }
    }
    // P(U <= u) in percent.
    double lowerTailPercent(int n1, int n2, int u)
    {
        // For 20/30 the total is C(50, 20), about 4.7e13. A long double holds that sum exactly.
        long double below = 0;
        long double all = 0;
        for (int v = 0; v <= n1 * n2; ++v) {
            all += at(n1, n2, v);
            if (v <= u)
                below += at(n1, n2, v);
        }
        return static_cast<double>(below / all * 100);
    }

private:
    // There is no bounds check: n1, n2 and u must lie within the sizes given to the constructor.
    // The reference it returns serves both for filling and for reading.
    std::uint64_t &at(int n1, int n2, int u) { return table_[static_cast<std::size_t>((n1 * n2s_ + n2) * us_ + u)]; }
    // The number of n2 slots per n1, that is maxN2 + 1.
    int n2s_;
    // The number of u slots per (n1, n2), that is maxN1 * maxN2 + 1.
    int us_;
    std::vector<std::uint64_t> table_;
};

// The standard normal distribution function. Writing it through erfc of -z keeps small lower-tail
// values accurate, where 1 - erfc would lose them.
double Phi(double z)
{
    return 0.5 * std::erfc(-z / std::sqrt(2.0));
}

// The normal approximation of P(U <= u) in percent, with the continuity
// correction.
double NormalPercent(double n1, double n2, double u)
{
    // The mean is n1 n2 / 2 and the variance is n1 n2 (n1 + n2 + 1) / 12. Example 21/21, u = 0:
    // the mean is 220.5 and the sd is sqrt(1580.25) = 39.75, so z = -220 / 39.75 = -5.53.
    return 100 * Phi((u - n1 * n2 / 2 + 0.5) / std::sqrt(n1 * n2 * (n1 + n2 + 1) / 12));
}

// The rank test reads its sizes and rank sum from the shared globals, so these must be set before
// RankTestPValue runs. Each call overwrites whatever an earlier test left there.
double PValueFor(int n1, int n2, double rankSum)
{
    N1 = n1;
    N2 = n2;
    RankSum1 = rankSum;
    RankTestPValue();
    return static_cast<double>(PValuePercent);
}

double RankSumOfU(int n1, double u)
{
    // n1 (n1 + 1) / 2 is the least rank sum sample 1 can have, and it is where U = 0. Example: n1
    // = 3 and U = 2 give 8.
    return u + n1 * (n1 + 1) / 2.0;
}

TEST(RankTestPValue, ExactPathMatchesTheCountedDistributionForEveryUBelow150)
{
    // Tables up to 20/30 cover every size pair the loops below ask for.
    MannWhitneyCounts counts(20, 30);
    const int sizes1[] = {1, 2, 3, 4, 7, 12, 20};
    for (int n1 : sizes1)
        for (int n2 : {n1, n1 + 3, 30}) {
            // Every smaller U up to half of N1 N2, below 150.
            const int top = std::min(149, n1 * n2 / 2);
            for (int u = 0; u <= top; ++u) {
                // One counted value serves both checks, since U and its mirror n1 n2 - U must
                // share a p-value.
                const double expected = counts.lowerTailPercent(n1, n2, u);
                EXPECT_TRUE(Nearly(PValueFor(n1, n2, RankSumOfU(n1, u)), expected, 1e-11, 1e-12))
                    << n1 << "/" << n2 << " U " << u;
                // The mirrored U1 gives the same p-value.
                EXPECT_TRUE(Nearly(PValueFor(n1, n2, RankSumOfU(n1, n1 * n2 - u)), expected, 1e-11, 1e-12))
                    << n1 << "/" << n2 << " U1 " << n1 * n2 - u;
            }
        }
}

TEST(RankTestPValue, SpecialCases)
{
    // Sized for 15/30, so the table reaches U = 150, just past where the exact path ends.
    MannWhitneyCounts counts(15, 30);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char *what;
        int n1;
        int n2;
        double rankSum;
        double expected; // percent; NaN: no p-value
    };
    // The 3/4 numbers follow from the cumulative counts 1, 2, 4, 7, ..., 20 out of 35. U = 2.5
    // lies halfway between 4 and 7, and U = 6 gives 20 / 35. Rank sums run from 6 to 18, so 5 and
    // 19 have no p-value. Rank sum 2147483648 with n1 = 1 is U = n2, whose mirror is U = 0, giving
    // 1 / (n2 + 1). The all-tied rank sum n1 times the mid-rank (2n + 1) / 2 is U = n1 n2 / 2,
    // which gives 50.
    const Case cases[] = {
        {"one against one", 1, 1, 1, 50},
        {"3/4, all of sample 1 below", 3, 4, 6, 100.0 / 35},
        {"3/4, U = 2", 3, 4, 8, 400.0 / 35},
        {"3/4, U = 2.5 interpolates", 3, 4, 8.5, (4 + (7 - 4) * 0.5) / 35 * 100},
        {"3/4, U1 = 10 is mirrored", 3, 4, 16, 400.0 / 35},
        {"3/4, U = 6 = N1 N2 / 2", 3, 4, 12, 20.0 / 35 * 100},
        {"no observations in sample 1", 0, 5, 0, 100},
        {"no observations at all", 0, 0, 0, 100},
        {"21 observations: normal", 21, 21, RankSumOfU(21, 0), NormalPercent(21, 21, 0)},
        {"21 observations, U = 100", 21, 30, RankSumOfU(21, 100), NormalPercent(21, 30, 100)},
        {"U = 149: exact", 15, 30, RankSumOfU(15, 149), counts.lowerTailPercent(15, 30, 149)},
        {"U = 149.5: exact", 15, 30, RankSumOfU(15, 149.5),
         (counts.lowerTailPercent(15, 30, 149) + counts.lowerTailPercent(15, 30, 150)) / 2},
        {"U = 150: normal", 15, 30, RankSumOfU(15, 150), NormalPercent(15, 30, 150)},
        {"one against two billion", 1, 2147483647, 2147483648.0, 100 / 2147483648.0},
        {"two billion each, all tied", 2147483647, 2147483647, 2147483647.0 * 2147483647.5, 50.0},
        {"rank sum below the least", 3, 4, 5, nan},
        {"rank sum above the largest", 3, 4, 19, nan},
        {"negative size", -1, 4, 0, nan},
    };
    for (const Case &c : cases) {
        const double p = PValueFor(c.n1, c.n2, c.rankSum);
        // NaN never compares equal, so NaN cases are checked by isnan alone.
        if (std::isnan(c.expected))
            EXPECT_TRUE(std::isnan(p)) << c.what << ": " << p;
        else
            EXPECT_TRUE(Nearly(p, c.expected, 1.5e-5, 1e-9)) << c.what;
    }
}

TEST(RankNormalCdf, FollowsTheNormalDistributionFunction)
{
    // The points include both saturation edges, plus 1.2816 and 1.96, where the function is near
    // 90 and 97.5 percent.
    for (double z : {-8.0, -6.0, -3.2, -1.96, -0.5, -0.01, 0.0, 0.01, 0.5, 1.2816, 1.96, 3.2, 5.99})
        EXPECT_TRUE(Nearly(RankNormalCdf(z), Phi(z), 1.5e-7)) << z;
    // At 0 the result must be exactly one half. From 6 upwards it must be exactly 1, and at -6
    // exactly 0, not merely close.
    EXPECT_EQ(RankNormalCdf(0), 0.5);
    EXPECT_EQ(RankNormalCdf(6), 1.0);
    EXPECT_EQ(RankNormalCdf(40), 1.0);
    EXPECT_EQ(RankNormalCdf(-6), 0.0);
    // The function must be symmetric about zero to within a few ulps.
    for (double z : {0.3, 1.1, 2.5})
        EXPECT_DOUBLE_EQ(RankNormalCdf(-z), 1 - RankNormalCdf(z)) << z;
}

TEST(CountRankArrangements, CountsArrangementsUpToU)
{
    // The sample-2 size comes from the global N2, and the second argument is the sample-1 size.
    N2 = 4;
    // These are the running totals of the 3/4 arrangements by U, so each value counts the
    // arrangements with U at most u.
    const double expected[] = {1, 2, 4, 7, 11, 15, 20};
    for (int u = 0; u <= 6; ++u)
        EXPECT_EQ(CountRankArrangements(u, 3), expected[u]) << u;
    // An empty sample 2 leaves a single arrangement for any u.
    N2 = 0;
    EXPECT_EQ(CountRankArrangements(150, 20), 1.0);
    // Parts larger than u add nothing: a huge sample 2 counts as one of u.
    N2 = 2147483647;
    const double huge = CountRankArrangements(149, 20);
    N2 = 149;
    EXPECT_EQ(huge, CountRankArrangements(149, 20));
    // A u of 201, a sample size of 21 and a negative u all lie outside the range the counting
    // accepts.
    EXPECT_TRUE(std::isnan(CountRankArrangements(201, 3)));
    EXPECT_TRUE(std::isnan(CountRankArrangements(5, 21)));
    EXPECT_TRUE(std::isnan(CountRankArrangements(-1, 3)));
}

TEST(BinomialCoefficient, BuildsUpStepByStep)
{
    struct Case {
        long long n;
        long long k;
        double expected;
    };
    // C(40, 20) is above 2^32 yet must come out as an exact double. k above n or below 0 gives 0.
    // An n of 2^31 needs the long long arguments.
    const Case cases[] = {{7, 3, 35},         {2, 1, 2},         {5, 0, 1}, {0, 0, 1},
                          {40, 20, 137846528820.0}, {5, 6, 0}, {5, -1, 0}, {2147483648LL, 1, 2147483648.0}};
    for (const Case &c : cases)
        EXPECT_EQ(BinomialCoefficient(c.n, c.k), c.expected) << c.n << " " << c.k;
}

TEST(SortSampleBuffer, SortsOnlyItsRange)
{
    // The fixed seed makes the data repeatable. Values from -5 to 5 in a buffer this long give
    // many ties.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> value(-5, 5);
    for (double &x : SortBuffer)
        x = value(random);
    const SampleValues before = SortBuffer;
    // The bounds are inclusive and 1-based: the call covers elements 1 to 60, and index 0 must
    // stay untouched.
    SortSampleBuffer(1, 60);
    EXPECT_TRUE(std::is_sorted(SortBuffer.begin() + 1, SortBuffer.begin() + 61));
    EXPECT_TRUE(std::is_permutation(SortBuffer.begin() + 1, SortBuffer.begin() + 61, before.begin() + 1));
    EXPECT_EQ(SortBuffer[0], before[0]);
    EXPECT_TRUE(std::equal(SortBuffer.begin() + 61, SortBuffer.end(), before.begin() + 61));
    const SampleValues sorted = SortBuffer;
    // On a buffer that is already sorted, a one-element range and a reversed range must leave
    // every element where it is.
    SortSampleBuffer(5, 5);
    SortSampleBuffer(9, 3);
    EXPECT_EQ(SortBuffer, sorted);
}

// The rank sum of the first n1 of the pooled values, ranked the plain way:
// sort, then give every run of equal values the mean of its ranks.
double PlainMidRankSum(const std::vector<double> &values, std::size_t n1)
{
    // Each value carries a flag saying whether it came from the first n1. Sorting the pairs puts
    // equal values into one run, whatever their flags.
    std::vector<std::pair<double, bool>> pooled;
    for (std::size_t i = 0; i < values.size(); ++i)
        pooled.emplace_back(values[i], i < n1);
    std::sort(pooled.begin(), pooled.end());
    double sum = 0;
    for (std::size_t start = 0; start < pooled.size();) {
        std::size_t end = start;
        while (end < pooled.size() && pooled[end].first == pooled[start].first)
            ++end;
        // The run covers the 1-based ranks start + 1 to end. Example: start = 2 and end = 5 cover
        // ranks 3, 4 and 5, so each value gets 4.
        const double midRank = (static_cast<double>(start + 1) + static_cast<double>(end)) / 2;
        for (std::size_t i = start; i < end; ++i)
            if (pooled[i].second)
                sum += midRank;
        start = end;
    }
    return sum;
}

TEST(RankSumIndividual, GivesTheMidRankSumOnDataWithManyTies)
{
    std::mt19937 random(12);
    std::uniform_int_distribution<int> size(1, MaxValues);
    std::uniform_int_distribution<int> halfSteps(-6, 6);
    for (int trial = 0; trial < 300; ++trial) {
        const int a = size(random);
        const int b = size(random);
        // Sample 1 is always the smaller sample here, and both samples are sorted before the call.
        N1 = std::min(a, b);
        N2 = std::max(a, b);
        std::vector<double> values;
        for (int i = 0; i < N1 + N2; ++i)
            values.push_back(halfSteps(random) / 2.0);
        // The samples are 1-based, so element 0 stays zero and the data start at begin() + 1.
        SampleValues x{};
        SampleValues y{};
        std::copy(values.begin(), values.begin() + N1, x.begin() + 1);
        std::copy(values.begin() + N1, values.end(), y.begin() + 1);
        std::sort(x.begin() + 1, x.begin() + 1 + N1);
        std::sort(y.begin() + 1, y.begin() + 1 + N2);
        EXPECT_EQ(RankSumIndividual(x, y), PlainMidRankSum(values, static_cast<std::size_t>(N1)))
            << "trial " << trial;
    }
}

TEST(RankSumGrouped, GivesTheMidRankSumOfTheExpandedData)
{
    std::mt19937 random(5);
    std::uniform_int_distribution<int> groupsOf(1, MaxRankGroups);
    std::uniform_int_distribution<int> count(0, 6);
    for (int trial = 0; trial < 300; ++trial) {
        // The first ten trials use a single group, where every observation is tied.
        const int groups = trial < 10 ? 1 : groupsOf(random);
        // Sample 1 alternates between rows 1 and 2 of the counts, and other is the remaining row.
        Sample1Row = trial % 2 + 1;
        const int other = 3 - Sample1Row;
        // Every observation of a group takes the group's number as its value.
        std::vector<double> sample1;
        std::vector<double> sample2;
        for (int g = 1; g <= groups; ++g) {
            // Counts may be zero, so a group can be empty in either sample or in both.
            GroupCounts[1][g] = count(random);
            GroupCounts[2][g] = count(random);
            for (int i = 0; i < GroupCounts[Sample1Row][g]; ++i)
                sample1.push_back(g);
            for (int i = 0; i < GroupCounts[other][g]; ++i)
                sample2.push_back(g);
        }
        std::vector<double> values = sample1;
        // The group number stands in as the value, so the plain ranking puts groups in ascending
        // order with each group one tied run.
        values.insert(values.end(), sample2.begin(), sample2.end());
        EXPECT_EQ(RankSumGrouped(groups), PlainMidRankSum(values, sample1.size())) << "trial " << trial;
    }
}

TEST(DifferenceTests, CountsOfValuesAreOneToHundred)
{
    struct Case {
        const char *text;
        bool ok;
        bool aboveMax;
    };
    const Case cases[] = {{"1", true, false},   {"100", true, false},        {"101", false, true},
                          {"150", false, true}, {"99999999999", false, true}, {"0", false, false},
                          {"", false, false},   {"-5", false, false}};
    for (const Case &c : cases) {
        // aboveMax is set only for counts too large: for 101 and for a number too long for an int,
        // but not for 0, empty text or a negative.
        const CountCheck check = CheckCount(ValueCountRule(), QString::fromLatin1(c.text));
        EXPECT_EQ(check.ok, c.ok) << c.text;
        EXPECT_EQ(check.aboveMax, c.aboveMax) << c.text;
    }
    EXPECT_EQ(ValueCountRule().message, QStringLiteral(" Højst 100 tal "));
}

TEST(DifferenceTests, IndividualDataAreReadOrRefusedAWithBeforeB)
{
    // 10^400 lies beyond the range of a double, so the cell cannot be read.
    const QString huge = QStringLiteral("1") + QString(400, u'0'); // beyond a double
    struct Case {
        int countA;
        QStringList cellsA;
        int countB;
        QStringList cellsB;
        QString message;
        IndividualRefusal::Field field;
    };
    using F = IndividualRefusal::Field;
    const Case cases[] = {
        {3, {"1", "2", "3"}, 4, {"4", "5", "6", "7"}, {}, F::None},
        {0, {}, 0, {}, "Indtast antal data i A ", F::CountA},
        {3, {"1", "", "3"}, 0, {}, "Der mangler data i A-sættet ", F::None},
        {3, {"1", "2", "3"}, 0, {"4"}, "Indtast antal data i B ", F::CountB},
        {3, {"1", "2", "3"}, 2, {"4", "-"}, "Der mangler data i B-sættet ", F::None},
        {150, {"1", "2", "3"}, 2, {"4", "5"}, "Der mangler data i A-sættet ", F::None},
        {2, {"1", huge}, 2, {"4", "5"}, "Der mangler data i A-sættet ", F::None},
        {2, {"1", "2"}, 2, {"4", "1e400"}, "Der mangler data i B-sættet ", F::None},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        // -1 marks sizes the reading has not set, so a refusal can be seen to leave them alone.
        N1 = N2 = -1;
        CountA = c.countA;
        CountB = c.countB;
        // A bad count refuses with its field named. A missing or unreadable cell refuses with no
        // field. A is checked before B, so B is reported only once A has passed.
        const IndividualRefusal refusal = ReadIndividualData(c.cellsA, c.cellsB);
        EXPECT_EQ(refusal.message, c.message);
        EXPECT_EQ(refusal.field, c.field);
        if (c.message.isEmpty()) {
            EXPECT_EQ(N1, 3);
            EXPECT_EQ(N2, 4);
        } else {
            EXPECT_EQ(N1, -1); // the samples stay as they were
        }
    }
}

TEST(DifferenceTests, IndividualVerdictsNameTheSetWithHigherRanks)
{
    const QString none = QStringLiteral("Ingen signifikant afvigelse mellem de to datasæt A og B: p>10%");
    struct Case {
        QStringList a;
        QStringList b;
        double rankSum;
        QString verdict;
    };
    // Rank sums: A = {7, 6, 5} is sample 1 with ranks 5, 6, 7, giving 18. That is U = 12 = n1 n2,
    // whose mirror is U = 0, so p = 1/35 = 2.86%. In the last case the order is -1e300, -3, 2.5,
    // 2.5, 4, 1e300. A takes 1 + 3.5 + 6 = 10.5.
    const Case cases[] = {
        {{"1", "2", "3"}, {"4", "5", "6", "7"}, 6, "B har signifikant højere range end A: p= 2.86%"},
        {{"4", "5", "6", "7"}, {"1", "2", "3"}, 6, "A har signifikant højere range end B: p= 2.86%"},
        {{"7", "6", "5"}, {"1", "2", "3", "4"}, 18, "A har signifikant højere range end B: p= 2.86%"},
        {{"5", "5"}, {"5", "5", "5"}, 6, none},
        {{"-1e300", "2.5", "1e300"}, {"2.5", "-3", "4"}, 10.5, none}, // equal counts: A is sample 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u' ').toStdString());
        CountA = static_cast<int>(c.a.size());
        CountB = static_cast<int>(c.b.size());
        // The grids are read before the test is computed, since ComputeIndividualTest works on the
        // samples the reading sets.
        ASSERT_TRUE(ReadIndividualData(c.a, c.b).message.isEmpty());
        ComputeIndividualTest();
        // The smaller set becomes sample 1, and a tie in size goes to A.
        EXPECT_EQ(AIsSample1, CountA <= CountB);
        EXPECT_EQ(RankSum1, c.rankSum);
        ASSERT_GE(TestResultLines.size(), 4);
        EXPECT_EQ(TestResultLines.mid(0, 3), (QStringList{" ", "Testresultat:", " "}));
        EXPECT_EQ(TestResultLines[3], c.verdict);
    }
}

TEST(DifferenceTests, GroupedCountsAreRefusedWhenATotalDoesNotFit32Bits)
{
    const QString none = QStringLiteral("Ingen signifikant forskel mellem A og B: p>10%");
    const QString refused = QStringLiteral("  Fejl i data  ");
    struct Case {
        QStringList a;
        QStringList b;
        QString result; // the verdict, or the message
    };
    // A total of 2147483647 still fits 32 bits and is tested. Any cell or any per-set sum of 2^31
    // or more is refused, as are an unreadable cell, an empty cell and no groups at all.
    const Case cases[] = {
        {{"2147483647"}, {"1"}, none}, // one group: all tied
        {{"2147483647", "0"}, {"0", "1"}, "B har signifikant højere range end A: p= 0.00%"},
        {{"2147483647", "0"}, {"0", "2147483647"}, "B har signifikant højere range end A: p= 0.00%"},
        {{"2147483648"}, {"1"}, refused},
        {{"1"}, {"2147483648"}, refused},
        {{"2147483647", "1"}, {"0", "0"}, refused},
        {{"1" + QString(400, u'0')}, {"1"}, refused},
        {{"3", ""}, {"0", "3"}, refused},
        {{}, {}, refused},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.a.join(u' ').toStdString() + " / " + c.b.join(u' ').toStdString());
        // The order is set and the result lines cleared on every pass, so a refusal's empty output
        // cannot be hidden by lines left over from an earlier case.
        AscendingOrder = true;
        TestResultLines.clear();
        const QString message = ComputeGroupedTest(c.a, c.b);
        if (c.result == refused) {
            EXPECT_EQ(message, refused);
            EXPECT_TRUE(TestResultLines.isEmpty());
        } else {
            EXPECT_TRUE(message.isEmpty());
            ASSERT_GE(TestResultLines.size(), 4);
            EXPECT_EQ(TestResultLines[3], c.result);
        }
    }
}

TEST(DifferenceTests, ReportsListTheValuesTenToALine)
{
    QStringList a;
    for (int i = 1; i <= 25; ++i)
        a.append(QString::number(i));
    const QStringList result{" ", "Testresultat:", " ", "x"};
    const QStringList individual = IndividualTestReport(QStringLiteral("Hold 2"), a, {"2.5", "12345678"}, result);
    // Each value takes a right-aligned field of seven characters after the three-character "A :",
    // and continuation lines indent by three spaces. "12345678" is longer than its field and is
    // written unpadded, which joins it to "2.5".
    EXPECT_EQ(individual, (QStringList{"Forskelstest: (Enkeltdata) ", " ", "Hold 2", " ", " ",
                                       "A :      1      2      3      4      5      6      7      8      9     10",
                                       "        11     12     13     14     15     16     17     18     19     20",
                                       "        21     22     23     24     25", " ", "B :    2.512345678", " ",
                                       " "}
                           + result));
    // A blank heading adds no heading lines. false selects falling rank order, and the header
    // counts the groups, here 2.
    const QStringList grouped = GroupedTestReport(QStringLiteral(" "), false, {"3", "0"}, {"0", "3"}, result);
    EXPECT_EQ(grouped, (QStringList{"Forskelstest: (Gruppedata, faldende rangorden)",
                                    "              Antal forskellige talværdier: 2", " ", " ",
                                    "A :      3      0", " ", "B :      0      3", " ", " "}
                        + result));
    EXPECT_EQ(GroupedTestReport(QString(), true, {"1"}, {"2"}, {}).first(),
              QStringLiteral("Forskelstest: (Gruppedata, stigende rangorden)"));
}

} // namespace
