// The texts of the binomial window: parameter lines, the tables of each tool,
// the lines of the readings typed in the window, and the model description.
// The routines work on the shared tool state and return the lines they would
// add to a memo, so that they can be checked without a window.
#pragma once

#include "erkl.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace Unit2 {

// Lines for a memo and, when the input was refused, the message to show
// instead (caption "Ups"); a refused input adds no lines.
struct MemoResult {
    QStringList Lines;
    QString Message;
};

// Testgraf: the middle, left and right acceptance regions of the current
// BinCdf (n, HypProportion) for AcceptChance. Sets TestRegions, AcceptLow
// and AcceptHigh (the middle region) and returns the lines of Label4,
// Label5 and Label6.
QStringList TestgrafRegions(int n);

// BIN-Test: the hypothesis, the designed region and the requirements.
QStringList BinTestLines();

// BIN-Model with the sample size known: the model lines of Memo1.
QStringList ModelKnownText();

// Konfidens: the confidence limits of ObservedCount out of SampleSize at the
// five levels. Sets SampleSizeText, HighText, SampleSizeReal, ConfDecimals,
// ConfRows and ObservedCountOrig; ObservedCount is the typed count again on
// return. limits finds the interval at one level (as ConfidenceLimits does).
using LimitsFunction = std::function<void(double &lower, double &upper, double level)>;
QStringList KonfidensTable(const LimitsFunction &limits = Erkl::ConfidenceLimits);

// BIN-Model with the sample size unknown: runs the sample-size search for
// BoxProportion. The lines of Memo2, or (with InputCancelled set) the message
// that names the size the model would need.
MemoResult ModelUnknownText();

// The probability of the region typed into ObservedPercentText, for the
// current BinCdf. Sets RegionLow, RegionHigh and RegionProb. A region that is
// empty, reversed or outside 0..n shows 0.00 %.
QStringList RegionProbability();

// The middle region holding the typed percentage of the current BinCdf.
// Sets MiddlePercent and MiddlePercentText when the text is accepted.
MemoResult MiddleRegionForPercent(const QString &text);

// The largest middle region, in steps of 0.1 percentage points from 0.1 %
// to 99.9 %, that leaves out the typed observation. An observation other
// than 0 must lie outside the 50 % middle region (Mid50Low..Mid50High); an
// observation that every region holds gets the same message.
MemoResult LargestMiddleWithout(const QString &text);

// The acceptance chance y of the region AcceptLow..AcceptHigh at the typed
// share x: from the exact table up to 5000 balls (BinCdf is left holding the
// distribution for x), from the approximation above. With withMemoLine the
// reading is the line " x=... y=...", in Testgraf headed by the region on the
// first reading; without it y goes to ReadValue only. Proportion is
// HypProportion again on return.
MemoResult ReadY(const QString &text, bool withMemoLine);

// The shares at which the acceptance chance of AcceptLow..AcceptHigh is the
// typed chance y: two for the middle region (one when y is the chance at the
// hypothesis share), one for a one-sided region, or " ingen løsning" when
// the curve does not come within 0.0005 of y. The first reading is headed by
// the region.
MemoResult ReadX(const QString &text);

// The model description of the current tool; with includeReadings the
// report's further lines follow: the sample-size search's result (the lines
// of Memo2, as shown, and a blank line) when the sample size is unknown, then
// the memo lines indented by three blanks. Fills ModelLines and returns it;
// the printed report and the copied table both take their lines from here.
QStringList ModelText(bool includeReadings, const QStringList &memoLines, const QStringList &resultLines = {});

} // namespace Unit2
