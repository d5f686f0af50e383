// The binomial window: the one window that shows the results of the five
// binomial tools (Testgraf, BIN-Test, BIN-Model with the sample size known,
// Konfidens, BIN-Model with the sample size unknown), with its parameter
// lines, its text table and its chart.
#pragma once

#include "erkl.h"

#include <QImage>
#include <QPointF>
#include <QStringList>
#include <QWidget>

#include <array>
#include <functional>
#include <initializer_list>
#include <memory>

class QCheckBox;
class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QToolButton;

namespace Platform {
class ChartCanvas;
class FilteredLineEdit;
class PainterCanvas;
} // namespace Platform

namespace Unit2 {

struct MemoResult;
enum class TestGraphOutcome; // testgraph.h

// ---------------------------------------------------------------------------
// State of the binomial window that the menu, the dialogs and the engine do
// not use. Plain globals, living for the whole run; every reader sees the
// last value written. Writers: the window (W), its text routines (T), its
// chart routines (C), the readings (R), printing (P).

inline bool ShowDetails = false;     // W: CheckBox1 "Detaljer"; the test graph shows details
inline bool ShowShares = false;      // W: CheckBox2 "Andele"; region ends and axis labels
                                     //    as shares instead of counts
inline int ChartBottom = 0;          // C, W: clicks on the chart at or below this row are ignored
inline int CursorY = 0;              // W, R: pixel row of the read-off line; 0 = no line
inline bool FirstReading = true;     // W, R: no reading has written a line since the tool
                                     //    or the region was chosen

inline int RegionLow = 0;            // T, C: ends of a typed region or of a middle region
inline int RegionHigh = 0;           //    (BIN-Model tools)
inline double RegionProb = 0.0;      // T: probability of the typed region
inline int Mid50Low = 0;             // C: ends of the 50 % middle region (BIN-Model tools)
inline int Mid50High = 0;
inline double MiddlePercent = 0.0;   // R: last accepted middle-region percentage,
inline QString MiddlePercentText;    //    and it with 2 decimals
inline double ReadValue = 0.0;       // R: last acceptance chance read without a memo line

// Testgraf's three regions: TestRegions[0] the middle region, [1] the left
// region (0..k), [2] the right region (k..n).
inline std::array<Erkl::Interval, 3> TestRegions{};
inline int RegionKind = 0;           // R, W: 1 left ("Venstre"), 2 middle, 3 right ("Højre")
inline bool MiddleChosen = false;    // R: the chosen Testgraf region is the middle one
inline bool ShowChance = false;      // R: the test graph labels its chance line
inline QString ChartChanceLine;      // test graph: its chance line, for the memo

inline Platform::ChartCanvas *ChartCanvas = nullptr; // the canvas chart routines draw on: the
                                     // window's bitmap, a printer page or a clipboard picture
inline bool PrintMode = false;       // P: a chart is being drawn for the printer

inline QStringList ModelLines;       // T: the model description, shown, printed and copied

// Puts every variable above back to its value at program start, except
// ChartCanvas, which belongs to the window that owns the canvas. A variable
// added above belongs here too.
inline void ResetWindowState()
{
    ShowDetails = false;
    ShowShares = false;
    ChartBottom = 0;
    CursorY = 0;
    FirstReading = true;
    RegionLow = 0;
    RegionHigh = 0;
    RegionProb = 0.0;
    Mid50Low = 0;
    Mid50High = 0;
    MiddlePercent = 0.0;
    MiddlePercentText.clear();
    ReadValue = 0.0;
    TestRegions = {};
    RegionKind = 0;
    MiddleChosen = false;
    ShowChance = false;
    ChartChanceLine.clear();
    PrintMode = false;
    ModelLines.clear();
}

// ---------------------------------------------------------------------------

// The binomial window as designed, in pixels. The strips keep these sizes
// when the window follows the main window; the chart area takes the rest.
namespace Designed {
inline constexpr int Width = 750;         // client width
inline constexpr int Height = 557;        // client height; a printed chart is placed for it
inline constexpr int Panel1Height = 53;   // top strip: tool buttons and the tool's title
inline constexpr int Panel2Tall = 116;    // parameter strip with Testgraf's three region rows
inline constexpr int Panel2Short = 86;    // parameter strip of the other tools
inline constexpr int Panel4Width = 390;   // text panel at the right
inline constexpr int Panel6Height = 152;  // ModelUnknown's result memo above Memo1
} // namespace Designed

// The frame of the last chart drawn, in pixels: the read-off line runs from
// Left to Right between Top and Base.
struct ChartFrame {
    int Left = 0;
    int Right = 0;
    int Top = 0;
    int Base = 0;
};

// Where a chart's logical box lands in a pane: scaled alike across and down
// (isotropically), as large as the pane allows, and centred in it.
struct ChartPlacement {
    double Scale = 1.0;
    QPointF Origin; // the pane pixel of the logical point (0, 0)

