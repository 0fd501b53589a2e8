// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The chart's drawing: layout() places title, plot box, axes and labels for a
// rectangle, the axis texts clear of the controls lying on the chart; render()
// paints background, bevels, title, walls, grid, axes and curves in that order.

#include "chart/chart.h"
#include "chart/curve_painter.h"
#include "chart/frame.h"
#include "core/numtext.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QLocale>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QPicture>
#include <QPolygon>

#include <algorithm>
#include <cmath>
#include <utility>

namespace chart {

namespace {

constexpr int bevelWidth = 2;      // raised outer and lowered inner bevel, 1 pixel each
constexpr int margin = 6;          // between the inner bevel and the drawing
constexpr int gap = 4;             // between title, labels, ticks and axis titles
constexpr double depthShare = 0.6; // of the 3D percent of the plot's smaller side

const QColor bevelLight{255, 255, 255};
const QColor bevelShadow{128, 128, 128};
const QColor wallFrame{0, 0, 0};
const QColor leftWall{255, 255, 224};
const QColor bottomWall{240, 240, 240};
const QColor gridColor{128, 128, 128};
const QColor axisColor{0, 0, 0};
const QColor labelColor{0, 0, 0};

int ceilInt(double v)
{
    return static_cast<int>(std::ceil(v));
}

// The step under which the label cache keeps a logarithmic axis's labels,
// which are the program's number text; no linear step is 0.
constexpr double logLabelStep = 0;

void fillLabels(AxisScale &axis, const QFontMetricsF &metrics, const QString &decimalPoint,
                LabelCache &cache, const std::vector<double> *values = nullptr)
{
    axis.labels = values ? *values : labelValues(axis.range, axis.step);
    axis.texts.clear();
    axis.widths.clear();
    axis.widestLabel = 0;
    std::map<double, LabelCache::Label> &known = cache.atStep(axis.step);
    for (const double value : axis.labels) {
        auto label = known.find(value);
        if (label == known.end()) {
            QString text = axis.step == logLabelStep
                               ? QString::fromStdString(core::formatGeneral(
                                     value, core::storedPrecision, decimalPoint.toStdString()))
                               : QString::fromStdString(formatLabel(value, axis.step));
            text.replace(QLatin1Char('.'), decimalPoint);
            const double width = metrics.horizontalAdvance(text);
            label = known.emplace(value, LabelCache::Label{text, width}).first;
        }
        axis.widestLabel = std::max(axis.widestLabel, label->second.width);
        axis.texts << label->second.text;
        axis.widths.push_back(label->second.width);
    }
}

// A logarithmic axis's range and labels.
void logLabels(AxisScale &axis, Range stored, double pixels, double pixelsPerLabel,
               const QFontMetricsF &metrics, const QString &decimalPoint, LabelCache &cache)
{
    axis.logarithmic = true;
    axis.range = drawnLogRange(stored);
    const LogLabels labels = logLabelValues(axis.range, pixels, pixelsPerLabel);
    axis.step = labels.linearStep > 0 ? labels.linearStep : logLabelStep;
    fillLabels(axis, metrics, decimalPoint, cache, &labels.values);
}

// Values of the minor ticks: minorCount between each two labels, and as many
// before the first and after the last label as fall inside the range.
std::vector<double> minorTicks(const AxisScale &axis, int minorCount)
{
    if (axis.logarithmic)
        return logMinorTicks(axis.range);
    std::vector<double> ticks;
    if (minorCount <= 0 || axis.labels.empty())
        return ticks;
    const double minor = axis.step / (minorCount + 1);
    const double from = axis.labels.front() - axis.step;
    const auto spans = static_cast<int>(axis.labels.size()) + 1;
    for (int k = 0; k < spans; ++k) {
        for (int j = 1; j <= minorCount; ++j) {
            const double v = from + k * axis.step + j * minor;
            if (v >= axis.range.min && v <= axis.range.max)
                ticks.push_back(v);
        }
    }
    return ticks;
}

void paintBackground(QPainter &painter, const QRect &rect, bool gradient, const QColor &start,
                     const QColor &end, GradientDirection direction, const QColor &chartColor)
{
    if (!gradient) {
        painter.fillRect(rect, chartColor);
        return;
    }
    // The end colour sits where the direction starts.
    const QRectF r(rect);
    QLinearGradient g;
    switch (direction) {
    case GradientDirection::TopBottom:
        g = QLinearGradient(r.topLeft(), r.bottomLeft());
        break;
    case GradientDirection::BottomTop:
        g = QLinearGradient(r.bottomLeft(), r.topLeft());
        break;
    case GradientDirection::LeftRight:
        g = QLinearGradient(r.topLeft(), r.topRight());
        break;
    case GradientDirection::RightLeft:
        g = QLinearGradient(r.topRight(), r.topLeft());
        break;
    }
    g.setColorAt(0, end);
    g.setColorAt(1, start);
    painter.fillRect(rect, g);
}

void paintBevel(QPainter &painter, const QRect &r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

// Text centred on `centre` along its line, kept inside `lo`..`hi` when it fits.
double placeAlong(double centre, double length, double lo, double hi)
{
    const double start = centre - length / 2;
    if (length >= hi - lo)
        return lo + (hi - lo - length) / 2;
    return std::clamp(start, lo, hi - length);
}

// Qt's raster engine hands a fill of 96 or more spans (rows, or single
// points) to its thread pool in pieces and waits for them all. For dots, or
// an image copied under a clip that is no rectangle, that hand-off costs many
// times the drawing, so they are drawn in batches of fewer spans: the same
// pixels, on the painting thread.
constexpr int spansPerFill = 64;

// Grid lines with a one-pixel dotted pen. Drawn one to one, such a line is a
// dot at its start and at every third pixel after it up to its end, whichever
// way it runs. A horizontal line is then a one-pixel rectangle filled with a
// tile of one dot and two clear pixels, laid from the line's start (one span);
// a vertical or 45-degree line (3D) is its dots. Anything else, or any other
// painting, keeps the dotted pen.
void paintDotted(QPainter &painter, const std::vector<QLine> &lines, std::vector<QPoint> &dots)
{
    constexpr int period = 3; // the dotted pen: one pixel on, two off
    const auto straight = [](const QLine &l) {
        return l.dx() == 0 || l.dy() == 0 || std::abs(l.dx()) == std::abs(l.dy());
    };
    if (!onWholePixels(painter) || !std::all_of(lines.begin(), lines.end(), straight)) {
        QPen pen(gridColor, 1, Qt::DotLine);
        // The pen's square caps stretch every dot by its width. A raster
        // drawing of a thin line ignores them; a vector drawing (SVG, PDF,
        // a print) keeps them, and its dots, two pixels long with one clear
        // between, would read as a line.
        if (painter.paintEngine() && painter.paintEngine()->type() != QPaintEngine::Raster)
            pen.setCapStyle(Qt::FlatCap);
        painter.setPen(pen);
        for (const QLine &line : lines)
            painter.drawLine(line);
        return;
    }
    static const QBrush across = [] {
        QImage image(period, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        image.setPixelColor(0, 0, gridColor);
        return QBrush(image);
    }();

    const QPoint origin = painter.brushOrigin();
    dots.clear();
    for (const QLine &line : lines) {
        if (line.dy() == 0) {
            painter.setBrushOrigin(line.p1());
            painter.fillRect(QRect(line.p1(), line.p2()).normalized(), across);
            continue;
        }
        const int sx = line.dx() > 0 ? 1 : (line.dx() < 0 ? -1 : 0);
        const int sy = line.dy() > 0 ? 1 : -1;
        for (int k = 0; k <= std::abs(line.dy()); k += period)
            dots.emplace_back(line.x1() + k * sx, line.y1() + k * sy);
    }
    painter.setBrushOrigin(origin);
    if (!dots.empty()) {
        painter.setPen(QPen(gridColor, 1));
        for (std::size_t i = 0; i < dots.size(); i += spansPerFill) {
            painter.drawPoints(dots.data() + i, static_cast<int>(std::min<std::size_t>(
                                                    spansPerFill, dots.size() - i)));
        }
    }
}

// The 3D plot box is the front face swept back along the depth diagonal:
// the rectangle around its front and back faces with the top-left and the
// bottom-right corner cut off along 45-degree lines. A ribbon runs along the
// same diagonal, so x + y of any of its points is that of a point of its
// curve. Every pixel a ribbon fills or strokes lies within two of x + y of
// its curve (half a pixel of line cap, half of the line's step across, a
// pixel's centre); a curve further than that from both cut lines is cut to
// the same pixels by that rectangle as by the box, and a rectangle is a far
// cheaper clip.
bool clearOfCutCorners(const std::vector<QPointF> &vertices, const QRect &front)
{
    const double topLeft = front.left() + front.top() + 2;
    const double bottomRight = front.right() + front.bottom();
    return std::all_of(vertices.begin(), vertices.end(), [&](const QPointF &v) {
        const double sum = v.x() + v.y();
        return sum > topLeft && sum < bottomRight;
    });
}

// The 3D plot box as a clip: the front face swept back to the back wall.
QPainterPath plotBox(const QRect &front, const QRect &back)
{
    const QRect b = back.adjusted(0, 0, 1, 1);
    const QRect fr = front.adjusted(0, 0, 1, 1);
    QPainterPath box;
    box.addPolygon(QPolygonF(QPolygon({fr.bottomLeft(), fr.topLeft(), b.topLeft(), b.topRight(),
                                       b.bottomRight(), fr.bottomRight()})));
    box.closeSubpath();
    return box;
}

// An image for a part of the drawing, at the density of the device it is
// copied to, so that fonts given in points come out the same.
QImage layerImage(QSize size, int dpiX, int dpiY)
{
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(dpiX / 0.0254));
    image.setDotsPerMeterY(qRound(dpiY / 0.0254));
    return image;
}

// In bands: where part of the chart is covered, the clip is no rectangle,
// and the copy would go to the thread pool like a long fill.
void copyInBands(QPainter &painter, QPoint topLeft, const QImage &image)
{
    for (int top = 0; top < image.height(); top += spansPerFill) {
        painter.drawImage(
            topLeft + QPoint(0, top), image,
            QRect(0, top, image.width(), std::min(spansPerFill, image.height() - top)));
    }
}

AxisLook axisLook(const Axis &axis)
{
    return {axis.tickLength(), axis.minorTickLength(), axis.minorTickCount(), axis.title()};
}

} // namespace

void LabelCache::use(const QFont &font, const QPaintDevice *device, const QString &decimalPoint)
{
    const int dpiX = device->logicalDpiX();
    const int dpiY = device->logicalDpiY();
    if (metrics_ && font == font_ && dpiX == dpiX_ && dpiY == dpiY_ &&
        decimalPoint == decimalPoint_)
        return;
    font_ = font;
    dpiX_ = dpiX;
    dpiY_ = dpiY;
    decimalPoint_ = decimalPoint;
    metrics_.emplace(font, device);
    labelHeight_ = metrics_->height();
    fontHeight_ = -1;
    steps_.clear();
    titles_.clear();
}

double LabelCache::height(const QFont &font, const QPaintDevice *device)
{
    if (fontHeight_ < 0 || !(font == heightFont_)) {
        heightFont_ = font;
        fontHeight_ = QFontMetricsF(font, device).height();
    }
    return fontHeight_;
}

double LabelCache::width(const QString &title, const QFontMetricsF &metrics)
{
    if (titles_.size() >= 16)
        titles_.clear();
    const auto known = titles_.find(title);
    if (known != titles_.end())
        return known->second;
    const double width = metrics.horizontalAdvance(title);
    titles_.emplace(title, width);
    return width;
}

std::map<double, LabelCache::Label> &LabelCache::atStep(double step)
{
    // Zooming and scrolling meet ever new steps and values: keep it bounded.
    constexpr std::size_t mostSteps = 64;
    constexpr std::size_t mostLabels = 4096;
    if (steps_.size() >= mostSteps && !steps_.contains(step))
        steps_.clear();
    std::map<double, Label> &labels = steps_[step];
    if (labels.size() >= mostLabels)
        labels.clear();
    return labels;
}

Frame Chart::placeParts(const QRect &rect, const QPaintDevice *device, Clearance clearance) const
{
    Frame f;
    f.outer = rect;
    f.font = font();
    const QString decimalPoint = QLocale().decimalPoint();
    cache_->labels.use(f.font, device, decimalPoint);
    const QFontMetricsF &metrics = cache_->labels.metrics();
    f.labelHeight = cache_->labels.labelHeight();
    const int lineHeight = ceilInt(f.labelHeight);
    const QRect inner = rect.adjusted(bevelWidth + margin, bevelWidth + margin,
                                      -(bevelWidth + margin), -(bevelWidth + margin));

    int top = inner.top();
    if (!title_.isEmpty()) {
        f.titleRect = QRect(inner.left(), top, inner.width(),
                            ceilInt(cache_->labels.height(titleFont(), device)));
        top = f.titleRect.bottom() + 1 + gap;
    }
    top += ceilInt(f.labelHeight / 2); // room for half of the top label
    int bottom = inner.bottom() - bottomAxis_->tickLength() - gap / 2 - lineHeight;
    if (!bottomAxis_->title().isEmpty())
        bottom -= gap + lineHeight;
    bottom -= clearance.lift;

    if (view3D_) {
        const int side = std::min(inner.width(), bottom - top);
        f.depth = std::max(1, qRound(percent3D_ / 100.0 * side * depthShare));
    }
    top += f.depth;
    bottom = std::max(bottom, top + 1);

    // The value axis: its labels' height is known, so its step comes first.
    f.y.range = drawnRange(axisRange(*leftAxis_), !leftAxis_->automaticMinimum(),
                           !leftAxis_->automaticMaximum());
    f.y.step = labelStep(f.y.range.span(), bottom - top, f.labelHeight * 1.5,
                         leftAxis_->minimumIncrement());
    if (leftAxis_->logarithmic())
        logLabels(f.y, axisRange(*leftAxis_), bottom - top, f.labelHeight * 1.5, metrics,
                  decimalPoint, cache_->labels);
    else
        fillLabels(f.y, metrics, decimalPoint, cache_->labels);
    int left = inner.left() + ceilInt(f.y.widestLabel) + gap / 2 + leftAxis_->tickLength();
    if (!leftAxis_->title().isEmpty())
        left += lineHeight + gap;
    left += clearance.shift;

    // The right value axis, beside the plot's right edge (in 3D beside the
    // back wall's).
    int rightRoom = 0;
    if (rightAxis_) {
        f.hasRight = true;
        f.right.range = drawnRange(axisRange(*rightAxis_), !rightAxis_->automaticMinimum(),
                                   !rightAxis_->automaticMaximum());
        f.right.step = labelStep(f.right.range.span(), bottom - top, f.labelHeight * 1.5,
                                 rightAxis_->minimumIncrement());
        if (rightAxis_->logarithmic())
            logLabels(f.right, axisRange(*rightAxis_), bottom - top, f.labelHeight * 1.5, metrics,
                      decimalPoint, cache_->labels);
        else
            fillLabels(f.right, metrics, decimalPoint, cache_->labels);
        rightRoom = f.depth + rightAxis_->tickLength() + gap / 2 + ceilInt(f.right.widestLabel) + 1;
        if (!rightAxis_->title().isEmpty())
            rightRoom += lineHeight + gap;
    }

    // The capacitance axis: the labels' width depends on the step and the step
    // on the width; a wider label only ever makes the step coarser.
    f.x.range = drawnRange(axisRange(*bottomAxis_), !bottomAxis_->automaticMinimum(),
                           !bottomAxis_->automaticMaximum());
    const double labelSpacing = 2 * metrics.averageCharWidth();
    double labelWidth = metrics.horizontalAdvance(QStringLiteral("000"));
    int right = inner.right();
    for (int round = 0; round < 4; ++round) {
        right = inner.right() - std::max({f.depth, ceilInt(labelWidth / 2), gap, rightRoom});
        right = std::max(right, left + 1);
        f.x.step = labelStep(f.x.range.span(), right - left, labelWidth + labelSpacing,
                             bottomAxis_->minimumIncrement());
        if (bottomAxis_->logarithmic())
            logLabels(f.x, axisRange(*bottomAxis_), right - left, labelWidth + labelSpacing,
                      metrics, decimalPoint, cache_->labels);
        else
            fillLabels(f.x, metrics, decimalPoint, cache_->labels);
        if (f.x.widestLabel <= labelWidth)
            break;
        labelWidth = f.x.widestLabel;
    }

    f.front = QRect(QPoint(left, top), QPoint(right, bottom));
    f.x.map = ScaleMap(f.x.range, left, right, f.x.logarithmic);
    f.y.map = ScaleMap(f.y.range, bottom, top, f.y.logarithmic);
    if (f.hasRight) {
        f.right.map = ScaleMap(f.right.range, bottom, top, f.right.logarithmic);
        const double labelLeft = right + f.depth + rightAxis_->tickLength() + gap / 2;
        for (int i = 0; i < f.right.texts.size(); ++i) {
            const double y = f.right.map.toPixel(f.right.labels[std::size_t(i)]) - f.depth;
            f.right.labelRects.emplace_back(labelLeft, y - f.labelHeight / 2,
                                            f.right.widths[std::size_t(i)] + 1, f.labelHeight);
        }
        if (!rightAxis_->title().isEmpty()) {
            const double length = cache_->labels.width(rightAxis_->title(), metrics);
            const double start =
                placeAlong(f.front.center().y(), length, inner.top(), inner.bottom() + 1);
            f.right.titleRect =
                QRectF(inner.right() + 1 - f.labelHeight, start, f.labelHeight, length);
        }
    }

    // Where the texts stand: value labels right-aligned left of their ticks,
    // capacitance labels centred under theirs, each title centred on the plot.
    const double labelRight = left - leftAxis_->tickLength() - gap / 2;
    for (int i = 0; i < f.y.texts.size(); ++i) {
        const double y = f.y.map.toPixel(f.y.labels[std::size_t(i)]);
        const double width = f.y.widths[std::size_t(i)] + 1;
        f.y.labelRects.emplace_back(labelRight - width, y - f.labelHeight / 2, width,
                                    f.labelHeight);
    }
    if (!leftAxis_->title().isEmpty()) {
        const double length = cache_->labels.width(leftAxis_->title(), metrics);
        const double start =
            placeAlong(f.front.center().y(), length, inner.top(), inner.bottom() + 1);
        f.y.titleRect = QRectF(inner.left(), start, f.labelHeight, length);
    }
    const double labelTop = bottom + bottomAxis_->tickLength() + gap / 2 + 1;
    for (int i = 0; i < f.x.texts.size(); ++i) {
        const double x = f.x.map.toPixel(f.x.labels[std::size_t(i)]);
        const double width = f.x.widths[std::size_t(i)] + 2;
        f.x.labelRects.emplace_back(x - width / 2, labelTop, width, f.labelHeight);
    }
    if (!bottomAxis_->title().isEmpty()) {
        const double length = cache_->labels.width(bottomAxis_->title(), metrics);
        const double start =
            placeAlong(f.front.center().x(), length, inner.left(), inner.right() + 1);
        f.x.titleRect = QRectF(start, labelTop + f.labelHeight + gap, length, f.labelHeight);
    }
    return f;
}

// The controls lying on the chart, in the coordinates of a drawing into
// `rect`; a drawing of another size scales them with it.
QList<QWidget *> Chart::controlsOnChart() const
{
    QList<QWidget *> controls;
    for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
        if (!child->isWindow() && !child->isHidden())
            controls << child;
    }
    return controls;
}

QList<QRect> Chart::coveredRects(const QRect &rect) const
{
    QList<QRect> covered;
    const double sx = width() > 0 ? double(rect.width()) / width() : 1;
    const double sy = height() > 0 ? double(rect.height()) / height() : 1;
    for (const QWidget *child : controlsOnChart()) {
        const QRect g = child->geometry();
        covered << QRectF(rect.left() + g.left() * sx, rect.top() + g.top() * sy, g.width() * sx,
                          g.height() * sy)
                       .toAlignedRect();
    }
    return covered;
}

// The plot box gives way until no axis text lies under a control on the
// chart: a capacitance label or title under one raises the box's bottom, a
// value label or title under one moves its left edge to the right.
Frame Chart::layout(const QRect &rect, const QPaintDevice *device) const
{
    const QList<QRect> covered = coveredRects(rect);
    Clearance clearance;
    Frame f = placeParts(rect, device, clearance);
    for (int round = 0; round < 4 && !covered.isEmpty(); ++round) {
        Clearance need = clearance;
        for (const QRect &control : covered) {
            const QRectF c(control);
            std::vector<QRectF> bottomTexts = f.x.labelRects;
            bottomTexts.push_back(f.x.titleRect);
            for (const QRectF &t : bottomTexts) {
                if (t.intersects(c))
                    need.lift = std::max(need.lift, clearance.lift + ceilInt(t.bottom() - c.top()));
            }
            std::vector<QRectF> leftTexts = f.y.labelRects;
            leftTexts.push_back(f.y.titleRect);
            for (const QRectF &t : leftTexts) {
                if (t.intersects(c))
                    need.shift =
                        std::max(need.shift, clearance.shift + ceilInt(c.right() - t.left()));
            }
        }
        if (need.lift == clearance.lift && need.shift == clearance.shift)
            break;
        clearance = need;
        f = placeParts(rect, device, clearance);
    }
    return f;
}

void Chart::setOverlay(Overlay overlay)
{
    overlay_ = std::move(overlay);
    update();
}

Chart::PlotGeometry Chart::plotGeometry() const
{
    const Frame f = layout(rect(), this);
    return {f.front, f.x.map, f.y.map, f.depth, f.right.map};
}

ScaleMap Chart::rightMap(const QRect &plot) const
{
    if (!rightAxis_)
        return {};
    const Range r = drawnRange(axisRange(*rightAxis_), !rightAxis_->automaticMinimum(),
                               !rightAxis_->automaticMaximum());
    return ScaleMap(rightAxis_->logarithmic() ? drawnLogRange(axisRange(*rightAxis_)) : r,
                    plot.bottom(), plot.top(), rightAxis_->logarithmic());
}

TextCache &Chart::textCache() const
{
    return cache_->texts;
}

void Chart::setMarkBoxes(std::vector<QRectF> boxes) const
{
    cache_->markBoxes = std::move(boxes);
}

const std::vector<QRectF> &Chart::markBoxes() const
{
    return cache_->markBoxes;
}

QList<QRectF> Chart::axisTextRects(const QRect &rect) const
{
    const Frame f = layout(rect, this);
    QList<QRectF> rects;
    for (const AxisScale *axis : {&f.x, &f.y, &f.right}) {
        rects.append(QList<QRectF>(axis->labelRects.begin(), axis->labelRects.end()));
        if (!axis->titleRect.isEmpty())
            rects << axis->titleRect;
    }
    return rects;
}

StaticLook Chart::staticLook(const QPaintDevice *device, const QRect &rect, const Frame &f) const
{
    return {rect.size(),
            device->logicalDpiX(),
            device->logicalDpiY(),
            gradientVisible_,
            gradientStart_,
            gradientEnd_,
            static_cast<int>(gradientDirection_),
            chartColor_,
            title_,
            titleFont(),
            titleColor_,
            f.titleRect.translated(-rect.topLeft()),
            f.front.translated(-rect.topLeft()),
            f.depth};
}

void Chart::paintStatic(QPainter &painter, const QRect &rect, const Frame &f) const
{
    // A copy of the image is the same pixels only one to one, on whole pixels.
    if (!onWholePixels(painter) || rect.isEmpty()) {
        paintStaticParts(painter, rect, f);
        return;
    }
    const StaticLook look = staticLook(painter.device(), rect, f);
    RenderCache &cache = *cache_;
    if (cache.staticImage.isNull() || !(cache.staticLook == look)) {
        QImage image = layerImage(rect.size(), look.dpiX, look.dpiY);
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.translate(-rect.topLeft());
        paintStaticParts(p, rect, f);
        p.end();
        cache.staticImage = std::move(image);
        cache.staticLook = look;
    }
    copyInBands(painter, rect.topLeft(), cache.staticImage);
}

bool Chart::paintBackLayer(QPainter &painter, const QRect &rect, const Frame &f) const
{
    if (!onWholePixels(painter) || rect.isEmpty())
        return false;
    BackLook look{staticLook(painter.device(), rect, f),
                  f.font,
                  f.x,
                  f.y,
                  axisLook(*bottomAxis_),
                  axisLook(*leftAxis_),
                  f.right,
                  rightAxis_ ? axisLook(*rightAxis_) : AxisLook{},
                  keptChanges_};
    RenderCache &cache = *cache_;
    if (!(cache.backLook == look)) {
        // While the axes follow a sweep, every drawing brings new ones: an
        // image of them would only add a copy. Drawn directly then, and kept
        // from the first drawing after a single change.
        const bool changing = cache.backChanging;
        cache.backLook = std::move(look);
        cache.backImage = QImage();
        cache.backChanging = true;
        if (changing)
            return false;
    } else {
        cache.backChanging = false;
    }
    if (cache.backImage.isNull()) {
        QImage image = layerImage(rect.size(), look.staticLook.dpiX, look.staticLook.dpiY);
        QPainter p(&image);
        p.setRenderHints(painter.renderHints());
        p.translate(-rect.topLeft());
        paintStatic(p, rect, f);
        paintAxes(p, f);
        // Clipped as render() clips them.
        if (f.depth == 0)
            p.setClipRect(f.front.adjusted(0, 0, 1, 1));
        else
            p.setClipPath(plotBox(f.front, f.back()));
        paintKept(p, f);
        p.end();
        cache.backImage = std::move(image);
    }
    copyInBands(painter, rect.topLeft(), cache.backImage);
    return true;
}

// Background, bevels, title and in 3D the side walls.
void Chart::paintStaticParts(QPainter &painter, const QRect &rect, const Frame &f) const
{
    const QRect front = f.front;
    const QRect back = f.back();
    const int d = f.depth;
    paintBackground(painter, rect, gradientVisible_, gradientStart_, gradientEnd_,
                    gradientDirection_, chartColor_);
    paintBevel(painter, rect, bevelLight, bevelShadow);
    paintBevel(painter, rect.adjusted(1, 1, -1, -1), bevelShadow, bevelLight);

    if (!title_.isEmpty()) {
        painter.setFont(titleFont());
        painter.setPen(titleColor_);
        painter.drawText(f.titleRect, Qt::AlignHCenter | Qt::AlignTop | Qt::TextSingleLine, title_);
    }

    // Side walls in 3D; the back wall is only framed.
    if (d > 0) {
        painter.setPen(wallFrame);
        painter.setBrush(leftWall);
        painter.drawPolygon(
            QPolygon({front.topLeft(), back.topLeft(), back.bottomLeft(), front.bottomLeft()}));
        painter.setBrush(bottomWall);
        painter.drawPolygon(QPolygon(
            {front.bottomLeft(), front.bottomRight(), back.bottomRight(), back.bottomLeft()}));
    }
}

// Each control paints itself as on the screen, at its place scaled with
// the drawing, in the stacking order of the chart's children.
void Chart::paintControls(QPainter &painter, const QRect &rect) const
{
    const double sx = width() > 0 ? double(rect.width()) / width() : 1;
    const double sy = height() > 0 ? double(rect.height()) / height() : 1;
    for (QWidget *control : controlsOnChart()) {
        painter.save();
        painter.translate(rect.left() + control->x() * sx, rect.top() + control->y() * sy);
        painter.scale(sx, sy);
        if (painter.device()->devType() == QInternal::Printer) {
            // A widget renders itself into a printer as a bitmap; recorded
            // first, it prints as lines and text like the chart.
            QPicture picture;
            QPainter recorder(&picture);
            control->render(&recorder, QPoint(), QRegion(), QWidget::DrawChildren);
            recorder.end();
            painter.drawPicture(0, 0, picture);
        } else {
            control->render(&painter, QPoint(), QRegion(), QWidget::DrawChildren);
        }
        painter.restore();
    }
}

void Chart::paintAxes(QPainter &painter, const Frame &f) const
{
    const QRect front = f.front;
    const QRect back = f.back();
    const int d = f.depth;

    // Grid lines at the labels: on the back wall, and in 3D across the walls.
    std::vector<QLine> &grid = cache_->gridLines;
    grid.clear();
    for (const double v : f.y.labels) {
        const int y = qRound(f.y.map.toPixel(v));
        grid.emplace_back(back.left(), y - d, back.right(), y - d);
        if (d > 0)
            grid.emplace_back(front.left(), y, back.left(), y - d);
    }
    for (const double v : f.x.labels) {
        const int x = qRound(f.x.map.toPixel(v));
        grid.emplace_back(x + d, back.top(), x + d, back.bottom());
        if (d > 0)
            grid.emplace_back(x, front.bottom(), x + d, back.bottom());
    }
    paintDotted(painter, grid, cache_->dots);
    if (onWholePixels(painter)) {
        // The pixels of the frame's one-pixel outline as four solid fills,
        // which cost a sweep's tick far less than stroking the outline.
        const QRect b = back.normalized();
        painter.fillRect(QRect(b.left(), b.top(), b.width(), 1), wallFrame);
        painter.fillRect(QRect(b.left(), b.bottom(), b.width(), 1), wallFrame);
        painter.fillRect(QRect(b.left(), b.top(), 1, b.height()), wallFrame);
        painter.fillRect(QRect(b.right(), b.top(), 1, b.height()), wallFrame);
    } else {
        painter.setPen(wallFrame);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(
            QPolygon({back.topLeft(), back.topRight(), back.bottomRight(), back.bottomLeft()}));
    }

    // Axes on the front edges of the plot box, with ticks, labels and titles.
    // The axis and its ticks in one call: the same lines, fewer calls.
    painter.setFont(f.font);
    TextCache &texts = cache_->texts;
    std::vector<QLine> &lines = cache_->axisLines;
    {
        const Axis &axis = *leftAxis_;
        painter.setPen(axisColor);
        lines.clear();
        lines.emplace_back(front.left(), front.top(), front.left(), front.bottom());
        for (const double v : f.y.labels) {
            const int y = qRound(f.y.map.toPixel(v));
            lines.emplace_back(front.left() - axis.tickLength(), y, front.left(), y);
        }
        for (const double v : minorTicks(f.y, axis.minorTickCount())) {
            const int y = qRound(f.y.map.toPixel(v));
            lines.emplace_back(front.left() - axis.minorTickLength(), y, front.left(), y);
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.setPen(labelColor);
        for (std::size_t i = 0; i < f.y.labelRects.size(); ++i) {
            texts.draw(painter, f.y.labelRects[i], Qt::AlignRight | Qt::AlignVCenter,
                       f.y.texts.at(int(i)));
        }
        if (!f.y.titleRect.isEmpty()) {
            const QRectF &t = f.y.titleRect;
            painter.save();
            painter.translate(t.left(), t.bottom());
            painter.rotate(-90); // reads upwards
            painter.drawText(QRectF(0, 0, t.height(), t.width()),
                             Qt::AlignCenter | Qt::TextDontClip, axis.title());
            painter.restore();
        }
    }
    if (f.hasRight) {
        const Axis &axis = *rightAxis_;
        const int x = front.right() + d;
        painter.setPen(axisColor);
        lines.clear();
        lines.emplace_back(x, back.top(), x, back.bottom());
        for (const double v : f.right.labels) {
            const int y = qRound(f.right.map.toPixel(v)) - d;
            lines.emplace_back(x, y, x + axis.tickLength(), y);
        }
        for (const double v : minorTicks(f.right, axis.minorTickCount())) {
            const int y = qRound(f.right.map.toPixel(v)) - d;
            lines.emplace_back(x, y, x + axis.minorTickLength(), y);
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.setPen(labelColor);
        for (std::size_t i = 0; i < f.right.labelRects.size(); ++i) {
            texts.draw(painter, f.right.labelRects[i], Qt::AlignLeft | Qt::AlignVCenter,
                       f.right.texts.at(int(i)));
        }
        if (!f.right.titleRect.isEmpty()) {
            const QRectF &t = f.right.titleRect;
            painter.save();
            painter.translate(t.left(), t.bottom());
            painter.rotate(-90); // reads upwards, as the left one
            painter.drawText(QRectF(0, 0, t.height(), t.width()),
                             Qt::AlignCenter | Qt::TextDontClip, axis.title());
            painter.restore();
        }
    }
    {
        const Axis &axis = *bottomAxis_;
        painter.setPen(axisColor);
        lines.clear();
        lines.emplace_back(front.left(), front.bottom(), front.right(), front.bottom());
        for (const double v : f.x.labels) {
            const int x = qRound(f.x.map.toPixel(v));
            lines.emplace_back(x, front.bottom(), x, front.bottom() + axis.tickLength());
        }
        for (const double v : minorTicks(f.x, axis.minorTickCount())) {
            const int x = qRound(f.x.map.toPixel(v));
            lines.emplace_back(x, front.bottom(), x, front.bottom() + axis.minorTickLength());
        }
        painter.drawLines(lines.data(), static_cast<int>(lines.size()));
        painter.setPen(labelColor);
        for (std::size_t i = 0; i < f.x.labelRects.size(); ++i) {
            texts.draw(painter, f.x.labelRects[i], Qt::AlignHCenter | Qt::AlignTop,
                       f.x.texts.at(int(i)));
        }
        if (!f.x.titleRect.isEmpty()) {
            texts.draw(painter, f.x.titleRect, Qt::AlignCenter | Qt::TextDontClip, axis.title());
        }
    }
}

void Chart::render(QPainter &painter, const QRect &rect, ControlsOnChart controls) const
{
    const Frame f = layout(rect, painter.device());
    const QRect front = f.front;
    const QRect back = f.back();
    const int d = f.depth;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    const bool backCopied = paintBackLayer(painter, rect, f);
    if (!backCopied) {
        paintStatic(painter, rect, f);
        paintAxes(painter, f);
    }

    // Curves, inside the plot box only. In 3D the box is clipped to as a
    // path; a ribbon clear of its cut corners is clipped to the rectangle
    // around it (clearOfCutCorners), one to one on whole pixels only.
    const bool boxByRectangle = d > 0 && onWholePixels(painter);
    const QRect boxBounds(QPoint(front.left(), back.top()), QPoint(back.right(), front.bottom()));
    bool clippedToBox = false;
    const auto clipToBox = [&] {
        if (clippedToBox)
            return;
        painter.setClipPath(plotBox(front, back));
        clippedToBox = true;
    };
    if (d == 0)
        painter.setClipRect(front.adjusted(0, 0, 1, 1));
    else if ((!kept_.empty() && !backCopied) || !boxByRectangle)
        clipToBox();
    if (!backCopied)
        paintKept(painter, f);
    const int columns = front.width();
    const auto count = static_cast<int>(series_.size());
    // In 3D each series has its slice of the depth, the first in front;
    // the back slices are painted first.
    for (int i = count - 1; i >= 0; --i) {
        const LineSeries &series = *series_[std::size_t(i)];
        traceCurve(series, f.x.map, f.hasRight && onRightAxis(&series) ? f.right.map : f.y.map,
                   columns, *scratch_);
        if (d == 0) {
            drawLine(painter, *scratch_);
            continue;
        }
        if (boxByRectangle && clearOfCutCorners(scratch_->vertices, front)) {
            painter.setClipRect(boxBounds);
            clippedToBox = false;
        } else {
            clipToBox();
        }
        drawRibbon(painter, *scratch_, double(d) * i / count, double(d) * (i + 1) / count);
    }
    if (!measured_.empty()) {
        if (d > 0)
            clipToBox();
        paintMeasured(painter, rect, f, d > 0 ? plotBox(front, back) : QPainterPath());
    }
    cache_->markBoxes.clear();
    if (overlay_) {
        painter.save();
        painter.setClipRect(front.adjusted(0, 0, 1, 1));
        overlay_(painter, front, f.x.map, f.y.map);
        painter.restore();
    }
    // The legend in the box's clip; one lying well inside the back wall is
    // the same pixels in the rectangle around the box.
    paintKeptLegend(painter, f, [&](const QRectF &legend) {
        if (d == 0)
            return;
        if (boxByRectangle && QRectF(back).adjusted(2, 2, -2, -2).contains(legend)) {
            painter.setClipRect(boxBounds);
            clippedToBox = false;
        } else {
            clipToBox();
        }
    });
    painter.restore();
    if (controls == ControlsOnChart::Drawn)
        paintControls(painter, rect);
}

} // namespace chart
