// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Measured points: keeping them, and their part of the chart's drawing (the
// fitted curves, the markers over the live curves, their legend rows).

#include "chart/chart.h"
#include "chart/curve_painter.h"
#include "chart/frame.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

const QColor markerEdge{0, 0, 0};
const QColor markerHalo{255, 255, 255, 220};
constexpr qreal fittedWidth = 1.5;

QPen fittedPen()
{
    QPen pen(Qt::black, fittedWidth);
    pen.setDashPattern({5, 3});
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

// The fitted curve a darker tone of its points' colour, apart from the theory.
QColor fittedTone(const QColor &color)
{
    return color.darker(150);
}

// A marker: its colour inside a dark edge inside a light halo, so that it
// stands out on a curve of its own colour, on a 3D ribbon and on every
// background. Sets the painter's pen and brush.
void drawMarker(QPainter &painter, QPointF centre, MarkerShape shape, QRgb color)
{
    const qreal half = markerSize / 2.0;
    const QRectF box(centre.x() - half, centre.y() - half, markerSize, markerSize);
    const auto draw = [&](const QRectF &r) {
        if (shape == MarkerShape::Square)
            painter.drawRect(r);
        else
            painter.drawEllipse(r);
    };
    painter.setPen(Qt::NoPen);
    painter.setBrush(markerHalo);
    draw(box.adjusted(-1.6, -1.6, 1.6, 1.6));
    painter.setPen(QPen(markerEdge, 1.2));
    painter.setBrush(QColor::fromRgba(color));
    draw(box);
}

// The side of a marker's image, halo included.
constexpr int spriteSide = markerSize + 6;

} // namespace

void Chart::setMeasured(std::vector<MeasuredSet> sets)
{
    measured_ = std::move(sets);
    ++measuredChanges_;
    measuredX_.reset();
    measuredY_.reset();
    for (const MeasuredSet &set : measured_) {
        for (const QPointF &p : set.points) {
            const auto grow = [](std::optional<Range> &r, double v) {
                r = r ? Range{std::min(r->min, v), std::max(r->max, v)} : Range{v, v};
            };
            grow(measuredX_, p.x());
            grow(measuredY_, p.y());
        }
    }
    update();
}

void Chart::setLegendCorners(std::vector<Qt::Corner> corners)
{
    if (corners.empty() || corners == legendCorners_)
        return;
    legendCorners_ = std::move(corners);
    update();
}

