// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The chart keeps parts of its drawing between repaints (the static
// background, the label texts, and all that lies behind the live curves,
// kept curves included). Whatever changes between two drawings, the second
// must be the very image a chart that never drew before makes in the same
// state: a part kept too long shows here as differing pixels. What is copied
// from the chart's image, kept curves too, must also be the very pixels
// drawn directly, as a chart whose axes change at every drawing draws them.

#include "chart/chart.h"

#include <QPainter>
#include <QScreen>
#include <QTest>

#include <cmath>

using chart::Chart;

namespace {

struct Look
{
    bool view3D;
    bool gradient; // otherwise the print mode: white
    bool points;
};

void addPoints(Chart &chart, int from, int to)
{
    chart::LineSeries *series = chart.seriesCount() ? chart.series(0) : chart.addSeries(Qt::red);
    for (int i = from; i <= to; ++i) {
        const double c = 1 + i * 0.1;
        series->addXY(c, 1 / std::sqrt(1 + (c - 10) * (c - 10)), {}, Qt::red);
    }
}

void setUp(Chart &chart, const Look &look)
{
    chart.resize(784, 503);
    chart.setTitle(QString::fromUtf8("Графік залежності струму від ємності"));
    chart.bottomAxis()->setTitle(QString::fromUtf8("Ємність конденсатора - С (мкФ)"));
    chart.leftAxis()->setTitle(QString::fromUtf8("Струм - І (А)"));
    chart.setGradientStartColor(QColor(128, 255, 255));
    chart.setGradientEndColor(QColor(192, 192, 192));
    chart.set3DPercent(10);
    chart.setAnimatedZoom(false);
    chart.setView3D(look.view3D);
    chart.setGradientVisible(look.gradient);
    chart.setChartColor(look.gradient ? QColor(192, 192, 192) : QColor(Qt::white));
    if (look.points)
        addPoints(chart, 0, 150);
}

// What the screen shows: the widget's own painting.
QImage screen(Chart &chart)
{
    return chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

using Change = void (*)(Chart &);

const struct
{
    const char *name;
    Change change;
} changes[] = {
    {"resize", [](Chart &c) { c.resize(700, 450); }},
    {"chart colour", [](Chart &c) { c.setChartColor(QColor(255, 255, 224)); }},
    {"gradient on/off", [](Chart &c) { c.setGradientVisible(!c.gradientVisible()); }},
    {"gradient colour", [](Chart &c) { c.setGradientEndColor(QColor(255, 200, 200)); }},
    {"gradient direction",
     [](Chart &c) { c.setGradientDirection(chart::GradientDirection::LeftRight); }},
    {"title", [](Chart &c) { c.setTitle(QStringLiteral("Another title")); }},
    {"title colour", [](Chart &c) { c.setTitleColor(Qt::darkGreen); }},
    {"title font",
     [](Chart &c) {
         QFont f = c.titleFont();
         f.setPointSize(f.pointSize() + 4);
         c.setTitleFont(f);
     }},
    {"label font",
     [](Chart &c) {
         QFont f = c.font();
         f.setPointSize(f.pointSize() + 3);
         c.setFont(f);
     }},
    {"3D on/off", [](Chart &c) { c.setView3D(!c.view3D()); }},
    {"3D depth", [](Chart &c) { c.set3DPercent(40); }},
    {"new points", [](Chart &c) { addPoints(c, 151, 400); }},
    {"zoom",
     [](Chart &c) {
         c.zoomTo({5, 12.3}, {0.01, 0.3});
     }},
    {"axis title", [](Chart &c) { c.leftAxis()->setTitle(QStringLiteral("U (B)")); }},
    {"label step limit", [](Chart &c) { c.leftAxis()->setMinimumIncrement(0.25); }},
};

// A curve of the given height over points from..to.
void addCurve(Chart &chart, double height, int from, int to)
{
    for (int i = from; i <= to; ++i) {
        const double c = 1 + i * 0.1;
        chart.series(0)->addXY(c, height / std::sqrt(1 + (c - 10) * (c - 10)), {}, Qt::red);
    }
}

// Two sets of kept curves, lower and higher than the live curve.
void keepTwoSets(Chart &chart)
{
    chart.series(0)->clear();
    addCurve(chart, 0.5, 0, 150);
    chart.keepCurves(QStringLiteral("lower"));
    chart.series(0)->clear();
    addCurve(chart, 1.6, 0, 120);
    chart.keepCurves(QStringLiteral("higher"));
    chart.series(0)->clear();
    addPoints(chart, 0, 150);
}

// The drawing of a chart whose axes or look changed at each of its last
// drawings, as while a sweep's axes follow the data: it keeps no image then
// and strokes its kept curves directly. `chart` is drawn at two other sizes
// first.
QImage drawnDirectly(Chart &chart)
{
    const QSize size = chart.size();
    for (const QSize other : {QSize(600, 400), QSize(650, 420)}) {
        chart.resize(other);
        screen(chart);
    }
    chart.resize(size);
    return screen(chart);
}

const struct
{
    const char *name;
    Change change;
} keptChanges[] = {
    {"none", [](Chart &) {}},
    {"zoom",
     [](Chart &c) {
         c.zoomTo({5, 12.3}, {0.01, 0.3});
     }},
    {"scroll", [](Chart &c) { c.scrollBy(1.5, 0.05); }},
    {"new maximum", [](Chart &c) { addCurve(c, 3, 151, 170); }},
    {"resize", [](Chart &c) { c.resize(700, 450); }},
    {"3D on/off", [](Chart &c) { c.setView3D(!c.view3D()); }},
    {"gradient on/off", [](Chart &c) { c.setGradientVisible(!c.gradientVisible()); }},
    {"print mode",
     [](Chart &c) {
         c.setView3D(false);
         c.setGradientVisible(false);
         c.setChartColor(Qt::white);
     }},
    {"another set kept", [](Chart &c) { c.keepCurves(QStringLiteral("third")); }},
    {"sets dropped, one kept",
     [](Chart &c) {
         c.clearKept();
         c.keepCurves(QStringLiteral("live"));
     }},
};

} // namespace

class TestChartCache : public QObject
{
    Q_OBJECT

