// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/chart.h"

#include "chart/curve_painter.h"
#include "chart/frame.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <chrono>
#include <utility>

namespace chart {

namespace {

// Eight frames at the interval below make an animated zoom last about 8 × 15 = 120 ms.
constexpr int animationFrames = 8;
constexpr int animationInterval = 15; // ms between frames
constexpr int smallestZoom = 3;       // pixels a zoom rectangle must span each way

Range ordered(Range r)
{
    if (r.min > r.max)
        std::swap(r.min, r.max);
    return r;
}

} // namespace

Chart::Chart(QWidget *parent)
    : QWidget(parent), bottomAxis_(new Axis(Qt::Horizontal, this)),
      leftAxis_(new Axis(Qt::Vertical, this)), chartColor_(palette().color(QPalette::Button)),
      scratch_(std::make_unique<CurveScratch>()), cache_(std::make_unique<RenderCache>())
{
    setAttribute(Qt::WA_OpaquePaintEvent); // render() paints every pixel
    setFocusPolicy(Qt::StrongFocus);       // for the keyboard zoom and scroll
    for (Axis *axis : {bottomAxis_, leftAxis_})
        connect(axis, &Axis::changed, this, qOverload<>(&QWidget::update));
    animation_.setInterval(animationInterval);
    connect(&animation_, &QTimer::timeout, this, &Chart::animationStep);
    // Started by repaintForPoints when a repaint comes too early. It fires once and then calls
    // update() directly, without asking the pacer again.
    heldRepaint_.setSingleShot(true);
    heldRepaint_.setTimerType(Qt::PreciseTimer);
    connect(&heldRepaint_, &QTimer::timeout, this, qOverload<>(&QWidget::update));
}

Chart::~Chart() = default;

template <typename T> void Chart::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    update();
}

void Chart::setTitle(const QString &title)
{
    assign(title_, title);
}

void Chart::setTitleFont(const QFont &font)
{
    // Until a font is set there is none to compare with, so the first one given is always stored
    // and repaints.
    if (titleFont_ && *titleFont_ == font)
        return;
    titleFont_ = font;
    update();
}

void Chart::setTitleColor(const QColor &color)
{
    assign(titleColor_, color);
}

LineSeries *Chart::addSeries(const QColor &seriesColor)
{
    auto *series = new LineSeries(this);
    series->setSeriesColor(seriesColor);
    // Changes of the points go through the pacer, unlike those of the axes, which repaint at once:
    // points may arrive far faster than the chart can be drawn.
    connect(series, &LineSeries::changed, this, &Chart::repaintForPoints);
    series_.push_back(series);
    update();
    // Emitted last, so a receiver already finds the series in the chart's list.
    emit seriesAdded(series);
    return series;
}

// The axis is made on the first call; later calls return the same one and change nothing.
Axis *Chart::addRightAxis()
{
    if (!rightAxis_) {
        rightAxis_ = new Axis(Qt::Vertical, this);
        connect(rightAxis_, &Axis::changed, this, qOverload<>(&QWidget::update));
        update();
    }
    return rightAxis_;
}

bool Chart::onRightAxis(const LineSeries *series) const
{
    return std::find(rightSeries_.begin(), rightSeries_.end(), series) != rightSeries_.end();
}

void Chart::setOnRightAxis(const LineSeries *series, bool on)
{
    // This return also keeps a series from entering the list twice.
    if (onRightAxis(series) == on)
        return;
    if (on)
        rightSeries_.push_back(series);
    else
        std::erase(rightSeries_, series);
    update();
}

void Chart::setView3D(bool on)
{
    assign(view3D_, on);
}

void Chart::set3DPercent(int percent)
{
    assign(percent3D_, std::clamp(percent, 1, 100));
}

void Chart::setGradientVisible(bool on)
{
    assign(gradientVisible_, on);
}

void Chart::setGradientStartColor(const QColor &color)
{
    assign(gradientStart_, color);
}

void Chart::setGradientEndColor(const QColor &color)
{
    assign(gradientEnd_, color);
}

void Chart::setGradientDirection(GradientDirection direction)
{
    assign(gradientDirection_, direction);
}

