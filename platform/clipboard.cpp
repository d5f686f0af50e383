#include "clipboard.h"

#include "paintercanvas.h"
#include "programfont.h"
#include "svgcanvas.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>

#include <cmath>
#include <utility>
#include <vector>

namespace Platform {

namespace {

ClipboardSink &sink()
{
    static ClipboardSink instance;
    return instance;
}

// Laid-out lines: a line is tabular when two or more blanks stand between
// texts on it. A table is a run of at least two tabular lines whose texts
// fall into at least two columns; columns are separated by two or more
// character positions that are blank on every line of the run. The run takes
// in the blank lines between its tabular lines, and indented lines (such as
// the continued rows of a report) as long as their texts stay in its columns.
constexpr int MinGap = 2;
constexpr int MinTableLines = 2;
constexpr int MinColumns = 2;

bool isBlankLine(const QString &line)
{
    for (const QChar c : line)
        if (c != u' ')
            return false;
    return true;
}

bool isTabular(const QString &line)
{
    int blanks = 0;
    bool textBefore = false;
    for (const QChar c : line) {
        if (c == u' ') {
            ++blanks;
            continue;
        }
        if (textBefore && blanks >= MinGap)
            return true;
        textBefore = true;
        blanks = 0;
    }
    return false;
}

bool isIndented(const QString &line)
{
    return line.startsWith(QStringLiteral("  ")) && !isBlankLine(line);
}

// The character positions that hold text on some line.
using Used = std::vector<bool>;

void addLine(Used &used, const QString &line)
{
    if (used.size() < static_cast<std::size_t>(line.size()))
        used.resize(static_cast<std::size_t>(line.size()), false);
    for (qsizetype c = 0; c < line.size(); ++c)
        if (line[c] != u' ')
            used[static_cast<std::size_t>(c)] = true;
}

struct Column {
    int first = 0; // character positions first..last
    int last = 0;
    bool rightAligned = false;
};

std::vector<Column> columnsOf(const Used &used)
{
    std::vector<Column> columns;
    int gap = 0;
    for (int c = 0; c < static_cast<int>(used.size()); ++c) {
        if (!used[static_cast<std::size_t>(c)]) {
            ++gap;
            continue;
        }
        if (columns.empty() || gap >= MinGap)
            columns.push_back({c, c, false});
        columns.back().last = c;
        gap = 0;
    }
    return columns;
}

// A column is right-aligned when its texts end together but do not all start
// together, as numbers laid out in a fixed width do.
void findAlignment(std::vector<Column> &columns, const QStringList &lines, qsizetype from, qsizetype to)
{
    for (Column &column : columns) {
        const qsizetype width = column.last - column.first + 1;
        bool endsTogether = true;
        bool startsTogether = true;
        for (qsizetype i = from; i < to; ++i) {
            const QString cell = lines[i].mid(column.first, width);
            if (isBlankLine(cell))
                continue;
            endsTogether = endsTogether && cell.size() == width && cell.back() != u' ';
            startsTogether = startsTogether && cell.front() != u' ';
        }
        column.rightAligned = endsTogether && !startsTogether;
    }
}

// An indented line belongs to a table when each of its texts stays in a
// column: it may reach further left, as a wider right-aligned number does,
// but not into the gap before the column nor past the column's end.
bool fitsColumns(const QString &line, const std::vector<Column> &columns)
{
    std::size_t k = 0;
    for (qsizetype c = 0; c < line.size(); ++c) {
        if (line[c] == u' ')
            continue;
        while (k < columns.size() && c > columns[k].last)
            ++k;
        if (k == columns.size() || (k > 0 && c <= columns[k - 1].last + MinGap))
            return false;
    }
    return true;
}

// The run of lines that starts with the tabular line at from: returns its
// end and counts its tabular lines.
qsizetype tableRun(const QStringList &lines, qsizetype from, Used &used, int &tabular)
{
    used.clear();
    addLine(used, lines[from]);
    tabular = 1;
    qsizetype end = from + 1;
    for (qsizetype j = from + 1; j < lines.size(); ++j) {
        const QString &line = lines[j];
        if (isBlankLine(line))
            continue;
        if (isTabular(line)) {
            addLine(used, line);
            ++tabular;
            end = j + 1;
            continue;
        }
        if (!isIndented(line))
            break;
        if (!fitsColumns(line, columnsOf(used)))
            break;
        addLine(used, line);
        end = j + 1;
    }
    return end;
}

QString cellText(const QString &line, const Column &column)
{
    return line.mid(column.first, column.last - column.first + 1).trimmed();
}

const QString FontStyle = QStringLiteral("font-family: '") + ProgramFontFamily + QStringLiteral("', monospace");

QString preBlock(const QStringList &lines, qsizetype from, qsizetype to)
{
    QString text;
    for (qsizetype i = from; i < to; ++i) {
        if (i > from)
            text += u'\n';
        text += lines[i].toHtmlEscaped();
    }
    return QStringLiteral("<pre style=\"") + FontStyle + QStringLiteral("\">") + text + QStringLiteral("</pre>\n");
}

// Word processors take the font from each cell rather than from the table.
QString tableBlock(const QStringList &lines, qsizetype from, qsizetype to, const std::vector<Column> &columns)
{
    const QString cellStyle = FontStyle + QStringLiteral("; padding: 0 0.6em; white-space: pre");
    QString html = QStringLiteral("<table style=\"border-collapse: collapse\">\n");
    for (qsizetype i = from; i < to; ++i) {
        html += QStringLiteral("<tr>");
        for (const Column &column : columns) {
            html += QStringLiteral("<td style=\"") + cellStyle
                    + (column.rightAligned ? QStringLiteral("; text-align: right\">") : QStringLiteral("\">"));
            html += cellText(lines[i], column).toHtmlEscaped() + QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>\n");
    }
    return html + QStringLiteral("</table>\n");
}

void putOnClipboard(QMimeData *data)
{
    QGuiApplication::clipboard()->setMimeData(data);
}

} // namespace

QString LinesAsHtml(const QStringList &lines)
{
    QString html = QStringLiteral("<html><head><meta charset=\"utf-8\"></head><body>\n");
    qsizetype plainFrom = 0;
    qsizetype i = 0;
    while (i < lines.size()) {
        if (!isTabular(lines[i])) {
            ++i;
            continue;
        }
        Used used;
        int tabular = 0;
        const qsizetype end = tableRun(lines, i, used, tabular);
        std::vector<Column> columns = columnsOf(used);
        if (tabular >= MinTableLines && static_cast<int>(columns.size()) >= MinColumns) {
            if (plainFrom < i)
                html += preBlock(lines, plainFrom, i);
            findAlignment(columns, lines, i, end);
            html += tableBlock(lines, i, end, columns);
            plainFrom = end;
        }
        i = end;
    }
    if (plainFrom < lines.size())
        html += preBlock(lines, plainFrom, lines.size());
    return html + QStringLiteral("</body></html>\n");
}

void CopyText(const QString &text, const QString &html)
{
    if (sink().text) {
        sink().text(text, html);
        return;
    }
    auto *data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    putOnClipboard(data);
}

void CopyLines(const QStringList &lines)
{
    CopyText(lines.join(u'\n'), LinesAsHtml(lines));
}

void CopyChart(QSize size, const QString &family, const ChartRoutine &draw)
{
    if (size.isEmpty() || !draw)
        return;
    QImage picture(size * ChartCopyScale, QImage::Format_RGB32);
    if (picture.isNull())
        return;
    picture.fill(Qt::white);
    // The picture keeps the chart's size on a 96 dpi screen when it is placed
    // in a document.
    const int dotsPerMeter = static_cast<int>(std::lround(ChartCopyScale * 96 / 0.0254));
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
    {
        QPainter painter(&picture);
        PainterCanvas canvas(painter, family, 96.0 / 72.0, ChartCopyScale);
        draw(canvas);
    }
    SvgCanvas svgCanvas(size, family, QStringLiteral("KORVIN"));
    draw(svgCanvas);
    const QByteArray svg = svgCanvas.finish();

    if (sink().chart) {
        sink().chart(picture, svg);
        return;
    }
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    auto *data = new QMimeData;
    data->setImageData(picture);
    data->setData(QStringLiteral("image/png"), png);
    data->setData(QStringLiteral("image/svg+xml"), svg);
    putOnClipboard(data);
}

void SetClipboardSink(ClipboardSink sink_)
{
    sink() = std::move(sink_);
}

} // namespace Platform
