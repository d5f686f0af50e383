/*
 * Builds the window for the difference test with individual values: data sets A and B each get a
 * count field and a one-row grid, with the run and clear buttons below them. Leaving a count field
 * reads the count into CountA or CountB and sizes that grid. Releasing a key in a grid re-checks
 * all the input and enables "Udfør test" only when ValidateIndividualInput passes. The run reads
 * the cells through ReadIndividualData and ComputeIndividualTest, then showRunResult shows the
 * verdict. Callbacks give the base window the report lines and the input texts taken from the same
 * fields and grids.
 */
#include "unitft_e.h"

#include "datagrid.h"
#include "tst_erkl.h"

#include "filterededit.h"
#include "messagebox.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

using namespace Tst_erkl;

TFormFt_e::TFormFt_e(QWidget *mainWindow, DataTestLinks links)
    : DataTestWindow(mainWindow, std::move(links), QStringLiteral("Forskelstest med enkeltdata"))
{
    setWindowTitle(QStringLiteral("  Forskels-test med enkeltdata"));
    auto *input = new QVBoxLayout(inputArea());
    input->setContentsMargins(0, 0, 0, 0);
    // makeSetPanel fills the member pointers it is given by reference, so Edit1, StringGrid1,
    // Label1 and Label4 become data set A's controls.
    Panel5 = makeSetPanel(QStringLiteral("A: "), Edit1, StringGrid1, Label1, Label4);
    Panel6 = makeSetPanel(QStringLiteral("B: "), Edit2, StringGrid2, Label2, Label3);
    input->addWidget(Panel5);
    input->addWidget(Panel6);

    Button1 = new QPushButton(QStringLiteral("Udfør test"), Panel1);
    Button2 = new QPushButton(QStringLiteral("Slet A"), Panel1);
    Button3 = new QPushButton(QStringLiteral("Slet B"), Panel1);
    addBarButton(Button1);
    addBarButton(Button2);
    addBarButton(Button3);
    // Label5 is the base window's title label, not a new widget.
    Label5 = TitleLabel;

    setTabOrder(Edit1, StringGrid1);
    setTabOrder(StringGrid1, Edit2);
    setTabOrder(Edit2, StringGrid2);
    setTabOrder(StringGrid2, Button1);

    // The report takes only the cells within each set's last read count, as typedValues cuts them,
    // together with the verdict currently in TestResultLines.
    reportLines = [this](const QString &heading) {
        return IndividualTestReport(heading, typedValues(setA()), typedValues(setB()), TestResultLines);
    };
    // The empty string between the two rows keeps the boundary between A's cells and B's cells
    // visible in the list.
    inputTexts = [this] {
        return QStringList{Edit1->text(), Edit2->text()} + StringGrid1->rowTexts(0) + QStringList{QString()}
               + StringGrid2->rowTexts(0);
    };

    for (const DataSet &set : {setA(), setB()}) {
        // The set is captured by value; it holds only pointers to the window's controls and to
        // CountA or CountB.
        set.count->keyPressHandler = [set](QChar &key) {
            FilterKey(CountKeys(), key);
            // Enter confirms the count and moves on to the set's values.
            if (key == Platform::FilteredLineEdit::Enter) {
                // Enter is swallowed, so the field itself never receives it; only the focus moves.
                key = QChar();
                set.grid->setFocus();
            }
        };
        set.count->exitHandler = [this, set] { EditExit(set); };
        set.count->installEventFilter(this);
        connect(set.count, &QLineEdit::textChanged, this, [this] { dropResultIfInputChanged(); });
        set.grid->keyUpHandler = [this] { StringGridKeyUp(); };
        set.grid->clickHandler = [this](int, int) { clearResult(); };
        connect(set.grid, &QTableWidget::itemChanged, this, [this] { dropResultIfInputChanged(); });
    }
    // Tab from A's last value goes on to B's count, from B's last value on
    // to "Udfør test".
    StringGrid1->setTabOut(Edit2);
    StringGrid2->setTabOut(Button1);

    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { clearSet(setA()); });
    connect(Button3, &QPushButton::clicked, this, [this] { clearSet(setB()); });

    Button1->setEnabled(false);
    setReportEnabled(false);
}

QWidget *TFormFt_e::makeSetPanel(const QString &name, Platform::FilteredLineEdit *&edit, Datatests::DataGrid *&grid,
                                 QLabel *&nameLabel, QLabel *&countLabel)
{
    auto *panel = new QWidget(inputArea());
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(4, 2, 4, 2);
    nameLabel = new QLabel(name, panel);
    row->addWidget(nameLabel);
    auto *countBox = new QVBoxLayout;
    countBox->setSpacing(0);
    countLabel = new QLabel(QStringLiteral("Antal"), panel);
    edit = new Platform::FilteredLineEdit(panel);
    edit->setFixedWidth(60);
    countBox->addWidget(countLabel);
    countBox->addWidget(edit);
    row->addLayout(countBox);
    // Cells take ValueKeys, so a typed comma becomes a point. The grid has no columns until a
    // count is accepted.
    grid = new Datatests::DataGrid(panel, {ValueKeys()});
    grid->setColumns(0);
    grid->setFixedHeight(grid->fullHeight());
    grid->setMaximumWidth(grid->contentWidth());
    // The grid grows to show its columns, as far as the window allows.
    row->addWidget(grid, 1, Qt::AlignBottom);
    row->addStretch(0);
    return panel;
}

