// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The logarithmic axis: where its labels and ticks stand over ranges from a
// part of a decade to many decades, its range kept above 0, the value-to-pixel
// map, the columns a repaint reads, and a drawing through it.

#include "chart/chart.h"
#include "chart/point_store.h"
#include "chart/scale.h"

#include <QTest>

#include <cmath>

using chart::LogLabels;
using chart::Range;
using chart::ScaleMap;

Q_DECLARE_METATYPE(chart::Range)
Q_DECLARE_METATYPE(std::vector<double>)

namespace {

bool sameValues(const std::vector<double> &a, const std::vector<double> &b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::abs(a[i] - b[i]) > 1e-12 * std::abs(b[i]))
            return false;
    }
    return true;
}

QString listed(const std::vector<double> &v)
{
    QStringList texts;
    for (const double x : v)
        texts << QString::number(x);
    return texts.join(' ');
}

} // namespace

class TestChartLog : public QObject
{
    Q_OBJECT

  private slots:
    void labels_data();
    void labels();
    void ticks_data();
    void ticks();
    void drawnLogRange_data();
    void drawnLogRange();
    void map();
    void collectInLogColumns();
    void curveStraightInLogX();
    void linearAxisUnchanged();
};

void TestChartLog::labels_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<std::vector<double>>("expected");
    QTest::addColumn<double>("linearStep");
    // 40 pixels a label throughout.
    QTest::newRow("two decades, wide: 1-2-5")
        << Range{5, 500} << 600.0 << std::vector<double>{5, 10, 20, 50, 100, 200, 500} << 0.0;
    QTest::newRow("two decades, narrow: decades")
        << Range{5, 500} << 100.0 << std::vector<double>{10, 100} << 0.0;
    QTest::newRow("below 1: 1-2-5")
        << Range{0.3, 3} << 600.0 << std::vector<double>{0.5, 1, 2} << 0.0;
    QTest::newRow("six decades, narrow: every second")
        << Range{0.01, 1e4} << 200.0 << std::vector<double>{0.01, 1, 100, 1e4} << 0.0;
    QTest::newRow("within a decade: linear")
        << Range{40, 60} << 200.0 << std::vector<double>{40, 45, 50, 55, 60} << 5.0;
}

void TestChartLog::labels()
{
    QFETCH(Range, range);
    QFETCH(double, pixels);
    QFETCH(std::vector<double>, expected);
    QFETCH(double, linearStep);
    const LogLabels labels = chart::logLabelValues(range, pixels, 40);
    QVERIFY2(sameValues(labels.values, expected), qPrintable(listed(labels.values)));
    QCOMPARE(labels.linearStep, linearStep);
}

void TestChartLog::ticks_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<std::vector<double>>("decades");
    QTest::addColumn<int>("minorCount");
    QTest::newRow("5 to 500") << Range{5, 500} << std::vector<double>{10, 100} << 5 + 8 + 4;
    QTest::newRow("1 to 1000") << Range{1, 1000} << std::vector<double>{1, 10, 100, 1000} << 24;
    QTest::newRow("0.02 to 0.07") << Range{0.02, 0.07} << std::vector<double>{} << 6;
}

void TestChartLog::ticks()
{
    QFETCH(Range, range);
    QFETCH(std::vector<double>, decades);
    QFETCH(int, minorCount);
    QVERIFY2(sameValues(chart::logDecades(range), decades),
             qPrintable(listed(chart::logDecades(range))));
    const std::vector<double> minor = chart::logMinorTicks(range);
    QCOMPARE(int(minor.size()), minorCount);
    for (const double v : minor) {
        QVERIFY(v >= range.min * (1 - 1e-9) && v <= range.max * (1 + 1e-9));
        const double mantissa = v / std::pow(10.0, std::floor(std::log10(v) + 1e-9));
        QVERIFY2(std::abs(mantissa - std::round(mantissa)) < 1e-9 && mantissa >= 1.5,
                 qPrintable(QString::number(v)));
    }
}

void TestChartLog::drawnLogRange_data()
{
    QTest::addColumn<Range>("stored");
    QTest::addColumn<Range>("drawn");
    QTest::newRow("above 0") << Range{5, 500} << Range{5, 500};
    QTest::newRow("swapped") << Range{500, 5} << Range{5, 500};
    QTest::newRow("from 0: three decades") << Range{0, 100} << Range{0.1, 100};
    QTest::newRow("all below 0") << Range{-5, -1} << Range{1, 10};
    QTest::newRow("one value") << Range{10, 10}
                               << Range{10 / std::sqrt(10.0), 10 * std::sqrt(10.0)};
}

