/*
 * Parses the typed numbers, works out chi-square and rank-sum statistics and their p-values, and
 * builds the verdict and report lines for the data tests. The functions talk through the shared
 * Tst_erkl state rather than through return values. Read functions fill ModelRows, the sample
 * arrays or GroupCounts, each stored from index 1. Compute functions then set ChiSquare,
 * ChiSquareProb, N1, N2, RankSum1 and PValuePercent. The Build functions turn those into
 * TestResultLines, so the steps must run in that order. The report functions only format cell
 * texts and lines that they are given.
 */
#include "tst_erkl.h"

#include "erkl.h"
#include "textnum.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace Tst_erkl {

namespace {

constexpr QChar Backspace = QChar(8);
constexpr QChar Enter = QChar(13);

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Only spaces count as leading blanks; a tab stays and makes the parse fail.
qsizetype skipLeadingBlanks(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

// Appends the digits starting at i to out and moves i past them.
void takeDigits(QStringView text, qsizetype &i, std::string &out)
{
    while (i < text.size() && isDigit(text[i]))
        out += static_cast<char>(text[i++].unicode());
}

// The text with its first "%" removed; whether there was one.
QString withoutPercent(const QString &cell, bool &hadPercent)
{
    // Only the first '%' is removed, so "5%%" still fails to parse.
    const qsizetype at = cell.indexOf(u'%');
    hadPercent = at >= 0;
    if (!hadPercent)
        return cell;
    QString rest = cell;
    rest.remove(at, 1);
    return rest;
}

qsizetype groupCount(const QStringList &dataCells, const QStringList &modelCells)
{
    // The number of groups is the length of the shorter list.
    return std::min(dataCells.size(), modelCells.size());
}

} // namespace

// ---------------------------------------------------------------------------
// Typed input.

bool DigitKeys(QChar key)
{
    return isDigit(key);
}

bool DecimalKeys(QChar key)
{
    return isDigit(key) || key == u',' || key == u'-' || key == u'.';
}

void FilterKey(const KeyRule &rule, QChar &key)
{
    // Backspace and Enter pass untouched, so editing and confirming still work in a filtered
    // field.
    if (key == Backspace || key == Enter)
        return;
    // With commaToPoint set, typing "2,5" gives "2.5", which ParseNumber reads.
    if (rule.commaToPoint && key == u',') {
        key = u'.';
        return;
    }
    if ((rule.accepts && rule.accepts(key)) || rule.extra.contains(key))
        return;
    // A null QChar marks the key as refused.
    key = QChar();
}

const KeyRule &CountKeys()
{
    static const KeyRule rule{DigitKeys, QString(), false};
    return rule;
}

const KeyRule &ValueKeys()
{
    static const KeyRule rule{DecimalKeys, QString(), true};
    return rule;
}

const QList<KeyRule> &ModelGridKeys()
{
    // The first grid row (data) takes value keys; the second (model) also takes '%'.
    static const QList<KeyRule> rows{ValueKeys(), KeyRule{DecimalKeys, QStringLiteral("%"), true}};
    return rows;
}

bool ParseNumber(QStringView text, double &value)
{
    // The text is checked against the grammar here and rewritten in the one
    // form from_chars reads whatever the desktop's locale: sign, digits,
    // point, digits, exponent.
    qsizetype i = skipLeadingBlanks(text);
    std::string normal;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            normal += '-';
        ++i;
    }
    std::string whole;
    std::string fraction;
    bool point = false;
    takeDigits(text, i, whole);
    if (i < text.size() && text[i] == u'.') {
        point = true;
        ++i;
        takeDigits(text, i, fraction);
    }
    // At least one digit or a point is needed, so "e5" and "-" are refused.
    if (whole.empty() && fraction.empty() && !point)
        return false;
    std::string exponent;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
            if (text[i] == u'-')
                exponent += '-';
            ++i;
        }
        const std::size_t signLength = exponent.size();
        takeDigits(text, i, exponent);
        // An exponent with no digits, as in "1e" or "1e-", is refused.
        if (exponent.size() == signLength)
            return false;
    }
    // Any leftover character, trailing blanks included, refuses the text.
    if (i != text.size())
        return false;

    // Missing parts are filled with 0, so " -.5e3" becomes "-0.5e3" and reads as -500.
    normal += whole.empty() ? std::string("0") : whole;
    normal += '.';
    normal += fraction.empty() ? std::string("0") : fraction;
    if (!exponent.empty())
        normal += 'e' + exponent;
    double read = 0.0;
    const char *end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, read);
    // A value too large for a double, such as "1e999", makes from_chars report an error and is
    // refused.
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ParseWholeNumber(QStringView text, int &value)
{
    bool ok = false;
    // Leading blanks are stripped here because the reader is given the text without them.
    const int read = Erkl::readWholeNumber(text.mid(skipLeadingBlanks(text)).toString(), ok);
    if (ok)
        value = read;
    return ok;
}

