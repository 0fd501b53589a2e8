// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/line_series.h"

namespace chart {

// Edits go to the point store first and emit changed() last, so a slot connected directly already
// reads the new state.
LineSeries::LineSeries(QObject *parent) : QObject(parent) {}

double LineSeries::x(int index) const
{
    // The store checks no bounds: index must lie in 0 to count() - 1.
    return points_.at(static_cast<std::size_t>(index)).x;
}

double LineSeries::y(int index) const
{
    return points_.at(static_cast<std::size_t>(index)).y;
}

QColor LineSeries::color(int index) const
{
    return QColor::fromRgba(colorOf(points_.at(static_cast<std::size_t>(index))));
}

QRgb LineSeries::colorOf(const Point &p) const
{
    // Resolved at each read, so setSeriesColor() also recolours stored points that have alpha 0.
    return qAlpha(p.rgb) != 0 ? p.rgb : seriesColor_.rgba();
}

void LineSeries::setSeriesColor(const QColor &color)
{
    if (color == seriesColor_)
        return;
    seriesColor_ = color;
    emit changed();
}

void LineSeries::clear()
{
    if (points_.empty())
        return;
    points_.clear();
    lastAdded_.reset();
    emit changed();
}

int LineSeries::addXY(double x, double y, const QString &label, const QColor &color)
{
    Q_UNUSED(label);
    const QRgb rgb = color.isValid() ? color.rgba() : 0;
    const Point point{x, y, qAlpha(rgb) != 0 ? rgb : 0};
    const auto index = points_.insert(point);
    // Follows call order, not x order: after x = 5, adding x = 2 returns index 0 and lastAdded_
    // holds x = 2.
    lastAdded_ = point;
    emit changed();
    return static_cast<int>(index);
}

void LineSeries::setPoints(const std::vector<Point> &points)
{
    points_.assign(points);
    // back() needs a non-empty vector.
    if (points.empty())
        lastAdded_.reset();
    else
        lastAdded_ = points.back();
    emit changed();
}

} // namespace chart
