// The texts of the binomial window, character for character.
#include "bintexts.h"

#include "erkl.h"
#include "exactbinomial.h"
#include "nearly.h"
#include "qstringprint.h"
#include "textnum.h"
#include "usemodel.h"
#include "unit2.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

using namespace Erkl;

namespace {

// Every expected line in these tests goes through this helper, so Danish letters such as "å" and
// "ø" in the UTF-8 literals compare equal, character for character, with the QString lines the
// window code returns.
QString row(const char *text)
{
    return QString::fromUtf8(text);
}

} // namespace

// ---------------------------------------------------------------------------
// Testgraf

struct TestgrafCase {
    // n and p fix the model through UseModel, and chance goes into AcceptChance before the regions
    // are computed.
    int n;
    double p;
    double chance;
    // The three expected region lines, in the order TestgrafRegions returns them: the middle
    // region, then the left region 0..k1, then the right region k0..n.
    const char *label4;
    const char *label5;
    const char *label6;
};

// Lets a failing parameterized case print as its ball count, share and chance rather than as raw
// struct bytes.
void PrintTo(const TestgrafCase &c, std::ostream *os)
{
    *os << c.n << " balls at " << c.p << " chance " << c.chance;
}

class TestgrafRegionsTest : public ::testing::TestWithParam<TestgrafCase> {};

TEST_P(TestgrafRegionsTest, LinesAndRegions)
{
    const TestgrafCase c = GetParam();
    // Order matters here: the model and AcceptChance are set first, and then TestgrafRegions reads
    // them. Afterwards AcceptLow and AcceptHigh are expected to hold the middle region for this
    // chance.
    UseModel(c.n, c.p);
    AcceptChance = c.chance;
    const QStringList lines = Unit2::TestgrafRegions(c.n);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], row(c.label4));
    EXPECT_EQ(lines[1], row(c.label5));
    EXPECT_EQ(lines[2], row(c.label6));

    // The regions behind the lines, checked against the exact distribution.
    const auto cdf = ExactBinomial::Cdf(c.n, c.p);
    // alpha = 1 - chance allows each tail at most (1 - chance) / 2. For n = 8, p = 0.5 and chance
    // 0.95, h = 0.025. Then cdf[0] = 1/256 is not above h but cdf[1] = 9/256 is, so a = 1. cdf[6]
    // = 247/256 is not above 0.975 but cdf[7] = 255/256 is, so b = 7. This matches "1 ..  7".
    const ExactBinomial::Region middle = ExactBinomial::Middle(cdf, 1 - c.chance);
    EXPECT_EQ(AcceptLow, middle.a);
    EXPECT_EQ(AcceptHigh, middle.b);
    EXPECT_EQ(Unit2::TestRegions[0].Low, middle.a);
    EXPECT_EQ(Unit2::TestRegions[0].High, middle.b);
    // Left region 0..k1: at least the chance below k1, and not at k1 - 1.
    const int k1 = static_cast<int>(Unit2::TestRegions[1].High);
    EXPECT_EQ(Unit2::TestRegions[1].Low, 0);
    EXPECT_GT(cdf[static_cast<std::size_t>(k1)], c.chance);
    // When k1 is 0 there is no cdf[-1], so 0 stands in as the chance below the first count.
    EXPECT_LE(k1 == 0 ? 0.0L : cdf[static_cast<std::size_t>(k1 - 1)], c.chance);
    // Right region k0..n: P(X >= k0) at least the chance.
    const int k0 = static_cast<int>(Unit2::TestRegions[2].Low);
    EXPECT_EQ(Unit2::TestRegions[2].High, c.n);
    EXPECT_GT(cdf[static_cast<std::size_t>(k0)], 1 - c.chance);
    // The check on k0 - 1 runs only above the middle region's lower end. Since middle.a is never
    // negative, k0 - 1 then never indexes below 0.
    if (k0 > middle.a) {
        EXPECT_LE(cdf[static_cast<std::size_t>(k0 - 1)], 1 - c.chance);
    }
}

// In each label the lower end is right-aligned to the same column. "6" follows eight blanks where
// "2925" follows five, so both end nine columns after the colon.
INSTANTIATE_TEST_SUITE_P(
    Cases, TestgrafRegionsTest,
    ::testing::Values(
        // b = 14 has two digits: the upper ends take 4 characters.
        TestgrafCase{20, 0.5, 0.95, "1. område:        6 ..  14", "2. område:        0 ..  14",
                     "3. område:        6 ..  20"},
        // b = 7 < 10: the upper ends take 3 characters.
        TestgrafCase{8, 0.5, 0.95, "1. område:        1 ..  7", "2. område:        0 ..  6",
                     "3. område:        2 ..  8"},
        // A large sample: b has four digits, n five and so one more than the field.
        TestgrafCase{10000, 0.3, 0.9, "1. område:     2925 ..  3075", "2. område:        0 ..  3059",
                     "3. område:     2941 .. 10000"}));

