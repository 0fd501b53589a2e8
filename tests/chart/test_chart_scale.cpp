// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The chart's Qt-free parts: label steps and texts, drawn ranges, the pixel
// map, and the point store's order and per-column summaries.

#include "chart/point_store.h"
#include "chart/scale.h"

#include <QTest>

#include <algorithm>
#include <random>

using chart::Point;
using chart::PointStore;
using chart::Range;
using chart::Summary;

// Registers Range with Qt's meta-type system, because addColumn<Range>() and QFETCH(Range, ...)
// carry the table's values as meta-typed data.
Q_DECLARE_METATYPE(chart::Range)

namespace {

// The reference for the store's summaries: it appends the points of the half-open run [from, to)
// one at a time. With from equal to to nothing is appended, so the result is an empty Summary.
Summary summaryOf(const std::vector<Point> &points, std::size_t from, std::size_t to)
{
    Summary s;
    for (std::size_t i = from; i < to; ++i)
        s.append(points[i]);
    return s;
}

// The comparison is exact, without tolerance, since the store has to hand back the values it was
// given. In points made by fill(), rgb is the insertion number, so two points with equal x can
// still be told apart.
bool samePoint(const Point &a, const Point &b)
{
    return a.x == b.x && a.y == b.y && a.rgb == b.rgb;
}

bool sameSummary(const Summary &a, const Summary &b)
{
    if (a.count != b.count)
        return false;
    // Two empty summaries are equal whatever their other fields hold; first, last and the limits
    // are compared only once there is a point behind them.
    return a.count == 0 || (samePoint(a.first, b.first) && samePoint(a.last, b.last) &&
                            a.minY == b.minY && a.maxY == b.maxY);
}

// Points inserted in the given order, and the order the store must keep:
// ascending x, a point with the x of earlier points after them.
struct Filled
{
    PointStore store;
    std::vector<Point> expected;
};

// Gives the same points to the store and to a plain vector, then sorts the vector as the reference
// order. The sine makes y rise and fall independently of x order, so a run's minY and maxY need
// not lie at its ends.
Filled fill(const std::vector<double> &xs)
{
    Filled f;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        const Point p{xs[i], std::sin(double(i)) * 100, std::uint32_t(i)};
        f.store.insert(p);
        f.expected.push_back(p);
    }
    // The sort must be stable: it leaves points of equal x in insertion order, which is the
    // store's own rule. A plain std::sort could swap them and make the "few distinct" rows fail.
    std::stable_sort(f.expected.begin(), f.expected.end(),
                     [](const Point &a, const Point &b) { return a.x < b.x; });
    return f;
}

// Makes n x values of the named kind; a name that matches none of the branches gives the random
// kind. "few distinct" draws from 0 to 6 only, so 5000 points share each x hundreds of times.
std::vector<double> sequence(const QString &kind, int n)
{
    // The fixed seed gives the same sequence on each run, so a failing row can be repeated.
    std::mt19937 random(7);
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) {
        if (kind == "ascending")
            xs.push_back(1 + 0.1 * i);
        else if (kind == "descending")
            xs.push_back(-i);
        else if (kind == "few distinct")
            xs.push_back(double(random() % 7));
        else
            xs.push_back(std::uniform_real_distribution<double>(-50, 50)(random));
    }
    return xs;
}

} // namespace

// Qt Test calls each _data slot first and then its namesake once per row; scaleMap has no table
// and runs once.
class TestChartScale : public QObject
{
    Q_OBJECT

  private slots:
    void labelStep_data();
    void labelStep();
    void labelValues_data();
    void labelValues();
    void formatLabel_data();
    void formatLabel();
    void drawnRange_data();
    void drawnRange();
    void scaleMap();
    void storeOrder_data();
    void storeOrder();
    void storeMatchesSortedPoints_data();
    void storeMatchesSortedPoints();
    void collect_data();
    void collect();
};

