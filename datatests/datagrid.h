// The data-test windows' input controls: a grid whose rows each filter their
// keys by a rule of their own, and count fields filtered the same way.
#pragma once

#include "tst_erkl.h"

#include <QPersistentModelIndex>
#include <QPointer>
#include <QTableWidget>

#include <functional>

namespace Platform {
class FilteredLineEdit;
}

namespace Datatests {

// Lets only the keys of rule into field.
void AttachKeyRule(Platform::FilteredLineEdit &field, const Tst_erkl::KeyRule &rule);

// A string grid without fixed rows or columns: one rule per row, typing opens
// the cell's editor (the first key filtered too), Tab moves from cell to cell.
// A cell's text is what the user sees in it, also while it is being edited.
class DataGrid : public QTableWidget {
    Q_OBJECT
public:
    DataGrid(QWidget *parent, const QList<Tst_erkl::KeyRule> &rowRules);

    // Sets the number of columns; every cell is empty afterwards.
    void setColumns(int count);
    // Sets the number of columns; the cells that remain keep their texts.
    void keepColumns(int count);
    // The width that shows every column, and the height that shows every
    // row with room for the horizontal scroll bar below them.
    int contentWidth() const;
    int fullHeight() const;
    QString cellText(int row, int column) const;
    QStringList rowTexts(int row) const;
    void setRowTexts(int row, const QString &text); // every cell of the row
    void clearCells();
    // Ends editing (keeping the typed text) and leaves no cell current or
    // selected, so that no cell is drawn as selected.
    void hideSelection();

    // Tab in the grid's last cell moves the focus on to next (while next
    // is enabled) rather than back to the first cell.
    void setTabOut(QWidget *next);

    // A key went down in the grid or its editor, before the grid acts on it
    // (the current cell is still the one the key was pressed in).
    std::function<void(int key)> keyDownHandler;
    // A key came up in the grid or its editor.
    std::function<void()> keyUpHandler;
    // The user clicked a cell with the mouse.
    std::function<void(int row, int column)> clickHandler;

protected:
    bool event(QEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    friend class CellDelegate;
    void editorOpened(Platform::FilteredLineEdit *editor, const QModelIndex &index);

    bool tabsOut(int key) const;

    QList<Tst_erkl::KeyRule> rowRules_;
    QPointer<QWidget> tabOut_;
    QPointer<Platform::FilteredLineEdit> editor_;
    QPersistentModelIndex editedIndex_;
};

} // namespace Datatests
