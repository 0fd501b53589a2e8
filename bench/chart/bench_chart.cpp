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
//   --fixed-axes                   both axes fixed at the whole curve's range, as
//                                  in the frequency window or a zoomed chart,
//                                  instead of following the data
//   --peer                         side by side with QCustomPlot (when built
//                                  with it, see peers.sh): rounds of the chart
//                                  flat, in 3D and of the peer alternate, and
//                                  the ratios are printed

#include "chart/chart.h"
#include "figures.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QPixmap>

#ifdef TOLVIK_BENCH_QCUSTOMPLOT
#include <qcustomplot.h>
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using bench::Figures;
using bench::figures;

double resonance(double c)
{
    return 1 / std::sqrt(1 + (c - 10) * (c - 10));
}

struct Options
{
    int rounds = 5;
    int ticks = 100;
    bool fixedAxes = false;
};

const QString title = QString::fromUtf8(
    "Графік залежності струму електричного кола від величини ємності конденсатора С");
const QString bottomTitle = QString::fromUtf8("Ємність конденсатора - С (мкФ)");
const QString leftTitle = QString::fromUtf8("Струм - І (А)");
const QString keptLabel = QString::fromUtf8("U=100 В, Rк=20 Ом, Xк=123,39 Ом, крок 0,1");

QFont titleFont()
{
    QFont font(QStringLiteral("Arial"));
    font.setPointSize(10);
    return font;
}

// A chart under measurement: its widget and how it takes one more point.
class Plot
{
  public:
    virtual ~Plot() = default;
    virtual QWidget &widget() = 0;
    virtual void add(double x, double y) = 0;
};

// The i-th of `points` points of the curve, which spans C = 1 .. 16.
double cAt(int i, int points)
{
    return 1 + i * (15.0 / points);
}

// The curve's first `count` points.
void fill(Plot &plot, int points, int count)
{
    for (int i = 0; i < count; ++i)
        plot.add(cAt(i, points), resonance(cAt(i, points)));
}

class OurChart : public Plot
{
  public:
    OurChart(bool view3D, int kept, bool fixedAxes, int points, int untimed)
    {
        m_chart.resize(784, 503);
        m_chart.setTitle(title);
        m_chart.setTitleFont(titleFont());
        m_chart.bottomAxis()->setTitle(bottomTitle);
        m_chart.leftAxis()->setTitle(leftTitle);
        m_chart.setView3D(view3D);
        m_chart.set3DPercent(10);
        m_chart.setChartColor(QColor(192, 192, 192));
        m_chart.setAnimatedZoom(false);
        m_series = m_chart.addSeries(Qt::red);
        if (fixedAxes) {
            m_chart.bottomAxis()->setFixedRange(1, 16);
            m_chart.leftAxis()->setFixedRange(0, 1);
        }
        fill(*this, points, untimed);
        for (int k = 0; k < kept; ++k)
            m_chart.keepCurves(keptLabel);
    }
    QWidget &widget() override { return m_chart; }
    void add(double x, double y) override { m_series->addXY(x, y, {}, Qt::red); }
    int count() const { return m_series->count(); }

  private:
    chart::Chart m_chart;
    chart::LineSeries *m_series = nullptr;
};

#ifdef TOLVIK_BENCH_QCUSTOMPLOT
// QCustomPlot set up like the chart: title, axis titles, a red curve drawn
// without antialiasing, both axes rescaled to the data at every point and
// the replot queued to the event loop.
class PeerChart : public Plot
{
  public:
    PeerChart(int points, int untimed)
    {
        m_plot.resize(784, 503);
        m_plot.plotLayout()->insertRow(0);
        m_plot.plotLayout()->addElement(0, 0, new QCPTextElement(&m_plot, title, titleFont()));
        m_plot.xAxis->setLabel(bottomTitle);
        m_plot.yAxis->setLabel(leftTitle);
        m_graph = m_plot.addGraph();
        m_graph->setPen(QPen(Qt::red));
        m_graph->setAntialiased(false);
        fill(*this, points, untimed);
        m_following = true;
        follow();
    }
    QWidget &widget() override { return m_plot; }
    void add(double x, double y) override
    {
        m_graph->addData(x, y);
        if (m_following)
            follow();
    }

  private:
    void follow()
    {
        m_plot.rescaleAxes();
        m_plot.replot(QCustomPlot::rpQueuedReplot);
    }
    QCustomPlot m_plot;
    QCPGraph *m_graph = nullptr;
    bool m_following = false;
};
#endif

using PlotMaker = std::function<std::unique_ptr<Plot>(int points, int untimed)>;

