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
    // Inline so that the table's readers in the searches stay cheap; the
    // stop itself is out of line.
    static void checkIndex(int k)
    {
        if (k < First || k > Last) [[unlikely]]
            indexOutside(k);
    }
    [[noreturn]] static void indexOutside(int k);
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
inline bool Field2Ok = false;        //    M sets Field3Ok for the two-field tools
                                     //    ModelKnown and Konfidens
inline bool Field3Ok = false;
inline bool RegionChosen = false;    // M, D, W: an acceptance region is set for the test graph

// Model parameters.
inline BinCdfTable BinCdf;           // E: the exact table of the last build
inline double Proportion = 0.0;      // D, W, E: working share p of red balls
inline double HypProportion = 0.0;   // W, D: hypothesis share p0 (Testgraf, BIN-Test)
inline double ModelShare = 0.0;      // ParseShareText: the last share it read
inline double BoxProportion = 0.0;   // D: share in the box (BIN-Model); Konfidens keeps
                                     //    its typed sample size here
inline double SampleSizeReal = 0.0;  // D, E, W: sample size n, a whole number
inline int SampleSize = 0;           // D, E: sample size n (Konfidens, ModelUnknown)
inline double AcceptChance = 0.0;    // D: chance that a true hypothesis is accepted
inline double MiddleChance = 0.0;    // D: middle-region probability (ModelUnknown); the
                                     //    ModelKnown and Konfidens dialogs keep their
                                     //    second field here
inline double MiddleWidth = 0.0;     // D: required middle-region width in share units (ModelUnknown)
inline double MiddleLowShare = 0.0;  // E: ends of the found middle region divided by n (ModelUnknown)
inline double MiddleHighShare = 0.0;
inline int ObservedCount = 0;        // D: observed count x (Konfidens); the confidence
                                     //    scan mirrors it to n - x in place
inline int ObservedCountOrig = 0;    // W: x before mirroring
inline int ConfDecimals = 3;         // W: decimals of the confidence limits, 3 or 4
inline int AltCount = 0;             // D: BIN-Test, number of requirements (rows of ConfRows)

// Texts, exactly as shown.
inline QString ProportionText;       // D: the hypothesis or box share
inline QString SampleSizeText;       // D, W: the sample size
inline QString AcceptChanceText;     // D: AcceptChance in percent
inline QString MiddleProbText;       // D: ModelUnknown, middle-region probability as typed
inline QString MiddleWidthText;      // D: ModelUnknown, middle-region width as typed
inline QString ObservedPercentText;  // D: " (" + typed text + ")" when a count was typed
                                     //    as a percentage; W: the typed region text
inline QString LowText;              // E, W: ends of the current region as text;
inline QString HighText;             //    Konfidens keeps the observed count in HighText
inline QString Req1XText, Req1YText; // D: BIN-Test requirements as text
inline QString Req2XText, Req2YText;
inline QString AcceptRegionText;     // E: "Godtagelsesområde: a..b (cc.cc%)"

// Regions.
inline double AcceptLow = 0.0;       // acceptance region of the test graph (whole counts)
inline double AcceptHigh = 0.0;

struct Interval {
    double Low = 0.0;
    double High = 0.0;
};

// Confidence levels of Konfidens and the middle-region levels of BIN-Model.
inline constexpr std::array<double, 5> ConfLevels{0.50, 0.75, 0.90, 0.95, 0.99};
inline std::array<Interval, 5> ConfRows{}; // W: the Konfidens limits per level; D: BIN-Test's
                                           //    requirements (Low = share x, High = chance y)

