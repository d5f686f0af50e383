/*
 * Builds and runs the parameter dialogs: a grid of question labels and filtered edits with an OK
 * button. Each edit is described by a Field that says how its text is read, checked and stored,
 * and what Enter or leaving the edit does. Callers lay out lines, rows and blocks, then
 * finishLayout. setFields binds each edit's handlers to its 1-based field number. CheckField is
 * the single path that reads fields, sets flags, shows at most one message and may move the focus.
 * Erkl::InputCancelled is set true on activation, and only OK clears it here.
 */
#include "paramdialog.h"

#include "erkl.h"
#include "programfont.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

namespace Dialogs {

bool ReadField(const Field &field, const QString &text, QString &message)
{
    // A field's own check replaces reading, storing and range testing entirely.
    if (field.check)
        return field.check(text, message);
    if (!field.read)
        qFatal("a field without a reading rule or a check of its own");
    bool ok = false;
    const double value = field.read(text, ok);
    // The value and store are written before the range test, so a value that fails the range, or
    // whatever a failed read returned, is still stored.
    if (field.value)
        *field.value = value;
    if (field.store)
        field.store(text, value);
    // On a failed read WithinRange is skipped, so message keeps what the caller gave it, which is
    // ReadError in CheckField.
    ok = ok && WithinRange(value, field.range, message);
    if (ok && field.onPass)
        field.onPass(value);
    return ok;
}

ParameterDialog::ParameterDialog(QWidget *parent, const QString &title, bool &showErrors, DialogRules rules)
    : QDialog(parent)
    , showErrors_(showErrors)
    , rules_(rules)
    , grid_(new QGridLayout(this))
{
    setWindowTitle(title);
    // Resizable dialogs get minimize and maximize buttons, while fixed ones get only the title and
    // close button.
    if (rules_.resizable)
        setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                       | Qt::WindowCloseButtonHint);
    else
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setFont(Platform::ProgramFont(16, true));

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setAutoDefault(true);
    BitBtn1->setDefault(true);

    // A fixed dialog takes exactly the size its layout needs.
    if (!rules_.resizable)
        grid_->setSizeConstraint(QLayout::SetFixedSize);
    grid_->setContentsMargins(16, 16, 16, 16);
    grid_->setVerticalSpacing(8);
}

QLabel *ParameterDialog::addLine(const QString &text)
{
    auto *line = new QLabel(text, this);
    grid_->addWidget(line, nextRow_++, 0, 1, 2);
    // The next row or block gets a 12-pixel gap above it to set it apart from the text lines.
    afterLines_ = true;
    return line;
}

Platform::FilteredLineEdit *ParameterDialog::addRow(QLabel *&label, const QString &question, const char *name,
                                                    int widthChars, int maxLength)
{
    if (afterLines_) {
        grid_->setRowMinimumHeight(nextRow_++, 12);
        afterLines_ = false;
    }
    label = new QLabel(question, this);
    auto *edit = new Platform::FilteredLineEdit(this);
    edit->setObjectName(QString::fromLatin1(name));
    // Example: 8 characters with a '0' 9 pixels wide gives 72 pixels. Resizable dialogs may grow
    // the edit beyond that.
    const int width = QFontMetrics(font()).horizontalAdvance(QLatin1Char('0')) * widthChars;
    if (rules_.resizable)
        edit->setMinimumWidth(width);
    else
        edit->setFixedWidth(width);
    // Zero or less leaves the edit's default maximum length.
    if (maxLength > 0)
        edit->setMaxLength(maxLength);
    grid_->addWidget(label, nextRow_, 0);
    grid_->addWidget(edit, nextRow_++, 1);
    return edit;
}

void ParameterDialog::addBlock(QWidget *block)
{
    if (afterLines_) {
        grid_->setRowMinimumHeight(nextRow_++, 12);
        afterLines_ = false;
    }
    grid_->addWidget(block, nextRow_++, 0, 1, 2);
}