CountCheck CheckCount(const CountRule &rule, QStringView text)
{
    CountCheck check;
    int read = 0;
    // With the rule 1..30, "31" gives value 31, ok false and aboveMax true.
    if (ParseWholeNumber(text, read)) {
        check.value = read;
        check.ok = read >= rule.min && read <= rule.max;
        check.aboveMax = read > rule.max;
        return check;
    }
    // Digits too many for 32 bits are a count above any limit.
    QStringView rest = text.mid(skipLeadingBlanks(text));
    if (rest.startsWith(u'+'))
        rest = rest.mid(1);
    // "99999999999" fails the 32-bit read but is all digits, so aboveMax is set. "abc" leaves
    // aboveMax false.
    check.aboveMax = !rest.isEmpty() && std::all_of(rest.begin(), rest.end(), isDigit);
    return check;
}

const CountRule &GroupCountRule()
{
    static const CountRule rule{1, MaxGroups, QStringLiteral("Antal grupper mellem 1 og 30 ")};
    return rule;
}

// ---------------------------------------------------------------------------
// Distributions.

int SignOf(long double x)
{
    if (x > 0)
        return 1;
    if (x < 0)
        return -1;
    return 0;
}

long double CentralNormalChance(long double x)
{
    // This gives the chance that a standard normal value lies within ±x. A polynomial in x is
    // raised to the 16th power, and its reciprocal is the two-sided tail. At x 0 the result is 0,
    // and from 6 upward it is exactly 1.
    if (!(x > 0)) // also a NaN
        return 0.0L;
    if (x >= 6)
        return 1.0L;
    constexpr long double d1 = 0.0498673470L;
    constexpr long double d2 = 0.0211410061L;
    constexpr long double d3 = 0.0032776263L;
    constexpr long double d4 = 0.0000380036L;
    constexpr long double d5 = 0.0000488906L;
    constexpr long double d6 = 0.0000053830L;
    long double t = 1 + x * (d1 + x * (d2 + x * (d3 + x * (d4 + x * (d5 + x * d6)))));
    for (int i = 0; i < 4; ++i)
        t = t * t; // t^16
    return 1 - 1 / t;
}

long double ChiSquareCdf(int df, long double x)
{
    // NaN, values below 0.000001 and df below 1 all give 0.
    if (std::isnan(x) || x < 0.000001L || df < 1)
        return 0.0L;
    if (std::isinf(x))
        return 1.0L;
    // With one degree of freedom, X is Z squared, so P(X ≤ x) = P(|Z| ≤ √x).
    if (df == 1)
        return CentralNormalChance(std::sqrt(x));
    if (df >= 100) {
        // Wilson-Hilferty: the cube root of X/df is nearly normal with mean
        // 1 - 2/(9 df) and variance 2/(9 df); a correction term follows.
        const long double h = 0.2222222222222222L / df;
        const long double s = std::sqrt(h);
        const long double z = (std::exp(std::log(x / df) / 3) - 1 + h) / s;
        const long double zc = z + h * (0.25L * z * (z * z - 3) - 2 * s * (z * z - 1));
        // Two-sided to one-sided: Φ(z) = ½ + ½ sign(z) P(|Z| < |z|).
        return 0.5L + 0.5L * SignOf(zc) * CentralNormalChance(std::fabs(zc));
    }
    // Below 100 degrees of freedom, a value above 170 is taken as a probability of 1.
    if (x > 170)
        return 1.0L;
    // The series of the incomplete gamma function at half-integer or integer
    // shape: terms x^j / (k0 (k0 + 2) ... k).
    long double term = 1;
    long double sum = 1;
    // For even df the sum runs over k = 2, 4, …, df−2; for odd df over k = 3, 5, …, df−2. With df
    // 4 it is 1 + x/2, so the result is 1 − e^(−x/2)(1 + x/2). With df 2 the loop is empty, and
    // the result is 1 − e^(−x/2).
    for (int k = 2 + df % 2; k <= df - 2; k += 2) {
        term = term * x / k;
        sum = sum + term;
    }
    const long double e = std::exp(-x / 2);
    if (df % 2 == 0)
        return 1 - e * sum;
    // Dividing by √(π/2) is multiplying by √(2/π). For df 3 this gives 2Φ(√x) − 1 − √(2/π) √x
    // e^(−x/2).
    return CentralNormalChance(std::sqrt(x)) - e * std::sqrt(x) * sum / std::sqrt(1.5707963267948966L);
}

