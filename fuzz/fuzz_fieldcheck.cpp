// The parameter dialogs' field checks: the reader of fields used as whole
// numbers and the range tests, for every range the dialogs use. A count is
// read when the text is a decimal whose nearest whole number fits in 32
// bits; a value passes a range exactly when low <= value <= high, and a
// failing value gets the message of the side it lies on.
#include "fieldcheck.h"
#include "fuzztext.h"
#include "textnum.h"

#include <cmath>
#include <limits>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString text = Fuzz::TextOf(data, size);
    bool decimalOk = false;
    const double decimal = Erkl::readDecimal(text, decimalOk);
    bool ok = false;
    const double count = Dialogs::ReadCountValue(text, ok);
    const double whole = std::nearbyint(decimal);
    const bool fits = whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
    FUZZ_CHECK(ok == (decimalOk && fits), text);
    FUZZ_CHECK(count == (ok ? decimal : 0.0), text);

    struct Range {
        double low;
        double high;
    };
    const QString below = QStringLiteral("below");
    const QString above = QStringLiteral("above");
    const QString untouched = QStringLiteral("untouched");
    for (const Range r : {Range{0.001, 0.999}, Range{0.0001, 0.9999}, Range{0.500, 0.999}, Range{0.001, 0.500},
                          Range{4, 5000}, Range{2, 50000}, Range{5, 20000}}) {
        for (const double value : {decimal, count}) {
            QString message = untouched;
            const bool within = Dialogs::WithinRange(value, r.low, r.high, below, above, message);
            FUZZ_CHECK(within == (r.low <= value && value <= r.high), text);
            FUZZ_CHECK(message == (within ? untouched : value < r.low ? below : above), text);
            FUZZ_CHECK(Dialogs::BelowRange(value, r.low) == (value < r.low), text);
            FUZZ_CHECK(Dialogs::AboveRange(value, r.high) == (value > r.high), text);
        }
    }
    // A typed share that is a number is always judged by its range, never
    // refused as unreadable; below every share range when it lies below
    // 0.0001 and is not negative.
    bool shareOk = false;
    const double share = Erkl::ParseShareText(text, shareOk);
    if (decimalOk) {
        FUZZ_CHECK(shareOk, text);
        if (!std::signbit(share) && share < 0.0001) {
            QString message;
            FUZZ_CHECK(!Dialogs::WithinRange(share, 0.0001, 0.9999, below, above, message) && message == below, text);
        }
    }
    return 0;
}
