/*
 * Records each canvas call as an Op, together with the font size, brush, brush colour and pen mode
 * in force at the moment of the call, so tests can check both what was drawn and how. Queries
 * filter the ops list by kind, in drawing order. Sizes are computed from the font size instead of
 * a real font. moveTo draws nothing and only sets the point that the next lineTo starts from.
 */
#include "recordingcanvas.h"

namespace Platform {

QList<RecordingCanvas::Op> RecordingCanvas::ofKind(Kind kind) const
{
    QList<Op> result;
    for (const Op &op : ops)
        if (op.kind == kind)
            result.append(op);
    return result;
}

QList<RecordingCanvas::Op> RecordingCanvas::texts() const { return ofKind(Kind::Text); }
QList<RecordingCanvas::Op> RecordingCanvas::lines() const { return ofKind(Kind::Line); }
QList<RecordingCanvas::Op> RecordingCanvas::rectangles() const { return ofKind(Kind::Rectangle); }

const RecordingCanvas::Op *RecordingCanvas::findText(const QString &text) const
{
    // The pointer refers to an element of ops, so it is usable only while ops is not changed.
    for (const Op &op : ops)
        if (op.kind == Kind::Text && op.text == text)
            return &op;
    return nullptr;
}

void RecordingCanvas::textOut(int x, int y, const QString &text)
{
    ops.append({Kind::Text, x, y, x, y, text, fontSize_, brush_, brushColor_, penMode_});
}

int RecordingCanvas::textWidth(const QString &text)
{
    // Each character is 10/12 of the point size wide, and the division comes last. At 12 points
    // "abc" is 30 wide; at 9 points, four characters give 4*9*10/12 = 30.
    return static_cast<int>(text.size()) * fontSize_ * 10 / 12;
}

int RecordingCanvas::textHeight(const QString &)
{
    // The height is 16/12 of the point size: 12 points gives 16 and 9 points gives 12.
    return fontSize_ * 16 / 12;
}

void RecordingCanvas::moveTo(int x, int y)
{
    x_ = x;
    y_ = y;
}

void RecordingCanvas::lineTo(int x, int y)
{
    // The line runs from the pen's current point, and its end becomes the start of the next line,
    // so one moveTo followed by several lineTo calls records a connected chain.
    ops.append({Kind::Line, x_, y_, x, y, {}, fontSize_, brush_, brushColor_, penMode_});
    x_ = x;
    y_ = y;
}

void RecordingCanvas::rectangle(int x1, int y1, int x2, int y2)
{
    ops.append({Kind::Rectangle, x1, y1, x2, y2, {}, fontSize_, brush_, brushColor_, penMode_});
}

void RecordingCanvas::fillRect(int x1, int y1, int x2, int y2)
{
    ops.append({Kind::Fill, x1, y1, x2, y2, {}, fontSize_, brush_, brushColor_, penMode_});
}

void RecordingCanvas::setBrush(BrushStyle style, Rgb color)
{
    brush_ = style;
    brushColor_ = color;
}

} // namespace Platform
