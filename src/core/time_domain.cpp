// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "core/time_domain.h"

#include "core/extended.h"
#include "core/frequency.h"
#include "core/lab_error.h"

#include <cmath>

namespace core {

using namespace ext;

namespace {

const Ext root2 = std::sqrt(2.0L);

bool finite(std::initializer_list<double> values)
{
    for (const double v : values) {
        if (!std::isfinite(v))
            return false;
    }
    return true;
}

// The program's degrees in radians: its degree factor 180 / 3.1415926.
Ext radians(double degrees)
{
    return degrees / degreesPerRadian;
}

} // namespace

Waveforms waveforms(const CircuitInputs &in)
{
    if (in.frequency == 0)
        throw LabError(messages::timeNoFrequency);
    if (in.capacitance == 0)
        throw LabError(messages::timeNoCapacitance);
    if (in.voltage == 0)
        throw LabError(messages::timeNoVoltage);
    if (in.coilR == 0)
        throw LabError(messages::timeNoResistance);
    try {
        capacitorReactance(in.frequency, in.capacitance);
    } catch (const LabError &) {
        throw LabError(messages::timeTinyCapacitance);
    }

    Waveforms w;
    try {
        const CircuitQuantities q = circuitQuantities(in);
        w.frequency = in.frequency;
        w.omega = round(mul(twoPi, in.frequency));
        w.period = round(div(1, in.frequency));
        w.im = round(mul(root2, q.i));
        w.um = round(mul(root2, in.voltage));
        w.ukm = round(mul(root2, q.uk));
        w.ucm = round(mul(root2, q.uc));
        w.phi = q.phi;
        // The coil's angle is the circuit's angle without a capacitor.
        w.phiK = phaseAngle(in.coilX, 0, in.coilR);
        w.inductance = inductance(in.coilX, in.frequency);
        w.capacitance = round(mul(in.capacitance, 1e-6L));
        w.p = q.p;
        // The peaks of the two energies must be numbers too.
        round(mul(mul(w.inductance, w.im), w.im));
        round(mul(mul(w.capacitance, w.ucm), w.ucm));
    } catch (const LabError &) {
        throw LabError(messages::timeOutOfRange);
    }
    try {
        w.q = resonance(in).q;
    } catch (const LabError &) {
        w.q = 0; // no resonance (Xк = 0): the ratio Uсm / Um stands alone
    }
    if (!finite({w.omega, w.period, w.im, w.um, w.ukm, w.ucm, w.phi, w.phiK, w.inductance,
                 w.capacitance, w.p, w.q}))
        throw LabError(messages::timeOutOfRange);
    return w;
}

Instant instantAt(const Waveforms &w, double t)
{
    Instant v;
    v.t = t;
    const Ext wt = static_cast<Ext>(w.omega) * t;
    const Ext i = w.im * std::sin(wt);
    const Ext uc = w.ucm * std::sin(wt - radians(90));
    v.i = static_cast<double>(i);
    v.u = static_cast<double>(w.um * std::sin(wt + radians(w.phi)));
    v.uk = static_cast<double>(w.ukm * std::sin(wt + radians(w.phiK)));
    v.uc = static_cast<double>(uc);
    v.p = static_cast<double>(static_cast<Ext>(v.u) * i);
    const Ext wl = w.inductance * i * i / 2;
    const Ext wc = w.capacitance * uc * uc / 2;
    v.wl = static_cast<double>(wl);
    v.wc = static_cast<double>(wc);
    v.w = static_cast<double>(wl + wc);
    return v;
}

double turnAt(const Waveforms &w, double t)
{
    // omega t in the program's degrees: 6.2831852 f t * 180 / 3.1415926.
    return static_cast<double>(static_cast<Ext>(w.omega) * t * degreesPerRadian);
}

TimeCurves timeCurves(const Waveforms &w, int count, double periods)
{
    TimeCurves c;
    count = std::max(count, 2);
    const auto n = static_cast<std::size_t>(count);
    for (auto *v : {&c.t, &c.u, &c.uk, &c.uc, &c.i, &c.p, &c.wl, &c.wc, &c.w})
        v->reserve(n);
    // The same formulas as instantAt() in double precision, which is ample
    // for a drawing and a table, and many times quicker at every point.
    const Ext span = static_cast<Ext>(w.period) * periods;
    const double phi = static_cast<double>(radians(w.phi));
    const double phiK = static_cast<double>(radians(w.phiK));
    const double quarter = static_cast<double>(radians(90));
    for (int k = 0; k < count; ++k) {
        const double t = static_cast<double>(span * k / (count - 1));
        const double wt = w.omega * t;
        const double i = w.im * std::sin(wt);
        const double u = w.um * std::sin(wt + phi);
        const double uc = w.ucm * std::sin(wt - quarter);
        const double wl = w.inductance * i * i / 2;
        const double wc = w.capacitance * uc * uc / 2;
        c.t.push_back(t);
        c.u.push_back(u);
        c.uk.push_back(w.ukm * std::sin(wt + phiK));
        c.uc.push_back(uc);
        c.i.push_back(i);
        c.p.push_back(u * i);
        c.wl.push_back(wl);
        c.wc.push_back(wc);
        c.w.push_back(wl + wc);
    }
    return c;
}

double energySwing(const Waveforms &w)
{
    // W = (Lк Im^2 sin^2 + C Uсm^2 cos^2) / 2 swings by half the difference
    // of the two peaks about half their sum.
    const Ext l = static_cast<Ext>(w.inductance) * w.im * w.im;
    const Ext c = static_cast<Ext>(w.capacitance) * w.ucm * w.ucm;
    const Ext sum = l + c;
    return sum == 0 ? 0 : static_cast<double>(std::fabs(l - c) / sum);
}

bool energyConstant(const Waveforms &w)
{
    return energySwing(w) <= constantEnergyShare;
}

ZeroCrossings zeroCrossings(const Waveforms &w)
{
    // i crosses upwards at t = T; u where omega t + phi = 2 pi, phi earlier.
    const Ext shift = radians(w.phi) / w.omega;
    return {static_cast<double>(w.period - shift), w.period};
}

} // namespace core
