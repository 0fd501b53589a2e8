// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Curves kept for comparison: a copy of a chart's curves at one moment, with
// a legend text. The chart draws them behind its live curves, dashed, in a
// lighter tone of their colours, one dash pattern per kept set, and lists
// them in a legend inside the plot. They take no part in the axes' ranges.

#include "chart/point_store.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <QVector>

#include <vector>

namespace chart {

struct KeptCurve
{
    PointStore points;
    QRgb seriesColor = 0; // for points without a colour of their own
};

struct KeptCurves
{
    QString label;                 // the legend entry
    QStringList details;           // what the chart's owner files with them, in its own order
    std::vector<KeptCurve> curves; // one per series of the chart, in series order
};

// The dash pattern of the kept set at `index` (0 to 4), in pen widths.
QVector<qreal> keptDashPattern(int index);
// The lighter tone a kept curve is drawn in.
QColor keptTone(const QColor &color);

} // namespace chart