void TestChartScale::labelStep_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<double>("pixels");
    QTest::addColumn<double>("pixelsPerLabel");
    QTest::addColumn<double>("minimumIncrement");
    QTest::addColumn<double>("step");

    // 400 pixels at 20 per label hold 20 labels, and 1 / 20 is already the step 0.05.
    QTest::newRow("current axis, 20 labels fit") << 1.0 << 400.0 << 20.0 << 0.0 << 0.05;
    // 400 / 41 leaves room for about 9.76 labels, so the step must be at least 0.1025. That is
    // just above 0.1, and the next step up is 0.2.
    QTest::newRow("wider labels, coarser step") << 1.0 << 400.0 << 41.0 << 0.0 << 0.2;
    // 500 / 100 gives 5 labels and a step of exactly 0.2; rounding must not push it up to the next
    // coarser step.
    QTest::newRow("exactly a nice step") << 1.0 << 500.0 << 100.0 << 0.0 << 0.2;
    // 16 * 50 / 700 is about 1.14, which goes up to 2.
    QTest::newRow("capacitance 0..16") << 16.0 << 700.0 << 50.0 << 0.0 << 2.0;
    QTest::newRow("angle -90..90") << 180.0 << 400.0 << 20.0 << 0.0 << 10.0;
    QTest::newRow("small currents") << 0.001 << 400.0 << 20.0 << 0.0 << 5e-5;
    QTest::newRow("cos phi, limit not reached") << 1.0 << 400.0 << 20.0 << 0.01 << 0.05;
    // The pixels alone would allow 20 / 4000 = 0.005; the minimum increment raises that to 0.01.
    QTest::newRow("cos phi, never finer than 0.01") << 1.0 << 4000.0 << 20.0 << 0.01 << 0.01;
    QTest::newRow("a limit that is not nice wins as it is")
        << 1.0 << 4000.0 << 20.0 << 0.03 << 0.03;
}

void TestChartScale::labelStep()
{
    QFETCH(double, span);
    QFETCH(double, pixels);
    QFETCH(double, pixelsPerLabel);
    QFETCH(double, minimumIncrement);
    QFETCH(double, step);
    QCOMPARE(chart::labelStep(span, pixels, pixelsPerLabel, minimumIncrement), step);
}

void TestChartScale::labelValues_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<double>("step");
    QTest::addColumn<QList<double>>("values");

    QTest::newRow("angle axis") << Range{-90, 90} << 30.0
                                << QList<double>{-90, -60, -30, 0, 30, 60, 90};
    QTest::newRow("ends between steps")
        << Range{0.07, 0.33} << 0.1 << QList<double>{0.1, 0.2, 0.30000000000000004};
    // In doubles 3 * 0.1 is 0.30000000000000004, slightly more than the range's end 0.3, so a
    // strict comparison with the end would lose the last label.
    QTest::newRow("end on a step despite rounding")
        << Range{0, 0.3} << 0.1 << QList<double>{0, 0.1, 0.2, 0.30000000000000004};
    // Adding 0.1 three times to -0.3 ends near 2.8e-17 instead of 0. The expected values are whole
    // multiples of the step, which give 0 exactly.
    QTest::newRow("zero is exact")
        << Range{-0.3, 0.1} << 0.1 << QList<double>{-0.30000000000000004, -0.2, -0.1, 0, 0.1};
}

void TestChartScale::labelValues()
{
    QFETCH(Range, range);
    QFETCH(double, step);
    QFETCH(QList<double>, values);
    const std::vector<double> got = chart::labelValues(range, step);
    // Lists are compared element by element with ==, not with the tolerance QCOMPARE has for
    // single doubles; hence the expected values are spelled out to the last digit.
    QCOMPARE(QList<double>(got.begin(), got.end()), values);
}

void TestChartScale::formatLabel_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("step");
    QTest::addColumn<QString>("text");

    QTest::newRow("rounding noise") << 0.30000000000000004 << 0.1 << "0.3";
    QTest::newRow("whole step") << 1500.0 << 500.0 << "1500";
    QTest::newRow("negative") << -90.0 << 30.0 << "-90";
    QTest::newRow("two decimals") << 0.25 << 0.05 << "0.25";
    // The number of decimals follows the step, not the value: 0.5 has one, so 2 becomes "2.0" and
    // the labels of one axis line up.
    QTest::newRow("as many decimals as the step") << 2.0 << 0.5 << "2.0";
    QTest::newRow("cos phi step") << 0.07 << 0.01 << "0.07";
    // Rounded to one decimal this value is a negative zero, whose sign must not reach the label.
    QTest::newRow("no minus zero") << -1e-17 << 0.1 << "0.0";
    // Small values are written out in decimals, not in exponent form.
    QTest::newRow("small step") << 0.00015 << 5e-5 << "0.00015";
}