// ---------------------------------------------------------------------------
// The model test.

bool ValidateDataRow(const QStringList &dataCells)
{
    double value = 0.0;
    // An empty row counts as valid.
    return std::all_of(dataCells.begin(), dataCells.end(),
                       [&](const QString &cell) { return ParseNumber(cell, value); });
}

bool ValidateModelGrid(const QStringList &dataCells, const QStringList &modelCells)
{
    // Data cells may also carry a '%', which is stripped before parsing. Only a '%' in a model
    // cell sets PercentModel.
    PercentModel = false;
    double value = 0.0;
    bool hadPercent = false;
    for (const QString &cell : dataCells)
        if (!ParseNumber(withoutPercent(cell, hadPercent), value))
            return false;
    for (const QString &cell : modelCells) {
        const QString number = withoutPercent(cell, hadPercent);
        if (hadPercent)
            PercentModel = true;
        if (!ParseNumber(number, value))
            return false;
    }
    return true;
}

void ReadModelGrid(const QStringList &dataCells, const QStringList &modelCells)
{
    PercentModel = false;
    // Rows are stored from index 1, at most MaxGroups of them, and index 0 is left alone.
    const qsizetype k = std::min<qsizetype>(groupCount(dataCells, modelCells), MaxGroups);
    for (qsizetype i = 0; i < k; ++i) {
        ModelRow &row = ModelRows[static_cast<std::size_t>(i + 1)];
        row = ModelRow{};
        // A cell that fails to parse leaves the value from the ModelRow{} reset above.
        ParseNumber(dataCells[i], row.Data);
        bool hadPercent = false;
        ParseNumber(withoutPercent(modelCells[i], hadPercent), row.Model);
        if (hadPercent)
            PercentModel = true;
    }
}

UniformModel FillUniformModel(const QStringList &dataCells)
{
    UniformModel result;
    const qsizetype k = std::min<qsizetype>(dataCells.size(), MaxGroups);
    if (k < 1) {
        result.message = DataErrorMessage;
        return result;
    }
    long double sum = 0;
    for (qsizetype i = 0; i < k; ++i) {
        double &data = ModelRows[static_cast<std::size_t>(i + 1)].Data;
        // Counts must parse and must not be negative; the first bad cell stops the fill.
        if (!ParseNumber(dataCells[i], data) || data < 0) {
            result.message = DataErrorMessage;
            return result;
        }
        sum += data;
    }
    const double mean = static_cast<double>(sum / k);
    if (!std::isfinite(mean)) {
        result.message = DataErrorMessage;
        return result;
    }
    // Every expected count becomes the mean, so a mean below 5 breaks the minimum of 5 that
    // RunModelTest requires.
    if (mean < 5) {
        result.message = QStringLiteral(" Modeldata er mindre end 5. Slå nogle grupper sammen.");
        return result;
    }
    for (qsizetype i = 1; i <= k; ++i)
        ModelRows[static_cast<std::size_t>(i)].Model = mean;
    // For data 4, 6 and 8 the sum is 18, so each Model becomes 6, formatted by Erkl::formatFixed
    // with 6 and 1.
    result.cellText = Erkl::formatFixed(mean, 6, 1);
    return result;
}

