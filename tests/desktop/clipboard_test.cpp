// What a copy puts on the clipboard, read back format by format as a word
// processor would: the plain-text lines, their HTML with real tables, and a
// chart as a PNG at twice the screen's size and as an SVG document.
#include "bincharts.h"
#include "clipboard.h"
#include "erkl.h"
#include "programfont.h"
#include "qstringprint.h"
#include "recordingcanvas.h"
#include "svgcanvas.h"
#include "textnum.h"
#include "unit2.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QSvgRenderer>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

using Table = QList<QStringList>; // rows of cells

QString u8(const char *text)
{
    // Turns UTF-8 literals into QString, so the Danish letters in the expected texts come through.
    return QString::fromUtf8(text);
}

// The tables of an HTML document, each as its rows of cell texts.
QList<Table> tablesOf(const QString &html)
{
    // The HTML is read the way a word processor would read it. Only tables that are direct
    // children of the root frame are collected.
    QTextDocument document;
    document.setHtml(html);
    QList<Table> tables;
    for (QTextFrame *frame : document.rootFrame()->childFrames()) {
        const auto *table = qobject_cast<QTextTable *>(frame);
        if (!table)
            continue;
        Table rows;
        for (int r = 0; r < table->rows(); ++r) {
            QStringList cells;
            for (int c = 0; c < table->columns(); ++c) {
                // The cell's text runs from its first to its last cursor position.
                QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
                cursor.setPosition(table->cellAt(r, c).lastPosition(), QTextCursor::KeepAnchor);
                cells << cursor.selectedText();
            }
            rows << cells;
        }
        tables << rows;
    }
    return tables;
}

// The texts of an SVG document; empty with a parse error.
QStringList svgTexts(const QByteArray &svg, QString *error)
{
    QXmlStreamReader reader(svg);
    QStringList texts;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement() && reader.name() == QStringLiteral("text"))
            texts << reader.readElementText(QXmlStreamReader::IncludeChildElements);
    }
    *error = reader.hasError() ? reader.errorString() : QString();
    return texts;
}

const QMimeData &clipboardData()
{
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    // A missing clipboard records a failure without stopping the test. A static empty QMimeData is
    // returned instead, so the later checks still run.
    EXPECT_NE(data, nullptr);
    static const QMimeData empty;
    return data ? *data : empty;
}

class Clipboard : public ::testing::Test {
protected:
    // Every test starts with the sink reset and the clipboard cleared, so nothing copied by an
    // earlier test can be read back.
    void SetUp() override
    {
        Platform::SetClipboardSink({});
        QGuiApplication::clipboard()->clear();
    }
};

struct LinesCase {
    const char *name;
    QStringList lines;
    QList<Table> tables;
};

TEST_F(Clipboard, CopiedLinesKeepTheirTextAndTheirTablesBecomeRealTables)
{
    // The cases show the layout rules. Runs of two or more spaces split a line into cells. A blank
    // line inside a table becomes an empty row, and a continued row fills its first cells. A
    // single tabular line or an indented prose line stays text, and a non-table line separates two
    // tables. Characters such as < and & survive into the cells.
    const QList<LinesCase> cases{
        {"confidence table under a heading and a blank line",
         {u8(" "), u8(" Stikprøvestørrelse: 200"), u8(" "), u8(" Konfidensniveau  Konfidensinterval"), u8(" "),
          u8("       50%          0.226 .. 0.276"), u8("       75%          0.213 .. 0.290"),
          u8("       99%          0.1811 .. 0.3282"), u8(" ")},
         {{{u8("Konfidensniveau"), u8("Konfidensinterval")},
           {u8(""), u8("")},
           {u8("50%"), u8("0.226 .. 0.276")},
           {u8("75%"), u8("0.213 .. 0.290")},
           {u8("99%"), u8("0.1811 .. 0.3282")}}}},
        {"region probability",
         {u8("   Område a..b     Sandsynlighed"), u8("     10 .. 20           95.12 %")},
         {{{u8("Område a..b"), u8("Sandsynlighed")}, {u8("10 .. 20"), u8("95.12 %")}}}},
        {"data report with continued rows and a second set",
         {u8("Forskelstest: (Enkeltdata) "), u8(" "), u8(" "), u8("A :     12      3    1.5"),
          u8("        17"), u8(" "), u8("B :      4     55  12345"), u8("     12345"), u8(" "), u8("Data:")},
         {{{u8("A :"), u8("12"), u8("3"), u8("1.5")},
           {u8(""), u8("17"), u8(""), u8("")},
           {u8(""), u8(""), u8(""), u8("")},
           {u8("B :"), u8("4"), u8("55"), u8("12345")},
           {u8(""), u8("12345"), u8(""), u8("")}}}},
        {"an indented line of prose after a table ends it",
         {u8("a    b"), u8("c    d"), u8("   Aflæste værdier:")},
         {{{u8("a"), u8("b")}, {u8("c"), u8("d")}}}},
        {"two tables apart",
         {u8("a  b"), u8("c  d"), u8("no table here"), u8("e  <f>"), u8("g  h&i")},
         {{{u8("a"), u8("b")}, {u8("c"), u8("d")}}, {{u8("e"), u8("<f>")}, {u8("g"), u8("h&i")}}}},
        {"prose and a single tabular line stay text",
         {u8(" Andel røde kugler: 0.25"), u8(" Stikprøvestørrelse: 100"), u8(" "),
          u8(" Hypotese:  0.5.  Chance: 0.95")},
         {}},
        {"lines whose texts share no gap", {u8("ab  cd"), u8("  abcd")}, {}},
        {"nothing", {}, {}},
    };
    for (const LinesCase &c : cases) {
        SCOPED_TRACE(c.name);
        Platform::CopyLines(c.lines);
        const QMimeData &data = clipboardData();
        // The plain text is the lines joined by newlines, unchanged.
        EXPECT_EQ(data.text(), c.lines.join(u'\n'));
        ASSERT_TRUE(data.hasHtml());
        EXPECT_EQ(tablesOf(data.html()), c.tables);
        // Every line outside the tables is in the HTML as it stands.
        QTextDocument document;
        document.setHtml(data.html());
        for (const QString &line : c.lines)
            if (!line.trimmed().isEmpty() && !line.trimmed().contains(QStringLiteral("  "))) {
                EXPECT_TRUE(document.toPlainText().contains(line.trimmed())) << line.toStdString();
            }
    }
}

