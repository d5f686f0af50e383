// main() of the widget tests: GoogleTest on a QApplication that runs on the
// offscreen platform unless a display is asked for explicitly. A test that
// leaves a top-level window visible fails, and the window is closed so that
// the next test starts without it.
#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class OpenWindowCheck : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo &) override
    {
        for (QWidget *window : QApplication::topLevelWidgets()) {
            if (!window->isVisible())
                continue;
            ADD_FAILURE() << "the test left a window open: " << window->metaObject()->className() << " \""
                          << window->windowTitle().toStdString() << '"';
            window->close();
            window->hide();
        }
    }
};

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new OpenWindowCheck);
    return RUN_ALL_TESTS();
}
