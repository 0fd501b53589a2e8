// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The laboratory calculations: the coil test and the circuit investigation.
// Each reads all its inputs and computes all its results first (so a failure
// changes nothing on the screen), then reveals the results group by group
// and finally writes its value stores. A changed input resets the page's
// result fields; the stores keep the last successful run's values.
//
// The reveal lets pending events run, so a second OK pressed meanwhile runs a
// whole calculation inside the first. That nesting is bounded: a press that
// would go deeper than maxRevealNesting is ignored. Without a bound, Enter
// held down in a reading nests one calculation per auto-repeat until the
// stack runs out, and every level adds a whole reveal to the wait.

#include "main_window/tform1.h"

#include "controls/error_report.h"
#include "controls/number_text.h"
#include "core/result_texts.h"

#include <QCoreApplication>
#include <QScopeGuard>
#include <QThread>

using number_text::read;

namespace {

// A result's text: its label, its value in the general format, its unit
// (core/result_texts.h). The label and the unit are translated; the value's
// text is the same in every language.
QString resultText(const core::ResultText &words, double value)
{
    return QCoreApplication::translate("calc", words.label) +
           number_text::format(value, words.precision) +
           QCoreApplication::translate("calc", words.unit);
}

constexpr const auto &coilTexts = core::coilResultTexts;
constexpr const auto &circuitTexts = core::circuitResultTexts;

} // namespace

void TForm1::connectCalc()
{
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { controls::runHandler([this] { BitBtn3Click(); }); });
    connect(BitBtn4, &QPushButton::clicked, this,
            [this] { controls::runHandler([this] { BitBtn4Click(); }); });
    for (QLineEdit *reading : {Edit1, Edit2, Edit3, Edit4, Edit5})
        connect(reading, &QLineEdit::textChanged, this, &TForm1::coilReadingChange);
    for (controls::SpinEdit *input : {SpinEdit1, SpinEdit2})
        connect(input, &controls::SpinEdit::changed, this, &TForm1::circuitInputChange);
}

std::array<controls::ResultField *, 6> TForm1::coilResultFields() const
{
    return {StaticText1, StaticText2, StaticText3, StaticText4, StaticText5, StaticText6};
}

std::array<controls::ResultField *, 6> TForm1::coilResultMirrors() const
{
    return {StaticText19, StaticText20, StaticText21, StaticText22, StaticText23, StaticText24};
}

std::array<controls::ResultField *, 12> TForm1::circuitResultFields() const
{
    return {StaticText7,  StaticText8,  StaticText9,  StaticText10, StaticText11, StaticText12,
            StaticText13, StaticText14, StaticText15, StaticText16, StaticText17, StaticText18};
}

std::optional<TForm1::ResultWords> TForm1::resultWords(const controls::ResultField *field) const
{
    const auto coil = coilResultFields();
    const auto mirrors = coilResultMirrors();
    for (std::size_t i = 0; i < coil.size(); ++i) {
        if (field == coil[i] || field == mirrors[i])
            return ResultWords{coilTexts[i].label, coilTexts[i].unit};
    }
    const auto circuit = circuitResultFields();
    for (std::size_t i = 0; i < circuit.size(); ++i) {
        if (field == circuit[i])
            return ResultWords{circuitTexts[i].label, circuitTexts[i].unit};
    }
    return std::nullopt;
}

bool TForm1::revealFull() const
{
    return m_revealNesting >= maxRevealNesting;
}

void TForm1::stagedReveal(int groups, const std::function<void(int)> &writeGroup)
{
    ++m_revealNesting;
    const auto leave = qScopeGuard([this] { --m_revealNesting; });
    for (int i = 0; i < groups; ++i) {
        QCoreApplication::processEvents();
        QThread::msleep(m_revealPause);
        writeGroup(i);
    }
}

void TForm1::BitBtn3Click()
{
    if (revealFull())
        return;
    const core::CoilReadings readings{read(Edit1->text()), read(Edit2->text()), read(Edit3->text()),
                                      read(Edit4->text()), read(Edit5->text())};
    const core::CoilParameters c = core::coilParameters(readings);

    const double values[] = {c.impedance,  c.resistance,  c.reactance,
                             c.inductance, c.powerFactor, c.resonantCapacitance};
    const auto fields = coilResultFields();
    const auto mirrors = coilResultMirrors();
    stagedReveal(6, [&](int i) {
        const QString text = resultText(coilTexts[i], values[i]);
        fields[i]->setText(text);
        mirrors[i]->setText(text);
        fields[i]->setColour(controls::ResultField::freshColour);
    });

    Edit6->setText(number_text::stored(c.impedance));
    Edit7->setText(number_text::stored(c.resistance));
    Edit8->setText(number_text::stored(c.reactance));
}

void TForm1::coilReadingChange()
{
    for (auto *field : coilResultFields())
        field->reset();
}

void TForm1::BitBtn4Click()
{
    if (revealFull())
        return;
    const double u = read(SpinEdit1->text());
    const double c = read(SpinEdit2->text());
    Frequency = read(Edit3->text());
    CoilZ = read(Edit6->text());
    CoilR = read(Edit7->text());
    CoilX = read(Edit8->text());
    const core::CircuitQuantities q =
        core::circuitQuantities({u, c, Frequency, CoilZ, CoilR, CoilX});

    const double values[] = {q.i,  q.uk, q.uc, q.s, q.p,      q.qk,
                             q.qc, q.q,  q.xc, q.z, q.cosPhi, q.phi};
    const auto fields = circuitResultFields();
    stagedReveal(12, [&](int i) { fields[i]->showFresh(resultText(circuitTexts[i], values[i])); });

    StaticText25->setText(number_text::stored(u));
    m_circuitInputs = core::CircuitInputs{u, c, Frequency, CoilZ, CoilR, CoilX};
    showPhasorState(*m_circuitInputs);
    showFrequencyState(*m_circuitInputs);
    showTimeDomainState(*m_circuitInputs);
    showBenchReadings();
}

void TForm1::circuitInputChange()
{
    for (auto *field : circuitResultFields())
        field->reset();
}
