// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

#include "chart/chart.h"
#include "core/frequency.h"
#include "frequency/frequency_charts.h"

#include <QPalette>
#include <QWidget>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class QLineEdit;
class QMenu;
class QTimer;

namespace Ui {
class Form4;
}

// The frequency characteristics window: how the circuit of the last circuit
// calculation (the coil measured at its test frequency, U and C) answers a
// source of another frequency. Five chart sets on tabs (Chart1 to Chart5:
// I; Uк and Uс; cos phi; phi; Xк, Xс and Z), each marked with f0 and the test
// frequency, the current's chart with the half-power band, the voltages'
// with their peaks; beside them the same figures in words, below them a
// readout of the curves at the cursor, which the mouse or the arrow keys
// move along f.
//
// There is one of it, created hidden by the main window, which owns it and
// feeds it each successful circuit calculation; it is not modal, centred the
// first time and afterwards shown where it was left, and its close box or
// Escape hide it. The inputs are taken when they are complete: when the
// student leaves a field (Enter, or the focus moving on), picks the axis, or
// pauses in typing (Timer1). Inputs that make no sweep are refused: the
// charts keep the curves they show, the fields at fault turn the warning
// colour, and Label8, which always states the range the charts show, states
// why; a refusal on leaving a field also gets the error box, once. A state
// that cannot be drawn gets the error box and the curves stay.
// The charts' context menu PopupMenu1 is the chart pages' report tools.
class TForm4 : public QWidget
{
    Q_OBJECT

  public:
    explicit TForm4(QWidget *parent = nullptr);
    ~TForm4() override;

    // Shows the window (centred on the screen the first time, afterwards
    // where it was last), brings it to the front and activates it.
    void showCharacteristics();

    // The circuit of a successful calculation; `state.frequency` is the test
    // frequency. Draws it, or reports why it cannot and keeps the curves.
    void showState(const core::CircuitInputs &state);

    // getters:
    const std::optional<core::CircuitInputs> &state() const { return m_state; }
    const std::optional<core::Resonance> &resonance() const { return m_resonance; }
    // The sweep the curves were drawn for.
    const core::FrequencySweep &sweep() const { return m_sweep; }
    const core::FrequencyCurves &curves() const { return m_curves; }
    // The chart of a set, holding the curves.
    chart::Chart *chart(frequency::ChartSet set) const;
    frequency::ChartSet currentSet() const;
    std::optional<double> cursor() const { return m_cursor; }
    // f0, Q, the band and the voltage peaks in words, as beside the charts.
    QString summaryText() const;

    // What the window shows, for the work file, and back: the circuit state,
    // the fields as typed, the scale chosen, whether the range was typed, the
    // chart set in view, the cursor, and each chart's kept curves and zoom.
    struct Saved
    {
        struct ChartView
        {
            std::vector<chart::KeptCurves> kept;
            std::optional<chart::Chart::ZoomState> zoom; // none (an older file): as filled
        };
        std::optional<core::CircuitInputs> state;
        std::array<QString, 3> texts;
        std::array<bool, 2> checked{};
        bool rangeEdited = false;
        int set = 0;
        std::optional<double> cursor;
        std::array<ChartView, frequency::chartSetCount> charts;
    };
    Saved saved() const;
    void restore(const Saved &saved);

    // The current chart set's report tools, as its context menu offers them.
    void MenuItem1Click(); // "Копіювати зображення"
    void MenuItem2Click(); // "Зберегти зображення…"
    void MenuItem3Click(); // "Зберегти дані…"
    void MenuItem4Click(); // "Друкувати…"
    void MenuItem5Click(); // "Залишити криві для порівняння"
    void MenuItem6Click(); // "Прибрати залишені криві"
    QMenu *PopupMenu1 = nullptr;

  signals:
    // The curves were drawn anew.
    void redrawn();

  protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

    // The inputs' pause timer: typing restarts it, and when it runs out the
    // inputs are taken as left.
    QTimer *Timer1 = nullptr;

  private:
    // A refusal of the inputs: why, in the interface's language, and the
    // fields at fault (Edit1 to Edit3 as 0 to 2).
    struct Refusal
    {
        QString message;
        std::vector<int> fields;
    };

    // Takes the inputs as they stand; `committed`: the student has left a
    // field or picked the axis, so a refusal also gets the error box.
    void takeInputs(bool committed);
    core::FrequencySweep readSweep() const;
    // Computes everything first and changes nothing when that fails.
    void redraw(const core::CircuitInputs &state, const core::FrequencySweep &sweep);
    // Marks the refused fields and states the refusal, or (none) clears them.
    void showRefusal(const std::optional<Refusal> &refusal);
    QLineEdit *field(int index) const;
    void setDefaultRange(const core::CircuitInputs &state);
    frequency::Marks marks() const;
    void updateTexts();
    void setCursor(std::optional<double> frequency);
    void moveCursor(int key);
    void setUpMenu();
    void popupMenu(frequency::ChartSet set, const QPoint &globalPos);
    chart::Chart *chartWidget(frequency::ChartSet set) const;

    std::unique_ptr<Ui::Form4> ui;
    std::optional<core::CircuitInputs> m_state;
    std::optional<core::Resonance> m_resonance;
    core::FrequencySweep m_sweep{};
    core::FrequencyCurves m_curves;
    std::optional<double> m_cursor;
    // Charts whose series do not hold the curves yet (filled when used).
    mutable std::array<bool, frequency::chartSetCount> m_stale{};
    frequency::ChartSet m_popupSet = frequency::ChartSet::Current;
    bool m_rangeEdited = false; // the student typed a range: new states keep it
    bool m_writing = false;     // the window writes its inputs itself
    QString m_reported;         // the failure reported last, until the inputs change
    std::optional<Refusal> m_refusal;
    // The palettes of the fields marked refused, put back when they are not.
    std::array<std::optional<QPalette>, 3> m_ownPalettes;
    bool m_placed = false;
};
