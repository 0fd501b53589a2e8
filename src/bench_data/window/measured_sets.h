// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The bench's readings on the program's charts: which quantity goes to which
// chart (against C: I on graph 1, Uк and Uс on graph 2, cos φ on graph 3, φ
// on graph 4; against f: the frequency window's chart of the same quantity),
// as markers in the quantity's colour, and on the current's charts the coil
// fitted to them with its statement in words: in the chart's legend, in its
// accessible description and in the report.

#include "bench_data/coil_fit.h"
#include "bench_data/readings.h"
#include "chart/measured_points.h"

#include <QColor>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace chart {
class Chart;
}

namespace bench {

// What a chart shows of the readings: its quantities, by series.
struct ChartQuantity
{
    Quantity quantity;
    int series = 0; // the series of the same quantity (its 3D slice)
    QColor color;
    const char *name; // "I", "Uк": the legend says "Виміряно: I"
};

struct ChartReadings
{
    std::vector<chart::MeasuredSet> sets;
    std::optional<CoilFit> fit; // on a chart of the current
    QStringList statement;      // the fit's words, line by line
};

// `circuit`: the circuit the readings are compared with (U and f, or U and
// C, and the coil test's coil); none when it is not computed yet.
ChartReadings chartReadings(const Readings &readings, Sweep sweep,
                            const std::vector<ChartQuantity> &quantities,
                            const std::optional<core::CircuitInputs> &circuit, bool showFitted);

// Puts the sets on the chart and says them in its accessible description.
void show(chart::Chart &chart, const ChartReadings &readings);

// The fit's statement in words, one sentence a line.
QStringList statement(const CoilFit &fit, Sweep sweep, const core::CircuitInputs &circuit);

} // namespace bench
