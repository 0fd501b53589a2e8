// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Inside the chart library: draws one series as a line (2D) or a ribbon (3D)
// through the axes' maps. Only the visible x range is read, one summary per
// pixel column: each column becomes at most four vertices (its first point,
// lowest and highest y, last point), so the cost of a curve follows the width
// of the plot, not the number of points.

#include "chart/point_store.h"
#include "chart/scale.h"

#include <QPen>
#include <QPointF>
#include <QRgb>

#include <vector>

class QPainter;

namespace chart {

class LineSeries;

struct CurveScratch
{
    Columns columns;
    std::vector<QPointF> vertices;
    std::vector<QRgb> colors; // colors[i]: colour of the segment ending at vertex i
    // A ribbon's run of segments: its front and back edges and its outline.
    std::vector<QPointF> frontEdge;
    std::vector<QPointF> backEdge;
    std::vector<QPointF> face;
};

// Builds the decimated vertices of the series in pixels (into scratch).
void traceCurve(const LineSeries &series, const ScaleMap &x, const ScaleMap &y, int columnCount,
                CurveScratch &scratch);
// The same for points held apart from a series (kept curves); a point without
// a colour of its own is drawn in seriesColor.
void traceCurve(const PointStore &store, QRgb seriesColor, const ScaleMap &x, const ScaleMap &y,
                int columnCount, CurveScratch &scratch);

// Each segment a line in the colour of the point it ends at, drawn with `pen`
// (its colour replaced by the segment's), inside the painter's clip also on
// a device that keeps no clip (SVG).
// Whether the painter draws one to one on the pixels of a raster device (not
// a vector file or a printer): no scaling (a dense screen), at most a shift by
// whole pixels, plain opaque painting. Only then are a chart's shortcuts (a
// fill for a straight line, a copy of an image drawn before) the same pixels.
bool onWholePixels(const QPainter &painter);

void drawLine(QPainter &painter, const CurveScratch &scratch, QPen pen = QPen());

// A ribbon from depth z0 to z1 (pixels to the right and up), in the colours of
// its points; the faces seen from below are shaded darker. Inside the
// painter's clip also on a device that keeps no clip (SVG).
void drawRibbon(QPainter &painter, CurveScratch &scratch, double z0, double z1);

} // namespace chart
