// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The phasor diagram window as the main window uses it: the circuit page's
// button that shows it, and the circuit states it follows (the end of each
// successful circuit calculation, each new point of a sweep).

#include "main_window/tform1.h"

#include "core/lab_error.h"
#include "controls/number_text.h"
#include "phasor/tform3.h"

void TForm1::setUpPhasor()
{
    m_phasor = new TForm3(this);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
}

void TForm1::Button6Click()
{
    m_phasor->showDiagram();
}

void TForm1::showPhasorState(const core::CircuitInputs &state)
{
    m_phasor->showState(state);
}

void TForm1::showPhasorSweepPoint(core::CircuitInputs tickInputs)
{
    // Only graph 2's tick reads the coil's impedance; the others leave it to
    // the diagram, which takes it from its store. The coil test writes that
    // store together with Rк and Xк, which the tick has just read.
    try {
        tickInputs.coilZ = number_text::read(Edit6->text());
    } catch (const core::LabError &) {
        return;
    }
    m_phasor->showState(tickInputs);
}
