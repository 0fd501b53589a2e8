// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The inputs of one capacitance sweep, as its ticks read them: what a kept
// curve's legend names and what a data table lists above the points. And
// the inputs of one circuit state, as a figure's or table's caption names
// them.

#include <QString>
#include <QStringList>

#include <QtGlobal>

namespace core {
struct CircuitInputs;
}

namespace report {

struct SweepInputs
{
    double voltage = 0;   // U, V
    double frequency = 0; // f, Hz
    double coilR = 0;     // Rк, Ohm
    double coilX = 0;     // Xк, Ohm
    double initial = 0;   // C initial, uF
    double final = 0;     // C final, uF
    double step = 0;      // sweep step, uF
};

// The legends of kept curves, in the context "report". A work written in
// another language is read back by them and spoken again.
inline constexpr const char *sweepLegend =
    QT_TRANSLATE_NOOP("report", "U=%1 В, Rк=%2 Ом, Xк=%3 Ом, крок %4");
inline constexpr const char *stateLegend =
    QT_TRANSLATE_NOOP("report", "U=%1 В, C=%2 мкФ, Rк=%3 Ом");
inline constexpr const char *keptLegends[] = {sweepLegend, stateLegend};

// "U=100 В, Rк=20 Ом, Xк=123,39 Ом, крок 0,1": five significant digits,
// the locale's decimal separator.
QString legendLabel(const SweepInputs &in);
// "U=100 В, C=26 мкФ, Rк=20 Ом": a circuit state's curves kept in the
// frequency window, five significant digits.
QString legendLabel(const core::CircuitInputs &state);

// The inputs as the window shows them, for a caption: U and C as their
// fields hold them (stored number text), Rк and Xк as the coil test's
// results (five significant digits), the locale's decimal separator.
// "U = 100 В, C = 26 мкФ, Rк = 20 Ом, Xк = 123,39 Ом"
QString stateLabel(const core::CircuitInputs &state);
// "U = 100 В, Rк = 20 Ом, Xк = 123,39 Ом, C від 10 до 30 мкФ"
QString sweepLabel(const SweepInputs &in);

// Names with units of the inputs, in the order of inputTexts().
QStringList inputHeaders();
// The inputs as stored number text (15 significant digits).
QStringList inputTexts(const SweepInputs &in);

// A circuit state's numbers as its table's inputs: U, C, f, Zк, Rк, Xк, in
// the stored form (the headers are each window's own).
QStringList inputTexts(const core::CircuitInputs &state);

} // namespace report
