#include "unit2.h"

#include "bincharts.h"
#include "bintexts.h"
#include "clipboard.h"
#include "columns.h"
#include "filterededit.h"
#include "messagebox.h"
#include "paintercanvas.h"
#include "programfont.h"
#include "testgraph.h"
#include "textnum.h"
#include "toolbutton.h"
#include "toolicons.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolButton>

#include <algorithm>
#include <cmath>

using namespace Erkl;
using namespace Unit2;

namespace {

const QString Caption = QStringLiteral("Ups");

// The paint box as designed: the client area left of the text panel and
// below the two strips. The bitmap starts twice as large.
constexpr QSize DesignedPaintBox(Designed::Width - Designed::Panel4Width,
                                 Designed::Height - Designed::Panel1Height - Designed::Panel2Tall);

// The entry rows of the parameter strip: where they stand in a window wide
// enough, and how narrow their fields may get in a narrow one.
constexpr int EntryColumn = 608;
constexpr int PercentColumn = 440;
constexpr int EntryEditWidth = 110;
constexpr int NarrowestEntryEdit = 64;
constexpr int EntryGap = 6;
constexpr int OkWidth = 40;

QStringList memoLines(const QPlainTextEdit *memo)
{
    if (memo->document()->isEmpty())
        return {};
    return memo->toPlainText().split(u'\n');
}

void showTop(QPlainTextEdit *memo)
{
    memo->moveCursor(QTextCursor::Start);
    memo->verticalScrollBar()->setValue(0);
}

QToolButton *makeSpeedButton(QWidget *parent, int x, int y, const QIcon &icon, const QString &hint)
{
    QToolButton *button = Platform::MakeToolButton(parent, icon, hint);
    button->move(x, y);
    return button;
}

QToolButton *makeOkButton(QWidget *parent, int x, int y)
{
    auto *button = new QToolButton(parent);
    button->setText(QStringLiteral("OK"));
    button->setGeometry(x, y, 40, 24);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QLabel *makeLabel(QWidget *parent, int x, int y, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->move(x, y);
    label->adjustSize();
    return label;
}

void setCaption(QLabel *label, const QString &text)
{
    label->setText(text);
    label->adjustSize();
}

Platform::FilteredLineEdit *makeEdit(QWidget *parent, int x, int y, int width)
{
    auto *edit = new Platform::FilteredLineEdit(parent);
    edit->setGeometry(x, y, width, 24);
    return edit;
}

// The parameters a tool computes from, as its dialog leaves them: anything
// else would index the table outside its range, so the window stays empty.
bool toolInputUsable(int n)
{
    const auto isShare = [](double v) { return v > 0 && v < 1; };
    switch (ToolMode) {
    case Tool::Testgraf:
    case Tool::ModelKnown:
        return n >= 1 && n <= MaxTableSize && isShare(Proportion);
    case Tool::Konfidens:
        return SampleSize >= 1 && SampleSize <= MaxTableSize && ObservedCount >= 0 && ObservedCount <= SampleSize;
    case Tool::ModelUnknown:
        return isShare(BoxProportion) && isShare(MiddleChance) && MiddleWidth > 0;
    case Tool::BinTest:
        return SampleSizeReal >= 1 && SampleSizeReal <= MaxDesignSize && isShare(HypProportion)
               && isShare(Proportion) && 0 <= AcceptLow && AcceptLow <= AcceptHigh && AcceptHigh <= SampleSizeReal;
    default:
        return true;
    }
}

} // namespace

TForm2::TForm2(QWidget *mainWindow, TForm2Links links)
    : QWidget(mainWindow)
    , links_(std::move(links))
{
    setFont(Platform::ProgramFont(16, true));
    setAutoFillBackground(true);
    hide();
    setGeometry(0, 0, Designed::Width, Designed::Height);

    createControls();

    // FormCreate
    setCaption(Label4, QStringLiteral(" "));
    setCaption(Label5, QStringLiteral(" "));
    setCaption(Label6, QStringLiteral(" "));
    PaintBox1->resize(DesignedPaintBox);
    allocateBitmap(DesignedPaintBox * 2);
    Memo1->clear();
    ChartCanvas = bitmapCanvas_.get();
    ShowShares = false;
    Panel2->hide();
    layoutControls();
}

TForm2::~TForm2()
{
    // FormDestroy: the bitmap goes with the window, and no chart routine may
    // draw on its canvas afterwards.
    if (ChartCanvas == bitmapCanvas_.get())
        ChartCanvas = nullptr;
    bitmapCanvas_.reset();
    bitmapPainter_.reset();
}

void TForm2::createControls()
{
    createPanel1();
    createPanel2();
    createTextPanel();
    createChartArea();
    connectHandlers();
}

// The top strip: the tool buttons and the tool's title.
void TForm2::createPanel1()
{
    Panel1 = new QWidget(this);
    Panel1->setAutoFillBackground(true);
    SpeedButton6 = makeSpeedButton(Panel1, 32, 10, MakeToolIcon(ToolIcon::PrintChart),
                                   QStringLiteral("Udskriv grafen på printer"));
    SpeedButton1 = makeSpeedButton(Panel1, 68, 10, MakeToolIcon(ToolIcon::PrintTable),
                                   QStringLiteral("Udskriv model og tabel"));
    SpeedButton2 = makeSpeedButton(Panel1, 104, 10, MakeToolIcon(ToolIcon::Heading),
                                   QStringLiteral("Navn eller overskrift til udskrifter"));
    SpeedButton3 = makeSpeedButton(Panel1, 140, 10, MakeToolIcon(ToolIcon::CopyChart),
                                   QStringLiteral("Kopier graf til Klippebordet"));
    SpeedButton4 = makeSpeedButton(Panel1, 176, 10, MakeToolIcon(ToolIcon::CopyTable),
                                   QStringLiteral("Kopier tabel til Klippebordet"));
    SpeedButton5 = makeSpeedButton(Panel1, 212, 10, MakeToolIcon(ToolIcon::SeeModel), QStringLiteral("Se model"));
    SpeedButton6->setEnabled(false); // until a chart is shown
    Label8 = makeLabel(Panel1, 344, 17);
}

// The parameter strip: parameter lines, Testgraf's region buttons and the
// entry rows.
void TForm2::createPanel2()
{
    Panel2 = new QWidget(this);
    Panel2->setAutoFillBackground(true);
    Label4 = makeLabel(Panel2, 16, 6);
    Label5 = makeLabel(Panel2, 16, 32);
    Label6 = makeLabel(Panel2, 16, 58);
    BitBtn1 = new QPushButton(QStringLiteral("Midterområde"), Panel2);
    BitBtn1->setGeometry(328, 3, 137, 25);
    BitBtn2 = new QPushButton(QStringLiteral("Venstre"), Panel2);
    BitBtn2->setGeometry(352, 29, 89, 25);
    BitBtn3 = new QPushButton(QStringLiteral("Højre"), Panel2);
    BitBtn3->setGeometry(360, 55, 75, 25);
    CheckBox1 = new QCheckBox(QStringLiteral("Detaljer"), Panel2);
    CheckBox1->move(448, 60);
    CheckBox1->adjustSize();
    CheckBox1->setChecked(true);

    Edit3 = makeEdit(Panel2, 440, 56, 66);
    SpeedButton9 = makeOkButton(Panel2, 512, 56);

    Label1 = makeLabel(Panel2, 608, 8);
    Label3 = makeLabel(Panel2, 608, 34, QStringLiteral("Indtast område"));
    Edit1 = makeEdit(Panel2, 760, 32, 110);
    SpeedButton7 = makeOkButton(Panel2, 876, 32);
    Label2 = makeLabel(Panel2, 608, 60, QStringLiteral("Indtast obs.  "));
    Edit2 = makeEdit(Panel2, 760, 58, 110);
    SpeedButton8 = makeOkButton(Panel2, 876, 58);
    Label7 = makeLabel(Panel2, 922, 60, QStringLiteral("0<x<1"));
    Label9 = makeLabel(Panel2, 608, 86, QStringLiteral("Indtast y"));
    Edit4 = makeEdit(Panel2, 760, 84, 110);
    SpeedButton10 = makeOkButton(Panel2, 876, 84);
    Label10 = makeLabel(Panel2, 922, 86, QStringLiteral("0<y<1"));

    Edit1->keyPressHandler = [this](QChar &key) { Edit1KeyPress(key); };
    Edit2->keyPressHandler = [this](QChar &key) { Edit2KeyPress(key); };
    Edit3->keyPressHandler = [this](QChar &key) { Edit3KeyPress(key); };
    Edit4->keyPressHandler = [this](QChar &key) { Edit4KeyPress(key); };
}

// The text panel at the right: ModelUnknown's result memo above the table.
void TForm2::createTextPanel()
{
    Panel4 = new QWidget(this);
    Panel6 = new QWidget(Panel4);
    Memo2 = new QPlainTextEdit(Panel6);
    Memo2->setReadOnly(true);
    Memo2->setLineWrapMode(QPlainTextEdit::NoWrap);
    Panel6->hide();
    Memo1 = new QPlainTextEdit(Panel4);
    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TForm2::createChartArea()
{
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setWidgetResizable(false);
    ScrollBox1->setBackgroundRole(QPalette::Base);
    PaintBox1 = new QWidget;
    PaintBox1->setAttribute(Qt::WA_OpaquePaintEvent);
    PaintBox1->installEventFilter(this);
    PaintBox1->setFocusPolicy(Qt::ClickFocus); // keys then move the read-off line
    ScrollBox1->setWidget(PaintBox1);
    CheckBox2 = new QCheckBox(QStringLiteral("Andele"), PaintBox1);
    CheckBox2->move(40, 20);
    CheckBox2->adjustSize();
    CheckBox2->hide();
}

void TForm2::connectHandlers()
{
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        if (links_.openHeadingDialog)
            links_.openHeadingDialog();
    });
    connect(SpeedButton5, &QToolButton::clicked, this, [this] {
        if (links_.openModelView)
            links_.openModelView();
    });
    connect(SpeedButton1, &QToolButton::clicked, this, [this] {
        if (links_.printReport)
            links_.printReport();
    });
    connect(SpeedButton6, &QToolButton::clicked, this, [this] {
        if (links_.printChart && HasChart())
            links_.printChart();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, &TForm2::CopyChart);
    connect(SpeedButton4, &QToolButton::clicked, this, &TForm2::CopyTable);
    connect(SpeedButton7, &QToolButton::clicked, this, &TForm2::SpeedButton7Click);
    connect(SpeedButton8, &QToolButton::clicked, this, &TForm2::SpeedButton8Click);
    connect(SpeedButton9, &QToolButton::clicked, this, &TForm2::SpeedButton9Click);
    connect(SpeedButton10, &QToolButton::clicked, this, &TForm2::SpeedButton10Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TForm2::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TForm2::BitBtn2Click);
    connect(BitBtn3, &QPushButton::clicked, this, &TForm2::BitBtn3Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TForm2::CheckBox1Click);
    connect(CheckBox2, &QCheckBox::clicked, this, &TForm2::CheckBox2Click);
}

void TForm2::layoutControls()
{
    const int w = width();
    const int h = height();
    Panel1->setGeometry(0, 0, w, Designed::Panel1Height);
    int top = Designed::Panel1Height;
    Panel2->setGeometry(0, top, w, panel2Height_);
    // A parameter strip with nothing shown on it takes no room from the chart.
    const QList<QWidget *> onPanel2 = Panel2->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    const bool panel2Used =
        std::any_of(onPanel2.begin(), onPanel2.end(), [](const QWidget *control) { return !control->isHidden(); });
    if (!Panel2->isHidden() && panel2Used)
        top += panel2Height_;
    const int rest = std::max(0, h - top);
    const int panel4Width = std::min(Designed::Panel4Width, w);
    Panel4->setGeometry(w - panel4Width, top, panel4Width, rest);
    int memoTop = 0;
    if (!Panel6->isHidden()) {
        Panel6->setGeometry(0, 0, panel4Width, Designed::Panel6Height);
        Memo2->setGeometry(0, 0, panel4Width, Designed::Panel6Height);
        memoTop = Designed::Panel6Height;
    }
    Memo1->setGeometry(0, memoTop, panel4Width, std::max(0, rest - memoTop));
    ScrollBox1->setGeometry(0, top, w - panel4Width, rest);
    layoutEntryRows(w);

    // The chart is scaled to the pane, so the paint box never needs more
    // room than the pane has and no scroll bar shows.
    const QSize box = ScrollBox1->maximumViewportSize();
    if (box != PaintBox1->size())
        PaintBox1->resize(box);
    // The bitmap only grows: it keeps room for a chart of a larger window.
    const QSize held = bitmap_.deviceIndependentSize().toSize();
    const bool grows = box.width() > held.width() || box.height() > held.height();
    if (grows)
        allocateBitmap(box.expandedTo(held));
    const bool moved = placeChart();
    if ((grows || moved) && chartShown_)
        redrawKeepingReadLine();
}

// The entry rows keep their designed places where the window is wide
// enough; in a narrower one they move left up to the parameter lines and
// their fields give up width, so the OK buttons stay inside the window.
void TForm2::layoutEntryRows(int windowWidth)
{
    const QFontMetrics metrics(Panel2->font());
    int labelWidth = 0;
    for (const QLabel *label : {Label2, Label3, Label9})
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(label->text()));
    int tail = 0;
    for (const QLabel *label : {Label7, Label10}) {
        if (!label->isHidden())
            tail = std::max(tail, EntryGap + metrics.horizontalAdvance(label->text()));
    }
    // The middle-region percentage follows its question closely.
    const int percentX = std::min(PercentColumn, Label6->geometry().right() + 1 + EntryGap);
    Edit3->move(percentX, Edit3->y());
    SpeedButton9->move(percentX + Edit3->width() + EntryGap, SpeedButton9->y());
    // The entry column starts right of everything else in the strip.
    int leftEdge = 0;
    for (const QWidget *other : std::initializer_list<const QWidget *>{Label4, Label5, Label6, Edit3, SpeedButton9,
                                                                      BitBtn1, BitBtn2, BitBtn3, CheckBox1}) {
        if (!other->isHidden())
            leftEdge = std::max(leftEdge, other->geometry().right() + 1 + 2 * EntryGap);
    }
    const int rightEdge = windowWidth - EntryGap;
    int editWidth = EntryEditWidth;
    const auto rowWidth = [&] { return labelWidth + EntryGap + editWidth + EntryGap + OkWidth + tail; };
    int x = std::min(EntryColumn, rightEdge - rowWidth());
    if (x < leftEdge) {
        editWidth = std::max(NarrowestEntryEdit, editWidth - (leftEdge - x));
        x = std::max(leftEdge, std::min(EntryColumn, rightEdge - rowWidth()));
    }
    const int editX = x + labelWidth + EntryGap;
    const int okX = editX + editWidth + EntryGap;
    const int tailX = okX + OkWidth + EntryGap;
    Label1->move(x, Label1->y());
    const struct {
        QLabel *label;
        Platform::FilteredLineEdit *edit;
        QToolButton *ok;
        QLabel *after;
    } rows[] = {{Label3, Edit1, SpeedButton7, nullptr},
                {Label2, Edit2, SpeedButton8, Label7},
                {Label9, Edit4, SpeedButton10, Label10}};
    for (const auto &row : rows) {
        row.label->move(x, row.label->y());
        row.edit->setGeometry(editX, row.edit->y(), editWidth, row.edit->height());
        row.ok->move(okX, row.ok->y());
        if (row.after)
            row.after->move(tailX, row.after->y());
    }
}