// ---------------------------------------------------------------------------
// BIN-Test and BIN-Model with n known

TEST(BinTestLines, OneOrTwoRequirements)
{
    // BinTestLines is fed only texts. LowText keeps its two leading blanks, and they show up as "
    // 21" after the colon, so the typed text is copied as it stands.
    ProportionText = QStringLiteral("0.3");
    AcceptChanceText = QStringLiteral("95%");
    LowText = QStringLiteral("  21");
    HighText = QStringLiteral("39");
    Req1XText = QStringLiteral("0.2");
    Req1YText = QStringLiteral("0.1");
    Req2XText = QStringLiteral("0.45");
    Req2YText = QStringLiteral("0.05");

    // AltCount picks how many requirement lines appear. With 1 only the first one is shown; with 2
    // the second follows it, just before the closing blank.
    AltCount = 1;
    EXPECT_EQ(Unit2::BinTestLines(),
              (QStringList{row(" "), row(" Hypotese:  0.3.  Chance: 95%"), row(" Godtagelsesområde :   21..39"),
                           row(" Krav: x= 0.2. y: Højst 0.1"), row(" ")}));
    AltCount = 2;
    EXPECT_EQ(Unit2::BinTestLines(),
              (QStringList{row(" "), row(" Hypotese:  0.3.  Chance: 95%"), row(" Godtagelsesområde :   21..39"),
                           row(" Krav: x= 0.2. y: Højst 0.1"), row(" Krav: x= 0.45. y: Højst 0.05"), row(" ")}));
}

TEST(ModelKnownText, ShareAndSampleSize)
{
    // The share is typed as "30%", and the percent form comes back unchanged in the text.
    ProportionText = QStringLiteral("30%");
    SampleSizeText = QStringLiteral("120");
    EXPECT_EQ(Unit2::ModelKnownText(), (QStringList{row(" "), row(" Andel røde kugler: 30%"),
                                                    row(" Stikprøvestørrelse: 120"), row(" ")}));
}

// ---------------------------------------------------------------------------
// Konfidens

TEST(KonfidensTable, Konfidens200Balls25Percent)
{
    SampleSize = 200;
    ObservedCount = 50;
    // The percent text is appended straight after the count on the third line, giving "50 (25%)".
    ObservedPercentText = QStringLiteral(" (25%)");
    const QStringList lines = Unit2::KonfidensTable();

    // The 12 lines are six heading lines, one row per confidence level (five in all) and a closing
    // blank.
    ASSERT_EQ(lines.size(), 12);
    EXPECT_EQ(lines.mid(0, 6), (QStringList{row(" "), row(" Stikprøvestørrelse: 200"),
                                            row(" Antal røde kugler : 50 (25%)"), row(" "),
                                            row(" Konfidensniveau  Konfidensinterval"), row(" ")}));
    EXPECT_EQ(lines[11], row(" "));
    // No level collapses at this sample, so every row keeps three decimals; the later tests show
    // the switch to four.
    EXPECT_EQ(ConfDecimals, 3);
    // Besides the lines, the call leaves these fields filled from SampleSize and ObservedCount.
    EXPECT_EQ(SampleSizeText, QStringLiteral("200"));
    EXPECT_EQ(HighText, QStringLiteral("50"));
    EXPECT_EQ(ObservedCount, 50);
    EXPECT_EQ(SampleSizeReal, 200.0);

    const char *levels[] = {"       50%", "       75%", "       90%", "       95%", "       99%"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        // The limits as the scan over the exact distribution finds them.
        const ExactBinomial::Interval expected = ExactBinomial::Confidence(200, 50, ConfLevels[i]);
        EXPECT_TRUE(Nearly(ConfRows[i].Low, expected.low, 1e-9));
        EXPECT_TRUE(Nearly(ConfRows[i].High, expected.high, 1e-9));
        // Each row has the level in 10 columns, the lower limit right-aligned in 15 columns with 3
        // decimals, " .. ", and the upper limit in 5 columns. A five-character limit such as
        // "0.215" therefore leaves the ten blanks checked next.
        EXPECT_EQ(lines[6 + i], row(levels[i]) + formatFixed(expected.low, 15, 3) + QStringLiteral(" .. ")
                                    + formatFixed(expected.high, 5, 3));
        // Ten blanks between the percent sign and the lower limit.
        EXPECT_EQ(lines[6 + i].mid(10, 10), QString(10, u' '));
        // Every interval holds the observed share 50 / 200 = 0.25, and a higher level never
        // narrows it: lower limits fall or stay and upper limits rise or stay.
        EXPECT_LT(ConfRows[i].Low, 0.25);
        EXPECT_GT(ConfRows[i].High, 0.25);
        if (i > 0) {
            EXPECT_LE(ConfRows[i].Low, ConfRows[i - 1].Low);
            EXPECT_GE(ConfRows[i].High, ConfRows[i - 1].High);
        }
    }
}

