// readWholeNumber: a text is read when it is an optional sign and digits
// whose value fits in 32 bits, and then to that value; nothing wraps.
#include "fuzztext.h"
#include "textnum.h"

#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Fuzz::TextOf(data, size);
    bool ok = false;
    const int value = Erkl::readWholeNumber(text, ok);
    const std::string s = text.toStdString();

    bool fits = false;
    long long expected = 0;
    if (Fuzz::IsPlainDecimal(s, false)) {
        const bool negative = s[0] == '-';
        std::string digits = s.substr(s[0] == '+' || s[0] == '-' ? 1 : 0);
        digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
        if (digits.size() <= 10) {
            expected = std::stoll(digits) * (negative ? -1 : 1);
            fits = expected >= std::numeric_limits<int>::min() && expected <= std::numeric_limits<int>::max();
        }
    }
    FUZZ_CHECK(ok == fits, text);
    FUZZ_CHECK(value == (ok ? expected : 0), text);
    return 0;
}
