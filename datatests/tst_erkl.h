// The data tests' shared state and their pure routines: the reading of typed
// cells and counts, the chi-square distribution, the model test's checks and
// computation, the rank test of the two difference tests, and the reports.
// QtCore only; the windows show what these routines decide.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace Tst_erkl {

// ---------------------------------------------------------------------------
// Shared test state. Plain globals living for the whole run. Writers: the
// count dialog (C), the openers of the test windows (O), the model test (M),
// the difference tests (D), the rank routines (K), the report routines (R).

inline constexpr int MaxGroups = 30;      // the model test's table, and the count dialog's limit

inline int NumGroups = 0;                 // C: the count typed in the count dialog, stored on
                                          //    every change; 0 after "Fortryd" or the close box
inline int DegreesOfFreedom = 0;          // C, M: NumGroups - 1
inline int TestKind = 0;                  // O: 1 the model test, 3 the grouped difference test;
                                          //    the count dialog words its question by it

struct ModelRow {
    double Data = 0.0;                    // the observed count of a group
    double Model = 0.0;                   // the count the model expects (or its percentage)
};
inline std::array<ModelRow, MaxGroups + 1> ModelRows{}; // M: entries 1..NumGroups; 0 unused
inline bool PercentModel = false;         // M: the model row holds percentages (a "%" in a
                                          //    model cell); False after the model row is cleared
inline long double ChiSquare = 0.0L;      // M: sum of (Data - Model)^2 / Model
inline long double ChiSquareProb = 0.0L;  // M: P(X <= ChiSquare) with DegreesOfFreedom

// The difference tests compare data sets A and B by rank. Sample 1 is the
// smaller set (A when both are equally large), sample 2 the other.
inline constexpr int MaxValues = 100;     // values per data set in the individual test
inline constexpr int MaxRankGroups = 100; // groups per data set the grouped test has room for
using SampleValues = std::array<double, MaxValues + 1>;

inline int CountA = 0;                    // D: the count of A as its field last read (may be out
inline int CountB = 0;                    //    of range; 0 for an empty or unreadable field)
inline bool AIsSample1 = true;            // D: set A is sample 1
inline int N1 = 0;                        // D: the size of sample 1
inline int N2 = 0;                        // D: the size of sample 2
inline SampleValues Sample1Values{};      // D: the values of sample 1 at 1..N1; 0 unused
inline SampleValues Sample2Values{};      // D: the values of sample 2 at 1..N2; 0 unused
inline std::array<std::array<double, MaxRankGroups + 1>, 3> GroupCounts{}; // D: row 1 the counts of A,
                                          //    row 2 those of B, group g at index g; index 0 unused
inline int Sample1Row = 1;                // D: the row of GroupCounts holding sample 1
inline bool AscendingOrder = true;        // D: the groups are typed from the lowest rank up
inline double RankSum1 = 0.0;             // D: the mid-rank sum of sample 1
inline long double PValuePercent = 0.0L;  // K: the one-sided p-value of the rank test, in percent

inline constexpr int RankTableU = 200;    // the largest U the count table holds
inline constexpr int RankTableS = 20;     // the most observations of sample 1 it holds
inline std::array<std::array<double, RankTableS + 1>, RankTableU + 1> RankCountTable{}; // K: work table
inline SampleValues SortBuffer{};         // K: where SortSampleBuffer sorts; 0 unused

inline QStringList TestResultLines;       // M, D: the verdict shown in the window, printed and copied
inline QStringList TestPrintLines;        // R: the report being printed, rebuilt for every print

// ---------------------------------------------------------------------------
// Typed input.

// What a field or a grid row lets through, and whether a comma becomes a
// point. Backspace and Enter always pass: they edit and confirm, they are no
// characters of the value.
struct KeyRule {
    bool (*accepts)(QChar key);
    QString extra;            // further characters this row or field takes ("%")
    bool commaToPoint = false;
};
bool DigitKeys(QChar key);    // "0".."9"
bool DecimalKeys(QChar key);  // ",", "-", ".", "0".."9"
// Applies rule to a typed key: the key stays, is replaced, or becomes a null
// QChar (swallowed).
void FilterKey(const KeyRule &rule, QChar &key);