TEST(KonfidensTable, MirroredCountGivesMirroredLimits)
{
    SampleSize = 200;
    ObservedCount = 50;
    // With no percent text the count line ends at the number, which the check on lines[2] relies
    // on.
    ObservedPercentText.clear();
    Unit2::KonfidensTable();
    // Keeps the 50-ball rows so the 150-ball rows can be compared against them.
    const auto quarter = ConfRows;

    // 150 of 200 is 50 of 200 counted from the other colour. The limits should therefore mirror:
    // the new low is 1 minus the old high, and the other way round.
    ObservedCount = 150;
    const QStringList lines = Unit2::KonfidensTable();
    EXPECT_EQ(lines[2], row(" Antal røde kugler : 150"));
    EXPECT_EQ(ObservedCount, 150); // the count as typed, ready for another run
    for (int i = 0; i < 5; ++i) {
        EXPECT_TRUE(Nearly(ConfRows[i].Low, 1 - quarter[i].High, 1e-9));
        EXPECT_TRUE(Nearly(ConfRows[i].High, 1 - quarter[i].Low, 1e-9));
    }

    // A second run from the same state gives the same table.
    EXPECT_EQ(Unit2::KonfidensTable(), lines);
}

TEST(KonfidensTable, CountZeroPrintsFourDecimalsInEveryRow)
{
    SampleSize = 20;
    ObservedCount = 0;
    ObservedPercentText.clear();
    const QStringList lines = Unit2::KonfidensTable();
    // A count of 0 puts four decimals in every row, not only in rows whose limits collapse.
    EXPECT_EQ(ConfDecimals, 4);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(ConfRows[i].Low, 0.0);
        const QString rowText = lines[6 + i];
        // The lower limit is exactly 0 and shows as nine blanks plus "0.0000", which fills the
        // 15-column field. The upper limit takes 6 columns at four decimals.
        EXPECT_EQ(rowText.mid(10), QStringLiteral("         0.0000 .. ") + formatFixed(ConfRows[i].High, 6, 4));
    }
}

TEST(KonfidensTable, CollapsedLimitsSwitchToFourDecimals)
{
    // One red ball among 2000: at 3 decimals only the share 0.001 holds it.
    // At 4 decimals the first share 0.0001 still holds it, so the true lower
    // limit lies below the grid and is shown as 0.
    SampleSize = 2000;
    // The limits are distinct after the switch, though the lower one prints as 0.0000.
    ObservedCount = 1;
    ObservedPercentText.clear();
    const QStringList lines = Unit2::KonfidensTable();
    EXPECT_EQ(ConfDecimals, 4);
    EXPECT_EQ(lines[6], row("       50%         0.0000 .. 0.0013"));
    EXPECT_LT(ConfRows[0].Low, ConfRows[0].High);
}

