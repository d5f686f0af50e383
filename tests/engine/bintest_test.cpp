// The BIN-Test design: the sides of the test, the sizes it tries, designs
// checked against their requirements, sizes beyond 32 bits and bad input;
// the region text and the odd-number test.
#include "erkl.h"
#include "straightbintest.h"
#include "textnum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

using namespace Erkl;

namespace {

struct Requirement {
    double x;
    double y;
};

struct Inputs {
    double p0;
    double chance;
    std::vector<Requirement> requirements;
};

std::ostream &operator<<(std::ostream &out, const Inputs &in)
{
    out << "p0 " << in.p0 << ", chance " << in.chance;
    for (const Requirement &r : in.requirements)
        out << ", (" << r.x << ", " << r.y << ")";
    return out;
}

void setInputs(const Inputs &in)
{
    HypProportion = in.p0;
    AcceptChance = in.chance;
    AltCount = static_cast<int>(in.requirements.size());
    ConfRows = {};
    for (std::size_t i = 0; i < in.requirements.size() && i < ConfRows.size(); ++i)
        ConfRows[i] = {in.requirements[i].x, in.requirements[i].y};
}

DesignOutcome design(const Inputs &in)
{
    setInputs(in);
    return DesignBinTest();
}

struct Region {
    double a;
    double b;
};

// Does a..b at n meet the hypothesis chance and every requirement?
bool meets(const Inputs &in, double n, Region r)
{
    SampleSizeReal = n;
    if (RangeProbability(r.a, r.b, in.p0) < in.chance)
        return false;
    for (const Requirement &q : in.requirements)
        if (RangeProbability(r.a, r.b, q.x) > q.y)
            return false;
    return true;
}

enum class Side { TooMany, TooFew, Both };

Side sideOf(const Inputs &in)
{
    bool above = false;
    bool below = false;
    for (const Requirement &q : in.requirements) {
        above = above || q.x > in.p0;
        below = below || q.x < in.p0;
    }
    return above && below ? Side::Both : above ? Side::TooMany : Side::TooFew;
}

// The normal estimate the design starts from (at least 10).
double estimateOf(const Inputs &in)
{
    const double s0 = std::sqrt((1 - in.p0) * in.p0) * NormalQuantile(in.chance);
    double n = 10;
    for (const Requirement &q : in.requirements) {
        const double d = (s0 - std::sqrt((1 - q.x) * q.x) * NormalQuantile(q.y)) / std::fabs(in.p0 - q.x);
        n = std::max(n, std::trunc(d * d));
    }
    return n;
}

// The sizes the design tries from its estimate: the next even size up to
// 5000, then steps of a thousandth, a two-hundredth and a hundredth of n
// rounded to a multiple of 5.
std::vector<double> sizesTried(double estimate, double last)
{
    std::vector<double> sizes{estimate};
    while (sizes.back() < last) {
        const double n = sizes.back();
        if (n <= 5000) {
            sizes.push_back(std::fmod(n, 2) == 1 ? n + 1 : n + 2);
        } else {
            const double step = std::nearbyint(n / (n <= 20000 ? 1000 : n <= 40000 ? 200 : 100));
            sizes.push_back(std::floor((n + step) / 5 + 0.5) * 5);
        }
    }
    return sizes;
}

// The region the design's rule gives at n: from the exact table up to 5000
// (0..b with b the first count where P(X <= b) passes the chance, a..n with a
// the first count where it passes 1 - chance, or the middle region), from the
// count searches of the approximation above.
Region regionByRule(const Inputs &in, double n)
{
    SampleSizeReal = n;
    Proportion = in.p0;
    const double c = in.chance;
    const Side side = sideOf(in);
    if (n > 5000) {
        switch (side) {
        case Side::TooMany:
            return {0, UpperCountForChance(c)};
        case Side::TooFew:
            return {LowerCountForChance(1 - c), n};
        case Side::Both:
            return {LowerCountForChance((1 - c) / 2), UpperCountForChance((1 + c) / 2)};
        }
    }
    const int size = static_cast<int>(n);
    BuildHypothesisCdf(size);
    auto firstAbove = [&](double level) {
        int k = 0;
        while (k < size && !(BinCdf[k] > level))
            ++k;
        return k;
    };
    switch (side) {
    case Side::TooMany:
        return {0, static_cast<double>(firstAbove(c))};
    case Side::TooFew:
        return {static_cast<double>(firstAbove(1 - c)), n};
    case Side::Both:
        break;
    }
    int a = 0;
    int b = 0;
    MiddleRegion(a, b, 1 - c);
    return {static_cast<double>(a), static_cast<double>(b)};
}

} // namespace

