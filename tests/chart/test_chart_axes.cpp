// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// Axis ranges, the stored maximum, the order of a series' points, zoom,
// scroll and undo, by code and by mouse: all without looking at pixels.

#include "chart/chart.h"
#include "core/lab_error.h"

#include <QSignalSpy>
#include <QTest>

using chart::Axis;
using chart::Chart;
using chart::LineSeries;
using chart::Range;

// Drives a chart through its public calls and through simulated mouse events, and reads back the
// ranges its axes report. An axis end is either automatic, following the points, or fixed at its
// stored value; much of the testing is about when one turns into the other. Zooming and scrolling
// fix the ends they move and keep the range shown before, which undo then restores as fixed ends.
// Zooming is animated unless switched off, so a test either switches it off or waits for the
// target. The declaration below lets a Range be a column of test data.
Q_DECLARE_METATYPE(chart::Range)

namespace {

// The capacitance axis and the current axis of graph 1: minimum fixed at 0,
// maximum following the data.
void likeCurrentChart(Chart &chart)
{
    // Only the maximum is left to the data, so a range starts at 0 even when the smallest x is 1.
    for (Axis *axis : {chart.bottomAxis(), chart.leftAxis()}) {
        axis->setAutomaticMinimum(false);
        axis->setMinimum(0);
        axis->setAutomaticMaximum(true);
    }
}

void addPoints(LineSeries *series, const QList<QPointF> &points)
{
    for (const QPointF &p : points)
        series->addXY(p.x(), p.y(), {}, Qt::red);
}

// True only when neither end is automatic and the stored ends and the range shown both equal the
// given one, compared exactly. While an animation is still on its way it is therefore false.
bool fixedAt(const Chart &chart, const Axis &axis, Range range)
{
    return !axis.automaticMinimum() && !axis.automaticMaximum() && axis.minimum() == range.min &&
           axis.maximum() == range.max && chart.axisRange(axis) == range;
}

} // namespace

class TestChartAxes : public QObject
{
    Q_OBJECT

  private slots:
    void axisRange_data();
    void axisRange();
    void setMaximum_data();
    void setMaximum();
    void seriesOrderAndColours();
    void addingSchedulesRepaint();
    void zoomThenUndo();
    void scrollThenUndo();
    void animatedZoomEndsAtTarget();
    void zoomStatePutBack();
    void mouseZoomAndUndo();
    void mouseScroll();
};

void TestChartAxes::axisRange_data()
{
    QTest::addColumn<bool>("followsData"); // both value axes as graph 1; else fixed
    QTest::addColumn<Range>("storedX");
    QTest::addColumn<Range>("storedY");
    QTest::addColumn<QList<QPointF>>("series1");
    QTest::addColumn<QList<QPointF>>("series2");
    QTest::addColumn<Range>("x");
    QTest::addColumn<Range>("y");

    const QList<QPointF> none;
    // An automatic maximum with no points gives 0, not the stored 16 or 5.
    QTest::newRow("no points") << true << Range{0, 16} << Range{0, 5} << none << none << Range{0, 0}
                               << Range{0, 0};
    QTest::newRow("first point at C = 1")
        << true << Range{0, 16} << Range{0, 5} << QList<QPointF>{{1, 0.0123}} << none << Range{0, 1}
        << Range{0, 0.0123};
    // The largest x and the largest y may come from different points: 1.1 from the second, 0.5
    // from the first.
    QTest::newRow("second point stretches the axis")
        << true << Range{0, 16} << Range{0, 5} << QList<QPointF>{{1, 0.5}, {1.1, 0.25}} << none
        << Range{0, 1.1} << Range{0, 0.5};
    // The maximum is taken over both series: x = 4 from the first, y = 7 from the second.
    QTest::newRow("largest over both series")
        << true << Range{0, 16} << Range{0, 5} << QList<QPointF>{{1, 3}, {4, 2}}
        << QList<QPointF>{{2, 7}} << Range{0, 4} << Range{0, 7};
    // Equal ends are not widened: with zero currents the vertical range is 0 to 0.
    QTest::newRow("all currents 0")
        << true << Range{0, 16} << Range{0, 5} << QList<QPointF>{{1, 0}, {2, 0}} << none
        << Range{0, 2} << Range{0, 0};
    // The points at x = 30 and y = -100 lie outside, and the fixed ends do not give way to them.
    QTest::newRow("fixed ends keep their values")
        << false << Range{0, 16} << Range{-90, 90} << QList<QPointF>{{1, 45}, {30, -100}} << none
        << Range{0, 16} << Range{-90, 90};
}

