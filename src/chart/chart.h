// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The chart widget: a title, a bottom and a left axis, line series owned by
// the chart, a flat (2D) or shallow three-dimensional (3D) view, a background
// in the chart colour or a gradient, bevels, a framed back wall and, in 3D,
// filled side walls.
//
// Three layers: the series hold the points (LineSeries, PointStore); the scale
// turns ranges into label steps and pixel maps (scale.h); render() paints
// through those maps. render() serves both the screen and renderTo()/toImage(),
// so a copy is the same drawing as on screen.
//
// The axes' ranges are worked out at every drawing from their stored ends and
// the points (axisRange()). The mouse gives the stock zoom, scroll and undo:
// drag down and to the right with the left button to zoom into the rectangle
// (animated), drag to the left with it to undo, drag with the right button to
// scroll. zoomTo(), scrollBy() and undoZoom() do the same from code.
//
// Curves kept for comparison (keepCurves()) are data of the chart like the
// series: render() draws them behind the live curves with a legend, so every
// image, print and file made through render() holds them. On whole pixels
// all that lies behind the live curves (background, grid, axes and labels,
// kept curves) is copied from an image drawn once per view (size, look, axes
// as drawn, kept sets), so that new curves under the same axes cost only
// their own drawing; vector devices, and axes that change at every drawing
// (a sweep they follow), get it all drawn directly.
//
// New points ask for a repaint through a pacer (repaint_pacer.h): after a
// paint slower than a few milliseconds the next repaint waits as long again,
// so points added faster than the chart can be painted (a sweep's timer, kept
// curves on a slow computer) keep their pace and are shown together at the
// next paint. Every paint is the whole drawing of the chart as it is then.
//
// A right click that does not move past the drag distance, or the keyboard's
// context-menu key on the chart, asks the chart's owner for a menu
// (menuRequested()).
//
// A chart may have a second value axis at the right (addRightAxis()) for
// series of another unit (setOnRightAxis()): its range follows those series
// alone, as the left axis's follows the others. Zoom and scroll move the
// bottom and the left axis; the right axis keeps its range, so its labels
// always tell the values of its series. A chart without one draws exactly as
// before.
//
// The keyboard does the same by the same rules once the chart has the focus:
// + zooms into the middle half of both axes, - out to twice their span, the
// arrow keys scroll by a tenth of the span, Backspace or 0 undo the zoom.

#include "chart/axis.h"
#include "chart/kept_curves.h"
#include "chart/line_series.h"
#include "chart/measured_points.h"
#include "chart/repaint_pacer.h"
#include "chart/scale.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;
class QPainterPath;

namespace chart {

enum class GradientDirection
{
    TopBottom, // end colour at the top, start colour at the bottom
    BottomTop,
    LeftRight, // end colour at the left
    RightLeft
};

struct Frame;
struct StaticLook;
struct CurveScratch;
struct RenderCache;
class TextCache;

class Chart : public QWidget
{
    Q_OBJECT

  public:
    explicit Chart(QWidget *parent = nullptr);
    ~Chart() override;

    // getters:
    QString title() const { return title_; }
    // The widget's font unless a title font has been set.
    QFont titleFont() const { return titleFont_.value_or(font()); }
    QColor titleColor() const { return titleColor_; }
    Axis *bottomAxis() const { return bottomAxis_; }
    Axis *leftAxis() const { return leftAxis_; }
    // The right value axis; none until addRightAxis().
    Axis *rightAxis() const { return rightAxis_; }
    bool onRightAxis(const LineSeries *series) const;
    int seriesCount() const { return static_cast<int>(series_.size()); }
    LineSeries *series(int index) const { return series_.at(static_cast<std::size_t>(index)); }
    bool view3D() const { return view3D_; }
    int chart3DPercent() const { return percent3D_; }
    bool gradientVisible() const { return gradientVisible_; }
    QColor gradientStartColor() const { return gradientStart_; }
    QColor gradientEndColor() const { return gradientEnd_; }
    GradientDirection gradientDirection() const { return gradientDirection_; }
    QColor chartColor() const { return chartColor_; }
    bool animatedZoom() const { return animatedZoom_; }
    // Whether a zoom or scroll is waiting to be undone.
    bool zoomed() const { return preZoom_.has_value(); }
    // The range the axis has now by its rules (for an axis of this chart).
    Range axisRange(const Axis &axis) const;
    // Curves kept for comparison, oldest first.
    int keptCount() const { return static_cast<int>(kept_.size()); }
    const KeptCurves &kept(int index) const { return kept_.at(static_cast<std::size_t>(index)); }
    // Whether any series holds a point.
    bool hasPoints() const;
    // Points measured on a bench, drawn over the curves.
    int measuredCount() const { return static_cast<int>(measured_.size()); }
    const MeasuredSet &measured(int index) const
    {
        return measured_.at(static_cast<std::size_t>(index));
    }

