// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A line series: points (x, y, colour) kept in ascending x, drawn as one
// curve without point markers or marks. Changes only emit changed(); the chart
// that owns the series repaints when the GUI thread next handles paint
// requests, never inside the call.

#include "chart/point_store.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <optional>

namespace chart {

class LineSeries : public QObject
{
    Q_OBJECT

  public:
    explicit LineSeries(QObject *parent = nullptr);

    // getters:
    int count() const { return static_cast<int>(points_.size()); }
    QColor seriesColor() const { return seriesColor_; }
    // Point access in x order, O(log n) each.
    double x(int index) const;
    double y(int index) const;
    // The colour the point is drawn in (the series colour if it has none).
    QColor color(int index) const;
    const PointStore &points() const { return points_; }
    // The colour a stored point is drawn in.
    QRgb colorOf(const Point &p) const;
    // The point added last since the series was created or emptied, which
    // is what a screen reader reports of a growing curve.
    std::optional<Point> lastAdded() const { return lastAdded_; }

    // setters:
    // Colour of points added without a valid colour of their own.
    void setSeriesColor(const QColor &color);
    void clear();
    // Inserts the point after every point whose x is <= x, in O(log n), and
    // returns its index. The label is accepted and not kept: marks are never
    // shown. An invalid or fully transparent colour means the series colour.
    int addXY(double x, double y, const QString &label = {}, const QColor &color = {});
    // Replaces every point by `points`, given in ascending x (one change):
    // a whole curve at once, in O(n).
    void setPoints(const std::vector<Point> &points);

  signals:
    void changed();

  private:
    PointStore points_;
    std::optional<Point> lastAdded_;
    QColor seriesColor_{Qt::red};
};

} // namespace chart
