// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The bench's readings as the main window uses them: the last entry of the
// charts' menu and of the frequency window's menu, "Додати виміряні точки…",
// opens the readings window (src/bench_data); what it confirms is drawn on
// every chart of its quantities, against C on the chart pages and against f
// in the frequency window, and the coil is fitted again whenever the circuit
// it is compared with changes. The work file keeps the readings.

#include "main_window/tform1.h"

#include "bench_data/window/measured_sets.h"
#include "bench_data/window/tform8.h"
#include "controls/error_report.h"
#include "core/numtext.h"
#include "frequency/frequency_charts.h"
#include "frequency/tform4.h"
#include "report/lab_report.h"

#include <QCoreApplication>
#include <QLocale>
#include <QMenu>

#include <algorithm>

namespace {

const char *const menuText = QT_TRANSLATE_NOOP("bench_data", "Додати виміряні точки…");

QString translated(const char *text)
{
    return QCoreApplication::translate("bench_data", text);
}

// The readings' quantities on each chart page, by series.
std::vector<bench::ChartQuantity> pageQuantities(int graph, const QColor &first,
                                                 const QColor &second)
{
    using bench::Quantity;
    switch (graph) {
    case 0:
        return {{Quantity::Current, 0, first, "I"}};
    case 1:
        return {{Quantity::CoilVoltage, 0, first, "Uк"},
                {Quantity::CapacitorVoltage, 1, second, "Uс"}};
    case 2:
        return {{Quantity::PowerFactor, 0, first, "cos φ"}};
    default:
        return {{Quantity::PhaseAngle, 0, first, "φ"}};
    }
}

// The same on the frequency window's charts of the same quantities.
std::vector<bench::ChartQuantity> frequencyQuantities(frequency::ChartSet set)
{
    using bench::Quantity;
    const auto &curves = frequency::look(set).curves;
    switch (set) {
    case frequency::ChartSet::Current:
        return {{Quantity::Current, 0, curves[0].colour, "I"}};
    case frequency::ChartSet::Voltages:
        return {{Quantity::CoilVoltage, 0, curves[0].colour, "Uк"},
                {Quantity::CapacitorVoltage, 1, curves[1].colour, "Uс"}};
    case frequency::ChartSet::PowerFactor:
        return {{Quantity::PowerFactor, 0, curves[0].colour, "cos φ"}};
    case frequency::ChartSet::PhaseAngle:
        return {{Quantity::PhaseAngle, 0, curves[0].colour, "φ"}};
    default:
        return {};
    }
}

} // namespace

void TForm1::setUpBenchData()
{
    // The readings window opens over the window whose menu asked for it.
    const auto addEntry = [this](QMenu *menu, const QString &name, QWidget *over) {
        menu->addSeparator();
        QAction *action = menu->addAction(QCoreApplication::translate("bench_data", menuText));
        action->setObjectName(name);
        connect(action, &QAction::triggered, this,
                [this, over] { controls::runHandler([this, over] { openBenchReadings(over); }); });
    };
    addEntry(PopupMenu1, QStringLiteral("MenuItem11"), this);
    addEntry(m_frequency->PopupMenu1, QStringLiteral("MenuItem7"), m_frequency);
    // The frequency window's circuit changed: its points are compared anew.
    connect(m_frequency, &TForm4::redrawn, this, [this] { showBenchReadings(); });
}

void TForm1::MenuItem11Click()
{
    openBenchReadings(this);
}

void TForm1::openBenchReadings(QWidget *over)
{
    bench::TForm8 dialog(over);
    dialog.setReadings(m_benchReadings, m_benchFitted);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_benchReadings = dialog.readings();
    m_benchFitted = dialog.showFitted();
    showBenchReadings();
    autosave(); // a completed action: the automatic copy holds the readings
}

void TForm1::showBenchReadings()
{
    for (int g = 0; g < 4; ++g) {
        const Graph &graph = m_graphs[std::size_t(g)];
        if (m_benchReadings.rows.empty() && graph.chart->measuredCount() == 0)
            continue; // nothing to draw or to take away
        const QColor first = graph.series.at(0).second;
        const QColor second = graph.series.size() > 1 ? graph.series[1].second : first;
        const bench::ChartReadings readings =
            bench::chartReadings(m_benchReadings, bench::Sweep::Capacitance,
                                 pageQuantities(g, first, second), m_circuitInputs, m_benchFitted);
        if (g == 0)
            m_benchStatements[0] = readings.statement;
        bench::show(*graph.chart, readings);
    }
    for (int s = 0; s < frequency::chartSetCount; ++s) {
        const auto set = frequency::ChartSet(s);
        // The chart itself, not filled with its curves before it is shown.
        chart::Chart &c = *m_frequency->findChild<chart::Chart *>(QString("Chart%1").arg(s + 1));
        if (m_benchReadings.rows.empty() && c.measuredCount() == 0)
            continue;
        const bench::ChartReadings readings =
            bench::chartReadings(m_benchReadings, bench::Sweep::Frequency, frequencyQuantities(set),
                                 m_frequency->state(), m_benchFitted);
        // The window's own legend holds a top corner: the readings' legend
        // goes below while there are readings.
        if (readings.sets.empty())
            c.setLegendCorners({Qt::TopLeftCorner, Qt::TopRightCorner, Qt::BottomRightCorner});
        else
            c.setLegendCorners({Qt::BottomRightCorner, Qt::BottomLeftCorner});
        if (set == frequency::ChartSet::Current)
            m_benchStatements[1] = readings.statement;
        bench::show(c, readings);
    }
}

