// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The answer key: the coil test, the circuit page and the frequency window
// as the program computes and writes them. Every value passes through the
// same texts as on the screen: the readings are read back from their texts,
// the coil stores from their stored form, and C from the coil page's C рез.

#include "group/answer_key.h"

#include "core/frequency.h"
#include "core/numtext.h"
#include "core/result_texts.h"

#include <QCoreApplication>
#include <QString>

namespace group {

namespace {

std::string translated(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text).toStdString();
}

KeyValue resultValue(const core::ResultText &words, double value, std::string_view separator)
{
    KeyValue v;
    v.value = value;
    v.number = core::resultNumber(words, value, separator);
    v.text = translated("calc", words.label) + v.number + translated("calc", words.unit);
    return v;
}

// A value store's round trip: what the circuit page reads back.
double stored(double value)
{
    return core::readNumber(core::formatStored(value, "."), ".");
}

// A text typed with the separator given, as the window reads it.
double typed(double value, int precision)
{
    return core::readNumber(core::formatGeneral(value, precision, "."), ".");
}

} // namespace

std::array<KeyValue, 6> coilKey(const core::CoilReadings &readings, std::string_view separator)
{
    const core::CoilParameters c = core::coilParameters(readings);
    const double values[] = {c.impedance,  c.resistance,  c.reactance,
                             c.inductance, c.powerFactor, c.resonantCapacitance};
    std::array<KeyValue, 6> key;
    for (std::size_t i = 0; i < key.size(); ++i)
        key[i] = resultValue(core::coilResultTexts[i], values[i], separator);
    return key;
}

core::CircuitInputs circuitState(const core::CoilReadings &readings, double voltage,
                                 double capacitance)
{
    const core::CoilParameters c = core::coilParameters(readings);
    return {voltage,
            capacitance,
            readings.frequency,
            stored(c.impedance),
            stored(c.resistance),
            stored(c.reactance)};
}

CircuitKey circuitKey(const core::CoilReadings &readings, double voltage, double capacitance,
                      std::string_view separator)
{
    const core::CircuitQuantities q =
        core::circuitQuantities(circuitState(readings, voltage, capacitance));
    const double values[] = {q.i,  q.uk, q.uc, q.s, q.p,      q.qk,
                             q.qc, q.q,  q.xc, q.z, q.cosPhi, q.phi};
    CircuitKey key;
    key.capacitance = core::formatStored(capacitance, separator);
    for (std::size_t i = 0; i < key.values.size(); ++i)
        key.values[i] = resultValue(core::circuitResultTexts[i], values[i], separator);
    return key;
}

std::array<KeyValue, 3> frequencyKey(const core::CircuitInputs &state, std::string_view separator)
{
    const core::Resonance r = core::resonance(state);
    const std::string hertz = " " + translated("frequency", core::frequencyUnit);
    const auto figure = [&](double value, bool frequency) {
        KeyValue v;
        v.value = value;
        v.number = core::formatGeneral(value, core::frequencyFigurePrecision, separator);
        v.text = frequency ? v.number + hertz : v.number;
        return v;
    };
    return {figure(r.f0, true), figure(r.q, false), figure(r.bandwidth, true)};
}

AnswerKey answerKey(const Variant &variant, std::string_view separator)
{
    AnswerKey key;
    key.coil = coilKey(variant.readings, separator);
    const double resonance = typed(key.coil[5].value, core::coilResultTexts[5].precision);
    key.atResonance = circuitKey(variant.readings, variant.voltage, resonance, separator);
    key.atInitial = circuitKey(variant.readings, variant.voltage, variant.cInitial, separator);
    const auto figures =
        frequencyKey(circuitState(variant.readings, variant.voltage, resonance), separator);
    key.f0 = figures[0];
    key.q = figures[1];
    key.bandwidth = figures[2];
    return key;
}

} // namespace group
