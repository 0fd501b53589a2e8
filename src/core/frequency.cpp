// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "core/frequency.h"

#include "core/extended.h"
#include "core/lab_error.h"

#include <cmath>

namespace core {

using namespace ext;

double coilReactanceAt(double coilX, double testFrequency, double frequency)
{
    return round(mul(coilX, div(frequency, testFrequency)));
}

double coilImpedanceAt(double coilZ, double coilX, double coilXAtF)
{
    // Zк^2 + (Xк(f) - Xк)(Xк(f) + Xк): the difference is exactly 0 at the
    // test frequency, where the root is the coil test's Zк to the last bit.
    return round(sqrt(add(mul(coilZ, coilZ), mul(sub(coilXAtF, coilX), add(coilXAtF, coilX)))));
}

FrequencyPoint frequencyPoint(const CircuitInputs &in, double frequency)
{
    FrequencyPoint p;
    p.frequency = frequency;
    p.xk = coilReactanceAt(in.coilX, in.frequency, frequency);
    p.xc = capacitorReactance(frequency, in.capacitance);
    p.z = circuitImpedance(p.xk, p.xc, in.coilR);
    p.current = current(in.voltage, p.z);
    p.coilZ = coilImpedanceAt(in.coilZ, in.coilX, p.xk);
    p.uk = voltageAcross(p.current, p.coilZ);
    p.uc = voltageAcross(p.current, p.xc);
    // Without a voltage there is no power to compare: P / S would be 0 / 0.
    p.cosPhi = in.voltage == 0 ? 0 : powerFactor(in.voltage, p.current, in.coilR).cosPhi;
    p.phi = phaseAngle(p.xk, p.xc, in.coilR);
    return p;
}

namespace {

// The figures of a circuit known to have a resonance; the arithmetic's own
// errors are left to the caller.
Resonance resonanceFigures(const CircuitInputs &in)
{
    Resonance r;
    r.inductance = inductance(in.coilX, in.frequency);
    const Ext lc = mul(mul(r.inductance, in.capacitance), 1e-6L);
    r.f0 = round(div(1, mul(twoPi, sqrt(lc))));
    r.q = round(div(sqrt(div(r.inductance, mul(in.capacitance, 1e-6L))), in.coilR));
    r.bandwidth = round(div(r.f0, r.q));

    // |Xк(f) - Xc(f)| = Rк: f = f0 (sqrt(1 + 1/(4 Q^2)) -+ 1/(2 Q)).
    const Ext half = div(1, mul(2, r.q));
    const Ext root = sqrt(add(1, mul(half, half)));
    r.f1 = round(mul(r.f0, sub(root, half)));
    r.f2 = round(mul(r.f0, add(root, half)));

    // With x = (f / f0)^2 and a = 1 / Q^2 the curves are
    //   Uс / U = 1 / sqrt((x - 1)^2 + a x),
    //   Uк / U = sqrt((x^2 + a x) / ((x - 1)^2 + a x)).
    // The first is highest at x = 1 - a / 2 when that is above 0; the second
    // where 2 x^2 - 2 x - a = 0, at x = (1 + sqrt(1 + 2 a)) / 2.
    const Ext a = div(1, mul(r.q, r.q));
    const Ext xc = sub(1, div(a, 2));
    if (xc > 0)
        r.capacitorPeak = round(mul(r.f0, sqrt(xc)));
    r.coilPeak = round(mul(r.f0, sqrt(div(add(1, sqrt(add(1, mul(2, a)))), 2))));
    return r;
}

} // namespace

Resonance resonance(const CircuitInputs &in)
{
    if (in.capacitance == 0)
        throw LabError(messages::zeroCapacitance);
    if (in.coilX == 0)
        throw LabError(messages::noInductance);
    if (in.coilR == 0)
        throw LabError(messages::zeroResistance);
    try {
        return resonanceFigures(in);
    } catch (const LabError &) {
        throw LabError(messages::resonanceOutOfRange);
    }
}

void checkSweep(const FrequencySweep &s)
{
    if (s.logarithmic && s.from <= 0)
        throw LabError(messages::sweepLogFromZero);
    if (s.from <= 0 || s.to <= 0)
        throw LabError(messages::sweepNotPositive);
    if (!(s.from < s.to))
        throw LabError(messages::sweepOrder);
    if (s.count < minFrequencyPoints || s.count > maxFrequencyPoints)
        throw LabError(messages::sweepCount);
}

double sweepFrequency(const FrequencySweep &s, int k)
{
    if (k >= s.count - 1)
        return s.to;
    const Ext t = static_cast<Ext>(k) / (s.count - 1);
    if (s.logarithmic)
        return round(std::exp(std::log(static_cast<Ext>(s.from)) +
                              t * std::log(static_cast<Ext>(s.to) / s.from)));
    return round(s.from + t * (static_cast<Ext>(s.to) - s.from));
}

FrequencyCurves frequencyCurves(const CircuitInputs &in, const FrequencySweep &sweep)
{
    checkSweep(sweep);
    FrequencyCurves c;
    const auto n = static_cast<std::size_t>(sweep.count);
    for (auto *v : {&c.frequency, &c.current, &c.uk, &c.uc, &c.cosPhi, &c.phi, &c.xk, &c.xc, &c.z})
        v->reserve(n);
    for (int k = 0; k < sweep.count; ++k) {
        const double f = sweepFrequency(sweep, k);
        FrequencyPoint p;
        try {
            p = frequencyPoint(in, f);
        } catch (const LabError &) {
            // At the test frequency the circuit page computed the same
            // values: a failure lies towards one end of the sweep.
            throw LabError(f > in.frequency ? messages::sweepTooHigh : messages::sweepTooLow);
        }
        c.frequency.push_back(p.frequency);
        c.current.push_back(p.current);
        c.uk.push_back(p.uk);
        c.uc.push_back(p.uc);
        c.cosPhi.push_back(p.cosPhi);
        c.phi.push_back(p.phi);
        c.xk.push_back(p.xk);
        c.xc.push_back(p.xc);
        c.z.push_back(p.z);
    }
    return c;
}

} // namespace core
