// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Inside the chart library: where the parts of one drawing of a chart go.

#include "chart/scale.h"
#include "chart/text_cache.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QLine>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QStringList>

#include <map>
#include <optional>
#include <vector>

namespace chart {

// One axis as drawn: its range, its pixel map and its labels.
struct AxisScale
{
    Range range;
    ScaleMap map;
    bool logarithmic = false; // labels from logLabelValues(), not at `step`
    double step = 1;
    std::vector<double> labels;
    QStringList texts;
    std::vector<double> widths; // of each text of `texts`
    double widestLabel = 0;
    std::vector<QRectF> labelRects; // where each text of `texts` stands
    QRectF titleRect;               // empty without a title; a vertical title reads upwards in it

    bool operator==(const AxisScale &) const = default;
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
    AxisScale right; // the right value axis's, when the chart has one
    bool hasRight = false;

    QRect back() const { return front.translated(depth, -depth); }
};

// The texts of axis labels and their widths, built and measured once for a
// step and a value while the font, the density and the decimal sign stay.
class LabelCache
{
  public:
    struct Label
    {
        QString text;
        double width = 0;
    };

    // Forgets every label when the font, density or decimal sign differ.
    void use(const QFont &font, const QPaintDevice *device, const QString &decimalPoint);
    // The label font's metrics at the density in use, and the height of
    // another font (the title's) there: a font's metrics are looked up anew
    // for every QFontMetricsF made, which costs a sweep's tick much more than
    // the rest of the layout.
    const QFontMetricsF &metrics() const { return *metrics_; }
    double labelHeight() const { return labelHeight_; }
    double height(const QFont &font, const QPaintDevice *device);
    // The labels known at a step, by value.
    std::map<double, Label> &atStep(double step);
    // The width of an axis title or a kept set's legend text.
    double width(const QString &title, const QFontMetricsF &metrics);

  private:
    QFont font_;
    int dpiX_ = 0;
    int dpiY_ = 0;
    QString decimalPoint_;
    std::optional<QFontMetricsF> metrics_;
    double labelHeight_ = 0;
    QFont heightFont_;
    double fontHeight_ = -1; // of heightFont_; negative: not measured
    std::map<double, std::map<double, Label>> steps_;
    std::map<QString, double> titles_;
};

// What the static part of a drawing (background or gradient, bevels, title
// and 3D walls) depends on: while it stays, the part is copied from an image.
struct StaticLook
{
    QSize size;
    int dpiX = 0;
    int dpiY = 0;
    bool gradient = false;
    QColor gradientStart;
    QColor gradientEnd;
    int gradientDirection = 0;
    QColor chartColor;
    QString title;
    QFont titleFont;
    QColor titleColor;
    QRect titleRect;
    QRect front;
    int depth = 0;

    bool operator==(const StaticLook &) const = default;
};

// The look of an axis beyond its scale: ticks and title.
struct AxisLook
{
    int tickLength = 0;
    int minorTickLength = 0;
    int minorTickCount = 0;
    QString title;

    bool operator==(const AxisLook &) const = default;
};

// What everything behind the live curves depends on: the static part, the
// axes as drawn (grid, ticks, labels, titles) and the kept curves, which
// change only when a set is kept or dropped (keptChanges counts that).
struct BackLook
{
    StaticLook staticLook;
    QFont font;
    AxisScale x;
    AxisScale y;
    AxisLook bottom;
    AxisLook left;
    AxisScale right;
    AxisLook rightLook;
    quint64 keptChanges = 0;

    bool operator==(const BackLook &) const = default;
};

// Shared by the drawings of one chart.
struct RenderCache
{
    LabelCache labels;
    // The lines of text drawn again and again: labels, titles, legends and
    // the owner's marks.
    TextCache texts;
    // The owner's boxed marks in the drawing being made (setMarkBoxes()).
    std::vector<QRectF> markBoxes;
    StaticLook staticLook;
    QImage staticImage; // null until drawn
    // All that lies behind the live curves, kept curves included, so that
    // new curves under the same axes (a sweep's tick, a new state) draw
    // none of it again.
    BackLook backLook;
    QImage backImage;          // null until drawn
    bool backChanging = false; // the back look changed at the last drawing
    // Reused by every drawing.
    std::vector<QLine> gridLines;
    std::vector<QLine> axisLines;
    std::vector<QPoint> dots;
    // Measured points: the pixels already marked, and one image per marker
    // look, stamped at every point.
    std::vector<unsigned char> markerSeen;
    // The measured points and their fitted curves as one transparent image,
    // stamped while the sets, the plot and the axes as drawn stay.
    struct MarkerLook
    {
        quint64 changes = 0;
        QRect rect;
        QRect front;
        int depth = 0;
        AxisScale x;
        AxisScale y;

        bool operator==(const MarkerLook &) const = default;
    };
    MarkerLook markerLook;
    QImage markerImage; // null until drawn
    // Each measured set's rows of the legend, drawn where they stand within
    // a pixel (dx, dy), the marker and texts textOffset from the box's left.
    struct LegendRows
    {
        quint64 changes = 0;
        std::size_t index = 0;
        QFont font;
        double row = 0;
        double textWidth = 0;
        double dx = 0;
        double dy = 0;
        double textOffset = 0;
        QImage image;

        bool sameAs(const LegendRows &o) const
        {
            return changes == o.changes && index == o.index && font == o.font && row == o.row &&
                   textWidth == o.textWidth && dx == o.dx && dy == o.dy &&
                   textOffset == o.textOffset;
        }
    };
    std::vector<LegendRows> legendRows;
    struct Sprite
    {
        QRgb color = 0;
        int shape = 0;
        qreal ratio = 1;
        QImage image;
    };
    std::vector<Sprite> sprites;
};

} // namespace chart