void ParameterDialog::finishLayout(const std::vector<QWidget *> &tabOrder)
{
    if (rules_.resizable) {
        // The stretch row takes the spare height, so OK sits at the bottom right.
        grid_->setRowStretch(nextRow_++, 1);
        grid_->addWidget(BitBtn1, nextRow_++, 1, Qt::AlignRight);
    } else {
        grid_->setRowMinimumHeight(nextRow_++, 12);
        grid_->addWidget(BitBtn1, nextRow_++, 1);
    }
    // Each widget tabs to the next in the list, and the first one gets the focus.
    for (std::size_t i = 1; i < tabOrder.size(); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
    if (!tabOrder.empty())
        tabOrder.front()->setFocus();
}

void ParameterDialog::setFields(std::vector<Field> fields)
{
    fields_ = std::move(fields);
    for (int index = 1; index <= count(); ++index) {
        const Field &f = field(index);
        // Handlers capture the field number rather than the Field, and look it up in fields_ when
        // they run.
        f.edit->keyPressHandler = [this, index](QChar &key) { EditKeyPress(index, key); };
        f.edit->exitHandler = [this, index] { EditExit(index); };
        // textChanged is connected only when the field reacts to edits.
        if (f.whenChanged || f.checkOnChange)
            connect(f.edit, &QLineEdit::textChanged, this, [this, index] { EditChange(index); });
    }
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
}

const Field &ParameterDialog::field(int index) const
{
    // Field numbers run from 1 to count(); any other number stops the program.
    if (index < 1 || index > count())
        qFatal("%s: no field %d", qPrintable(windowTitle()), index);
    return fields_[static_cast<std::size_t>(index - 1)];
}

bool ParameterDialog::allFlags() const
{
    for (const Field &f : fields_) {
        // Fields without a flag never block, and with no fields the result is true.
        if (f.flag && !*f.flag)
            return false;
    }
    return true;
}

bool ParameterDialog::CheckField(int index)
{
    // Index 0 means every field that is part of the whole input; any other index checks only that
    // field, even one outside the whole.
    const int first = index == 0 ? 1 : index;
    const int last = index == 0 ? count() : index;
    bool allOk = true;
    bool reported = false;
    for (int i = first; i <= last; ++i) {
        const Field &f = field(i);
        if (index == 0 && !f.partOfWhole)
            continue;
        const QString text = f.edit->text();
        // Unless the dialog checks empty fields, an empty one fails quietly
        // and lets the user leave it.
        const bool quietlyEmpty = !rules_.emptyFieldIsChecked && FieldIsEmpty(text);
        QString message = ReadError;
        const bool ok = !quietlyEmpty && ReadField(f, text, message);
        // With checksKeepFlags, each checked field's flag records its latest result, including a
        // quiet failure on an empty field.
        if (rules_.checksKeepFlags && f.flag)
            *f.flag = ok;
        if (ok)
            continue;
        allOk = false;
        if (quietlyEmpty)
            continue;
        // Only the first failure is reported, and only when showErrors_ was set before the check.
        if (showErrors_ && !reported) {
            reported = true;
            ShowError(this, message);
        }
        // With index 0, several failing fields may take the focus in turn, leaving it on the last
        // one; a check started by typing keeps the focus where changeKeepsFocus asks.
        if (f.failureTakesFocus && !(changing_ && rules_.changeKeepsFocus))
            focusMoves_.moveTo(f.edit);
    }
    afterCheck();
    // showErrors_ is reset after every check, so a caller that wants messages must set it again
    // before each check.
    showErrors_ = false;
    return allOk;
}

int ParameterDialog::count() const
{
    return static_cast<int>(fields_.size());
}

// The fields of the whole input from the first to last, stopping at the
// first that fails; returns that field's number, or 0 when all pass.
int ParameterDialog::firstFailure(int last)
{
    for (int i = 1; i <= last; ++i) {
        if (field(i).partOfWhole && !CheckField(i))
            return i;
    }
    return 0;
}

bool ParameterDialog::checkInOrder(int last)
{
    return firstFailure(last) == 0;
}

void ParameterDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only a show made by the program, not one from the window system, activates the dialog.
    if (rules_.activates && !event->spontaneous())
        FormActivate();
}

void ParameterDialog::FormActivate()
{
    if (!rules_.activates)
        return;
    // The input counts as cancelled until OK clears it, and checks during activation show no
    // messages.
    Erkl::InputCancelled = true;
    showErrors_ = false;
    if (!rules_.checksKeepFlags) {
        // Without kept flags, OK is enabled when all fields pass in order; the first failure ends
        // the run.
        BitBtn1->setEnabled(checkInOrder(count()));
        return;
    }
    // Fields that still hold valid text from the last use are read (and
    // committed) again.
    for (const Field &f : fields_) {
        if (f.flag)
            *f.flag = false;
        if (f.value)
            *f.value = 0.0;
    }
    CheckField(0);
    BitBtn1->setEnabled(allFlags());
}

