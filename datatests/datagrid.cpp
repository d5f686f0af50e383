/*
 * Implements the data-test grid whose cells filter typed keys by their row's rule and report keys
 * and clicks to the owning window through handlers. When editing starts, CellDelegate creates a
 * FilteredLineEdit with the row's rule and hands it to editorOpened, which records the editor and
 * its index and watches its key releases. While that editor is open, cellText reads its text, and
 * hideSelection commits and closes it before columns or rows are rewritten. Tab is caught in event
 * when the grid has focus and in closeEditor when the editor has it, so keyDownHandler sees it
 * either way and tabsOut can send focus past the last cell.
 */
#include "datagrid.h"

#include "filterededit.h"
#include "programfont.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>

namespace Datatests {

void AttachKeyRule(Platform::FilteredLineEdit &field, const Tst_erkl::KeyRule &rule)
{
    field.keyPressHandler = [rule](QChar &key) { Tst_erkl::FilterKey(rule, key); };
}

// Opens a filtered line edit in a cell, with the rule of the cell's row.
class CellDelegate : public QStyledItemDelegate {
public:
    explicit CellDelegate(DataGrid *grid)
        : QStyledItemDelegate(grid)
        , grid_(grid)
    {
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *editor = new Platform::FilteredLineEdit(parent);
        editor->setFrame(false);
        const qsizetype row = index.row();
        // A row with no rule gets a handler that blanks every key, so its cells take no typing.
        if (row >= 0 && row < grid_->rowRules_.size())
            AttachKeyRule(*editor, grid_->rowRules_[row]);
        else
            editor->keyPressHandler = [](QChar &key) { key = QChar(); };
        // The grid records the editor before returning it, so cellText and the key-up filter cover
        // it from the first key.
        grid_->editorOpened(editor, index);
        return editor;
    }

private:
    DataGrid *grid_;
};

DataGrid::DataGrid(QWidget *parent, const QList<Tst_erkl::KeyRule> &rowRules)
    : QTableWidget(parent)
    , rowRules_(rowRules)
{
    setItemDelegate(new CellDelegate(this));
    setFont(Platform::ProgramFont(16, true));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    setRowCount(static_cast<int>(rowRules.size()));
    // Rows are the font height plus 8 pixels; columns fit seven widths of "W" plus 4.
    const int h = QFontMetrics(font()).height();
    verticalHeader()->setDefaultSectionSize(h + 8);
    horizontalHeader()->setDefaultSectionSize(QFontMetrics(font()).horizontalAdvance(QStringLiteral("W")) * 7 + 4);
    setTabKeyNavigation(true);
    setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked
                    | QAbstractItemView::EditKeyPressed);
    setSelectionMode(QAbstractItemView::ContiguousSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // fullHeight sizes the grid to show every row, so no vertical scroll bar is needed.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    connect(this, &QTableWidget::cellClicked, this, [this](int row, int column) {
        if (clickHandler)
            clickHandler(row, column);
    });
}

void DataGrid::setColumns(int count)
{
    // hideSelection commits an open editor first, so its text reaches the item before
    // clearContents empties every cell.
    hideSelection();
    clearContents();
    setColumnCount(count);
}

void DataGrid::keepColumns(int count)
{
    hideSelection();
    setColumnCount(count);
}

int DataGrid::contentWidth() const
{
    // Uses the default section sizes: 5 columns of 80 pixels with a 1-pixel frame give 5*80+2 =
    // 402.
    return columnCount() * horizontalHeader()->defaultSectionSize() + 2 * frameWidth();
}

int DataGrid::fullHeight() const
{
    return rowCount() * verticalHeader()->defaultSectionSize() + 2 * frameWidth()
           + horizontalScrollBar()->sizeHint().height();
}

QString DataGrid::cellText(int row, int column) const
{
    // During editing the item still holds the text from before, so the editor's text is the one
    // the user sees.
    if (editor_ && editedIndex_.isValid() && editedIndex_.row() == row && editedIndex_.column() == column)
        return editor_->text();
    const QTableWidgetItem *cell = item(row, column);
    return cell ? cell->text() : QString();
}