TEST(KonfidensTable, OnlyTheLevelThatCollapsesAndTheLaterOnesGetFourDecimals)
{
    // Limits that collapse from the 90 % level on, at 3 decimals only.
    std::vector<std::pair<double, int>> calls;
    const auto limits = [&](double &lo, double &hi, double level) {
        calls.emplace_back(level, ConfDecimals);
        // At three decimals, from 0.9 on, both limits equal 0.012, which counts as a collapsed
        // interval.
        if (ConfDecimals == 3 && level >= 0.9) {
            lo = hi = 0.012;
            return;
        }
        // Otherwise, for level 0.5, lo = 0.25 and hi = 0.5 + 0.5/3 ≈ 0.667. For level 0.9 at four
        // decimals, lo = 0.05 and hi = 0.8, which gives "0.0500 .. 0.8000".
        lo = 0.5 - level / 2;
        hi = 0.5 + level / 3;
    };
    SampleSize = 100;
    ObservedCount = 40;
    ObservedPercentText.clear();
    const QStringList lines = Unit2::KonfidensTable(limits);

    EXPECT_EQ(lines[6], row("       50%          0.250 .. 0.667"));
    EXPECT_EQ(lines[7], row("       75%          0.125 .. 0.750"));
    EXPECT_EQ(lines[8], row("       90%         0.0500 .. 0.8000"));
    EXPECT_EQ(lines[9], row("       95%         0.0250 .. 0.8167"));
    EXPECT_EQ(lines[10], row("       99%         0.0050 .. 0.8300"));
    // The 90 % level is scanned twice, the second time finer; later levels once.
    const std::vector<std::pair<double, int>> expected{{0.5, 3},  {0.75, 3}, {0.9, 3},
                                                       {0.9, 4},  {0.95, 4}, {0.99, 4}};
    // The first collapse, at 0.9, repeats that level at four decimals, and every later level
    // starts at four. Rows before it keep three decimals.
    EXPECT_EQ(calls, expected);
    EXPECT_EQ(ConfDecimals, 4);
}

// ---------------------------------------------------------------------------
// BIN-Model with n unknown

struct UnknownCase {
    // The numeric chance drives the search; the text form is only echoed on the third line.
    double chance;
    const char *chanceText;
    // The head is made from the number, not the typed text: "0.5" gives " 50%-Midterområde: ".
    const char *percentHead; // the region line up to the counts
};

void PrintTo(const UnknownCase &c, std::ostream *os)
{
    *os << "chance " << c.chance;
}

class ModelUnknownTextTest : public ::testing::TestWithParam<UnknownCase> {};

TEST_P(ModelUnknownTextTest, SampleSizeAndAlignedRegionLines)
{
    const UnknownCase c = GetParam();
    // Numbers and texts are both set, because the search reads the numbers and the text lines echo
    // the texts.
    BoxProportion = 0.3;
    MiddleChance = c.chance;
    MiddleWidth = 0.1;
    ProportionText = QStringLiteral("0.3");
    MiddleProbText = QString::fromUtf8(c.chanceText);
    MiddleWidthText = QStringLiteral("0.1");
    InputCancelled = false;

    // MemoResult carries either lines or a message; here a sample size is found, so the message
    // stays empty.
    const Unit2::MemoResult result = Unit2::ModelUnknownText();
    EXPECT_TRUE(result.Message.isEmpty());
    EXPECT_FALSE(InputCancelled);
    // ModelUnknownText leaves the sample size it found in SampleSize.
    const int n = SampleSize;
    ASSERT_EQ(result.Lines.size(), 8);
    EXPECT_EQ(result.Lines.mid(0, 5),
              (QStringList{row(" "), row(" Andel røde kugler: 0.3"),
                           row(" Midterområdesandsynlighed: ") + QString::fromUtf8(c.chanceText),
                           row(" Midterområdes bredde: 0.1"), row(" Stikprøvestørrelse: ") + QString::number(n)}));
    EXPECT_EQ(result.Lines[7], row(" "));
    EXPECT_EQ(SampleSizeText, QString::number(n));

    // The region is the middle region of the exact distribution at that n,
    // and it is no wider than asked while the region one ball below is.
    const auto cdf = ExactBinomial::Cdf(n, 0.3L);
    const ExactBinomial::Region region = ExactBinomial::Middle(cdf, 1 - c.chance);
    EXPECT_LE(static_cast<double>(region.b) / n - static_cast<double>(region.a) / n, 0.1);
    const ExactBinomial::Region below = ExactBinomial::Middle(ExactBinomial::Cdf(n - 1, 0.3L), 1 - c.chance);
    EXPECT_GT(static_cast<double>(below.b) / (n - 1) - static_cast<double>(below.a) / (n - 1), 0.1);

    const QString head = row(c.percentHead);
    // The region line is the head, a right-aligned in 6 columns, "..", and then b.
    EXPECT_EQ(result.Lines[5], head + formatInt(region.a, 6) + QStringLiteral("..") + formatInt(region.b));
    // "svarer til: " has 12 characters, so head.size() - 12 blanks put its end under the head's
    // end. For " 95%-Midterområde: " (19 characters) that is 7 blanks. a / n and b / n follow with
    // 3 decimals in widths 6 and 5.
    EXPECT_EQ(result.Lines[6], QString(head.size() - 12, u' ') + QStringLiteral("svarer til: ")
                                   + formatFixed(static_cast<double>(region.a) / n, 6, 3) + QStringLiteral("..")
                                   + formatFixed(static_cast<double>(region.b) / n, 5, 3));
    // "svarer til: " ends in the column where the head ends.
    EXPECT_EQ(result.Lines[6].indexOf(QStringLiteral("svarer til: ")) + 12, head.size());
}

