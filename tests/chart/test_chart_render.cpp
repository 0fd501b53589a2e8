// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The chart's drawing, judged by pixels that carry meaning: background and
// gradient, bevels, curve colours, the 3D ribbon, clipping to the plot, and
// that the image is the screen's drawing at the widget's size.

#include "chart/chart.h"

#include <QPainter>
#include <QTest>

#include <cmath>

using chart::Chart;
using chart::LineSeries;

namespace {

const QColor silver(192, 192, 192);
const QColor lightCyan(128, 255, 255);

bool near(QRgb pixel, const QColor &color, int tolerance = 3)
{
    return std::abs(qRed(pixel) - color.red()) <= tolerance &&
           std::abs(qGreen(pixel) - color.green()) <= tolerance &&
           std::abs(qBlue(pixel) - color.blue()) <= tolerance;
}

bool reddish(QRgb p)
{
    return qRed(p) >= 120 && qGreen(p) < 60 && qBlue(p) < 60;
}

// A chart page's chart: 784 x 503, like graph 1.
void setUp(Chart &chart)
{
    chart.resize(784, 503);
    chart.setTitle(QStringLiteral("Title"));
    chart.bottomAxis()->setTitle(QStringLiteral("C"));
    chart.leftAxis()->setTitle(QStringLiteral("I"));
    chart.setGradientStartColor(lightCyan);
    chart.setGradientEndColor(silver);
    chart.set3DPercent(10);
}

void addResonance(LineSeries *series, const QColor &color = Qt::red)
{
    for (int i = 0; i <= 150; ++i) {
        const double c = 1 + i * 0.1;
        series->addXY(c, 1 / std::sqrt(1 + (c - 10) * (c - 10)), {}, color);
    }
}

int count(const QImage &image, const QRect &area, bool (*test)(QRgb))
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            n += test(image.pixel(x, y)) ? 1 : 0;
    return n;
}

// The chart drawn with the Source composition, which takes no drawing
// shortcut and, everything on the chart being opaque, gives the same pixels.
QImage drawnWithoutShortcuts(Chart &chart)
{
    QImage plain(chart.size(), QImage::Format_RGB32);
    const QImage image = chart.toImage();
    plain.setDotsPerMeterX(image.dotsPerMeterX());
    plain.setDotsPerMeterY(image.dotsPerMeterY());
    plain.fill(Qt::white);
    QPainter painter(&plain);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    chart.render(painter, chart.rect());
    painter.end();
    return plain;
}

} // namespace

class TestChartRender : public QObject
{
    Q_OBJECT

  private slots:
    void background_data();
    void background();
    void bevels();
    void curveInItsColours();
    void segmentTakesColourOfItsEndPoint();
    void ribbonIn3D();
    void curveStaysInsidePlot_data();
    void curveStaysInsidePlot();
    void ribbonCutAtThePlotBox_data();
    void ribbonCutAtThePlotBox();
    void gridAsTheDottedPenDrawsIt_data();
    void gridAsTheDottedPenDrawsIt();
    void plainDrawingAsWithoutShortcuts_data();
    void plainDrawingAsWithoutShortcuts();
    void imageIsTheScreenDrawing();
};

void TestChartRender::background_data()
{
    QTest::addColumn<QColor>("chartColor");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<QColor>("top");
    QTest::addColumn<QColor>("bottom");

    QTest::newRow("print mode: white")
        << QColor(Qt::white) << false << false << QColor(Qt::white) << QColor(Qt::white);
    QTest::newRow("setup mode: silver") << silver << false << false << silver << silver;
    QTest::newRow("gradient covers the chart colour")
        << QColor(Qt::white) << true << false << silver << lightCyan;
    QTest::newRow("gradient in 3D") << silver << true << true << silver << lightCyan;
}

