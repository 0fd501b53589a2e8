// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include "core/phasor.h"
#include "core/time_domain.h"
#include "phasor/phasor_drawing.h"

#include <QWidget>

#include <memory>
#include <optional>

namespace Ui {
class Form3;
}

// The phasor diagram window: the current and the voltages of the circuit's
// state drawn to scale, head to tail. There is one of it, created hidden
// by the main window, which owns it; the circuit page's button shows it
// without making it modal, and its close box or Escape hide it again. It follows the
// circuit: each successful calculation and each new point of a sweep gives
// it a state; before the first it says what to do first. Ctrl+C copies the
// drawing to the clipboard.
class TForm3 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm3(QWidget *parent = nullptr);
    ~TForm3() override;

    // Shows the window (centred on the screen the first time, afterwards
    // where it was last), brings it to the front and activates it.
    void showDiagram();

    // Draws the diagram of a circuit state. A state whose diagram cannot be
    // computed leaves the drawing as it was.
    void showState(const core::CircuitInputs &state);
    // Back to no state, as at start.
    void clearState();

    // getters:
    const std::optional<core::CircuitInputs> &state() const { return m_state; }
    const std::optional<core::PhasorDiagram> &diagram() const { return m_diagram; }
    // The drawing as on the screen, at the window's size.
    QImage toImage() const;

    // Turning in step with the instantaneous values window: the diagram of
    // the state shown turned by `degrees` (omega t at that window's cursor),
    // until stopTurning() gives the still diagram back. Space or a click in
    // the window then asks for play or pause (playPauseRequested()).
    void turnTo(double degrees);
    void stopTurning();
    std::optional<double> turnAngle() const { return m_turn; }

    // Ctrl+C: puts the drawing on the clipboard; raises the clipboard's error
    // when the clipboard does not take it.
    void copyToClipboard();

  signals:
    void stateShown();
    void playPauseRequested();

  protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

  private:
    void updateTexts();

    std::unique_ptr<Ui::Form3> ui;
    std::optional<core::CircuitInputs> m_state;
    std::optional<core::PhasorDiagram> m_diagram;
    std::optional<double> m_turn;
    std::optional<core::Waveforms> m_waves; // of the state, while turning
    phasor::TurningBackground m_background; // of the turning diagram on the screen
    bool m_placed = false;
};