// Places the current chart's logical box in the pane; returns whether the
// placement changed.
bool TForm2::placeChart()
{
    const ChartPlacement placement = PlaceChart(ScreenChartBox(ToolMode), PaintBox1->size());
    // "Andele" keeps its place in the chart's empty top left corner and
    // grows with the chart's texts.
    CheckBox2->setFont(Platform::ProgramFont(std::max(12, static_cast<int>(std::lround(16 * placement.Scale))), true));
    CheckBox2->adjustSize();
    CheckBox2->move(placement.toPixel(QPointF(40, 20)).toPoint());
    if (placement == placement_ || !bitmapCanvas_)
        return false;
    placement_ = placement;
    bitmapCanvas_->setPlacement(placement_.Scale, placement_.Origin);
    return true;
}

// Draws the chart anew, and the read-off line again at its logical row.
void TForm2::redrawKeepingReadLine()
{
    drawIntoBitmap(false);
    if (CursorY > 0 && CursorY != frame_.Base && ChartCanvas == bitmapCanvas_.get())
        ToggleReadLine(frame_);
}

QPoint TForm2::ChartPointAt(QPoint pixel) const
{
    return placement_.toLogical(pixel);
}

void TForm2::setPanel2Height(int height)
{
    panel2Height_ = height;
}