TEST(DesignBinTest, TheRequirementsChooseTheSides)
{
    struct Case {
        Inputs in;
        Side side;
    };
    for (const Case &c : {
             Case{{0.5, 0.95, {{0.7, 0.1}}}, Side::TooMany},
             Case{{0.5, 0.95, {{0.3, 0.1}}}, Side::TooFew},
             Case{{0.5, 0.95, {{0.3, 0.1}, {0.7, 0.1}}}, Side::Both},
             Case{{0.5, 0.95, {{0.7, 0.1}, {0.3, 0.1}}}, Side::Both},
             Case{{0.4, 0.9, {{0.5, 0.2}, {0.6, 0.05}}}, Side::TooMany},
             Case{{0.5, 0.95, {{0.52, 0.05}}}, Side::TooMany},   // above 5000
             Case{{0.5, 0.95, {{0.48, 0.05}}}, Side::TooFew},    // above 5000
             Case{{0.998, 0.9, {{0.996, 0.1}}}, Side::TooFew},   // from exact sizes into larger ones
             Case{{0.999, 0.9, {{0.99, 0.1}}}, Side::TooFew},
         }) {
        ASSERT_EQ(design(c.in), DesignOutcome::Designed) << c.in;
        const double n = SampleSizeReal;
        switch (c.side) {
        case Side::TooMany:
            EXPECT_EQ(AcceptLow, 0) << c.in;
            EXPECT_LT(AcceptHigh, n) << c.in;
            break;
        case Side::TooFew:
            EXPECT_GT(AcceptLow, 0) << c.in;
            EXPECT_EQ(AcceptHigh, n) << c.in;
            break;
        case Side::Both:
            EXPECT_GT(AcceptLow, 0) << c.in;
            EXPECT_LT(AcceptHigh, n) << c.in;
            break;
        }
        EXPECT_EQ(Proportion, c.in.p0);
    }
}

TEST(DesignBinTest, ASmallEstimateStartsAtTen)
{
    // Both chances at one half put the normal estimate at 0; ten balls do.
    ASSERT_EQ(design({0.1, 0.5, {{0.9, 0.5}}}), DesignOutcome::Designed);
    EXPECT_EQ(SampleSizeReal, 10);
    EXPECT_EQ(AcceptLow, 0);
    EXPECT_EQ(AcceptHigh, 1);
    ASSERT_EQ(design({0.5, 0.5, {{0.05, 0.5}, {0.95, 0.5}}}), DesignOutcome::Designed);
    EXPECT_EQ(SampleSizeReal, 10);
}

TEST(DesignBinTest, PastFiveThousandSizesAreMultiplesOfFive)
{
    const Inputs in{0.5, 0.95, {{0.47, 0.01}, {0.53, 0.01}}};
    ASSERT_LE(estimateOf(in), 5000); // it starts among the exact sizes
    ASSERT_EQ(design(in), DesignOutcome::Designed);
    EXPECT_GT(SampleSizeReal, 5000);
    EXPECT_EQ(std::fmod(SampleSizeReal, 5), 0);
}