TFormFt_e::DataSet TFormFt_e::setA() const
{
    return {Edit1, StringGrid1, &CountA};
}

TFormFt_e::DataSet TFormFt_e::setB() const
{
    return {Edit2, StringGrid2, &CountB};
}

void TFormFt_e::OpenIndividualTest()
{
    for (const DataSet &set : {setA(), setB()}) {
        set.grid->clearCells();
        set.count->clear();
        // The count is what its field says: nothing yet.
        *set.countValue = 0;
    }
    clearResult();
    Button1->setEnabled(false);
    show();
    raise();
    Edit1->setFocus();
}

void TFormFt_e::EditExit(const DataSet &set)
{
    // While a refusal is waiting for the focus to settle, leaving any field is not checked.
    if (refusing_)
        return;
    // The value is stored even when it is refused. For example, "150" stores 150 with ok false and
    // aboveMax true, and "abc" stores 0.
    const CountCheck check = CheckCount(ValueCountRule(), set.count->text());
    *set.countValue = check.value;
    if (check.ok) {
        // The values are typed next; the focus goes where the user sent it
        // (Tab and Enter go on to the grid).
        set.grid->keepColumns(check.value);
        set.grid->setMaximumWidth(set.grid->contentWidth());
        set.grid->setEnabled(true);
        set.grid->setCurrentCell(0, 0);
        return;
    }
    // Only counts above 100 are reported here. A count below 1 is refused later by
    // ReadIndividualData when the test is run.
    if (check.aboveMax) {
        // The user is sent back to the count once the focus has settled;
        // until then no other field's leaving is checked, so two refused
        // counts cannot send the focus back and forth.
        refusing_ = true;
        Platform::ShowMessage(this, ValueCountRule().message, ErrorCaption);
        // The zero-delay timer runs after the current focus change has finished. Because set.count
        // is the context object, the call is dropped if that field is gone.
        QTimer::singleShot(0, set.count, [this, count = set.count] {
            count->setFocus(Qt::OtherFocusReason);
            refusing_ = false;
        });
    }
}

void TFormFt_e::StringGridKeyUp()
{
    Button1->setEnabled(
        ValidateIndividualInput(Edit1->text(), StringGrid1->rowTexts(0), Edit2->text(), StringGrid2->rowTexts(0)));
    dropResultIfInputChanged();
}

void TFormFt_e::Button1Click()
{
    // Only a count below 1 or a missing value is refused. The focus goes to the count field of the
    // set at fault, and A is checked before B.
    const IndividualRefusal refusal = ReadIndividualData(StringGrid1->rowTexts(0), StringGrid2->rowTexts(0));
    if (!refusal.message.isEmpty()) {
        Platform::ShowMessage(this, refusal.message, ErrorCaption);
        if (refusal.field == IndividualRefusal::Field::CountA)
            Edit1->setFocus();
        else if (refusal.field == IndividualRefusal::Field::CountB)
            Edit2->setFocus();
        return;
    }
    StringGrid1->hideSelection();
    StringGrid2->hideSelection();
    ComputeIndividualTest();
    showRunResult();
}

void TFormFt_e::clearSet(const DataSet &set)
{
    set.grid->hideSelection();
    // Only the cells within both the last read count and the grid's columns are cleared. For
    // example, a count of 5 clears columns 0..4, and a count of 0 clears none.
    const int cells = std::min(*set.countValue, set.grid->columnCount());
    for (int column = 0; column < cells; ++column)
        if (QTableWidgetItem *cell = set.grid->item(0, column))
            cell->setText(QString());
    clearResult();
    // Re-checking the input disables "Udfør test" now that this set's values are gone.
    StringGridKeyUp();
    set.count->setFocus();
}

QStringList TFormFt_e::typedValues(const DataSet &set) const
{
    // A negative count, such as "-5", gives no cells instead of a negative length.
    return set.grid->rowTexts(0).mid(0, std::max(*set.countValue, 0));
}

bool TFormFt_e::eventFilter(QObject *watched, QEvent *event)
{
    // A mouse press in either count field clears the result, just as a click in a grid does.
    if ((watched == Edit1 || watched == Edit2) && event->type() == QEvent::MouseButtonPress)
        clearResult();
    return DataTestWindow::eventFilter(watched, event);
}
