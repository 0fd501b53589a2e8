#pragma once

// Inside the chart library: where the parts of one drawing of a chart go.

#include "chart/scale.h"

#include <QFont>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <vector>

namespace chart {

// One axis as drawn: its range, its pixel map and its labels.
struct AxisScale
{
    Range range;
    ScaleMap map;
    double step = 1;
    std::vector<double> labels;
    QStringList texts;
    double widestLabel = 0;
    std::vector<QRectF> labelRects; // where each text of `texts` stands
    QRectF titleRect;               // empty without a title; a vertical title reads upwards in it
};

struct Frame
{
    QRect outer;
    QRect titleRect; // empty without a title
    QRect front;     // the plot area; in 3D the front face of the plot box
    int depth = 0;   // 3D offset in pixels: the back wall lies depth right, depth up
    QFont font;      // labels and axis titles
    double labelHeight = 0;
    AxisScale x;
    AxisScale y;

    QRect back() const { return front.translated(depth, -depth); }
};

} // namespace chart
