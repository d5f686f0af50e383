// The reset of the shared tool state that tests start from.
#include "erkl.h"

#include <gtest/gtest.h>

using namespace Erkl;

TEST(ResetToolState, EveryVariableReturnsToItsStartValue)
{
    // Every variable is first given a value different from its start value, so the checks after
    // ResetToolState show each one was reset and not merely left untouched.
    ToolMode = Tool::Konfidens;
    InputCancelled = false;
    Field1Ok = Field2Ok = Field3Ok = RegionChosen = true;
    // BinCdf is filled over its whole index range, First to Last, and both ends are checked after
    // the reset.
    BinCdf.fill(BinCdfTable::First, BinCdfTable::Last, 0.5);
    Proportion = HypProportion = ModelShare = BoxProportion = 0.25;
    SampleSizeReal = 200;
    SampleSize = ObservedCount = ObservedCountOrig = AltCount = 7;
    AcceptChance = MiddleChance = MiddleWidth = MiddleLowShare = MiddleHighShare = 0.5;
    ConfDecimals = 4;
    for (QString *text : {&ProportionText, &SampleSizeText, &AcceptChanceText, &MiddleProbText, &MiddleWidthText,
                          &ObservedPercentText, &LowText, &HighText, &Req1XText, &Req1YText, &Req2XText, &Req2YText})
        *text = QStringLiteral("typed");
    AcceptLow = AcceptHigh = 3;
    // Only one row of ConfRows is dirtied, and both of its bounds must come back as 0.0.
    ConfRows[4] = {0.1, 0.9};

    ResetToolState();

    EXPECT_EQ(ToolMode, Tool::None);
    EXPECT_TRUE(InputCancelled);
    EXPECT_FALSE(Field1Ok || Field2Ok || Field3Ok || RegionChosen);
    EXPECT_EQ(BinCdf[BinCdfTable::First], 0.0);
    EXPECT_EQ(BinCdf[BinCdfTable::Last], 0.0);
    for (double v : {Proportion, HypProportion, ModelShare, BoxProportion, SampleSizeReal, AcceptChance, MiddleChance,
                     MiddleWidth, MiddleLowShare, MiddleHighShare, AcceptLow, AcceptHigh, ConfRows[4].Low,
                     ConfRows[4].High})
        EXPECT_EQ(v, 0.0);
    for (int v : {SampleSize, ObservedCount, ObservedCountOrig, AltCount})
        EXPECT_EQ(v, 0);
    // The start values are not all zero: ConfDecimals returns to 3 and InputCancelled to true.
    EXPECT_EQ(ConfDecimals, 3);
    for (const QString *text : {&ProportionText, &SampleSizeText, &AcceptChanceText, &MiddleProbText,
                                &MiddleWidthText, &ObservedPercentText, &LowText, &HighText, &Req1XText, &Req1YText,
                                &Req2XText, &Req2YText})
        EXPECT_TRUE(text->isEmpty());
}
