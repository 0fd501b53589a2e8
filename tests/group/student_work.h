// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A student's work as the window saves it after doing a variant as the lab
// asks: the coil test of the card's readings, the circuit at C = C рез as the
// coil page shows it, the frequency window's state from that circuit, and
// the report dialog's name, group and variant. The tests of the check and
// the benchmark build their works with it.

#include "group/answer_key.h"
#include "group/group.h"
#include "work/work_file.h"

#include "core/numtext.h"

inline work::Work studentWork(const group::Group &g, const group::Variant &v,
                              const std::string &separator = ",")
{
    work::Work w;
    w.decimalSeparator = separator;
    w.page = "TabSheet3";
    for (const std::string &name : work::textControls())
        w.texts[name] = "";
    for (const std::string &name : work::resultControls())
        w.results[name] = {"", work::Shade::Face};
    for (const std::string &name : work::checkedControls())
        w.checked[name] = false;
    for (const std::string &name : work::enabledControls())
        w.enabled[name] = false;
    for (std::size_t c = 0; c < w.charts.size(); ++c)
        w.charts[c].series.resize(std::size_t(work::seriesCounts[c]));
    w.report.sections.assign(work::reportSections, true);

    const group::AnswerKey key = group::answerKey(v, separator);
    const core::CircuitInputs state = group::circuitState(
        v.readings, v.voltage, core::readNumber(key.atResonance.capacitance, separator));
    const auto text = [&](double value) { return group::readingText(value, separator); };
    w.texts["Edit1"] = text(v.readings.acVoltage);
    w.texts["Edit2"] = text(v.readings.acCurrent);
    w.texts["Edit3"] = text(v.readings.frequency);
    w.texts["Edit4"] = text(v.readings.dcVoltage);
    w.texts["Edit5"] = text(v.readings.dcCurrent);
    w.texts["Edit6"] = text(state.coilZ);
    w.texts["Edit7"] = text(state.coilR);
    w.texts["Edit8"] = text(state.coilX);
    w.texts["SpinEdit1"] = text(v.voltage);
    w.texts["SpinEdit2"] = key.atResonance.capacitance;
    w.texts["SpinEdit3"] = std::to_string(v.cInitial);
    w.texts["SpinEdit4"] = std::to_string(v.cFinal);
    w.texts["ComboBox1"] = group::stepText(v.step, separator);
    w.texts["StaticText25"] = text(v.voltage);
    for (std::size_t i = 0; i < 6; ++i) {
        w.results["StaticText" + std::to_string(i + 1)] = {key.coil[i].text, work::Shade::Fresh};
        w.results["StaticText" + std::to_string(i + 19)] = {key.coil[i].text, work::Shade::Face};
    }
    for (std::size_t i = 0; i < 12; ++i)
        w.results["StaticText" + std::to_string(i + 7)] = {key.atResonance.values[i].text,
                                                           work::Shade::Fresh};
    w.coil = {state.coilZ, state.coilR, state.coilX, state.frequency};
    w.frequency.state = work::CircuitState{state.voltage, state.capacitance, state.frequency,
                                           state.coilZ,   state.coilR,       state.coilX};
    w.report.student = v.student;
    w.report.group = g.name;
    w.report.variant = std::to_string(v.number);
    return w;
}
