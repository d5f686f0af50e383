// ParseRegionText against a plain reading of the region rules. The first
// byte picks the sample size n; the rest is the typed text.
#include "fuzztext.h"
#include "textnum.h"

#include <array>
#include <limits>

namespace {

// A signed integer: the value of the digits before the first bad character,
// or before the digit that would pass 2^31 - 1; valid only if every
// character was a digit (after the sign) and there was one.
struct Number {
    long long value = 0;
    bool valid = false;
};

Number plainNumber(const std::string &s)
{
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        ++i;
    }
    Number number;
    bool bad = false;
    std::size_t digits = 0;
    for (; i < s.size(); ++i) {
        if (s[i] < '0' || s[i] > '9') {
            bad = true;
            break;
        }
        const long long next = number.value * 10 + (s[i] - '0');
        if (next > std::numeric_limits<int>::max()) {
            bad = true;
            break;
        }
        number.value = next;
        ++digits;
    }
    number.valid = digits > 0 && !bad;
    if (negative)
        number.value = -number.value;
    return number;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    constexpr std::array<int, 8> sizes{0, 1, 2, 7, 100, 50000, 100000, std::numeric_limits<int>::max()};
    const int n = sizes[data[0] % sizes.size()];
    const QString text = Fuzz::TextOf(data + 1, size - 1);
    int a = -99;
    int b = -99;
    Erkl::ParseRegionText(text, n, a, b);

    std::string s;
    for (char c : text.toStdString()) {
        if (c != ' ')
            s += c;
    }
    long long expectedA = 0;
    long long expectedB = 0;
    const std::size_t i = s.find("..");
    if (i == std::string::npos) {
        expectedA = expectedB = plainNumber(s).value;
    } else if (i == 0) {
        expectedB = plainNumber(s.substr(2)).value;
    } else if (i + 2 == s.size()) {
        expectedA = plainNumber(s.substr(0, i)).value;
        expectedB = n;
    } else {
        const Number first = plainNumber(s.substr(0, i));
        expectedA = first.value;
        expectedB = first.valid ? plainNumber(s.substr(i + 2)).value : -1;
    }
    FUZZ_CHECK(a == expectedA, text);
    FUZZ_CHECK(b == expectedB, text);
    return 0;
}