void TForm2::allocateBitmap(QSize logicalSize)
{
    const bool wasCurrent = ChartCanvas == nullptr || ChartCanvas == bitmapCanvas_.get();
    bitmapCanvas_.reset();
    bitmapPainter_.reset();
    const qreal ratio = devicePixelRatioF();
    bitmap_ = QImage(logicalSize * ratio, QImage::Format_RGB32);
    bitmap_.setDevicePixelRatio(ratio);
    bitmap_.fill(Qt::white);
    // One painter stays bound to the bitmap for as long as it lives, so the
    // chart routines can draw on it at any time through ChartCanvas.
    bitmapPainter_ = std::make_unique<QPainter>(&bitmap_);
    bitmapCanvas_ = std::make_unique<Platform::PainterCanvas>(*bitmapPainter_, Platform::ProgramFontFamily);
    bitmapCanvas_->setPlacement(placement_.Scale, placement_.Origin);
    bitmapCanvas_->setFontBold(true);
    bitmapCanvas_->setFontSize(12);
    if (wasCurrent)
        ChartCanvas = bitmapCanvas_.get();
}

void TForm2::clearBitmap()
{
    // Through the bound painter: touching the image directly while it is
    // painted on could detach it from the painter.
    const QPainter::CompositionMode mode = bitmapPainter_->compositionMode();
    bitmapPainter_->setCompositionMode(QPainter::CompositionMode_Source);
    bitmapPainter_->fillRect(QRectF(QPointF(0, 0), bitmap_.deviceIndependentSize()), Qt::white);
    bitmapPainter_->setCompositionMode(mode);
}

