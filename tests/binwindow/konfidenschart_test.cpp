// The Konfidens chart draws the limits the table prints: where the table
// shows a limit beyond the grid as 0 or 1, so do the brackets and labels.
#include "bincharts.h"
#include "bintexts.h"

#include "erkl.h"
#include "qstringprint.h"
#include "recordingcanvas.h"
#include "textnum.h"
#include "unit2.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace Erkl;

TEST(KonfidensChart, BracketsAndLabelsFollowTheTableAtTheGridEdges)
{
    constexpr Unit2::ChartGeometry geometry{800, 900};
    constexpr int base = 450; // 900 - 450
    constexpr int left = 50;
    constexpr int right = 580;
    struct Case {
        int n;
        int x;
        const char *edgeLabel;
        int edgeX; // where every bracket has its limit on the grid edge
    };
    for (const Case c : {Case{1005, 1, "0.0000", left}, Case{20000, 1, "0.0000", left},
                         Case{1005, 1004, "1.0000", right}, Case{20000, 19999, "1.0000", right}}) {
        SCOPED_TRACE(::testing::Message() << "n = " << c.n << ", x = " << c.x);
        SampleSize = c.n;
        ObservedCount = c.x;
        ObservedPercentText.clear();
        const QStringList lines = Unit2::KonfidensTable();
        ASSERT_EQ(ConfDecimals, 4);
        QStringList printed;
        for (int i = 0; i < 5; ++i) {
            const QString row = lines[6 + i];
            const qsizetype separator = row.indexOf(QStringLiteral(" .. "));
            printed << row.mid(10, separator - 10).trimmed() << row.mid(separator + 4).trimmed();
        }
        ASSERT_TRUE(printed.contains(QString::fromLatin1(c.edgeLabel)));

        Platform::RecordingCanvas canvas;
        Unit2::ChartCanvas = &canvas;
        Unit2::PrintMode = false;
        Unit2::DrawKonfidensChart(geometry);
        Unit2::ChartCanvas = nullptr;

        QStringList labels;
        for (const auto &op : canvas.texts()) {
            if (op.y1 > base)
                labels << op.text.trimmed();
        }
        EXPECT_TRUE(labels.contains(QString::fromLatin1(c.edgeLabel))) << labels.join(u' ').toStdString();
        for (const QString &label : labels)
            EXPECT_TRUE(printed.contains(label)) << label.toStdString();
        // Every bracket stands on the edge that the table shows as 0 or 1.
        const int step = (base - 100) / 7;
        for (int i = 1; i <= 5; ++i) {
            bool found = false;
            for (const auto &op : canvas.lines())
                found = found || (op.x1 == c.edgeX && op.x2 == c.edgeX && std::min(op.y1, op.y2) == base - step * i
                                  && std::max(op.y1, op.y2) == base);
            EXPECT_TRUE(found) << "bracket " << i;
        }
    }
}
