// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "core/phasor.h"

namespace core {

PhasorDiagram phasorDiagram(const CircuitInputs &in)
{
    PhasorDiagram d;
    const double xc = capacitorReactance(in.frequency, in.capacitance);
    const double z = circuitImpedance(in.coilX, xc, in.coilR);
    const double i = current(in.voltage, z);
    d.current = {i, 0, i, 0};

    const double ur = voltageAcross(i, in.coilR);
    const double ul = voltageAcross(i, in.coilX);
    d.resistive = {ur, 0, ur, 0};
    d.inductive = {ul, 90, 0, ul};
    // The coil's angle is the circuit's angle without a capacitor.
    d.coil = {voltageAcross(i, in.coilZ), phaseAngle(in.coilX, 0, in.coilR), ur, ul};

    const double uc = voltageAcross(i, xc);
    d.capacitor = {uc, -90, 0, -uc};
    d.applied = {in.voltage, phaseAngle(in.coilX, xc, in.coilR), d.coil.along + d.capacitor.along,
                 d.coil.across + d.capacitor.across};
    return d;
}

} // namespace core
