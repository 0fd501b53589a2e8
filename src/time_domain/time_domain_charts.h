// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The instantaneous values on the lab's charts: which curves each chart
// holds, in which colours (the chart pages' colours where the quantity is
// the same: i red, uк blue, uс green), their axes over two periods in ms, the
// marks drawn over them (the phase shift between the zero crossings, the
// amplitudes, the mean power, the parts of the period where the source takes
// energy back, the energy statement, the legend, the cursor) and the same in
// words for screen readers and the readout.

#include "core/time_domain.h"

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
class TextCache;
} // namespace chart

namespace time_domain {

enum class ChartSet
{
    Voltages, // u, uк, uс (left axis) and i (right axis)
    Power,    // p
    Energy    // W_L, W_C, W
};
inline constexpr int chartSetCount = 3;

// Points per curve over the two periods.
inline constexpr int pointsPerCurve = 2000;
// The periods the time axis spans.
inline constexpr double periodsShown = 2;

struct CurveLook
{
    const char *name;   // "uк", as the legend and the readout write it
    const char *header; // the data table's column: "uк, В"
    QColor colour;
    std::vector<double> core::TimeCurves::*values;
    double core::Instant::*value;
    bool right = false; // against the right axis (i)
};

struct ChartLook
{
    const char *title;
    const char *valueTitle;
    std::vector<CurveLook> curves;
};
const ChartLook &look(ChartSet set);

// Energies are shown in mJ below 1 J.
bool inMillijoules(const core::Waveforms &w);
// The unit factor of a set's values on its chart (1000 for mJ).
double valueFactor(ChartSet set, const core::Waveforms &w);

void setUpChart(chart::Chart &chart, ChartSet set);
// Puts the curves into the chart's series (t in ms) and spans the time axis
// over them; the energy chart's axis title names its unit.
void fill(chart::Chart &chart, ChartSet set, const core::Waveforms &w,
          const core::TimeCurves &curves);
// Empties the chart's series (nothing to show).
void clear(chart::Chart &chart);

struct Marks
{
    core::Waveforms waves;
    const core::TimeCurves *curves = nullptr;
    std::optional<double> cursor; // s
    // The chart's laid-out texts, for the marks' texts (none: drawn as is).
    chart::TextCache *texts = nullptr;
};
// Draws a set's marks; `right` is the right axis's map (voltages only).
// Returns the boxes its texts and its legend take.
std::vector<QRectF> paintMarks(QPainter &painter, const QRect &plot, const chart::ScaleMap &x,
                               const chart::ScaleMap &y, const chart::ScaleMap &right, ChartSet set,
                               const Marks &marks);
// The cursor, on the screen only: a line at its time and each curve's value
// there drawn as a dotted line to its axis.
void paintCursor(QPainter &painter, const QRect &plot, const chart::ScaleMap &x,
                 const chart::ScaleMap &y, const chart::ScaleMap &right, ChartSet set,
                 const Marks &marks);

// "11,1°", "0,617 мс"
QString degreesText(double degrees);
QString millisecondsText(double seconds);
// The phase shift in words: "φ = -11,1° = -0,617 мс (u відстає від i)".
QString phaseText(const core::Waveforms &w);
// The energy statement: constant at resonance, with Uсm/Um = Q, or its swing.
QString energyText(const core::Waveforms &w);
// The amplitudes, phi, P and the energy statement, one sentence a line.
QString summary(const core::Waveforms &w);
// A chart for a screen reader: its title, its curves and the summary
// (summary(w), made once for the window's three charts and its statement).
QString description(ChartSet set, const core::Waveforms &w, const QString &summary);
// "t=12,345 мс: u=…, uк=…, uс=…, i=…, p=…, W_L=…, W_C=…, W=…"
QString readout(const core::Waveforms &w, const core::Instant &v);

} // namespace time_domain