void Chart::paintMeasured(QPainter &painter, const QRect &rect, const Frame &f,
                          const QPainterPath &box) const
{
    if (measured_.empty())
        return;
    if (!onWholePixels(painter) || rect.isEmpty()) {
        paintMarkers(painter, f);
        return;
    }
    // The image covers the rectangle around the plot box; what lies outside
    // the box is clipped away while it is drawn.
    const QRect back = f.back();
    // In 2D a marker at the plot's edge (the highest reading, where the axis
    // ends) is drawn whole over the frame.
    const int reach = spriteSide / 2 + 1;
    const QRect bounds = (box.isEmpty() ? f.front.adjusted(-reach, -reach, reach + 1, reach + 1)
                                        : QRect(QPoint(f.front.left(), back.top()),
                                                QPoint(back.right(), f.front.bottom())))
                             .intersected(rect);
    if (bounds.isEmpty())
        return;
    RenderCache &cache = *cache_;
    const RenderCache::MarkerLook look{measuredChanges_, bounds, f.front, f.depth, f.x, f.y};
    if (!(cache.markerLook == look) || cache.markerImage.isNull()) {
        QImage image(bounds.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.translate(-bounds.topLeft());
        if (box.isEmpty())
            p.setClipRect(bounds);
        else
            p.setClipPath(box);
        paintMarkers(p, f);
        p.end();
        cache.markerImage = std::move(image);
        cache.markerLook = look;
    }
    painter.save();
    painter.setClipRect(bounds);
    painter.drawImage(bounds.topLeft(), cache.markerImage);
    painter.restore();
}

void Chart::paintMarkers(QPainter &painter, const Frame &f) const
{
    const int count = std::max(1, seriesCount());
    const bool raster =
        painter.paintEngine() && painter.paintEngine()->type() == QPaintEngine::Raster;
    const qreal ratio = painter.device()->devicePixelRatioF();
    const QRect plot = f.front;
    RenderCache &cache = *cache_;
    for (const MeasuredSet &set : measured_) {
        painter.save();
        // In 3D in the middle of its series' slice of the depth.
        const double z = f.depth * (std::clamp(set.series, 0, count - 1) + 0.5) / count;
        painter.translate(z, -z);
        if (!set.fitted.empty()) {
            painter.save();
            if (f.depth == 0)
                painter.setClipRect(plot.adjusted(0, 0, 1, 1), Qt::IntersectClip);
            traceCurve(set.fitted, set.color, f.x.map, f.y.map, plot.width(), *scratch_);
            const QRgb tone = fittedTone(QColor::fromRgba(set.color)).rgba();
            for (QRgb &c : scratch_->colors)
                c = tone;
            drawLine(painter, *scratch_, fittedPen());
            painter.restore();
        }

        // Each pixel of the plot marked once: thousands of readings on a
        // few hundred columns cost no more than the markers one can see.
        const int w = plot.width() + 2 * markerSize + 1;
        const int h = plot.height() + 2 * markerSize + 1;
        cache.markerSeen.assign(std::size_t(w) * std::size_t(h), 0);
        const QImage *sprite = nullptr;
        if (raster) {
            auto it = std::find_if(
                cache.sprites.begin(), cache.sprites.end(), [&](const RenderCache::Sprite &s) {
                    return s.color == set.color && s.shape == int(set.shape) && s.ratio == ratio;
                });
            if (it == cache.sprites.end()) {
                QImage image(QSize(spriteSide, spriteSide) * ratio,
                             QImage::Format_ARGB32_Premultiplied);
                image.setDevicePixelRatio(ratio);
                image.fill(Qt::transparent);
                QPainter p(&image);
                p.setRenderHint(QPainter::Antialiasing);
                drawMarker(p, QPointF(spriteSide / 2.0, spriteSide / 2.0), set.shape, set.color);
                p.end();
                cache.sprites.push_back({set.color, int(set.shape), ratio, image});
                it = cache.sprites.end() - 1;
            }
            sprite = &it->image;
        } else {
            painter.setRenderHint(QPainter::Antialiasing);
        }
        const double side = spriteSide;
        for (const QPointF &p : set.points) {
            const double px = f.x.map.toPixel(p.x());
            const double py = f.y.map.toPixel(p.y());
            if (!std::isfinite(px) || !std::isfinite(py))
                continue;
            const long ix = std::lround(px) - plot.left() + markerSize;
            const long iy = std::lround(py) - plot.top() + markerSize;
            if (ix < 0 || iy < 0 || ix >= w || iy >= h)
                continue; // well outside the plot: clipped anyway
            unsigned char &seen =
                cache.markerSeen[std::size_t(iy) * std::size_t(w) + std::size_t(ix)];
            if (seen)
                continue;
            seen = 1;
            if (sprite)
                painter.drawImage(QPointF(std::round(px) - side / 2, std::round(py) - side / 2),
                                  *sprite);
            else
                drawMarker(painter, QPointF(px, py), set.shape, set.color);
        }
        painter.restore();
    }
}

int Chart::paintMeasuredLegend(QPainter &painter, const MeasuredSet &set, const QRectF &box,
                               double top, double row, double textLeft, double textWidth) const
{
    const int rows = 1 + (set.fitted.empty() ? 0 : 1) + int(set.note.size());
    if (!onWholePixels(painter)) {
        paintMeasuredRows(painter, set, box, top, row, textLeft, textWidth);
        return rows;
    }
    // Its texts are the costly part of a redraw: drawn once into an image,
    // at the same place within a pixel, and copied while they stay.
    const QPointF origin(std::floor(box.left()), std::floor(top));
    const auto index = std::size_t(&set - measured_.data());
    RenderCache::LegendRows key{measuredChanges_,
                                index,
                                painter.font(),
                                row,
                                textWidth,
                                box.left() - origin.x(),
                                top - origin.y(),
                                textLeft - box.left(),
                                {}};
    RenderCache &cache = *cache_;
    if (cache.legendRows.size() <= index)
        cache.legendRows.resize(index + 1);
    RenderCache::LegendRows &held = cache.legendRows[index];
    if (!held.sameAs(key) || held.image.isNull()) {
        const QSize size(int(std::ceil(key.textOffset + textWidth + 2 + key.dx)),
                         int(std::ceil(row * rows + key.dy + 1)));
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.setFont(painter.font());
        p.translate(-origin);
        paintMeasuredRows(p, set, box, top, row, textLeft, textWidth);
        p.end();
        key.image = std::move(image);
        held = std::move(key);
    }
    painter.drawImage(origin, held.image);
    return rows;
}

void Chart::paintMeasuredRows(QPainter &painter, const MeasuredSet &set, const QRectF &box,
                              double top, double row, double textLeft, double textWidth) const
{
    constexpr int pad = 4, sample = 36;
    int rows = 0;
    const auto text = [&](const QString &s, double y) {
        painter.setPen(QColor(0, 0, 0));
        painter.drawText(QRectF(textLeft, y, textWidth + 1, row),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, s);
    };
    {
        const double middle = top + row / 2;
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        drawMarker(painter, QPointF(box.left() + pad + sample / 2.0, std::round(middle)), set.shape,
                   set.color);
        painter.restore();
        text(set.label, top);
        ++rows;
    }
    if (!set.fitted.empty()) {
        const double y = std::round(top + row * rows + row / 2);
        QPen pen = fittedPen();
        pen.setColor(fittedTone(QColor::fromRgba(set.color)));
        painter.setPen(pen);
        painter.drawLine(QPointF(box.left() + pad, y), QPointF(box.left() + pad + sample, y));
        text(set.fittedLabel, top + row * rows);
        ++rows;
    }
    for (const QString &line : set.note) {
        text(line, top + row * rows);
        ++rows;
    }
}

} // namespace chart
