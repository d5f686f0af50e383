// The main window: the menu that starts every tool, the title picture of
// the first seconds, and the windows of the program, created once in a fixed
// order with the main window first (the tool windows are its children).
#pragma once

#include <QList>
#include <QMainWindow>

#include <functional>

class QAction;
class QLabel;
class QMenu;
class QTimer;

class TForm2;
class TAboutBox;
class TOverskrif;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TBtnBottomDlg2;
class TFormMt;
class TBtnBottomDlg;
class TFormFt_e;
class TFormFt_g;
namespace Datatests {
class DataTestWindow;
}

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    // The program's windows, in the order they are created.
    TForm2 *Form2 = nullptr;
    TAboutBox *AboutBox = nullptr;
    TOverskrif *Overskrif = nullptr;
    TForm3 *Form3 = nullptr;
    TForm4 *Form4 = nullptr;
    TForm5 *Form5 = nullptr;
    TForm6 *Form6 = nullptr;
    TForm7 *Form7 = nullptr;
    TForm8 *Form8 = nullptr;
    TBtnBottomDlg2 *BtnBottomDlg2 = nullptr;
    TFormMt *FormMt = nullptr;             // the model test window
    TBtnBottomDlg *BtnBottomDlg = nullptr; // the count dialog of the data tests
    TFormFt_e *FormFt_e = nullptr;         // the difference test with individual values
    TFormFt_g *FormFt_g = nullptr;         // the difference test with grouped counts

    // The menu.
    QMenu *Filer1;
    QAction *Udskriv1;
    QAction *Afslut1;
    QMenu *Rediger1;
    QAction *KopiertilKlippebordet1;
    QAction *KopiertilKlippebordet2;
    QMenu *BINmodel1;
    QAction *Stikprvestrrelsekendt1;
    QAction *Stikprvestrrelseukendt1;
    QAction *Konfidens1;
    QAction *Testgraf1;
    QAction *Bintest1;
    QAction *Modeltest1;
    QMenu *Forskelstest1;
    QAction *Enkeltdata1;
    QAction *Gruppedata1;
    QMenu *Oplysninger1;
    QAction *Vejledning1;
    QAction *Omprogrammet1;

    QLabel *Image1; // the title picture
    QTimer *Timer1;

    void Testgraf1Click();
    void Bintest1Click();
    void Stikprvestrrelsekendt1Click();
    void Konfidens1Click();
    void Stikprvestrrelseukendt1Click();
    void Modeltest1Click();
    void Enkeltdata1Click();
    void Gruppedata1Click();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void createMenu();
    void centreTitlePicture();
    void createWindows();
    void FormShow();
    void Timer1Timer();
    void Udskriv1Click();
    // The steps every binomial tool command takes: clear the window, ask for
    // the parameters, show the result.
    void runBinomialTool(int toolMode, QDialog *dialog, bool setsField3);

    // The data-test windows share the client area with the binomial window;
    // one of them at a time is in front.
    void createDataTestWindows();
    void hideDataTestWindows();
    QList<Datatests::DataTestWindow *> dataTestWindows() const;
    // Puts the data-test window in front of the client area, alone.
    void showOnlyDataTestWindow(QWidget *window);
    // The steps every data-test command takes: the print and edit menus
    // off, then open (false when the user cancelled the count dialog).
    void runDataTest(QWidget *window, const std::function<bool()> &open);
    // Prints the report of the data-test window in front; false when none is.
    bool printDataTestReport();

    bool shown_ = false;
};
