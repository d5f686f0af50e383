// The pieces every parameter dialog shares: key sets, empty fields, readers
// and range tests.
#include "fieldcheck.h"

#include "textnum.h"

#include <gtest/gtest.h>

namespace {

// Runs each typed character through FilterKey as a keystroke would go. A character it turns into a
// null character is dropped and the rest is kept, so one call shows what a field would end up
// holding.
QString Filtered(const QString &typed, Dialogs::FieldKeys keys)
{
    QString kept;
    for (QChar c : typed) {
        Dialogs::FilterKey(c, keys);
        if (!c.isNull())
            kept += c;
    }
    return kept;
}

TEST(ParamDialogKeys, NumberCharsAndTheFieldsOwnAdditions)
{
    // Letters, a blank, a plus, a tab, a control character and a non-ASCII letter are mixed in
    // among the characters a number can use; every field setting must drop that first group.
    const QString junk = QStringLiteral("a1 +2,3-4.5/6%7eE\t\x01Ø9");
    // As these five results show, the first flag lets a minus through, the second lets a percent
    // sign through and the third turns a comma into a dot. Digits, dot and slash pass under every
    // setting, and e and E never do.
    EXPECT_EQ(Filtered(junk, {true, false, false}), QStringLiteral("12,3-4.5/679"));
    EXPECT_EQ(Filtered(junk, {true, false, true}), QStringLiteral("12.3-4.5/679"));
    EXPECT_EQ(Filtered(junk, {true, true, true}), QStringLiteral("12.3-4.5/6%79"));
    EXPECT_EQ(Filtered(junk, {false, false, false}), QStringLiteral("12,34.5/679"));
    EXPECT_EQ(Filtered(junk, {false, true, true}), QStringLiteral("12.34.5/6%79"));

    // Backspace (code 8) passes unchanged even with every flag off, so deleting always works;
    // Enter (code 13) is swallowed even with every flag on.
    QChar backspace(8);
    Dialogs::FilterKey(backspace, {false, false, false});
    EXPECT_EQ(backspace, QChar(8));
    QChar enter(13);
    Dialogs::FilterKey(enter, {true, true, true});
    EXPECT_TRUE(enter.isNull()) << "Enter never reaches a field";
}

TEST(ParamDialogKeys, EmptyMeansNotGreaterThanABlank)
{
    // The cases follow a comparison with one blank. An empty text and a single blank count as
    // empty, and so does a text starting with control character 1, which sorts below the blank.
    // Two blanks, a zero or a lone minus sort above it and count as filled.
    EXPECT_TRUE(Dialogs::FieldIsEmpty(QString()));
    EXPECT_TRUE(Dialogs::FieldIsEmpty(QStringLiteral(" ")));
    // The literal is split so the 5 is not read as part of the hex escape.
    EXPECT_TRUE(Dialogs::FieldIsEmpty(QStringLiteral("\x01" "5")));
    EXPECT_FALSE(Dialogs::FieldIsEmpty(QStringLiteral("  ")));
    EXPECT_FALSE(Dialogs::FieldIsEmpty(QStringLiteral("0")));
    EXPECT_FALSE(Dialogs::FieldIsEmpty(QStringLiteral("-")));
}

TEST(ParamDialogCountReader, RefusesWhatCannotBecomeA32BitWholeNumber)
{
    struct Case {
        const char *text;
        bool ok;
        double value;
    };
    // The reader accepts fractions and gives them back unrounded, but refuses a text whose rounded
    // value leaves the 32-bit range. 2147483647.4 rounds down to the maximum and passes, while
    // 2147483647.6 rounds up past it and fails. A comma is no decimal point here, and a failure
    // returns 0.
    const Case cases[] = {
        {"12", true, 12},
        {"4.5", true, 4.5},
        {"2147483647", true, 2147483647.0},
        {"2147483647.4", true, 2147483647.4},
        {"2147483647.6", false, 0},
        {"2147483648", false, 0},
        {"99999999999999999999", false, 0},
        {"-2147483648", true, -2147483648.0},
        {"-2147483649", false, 0},
        {"4,5", false, 0},
        {"", false, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        // Starting ok at the opposite of the expected result shows that the reader sets the flag
        // on success and on failure alike.
        bool ok = !c.ok;
        const double value = Dialogs::ReadCountValue(QString::fromLatin1(c.text), ok);
        EXPECT_EQ(ok, c.ok);
        EXPECT_EQ(value, c.value);
    }
}

TEST(ParamDialogRanges, ABoundPassesInEveryFormItCanBeTyped)
{
    QString message = QStringLiteral("unchanged");
    // Forms that reach the bound through a division, such as 99.9% or 999/1000, must pass at the
    // bound just as the plain decimal does.
    for (const char *typed : {"0.999", "99.9", "99.9%", "999/1000", "0.001", ".1", "1/1000"}) {
        SCOPED_TRACE(typed);
        bool ok = false;
        const double share = Erkl::ParseShareText(QString::fromLatin1(typed), ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(Dialogs::WithinRange(share, 0.001, 0.999, QStringLiteral("low"), QStringLiteral("high"), message));
    }
    for (const char *typed : {"0.9999", "99.99", "99.99%", "9999/10000", "0.0001", ".01", "1/10000"}) {
        SCOPED_TRACE(typed);
        bool ok = false;
        const double share = Erkl::ParseShareText(QString::fromLatin1(typed), ok);
        ASSERT_TRUE(ok);
        EXPECT_TRUE(
            Dialogs::WithinRange(share, 0.0001, 0.9999, QStringLiteral("low"), QStringLiteral("high"), message));
    }
    // A value that passes leaves the message untouched; only a refusal writes it.
    EXPECT_EQ(message, QStringLiteral("unchanged"));
}

TEST(ParamDialogRanges, AValueJustOutsideIsRefusedWithItsSidesMessage)
{
    QString message;
    // 0.99901 lies above the high bound and 0.00099 below the low one, and each gets its own
    // side's message.
    EXPECT_FALSE(Dialogs::WithinRange(0.99901, 0.001, 0.999, QStringLiteral("low"), QStringLiteral("high"), message));
    EXPECT_EQ(message, QStringLiteral("high"));
    EXPECT_FALSE(Dialogs::WithinRange(0.00099, 0.001, 0.999, QStringLiteral("low"), QStringLiteral("high"), message));
    EXPECT_EQ(message, QStringLiteral("low"));
    // Even 1e-12 above the bound is refused. -1e-300 counts as below a low bound of zero, while
    // zero itself passes.
    EXPECT_FALSE(Dialogs::WithinRange(0.999000000001, 0.001, 0.999, QStringLiteral("low"), QStringLiteral("high"),
                                      message));
    EXPECT_FALSE(Dialogs::WithinRange(-1e-300, 0, 10, QStringLiteral("low"), QStringLiteral("high"), message));
    EXPECT_EQ(message, QStringLiteral("low"));
    EXPECT_TRUE(Dialogs::WithinRange(0, 0, 10, QStringLiteral("low"), QStringLiteral("high"), message));
    EXPECT_FALSE(Dialogs::WithinRange(50000.000001, 2, 50000, QStringLiteral("low"), QStringLiteral("high"), message));
}

TEST(ParamDialogRanges, NumbersOfAnyLengthGetTheMessageOfTheirSide)
{
    // Far below or above every double, a typed number is still a number:
    // it is judged by the range, not refused as unreadable.
    const QString tiny = QStringLiteral("0.") + QString(330, u'0') + QStringLiteral("1");
    // 1 followed by 309 zeros exceeds the largest double, about 1.8e308, and 1e-331 lies below the
    // smallest subnormal, so a plain conversion cannot hold their true size.
    const QString huge = QStringLiteral("1") + QString(309, u'0');
    const QString giant = QString(400, u'9');
    enum class Reader { Share, Decimal, Count };
    struct Case {
        QString text;
        Reader reader;
        double low;
        double high;
        const char *message;
    };
    for (const Case &c : {
             Case{tiny, Reader::Share, 0.0001, 0.9999, "low"},
             Case{QStringLiteral("-") + tiny, Reader::Share, 0.0001, 0.9999, "low"},
             Case{tiny + QStringLiteral("%"), Reader::Share, 0.0001, 0.9999, "low"},
             Case{huge + QStringLiteral("%"), Reader::Share, 0.0001, 0.9999, "high"},
             Case{huge, Reader::Share, 0.001, 0.999, "high"},
             Case{giant + QStringLiteral("%"), Reader::Share, 0.001, 0.999, "high"},
             Case{tiny, Reader::Decimal, 0.5, 0.999, "low"},
             Case{giant, Reader::Decimal, 0.001, 0.5, "high"},
             Case{tiny, Reader::Count, 5, 20000, "low"},
         }) {
        // Only the last 20 characters are traced, since these texts run to hundreds.
        SCOPED_TRACE(c.text.right(20).toStdString());
        bool ok = false;
        double value = 0;
        switch (c.reader) {
        case Reader::Share:
            value = Erkl::ParseShareText(c.text, ok);
            break;
        case Reader::Decimal:
            value = Erkl::readDecimal(c.text, ok);
            break;
        case Reader::Count:
            // The count reader accepts the tiny text because it rounds to 0, which fits in 32
            // bits; 0 then falls below the low bound of 5.
            value = Erkl::roundHalfEven(Dialogs::ReadCountValue(c.text, ok));
            break;
        }
        // Each reader must report success, so the refusal below comes from the range test alone,
        // with the message of the value's side.
        ASSERT_TRUE(ok);
        QString message;
        EXPECT_FALSE(Dialogs::WithinRange(value, c.low, c.high, QStringLiteral("low"), QStringLiteral("high"), message));
        EXPECT_EQ(message, QString::fromLatin1(c.message));
    }
}

} // namespace
