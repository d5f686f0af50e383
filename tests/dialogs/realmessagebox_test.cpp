// Checks started by leaving a field, with the real modal message box: the
// box takes the focus away from the dialog and gives it back, and still only
// one box appears and the failed field ends up with the focus.
#include "dialogtest.h"

#include "unit3.h"
#include "unit6.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class ParamDialogMessageBox : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        Platform::SetMessageSink(nullptr); // the real box
        Unit3::ShowErrors = false;
        Unit6::ShowErrors = false;
    }

    // Gives the dialog the focus back once the box has closed (a window
    // manager does that on a desktop) and lets any further event settle.
    static bool Reactivate(QDialog &dialog)
    {
        dialog.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&dialog);
        QTest::qWait(50);
        return active;
    }
};

TEST_F(ParamDialogMessageBox, LeavingABadFieldShowsOneBoxAndKeepsTheFocusThere)
{
    ModalDialog::BoxAnswerer answerer;
    TForm3 dialog;
    Run(dialog, [&] {
        QTest::keyClicks(dialog.Edit1, "3/");
        dialog.Edit3->setText(QStringLiteral("1")); // bad too, not yet checked
        QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
        ASSERT_TRUE(Reactivate(dialog));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Fejl i indtastning"));
        EXPECT_EQ(answerer.seen[0].caption, QStringLiteral("Ups "));
        EXPECT_EQ(QApplication::focusWidget(), dialog.Edit1);
    });
}

TEST_F(ParamDialogMessageBox, TheFieldTheFocusPassedThroughIsNotChecked)
{
    ModalDialog::BoxAnswerer answerer;
    TForm6 dialog;
    Run(dialog, [&] {
        dialog.Edit1->setText(QStringLiteral("200"));
        dialog.Edit2->setText(QStringLiteral("1"));
        ASSERT_EQ(QApplication::focusWidget(), dialog.Edit1);
        QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
        ASSERT_TRUE(Reactivate(dialog));
        ASSERT_EQ(answerer.seen.size(), 1u);
        EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Andel højst 0.9999 eller 99.99%"));
        EXPECT_EQ(QApplication::focusWidget(), dialog.Edit1);
    });
}

} // namespace
