// A line edit whose typed characters pass through a handler first, which may
// swallow a key (set it to a null QChar) or replace it. Enter reaches the
// handler as '\r' and Backspace as '\b'; other control keys (arrows, Delete,
// Tab, shortcuts) are not filtered. Pasted text goes through the same handler
// character by character, so a field only ever holds characters it accepts.
#pragma once

#include <QLineEdit>

#include <functional>

namespace Platform {

// The keys every numeric field takes: Backspace, ",", "-", ".", "/" and the
// digits "0".."9". A field may take fewer ("-" refused) or more ("%").
bool IsNumberChar(QChar c);

class FilteredLineEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit FilteredLineEdit(QWidget *parent = nullptr);

    // Called for each typed character; may change or swallow it.
    std::function<void(QChar &key)> keyPressHandler;
    // Called when the focus moves to another control of the same window
    // (not when the window itself loses the focus, e.g. to a message box).
    std::function<void()> exitHandler;

    static constexpr QChar Enter = QChar(13);
    static constexpr QChar Backspace = QChar(8);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void pasteFiltered(const QString &text);
};

} // namespace Platform
