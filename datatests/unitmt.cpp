/*
 * Runs the model test window, where a two-row grid holds the observed counts for each group in its
 * data row and a model in its model row. Captions beside the grid are sized to its rows. The model
 * row is typed in, or filled by the uniform button from the data row; a click on the data row
 * empties the model row and sets PercentModel back to false. After each key, the uniform button
 * follows ValidateDataRow on the data row and the test button follows ValidateModelGrid on both
 * rows. Running reads both rows with ReadModelGrid, then RunModelTest over the grid's columns, and
 * shows the result or its messages.
 */
#include "unitmt.h"

#include "datagrid.h"
#include "t1_antgr.h"
#include "tst_erkl.h"

#include "messagebox.h"

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Tst_erkl;

namespace {
// Row indices: the data counts are in row 0 and the model is in row 1.
constexpr int DataGridRow = 0;
constexpr int ModelGridRow = 1;
} // namespace

TFormMt::TFormMt(QWidget *mainWindow, DataTestLinks links)
    : DataTestWindow(mainWindow, std::move(links), QStringLiteral("Modeltest"))
{
    setWindowTitle(QStringLiteral("  Modeltest"));
    auto *input = new QVBoxLayout(inputArea());
    input->setContentsMargins(0, 0, 0, 0);

    Panel6 = new QWidget(inputArea());
    auto *top = new QHBoxLayout(Panel6);
    top->setContentsMargins(4, 4, 4, 4);
    Label1 = new QLabel(QStringLiteral("Indtast datasæt:"), Panel6);
    top->addWidget(Label1);
    input->addWidget(Panel6);

    Panel5 = new QWidget(inputArea());
    auto *grid = new QHBoxLayout(Panel5);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    Panel7 = new QWidget(Panel5);
    auto *captions = new QVBoxLayout(Panel7);
    captions->setContentsMargins(4, 2, 4, 2);
    Label2 = new QLabel(QStringLiteral("Data"), Panel7);
    Label3 = new QLabel(QStringLiteral("Model"), Panel7);
    captions->addWidget(Label2);
    captions->addWidget(Label3);
    captions->addStretch(1);
    // This fixed caption width is also subtracted in sizeGridPanel when deciding whether the
    // columns fit.
    Panel7->setFixedWidth(70);
    grid->addWidget(Panel7);
    StringGrid1 = new Datatests::DataGrid(Panel5, ModelGridKeys());
    grid->addWidget(StringGrid1, 1, Qt::AlignTop);
    input->addWidget(Panel5);

    Button1 = new QPushButton(QStringLiteral("Jævn"), Panel1);
    Button1->setToolTip(QStringLiteral("Model: Jævn fordeling"));
    Button2 = new QPushButton(QStringLiteral("Udfør test"), Panel1);
    Button3 = new QPushButton(QStringLiteral("Slet"), Panel1);
    Button3->setToolTip(QStringLiteral("Slet datasættet"));
    addBarButton(Button1);
    addBarButton(Button2);
    addBarButton(Button3);
    Label4 = TitleLabel;

    // Caption rows line up with the grid's rows.
    const int rowHeight = StringGrid1->verticalHeader()->defaultSectionSize();
    Label2->setFixedHeight(rowHeight);
    Label3->setFixedHeight(rowHeight);
    captions->setSpacing(0);

    // The report reads the grid when it is made, so it shows the current data and model rows with
    // the last TestResultLines.
    reportLines = [this](const QString &heading) {
        return ModelTestReport(heading, StringGrid1->rowTexts(DataGridRow), StringGrid1->rowTexts(ModelGridRow),
                               TestResultLines);
    };

    StringGrid1->clickHandler = [this](int row, int column) { StringGrid1Click(row, column); };
    StringGrid1->keyDownHandler = [this](int key) { StringGrid1KeyDown(key); };
    StringGrid1->keyUpHandler = [this] { StringGrid1KeyUp(); };
    // Moving the cursor into the model row offers the uniform model; the first argument is the new
    // current row.
    connect(StringGrid1, &QTableWidget::currentCellChanged, this, [this](int row) {
        if (row == ModelGridRow)
            Button1->setEnabled(true);
    });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    // Slet clears the data, the model and the result together through ClearModelData.
    connect(Button3, &QPushButton::clicked, this, [this] { ClearModelData(); });

    // Nothing can run until the grid holds valid input.
    Button1->setEnabled(false);
    Button2->setEnabled(false);
    SpeedButton1->setEnabled(false);
    SpeedButton3->setEnabled(false);
}

