// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What the whole lab report costs: four charts of a chart page's size, each
// with a live sweep of 29,001 points (C from 1 to 30 µF by 0,001) and the
// most sets of kept curves, a points table of each thinned to 60 rows, the
// result tables, eight answers and the formulas; built and written as an
// ODT (pictures at 320 dpi) and as a PDF (vector drawings), each a number of
// times. Prints each format's median, fastest and slowest run and its size.
//
//   bench_report [--runs N]        default 7 runs of each format
//                [--kept N]        kept sets on each chart, default the most

#include "chart/chart.h"
#include "controls/number_text.h"
#include "report/lab_report.h"

#include <QApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int points = 29001;

double current(double c)
{
    const double xc = 1e6 / (314.159 * c);
    return 100 / std::hypot(20.0, 123.39 - xc);
}

std::unique_ptr<chart::Chart> sweptChart(int graph, int kept)
{
    auto chart = std::make_unique<chart::Chart>();
    chart->resize(784, 503);
    chart->setTitle(QString::fromUtf8("Графік %1").arg(graph + 1));
    chart->setChartColor(Qt::white);
    chart::LineSeries *series = chart->addSeries(Qt::red);
    for (int i = 0; i < points; ++i) {
        const double c = 1 + i * 0.001;
        series->addXY(c, current(c) * (graph + 1), {}, Qt::red);
    }
    for (int k = 0; k < kept; ++k)
        chart->keepCurves(QString::fromUtf8("U=100 В, Rк=%1 Ом").arg(20 + 10 * k));
    return chart;
}

report::LabReport labReport(const std::vector<std::unique_ptr<chart::Chart>> &charts)
{
    report::LabReport r;
    r.institution = QStringList{QString::fromUtf8("ДЕРЖАВНИЙ УНІВЕРСИТЕТ")};
    r.workTitle = QStringList{QString::fromUtf8("Лабораторна робота №1.5.")};
    r.aims = QStringList{QString::fromUtf8("1.) Навчитися визначати параметри котушки.")};
    r.student = QString::fromUtf8("Іваненко Петро");
    r.group = QString::fromUtf8("ЕЕ-21");
    r.date = QStringLiteral("15.12.26");
    report::Section coil{QString::fromUtf8("Випробування котушки"), {}, {}, {}, {}};
    coil.tables.push_back({QString::fromUtf8("Параметри котушки"),
                           {},
                           {{QString::fromUtf8("Zк=125 Ом"), QString::fromUtf8("Lк=0,3928 Гн")},
                            {QString::fromUtf8("Rк=20 Ом"), QString::fromUtf8("cos(fi)к=0,16.")}}});
    r.sections.push_back(coil);
    report::Section curves{QString::fromUtf8("Резонансні криві"), {}, {}, {}, {}};
    for (const auto &c : charts) {
        curves.figures.push_back(report::chartFigure(*c, c->title()));
        report::Table t{c->title(), {QString::fromUtf8("С, мкФ"), QString::fromUtf8("I, А")}, {}};
        const chart::PointStore &store = c->series(0)->points();
        for (int i : report::thinnedRows(points, 60, 9000))
            t.rows.push_back({number_text::format(store.at(std::size_t(i)).x, 6),
                              number_text::format(store.at(std::size_t(i)).y, 6)});
        curves.tables.push_back(t);
    }
    r.sections.push_back(curves);
    for (int q = 1; q <= 8; ++q)
        r.questions.push_back({QString::fromUtf8("%1.) Запитання").arg(q),
                               QString::fromUtf8("Відповідь на запитання %1.").arg(q)});
    r.conclusion = QString::fromUtf8("Резонанс напруг спостерігався при C рез.");
    return r;
}

void measure(const char *name, int runs, const std::function<QByteArray()> &make)
{
    std::vector<double> ms;
    qsizetype size = 0;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        size = make().size();
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    std::printf("%-4s median %8.1f ms  fastest %8.1f ms  slowest %8.1f ms  %7.0f KiB\n", name,
                ms[ms.size() / 2], ms.front(), ms.back(), double(size) / 1024);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int runs = 7;
    int kept = chart::Chart::maxKept;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0)
            runs = std::max(1, std::atoi(argv[i + 1]));
        if (std::strcmp(argv[i], "--kept") == 0)
            kept = std::clamp(std::atoi(argv[i + 1]), 0, int(chart::Chart::maxKept));
    }
    std::vector<std::unique_ptr<chart::Chart>> charts;
    for (int g = 0; g < 4; ++g)
        charts.push_back(sweptChart(g, kept));
    const report::LabReport r = labReport(charts);
    std::printf("The lab report: 4 charts of %d points with %d kept sets each, %d runs\n", points,
                kept, runs);
    measure("ODT", runs, [&] { return report::odt(r); });
    measure("PDF", runs, [&] { return report::pdf(r); });
    return 0;
}
