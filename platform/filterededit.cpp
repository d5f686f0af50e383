/*
 * Routes every way text can enter the field through keyPressHandler: typed keys, the paste
 * shortcut, the context menu's Paste and a middle-click paste of the selection. The field holds
 * only what the handler lets through. Losing the focus to another control of the same window calls
 * exitHandler.
 */
#include "filterededit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>

namespace Platform {

bool IsNumberChar(QChar c)
{
    return c == FilteredLineEdit::Backspace || c == u',' || c == u'-' || c == u'.' || c == u'/'
           || (c >= u'0' && c <= u'9');
}

FilteredLineEdit::FilteredLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
    // Drops are refused, since dropped text would reach the field without passing through the
    // handler.
    setAcceptDrops(false);
    setDragEnabled(false);
}

void FilteredLineEdit::keyPressEvent(QKeyEvent *event)
{
    // The paste shortcut is checked before any key is read, so Ctrl+V never reaches QLineEdit's
    // own unfiltered paste.
    if (event->matches(QKeySequence::Paste)) {
        pasteFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }

    QChar key;
    // Shift and keypad are masked out so that shifted characters and keypad digits still count as
    // typed characters. Combinations with Ctrl or Alt leave key null and go to QLineEdit
    // unchanged.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        key = Enter;
    else if (event->key() == Qt::Key_Backspace)
        key = Backspace;
    else if (mods == Qt::NoModifier && event->text().size() == 1 && event->text()[0].isPrint())
        key = event->text()[0];

    if (key.isNull() || !keyPressHandler) {
        QLineEdit::keyPressEvent(event);
        return;
    }

    const QChar original = key;
    keyPressHandler(key);
    if (key.isNull()) {
        event->accept();
        return;
    }
    // An unchanged key lets QLineEdit process the original event, which inserts or deletes as
    // usual.
    if (key == original) {
        if (key == Enter) {
            // An unswallowed Enter goes on to the window (default button).
            event->ignore();
            return;
        }
        QLineEdit::keyPressEvent(event);
        return;
    }
    // A replaced key is applied by hand, because the event still carries the old character.
    if (key == Backspace) {
        backspace();
    } else if (key == Enter) {
        event->ignore();
        return;
    } else {
        insert(QString(key));
    }
    event->accept();
}

void FilteredLineEdit::focusOutEvent(QFocusEvent *event)
{
    QLineEdit::focusOutEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Activating another window or opening a popup takes the focus without leaving the field, so
    // exitHandler is not called.
    if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
        return;
    if (exitHandler)
        exitHandler();
}

void FilteredLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    const QList<QAction *> actions = menu->actions();
    for (QAction *action : actions) {
        // Only the Paste action is rewired; the menu's other actions keep QLineEdit's behaviour.
        // The menu is built on each call and deleted after exec.
        if (action->objectName() == QLatin1String("edit-paste")) {
            action->disconnect();
            connect(action, &QAction::triggered, this,
                    [this] { pasteFiltered(QGuiApplication::clipboard()->text(QClipboard::Clipboard)); });
        }
    }
    menu->exec(event->globalPos());
    delete menu;
}

void FilteredLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // Middle-click pastes the selection only where the clipboard supports one; elsewhere the click
    // goes to QLineEdit.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
        pasteFiltered(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

void FilteredLineEdit::pasteFiltered(const QString &text)
{
    if (isReadOnly())
        return;
    QString accepted;
    for (QChar c : text) {
        if (!c.isPrint())
            continue; // line breaks and other control characters never enter a field
        if (keyPressHandler)
            keyPressHandler(c);
        // A character that the handler nulls, or turns into Enter or Backspace, fails this test
        // and is dropped. For "1\n2", "1" and "2" are kept.
        if (!c.isNull() && c.isPrint())
            accepted += c;
    }
    if (!accepted.isEmpty())
        insert(accepted);
}

} // namespace Platform