bool TFormMt::OpenModelTest(TBtnBottomDlg &countDialog)
{
    // Zero means the count dialog was cancelled. Otherwise the label and the columns use
    // NumGroups.
    if (AskGroupCount(countDialog, 1, QStringLiteral("Modeltest")) == 0)
        return false;
    Label1->setText(QStringLiteral("Indtast data for de ") + QString::number(NumGroups)
                    + QStringLiteral(" grupper "));
    StringGrid1->setColumns(NumGroups);
    // Clears every cell of the new columns, the result and both buttons before the window appears.
    ClearModelData();
    show();
    raise();
    sizeGridPanel();
    StringGrid1->setEnabled(true);
    StringGrid1->setFocus();
    StringGrid1->setCurrentCell(DataGridRow, 0);
    return true;
}

void TFormMt::sizeGridPanel()
{
    // Room for the two rows, and for a scroll bar below them when the
    // columns do not fit across.
    const int h = QFontMetrics(StringGrid1->font()).height();
    // The columns fit when the grid's content is no wider than the panel minus the caption column.
    const bool fits = StringGrid1->contentWidth() <= Panel5->width() - Panel7->width();
    // The grid keeps room for its scroll bar, which a narrower main window
    // may call for later.
    const int gridHeight = StringGrid1->fullHeight();
    // Example: with a font height of 16, a grid that fits gets at least 4*16+3 = 67 pixels and one
    // that must scroll gets at least 6*16 = 96. The grid's own full height wins when it is larger.
    Panel5->setFixedHeight(std::max(fits ? 4 * h + 3 : 6 * h, gridHeight));
    StringGrid1->setFixedHeight(gridHeight);
}

void TFormMt::ClearModelData()
{
    StringGrid1->clearCells();
    // The old result lines go too, so showResult displays an empty result and the report is
    // disabled.
    TestResultLines.clear();
    // Cleared cells hold no model, so the percentage flag is reset with them.
    PercentModel = false;
    showResult();
    setReportEnabled(false);
    Button1->setEnabled(false);
    Button2->setEnabled(false);
}

void TFormMt::ClearModelRow()
{
    // Only the model row is emptied; the data row keeps its counts.
    StringGrid1->setRowTexts(ModelGridRow, QString());
    PercentModel = false;
}

void TFormMt::StringGrid1Click(int row, int)
{
    // A click outside the data row offers the uniform model.
    if (row != DataGridRow) {
        Button1->setEnabled(true);
        return;
    }
    // A changed data row makes any model typed for it void.
    ClearModelRow();
    // Without a model there is nothing to test.
    Button2->setEnabled(false);
}

void TFormMt::StringGrid1KeyDown(int key)
{
    // Index of the second-to-last column: with 5 columns, Tab from column 3 or 4 of the data row
    // enables the uniform button.
    const int lastColumns = StringGrid1->columnCount() - 2;
    if (key == Qt::Key_Tab && StringGrid1->currentRow() == DataGridRow && StringGrid1->currentColumn() >= lastColumns)
        Button1->setEnabled(true);
}

void TFormMt::StringGrid1KeyUp()
{
    const QStringList data = StringGrid1->rowTexts(DataGridRow);
    Button1->setEnabled(ValidateDataRow(data));
    Button2->setEnabled(ValidateModelGrid(data, StringGrid1->rowTexts(ModelGridRow)));
}

void TFormMt::Button1Click()
{
    StringGrid1->hideSelection();
    const UniformModel uniform = FillUniformModel(StringGrid1->rowTexts(DataGridRow));
    // An empty cellText means no uniform model could be built, so only the message is shown and
    // the model row stays as it was.
    if (uniform.cellText.isEmpty()) {
        showMessages({uniform.message});
        return;
    }
    StringGrid1->setRowTexts(ModelGridRow, uniform.cellText);
    // The model row now holds counts, never percentages.
    PercentModel = false;
    Button2->setEnabled(true);
}

void TFormMt::Button2Click()
{
    StringGrid1->hideSelection();
    // The model is read from both rows before the test runs on it.
    ReadModelGrid(StringGrid1->rowTexts(DataGridRow), StringGrid1->rowTexts(ModelGridRow));
    // The window's own groups: the count dialog may have been used and
    // cancelled since the grid was laid out.
    const QStringList messages = RunModelTest(StringGrid1->columnCount());
    // The result is shown whether or not the test reported problems, and the report is enabled
    // only when there are none.
    showResult();
    if (messages.isEmpty())
        setReportEnabled(true);
    else
        showMessages(messages);
}

void TFormMt::showMessages(const QStringList &messages)
{
    // Each message gets its own box, shown one after the other.
    for (const QString &message : messages)
        Platform::ShowMessage(this, message, ErrorCaption);
}
