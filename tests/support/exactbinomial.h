// The binomial distribution computed independently of the engine, for
// checking its tables, regions and limits: every term from log-gamma in long
// double, summed directly with no truncation; the middle region, the
// confidence scan and the Clopper-Pearson limits defined from it.
#pragma once

#include <cmath>
#include <vector>

namespace ExactBinomial {

// ln k! for k = 0..n.
class LogFactorials {
public:
    explicit LogFactorials(int n)
        : values_(static_cast<std::size_t>(n) + 1)
    {
        for (int k = 0; k <= n; ++k)
            values_[static_cast<std::size_t>(k)] = std::lgamma(static_cast<long double>(k) + 1);
    }
    int n() const { return static_cast<int>(values_.size()) - 1; }
    long double operator()(int k) const { return values_[static_cast<std::size_t>(k)]; }

private:
    std::vector<long double> values_;
};

// P(X = k) for X binomial(n, p), 0 < p < 1.
inline long double Pmf(const LogFactorials &lf, int k, long double p)
{
    const int n = lf.n();
    return std::exp(lf(n) - lf(k) - lf(n - k) + k * std::log(p) + (n - k) * std::log1p(-p));
}

// cdf[k] = P(X <= k), k = 0..n.
inline std::vector<long double> Cdf(const LogFactorials &lf, long double p)
{
    const int n = lf.n();
    std::vector<long double> cdf(static_cast<std::size_t>(n) + 1);
    long double sum = 0;
    for (int k = 0; k <= n; ++k) {
        sum += Pmf(lf, k, p);
        cdf[static_cast<std::size_t>(k)] = sum;
    }
    return cdf;
}

inline std::vector<long double> Cdf(int n, long double p)
{
    return Cdf(LogFactorials(n), p);
}

// P(X = k) from a table of Cdf.
inline long double Point(const std::vector<long double> &cdf, int k)
{
    return k == 0 ? cdf[0] : cdf[static_cast<std::size_t>(k)] - cdf[static_cast<std::size_t>(k - 1)];
}

// P(X >= x), summing whichever tail stays away from the mode until its terms
// no longer count.
inline long double UpperTail(const LogFactorials &lf, int x, long double p)
{
    const int n = lf.n();
    if (x <= 0)
        return 1;
    if (x > n)
        return 0;
    const long double mode = std::floor((n + 1) * p);
    long double sum = 0;
    if (x > mode) {
        for (int k = x; k <= n; ++k) {
            const long double term = Pmf(lf, k, p);
            sum += term;
            if (term < 1e-24L * sum)
                break;
        }
        return sum;
    }
    for (int k = x - 1; k >= 0; --k) {
        const long double term = Pmf(lf, k, p);
        sum += term;
        if (term < 1e-24L * sum)
            break;
    }
    return 1 - sum;
}

// The share p at which P(X >= x) = target (x >= 1): the lower Clopper-Pearson
// limit for tail probability target, by bisection.
inline long double LowerLimit(const LogFactorials &lf, int x, long double target)
{
    long double lo = 0;
    long double hi = 1;
    for (int i = 0; i < 70; ++i) {
        const long double mid = (lo + hi) / 2;
        if (UpperTail(lf, x, mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

// The share p at which P(X <= x) = target (x <= n - 1): the upper
// Clopper-Pearson limit.
inline long double UpperLimit(const LogFactorials &lf, int x, long double target)
{
    return LowerLimit(lf, x + 1, 1 - target);
}

struct Region {
    int a = 0;
    int b = 0;
};

// The smallest central region a..b (at least two counts unless a = n) whose
// lower tail P(X < a) and upper tail P(X > b) stay within alpha / 2 each.
inline Region Middle(const std::vector<long double> &cdf, long double alpha)
{
    const int n = static_cast<int>(cdf.size()) - 1;
    const long double h = alpha / 2;
    Region r;
    while (r.a < n && !(cdf[static_cast<std::size_t>(r.a)] > h))
        ++r.a;
    if (r.a >= n) {
        r.b = r.a;
        return r;
    }
    r.b = r.a + 1;
    while (r.b < n && !(cdf[static_cast<std::size_t>(r.b)] > 1 - h))
        ++r.b;
    return r;
}

// The first run of grid shares j / 1000 whose middle region at level holds x.
struct Interval {
    double low = 0;
    double high = 0;
};

inline Interval Confidence(int n, int x, double level)
{
    const LogFactorials lf(n);
    Interval result;
    bool inside = false;
    for (int j = 1; j < 1000; ++j) {
        const long double p = j / 1000.0L;
        const Region r = Middle(Cdf(lf, p), 1.0L - level);
        const bool holds = r.a <= x && x <= r.b;
        if (holds && !inside) {
            inside = true;
            result.low = static_cast<double>(p);
        }
        if (holds)
            result.high = static_cast<double>(p);
        if (!holds && inside)
            break;
    }
    return result;
}

} // namespace ExactBinomial