void TestChartScale::formatLabel()
{
    QFETCH(double, value);
    QFETCH(double, step);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(chart::formatLabel(value, step)), text);
}

void TestChartScale::drawnRange_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("minimumFixed");
    QTest::addColumn<bool>("maximumFixed");
    QTest::addColumn<Range>("drawn");

    QTest::newRow("ordinary") << Range{0, 16} << true << false << Range{0, 16};
    // The ends are put in order even when both are fixed.
    QTest::newRow("ends swapped") << Range{3, 1} << true << true << Range{1, 3};
    QTest::newRow("both ends at zero, both following")
        << Range{0, 0} << false << false << Range{-1, 1};
    // A range without a span has to be widened even though both ends are fixed. A tenth of 5 would
    // be 0.5, but the ends move by 1.
    QTest::newRow("both ends at 5, both fixed") << Range{5, 5} << true << true << Range{4, 6};
    // Here each end moves by a tenth of the value's size, 20.
    QTest::newRow("both ends at -200") << Range{-200, -200} << false << false << Range{-220, -180};
    // An empty chart's capacitance and current axes: never below the fixed 0.
    QTest::newRow("empty, minimum fixed at 0") << Range{0, 0} << true << false << Range{0, 1};
    // Only the end that is not fixed moves, by a tenth of 50.
    QTest::newRow("one value 50, minimum fixed") << Range{50, 50} << true << false << Range{50, 55};
    QTest::newRow("maximum fixed at 0") << Range{0, 0} << false << true << Range{-1, 0};
}

void TestChartScale::drawnRange()
{
    QFETCH(Range, range);
    QFETCH(bool, minimumFixed);
    QFETCH(bool, maximumFixed);
    QFETCH(Range, drawn);
    QCOMPARE(chart::drawnRange(range, minimumFixed, maximumFixed), drawn);
}

void TestChartScale::scaleMap()
{
    // A value axis: 0 at the bottom row 450, 1 at the top row 50.
    const chart::ScaleMap map(Range{0, 1}, 450, 50);
    QCOMPARE(map.toPixel(0), 450.0);
    QCOMPARE(map.toPixel(1), 50.0);
    // Rows grow downwards, so a larger value has a smaller pixel: 450 - 0.25 * 400 = 350. The next
    // check takes the same point back.
    QCOMPARE(map.toPixel(0.25), 350.0);
    QCOMPARE(map.toValue(350), 0.25);
    // Without a span every value sits at the middle.
    QCOMPARE(chart::ScaleMap(Range{2, 2}, 450, 50).toPixel(7), 250.0);
}

void TestChartScale::storeOrder_data()
{
    QTest::addColumn<QList<double>>("xs");
    QTest::addColumn<QList<int>>("indices"); // returned by each insertion
    QTest::addColumn<QList<int>>("order");   // insertion numbers in x order

    QTest::newRow("ascending") << QList<double>{1, 1.1, 1.2} << QList<int>{0, 1, 2}
                               << QList<int>{0, 1, 2};
    // Each index is the place at the moment of insertion, and later insertions may shift it: 3
    // goes to 0, 1 goes before it to 0, and 2 goes between them to 1.
    QTest::newRow("inserted at its place")
        << QList<double>{3, 1, 2} << QList<int>{0, 0, 1} << QList<int>{1, 2, 0};
    // The second 2 goes behind the first, to index 2; the second 1 goes behind the first 1, to
    // index 1, and moves both 2s along.
    QTest::newRow("equal x goes after")
        << QList<double>{2, 1, 2, 1} << QList<int>{0, 0, 2, 1} << QList<int>{1, 3, 0, 2};
}

void TestChartScale::storeOrder()
{
    QFETCH(QList<double>, xs);
    QFETCH(QList<int>, indices);
    QFETCH(QList<int>, order);
    PointStore store;
    QList<int> returned;
    for (int i = 0; i < xs.size(); ++i)
        returned << int(store.insert({xs[i], 0, std::uint32_t(i)}));
    QCOMPARE(returned, indices);
    QList<int> stored;
    // The insertion number was stored as rgb, so reading it back in store order gives the
    // permutation.
    for (std::size_t i = 0; i < store.size(); ++i)
        stored << int(store.at(i).rgb);
    QCOMPARE(stored, order);
}