QStringList RunModelTest(int groups)
{
    TestResultLines.clear();
    const int k = groups;
    if (k < 1 || k > MaxGroups)
        return {DataErrorMessage};
    DegreesOfFreedom = k - 1;
    // first and last span rows 1..k, the range the read functions fill.
    auto *first = ModelRows.begin() + 1;
    auto *last = ModelRows.begin() + 1 + k;

    // Counts are never negative.
    if (std::any_of(first, last, [](const ModelRow &row) { return row.Data < 0 || row.Model < 0; }))
        return {DataErrorMessage};

    QStringList messages;
    bool valid = true;
    double sumData = 0.0;
    double sumModel = 0.0;
    // minModel starts at 10, so only whether some expected count is below 5 is ever decided.
    double minModel = 10.0;
    const auto sumUp = [&] {
        sumData = 0.0;
        sumModel = 0.0;
        minModel = 10.0;
        for (auto *row = first; row != last; ++row) {
            sumData += row->Data;
            sumModel += row->Model;
            minModel = std::min(minModel, row->Model);
        }
    };
    sumUp();
    if (PercentModel) {
        // The percentages must add up to exactly 100 as doubles. Each one then becomes its share
        // of the data total: with data summing to 200, 25% becomes 50.
        if (sumModel == 100.0) {
            for (auto *row = first; row != last; ++row)
                row->Model = sumData / 100.0 * row->Model;
            sumUp();
        } else {
            messages.append(QStringLiteral(" Procenttallene skal give 100 tilsammen."));
            valid = false;
        }
    }
    // Counts too large to add up are no data to test.
    if (!std::isfinite(sumData) || !std::isfinite(sumModel))
        valid = false;

    // The test runs only when every expected count is at least 5 and the two totals agree within
    // 0.05 per group. With k 4, that tolerance is 0.2.
    if (valid && minModel >= 5 && std::fabs(sumData - sumModel) <= k * 0.05) {
        long double chi = 0;
        for (auto *row = first; row != last; ++row) {
            const long double diff = static_cast<long double>(row->Data) - row->Model;
            // Pearson's statistic: the sum of (observed − expected)² / expected.
            chi += diff * diff / row->Model;
        }
        ChiSquare = chi;
        ChiSquareProb = ChiSquareCdf(DegreesOfFreedom, ChiSquare);
        BuildModelTestResult();
        // The only message is added on a path that also clears valid, so a successful run returns
        // an empty list.
        return messages;
    }
    // Only one message is given, in this order: data errors first, then a small expected count,
    // then unequal totals.
    if (!valid)
        messages.append(QStringLiteral("Der er fejl i data."));
    else if (minModel < 5)
        messages.append(
            QStringLiteral("Intet tal i modelfelterne må være under 5. Slå eventuelt nogle grupper sammen."));
    else
        messages.append(QStringLiteral("Summen af Model-tallene er forskellig fra summen af Data-tallene"));
    return messages;
}

void BuildModelTestResult()
{
    TestResultLines = QStringList{QStringLiteral(" "), QStringLiteral("Testresultat: (Modeltest) "),
                                  QStringLiteral(" ")};
    // ChiSquareProb is the distribution function, so the upper-tail p in percent is (1 − CDF) ×
    // 100. A CDF of 0.97 gives p 3.
    const long double p = (1 - ChiSquareProb) * 100;
    // A p of exactly 10 counts as significant.
    if (p > 10) {
        TestResultLines.append(QStringLiteral("Ingen signifikant afvigelse mellem model og data: p>10%"));
        return;
    }
    TestResultLines.append(QStringLiteral(" "));
    TestResultLines.append(QStringLiteral("Signifikant stor afvigelse mellem model og data: p= ")
                           + Erkl::formatFixed(static_cast<double>(p), 4, 2) + QStringLiteral("%"));
}


// ---------------------------------------------------------------------------
// The rank test.

double CountRankArrangements(int u, int s)
{
    // Arguments outside the table give NaN.
    if (u < 0 || u > RankTableU || s < 0 || s > RankTableS)
        return std::numeric_limits<double>::quiet_NaN();
    for (int i = 0; i <= u; ++i)
        for (int j = 0; j <= s; ++j)
            RankCountTable[i][j] = 1.0;
    // T[i][j] counts the multisets of at most j parts, each of size 1..k, with
    // a sum of at most i. Running j upwards within one k lets a part size be
    // used again. A part larger than u adds nothing, so k stops at u.
    const int m = std::min(std::max(N2, 0), u);
    // Each size k runs only up to min(N2, u), which keeps the parts within the N1 × N2 box of a
    // rank sum. With u 1, s 1 and N2 2, T[1][1] becomes 2 ({} and {1}). Out of C(3,1) = 3
    // arrangements, that gives P(U ≤ 1) = 2/3.
    for (int k = 1; k <= m; ++k)
        for (int j = 1; j <= s; ++j)
            for (int i = k; i <= u; ++i)
                RankCountTable[i][j] += RankCountTable[i - k][j - 1];
    return RankCountTable[u][s];
}