// The top and bottom rows just inside the bevels, and the plot's middle.
void TestChartRender::background()
{
    QFETCH(QColor, chartColor);
    QFETCH(bool, gradient);
    QFETCH(bool, view3D);
    QFETCH(QColor, top);
    QFETCH(QColor, bottom);

    Chart chart;
    setUp(chart);
    chart.setChartColor(chartColor);
    chart.setGradientVisible(gradient);
    chart.setView3D(view3D);
    const QImage image = chart.toImage();
    for (const int x : {3, 200, 780}) {
        QVERIFY2(near(image.pixel(x, 2), top), qPrintable(QString::number(x)));
        QVERIFY2(near(image.pixel(x, 500), bottom), qPrintable(QString::number(x)));
    }
    if (!gradient) {
        // The back wall is framed, not filled: most of the plot is background.
        const QRect plot(200, 150, 400, 200);
        const int background = count(image, plot, [](QRgb p) { return p == qRgb(255, 255, 255); });
        QVERIFY(chartColor != Qt::white || background > plot.width() * plot.height() * 9 / 10);
    }
}

// A raised outer bevel and a lowered inner one, 1 pixel each.
void TestChartRender::bevels()
{
    Chart chart;
    setUp(chart);
    chart.setChartColor(silver);
    const QImage image = chart.toImage();
    const QRgb light = qRgb(255, 255, 255);
    const QRgb shadow = qRgb(128, 128, 128);
    QCOMPARE(image.pixel(300, 0), light);
    QCOMPARE(image.pixel(0, 300), light);
    QCOMPARE(image.pixel(300, 502), shadow);
    QCOMPARE(image.pixel(783, 300), shadow);
    QCOMPARE(image.pixel(300, 1), shadow);
    QCOMPARE(image.pixel(1, 300), shadow);
    QCOMPARE(image.pixel(300, 501), light);
    QCOMPARE(image.pixel(782, 300), light);
}

void TestChartRender::curveInItsColours()
{
    Chart chart;
    setUp(chart);
    chart.setChartColor(Qt::white);
    LineSeries *series = chart.addSeries(Qt::red);
    QCOMPARE(
        count(chart.toImage(), QRect(0, 0, 784, 503), [](QRgb p) { return p == qRgb(255, 0, 0); }),
        0);
    addResonance(series);
    // At least one red pixel in most columns that the curve spans.
    const int red =
        count(chart.toImage(), QRect(0, 0, 784, 503), [](QRgb p) { return p == qRgb(255, 0, 0); });
    QVERIFY2(red > 600, qPrintable(QString::number(red)));
}

// In 2D each segment has the colour of the point it ends at.
void TestChartRender::segmentTakesColourOfItsEndPoint()
{
    Chart chart;
    setUp(chart);
    chart.setChartColor(Qt::white);
    chart.setTitleColor(Qt::black);
    LineSeries *series = chart.addSeries();
    series->addXY(0, 1, {}, Qt::green); // the first point colours no segment
    series->addXY(1, 1, {}, Qt::red);
    series->addXY(2, 1, {}, Qt::blue);
    const QImage image = chart.toImage();
    int red = 0;
    int blue = 0;
    int green = 0;
    int lastRed = -1;
    int firstBlue = image.width();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (p == qRgb(255, 0, 0)) {
                ++red;
                lastRed = std::max(lastRed, x);
            } else if (p == qRgb(0, 0, 255)) {
                ++blue;
                firstBlue = std::min(firstBlue, x);
            } else if (p == qRgb(0, 255, 0)) {
                ++green;
            }
        }
    }
    QVERIFY(red > 200);
    QVERIFY(blue > 200);
    QCOMPARE(green, 0);
    QVERIFY(lastRed <= firstBlue + 1); // red up to the middle point, blue after it
}

