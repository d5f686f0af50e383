// The binomial window's own charts: the BIN-Model bar chart with its table of
// middle regions, and the Konfidens chart of nested brackets. Both draw on
// Unit2::ChartCanvas, so the same routine serves the screen bitmap, the
// printer (with Unit2::PrintMode set) and a clipboard picture.
#pragma once

#include "unit2.h"

#include <QPointF>
#include <QRect>
#include <QSize>

namespace Unit2 {

// What the charts take from the windows: the heights that place the base row.
struct ChartGeometry {
    int WindowHeight = 0;     // the binomial window
    int MainWindowHeight = 0; // the main window
};

// On the screen and in a copy every chart is drawn in one logical space, as
// designed for window heights that put the base row of both charts at 420;
// the drawing is then scaled to its pane. So a chart looks the same at any
// window size, only larger or smaller, and its labels keep their places.
inline constexpr ChartGeometry ScreenChartGeometry{670, 870};
// The logical size of a copied chart: it holds every chart's drawing.
inline constexpr QSize ScreenChartSize{640, 480};

// The part of the logical space that the chart of a tool fills: every text
// and line it draws lies inside, with a small margin.
QRect ScreenChartBox(int tool);

// Places a chart's logical box in a pane (see ChartPlacement).
ChartPlacement PlaceChart(const QRect &logicalBox, QSize pane);

// Groups the current BinCdf (n = SampleSizeReal) into the bars of the
// BIN-Model chart: the counts outside the plotted range hold at most 0.0001
// together; 10 to 15 groups of equal width.
Grouping GroupDistribution();

// The middle regions of the current BinCdf (n = SampleSizeReal) at the five
// ConfLevels, for the BIN-Model chart's table. Sets Mid50Low and Mid50High
// (the 50 % region) and leaves the last region in RegionLow, RegionHigh.
MiddleRegionRows MiddleRegionsAtLevels();

// The BIN-Model chart of the grouping, with the table of the middle regions
// in rows. Sets ChartBottom; returns the frame.
ChartFrame DrawModelChart(const Grouping &grouping, const MiddleRegionRows &rows, const ChartGeometry &geometry);

// The Konfidens chart of ConfRows at ConfDecimals; returns the frame.
ChartFrame DrawKonfidensChart(const ChartGeometry &geometry);

// Draws or removes the read-off line at CursorY across the frame (it inverts
// the pixels under it); nothing while CursorY is 0.
void ToggleReadLine(const ChartFrame &frame);

} // namespace Unit2
