// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The resonance curves: the settings page (which graphs are unlocked), the
// presentation options of the four charts, the copy to the clipboard, and
// the capacitance sweep that plots the curves point by point. The four
// graphs differ only in the rows of m_graphs; every handler here is one
// algorithm over that table.

#include "main_window/tform1.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "controls/number_text.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QShortcut>

using number_text::read;

namespace {

const QColor silver(192, 192, 192);

// What the chart pages show, chart by chart.
struct ChartLook
{
    const char *title;
    const char *valueTitle;
};

constexpr ChartLook chartLooks[] = {
    {QT_TRANSLATE_NOOP(
         "curves",
         "Графік залежності струму електричного кола від величини ємності конденсатора С"),
     QT_TRANSLATE_NOOP("curves", "Струм - І (А)")},
    {QT_TRANSLATE_NOOP(
         "curves", "Графік залежності напруг на елементах електричного кола від величини ємності "
                   "конденсатора С"),
     QT_TRANSLATE_NOOP("curves", "Напруги - Uк, Uс (B)")},
    {QT_TRANSLATE_NOOP(
         "curves",
         "Графік залежності коефіцієнта потужності електричного кола від величини ємності "
         "конденсатора С"),
     QT_TRANSLATE_NOOP("curves", "Коефіцієнт потужності - cos ф")},
    {QT_TRANSLATE_NOOP(
         "curves",
         "Графік залежності кута (ф) електричного кола від величини ємності конденсатора С"),
     QT_TRANSLATE_NOOP("curves", "Кут ф (кут зсуву між вектором напруги і вектором струму)")},
};

} // namespace

void TForm1::setUpCurves()
{
    const auto line = [](chart::Chart *c, const QColor &seriesColour) {
        return c->addSeries(seriesColour);
    };
    m_graphs = {{
        {CheckBox2,
         TabSheet6,
         Chart1,
         {RadioButton1, RadioButton2, RadioButton3, RadioButton4, RadioButton5, RadioButton6},
         Button1,
         SpeedButton1,
         Timer1,
         core::Curve::Current,
         {{line(Chart1, QColor(255, 0, 0)), QColor(255, 0, 0)}},
         {},
         {}},
        {CheckBox3,
         TabSheet7,
         Chart2,
         {RadioButton7, RadioButton8, RadioButton9, RadioButton10, RadioButton11, RadioButton12},
         Button2,
         SpeedButton2,
         Timer2,
         core::Curve::Voltages,
         {{line(Chart2, QColor(0, 128, 255)), QColor(0, 0, 255)},
          {line(Chart2, QColor(0, 128, 64)), QColor(0, 128, 0)}},
         {},
         {}},
        {CheckBox4,
         TabSheet8,
         Chart3,
         {RadioButton13, RadioButton14, RadioButton15, RadioButton16, RadioButton17, RadioButton18},
         Button3,
         SpeedButton3,
         Timer3,
         core::Curve::PowerFactor,
         {{line(Chart3, QColor(255, 128, 192)), QColor(255, 0, 255)}},
         {},
         {}},
        {CheckBox5,
         TabSheet9,
         Chart4,
         {RadioButton19, RadioButton20, RadioButton21, RadioButton22, RadioButton23, RadioButton24},
         Button4,
         SpeedButton4,
         Timer4,
         core::Curve::PhaseAngle,
         {{line(Chart4, QColor(64, 128, 128)), QColor(0, 128, 128)}},
         {},
         {}},
    }};

    for (int g = 0; g < 4; ++g) {
        chart::Chart *c = m_graphs[g].chart;
        c->setTitle(QCoreApplication::translate("curves", chartLooks[g].title));
        QFont titleFont("Arial");
        titleFont.setPointSize(10);
        c->setTitleFont(titleFont);
        c->setTitleColor(Qt::blue);
        c->setChartColor(palette().color(QPalette::Window));
        c->set3DPercent(10);
        c->setGradientStartColor(QColor(128, 255, 255));
        c->setGradientEndColor(silver);
        c->setGradientDirection(chart::GradientDirection::TopBottom);
        c->setAnimatedZoom(true);
        c->bottomAxis()->setTitle(tr("Ємність конденсатора - С (мкФ)"));
        c->leftAxis()->setTitle(QCoreApplication::translate("curves", chartLooks[g].valueTitle));
        // The capacitance axis runs from 0 to the largest capacitance plotted.
        c->bottomAxis()->setAutomaticMinimum(false);
        c->bottomAxis()->setMinimum(0);
        c->bottomAxis()->setAutomaticMaximum(true);
    }
    // Current and voltages: from 0 to the largest value plotted.
    for (chart::Chart *c : {Chart1, Chart2}) {
        c->leftAxis()->setAutomaticMinimum(false);
        c->leftAxis()->setMinimum(0);
        c->leftAxis()->setAutomaticMaximum(true);
    }
    Chart1->leftAxis()->setTickLength(5);
    Chart1->leftAxis()->setMinorTickLength(3);
    Chart1->leftAxis()->setMinorTickCount(9);
    Chart3->leftAxis()->setAutomaticMinimum(false);
    Chart3->leftAxis()->setAutomaticMaximum(false);
    Chart3->leftAxis()->setFixedRange(0, 1);
    Chart3->leftAxis()->setMinimumIncrement(0.01);
    Chart4->leftAxis()->setAutomaticMinimum(false);
    Chart4->leftAxis()->setAutomaticMaximum(false);
    Chart4->leftAxis()->setFixedRange(-90, 90);

    // The form writes the step list with a comma; each entry keeps that
    // spelling as its data, from which it is written in the locale's form.
    for (int i = 0; i < ComboBox1->count(); ++i)
        ComboBox1->setItemData(i, ComboBox1->itemText(i));
    localiseStepList();
}

