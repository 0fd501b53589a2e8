// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Points measured on a real bench, drawn over a chart's curves as markers
// (never joined by lines) in their quantity's colour with a dark edge that
// stands out against the curve of the same colour and every background;
// with them, optionally, a curve fitted to them, dashed, and words on the
// fit. They are listed in the chart's legend inside the plot and take part
// in the axes' ranges, so a reading beyond the theory is still seen.

#include "chart/point_store.h"

#include <QColor>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <vector>

namespace chart {

enum class MarkerShape
{
    Circle,
    Square
};

struct MeasuredSet
{
    QString label; // the legend entry: "Виміряно: I"
    QRgb color = 0xFFFF0000;
    MarkerShape shape = MarkerShape::Circle;
    // The series of the same quantity: in 3D the markers stand in its slice.
    int series = 0;
    std::vector<QPointF> points; // in axis units, in the readings' order
    PointStore fitted;           // the curve fitted to them; empty: none
    QString fittedLabel;         // its legend entry
    QStringList note;            // lines of words under the entries
};

// Marker size in pixels (the filled body; the edge lies around it).
inline constexpr int markerSize = 7;

} // namespace chart