INSTANTIATE_TEST_SUITE_P(Chances, ModelUnknownTextTest,
                         ::testing::Values(UnknownCase{0.95, "95%", " 95%-Midterområde: "},
                                           UnknownCase{0.975, "97.5%", " 97.5%-Midterområde: "},
                                           UnknownCase{0.5, "0.5", " 50%-Midterområde: "}));

TEST(ModelUnknownText, NoSampleSizeWithinTheTableGivesTheMessageOnly)
{
    // Width 0.001 at 0.99 needs a sample far larger than the search goes, so the call sets
    // InputCancelled and returns only the message.
    BoxProportion = 0.5;
    MiddleChance = 0.99;
    MiddleWidth = 0.001;
    InputCancelled = false;
    const Unit2::MemoResult result = Unit2::ModelUnknownText();
    EXPECT_TRUE(InputCancelled);
    EXPECT_TRUE(result.Lines.isEmpty());
    // The normal estimate (2 z sqrt(p q) / w)^2 with z = 2.5758.
    EXPECT_TRUE(result.Message.startsWith(row(" Kræver en stikprøvestørrelse på ")));
    bool ok = false;
    // The message must end in the number alone; any trailing text would make toInt fail.
    const int needed = result.Message.mid(row(" Kræver en stikprøvestørrelse på ").size()).toInt(&ok);
    ASSERT_TRUE(ok);
    EXPECT_EQ(needed, SampleSize);
    // (2 · 2.5758 · 0.5 / 0.001)² ≈ 6.63 million. The 200-ball tolerance absorbs the digits of z.
    EXPECT_NEAR(needed, 6634897, 200);
}

// ---------------------------------------------------------------------------
// Readings of the BIN-Model tools

struct RegionCase {
    const char *typed;
    const char *line;
};

void PrintTo(const RegionCase &c, std::ostream *os)
{
    *os << "typed " << c.typed;
}

class RegionProbabilityTest : public ::testing::TestWithParam<RegionCase> {};

TEST_P(RegionProbabilityTest, OneLinePerEntry)
{
    // The model is set anew and the region is read from ObservedPercentText.
    UseModel(10, 0.5); // P(X = k) = C(10, k) / 1024
    ObservedPercentText = QString::fromUtf8(GetParam().typed);
    const QStringList lines = Unit2::RegionProbability();
    EXPECT_EQ(lines, (QStringList{row(" "), row("   Område a..b     Sandsynlighed"), row(GetParam().line)}));
}

// "3" means 3..3, and an open end takes 0 or n. ..2 sums 1 + 10 + 45 = 56 of 1024, giving 5.47 %.
// Reversed or out-of-range regions print their ends as read, with 0.00 %.
INSTANTIATE_TEST_SUITE_P(
    Regions, RegionProbabilityTest,
    ::testing::Values(RegionCase{"3..3", "      3 .. 3            11.72 %"},  // 120/1024
                      RegionCase{"3", "      3 .. 3            11.72 %"},
                      RegionCase{"5..2", "      5 .. 2             0.00 %"}, // reversed
                      RegionCase{"..2", "      0 .. 2             5.47 %"},  // 56/1024
                      RegionCase{"8..", "      8 .. 10            5.47 %"},
                      RegionCase{"0..10", "      0 .. 10           100.00 %"},
                      RegionCase{"9..11", "      9 .. 11            0.00 %"}, // beyond n
                      RegionCase{"-1..4", "     -1 .. 4             0.00 %"},
                      RegionCase{"4..999999999", "      4 .. 999999999     0.00 %"},
                      RegionCase{"x..7", "      0 .. -1            0.00 %"}));

TEST(RegionProbability, SetsTheRegionAndItsProbability)
{
    UseModel(10, 0.5);
    ObservedPercentText = QStringLiteral("3..5");
    Unit2::RegionProbability();
    EXPECT_EQ(Unit2::RegionLow, 3);
    EXPECT_EQ(Unit2::RegionHigh, 5);
    // The call also stores the region and its chance: for 3..5 that is (120 + 210 + 252) / 1024 ≈
    // 0.568.
    EXPECT_TRUE(Nearly(Unit2::RegionProb, (120.0 + 210 + 252) / 1024, 1e-12));
}

