// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// What one input change costs the frequency characteristics window: the
// window of the circuit page's first worked example (U 100 V, C 25 uF, the
// coil test's first coil at 50 Hz), its current chart shown; one change puts
// a new "f початкова" into its field (the window recomputes every curve and
// refills the five charts at once), lets the event loop run and grabs the
// shown chart (the same drawing as on screen). Sweeps of 1,000 and 10,000
// points on the logarithmic axis, and on the linear one.
//
// Prints the median, the fastest and the slowest change. When ngspice is on
// the PATH (bench/frequency/ngspice.sh installs it), also the wall time of
// `ngspice -b` running an AC analysis of the same circuit over the same
// points, process start included, as a reference.
//
//   bench_frequency [--changes N] [points...]    default 40 changes; 1000 10000

#include "chart/chart.h"
#include "controls/locale_formats.h"
#include "figures.h"
#include "frequency/tform4.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPixmap>
#include <QProcess>
#include <QRadioButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using bench::Figures;
using bench::figures;

const core::CircuitInputs example{100, 25, 50, 125, 20, 123.389626792531};

std::vector<double> timeChanges(TForm4 &window, int points, bool logarithmic, int changes)
{
    auto *from = window.findChild<QLineEdit *>("Edit1");
    auto *count = window.findChild<QLineEdit *>("Edit3");
    window.findChild<QRadioButton *>(logarithmic ? "RadioButton2" : "RadioButton1")->click();
    count->setText(QString::number(points));
    QApplication::processEvents();
    chart::Chart *shown = window.chart(frequency::ChartSet::Current);
    QPixmap pixmap = shown->grab(); // warm-up: fonts, glyph cache
    const QString separator = controls::LocaleFormats::decimalSeparator();
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < changes; ++i) {
        // 5; 5,01; 5,02 ... Hz: every change a new sweep.
        const QString text = QString("5%1%2").arg(separator).arg(i % 100, 2, 10, QChar('0'));
        timer.start();
        from->setText(text);
        QApplication::processEvents();
        pixmap = shown->grab();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (window.sweep().count != points)
            std::abort();
    }
    return times;
}

// ngspice's AC analysis of the same series circuit over the same points.
std::vector<double> timeNgspice(const QString &ngspice, int points, bool logarithmic, int runs)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("series.cir");
    const double inductance = example.coilX / (6.2831852 * example.frequency);
    const QString sweep = logarithmic ? QString(".ac dec %1 5 510").arg(std::max(1, points / 2))
                                      : QString(".ac lin %1 5 510").arg(points);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        std::abort();
    file.write(QString("* series circuit: source, coil (R, L), capacitor\n"
                       "V1 in 0 AC 100\nR1 in a 20\nL1 a b %1\nC1 b 0 25u\n%2\n"
                       ".control\nrun\nlet i = abs(i(V1))\n.endc\n.end\n")
                   .arg(inductance, 0, 'g', 15)
                   .arg(sweep)
                   .toUtf8());
    file.close();
    std::vector<double> times;
    QElapsedTimer timer;
    for (int i = 0; i < runs; ++i) {
        QProcess process;
        timer.start();
        process.start(ngspice, {"-b", path});
        process.waitForFinished(60000);
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    return times;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    controls::LocaleFormats::refresh();
    int changes = 40;
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--changes" && i + 1 < argc)
            changes = std::atoi(argv[++i]);
        else
            sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty())
        sizes = {1000, 10000};

    TForm4 window;
    window.resize(980, 600);
    window.showState(example);
    window.show();
    QApplication::processEvents();

    const QString ngspice = QStandardPaths::findExecutable("ngspice");
    std::printf("%-12s %8s %12s %12s %12s %18s\n", "axis", "points", "median ms", "min ms",
                "max ms", "ngspice -b ms");
    for (const bool logarithmic : {true, false}) {
        for (const int points : sizes) {
            const Figures f = figures(timeChanges(window, points, logarithmic, changes));
            QString reference = "(not installed)";
            if (!ngspice.isEmpty())
                reference = QString::number(
                    figures(timeNgspice(ngspice, points, logarithmic, 5)).median, 'f', 1);
            std::printf("%-12s %8d %12.3f %12.3f %12.3f %18s\n",
                        logarithmic ? "logarithmic" : "linear", points, f.median, f.fastest,
                        f.slowest, qPrintable(reference));
            std::fflush(stdout);
        }
    }
    return 0;
}
