// readDecimal against the C library's reading of the same text: a text is
// read exactly when it is a plain decimal, and then to the same double,
// numbers beyond the doubles saturating instead of failing.
#include "fuzztext.h"
#include "textnum.h"

#include <cerrno>
#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Fuzz::TextOf(data, size);
    bool ok = false;
    const double value = Erkl::readDecimal(text, ok);
    const std::string s = text.toStdString();
    FUZZ_CHECK(ok == Fuzz::IsPlainDecimal(s), text);
    if (!ok) {
        FUZZ_CHECK(value == 0.0, text);
        return 0;
    }
    FUZZ_CHECK(std::isfinite(value), text);

    // strtod reads the same grammar (and more) in the "C" locale.
    errno = 0;
    char *end = nullptr;
    double expected = std::strtod(s.c_str(), &end);
    FUZZ_CHECK(end == s.c_str() + s.size(), text);
    const bool negative = s[0] == '-';
    if (errno == ERANGE) {
        if (std::isinf(expected))
            expected = std::copysign(std::numeric_limits<double>::max(), expected);
        else if (expected == 0.0)
            expected = (negative ? -1 : 1) * std::numeric_limits<double>::denorm_min();
    }
    FUZZ_CHECK(value == expected, text);
    FUZZ_CHECK(std::signbit(value) == negative, text);
    return 0;
}
