// ParseShareText against a plain reading of the share rules: a percent sign
// is dropped from the end and means percent; a fraction of two 32-bit whole
// numbers with a non-zero denominator; otherwise a decimal; any value of 1 or
// more is taken as percent. Every number is read (only text that is not a
// number fails), and the value is left in ModelShare.
#include "erkl.h"
#include "fuzztext.h"
#include "textnum.h"

#include <cerrno>
#include <cmath>
#include <limits>
#include <optional>

namespace {

// The C library's reading of a plain decimal, saturating beyond the doubles.
double plainDecimal(const std::string &s)
{
    errno = 0;
    double v = std::strtod(s.c_str(), nullptr);
    if (errno == ERANGE) {
        const bool negative = s[0] == '-';
        if (std::isinf(v))
            v = std::copysign(std::numeric_limits<double>::max(), v);
        else if (v == 0.0 && s.find_first_of("123456789") < s.find('e'))
            v = (negative ? -1 : 1) * std::numeric_limits<double>::denorm_min();
    }
    return v;
}

std::optional<long long> plainWhole(const std::string &s)
{
    if (!Fuzz::IsPlainDecimal(s, false))
        return std::nullopt;
    std::string digits = s.substr(s[0] == '+' || s[0] == '-' ? 1 : 0);
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    if (digits.size() > 10)
        return std::nullopt;
    const long long v = std::stoll(digits) * (s[0] == '-' ? -1 : 1);
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
        return std::nullopt;
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Fuzz::TextOf(data, size);
    Erkl::ModelShare = -7;
    bool ok = false;
    const double value = Erkl::ParseShareText(text, ok);
    FUZZ_CHECK(Erkl::ModelShare == value || (std::isnan(value) && std::isnan(Erkl::ModelShare)), text);

    std::string s = text.toStdString();
    const bool percent = s.find('%') != std::string::npos;
    if (percent)
        s.pop_back();
    bool expectedOk = false;
    double expected = 0.0;
    const std::size_t slash = s.find('/');
    if (slash == std::string::npos) {
        expectedOk = Fuzz::IsPlainDecimal(s);
        if (expectedOk) {
            expected = plainDecimal(s);
            if (percent || expected >= 1.0)
                expected = plainDecimal(s + "e-2");
        }
    } else {
        const auto numerator = plainWhole(s.substr(0, slash));
        const auto denominator = plainWhole(s.substr(slash + 1));
        expectedOk = numerator && denominator && *denominator != 0;
        if (expectedOk) {
            const long double q = static_cast<long double>(*numerator) / *denominator;
            expected = static_cast<double>(percent || q >= 1 ? *numerator / (100.0L * *denominator) : q);
        }
    }
    FUZZ_CHECK(ok == expectedOk, text);
    FUZZ_CHECK(value == expected, text);
    FUZZ_CHECK(std::isfinite(value), text);
    return 0;
}