double BinomialCoefficient(long long n, long long k)
{
    if (k < 0 || k > n)
        return 0.0;
    long double c = 1;
    for (long long i = 1; i <= k; ++i)
        c = static_cast<double>(c * (static_cast<long double>(n) - k + i) / i);
    return static_cast<double>(c);
}

// The rank test uses the binomial engine's normal distribution function: the
// same polynomial, the same rounding.
double RankNormalCdf(double z)
{
    return Erkl::NormalCdf(z);
}

void RankTestPValue()
{
    const long double n1 = N1;
    const long double n2 = N2;
    // U1 = R1 − n1(n1+1)/2. With n1 2, n2 3 and R1 4, U1 is 1.
    double u1 = static_cast<double>(RankSum1 - n1 * (n1 + 1) / 2);
    // A rank sum outside its possible range has no p-value. Rank sums of
    // billions of observations are rounded to a double, so U1 may stray
    // from its range by that rounding.
    const long double slack = 1e-12L * (n1 + n2 + 1) * (n1 + n2 + 1);
    if (N1 < 0 || N2 < 0 || !(u1 >= -slack && u1 <= n1 * n2 + slack)) {
        PValuePercent = std::numeric_limits<long double>::quiet_NaN();
        return;
    }
    u1 = static_cast<double>(std::clamp<long double>(u1, 0, n1 * n2));
    // u is the smaller of U1 and n1n2 − U1, so the p-value is a lower tail. In the example, min(1,
    // 5) = 1.
    const double u = n1 * n2 / 2 >= u1 ? u1 : static_cast<double>(n1 * n2 - u1);
    // Small u with N1 within the table take the exact count: 2 of C(5,2) = 10 arrangements give
    // 20%.
    if (u < 150 && N1 <= RankTableS) {
        const int whole = static_cast<int>(u);
        long double count = CountRankArrangements(whole, N1);
        const long double fraction = static_cast<long double>(u) - whole;
        // A u with a fraction, which comes from tied mid-ranks, interpolates between the counts at
        // whole and at whole + 1. For u 1.5, that is count(1) + ½(count(2) − count(1)).
        if (fraction > 0)
            count += (CountRankArrangements(whole + 1, N1) - count) * fraction;
        PValuePercent = count / BinomialCoefficient(static_cast<long long>(N1) + N2, N1) * 100;
        return;
    }
    // σ = √(n1 n2 (n1+n2+1) / 12). The 0.5 is a continuity correction, and because u ≤ n1n2/2, z
    // stays near or below 0.
    const long double sigma = std::sqrt(n1 / 12 * n2 * (n1 + n2 + 1));
    const double z = static_cast<double>((u - n1 * n2 / 2 + 0.5L) / sigma);
    PValuePercent = static_cast<long double>(RankNormalCdf(z)) * 100;
}

void SortSampleBuffer(int lo, int hi)
{
    lo = std::max(lo, 0);
    // Both lo and hi are sorted, since the range ends at hi + 1. hi is capped at MaxValues.
    hi = std::min(hi, MaxValues);
    if (lo >= hi)
        return;
    std::sort(SortBuffer.begin() + lo, SortBuffer.begin() + hi + 1);
}

// ---------------------------------------------------------------------------
// The difference test with individual values.

const CountRule &ValueCountRule()
{
    static const CountRule rule{1, MaxValues, TooManyValuesMessage};
    return rule;
}

double RankSumIndividual(const SampleValues &x, const SampleValues &y)
{
    const int n1 = std::clamp(N1, 0, MaxValues);
    const int n2 = std::clamp(N2, 0, MaxValues);
    long double sum = 0;
    long double rank = 1; // the next rank to hand out
    int i = 1;
    int j = 1;
    // The inputs must be sorted and 1-based. The loop ends once sample 1 is used up, because later
    // values of sample 2 do not change its sum.
    while (i <= n1) {
        if (j > n2 || x[i] < y[j]) {
            // Equal values within one sample take consecutive ranks, which add up to the same
            // total as their mean ranks.
            sum += rank;
            rank += 1;
            ++i;
        } else if (x[i] > y[j]) {
            rank += 1;
            ++j;
        } else {
            // A tie across the samples: every value in it takes the mean of
            // the ranks the group covers.
            const double value = x[i];
            const int i0 = i;
            const int j0 = j;
            while (i <= n1 && x[i] == value)
                ++i;
            while (j <= n2 && y[j] == value)
                ++j;
            const int t = (i - i0) + (j - j0);
            // For x = {1, 3} and y = {2, 3}, the 3s share ranks 3 and 4, so x's 3 gets 3.5 and the
            // sum is 4.5.
            sum += (rank + (rank + t - 1)) / 2 * (i - i0);
            rank += t;
        }
    }
    return static_cast<double>(sum);
}