void TestChartScale::storeMatchesSortedPoints_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    for (const char *kind : {"ascending", "descending", "few distinct", "random"})
        QTest::newRow(kind) << QString(kind) << 5000;
}

void TestChartScale::storeMatchesSortedPoints()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    const Filled f = fill(sequence(kind, count));
    QCOMPARE(f.store.size(), f.expected.size());
    for (std::size_t i = 0; i < f.expected.size(); ++i)
        QVERIFY2(samePoint(f.store.at(i), f.expected[i]), qPrintable(QString::number(i)));
    QVERIFY(sameSummary(f.store.summary(), summaryOf(f.expected, 0, f.expected.size())));

    // A cleared store must start afresh: the next point gets index 0 and is the only one.
    PointStore emptied = f.store;
    emptied.clear();
    QVERIFY(emptied.empty());
    QCOMPARE(emptied.insert({1, 2, 3}), std::size_t(0));
    QCOMPARE(emptied.size(), std::size_t(1));
}

void TestChartScale::collect_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("count");
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("columns");

    // With 300 points for 700 columns, many columns stay empty.
    QTest::newRow("sparse, all visible") << "random" << 300 << Range{-50, 50} << 700;
    QTest::newRow("dense, all visible") << "random" << 20000 << Range{-50, 50} << 700;
    QTest::newRow("dense, zoomed") << "random" << 20000 << Range{-3.3, 7.1} << 500;
    // The sweep runs from x = 1 to 2000.9, so there are points on both sides of the range.
    QTest::newRow("sweep, zoomed") << "ascending" << 20000 << Range{100, 900} << 700;
    // Only x = 2, 3 and 4 are visible, and 4 lies exactly on the range's end, where it still
    // counts as inside.
    QTest::newRow("equal x, zoomed") << "few distinct" << 5000 << Range{1.5, 4} << 100;
    // The random x values stay below 60, so all 1000 points belong in before, and the columns and
    // after are empty.
    QTest::newRow("nothing visible") << "random" << 1000 << Range{60, 70} << 100;
}

// The buckets cut the points up to x1 into consecutive runs, in order, each
// run summarised exactly: before holds every point left of x0, each column
// starts inside itself, and after starts with the first point right of x1.
void TestChartScale::collect()
{
    QFETCH(QString, kind);
    QFETCH(int, count);
    QFETCH(Range, range);
    QFETCH(int, columns);
    const Filled f = fill(sequence(kind, count));
    chart::Columns out;
    f.store.collect(range.min, range.max, columns, out);
    QCOMPARE(int(out.columns.size()), columns);

    const auto &points = f.expected;
    // The first point with x not below range.min; a point exactly on the minimum belongs to the
    // columns, not to before.
    const auto left =
        std::size_t(std::lower_bound(points.begin(), points.end(), range.min,
                                     [](const Point &p, double x) { return p.x < x; }) -
                    points.begin());
    // One past the last point with x up to range.max, so points exactly on the maximum are still
    // in the columns.
    const auto right =
        std::size_t(std::upper_bound(points.begin(), points.end(), range.max,
                                     [](double x, const Point &p) { return x < p.x; }) -
                    points.begin());
    QVERIFY(sameSummary(out.before, summaryOf(points, 0, left)));

    // Each column's count tells where the next run starts. Together with the final comparison of
    // next with right, this shows that no visible point is skipped or counted twice.
    std::size_t next = left;
    const double width = range.span() / columns;
    for (int c = 0; c < columns; ++c) {
        const Summary &s = out.columns[std::size_t(c)];
        QVERIFY(sameSummary(s, summaryOf(points, next, next + s.count)));
        if (!s.empty()) {
            // A point exactly at range.max would compute to column number columns, one too many,
            // so it goes to the last: (4 - 1.5) / 0.025 = 100 becomes 99.
            const int column = std::min(int((s.first.x - range.min) / width), columns - 1);
            QCOMPARE(column, c);
        }
        next += s.count;
    }
    QCOMPARE(next, right);
    // Only the first point of after is compared here; how many points it sums up is left open.
    if (right < points.size())
        QVERIFY(samePoint(out.after.first, points[right]));
    else
        QVERIFY(out.after.empty());
}

// The APPLESS form creates no application object; the code tested here needs neither an event loop
// nor fonts.
QTEST_APPLESS_MAIN(TestChartScale)
#include "test_chart_scale.moc"
