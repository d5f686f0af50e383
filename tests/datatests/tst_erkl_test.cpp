// The data tests' pure routines: the chi-square distribution against values
// computed independently here, the reading of typed cells and counts, the key
// rules and the report's fields.
#include "tst_erkl.h"

#include "qstringprint.h"

#include "nearly.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>


namespace {

using namespace Tst_erkl;

// The regularised lower incomplete gamma function P(a, x) by its power
// series, summed until the terms no longer count.
long double RegularisedGamma(long double a, long double x)
{
    // The series is a^-1 + x / (a (a + 1)) + ..., with each term the last times x / (a + n). It
    // stops after 5000 terms or once a term falls below 1e-19 of the sum.
    long double term = 1.0L / a;
    long double sum = term;
    for (int n = 1; n < 5000 && term > sum * 1e-19L; ++n) {
        term *= x / (a + n);
        sum += term;
    }
    // The prefactor x^a e^-x / Gamma(a) is formed in logarithms, so a large x or a large a cannot
    // overflow before the terms are scaled.
    return sum * std::exp(a * std::log(x) - x - std::lgamma(a));
}

TEST(ChiSquareCdf, GivesNinetyFivePercentAtTheTabulatedCriticalValues)
{
    struct Case {
        int df;
        long double x;
        double expected;
        double tolerance;
    };
    // Each x is the chi-square 95 percent quantile for its degrees of freedom. At 100 degrees the
    // expected value and tolerance are looser, 0.94995 within 1e-5.
    const Case cases[] = {
        {1, 3.841459L, 0.95, 5e-7},
        {3, 7.814728L, 0.95, 5e-7},
        {5, 11.070498L, 0.95, 5e-7},
        {100, 124.342113L, 0.94995, 1e-5},
    };
    for (const Case &c : cases)
        EXPECT_TRUE(Nearly(static_cast<double>(ChiSquareCdf(c.df, c.x)), c.expected, c.tolerance)) << "df " << c.df;
}

TEST(ChiSquareCdf, TwoDegreesOfFreedomIsOneMinusTheExponential)
{
    // With 2 degrees of freedom the distribution function is exactly 1 - e^(-x/2). 5.991465 is its
    // 95 percent point, and at 169 the exponential is negligible, so the result is 1.
    for (long double x : {0.001L, 0.5L, 1.0L, 5.991465L, 10.0L, 40.0L, 169.0L})
        EXPECT_TRUE(Nearly(static_cast<double>(ChiSquareCdf(2, x)), static_cast<double>(1 - std::exp(-x / 2)), 1e-15))
            << static_cast<double>(x);
}

TEST(ChiSquareCdf, AgreesWithTheIncompleteGammaFunctionUpToTwentyNineDegrees)
{
    for (int df = 1; df <= 29; ++df) {
        // sqrt(2 df) is the chi-square standard deviation, so the points reach from the lower tail
        // to three deviations above the mean and past.
        const long double spread = std::sqrt(2.0L * df);
        for (long double x : {0.2L, 1.0L, df / 2.0L, 1.0L * df, df + spread, df + 3 * spread, 3.0L * df + 20}) {
            // The chi-square distribution with k degrees at x equals P(k/2, x/2).
            const long double exact = RegularisedGamma(df / 2.0L, x / 2);
            EXPECT_TRUE(Nearly(static_cast<double>(ChiSquareCdf(df, x)), static_cast<double>(exact), 1e-6))
                << "df " << df << " x " << static_cast<double>(x);
        }
    }
}

TEST(ChiSquareCdf, EdgesOfItsDomain)
{
    // Zero degrees, and x at or below zero, give 0. With 3 degrees, 171 already saturates to
    // exactly 1. NaN gives 0 rather than propagating.
    EXPECT_EQ(ChiSquareCdf(0, 10), 0); // one group: no degrees of freedom
    EXPECT_EQ(ChiSquareCdf(3, 0), 0);
    EXPECT_EQ(ChiSquareCdf(3, -4), 0);
    EXPECT_EQ(ChiSquareCdf(3, 171), 1);
    EXPECT_EQ(ChiSquareCdf(1, INFINITY), 1);
    EXPECT_EQ(ChiSquareCdf(150, INFINITY), 1);
    EXPECT_EQ(ChiSquareCdf(150, NAN), 0);
    // The approximation stays a probability far out in both tails.
    for (long double x : {1.0L, 50.0L, 100.0L, 400.0L, 1e6L}) {
        const long double p = ChiSquareCdf(150, x);
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 1);
    }
}

TEST(CentralNormalChance, FollowsTheErrorFunction)
{
    // P(|Z| < x) equals erf(x / sqrt 2).
    for (long double x : {0.1L, 0.5L, 1.0L, 1.959964L, 3.0L, 5.9L})
        EXPECT_TRUE(Nearly(static_cast<double>(CentralNormalChance(x)), std::erf(static_cast<double>(x) / std::sqrt(2.0)),
                           3e-7))
            << static_cast<double>(x);
    // The function saturates to exactly 1 at 6, and gives exactly 0 at 0.
    EXPECT_EQ(CentralNormalChance(6), 1);
    EXPECT_EQ(CentralNormalChance(0), 0);
}

