// The clipboard: text, laid-out reports and charts, with a sink that tests
// can set instead.
#pragma once

#include "chartcanvas.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

// Plain text, and optionally the same text as HTML for word processors.
void CopyText(const QString &text, const QString &html = QString());

// A report or table laid out in lines of the program font: the lines joined
// as plain text, and an HTML version for word processors in which every run
// of tabular lines is a table with one cell per column.
void CopyLines(const QStringList &lines);

// The HTML version of lines that CopyLines puts beside the plain text.
QString LinesAsHtml(const QStringList &lines);

// A copied chart is drawn twice by the same routine: as a PNG picture at
// ChartCopyScale times the size it has on the screen, and as an SVG document
// at the screen's size, so that it stays sharp in a document at any size.
inline constexpr int ChartCopyScale = 2;
using ChartRoutine = std::function<void(ChartCanvas &canvas)>;
// size is the chart's size on the screen in pixels, family the chart font.
void CopyChart(QSize size, const QString &family, const ChartRoutine &draw);

struct ClipboardSink {
    std::function<void(const QString &text, const QString &html)> text;
    std::function<void(const QImage &picture, const QByteArray &svg)> chart;
};
// While set, copies go to the sink and the system clipboard is left alone.
void SetClipboardSink(ClipboardSink sink);

} // namespace Platform