    // setters (each repaints only when the value changes):
    void setTitle(const QString &title);
    void setTitleFont(const QFont &font);
    void setTitleColor(const QColor &color);
    // A new series owned by the chart, drawn after (in 3D: behind) the others.
    LineSeries *addSeries(const QColor &seriesColor = Qt::red);
    // The right value axis, made on the first call.
    Axis *addRightAxis();
    // Draws a series of this chart against the right axis (once there is one).
    void setOnRightAxis(const LineSeries *series, bool on);
    void setView3D(bool on);
    // Depth of the 3D view in percent (1 to 100; 10 is shallow).
    void set3DPercent(int percent);
    void setGradientVisible(bool on);
    void setGradientStartColor(const QColor &color);
    void setGradientEndColor(const QColor &color);
    void setGradientDirection(GradientDirection direction);
    // The background of the whole chart while the gradient is hidden.
    void setChartColor(const QColor &color);
    void setAnimatedZoom(bool on);

    // At most this many sets of kept curves, each with its own dash pattern.
    static constexpr int maxKept = 5;
    // Keeps a copy of every series' points as one set with a legend entry;
    // false (and nothing kept) when the chart is full or has no point.
    bool keepCurves(const QString &label, const QStringList &details = {});
    void clearKept();
    // Puts back curves kept earlier (from a work file), at most maxKept.
    void setKept(std::vector<KeptCurves> sets);
    // Replaces the measured sets (none: the chart draws as without them).
    void setMeasured(std::vector<MeasuredSet> sets);
    // The corners of the plot the legend of kept curves and measured points
    // may take, the one the curves cross least (the first of equals) of those
    // clear of the owner's marks (markBoxes()); for an owner whose own marks
    // always hold a corner.
    void setLegendCorners(std::vector<Qt::Corner> corners);

    // Zoom and scroll, in axis units; the mouse does the same.
    // Fixes both ends of both axes at x and y (animated when animatedZoom()).
    void zoomTo(Range x, Range y);
    // Moves the axes by dx and dy; an axis moved gets both ends fixed.
    void scrollBy(double dx, double dy);
    // Gives each axis back, with both ends fixed, the range it had just before
    // the first zoom or scroll since the last undo; nothing if there was none.
    void undoZoom();
    // What zoom and scroll have made of the view, to be put back later (a
    // work file): both axes as stored and what undoZoom() would give back.
    // During an animated zoom, the view it is going to.
    struct ZoomState
    {
        AxisEnds x;
        AxisEnds y;
        std::optional<std::pair<Range, Range>> undo; // x, y
    };
    ZoomState zoomState() const;
    // Puts a view back at once, without animation.
    void setZoomState(const ZoomState &state);

    // Drawing: one drawing for the screen and for images. Controls lying on
    // the chart (its child widgets, such as legend patches) stay clear of the
    // axis labels and titles: the plot box gives way to them. They are part
    // of the drawing: on the screen they paint themselves over the chart,
    // and render() has each of them paint itself into the drawing, scaled
    // with it, so every image, file and print holds them as seen.
    // ControlsOnChart::Left draws what lies under them: what the chart
    // itself paints on the screen.
    enum class ControlsOnChart
    {
        Drawn,
        Left
    };
    void render(QPainter &painter, const QRect &rect,
                ControlsOnChart controls = ControlsOnChart::Drawn) const;
    // Where the axis labels and titles stand in a drawing into `rect`.
    QList<QRectF> axisTextRects(const QRect &rect) const;
    // Makes `image` a white image of the chart's size (times the device
    // pixel ratio, for a sharp image on a dense screen) and draws the chart
    // in it.
    void renderTo(QImage &image, qreal devicePixelRatio = 1) const;
    QImage toImage(qreal devicePixelRatio = 1) const;