// A flat curve is a line one pixel thick in 2D and a ribbon with depth in 3D.
void TestChartRender::ribbonIn3D()
{
    Chart chart;
    setUp(chart);
    chart.setChartColor(Qt::white);
    chart.leftAxis()->setAutomaticMinimum(false);
    chart.leftAxis()->setAutomaticMaximum(false);
    chart.leftAxis()->setMinimum(0);
    chart.leftAxis()->setMaximum(1);
    LineSeries *series = chart.addSeries();
    for (int c = 0; c <= 10; ++c)
        series->addXY(c, 0.5, {}, Qt::red);

    const QRect middleColumn(392, 0, 1, 503);
    QCOMPARE(count(chart.toImage(), middleColumn, reddish), 1);
    chart.setView3D(true);
    const int thickness = count(chart.toImage(), middleColumn, reddish);
    QVERIFY2(thickness >= 10, qPrintable(QString::number(thickness)));
}

void TestChartRender::curveStaysInsidePlot_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::newRow("2D") << false;
    QTest::newRow("3D") << true;
}

// Zoomed into the foot of the resonance curve, the peak lies above the plot
// and the first points left of it: nothing red beside or above the plot.
void TestChartRender::curveStaysInsidePlot()
{
    QFETCH(bool, view3D);
    Chart chart;
    setUp(chart);
    chart.setChartColor(Qt::white);
    chart.setView3D(view3D);
    chart.setAnimatedZoom(false);
    addResonance(chart.addSeries());
    const auto isRed = [](QRgb p) { return reddish(p); };
    QVERIFY(count(chart.toImage(), QRect(0, 0, 784, 30), isRed) == 0);

    chart.zoomTo({5, 12}, {0, 0.3});
    const QImage image = chart.toImage();
    QVERIFY(count(image, QRect(0, 100, 784, 300), isRed) > 100);
    QCOMPARE(count(image, QRect(0, 0, 784, 30), isRed), 0);   // title band
    QCOMPARE(count(image, QRect(0, 0, 45, 503), isRed), 0);   // left of the axis
    QCOMPARE(count(image, QRect(0, 470, 784, 33), isRed), 0); // under the plot
}

void TestChartRender::ribbonCutAtThePlotBox_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("seriesCount");
    QTest::addColumn<double>("from");
    QTest::addColumn<bool>("zoomed");
    for (const QSize size : {QSize(97, 61), QSize(131, 83), QSize(176, 109)}) {
        for (const int depth : {10, 25}) {
            QTest::addRow("three series, %dx%d, %d %%", size.width(), size.height(), depth)
                << size << depth << 3 << 1.0 << false;
        }
    }
    QTest::newRow("falling from the top left") << QSize(784, 503) << 25 << 1 << 10.0 << false;
    QTest::newRow("two series, falling") << QSize(400, 300) << 25 << 2 << 10.0 << false;
    QTest::newRow("zoomed past the corners") << QSize(784, 503) << 25 << 2 << 1.0 << true;
}

// In 3D the plot box is cut off along the depth at its top-left and
// bottom-right corners; ribbons near those corners end exactly there.
void TestChartRender::ribbonCutAtThePlotBox()
{
    QFETCH(QSize, size);
    QFETCH(int, depth);
    QFETCH(int, seriesCount);
    QFETCH(double, from);
    QFETCH(bool, zoomed);
    Chart chart;
    setUp(chart);
    chart.resize(size);
    chart.setGradientVisible(true);
    chart.setView3D(true);
    chart.set3DPercent(depth);
    chart.setAnimatedZoom(false);
    const QColor colors[] = {Qt::red, Qt::blue, Qt::darkYellow};
    const auto resonance = [](double c) { return 1 / std::sqrt(1 + (c - 10) * (c - 10)); };
    for (int s = 0; s < seriesCount; ++s) {
        LineSeries *series = chart.addSeries(colors[s]);
        for (int i = 0; i <= 600; ++i) {
            const double c = from + i * (16 - from) / 600;
            const double y = s == 0 ? resonance(c) : s == 1 ? resonance(c + 2) : 1 - resonance(c);
            series->addXY(c, y, {}, colors[s]);
        }
    }
    if (zoomed)
        chart.zoomTo({3, 12}, {0.2, 0.8});

    const QImage image = chart.toImage();
    QVERIFY(count(image, image.rect(), reddish) > 20);
    QVERIFY(drawnWithoutShortcuts(chart) == image);
}

