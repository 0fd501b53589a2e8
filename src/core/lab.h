// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The laboratory formulas: the coil test, the circuit investigation and one
// point of a capacitance sweep. Inputs and results are doubles; each named
// result is computed in extended precision and rounded to double, as the
// handlers keep them. Errors are thrown as LabError in formula order.

namespace core {

// 3.1415926 is the program's pi: angular frequency 6.2831852 * f.
inline constexpr long double twoPi = 6.2831852L;
inline constexpr long double degreesPerRadian = 180.0L / 3.1415926L;

struct CoilReadings
{
    double acVoltage = 0; // U~, V
    double acCurrent = 0; // I~, A
    double frequency = 0; // f, Hz
    double dcVoltage = 0; // U=, V
    double dcCurrent = 0; // I=, A

    bool operator==(const CoilReadings &) const = default;
};

struct CoilParameters
{
    double impedance = 0;           // Zк, Ohm
    double resistance = 0;          // Rк, Ohm
    double reactance = 0;           // Xк, Ohm
    double inductance = 0;          // Lк, H
    double powerFactor = 0;         // cos phi к
    double resonantCapacitance = 0; // C рез, uF
};

CoilParameters coilParameters(const CoilReadings &r);

struct CircuitInputs
{
    double voltage = 0;     // U, V
    double capacitance = 0; // C, uF
    double frequency = 0;   // f, Hz
    double coilZ = 0;       // Zк, Ohm
    double coilR = 0;       // Rк, Ohm
    double coilX = 0;       // Xк, Ohm
};

struct CircuitQuantities
{
    double xc = 0, z = 0, i = 0, uk = 0, uc = 0, p = 0, s = 0, cosPhi = 0, phi = 0, qk = 0, qc = 0,
           q = 0;
};

CircuitQuantities circuitQuantities(const CircuitInputs &in);

// The building blocks shared by the coil test, the circuit investigation,
// the sweep and the frequency characteristics.
// Lк = Xк / (6.2831852 * f), H.
double inductance(double reactance, double frequency);
double capacitorReactance(double frequency, double capacitance);
double circuitImpedance(double coilX, double xc, double coilR);
double current(double voltage, double impedance);
double voltageAcross(double current, double reactanceOrImpedance);

struct PowerFactor
{
    double p = 0, s = 0, cosPhi = 0;
};
PowerFactor powerFactor(double voltage, double current, double coilR);
double phaseAngle(double coilX, double xc, double coilR);

// One point of a capacitance sweep: what each graph plots.
enum class Curve
{
    Current,
    Voltages,
    PowerFactor,
    PhaseAngle
};

struct SweepPoint
{
    double current = 0; // I, kept as the last current
    double y = 0;       // the graph's value (graph 2: Uк)
    double y2 = 0;      // graph 2 only: Uc
};

SweepPoint sweepPoint(Curve curve, const CircuitInputs &in);

} // namespace core
