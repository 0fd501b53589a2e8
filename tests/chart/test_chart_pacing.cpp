// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Repaints for new points are held after a slow paint, so that points keep
// coming at their pace: the rule, with the times given, and a chart whose
// paints are slow, which must still come to show its last point.

#include "chart/chart.h"
#include "chart/repaint_pacer.h"

#include <QTest>

#include <chrono>
#include <thread>
#include <vector>

using chart::RepaintPacer;
using namespace std::chrono_literals;

namespace {

using Ms = std::chrono::duration<double, std::milli>;

RepaintPacer::Clock::time_point at(Ms ms)
{
    return RepaintPacer::Clock::time_point{} +
           std::chrono::duration_cast<RepaintPacer::Duration>(ms);
}

struct Paint
{
    double start;
    double end;
};

} // namespace

class TestChartPacing : public QObject
{
    Q_OBJECT

  private slots:
    void wait_data();
    void wait();
    void slowPaintsShowTheLastPoint();
};

void TestChartPacing::wait_data()
{
    QTest::addColumn<std::vector<Paint>>("paints"); // in ms, in order
    QTest::addColumn<double>("asked");              // ms
    QTest::addColumn<double>("expected");           // ms to wait

    const double shortest = Ms(RepaintPacer::shortestHeld).count();
    QTest::newRow("nothing painted yet") << std::vector<Paint>{} << 5.0 << 0.0;
    QTest::newRow("a quick paint holds nothing") << std::vector<Paint>{{0, 0.5}} << 0.5 << 0.0;
    QTest::newRow("just under the shortest held")
        << std::vector<Paint>{{10, 10 + shortest - 0.01}} << 10 + shortest << 0.0;
    QTest::newRow("the shortest held, asked at its end")
        << std::vector<Paint>{{10, 10 + shortest}} << 10 + shortest << shortest;
    QTest::newRow("a slow paint, asked at its end") << std::vector<Paint>{{0, 8}} << 8.0 << 8.0;
    QTest::newRow("a slow paint, asked half way through the hold")
        << std::vector<Paint>{{0, 8}} << 12.0 << 4.0;
    QTest::newRow("a slow paint, asked as the hold ends")
        << std::vector<Paint>{{0, 8}} << 16.0 << 0.0;
    QTest::newRow("a slow paint, asked long after") << std::vector<Paint>{{0, 8}} << 100.0 << 0.0;
    QTest::newRow("the last paint counts, not the slowest")
        << std::vector<Paint>{{0, 30}, {60, 65}} << 66.0 << 4.0;
    QTest::newRow("a quick paint after a slow one holds nothing")
        << std::vector<Paint>{{0, 30}, {30, 30.5}} << 31.0 << 0.0;
    QTest::newRow("a clock that went back holds nothing")
        << std::vector<Paint>{{50, 40}} << 41.0 << 0.0;
}

void TestChartPacing::wait()
{
    QFETCH(std::vector<Paint>, paints);
    QFETCH(double, asked);
    QFETCH(double, expected);
    RepaintPacer pacer;
    for (const Paint &p : paints)
        pacer.painted(at(Ms(p.start)), at(Ms(p.end)));
    QCOMPARE(Ms(pacer.wait(at(Ms(asked)))).count(), expected);
}

// Each paint takes longer than the shortest held, so the points added right
// after it wait for the hold; however the machine's timing falls, the last
// paint shows every point.
void TestChartPacing::slowPaintsShowTheLastPoint()
{
    chart::Chart chart;
    chart::LineSeries *series = chart.addSeries();
    std::vector<int> painted; // the series' count at each paint
    chart.setOverlay(
        [&](QPainter &, const QRect &, const chart::ScaleMap &, const chart::ScaleMap &) {
            painted.push_back(series->count());
            std::this_thread::sleep_for(2 * RepaintPacer::shortestHeld);
        });
    chart.resize(300, 200);
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));

    constexpr int points = 20;
    for (int i = 0; i < points; ++i) {
        series->addXY(i, i * i, {}, Qt::red);
        QCoreApplication::processEvents();
    }
    QTRY_VERIFY(!painted.empty() && painted.back() == points);
}

QTEST_MAIN(TestChartPacing)
#include "test_chart_pacing.moc"
