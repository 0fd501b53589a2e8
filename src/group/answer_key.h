// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The answer key of a variant: every result the program shows for the
// variant's readings, computed by the program's own arithmetic (core/) from
// the readings as typed and written as the program's fields write them
// (core/result_texts.h), in the language installed and with the separator
// given. The circuit is computed as the circuit page does it: from the coil
// stores' stored form of Zк, Rк and Xк, at C = C рез as the coil page shows
// it (the text a student types into C) and at the variant's C initial. The
// frequency window's f0, Q and Δf are those of the circuit at C рез.

#include "core/lab.h"
#include "group/group.h"

#include <array>
#include <string>
#include <string_view>

namespace group {

struct KeyValue
{
    double value = 0;
    std::string number; // as the field shows it: "25,8"
    std::string text;   // the whole text of the field: "Cр=25,8мкФ"
};

struct CircuitKey
{
    std::string capacitance;         // C as typed into the circuit page
    std::array<KeyValue, 12> values; // StaticText7 .. StaticText18
};

struct AnswerKey
{
    std::array<KeyValue, 6> coil; // StaticText1 .. StaticText6
    CircuitKey atResonance;       // C = C рез as the coil page shows it
    CircuitKey atInitial;         // C = C initial
    KeyValue f0, q, bandwidth;    // the frequency window at C = C рез: "50,791 Гц", "3,1416"
};

// Throws core::LabError where the program itself would refuse the readings
// (no variant of a checked group does).
AnswerKey answerKey(const Variant &variant, std::string_view separator);

// The pieces the key is made of, for the check of works:
// the coil test of readings as the coil page computes it,
std::array<KeyValue, 6> coilKey(const core::CoilReadings &readings, std::string_view separator);
// the circuit page at U and C (texts as typed) after a coil test of these readings,
CircuitKey circuitKey(const core::CoilReadings &readings, double voltage, double capacitance,
                      std::string_view separator);
// and the frequency window's figures of a circuit state.
std::array<KeyValue, 3> frequencyKey(const core::CircuitInputs &state, std::string_view separator);

// The state the circuit page leaves after a coil test of these readings at U and C.
core::CircuitInputs circuitState(const core::CoilReadings &readings, double voltage,
                                 double capacitance);

} // namespace group
