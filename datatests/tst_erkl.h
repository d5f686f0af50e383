// The data tests' shared state and their pure routines: the reading of typed
// cells and counts, the chi-square distribution, the model test's checks and
// computation, and the reports. QtCore only; the windows show what these
// routines decide.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

#include <array>

namespace Tst_erkl {

// ---------------------------------------------------------------------------
// Shared test state. Plain globals living for the whole run. Writers: the
// count dialog (C), the openers of the test windows (O), the model test (M),
// the report routines (R).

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

inline QStringList TestResultLines;       // M: the verdict shown in the window, printed and copied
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

} // namespace Tst_erkl
