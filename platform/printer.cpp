/*
 * Holds the program's single printer and its print dialog, and prints lists of text lines across
 * pages. ExecutePrintDialog either shows the dialog or hands the range to the test function
 * installed with SetPrintDialogSink. PrintPagedLines measures the pages, offers a range in the
 * dialog, measures again in case another printer was chosen, and then draws each chosen page line
 * by line. All pages go to the one static QPrinter, so paper size and other choices carry over
 * from one print to the next.
 */
#include "printer.h"

#include "programfont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <algorithm>

namespace Platform {

namespace {
PrintDialogSink &sink()
{
    static PrintDialogSink instance;
    return instance;
}
} // namespace

QPrinter &ThePrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

bool ExecutePrintDialog(QWidget *parent, PrintRange &range)
{
    // An empty std::function tests false, so the dialog is shown only while no test function is
    // installed.
    if (sink())
        return sink()(range);
    QPrinter &printer = ThePrinter();
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, range.maxPage));
    // All pages is preset every time; a range the user chose for a previous print does not come
    // back.
    printer.setPrintRange(QPrinter::AllPages);
    // The end is raised to the start, so the preset range is never reversed.
    printer.setFromTo(range.fromPage, std::max(range.fromPage, range.toPage));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    range.allPages = printer.printRange() != QPrinter::PageRange;
    if (!range.allPages) {
        range.fromPage = printer.fromPage();
        range.toPage = printer.toPage();
    }
    return true;
}

void SetPrintDialogSink(PrintDialogSink sink_)
{
    sink() = std::move(sink_);
}

QFont PrintingFont()
{
    QFont font(ProgramFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(12);
    return font;
}

PageMeasures MeasurePage(QPrinter &printer, int lineCount)
{
    PageMeasures m;
    // Measured against the printer as paint device, so the line height is in printer pixels and
    // follows its resolution.
    const QFontMetrics metrics(PrintingFont(), &printer);
    const int dpi = printer.resolution();
    m.LineHeight = std::max(1, metrics.height()); // the height of a line of text such as "Wg"
    // At 1200 dpi this gives a left margin of 600 pixels and top and bottom margins of 1200
    // pixels.
    m.LeftMargin = dpi / 2;
    m.TopMargin = dpi;
    m.BottomMargin = dpi;
    const int pageHeight = printer.pageLayout().paintRectPixels(dpi).height();
    m.UsableHeight = pageHeight - m.TopMargin - m.BottomMargin;
    // A page too short for its margins gives a negative usable height, but at least one line per
    // page is still counted.
    m.LinesPerPage = std::max(m.UsableHeight / m.LineHeight, 1);
    m.LineCount = lineCount;
    // Rounds up: 130 lines at 60 per page make (130 + 59) / 60 = 3 pages, and no lines make 0
    // pages.
    m.PageCount = (m.LineCount + m.LinesPerPage - 1) / m.LinesPerPage;
    return m;
}

void PrintPagedLines(QWidget *parent, const QStringList &lines, OfferedToPage offered)
{
    QPrinter &printer = ThePrinter();
    // The count is capped so it fits in an int.
    const int lineCount = static_cast<int>(std::min<qsizetype>(lines.size(), 1 << 24));
    PageMeasures m = MeasurePage(printer, lineCount);
    if (m.PageCount == 0)
        return;

    PrintRange range;
    range.fromPage = 1;
    range.maxPage = m.PageCount;
    // For the other choice the page count is taken for one line fewer: with 121 lines at 60 per
    // page there are 3 pages but 2 are offered. A single line gives 0 and is raised to 1.
    range.toPage = offered == OfferedToPage::LastPage
                       ? m.PageCount
                       : std::max(1, (m.LineCount - 1 + m.LinesPerPage - 1) / m.LinesPerPage);
    if (!ExecutePrintDialog(parent, range))
        return;

    // The line count stays the same, but lines per page and page count can change with the new
    // printer's resolution and paper.
    m = MeasurePage(printer, m.LineCount); // another printer may have been chosen
    int first = 1;
    int last = m.PageCount;
    if (!range.allPages) {
        first = std::max(1, range.fromPage);
        // A range past the new page count is cut to the last page; an empty range prints nothing.
        last = std::min(range.toPage, m.PageCount);
    }
    if (first > last)
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(PrintingFont());
    const QFontMetrics metrics(PrintingFont(), &printer);
    // The first line index of the first chosen page, computed in qsizetype so the product cannot
    // overflow an int.
    qsizetype line = static_cast<qsizetype>(first - 1) * m.LinesPerPage;
    for (int page = first; page <= last; ++page) {
        int y = m.TopMargin;
        for (int i = 0; i < m.LinesPerPage; ++i) {
            // The last page may hold fewer lines; y still advances past the slots that have no
            // line.
            if (line < lines.size())
                painter.drawText(m.LeftMargin, y + metrics.ascent(), lines[line]);
            y += m.LineHeight;
            ++line;
        }
        // No new page after the last one, so no blank sheet is fed out at the end.
        if (page != last)
            printer.newPage();
    }
    painter.end();
}

} // namespace Platform
