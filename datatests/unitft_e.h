// The difference test with individual values: the values of data sets A and
// B, one grid row each, compared by rank.
#pragma once

#include "datatestwindow.h"

class QLabel;
class QPushButton;

namespace Platform {
class FilteredLineEdit;
}

namespace Datatests {
class DataGrid;
}

class TFormFt_e : public Datatests::DataTestWindow {
    Q_OBJECT
public:
    TFormFt_e(QWidget *mainWindow, DataTestLinks links);

    // Shows the window with empty count fields and cells, the focus in A's
    // count.
    void OpenIndividualTest();
    void PrintIndividualTest() { PrintReport(); }
    void CopyIndividualTest() { CopyReport(); }

    QWidget *Panel5;                 // data set A
    QLabel *Label1;                  // "A: "
    QLabel *Label4;                  // "Antal"
    Platform::FilteredLineEdit *Edit1;
    Datatests::DataGrid *StringGrid1;
    QWidget *Panel6;                 // data set B
    QLabel *Label2;
    QLabel *Label3;
    Platform::FilteredLineEdit *Edit2;
    Datatests::DataGrid *StringGrid2;
    QPushButton *Button1;            // Udfør test
    QPushButton *Button2;            // Slet A
    QPushButton *Button3;            // Slet B
    QLabel *Label5;                  // "Forskelstest med enkeltdata", at the right of the button bar

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What one data set's controls are: its count field, its grid and the
    // count last read from the field.
    struct DataSet {
        Platform::FilteredLineEdit *count;
        Datatests::DataGrid *grid;
        int *countValue;
    };
    DataSet setA() const;
    DataSet setB() const;
    QWidget *makeSetPanel(const QString &name, Platform::FilteredLineEdit *&edit, Datatests::DataGrid *&grid,
                          QLabel *&nameLabel, QLabel *&countLabel);

    void EditExit(const DataSet &set);
    void StringGridKeyUp();
    void Button1Click();
    void clearSet(const DataSet &set);
    QStringList typedValues(const DataSet &set) const;

    bool refusing_ = false; // a refused count is being reported
};
