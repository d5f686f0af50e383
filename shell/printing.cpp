#include "printing.h"

#include "paintercanvas.h"
#include "printer.h"
#include "programfont.h"
#include "textnum.h"
#include "unit2.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Shell {

namespace {
QFont printingFont()
{
    QFont font(Platform::ProgramFontFamily);
    font.setStyleHint(QFont::TypeWriter);
    font.setPointSize(12);
    return font;
}
} // namespace

PageMeasures MeasurePage(QPrinter &printer, int lineCount)
{
    PageMeasures m;
    const QFontMetrics metrics(printingFont(), &printer);
    const int dpi = printer.resolution();
    m.LineHeight = std::max(1, metrics.height()); // the height of a line of text such as "Wg"
    m.LeftMargin = dpi / 2;
    m.TopMargin = dpi;
    m.BottomMargin = dpi;
    const int pageHeight = printer.pageLayout().paintRectPixels(dpi).height();
    m.UsableHeight = pageHeight - m.TopMargin - m.BottomMargin;
    m.LinesPerPage = std::max(m.UsableHeight / m.LineHeight, 1);
    m.LineCount = lineCount;
    m.PageCount = (m.LineCount + m.LinesPerPage - 1) / m.LinesPerPage;
    return m;
}

QStringList ReportLines(const QString &heading, const QStringList &modelLines)
{
    QStringList lines;
    if (Erkl::HoldsText(heading)) {
        lines.append(heading);
        lines.append(QStringLiteral(" "));
    }
    lines.append(modelLines);
    return lines;
}

void PrintReport(QWidget *parent, const QString &heading, const QStringList &modelLines)
{
    PrintLines = ReportLines(heading, modelLines);
    QPrinter &printer = Platform::ThePrinter();
    PageMeasures m = MeasurePage(printer, static_cast<int>(PrintLines.size()));
    if (m.PageCount == 0)
        return;

    Platform::PrintRange range;
    range.fromPage = 1;
    range.maxPage = m.PageCount;
    range.toPage = std::max(1, (m.LineCount - 1 + m.LinesPerPage - 1) / m.LinesPerPage);
    if (!Platform::ExecutePrintDialog(parent, range))
        return;

    m = MeasurePage(printer, m.LineCount); // another printer may have been chosen
    int first = 1;
    int last = m.PageCount;
    if (!range.allPages) {
        first = std::max(1, range.fromPage);
        last = std::min(range.toPage, m.PageCount);
    }
    if (first > last)
        return;

    QPainter painter;
    if (!painter.begin(&printer))
        return;
    painter.setFont(printingFont());
    const QFontMetrics metrics(printingFont(), &printer);
    qsizetype line = static_cast<qsizetype>(first - 1) * m.LinesPerPage;
    for (int page = first; page <= last; ++page) {
        int y = m.TopMargin;
        for (int i = 0; i < m.LinesPerPage; ++i) {
            if (line < PrintLines.size())
                painter.drawText(m.LeftMargin, y + metrics.ascent(), PrintLines[line]);
            y += m.LineHeight;
            ++line;
        }
        if (page != last)
            printer.newPage();
    }
    painter.end();
}

void PrintChart(QWidget *parent, TForm2 &form2, const QString &heading)
{
    PrintLines.clear();
    Platform::PrintRange range; // one page
    if (!Platform::ExecutePrintDialog(parent, range))
        return;

    QPrinter &printer = Platform::ThePrinter();
    QPainter painter;
    if (!painter.begin(&printer))
        return;
    // Isotropic mapping: 800 by 500 logical units as large as the page
    // allows, the same scale across and down, from the top left corner;
    // the page's further height stays available below.
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    const double scale = std::min(page.width() / 800.0, page.height() / 500.0);
    painter.setRenderHint(QPainter::NonCosmeticBrushPatterns);

    Platform::PainterCanvas canvas(painter, Platform::ProgramFontFamily, 96.0 / 72.0, scale);
    canvas.setFontBold(false);
    canvas.setFontSize(12);
    const int h = canvas.textHeight(QStringLiteral("H"));
    canvas.textOut(29, 5, heading);
    canvas.textOut(29, h + 5, QStringLiteral("KORVIN"));
    form2.DrawChartForPrinter(canvas);
    painter.end();
}

} // namespace Shell
