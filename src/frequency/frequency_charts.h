// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The frequency characteristics on the lab's charts: which curves each chart
// set holds and in which colours (the chart pages' colours where the quantity
// is the same), their look and axes, the marks drawn over them (f0, the test
// frequency, the half-power band, the voltage peaks, the legend, the cursor)
// and the same figures in words for the window and for screen readers.

#include "core/frequency.h"

#include <QColor>
#include <QRect>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

namespace chart {
class Chart;
class ScaleMap;
} // namespace chart

namespace frequency {

enum class ChartSet
{
    Current,     // I
    Voltages,    // Uк and Uс
    PowerFactor, // cos phi
    PhaseAngle,  // phi, degrees
    Reactances   // Xк, Xс and Z
};
inline constexpr int chartSetCount = 5;

struct CurveLook
{
    const char *name;   // "Uк", as the legend and the readout write it
    const char *header; // the data table's column: "Uк, В"
    const char *unit;   // "В"; empty for cos phi
    QColor colour;
    std::vector<double> core::FrequencyCurves::*values;
    double core::FrequencyPoint::*value;
};

struct ChartLook
{
    const char *title;
    const char *valueTitle;
    std::vector<CurveLook> curves;
};
const ChartLook &look(ChartSet set);

// The lab's chart look, the frequency axis and the value axis of a set, and
// one series per curve.
void setUpChart(chart::Chart &chart, ChartSet set);
// Puts the curves into the chart's series and spans the frequency axis over
// the sweep, linear or logarithmic.
void fill(chart::Chart &chart, ChartSet set, const core::FrequencyCurves &curves,
          const core::FrequencySweep &sweep);

// What the marks show.
struct Marks
{
    core::Resonance resonance;
    double testFrequency = 0;
    double peakCurrent = 0;       // I(f0) = U / Rк
    bool band = true;             // no current (U = 0): no band
    std::optional<double> cursor; // on the screen only
};
// Returns the boxes its labels and its legend take.
std::vector<QRectF> paintMarks(QPainter &painter, const QRect &plot, const chart::ScaleMap &x,
                               const chart::ScaleMap &y, ChartSet set, const Marks &marks,
                               bool onScreen);

// "50,791 Гц": five significant digits, the locale's separator.
QString frequencyText(double hertz);
// f0, Q, the band and the voltage peaks in words, one sentence a line.
QString summary(const Marks &marks);
// A chart for a screen reader: its curves, its axis and the marks.
QString description(ChartSet set, const Marks &marks, const core::FrequencySweep &sweep);
// "f=50,12 Гц: I=4,9061 А" for the curves of a set at one point.
QString readout(ChartSet set, const core::FrequencyPoint &point);

} // namespace frequency
