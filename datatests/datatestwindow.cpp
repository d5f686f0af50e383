/*
 * Builds the frame that the data-test windows share, and the white box that paints the verdict
 * lines. ResultPaintBox keeps a reference to a line list, so whoever changes that list must call
 * linesChanged to resize and repaint the box. DataTestWindow stacks an input area, a button bar
 * and a scroll area around a paint box bound to Tst_erkl::TestResultLines. A subclass sets
 * reportLines and, if it wants, inputTexts. showRunResult takes a snapshot of the input and turns
 * the report on, clearResult empties the shared lines and turns it off, and
 * dropResultIfInputChanged clears the result once the input no longer matches the snapshot.
 */
#include "datatestwindow.h"

#include "tst_erkl.h"

#include "clipboard.h"
#include "printer.h"
#include "programfont.h"
#include "toolbutton.h"

#include <QEvent>
#include <QAbstractButton>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace Datatests {

namespace {

constexpr int LeftEdge = 50;
constexpr int TopEdge = 20;

QFont resultFont()
{
    return Platform::ProgramFont(16, true); // 12 points
}

} // namespace

ResultPaintBox::ResultPaintBox(QWidget *parent, const QStringList &lines)
    : QWidget(parent)
    , lines_(lines)
{
    // contentSize and paintEvent both measure and draw with the font set here.
    setFont(resultFont());
    QPalette white = palette();
    white.setColor(QPalette::Window, Qt::white);
    setPalette(white);
    // Without autoFillBackground, the Window colour set above is not painted behind the lines.
    setAutoFillBackground(true);
}

QSize ResultPaintBox::contentSize() const
{
    // Width is 50 for the left edge, plus the widest line, plus 20. Height is 20, plus one font
    // height per line, plus 2. For example, 3 lines with the widest at 200 pixels and h 20 give
    // 270 by 82. The count is capped at 100000 so that count times h stays within int.
    const QFontMetrics metrics(font());
    int widest = 0;
    for (const QString &line : lines_)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    const int h = metrics.height();
    const int count = static_cast<int>(std::min<qsizetype>(lines_.size(), 100000));
    return {LeftEdge + widest + 20, TopEdge + count * h + 2};
}

void ResultPaintBox::linesChanged()
{
    // lines_ is a reference, so a change to the list shows only after this call. The minimum size
    // is what makes the resizable scroll area offer scroll bars.
    setMinimumSize(contentSize());
    update();
}

void ResultPaintBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(Qt::black);
    const QFontMetrics metrics(font());
    const int h = metrics.height();
    for (qsizetype i = 0; i < lines_.size(); ++i)
        painter.drawText(LeftEdge, TopEdge + static_cast<int>(i) * h + metrics.ascent(), lines_[i]);
}

DataTestWindow::DataTestWindow(QWidget *mainWindow, DataTestLinks links, const QString &title)
    : QWidget(mainWindow)
    , links_(std::move(links))
{
    setFont(Platform::ProgramFont(16, true));
    setAutoFillBackground(true);
    // The frame starts hidden at the main window's top-left, and showEvent sizes it once it
    // appears.
    hide();
    move(0, 0);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8); // the invisible margin panels
    layout->setSpacing(6);

    inputArea_ = new QWidget(this);
    layout->addWidget(inputArea_);

    Panel1 = new QWidget(this);
    barLayout_ = new QHBoxLayout(Panel1);
    barLayout_->setContentsMargins(0, 4, 0, 4);
    SpeedButton1 = Platform::MakeToolButton(Panel1, links_.printIcon, QStringLiteral("Udskriv"));
    SpeedButton2 = Platform::MakeToolButton(Panel1, links_.headingIcon, QStringLiteral("Overskrift over tabel"));
    SpeedButton3 = Platform::MakeToolButton(Panel1, links_.copyIcon, QStringLiteral("Kopier til Klippebordet"));
    // addBarButton inserts at indexes counted from 0, so a subclass's buttons come before this gap
    // and before the print, heading and copy buttons.
    barLayout_->addSpacing(12);
    barLayout_->addWidget(SpeedButton1);
    barLayout_->addWidget(SpeedButton2);
    barLayout_->addWidget(SpeedButton3);
    barLayout_->addStretch(1);
    TitleLabel = new QLabel(title, Panel1);
    barLayout_->addWidget(TitleLabel);
    layout->addWidget(Panel1);

    ScrollBox1 = new QScrollArea(this);
    QPalette white = ScrollBox1->palette();
    white.setColor(QPalette::Window, Qt::white);
    ScrollBox1->setPalette(white);
    ScrollBox1->setBackgroundRole(QPalette::Window);
    ScrollBox1->setAutoFillBackground(true);
    // The paint box may grow to fill the viewport, but it cannot shrink below the minimum size
    // that linesChanged sets.
    ScrollBox1->setWidgetResizable(true);
    // The box paints whatever TestResultLines holds at the moment it paints.
    PaintBox1 = new ResultPaintBox(ScrollBox1, Tst_erkl::TestResultLines);
    ScrollBox1->setWidget(PaintBox1);
    layout->addWidget(ScrollBox1, 1);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { PrintReport(); });
    connect(SpeedButton2, &QToolButton::clicked, this, [this] {
        // The heading button does nothing when the main window supplied no dialog.
        if (links_.openHeadingDialog)
            links_.openHeadingDialog();
    });
    connect(SpeedButton3, &QToolButton::clicked, this, [this] { CopyReport(); });

    // This filter sees the main window's resizes, so the frame follows its size.
    mainWindow->installEventFilter(this);
    PaintBox1->linesChanged();
}

