// The program's one printer and its print dialog. Tests answer the dialog
// with a function of their own and print to a PDF file.
#pragma once

#include <QFont>
#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

namespace Platform {

struct PrintRange {
    int fromPage = 1;
    int toPage = 1;
    int maxPage = 1;
    bool allPages = true; // the user chose all pages rather than a range
};

// The printer that printing draws on; it keeps the user's choices between uses.
QPrinter &ThePrinter();

// Shows the print dialog with the range preset (from, to and max as given,
// all pages chosen); on OK the range holds the user's choice. False when the
// user cancelled.
bool ExecutePrintDialog(QWidget *parent, PrintRange &range);

// While set, the dialog is not shown: the function answers it instead.
using PrintDialogSink = std::function<bool(PrintRange &range)>;
void SetPrintDialogSink(PrintDialogSink sink);

// The font printed reports are set in: Courier New, 12 points, regular.
QFont PrintingFont();

// Page measures in printer pixels for the printing font: margins of half an
// inch (left) and an inch (top and bottom).
struct PageMeasures {
    int LineHeight = 1;
    int LeftMargin = 0;
    int TopMargin = 0;
    int BottomMargin = 0;
    int UsableHeight = 0;
    int LinesPerPage = 1;
    int LineCount = 0;
    int PageCount = 0;
};

PageMeasures MeasurePage(QPrinter &printer, int lineCount);

// The last page the print dialog offers in its range: the last page, or the
// page before it when that page would hold just the report's last line.
enum class OfferedToPage { LastPage, BeforeALoneLastLine };

// Pages lines through the print dialog: the user chooses all pages or a
// range, which is honoured up to the last page; lines are printed as they
// are, one per printed line. Nothing happens when the user cancels or when
// there is nothing to print.
void PrintPagedLines(QWidget *parent, const QStringList &lines, OfferedToPage offered);

} // namespace Platform
