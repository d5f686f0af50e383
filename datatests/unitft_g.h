// The difference test with grouped data: how many observations of data sets
// A and B fall into each of a few ordered groups, compared by rank.
#pragma once

#include "datatestwindow.h"

class QCheckBox;
class QLabel;
class QPushButton;
class TBtnBottomDlg;

namespace Datatests {
class DataGrid;
}

class TFormFt_g : public Datatests::DataTestWindow {
    Q_OBJECT
public:
    TFormFt_g(QWidget *mainWindow, DataTestLinks links);

    // Asks for the number of groups and, unless the user cancelled, shows the
    // window with an empty grid of that many columns. False when cancelled;
    // then nothing changes.
    bool OpenGroupedTest(TBtnBottomDlg &countDialog);
    void PrintGroupedTest() { PrintReport(); }
    void CopyGroupedTest() { CopyReport(); }

    QWidget *OrderPanel;          // the order of the groups and what to type
    QCheckBox *CheckBox1;         // "Rangordenen er stigende "
    QLabel *Label1;
    QWidget *Panel5;
    QLabel *Label2;               // "Antal i sæt A :"
    QLabel *Label3;               // "Antal i sæt B :"
    Datatests::DataGrid *StringGrid1; // row 0 the counts of A, row 1 those of B
    QWidget *Panel6;              // the button bar
    QPushButton *Button1;         // Udfør test
    QPushButton *Button2;         // Slet
    QLabel *Label4;               // "Forskelstest med gruppedata"

private:
    void StringGrid1KeyUp();
    void Button1Click();
    void Button2Click();
};
