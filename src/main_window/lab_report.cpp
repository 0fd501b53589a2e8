// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The lab report as the main window makes it: the circuit page's button
// "Звіт…" and the charts' menu entry open the dialog; the report is built
// from the texts the window shows (the information page, the readings, the
// result fields, the questions), its charts and the phasor diagram.

#include "main_window/tform1.h"

#include "chart/chart.h"
#include "controls/number_text.h"
#include "core/lab_error.h"
#include "frequency/frequency_charts.h"
#include "frequency/tform4.h"
#include "lab_report/tform5.h"
#include "phasor/phasor_drawing.h"
#include "phasor/tform3.h"
#include "report/chart_table.h"
#include "report/lab_report.h"
#include "time_domain/tform6.h"

#include <QCoreApplication>
#include <QPainter>
#include <QRegularExpression>

#include <cmath>

namespace {

// The control questions of the questions page, each one text: a line that
// starts "N.)" begins a question, the lines after it continue it.
QStringList questionsOf(const QStringList &lines)
{
    // Static, so the pattern is compiled once, on the first call. It wants digits followed by both
    // a dot and a bracket: "12.) text" begins a question, while "12) text" and "12. text" count as
    // continuation lines.
    static const QRegularExpression start(QStringLiteral(R"(^\s*\d+\.\))"));
    QStringList questions;
    for (const QString &line : lines) {
        const QString text = line.trimmed();
        // The result is one string per question, with its continuation lines joined by single
        // spaces. Blank lines are dropped, and so is text before the first numbered line, since
        // there is no question yet to add it to.
        if (start.match(line).hasMatch())
            questions << text;
        else if (!text.isEmpty() && !questions.isEmpty())
            questions.last() += QLatin1Char(' ') + text;
    }
    return questions;
}

// Tells from the colour of the fields, not from their texts, whether the results may go into the
// report; one field of another colour is enough to refuse the whole set. An empty set counts as
// fresh.
bool allFresh(const auto &fields)
{
    for (const controls::ResultField *field : fields) {
        if (field->colour() != controls::ResultField::freshColour)
            return false;
    }
    return true;
}

// The value and unit a reading shows, as "100 В".
QString reading(const QLineEdit *edit, const QString &unit)
{
    return edit->text().trimmed() + QLatin1Char(' ') + unit;
}

// Rows of a table `columns` wide, filled column by column as on the page.
std::vector<QStringList> byColumns(const QStringList &texts, int columns)
{
    // Rounded up, so a last incomplete column still gets its rows: 7 texts in 2 columns give (7 +
    // 1) / 2 = 4 rows. No texts give 0 rows, and the loop below, which divides by the row count,
    // then does not run.
    const int rows = int(texts.size() + columns - 1) / columns;
    std::vector<QStringList> out(static_cast<std::size_t>(rows));
    // With 8 texts in 4 columns there are 2 rows: texts 0 and 1 make the first column, and text 5
    // goes to row 1 as its third cell. When the texts do not fill the table, the lower rows end up
    // shorter: 7 texts in 2 columns leave row 3 with one cell.
    for (int i = 0; i < texts.size(); ++i)
        out[std::size_t(i % rows)] << texts[i];
    return out;
}

// The coil values a result was computed with: Rк, Xк and the test
// frequency (Zк follows from Rк and Xк).
struct CoilValues
{
    double r = 0;
    double x = 0;
    double f = 0;
    // Compares the doubles exactly, with no tolerance, so a difference in the last digit already
    // makes it another coil and brings up the warning in fillReport.
    bool operator==(const CoilValues &) const = default;
};

// The two overloads reduce a circuit state and a sweep to the same three values, so that
// fillReport can hold either against the coil test's section with one comparison.
CoilValues coilOf(const core::CircuitInputs &in)
{
    return {in.coilR, in.coilX, in.frequency};
}

CoilValues coilOf(const report::SweepInputs &in)
{
    return {in.coilR, in.coilX, in.frequency};
}

// "caption (inputs)"
QString withInputs(const QString &caption, const QString &inputs)
{
    return caption + QStringLiteral(" (") + inputs + QLatin1Char(')');
}

// The macro only marks the strings for the translation tools and leaves them untranslated here;
// fillReport translates them when it builds the section. The context "lab_report" must be the same
// in both places, or the lookup finds nothing and the source text is shown.
const char *const formulas[] = {
    QT_TRANSLATE_NOOP("lab_report", "Повний опір котушки: Zк = Uк / Iк (змінний струм)."),
    QT_TRANSLATE_NOOP("lab_report", "Активний опір котушки: Rк = Uк / Iк (постійний струм)."),
    QT_TRANSLATE_NOOP("lab_report", "Реактивний опір котушки: Xк = √(Zк² − Rк²)."),
    QT_TRANSLATE_NOOP("lab_report", "Індуктивність котушки: Lк = Xк / ω, де ω = 2πf."),
    QT_TRANSLATE_NOOP("lab_report", "Коефіцієнт потужності котушки: cos φк = Rк / Zк."),
    QT_TRANSLATE_NOOP("lab_report", "Ємність резонансу: C рез = 1 / (ω² Lк)."),
    QT_TRANSLATE_NOOP("lab_report", "Реактивний опір конденсатора: Xс = 1 / (ωC)."),
    QT_TRANSLATE_NOOP("lab_report", "Повний опір кола: Z = √(Rк² + (Xк − Xс)²)."),
    QT_TRANSLATE_NOOP("lab_report", "Струм кола (закон Ома): I = U / Z."),
    QT_TRANSLATE_NOOP("lab_report", "Напруги: Uк = I·Zк, Uс = I·Xс."),
    QT_TRANSLATE_NOOP("lab_report",
                      "Потужності: S = U·I, P = I²·Rк, Qк = I²·Xк, Qс = I²·Xс, Q = Qк − Qс."),
    QT_TRANSLATE_NOOP(
        "lab_report",
        "Коефіцієнт потужності та кут зсуву: cos φ = P / S, φ = arctg((Xк − Xс) / Rк)."),
    QT_TRANSLATE_NOOP("lab_report",
                      "Резонанс напруг: Xк = Xс, тобто ω0 = 1 / √(Lк C), f0 = ω0 / 2π."),
};

} // namespace

