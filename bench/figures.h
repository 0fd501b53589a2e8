// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// What a benchmark reports of a number of timed runs (in ms, or whatever
// unit the runs were timed in): the median, the fastest and the slowest.

#include <algorithm>
#include <vector>

namespace bench {

struct Figures
{
    double median;
    double fastest;
    double slowest;
};

inline Figures figures(std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

} // namespace bench
