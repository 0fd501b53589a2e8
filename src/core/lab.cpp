// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "core/lab.h"

#include "core/extended.h"

namespace core {

using namespace ext;

// Each result is rounded to double before later steps reuse it, so the order of the lines settles
// both the last bits and which error is raised first.
CoilParameters coilParameters(const CoilReadings &r)
{
    CoilParameters c;
    c.impedance = round(div(r.acVoltage, r.acCurrent));
    c.resistance = round(div(r.dcVoltage, r.dcCurrent));
    const Ext z = c.impedance, rk = c.resistance;
    // A resistance above the impedance makes the difference negative, and sqrt throws invalid
    // operation. With Z = 5 and R = 3 the root is of 25 - 9, giving 4.
    c.reactance = round(sqrt(sub(mul(z, z), mul(rk, rk))));
    c.inductance = inductance(c.reactance, r.frequency);
    const Ext omega = mul(twoPi, r.frequency);
    // The factor 1000000 turns farads into microfarads. A zero reactance gives zero inductance, so
    // this division throws.
    c.resonantCapacitance = round(mul(div(1, mul(mul(omega, omega), c.inductance)), 1000000));
    c.powerFactor = round(div(c.resistance, c.impedance));
    return c;
}

double inductance(double reactance, double frequency)
{
    return round(div(reactance, mul(twoPi, frequency)));
}

double capacitorReactance(double frequency, double capacitance)
{
    // The capacitance comes in microfarads, hence 1e-6: 100 at 50 Hz gives about 31.83 Ohm. A zero
    // frequency or capacitance throws division by zero.
    return round(div(1, mul(mul(mul(twoPi, frequency), capacitance), 1e-6L)));
}

double circuitImpedance(double coilX, double xc, double coilR)
{
    const Ext d = sub(coilX, xc);
    return round(sqrt(add(mul(d, d), mul(coilR, coilR))));
}

double current(double voltage, double impedance)
{
    return round(div(voltage, impedance));
}

double voltageAcross(double current, double resistance)
{
    return round(mul(current, resistance));
}

PowerFactor powerFactor(double voltage, double current, double coilR)
{
    PowerFactor f;
    f.p = round(mul(mul(current, current), coilR));
    f.s = round(mul(voltage, current));
    // With zero voltage both powers are 0 and this throws invalid operation, which is why
    // frequencyPoint skips the call then.
    f.cosPhi = round(div(f.p, f.s));
    return f;
}

double phaseAngle(double coilX, double xc, double coilR)
{
    // Positive when the coil's reactance is the larger, negative when the capacitor's is. A zero
    // coilR throws instead of giving 90 degrees.
    return round(mul(atan(div(sub(coilX, xc), coilR)), degreesPerRadian));
}

CircuitQuantities circuitQuantities(const CircuitInputs &in)
{
    CircuitQuantities q;
    q.xc = capacitorReactance(in.frequency, in.capacitance);
    q.z = circuitImpedance(in.coilX, q.xc, in.coilR);
    q.i = current(in.voltage, q.z);
    q.uk = voltageAcross(q.i, in.coilZ);
    q.uc = voltageAcross(q.i, q.xc);
    const PowerFactor pf = powerFactor(in.voltage, q.i, in.coilR);
    q.p = pf.p;
    q.s = pf.s;
    q.cosPhi = pf.cosPhi;
    q.phi = phaseAngle(in.coilX, q.xc, in.coilR);
    // The square stays in extended precision for both reactive powers, while their difference is
    // taken from the rounded results.
    const Ext i2 = mul(q.i, q.i);
    q.qk = round(mul(i2, in.coilX));
    q.qc = round(mul(i2, q.xc));
    q.q = round(sub(q.qk, q.qc));
    return q;
}

SweepPoint sweepPoint(Curve curve, const CircuitInputs &in)
{
    SweepPoint point;
    const double xc = capacitorReactance(in.frequency, in.capacitance);
    const double z = circuitImpedance(in.coilX, xc, in.coilR);
    // Computed for every curve, so a zero impedance throws even for the phase angle, which needs
    // no current.
    point.current = current(in.voltage, z);
    switch (curve) {
    case Curve::Current:
        point.y = point.current;
        break;
    case Curve::Voltages:
        point.y = voltageAcross(point.current, in.coilZ);
        point.y2 = voltageAcross(point.current, xc);
        break;
    case Curve::PowerFactor:
        point.y = powerFactor(in.voltage, point.current, in.coilR).cosPhi;
        break;
    case Curve::PhaseAngle:
        point.y = phaseAngle(in.coilX, xc, in.coilR);
        break;
    }
    return point;
}

} // namespace core
