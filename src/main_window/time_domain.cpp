// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instantaneous values window as the main window uses it: the circuit
// page's button and the charts' menu entry that show it, the states it
// follows (each successful circuit calculation, each new point of a sweep),
// and its bond with the phasor diagram: while its cursor moves the diagram
// turns in step, pausing either pauses both, and hiding it gives the diagram
// back still; and its section of the lab report.

#include "main_window/tform1.h"

#include "controls/number_text.h"
#include "core/lab_error.h"
#include "phasor/tform3.h"
#include "report/lab_report.h"
#include "report/sweep_inputs.h"
#include "time_domain/tform6.h"

void TForm1::setUpTimeDomain()
{
    m_timeDomain = new TForm6(this);
    connect(Button11, &QPushButton::clicked, this, &TForm1::Button11Click);
    connect(m_timeDomain, &TForm6::turned, this, [this](double degrees) {
        if (m_timeDomain->isVisible() && m_phasor->isVisible())
            m_phasor->turnTo(degrees);
    });
    connect(m_timeDomain, &TForm6::redrawn, this, [this] {
        if (!m_timeDomain->waves())
            m_phasor->stopTurning();
    });
    connect(m_phasor, &TForm3::playPauseRequested, m_timeDomain, &TForm6::togglePlay);
    connect(m_timeDomain, &TForm6::hidden, m_phasor, &TForm3::stopTurning);
}

void TForm1::Button11Click()
{
    m_timeDomain->showWindow();
    if (m_timeDomain->waves() && m_phasor->isVisible())
        m_phasor->turnTo(m_timeDomain->turn());
}

void TForm1::showTimeDomainState(const core::CircuitInputs &state)
{
    m_timeDomain->showState(state);
}

void TForm1::showTimeDomainSweepPoint(core::CircuitInputs tickInputs)
{
    // As for the phasor diagram: the coil's impedance from its store.
    try {
        tickInputs.coilZ = number_text::read(Edit6->text());
    } catch (const core::LabError &) {
        return;
    }
    m_timeDomain->showState(tickInputs);
}

// The three charts with the amplitudes, the phase shift, P and the energy
// statement in words, for the circuit state the window shows.
report::Section TForm1::timeDomainSection() const
{
    report::Section s{tr("Миттєві значення"), {}, {}, {}, {}};
    const auto &waves = m_timeDomain->waves();
    if (!waves) {
        s.notDone = m_timeDomain->refusal();
        return s;
    }
    s.paragraphs = time_domain::summary(*waves).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const QString inputs = report::stateLabel(*m_timeDomain->state());
    // Charts not shown yet take the shown one's size, or a chart page's.
    QSize size = m_timeDomain->chart(m_timeDomain->currentSet())->size();
    if (size.width() < 200)
        size = Chart1->size();
    for (int set = 0; set < time_domain::chartSetCount; ++set) {
        const chart::Chart &c = *m_timeDomain->chart(time_domain::ChartSet(set));
        s.figures.push_back(
            report::chartFigure(c, c.title() + QStringLiteral(" (") + inputs + ')', size));
    }
    return s;
}
