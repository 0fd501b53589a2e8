// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/hand_clip.h"

#include "chart/text_cache.h"

#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Works out the clip once, in the constructor, as a ring of convex corners and, for each of its
// edges, a point and an outward normal. Every later test is the sign of a dot product with those
// normals. The draw methods first ask cutting(): with no edges they hand the shape straight to the
// painter, otherwise they pass it through one of the two cut() overloads and draw what is left.
// Rectangles go through the polygon code, and polygon outlines through the polyline code.
double dot(const QPointF &a, const QPointF &b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The sign tells which way b turns from a, and zero means that they are parallel.
double cross(const QPointF &a, const QPointF &b)
{
    return a.x() * b.y() - a.y() * b.x();
}

// The corners of a convex polygon without repeats, or none if it is not convex.
std::vector<QPointF> convexCorners(const QPolygonF &polygon)
{
    std::vector<QPointF> corners;
    for (const QPointF &p : polygon) {
        if (corners.empty() || corners.back() != p)
            corners.push_back(p);
    }
    // A closed polygon repeats its first point at the end, which would give an edge of no length.
    while (corners.size() > 1 && corners.front() == corners.back())
        corners.pop_back();
    // Corners on a straight edge add nothing.
    for (std::size_t i = 0; corners.size() >= 3 && i < corners.size();) {
        // The index stays put after an erase, because the next corner has moved into it. The
        // modulo makes the first and last corners neighbours.
        const QPointF &prev = corners[(i + corners.size() - 1) % corners.size()];
        const QPointF &next = corners[(i + 1) % corners.size()];
        if (cross(corners[i] - prev, next - corners[i]) == 0)
            corners.erase(corners.begin() + std::ptrdiff_t(i));
        else
            ++i;
    }
    if (corners.size() < 3)
        return {};
    int sign = 0;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const QPointF &a = corners[i];
        const QPointF &b = corners[(i + 1) % corners.size()];
        const QPointF &c = corners[(i + 2) % corners.size()];
        // Straight corners are already gone, so each remaining one turns left or right. A convex
        // outline turns the same way at all of them, and the first change of sign rejects it.
        const int s = cross(b - a, c - b) > 0 ? 1 : -1;
        if (sign != 0 && s != sign)
            return {};
        sign = s;
    }
    return corners;
}

} // namespace

HandClip::HandClip(const QPainter &painter)
{
    // Returning here leaves edges_ empty, which is what cutting() reads as nothing to cut.
    if (!painter.paintEngine() || painter.paintEngine()->type() != QPaintEngine::SVG ||
        !painter.hasClipping())
        return;
    // clipPath() is in the painter's logical coordinates, so the edges fit only points drawn under
    // the transform in force now.
    corners_ = convexCorners(painter.clipPath().toFillPolygon());
    if (corners_.empty()) {
        const QRectF r = painter.clipBoundingRect();
        corners_ = {r.topLeft(), r.topRight(), r.bottomRight(), r.bottomLeft()};
    }
    // The mean of the corners lies inside a convex polygon, so it can tell the inner side of each
    // edge whichever way the corners run.
    QPointF centre;
    for (const QPointF &c : corners_)
        centre += c;
    centre /= double(corners_.size());
    for (std::size_t i = 0; i < corners_.size(); ++i) {
        const QPointF &a = corners_[i];
        const QPointF along = corners_[(i + 1) % corners_.size()] - a;
        // For a clip from (0, 0) to (100, 50) the top edge runs along (100, 0) and gives the
        // normal (0, -100). The centre is at (50, 25) from its start, the product is -2500, and
        // the normal stays, pointing up. Run the other way, it would be flipped. The length is not
        // brought to 1, as only signs and ratios are used.
        QPointF normal(along.y(), -along.x());
        if (dot(normal, centre - a) > 0)
            normal = -normal;
        edges_.push_back({a, normal});
    }
}

bool HandClip::inside(const QPointF &p) const
{
    // A point on an edge counts as inside.
    return std::all_of(edges_.begin(), edges_.end(),
                       [&](const Edge &e) { return dot(e.outward, p - e.at) <= 0; });
}

// Narrows the stretch t0 to t1 of the segment edge by edge. The end points are written only on
// success, so after false they are as the caller gave them.
bool HandClip::cut(QPointF &a, QPointF &b) const
{
    const QPointF from = a;
    const QPointF d = b - a;
    double t0 = 0;
    double t1 = 1;
    for (const Edge &e : edges_) {
        const double q = dot(e.outward, from - e.at); // > 0: `from` lies outside
        const double p = dot(e.outward, d);
        // Parallel to this edge, the segment is wholly on one side of it, and the division below
        // would be by zero. A segment of no length takes this way at every edge.
        if (p == 0) {
            if (q > 0)
                return false;
            continue;
        }
        // From (50, 10) to (150, 10) against a right edge at x = 100 with normal (50, 0): q =
        // -2500, p = 5000, t = 0.5. It is leaving, so t1 becomes 0.5 and b ends at (100, 10).
        const double t = -q / p;
        if (p < 0)
            t0 = std::max(t0, t); // entering
        else
            t1 = std::min(t1, t); // leaving
    }
    // It leaves before it enters, so it passes the clip by. Equal values are kept: the segment
    // touches at one point.
    if (t0 > t1)
        return false;
    a = from + d * t0;
    b = from + d * t1;
    return true;
}