// Each design is checked on its own terms: its region meets every demand
// under the approximation, and the size tried before it does not.
TEST(DesignBinTest, DesignsMeetTheirRequirementsAndThePreviousSizeDoesNot)
{
    for (const Inputs &in : std::vector<Inputs>{
             {0.5, 0.95, {{0.7, 0.1}}},
             {0.5, 0.95, {{0.3, 0.1}}},
             {0.5, 0.95, {{0.3, 0.1}, {0.7, 0.1}}},
             {0.2, 0.9, {{0.25, 0.05}}},
             {0.001, 0.95, {{0.01, 0.05}}},
             {0.999, 0.9, {{0.99, 0.1}}},
             {0.3, 0.95, {{0.27, 0.05}, {0.33, 0.05}}},
             {0.5, 0.5, {{0.49, 0.25}, {0.51, 0.25}}},
             {0.05, 0.95, {{0.03, 0.1}}},
             {0.4, 0.9, {{0.3, 0.2}, {0.35, 0.4}, {0.5, 0.2}, {0.45, 0.4}, {0.55, 0.1}}},
             {0.5, 0.95, {{0.47, 0.01}, {0.53, 0.01}}},
             {0.998, 0.9, {{0.996, 0.1}}},
             {0.5, 0.95, {{0.52, 0.05}}},
             {0.1, 0.99, {{0.09, 0.01}, {0.115, 0.01}}},
             {0.001, 0.999, {{0.002, 0.001}}},
             {0.5, 0.95, {{0.501, 0.05}}},
         }) {
        ASSERT_EQ(design(in), DesignOutcome::Designed) << in;
        const double n = SampleSizeReal;
        const Region designed{AcceptLow, AcceptHigh};
        EXPECT_EQ(n, std::trunc(n)) << in;
        EXPECT_LE(0, designed.a) << in;
        EXPECT_LE(designed.a, designed.b) << in;
        EXPECT_LE(designed.b, n) << in;
        EXPECT_TRUE(meets(in, n, designed)) << in << ": n " << n << ", " << designed.a << ".." << designed.b;

        const std::vector<double> sizes = sizesTried(estimateOf(in), n);
        ASSERT_EQ(sizes.back(), n) << in << ": not a size the design tries";
        if (sizes.size() > 1) {
            const double previous = sizes[sizes.size() - 2];
            EXPECT_FALSE(meets(in, previous, regionByRule(in, previous))) << in << ": " << previous << " meets";
        }
        if (n <= 5000) {
            const Region rule = regionByRule(in, n);
            EXPECT_EQ(designed.a, rule.a) << in;
            EXPECT_EQ(designed.b, rule.b) << in;
        }
    }
}

// ---------------------------------------------------------------------------
// Against the step-by-step design, which builds the full table of every size
// up to 5000 it tries: the same outcome, size, region, texts and last table,
// bit for bit.

namespace {

struct DesignState {
    DesignOutcome outcome = DesignOutcome::BadInput;
    double size = 0;
    double low = 0;
    double high = 0;
    double proportion = 0;
    QString lowText;
    QString highText;
    QString regionText;
    std::vector<double> table;
};

DesignState designWith(DesignOutcome (*designer)(), const Inputs &in)
{
    BinCdf.fill(-1, MaxTableSize, 0.5);
    SampleSizeReal = 17;
    AcceptLow = 3;
    AcceptHigh = 11;
    LowText = HighText = AcceptRegionText = QStringLiteral("?");
    setInputs(in);
    DesignState s;
    s.outcome = designer();
    s.size = SampleSizeReal;
    s.low = AcceptLow;
    s.high = AcceptHigh;
    s.proportion = Proportion;
    s.lowText = LowText;
    s.highText = HighText;
    s.regionText = AcceptRegionText;
    for (int k = -1; k <= 5001; ++k)
        s.table.push_back(BinCdf[k]);
    return s;
}

void expectSameDesign(const Inputs &in)
{
    SCOPED_TRACE(::testing::Message() << in);
    const DesignState fast = designWith(&DesignBinTest, in);
    const DesignState straight = designWith(&StraightDesign::DesignBinTest, in);
    EXPECT_EQ(fast.outcome, straight.outcome);
    EXPECT_EQ(fast.size, straight.size);
    EXPECT_EQ(fast.low, straight.low);
    EXPECT_EQ(fast.high, straight.high);
    EXPECT_EQ(fast.proportion, straight.proportion);
    EXPECT_EQ(fast.lowText, straight.lowText);
    EXPECT_EQ(fast.highText, straight.highText);
    EXPECT_EQ(fast.regionText, straight.regionText);
    EXPECT_TRUE(fast.table == straight.table) << "the last tables differ";
}

} // namespace