void TForm2::PaintBox1Paint()
{
    QPainter painter(PaintBox1);
    painter.fillRect(PaintBox1->rect(), Qt::white);
    painter.drawImage(QPoint(0, 0), bitmap_);
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == PaintBox1 && event->type() == QEvent::Paint) {
        PaintBox1Paint();
        return true;
    }
    if (watched == PaintBox1 && event->type() == QEvent::MouseButtonRelease) {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        PaintBox1MouseUp(mouse->button(), mouse->position().toPoint().y());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!qFuzzyCompare(bitmap_.devicePixelRatio(), devicePixelRatioF())) {
        allocateBitmap(bitmap_.deviceIndependentSize().toSize());
        if (chartShown_)
            drawIntoBitmap(false);
    }
    FitToMainWindow();
}

void TForm2::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The chart follows its pane's size through its placement.
    layoutControls();
}

void TForm2::FitToMainWindow()
{
    if (!isVisible() || !parentWidget())
        return;
    resize(parentWidget()->width() - x(), parentWidget()->height());
}

QString TForm2::toolTitle(int tool)
{
    switch (tool) {
    case Tool::Testgraf:
        return QStringLiteral("Testgraf");
    case Tool::BinTest:
        return QStringLiteral("BIN-Test");
    case Tool::ModelKnown:
        return QStringLiteral("BIN-Model  Stikprøvestørrelse kendt");
    case Tool::Konfidens:
        return QStringLiteral("BIN-Konfidens");
    case Tool::ModelUnknown:
        return QStringLiteral("BIN-Model  Stikprøvestørrelse ukendt");
    default:
        return QString();
    }
}