void Chart::setChartColor(const QColor &color)
{
    assign(chartColor_, color);
}

// Nothing is repainted: the option affects only how the next zoom or undo gets to its target.
void Chart::setAnimatedZoom(bool on)
{
    animatedZoom_ = on;
}

// Joins the ranges of the series that count for this axis: series over 1..4 and 3..9 give 1..9.
// Series without points are passed over, and with nothing to show the result is empty, which
// axisRange has to handle.
std::optional<Range> Chart::dataExtent(const Axis &axis) const
{
    const Qt::Orientation orientation = axis.orientation();
    const bool right = &axis == rightAxis_;
    std::optional<Range> extent;
    for (const LineSeries *series : series_) {
        // Series are told apart by axis only once a right axis exists. Before that, all of them
        // count for the left one, even those marked for the right.
        if (orientation == Qt::Vertical && rightAxis_ && onRightAxis(series) != right)
            continue;
        const Summary &s = series->points().summary();
        if (s.empty())
            continue;
        // The horizontal range comes from the first and last points, so it relies on x running
        // upwards along the series; the vertical one uses the true extremes.
        const Range r =
            orientation == Qt::Horizontal ? Range{s.first.x, s.last.x} : Range{s.minY, s.maxY};
        extent = extent ? Range{std::min(extent->min, r.min), std::max(extent->max, r.max)} : r;
    }
    // The measured markers widen the range, and on a chart without points they give it alone.
    if (const auto &m = orientation == Qt::Horizontal ? measuredX_ : measuredY_) {
        extent = extent ? Range{std::min(extent->min, m->min), std::max(extent->max, m->max)} : *m;
    }
    return extent;
}

bool Chart::hasPoints() const
{
    return std::any_of(series_.begin(), series_.end(),
                       [](const LineSeries *s) { return s->count() > 0; });
}

Range Chart::axisRange(const Axis &axis) const
{
    return chart::axisRange(axis.ends(), dataExtent(axis));
}

Chart::Ranges Chart::currentRanges() const
{
    return {axisRange(*bottomAxis_), axisRange(*leftAxis_)};
}

// A running animation is ended first, so that the ranges read here are not those of a frame
// halfway. preZoom_ is set only by the first zoom or scroll of a run, so one undo goes back to
// before all of them.
void Chart::zoomTo(Range x, Range y)
{
    finishAnimation();
    if (!preZoom_)
        preZoom_ = currentRanges();
    moveTo({ordered(x), ordered(y)});
}

void Chart::scrollBy(double dx, double dy)
{
    finishAnimation();
    if (dx == 0 && dy == 0)
        return;
    if (!preZoom_)
        preZoom_ = currentRanges();
    const Ranges now = currentRanges();
    // Only an axis that really moves is fixed: a purely sideways scroll leaves the left axis
    // following the data if it did so before.
    if (dx != 0)
        bottomAxis_->setFixedRange(now.x.min + dx, now.x.max + dx);
    if (dy != 0)
        leftAxis_->setFixedRange(now.y.min + dy, now.y.max + dy);
}

void Chart::undoZoom()
{
    finishAnimation();
    if (!preZoom_)
        return;
    // The saved ranges are copied and cleared before the move, so the next zoom saves a new
    // starting point. They return as fixed numbers; the ends do not start to follow the data
    // again.
    const Ranges target = *preZoom_;
    preZoom_.reset();
    moveTo(target);
}

Chart::ZoomState Chart::zoomState() const
{
    ZoomState state{bottomAxis_->ends(), leftAxis_->ends(), std::nullopt};
    // During an animation the axes hold a passing frame, so the state takes the range the zoom is
    // heading for.
    if (animation_.isActive()) {
        state.x = {animationTo_.x.min, animationTo_.x.max, false, false};
        state.y = {animationTo_.y.min, animationTo_.y.max, false, false};
    }
    if (preZoom_)
        state.undo = std::pair{preZoom_->x, preZoom_->y};
    return state;
}

