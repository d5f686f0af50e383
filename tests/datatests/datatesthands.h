// A user's hands for the data-test windows: answering the count dialog,
// typing into grid cells and reading a printed report back (pdfoutput.h).
#pragma once

#include "datagrid.h"
#include "t1_antgr.h"

#include "filterededit.h"
#include "modaldialog.h"
#include "pdfoutput.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs open (which shows the dialog modally) and, once the dialog is
// up, answer on it. A dialog that never appears fails instead of hanging.
inline void AnswerDialog(QDialog &dialog, const std::function<void()> &open, const std::function<void()> &answer)
{
    EXPECT_TRUE(ModalDialog::Drive(&dialog, open, answer)) << "the dialog never appeared";
}

// Types the count and presses Enter.
inline void TypeCount(TBtnBottomDlg &dialog, const char *count)
{
    QTest::keyClicks(dialog.Edit1, count);
    QTest::keyClick(dialog.Edit1, Qt::Key_Return);
}

// Types the texts into the grid row by row from the top-left cell, pressing
// Tab after each, as a user fills the grid. A null text skips a cell.
inline void TypeIntoGrid(Datatests::DataGrid &grid, int row, const QStringList &texts)
{
    QApplication::setActiveWindow(grid.window());
    grid.setFocus();
    grid.setCurrentCell(row, 0);
    if (!QApplication::focusWidget()) {
        ADD_FAILURE() << "the grid has no focus";
        return;
    }
    for (const QString &text : texts) {
        for (QChar c : text)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}
