// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "bench_data/window/measured_sets.h"

#include "chart/chart.h"
#include "core/lab_error.h"
#include "core/numtext.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>

namespace bench {

namespace {

// A text of the readings (context "bench_data") in the language spoken.
QString translated(const char *text)
{
    return QCoreApplication::translate("bench_data", text);
}

// Takes the decimal point from the default QLocale, so numbers in the texts follow the language
// setting. The half-widths in statement are written with fewer digits than the values.
QString number(double v, int digits = 5)
{
    return QString::fromStdString(
        core::formatGeneral(v, digits, QLocale().decimalPoint().toStdString()));
}

// A long sentence in lines of at most about 70 characters, cut at blanks.
QStringList wrapped(const QString &text)
{
    QStringList lines;
    QString line;
    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The 1 is the blank before the word: a line of 65 characters takes a word of 4 (70 in
        // all) but not one of 5. A word longer than 70 gets its own line uncut.
        if (!line.isEmpty() && line.size() + 1 + word.size() > 70) {
            lines << line;
            line.clear();
        }
        line += (line.isEmpty() ? QString() : QStringLiteral(" ")) + word;
    }
    if (!line.isEmpty())
        lines << line;
    return lines;
}

// Places where the fitted curve is computed, both ends included. It must stay above 1, because
// chartReadings divides by fittedPoints - 1.
constexpr int fittedPoints = 400;

} // namespace

// Without a fitted coil the failure text replaces the three lines on the coil and the resonance.
// The deviation line depends on rmsPercent alone and may follow either.
QStringList statement(const CoilFit &fit, Sweep sweep, const core::CircuitInputs &circuit)
{
    QStringList lines;
    if (!fit.coil) {
        lines << translated(fit.failure);
    } else {
        const CoilFit::Coil &c = *fit.coil;
        lines << QCoreApplication::translate("bench_data",
                                             "Підібрано: Rк = %1 ± %2 Ом, Lк = %3 ± %4 Гн (95 %)")
                     .arg(number(c.r), number(c.rHalf, 2), number(c.l), number(c.lHalf, 2));
        QString coilTest = QCoreApplication::translate(
            "bench_data", "За випробуванням котушки: Rк = %1 Ом, Lк = %2 Гн");
        // number or inductance throws before coilTest is assigned, so the template still has both
        // its markers when the handler fills in the resistance and a dash.
        try {
            coilTest = coilTest.arg(number(circuit.coilR),
                                    number(core::inductance(circuit.coilX, circuit.frequency)));
        } catch (const core::LabError &) {
            coilTest = coilTest.arg(number(circuit.coilR), QStringLiteral("—"));
        }
        lines << coilTest;
        // A theoretical resonance that is not above zero is shown as a dash.
        const QString theory =
            fit.theoryResonance > 0 ? number(fit.theoryResonance) : QStringLiteral("—");
        lines << (sweep == Sweep::Capacitance
                      ? QCoreApplication::translate(
                            "bench_data",
                            "Резонансна ємність: за точками %1 мкФ, теоретична %2 мкФ")
                      : QCoreApplication::translate(
                            "bench_data", "Резонансна частота: за точками %1 Гц, теоретична %2 Гц"))
                     .arg(number(c.resonance), theory);
    }
    if (fit.rmsPercent)
        lines << QCoreApplication::translate(
                     "bench_data", "Середньоквадратичне відхилення точок від теорії: %1 %")
                     .arg(number(*fit.rmsPercent, 3));
    return lines;
}

// Builds one set for each quantity that has points against the swept one, in the order given. Only
// the Current set is fitted, so fit and statement stay unset when current is not asked for or has
// no points.
ChartReadings chartReadings(const Readings &readings, Sweep sweep,
                            const std::vector<ChartQuantity> &quantities,
                            const std::optional<core::CircuitInputs> &circuit, bool showFitted)
{
    ChartReadings out;
    const Quantity x = sweep == Sweep::Capacitance ? Quantity::Capacitance : Quantity::Frequency;
    int shape = 0;
    for (const ChartQuantity &q : quantities) {
        const std::vector<XY> xy = points(readings, x, q.quantity);
        if (xy.empty())
            continue;
        chart::MeasuredSet set;
        set.label = QCoreApplication::translate("bench_data", "Виміряно: %1")
                        .arg(QString::fromUtf8(q.name));
        set.color = q.color.rgba();
        // The counter moves only for sets that have points, so the first one drawn is a circle
        // even if quantities before it were skipped.
        set.shape = shape++ == 0 ? chart::MarkerShape::Circle : chart::MarkerShape::Square;
        set.series = q.series;
        set.points.reserve(xy.size());
        for (const XY &p : xy)
            set.points.emplace_back(p.x, p.y);
        if (q.quantity == Quantity::Current) {
            // Without a circuit the default CircuitInputs serve for the fit, the statement and the
            // curve alike.
            const core::CircuitInputs c = circuit.value_or(core::CircuitInputs{});
            out.fit = fitCoil(sweep, c, xy);
            out.statement = statement(*out.fit, sweep, c);
            // showFitted governs the curve alone; the fit and its statement are made regardless.
            if (out.fit->coil && showFitted) {
                // The points are in the order of the rows, not sorted by x, so both ends have to
                // be searched for. The list is not empty here, so lo and hi can be read.
                const auto [lo, hi] = std::minmax_element(
                    xy.begin(), xy.end(), [](const XY &a, const XY &b) { return a.x < b.x; });
                for (int k = 0; k < fittedPoints; ++k) {
                    // Even steps across the measured range: from 10 to 50, k = 0 gives 10, k = 399
                    // gives 50, and the step is 40 / 399, about 0.1.
                    const double at = lo->x + (hi->x - lo->x) * k / (fittedPoints - 1);
                    // A place where the model throws is left out of the curve and the rest is
                    // still computed.
                    try {
                        set.fitted.insert(
                            {at, modelCurrent(sweep, c, out.fit->coil->r, out.fit->coil->x, at),
                             0});
                    } catch (const core::LabError &) {
                    }
                }
                set.fittedLabel =
                    QCoreApplication::translate("bench_data", "Крива підібраної котушки");
            }
            // The note gets the wrapped lines, while out.statement keeps each sentence whole.
            for (const QString &line : out.statement)
                set.note << wrapped(line);
        }
        out.sets.push_back(std::move(set));
    }
    return out;
}

void show(chart::Chart &chart, const ChartReadings &readings)
{
    // Only the sets go to the chart. The statement reaches it through the note of the Current set.
    chart.setMeasured(readings.sets);
}

} // namespace bench