void Chart::setZoomState(const ZoomState &state)
{
    // A timer left running would move the axes away from the restored state at its next tick. The
    // ends are put back without animation, with their automatic flags.
    finishAnimation();
    bottomAxis_->setEnds(state.x);
    leftAxis_->setEnds(state.y);
    preZoom_.reset();
    if (state.undo)
        preZoom_ = Ranges{state.undo->first, state.undo->second};
}

// zoomTo and undoZoom end any running animation before they call this, so the animation starts
// from settled ranges. When animated, the axes first move at the first tick of the timer.
void Chart::moveTo(const Ranges &target)
{
    animationTo_ = target;
    if (!animatedZoom_) {
        bottomAxis_->setFixedRange(target.x.min, target.x.max);
        leftAxis_->setFixedRange(target.y.min, target.y.max);
        return;
    }
    animationFrom_ = currentRanges();
    animationFrame_ = 0;
    animation_.start();
}

void Chart::animationStep()
{
    // Ticks 1 to 7 draw mixed ranges, and the eighth sets the target itself, free of rounding. At
    // tick 4, t is 0.5: from 0..10 to 4..6 the axis shows 2..8.
    if (++animationFrame_ >= animationFrames) {
        finishAnimation();
        return;
    }
    const double t = static_cast<double>(animationFrame_) / animationFrames;
    const auto mix = [t](Range a, Range b) {
        return Range{a.min + (b.min - a.min) * t, a.max + (b.max - a.max) * t};
    };
    const Range x = mix(animationFrom_.x, animationTo_.x);
    const Range y = mix(animationFrom_.y, animationTo_.y);
    bottomAxis_->setFixedRange(x.min, x.max);
    leftAxis_->setFixedRange(y.min, y.max);
}

void Chart::finishAnimation()
{
    // Without a running animation this does nothing, so callers need not check. Otherwise the axes
    // jump to the target at once.
    if (!animation_.isActive())
        return;
    animation_.stop();
    bottomAxis_->setFixedRange(animationTo_.x.min, animationTo_.x.max);
    leftAxis_->setFixedRange(animationTo_.y.min, animationTo_.y.max);
}

void Chart::renderTo(QImage &image, qreal devicePixelRatio) const
{
    const QSize pixels = (QSizeF(size()) * devicePixelRatio).toSize();
    // An image that already fits is drawn over again, which saves an allocation when the caller
    // keeps it. A 400 × 250 chart at ratio 2 needs 800 × 500 pixels, while the painter goes on
    // working in 400 × 250.
    if (image.size() != pixels || image.format() != QImage::Format_RGB32)
        image = QImage(pixels, QImage::Format_RGB32);
    image.setDevicePixelRatio(devicePixelRatio);
    // The screen's density, so that fonts given in points come out the same.
    image.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    image.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    image.fill(Qt::white);
    if (image.isNull())
        return; // a chart of no size
    QPainter painter(&image);
    render(painter, rect());
}

QImage Chart::toImage(qreal devicePixelRatio) const
{
    QImage image;
    renderTo(image, devicePixelRatio);
    return image;
}

QSize Chart::sizeHint() const
{
    return {400, 250};
}

// Changes that come while a repaint is held join it, since the timer is not restarted; a steady
// stream of points cannot put the repaint off for ever. The wait is rounded up, 2.3 ms to 3 ms, so
// that the timer does not fire before it is over.
void Chart::repaintForPoints()
{
    const RepaintPacer::Duration wait = pacer_.wait(RepaintPacer::Clock::now());
    if (wait == RepaintPacer::Duration::zero())
        update();
    else if (!heldRepaint_.isActive())
        heldRepaint_.start(std::chrono::ceil<std::chrono::milliseconds>(wait));
}

void Chart::paintEvent(QPaintEvent *event)
{
    const RepaintPacer::Clock::time_point start = RepaintPacer::Clock::now();
    // A paint of the whole chart shows every point: a held repaint is done.
    const QRegion &region = event->region();
    // A single rectangle can be compared directly. Several may cover the chart between them, which
    // only the subtraction shows.
    if (region.rectCount() == 1 ? region.boundingRect().contains(rect())
                                : QRegion(rect()).subtracted(region).isEmpty())
        heldRepaint_.stop();
    QPainter painter(this);
    if (live_) {
        paintWithLiveLayer(painter, region);
    } else {
        // The controls on the chart paint themselves over it.
        render(painter, rect(), ControlsOnChart::Left);
    }
    // The zoom rectangle is drawn on the screen alone, after everything else, and so never gets
    // into the live layer's copy.
    if (zooming_) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(dragStart_, dragNow_).normalized());
    }
    painter.end();
    // Both times are given so that the pacer knows what this paint took; the painter is closed
    // first, so its work is counted.
    pacer_.painted(start, RepaintPacer::Clock::now());
}

