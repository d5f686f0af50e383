// The clipboard: text and pictures, with a sink that tests can set instead.
#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

#include <functional>

namespace Platform {

// Plain text, and optionally the same text as HTML for word processors.
void CopyText(const QString &text, const QString &html = QString());
void CopyImage(const QImage &image);

// A report or table laid out in lines of the program font: the lines joined
// as plain text, and an HTML version that keeps its columns when pasted into
// a word processor.
void CopyLines(const QStringList &lines);

struct ClipboardSink {
    std::function<void(const QString &text, const QString &html)> text;
    std::function<void(const QImage &image)> image;
};
// While set, copies go to the sink and the system clipboard is left alone.
void SetClipboardSink(ClipboardSink sink);

} // namespace Platform
