// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The phasor diagram of the series circuit: the current as the reference and
// the voltages built head to tail on it, as a textbook draws them. Every
// length comes from the building blocks of the circuit investigation, so the
// diagram shows the very values of the circuit page and the sweep.

#include "core/lab.h"

namespace core {

// One vector: its length (A or V), its angle to the current in the program's
// degrees (positive: leading the current), and its components along the
// current and across it (leading by 90 degrees), in the same unit.
struct Phasor
{
    double magnitude = 0;
    double angle = 0;
    double along = 0;
    double across = 0;
};

struct PhasorDiagram
{
    Phasor current;   // I = U / Z, the reference
    Phasor resistive; // U_R = I * Rк, along the current
    Phasor inductive; // U_L = I * Xк, leading it by 90 degrees
    Phasor coil;      // Uк = I * Zк at phi к: U_R and U_L head to tail
    Phasor capacitor; // Uс = I * Xc, lagging the current by 90 degrees
    Phasor applied;   // U at phi: Uк and Uс head to tail
};

// The diagram of the circuit's state. Raises the circuit investigation's
// errors, in its order, where the state has none.
PhasorDiagram phasorDiagram(const CircuitInputs &in);

} // namespace core