void Chart::setLiveLayer(LiveLayer layer)
{
    // The copy belonged to the previous layer's drawing and is dropped. An empty function takes
    // the layer away, and paintEvent then draws the chart directly.
    live_ = std::move(layer);
    screenImage_ = QImage();
    screenCopied_ = false;
    update();
}

void Chart::updateLiveLayer()
{
    if (!live_)
        return;
    liveMoved_ = true;
    // Without a copy the whole chart must be repainted: liveMoved_ makes that paint fill the copy,
    // and later moves repaint only the plot's room.
    if (!screenCopied_) {
        update();
        return;
    }
    liveOnly_ = true;
    // The same margins as room in paintWithLiveLayer. If this area were larger, its region would
    // not fit into the room and every move would draw the whole chart.
    update(screenPlot_.adjusted(-2, -2, 3, 3));
}

// A repaint of the live layer's room alone comes from the copy. Any other
// repaint (the whole chart) draws the chart: into the copy first while the
// layer moves, directly while it stands (a new state, a resize), since a
// copy made then would only cost a copy more; the layer's next move has the
// chart drawn into the copy.
void Chart::paintWithLiveLayer(QPainter &painter, const QRegion &region)
{
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    const QRect room = screenPlot_.adjusted(-2, -2, 3, 3);
    // The copy serves only if the layer asked for this paint, the copy is up to date and of the
    // present size, and nothing outside the room needs painting. If one of these fails, the chart
    // is drawn anew.
    const bool fromCopy = liveOnly_ && screenCopied_ && screenImage_.size() == pixels &&
                          region.subtracted(QRegion(room)).isEmpty();
    liveOnly_ = false;
    if (!fromCopy) {
        // Taken with each full drawing and kept for the paints from the copy, so that the layer is
        // placed by the same geometry as the curves in the copy.
        const PlotGeometry g = plotGeometry();
        screenPlot_ = g.plot;
        screenX_ = g.x;
        screenY_ = g.y;
        screenRight_ = g.right;
    }
    if (!fromCopy && !liveMoved_) {
        // The chart just drawn may differ from the copy, so the copy must not be used until it is
        // filled again.
        screenCopied_ = false;
        render(painter, rect(), ControlsOnChart::Left);
    } else {
        if (!fromCopy) {
            if (screenImage_.size() != pixels)
                screenImage_ = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            screenImage_.setDevicePixelRatio(ratio);
            screenImage_.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
            screenImage_.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
            QPainter image(&screenImage_);
            render(image, rect(), ControlsOnChart::Left);
            image.end();
            screenCopied_ = true;
            liveMoved_ = false;
        }
        for (const QRect &r : region)
            painter.drawImage(r, screenImage_,
                              QRectF(QPointF(r.topLeft()) * ratio, QSizeF(r.size()) * ratio));
    }
    // The clip holds for the layer alone; without the restore it would also cut the zoom rectangle
    // that paintEvent draws next.
    painter.save();
    painter.setClipRect(screenPlot_.adjusted(0, 0, 1, 1));
    live_(painter, screenPlot_, screenX_, screenY_, screenRight_);
    painter.restore();
}

void Chart::mousePressEvent(QMouseEvent *event)
{
    // One drag at a time: while one button drags, a press of the other is ignored, as both share
    // dragStart_ and dragNow_.
    if (event->button() == Qt::LeftButton && !scrolling_) {
        zooming_ = true;
        dragStart_ = dragNow_ = event->position().toPoint();
    } else if (event->button() == Qt::RightButton && !zooming_) {
        scrolling_ = true;
        scrollMoved_ = false;
        dragStart_ = dragNow_ = event->position().toPoint();
    }
}

