// Two small rules of the binomial window's column layout, shared by its
// texts and its charts.
#pragma once

#include <QString>

#include <cmath>

namespace Unit2 {

// count blanks, none when count is zero or negative: the filler between two
// columns whose texts may already be wider than the room they were given.
inline QString Blanks(qsizetype count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

// The nearest whole number, halves to the even neighbour.
inline int Rounded(long double v)
{
    return static_cast<int>(std::nearbyint(v));
}

} // namespace Unit2