TEST(MiddleRegionForPercent, AcceptedPercentages)
{
    UseModel(100, 0.5);
    const auto cdf = ExactBinomial::Cdf(100, 0.5L);
    // "5." parses as 5. Each value v gives the middle region for alpha = 1 - v / 100.
    for (const char *typed : {"50", "99.5", "0.5", "5."}) {
        SCOPED_TRACE(typed);
        // FirstReading is set before each call so the check after it shows that an accepted
        // reading clears it.
        Unit2::FirstReading = true;
        const Unit2::MemoResult result = Unit2::MiddleRegionForPercent(QString::fromUtf8(typed));
        const double v = QString::fromUtf8(typed).toDouble();
        const ExactBinomial::Region r = ExactBinomial::Middle(cdf, 1 - v / 100);
        EXPECT_TRUE(result.Message.isEmpty());
        EXPECT_EQ(result.Lines, (QStringList{row(" "), row(" Midterområde for ") + formatFixed(v, 5, 2)
                                                           + QStringLiteral("%: ") + QString::number(r.a)
                                                           + QStringLiteral("..") + QString::number(r.b)}));
        EXPECT_FALSE(Unit2::FirstReading);
        EXPECT_EQ(Unit2::MiddlePercent, v);
    }
    // At n = 100 and p = 0.5 the 50% middle region is 47..53, the same region the refusal tests
    // below use.
    EXPECT_EQ(Unit2::MiddleRegionForPercent(QStringLiteral("50")).Lines[1],
              row(" Midterområde for 50.00%: 47..53"));
}

TEST(MiddleRegionForPercent, RefusedTextsGiveTheMessageAndChangeNothing)
{
    UseModel(100, 0.5);
    // An accepted 80 comes first, so each refusal can be shown to keep 80 and its text "80.00"
    // untouched.
    Unit2::MiddleRegionForPercent(QStringLiteral("80"));
    // 0 and 100 are refused along with malformed texts, so the accepted range excludes both ends.
    for (const char *typed : {"0", "100", "-5", "250", "", "1.2.3", "5/8", "--"}) {
        SCOPED_TRACE(typed);
        Unit2::FirstReading = true;
        const Unit2::MemoResult result = Unit2::MiddleRegionForPercent(QString::fromUtf8(typed));
        EXPECT_EQ(result.Message, row(" Procenten skal opfylde: 0<x<100 "));
        EXPECT_TRUE(result.Lines.isEmpty());
        EXPECT_TRUE(Unit2::FirstReading);
        EXPECT_EQ(Unit2::MiddlePercent, 80.0);
        EXPECT_EQ(Unit2::MiddlePercentText, QStringLiteral("80.00"));
    }
}

class LargestMiddleWithoutTest : public ::testing::Test {
protected:
    // Each test starts from reset tool and window state. The 50% middle region (alpha 0.5) is
    // stored in Mid50Low and Mid50High, which LargestMiddleWithout uses to refuse observations
    // inside it.
    void SetUp() override
    {
        ResetToolState();
        Unit2::ResetWindowState();
        UseModel(100, 0.5);
        cdf = ExactBinomial::Cdf(100, 0.5L);
        const ExactBinomial::Region half = ExactBinomial::Middle(cdf, 0.5);
        Unit2::Mid50Low = half.a;
        Unit2::Mid50High = half.b;
    }
    std::vector<long double> cdf;
};

TEST_F(LargestMiddleWithoutTest, TheRegionLeavesOutTheObservationAndTheNextStepWouldNot)
{
    for (int x : {35, 40, 60, 66}) {
        SCOPED_TRACE(x);
        const QString typed = QString::number(x);
        const Unit2::MemoResult result = Unit2::LargestMiddleWithout(typed);
        ASSERT_EQ(result.Lines.size(), 3);
        EXPECT_EQ(result.Lines[0], row(" "));
        EXPECT_EQ(result.Lines[1], row(" Observation: ") + typed + row("  Største midter-"));
        // " område uden x: q%: a..b"
        const QString prefix = row(" område uden ") + typed + QStringLiteral(": ");
        ASSERT_TRUE(result.Lines[2].startsWith(prefix));
        const QString rest = result.Lines[2].mid(prefix.size());
        const int percentSign = static_cast<int>(rest.indexOf(u'%'));
        // Rounding to whole tenths keeps a reading such as "89.9" from landing on 898 through
        // binary error.
        const int tenths = static_cast<int>(std::lround(rest.left(percentSign).toDouble() * 10));
        const ExactBinomial::Region r = ExactBinomial::Middle(cdf, 1 - tenths / 1000.0L);
        EXPECT_EQ(rest, formatFixed(tenths / 10.0, 4, 1) + QStringLiteral("%: ") + QString::number(r.a)
                            + QStringLiteral("..") + QString::number(r.b));
        // The reported region must leave x out, while the region one tenth of a percent larger
        // must take it in, so the percent is the largest on the 0.1 grid.
        EXPECT_FALSE(r.a <= x && x <= r.b);
        const ExactBinomial::Region next = ExactBinomial::Middle(cdf, 1 - (tenths + 1) / 1000.0L);
        EXPECT_TRUE(next.a <= x && x <= next.b);
        EXPECT_FALSE(Unit2::FirstReading);
    }
}

