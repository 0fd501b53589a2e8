// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What bench readings cost, on a hidden chart of a chart page's size
// (784 x 503) drawn into a pixmap the way bench_chart draws it:
//
//   read + fit + draw   a 10,000-row CSV of C and I (1 % noise) read whole,
//                       the coil fitted, the markers and the fitted curve put
//                       on graph 1 and the chart drawn once;
//   redraw              the same chart with its theory curve (151 points)
//                       redrawn, without and with the 10,000 markers: the
//                       difference is what the markers add to a redraw.
//
// Prints the median and the fastest of each (default 30 rounds), 2D and 3D.
//   bench_bench_data [--rounds N]

#include "bench_data/window/measured_sets.h"
#include "chart/chart.h"
#include "core/numtext.h"
#include "figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

using bench::Figures;
using bench::figures;

const core::CircuitInputs circuit{100, 0, 50, 125, 20, 123.389626792531};

std::string csvText(int rows)
{
    std::uint64_t state = 12345;
    const auto uniform = [&state] {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        return (double(state >> 11) + 0.5) / 9007199254740992.0;
    };
    std::string text = "С, мкФ;I, мА\r\n";
    for (int i = 0; i < rows; ++i) {
        const double c = 1 + 29.0 * i / (rows - 1);
        const double noise = 1 + 0.01 * std::sqrt(-2 * std::log(uniform())) *
                                     std::cos(6.283185307179586 * uniform());
        const double current = bench::modelCurrent(bench::Sweep::Capacitance, circuit,
                                                   circuit.coilR, circuit.coilX, c) *
                               noise * 1000;
        text +=
            core::formatGeneral(c, 6, ",") + ";" + core::formatGeneral(current, 6, ",") + "\r\n";
    }
    return text;
}

void setUp(chart::Chart &chart, bool view3D)
{
    chart.resize(784, 503);
    chart.setTitle(QString::fromUtf8(
        "Графік залежності струму електричного кола від величини ємності конденсатора С"));
    chart.bottomAxis()->setTitle(QString::fromUtf8("Ємність конденсатора - С (мкФ)"));
    chart.leftAxis()->setTitle(QString::fromUtf8("Струм - І (А)"));
    chart.setView3D(view3D);
    chart.set3DPercent(10);
    chart.setChartColor(QColor(192, 192, 192));
    chart::LineSeries *series = chart.addSeries(Qt::red);
    for (int i = 0; i <= 290; ++i) {
        core::CircuitInputs c = circuit;
        c.capacitance = 1 + 0.1 * i;
        series->addXY(c.capacitance, core::sweepPoint(core::Curve::Current, c).current, {},
                      Qt::red);
    }
}

double msSince(const QElapsedTimer &timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int rounds = 30;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--rounds") == 0)
            rounds = std::max(1, std::atoi(argv[i + 1]));
    }
    const std::string text = csvText(10000);
    const std::vector<bench::ChartQuantity> quantities{
        {bench::Quantity::Current, 0, QColor(255, 0, 0), "I"}};

    for (const bool view3D : {false, true}) {
        std::vector<double> read, fit, draw, total, plain, marked;
        for (int r = 0; r < rounds; ++r) {
            chart::Chart chart;
            setUp(chart, view3D);
            QPixmap pixmap = chart.grab(); // warm-up: fonts, glyph cache

            QElapsedTimer timer;
            timer.start();
            const bench::Readings readings = bench::readCsv(text);
            const double tRead = msSince(timer);
            const bench::ChartReadings shown = bench::chartReadings(
                readings, bench::Sweep::Capacitance, quantities, circuit, true);
            const double tFit = msSince(timer);
            bench::show(chart, shown);
            pixmap = chart.grab();
            const double tAll = msSince(timer);
            if (readings.rows.size() != 10000 || !shown.fit || !shown.fit->coil) {
                std::fprintf(stderr, "the readings were not read or fitted\n");
                return 1;
            }
            read.push_back(tRead);
            fit.push_back(tFit - tRead);
            draw.push_back(tAll - tFit);
            total.push_back(tAll);

            // Redraws with and without the markers, alternating.
            const std::vector<chart::MeasuredSet> sets = shown.sets;
            for (int k = 0; k < 10; ++k) {
                chart.setMeasured({});
                pixmap = chart.grab();
                timer.start();
                pixmap = chart.grab();
                plain.push_back(msSince(timer));
                chart.setMeasured(sets);
                pixmap = chart.grab();
                timer.start();
                pixmap = chart.grab();
                marked.push_back(msSince(timer));
            }
        }
        const auto print = [](const char *what, const std::vector<double> &t) {
            const Figures f = figures(t);
            std::printf("  %-34s median %7.2f ms   fastest %7.2f ms\n", what, f.median, f.fastest);
        };
        std::printf("%s, 10,000 readings, %d rounds\n", view3D ? "3D" : "2D", rounds);
        print("read the CSV", read);
        print("fit the coil, build the sets", fit);
        print("draw the chart", draw);
        print("read + fit + draw", total);
        print("redraw without markers", plain);
        print("redraw with 10,000 markers", marked);
        std::printf("  markers add %.2f ms to a redraw (medians)\n",
                    figures(marked).median - figures(plain).median);
    }
    return 0;
}