bool ValidateIndividualInput(const QString &countA, const QStringList &cellsA, const QString &countB,
                             const QStringList &cellsB)
{
    int a = 0;
    int b = 0;
    if (!ParseWholeNumber(countA, a) || !ParseWholeNumber(countB, b) || a < 1)
        return false;
    const auto allParse = [](const QStringList &cells, int count) {
        if (count > cells.size())
            return false;
        double value = 0.0;
        for (int i = 0; i < count; ++i)
            if (!ParseNumber(cells[i], value))
                return false;
        return true;
    };
    // A count for B below 1 still requires B's first cell to parse.
    return allParse(cellsA, a) && allParse(cellsB, std::max(b, 1));
}

namespace {

// The first count cells as values at 1..count; false when a cell is missing
// or does not parse.
bool readValues(const QStringList &cells, int count, SampleValues &values)
{
    if (count < 1 || count > MaxValues || count > cells.size())
        return false;
    // Values go to indexes 1..count. On failure the array is partly written, but only scratch
    // copies are passed in.
    for (int i = 0; i < count; ++i)
        if (!ParseNumber(cells[i], values[static_cast<std::size_t>(i + 1)]))
            return false;
    return true;
}

} // namespace

IndividualRefusal ReadIndividualData(const QStringList &cellsA, const QStringList &cellsB)
{
    using Field = IndividualRefusal::Field;
    // Read into scratch first, so that refused data leave the samples as
    // they were.
    SampleValues a{};
    SampleValues b{};
    if (CountA < 1)
        return {QStringLiteral("Indtast antal data i A "), Field::CountA};
    if (!readValues(cellsA, CountA, a))
        return {QStringLiteral("Der mangler data i A-sættet "), Field::None};
    if (CountB < 1)
        return {QStringLiteral("Indtast antal data i B "), Field::CountB};
    if (!readValues(cellsB, CountB, b))
        return {QStringLiteral("Der mangler data i B-sættet "), Field::None};
    // The smaller set becomes sample 1, and A wins when the sizes are equal.
    AIsSample1 = CountA <= CountB;
    N1 = AIsSample1 ? CountA : CountB;
    N2 = AIsSample1 ? CountB : CountA;
    Sample1Values = AIsSample1 ? a : b;
    Sample2Values = AIsSample1 ? b : a;
    return {};
}

void ComputeIndividualTest()
{
    for (auto [values, n] : {std::pair{&Sample1Values, N1}, std::pair{&Sample2Values, N2}}) {
        SortBuffer = *values;
        // Sorting works only on SortBuffer, so each sample is copied in and back out.
        // RankSumIndividual needs both samples sorted.
        SortSampleBuffer(1, n);
        *values = SortBuffer;
    }
    RankSum1 = RankSumIndividual(Sample1Values, Sample2Values);
    RankTestPValue();
    BuildIndividualResult();
}

namespace {

QString significantLine(bool aHigher)
{
    return (aHigher ? QStringLiteral("A har signifikant højere range end B: p= ")
                    : QStringLiteral("B har signifikant højere range end A: p= "))
           + Erkl::formatFixed(static_cast<double>(PValuePercent), 4, 2) + QStringLiteral("%");
}

} // namespace

void BuildIndividualResult()
{
    const long double n1 = N1;
    const long double n2 = N2;
    const long double minR = (n1 + 1) * 0.5L * n1;
    const long double maxR = (2 * n2 + n1 + 1) * 0.5L * n1;
    // mid is n1(n1+n2+1)/2, the middle of the possible rank sums: with n1 2 and n2 3, minR 3, maxR
    // 9 and mid 6.
    const long double mid = (minR + maxR) / 2;
    TestResultLines = QStringList{QStringLiteral(" "), QStringLiteral("Testresultat:"), QStringLiteral(" ")};
    // A NaN p-value also lands here, since a comparison with NaN is false.
    if (!(PValuePercent <= 10)) {
        TestResultLines.append(QStringLiteral("Ingen signifikant afvigelse mellem de to datasæt A og B: p>10%"));
        TestResultLines.append(QStringLiteral(" "));
        return;
    }
    const bool sample1Lower = mid > RankSum1;
    // If sample 1 lies low, the other set ranks higher, so A is higher exactly when A's role and
    // "sample 1 lower" differ.
    TestResultLines.append(significantLine(AIsSample1 != sample1Lower));
}

