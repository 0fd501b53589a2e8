// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/scale.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <initializer_list>
#include <string>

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
    // With both ends at 50, d is 5: the axis runs from 45 to 55, or from 50 to 55 when only the
    // minimum is fixed. Two fixed ends widen both ways, like two free ones.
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
    // Written as a negation so that NaN is caught too: log10() below needs a finite value above 0.
    // A zero span also ends here.
    if (!(wanted > 0) || !std::isfinite(wanted))
        return minimumIncrement > 0 ? minimumIncrement : 1;

    // Splits the wanted step into a power of ten and a fraction from 1 to 10. A span of 100 on 500
    // pixels at 60 per label wants 12, so power 10 and fraction 1.2, which gives the step 20. A
    // fraction above 5 keeps the preset 10 * power.
    const double power = std::pow(10.0, std::floor(std::log10(wanted)));
    const double fraction = wanted / power;
    double step = 10 * power;
    for (const double nice : {1.0, 2.0, 5.0}) {
        // The slack keeps a fraction that rounding put just above 2 from jumping to 5.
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
    // Counts in whole multiples of the step, so no rounding error adds up from label to label. The
    // tolerance keeps labels at the ends: 0.3 / 0.1 comes out just below 3, and a plain floor()
    // would lose the label at 0.3.
    const double first = std::ceil(r.min / step - tolerance);
    const double last = std::floor(r.max / step + tolerance);
    // A range of 10000 steps or more gets no labels rather than a huge list; the negated test
    // refuses NaN as well.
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
    // Multiplies the step by ten until it is whole within rounding: 0.25, 2.5, 25 gives two
    // decimals. It stops at 15 decimals for a step that never gets there.
    for (double scaled = std::abs(step); decimals < 15; ++decimals, scaled *= 10) {
        if (std::abs(scaled - std::round(scaled)) <= 1e-9 * std::max(scaled, 1.0))
            break;
    }
    // Room for the longest fixed text: a double has up to 309 digits before the point, plus sign,
    // point and 15 decimals.
    std::array<char, 400> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer.data(), result.ptr);
    // Only a text without any digit but 0 loses its sign: -0.04 at step 0.1 reads "0.0", while
    // "-0.5" stays.
    if (!text.empty() && text.front() == '-' &&
        text.find_first_not_of("-0.") == std::string::npos) {
        text.erase(0, 1);
    }
    return text;
}

Range drawnLogRange(Range r)
{
    if (r.min > r.max)
        std::swap(r.min, r.max);
    if (!(r.max > 0))
        return {1, 10};
    // Ends of -5 and 200 become 0.2 and 200.
    if (!(r.min > 0))
        r.min = r.max / 1000;
    if (r.min == r.max)
        return {r.min / std::sqrt(10.0), r.max * std::sqrt(10.0)};
    return r;
}

namespace {

// The multiples m * 10^k (m from `mantissas`, k a multiple of `every`) in r.
std::vector<double> decadeMultiples(Range r, std::initializer_list<int> mantissas, int every = 1)
{
    std::vector<double> values;
    if (!(r.min > 0) || !(r.max >= r.min))
        return values;
    const double tolerance = 1e-9;
    // Starts at the decade that holds r.min, since its larger multiples may still lie in r. For 30
    // to 2000 with 1, 2 and 5, k runs from 1 to 3 and leaves 50, 100, 200, 500, 1000 and 2000.
    const int first = static_cast<int>(std::floor(std::log10(r.min) + tolerance));
    const int last = static_cast<int>(std::floor(std::log10(r.max) + tolerance));
    for (int k = first; k <= last; ++k) {
        // Tests k itself, not its distance from `first`, so the labels stay on the same powers
        // when the range moves.
        if (k % every != 0)
            continue;
        // Read from "1e-2", the power is the double nearest to 0.01.
        const std::string text = "1e" + std::to_string(k);
        double power = 1;
        std::from_chars(text.data(), text.data() + text.size(), power);
        for (const int m : mantissas) {
            const double v = m * power;
            if (v >= r.min * (1 - tolerance) && v <= r.max * (1 + tolerance))
                values.push_back(v);
        }
    }
    return values;
}

} // namespace

LogLabels logLabelValues(Range r, double pixels, double pixelsPerLabel)
{
    if (!(r.min > 0) || !(r.max > r.min))
        return {};
    const double decades = std::log10(r.max / r.min);
    // 300 pixels over 1 to 1000 give 100 per decade, so the gap from 1 to 2 is about 30 pixels:
    // enough for 25 per label, while 40 leaves only the powers of ten.
    const double perDecade = std::max(pixels, 1.0) / decades;
    std::vector<double> values;
    // Between 1 and 2 (and 5 and 10) lies the smallest gap: log10(2) decades.
    if (perDecade * std::log10(2.0) >= pixelsPerLabel)
        values = decadeMultiples(r, {1, 2, 5});
    else {
        int every = 1;
        for (const int e : {1, 2, 5, 10, 20, 50, 100}) {
            every = e;
            if (perDecade * every >= pixelsPerLabel)
                break;
        }
        values = decadeMultiples(r, {1}, every);
    }
    if (values.size() >= 2)
        return {values, 0};
    // Within a decade or so: the linear labels.
    const double step = labelStep(r.span(), pixels, pixelsPerLabel);
    return {labelValues(r, step), step};
}

std::vector<double> logDecades(Range r)
{
    return decadeMultiples(r, {1});
}

std::vector<double> logMinorTicks(Range r)
{
    return decadeMultiples(r, {2, 3, 4, 5, 6, 7, 8, 9});
}

ScaleMap::ScaleMap(Range values, double p1, double p2, bool logarithmic)
    : values_(values), p1_(p1), p2_(p2), logarithmic_(logarithmic)
{
    if (logarithmic) {
        const double decades =
            values.min > 0 && values.max > 0 ? std::log10(values.max) - std::log10(values.min) : 0;
        // A factor of 0 marks a map that can't be scaled; toPixel() and toValue() test for it
        // before they use it.
        factor_ = decades != 0 ? (p2 - p1) / decades : 0;
        return;
    }
    factor_ = values.span() != 0 ? (p2 - p1) / values.span() : 0;
}

// A map of zero span, or a logarithmic one.
double ScaleMap::toPixelOther(double value) const
{
    // Tested first, so a logarithmic map without a factor puts values at or below 0 in the middle
    // too.
    if (factor_ == 0)
        return (p1_ + p2_) / 2;
    // Steps away from p2 whichever way the axis runs: with p1 = 0 and p2 = 500 the value lands at
    // -5e8.
    if (!(value > 0))
        return p1_ - 1e6 * (p2_ - p1_);
    return p1_ + (std::log10(value) - std::log10(values_.min)) * factor_;
}

double ScaleMap::toValue(double pixel) const
{
    // Every value shares one pixel here, so the minimum stands for them all, and the divisions
    // below never see a zero factor.
    if (factor_ == 0)
        return values_.min;
    if (logarithmic_)
        return values_.min * std::pow(10.0, (pixel - p1_) / factor_);
    return values_.min + (pixel - p1_) / factor_;
}

} // namespace chart
