// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The coil that explains a bench's readings: from the currents measured at
// several capacitances (the circuit's U and f held) or at several
// frequencies (the frequency window's U and C held), the resistance Rк and
// reactance Xк at the test frequency whose current curve, computed by the
// program's own arithmetic (core/), lies closest to the points.
//
// The fit is a weighted nonlinear least-squares fit: each point's residual
// is its deviation relative to the reading, (I(model) - I) / I, since a
// meter's error grows with its reading. Start values come from the linear
// form of the curve: with Xс the capacitor's reactance,
//   (U/I)^2 - Xс^2 = (Rк^2 + Xк^2) - 2 Xк Xс     (that is Z^2 - 2L/C),
// a straight line in Xс over the capacitances, and, over frequencies,
//   (U/I)^2 - Xс(f)^2 = (Rк^2 - 2 Xк Xс(f_test)) + Xк^2 (f/f_test)^2.
// Eigen's Levenberg-Marquardt then refines them. The 95 % intervals are
// Student's t times the standard errors from the covariance s^2 (J^T J)^-1
// at the solution. Lк and the resonant capacitance (or f0) follow from Xк
// by core's formulas.
//
// Qt-free; texts are Ukrainian, translated by the window (context
// "bench_data").

#include "bench_data/readings.h"
#include "core/lab.h"

#include <optional>
#include <vector>

namespace bench {

enum class Sweep
{
    Capacitance, // x: C in µF; circuit.capacitance is not used
    Frequency    // x: f in Hz; circuit.frequency is the test frequency
};

struct CoilFit
{
    // The fitted coil; absent when there is no fit (`failure` says why).
    struct Coil
    {
        double r = 0;     // Rк, Ohm
        double x = 0;     // Xк at the test frequency, Ohm
        double l = 0;     // Lк, H
        double rHalf = 0; // half widths of the 95 % intervals
        double xHalf = 0;
        double lHalf = 0;
        double resonance = 0; // C рез (µF) or f0 (Hz) of the fitted coil
        int iterations = 0;
    };
    std::optional<Coil> coil;
    const char *failure = nullptr;
    int points = 0; // usable points
    // The theory: the coil test's coil in the same circuit.
    double theoryResonance = 0; // C рез or f0; 0 when it cannot be computed
    // RMS deviation of the points from the theory curve, in per cent; absent
    // when the theory cannot be computed at every point.
    std::optional<double> rmsPercent;
};

// `circuit` gives U, f (or C) and the coil test's Zк, Rк, Xк (the theory).
CoilFit fitCoil(Sweep sweep, const core::CircuitInputs &circuit, const std::vector<XY> &current);

// The current of the circuit with the coil (r, x) at one x of the sweep, by
// core's arithmetic (throws core::LabError where it does).
double modelCurrent(Sweep sweep, const core::CircuitInputs &circuit, double r, double x, double at);

// Student's t for a two-sided 95 % interval with `dof` degrees of freedom.
double student95(int dof);

inline constexpr int minFitPoints = 3;

namespace messages {
inline constexpr const char *fewPoints = CORE_TRANSLATE_NOOP(
    "bench_data", "Для підбору котушки потрібно щонайменше 3 виміряні точки струму.");
inline constexpr const char *noCoil = CORE_TRANSLATE_NOOP(
    "bench_data", "Жодна котушка не пояснює ці точки: підбір не зійшовся або дав Rк ≤ 0 чи "
                  "Lк ≤ 0. Перевірте покази й одиниці.");
inline constexpr const char *noCircuit = CORE_TRANSLATE_NOOP(
    "bench_data", "Щоб порівняти точки з теорією, спершу розрахуйте коло: потрібні U, f і "
                  "параметри котушки.");
} // namespace messages

} // namespace bench
