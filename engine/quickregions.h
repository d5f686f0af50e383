// Reading regions off a binomial distribution without building its table.
//
// The confidence scan, the sample-size search and the test design judge many
// tables on a few "first entry above a limit" questions alone. QuickRegions
// answers them from the terms that matter: it sums from the first term of at
// least e^-14 (found from the exact log probability) up to where the sum
// passes 0.99995, in double with each term from the one before. The log steps
// of the full build (BuildBinCdf) round to double at every term, which moves
// its log terms by at most about n * 0.7 n * 2^-53 (< 1e-6 for n <= 100000),
// and its first term kept may differ by one, of at most e^-14 (about
// 8.3e-7); so each entry is within 2e-6 of the full build's, and much closer
// where the exact log terms show both builds start at the same term. Both
// tables are made of rising sums, zeros below and ones above (mirrored for
// p > 0.5), so the first entry above a limit is the same in both whenever the
// entries on either side of it lie further from the limit than that bound
// with room to spare; otherwise, and for limits near 0 or 1 where the two
// tables' cut-offs differ, QuickRegions says it cannot tell and the caller
// builds the full table.
#pragma once

#include <vector>

namespace Erkl {

// A region a..b of counts.
struct Region {
    int a = 0;
    int b = 0;
};

class QuickRegions {
public:
    // Sums the terms of size n at the share; false where only a full build
    // can tell anything.
    bool sumTerms(int n, double share);

    // The first count j in from..n - 1 whose entry of the summed table lies
    // above limit, n when none; false where only a full build can tell.
    bool firstAbove(int from, long double limit, int &found) const;

    // The middle region of size n at the level, as MiddleRegion finds it in
    // the full table; false where only a full build can tell.
    bool regionAt(int n, double share, double level, Region &region);

private:
    double at(int j) const;

    int n_ = 0;
    bool mirrored_ = false;
    double margin_ = 0; // how far an answer's neighbours must lie from a limit
    int first_ = 0;     // the first term summed
    int lo_ = 0;    // entries lo_..hi_ hold sums; below 0, above 1
    int hi_ = 0;
    std::vector<double> sums_;
};

} // namespace Erkl
