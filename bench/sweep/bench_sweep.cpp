// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// Whole capacitance sweeps of the real main window, driven by its own 10 ms
// timer through the event loop with the chart page shown, so that every
// point is followed by a repaint. The wall time of a sweep, from the press
// of the start button to the tick that ends it, is reported against the
// ideal pace of one point per timer interval (points x 10 ms), together
// with what a tick and a repaint of the chart cost and the longest gap
// between two ticks.
//
//   bench_sweep             the 151- and the 29,001-point sweeps, flat and in 3D
//   --quick                 the 151-point sweeps only
//   --kept N                with N sets of kept curves on the chart (at most
//                           five), each a whole 1..30 step 0,001 sweep at
//                           another voltage, as a student keeps them to compare
//   --precise-timer         the timer made precise, for comparison
//
// Runs headless (offscreen) unless QT_QPA_PLATFORM says otherwise.

#include "app/application.h"
#include "chart/chart.h"
#include "chart/line_series.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "controls/number_text.h"
#include "core/lab.h"
#include "main_window/tform1.h"
#include "report/sweep_inputs.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Times the events that make up a sweep: the ticks of one timer and the
// paints of one chart.
class BenchApplication : public QApplication
{
  public:
    using QApplication::QApplication;

    bool notify(QObject *receiver, QEvent *event) override
    {
        const bool tick = receiver == timer && event->type() == QEvent::Timer;
        const bool paint = receiver == chart && event->type() == QEvent::Paint;
        if (!tick && !paint)
            return QApplication::notify(receiver, event);
        const qint64 begin = clock.nsecsElapsed();
        const bool result = QApplication::notify(receiver, event);
        const double ms = (clock.nsecsElapsed() - begin) / 1e6;
        if (tick) {
            tickMs.push_back(ms);
            tickStarts.push_back(begin / 1e6);
        } else {
            paintMs.push_back(ms);
        }
        return result;
    }

    void reset(QObject *sweepTimer, QObject *sweepChart)
    {
        timer = sweepTimer;
        chart = sweepChart;
        tickMs.clear();
        tickStarts.clear();
        paintMs.clear();
        clock.start();
    }

    QObject *timer = nullptr;
    QObject *chart = nullptr;
    QElapsedTimer clock;
    std::vector<double> tickMs, tickStarts, paintMs;
};

