// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/sweep_inputs.h"

#include "controls/number_text.h"
#include "core/lab.h"

#include <QCoreApplication>

namespace report {

namespace {

// Turns a sweep's or a circuit state's inputs into text: one-line labels built from translated
// patterns, and lists of number texts for tables. The labels fill numbered places, so the order of
// the arguments must follow each pattern; the lists are matched to their headings by position
// alone. Numbers go either through format() with the precision below or through stored().
constexpr int legendPrecision = 5;

} // namespace

// Leaves out the frequency and the range of C, so sweeps that differ only there get equal legends.
// So do values equal to five digits: 123.386 and 123.394 both read 123,39.
QString legendLabel(const SweepInputs &in)
{
    // The context must be the one the pattern was marked with in the header, or the lookup misses
    // and the untranslated pattern is used.
    return QCoreApplication::translate("report", sweepLegend)
        .arg(number_text::format(in.voltage, legendPrecision),
             number_text::format(in.coilR, legendPrecision),
             number_text::format(in.coilX, legendPrecision),
             number_text::format(in.step, legendPrecision));
}

QString legendLabel(const core::CircuitInputs &state)
{
    return QCoreApplication::translate("report", stateLegend)
        .arg(number_text::format(state.voltage, legendPrecision),
             number_text::format(state.capacitance, legendPrecision),
             number_text::format(state.coilR, legendPrecision));
}

QString stateLabel(const core::CircuitInputs &state)
{
    return QCoreApplication::translate("report", "U = %1 В, C = %2 мкФ, Rк = %3 Ом, Xк = %4 Ом")
        .arg(number_text::stored(state.voltage), number_text::stored(state.capacitance),
             number_text::format(state.coilR, legendPrecision),
             number_text::format(state.coilX, legendPrecision));
}

QString sweepLabel(const SweepInputs &in)
{
    return QCoreApplication::translate("report",
                                       "U = %1 В, Rк = %2 Ом, Xк = %3 Ом, C від %4 до %5 мкФ")
        .arg(number_text::stored(in.voltage), number_text::format(in.coilR, legendPrecision),
             number_text::format(in.coilX, legendPrecision), number_text::stored(in.initial),
             number_text::stored(in.final));
}

// Seven names for the sweep's overload of inputTexts(); the circuit state's gives six texts in
// another order and can't go under them.
QStringList inputHeaders()
{
    return {QCoreApplication::translate("report", "U, В"),
            QCoreApplication::translate("report", "f, Гц"),
            QCoreApplication::translate("report", "Rк, Ом"),
            QCoreApplication::translate("report", "Xк, Ом"),
            QCoreApplication::translate("report", "С початкова, мкФ"),
            QCoreApplication::translate("report", "С кінцева, мкФ"),
            QCoreApplication::translate("report", "Крок зміни С, мкФ")};
}

QStringList inputTexts(const SweepInputs &in)
{
    return {number_text::stored(in.voltage), number_text::stored(in.frequency),
            number_text::stored(in.coilR),   number_text::stored(in.coilX),
            number_text::stored(in.initial), number_text::stored(in.final),
            number_text::stored(in.step)};
}

QStringList inputTexts(const core::CircuitInputs &s)
{
    QStringList texts;
    // The values share one type, so a swap here compiles and silently puts numbers under the wrong
    // headings.
    for (const double v : {s.voltage, s.capacitance, s.frequency, s.coilZ, s.coilR, s.coilX})
        texts << number_text::stored(v);
    return texts;
}

} // namespace report
