/*
 * Builds and runs the window for the difference test with grouped data. A two-row grid takes the
 * counts of sets A and B for each group, a check box sets whether the groups' rank order is
 * ascending, and two bar buttons run the test or clear the input. After each key both rows are
 * validated, and the run button is enabled only when both pass. A click or an order change clears
 * a shown result, and an edited cell drops it when the input changed. The report is built from the
 * same grid texts, the order flag and TestResultLines, and the grid has no columns until
 * OpenGroupedTest sets them.
 */
#include "unitft_g.h"

#include "datagrid.h"
#include "t1_antgr.h"
#include "tst_erkl.h"

#include "messagebox.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace Tst_erkl;

namespace {
// Row indices in StringGrid1: row 0 holds the counts of A and row 1 those of B, and every read of
// the grid goes through these.
constexpr int RowA = 0;
constexpr int RowB = 1;
} // namespace

TFormFt_g::TFormFt_g(QWidget *mainWindow, DataTestLinks links)
    : DataTestWindow(mainWindow, std::move(links), QStringLiteral("Forskelstest med gruppedata"))
{
    setWindowTitle(QStringLiteral("  Forskels-test med gruppedata"));
    auto *input = new QVBoxLayout(inputArea());
    input->setContentsMargins(0, 0, 0, 0);

    OrderPanel = new QWidget(inputArea());
    auto *top = new QHBoxLayout(OrderPanel);
    top->setContentsMargins(4, 4, 4, 4);
    CheckBox1 = new QCheckBox(QStringLiteral("Rangordenen er stigende "), OrderPanel);
    CheckBox1->setChecked(true);
    Label1 = new QLabel(QStringLiteral("Indtast datasæt:"), OrderPanel);
    top->addWidget(CheckBox1);
    top->addSpacing(30);
    top->addWidget(Label1);
    top->addStretch(1);
    input->addWidget(OrderPanel);

    Panel5 = new QWidget(inputArea());
    auto *grid = new QHBoxLayout(Panel5);
    grid->setContentsMargins(4, 0, 4, 0);
    grid->setSpacing(4);
    StringGrid1 = new Datatests::DataGrid(Panel5, {CountKeys(), CountKeys()});
    auto *captions = new QVBoxLayout;
    captions->setContentsMargins(0, StringGrid1->frameWidth(), 0, 0);
    captions->setSpacing(0);
    Label2 = new QLabel(QStringLiteral("Antal i sæt A :"), Panel5);
    Label3 = new QLabel(QStringLiteral("Antal i sæt B :"), Panel5);
    // Caption rows line up with the grid's rows.
    const int rowHeight = StringGrid1->verticalHeader()->defaultSectionSize();
    Label2->setFixedHeight(rowHeight);
    Label3->setFixedHeight(rowHeight);
    captions->addWidget(Label2);
    captions->addWidget(Label3);
    captions->addStretch(1);
    grid->addLayout(captions);
    // The grid starts with no columns, and its height is fixed now from its rows; OpenGroupedTest
    // sets the columns later.
    StringGrid1->setColumns(0);
    StringGrid1->setFixedHeight(StringGrid1->fullHeight());
    // The grid grows to show its columns, as far as the window allows.
    grid->addWidget(StringGrid1, 1, Qt::AlignTop);
    grid->addStretch(0);
    input->addWidget(Panel5);

    // Panel6 and Label4 name the base window's button bar and title label, so no new widgets are
    // made for them.
    Panel6 = Panel1;
    Button1 = new QPushButton(QStringLiteral("Udfør test"), Panel6);
    Button2 = new QPushButton(QStringLiteral("Slet"), Panel6);
    addBarButton(Button1);
    addBarButton(Button2);
    Label4 = TitleLabel;

    // The report reads the grid when it is made, so it shows the grid's texts at that moment
    // together with the last TestResultLines.
    reportLines = [this](const QString &heading) {
        return GroupedTestReport(heading, AscendingOrder, StringGrid1->rowTexts(RowA), StringGrid1->rowTexts(RowB),
                                 TestResultLines);
    };
    inputTexts = [this] {
        // A's texts, then an empty entry as a separator, then B's: with 3 groups this gives 7
        // entries, and the fourth is empty.
        return StringGrid1->rowTexts(RowA) + QStringList{QString()} + StringGrid1->rowTexts(RowB);
    };

    // The order of the groups is what the check box shows.
    AscendingOrder = CheckBox1->isChecked();
    // Flipping the order makes any result computed with the other order void.
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool on) {
        AscendingOrder = on;
        clearResult();
    });
    StringGrid1->setTabOut(Button1); // from B's last count on to "Udfør test"
    StringGrid1->keyUpHandler = [this] { StringGrid1KeyUp(); };
    StringGrid1->clickHandler = [this](int, int) { clearResult(); };
    connect(StringGrid1, &QTableWidget::itemChanged, this, [this] { dropResultIfInputChanged(); });
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });

    // There is nothing to run or report until both rows are valid.
    Button1->setEnabled(false);
    setReportEnabled(false);
}

bool TFormFt_g::OpenGroupedTest(TBtnBottomDlg &countDialog)
{
    // Zero means the user cancelled the count dialog, and the window is then left as it was.
    const int groups = AskGroupCount(countDialog, 3, QStringLiteral("Forskelstest"));
    if (groups == 0)
        return false;
    Label1->setText(QStringLiteral("Indtast data, ") + QString::number(groups) + QStringLiteral(" pr. sæt: "));
    // The grid takes exactly the chosen number of columns, and its maximum width keeps it from
    // stretching past them.
    StringGrid1->setColumns(groups);
    StringGrid1->setMaximumWidth(StringGrid1->contentWidth());
    // Clears the cells, the result and the run button for the new layout; it must follow
    // setColumns so that every new cell starts empty.
    Button2Click();
    // Read again so that the flag matches the box even when no toggle fired.
    AscendingOrder = CheckBox1->isChecked();
    show();
    raise();
    StringGrid1->setEnabled(true);
    StringGrid1->setFocus();
    StringGrid1->setCurrentCell(RowA, 0);
    return true;
}

void TFormFt_g::StringGrid1KeyUp()
{
    // A run is possible only when both rows pass ValidateDataRow, so one failing row keeps the
    // button disabled.
    Button1->setEnabled(ValidateDataRow(StringGrid1->rowTexts(RowA)) && ValidateDataRow(StringGrid1->rowTexts(RowB)));
    dropResultIfInputChanged();
}

void TFormFt_g::Button1Click()
{
    // The window's own groups: the count dialog may have been used and
    // cancelled since the grid was laid out.
    const QString message = ComputeGroupedTest(StringGrid1->rowTexts(RowA), StringGrid1->rowTexts(RowB));
    // A non-empty message means the test could not be computed; only the message is shown and no
    // result is displayed.
    if (!message.isEmpty()) {
        Platform::ShowMessage(this, message, ErrorCaption);
        return;
    }
    StringGrid1->hideSelection();
    showRunResult();
}

void TFormFt_g::Button2Click()
{
    StringGrid1->clearCells();
    // The cursor goes back to A's first count so that typing starts a new data set.
    StringGrid1->setCurrentCell(RowA, 0);
    clearResult();
    Button1->setEnabled(false);
}
