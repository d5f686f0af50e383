// What reaches paper, for tests: the program's printer sent into a PDF file,
// and the file read back as text and pages.
#pragma once

#include "printer.h"

#include <QFile>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

// Sends the program's printer into a PDF file at path, on A4 pages.
inline void PrintIntoPdf(const QString &path)
{
    QPrinter &printer = Platform::ThePrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

// The text of a PDF, laid out as printed; empty when it cannot be read.
inline QString PdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    if (!process.waitForFinished(30000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The pages of a PDF; 0 when there is no file.
inline int PdfPages(const QString &pdf)
{
    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QString data = QString::fromLatin1(file.readAll());
    return static_cast<int>(data.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

// Lines to compare word for word, without trailing empty ones: text read
// back from a PDF does not keep the widths of runs of blanks.
inline QStringList PdfWords(const QStringList &lines)
{
    QStringList result;
    for (const QString &line : lines)
        result.append(line.simplified());
    while (!result.isEmpty() && result.last().isEmpty())
        result.removeLast();
    return result;
}
