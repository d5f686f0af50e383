// The model test from the main window's menu: the window in the client area,
// the print and edit menus while it is in front, Ctrl+P printing its report,
// and a binomial tool bringing the binomial window back.
#include "datatesthands.h"
#include "mainwindowtest.h"

#include "tst_erkl.h"
#include "unit1.h"
#include "unit2.h"
#include "unit7.h"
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

// Fixture that reaches the model test through the main window. It reuses MainWindowTest's setup,
// so message boxes land in messages and printing goes into the pdf file.
class ModelTestMenu : public MainWindowTest {
protected:
    // Triggers the Modeltest1 menu action and answers the count dialog BtnBottomDlg by typing
    // count with TypeCount.
    void openModelTest(const char *count)
    {
        AnswerDialog(*form->BtnBottomDlg, [&] { form->Modeltest1->trigger(); },
                     [&] { TypeCount(*form->BtnBottomDlg, count); });
    }
    // Escape in the dialog's edit field cancels the count, so callers can check that nothing was
    // opened or reset.
    void cancelModelTest()
    {
        AnswerDialog(*form->BtnBottomDlg, [&] { form->Modeltest1->trigger(); },
                     [&] { QTest::keyClick(form->BtnBottomDlg->Edit1, Qt::Key_Escape); });
    }
    // Rediger1 is a menu, so its enabled state is read from its menu action.
    bool editMenuEnabled() const { return form->Rediger1->menuAction()->isEnabled(); }

};

TEST_F(ModelTestMenu, RunsInTheClientAreaAndCtrlPPrintsItsReport)
{
    ASSERT_TRUE(form->Modeltest1->isEnabled());
    openModelTest("3");
    ASSERT_TRUE(form->FormMt->isVisible());
    EXPECT_FALSE(form->Form2->isVisible());
    // The model test window fills the central widget's rectangle exactly, and Form2 is hidden
    // meanwhile.
    EXPECT_EQ(form->FormMt->geometry(), form->centralWidget()->rect());
    EXPECT_FALSE(form->Udskriv1->isEnabled());
    EXPECT_FALSE(editMenuEnabled());

    // Button1 fills the model row with the mean 60/3 = 20. Chi-square is then (100+0+100)/20 = 10
    // on 2 degrees of freedom, which gives p = e^-5 ≈ 0.67%, the figure searched for in the PDF
    // below.
    TypeIntoGrid(*form->FormMt->StringGrid1, 0, {"10", "20", "30"});
    QTest::mouseClick(form->FormMt->Button1, Qt::LeftButton);
    QTest::mouseClick(form->FormMt->Button2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_FALSE(editMenuEnabled());

    // A Ctrl+P shortcut only fires in the active window, so the main window is activated first and
    // the key goes to whatever widget holds focus.
    QApplication::setActiveWindow(form.get());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
    // SetUp sent printing into pdf, so the file existing at all shows that the shortcut printed.
    ASSERT_TRUE(QFile::exists(pdf)) << "Ctrl+P printed nothing";
    const QString printed = PdfText(pdf);
    EXPECT_TRUE(printed.contains(QStringLiteral("Modeltest:"))) << printed.toStdString();
    EXPECT_TRUE(printed.contains(QStringLiteral("p= 0.67%"))) << printed.toStdString();
}

TEST_F(ModelTestMenu, ABinomialToolBringsTheBinomialWindowBack)
{
    openModelTest("3");
    ASSERT_TRUE(form->FormMt->isVisible());
    // Rejecting Form7 still puts the binomial window Form2 in front and hides the model test,
    // re-enabling print and edit.
    AnswerDialog(*form->Form7, [&] { form->Konfidens1->trigger(); }, [&] { form->Form7->reject(); });
    EXPECT_FALSE(form->FormMt->isVisible());
    EXPECT_TRUE(form->Form2->isVisible());
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_TRUE(editMenuEnabled());
}

TEST_F(ModelTestMenu, CancellingTheCountLeavesTheWindowAndTheMenuAsTheyWere)
{
    // Form2 is first brought to the front, so the cancelled count can be checked against a window
    // that was already showing.
    AnswerDialog(*form->Form7, [&] { form->Konfidens1->trigger(); }, [&] { form->Form7->reject(); });
    ASSERT_TRUE(form->Form2->isVisible());
    cancelModelTest();
    EXPECT_EQ(Tst_erkl::NumGroups, 0);
    EXPECT_FALSE(form->FormMt->isVisible());
    EXPECT_TRUE(form->Form2->isVisible());
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_TRUE(editMenuEnabled());

    // With a two-group model test open, a cancelled new count zeroes NumGroups, yet the open
    // window keeps its two columns and can still run.
    openModelTest("2");
    TypeIntoGrid(*form->FormMt->StringGrid1, 0, {"10", "20"});
    QTest::mouseClick(form->FormMt->Button1, Qt::LeftButton);
    cancelModelTest();
    EXPECT_EQ(Tst_erkl::NumGroups, 0);
    EXPECT_TRUE(form->FormMt->isVisible());
    // The open window still tests its own two groups.
    QTest::mouseClick(form->FormMt->Button2, Qt::LeftButton);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
    ASSERT_FALSE(Tst_erkl::TestResultLines.isEmpty());
    // Button1 gave each group 15, so chi-square is 25/15 + 25/15 ≈ 3.33 on 1 degree of freedom,
    // giving p ≈ 6.79%.
    EXPECT_EQ(Tst_erkl::TestResultLines.last(),
              QStringLiteral("Signifikant stor afvigelse mellem model og data: p= 6.79%"));
    EXPECT_TRUE(form->FormMt->StringGrid1->isEnabled());
    EXPECT_EQ(form->FormMt->StringGrid1->columnCount(), 2);
    EXPECT_TRUE(form->Udskriv1->isEnabled());
    EXPECT_FALSE(editMenuEnabled());
}

} // namespace
