// The binomial distribution computed independently of the engine: every term
// from log-gamma in long double, summed directly, for checking the engine's
// tables and limits.
#pragma once

#include <cmath>
#include <vector>

namespace Exact {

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
inline long double pmf(const LogFactorials &lf, int k, long double p)
{
    const int n = lf.n();
    return std::exp(lf(n) - lf(k) - lf(n - k) + k * std::log(p) + (n - k) * std::log1p(-p));
}

// P(X <= k) for k = 0..n.
inline std::vector<long double> cdf(const LogFactorials &lf, long double p)
{
    const int n = lf.n();
    std::vector<long double> F(static_cast<std::size_t>(n) + 1);
    long double sum = 0;
    for (int k = 0; k <= n; ++k) {
        sum += pmf(lf, k, p);
        F[static_cast<std::size_t>(k)] = sum;
    }
    return F;
}

// P(X >= x), summing whichever tail stays away from the mode until its terms
// no longer count.
inline long double upperTail(const LogFactorials &lf, int x, long double p)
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
            const long double term = pmf(lf, k, p);
            sum += term;
            if (term < 1e-24L * sum)
                break;
        }
        return sum;
    }
    for (int k = x - 1; k >= 0; --k) {
        const long double term = pmf(lf, k, p);
        sum += term;
        if (term < 1e-24L * sum)
            break;
    }
    return 1 - sum;
}

// The share p at which P(X >= x) = target (x >= 1): the lower Clopper-Pearson
// limit for tail probability target, by bisection.
inline long double lowerLimit(const LogFactorials &lf, int x, long double target)
{
    long double lo = 0;
    long double hi = 1;
    for (int i = 0; i < 70; ++i) {
        const long double mid = (lo + hi) / 2;
        if (upperTail(lf, x, mid) < target)
            lo = mid;
        else
            hi = mid;
    }
    return (lo + hi) / 2;
}

// The share p at which P(X <= x) = target (x <= n - 1): the upper
// Clopper-Pearson limit.
inline long double upperLimit(const LogFactorials &lf, int x, long double target)
{
    return lowerLimit(lf, x + 1, 1 - target);
}

} // namespace Exact
