// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The main window. Every control comes from form1.ui and is a member named
// as the control (Edit1, StaticText25, PageControl1, ...). The handlers work
// directly on the controls and are split by subsystem:
//   shell.cpp  - the window frame: start-up, closing, the Help button;
//   calc.cpp   - the coil test and the circuit investigation, with the
//                result fields and the staged reveal;
//   curves.cpp - the settings page, the chart pages and the sweep;
//   chart_menu.cpp - the charts' context menu PopupMenu1: images, data,
//                printing and curves kept for comparison (src/report).
//   phasor.cpp - the phasor diagram window and the states it follows.
//   frequency.cpp - the frequency characteristics window and the circuit
//                calculations it follows.
//   time_domain.cpp - the instantaneous values window, the states it
//                follows and the phasor diagram turning in step with it.
//   lab_report.cpp - the lab report dialog and the report built from the
//                window's fields, charts and diagram.
//   work.cpp   - the work file: saving and opening everything the window
//                shows (src/work), and its automatic copy.
// Apart from its controls the window keeps only CoilZ, CoilR, CoilX and
// Frequency, which the circuit investigation fills.

#include "bench_data/readings.h"
#include "controls/tag_timer.h"
#include "core/lab.h"
#include "lab_report/tform5.h"
#include "report/sweep_inputs.h"
#include "ui_form1.h"
#include "work/work_file.h"

#include <QWidget>

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

