// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What one sweep tick costs the chart, measured the way other Qt charting
// libraries are measured: a hidden chart of a chart page's size (784 x 503)
// whose axes follow the data; one tick appends one point, lets the event
// loop run and grabs the whole widget (the same drawing as on screen, into a
// pixmap). Curves of 1,000, 30,000 and 300,000 points, flat and in 3D,
// without and with the most sets of kept curves (copies of the curve, each
// with a legend line).
//
// Each case is run in rounds: a new chart gets `points - ticks` points
// untimed, then `ticks` timed ticks bring it to exactly `points`, so every
// measured drawing shows between `points - ticks + 1` and `points` points.
// Prints the median, the fastest and the slowest tick of all rounds (on a
// busy machine the fastest is the least disturbed figure).
//
//   bench_chart                    all six cases
//   bench_chart 2D|3D [points]     one view (and one size), e.g. under callgrind
//   --rounds N --ticks N           default 5 rounds of 100 ticks
//   --kept N                       only with N kept sets (default: 0 and the most)

#include "chart/chart.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

double resonance(double c)
{
    return 1 / std::sqrt(1 + (c - 10) * (c - 10));
}

struct Figures
{
    double median;
    double fastest;
    double slowest;
};

struct Options
{
    int rounds = 5;
    int ticks = 100;
};

const QString keptLabel = QString::fromUtf8("U=100 В, Rк=20 Ом, Xк=123,39 Ом, крок 0,1");

void setUp(chart::Chart &chart, bool view3D)
{
    chart.resize(784, 503);
    chart.setTitle(QString::fromUtf8(
        "Графік залежності струму електричного кола від величини ємності конденсатора С"));
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(10);
    chart.setTitleFont(titleFont);
    chart.bottomAxis()->setTitle(QString::fromUtf8("Ємність конденсатора - С (мкФ)"));
    chart.leftAxis()->setTitle(QString::fromUtf8("Струм - І (А)"));
    chart.setView3D(view3D);
    chart.set3DPercent(10);
    chart.setChartColor(QColor(192, 192, 192));
    chart.setAnimatedZoom(false);
}

Figures measure(int points, bool view3D, int kept, const Options &options)
{
    const int ticks = std::min(options.ticks, points);
    // The curve spans C = 1 .. 16 whatever the number of points.
    const double step = 15.0 / points;
    std::vector<double> times;
    QElapsedTimer timer;
    for (int round = 0; round < options.rounds; ++round) {
        chart::Chart chart;
        setUp(chart, view3D);
        chart::LineSeries *series = chart.addSeries(Qt::red);
        int i = 0;
        for (; i < points - ticks; ++i) {
            const double c = 1 + i * step;
            series->addXY(c, resonance(c), {}, Qt::red);
        }
        for (int k = 0; k < kept; ++k)
            chart.keepCurves(keptLabel);
        QApplication::processEvents();
        QPixmap pixmap = chart.grab(); // warm-up: fonts, glyph cache
        for (; i < points; ++i) {
            const double c = 1 + i * step;
            timer.start();
            series->addXY(c, resonance(c), {}, Qt::red);
            QApplication::processEvents();
            pixmap = chart.grab();
            times.push_back(double(timer.nsecsElapsed()) / 1e6);
        }
        if (series->count() != points)
            std::abort();
    }
    std::sort(times.begin(), times.end());
    return {times[times.size() / 2], times.front(), times.back()};
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QFont::insertSubstitutions(QStringLiteral("Arial"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});

    Options options;
    std::vector<bool> views{false, true};
    std::vector<int> sizes{1000, 30000, 300000};
    std::vector<int> keptSets{0, chart::Chart::maxKept};
    for (int a = 1; a < argc; ++a) {
        const char *arg = argv[a];
        if (std::strcmp(arg, "--rounds") == 0 && a + 1 < argc) {
            options.rounds = std::max(1, std::atoi(argv[++a]));
        } else if (std::strcmp(arg, "--ticks") == 0 && a + 1 < argc) {
            options.ticks = std::max(1, std::atoi(argv[++a]));
        } else if (std::strcmp(arg, "--kept") == 0 && a + 1 < argc) {
            keptSets = {std::clamp(std::atoi(argv[++a]), 0, int(chart::Chart::maxKept))};
        } else if (std::strcmp(arg, "2D") == 0 || std::strcmp(arg, "3D") == 0) {
            views = {std::strcmp(arg, "3D") == 0};
        } else if (std::atoi(arg) > 0) {
            sizes = {std::atoi(arg)};
        } else {
            std::fprintf(stderr, "usage: %s [2D|3D] [points] [--rounds N] [--ticks N] [--kept N]\n",
                         argv[0]);
            return 2;
        }
    }

    std::printf("chart 784 x 503, hidden, axes following the data: append one point, process "
                "events, grab the widget (%d rounds x %d ticks)\n",
                options.rounds, options.ticks);
    std::printf("%-5s %10s %5s %12s %12s %12s\n", "view", "points", "kept", "median ms", "min ms",
                "max ms");
    for (const int kept : keptSets) {
        for (const bool view3D : views) {
            for (const int points : sizes) {
                const Figures f = measure(points, view3D, kept, options);
                std::printf("%-5s %10d %5d %12.3f %12.3f %12.3f\n", view3D ? "3D" : "2D", points,
                            kept, f.median, f.fastest, f.slowest);
                std::fflush(stdout);
            }
        }
    }
    return 0;
}