QStringList DataGrid::rowTexts(int row) const
{
    QStringList texts;
    for (int column = 0; column < columnCount(); ++column)
        texts.append(cellText(row, column));
    return texts;
}

void DataGrid::setRowTexts(int row, const QString &text)
{
    // An open editor in this row is committed and closed first, so the texts written below are the
    // ones left in the row.
    if (editor_ && editedIndex_.isValid() && editedIndex_.row() == row)
        hideSelection();
    for (int column = 0; column < columnCount(); ++column) {
        if (QTableWidgetItem *cell = item(row, column))
            cell->setText(text);
        else
            setItem(row, column, new QTableWidgetItem(text));
    }
}

void DataGrid::clearCells()
{
    for (int row = 0; row < rowCount(); ++row)
        setRowTexts(row, QString());
}

void DataGrid::hideSelection()
{
    if (editor_ && editedIndex_.isValid()) {
        commitData(editor_);
        closeEditor(editor_, QAbstractItemDelegate::NoHint);
    }
    setCurrentIndex(QModelIndex());
    clearSelection();
}

void DataGrid::editorOpened(Platform::FilteredLineEdit *editor, const QModelIndex &index)
{
    editor_ = editor;
    editedIndex_ = index;
    editor->installEventFilter(this);
}

void DataGrid::setTabOut(QWidget *next)
{
    tabOut_ = next;
}

bool DataGrid::tabsOut(int key) const
{
    // Only forward Tab from the last row and last column leaves; QPointer makes a deleted target
    // count as absent.
    return key == Qt::Key_Tab && tabOut_ && tabOut_->isEnabled() && currentRow() == rowCount() - 1
           && currentColumn() == columnCount() - 1;
}

bool DataGrid::event(QEvent *event)
{
    // Tab reaches the grid here before it moves the current cell.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        // The handler runs before tabsOut or the base class moves the current cell, so it still
        // sees the cell the key was pressed in.
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && keyDownHandler)
            keyDownHandler(key);
        if (tabsOut(key)) {
            tabOut_->setFocus(Qt::TabFocusReason);
            return true;
        }
    }
    return QTableWidget::event(event);
}

void DataGrid::keyReleaseEvent(QKeyEvent *event)
{
    QTableWidget::keyReleaseEvent(event);
    if (keyUpHandler)
        keyUpHandler();
}

bool DataGrid::eventFilter(QObject *watched, QEvent *event)
{
    // Key releases in the editor do not reach keyReleaseEvent, so this filter forwards them to
    // keyUpHandler.
    if (watched == editor_ && event->type() == QEvent::KeyRelease && keyUpHandler)
        keyUpHandler();
    return QTableWidget::eventFilter(watched, event);
}

void DataGrid::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    // Tab in an editor ends the editing and moves on: the grid's Tab.
    if ((hint == QAbstractItemDelegate::EditNextItem || hint == QAbstractItemDelegate::EditPreviousItem)
        && keyDownHandler)
        keyDownHandler(hint == QAbstractItemDelegate::EditNextItem ? Qt::Key_Tab : Qt::Key_Backtab);
    // Decided before the base call moves the current cell, since tabsOut reads currentRow and
    // currentColumn; NoHint then keeps the base from moving on.
    const bool leave = hint == QAbstractItemDelegate::EditNextItem && tabsOut(Qt::Key_Tab);
    if (editor == editor_) {
        // Cleared before the base call, so cellText stops reading an editor that is closing.
        editor_->removeEventFilter(this);
        editor_ = nullptr;
        editedIndex_ = QPersistentModelIndex();
    }
    QTableWidget::closeEditor(editor, leave ? QAbstractItemDelegate::NoHint : hint);
    if (leave)
        tabOut_->setFocus(Qt::TabFocusReason);
}

} // namespace Datatests