    QPointF toPixel(QPointF logical) const { return Origin + logical * Scale; }
    // A pixel of the pane back in logical units (a click on the chart).
    QPoint toLogical(QPoint pixel) const;
    bool operator==(const ChartPlacement &) const = default;
};

// A region of whole counts Low..High.
struct CountRegion {
    int Low = 0;
    int High = 0;
};

// The middle regions of a BIN-Model tool at the five ConfLevels, in order.
using MiddleRegionRows = std::array<CountRegion, Erkl::ConfLevels.size()>;

// The distribution of the BIN-Model tools grouped into at most 15 bars.
// Entry 0 is computed but never drawn.
struct Grouping {
    std::array<int, 16> Starts{};      // first count of each group
    std::array<double, 16> Percents{}; // percent probability of each group
    int Count = 0;                     // number of groups drawn
    int Width = 1;                     // counts per group
    double LargestPercent = 0.0;
    bool SeveralValues = false;        // the plotted range holds more than one count
    int GroupTop = 0;                  // the highest plotted count
};

} // namespace Unit2

// What the binomial window needs from the main window.
struct TForm2Links {
    std::function<void(bool)> setPrintEnabled;  // menu item Udskriv1
    std::function<void(bool)> setEditEnabled;   // menu Rediger1
    std::function<void()> openHeadingDialog;    // SpeedButton2 (heading dialog, modal)
    std::function<void()> openModelView;        // SpeedButton5 ("Se model", modal)
    std::function<QString()> headingText;       // the heading typed in the heading dialog
    std::function<void()> printReport;          // SpeedButton1: print the model and the table
    std::function<void()> printChart;           // SpeedButton6: print the chart
};

class TForm2 : public QWidget {
    Q_OBJECT
public:
    // Becomes a hidden child of mainWindow at 0,0.
    TForm2(QWidget *mainWindow, TForm2Links links);
    ~TForm2() override;

    // Lays the window out for ToolMode and shows the tool's texts and chart;
    // with InputCancelled set it shows the empty frame.
    void ShowTool();
    // Draws the current tool's chart into the off-screen bitmap.
    void Redraw();
    // Fills the main window's client area while visible.
    void FitToMainWindow();
    void CopyChart();
    void CopyTable();
    // Fills Unit2::ModelLines; with includeReadings the lines of Memo1 follow.
    void ModelText(bool includeReadings);

    // The window shows a chart that this window draws itself.
    bool HasChart() const;
    // Draws the current chart on canvas with the printer geometry (the
    // window as designed, so a printed chart does not depend on the screen),
    // then points ChartCanvas back at the window's own bitmap.
    void DrawChartForPrinter(Platform::ChartCanvas &canvas);

    // The off-screen bitmap that PaintBox1 shows.
    const QImage &Bitmap() const { return bitmap_; }
    const Unit2::Grouping &CurrentGrouping() const { return grouping_; }
    const Unit2::ChartFrame &Frame() const { return frame_; }
    // How the current chart's logical space is placed in PaintBox1.
    const Unit2::ChartPlacement &Placement() const { return placement_; }
    // A pixel of PaintBox1 in the chart's logical units: a click on the
    // chart compares with the logical rows (ChartBottom, CursorY).
    QPoint ChartPointAt(QPoint pixel) const;

    // Controls, named as designed.
    QWidget *Panel1;
    QToolButton *SpeedButton6; // print the chart
    QToolButton *SpeedButton1; // print model and table
    QToolButton *SpeedButton2; // heading
    QToolButton *SpeedButton3; // copy the chart
    QToolButton *SpeedButton4; // copy the table
    QToolButton *SpeedButton5; // see the model
    QLabel *Label8;            // the tool's title