// ---------------------------------------------------------------------------
// The difference test with grouped counts.

bool ReadGroupedData(const QStringList &rowA, const QStringList &rowB)
{
    const qsizetype groups = std::min<qsizetype>(std::min(rowA.size(), rowB.size()), MaxRankGroups);
    for (qsizetype i = 0; i < groups; ++i) {
        const auto g = static_cast<std::size_t>(i + 1);
        // Row 1 holds A and row 2 holds B, from group index 1. A negative or unparsable count
        // refuses the data.
        if (!ParseNumber(rowA[i], GroupCounts[1][g]) || !ParseNumber(rowB[i], GroupCounts[2][g]))
            return false;
        if (GroupCounts[1][g] < 0 || GroupCounts[2][g] < 0)
            return false;
    }
    return true;
}

double RankSumGrouped(int groups)
{
    const int last = std::clamp(groups, 0, MaxRankGroups);
    const std::size_t row = Sample1Row == 2 ? 2 : 1;
    long double sum = 0;
    long double rank = 1;
    for (int g = 1; g <= last; ++g) {
        const long double a = GroupCounts[1][g];
        const long double b = GroupCounts[2][g];
        // Group g takes the block of ranks rank..lastRank, and each member gets the block's
        // middle.
        const long double lastRank = a + b + rank - 1;
        // For A = {2, 1} and B = {1, 3}, group 1 covers ranks 1..3 (mid 2) and group 2 covers 4..7
        // (mid 5.5). A's sum is 2·2 + 5.5·1 = 9.5.
        sum += (rank + lastRank) * GroupCounts[row][g] * 0.5L;
        rank = lastRank + 1;
    }
    return static_cast<double>(sum);
}

QString ComputeGroupedTest(const QStringList &rowA, const QStringList &rowB)
{
    const int groups = static_cast<int>(std::min<qsizetype>(std::min(rowA.size(), rowB.size()), MaxRankGroups));
    if (groups < 1 || !ReadGroupedData(rowA, rowB))
        return DataErrorMessage;
    // Each count is a whole number; a total that does not fit 32 bits is
    // refused rather than wrapped.
    long double totals[3] = {0, 0, 0};
    for (std::size_t row : {1u, 2u})
        for (int g = 1; g <= groups; ++g) {
            // The counts are rounded to whole numbers in the current rounding mode, which by
            // default sends 2.5 to 2.
            GroupCounts[row][g] = std::nearbyint(GroupCounts[row][g]);
            totals[row] += GroupCounts[row][g];
        }
    constexpr long double Largest = std::numeric_limits<int>::max();
    // A NaN total also fails, because of the negated comparison.
    if (!(totals[1] <= Largest) || !(totals[2] <= Largest))
        return DataErrorMessage;
    const int nA = static_cast<int>(totals[1]);
    const int nB = static_cast<int>(totals[2]);
    // The larger total becomes sample 2, and A is sample 1 when the totals are equal.
    AIsSample1 = nB >= nA;
    N1 = AIsSample1 ? nA : nB;
    N2 = AIsSample1 ? nB : nA;
    Sample1Row = AIsSample1 ? 1 : 2;
    RankSum1 = RankSumGrouped(groups);
    RankTestPValue();
    BuildGroupedResult();
    // An empty string means success; the verdict is in TestResultLines.
    return QString();
}

void BuildGroupedResult()
{
    const long double n = static_cast<long double>(N1) + N2;
    // The ranks 1..n add up to n(n+1)/2, so r2 is sample 2's rank sum.
    const long double r2 = (n + 1) * n / 2 - RankSum1;
    TestResultLines = QStringList{QStringLiteral(" "), QStringLiteral("Testresultat: "), QStringLiteral(" ")};
    if (!(PValuePercent <= 10)) {
        TestResultLines.append(QStringLiteral("Ingen signifikant forskel mellem A og B: p>10%"));
        TestResultLines.append(QStringLiteral(" "));
        return;
    }
    // Sample 1 is higher when its mean rank is the larger.
    const bool sample1Higher = r2 / N2 < RankSum1 / static_cast<long double>(N1);
    const bool aHigher = AIsSample1 == sample1Higher;
    // Descending order reverses which way the ranks point, so the line flips when AscendingOrder
    // is false.
    TestResultLines.append(significantLine(aHigher == AscendingOrder));
}