// The keys of the count fields: digits only.
const KeyRule &CountKeys();
// The keys of a cell holding a value: DecimalKeys, a comma becoming a point.
const KeyRule &ValueKeys();
// The keys of the model test's grid, one rule per row: row 0 (data) takes
// DecimalKeys, row 1 (model) also "%"; a comma becomes a point in both.
const QList<KeyRule> &ModelGridKeys();

// A number as a cell or field holds it: optional leading blanks, an optional
// sign, digits with at most one decimal point (a lone point reads as 0), and
// an optional exponent ("e" or "E", an optional sign, at least one digit).
// Nothing may follow; the decimal point is always "."; a value too large for
// a double is not a number. Any length of text is safe.
bool ParseNumber(QStringView text, double &value);
// Optional leading blanks, an optional sign and decimal digits, within the
// 32-bit signed range.
bool ParseWholeNumber(QStringView text, int &value);

// A typed count checked against its range: the value read (0 when the text
// is no whole number) and whether it lies in min..max.
struct CountRule {
    int min;
    int max;
    QString message;          // shown when a typed count is refused
};
struct CountCheck {
    int value = 0;
    bool ok = false;
    bool aboveMax = false;    // a whole number above max, also one too large for 32 bits
};
CountCheck CheckCount(const CountRule &rule, QStringView text);

// The count dialog's rule: 1..30 groups.
const CountRule &GroupCountRule();

// ---------------------------------------------------------------------------
// Distributions.

// 1 for x > 0, -1 for x < 0, 0 otherwise.
int SignOf(long double x);
// P(-x < Z < x) for a standard normal Z, x >= 0, by the approximation
// 26.2.19 of Abramowitz and Stegun (error below 3e-7).
long double CentralNormalChance(long double x);
// The chi-square distribution function P(X <= x) with df degrees of freedom:
// exact series for df 2..99 (through CentralNormalChance for odd df), the
// normal chance for df 1, and the Wilson-Hilferty approximation with a
// correction term from df 100 on. 0 for df < 1.
long double ChiSquareCdf(int df, long double x);

// ---------------------------------------------------------------------------
// The model test. The grid's texts come in as rows of NumGroups cells.

inline const QString DataErrorMessage = QStringLiteral("  Fejl i data  ");
inline const QString ErrorCaption = QStringLiteral("Fejl");

// Every data cell parses as a number.
bool ValidateDataRow(const QStringList &dataCells);
// Every data cell and then every model cell parses, the first "%" of a cell
// removed; sets PercentModel exactly when a model cell met holds a "%".
bool ValidateModelGrid(const QStringList &dataCells, const QStringList &modelCells);
// Reads the cells into ModelRows[1..k] and PercentModel, as ValidateModelGrid
// parses them; a cell that does not parse reads as 0.
void ReadModelGrid(const QStringList &dataCells, const QStringList &modelCells);

// The uniform model ("Jævn"): reads the data row into ModelRows and, when
// every count parses, is not negative and their mean is at least 5, sets
// every Model to the mean and returns its cell text ("  20.0"). Otherwise
// the text is empty and message holds the reason.
struct UniformModel {
    QString cellText;
    QString message;
};
UniformModel FillUniformModel(const QStringList &dataCells);

// Runs the chi-square test on the groups ModelRows[1..groups] and
// PercentModel, with groups - 1 degrees of freedom. On
// success ChiSquare, ChiSquareProb and TestResultLines hold the result and
// messages is empty; otherwise TestResultLines is empty and messages holds
// what to tell the user, in order.
QStringList RunModelTest(int groups);
// The verdict lines from ChiSquareProb.
void BuildModelTestResult();

// ---------------------------------------------------------------------------
// The rank test (Mann-Whitney U) shared by both difference tests.

