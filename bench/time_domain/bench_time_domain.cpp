// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What the instantaneous values window costs, with the circuit page's first
// worked example (U 100 V, the coil test's first coil at 50 Hz):
//   change - a new capacitance arrives (as from a calculation or a sweep
//            point): the window recomputes every curve at 2,000 points and
//            all three charts are filled and drawn (the same drawing as on
//            screen, each into an image that stays, as a backing store does;
//            a new pixmap at every drawing would add its allocation, which
//            the screen never pays); and as the screen has it, where only
//            the chart in view is filled and drawn (the others when they are
//            shown);
//   frame  - one frame of the animation as the screen has it: the cursor
//            moves by a frame's time at 1:50, the readout is written, and the
//            repaints asked for run (the chart's cursor over its copy, the
//            phasor diagram turned in step, the readout); back to back, and
//            at the timer's pace (16 ms apart), with the frames of the
//            latter that took longer than a 60th of a second.
// Prints the median, the fastest and the slowest of each.
//
//   bench_time_domain [--runs N] [--only change]
//   --runs N       default 200
//   --only change  only the first figure: a change with all three charts, so
//                  that it can be counted alone (callgrind counts the
//                  instructions, the same on any machine):
//                    valgrind --tool=callgrind bench_time_domain --only change
//                  once with --runs 20 and once with --runs 40; the difference
//                  over 20 is one change's instructions.

#include "chart/chart.h"
#include "figures.h"
#include "phasor/tform3.h"
#include "time_domain/tform6.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>

namespace {

using bench::Figures;
using bench::figures;

void print(const char *what, const std::vector<double> &times)
{
    const Figures f = figures(times);
    std::printf("%-44s median %7.3f ms  fastest %7.3f ms  slowest %7.3f ms\n", what, f.median,
                f.fastest, f.slowest);
}

core::CircuitInputs example(double capacitance)
{
    return {100, capacitance, 50, 125, 20, 123.389626792531};
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int runs = 200;
    bool changesOnly = false;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(3, std::atoi(argv[i + 1]));
        else if (std::strcmp(argv[i], "--only") == 0 && std::strcmp(argv[i + 1], "change") == 0)
            changesOnly = true;
    }

    TForm6 window;
    TForm3 phasor;
    window.resize(900, 640);
    phasor.resize(520, 520);
    window.show();
    phasor.show();
    QObject::connect(&window, &TForm6::turned, &phasor, &TForm3::turnTo);
    window.showState(example(25));
    phasor.showState(example(25));
    QApplication::processEvents();
    const time_domain::ChartSet sets[] = {time_domain::ChartSet::Voltages,
                                          time_domain::ChartSet::Power,
                                          time_domain::ChartSet::Energy};
    // Each chart drawn as on the screen (its paint event), into an image of
    // its own that stays, as a window's backing store does.
    std::vector<QImage> drawn;
    for (const auto set : sets) {
        chart::Chart *c = window.chart(set);
        drawn.emplace_back(c->size(), QImage::Format_ARGB32_Premultiplied);
        c->QWidget::render(&drawn.back()); // warm-up: fonts, glyph cache
    }

    std::vector<double> changes;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        // 20,00; 20,01 ... uF: every change a new circuit.
        const double c = 20 + (i % 1000) / 100.0;
        timer.start();
        window.showState(example(c));
        for (std::size_t s = 0; s < std::size(sets); ++s)
            window.chart(sets[s])->QWidget::render(&drawn[s]);
        changes.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (int(window.curves().t.size()) != time_domain::pointsPerCurve + 1)
            return 1;
    }

    if (changesOnly) {
        print("change: recompute + draw all three charts", changes);
        return 0;
    }

    // What the window does on the screen: it fills only the chart in view.
    std::vector<double> shownChanges;
    for (int i = 0; i < runs; ++i) {
        const double c = 20 + (i % 1000) / 100.0;
        timer.start();
        window.showState(example(c));
        QApplication::processEvents();
        shownChanges.push_back(double(timer.nsecsElapsed()) / 1e6);
    }

    window.showState(example(25));
    phasor.showState(example(25));
    window.chart(time_domain::ChartSet::Voltages);
    QApplication::processEvents();
    window.play();
    std::vector<double> frames;
    for (int i = 0; i < runs; ++i) {
        timer.start();
        // What the screen does: the timer's frame, then the repaints it
        // asked for (the chart's live layer, the diagram, the readout).
        window.advance(TForm6::frameInterval);
        QApplication::processEvents();
        frames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // The same frames at the timer's pace, one every 16 ms, as on the screen:
    // a computer (or a CPU quota, bench/time_domain/cpu_third.sh) that is
    // idle between frames starts each with its time to spare.
    std::vector<double> pacedFrames;
    auto tick = std::chrono::steady_clock::now();
    for (int i = 0; i < runs; ++i) {
        tick += std::chrono::milliseconds(TForm6::frameInterval);
        std::this_thread::sleep_until(tick);
        timer.start();
        window.advance(TForm6::frameInterval);
        QApplication::processEvents();
        pacedFrames.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    window.pause();
    if (!phasor.turnAngle())
        return 1;
    constexpr double framePeriod = 1000.0 / 60;
    const auto late = std::count_if(pacedFrames.begin(), pacedFrames.end(),
                                    [](double ms) { return ms > framePeriod; });

    std::printf("bench_time_domain: %d points per curve, %d runs\n", time_domain::pointsPerCurve,
                runs);
    print("change: recompute + draw all three charts", changes);
    print("change on the screen: the chart in view", shownChanges);
    print("frame: cursor, readout, chart, phasors", frames);
    print("frame at the timer's pace (16 ms apart)", pacedFrames);
    std::printf("frames at the timer's pace longer than 1/60 s: %d of %d\n", int(late), runs);
    return 0;
}
