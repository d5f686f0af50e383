// The application's message box, and a way for tests to collect messages
// instead of facing a modal box.
#pragma once

#include <QString>

#include <functional>

class QWidget;

namespace Platform {

// A modal box with the text, the caption, one OK button and no icon.
void ShowMessage(QWidget *parent, const QString &text, const QString &caption);

// While a sink is set, every message goes to it and no box is shown.
using MessageSink = std::function<void(const QString &text, const QString &caption)>;
void SetMessageSink(MessageSink sink);

} // namespace Platform