// Needs Memo6 to hold its text already: the dialog gets the list of questions once, here, while
// the callback splits Memo6 again for each report it builds.
void TForm1::setUpLabReport()
{
    m_report = new TForm5(
        questionsOf(Memo6->toPlainText().split(QLatin1Char('\n'))),
        [this](const TForm5::Fields &f) {
            report::LabReport r;
            r.student = f.student;
            r.group = f.group;
            r.variant = f.variant;
            r.date = f.date;
            r.instructor = f.instructor;
            r.conclusion = f.conclusion;
            const QStringList questions =
                questionsOf(Memo6->toPlainText().split(QLatin1Char('\n')));
            // Questions and answers are paired by position, so the list here must keep the order
            // of the one given to the dialog. value(i) yields an empty answer where the dialog
            // supplied fewer answers than there are questions.
            for (int i = 0; i < questions.size(); ++i)
                r.questions.push_back({questions[i], f.answers.value(i)});
            fillReport(r, f.sections);
            return r;
        },
        this);
    connect(Button8, &QPushButton::clicked, this, &TForm1::Button8Click);
}

void TForm1::Button8Click()
{
    m_report->showDialog();
}

// Fills the title fields from the memos, then appends the sections in a fixed order. A chosen
// section whose results are missing or stale is still added, with notDone saying what to do first,
// so the reader sees the gap. The coil test has to stay first, because the warning text refers to
// it as section 1.
void TForm1::fillReport(report::LabReport &r, const TForm5::Sections &sections) const
{
    r.institution = Memo1->toPlainText().split(QLatin1Char('\n'));
    r.workTitle = Memo2->toPlainText().split(QLatin1Char('\n'));
    r.aims = Memo3->toPlainText().split(QLatin1Char('\n'));
    // Empty lines go first, so that the heading check below looks at the first line with text. A
    // line of spaces is not empty and stays.
    r.aims.removeAll(QString());
    if (!r.aims.isEmpty() && r.aims.first().trimmed() == tr("Мета роботи"))
        r.aims.removeFirst();

    const auto wanted = [&](TForm5::Section s) { return sections[std::size_t(s)]; };
    // The coil values of the coil test's section, when the report shows it:
    // a later section computed for others says so under its title.
    std::optional<CoilValues> coil;
    // Text that cannot be read as a number leaves coil empty, and the report is built all the
    // same, only without comparing coils.
    if (wanted(TForm5::CoilTest) && allFresh(coilResultFields())) {
        try {
            coil = CoilValues{number_text::read(Edit7->text()), number_text::read(Edit8->text()),
                              number_text::read(Edit3->text())};
        } catch (const core::LabError &) {
        }
    }
    // False whenever coil is empty: with no coil test section, or one without fresh results, there
    // is nothing to contradict and no section gets the warning.
    const auto otherCoil = [&](const CoilValues &used) { return coil && used != *coil; };
    const QString otherCoilWarning =
        tr("Увага: ці результати розраховано для інших параметрів котушки, ніж у розділі 1.");

    if (wanted(TForm5::CoilTest)) {
        report::Section s{tr("Випробування котушки"), {}, {}, {}, {}};
        if (!allFresh(coilResultFields())) {
            s.notDone = tr("параметри котушки не обчислено (сторінка «Випробування "
                           "котушки», кнопка OK).");
        } else {
            s.tables.push_back({tr("Показання приладів"),
                                {tr("Дослід"), tr("Uк"), tr("Iк"), QStringLiteral("f")},
                                {{tr("Змінний струм"), reading(Edit1, tr("В")),
                                  reading(Edit2, tr("А")), reading(Edit3, tr("Гц"))},
                                 {tr("Постійний струм"), reading(Edit4, tr("В")),
                                  reading(Edit5, tr("А")), QStringLiteral("—")}}});
            QStringList results;
            for (const controls::ResultField *field : coilResultFields())
                results << field->text();
            s.tables.push_back({tr("Параметри котушки"), {}, byColumns(results, 2)});
        }
        r.sections.push_back(s);
    }
    if (wanted(TForm5::Circuit)) {
        report::Section s{tr("Дослідження електричного кола"), {}, {}, {}, {}};
        if (!allFresh(circuitResultFields())) {
            s.notDone = tr("параметри кола не обчислено (сторінка «Дослідження "
                           "резонансу напруг», кнопка OK).");
        } else {
            s.paragraphs << tr("Вхідні параметри: Uвх = %1 В, C = %2 мкФ.")
                                .arg(SpinEdit1->text().trimmed(), SpinEdit2->text().trimmed());
            QStringList results;
            for (const controls::ResultField *field : circuitResultFields())
                results << field->text();
            QString caption = tr("Параметри електричного кола");
            // Without remembered inputs the table keeps its plain caption, and the coil cannot be
            // compared.
            if (m_circuitInputs) {
                caption = withInputs(caption, report::stateLabel(*m_circuitInputs));
                if (otherCoil(coilOf(*m_circuitInputs)))
                    s.warning = otherCoilWarning;
            }
            s.tables.push_back({caption, {}, byColumns(results, 4)});
        }
        r.sections.push_back(s);
    }
    // Charts and points share one section, so choosing either creates it; each graph then adds a
    // figure, a table or both.
    const bool charts = wanted(TForm5::Charts);
    const bool points = wanted(TForm5::Points);
    if (charts || points) {
        report::Section s{tr("Резонансні криві"), {}, {}, {}, {}};
        for (int g = 0; g < 4; ++g) {
            const Graph &graph = m_graphs[std::size_t(g)];
            const chart::Chart &c = *graph.chart;
            // A graph with only kept curves passes: it can give a figure and the lines naming
            // those curves, but no inputs line and no table of points, as both describe the live
            // curves.
            if (!c.hasPoints() && c.keptCount() == 0)
                continue;
            QString caption = c.title();
            if (graph.inputs && c.hasPoints()) {
                // The four texts go into one arg() call, which replaces all the places in a single
                // pass, so a percent sign in a tab's title cannot be taken for a place marker.
                s.paragraphs << tr("%1: %2, С від %3 до %4 мкФ.")
                                    .arg(PageControl1->tabText(
                                             PageControl1->indexOf(graph.chartPage)),
                                         report::legendLabel(*graph.inputs),
                                         report::inputTexts(*graph.inputs).value(4),
                                         report::inputTexts(*graph.inputs).value(5));
                caption = withInputs(caption, report::sweepLabel(*graph.inputs));
                // Kept curves are there to compare with: only the live
                // curves belong to the coil of the coil test's section.
                if (otherCoil(coilOf(*graph.inputs)))
                    s.warning = otherCoilWarning;
            }
            // The label is put in last, so that a "%1" inside it is not replaced by a later arg().
            for (int k = 0; k < c.keptCount(); ++k)
                s.paragraphs
                    << tr("Залишені для порівняння криві %1: %2.").arg(k + 1).arg(c.kept(k).label);
            if (charts)
                s.figures.push_back(report::chartFigure(c, caption));
            if (points && c.hasPoints()) {
                // Called only when the chart has points, since pointsTable reads the first series.
                // Its caption names the graph; the sweep's inputs are added to it here.
                s.tables.push_back(pointsTable(g));
                if (graph.inputs)
                    s.tables.back().caption =
                        withInputs(s.tables.back().caption, report::sweepLabel(*graph.inputs));
            }
        }
        if (s.figures.empty() && s.tables.empty())
            s.notDone = tr("жодного графіка не побудовано (сторінка «Настройка»).");
        r.sections.push_back(s);
    }
    if (wanted(TForm5::Phasor)) {
        report::Section s{tr("Векторна діаграма"), {}, {}, {}, {}};
        if (const auto &diagram = m_phasor->diagram()) {
            // A copy, which the painting function below captures by value: the figure may be
            // painted after this method has returned, and must not depend on what the phasor
            // window holds by then.
            const core::PhasorDiagram d = *diagram;
            QString caption = tr("Векторна діаграма кола");
            if (const auto &state = m_phasor->state()) {
                caption = withInputs(caption, report::stateLabel(*state));
                if (otherCoil(coilOf(*state)))
                    s.warning = otherCoilWarning;
            }
            s.figures.push_back(
                {caption, QSizeF(560, 420), [d](QPainter &painter, const QRectF &rect) {
                     painter.fillRect(rect, Qt::white);
                     phasor::render(painter, rect, &d);
                 }});
        } else {
            s.notDone = phasor::notice();
        }
        r.sections.push_back(s);
    }
    // The instantaneous values go with the phasor diagram they turn with,
    // once the student has opened their window and it has curves.
    if (wanted(TForm5::Phasor) && m_timeDomain->opened() && m_timeDomain->waves()) {
        // The coil check below dereferences state() directly, counting on a state being there
        // whenever waves() has a value.
        report::Section s = timeDomainSection();
        if (otherCoil(coilOf(*m_timeDomain->state())))
            s.warning = otherCoilWarning;
        r.sections.push_back(s);
    }
    if (wanted(TForm5::Frequency)) {
        report::Section s{tr("Частотні характеристики"), {}, {}, {}, {}};
        if (const auto &state = m_frequency->state()) {
            if (otherCoil(coilOf(*state)))
                s.warning = otherCoilWarning;
            const QString inputs = report::stateLabel(*state);
            s.paragraphs = m_frequency->summaryText().split(QLatin1Char('\n'), Qt::SkipEmptyParts);
            // The charts of the sets not shown yet take the shown one's size.
            QSize size = m_frequency->chart(m_frequency->currentSet())->size();
            // A width of 199 takes the size of the main window's Chart1, while 200 is kept. One
            // size serves all the sets, so their figures come out alike.
            if (size.width() < 200)
                size = Chart1->size();
            for (int set = 0; set < frequency::chartSetCount; ++set) {
                const chart::Chart &c = *m_frequency->chart(frequency::ChartSet(set));
                s.figures.push_back(report::chartFigure(c, withInputs(c.title(), inputs), size));
            }
        } else {
            s.notDone = tr("частотні характеристики не побудовано (сторінка "
                           "«Дослідження резонансу напруг», кнопки OK і «Частотні "
                           "характеристики»).");
        }
        r.sections.push_back(s);
    }
    // Not tied to a choice in sections at this point; the call stands here so that whatever it
    // appends comes before the formulas.
    appendBenchSection(r);
    if (wanted(TForm5::Formulas)) {
        report::Section s{tr("Розрахункові формули"), {}, {}, {}, {}};
        for (const char *formula : formulas)
            s.paragraphs << QCoreApplication::translate("lab_report", formula);
        r.sections.push_back(s);
    }
}

