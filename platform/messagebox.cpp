/*
 * Hands a message to the process-wide sink when one is set, or shows it in a modal QMessageBox.
 */
#include "messagebox.h"

#include <QMessageBox>

namespace Platform {

namespace {
MessageSink &sink()
{
    static MessageSink instance;
    return instance;
}
} // namespace

void ShowMessage(QWidget *parent, const QString &text, const QString &caption)
{
    if (sink()) {
        sink()(text, caption);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

void SetMessageSink(MessageSink sink_)
{
    sink() = std::move(sink_);
}

} // namespace Platform