// Puts every variable of the shared tool state above back to its value at
// program start. A variable added to the state belongs here too.
inline void ResetToolState()
{
    ToolMode = Tool::None;
    InputCancelled = true;
    Field1Ok = false;
    Field2Ok = false;
    Field3Ok = false;
    RegionChosen = false;
    BinCdf.fill(BinCdfTable::First, BinCdfTable::Last, 0.0);
    Proportion = 0.0;
    HypProportion = 0.0;
    ModelShare = 0.0;
    BoxProportion = 0.0;
    SampleSizeReal = 0.0;
    SampleSize = 0;
    AcceptChance = 0.0;
    MiddleChance = 0.0;
    MiddleWidth = 0.0;
    MiddleLowShare = 0.0;
    MiddleHighShare = 0.0;
    ObservedCount = 0;
    ObservedCountOrig = 0;
    ConfDecimals = 3;
    AltCount = 0;
    ProportionText.clear();
    SampleSizeText.clear();
    AcceptChanceText.clear();
    MiddleProbText.clear();
    MiddleWidthText.clear();
    ObservedPercentText.clear();
    LowText.clear();
    HighText.clear();
    Req1XText.clear();
    Req1YText.clear();
    Req2XText.clear();
    Req2YText.clear();
    AcceptRegionText.clear();
    AcceptLow = 0.0;
    AcceptHigh = 0.0;
    ConfRows = {};
}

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
// Shares.

// The share count / n as the program stores it: divided in extended
// precision, then rounded once to a double.
inline double StoredShare(int count, int n)
{
    return static_cast<double>(static_cast<long double>(count) / n);
}

// ---------------------------------------------------------------------------
// Searches.

// The middle region a..b of the current BinCdf (n = SampleSizeReal) holding
// at least 1 - alpha: P(X < a) <= alpha/2 and P(X > b) < alpha/2. The region
// always holds at least two counts unless a = n.
void MiddleRegion(int &a, int &b, double alpha);

// The middle regions of the current BinCdf for a rising alpha, each the same
// a..b as MiddleRegion gives, found from the ends of the one before: the
// lower end only moves up, and the upper end lies at or below the old one
// unless the new lower end lifts it. An alpha below the last one, or the
// first call, scans from the start.
class NarrowingMiddleRegions {
public:
    void regionAt(double alpha, int &a, int &b);

private:
    bool started_ = false;
    double alpha_ = 0.0;
    int a_ = 0;
    int b_ = 0;
};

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
// BIN-Test design: a sample size and an acceptance region a..b such that a
// true hypothesis HypProportion is accepted with at least AcceptChance, and
// at each requirement share ConfRows[i].Low the test accepts with at most
// ConfRows[i].High (i < AltCount). Requirements above the hypothesis give the
// region 0..b, below it a..n, on both sides a..b.

// The largest sample size a design may give: the counts of a design are whole
// numbers that must fit in 32 bits.
inline constexpr double MaxDesignSize = 2147483647.0;

enum class DesignOutcome {
    Designed,   // SampleSizeReal, AcceptLow, AcceptHigh and their texts are set
    TooLarge,   // the requirements need more than MaxDesignSize balls
    BadInput,   // a share or chance outside (0, 1), a requirement at the
                // hypothesis share, or AltCount outside 1..5
};

// What the program says when a design would need more than MaxDesignSize.
QString DesignTooLargeMessage();

// Designs the test. Sets Proportion := HypProportion; on success also
// SampleSizeReal, AcceptLow, AcceptHigh, LowText, HighText and
// AcceptRegionText. Up to 5000 balls the regions come from the exact table
// (BinCdf is left holding the last one), above that from the approximation.
// Otherwise SampleSizeReal and the region are left as they were.
DesignOutcome DesignBinTest();

// The region AcceptLow..AcceptHigh at n = SampleSizeReal accepts the
// hypothesis with at least AcceptChance and every requirement with at most
// its chance, all under RangeProbability.
bool MeetsRequirements();

// x printed as a whole number ends in 1, 3, 5, 7 or 9 (any size).
bool IsOddWhole(double x);

// Sets LowText, HighText and AcceptRegionText for the region low..high at
// n = SampleSizeReal; the chance in parentheses is that of the region under
// HypProportion, which must lie strictly between 0 and 1.
void FormatAcceptRegion(double low, double high);

// ---------------------------------------------------------------------------
// Text helpers.

// The text without its leading blanks.
QString TrimLeadingBlanks(const QString &text);

int IntMax(int a, int b);
int IntMin(int a, int b);

} // namespace Erkl