// The points of a graph's live curves, thinned, the resonance kept: where
// the current, the coil voltage or the power factor peaks, or the angle is
// nearest to 0.
report::Table TForm1::pointsTable(int graph) const
{
    const Graph &g = m_graphs[std::size_t(graph)];
    const chart::Chart &c = *g.chart;
    const chart::PointStore &first = c.series(0)->points();
    const int count = int(first.size());
    // Row 0 is the first candidate, and the comparison is strict, so of equal values the earliest
    // wins. Currents 1, 4, 4, 2 give row 1; for graph 3, angles −20, −3, 5 also give row 1, as 3
    // is the smallest absolute value.
    int resonance = 0;
    for (int i = 1; i < count; ++i) {
        const double y = first.at(std::size_t(i)).y;
        const double best = first.at(std::size_t(resonance)).y;
        if (graph == 3 ? std::abs(y) < std::abs(best) : y > best)
            resonance = i;
    }
    report::Table t{tr("Точки графіка «%1»").arg(c.title()),
                    QStringList{report::capacitanceHeader()} + quantityHeaders(graph),
                    {}};
    // The indices come from the first series but are used for all of them: row i takes its
    // capacitance from the first series and one value from each series.
    for (int i : report::thinnedRows(count, 60, resonance)) {
        QStringList row{number_text::format(first.at(std::size_t(i)).x, 6)};
        for (int s = 0; s < c.seriesCount(); ++s) {
            const chart::PointStore &points = c.series(s)->points();
            // A series with fewer points gets an empty cell rather than none, which keeps the
            // later series under their own headers.
            row << (std::size_t(i) < points.size()
                        ? number_text::format(points.at(std::size_t(i)).y, 6)
                        : QString());
        }
        t.rows.push_back(row);
    }
    return t;
}
