// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The instantaneous values of the series circuit in steady state: the
// current, the voltages, the power and the energies stored in the coil and
// the capacitor as functions of time. Each curve is a sinusoid (or its
// square) built from the circuit investigation's own values, with the
// program's angular frequency omega = 6.2831852 * f and its degrees, so that
// every curve's effective value and mean are the circuit page's numbers:
//   i  = Im  sin(omega t),           Im  = sqrt(2) I
//   u  = Um  sin(omega t + phi),     Um  = sqrt(2) U
//   uк = Uкm sin(omega t + phi к),   Uкm = sqrt(2) Uк, phi к = arctan(Xк / Rк)
//   uс = Uсm sin(omega t - 90°),     Uсm = sqrt(2) Uс
//   p  = u i,  W_L = Lк i^2 / 2,  W_C = C uс^2 / 2,  W = W_L + W_C.

#include "core/lab.h"
#include "core/translatable.h"

#include <vector>

namespace core {

struct Waveforms
{
    double frequency = 0;   // f, Hz
    double omega = 0;       // 6.2831852 f, rad/s
    double period = 0;      // 1 / f, s
    double im = 0;          // Im, A
    double um = 0;          // Um, V
    double ukm = 0;         // Uкm, V
    double ucm = 0;         // Uсm, V
    double phi = 0;         // phi, the program's degrees (the circuit page's)
    double phiK = 0;        // phi к, the program's degrees
    double inductance = 0;  // Lк, H, as the coil test computes it
    double capacitance = 0; // C, F
    double p = 0;           // P = I^2 Rк, W: the mean of p(t)
    double q = 0;           // sqrt(Lк / C) / Rк, the circuit's quality factor
};

// The waveforms of a circuit state, or LabError with a message of its own
// (in the context "core") that says what is missing: f = 0, C = 0, U = 0,
// Rк = 0, a capacitance so small that Xс leaves the range of a double, or
// any other value beyond it. The circuit page's English arithmetic messages
// never reach the window.
Waveforms waveforms(const CircuitInputs &in);

// The values at one moment t (s).
struct Instant
{
    double t = 0;
    double u = 0, uk = 0, uc = 0, i = 0; // V, A
    double p = 0;                        // W
    double wl = 0, wc = 0, w = 0;        // J
};
Instant instantAt(const Waveforms &w, double t);

// The angle (the program's degrees) the phasors have turned by at t: 360 f t.
double turnAt(const Waveforms &w, double t);

// `count` (at least 2) instants equally spaced from 0 to `periods` periods,
// both ends included.
struct TimeCurves
{
    std::vector<double> t; // s
    std::vector<double> u, uk, uc, i, p, wl, wc, w;
};
TimeCurves timeCurves(const Waveforms &w, int count, double periods = 2);

// The sum W(t) is constant (to within this share of its mean) at
// resonance, where Xк = Xс: the coil and the capacitor pass the energy back
// and forth and the source only makes up what Rк turns into heat.
inline constexpr double constantEnergyShare = 1e-3;
// How much W(t) swings about its mean, as a share of the mean: |W_L - W_C|
// peak over their sum.
double energySwing(const Waveforms &w);
bool energyConstant(const Waveforms &w);

// The moments (s) within the period from T to 2T at which u and i cross 0
// upwards; the phase shift is their difference, phi / (360 f).
struct ZeroCrossings
{
    double u = 0;
    double i = 0;
};
ZeroCrossings zeroCrossings(const Waveforms &w);

namespace messages {
inline constexpr const char *timeNoFrequency = CORE_TRANSLATE_NOOP(
    "core", "Частота f дорівнює нулю: змінного струму немає, випробуйте котушку при f > 0.");
inline constexpr const char *timeNoCapacitance = CORE_TRANSLATE_NOOP(
    "core", "Ємність C дорівнює нулю: опір конденсатора нескінченний, струму в колі немає.");
inline constexpr const char *timeTinyCapacitance = CORE_TRANSLATE_NOOP(
    "core", "Ємність C така мала, що опір конденсатора Xс виходить за межі чисел, з якими рахує "
            "програма: задайте більшу C.");
inline constexpr const char *timeNoVoltage = CORE_TRANSLATE_NOOP(
    "core", "Напруга U дорівнює нулю: струму в колі немає, усі миттєві значення нульові.");
inline constexpr const char *timeNoResistance = CORE_TRANSLATE_NOOP(
    "core", "Активний опір котушки Rк дорівнює нулю, тому кут φ не визначений: випробуйте котушку "
            "з напругою постійного струму, більшою за 0.");
inline constexpr const char *timeOutOfRange = CORE_TRANSLATE_NOOP(
    "core", "Миттєві значення цього кола виходять за межі чисел, з якими рахує програма.");
} // namespace messages

} // namespace core