TEST_F(LargestMiddleWithoutTest, ObservationBeyondEveryRegionGivesTheLastStepBelowTheLimit)
{
    // 95 lies outside even the 99.9% region, so the answer stops at 99.9%, the last grid step
    // below 100.
    const Unit2::MemoResult result = Unit2::LargestMiddleWithout(QStringLiteral("95"));
    ASSERT_EQ(result.Lines.size(), 3);
    const ExactBinomial::Region r = ExactBinomial::Middle(cdf, 1 - 0.999L);
    EXPECT_EQ(result.Lines[2], row(" område uden 95: 99.9%: ") + QString::number(r.a) + QStringLiteral("..")
                                   + QString::number(r.b));
}

TEST_F(LargestMiddleWithoutTest, ObservationInsideTheHalfRegionIsRefused)
{
    // 47 and 53 are the ends of the half region, so the refusal includes them.
    for (const char *typed : {"50", "47", "53"}) {
        SCOPED_TRACE(typed);
        const Unit2::MemoResult result = Unit2::LargestMiddleWithout(QString::fromUtf8(typed));
        EXPECT_EQ(result.Message, row(" Observationen SKAL ligge uden for 50% midterområdet "));
        EXPECT_TRUE(result.Lines.isEmpty());
        EXPECT_TRUE(Unit2::FirstReading);
    }
}

TEST_F(LargestMiddleWithoutTest, TextsThatAreNoWholeNumberWriteAndShowNothing)
{
    // "50.0" is refused as well, and so is a number too large for the count; none of these texts
    // produce a message.
    for (const char *typed : {"5.5", "-", "1/2", "50.0", "99999999999"}) {
        SCOPED_TRACE(typed);
        const Unit2::MemoResult result = Unit2::LargestMiddleWithout(QString::fromUtf8(typed));
        EXPECT_TRUE(result.Message.isEmpty());
        EXPECT_TRUE(result.Lines.isEmpty());
    }
}

TEST(LargestMiddleWithout, ZeroInsideTheHalfRegionIsRefusedLikeAnyObservation)
{
    // With so few red balls the 50 % middle region starts at 0; no middle
    // region leaves 0 out, so there is nothing to report but the message.
    UseModel(5, 0.05);
    const auto cdf = ExactBinomial::Cdf(5, 0.05L);
    const ExactBinomial::Region half = ExactBinomial::Middle(cdf, 0.5);
    // This guards the premise of the test: the half region must start at 0.
    ASSERT_EQ(half.a, 0);
    Unit2::Mid50Low = half.a;
    Unit2::Mid50High = half.b;
    const Unit2::MemoResult result = Unit2::LargestMiddleWithout(QStringLiteral("0"));
    EXPECT_EQ(result.Message, row(" Observationen SKAL ligge uden for 50% midterområdet "));
    EXPECT_TRUE(result.Lines.isEmpty());
}

// ---------------------------------------------------------------------------
// Model description