void TestChartAxes::axisRange()
{
    QFETCH(bool, followsData);
    QFETCH(Range, storedX);
    QFETCH(Range, storedY);
    QFETCH(QList<QPointF>, series1);
    QFETCH(QList<QPointF>, series2);
    QFETCH(Range, x);
    QFETCH(Range, y);

    Chart chart;
    likeCurrentChart(chart);
    // Storing a maximum leaves the automatic flag on, which is why the rows that follow the data
    // do not show 16 and 5.
    chart.bottomAxis()->setMaximum(storedX.max);
    chart.leftAxis()->setMinimum(storedY.min);
    chart.leftAxis()->setMaximum(storedY.max);
    // From here the maxima stored above become the ones shown.
    if (!followsData) {
        chart.bottomAxis()->setAutomaticMaximum(false);
        chart.leftAxis()->setAutomaticMaximum(false);
    }
    addPoints(chart.addSeries(), series1);
    addPoints(chart.addSeries(), series2);

    QCOMPARE(chart.axisRange(*chart.bottomAxis()), x);
    QCOMPARE(chart.axisRange(*chart.leftAxis()), y);
}

void TestChartAxes::setMaximum_data()
{
    QTest::addColumn<double>("minimum");
    QTest::addColumn<double>("value");
    QTest::addColumn<bool>("refused");

    QTest::newRow("C final 16") << 0.0 << 16.0 << false;
    // Only a maximum below the minimum is refused; an equal one is allowed and gives a range of no
    // width.
    QTest::newRow("C final 0 is accepted") << 0.0 << 0.0 << false;
    QTest::newRow("negative C final") << 0.0 << -5.0 << true;
    // The limit is the axis's present minimum, not 0: 3 is positive but less than 5.
    QTest::newRow("below a zoomed minimum") << 5.0 << 3.0 << true;
}

void TestChartAxes::setMaximum()
{
    QFETCH(double, minimum);
    QFETCH(double, value);
    QFETCH(bool, refused);

    Axis axis(Qt::Horizontal);
    axis.setMinimum(minimum);
    axis.setMaximum(minimum + 1);
    // The spy is attached after the axis is set up, so it counts only the signals of the call
    // under test.
    QSignalSpy changed(&axis, &Axis::changed);
    QString message;
    // The message stays empty when nothing is thrown, so one comparison below tells an accepted
    // value from a refused one.
    try {
        axis.setMaximum(value);
    } catch (const core::LabError &e) {
        message = e.what();
    }
    if (refused) {
        QCOMPARE(message, QString("Axis Maximum Value must be >= Minimum"));
        // A refusal leaves the axis as it was: the old maximum, and no signal.
        QCOMPARE(axis.maximum(), minimum + 1);
        QCOMPARE(changed.count(), 0);
    } else {
        QCOMPARE(message, QString());
        QCOMPARE(axis.maximum(), value);
        QCOMPARE(changed.count(), 1);
        axis.setMaximum(value); // the same value again: nothing to redraw
        QCOMPARE(changed.count(), 1);
    }
}

void TestChartAxes::seriesOrderAndColours()
{
    Chart chart;
    LineSeries *series = chart.addSeries(QColor(0, 128, 255));
    QCOMPARE(series->parent(), &chart);
    // Added out of order on purpose. The series keeps its points sorted by x, so indexes below are
    // places in that order, not the order of adding: 2, 1, 2, 1.5 become 1, 1.5, 2, 2.
    series->addXY(2, 20, {}, Qt::blue);
    series->addXY(1, 10, {}, Qt::green);
    series->addXY(2, 21, {}, QColor()); // no colour of its own
    series->addXY(1.5, 15, {}, Qt::red);

    QCOMPARE(series->count(), 4);
    const QList<double> xs{series->x(0), series->x(1), series->x(2), series->x(3)};
    const QList<double> ys{series->y(0), series->y(1), series->y(2), series->y(3)};
    QCOMPARE(xs, (QList<double>{1, 1.5, 2, 2}));
    QCOMPARE(ys, (QList<double>{10, 15, 20, 21})); // equal x after the earlier point
    QCOMPARE(series->color(0), QColor(Qt::green));
    QCOMPARE(series->color(2), QColor(Qt::blue));
    QCOMPARE(series->color(3), QColor(0, 128, 255));
    // A point without its own colour takes the series' colour when asked, not when added, so the
    // change reaches a point already there.
    series->setSeriesColor(Qt::darkCyan);
    QCOMPARE(series->color(3), QColor(Qt::darkCyan));

    series->clear();
    QCOMPARE(series->count(), 0);
    // Clearing the series also takes its points out of the axis range.
    QCOMPARE(chart.axisRange(*chart.bottomAxis()), (Range{0, 0}));
}

