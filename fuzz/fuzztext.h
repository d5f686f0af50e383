// What the fuzz targets share: the input bytes as typed text, and a check
// that stops the program (so that libFuzzer, or the corpus replay, reports
// the input) when a property fails.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace Fuzz {

// The bytes as UTF-8 text, the way a field would hold them once typed.
inline QString TextOf(const std::uint8_t *data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

[[noreturn]] inline void Fail(const char *what, const QString &text, const char *file, int line)
{
    std::fprintf(stderr, "%s:%d: property failed: %s\n  text (%lld characters): \"%s\"\n", file, line, what,
                 static_cast<long long>(text.size()), text.left(200).toUtf8().constData());
    std::abort();
}

// A plain decimal number as the fields take it: an optional sign, then
// digits with at most one point and at least one digit, nothing else.
inline bool IsPlainDecimal(const std::string &s, bool allowPoint = true)
{
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        ++i;
    bool digit = false;
    bool point = false;
    for (; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            digit = true;
        else if (s[i] == '.' && allowPoint && !point)
            point = true;
        else
            return false;
    }
    return digit;
}

} // namespace Fuzz

#define FUZZ_CHECK(condition, text)                                                                                   \
    do {                                                                                                               \
        if (!(condition))                                                                                              \
            ::Fuzz::Fail(#condition, (text), __FILE__, __LINE__);                                                      \
    } while (false)