QString local(QString text)
{
    return text.replace(',', controls::LocaleFormats::decimalSeparator());
}

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double largest(const std::vector<double> &v)
{
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Kept curves of graph 1 as earlier sweeps at other voltages leave them:
// 1..30 uF step 0,001 uF of the circuit the window shows, through the lab's
// own formula, one set each with the legend the window gives it.
void keepSweeps(TForm1 &form, int sets)
{
    chart::LineSeries *series = form.Chart1->series(0);
    core::CircuitInputs in;
    in.frequency = number_text::read(form.Edit3->text());
    in.coilR = number_text::read(form.Edit7->text());
    in.coilX = number_text::read(form.Edit8->text());
    for (int k = 0; k < sets; ++k) {
        in.voltage = 60 + 10 * k;
        series->clear();
        for (int i = 0; i <= 29000; ++i) {
            in.capacitance = 1 + i * 0.001;
            series->addXY(in.capacitance, core::sweepPoint(core::Curve::Current, in).y, {},
                          Qt::red);
        }
        const report::SweepInputs inputs{in.voltage, in.frequency, in.coilR, in.coilX,
                                         1,          30,           0.001};
        form.Chart1->keepCurves(report::legendLabel(inputs), report::inputTexts(inputs));
    }
    series->clear();
}

struct Sweep
{
    const char *name;
    int final;
    const char *step;
    int expectedPoints;
    bool view3D;
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    BenchApplication app(argc, argv);
    app::installProgramRules(app);
    QStringList errors;
    controls::setErrorHandler([&errors](const QString &message) {
        errors << message;
        std::fprintf(stderr, "error: %s\n", qPrintable(message));
    });
    const bool quick = app.arguments().contains(QStringLiteral("--quick"));
    // For comparison only: the program leaves its timers at Qt's default type.
    const bool precise = app.arguments().contains(QStringLiteral("--precise-timer"));
    const qsizetype keptAt = app.arguments().indexOf(QStringLiteral("--kept"));
    const int kept =
        keptAt > 0 && keptAt + 1 < app.arguments().size()
            ? std::clamp(app.arguments().at(keptAt + 1).toInt(), 0, int(chart::Chart::maxKept))
            : 0;

    TForm1 form;
    form.setRevealPause(1);
    form.showCentred();
    if (precise)
        form.Timer1->setTimerType(Qt::PreciseTimer);
    settle(300);

    // The coil test, the circuit investigation (U 100 V, C 1 uF) and every
    // graph unlocked, as a student would leave them.
    const char *readings[] = {"100", "0,8", "50", "12", "0,6"};
    QLineEdit *fields[] = {form.Edit1, form.Edit2, form.Edit3, form.Edit4, form.Edit5};
    for (int i = 0; i < 5; ++i)
        fields[i]->setText(local(readings[i]));
    form.BitBtn3->click();
    form.BitBtn4->click();
    form.CheckBox1->setChecked(true);
    for (QCheckBox *box : {form.CheckBox2, form.CheckBox3, form.CheckBox4, form.CheckBox5})
        box->setChecked(true);
    if (!errors.isEmpty())
        return 1;
    keepSweeps(form, kept);

    std::vector<Sweep> sweeps = {
        {"1..16 step 0,1", 16, "0,1", 151, false},
        {"1..16 step 0,1", 16, "0,1", 151, true},
    };
    if (!quick) {
        sweeps.push_back({"1..30 step 0,001", 30, "0,001", 29001, false});
        sweeps.push_back({"1..30 step 0,001", 30, "0,001", 29001, true});
    }

    std::printf("graph 1, timer interval %d ms (%s), chart page shown, %d kept sets; ideal = "
                "points x interval\n",
                form.Timer1->interval(),
                form.Timer1->timerType() == Qt::PreciseTimer ? "precise timer" : "coarse timer",
                form.Chart1->keptCount());
    std::printf("%-18s %4s %7s %7s %9s %9s %6s %7s %13s %13s %9s\n", "sweep", "view", "points",
                "ticks", "wall (s)", "ideal (s)", "ratio", "paints", "tick ms m/max",
                "paint ms m/max", "gap max");
    bool met = true;
    for (const Sweep &s : sweeps) {
        (s.view3D ? form.RadioButton2 : form.RadioButton1)->setChecked(true);
        form.SpinEdit3->setText(QStringLiteral("1"));
        form.SpinEdit4->setText(QString::number(s.final));
        form.ComboBox1->setEditText(local(s.step));
        settle(200);

        QEventLoop loop;
        // Connected after the window's own handler: runs after each tick.
        const auto ended = QObject::connect(form.Timer1, &QTimer::timeout, &loop, [&] {
            if (!form.Timer1->isActive())
                loop.quit();
        });
        // A sweep that does not end (a failing tick) gives up after three times the ideal.
        QTimer::singleShot(s.expectedPoints * form.Timer1->interval() * 3 + 10000, &loop,
                           &QEventLoop::quit);
        const chart::LineSeries *series = form.Chart1->series(0);
        app.reset(form.Timer1, form.Chart1);
        QElapsedTimer wall;
        wall.start();
        form.Button1->click();
        loop.exec();
        const double seconds = wall.nsecsElapsed() / 1e9;
        QObject::disconnect(ended);

        const int points = series->count();
        const double ideal = points * form.Timer1->interval() / 1000.0;
        const double ratio = seconds / ideal;
        double gap = 0;
        for (std::size_t i = 1; i < app.tickStarts.size(); ++i)
            gap = std::max(gap, app.tickStarts[i] - app.tickStarts[i - 1]);
        met = met && ratio <= 1.10;
        std::printf("%-18s %4s %7d %7zu %9.3f %9.3f %6.3f %7zu %6.3f/%6.2f %6.3f/%6.2f %9.2f\n",
                    s.name, s.view3D ? "3D" : "2D", points, app.tickMs.size(), seconds, ideal,
                    ratio, app.paintMs.size(), median(app.tickMs), largest(app.tickMs),
                    median(app.paintMs), largest(app.paintMs), gap);
        std::fflush(stdout);
        settle(200);
    }
    std::printf("goal: every ratio within 1.10 of the ideal: %s\n", met ? "met" : "missed");
    return errors.isEmpty() ? 0 : 1;
}