TEST(ModelText, TestgrafSentencesAndReadings)
{
    ToolMode = Tool::Testgraf;
    ProportionText = QStringLiteral("0.4");
    SampleSizeText = QStringLiteral("50");
    LowText = QStringLiteral("14");
    HighText = QStringLiteral("26");
    // With a region chosen, the Testgraf description names it in brackets after the sample size.
    RegionChosen = true;
    const QStringList sentences{row(" En æske indeholder et ukendt antal kugler."),
                                row(" Andelen af røde kugler i æsken er ukendt."),
                                row(" Der opstilles en hypotese for andelen af røde kugler."),
                                row(" "),
                                row(" Hypotese: Andel af røde kugler er 0.4"),
                                row(" Antal kugler der udtages: 50"),
                                row(" Godtagelsesområde: [14..26]"),
                                row(" ")};
    const QStringList memo{row(" "), row("  Område: 14..26"), row(" x=  0.3000   y=  0.1234")};
    // Without readings the call returns the sentences and also stores them in ModelLines.
    EXPECT_EQ(Unit2::ModelText(false, memo), sentences);
    EXPECT_EQ(Unit2::ModelLines, sentences);
    // Readings get the heading, and each memo line is prefixed with three blanks: " " becomes "
    // " and "  Område" becomes "     Område".
    const QStringList readings{row(" Aflæste værdier:"), row("    "), row("     Område: 14..26"),
                               row("    x=  0.3000   y=  0.1234")};
    EXPECT_EQ(Unit2::ModelText(true, memo), sentences + readings);
    // No readings: no heading for them.
    EXPECT_EQ(Unit2::ModelText(true, {}), sentences);
}

// Before a region button is pressed the region texts belong to whichever
// tool wrote them last; Testgraf names no region then.
TEST(ModelText, TestgrafNamesNoRegionUntilOneIsChosen)
{
    ToolMode = Tool::Testgraf;
    // The region texts here are shares left by another tool; with no region chosen, no region line
    // appears after the sample size.
    RegionChosen = false;
    ProportionText = QStringLiteral("0.300");
    SampleSizeText = QStringLiteral("20");
    LowText = QStringLiteral("0.225");
    HighText = QStringLiteral("0.275");
    const QStringList lines = Unit2::ModelText(true, {});
    EXPECT_EQ(lines.mid(5), (QStringList{row(" Antal kugler der udtages: 20"), row(" ")}));
}

TEST(ModelText, BinTestSentencesWithoutSampleSizeOrRegion)
{
    ToolMode = Tool::BinTest;
    ProportionText = QStringLiteral("0.4");
    const QStringList memo{row(" "), row(" Krav: x= 0.2. y: Højst 0.1")};
    // BinTest states only the hypothesis. Its readings follow the sentences and the blank without
    // the "Aflæste værdier:" heading.
    EXPECT_EQ(Unit2::ModelText(true, memo),
              (QStringList{row(" En æske indeholder et ukendt antal kugler."),
                           row(" Andelen af røde kugler i æsken er ukendt."),
                           row(" Der opstilles en hypotese for andelen af røde kugler."), row(" "),
                           row(" Hypotese: Andel af røde kugler er 0.4"), row(" "), row("    "),
                           row("    Krav: x= 0.2. y: Højst 0.1")}));
}

TEST(ModelText, BinModelAndKonfidensGiveOnlyTheirMemoLines)
{
    const QStringList memo{row(" "), row(" Stikprøvestørrelse: 200")};
    for (int tool : {Tool::ModelKnown, Tool::Konfidens, Tool::ModelUnknown}) {
        SCOPED_TRACE(tool);
        ToolMode = tool;
        // A stale value in ModelLines must be cleared by a call that has no sentences.
        Unit2::ModelLines = QStringList{QStringLiteral("old")};
        EXPECT_TRUE(Unit2::ModelText(false, memo).isEmpty());
        EXPECT_TRUE(Unit2::ModelLines.isEmpty());
        // These tools give no sentences, only the memo lines with three blanks added in front.
        EXPECT_EQ(Unit2::ModelText(true, memo), (QStringList{row("    "), row("    Stikprøvestørrelse: 200")}));
    }
}

TEST(ModelText, TheSampleSizeSearchResultLeadsTheReportOnlyWhenTheSampleSizeIsUnknown)
{
    const QStringList memo{row(" "), row(" Observation: 3")};
    const QStringList result{row(" "), row(" Stikprøvestørrelse: 385"), row("  svarer til: 0.45..0.55")};
    ToolMode = Tool::ModelUnknown;
    // For an unknown sample size the search result comes first, then a blank line, then the
    // indented readings.
    EXPECT_EQ(Unit2::ModelText(true, memo, result),
              (QStringList{row(" "), row(" Stikprøvestørrelse: 385"), row("  svarer til: 0.45..0.55"), row(" "),
                           row("    "), row("    Observation: 3")}));
    EXPECT_TRUE(Unit2::ModelText(false, memo, result).isEmpty());
    // Another tool never reports lines left over from an earlier search.
    ToolMode = Tool::ModelKnown;
    EXPECT_EQ(Unit2::ModelText(true, memo, result), (QStringList{row("    "), row("    Observation: 3")}));
}
