// Printing the binomial window's report as paged text.
#pragma once

#include "printer.h"

#include <QStringList>

class QPrinter;
class QWidget;
class TForm2;

namespace Shell {

// The lines of the report being printed.
inline QStringList PrintLines;

using Platform::MeasurePage;
using Platform::PageMeasures;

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