TEST_F(Clipboard, EveryCellOfACopiedTableIsTheTextOfItsColumnInThePlainLines)
{
    // Right-aligned numbers of varying width, as the reports lay them out.
    QStringList lines;
    for (int i = 0; i < 12; ++i)
        lines << Erkl::formatFixed(i * 37.5, 9, 1) + Erkl::formatInt(i * i * i, 8) + QStringLiteral("  x")
                     + QString(i % 3, u'y');
    Platform::CopyLines(lines);
    const QList<Table> tables = tablesOf(clipboardData().html());
    ASSERT_EQ(tables.size(), 1);
    ASSERT_EQ(tables[0].size(), lines.size());
    const QStringList plain = clipboardData().text().split(u'\n');
    for (qsizetype r = 0; r < plain.size(); ++r) {
        ASSERT_EQ(tables[0][r].size(), 3);
        // simplified collapses the padding, so the cells joined by single spaces must equal the
        // plain line.
        EXPECT_EQ(tables[0][r].join(u' '), plain[r].simplified());
    }
    EXPECT_TRUE(clipboardData().html().contains(QStringLiteral("text-align: right")));
}

QImage rendered(const QByteArray &svg, QSize size)
{
    // The SVG is drawn onto a white opaque image scaled to size, so it can be compared pixel by
    // pixel with the PNG.
    QSvgRenderer renderer(svg);
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

QRgb rgbAt(const QImage &image, int x, int y)
{
    // The mask drops the alpha byte, so only the colour is compared.
    return image.pixel(x, y) & 0xFFFFFF;
}

// Whether a pixel within two rows of x, y has about the colour rgb; a line
// of the vector picture may fall between two rows of pixels.
bool colourNear(const QImage &image, int x, int y, QRgb rgb)
{
    // Each channel must be within 40 of the target colour.
    for (int row = y - 2; row <= y + 2; ++row) {
        const QRgb pixel = image.pixel(x, row);
        if (std::abs(qRed(pixel) - qRed(rgb)) < 40 && std::abs(qGreen(pixel) - qGreen(rgb)) < 40
            && std::abs(qBlue(pixel) - qBlue(rgb)) < 40)
            return true;
    }
    return false;
}

TEST_F(Clipboard, ACopiedChartIsADoubledPngAndAnSvgWithTheSameTexts)
{
    const QSize size(300, 200);
    // One drawing feeds both the PNG and the SVG. The inverted red line lies on white at y = 120,
    // and the normal red line at y = 160. The hatched rectangle spans x from 20 to 100.
    const auto draw = [](Platform::ChartCanvas &canvas) {
        canvas.setBrush(Platform::BrushStyle::DiagCross, Platform::Colors::Blue);
        canvas.fillRect(20, 40, 100, 190);
        canvas.setBrush(Platform::BrushStyle::Solid, Platform::Colors::White);
        canvas.textOut(10, 10, u8("Andel røde kugler <&>"));
        canvas.setPenColor(Platform::Colors::Red);
        canvas.setPenMode(Platform::PenMode::Invert);
        canvas.moveTo(150, 120);
        canvas.lineTo(290, 120);
        canvas.setPenMode(Platform::PenMode::Copy);
        canvas.moveTo(150, 160);
        canvas.lineTo(290, 160);
    };
    Platform::CopyChart(size, Platform::ProgramFontFamily, draw);
    const QMimeData &data = clipboardData();

    QImage png;
    ASSERT_TRUE(png.loadFromData(data.data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), size * 2);
    EXPECT_EQ(qvariant_cast<QImage>(data.imageData()).size(), size * 2);
    // Placed in a document, the picture keeps the chart's size on the screen.
    EXPECT_NEAR(png.dotsPerMeterX(), 2 * 96 / 0.0254, 1);

    const QByteArray svg = data.data(QStringLiteral("image/svg+xml"));
    QString error;
    EXPECT_EQ(svgTexts(svg, &error), QStringList{u8("Andel røde kugler <&>")});
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    // The view box keeps the screen size, even though the PNG is doubled.
    EXPECT_EQ(QSvgRenderer(svg).viewBox(), QRect(QPoint(0, 0), size));
    // The hatching is drawn as lines, not as a pattern a reader may lack.
    EXPECT_FALSE(svg.contains("<pattern"));

    // Both pictures show the same drawing: the inverted line black on the
    // white chart, the pen's own colour once it draws normally again, and
    // blue hatching inside its rectangle only.
    const QImage vector = rendered(svg, size * 2);
    for (const QImage *picture : {static_cast<const QImage *>(&png), &vector}) {
        // Inverting a red pen on white must give black, not red.
        EXPECT_TRUE(colourNear(*picture, 2 * 200, 2 * 120, qRgb(0, 0, 0)));
        EXPECT_FALSE(colourNear(*picture, 2 * 200, 2 * 120, qRgb(255, 0, 0)));
        EXPECT_TRUE(colourNear(*picture, 2 * 200, 2 * 160, qRgb(255, 0, 0)));
        // At x = 200 the point lies outside the rectangle, so the pixel must stay pure white.
        EXPECT_EQ(rgbAt(*picture, 2 * 200, 2 * 100), 0xFFFFFFu);
        int blue = 0;
        for (int x = 2 * 20; x < 2 * 100; ++x)
            blue += qBlue(picture->pixel(x, 2 * 100)) > 128 && qRed(picture->pixel(x, 2 * 100)) < 128;
        EXPECT_GT(blue, 0);
        // At least one pixel must be blue, but not all 160 across the rectangle's doubled width,
        // or the hatching would be a solid fill.
        EXPECT_LT(blue, 2 * 80);
    }
}

TEST_F(Clipboard, TheBinomialWindowsChartCopyHoldsTheChartsTexts)
{
    // The window is shown as the form's parent, and it owns the form.
    QWidget main;
    main.resize(1100, 850);
    main.show();
    auto *form = new TForm2(&main, TForm2Links{});
    // These globals set the tool and its inputs, and ShowTool draws the chart from them.
    Erkl::ToolMode = Erkl::Tool::ModelKnown;
    Erkl::SampleSizeReal = 60;
    Erkl::Proportion = 0.3;
    Erkl::ProportionText = QStringLiteral("0.30");
    Erkl::SampleSizeText = QStringLiteral("60");
    Erkl::InputCancelled = false;
    form->ShowTool();
    form->CopyChart();
    const QMimeData &data = clipboardData();

    QImage png;
    ASSERT_TRUE(png.loadFromData(data.data(QStringLiteral("image/png")), "PNG"));
    EXPECT_EQ(png.size(), Unit2::ScreenChartSize * 2);

    QString error;
    QStringList svg = svgTexts(data.data(QStringLiteral("image/svg+xml")), &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    Platform::RecordingCanvas recording;
    // The same model chart is drawn again onto a recording canvas, to get the texts it draws.
    Unit2::ChartCanvas = &recording;
    Unit2::DrawModelChart(form->CurrentGrouping(), Unit2::MiddleRegionsAtLevels(), Unit2::ScreenChartGeometry);
    form->Redraw();
    QStringList drawn;
    for (const auto &op : recording.texts())
        drawn << op.text;
    ASSERT_FALSE(drawn.isEmpty());
    // Both lists are sorted because the SVG may hold the texts in another order than the drawing
    // calls.
    svg.sort();
    drawn.sort();
    EXPECT_EQ(svg, drawn);
}

TEST_F(Clipboard, HatchingStaysInsideItsRectangle)
{
    Platform::SvgCanvas canvas(QSize(120, 120), Platform::ProgramFontFamily);
    canvas.setBrush(Platform::BrushStyle::DiagCross, Platform::Colors::Blue);
    canvas.fillRect(33, 21, 77, 95);
    // A rectangle with zero width must draw nothing.
    canvas.fillRect(50, 50, 50, 60); // empty: nothing
    const QImage picture = rendered(canvas.finish(), QSize(120, 120));
    int inside = 0;
    for (int y = 0; y < 120; ++y)
        for (int x = 0; x < 120; ++x) {
            if (rgbAt(picture, x, y) == 0xFFFFFF)
                continue;
            // Antialiasing may touch the pixels on the rectangle's edge.
            EXPECT_TRUE(x >= 32 && x <= 77 && y >= 20 && y <= 95) << x << "," << y;
            ++inside;
        }
    // The rectangle is 44 by 74 pixels, and the hatching must mark more than an eighth of that
    // area.
    EXPECT_GT(inside, 44 * 74 / 8);
}

} // namespace
