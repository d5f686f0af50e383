#include "printer.h"

#include <QPrintDialog>
#include <QPrinter>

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
    if (sink())
        return sink()(range);
    QPrinter &printer = ThePrinter();
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(1, std::max(1, range.maxPage));
    printer.setPrintRange(QPrinter::AllPages);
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

} // namespace Platform