// A point added is drawn at the next paint, never inside the call.
void TestChartAxes::addingSchedulesRepaint()
{
    // Counts the chart's paint events from outside. It is declared before the chart, so it
    // outlives the widget it watches.
    struct PaintCounter : QObject
    {
        int paints = 0;
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                ++paints;
            // False lets the event go on to the chart, which still paints itself.
            return false;
        }
    } counter;
    Chart chart;
    LineSeries *series = chart.addSeries();
    chart.resize(300, 200);
    chart.show();
    // The paints caused by showing the window must be over before the filter goes in, or they
    // would be counted as the points' own.
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    QCoreApplication::processEvents();
    chart.installEventFilter(&counter);

    series->addXY(1, 1, {}, Qt::red);
    series->addXY(2, 3, {}, Qt::red);
    // No events have been handled since the points were added, so a paint counted here would have
    // happened inside addXY.
    QCOMPARE(counter.paints, 0);
    // This runs the event loop until the scheduled paint arrives or the wait times out.
    QTRY_VERIFY(counter.paints > 0);
}

// Zoom fixes both axes at the zoomed range; undo gives back the range they
// showed before the zoom, fixed, so new points no longer stretch them and a
// stored maximum becomes the right end.
void TestChartAxes::zoomThenUndo()
{
    Chart chart;
    likeCurrentChart(chart);
    // Without animation the new range can be checked right after the call.
    chart.setAnimatedZoom(false);
    LineSeries *series = chart.addSeries();
    addPoints(series, {{1, 0.1}, {3, 0.4}, {5, 0.2}});

    chart.zoomTo({1, 3}, {0.15, 0.3});
    QVERIFY(chart.zoomed());
    QVERIFY(fixedAt(chart, *chart.bottomAxis(), {1, 3}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {0.15, 0.3}));

    chart.zoomTo({2, 2.5}, {0.2, 0.25}); // a second zoom keeps the first undo point
    chart.undoZoom();
    QVERIFY(!chart.zoomed());
    // The view before the first zoom, 0 to 5 and 0 to 0.4 from the data, not the 1 to 3 shown
    // before the second.
    QVERIFY(fixedAt(chart, *chart.bottomAxis(), {0, 5}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {0, 0.4}));

    // An axis still following the data would now end at 8.
    series->addXY(8, 0.9, {}, Qt::red);
    QCOMPARE(chart.axisRange(*chart.bottomAxis()), (Range{0, 5}));
    chart.bottomAxis()->setMaximum(16);
    QCOMPARE(chart.axisRange(*chart.bottomAxis()), (Range{0, 16}));

    chart.undoZoom(); // nothing to undo
    QCOMPARE(chart.axisRange(*chart.bottomAxis()), (Range{0, 16}));
}

void TestChartAxes::scrollThenUndo()
{
    Chart chart;
    likeCurrentChart(chart);
    chart.setAnimatedZoom(false);
    addPoints(chart.addSeries(), {{1, 0.1}, {4, 0.5}});

    // The shown range moves as a whole: 0 to 4 becomes 2 to 6, and the width stays 4.
    chart.scrollBy(2, 0);
    QVERIFY(fixedAt(chart, *chart.bottomAxis(), {2, 6}));
    QVERIFY(chart.leftAxis()->automaticMaximum()); // not moved, so still following
    chart.scrollBy(0, -0.1);
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {-0.1, 0.4}));

    // One undo takes back both scrolls. The vertical axis had not moved in the first, yet its
    // range from that time, 0 to 0.5, is restored too, now fixed.
    chart.undoZoom();
    QVERIFY(fixedAt(chart, *chart.bottomAxis(), {0, 4}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {0, 0.5}));
}

void TestChartAxes::animatedZoomEndsAtTarget()
{
    Chart chart;
    likeCurrentChart(chart);
    // Animation is on in a new chart, so the tests that read a zoomed range at once have to switch
    // it off.
    QVERIFY(chart.animatedZoom());
    addPoints(chart.addSeries(), {{1, 1}, {10, 2}});

    chart.zoomTo({2, 4}, {1, 1.5});
    QVERIFY(chart.axisRange(*chart.bottomAxis()) != (Range{2, 4})); // still on its way
    // Waits with the event loop running, which the animation needs. The vertical axis is then
    // checked without waiting, as both must arrive together.
    QTRY_VERIFY(fixedAt(chart, *chart.bottomAxis(), {2, 4}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {1, 1.5}));

    chart.undoZoom();
    QTRY_VERIFY(fixedAt(chart, *chart.bottomAxis(), {0, 10}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {0, 2}));
}

