// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The frequency characteristics window as the main window uses it: the
// circuit page's button and the charts' menu entry that show it, and the
// circuit it draws (the state of each successful circuit calculation).

#include "main_window/tform1.h"

#include "frequency/tform4.h"

void TForm1::setUpFrequency()
{
    m_frequency = new TForm4(this);
    connect(Button7, &QPushButton::clicked, this, &TForm1::Button7Click);
}

void TForm1::Button7Click()
{
    m_frequencyOpened = true;
    m_frequency->showCharacteristics();
}

void TForm1::showFrequencyState(const core::CircuitInputs &state)
{
    m_frequency->showState(state);
}
