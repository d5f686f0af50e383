#include "printing.h"

#include "paintercanvas.h"
#include "printer.h"
#include "programfont.h"
#include "tst_erkl.h"
#include "unit2.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

#include <algorithm>

namespace Shell {

QStringList ReportLines(const QString &heading, const QStringList &modelLines)
{
    QStringList lines = Tst_erkl::HeadingLines(heading);
    lines.append(modelLines);
    return lines;
}

void PrintReport(QWidget *parent, const QString &heading, const QStringList &modelLines)
{
    PrintLines = ReportLines(heading, modelLines);
    Platform::PrintPagedLines(parent, PrintLines, Platform::OfferedToPage::BeforeALoneLastLine);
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