// The test graph shows details for shares from 0.05 to 0.95.
bool TForm2::detailsFitTheShare()
{
    return 0.05 <= Proportion && Proportion <= 0.95;
}

bool TForm2::toolHasModelChart() const
{
    return ToolMode == Tool::ModelKnown || ToolMode == Tool::ModelUnknown;
}

void TForm2::ShowTool()
{
    clearFrame();
    const int n = Rounded(SampleSizeReal);
    if (!InputCancelled && ToolMode >= Tool::First && ToolMode <= Tool::Last && toolInputUsable(n)) {
        Panel2->show();
        setCaption(Label8, toolTitle(ToolMode));
        setEntryRowsEnabled(true);
        switch (ToolMode) {
        case Tool::Testgraf:
            showTestgraf(n);
            break;
        case Tool::BinTest:
            showBinTest();
            break;
        case Tool::ModelKnown:
            showModelKnown(n);
            break;
        case Tool::Konfidens:
            showKonfidens();
            break;
        case Tool::ModelUnknown:
            showModelUnknown();
            break;
        }
    }
    layoutControls();
    PaintBox1->update();
}

void TForm2::clearFrame()
{
    chartShown_ = false;
    SpeedButton6->setEnabled(false);
    show();
    Memo1->clear();
    CursorY = 0;
    Panel6->hide();

    if (links_.setPrintEnabled)
        links_.setPrintEnabled(true);
    if (links_.setEditEnabled)
        links_.setEditEnabled(true);

    Panel2->hide();
    setPanel2Height(Designed::Panel2Short);

    BinCdf.fill(1, BinCdfTable::Last, 1.0);
    clearBitmap();
    FirstReading = true;

    setControlsVisible({Label1, Label2, Label3, Label4, Label5, Label6, Label7, SpeedButton9, Edit1, Edit2, Edit3,
                        BitBtn1, BitBtn2, BitBtn3, Label9, Label10, Edit4, SpeedButton10, CheckBox1, CheckBox2,
                        SpeedButton7, SpeedButton8},
                       false);
    setCaption(Label8, QString());
    Edit1->clear();
    Edit2->clear();
    Edit3->clear();
    Edit4->clear();
    setCaption(Label1, QStringLiteral("Nyt godtagelsesområde"));
    setCaption(Label2, QStringLiteral("Indtast x  "));
}

void TForm2::showTestgraf(int n)
{
    setControlsVisible({Label4, Label5, Label6, BitBtn1, BitBtn2, BitBtn3, CheckBox1});
    setPanel2Height(Designed::Panel2Tall);
    CheckBox1->setChecked(detailsFitTheShare());
    HypProportion = Proportion;
    BuildBinCdf(n, Proportion);
    const QStringList lines = TestgrafRegions(n);
    setCaption(Label4, lines[0]);
    setCaption(Label5, lines[1]);
    setCaption(Label6, lines[2]);
}

void TForm2::showBinTest()
{
    setControlsVisible({Label4, Label5, Label6, Label2, Edit2, SpeedButton8});
    setCaption(Label4, QStringLiteral("Andel røde kugler : ") + ProportionText);
    setCaption(Label5, QStringLiteral("Stikprøvestørrelse: ") + SampleSizeText);
    setCaption(Label6, QStringLiteral("Godtagelsesområde : ") + LowText + QStringLiteral("..") + HighText);
    CheckBox1->show();
    CheckBox1->setChecked(detailsFitTheShare());
    addMemoLines(Memo1, BinTestLines());
    RegionKind = 2;
    chartShown_ = RegionChosen;
    Redraw();
}

