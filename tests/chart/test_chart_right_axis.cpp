// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The chart's second value axis and whole curves set at once: a series on
// the right axis spans that axis alone and is drawn through its map, the
// left axis keeps the others' range; a store built at once is the store
// built point by point.

#include "chart/chart.h"
#include "chart/line_series.h"
#include "chart/point_store.h"

#include <QTest>

#include <cmath>

using namespace chart;

class TestChartRightAxis : public QObject
{
    Q_OBJECT

  private slots:
    void assignIsInsertingInOrder_data();
    void assignIsInsertingInOrder();
    void rightAxisSpansItsSeriesAndDrawsThem();
};

void TestChartRightAxis::assignIsInsertingInOrder_data()
{
    QTest::addColumn<int>("count");
    for (int n : {0, 1, 16, 17, 128, 129, 2001})
        QTest::newRow(qPrintable(QString::number(n))) << n;
}

void TestChartRightAxis::assignIsInsertingInOrder()
{
    QFETCH(int, count);
    std::vector<Point> points;
    PointStore inserted;
    for (int k = 0; k < count; ++k) {
        // Equal x twice, as a curve may have.
        points.push_back({double(k / 2), std::sin(k * 0.1), 0xff000000u + std::uint32_t(k)});
        inserted.insert(points.back());
    }
    PointStore assigned;
    assigned.insert({-5, 7, 0}); // replaced
    assigned.assign(points);
    QCOMPARE(assigned.size(), inserted.size());
    QCOMPARE(assigned.summary().minY, inserted.summary().minY);
    QCOMPARE(assigned.summary().maxY, inserted.summary().maxY);
    for (std::size_t i = 0; i < assigned.size(); ++i) {
        QCOMPARE(assigned.at(i).x, inserted.at(i).x);
        QCOMPARE(assigned.at(i).rgb, inserted.at(i).rgb);
    }
    if (count == 0)
        return;
    Columns a, b;
    assigned.collect(0, count / 2.0, 37, a);
    inserted.collect(0, count / 2.0, 37, b);
    for (std::size_t c = 0; c < a.columns.size(); ++c) {
        QCOMPARE(a.columns[c].count, b.columns[c].count);
        QCOMPARE(a.columns[c].maxY, b.columns[c].maxY);
    }
}

void TestChartRightAxis::rightAxisSpansItsSeriesAndDrawsThem()
{
    Chart chart;
    chart.resize(600, 400);
    chart.setChartColor(Qt::white);
    chart.bottomAxis()->setFixedRange(0, 10);
    LineSeries *volts = chart.addSeries(Qt::blue);
    LineSeries *amperes = chart.addSeries(Qt::red);
    QCOMPARE(chart.rightAxis(), nullptr);
    chart.leftAxis()->setAutomaticMinimum(true);
    chart.leftAxis()->setAutomaticMaximum(true);
    for (int x = 0; x <= 10; ++x) {
        volts->addXY(x, 100 * x + 100, {}, Qt::blue);
        amperes->addXY(x, 0.5, {}, Qt::red);
    }
    // Without a right axis every series spans the left one.
    QCOMPARE(chart.axisRange(*chart.leftAxis()).min, 0.5);
    Axis *right = chart.addRightAxis();
    right->setAutomaticMinimum(false);
    right->setMinimum(0);
    right->setAutomaticMaximum(true);
    chart.setOnRightAxis(amperes, true);
    QCOMPARE(chart.axisRange(*chart.leftAxis()), (Range{100, 1100}));
    QCOMPARE(chart.axisRange(*right), (Range{0, 0.5}));

    // The current's line lies at the top of the plot: 0.5 of 0..0.5.
    const QImage image = chart.toImage();
    const Chart::PlotGeometry g = chart.plotGeometry();
    QCOMPARE(g.right.toPixel(0.5), double(g.plot.top()));
    const int x = g.plot.center().x();
    bool redAtTop = false;
    for (int y = g.plot.top() - 1; y <= g.plot.top() + 1; ++y)
        redAtTop = redAtTop || image.pixelColor(x, y) == QColor(Qt::red);
    QVERIFY(redAtTop);
    // Its labels stand right of the plot.
    bool labelRight = false;
    for (const QRectF &r : chart.axisTextRects(chart.rect()))
        labelRight = labelRight || r.left() > g.plot.right();
    QVERIFY(labelRight);
}

QTEST_MAIN(TestChartRightAxis)
#include "test_chart_right_axis.moc"
