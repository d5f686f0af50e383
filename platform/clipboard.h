// The clipboard: text and pictures, with a sink that tests can set instead.
#pragma once

#include <QImage>
#include <QString>

#include <functional>

namespace Platform {

// Plain text, and optionally the same text as HTML for word processors.
void CopyText(const QString &text, const QString &html = QString());
void CopyImage(const QImage &image);

struct ClipboardSink {
    std::function<void(const QString &text, const QString &html)> text;
    std::function<void(const QImage &image)> image;
};
// While set, copies go to the sink and the system clipboard is left alone.
void SetClipboardSink(ClipboardSink sink);

} // namespace Platform