// ---------------------------------------------------------------------------
// Reports.

QStringList HeadingLines(const QString &heading)
{
    // The comparison is a string comparison: "" and " " give no lines, "Test" gives the heading
    // and a blank line.
    if (heading > QStringLiteral(" "))
        return {heading, QStringLiteral(" ")};
    return {};
}

QString ValueField(const QString &cell)
{
    // Pads the cell on the left to width 7 with at most 6 blanks. "12.5" gets 3 blanks, an empty
    // cell gets 6, and a cell of 7 or more characters gets none.
    const qsizetype blanks = std::clamp<qsizetype>(7 - cell.size(), 0, 6);
    return QString(blanks, u' ') + cell;
}

QStringList ModelTestReport(const QString &heading, const QStringList &dataCells,
                            const QStringList &modelCells, const QStringList &resultLines)
{
    const qsizetype k = groupCount(dataCells, modelCells);
    QStringList lines{QStringLiteral("Modeltest:   Antal forskellige talværdier: ") + QString::number(k),
                      QStringLiteral(" ")};
    lines.append(HeadingLines(heading));
    constexpr qsizetype BlockSize = 10;
    // Columns are printed in blocks of 10, each block with a Data line and a Model line. With k 12
    // there are two blocks, 0..9 and 10..11.
    for (qsizetype start = 0; start < k; start += BlockSize) {
        const qsizetype end = std::min(k, start + BlockSize);
        for (const auto &[caption, cells] : {std::pair{QStringLiteral("Data:"), &dataCells},
                                             std::pair{QStringLiteral("Model:"), &modelCells}}) {
            QString values;
            for (qsizetype i = start; i < end; ++i)
                values += ValueField((*cells)[i]);
            lines.append(QStringLiteral(" "));
            lines.append(caption);
            lines.append(values);
        }
    }
    lines.append(QStringLiteral(" "));
    lines.append(QStringLiteral(" "));
    lines.append(resultLines);
    return lines;
}

namespace {

// A blank line, then the cells as value fields ten to a line: the first line
// starts with the set's name, the others with three blanks.
QStringList setLines(const QString &name, const QStringList &cells)
{
    QStringList lines{QStringLiteral(" ")};
    constexpr qsizetype PerLine = 10;
    // Each line holds ten cells, so 23 cells take three lines.
    for (qsizetype start = 0; start < cells.size(); start += PerLine) {
        QString line = start == 0 ? name + QStringLiteral(" :") : QStringLiteral("   ");
        for (qsizetype i = start; i < std::min(cells.size(), start + PerLine); ++i)
            line += ValueField(cells[i]);
        lines.append(line);
    }
    return lines;
}

// The report of a difference test: its title lines, the heading, the rows of
// A and B, two blank lines and the result lines.
QStringList twoSetReport(const QStringList &title, const QString &heading, const QStringList &a,
                         const QStringList &b, const QStringList &resultLines)
{
    QStringList lines = title;
    lines.append(HeadingLines(heading));
    lines.append(setLines(QStringLiteral("A"), a));
    lines.append(setLines(QStringLiteral("B"), b));
    lines.append(QStringLiteral(" "));
    lines.append(QStringLiteral(" "));
    lines.append(resultLines);
    return lines;
}

} // namespace

QStringList IndividualTestReport(const QString &heading, const QStringList &cellsA, const QStringList &cellsB,
                                 const QStringList &resultLines)
{
    const QStringList title{QStringLiteral("Forskelstest: (Enkeltdata) "), QStringLiteral(" ")};
    // Every cell of A and B is listed, whatever counts were typed.
    return twoSetReport(title, heading, cellsA, cellsB, resultLines);
}

QStringList GroupedTestReport(const QString &heading, bool ascending, const QStringList &rowA,
                              const QStringList &rowB, const QStringList &resultLines)
{
    const QStringList title{QStringLiteral("Forskelstest: (Gruppedata, ")
                          + (ascending ? QStringLiteral("stigende rangorden") : QStringLiteral("faldende rangorden"))
                          + QStringLiteral(")"),
                      QStringLiteral("              Antal forskellige talværdier: ")
                          + QString::number(std::min(rowA.size(), rowB.size())),
                      QStringLiteral(" ")};
    return twoSetReport(title, heading, rowA, rowB, resultLines);
}

} // namespace Tst_erkl
