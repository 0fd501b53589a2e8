// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/scale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace chart {

Range axisRange(const AxisEnds &ends, const std::optional<Range> &data)
{
    const Range found = data.value_or(Range{});
    return {ends.automaticMinimum ? found.min : ends.minimum,
            ends.automaticMaximum ? found.max : ends.maximum};
}

Range drawnRange(Range r, bool minimumFixed, bool maximumFixed)
{
    if (r.min > r.max)
        std::swap(r.min, r.max);
    if (r.min == r.max) {
        const double d = std::max(1.0, std::abs(r.min) / 10);
        if (minimumFixed != maximumFixed)
            return minimumFixed ? Range{r.min, r.max + d} : Range{r.min - d, r.max};
        return {r.min - d, r.max + d};
    }
    return r;
}

double labelStep(double span, double pixels, double pixelsPerLabel, double minimumIncrement)
{
    span = std::abs(span);
    // Never more than a thousand labels, whatever the sizes say.
    double wanted = std::max(span / 1000, span * pixelsPerLabel / std::max(pixels, 1.0));
    if (!(wanted > 0) || !std::isfinite(wanted))
        return minimumIncrement > 0 ? minimumIncrement : 1;

    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    const double fraction = wanted / power;
    double step = 10 * power;
    for (const double nice : {1.0, 2.0, 5.0}) {
        if (fraction <= nice * (1 + 1e-9)) {
            step = nice * power;
            break;
        }
    }
    return std::max(step, minimumIncrement);
}

std::vector<double> labelValues(Range r, double step)
{
    std::vector<double> values;
    if (!(step > 0) || r.min > r.max)
        return values;
    const double tolerance = 1e-9;
    const double first = std::ceil(r.min / step - tolerance);
    const double last = std::floor(r.max / step + tolerance);
    if (!(last - first < 10000))
        return values;
    for (double k = first; k <= last; ++k) {
        const double v = k * step;
        values.push_back(std::abs(v) < step * tolerance ? 0.0 : v);
    }
    return values;
}

std::string formatLabel(double value, double step)
{
    int decimals = 0;
    for (double scaled = std::abs(step); decimals < 15; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(scaled, 1.0))
            break;
    }
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

ScaleMap::ScaleMap(Range values, double p1, double p2) : values_(values), p1_(p1), p2_(p2)
{
    factor_ = values.span() != 0 ? (p2 - p1) / values.span() : 0;
}

double ScaleMap::toPixel(double value) const
{
    if (factor_ == 0)
        return (p1_ + p2_) / 2;
    return p1_ + (value - values_.min) * factor_;
}

double ScaleMap::toValue(double pixel) const
{
    if (factor_ == 0)
        return values_.min;
    return values_.min + (pixel - p1_) / factor_;
}

} // namespace chart