// The dotted grid is drawn as dots and tiles, not with the dotted pen; the
// pixels are the pen's, in both views, at any size and range (the grid lines
// move with the axes' labels), on the painting thread or not.
void TestChartRender::gridAsTheDottedPenDrawsIt_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("top");
    for (const bool view3D : {false, true}) {
        for (const QSize size : {QSize(784, 503), QSize(301, 211), QSize(1500, 1000)}) {
            for (const double top : {0.7, 1.3}) {
                QTest::addRow("%s %dx%d to %g", view3D ? "3D" : "2D", size.width(), size.height(),
                              top)
                    << view3D << size << top;
            }
        }
    }
}

void TestChartRender::gridAsTheDottedPenDrawsIt()
{
    QFETCH(bool, view3D);
    QFETCH(QSize, size);
    QFETCH(double, top);
    Chart chart;
    setUp(chart);
    chart.resize(size);
    chart.setView3D(view3D);
    chart.setAnimatedZoom(false);
    addResonance(chart.addSeries());
    chart.zoomTo({0, 17}, {0, top});

    const QImage image = chart.toImage();
    QVERIFY(count(image, image.rect(), [](QRgb p) { return p == qRgb(128, 128, 128); }) > 200);
    QVERIFY(drawnWithoutShortcuts(chart) == image);
}

// A chart without kept curves as a sweep's tick draws it (the back wall's
// frame, the axes with their ticks and minor ticks, the labels) is the
// drawing that takes no shortcut, pixel for pixel.
void TestChartRender::plainDrawingAsWithoutShortcuts_data()
{
    QTest::addColumn<bool>("view3D");
    QTest::addColumn<bool>("gradient");
    QTest::addColumn<bool>("zoomed");
    for (const bool view3D : {false, true}) {
        for (const bool gradient : {false, true}) {
            for (const bool zoomed : {false, true}) {
                QTest::addRow("%s, %s, %s", view3D ? "3D" : "2D", gradient ? "gradient" : "print",
                              zoomed ? "zoomed" : "following the data")
                    << view3D << gradient << zoomed;
            }
        }
    }
}

void TestChartRender::plainDrawingAsWithoutShortcuts()
{
    QFETCH(bool, view3D);
    QFETCH(bool, gradient);
    QFETCH(bool, zoomed);
    Chart chart;
    setUp(chart);
    chart.setView3D(view3D);
    chart.setGradientVisible(gradient);
    chart.setChartColor(Qt::white);
    chart.setAnimatedZoom(false);
    chart.leftAxis()->setMinorTickCount(4);
    chart.leftAxis()->setMinorTickLength(3);
    addResonance(chart.addSeries());
    if (zoomed)
        chart.zoomTo({4.3, 11.7}, {0.12, 0.83});

    const QImage image = chart.toImage();
    QVERIFY(drawnWithoutShortcuts(chart) == image);
    // Drawn again from what the chart keeps between drawings.
    QVERIFY(chart.toImage() == image);
}

void TestChartRender::imageIsTheScreenDrawing()
{
    Chart chart;
    setUp(chart);
    chart.setView3D(true);
    chart.setGradientVisible(true);
    addResonance(chart.addSeries());

    const QImage image = chart.toImage();
    QCOMPARE(image.size(), QSize(784, 503));
    const QImage screen = chart.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(screen.size(), image.size());
    QVERIFY(screen == image);

    QImage reused(10, 10, QImage::Format_ARGB32);
    chart.renderTo(reused);
    QCOMPARE(reused.size(), QSize(784, 503));
    QVERIFY(reused == image);
}

QTEST_MAIN(TestChartRender)
#include "test_chart_render.moc"