// One round: a new plot with all but the timed points, then the timed ticks;
// each tick's time is appended to `times`.
void timeRound(const PlotMaker &make, int points, int ticks, std::vector<double> &times)
{
    const std::unique_ptr<Plot> plot = make(points, points - ticks);
    QApplication::processEvents();
    QPixmap pixmap = plot->widget().grab(); // warm-up: fonts, glyph cache
    QElapsedTimer timer;
    for (int i = points - ticks; i < points; ++i) {
        const double c = cAt(i, points);
        timer.start();
        plot->add(c, resonance(c));
        QApplication::processEvents();
        pixmap = plot->widget().grab();
        times.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
}

PlotMaker ourChart(bool view3D, int kept, bool fixedAxes = false)
{
    return [view3D, kept, fixedAxes](int points, int untimed) -> std::unique_ptr<Plot> {
        auto chart = std::make_unique<OurChart>(view3D, kept, fixedAxes, points, untimed);
        if (chart->count() != untimed)
            std::abort();
        return chart;
    };
}

// Rounds of each maker in turn, so that a busy moment of the machine falls
// on all of them alike.
std::vector<Figures> measure(const std::vector<PlotMaker> &makers, int points,
                             const Options &options)
{
    const int ticks = std::min(options.ticks, points);
    std::vector<std::vector<double>> times(makers.size());
    for (int round = 0; round < options.rounds; ++round) {
        for (std::size_t m = 0; m < makers.size(); ++m)
            timeRound(makers[m], points, ticks, times[m]);
    }
    std::vector<Figures> result;
    for (const auto &t : times)
        result.push_back(figures(t));
    return result;
}

void printRow(const char *name, int points, int kept, const Figures &f)
{
    std::printf("%-10s %10d %5d %12.3f %12.3f %12.3f\n", name, points, kept, f.median, f.fastest,
                f.slowest);
    std::fflush(stdout);
}

#ifdef TOLVIK_BENCH_QCUSTOMPLOT
void runPeer(const std::vector<int> &sizes, const Options &options)
{
    const PlotMaker peer = [](int points, int untimed) -> std::unique_ptr<Plot> {
        return std::make_unique<PeerChart>(points, untimed);
    };
    std::printf("%-10s %10s %5s %12s %12s %12s %12s %12s\n", "", "points", "kept", "median ms",
                "min ms", "max ms", "2D/peer", "3D/2D");
    for (const int points : sizes) {
        const std::vector<Figures> f =
            measure({ourChart(false, 0), ourChart(true, 0), peer}, points, options);
        const char *names[] = {"chart 2D", "chart 3D", "QCustomPlot"};
        for (int i = 0; i < 3; ++i)
            printRow(names[i], points, 0, f[i]);
        std::printf("%-10s %10d %5s %12s %12s %12s %12.2f %12.2f\n", "ratio", points, "", "", "",
                    "", f[0].median / f[2].median, f[1].median / f[0].median);
        std::fflush(stdout);
    }
}
#endif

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
    [[maybe_unused]] bool peer = false;
    for (int a = 1; a < argc; ++a) {
        const char *arg = argv[a];
        if (std::strcmp(arg, "--rounds") == 0 && a + 1 < argc) {
            options.rounds = std::max(1, std::atoi(argv[++a]));
        } else if (std::strcmp(arg, "--ticks") == 0 && a + 1 < argc) {
            options.ticks = std::max(1, std::atoi(argv[++a]));
        } else if (std::strcmp(arg, "--kept") == 0 && a + 1 < argc) {
            keptSets = {std::clamp(std::atoi(argv[++a]), 0, int(chart::Chart::maxKept))};
        } else if (std::strcmp(arg, "--fixed-axes") == 0) {
            options.fixedAxes = true;
        } else if (std::strcmp(arg, "--peer") == 0) {
#ifndef TOLVIK_BENCH_QCUSTOMPLOT
            std::fprintf(stderr, "built without QCustomPlot: run bench/chart/peers.sh\n");
            return 2;
#endif
            peer = true;
        } else if (std::strcmp(arg, "2D") == 0 || std::strcmp(arg, "3D") == 0) {
            views = {std::strcmp(arg, "3D") == 0};
        } else if (std::atoi(arg) > 0) {
            sizes = {std::atoi(arg)};
        } else {
            std::fprintf(
                stderr,
                "usage: %s [2D|3D] [points] [--rounds N] [--ticks N] [--kept N] [--fixed-axes] "
                "[--peer]\n",
                argv[0]);
            return 2;
        }
    }

    std::printf("chart 784 x 503, hidden, axes %s: append one point, process events, grab the "
                "widget (%d rounds x %d ticks)\n",
                options.fixedAxes ? "fixed at the whole curve" : "following the data",
                options.rounds, options.ticks);
#ifdef TOLVIK_BENCH_QCUSTOMPLOT
    if (peer) {
        runPeer(sizes, options);
        return 0;
    }
#endif
    std::printf("%-10s %10s %5s %12s %12s %12s\n", "view", "points", "kept", "median ms", "min ms",
                "max ms");
    for (const int kept : keptSets) {
        for (const bool view3D : views) {
            for (const int points : sizes) {
                const Figures f =
                    measure({ourChart(view3D, kept, options.fixedAxes)}, points, options).front();
                printRow(view3D ? "3D" : "2D", points, kept, f);
            }
        }
    }
    return 0;
}