// A saved view, taken during an animated zoom, is where the zoom goes; put
// back in another chart it shows the same and undoes to the same.
void TestChartAxes::zoomStatePutBack()
{
    Chart chart;
    likeCurrentChart(chart);
    addPoints(chart.addSeries(), {{1, 1}, {10, 2}});
    chart.zoomTo({2, 4}, {1, 1.5});
    const Chart::ZoomState state = chart.zoomState();
    QVERIFY(!fixedAt(chart, *chart.bottomAxis(), {2, 4})); // still on its way
    // The saved ends are the target, both marked as not automatic, although the axis itself has
    // not arrived there yet.
    QCOMPARE(state.x, (chart::AxisEnds{2, 4, false, false}));
    QVERIFY(state.undo);

    Chart other;
    likeCurrentChart(other);
    addPoints(other.addSeries(), {{1, 1}, {10, 2}});
    // Putting a state back is immediate even though this chart still animates its zooms; the
    // checks below do not wait.
    other.setZoomState(state);
    QVERIFY(other.zoomed());
    QVERIFY(fixedAt(other, *other.bottomAxis(), {2, 4}));
    QVERIFY(fixedAt(other, *other.leftAxis(), {1, 1.5}));
    other.setAnimatedZoom(false);
    other.undoZoom();
    QVERIFY(fixedAt(other, *other.bottomAxis(), {0, 10}));
    QVERIFY(fixedAt(other, *other.leftAxis(), {0, 2}));

    // A view without undo: the axes follow the data again.
    other.setZoomState({chart.bottomAxis()->ends(), {0, 0, false, true}, std::nullopt});
    QVERIFY(!other.zoomed());
    // The maximum was put back as automatic, so its stored 0 is passed over and the largest y, 2,
    // is shown.
    QCOMPARE(other.axisRange(*other.leftAxis()), (Range{0, 2}));
}

void TestChartAxes::mouseZoomAndUndo()
{
    Chart chart;
    likeCurrentChart(chart);
    chart.setAnimatedZoom(false);
    addPoints(chart.addSeries(), {{1, 1}, {16, 2}});
    // A fixed size keeps the mouse positions below inside the plot.
    chart.resize(784, 503);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // Down and to the right: zoom into the rectangle.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(300, 150));
    QTest::mouseMove(&chart, QPoint(400, 250));
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(500, 300));
    QVERIFY(chart.zoomed());
    const Range x = chart.axisRange(*chart.bottomAxis());
    const Range y = chart.axisRange(*chart.leftAxis());
    // Only the order of the ends is checked, since the exact values depend on the margins around
    // the plot.
    QVERIFY(x.min > 0 && x.min < x.max && x.max < 16);
    QVERIFY(y.min > 0 && y.min < y.max && y.max < 2);

    // To the left: undo.
    QTest::mousePress(&chart, Qt::LeftButton, {}, QPoint(500, 200));
    // Going left is what matters: the release is 200 to the left but also 20 lower, and it must
    // still undo and not zoom.
    QTest::mouseRelease(&chart, Qt::LeftButton, {}, QPoint(300, 220));
    QVERIFY(!chart.zoomed());
    QVERIFY(fixedAt(chart, *chart.bottomAxis(), {0, 16}));
    QVERIFY(fixedAt(chart, *chart.leftAxis(), {0, 2}));
}

void TestChartAxes::mouseScroll()
{
    Chart chart;
    likeCurrentChart(chart);
    addPoints(chart.addSeries(), {{1, 1}, {16, 2}});
    chart.resize(784, 503);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    // Dragging the plot to the right shows smaller capacitances.
    QTest::mousePress(&chart, Qt::RightButton, {}, QPoint(300, 200));
    // The drag is purely horizontal, 100 to the right, so only the bottom axis may change.
    QTest::mouseMove(&chart, QPoint(400, 200));
    QTest::mouseRelease(&chart, Qt::RightButton, {}, QPoint(400, 200));
    const Range x = chart.axisRange(*chart.bottomAxis());
    QVERIFY(x.min < 0);
    // Scrolling keeps the width of 16. The comparison allows for rounding, as the shift is worked
    // out from pixels.
    QVERIFY(qFuzzyCompare(x.max - x.min, 16.0));
    QVERIFY(!chart.bottomAxis()->automaticMaximum());
    // The vertical axis did not move, so its maximum still follows the data.
    QVERIFY(chart.leftAxis()->automaticMaximum());
    // Scrolling also leaves something to undo, so the chart counts as zoomed.
    QVERIFY(chart.zoomed());
}

// Charts are widgets and need a full application object, which this macro creates.
QTEST_MAIN(TestChartAxes)
#include "test_chart_axes.moc"
