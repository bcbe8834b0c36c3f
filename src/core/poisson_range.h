#pragma once
// How far a count of rare events may fall from its mean by chance alone: the exact (Garwood)
// 95 % range of the mean of a Poisson count, the range of means under which the count seen is
// no rarer than 2.5 % on either side.

#include <cstdint>

struct MeanRange {
    double Low = 0;
    double High = 0;
};

MeanRange PoissonMeanRange95(std::int64_t count);
