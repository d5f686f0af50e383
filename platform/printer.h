// The program's one printer and its print dialog. Tests answer the dialog
// with a function of their own and print to a PDF file.
#pragma once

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

} // namespace Platform
