// Checks started by leaving a field, with the real modal message box: the
// box takes the focus away from the dialog and gives it back, and still only
// one box appears and the failed field ends up with the focus.
#include "dialogtest.h"

#include "unit3.h"
#include "unit6.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace {

// Answers every message box that appears, noting its text and caption.
class BoxAnswerer {
public:
    BoxAnswerer()
    {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            seen.push_back({box->text(), box->windowTitle()});
            box->button(QMessageBox::Ok)->click();
        });
        timer_.start();
    }

    std::vector<Message> seen;

private:
    QTimer timer_;
};

class ParamDialogMessageBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetSharedState();
        Platform::SetMessageSink(nullptr);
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
    BoxAnswerer answerer;
    TForm3 dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    QTest::keyClicks(dialog.Edit1, "3/");
    dialog.Edit3->setText(QStringLiteral("1")); // bad too, not yet checked
    QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
    ASSERT_TRUE(Reactivate(dialog));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Fejl i indtastning"));
    EXPECT_EQ(answerer.seen[0].caption, QStringLiteral("Ups "));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit1);
}

TEST_F(ParamDialogMessageBox, TheFieldTheFocusPassedThroughIsNotChecked)
{
    BoxAnswerer answerer;
    TForm6 dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    dialog.Edit1->setText(QStringLiteral("200"));
    dialog.Edit2->setText(QStringLiteral("1"));
    ASSERT_EQ(QApplication::focusWidget(), dialog.Edit1);
    QTest::keyClick(dialog.Edit1, Qt::Key_Tab);
    ASSERT_TRUE(Reactivate(dialog));
    ASSERT_EQ(answerer.seen.size(), 1u);
    EXPECT_EQ(answerer.seen[0].text, QStringLiteral("Andel højst 0.9999 eller 99.99%"));
    EXPECT_EQ(QApplication::focusWidget(), dialog.Edit1);
}

} // namespace
