// Printing the binomial window's report as paged text.
#pragma once

#include <QStringList>

class QPrinter;
class QWidget;
class TForm2;

namespace Shell {

// The lines of the report being printed.
inline QStringList PrintLines;

// Page measures in printer pixels for the printing font (the program font, 12
// points): margins of half an inch (left) and an inch (top and bottom).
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

// The heading (when there is one) and a blank line, then the model lines.
QStringList ReportLines(const QString &heading, const QStringList &modelLines);

// Asks for the pages in the print dialog and prints PrintLines; nothing
// happens when the user cancels or when there is nothing to print.
void PrintReport(QWidget *parent, const QString &heading, const QStringList &modelLines);

// Prints the binomial window's chart on one page under the heading and the
// program's name. The chart is drawn in a logical space 800 units wide,
// scaled alike in both directions to the page width.
void PrintChart(QWidget *parent, TForm2 &form2, const QString &heading);

} // namespace Shell
