// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include "chart/chart.h"
#include "core/time_domain.h"
#include "time_domain/time_domain_charts.h"

#include <QElapsedTimer>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QMenu;
class QTimer;

namespace Ui {
class Form6;
}

// The instantaneous values window: what the circuit's state does in time over
// two periods of the source. Three charts on tabs (Chart1: u, uк, uс and i on
// a right axis, with the phase shift between the zero crossings and the
// amplitudes marked; Chart2: p = u i with its mean P and the parts where
// p < 0 shaded; Chart3: the energies of the coil and the capacitor and their
// sum, constant at resonance), a time cursor that plays slowed down (Timer1,
// 1:50 at first, so a 50 Hz period lasts a second), steps and goes back to
// t = 0, and a readout of every value at the cursor. Space plays or pauses,
// Left and Right step, Home goes to t = 0.
//
// There is one of it, created hidden by the main window, which owns it and
// feeds it each successful circuit calculation and each new sweep point; it
// is not modal, centred the first time and afterwards shown where it was
// left, and its close box or Escape hide it (which pauses it). A state that
// has no curves is refused in words, the charts emptied. While the cursor
// moves the window says by how much the phasors have turned (turned()), so
// that the phasor diagram turns in step. The charts' context menu
// PopupMenu1 is the chart pages' report tools.
class TForm6 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm6(QWidget *parent = nullptr);
    ~TForm6() override;

    // Shows the window (centred on the screen the first time, afterwards
    // where it was last), brings it to the front and activates it.
    void showWindow();

    // The state of a calculation or a sweep point: drawn, or refused with
    // the reason in words.
    void showState(const core::CircuitInputs &state);
    // Back to no state, as at start.
    void clearState();

    // getters:
    const std::optional<core::CircuitInputs> &state() const { return m_state; }
    const std::optional<core::Waveforms> &waves() const { return m_waves; }
    const core::TimeCurves &curves() const { return m_curves; }
    // Why the state has no curves (empty when it has them or there is none).
    QString refusal() const { return m_refusal; }
    chart::Chart *chart(time_domain::ChartSet set) const;
    time_domain::ChartSet currentSet() const;
    double cursor() const { return m_cursor; } // s, from 0 to two periods
    bool playing() const;
    int slowdown() const; // 50 for 1:50
    // The readout as shown, and what the window says about the curves.
    QString readoutText() const;
    QString statementText() const;
    // The phasors' angle at the cursor, the program's degrees (0 without curves).
    double turn() const;
    // Whether the student has opened the window in this session.
    bool opened() const { return m_placed; }

    // Moving in time.
    void play();
    void pause();
    void togglePlay();
    // One step forward (+1) or back (-1): a fortieth of a period.
    void step(int direction);
    void home();
    void setCursorTime(double seconds);
    void setSlowdown(int factor); // one of slowdowns
    static constexpr std::array<int, 4> slowdowns{10, 50, 100, 500};
    static constexpr int stepsPerPeriod = 40;
    static constexpr int frameInterval = 16; // ms

    // What the window shows, for the work file, and back.
    struct Saved
    {
        struct ChartView
        {
            std::vector<chart::KeptCurves> kept;
            std::optional<chart::Chart::ZoomState> zoom;
        };
        int set = 0;
        double cursor = 0; // s
        int slowdown = 50;
        std::array<ChartView, time_domain::chartSetCount> charts;
    };
    Saved saved() const;
    void restore(const Saved &saved);

    // The chart's report tools, as its context menu offers them.
    void MenuItem1Click(); // "Копіювати зображення"
    void MenuItem2Click(); // "Зберегти зображення…"
    void MenuItem3Click(); // "Зберегти дані…"
    void MenuItem4Click(); // "Друкувати…"
    void MenuItem5Click(); // "Залишити криві для порівняння"
    void MenuItem6Click(); // "Прибрати залишені криві"
    QMenu *PopupMenu1 = nullptr;
    // A chart's caption in files and prints.
    QString caption(time_domain::ChartSet set) const;

    // One animation frame as Timer1 runs it, `elapsedMs` of real time later.
    void advance(double elapsedMs);

  signals:
    // The cursor moved: the phasors' angle there.
    void turned(double degrees);
    void playingChanged(bool playing);
    // The curves were drawn anew, or refused.
    void redrawn();
    // The window was closed or hidden (and so paused).
    void hidden();

  protected:
    void hideEvent(QHideEvent *event) override;

    QTimer *Timer1 = nullptr;

  private:
    void redraw();
    void updateTexts();
    // Moves the cursor; `announce`: a screen reader hears the readout.
    void moveCursor(double seconds, bool announce);
    void setUpKeys();
    void setUpMenu();
    void popupMenu(time_domain::ChartSet set, const QPoint &globalPos);
    chart::Chart *chartWidget(time_domain::ChartSet set) const;
    time_domain::Marks marks() const;

    std::unique_ptr<Ui::Form6> ui;
    std::optional<core::CircuitInputs> m_state;
    std::optional<core::Waveforms> m_waves;
    core::TimeCurves m_curves;
    QString m_refusal;
    double m_cursor = 0;
    QElapsedTimer m_clock; // between frames
    mutable std::array<bool, time_domain::chartSetCount> m_stale{};
    time_domain::ChartSet m_popupSet = time_domain::ChartSet::Voltages;
    bool m_placed = false;
};
