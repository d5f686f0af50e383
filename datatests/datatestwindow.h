// What the data-test windows share: they fill the main window's client area,
// show their verdict lines on a white area, and print and copy a report.
#pragma once

#include <QIcon>
#include <QScrollArea>
#include <QStringList>
#include <QWidget>

#include <functional>

class QHBoxLayout;
class QLabel;
class QToolButton;

// What a data-test window needs from the main window.
struct DataTestLinks {
    std::function<void(bool)> setPrintEnabled;  // the main menu's Udskriv1
    std::function<void()> openHeadingDialog;    // the heading dialog, modal
    std::function<QString()> headingText;       // the heading typed there
    QIcon printIcon;
    QIcon headingIcon;
    QIcon copyIcon;
};

namespace Datatests {

// Draws a list of lines in the program font, bold at 12 points: line i with
// its top-left corner at (50, 20 + i h). Its size covers every line, so the
// scroll box around it reaches the end of the longest and the last one.
class ResultPaintBox : public QWidget {
    Q_OBJECT
public:
    ResultPaintBox(QWidget *parent, const QStringList &lines);
    // Takes the size of the lines after they changed, and repaints.
    void linesChanged();
    QSize contentSize() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const QStringList &lines_;
};

// The frame of a data-test window. A test window puts its input above the
// button bar and says how its report reads.
class DataTestWindow : public QWidget {
    Q_OBJECT
public:
    DataTestWindow(QWidget *mainWindow, DataTestLinks links, const QString &title);

    // Fills the main window's client area while visible.
    void FitToMainWindow();
    // A report can be printed and copied (a test has a result).
    bool HasReport() const;
    // Builds the report into TestPrintLines and pages it through the print
    // dialog.
    void PrintReport();
    // Puts the report, and a blank line after it, on the clipboard.
    void CopyReport();

    QWidget *Panel1;           // the button bar
    QToolButton *SpeedButton1; // print
    QToolButton *SpeedButton2; // heading
    QToolButton *SpeedButton3; // copy
    QLabel *TitleLabel;        // the test's name at the right of the bar
    QScrollArea *ScrollBox1;
    ResultPaintBox *PaintBox1;

protected:
    // The window's input goes here, above the button bar.
    QWidget *inputArea() const { return inputArea_; }
    // The bar's own buttons are laid out after these.
    void addBarButton(QWidget *button);
    // The report's lines from the window's input, heading and result.
    std::function<QStringList(const QString &heading)> reportLines;
    // Turns the print and copy buttons and the menu's Udskriv1 on or off.
    void setReportEnabled(bool on);
    // Shows TestResultLines as they are now.
    void showResult();

    // A verdict belongs to the input it was found from. A window that says
    // what its input is (every typed text) has its result cleared as soon as
    // that input changes.
    std::function<QStringList()> inputTexts;
    // Shows the verdict of a run on the input as it is now, and offers its
    // report.
    void showRunResult();
    // Clears the verdict and withdraws the report.
    void clearResult();
    // Clears the verdict when the input differs from the one it was found
    // from.
    void dropResultIfInputChanged();
    const DataTestLinks &links() const { return links_; }

    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    DataTestLinks links_;
    QWidget *inputArea_;
    QHBoxLayout *barLayout_;
    int barButtons_ = 0;
    QStringList inputAtRun_;
};

} // namespace Datatests