// The slowest designs (every even size up to 5000 and past it), their
// mirrors, one side and both, chances at the ends of the dialog's range and
// beyond it, hypotheses near 0 and 1, and designs ending on either side of
// 5000.
TEST(DesignBinTest, SameAsTheStepByStepDesign)
{
    for (const Inputs &in : std::vector<Inputs>{
             {0.5, 0.505, {{0.497, 0.45}, {0.503, 0.45}}},
             {0.5, 0.505, {{0.497, 0.45}}},
             {0.5, 0.505, {{0.503, 0.45}}},
             {0.3, 0.5, {{0.297, 0.5}, {0.303, 0.45}}},
             {0.7, 0.999, {{0.69, 0.001}}},
             {0.7, 0.999, {{0.71, 0.001}, {0.68, 0.05}}},
             {0.5, 0.95, {{0.47, 0.01}, {0.53, 0.01}}},
             {0.5, 0.95, {{0.52, 0.05}}},
             {0.01, 0.95, {{0.007, 0.05}}},
             {0.99, 0.95, {{0.993, 0.05}}},
             {0.001, 0.999, {{0.002, 0.001}}},
             {0.999, 0.5, {{0.998, 0.5}}},
             {0.5, 0.9999, {{0.49, 0.01}, {0.51, 0.01}}},
             {0.5, 0.9999, {{0.51, 0.01}}},
             {0.5, 0.0001, {{0.49, 0.0001}}},
             {0.5, 0.1, {{0.48, 0.01}, {0.52, 0.01}}},
             {0.4, 0.9, {{0.3, 0.2}, {0.35, 0.4}, {0.5, 0.2}, {0.45, 0.4}, {0.55, 0.1}}},
             {0.5, 0.95, {{0.501, 0.05}}},
             {0.5, 0.999, {{0.5001, 0.001}}},
         })
        expectSameDesign(in);

    // A grid over the dialog's ranges, one side and both.
    for (double p0 : {0.01, 0.1, 0.3, 0.5, 0.7, 0.99})
        for (double chance : {0.5, 0.505, 0.95, 0.999})
            for (double distance : {0.003, 0.01, 0.05})
                for (double y : {0.001, 0.05, 0.45}) {
                    const double below = p0 - distance;
                    const double above = p0 + distance;
                    if (above < 1)
                        expectSameDesign({p0, chance, {{above, y}}});
                    if (below > 0)
                        expectSameDesign({p0, chance, {{below, y}}});
                    if (above < 1 && below > 0)
                        expectSameDesign({p0, chance, {{below, y}, {above, y}}});
                }
}