TEST(ParseNumber, ReadsTheCellGrammar)
{
    struct Case {
        const char *text;
        bool ok;
        double value;
    };
    // Leading spaces and one sign are allowed, and trailing characters are not. Either side of the
    // point may be empty, so "." reads as 0. An exponent needs digits. A comma, hex, "inf" and
    // values out of double range are refused.
    const Case cases[] = {
        {"5", true, 5},
        {" -5", true, -5},
        {"   +7", true, 7},
        {".5", true, 0.5},
        {"5.", true, 5},
        {".", true, 0},
        {"-.5e1", true, -5},
        {"2E-2", true, 0.02},
        {"1e+2", true, 100},
        {"  20.0", true, 20},
        {"1e", false, 0},
        {"e1", false, 0},
        {"1,5", false, 0},
        {"1.5.", false, 0},
        {"-", false, 0},
        {"+-1", false, 0},
        {"5 ", false, 0},
        {"5%", false, 0},
        {"", false, 0},
        {"   ", false, 0},
        {"1e400", false, 0},
        {"0x10", false, 0},
        {"inf", false, 0},
    };
    for (const Case &c : cases) {
        // -999 is a sentinel: a refused text must leave the value as it was.
        double value = -999;
        EXPECT_EQ(ParseNumber(QString::fromUtf8(c.text), value), c.ok) << c.text;
        if (c.ok)
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        else
            EXPECT_EQ(value, -999) << c.text << " changed the value";
    }
}

TEST(ParseNumber, TextsOfAnyLengthAreSafe)
{
    double value = 0;
    // 200000 digits overflow a double and are refused. 300 digits still fit, near 7.8e299.
    EXPECT_FALSE(ParseNumber(QString(200000, u'7'), value)); // beyond any double
    EXPECT_TRUE(ParseNumber(QString(300, u'7'), value));
    EXPECT_TRUE(Nearly(value, 7.777777777777778e299, 0, 1e-15));
    EXPECT_TRUE(ParseNumber(QStringLiteral("0.") + QString(200000, u'3'), value));
    EXPECT_NEAR(value, 1.0 / 3, 1e-15);
    // 100000 leading zeros in the exponent still read as e-1, giving 0.1.
    EXPECT_TRUE(ParseNumber(QStringLiteral("1e-") + QString(100000, u'0') + QStringLiteral("1"), value));
    EXPECT_DOUBLE_EQ(value, 0.1);
    // 100000 leading spaces are allowed, but the text still fails on the trailing x.
    EXPECT_FALSE(ParseNumber(QString(100000, u' ') + QStringLiteral("x"), value));
}

TEST(CheckCount, TakesWholeNumbersWithinTheRange)
{
    struct Case {
        const char *text;
        int value;
        bool ok;
    };
    // The group rule accepts 1 to 30. An out-of-range whole number still reports its value, while
    // a number too big for an int or unparseable text reports 0.
    const Case cases[] = {
        {"3", 3, true},      {"1", 1, true},    {"30", 30, true},  {" 12", 12, true},
        {"0", 0, false},     {"31", 31, false}, {"35", 35, false}, {"-2", -2, false},
        {"99999999999", 0, false},              {"3a", 0, false},  {"", 0, false},
    };
    for (const Case &c : cases) {
        const CountCheck check = CheckCount(GroupCountRule(), QString::fromUtf8(c.text));
        EXPECT_EQ(check.value, c.value) << c.text;
        EXPECT_EQ(check.ok, c.ok) << c.text;
    }
    EXPECT_EQ(GroupCountRule().message, QStringLiteral("Antal grupper mellem 1 og 30 "));
}

TEST(KeyRules, LetThroughOnlyTheirKeys)
{
    struct Case {
        const KeyRule *rule;
        QChar typed;
        QChar result; // null: swallowed
    };
    const KeyRule &count = CountKeys();
    const KeyRule &data = ModelGridKeys()[0];
    const KeyRule &model = ModelGridKeys()[1];
    // A null QChar in result means the key was swallowed. Backspace (8) and Enter (13) pass the
    // count rule. In both grids a comma becomes a point, and only the model grid lets % through.
    const Case cases[] = {
        {&count, u'7', u'7'},     {&count, u'-', QChar()},  {&count, u'a', QChar()},   {&count, u',', QChar()},
        {&count, QChar(8), QChar(8)},                       {&count, QChar(13), QChar(13)},
        {&data, u'4', u'4'},      {&data, u',', u'.'},      {&data, u'.', u'.'},       {&data, u'-', u'-'},
        {&data, u'%', QChar()},   {&data, u'e', QChar()},   {&data, u' ', QChar()},    {&data, u'/', QChar()},
        {&model, u'%', u'%'},     {&model, u',', u'.'},     {&model, u'x', QChar()},
    };
    for (const Case &c : cases) {
        QChar key = c.typed;
        FilterKey(*c.rule, key);
        EXPECT_EQ(key, c.result) << "typed " << int(c.typed.unicode());
    }
}

TEST(Report, ValueFieldsAndTheHeading)
{
    // Texts are right-aligned to seven characters, leading spaces included. Longer texts are kept
    // whole, and an empty text gives six spaces.
    EXPECT_EQ(ValueField(QString()), QString(6, u' '));
    EXPECT_EQ(ValueField(QStringLiteral("12")), QStringLiteral("     12"));
    EXPECT_EQ(ValueField(QStringLiteral("  20.0")), QStringLiteral("   20.0"));
    EXPECT_EQ(ValueField(QStringLiteral("1234567")), QStringLiteral("1234567"));
    EXPECT_EQ(ValueField(QStringLiteral("12345678")), QStringLiteral("12345678"));
    EXPECT_EQ(ValueField(QStringLiteral("æø")), QStringLiteral("     æø")); // characters, not bytes

    // An empty or blank heading gives no lines. Any other heading is followed by one blank line.
    EXPECT_TRUE(HeadingLines(QString()).isEmpty());
    EXPECT_TRUE(HeadingLines(QStringLiteral(" ")).isEmpty());
    EXPECT_EQ(HeadingLines(QStringLiteral("Hold 3")), (QStringList{QStringLiteral("Hold 3"), QStringLiteral(" ")}));
}

} // namespace
