// The model test window: observed counts and a model (typed counts, typed
// percentages or the uniform model) in a two-row grid, tested by chi-square.
#pragma once

#include "datatestwindow.h"

class QLabel;
class QPushButton;
class TBtnBottomDlg;

namespace Datatests {
class DataGrid;
}

class TFormMt : public Datatests::DataTestWindow {
    Q_OBJECT
public:
    TFormMt(QWidget *mainWindow, DataTestLinks links);

    // Asks for the number of groups and, unless the user cancelled, shows the
    // window with an empty grid of that many columns. False when cancelled;
    // then nothing changes.
    bool OpenModelTest(TBtnBottomDlg &countDialog);

    void ClearModelData();
    void ClearModelRow();
    void PrintModelTest() { PrintReport(); }
    void CopyModelTest() { CopyReport(); }

    QWidget *Panel6;
    QLabel *Label1;
    QWidget *Panel5;
    QWidget *Panel7;
    QLabel *Label2;
    QLabel *Label3;
    Datatests::DataGrid *StringGrid1;
    QPushButton *Button1; // Jævn
    QPushButton *Button2; // Udfør test
    QPushButton *Button3; // Slet
    QLabel *Label4;       // "Modeltest", at the right of the button bar

private:
    void StringGrid1Click(int row, int column);
    void StringGrid1KeyDown(int key);
    void StringGrid1KeyUp();
    void Button1Click();
    void Button2Click();
    void showMessages(const QStringList &messages);
    void sizeGridPanel();
};