  private slots:
    void drawingAfterAChange_data();
    void drawingAfterAChange();
    void keptCurvesFromTheCache_data();
    void keptCurvesFromTheCache();
    void liveLayerStandingOrMoving();
};

void TestChartCache::drawingAfterAChange_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("points");
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(changes)); ++i) {
        for (const bool view3D : {false, true}) {
            for (const bool gradient : {false, true}) {
                for (const bool points : {false, true}) {
                    QTest::addRow("%s, %s, %s, %s", changes[i].name, view3D ? "3D" : "2D",
                                  gradient ? "gradient" : "print", points ? "full" : "empty")
                        << view3D << gradient << points << i;
                }
            }
        }
    }
}

void TestChartCache::drawingAfterAChange()
{
    QFETCH(bool, view3D);
    QFETCH(bool, gradient);
    QFETCH(bool, points);
    QFETCH(int, change);
    const Look look{view3D, gradient, points};

    Chart chart;
    setUp(chart, look);
    const QImage before = screen(chart);
    QCOMPARE(screen(chart), before); // drawn again from what it kept
    changes[change].change(chart);
    const QImage after = screen(chart);

    Chart fresh;
    setUp(fresh, look);
    changes[change].change(fresh);
    const QImage expected = screen(fresh);
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
    QVERIFY(chart.toImage() == expected); // an image is the same drawing
    // What lies behind the curves, copied from the chart's image, is the
    // very pixels a chart whose axes change at every drawing draws directly.
    QVERIFY(drawnDirectly(fresh) == expected);
}

void TestChartCache::keptCurvesFromTheCache_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<int>("change");
    for (int i = 0; i < int(std::size(keptChanges)); ++i) {
        for (const bool view3D : {false, true}) {
            for (const bool gradient : {false, true}) {
                QTest::addRow("%s, %s, %s", keptChanges[i].name, view3D ? "3D" : "2D",
                              gradient ? "gradient" : "print")
                    << view3D << gradient << i;
            }
        }
    }
}

void TestChartCache::keptCurvesFromTheCache()
{
    QFETCH(bool, view3D);
    QFETCH(bool, gradient);
    QFETCH(int, change);

    Chart chart;
    setUp(chart, {view3D, gradient, true});
    keepTwoSets(chart);
    const QImage before = screen(chart);
    QCOMPARE(screen(chart), before); // drawn again from the image it kept
    keptChanges[change].change(chart);
    const QImage after = screen(chart);
    QCOMPARE(screen(chart), after);

    Chart direct;
    setUp(direct, {view3D, gradient, true});
    keepTwoSets(direct);
    keptChanges[change].change(direct);
    const QImage expected = drawnDirectly(direct);
    QCOMPARE(after.size(), expected.size());
    QVERIFY(after == expected);
    QVERIFY(chart.toImage() == expected); // an image is the same drawing
}

// A chart with a live layer draws directly while the layer stands and into
// its copy while it moves; the screen shows the same pixels either way, and
// a repaint of the layer alone from the copy shows the layer where it is now.
void TestChartCache::liveLayerStandingOrMoving()
{
    Chart chart;
    setUp(chart, {false, true, true});
    double at = 5;
    chart.setLiveLayer([&at](QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                             const chart::ScaleMap &, const chart::ScaleMap &) {
        p.fillRect(QRect(qRound(x.toPixel(at)), plot.top(), 3, plot.height()), Qt::magenta);
    });
    chart.show();
    QVERIFY(QTest::qWaitForWindowExposed(&chart));
    const auto onScreen = [&chart] {
        QCoreApplication::processEvents();
        return chart.screen()
            ->grabWindow(chart.winId())
            .toImage()
            .convertToFormat(QImage::Format_RGB32);
    };
    const QImage standing = screen(chart); // drawn directly
    QCOMPARE(onScreen(), standing);
    // A copy of the screen (grab()) is a drawing of its own, so each move is
    // made twice: into the chart's copy, then from it.
    for (const double next : {8.0, 11.5, 3.0}) {
        at = next - 1;
        chart.updateLiveLayer(); // into the copy
        onScreen();
        at = next;
        chart.updateLiveLayer(); // from the copy
        const QImage moved = onScreen();
        QCOMPARE(moved, screen(chart));
        QVERIFY(moved != standing);
    }
    at = 5;
    chart.updateLiveLayer();
    QCOMPARE(onScreen(), standing);
    // A new drawing while the layer moves: into the copy, the same pixels.
    addPoints(chart, 151, 160);
    chart.updateLiveLayer();
    const QImage refilled = onScreen();
    QCOMPARE(refilled, screen(chart));
}

QTEST_MAIN(TestChartCache)
#include "test_chart_cache.moc"