void TForm1::connectCurves()
{
    connect(CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);
    connect(SpinEdit3, &controls::SpinEdit::changed, this, &TForm1::SpinEdit3Change);
    connect(SpinEdit4, &controls::SpinEdit::changed, this,
            [this] { controls::runHandler([this] { SpinEdit4Change(); }); });
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(controls::LocaleFormats::notifier(),
            &controls::LocaleFormatsNotifier::decimalSeparatorChanged, this,
            &TForm1::localiseStepList);

    for (int g = 0; g < 4; ++g) {
        Graph &graph = m_graphs[g];
        connect(graph.checkBox, &QCheckBox::toggled, this, [this, g] { graphCheckBoxClick(g); });
        for (int option = 0; option < 6; ++option) {
            connect(graph.options[option], &QRadioButton::toggled, this,
                    [this, g, option](bool checked) {
                        if (checked)
                            presentationOptionClick(g, option);
                    });
        }
        connect(graph.save, &QToolButton::clicked, this,
                [this, g] { controls::runHandler([this, g] { SpeedButtonClick(g); }); });
        // Ctrl+C on the chart page copies the chart as its save button does.
        new QShortcut(
            QKeySequence::Copy, graph.chartPage, this,
            [this, g] { controls::runHandler([this, g] { SpeedButtonClick(g); }); },
            Qt::WindowShortcut);
        connect(graph.start, &QPushButton::clicked, this, [this, g] { ButtonClick(g); });
        connect(graph.timer, &QTimer::timeout, this, [this, g] {
            // A sweep whose ticks keep failing reports its error once: the
            // same failure is not reported again until a tick succeeds, so
            // the student can mend the cause while the sweep waits.
            Graph &failing = m_graphs[g];
            try {
                TimerTimer(g);
                failing.failure.clear();
            } catch (const core::LabError &e) {
                const QString message = QString::fromStdString(e.message());
                if (message != failing.failure) {
                    failing.failure = message;
                    controls::reportError(message);
                }
            }
        });
    }
}

// --- settings page ----------------------------------------------------------

void TForm1::CheckBox1Click()
{
    Edit9->setText(SpinEdit3->text());
    if (CheckBox1->isChecked()) {
        PageControl1->revealTab(TabSheet5);
    } else {
        for (QWidget *page : {TabSheet5, TabSheet6, TabSheet7, TabSheet8, TabSheet9})
            PageControl1->hideTab(page);
    }
}

void TForm1::graphCheckBoxClick(int graph)
{
    const Graph &g = m_graphs[graph];
    const bool unlocked = g.checkBox->isChecked();
    if (unlocked)
        PageControl1->revealTab(g.chartPage);
    else
        PageControl1->hideTab(g.chartPage);
    for (QRadioButton *option : g.options)
        option->setEnabled(unlocked);
    g.start->setEnabled(unlocked);
    g.save->setEnabled(unlocked);
}

void TForm1::SpinEdit3Change()
{
    Edit9->setText(number_text::stored(SpinEdit3->value()));
}

// The sweep step is read with the locale's decimal separator, so its list is
// written with it too: at start and whenever the separator changes. An entry
// that was chosen stays chosen in its new spelling; a typed step is left as
// it was typed.
void TForm1::localiseStepList()
{
    QComboBox *step = ComboBox1;
    const QString shown = step->currentText();
    const int cursor = step->lineEdit()->cursorPosition();
    const int chosen = step->findText(shown);
    const QString separator = controls::LocaleFormats::decimalSeparator();
    // Rewriting the current entry also rewrites the edit text.
    for (int i = 0; i < step->count(); ++i)
        step->setItemText(i, step->itemData(i).toString().replace(QChar(','), separator));
    const QString text = chosen >= 0 ? step->itemText(chosen) : shown;
    if (step->currentText() != text) {
        step->setEditText(text);
        step->lineEdit()->setCursorPosition(cursor);
    }
}