void Chart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (zooming_) {
        dragNow_ = pos;
        update();
    } else if (scrolling_ && pos != dragNow_) {
        // A right click that wobbles a little is a click (the menu), not a
        // scroll; once past the drag distance the plot follows the whole way.
        if (!scrollMoved_) {
            if ((pos - dragStart_).manhattanLength() < QApplication::startDragDistance())
                return;
            scrollMoved_ = true;
        }
        // The plot follows the mouse: the axes move the other way.
        const Frame f = layout(rect(), this);
        // The shift is the value under the old position less that under the new one. With 0.5
        // units a pixel, 10 pixels to the right give -5, and 0..100 becomes -5..95. An unchanged
        // coordinate gives exactly 0, so scrollBy leaves that axis alone.
        const double dx =
            pos.x() == dragNow_.x() ? 0 : f.x.map.toValue(dragNow_.x()) - f.x.map.toValue(pos.x());
        const double dy =
            pos.y() == dragNow_.y() ? 0 : f.y.map.toValue(dragNow_.y()) - f.y.map.toValue(pos.y());
        dragNow_ = pos;
        scrollBy(dx, dy);
    }
}

void Chart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton) {
        // Read before scrolling_ is cleared: a right press that never passed the drag distance
        // opens the menu.
        const bool click = scrolling_ && !scrollMoved_;
        scrolling_ = false;
        if (click)
            emit menuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !zooming_)
        return;
    zooming_ = false;
    dragNow_ = event->position().toPoint();
    update();
    // Any drag that ends left of its start undoes the zoom, whatever its height. A zoom needs at
    // least 3 pixels both to the right and downwards; other drags only remove the rectangle.
    if (dragNow_.x() < dragStart_.x()) {
        undoZoom();
    } else if (dragNow_.x() - dragStart_.x() >= smallestZoom &&
               dragNow_.y() - dragStart_.y() >= smallestZoom) {
        const Frame f = layout(rect(), this);
        // Pixels count downwards and values upwards, so the lower edge of the rectangle, where the
        // drag ended, gives the minimum of y.
        zoomTo({f.x.map.toValue(dragStart_.x()), f.x.map.toValue(dragNow_.x())},
               {f.y.map.toValue(dragNow_.y()), f.y.map.toValue(dragStart_.y())});
    }
}

void Chart::contextMenuEvent(QContextMenuEvent *event)
{
    // The mouse's menu comes with the right button's release, once it is
    // clear that the press was no scroll.
    event->accept();
    if (event->reason() != QContextMenuEvent::Mouse)
        emit menuRequested(event->globalPos());
}

void Chart::keyPressEvent(QKeyEvent *event)
{
    // A key pressed during an animated zoom acts on where the zoom goes.
    finishAnimation();
    const Ranges now = currentRanges();
    // Scales a range about its middle: 0..10 becomes 2.5..7.5 with factor 0.5 and -5..15 with
    // factor 2.
    const auto scaled = [](Range r, double factor) {
        const double middle = (r.min + r.max) / 2;
        const double half = r.span() / 2 * factor;
        return Range{middle - half, middle + half};
    };
    // An arrow key moves the view by a tenth of what is shown, so the step shrinks as the zoom
    // deepens.
    const double dx = now.x.span() / 10;
    const double dy = now.y.span() / 10;
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: // + without Shift on most layouts
        zoomTo(scaled(now.x, 0.5), scaled(now.y, 0.5));
        break;
    case Qt::Key_Minus:
        zoomTo(scaled(now.x, 2), scaled(now.y, 2));
        break;
    case Qt::Key_Left:
        scrollBy(-dx, 0);
        break;
    case Qt::Key_Right:
        scrollBy(dx, 0);
        break;
    case Qt::Key_Down:
        scrollBy(0, -dy);
        break;
    case Qt::Key_Up:
        scrollBy(0, dy);
        break;
    case Qt::Key_Backspace:
    case Qt::Key_0:
        undoZoom();
        break;
    default:
        // Keys not used here go to the base class, and the return skips accept(), so that the
        // parent can still receive them.
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace chart
