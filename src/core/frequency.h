// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The frequency characteristics of the series circuit: the coil measured at
// the test frequency, the capacitor and the input voltage of the circuit page
// held fixed while the source's frequency f moves. Each point of a curve is
// built from the building blocks of the circuit investigation with the
// program's angular frequency 6.2831852 * f, so at the test frequency every
// curve passes through the very values of the circuit page. The resonance
// figures (f0, Q, the half-power band, the frequencies of the voltage peaks)
// are closed forms of the same circuit.

#include "core/lab.h"
#include "core/translatable.h"

#include <optional>
#include <string>
#include <vector>

namespace core {

// The circuit's values at one frequency f (Hz). The coil's reactance grows
// in proportion to f from its value at the test frequency; its impedance
// keeps the coil test's Rк.
struct FrequencyPoint
{
    double frequency = 0;
    double xk = 0;      // Xк(f), Ohm
    double xc = 0;      // Xc(f), Ohm
    double z = 0;       // Z(f), Ohm
    double coilZ = 0;   // Zк(f), Ohm
    double current = 0; // I, A
    double uk = 0;      // Uк = I * Zк(f), V: the whole coil, Rк included
    double uc = 0;      // Uс = I * Xc(f), V
    double cosPhi = 0;  // P / S as on the circuit page; 0 when U = 0 (no current)
    double phi = 0;     // degrees
};

// `circuit.frequency` is the test frequency at which Xк and Zк were measured.
FrequencyPoint frequencyPoint(const CircuitInputs &circuit, double frequency);

// Xк(f) = Xк * f / f_test: exactly Xк at the test frequency.
double coilReactanceAt(double coilX, double testFrequency, double frequency);
// Zк(f) = sqrt(Zк^2 + Xк(f)^2 - Xк^2), which is sqrt(Rк^2 + Xк(f)^2) for the
// coil test's Zк^2 = Rк^2 + Xк^2 and exactly the coil test's Zк at the test
// frequency.
double coilImpedanceAt(double coilZ, double coilX, double coilXAtF);

struct Resonance
{
    double inductance = 0; // Lк, H, as the coil test computes it
    double f0 = 0;         // 1 / (6.2831852 * sqrt(Lк * C)), Hz
    double q = 0;          // sqrt(Lк / C) / Rк
    double bandwidth = 0;  // f0 / Q, Hz
    double f1 = 0;         // lower half-power frequency, Hz
    double f2 = 0;         // upper half-power frequency, Hz
    // Where Uс is highest: f0 * sqrt(1 - 1/(2 Q^2)), below f0; none for
    // Q <= 1/sqrt(2), where Uс only falls as f rises.
    std::optional<double> capacitorPeak;
    // Where Uк, the voltage of the whole coil, is highest: always above f0.
    double coilPeak = 0;
};

// Refuses a circuit without a resonance with LabError and a message of its
// own: C = 0, Xк = 0 (Lк = 0), Rк = 0 (Q without bound), or figures beyond
// the range of a double. The circuit page's own English arithmetic messages
// never reach the frequency window.
Resonance resonance(const CircuitInputs &circuit);

// The frequencies of a sweep: `count` points from `from` to `to`, equally
// spaced on a linear axis or equally spaced in log f on a logarithmic one.
struct FrequencySweep
{
    double from = 0;
    double to = 0;
    int count = 0;
    bool logarithmic = false;

    bool operator==(const FrequencySweep &) const = default;
};

inline constexpr int minFrequencyPoints = 2;
inline constexpr int maxFrequencyPoints = 100000;

// Refuses a sweep that cannot be drawn with LabError and a Ukrainian message
// (a window shows it translated, in the context "core").
void checkSweep(const FrequencySweep &sweep);
// The k-th frequency (0 <= k < count); the last is `to` exactly.
double sweepFrequency(const FrequencySweep &sweep, int k);

// The curves of a whole sweep, one value per frequency. A sweep reaching
// frequencies where a value leaves the range of a double (Xк grows with f,
// Xс with 1 / f) is refused with a message naming the end to move: above the
// test frequency "f кінцева", below it "f початкова".
struct FrequencyCurves
{
    std::vector<double> frequency, current, uk, uc, cosPhi, phi, xk, xc, z;
};
FrequencyCurves frequencyCurves(const CircuitInputs &circuit, const FrequencySweep &sweep);

namespace messages {
inline constexpr const char *sweepOrder =
    CORE_TRANSLATE_NOOP("core", "«f початкова» має бути меншою за «f кінцева».");
inline constexpr const char *sweepNotPositive = CORE_TRANSLATE_NOOP(
    "core", "Частота має бути більшою за 0 Гц: при f = 0 опір конденсатора нескінченний.");
inline constexpr const char *sweepLogFromZero = CORE_TRANSLATE_NOOP(
    "core",
    "Логарифмічна вісь частот не може починатися з 0 Гц: задайте «f початкова» більшою за 0.");
inline constexpr const char *sweepCount =
    CORE_TRANSLATE_NOOP("core", "Кількість точок має бути цілим числом від 2 до 100000.");
inline constexpr const char *zeroCapacitance = CORE_TRANSLATE_NOOP(
    "core",
    "Ємність C дорівнює нулю: розрахуйте коло на сторінці «Дослідження резонансу напруг» з C, "
    "більшою за 0.");
inline constexpr const char *noInductance = CORE_TRANSLATE_NOOP(
    "core", "Реактивний опір котушки Xк дорівнює нулю, тому Lк = 0 і резонансу в колі немає: "
            "випробуйте котушку ще раз.");
inline constexpr const char *zeroResistance = CORE_TRANSLATE_NOOP(
    "core", "Активний опір котушки Rк дорівнює нулю, тому добротність і струм при резонансі "
            "нескінченні: випробуйте котушку з напругою постійного струму, більшою за 0.");
inline constexpr const char *resonanceOutOfRange = CORE_TRANSLATE_NOOP(
    "core", "Резонансну частоту цього кола не вдається обчислити: числа виходять за межі, з якими "
            "рахує програма.");
inline constexpr const char *sweepTooHigh = CORE_TRANSLATE_NOOP(
    "core", "На найвищих частотах діапазону значення кривих виходять за межі чисел, з якими рахує "
            "програма: зменште «f кінцева».");
inline constexpr const char *sweepTooLow = CORE_TRANSLATE_NOOP(
    "core", "На найнижчих частотах діапазону значення кривих виходять за межі чисел, з якими "
            "рахує програма: збільште «f початкова».");
inline constexpr const char *zeroVoltage = CORE_TRANSLATE_NOOP(
    "core",
    "Напруга U дорівнює нулю: струму в колі немає, тому криві струму, напруг і cos φ нульові, "
    "а смуги пропускання немає.");
} // namespace messages

} // namespace core