class QLockFile;
class QMenu;
class QShortcut;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
namespace work {
struct Work;
}
namespace chart {
class LineSeries;
}
namespace report {
struct LabReport;
struct Section;
struct Table;
} // namespace report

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
    // How many calculations are revealing their results now, one inside the
    // other (0 while none is), and how many may: a press of OK that would
    // nest deeper is ignored. Two keeps a second OK inside a reveal a whole
    // calculation of its own, and leaves the window busy for at most two
    // reveals after the last press (2.4 s on the coil-test page, 4.8 s on
    // the circuit page), however long Enter is held or hammered.
    int revealNesting() const { return m_revealNesting; }
    static constexpr int maxRevealNesting = 2;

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
    // How the calculations write a result field: label, number, unit. The
    // label and the unit are the untranslated texts (context "calc"); none
    // for a control that is no result field.
    struct ResultWords
    {
        const char *label;
        const char *unit;
    };
    std::optional<ResultWords> resultWords(const controls::ResultField *field) const;

    // curves.cpp
    void CheckBox1Click();
    void graphCheckBoxClick(int graph); // CheckBox2Click .. CheckBox5Click
    void SpinEdit3Change();
    void localiseStepList();                             // at start and on a new decimal separator
    void presentationOptionClick(int graph, int option); // RadioButton1Click .. 24
    void SpeedButtonClick(int graph);                    // SpeedButton1Click .. 4
    void SpinEdit4Change();
    void ButtonClick(int graph); // start buttons Button1Click .. Button4Click
    void TimerTimer(int graph);  // sweep ticks Timer1Timer .. Timer4Timer
    void Button5Click();

    // chart_menu.cpp: PopupMenu1, opened for one chart at a time
    QMenu *PopupMenu1 = nullptr;
    void PopupMenu1Popup(int graph, const QPoint &globalPos);
    int popupGraph() const { return m_popupGraph; } // the graph it last opened for
    void MenuItem1Click(); // "Копіювати зображення": the save button's copy
    void MenuItem2Click(); // "Зберегти зображення…"
    void MenuItem3Click(); // "Зберегти дані…"
    void MenuItem4Click(); // "Друкувати…"
    void MenuItem5Click(); // "Залишити криві для порівняння"
    void MenuItem6Click(); // "Прибрати залишені криві"
    // A graph's table headers after the capacitance's: one per series.
    static QStringList quantityHeaders(int graph);
    // phasor.cpp
    void Button6Click();
    TForm3 *phasorWindow() const { return m_phasor; }
    // The diagram follows the circuit: the state of a successful calculation,
    // and the state of each new sweep point with the inputs its tick read.
    void showPhasorState(const core::CircuitInputs &state);
    void showPhasorSweepPoint(core::CircuitInputs tickInputs);
    // frequency.cpp
    void Button7Click();
    TForm4 *frequencyWindow() const { return m_frequency; }
    // The window follows each successful circuit calculation.
    void showFrequencyState(const core::CircuitInputs &state);

    // time_domain.cpp
    void Button11Click();
    TForm6 *timeDomainWindow() const { return m_timeDomain; }
    // The window follows each successful calculation and each sweep point.
    void showTimeDomainState(const core::CircuitInputs &state);
    void showTimeDomainSweepPoint(core::CircuitInputs tickInputs);
    // The lab report's section: the three charts and the statements.
    report::Section timeDomainSection() const;
    // bench_data.cpp: readings from a real bench over the charts
    void MenuItem11Click(); // "Додати виміряні точки…", also in the frequency window's menu
    // Draws the readings on their charts and fits the coil again.
    void showBenchReadings();
    const bench::Readings &benchReadings() const { return m_benchReadings; }

    // lab_report.cpp
    void Button8Click();
    TForm5 *reportDialog() const { return m_report; }

    // work.cpp
    void Button9Click();  // "Зберегти роботу…", Ctrl+S
    void Button10Click(); // "Відкрити роботу…", Ctrl+O
    // Reads and checks the file whole; the window changes only when all of
    // it is good, else the error box says what is wrong. True when opened.
    bool openWork(const QString &path);
    work::Work workState() const;
    void applyWork(const work::Work &state);

    // The automatic copy: from now on the work is written to the folder
    // after every completed action (a calculation, a sweep's end, keeping or
    // removing curves, 2 s after typing in the report stops), one file per
    // session named by its start time, the last autosaveKept kept. A session
    // of an earlier run that ended without closing its window is offered
    // for restoring first. The folder of the running program is
    // AppDataLocation/autosave (main.cpp); tests give one of their own.
    void startAutosave(const QString &folder);
    QString autosavePath() const { return m_autosavePath; }
    void autosave();
    static constexpr int autosaveKept = 10;
    static constexpr int typingPause = 2000; // ms
    // Asks whether to restore the copy of a session that did not end; tests
    // answer it without a modal box. An empty function gives back the box.
    using RestoreQuestion = std::function<bool(const QString &copy, QWidget *parent)>;
    static void setRestoreQuestion(RestoreQuestion question);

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
        std::optional<report::SweepInputs> inputs; // of the points shown, once there are any
    };

    void setUpWindow();
    void connectCalc();
    void setUpCurves();
    void connectCurves();
    void setUpChartMenu();
    void setUpPhasor();
    void setUpFrequency();
    void setUpTimeDomain();
    void setUpLabReport();
    void setUpWork();
    void setUpBenchData();
    void openBenchReadings(QWidget *over);
    std::optional<work::Measured> measuredState() const;
    // The readings' own section of the lab report: the table of points,
    // their charts and what the fit says.
    void appendBenchSection(report::LabReport &r) const;
    void applyMeasured(const std::optional<work::Measured> &measured);
    void fillReport(report::LabReport &r, const TForm5::Sections &sections) const;
    report::Table pointsTable(int graph) const;

    std::array<controls::ResultField *, 6> coilResultFields() const;
    std::array<controls::ResultField *, 6> coilResultMirrors() const; // on the settings page
    std::array<controls::ResultField *, 12> circuitResultFields() const;

    // Reveals groups one by one: pending events run, the pause, the group.
    void stagedReveal(int groups, const std::function<void(int)> &writeGroup);
    // Whether a calculation pressed now would nest deeper than allowed.
    bool revealFull() const;

    TForm2 *m_about = nullptr;
    int m_revealPause = 200;
    int m_revealNesting = 0;
    bool m_shown = false;
    bool m_aboutHiddenByMinimise = false;
    std::array<Graph, 4> m_graphs{};
    int m_popupGraph = 0;
    std::array<QShortcut *, 2> m_menuKeys{}; // the context-menu key and Shift+F10
    TForm3 *m_phasor = nullptr;
    TForm4 *m_frequency = nullptr;
    bool m_frequencyOpened = false; // by the student, in this work (the check of works counts it)
    TForm6 *m_timeDomain = nullptr;
    TForm5 *m_report = nullptr;
    // The inputs of the circuit results shown, recorded when the circuit
    // calculation completes, for the report to name them.
    std::optional<core::CircuitInputs> m_circuitInputs;
    QString m_workPath; // the work file saved or opened last
    QString m_autosavePath;
    QLockFile *m_sessionLock = nullptr; // held while the session runs
    QTimer *m_typingPause = nullptr;
    bool m_autosaveFailed = false;            // reported once, until a copy is written again
    bool offerRestore(const QString &folder); // true when restored
    // What each result field shows at the start, in the language spoken.
    std::map<std::string, QString> m_resultsAtStart;
    void finishAutosave();
    bench::Readings m_benchReadings;
    bool m_benchFitted = true; // the fitted curve drawn
    // What the fit says on graph 1 and on the frequency window's current.
    std::array<QStringList, 2> m_benchStatements;
};
