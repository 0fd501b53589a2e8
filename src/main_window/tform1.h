#pragma once

// The main window. Every control comes from form1.ui and is a member named
// as the control (Edit1, StaticText25, PageControl1, ...). The handlers work
// directly on the controls and are split by subsystem:
//   shell.cpp  - the window frame: start-up, closing, the Help button;
//   calc.cpp   - the coil test and the circuit investigation, with the
//                result fields and the staged reveal;
//   curves.cpp - the settings page, the chart pages and the sweep;
//   phasor.cpp - the phasor diagram window and the states it follows.
// Apart from its controls the window keeps only CoilZ, CoilR, CoilX and
// Frequency, which the circuit investigation fills.

#include "controls/tag_timer.h"
#include "core/lab.h"
#include "ui_form1.h"

#include <QWidget>

#include <array>
#include <functional>
#include <vector>

class TForm2;
class TForm3;
namespace chart {
class LineSeries;
}

class TForm1 : public QWidget, public Ui::Form1
{
    Q_OBJECT

  public:
    // A graph group's presentation options, in the order of its radio buttons.
    enum Option
    {
        View2D,
        View3D,
        Gradient,
        NoGradient,
        SetupMode,
        PrintMode
    };

    explicit TForm1(QWidget *parent = nullptr);
    ~TForm1() override;

    void setAboutWindow(TForm2 *about) { m_about = about; }
    // Shows the window centred on its first showing, the tab strip focused.
    void showCentred();
    // The pause of the staged reveal (200 ms); tests may shorten it.
    void setRevealPause(int ms) { m_revealPause = ms; }

    // The circuit investigation's fields.
    double CoilZ = 0;
    double CoilR = 0;
    double CoilX = 0;
    double Frequency = 0;

    controls::TagTimer *Timer1 = nullptr;
    controls::TagTimer *Timer2 = nullptr;
    controls::TagTimer *Timer3 = nullptr;
    controls::TagTimer *Timer4 = nullptr;

    // shell.cpp
    void BitBtn1Click();
    void BitBtn2Click();

    // calc.cpp
    void BitBtn3Click();
    void coilReadingChange(); // Edit1Change .. Edit5Change
    void BitBtn4Click();
    void circuitInputChange(); // SpinEdit1Change, SpinEdit2Change

    // curves.cpp
    void CheckBox1Click();
    void graphCheckBoxClick(int graph); // CheckBox2Click .. CheckBox5Click
    void SpinEdit3Change();
    void presentationOptionClick(int graph, int option); // RadioButton1Click .. 24
    void SpeedButtonClick(int graph);                    // SpeedButton1Click .. 4
    void SpinEdit4Change();
    void ButtonClick(int graph); // start buttons Button1Click .. Button4Click
    void TimerTimer(int graph);  // sweep ticks Timer1Timer .. Timer4Timer
    void Button5Click();

    // phasor.cpp
    void Button6Click();
    TForm3 *phasorWindow() const { return m_phasor; }
    // The diagram follows the circuit: the state of a successful calculation,
    // and the state of each new sweep point with the inputs its tick read.
    void showPhasorState(const core::CircuitInputs &state);
    void showPhasorSweepPoint(core::CircuitInputs tickInputs);

  protected:
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

  private:
    // The controls and settings in which the four graphs differ.
    struct Graph
    {
        QCheckBox *checkBox;
        QWidget *chartPage;
        chart::Chart *chart;
        std::array<QRadioButton *, 6> options; // 2D, 3D, gradient, none, setup, print
        QPushButton *start;
        QToolButton *save;
        controls::TagTimer *timer;
        core::Curve curve;
        std::vector<std::pair<chart::LineSeries *, QColor>> series; // with point colours
        QString failure; // the message of the tick that failed last, until one succeeds
    };

    void setUpWindow();
    void connectCalc();
    void setUpCurves();
    void connectCurves();
    void setUpPhasor();

    std::array<controls::ResultField *, 6> coilResultFields() const;
    std::array<controls::ResultField *, 12> circuitResultFields() const;

    // Reveals groups one by one: pending events run, the pause, the group.
    void stagedReveal(int groups, const std::function<void(int)> &writeGroup);

    TForm2 *m_about = nullptr;
    int m_revealPause = 200;
    bool m_shown = false;
    bool m_aboutHiddenByMinimise = false;
    std::array<Graph, 4> m_graphs{};
    TForm3 *m_phasor = nullptr;
};
