// The test graph of Testgraf and BIN-Test: the chance that the test accepts
// the hypothesis (the count falls in the acceptance region) as a function of
// the true share of red balls, with four caption lines above it. It draws only
// through a ChartCanvas, so the same routine serves the screen bitmap, the
// printer (with PrintMode set) and a clipboard picture.
#pragma once

#include "unit2.h"

#include <QString>

namespace Platform {
class ChartCanvas;
} // namespace Platform

namespace Unit2 {

// Rebuilt by every DrawTestGraph. ChartChanceLine (the third caption line)
// lives with the window's state.
inline int ChartLineShift = 0;       // text lines the chart moves down: 8 when printing, else 0
inline QString ChartProportionLine;  // "Andel røde kugler: " + ProportionText
inline QString ChartSizeLine;        // "Stikprøvens størrelse: " + SampleSizeText

enum class TestGraphOutcome {
    Drawn,
    NothingToShow, // InputCancelled, or no sample size or region to draw
    RangeTooSmall, // the automatic range found no curve inside (0, 1);
                   // nothing is drawn and the window says RangeTooSmallMessage()
};

// What the binomial window says when the test graph finds no range.
QString RangeTooSmallMessage();

// Draws the test graph for the region low..high at n = SampleSizeReal around
// the share Proportion, over 0..1 or, with ShowDetails, over a range chosen
// where the curve changes. The automatic range may move Proportion by whole
// steps of 0.1 to find the curve. Sets ChartLineShift and the caption lines
// (also when nothing is drawn). Sets no pen, brush or font.
TestGraphOutcome DrawTestGraph(Platform::ChartCanvas &canvas, double low, double high);

} // namespace Unit2
