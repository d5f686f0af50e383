// The difference tests from the main window's menu: each window alone in the
// client area, the print menu following its result, Ctrl+P printing its
// report, and a cancelled count leaving things as they were.
#include "datatesthands.h"
#include "mainwindowtest.h"

#include "tst_erkl.h"
#include "unit1.h"
#include "unit2.h"
#include "unitft_e.h"
#include "unitft_g.h"
#include "unitmt.h"

#include "messagebox.h"
#include "printer.h"

#include <QFile>
#include <QMenu>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

// Builds on MainWindowTest, using its form and its pdf path, to drive the difference tests through
// the real menus instead of opening the windows directly.
class DiffTestMenu : public MainWindowTest {
protected:
    // Triggering Gruppedata shows BtnBottomDlg modally, so the count is typed inside AnswerDialog
    // once the dialog is up; typing it beforehand would block on the modal loop.
    void openGrouped(const char *count)
    {
        AnswerDialog(*form->BtnBottomDlg, [&] { form->Gruppedata1->trigger(); },
                     [&] { TypeCount(*form->BtnBottomDlg, count); });
    }
    // Only window is shown of the binomial and the data-test windows.
    void expectAlone(QWidget *window)
    {
        // All four windows share the client area, so each is checked: visible exactly when it is
        // the one expected. A failure names the offending class.
        for (QWidget *w : {static_cast<QWidget *>(form->Form2), static_cast<QWidget *>(form->FormMt),
                           static_cast<QWidget *>(form->FormFt_e), static_cast<QWidget *>(form->FormFt_g)})
            EXPECT_EQ(w->isVisible(), w == window) << w->metaObject()->className();
    }
    // Printing goes through the keyboard shortcut on the main window rather than a button.
    void printWithCtrlP()
    {
        // Removing the old PDF first means a later PdfText reads only what this Ctrl+P produced,
        // not the report from an earlier press.
        QFile::remove(pdf);
        // The shortcut only reaches the form when it is the active window.
        QApplication::setActiveWindow(form.get());
        QTest::keyClick(form.get(), Qt::Key_P, Qt::ControlModifier);
    }

};

// Walks one session through the menu: grouped test, individual test, a cancelled grouped count,
// then the model test.
TEST_F(DiffTestMenu, EachWindowRunsAloneAndCtrlPPrintsItsReport)
{
    // The Forskelstest submenu is usable before any test window has been opened.
    ASSERT_TRUE(form->Forskelstest1->menuAction()->isEnabled());
    openGrouped("2");
    expectAlone(form->FormFt_g);
    // Row 0 is set A and row 1 is set B: A falls wholly in the first group and B wholly in the
    // second.
    TypeIntoGrid(*form->FormFt_g->StringGrid1, 0, {"3", "0"});
    TypeIntoGrid(*form->FormFt_g->StringGrid1, 1, {"0", "3"});
    QTest::mouseClick(form->FormFt_g->Button1, Qt::LeftButton);
    // The print menu follows the grouped window's result, which exists only after Button1 has run
    // the test.
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    printWithCtrlP();
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Forskelstest: (Gruppedata, stigende rangorden)")));

    // Switching to Enkeltdata hides the grouped window, and its print and edit menus go off
    // because the new window has no result yet.
    form->Enkeltdata1->trigger();
    expectAlone(form->FormFt_e);
    EXPECT_FALSE(form->Udskriv1->isEnabled());
    EXPECT_FALSE(form->Rediger1->menuAction()->isEnabled());
    EXPECT_EQ(form->FormFt_e->geometry(), form->centralWidget()->rect());
    EXPECT_EQ(QApplication::focusWidget(), form->FormFt_e->Edit1);
    // After the count and Tab, focus walks through the value cells. Each Tab moves it on, so the
    // values are typed into whatever widget holds focus.
    QTest::keyClicks(form->FormFt_e->Edit1, "3");
    QTest::keyClick(form->FormFt_e->Edit1, Qt::Key_Tab);
    for (const char *value : {"1", "2", "3"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    // Lets the focus move queued by the last Tab reach Edit2 before it is checked.
    QCoreApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), form->FormFt_e->Edit2);
    QTest::keyClicks(form->FormFt_e->Edit2, "4");
    QTest::keyClick(form->FormFt_e->Edit2, Qt::Key_Tab);
    for (const char *value : {"4", "5", "6", "7"}) {
        QTest::keyClicks(QApplication::focusWidget(), value);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    QTest::mouseClick(form->FormFt_e->Button1, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    printWithCtrlP();
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Forskelstest: (Enkeltdata)"))) << printed.toStdString();
    // 2.86% is 1/35: A's three values hold the three lowest ranks, one split out of the C(7,3) =
    // 35 equally likely ones.
    EXPECT_TRUE(printed.contains(QStringLiteral("B har signifikant højere range end A: p= 2.86%")))
        << printed.toStdString();

    // A cancelled count for the grouped test leaves the individual test in
    // front, its report offered.
    AnswerDialog(*form->BtnBottomDlg, [&] { form->Gruppedata1->trigger(); },
                 [&] { QTest::keyClick(form->BtnBottomDlg->Edit1, Qt::Key_Escape); });
    // Escape cancels the count, so the grouped window is not brought back and the individual
    // window stays alone.
    expectAlone(form->FormFt_e);
    EXPECT_TRUE(form->Udskriv1->isEnabled());

    // The model test takes the client area alone as well.
    AnswerDialog(*form->BtnBottomDlg, [&] { form->Modeltest1->trigger(); },
                 [&] { TypeCount(*form->BtnBottomDlg, "3"); });
    // The model test pushes the individual window out as well.
    expectAlone(form->FormMt);
}

} // namespace
