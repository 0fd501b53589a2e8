// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Drawing that stays inside the painter's clip on a device that keeps no
// clip: Qt's SVG generator writes none, so a file would show curves, ribbons
// and marks beyond the plot that the screen and every other device cut off.
// On that device the parts outside the clip are cut off by hand; on every
// other device everything is drawn as given, so their pixels stay the same.
//
// The clips the chart sets (the plot's rectangle, the 3D plot box, the marks'
// rectangle) are convex polygons. Lines are cut to them with Liang and
// Barsky's method for a convex polygon (Cyrus and Beck), filled shapes with
// Sutherland and Hodgman's, texts that cross the edge as their outlines.
// A clip of any other shape is taken as its bounding rectangle.
//
// Made where the clip is set, used for that clip only.

#include <QPointF>
#include <QRectF>

#include <vector>

class QBrush;
class QColor;
class QPainter;
class QString;

namespace chart {

class TextCache;

class HandClip
{
  public:
    explicit HandClip(const QPainter &painter);

    // Whether drawing is cut here by hand.
    bool cutting() const { return !edges_.empty(); }

    void drawLine(QPainter &painter, QPointF a, QPointF b) const;
    void drawPolyline(QPainter &painter, const QPointF *points, int count) const;
    // Filled with the painter's brush and outlined with its pen.
    void drawPolygon(QPainter &painter, const QPointF *points, int count) const;
    void drawRect(QPainter &painter, const QRectF &rect) const;
    void fillRect(QPainter &painter, const QRectF &rect, const QBrush &brush) const;
    void fillRect(QPainter &painter, const QRectF &rect, const QColor &color) const;
    // One line of text in `rect`, aligned by `flags`, as QPainter::drawText;
    // where nothing is cut, from `texts` when given.
    void drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                  TextCache *texts = nullptr) const;

    // Cuts the segment a-b to the clip; false when none of it is inside.
    bool cut(QPointF &a, QPointF &b) const;
    // The part of the polygon inside the clip (empty when none).
    std::vector<QPointF> cut(const QPointF *points, int count) const;

  private:
    struct Edge
    {
        QPointF at;
        QPointF outward; // normal pointing out of the clip
    };
    bool inside(const QPointF &p) const;

    std::vector<Edge> edges_; // empty: nothing is cut
    std::vector<QPointF> corners_;
};

} // namespace chart
