// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Curves kept for comparison: when the chart keeps them (points needed, five
// at most, each its own dash pattern), that they outlive the series'
// emptying and stay out of the axes' ranges, and their drawing: the lighter
// tone behind the live curve, in 2D and 3D, gone once they are dropped.

#include "chart/chart.h"

#include <QTest>

#include <cmath>
#include <set>

using chart::Chart;

namespace {

void setUp(Chart &chart)
{
    chart.resize(784, 503);
    chart.setTitle(QStringLiteral("Title"));
    chart.setChartColor(Qt::white);
    chart.addSeries(Qt::red);
}

void addResonance(Chart &chart, double height)
{
    for (int i = 0; i <= 150; ++i) {
        const double c = 1 + i * 0.1;
        chart.series(0)->addXY(c, height / std::sqrt(1 + (c - 10) * (c - 10)), {}, Qt::red);
    }
}

int count(const QImage &image, QRgb colour)
{
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            n += image.pixel(x, y) == colour ? 1 : 0;
    return n;
}

} // namespace

class TestChartKept : public QObject
{
    Q_OBJECT

  private slots:
    void keepingNeedsPointsAndStopsAtFive();
    void keptCurvesOutliveTheSeries();
    void drawnBehindInALighterTone_data();
    void drawnBehindInALighterTone();
};

void TestChartKept::keepingNeedsPointsAndStopsAtFive()
{
    Chart chart;
    setUp(chart);
    QVERIFY(!chart.keepCurves("none"));
    QCOMPARE(chart.keptCount(), 0);
    addResonance(chart, 1);
    for (int k = 0; k < Chart::maxKept; ++k)
        QVERIFY(chart.keepCurves(QString::number(k), {"detail"}));
    QVERIFY(!chart.keepCurves("sixth"));
    QCOMPARE(chart.keptCount(), 5);
    QCOMPARE(chart.kept(4).label, "4");
    QCOMPARE(chart.kept(4).details, QStringList{"detail"});
    QCOMPARE(chart.kept(4).curves.at(0).points.size(), std::size_t(151));

    std::set<QVector<qreal>> patterns;
    for (int k = 0; k < Chart::maxKept; ++k)
        patterns.insert(chart::keptDashPattern(k));
    QCOMPARE(patterns.size(), std::size_t(5));
    QCOMPARE(chart::keptTone(QColor(255, 0, 0)), QColor(255, 127, 127));
}

void TestChartKept::keptCurvesOutliveTheSeries()
{
    Chart chart;
    setUp(chart);
    chart.leftAxis()->setAutomaticMaximum(true);
    chart.bottomAxis()->setAutomaticMaximum(true);
    addResonance(chart, 2);
    QVERIFY(chart.keepCurves("kept"));
    chart.series(0)->clear();
    QCOMPARE(chart.keptCount(), 1);
    // The axes follow the live points only.
    QCOMPARE(chart.axisRange(*chart.bottomAxis()).max, 0.0);
    chart.series(0)->addXY(4, 0.5, {}, Qt::red);
    QCOMPARE(chart.axisRange(*chart.leftAxis()).max, 0.5);
    QCOMPARE(chart.axisRange(*chart.bottomAxis()).max, 4.0);
    chart.clearKept();
    QCOMPARE(chart.keptCount(), 0);
}

void TestChartKept::drawnBehindInALighterTone_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

void TestChartKept::drawnBehindInALighterTone()
{
    QFETCH(bool, view3D);
    Chart chart;
    setUp(chart);
    chart.setView3D(view3D);
    chart.leftAxis()->setFixedRange(0, 2);
    chart.bottomAxis()->setFixedRange(0, 16);
    addResonance(chart, 1);
    const QImage live = chart.toImage();
    const QRgb tone = chart::keptTone(Qt::red).rgb();
    QCOMPARE(count(live, tone), 0);

    // Kept where the live curve runs: the live curve stays on top.
    QVERIFY(chart.keepCurves("same"));
    if (!view3D) {
        const QImage same = chart.toImage();
        for (int y = 0; y < live.height(); ++y)
            for (int x = 0; x < live.width(); ++x) {
                if (live.pixel(x, y) == qRgb(255, 0, 0))
                    QCOMPARE(same.pixel(x, y), qRgb(255, 0, 0));
            }
    }

    // A second sweep, twice as high, kept: its lighter dashes show.
    chart.series(0)->clear();
    addResonance(chart, 1.8);
    QVERIFY(chart.keepCurves("higher"));
    chart.series(0)->clear();
    addResonance(chart, 0.5);
    const QImage kept = chart.toImage();
    QVERIFY2(count(kept, tone) > 200, qPrintable(QString::number(count(kept, tone))));

    chart.clearKept();
    QCOMPARE(count(chart.toImage(), tone), 0);
}

QTEST_MAIN(TestChartKept)
#include "test_chart_kept.moc"
