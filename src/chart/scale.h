// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The scale math of the chart's axes, apart from any painting: which range an
// axis shows, at which step its labels stand and how they read, and where a
// value lands in pixels. Qt-free.

#include <optional>
#include <string>
#include <vector>

namespace chart {

struct Range
{
    double min = 0;
    double max = 0;

    double span() const { return max - min; }
    bool operator==(const Range &) const = default;
};

// An axis as stored: its two values and whether each end follows the data.
struct AxisEnds
{
    double minimum = 0;
    double maximum = 0;
    bool automaticMinimum = false;
    bool automaticMaximum = false;

    bool operator==(const AxisEnds &) const = default;
};

// The range of an axis by its rules: an end that follows the data becomes the
// smallest (minimum end) or largest (maximum end) coordinate of the points on
// that axis, or 0 when there is no point (`data` empty); a fixed end keeps its
// stored value.
Range axisRange(const AxisEnds &ends, const std::optional<Range> &data);

// The range an axis is drawn over: ends given in the wrong order are swapped,
// and an axis whose two ends coincide at v is widened by d = max(1, |v| / 10)
// so that the labels around v still read sensibly. It never widens past a
// fixed end: with the minimum fixed it spans v .. v + d (an empty chart shows
// 0 to 1, no negative values), with the maximum fixed v - d .. v; otherwise
// v - d .. v + d, which puts every value at the middle of the axis.
Range drawnRange(Range r, bool minimumFixed = false, bool maximumFixed = false);

// The label step: the smallest 1, 2 or 5 times a power of ten that leaves at
// least `pixelsPerLabel` pixels to each label along an axis `pixels` long, but
// never finer than `minimumIncrement` (which wins as it is when it is larger).
double labelStep(double span, double pixels, double pixelsPerLabel, double minimumIncrement = 0);

// The multiples of `step` that lie in r (ends included, within rounding).
std::vector<double> labelValues(Range r, double step);

// A label's text: as many decimals as the step needs, '.' as the decimal
// separator (the chart puts the locale's in its place), never "-0".
std::string formatLabel(double value, double step);

// A logarithmic axis. Its range lies above 0: an end at or below 0 gives
// way to three decades below the other end, and a range of one value is
// widened to the half decades around it.
Range drawnLogRange(Range r);

// Where a logarithmic axis has its labels: at 1, 2 and 5 times each power of
// ten while they leave `pixelsPerLabel` pixels between them along `pixels`,
// else at the powers of ten, else at every second, fifth, tenth... power.
// A range too narrow for two such labels gets the linear labels of
// labelStep() instead.
struct LogLabels
{
    std::vector<double> values;
    double linearStep = 0; // 0, or the step of linear labels
};
LogLabels logLabelValues(Range r, double pixels, double pixelsPerLabel);
// The powers of ten in r, where a logarithmic axis has its long ticks.
std::vector<double> logDecades(Range r);
// 2 to 9 times each power of ten in r: the short ticks.
std::vector<double> logMinorTicks(Range r);

// Map from values to pixel coordinates along one axis: linear, or linear in
// log10 of the value on a logarithmic axis.
class ScaleMap
{
  public:
    ScaleMap() = default;
    // Maps values.min to p1 and values.max to p2 (p2 < p1 on a vertical axis).
    // A range of zero span maps every value to the middle of p1..p2. On a
    // logarithmic map both ends lie above 0, and a value at or below 0 lies
    // far beyond p1.
    ScaleMap(Range values, double p1, double p2, bool logarithmic = false);

    // getters:
    Range values() const { return values_; }
    double p1() const { return p1_; }
    double p2() const { return p2_; }
    bool logarithmic() const { return logarithmic_; }
    double toPixel(double value) const
    {
        // A linear map inline: a curve maps every vertex.
        if (logarithmic_ || factor_ == 0)
            return toPixelOther(value);
        return p1_ + (value - values_.min) * factor_;
    }
    double toValue(double pixel) const;

    bool operator==(const ScaleMap &) const = default;

  private:
    double toPixelOther(double value) const;

    Range values_{0, 1};
    double p1_ = 0;
    double p2_ = 1;
    double factor_ = 1; // pixels per value (per decade on a logarithmic map)
    bool logarithmic_ = false;
};

} // namespace chart