void TForm2::showModelKnown(int n)
{
    setControlsVisible({Label3, Edit1, SpeedButton7, Label2, Edit2, SpeedButton8, Label4, Label5, Label6, Edit3,
                        SpeedButton9});
    setCaption(Label6, QStringLiteral("        Angiv procent for midterområde "));
    setCaption(Label3, QStringLiteral("Indtast område"));
    setCaption(Label2, QStringLiteral("Indtast obs.  "));
    setCaption(Label4, QStringLiteral("Andel røde kugler : ") + ProportionText);
    setCaption(Label5, QStringLiteral("Stikprøvestørrelse: ") + SampleSizeText);
    addMemoLines(Memo1, ModelKnownText());
    showTop(Memo1);
    BuildBinCdf(n, Proportion);
    showModelChart();
}

void TForm2::showKonfidens()
{
    addMemoLines(Memo1, KonfidensTable());
    showTop(Memo1);
    chartShown_ = true;
    Redraw();
}

void TForm2::showModelUnknown()
{
    Panel6->show();
    Memo2->clear();
    setControlsVisible({Label3, Edit1, SpeedButton7, Label2, Edit2, SpeedButton8, Label6, Edit3, SpeedButton9});
    setCaption(Label6, QStringLiteral("        Angiv procent for midterområde "));
    setCaption(Label2, QStringLiteral("Indtast obs.  "));
    setCaption(Label3, QStringLiteral("Indtast område"));
    layoutControls();
    const MemoResult result = ModelUnknownText();
    if (!result.Message.isEmpty())
        Platform::ShowMessage(this, result.Message, Caption);
    addMemoLines(Memo2, result.Lines);
    showTop(Memo2);
    if (InputCancelled) {
        // Without a sample size there is no model to read from.
        setEntryRowsEnabled(false);
        return;
    }
    showModelChart();
}

// The BIN-Model chart of the table just built, with counts on its axis.
void TForm2::showModelChart()
{
    CheckBox2->show();
    CheckBox2->setChecked(false);
    ShowShares = false;
    grouping_ = GroupDistribution();
    middleRegions_ = MiddleRegionsAtLevels();
    chartShown_ = true;
    Redraw();
}

void TForm2::setControlsVisible(std::initializer_list<QWidget *> controls, bool visible)
{
    for (QWidget *control : controls)
        control->setVisible(visible);
}

// The entry rows that read from the tool's chart: the region, observation
// and percentage rows from a BIN-Model chart, the x and y rows from the test
// graph. With enabled false, or for a tool without such a chart, they are off.
void TForm2::setEntryRowsEnabled(bool enabled)
{
    const bool model = enabled && toolHasModelChart();
    const bool graph = enabled && toolHasTestGraph();
    for (QWidget *control : std::initializer_list<QWidget *>{Edit1, Edit3, SpeedButton7, SpeedButton9})
        control->setEnabled(model);
    for (QWidget *control : std::initializer_list<QWidget *>{Edit2, SpeedButton8})
        control->setEnabled(model || graph);
    for (QWidget *control : std::initializer_list<QWidget *>{Edit4, SpeedButton10})
        control->setEnabled(graph);
}

Unit2::ChartFrame TForm2::drawChart()
{
    const ChartGeometry geometry = ScreenChartGeometry;
    if (toolHasModelChart())
        return DrawModelChart(grouping_, middleRegions_, geometry);
    if (ToolMode == Tool::Konfidens)
        return DrawKonfidensChart(geometry);
    return drawTestGraph();
}

// Testgraf and BIN-Test: the test graph of the chosen region, once there is one.
Unit2::ChartFrame TForm2::drawTestGraph()
{
    testGraphOutcome_ = TestGraphOutcome::NothingToShow;
    if (!RegionChosen)
        return frame_;
    ShowDetails = CheckBox1->isChecked();
    ChartBottom = 328;
    testGraphOutcome_ = DrawTestGraph(*ChartCanvas, AcceptLow, AcceptHigh);
    return {60, 450, 120, 400};
}

bool TForm2::toolHasTestGraph() const
{
    return ToolMode == Tool::Testgraf || ToolMode == Tool::BinTest;
}

void TForm2::Redraw()
{
    CursorY = 0; // the read-off line lives on the bitmap only
    drawIntoBitmap(true);
}

// Draws the chart into the window's bitmap. A test graph whose range is too
// small is announced only when the user's action asked for the drawing, not
// again when the window merely lays itself out anew.
void TForm2::drawIntoBitmap(bool announce)
{
    PrintMode = false;
    ChartCanvas = bitmapCanvas_.get();
    placeChart(); // each tool's chart fills the pane in its own way
    clearBitmap();
    if (!InputCancelled && chartShown_) {
        frame_ = drawChart();
        if (announce && toolHasTestGraph() && testGraphOutcome_ == TestGraphOutcome::RangeTooSmall)
            Platform::ShowMessage(this, RangeTooSmallMessage(), Caption);
    }
    SpeedButton6->setEnabled(HasChart());
    PaintBox1->update();
}