// Each edge cuts what the edges before it left over, so the result of one pass is the input of the
// next.
std::vector<QPointF> HandClip::cut(const QPointF *points, int count) const
{
    std::vector<QPointF> polygon(points, points + count);
    std::vector<QPointF> next;
    for (const Edge &e : edges_) {
        if (polygon.empty())
            break;
        next.clear();
        const auto side = [&](const QPointF &p) { return dot(e.outward, p - e.at); };
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const QPointF &s = polygon[(i + polygon.size() - 1) % polygon.size()];
            const QPointF &p = polygon[i];
            const double ds = side(s);
            const double dp = side(p);
            // The side from s to p crosses the edge. The two distances differ in sign, so the
            // divisor is not zero: ds = -1 and dp = 3 give 0.25, a quarter of the way from s.
            if ((ds <= 0) != (dp <= 0))
                next.push_back(s + (p - s) * (ds / (ds - dp)));
            if (dp <= 0)
                next.push_back(p);
        }
        polygon.swap(next);
    }
    // Fewer than three points enclose no area, so callers need only test for empty.
    return polygon.size() >= 3 ? polygon : std::vector<QPointF>();
}

// The points are taken by value because cut() moves them.
void HandClip::drawLine(QPainter &painter, QPointF a, QPointF b) const
{
    if (!cutting())
        painter.drawLine(a, b);
    else if (cut(a, b))
        painter.drawLine(a, b);
}

void HandClip::drawPolyline(QPainter &painter, const QPointF *points, int count) const
{
    if (!cutting()) {
        painter.drawPolyline(points, count);
        return;
    }
    // The polyline's parts inside the clip, each drawn as one polyline.
    std::vector<QPointF> part;
    // Draws the part gathered so far and starts anew. It must also run after the loop, or the last
    // part would be lost.
    const auto flush = [&] {
        if (part.size() > 1)
            painter.drawPolyline(part.data(), static_cast<int>(part.size()));
        part.clear();
    };
    for (int k = 1; k < count; ++k) {
        QPointF a = points[k - 1];
        QPointF b = points[k];
        if (!cut(a, b)) {
            flush();
            continue;
        }
        // A part goes on only where the segment starts at the point the last one ended. If the
        // line left the clip and came back, a is a new point on the edge, and joining it would
        // draw a line along the clip.
        if (part.empty() || part.back() != a) {
            flush();
            part.push_back(a);
        }
        part.push_back(b);
    }
    flush();
}

void HandClip::drawPolygon(QPainter &painter, const QPointF *points, int count) const
{
    if (!cutting()) {
        painter.drawPolygon(points, count);
        return;
    }
    // The fill cut to the clip, the outline cut as lines: a cut edge is no
    // outline.
    if (painter.brush().style() != Qt::NoBrush) {
        const std::vector<QPointF> inner = cut(points, count);
        if (!inner.empty()) {
            // The pen is off only for the fill. It has to be restored before the outline below
            // looks at it.
            painter.save();
            painter.setPen(Qt::NoPen);
            painter.drawPolygon(inner.data(), static_cast<int>(inner.size()));
            painter.restore();
        }
    }
    if (painter.pen().style() != Qt::NoPen && count > 1) {
        std::vector<QPointF> closed(points, points + count);
        // A polyline does not close itself, so the first point is added again for the last side.
        closed.push_back(points[0]);
        drawPolyline(painter, closed.data(), static_cast<int>(closed.size()));
    }
}

void HandClip::drawRect(QPainter &painter, const QRectF &rect) const
{
    if (!cutting()) {
        painter.drawRect(rect);
        return;
    }
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                               rect.bottomLeft()};
    drawPolygon(painter, corners, 4);
}

void HandClip::fillRect(QPainter &painter, const QRectF &rect, const QBrush &brush) const
{
    if (!cutting()) {
        painter.fillRect(rect, brush);
        return;
    }
    const QPointF corners[] = {rect.topLeft(), rect.topRight(), rect.bottomRight(),
                               rect.bottomLeft()};
    const std::vector<QPointF> inner = cut(corners, 4);
    if (inner.empty())
        return;
    // The brush and pen are changed only for this fill, and the caller gets its own back.
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(brush);
    painter.drawPolygon(inner.data(), static_cast<int>(inner.size()));
    painter.restore();
}

void HandClip::fillRect(QPainter &painter, const QRectF &rect, const QColor &color) const
{
    if (!cutting())
        painter.fillRect(rect, color);
    else
        fillRect(painter, rect, QBrush(color));
}

void HandClip::drawText(QPainter &painter, const QRectF &rect, int flags, const QString &text,
                        TextCache *texts) const
{
    if (!cutting()) {
        if (texts)
            texts->draw(painter, rect, flags, text);
        else
            painter.drawText(rect, flags, text);
        return;
    }
    // The box the text really takes, which can be smaller or larger than `rect`. The clip is
    // convex, so four corners inside mean that the whole box is, and the text can stay text.
    const QRectF bounds = painter.boundingRect(rect, flags, text);
    if (inside(bounds.topLeft()) && inside(bounds.topRight()) && inside(bounds.bottomLeft()) &&
        inside(bounds.bottomRight())) {
        painter.drawText(rect, flags, text);
        return;
    }
    // Across the clip's edge: the part of the glyphs' outlines inside it.
    QPainterPath glyphs;
    const QFontMetricsF metrics(painter.font(), painter.device());
    // addText() places text by its baseline, which lies one ascent below the top of the box.
    glyphs.addText(bounds.left(), bounds.top() + metrics.ascent(), painter.font(), text);
    QPainterPath clip;
    clip.addPolygon(QPolygonF(QList<QPointF>(corners_.begin(), corners_.end())));
    clip.closeSubpath();
    const QPainterPath visible = glyphs.intersected(clip);
    // Text is drawn in the pen's colour but a path is filled with a brush, so the pen's brush is
    // used to keep the colour.
    if (!visible.isEmpty())
        painter.fillPath(visible, painter.pen().brush());
}

} // namespace chart
