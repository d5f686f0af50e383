#include "clipboard.h"

#include "programfont.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace Platform {

namespace {
ClipboardSink &sink()
{
    static ClipboardSink instance;
    return instance;
}
} // namespace

void CopyText(const QString &text, const QString &html)
{
    if (sink().text) {
        sink().text(text, html);
        return;
    }
    auto *data = new QMimeData;
    data->setText(text);
    if (!html.isEmpty())
        data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
}

void CopyLines(const QStringList &lines)
{
    const QString text = lines.join(u'\n');
    const QString html = QStringLiteral("<pre style=\"font-family: '") + ProgramFontFamily
                         + QStringLiteral("', monospace\">") + text.toHtmlEscaped() + QStringLiteral("</pre>");
    CopyText(text, html);
}

void CopyImage(const QImage &image)
{
    if (sink().image) {
        sink().image(image);
        return;
    }
    QGuiApplication::clipboard()->setImage(image);
}

void SetClipboardSink(ClipboardSink sink_)
{
    sink() = std::move(sink_);
}

} // namespace Platform