    QSize sizeHint() const override;

    // Marks of the chart's owner over the curves (lines, bands, texts): drawn
    // by render() inside the plot area through the axes' maps, so every image
    // and print holds them too.
    using Overlay = std::function<void(QPainter &painter, const QRect &plot, const ScaleMap &x,
                                       const ScaleMap &y)>;
    void setOverlay(Overlay overlay);
    // Where the overlay's boxed marks (a legend, labels, statements) stand in
    // the drawing being made, told by the overlay as it draws them: the
    // legend of kept curves and measured points, drawn after, takes a corner
    // that covers none of them where one of its corners allows. Each drawing
    // starts without any.
    void setMarkBoxes(std::vector<QRectF> boxes) const;
    // Those of the last drawing.
    const std::vector<QRectF> &markBoxes() const;
    // A layer over the screen's drawing that changes far more often than the
    // chart (a cursor that moves 60 times a second): painted over a copy of
    // the chart's last drawing, so that moving it costs a copy, not a drawing.
    // updateLiveLayer() repaints the plot from the copy with the layer anew;
    // every other change, being a repaint of the whole chart, draws it anew
    // as before (into the copy while the layer moves; directly, with no
    // copy, while it stands still). Only on the screen: images, files and
    // prints have no live layer. A chart without one paints as it always has.
    using LiveLayer = std::function<void(QPainter &painter, const QRect &plot, const ScaleMap &x,
                                         const ScaleMap &y, const ScaleMap &right)>;
    void setLiveLayer(LiveLayer layer);
    void updateLiveLayer();
    // The plot area and the axes' maps of the drawing on the screen.
    struct PlotGeometry
    {
        QRect plot; // in 3D the plot box's front face
        ScaleMap x;
        ScaleMap y;
        int depth = 0;  // in 3D the back wall lies this far right and up
        ScaleMap right; // the right axis's, when there is one
    };
    PlotGeometry plotGeometry() const;
    // The right axis's map for a plot area that render() has given an
    // overlay (the identity map when the chart has no right axis).
    ScaleMap rightMap(const QRect &plot) const;
    // The lines of text the chart keeps laid out (text_cache.h), for an
    // owner's marks drawn again at every drawing.
    TextCache &textCache() const;

  signals:
    // A right click without a drag, or the context-menu key on the chart.
    void menuRequested(const QPoint &globalPos);
    // A series was added (assistive tools are told of its points too).
    void seriesAdded(chart::LineSeries *series);

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

  private:
    struct Ranges
    {
        Range x;
        Range y;
    };

    // How far the plot box gives way to the controls lying on the chart:
    // `lift` raises its bottom edge, `shift` moves its left edge to the right.
    struct Clearance
    {
        int lift = 0;
        int shift = 0;
    };