// --- chart pages ------------------------------------------------------------

void TForm1::presentationOptionClick(int graph, int option)
{
    const Graph &g = m_graphs[graph];
    const auto enableViewOptions = [&g](bool enabled) {
        for (int o : {View2D, View3D, Gradient, NoGradient})
            g.options[o]->setEnabled(enabled);
    };
    switch (option) {
    case View2D:
    case View3D:
        g.chart->setView3D(option == View3D);
        break;
    case Gradient:
    case NoGradient:
        g.chart->setGradientVisible(option == Gradient);
        break;
    case SetupMode:
        enableViewOptions(true);
        g.chart->setChartColor(silver);
        break;
    case PrintMode:
        // Checking runs the option's own handler when it was not checked.
        g.options[View2D]->setChecked(true);
        g.options[NoGradient]->setChecked(true);
        enableViewOptions(false);
        g.chart->setChartColor(Qt::white);
        break;
    }
}

void TForm1::SpeedButtonClick(int graph)
{
    const QImage image = m_graphs[graph].chart->toImage();
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->setImage(image);
    const QMimeData *held = clipboard->mimeData();
    if (!held || !held->hasImage())
        throw core::LabError(core::messages::clipboard);
}

void TForm1::SpinEdit4Change()
{
    for (chart::Chart *c : {Chart1, Chart2, Chart3, Chart4})
        c->bottomAxis()->setMaximum(SpinEdit4->value());
}

// --- capacitance sweep ------------------------------------------------------

void TForm1::ButtonClick(int graph)
{
    Graph &g = m_graphs[graph];
    if (!g.timer->isActive())
        g.timer->start();
    g.failure.clear();
    for (const auto &[series, colour] : g.series)
        series->clear();
    g.inputs.reset(); // kept curves stay: they are there to compare with
    PageControl1->showPage(g.chartPage);
    Edit9->setText(number_text::stored(SpinEdit3->value()));
}

void TForm1::TimerTimer(int graph)
{
    Graph &g = m_graphs[graph];
    for (QPushButton *start : {Button1, Button2, Button3, Button4})
        start->setEnabled(false);

    core::CircuitInputs in;
    in.voltage = read(StaticText25->text());
    in.frequency = read(Edit3->text());
    if (g.curve == core::Curve::Voltages)
        in.coilZ = read(Edit6->text());
    in.coilR = read(Edit7->text());
    in.coilX = read(Edit8->text());
    const double initial = SpinEdit3->value();
    const double final = SpinEdit4->value();
    const double step = read(ComboBox1->currentText());
    const double current = read(Edit9->text());
    in.capacitance = current;

    const int state = g.timer->Tag;
    const bool first = state == 0 && current == initial;
    const bool further = state != 0 && current != initial && current <= final;
    if (first || further) {
        const core::SweepPoint point = core::sweepPoint(g.curve, in);
        g.series[0].first->addXY(current, point.y, QString(), g.series[0].second);
        if (g.series.size() > 1)
            g.series[1].first->addXY(current, point.y2, QString(), g.series[1].second);
        // Formed in extended precision and written as number text, so the
        // capacitance runs through exact decimal steps without drift.
        Edit9->setText(number_text::stored(static_cast<long double>(current) + step));
        Edit10->setText(number_text::stored(point.current));
        g.timer->Tag = first ? 2 : state + 1;
        g.inputs =
            report::SweepInputs{in.voltage, in.frequency, in.coilR, in.coilX, initial, final, step};
        showPhasorSweepPoint(in);
        showTimeDomainSweepPoint(in);
    }
    if (current > final) {
        g.timer->Tag = 0;
        g.timer->stop();
        for (QPushButton *start : {Button1, Button2, Button3, Button4})
            start->setEnabled(true);
    }
}

void TForm1::Button5Click()
{
    for (Graph &g : m_graphs) {
        for (const auto &[series, colour] : g.series)
            series->clear();
        g.inputs.reset();
        g.chart->clearKept();
    }
    Edit9->setText(number_text::stored(SpinEdit3->value()));
    for (const Graph &g : m_graphs) {
        const bool unlocked = g.checkBox->isChecked();
        g.start->setEnabled(unlocked);
        g.save->setEnabled(unlocked);
    }
}