void TestChartLog::drawnLogRange()
{
    QFETCH(Range, stored);
    QFETCH(Range, drawn);
    QCOMPARE(chart::drawnLogRange(stored), drawn);
}

void TestChartLog::map()
{
    const ScaleMap m({1, 1000}, 0, 300, true);
    QCOMPARE(m.toPixel(1), 0.0);
    QCOMPARE(m.toPixel(10), 100.0);
    QCOMPARE(m.toPixel(1000), 300.0);
    QVERIFY(std::abs(m.toValue(150) - std::sqrt(1000.0) * 1) < 1e-9);
    QVERIFY(std::abs(m.toPixel(m.toValue(123.4)) - 123.4) < 1e-9);
    QVERIFY(m.toPixel(0) < -1e5); // far to the left, where the curve is cut
    // A vertical axis runs the other way.
    const ScaleMap v({0.1, 10}, 200, 0, true);
    QCOMPARE(v.toPixel(1), 100.0);
}

// Columns equal in log x: over three decades each column is a decade, and
// its first point lies in that decade (a run of points narrower than a
// column may reach on into the next, as on a linear axis).
void TestChartLog::collectInLogColumns()
{
    chart::PointStore store;
    for (int k = 0; k <= 300; ++k)
        store.insert({std::pow(10.0, k / 100.0), double(k), 0});
    chart::Columns columns;
    store.collect(1, 1000, 3, columns, true);
    QCOMPARE(columns.columns.size(), std::size_t(3));
    std::size_t total = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const chart::Summary &s = columns.columns[i];
        const double decade = std::pow(10.0, double(i));
        QVERIFY2(s.first.x >= decade * (1 - 1e-12) && s.first.x < 10 * decade,
                 qPrintable(QString::number(s.first.x)));
        total += s.count;
    }
    QCOMPARE(total, std::size_t(301));
    QVERIFY(columns.before.empty() && columns.after.empty());
}

// y = log10(x) through four decades is a straight line on a logarithmic
// x axis: the curve crosses the middle of the plot at its middle.
void TestChartLog::curveStraightInLogX()
{
    chart::Chart c;
    c.resize(600, 400);
    c.setChartColor(Qt::white);
    c.bottomAxis()->setLogarithmic(true);
    c.leftAxis()->setAutomaticMinimum(false);
    c.leftAxis()->setAutomaticMaximum(false);
    c.leftAxis()->setMinimum(0);
    c.leftAxis()->setMaximum(4);
    chart::LineSeries *s = c.addSeries(Qt::red);
    for (const double x : {1.0, 10.0, 100.0, 1000.0, 10000.0})
        s->addXY(x, std::log10(x), {}, Qt::red);
    const chart::Chart::PlotGeometry g = c.plotGeometry();
    QCOMPARE(g.x.values(), (Range{1, 10000}));
    QVERIFY(g.x.logarithmic());
    const QImage image = c.toImage();
    const int x = qRound(g.x.toPixel(100));
    QCOMPARE(x, (g.plot.left() + g.plot.right() + 1) / 2);
    const int y = qRound(g.y.toPixel(2));
    bool red = false;
    for (int dy = -1; dy <= 1; ++dy) {
        const QRgb p = image.pixel(x, y + dy);
        red = red || (qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80);
    }
    QVERIFY(red);
    // At a quarter of the way, a linear axis would put x = 2500.
    QVERIFY(std::abs(g.x.toValue(g.plot.left() + g.plot.width() / 4.0) - 10) < 0.2);
}

// A linear axis maps and collects as it always has.
void TestChartLog::linearAxisUnchanged()
{
    const ScaleMap m({0, 16}, 10, 170);
    QVERIFY(!m.logarithmic());
    QCOMPARE(m.toPixel(8), 90.0);
    chart::Chart c;
    QVERIFY(!c.bottomAxis()->logarithmic() && !c.leftAxis()->logarithmic());
}

QTEST_MAIN(TestChartLog)
#include "test_chart_log.moc"
