// The binomial engine: exact and approximate binomial probabilities, the
// searches for middle regions, confidence intervals and sample sizes, and the
// shared tool state through which the menu, the parameter dialogs, the engine
// and the binomial window talk to each other.
//
// Everything runs on the user-interface thread; the variables below are plain
// globals that every reader sees as last written. Arithmetic inside the
// routines is done in long double (80-bit); stored values are doubles.
#pragma once

#include <QString>

#include <array>

namespace Erkl {

// ---------------------------------------------------------------------------
// The exact cumulative table.

// BinCdf[k] = P(X <= k) for the n and p of the last build, k = -1..100000.
// Entry -1 is 0 up to rounding. Every index is checked: reading or writing
// outside -1..100000 is a programming fault and stops the program.
class BinCdfTable {
public:
    static constexpr int First = -1;
    static constexpr int Last = 100000;

    double &operator[](int k)
    {
        checkIndex(k);
        return values_[static_cast<std::size_t>(k + 1)];
    }
    double operator[](int k) const
    {
        checkIndex(k);
        return values_[static_cast<std::size_t>(k + 1)];
    }

    // Sets entries from..to (inclusive) to value.
    void fill(int from, int to, double value);

private:
    static void checkIndex(int k);
    std::array<double, Last - First + 1> values_{};
};

// Largest sample size a table can hold.
constexpr int MaxTableSize = BinCdfTable::Last;

// ---------------------------------------------------------------------------
// Shared tool state. Written by the menu commands (M), the parameter dialogs
// (D), the engine (E) and the binomial window (W); read by the others.

// The binomial tools by name; ToolMode holds one of these (0: no tool yet).
// No other place in the program spells a tool as a number.
namespace Tool {
inline constexpr int None = 0;
inline constexpr int Testgraf = 1;
inline constexpr int BinTest = 2;
inline constexpr int ModelKnown = 3;    // BIN-Model, sample size known
inline constexpr int Konfidens = 4;
inline constexpr int ModelUnknown = 5;  // BIN-Model, sample size unknown
inline constexpr int First = Testgraf;
inline constexpr int Last = ModelUnknown;
} // namespace Tool

// Tool selection and input status.
inline int ToolMode = Tool::None;    // M: the tool shown in the binomial window
inline bool InputCancelled = true;   // M (true), D (false), E: no accepted input;
                                     // the binomial window then stays empty
inline bool Field1Ok = false;        // D: the dialog's first, second, third field passed;
inline bool Field2Ok = false;        //    M sets Field3Ok for the two-field tools 3 and 4
inline bool Field3Ok = false;
inline bool RegionChosen = false;    // M, D, W: an acceptance region is set for the test graph

// Model parameters.
inline BinCdfTable BinCdf;           // E: the exact table of the last build
inline double Proportion = 0.0;      // D, W, E: working share p of red balls
inline double HypProportion = 0.0;   // W, D: hypothesis share p0 (Testgraf, BIN-Test)
inline double ModelShare = 0.0;      // ParseShareText: the last share it read
inline double BoxProportion = 0.0;   // D: share in the box (tools 3, 5); Konfidens keeps
                                     //    its typed sample size here
inline double SampleSizeReal = 0.0;  // D, E, W: sample size n, a whole number
inline int SampleSize = 0;           // D, E: sample size n (tools 4 and 5)
inline double AcceptChance = 0.0;    // D: chance that a true hypothesis is accepted
inline double MiddleChance = 0.0;    // D: middle-region probability (tool 5); the dialogs
                                     //    of tools 3 and 4 keep their second field here
inline double MiddleWidth = 0.0;     // D: required middle-region width in share units (tool 5)
inline double MiddleLowShare = 0.0;  // E: ends of the found middle region divided by n (tool 5)
inline double MiddleHighShare = 0.0;
inline int ObservedCount = 0;        // D: observed count x (tool 4); the confidence
                                     //    scan mirrors it to n - x in place
inline int ObservedCountOrig = 0;    // W: x before mirroring
inline int ConfDecimals = 3;         // W: decimals of the confidence limits, 3 or 4
inline int AltCount = 0;             // D: BIN-Test, number of requirements

// Texts, exactly as shown.
inline QString ProportionText;       // D: the hypothesis or box share
inline QString SampleSizeText;       // D, W: the sample size
inline QString AcceptChanceText;     // D: AcceptChance in percent
inline QString MiddleProbText;       // D: tool 5, middle-region probability as typed
inline QString MiddleWidthText;      // D: tool 5, middle-region width as typed
inline QString ObservedPercentText;  // D: " (" + typed text + ")" when a count was typed
                                     //    as a percentage; W: the typed region text
inline QString LowText;              // E, W: ends of the current region as text; tool 4
inline QString HighText;             //    keeps the observed count in HighText
inline QString Req1XText, Req1YText; // D: BIN-Test requirements as text
inline QString Req2XText, Req2YText;

// Regions.
inline double AcceptLow = 0.0;       // acceptance region of the test graph (whole counts)
inline double AcceptHigh = 0.0;

struct Interval {
    double Low = 0.0;
    double High = 0.0;
};

// Confidence levels of Konfidens and the middle-region levels of BIN-Model.
inline constexpr std::array<double, 5> ConfLevels{0.50, 0.75, 0.90, 0.95, 0.99};
inline std::array<Interval, 5> ConfRows{}; // W: tool 4's limits per level

// ---------------------------------------------------------------------------
// Probabilities.

// Standard normal distribution function (Abramowitz and Stegun 26.2.19).
double NormalCdf(double x);

// Its inverse for 0 < P < 1 (algorithm AS 241, seven-digit version).
double NormalQuantile(double P);

// Approximate P(a <= X <= b) for X binomial(SampleSizeReal, p): a square-root
// normal approximation with correction terms. A whole range 0..n gives
// exactly 1.
double RangeProbability(double a, double b, double p);

// Fills BinCdf for (n, p), 1 <= n <= 100000, 0 < p < 1. While it runs p may
// hold 1 - p; on return it holds the value it had at the call.
void BuildBinCdf(int n, double &p);

// The same build for p = HypProportion, which is not touched.
void BuildHypothesisCdf(int n);

// ---------------------------------------------------------------------------
// Searches.

// The middle region a..b of the current BinCdf (n = SampleSizeReal) holding
// at least 1 - alpha: P(X < a) <= alpha/2 and P(X > b) < alpha/2. The region
// always holds at least two counts unless a = n.
void MiddleRegion(int &a, int &b, double alpha);

// The confidence interval for ObservedCount red balls among SampleSize at
// the given level, scanning the share in steps of 0.001 (ConfDecimals 3) or
// 0.0001 (4). The caller sets SampleSizeReal := SampleSize and
// ObservedCountOrig := ObservedCount first. On return ObservedCount may hold
// the mirrored count n - x, Proportion the last share scanned and BinCdf its
// distribution.
void ConfidenceLimits(double &lower, double &upper, double level);

// The step of the confidence scan's grid of shares at 3 or 4 decimals: the
// grid runs from one step above 0 to the last share below 1.
inline double ConfidenceStep(int decimals)
{
    return decimals == 3 ? 0.001 : 0.0001;
}

// The lower end of the run of sample sizes whose middle region at
// MiddleChance is no wider than MiddleWidth, starting from a normal estimate
// for BoxProportion. Sets MiddleLowShare, MiddleHighShare, LowText and
// HighText. When the size lies beyond the table it sets InputCancelled and
// returns the size it needs (the estimate, or the first size past the table).
int SampleSizeForWidth();

// The smallest count c in 0..n with RangeProbability(0, c, Proportion) >=
// chance for n = SampleSizeReal, a chance met exactly included, searched from
// a normal estimate; n when no count reaches the chance. The two names serve
// the two ends of the test design and give the same count.
double LowerCountForChance(double chance);
double UpperCountForChance(double chance);

// ---------------------------------------------------------------------------
// Text helpers.

// The text without its leading blanks.
QString TrimLeadingBlanks(const QString &text);

int IntMax(int a, int b);
int IntMin(int a, int b);

} // namespace Erkl
