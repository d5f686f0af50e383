// The one wiring behind every parameter dialog. A dialog lays out its
// controls and declares its fields as a table (keys, reading rule, range,
// messages, what each check stores and where the value goes, and what Enter,
// a change and leaving the field do); this class gives every field its
// handlers, runs the checks, decides the OK button and, for the dialogs that
// have them, the activation and close rules.
#pragma once

#include "fieldcheck.h"
#include "filterededit.h"

#include <QDialog>
#include <QString>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QPushButton;

namespace Dialogs {

// Reads a field's text: Erkl::ParseShareText, Erkl::readDecimal, ReadCountValue.
using Reader = double (*)(const QString &text, bool &ok);

// A field's own check, for fields whose rule is not a reader with a range:
// returns whether the text passes and, when not, sets message (it starts as
// ReadError).
using FieldCheck = std::function<bool(const QString &text, QString &message)>;

// What Enter does once the field's own check has passed.
enum class OnEnter {
    NextField,   // the next field takes the focus
    Stays,       // the focus stays
    RechecksAll, // the focus stays; every field is checked again (CheckField(0)), OK follows
    OffersOk,    // the fields are checked in order; OK takes the focus when all pass,
                 // otherwise the first field that fails does
};

// What leaving the field does (a leave the dialog causes itself checks nothing).
enum class OnExit {
    Check,            // the field is checked with its message shown
    CheckUpToHere,    // the fields up to this one are checked in order with their messages,
                      // stopping at the first failure; OK follows the outcome
    Nothing,
};

// One row of a dialog's field table. Written with designated initializers;
// what a row leaves out takes the default.
struct Field {
    Platform::FilteredLineEdit *edit = nullptr;
    FieldKeys keys{};

    // The reading rule: the reader and the range. Text the reader cannot read
    // gets ReadError.
    Reader read = nullptr;
    Range range{};
    double *value = nullptr; // the dialog's working value: every check leaves what it read there
    std::function<void(const QString &text, double value)> store{}; // written by every check, pass or fail
    std::function<void(double value)> onPass{};                   // written only when the field passes

    FieldCheck check{}; // a rule of the field's own, used instead of the reading rule when set

    bool *flag = nullptr; // the shared flag (Erkl::Field1Ok ...) that says the field was accepted
    bool checkOnChange = true;
    OnExit exit = OnExit::Check;
    OnEnter enter = OnEnter::NextField;

    // The whole input: CheckField(0), the check on a change, showing the
    // dialog and OK take the field in. A field outside it (an optional
    // addition to the input) is checked on its own events only.
    bool partOfWhole = true;
    // A failed check returns the focus to the field (Enter always does).
    bool failureTakesFocus = true;
    // Handlers of the dialog's own, used instead of the rules above when set.
    std::function<void()> whenChanged{};
    std::function<void()> whenLeft{};
    std::function<void()> whenEnterPasses{};
};

// How a dialog's checks treat its flags and its empty fields, and whether it
// has activation and close handlers.
struct DialogRules {
    // Each check sets its field's flag; showing the dialog clears the flags
    // and working values and checks every field; OK accepts the input as the
    // checks left it. Otherwise OK checks every field and sets the flags.
    bool checksKeepFlags = false;
    // An empty field fails like unreadable text (message and focus) instead
    // of failing quietly.
    bool emptyFieldIsChecked = false;
    // Showing the dialog runs FormActivate and closing it FormClose.
    bool activates = true;
    // Fixed size with only a close box, or resizable with the usual buttons.
    bool resizable = false;
    // The silent check that a change starts leaves the focus in the field
    // being typed in, even where a field it checks fails (needed where an
    // empty field fails, or where one field's rule depends on another's).
    bool changeKeepsFocus = false;
};

// Reads text by the field's reading rule and stores what the field stores.
// Returns whether it passes; message is set when it does not.
bool ReadField(const Field &field, const QString &text, QString &message);

class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    QPushButton *BitBtn1; // OK: the default button

    // Run by OK of a dialog whose checks keep the flags, after the input is
    // accepted and before the dialog closes (the binomial window's dispatch).
    std::function<void()> runToolDispatch;

    // Checks field index (1..n), or every field of the whole input for 0,
    // silently unless ShowErrors is set; a failed non-empty field takes the
    // focus, and at most one message box is shown. Clears ShowErrors.
    bool CheckField(int index);

    // Showing the dialog: InputCancelled is set, ShowErrors cleared, and the
    // fields are checked silently; OK follows the outcome. Closing it:
    // InputCancelled stays clear only if it was clear and every flag is set.
    // Both do nothing in a dialog without activation.
    virtual void FormActivate();
    virtual void FormClose();
    // OK, then the dialog closes with the result OK.
    virtual void BitBtn1Click();
    // The handlers of field index (1..n) that its table row sets up:
    // EditKeyPress(1, key) is Edit1KeyPress, and so on.
    void EditKeyPress(int index, QChar &key);
    void EditChange(int index);
    void EditExit(int index);

    void done(int result) override;

protected:
    ParameterDialog(QWidget *parent, const QString &title, bool &showErrors, DialogRules rules);

    // The layout, top to bottom, as the constructor adds it: lines of text
    // spanning the dialog, a gap, one row per question (its label and its
    // field), then the OK button.
    QLabel *addLine(const QString &text);
    // A numeric field named as its designed control, widthChars characters
    // of the dialog's font wide (at least that wide in a resizable dialog)
    // and holding at most maxLength characters (0: no limit of its own).
    Platform::FilteredLineEdit *addRow(QLabel *&label, const QString &question, const char *name, int widthChars,
                                       int maxLength = 0);
    // A block of controls of the dialog's own (a table of fields, say) that
    // spans the dialog below the rows added so far.
    void addBlock(QWidget *block);
    // Puts OK at the bottom and sets the tab order, whose first control has
    // the focus when the dialog first opens.
    void finishLayout(const std::vector<QWidget *> &tabOrder);

    // Takes the dialog's field table (fields in their numbered order) and
    // wires every field and the OK button.
    void setFields(std::vector<Field> fields);

    // Gives target the focus as the dialog's own move: the field left is not
    // checked for it.
    void moveFocus(QWidget *target) { focusMoves_.moveTo(target); }

    // Called at the end of every CheckField call, before ShowErrors is cleared.
    virtual void afterCheck() {}

    bool allFlags() const;

    void showEvent(QShowEvent *event) override;

private:
    const Field &field(int index) const;
    int count() const;
    int firstFailure(int last);
    bool checkInOrder(int last);
    void enterPassed(int index);

    bool &showErrors_;
    DialogRules rules_;
    bool changing_ = false; // a change's silent check is running
    QGridLayout *grid_;
    int nextRow_ = 0;
    bool afterLines_ = false;
    std::vector<Field> fields_;
    FocusMoves focusMoves_;
};

} // namespace Dialogs
