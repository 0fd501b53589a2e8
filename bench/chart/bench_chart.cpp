// What one sweep tick costs the chart: adding a point and repainting a chart
// of the size of a chart page (784 x 503), at 1,000, 30,000 and 300,000
// points, flat and in 3D. The repaint goes into an image of the widget's size
// through the same drawing as the screen. Prints the median of many ticks
// (and the fastest, which a busy machine disturbs least).

#include "chart/chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

double resonance(double c)
{
    return 1 / std::sqrt(1 + (c - 10) * (c - 10));
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

struct Figures
{
    double addMicroseconds;
    double tickMilliseconds; // median
    double fastestTick;
};

Figures measure(int points, bool view3D, int kept)
{
    chart::Chart chart;
    chart.resize(784, 503);
    chart.setTitle(QString::fromUtf8(
        "Графік залежності струму електричного кола від величини ємності конденсатора С"));
    chart.setTitleFont(QFont(QStringLiteral("Arial"), -1));
    chart.bottomAxis()->setTitle(QString::fromUtf8("Ємність конденсатора - С (мкФ)"));
    chart.bottomAxis()->setAutomaticMinimum(false);
    chart.leftAxis()->setTitle(QString::fromUtf8("Струм - І (А)"));
    chart.leftAxis()->setAutomaticMinimum(false);
    chart.setView3D(view3D);
    chart.set3DPercent(10);
    chart.setChartColor(QColor(192, 192, 192));
    chart::LineSeries *series = chart.addSeries(Qt::red);

    // The curve spans C = 1 .. 16; each tick adds the next point on the right.
    const double step = 15.0 / points;
    double c = 1;
    for (int i = 0; i < points; ++i, c += step)
        series->addXY(c, resonance(c), {}, Qt::red);

    // Curves kept for comparison: copies of the curve, each with a legend line.
    for (int k = 0; k < kept; ++k)
        chart.keepCurves(QString::fromUtf8("U=100 В, Rк=20 Ом, Xк=123,39 Ом, крок 0,1"));

    QImage image;
    chart.renderTo(image); // warm-up
    QElapsedTimer timer;

    const int adds = 10000;
    timer.start();
    for (int i = 0; i < adds; ++i, c += step)
        series->addXY(c, resonance(c), {}, Qt::red);
    const double addMicroseconds = timer.nsecsElapsed() / 1e3 / adds;

    std::vector<double> ticks;
    for (int i = 0; i < 300; ++i, c += step) {
        timer.start();
        series->addXY(c, resonance(c), {}, Qt::red);
        chart.renderTo(image);
        ticks.push_back(timer.nsecsElapsed() / 1e6);
    }
    return {addMicroseconds, median(ticks), *std::min_element(ticks.begin(), ticks.end())};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    std::printf("chart 784 x 503: add one point, then repaint into an image (median of 300),\n"
                "without and with five sets of kept curves\n");
    std::printf("%-5s %10s %5s %10s %20s %10s\n", "view", "points", "kept", "add (us)",
                "add+repaint (ms)", "fastest");
    for (const int kept : {0, chart::Chart::maxKept}) {
        for (const bool view3D : {false, true}) {
            for (const int points : {1000, 30000, 300000}) {
                const Figures f = measure(points, view3D, kept);
                std::printf("%-5s %10d %5d %10.3f %20.3f %10.3f\n", view3D ? "3D" : "2D", points,
                            kept, f.addMicroseconds, f.tickMilliseconds, f.fastestTick);
            }
        }
    }
    return 0;
}