TEST(DesignBinTest, SameAsTheStepByStepDesignOverRandomInputs)
{
    // Seeded, so a difference shows again on the next run: the dialog's
    // ranges at its three decimals, one or two requirements at distances
    // spread evenly in their logarithm from 0.001 to 0.1.
    std::mt19937 random(20261212);
    std::uniform_int_distribution<int> thousandths(1, 999);
    std::uniform_int_distribution<int> chance(500, 999);
    std::uniform_int_distribution<int> highest(1, 500);
    std::uniform_real_distribution<double> logDistance(std::log(0.001), std::log(0.1));
    for (int i = 0; i < 150; ++i) {
        const double p0 = thousandths(random) / 1000.0;
        const double c = chance(random) / 1000.0;
        const double below = std::nearbyint((p0 - std::exp(logDistance(random))) * 1000) / 1000;
        const double above = std::nearbyint((p0 + std::exp(logDistance(random))) * 1000) / 1000;
        const double y1 = highest(random) / 1000.0;
        const double y2 = highest(random) / 1000.0;
        if (below > 0 && above < 1)
            expectSameDesign({p0, c, {{below, y1}, {above, y2}}});
        else if (below > 0)
            expectSameDesign({p0, c, {{below, y1}}});
        else if (above < 1)
            expectSameDesign({p0, c, {{above, y2}}});
    }
}

TEST(DesignBinTest, SizesAboveAMillionKeepWholeCountsAndTexts)
{
    ASSERT_EQ(design({0.5, 0.95, {{0.501, 0.05}}}), DesignOutcome::Designed);
    EXPECT_GT(SampleSizeReal, 1000000);
    // A requirement a ten-thousandth from the hypothesis needs nearly a
    // thousand million balls.
    ASSERT_EQ(design({0.5, 0.999, {{0.5001, 0.001}}}), DesignOutcome::Designed);
    const double n = SampleSizeReal;
    EXPECT_GT(n, 900e6);
    EXPECT_LE(n, MaxDesignSize);
    EXPECT_EQ(AcceptLow, 0);
    EXPECT_EQ(AcceptHigh, std::trunc(AcceptHigh));
    EXPECT_GT(AcceptHigh, n / 2);
    EXPECT_EQ(HighText, QString::number(static_cast<qint64>(AcceptHigh)));
    EXPECT_EQ(AcceptRegionText, QStringLiteral("Godtagelsesområde: 0..") + HighText + QStringLiteral(" (")
                                    + formatFixed(100 * RangeProbability(0, AcceptHigh, 0.5), 5, 2)
                                    + QStringLiteral("%)"));
}

TEST(DesignBinTest, SizesBeyondThirtyTwoBitsGiveNoDesign)
{
    for (const Inputs &in : std::vector<Inputs>{
             {0.5, 0.95, {{0.5000001, 0.05}}},
             {0.5, 0.999, {{0.50006, 0.001}}},
             {0.3, 0.99, {{0.1, 0.05}, {0.3 + 1e-12, 0.01}}},
             {0.5, 0.95, {{0.5 + 1e-15, 0.05}}},
         }) {
        SampleSizeReal = 123;
        AcceptLow = 4;
        AcceptHigh = 56;
        EXPECT_EQ(design(in), DesignOutcome::TooLarge) << in;
        EXPECT_EQ(SampleSizeReal, 123) << in;
        EXPECT_EQ(AcceptLow, 4) << in;
        EXPECT_EQ(AcceptHigh, 56) << in;
    }
    // Here the estimate still fits and the search itself passes the limit.
    const Inputs passing{0.5, 0.5, {{0.5000335, 0.001}}};
    ASSERT_LE(estimateOf(passing), MaxDesignSize);
    EXPECT_EQ(design(passing), DesignOutcome::TooLarge);
    EXPECT_TRUE(DesignTooLargeMessage().contains(QStringLiteral("2147483647")));
}