    template <typename T> void assign(T &member, const T &value);
    Frame layout(const QRect &rect, const QPaintDevice *device) const;
    Frame placeParts(const QRect &rect, const QPaintDevice *device, Clearance clearance) const;
    QList<QRect> coveredRects(const QRect &rect) const;
    QList<QWidget *> controlsOnChart() const;
    void paintControls(QPainter &painter, const QRect &rect) const;
    // Over the series drawn against `axis` (for a vertical one).
    std::optional<Range> dataExtent(const Axis &axis) const;
    Ranges currentRanges() const;
    void moveTo(const Ranges &target);
    void finishAnimation();
    void animationStep();
    void paintWithLiveLayer(QPainter &painter, const QRegion &region);
    // A repaint for new points, now or when the pacer's hold ends.
    void repaintForPoints();
    // Background, bevels, title and 3D walls, copied from an image while
    // the chart's size and look stay (inside render()).
    StaticLook staticLook(const QPaintDevice *device, const QRect &rect, const Frame &f) const;
    void paintStatic(QPainter &painter, const QRect &rect, const Frame &f) const;
    void paintStaticParts(QPainter &painter, const QRect &rect, const Frame &f) const;
    // Grid, axes, ticks, labels and axis titles.
    void paintAxes(QPainter &painter, const Frame &f) const;
    // On whole pixels: all that lies behind the live curves (background,
    // grid, axes, labels, kept curves), copied from an image while the look,
    // the axes as drawn and the kept sets stay. False (nothing painted)
    // otherwise, and while the axes change at every drawing.
    bool paintBackLayer(QPainter &painter, const QRect &rect, const Frame &f) const;
    // Kept curves and their legend (kept_curves.cpp), inside render().
    void paintKept(QPainter &painter, const Frame &f) const;
    // `clip` clips the painter for the legend standing in the given box.
    void paintKeptLegend(QPainter &painter, const Frame &f,
                         const std::function<void(const QRectF &)> &clip) const;
    // Measured points and their fitted curves (measured_points.cpp).
    // On whole pixels copied from an image while the sets and the axes stay;
    // `box` is the clip of the curves in 3D (empty in 2D).
    void paintMeasured(QPainter &painter, const QRect &rect, const Frame &f,
                       const QPainterPath &box) const;
    void paintMarkers(QPainter &painter, const Frame &f) const;
    // A measured set's rows in the legend, from `top`; returns the rows drawn.
    int paintMeasuredLegend(QPainter &painter, const MeasuredSet &set, const QRectF &box,
                            double top, double row, double textLeft, double textWidth) const;
    void paintMeasuredRows(QPainter &painter, const MeasuredSet &set, const QRectF &box, double top,
                           double row, double textLeft, double textWidth) const;

    QString title_;
    std::optional<QFont> titleFont_;
    QColor titleColor_{Qt::blue};
    Axis *bottomAxis_ = nullptr;
    Axis *leftAxis_ = nullptr;
    Axis *rightAxis_ = nullptr;
    std::vector<const LineSeries *> rightSeries_;
    std::vector<LineSeries *> series_;
    bool view3D_ = false;
    int percent3D_ = 15;
    bool gradientVisible_ = false;
    QColor gradientStart_{Qt::white};
    QColor gradientEnd_{Qt::yellow};
    GradientDirection gradientDirection_ = GradientDirection::TopBottom;
    QColor chartColor_;
    bool animatedZoom_ = true;

    // Zoom, scroll and undo.
    std::optional<Ranges> preZoom_;
    QTimer animation_;
    Ranges animationFrom_;
    Ranges animationTo_;
    int animationFrame_ = 0;
    bool zooming_ = false;
    bool scrolling_ = false;
    bool scrollMoved_ = false; // the right button has moved past the drag distance
    QPoint dragStart_;
    QPoint dragNow_;

    std::vector<KeptCurves> kept_;
    quint64 keptChanges_ = 0; // sets kept or dropped, for the drawing's cache
    Overlay overlay_;
    LiveLayer live_;
    QImage screenImage_; // the last drawing on the screen, with a live layer
    QRect screenPlot_;   // its plot, where the live layer repaints
    ScaleMap screenX_, screenY_, screenRight_;
    bool liveOnly_ = false;     // the repaint asked for is the live layer's
    bool screenCopied_ = false; // screenImage_ holds the last drawing
    bool liveMoved_ = false;    // the layer moved since the last drawing
    std::vector<MeasuredSet> measured_;
    std::vector<Qt::Corner> legendCorners_{Qt::TopLeftCorner, Qt::TopRightCorner,
                                           Qt::BottomRightCorner};
    quint64 measuredChanges_ = 0;                // sets replaced, for the drawing's cache
    std::optional<Range> measuredX_, measuredY_; // the measured points' extent

    RepaintPacer pacer_;
    QTimer heldRepaint_; // the repaint for new points asked for during a hold

    std::unique_ptr<CurveScratch> scratch_; // reused by every drawing
    std::unique_ptr<RenderCache> cache_;    // checked against the look by every drawing
};

} // namespace chart