void DataTestWindow::addBarButton(QWidget *button)
{
    barLayout_->insertWidget(barButtons_++, button);
    // The filter lets Enter press this button while it has the focus.
    button->installEventFilter(this);
}

void DataTestWindow::FitToMainWindow()
{
    // A hidden or parentless frame is left as it is; showEvent fits it once it appears.
    if (!isVisible() || !parentWidget())
        return;
    // The width ends at the parent's right edge, counted from the frame's x, and the height is the
    // parent's whole height. At x 0 in an 800 by 600 window, the frame becomes 800 by 600.
    resize(parentWidget()->width() - x(), parentWidget()->height());
}

bool DataTestWindow::HasReport() const
{
    // The print button's enabled state, which only setReportEnabled changes, stands for whether a
    // report exists.
    return SpeedButton1->isEnabled();
}

void DataTestWindow::PrintReport()
{
    if (!reportLines)
        return;
    // Without a headingText link, the report is built with an empty heading.
    Tst_erkl::TestPrintLines = reportLines(links_.headingText ? links_.headingText() : QString());
    Platform::PrintPagedLines(this, Tst_erkl::TestPrintLines, Platform::OfferedToPage::LastPage);
}

void DataTestWindow::CopyReport()
{
    if (!reportLines)
        return;
    QStringList lines = reportLines(links_.headingText ? links_.headingText() : QString());
    lines.append(QStringLiteral(" "));
    Platform::CopyLines(lines);
}

void DataTestWindow::setReportEnabled(bool on)
{
    SpeedButton1->setEnabled(on);
    SpeedButton3->setEnabled(on);
    if (links_.setPrintEnabled)
        links_.setPrintEnabled(on);
}

void DataTestWindow::showResult()
{
    PaintBox1->linesChanged();
}

void DataTestWindow::showRunResult()
{
    // This snapshot is what dropResultIfInputChanged compares against; without inputTexts it is
    // empty.
    inputAtRun_ = inputTexts ? inputTexts() : QStringList();
    showResult();
    setReportEnabled(true);
}

void DataTestWindow::clearResult()
{
    // The list is shared with every window's paint box, but only this window's box is resized and
    // repainted here.
    Tst_erkl::TestResultLines.clear();
    showResult();
    setReportEnabled(false);
}

void DataTestWindow::dropResultIfInputChanged()
{
    // There is nothing to compare without inputTexts, and nothing to drop while no report is on
    // offer.
    if (!inputTexts || !HasReport())
        return;
    if (inputTexts() != inputAtRun_)
        clearResult();
}

void DataTestWindow::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // The resize filter only reacts to later resizes, so the frame is fitted on each show.
    FitToMainWindow();
}

bool DataTestWindow::eventFilter(QObject *watched, QEvent *event)
{
    // Enter presses the bar's button that has the focus, as Space does.
    if (event->type() == QEvent::KeyPress && watched->parent() == Panel1) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        auto *button = qobject_cast<QAbstractButton *>(watched);
        if (button && button->isEnabled() && (key == Qt::Key_Return || key == Qt::Key_Enter)) {
            button->click();
            // Returning true means the key press is not delivered to the button itself.
            return true;
        }
    }
    // parentWidget is the main window given to the constructor, which is where this filter was
    // installed.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        FitToMainWindow();
    return QWidget::eventFilter(watched, event);
}

} // namespace Datatests