void ParameterDialog::done(int result)
{
    if (rules_.activates)
        FormClose();
    QDialog::done(result);
}

void ParameterDialog::FormClose()
{
    // The input stays cancelled unless OK cleared the flag and every flag passes, so closing from
    // the title bar keeps the true set on activation.
    if (rules_.activates)
        Erkl::InputCancelled = !(!Erkl::InputCancelled && allFlags());
}

void ParameterDialog::BitBtn1Click()
{
    // With kept flags, OK relies on the flags set by earlier checks; FormClose still marks the
    // input cancelled if any flag is false.
    if (rules_.checksKeepFlags) {
        Erkl::InputCancelled = false;
        if (runToolDispatch)
            runToolDispatch();
        accept();
        return;
    }
    // Otherwise every field of the whole is checked again and its flag set. The dialog closes
    // either way, marked cancelled if any field failed.
    for (int i = 1; i <= count(); ++i) {
        if (!field(i).partOfWhole)
            continue;
        const bool ok = CheckField(i);
        if (field(i).flag)
            *field(i).flag = ok;
    }
    Erkl::InputCancelled = !allFlags();
    accept();
}

void ParameterDialog::EditChange(int index)
{
    // A field's own change handler takes precedence over the recheck on change.
    if (field(index).whenChanged)
        field(index).whenChanged();
    else if (field(index).checkOnChange) {
        // changing_ tells CheckField that the check came from typing, so changeKeepsFocus can keep
        // the focus in the edited field.
        changing_ = true;
        BitBtn1->setEnabled(checkInOrder(count()));
        changing_ = false;
    }
}

void ParameterDialog::EditKeyPress(int index, QChar &key)
{
    if (key != Platform::FilteredLineEdit::Enter) {
        FilterKey(key, field(index).keys);
        return;
    }
    // Enter is swallowed here and never reaches the edit.
    key = QChar();
    if (BitBtn1->isEnabled()) {
        BitBtn1->click(); // the default button takes Enter while it is enabled
        return;
    }
    // Enter in an empty field does nothing.
    if (FieldIsEmpty(field(index).edit->text()))
        return;
    showErrors_ = true;
    // A failed check returns the focus to the field; the move is counted, so it does not start the
    // exit check.
    if (!CheckField(index))
        focusMoves_.moveTo(field(index).edit);
    else if (field(index).whenEnterPasses)
        field(index).whenEnterPasses();
    else
        enterPassed(index);
}

void ParameterDialog::enterPassed(int index)
{
    switch (field(index).enter) {
    case OnEnter::NextField:
        // NextField needs a following field, because field() rejects the number after the last
        // field.
        focusMoves_.moveTo(field(index + 1).edit);
        break;
    case OnEnter::Stays:
        break;
    case OnEnter::RechecksAll:
        BitBtn1->setEnabled(CheckField(0));
        break;
    case OnEnter::OffersOk: {
        // The focus goes to OK when all fields pass, otherwise to the first failing field.
        const int failed = firstFailure(count());
        BitBtn1->setEnabled(failed == 0);
        focusMoves_.moveTo(failed == 0 ? static_cast<QWidget *>(BitBtn1) : field(failed).edit);
        break;
    }
    }
}

void ParameterDialog::EditExit(int index)
{
    // Exits caused by the dialog's own focus moves are not checked.
    if (focusMoves_.underway())
        return;
    if (field(index).whenLeft) {
        field(index).whenLeft();
        return;
    }
    switch (field(index).exit) {
    case OnExit::Check:
        showErrors_ = true;
        CheckField(index);
        if (rules_.checksKeepFlags)
            BitBtn1->setEnabled(allFlags());
        break;
    case OnExit::CheckUpToHere: {
        bool ok = true;
        // Fields 1 to index are checked in order, each allowed to report, stopping at the first
        // failure; OK follows the outcome.
        for (int i = 1; ok && i <= index; ++i) {
            if (!field(i).partOfWhole)
                continue;
            showErrors_ = true;
            ok = CheckField(i);
        }
        BitBtn1->setEnabled(ok);
        break;
    }
    case OnExit::Nothing:
        break;
    }
}

} // namespace Dialogs
