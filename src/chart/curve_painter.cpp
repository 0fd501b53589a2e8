// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/curve_painter.h"

#include "chart/hand_clip.h"
#include "chart/line_series.h"

#include <QPaintEngine>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

// Far enough outside any plot, near enough for the rasteriser.
double clampPixel(double v)
{
    return std::clamp(v, -1e5, 1e5);
}

double yAt(const Point &a, const Point &b, double x)
{
    return a.y + (b.y - a.y) * ((x - a.x) / (b.x - a.x));
}

// The same where the segment is straight on the screen, along a map's pixels.
double yAt(const Point &a, const Point &b, double x, const ScaleMap &map)
{
    if (!map.logarithmic())
        return yAt(a, b, x);
    const double pa = map.toPixel(a.x);
    return a.y + (b.y - a.y) * ((map.toPixel(x) - pa) / (map.toPixel(b.x) - pa));
}

} // namespace

void traceCurve(const LineSeries &series, const ScaleMap &xMap, const ScaleMap &yMap,
                int columnCount, CurveScratch &scratch)
{
    traceCurve(series.points(), series.seriesColor().rgba(), xMap, yMap, columnCount, scratch);
}

void traceCurve(const PointStore &store, QRgb seriesColor, const ScaleMap &xMap,
                const ScaleMap &yMap, int columnCount, CurveScratch &scratch)
{
    scratch.vertices.clear();
    scratch.colors.clear();
    const auto colorOf = [seriesColor](const Point &p) {
        return qAlpha(p.rgb) != 0 ? QRgb(p.rgb) : seriesColor;
    };
    if (store.empty())
        return;
    const Range xr = xMap.values();
    store.collect(xr.min, xr.max, columnCount, scratch.columns, xMap.logarithmic());
    const Columns &columns = scratch.columns;

    const auto push = [&](double x, double y, QRgb rgb) {
        scratch.vertices.emplace_back(clampPixel(xMap.toPixel(x)), clampPixel(yMap.toPixel(y)));
        scratch.colors.push_back(rgb);
    };

    // The segments that cross the ends of the range are cut at the ends.
    bool inside = false;
    Point previous = columns.before.last;
    bool havePrevious = !columns.before.empty();
    for (const Summary &s : columns.columns) {
        if (s.empty())
            continue;
        const QRgb firstColor = colorOf(s.first);
        if (!inside && havePrevious)
            push(xr.min, yAt(previous, s.first, xr.min, xMap), firstColor);
        inside = true;
        push(s.first.x, s.first.y, firstColor);
        if (s.count > 1) {
            // Down to the lowest and up to the highest point, or the other way
            // round, whichever ends nearer the column's last point.
            const QRgb color = colorOf(s.last);
            const bool rising = s.last.y >= s.first.y;
            const double a = rising ? s.minY : s.maxY;
            const double b = rising ? s.maxY : s.minY;
            if (a != s.first.y)
                push(s.first.x, a, color);
            if (b != s.last.y)
                push(s.last.x, b, color);
            push(s.last.x, s.last.y, color);
        }
        previous = s.last;
        havePrevious = true;
    }
    if (!columns.after.empty() && havePrevious) {
        const Point &next = columns.after.first;
        const QRgb color = colorOf(next);
        if (!inside)
            push(xr.min, yAt(previous, next, xr.min, xMap), color);
        push(xr.max, yAt(previous, next, xr.max, xMap), color);
    }
}

void drawLine(QPainter &painter, const CurveScratch &scratch, QPen pen)
{
    const auto &v = scratch.vertices;
    const auto &c = scratch.colors;
    const HandClip clip(painter);
    std::size_t start = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (i + 1 == v.size() || c[i + 1] != c[i]) {
            pen.setColor(QColor::fromRgba(c[i]));
            painter.setPen(pen);
            clip.drawPolyline(painter, v.data() + start, static_cast<int>(i - start + 1));
            start = i;
        }
    }
}

void drawRibbon(QPainter &painter, CurveScratch &scratch, double z0, double z1)
{
    const auto &v = scratch.vertices;
    const auto &c = scratch.colors;
    if (v.size() < 2)
        return;
    const QPointF front(z0, -z0);
    const QPointF back(z1, -z1);
    const HandClip clip(painter);

    // Segments are painted from left to right: seen from the right, from above
    // and from the front, what lies further right is nearer. A run of segments
    // of one colour seen from one side runs one way across the depth direction
    // (x + y on the screen only grows or only falls), so the faces of the run
    // together are the one simple polygon between its front and back edges.
    std::vector<QPointF> &frontEdge = scratch.frontEdge;
    std::vector<QPointF> &backEdge = scratch.backEdge;
    std::vector<QPointF> &face = scratch.face;
    frontEdge.clear();
    backEdge.clear();
    QColor edgeColor;
    const auto flush = [&](QRgb rgb, bool underside) {
        const QColor color = QColor::fromRgba(rgb);
        face.assign(frontEdge.begin(), frontEdge.end());
        face.insert(face.end(), backEdge.rbegin(), backEdge.rend());
        painter.setPen(Qt::NoPen);
        painter.setBrush(underside ? color.darker(140) : color);
        clip.drawPolygon(painter, face.data(), static_cast<int>(face.size()));
        edgeColor = color.darker(170);
        painter.setPen(QPen(edgeColor, 1));
        clip.drawPolyline(painter, frontEdge.data(), static_cast<int>(frontEdge.size()));
        clip.drawPolyline(painter, backEdge.data(), static_cast<int>(backEdge.size()));
        frontEdge.clear();
        backEdge.clear();
    };

    QRgb runColor = c[1];
    bool runUnderside = false;
    bool started = false;
    for (std::size_t i = 1; i < v.size(); ++i) {
        const QPointF d = v[i] - v[i - 1];
        if (d.isNull())
            continue;
        const bool underside = d.x() + d.y() < 0;
        if (!frontEdge.empty() && (c[i] != runColor || underside != runUnderside))
            flush(runColor, runUnderside);
        if (frontEdge.empty()) {
            runColor = c[i];
            runUnderside = underside;
            frontEdge.push_back(v[i - 1] + front);
            backEdge.push_back(v[i - 1] + back);
        }
        frontEdge.push_back(v[i] + front);
        backEdge.push_back(v[i] + back);
        started = true;
    }
    if (!frontEdge.empty())
        flush(runColor, runUnderside);
    if (started) {
        painter.setPen(QPen(edgeColor, 1));
        clip.drawLine(painter, v.front() + front, v.front() + back);
        clip.drawLine(painter, v.back() + front, v.back() + back);
    }
}

bool onWholePixels(const QPainter &painter)
{
    const QTransform &t = painter.deviceTransform();
    return painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster &&
           painter.device()->devicePixelRatio() == 1 && t.type() <= QTransform::TxTranslate &&
           t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
           painter.opacity() == 1;
}

} // namespace chart