std::optional<work::Measured> TForm1::measuredState() const
{
    if (m_benchReadings.rows.empty())
        return std::nullopt;
    work::Measured m;
    m.fittedCurve = m_benchFitted;
    for (const bench::Row &row : m_benchReadings.rows)
        m.rows.push_back(row.values);
    return m;
}

void TForm1::applyMeasured(const std::optional<work::Measured> &measured)
{
    m_benchReadings = bench::Readings{};
    m_benchFitted = measured ? measured->fittedCurve : true;
    if (measured) {
        int line = 0;
        for (const auto &cells : measured->rows) {
            bench::Row row;
            row.line = ++line;
            row.values = cells;
            for (std::size_t q = 0; q < cells.size(); ++q)
                m_benchReadings.columns[q] = m_benchReadings.columns[q] || cells[q].has_value();
            m_benchReadings.rows.push_back(row);
        }
    }
    showBenchReadings();
}

void TForm1::appendBenchSection(report::LabReport &r) const
{
    if (m_benchReadings.rows.empty())
        return;
    report::Section s{QCoreApplication::translate("bench_data", "Виміряні точки"), {}, {}, {}, {}};
    // The fit's words, as the charts of the current state them.
    const auto sentences = [](QStringList lines) {
        for (QString &line : lines) {
            if (line.endsWith(QLatin1Char('.')))
                line.chop(1);
        }
        return lines.join(QStringLiteral(". ")) + QLatin1Char('.');
    };
    const chart::Chart &currentOfF = *m_frequency->chart(frequency::ChartSet::Current);
    if (!m_benchStatements[0].isEmpty())
        s.paragraphs << QCoreApplication::translate("bench_data", "Залежність I(C): %1")
                            .arg(sentences(m_benchStatements[0]));
    if (!m_benchStatements[1].isEmpty())
        s.paragraphs << QCoreApplication::translate("bench_data", "Залежність I(f): %1")
                            .arg(sentences(m_benchStatements[1]));

    report::Table table{QCoreApplication::translate("bench_data", "Показання стенда"), {}, {}};
    std::vector<int> columns;
    for (int q = 0; q < bench::quantityCount; ++q) {
        // The quantities read, whatever columns the table offered.
        const bool read = std::any_of(
            m_benchReadings.rows.begin(), m_benchReadings.rows.end(),
            [q](const bench::Row &row) { return row.values[std::size_t(q)].has_value(); });
        if (!read)
            continue;
        columns.push_back(q);
        table.header << translated(bench::headerOf(bench::Quantity(q)));
    }
    const std::string separator = QLocale().decimalPoint().toStdString();
    const int count = int(m_benchReadings.rows.size());
    for (const int i : report::thinnedRows(count, 60, 0)) {
        QStringList cells;
        for (const int q : columns) {
            const auto &v = m_benchReadings.rows[std::size_t(i)].values[std::size_t(q)];
            cells << (v ? QString::fromStdString(core::formatStored(*v, separator)) : QString());
        }
        table.rows.push_back(cells);
    }
    if (count > int(table.rows.size()))
        table.caption += QCoreApplication::translate("bench_data", " (%1 з %2 рядків)")
                             .arg(table.rows.size())
                             .arg(count);
    s.tables.push_back(table);

    for (const Graph &g : m_graphs) {
        if (g.chart->measuredCount() > 0)
            s.figures.push_back(report::chartFigure(
                *g.chart, QCoreApplication::translate("bench_data", "%1, виміряні точки")
                              .arg(g.chart->title())));
    }
    if (currentOfF.measuredCount() > 0 && m_frequency->state()) {
        QSize size = currentOfF.size();
        if (size.width() < 200)
            size = Chart1->size();
        s.figures.push_back(report::chartFigure(
            currentOfF,
            QCoreApplication::translate("bench_data", "%1, виміряні точки").arg(currentOfF.title()),
            size));
    }
    r.sections.push_back(s);
}
