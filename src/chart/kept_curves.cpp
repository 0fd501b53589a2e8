// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Curves kept for comparison: keeping and dropping them, and their part of
// the chart's drawing (the dashed curves behind the live ones, the legend).

#include "chart/chart.h"
#include "chart/curve_painter.h"
#include "chart/frame.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <array>
#include <cmath>

namespace chart {

namespace {

constexpr qreal keptWidth = 2;    // pen width of a kept curve
constexpr int legendInset = 6;    // between the plot's frame and the legend
constexpr int legendPad = 4;      // inside the legend's frame
constexpr int sampleLength = 36;  // the dashed line before each entry
constexpr int legendColumns = 96; // of the coarse trace that places the legend
const QColor legendFrame{128, 128, 128};
const QColor legendFill{255, 255, 255, 210};
const QColor legendText{0, 0, 0};

QPen keptPen(int index)
{
    QPen pen(Qt::black, keptWidth);
    pen.setDashPattern(keptDashPattern(index));
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

QRgb keptColorOf(const KeptCurve &curve)
{
    if (curve.points.empty())
        return curve.seriesColor;
    const Point first = curve.points.at(0);
    return qAlpha(first.rgb) != 0 ? QRgb(first.rgb) : curve.seriesColor;
}

} // namespace

QVector<qreal> keptDashPattern(int index)
{
    static const std::array<QVector<qreal>, Chart::maxKept> patterns{{
        {4, 2},             // dashes
        {1, 1.5},           // dots
        {6, 2, 1, 2},       // dash and dot
        {9, 3},             // long dashes
        {4, 2, 1, 2, 1, 2}, // dash and two dots
    }};
    return patterns.at(static_cast<std::size_t>(std::clamp(index, 0, Chart::maxKept - 1)));
}

QColor keptTone(const QColor &color)
{
    // Half way to white: the hue stays, the curve steps back.
    const auto lighter = [](int c) { return c + (255 - c) / 2; };
    return QColor(lighter(color.red()), lighter(color.green()), lighter(color.blue()));
}

bool Chart::keepCurves(const QString &label, const QStringList &details)
{
    if (keptCount() >= maxKept || !hasPoints())
        return false;
    KeptCurves set{label, details, {}};
    for (const LineSeries *series : series_)
        set.curves.push_back({series->points(), series->seriesColor().rgba()});
    kept_.push_back(std::move(set));
    ++keptChanges_;
    update();
    return true;
}

void Chart::clearKept()
{
    if (kept_.empty())
        return;
    kept_.clear();
    ++keptChanges_;
    update();
}

void Chart::setKept(std::vector<KeptCurves> sets)
{
    if (sets.size() > std::size_t(maxKept))
        sets.resize(std::size_t(maxKept));
    kept_ = std::move(sets);
    update();
}

void Chart::paintKept(QPainter &painter, const Frame &f) const
{
    if (kept_.empty())
        return;
    // On the back wall in 3D, so every live ribbon stands in front of them.
    painter.save();
    painter.translate(f.depth, -f.depth);
    for (int k = 0; k < keptCount(); ++k) {
        const std::vector<KeptCurve> &curves = kept_[std::size_t(k)].curves;
        for (std::size_t c = 0; c < curves.size(); ++c) {
            const KeptCurve &curve = curves[c];
            // Against the axis of the series it was kept from.
            const bool right = f.hasRight && c < series_.size() && onRightAxis(series_[c]);
            traceCurve(curve.points, curve.seriesColor, f.x.map, right ? f.right.map : f.y.map,
                       f.front.width(), *scratch_);
            // A curve has few colours, most often one: each toned once.
            QRgb from = 0;
            QRgb toned = keptTone(QColor::fromRgba(from)).rgba();
            for (QRgb &c : scratch_->colors) {
                if (c != from) {
                    from = c;
                    toned = keptTone(QColor::fromRgba(c)).rgba();
                }
                c = toned;
            }
            drawLine(painter, *scratch_, keptPen(k));
        }
    }
    painter.restore();
}

void Chart::paintKeptLegend(QPainter &painter, const Frame &f,
                            const std::function<void(const QRectF &)> &clip) const
{
    if (kept_.empty() && measured_.empty())
        return;
    const QFontMetricsF metrics(f.font, painter.device());
    const double row = metrics.height() + 2;
    double textWidth = 0;
    for (const KeptCurves &set : kept_)
        textWidth = std::max(textWidth, cache_->labels.width(set.label, metrics));
    int rows = keptCount();
    for (const MeasuredSet &set : measured_) {
        textWidth = std::max(textWidth, metrics.horizontalAdvance(set.label));
        rows += 1;
        if (!set.fitted.empty()) {
            textWidth = std::max(textWidth, metrics.horizontalAdvance(set.fittedLabel));
            rows += 1;
        }
        for (const QString &line : set.note)
            textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
        rows += int(set.note.size());
    }
    const QSizeF size(legendPad + sampleLength + legendPad + textWidth + legendPad,
                      2 * legendPad + row * rows);

    // The corner of the plot that the curves cross least, of those allowed
    // (by default top left, top right, then bottom right) and clear of the
    // owner's marks.
    const QRectF plot(f.back());
    std::vector<QRectF> corners;
    for (const Qt::Corner corner : legendCorners_) {
        const bool left = corner == Qt::TopLeftCorner || corner == Qt::BottomLeftCorner;
        const bool top = corner == Qt::TopLeftCorner || corner == Qt::TopRightCorner;
        const double x =
            left ? plot.left() + legendInset : plot.right() - legendInset - size.width();
        const double y =
            top ? plot.top() + legendInset : plot.bottom() - legendInset - size.height();
        corners.emplace_back(QPointF(x, y), size);
    }
    std::vector<int> crossings(corners.size(), 0);
    const auto count = [&](QPointF shift) {
        const auto &v = scratch_->vertices;
        for (std::size_t i = 1; i < v.size(); ++i) {
            const QRectF segment = QRectF(v[i - 1] + shift, v[i] + shift).normalized();
            for (std::size_t c = 0; c < corners.size(); ++c)
                crossings[c] += corners[c].intersects(segment.adjusted(-1, -1, 1, 1)) ? 1 : 0;
        }
    };
    // A coarse trace is enough to see where the curves run.
    const double d = f.depth;
    const int columns = std::min(f.front.width(), legendColumns);
    for (const LineSeries *series : series_) {
        traceCurve(*series, f.x.map, f.hasRight && onRightAxis(series) ? f.right.map : f.y.map,
                   columns, *scratch_);
        count({d / 2, -d / 2});
    }
    for (const KeptCurves &set : kept_) {
        for (const KeptCurve &curve : set.curves) {
            traceCurve(curve.points, curve.seriesColor, f.x.map, f.y.map, columns, *scratch_);
            count({d, -d});
        }
    }
    // A corner over the owner's marks only where every allowed corner is.
    std::vector<std::pair<int, int>> cost;
    for (std::size_t c = 0; c < corners.size(); ++c) {
        const auto covered =
            std::count_if(cache_->markBoxes.begin(), cache_->markBoxes.end(),
                          [&](const QRectF &mark) { return corners[c].intersects(mark); });
        cost.emplace_back(int(covered), crossings[c]);
    }
    const auto best = std::min_element(cost.begin(), cost.end()) - cost.begin();
    const QRectF box = corners[std::size_t(best)];
    clip(box);

    painter.save();
    painter.setPen(legendFrame);
    painter.setBrush(legendFill);
    painter.drawRect(box);
    painter.setFont(f.font);
    for (int k = 0; k < keptCount(); ++k) {
        const KeptCurves &set = kept_[std::size_t(k)];
        const double top = box.top() + legendPad + row * k;
        const double middle = top + row / 2;
        const auto n = static_cast<double>(set.curves.size());
        QPen pen = keptPen(k);
        for (std::size_t j = 0; j < set.curves.size(); ++j) {
            // Two curves of one set (graph 2) as two lines, one above the other.
            const double y = std::round(middle + (static_cast<double>(j) - (n - 1) / 2) * 4);
            pen.setColor(keptTone(QColor::fromRgba(keptColorOf(set.curves[j]))));
            painter.setPen(pen);
            painter.drawLine(QPointF(box.left() + legendPad, y),
                             QPointF(box.left() + legendPad + sampleLength, y));
        }
        painter.setPen(legendText);
        painter.drawText(QRectF(box.left() + 2 * legendPad + sampleLength, top, textWidth + 1, row),
                         Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, set.label);
    }
    double top = box.top() + legendPad + row * keptCount();
    for (const MeasuredSet &set : measured_) {
        top += row * paintMeasuredLegend(painter, set, box, top, row,
                                         box.left() + 2 * legendPad + sampleLength, textWidth);
    }
    painter.restore();
}

} // namespace chart
