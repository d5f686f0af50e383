#include "tst_erkl.h"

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
    if (key == Backspace || key == Enter)
        return;
    if (rule.commaToPoint && key == u',') {
        key = u'.';
        return;
    }
    if ((rule.accepts && rule.accepts(key)) || rule.extra.contains(key))
        return;
    key = QChar();
}

const KeyRule &CountKeys()
{
    static const KeyRule rule{DigitKeys, QString(), false};
    return rule;
}

const QList<KeyRule> &ModelGridKeys()
{
    static const QList<KeyRule> rows{KeyRule{DecimalKeys, QString(), true},
                                     KeyRule{DecimalKeys, QStringLiteral("%"), true}};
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
        if (exponent.size() == signLength)
            return false;
    }
    if (i != text.size())
        return false;

    normal += whole.empty() ? std::string("0") : whole;
    normal += '.';
    normal += fraction.empty() ? std::string("0") : fraction;
    if (!exponent.empty())
        normal += 'e' + exponent;
    double read = 0.0;
    const char *end = normal.data() + normal.size();
    const auto result = std::from_chars(normal.data(), end, read);
    if (result.ec != std::errc() || result.ptr != end || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

bool ParseWholeNumber(QStringView text, int &value)
{
    bool ok = false;
    const int read = Erkl::readWholeNumber(text.mid(skipLeadingBlanks(text)).toString(), ok);
    if (ok)
        value = read;
    return ok;
}

CountCheck CheckCount(const CountRule &rule, QStringView text)
{
    CountCheck check;
    int read = 0;
    if (ParseWholeNumber(text, read)) {
        check.value = read;
        check.ok = read >= rule.min && read <= rule.max;
    }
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
    if (std::isnan(x) || x < 0.000001L || df < 1)
        return 0.0L;
    if (std::isinf(x))
        return 1.0L;
    if (df == 1)
        return CentralNormalChance(std::sqrt(x));
    if (df >= 100) {
        // Wilson-Hilferty: the cube root of X/df is nearly normal with mean
        // 1 - 2/(9 df) and variance 2/(9 df); a correction term follows.
        const long double h = 0.2222222222222222L / df;
        const long double s = std::sqrt(h);
        const long double z = (std::exp(std::log(x / df) / 3) - 1 + h) / s;
        const long double zc = z + h * (0.25L * z * (z * z - 3) - 2 * s * (z * z - 1));
        return 0.5L + 0.5L * SignOf(zc) * CentralNormalChance(std::fabs(zc));
    }
    if (x > 170)
        return 1.0L;
    // The series of the incomplete gamma function at half-integer or integer
    // shape: terms x^j / (k0 (k0 + 2) ... k).
    long double term = 1;
    long double sum = 1;
    for (int k = 2 + df % 2; k <= df - 2; k += 2) {
        term = term * x / k;
        sum = sum + term;
    }
    const long double e = std::exp(-x / 2);
    if (df % 2 == 0)
        return 1 - e * sum;
    return CentralNormalChance(std::sqrt(x)) - e * std::sqrt(x) * sum / std::sqrt(1.5707963267948966L);
}

// ---------------------------------------------------------------------------
// The model test.

bool ValidateDataRow(const QStringList &dataCells)
{
    double value = 0.0;
    return std::all_of(dataCells.begin(), dataCells.end(),
                       [&](const QString &cell) { return ParseNumber(cell, value); });
}

bool ValidateModelGrid(const QStringList &dataCells, const QStringList &modelCells)
{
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
    const qsizetype k = std::min<qsizetype>(groupCount(dataCells, modelCells), MaxGroups);
    for (qsizetype i = 0; i < k; ++i) {
        ModelRow &row = ModelRows[static_cast<std::size_t>(i + 1)];
        row = ModelRow{};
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
    if (mean < 5) {
        result.message = QStringLiteral(" Modeldata er mindre end 5. Slå nogle grupper sammen.");
        return result;
    }
    for (qsizetype i = 1; i <= k; ++i)
        ModelRows[static_cast<std::size_t>(i)].Model = mean;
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
    auto *first = ModelRows.begin() + 1;
    auto *last = ModelRows.begin() + 1 + k;

    // Counts are never negative.
    if (std::any_of(first, last, [](const ModelRow &row) { return row.Data < 0 || row.Model < 0; }))
        return {DataErrorMessage};

    QStringList messages;
    bool valid = true;
    double sumData = 0.0;
    double sumModel = 0.0;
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

    if (valid && minModel >= 5 && std::fabs(sumData - sumModel) <= k * 0.05) {
        long double chi = 0;
        for (auto *row = first; row != last; ++row) {
            const long double diff = static_cast<long double>(row->Data) - row->Model;
            chi += diff * diff / row->Model;
        }
        ChiSquare = chi;
        ChiSquareProb = ChiSquareCdf(DegreesOfFreedom, ChiSquare);
        BuildModelTestResult();
        return messages;
    }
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
    const long double p = (1 - ChiSquareProb) * 100;
    if (p > 10) {
        TestResultLines.append(QStringLiteral("Ingen signifikant afvigelse mellem model og data: p>10%"));
        return;
    }
    TestResultLines.append(QStringLiteral(" "));
    TestResultLines.append(QStringLiteral("Signifikant stor afvigelse mellem model og data: p= ")
                           + Erkl::formatFixed(static_cast<double>(p), 4, 2) + QStringLiteral("%"));
}

// ---------------------------------------------------------------------------
// Reports.

QStringList HeadingLines(const QString &heading)
{
    if (heading > QStringLiteral(" "))
        return {heading, QStringLiteral(" ")};
    return {};
}

QString ValueField(const QString &cell)
{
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

} // namespace Tst_erkl
