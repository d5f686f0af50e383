// Printing the report: its lines, the pages it takes and the pages printed.
#include "printing.h"
#include "printer.h"

#include "pdfoutput.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Each test gets its own temporary directory and points the program's printer at a fresh
// report.pdf there. TearDown clears whatever print dialog sink the test installed, so later tests
// do not inherit it.
class ReportPrinting : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath(QStringLiteral("report.pdf"));
        // The PDF is expected to exist only once something has printed; CancellingPrintsNothing
        // depends on the file still being absent afterwards.
        PrintIntoPdf(pdf);
    }
    void TearDown() override { Platform::SetPrintDialogSink(nullptr); }

    int printedPages() const { return PdfPages(pdf); }

    // Builds " linje 1" to " linje count". Each line starts with a blank, the same way the model
    // lines do.
    static QStringList numberedLines(int count)
    {
        QStringList lines;
        for (int i = 1; i <= count; ++i)
            lines.append(QStringLiteral(" linje %1").arg(i));
        return lines;
    }

    QTemporaryDir dir;
    QString pdf;
};

TEST_F(ReportPrinting, AHeadingAndABlankLineComeFirst)
{
    const QStringList model{QStringLiteral(" a"), QStringLiteral(" b")};
    // An empty heading and a single-blank heading both add nothing. A real heading is followed by
    // a " " spacer line ahead of the model.
    EXPECT_EQ(Shell::ReportLines(QString(), model), model);
    EXPECT_EQ(Shell::ReportLines(QStringLiteral(" "), model), model);
    EXPECT_EQ(Shell::ReportLines(QStringLiteral("Hold 3"), model),
              (QStringList{QStringLiteral("Hold 3"), QStringLiteral(" "), QStringLiteral(" a"), QStringLiteral(" b")}));
}

TEST_F(ReportPrinting, MeasuresFollowThePrinterResolution)
{
    // At a printer resolution of 600 dpi, this expects a left margin of 300 and top and bottom
    // margins of 600 each. Ten lines fit within the 30 or more lines per page, so the page count
    // is 1.
    const Shell::PageMeasures m = Shell::MeasurePage(Platform::ThePrinter(), 10);
    const int dpi = Platform::ThePrinter().resolution();
    EXPECT_EQ(m.LeftMargin, dpi / 2);
    EXPECT_EQ(m.TopMargin, dpi);
    EXPECT_EQ(m.BottomMargin, dpi);
    EXPECT_GT(m.LineHeight, dpi / 8); // 12 points is a sixth of an inch
    EXPECT_GE(m.LinesPerPage, 30);
    EXPECT_EQ(m.PageCount, 1);
}

TEST_F(ReportPrinting, OneLineMoreThanAPageOffersOnePageOfTwoAndPrintsTwo)
{
    // Measuring with a single line gives the page capacity, so perPage + 1 lines spill exactly one
    // line onto a second page.
    const int perPage = Shell::MeasurePage(Platform::ThePrinter(), 1).LinesPerPage;
    Platform::PrintRange offered;
    Platform::SetPrintDialogSink([&](Platform::PrintRange &range) {
        offered = range;
        return true;
    });
    Shell::PrintReport(nullptr, QString(), numberedLines(perPage + 1));
    // The dialog is offered pages 1..1 with a maximum of 2. The sink leaves the range unchanged,
    // yet both pages still print.
    EXPECT_EQ(offered.fromPage, 1);
    EXPECT_EQ(offered.toPage, 1);
    EXPECT_EQ(offered.maxPage, 2);
    EXPECT_EQ(printedPages(), 2);
}

TEST_F(ReportPrinting, ARangePrintsOnlyItsPagesAndStopsAtTheLastPage)
{
    const int perPage = Shell::MeasurePage(Platform::ThePrinter(), 1).LinesPerPage;
    // For a report of 3 * perPage + 1 lines, which is four pages, this asks for pages 2 to 9.
    // Printing stops at page 4, so three pages come out.
    Platform::SetPrintDialogSink([&](Platform::PrintRange &range) {
        range.allPages = false;
        range.fromPage = 2;
        range.toPage = 9;
        return true;
    });
    Shell::PrintReport(nullptr, QString(), numberedLines(3 * perPage + 1));
    EXPECT_EQ(printedPages(), 3);
    // PrintLines still holds every report line, not only the ones on the printed pages, and an
    // empty heading adds none.
    EXPECT_EQ(Shell::PrintLines.size(), 3 * perPage + 1);
}

TEST_F(ReportPrinting, CancellingPrintsNothing)
{
    // Returning false plays the part of pressing Cancel in the print dialog.
    Platform::SetPrintDialogSink([](Platform::PrintRange &) { return false; });
    Shell::PrintReport(nullptr, QStringLiteral("Overskrift"), numberedLines(5));
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