    QWidget *Panel2;
    QLabel *Label1;
    QLabel *Label2;
    QLabel *Label3;
    QLabel *Label4;
    QLabel *Label5;
    QLabel *Label6;
    QLabel *Label7;
    QLabel *Label9;
    QLabel *Label10;
    Platform::FilteredLineEdit *Edit1; // region
    Platform::FilteredLineEdit *Edit2; // observation or x
    Platform::FilteredLineEdit *Edit3; // middle-region percentage
    Platform::FilteredLineEdit *Edit4; // y
    QToolButton *SpeedButton7;
    QToolButton *SpeedButton8;
    QToolButton *SpeedButton9;
    QToolButton *SpeedButton10;
    QPushButton *BitBtn1; // "Midterområde"
    QPushButton *BitBtn2; // "Venstre"
    QPushButton *BitBtn3; // "Højre"
    QCheckBox *CheckBox1; // "Detaljer"

    QWidget *Panel4;
    QWidget *Panel6;
    QPlainTextEdit *Memo2;
    QPlainTextEdit *Memo1;

    QScrollArea *ScrollBox1;
    QWidget *PaintBox1;
    QCheckBox *CheckBox2; // "Andele"

    // Handlers, callable by tests as a click or a key would call them.
    void BitBtn1Click(); // the middle region
    void BitBtn2Click(); // "Venstre"
    void BitBtn3Click(); // "Højre"
    void CheckBox1Click();
    void CheckBox2Click();
    void SpeedButton7Click();
    void SpeedButton8Click();
    void SpeedButton9Click();
    void SpeedButton10Click();
    // The read-off line: a key released in the window (FormKeyUp) and a
    // mouse button released over the chart at a row of PaintBox1.
    void MoveReadLine(int key);
    void PaintBox1MouseUp(Qt::MouseButton button, int paintBoxY);

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;

private:
    void createControls();
    void createPanel1();
    void createPanel2();
    void createTextPanel();
    void createChartArea();
    void connectHandlers();
    void layoutControls();
    void setPanel2Height(int height);
    void layoutEntryRows(int windowWidth);
    bool placeChart();
    void redrawKeepingReadLine();
    void drawIntoBitmap(bool announce);
    void allocateBitmap(QSize logicalSize);
    void clearBitmap();
    void PaintBox1Paint();
    Unit2::ChartFrame drawChart();
    bool toolHasModelChart() const;
    bool toolHasTestGraph() const;
    Unit2::ChartFrame drawTestGraph();
    void chooseTestRegion(int kind);
    static QString toolTitle(int tool);
    static bool detailsFitTheShare();

    // The steps of ShowTool: the empty frame, then one layout per tool.
    void clearFrame();
    void showTestgraf(int n);
    void showBinTest();
    void showModelKnown(int n);
    void showKonfidens();
    void showModelUnknown();
    void showModelChart();
    void setControlsVisible(std::initializer_list<QWidget *> controls, bool visible = true);
    void setEntryRowsEnabled(bool enabled);

    void entryKeyPress(QChar &key, const QString &text, bool commaIsPoint, bool takesPercent,
                       void (TForm2::*act)(const QString &));
    bool readingsAvailable() const;
    void showReading(const Unit2::MemoResult &result);
    void Edit1KeyPress(QChar &key);
    void Edit2KeyPress(QChar &key);
    void Edit3KeyPress(QChar &key);
    void Edit4KeyPress(QChar &key);
    bool testGraphReadable() const;
    int chartRowAt(int paintBoxY) const;
    bool readLineAvailable() const;
    void toggleReadLine();
    void Edit2Action(const QString &text);
    void ReadY(const QString &text);
    void ReadX(const QString &text);
    void RegionEntry(const QString &text);
    void LargestMiddleWithout(const QString &text);
    void MiddleRegionForPercent(const QString &text);
    void addMemoLines(QPlainTextEdit *memo, const QStringList &lines);

    TForm2Links links_;
    QImage bitmap_;
    std::unique_ptr<QPainter> bitmapPainter_;
    std::unique_ptr<Platform::PainterCanvas> bitmapCanvas_;
    Unit2::Grouping grouping_;
    Unit2::MiddleRegionRows middleRegions_{};
    Unit2::ChartFrame frame_;
    Unit2::ChartPlacement placement_;
    int panel2Height_ = Unit2::Designed::Panel2Tall;
    bool chartShown_ = false; // the current tool has a chart of this window's own
    Unit2::TestGraphOutcome testGraphOutcome_{}; // how the last test graph came out
};
