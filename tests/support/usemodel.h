// The table of a BIN-Model tool for n balls drawn at share p, built as the
// binomial window builds it: entries past n read 1.
#pragma once

#include "erkl.h"

inline void UseModel(int n, double p)
{
    Erkl::SampleSizeReal = n;
    Erkl::Proportion = p;
    Erkl::BinCdf.fill(1, Erkl::BinCdfTable::Last, 1.0);
    Erkl::BuildBinCdf(n, p);
}
