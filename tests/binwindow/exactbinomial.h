// An independent exact binomial distribution for the binomial window's tests:
// P(X <= k) summed from the point probabilities in long double, with no
// truncation, and the middle region and confidence scan defined from it.
#pragma once

#include <cmath>
#include <vector>

namespace ExactBinomial {

// cdf[k] = P(X <= k), k = 0..n.
inline std::vector<long double> Cdf(int n, long double p)
{
    std::vector<long double> cdf(static_cast<std::size_t>(n) + 1);
    long double sum = 0;
    for (int k = 0; k <= n; ++k) {
        const long double logTerm = std::lgamma(static_cast<long double>(n) + 1) - std::lgamma(static_cast<long double>(k) + 1)
                                    - std::lgamma(static_cast<long double>(n - k) + 1) + k * std::log(p)
                                    + (n - k) * std::log1p(-p);
        sum += std::exp(logTerm);
        cdf[static_cast<std::size_t>(k)] = sum;
    }
    return cdf;
}

inline long double Point(const std::vector<long double> &cdf, int k)
{
    return k == 0 ? cdf[0] : cdf[static_cast<std::size_t>(k)] - cdf[static_cast<std::size_t>(k - 1)];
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
    Interval result;
    bool inside = false;
    for (int j = 1; j < 1000; ++j) {
        const long double p = j / 1000.0L;
        const Region r = Middle(Cdf(n, p), 1.0L - level);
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