bool TForm2::HasChart() const
{
    if (InputCancelled || !chartShown_)
        return false;
    if (toolHasTestGraph())
        return RegionChosen && testGraphOutcome_ == TestGraphOutcome::Drawn;
    return toolHasModelChart() || ToolMode == Tool::Konfidens;
}

void TForm2::DrawChartForPrinter(Platform::ChartCanvas &canvas)
{
    if (HasChart()) {
        ChartCanvas = &canvas;
        PrintMode = true;
        const ChartGeometry geometry{Designed::Height, Designed::Height};
        if (toolHasModelChart())
            DrawModelChart(grouping_, middleRegions_, geometry);
        else if (ToolMode == Tool::Konfidens)
            DrawKonfidensChart(geometry);
        else
            DrawTestGraph(canvas, AcceptLow, AcceptHigh);
    }
    ChartCanvas = bitmapCanvas_.get();
    ChartLineShift = 0;
}

// A Testgraf region button: the region becomes the acceptance region, the
// test graph is drawn and its chance line starts the memo.
void TForm2::chooseTestRegion(int kind)
{
    if (InputCancelled || ToolMode != Tool::Testgraf)
        return;
    Memo1->clear();
    FirstReading = true;
    CursorY = 0;
    MiddleChosen = kind == 2;
    RegionKind = kind;
    if (!(Field1Ok && Field2Ok && Field3Ok))
        return;
    const Erkl::Interval region = TestRegions[kind == 2 ? 0 : kind == 1 ? 1 : 2];
    AcceptLow = region.Low;
    AcceptHigh = region.High;
    FormatAcceptRegion(AcceptLow, AcceptHigh);
    RegionChosen = true;
    ShowChance = true;
    chartShown_ = true;
    Redraw();
    setControlsVisible({Label2, Edit2, Label7, Label9, Label10, SpeedButton8, Edit4, SpeedButton10});
    if (links_.setEditEnabled)
        links_.setEditEnabled(true);
    if (links_.setPrintEnabled)
        links_.setPrintEnabled(true);
    addMemoLines(Memo1, {QStringLiteral(" "), ChartChanceLine});
}

void TForm2::BitBtn1Click()
{
    chooseTestRegion(2);
}

void TForm2::BitBtn2Click()
{
    chooseTestRegion(1);
}

void TForm2::BitBtn3Click()
{
    chooseTestRegion(3);
}

void TForm2::CheckBox1Click()
{
    ShowDetails = CheckBox1->isChecked();
    CursorY = 0;
    clearBitmap();
    Redraw();
}

void TForm2::CheckBox2Click()
{
    ShowShares = CheckBox2->isChecked();
    CursorY = 0;
    clearBitmap();
    PaintBox1->update();
    Redraw();
}

void TForm2::addMemoLines(QPlainTextEdit *memo, const QStringList &lines)
{
    for (const QString &line : lines)
        memo->appendPlainText(line);
}

void TForm2::ModelText(bool includeReadings)
{
    Unit2::ModelText(includeReadings, memoLines(Memo1), memoLines(Memo2));
}

void TForm2::CopyChart()
{
    if (InputCancelled || !chartShown_)
        return;
    Platform::CopyChart(ScreenChartSize, Platform::ProgramFontFamily, [this](Platform::ChartCanvas &canvas) {
        canvas.setFontBold(false);
        canvas.setFontSize(12);
        ChartCanvas = &canvas;
        PrintMode = false;
        const ChartFrame frame = drawChart();
        if (CursorY != frame.Base)
            ToggleReadLine(frame);
        ChartCanvas = bitmapCanvas_.get();
    });
}

void TForm2::CopyTable()
{
    ModelText(true);
    QStringList lines{QStringLiteral(" ")};
    const QString heading = links_.headingText ? links_.headingText() : QString();
    if (HoldsText(heading))
        lines << heading << QStringLiteral(" ");
    lines << ModelLines;
    Platform::CopyLines(lines);
}

// The entry fields take NumberChars only, Edit2 and Edit3 with a typed comma
// as a point; Enter acts on a field that holds text and is never passed on.
void TForm2::entryKeyPress(QChar &key, const QString &text, bool commaIsPoint, bool takesPercent,
                           void (TForm2::*act)(const QString &))
{
    if (key == Platform::FilteredLineEdit::Enter) {
        key = QChar();
        if (HoldsText(text))
            (this->*act)(text);
        return;
    }
    if (commaIsPoint && key == u',')
        key = u'.';
    if (!Platform::IsNumberChar(key) && !(takesPercent && key == u'%'))
        key = QChar();
}

void TForm2::Edit1KeyPress(QChar &key)
{
    entryKeyPress(key, Edit1->text(), false, false, &TForm2::RegionEntry);
}