TEST(DesignBinTest, InputsOutsideTheirRangesGiveNoDesign)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (const Inputs &in : std::vector<Inputs>{
             {0.0, 0.95, {{0.7, 0.1}}},
             {1.0, 0.95, {{0.7, 0.1}}},
             {nan, 0.95, {{0.7, 0.1}}},
             {0.5, 1.0, {{0.7, 0.1}}},
             {0.5, 0.0, {{0.7, 0.1}}},
             {0.5, nan, {{0.7, 0.1}}},
             {0.5, 0.95, {}},
             {0.5, 0.95, {{0.5, 0.1}}},
             {0.5, 0.95, {{0.7, 0.1}, {0.5, 0.1}}},
             {0.5, 0.95, {{0.7, 0.0}}},
             {0.5, 0.95, {{0.7, 1.0}}},
             {0.5, 0.95, {{nan, 0.1}}},
             {0.5, 0.95, {{inf, 0.1}}},
             {0.5, 0.95, {{0.7, -inf}}},
         }) {
        SampleSizeReal = 123;
        EXPECT_EQ(design(in), DesignOutcome::BadInput) << in;
        EXPECT_EQ(SampleSizeReal, 123) << in;
    }
    setInputs({0.5, 0.95, {{0.7, 0.1}}});
    AltCount = 6;
    EXPECT_EQ(DesignBinTest(), DesignOutcome::BadInput);
    AltCount = -1;
    EXPECT_EQ(DesignBinTest(), DesignOutcome::BadInput);
}

TEST(MeetsRequirements, StopsAtTheFirstFailure)
{
    setInputs({0.5, 0.95, {{0.7, 0.1}, {0.3, 0.1}}});
    SampleSizeReal = 100;
    AcceptLow = 0;
    AcceptHigh = 58;
    EXPECT_TRUE(RangeProbability(0, 58, 0.5) >= 0.95);
    EXPECT_TRUE(RangeProbability(0, 58, 0.7) <= 0.1);
    EXPECT_FALSE(MeetsRequirements()); // the share 0.3 is accepted almost surely
    AltCount = 1;
    EXPECT_TRUE(MeetsRequirements());
    AcceptHigh = 52;
    EXPECT_FALSE(MeetsRequirements()); // the hypothesis itself is accepted too seldom
}

TEST(IsOddWhole, LastPrintedDigit)
{
    struct Case {
        double x;
        bool odd;
    };
    for (const Case c : {
             Case{11, true}, Case{10, false}, Case{5000, false}, Case{1, true}, Case{0, false},
             Case{4294967297.0, true},       // 2^32 + 1
             Case{4294967296.0, false},      // 2^32
             Case{1e15 + 3, true},
             Case{2147483647.0, true},
             Case{10.5, false},              // printed 10: halves go to the even neighbour
             Case{11.5, false},              // printed 12
             Case{12.7, true},               // printed 13
         })
        EXPECT_EQ(IsOddWhole(c.x), c.odd) << c.x;
}

TEST(FormatAcceptRegion, RegionAndItsChanceUnderTheHypothesis)
{
    HypProportion = 0.5;
    SampleSizeReal = 20;
    FormatAcceptRegion(0, 20);
    EXPECT_EQ(LowText, u"0");
    EXPECT_EQ(HighText, u"20");
    EXPECT_EQ(AcceptRegionText, u"Godtagelsesområde: 0..20 (100.00%)");

    FormatAcceptRegion(6, 14);
    EXPECT_EQ(AcceptRegionText, QStringLiteral("Godtagelsesområde: 6..14 (")
                                    + formatFixed(100 * RangeProbability(6, 14, 0.5), 5, 2) + QStringLiteral("%)"));
    EXPECT_TRUE(AcceptRegionText.endsWith(u"(95.86%)")) << qPrintable(AcceptRegionText);

    // A chance below ten percent keeps a blank after the parenthesis.
    FormatAcceptRegion(15, 20);
    EXPECT_TRUE(AcceptRegionText.startsWith(u"Godtagelsesområde: 15..20 ( ")) << qPrintable(AcceptRegionText);
    EXPECT_TRUE(AcceptRegionText.endsWith(u"%)"));

    SampleSizeReal = 3e9;
    FormatAcceptRegion(1499000000, 3e9);
    EXPECT_EQ(LowText, u"1499000000");
    EXPECT_EQ(HighText, u"3000000000");
}