// The number of ways to place s observations of sample 1 among s + m pooled
// positions, m = N2, so that U <= u (U counts the pairs in which the sample 2
// observation ranks below the sample 1 observation). It equals the number of
// multisets of at most s parts from 1..m summing to at most u, counted in
// RankCountTable. 0 <= u <= RankTableU, 0 <= s <= RankTableS; NaN outside.
double CountRankArrangements(int u, int s);
// C(n, k), built up as C(n - k + i, i) = C(n - k + i - 1, i - 1) (n - k + i) / i;
// 0 for k < 0 or k > n.
double BinomialCoefficient(long long n, long long k);
// The standard normal distribution function by the approximation 26.2.19 of
// Abramowitz and Stegun (error below 1.5e-7).
double RankNormalCdf(double z);
// The one-sided p-value of the smaller U from RankSum1, N1 and N2, into
// PValuePercent: exact while U < 150 and N1 <= 20 (ties interpolate between
// the neighbouring whole U), else the normal approximation with continuity
// correction. Sizes or a rank sum that no ranking can give make it NaN.
void RankTestPValue();
// Sorts SortBuffer[lo..hi] ascending; nothing when lo >= hi.
void SortSampleBuffer(int lo, int hi);

// ---------------------------------------------------------------------------
// The difference test with individual values.

inline const QString TooManyValuesMessage = QStringLiteral(" Højst 100 tal ");

// A count of values: 1..100.
const CountRule &ValueCountRule();
// The mid-rank sum of x[1..N1] within the pooled x[1..N1] and y[1..N2], both
// sorted ascending. Equal values share the mean of the ranks they take.
double RankSumIndividual(const SampleValues &x, const SampleValues &y);

// Whether the test can run on what is typed: both count texts are whole
// numbers, A's first count cells and B's (at least its first) all parse.
bool ValidateIndividualInput(const QString &countA, const QStringList &cellsA, const QString &countB,
                             const QStringList &cellsB);

// Why the data were refused, and which count field the user is sent back to.
struct IndividualRefusal {
    enum class Field { None, CountA, CountB };
    QString message;   // empty when the data were read
    Field field = Field::None;
};
// Reads the first CountA cells of A and CountB of B into the samples (the
// smaller set is sample 1); refuses a count below 1 and a missing value,
// A before B.
IndividualRefusal ReadIndividualData(const QStringList &cellsA, const QStringList &cellsB);
// Sorts the samples, ranks them, finds the p-value and the verdict lines.
void ComputeIndividualTest();
void BuildIndividualResult();

// ---------------------------------------------------------------------------
// The difference test with grouped counts.

// Reads both rows of counts into GroupCounts[1..2][1..groups]. False at the
// first cell that does not parse, and for a count below zero.
bool ReadGroupedData(const QStringList &rowA, const QStringList &rowB);
// The mid-rank sum of row Sample1Row when the groups 1..groups are ranked in
// order, all observations of a group sharing its mid-rank.
double RankSumGrouped(int groups);
// Runs the test on both rows of counts: empty on success (TestResultLines
// holds the verdict), else the message. A set's total must fit a 32-bit
// signed integer.
QString ComputeGroupedTest(const QStringList &rowA, const QStringList &rowB);
void BuildGroupedResult();

// ---------------------------------------------------------------------------
// Reports.

// A heading is written when it sorts after a single blank (it is neither
// empty nor one blank): the heading and a blank line. Every printed or copied
// report starts its body so.
QStringList HeadingLines(const QString &heading);
// A cell's text right-aligned: 7 - length blanks in front, at most 6.
QString ValueField(const QString &cell);
// The model test's report: the count, the heading, the data and model rows in
// blocks of ten groups, then the result lines.
QStringList ModelTestReport(const QString &heading, const QStringList &dataCells,
                            const QStringList &modelCells, const QStringList &resultLines);
// The individual test's report: the values of A and B, ten to a line, then
// the result lines.
QStringList IndividualTestReport(const QString &heading, const QStringList &cellsA, const QStringList &cellsB,
                                 const QStringList &resultLines);
// The grouped test's report: the order, the number of groups, the counts of
// A and B ten to a line, then the result lines.
QStringList GroupedTestReport(const QString &heading, bool ascending, const QStringList &rowA,
                              const QStringList &rowB, const QStringList &resultLines);

} // namespace Tst_erkl