void TForm2::Edit2KeyPress(QChar &key)
{
    // The share x of a test graph may be typed as a percentage ("30%").
    entryKeyPress(key, Edit2->text(), true, toolHasTestGraph(), &TForm2::Edit2Action);
}

void TForm2::Edit3KeyPress(QChar &key)
{
    entryKeyPress(key, Edit3->text(), true, false, &TForm2::MiddleRegionForPercent);
}

void TForm2::Edit4KeyPress(QChar &key)
{
    entryKeyPress(key, Edit4->text(), true, true, &TForm2::ReadX);
}

void TForm2::SpeedButton7Click()
{
    if (HoldsText(Edit1->text()))
        RegionEntry(Edit1->text());
}

void TForm2::SpeedButton8Click()
{
    if (HoldsText(Edit2->text()))
        Edit2Action(Edit2->text());
}

void TForm2::SpeedButton9Click()
{
    MiddleRegionForPercent(Edit3->text());
}

void TForm2::SpeedButton10Click()
{
    ReadX(Edit4->text());
}

// The readings of the entry rows need a BIN-Model chart on show.
bool TForm2::readingsAvailable() const
{
    return !InputCancelled && toolHasModelChart() && chartShown_;
}

// The x and y readings need a test graph with its region on show.
bool TForm2::testGraphReadable() const
{
    return !InputCancelled && toolHasTestGraph() && RegionChosen && chartShown_;
}

void TForm2::showReading(const MemoResult &result)
{
    if (!result.Message.isEmpty())
        Platform::ShowMessage(this, result.Message, Caption);
    addMemoLines(Memo1, result.Lines);
}

void TForm2::RegionEntry(const QString &text)
{
    if (!readingsAvailable())
        return;
    ObservedPercentText = text;
    addMemoLines(Memo1, RegionProbability());
}

void TForm2::LargestMiddleWithout(const QString &text)
{
    if (readingsAvailable())
        showReading(Unit2::LargestMiddleWithout(text));
}

void TForm2::MiddleRegionForPercent(const QString &text)
{
    if (readingsAvailable())
        showReading(Unit2::MiddleRegionForPercent(text));
}

// The second row reads an observation from a BIN-Model chart and a share x
// from the test graph.
void TForm2::Edit2Action(const QString &text)
{
    if (toolHasModelChart())
        LargestMiddleWithout(text);
    else
        ReadY(text);
}

void TForm2::ReadY(const QString &text)
{
    if (testGraphReadable())
        showReading(Unit2::ReadY(text, true));
}

void TForm2::ReadX(const QString &text)
{
    if (testGraphReadable())
        showReading(Unit2::ReadX(text));
}

// ---------------------------------------------------------------------------
// The read-off line: a row of inverted pixels across the chart frame.

// The chart's logical row under a row of PaintBox1: the chart is scaled to
// fill the pane, so a pixel row maps back through the chart's placement.
int TForm2::chartRowAt(int paintBoxY) const
{
    return ChartPointAt(QPoint(0, paintBoxY)).y();
}

// The line can be laid on every chart of the window but the Konfidens one.
bool TForm2::readLineAvailable() const
{
    return HasChart() && ToolMode != Tool::Konfidens;
}

void TForm2::toggleReadLine()
{
    ChartCanvas = bitmapCanvas_.get();
    ToggleReadLine(frame_);
    PaintBox1->update();
}

void TForm2::MoveReadLine(int key)
{
    if (!readLineAvailable())
        return;
    if (CursorY != frame_.Base)
        toggleReadLine();
    switch (key) {
    case Qt::Key_PageUp:
        CursorY -= 10;
        break;
    case Qt::Key_PageDown:
        CursorY += 10;
        break;
    case Qt::Key_Up:
        CursorY -= 1;
        break;
    case Qt::Key_Down:
        CursorY += 1;
        break;
    default:
        CursorY = frame_.Base;
        break;
    }
    CursorY = std::clamp(CursorY, frame_.Top, std::max(frame_.Top, frame_.Base));
    if (CursorY != frame_.Base)
        toggleReadLine();
}

void TForm2::PaintBox1MouseUp(Qt::MouseButton button, int paintBoxY)
{
    if (!readLineAvailable())
        return;
    const int row = chartRowAt(paintBoxY);
    if (!(frame_.Top < row && row < ChartBottom))
        return;
    if (CursorY != frame_.Base)
        toggleReadLine();
    CursorY = row;
    if (button == Qt::LeftButton)
        toggleReadLine();
    else
        CursorY = frame_.Base;
}

// Keys released in the window move the line; keys typed into an entry
// field belong to the field.
void TForm2::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat() || qobject_cast<QLineEdit *>(QApplication::focusWidget())) {
        QWidget::keyReleaseEvent(event);
        return;
    }
    MoveReadLine(event->key());
}
