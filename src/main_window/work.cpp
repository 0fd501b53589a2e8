// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The work file as the window meets it: gathering what every control shows
// into a work::Work, putting a checked one back, the commands that save and
// open it (Button9, Button10, Ctrl+S and Ctrl+O on every page), and the
// automatic copy with its offer to restore a session that did not end. The
// file's form and its checks are src/work's; the writing is src/report's.
//
// A running session marks itself in the copies' folder with "<name>.open"
// and holds "<name>.lock"; a normal end removes both. A marker whose lock
// can be taken belongs to a session that ended without closing its window.

#include "main_window/tform1.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "controls/number_text.h"
#include "core/lab_error.h"
#include "frequency/tform4.h"
#include "lab_report/tform5.h"
#include "language/language.h"
#include "phasor/tform3.h"
#include "report/report_dialogs.h"
#include "report/save_file.h"
#include "report/sweep_inputs.h"
#include "time_domain/tform6.h"
#include "work/work_file.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <memory>

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

std::string s(const QString &text)
{
    return text.toStdString();
}

work::Points pointsOf(const chart::PointStore &store)
{
    work::Points points;
    points.reserve(store.size());
    for (std::size_t i = 0; i < store.size(); ++i) {
        const chart::Point p = store.at(i);
        points.push_back({p.x, p.y, p.rgb});
    }
    return points;
}

chart::PointStore storeOf(const work::Points &points)
{
    chart::PointStore store;
    for (const work::Point &p : points)
        store.insert({p.x, p.y, p.argb});
    return store;
}

work::KeptSet keptSetOf(const chart::KeptCurves &kept)
{
    work::KeptSet set{s(kept.label), {}, {}};
    for (const QString &detail : kept.details)
        set.details.push_back(s(detail));
    for (const chart::KeptCurve &curve : kept.curves)
        set.curves.push_back({pointsOf(curve.points), curve.seriesColor});
    return set;
}

work::AxisEnds axisOf(const chart::AxisEnds &a)
{
    return {a.minimum, a.maximum, a.automaticMinimum, a.automaticMaximum};
}

chart::AxisEnds axisOf(const work::AxisEnds &a)
{
    return {a.minimum, a.maximum, a.automaticMinimum, a.automaticMaximum};
}

work::View viewOf(const chart::Chart::ZoomState &zoom)
{
    work::View view{axisOf(zoom.x), axisOf(zoom.y), std::nullopt};
    if (zoom.undo) {
        const auto &[x, y] = *zoom.undo;
        view.undo = std::array{x.min, x.max, y.min, y.max};
    }
    return view;
}

chart::Chart::ZoomState zoomOf(const work::View &view)
{
    chart::Chart::ZoomState zoom{axisOf(view.x), axisOf(view.y), std::nullopt};
    if (view.undo) {
        const auto &u = *view.undo;
        zoom.undo = std::pair{chart::Range{u[0], u[1]}, chart::Range{u[2], u[3]}};
    }
    return zoom;
}

static_assert(work::frequencyChartCount == frequency::chartSetCount,
              "the work file holds each chart of the frequency window");
static_assert(work::timeDomainChartCount == time_domain::chartSetCount,
              "the work file holds each chart of the instantaneous values window");

work::CircuitState stateOf(const core::CircuitInputs &in)
{
    return {in.voltage, in.capacitance, in.frequency, in.coilZ, in.coilR, in.coilX};
}

core::CircuitInputs inputsOf(const work::CircuitState &st)
{
    return {st[0], st[1], st[2], st[3], st[4], st[5]};
}

// A whole number beyond a spin edit's range stands in it only while it is
// being typed (also while another window has the focus); it is saved as
// leaving the field will show it, so that every saved file opens again.
QString spinText(const controls::SpinEdit &spin)
{
    bool whole = false;
    const long long typed = spin.text().toLongLong(&whole);
    if (!whole || (typed >= spin.minimum() && typed <= spin.maximum()))
        return spin.text();
    return QString::number(std::clamp<long long>(typed, spin.minimum(), spin.maximum()));
}

QString workFilter()
{
    return QCoreApplication::translate("work", "Робота Tolvik (*.%1)")
        .arg(QLatin1String(work::fileSuffix.data()));
}

TForm1::RestoreQuestion &restoreQuestion()
{
    static TForm1::RestoreQuestion question;
    return question;
}

bool askRestore(const QString &copy, QWidget *parent)
{
    if (restoreQuestion())
        return restoreQuestion()(copy, parent);
    QMessageBox box(QMessageBox::Question, QCoreApplication::translate("work", "Відновити роботу"),
                    QCoreApplication::translate(
                        "work", "Попередній сеанс роботи з програмою завершився, не закривши "
                                "вікна (збій, вимкнення живлення).\nВідновити роботу з "
                                "автоматичної копії «%1»?")
                        .arg(QDir::toNativeSeparators(copy)),
                    QMessageBox::Yes | QMessageBox::No, parent);
    box.setObjectName(QStringLiteral("RestoreBox"));
    box.button(QMessageBox::Yes)->setText(QCoreApplication::translate("work", "Відновити"));
    box.button(QMessageBox::No)->setText(QCoreApplication::translate("work", "Ні"));
    box.setDefaultButton(QMessageBox::Yes);
    return box.exec() == QMessageBox::Yes;
}

// A language a work may have been written in: Ukrainian, the language the
// program's texts are written in, or one of its built-in translations.
class Language
{
  public:
    explicit Language(std::unique_ptr<QTranslator> translation = nullptr)
        : m_translation(std::move(translation))
    {
    }
    // How the language writes a text of the program.
    QString say(const char *context, const char *source) const
    {
        const QString said = m_translation ? m_translation->translate(context, source) : QString();
        return said.isEmpty() ? QString::fromUtf8(source) : said;
    }
    // Whether the language writes the program's text `source` as `text`.
    bool writes(const char *context, const QString &source, const QString &text) const
    {
        return m_translation && m_translation->translate(context, source.toUtf8()) == text;
    }

  private:
    std::unique_ptr<QTranslator> m_translation;
};

std::vector<Language> programLanguages()
{
    std::vector<Language> languages;
    for (const QString &code : language::available()) {
        auto translation = std::make_unique<QTranslator>();
        languages.emplace_back(
            language::loadTranslation(*translation, code) ? std::move(translation) : nullptr);
    }
    return languages;
}

// A sentence "label number unit" whose number is one, as the window reads it.
std::optional<QString> numberBetween(const QString &text, const QString &label, const QString &unit)
{
    if (text.size() <= label.size() + unit.size() || !text.startsWith(label) ||
        !text.endsWith(unit))
        return std::nullopt;
    const QString number = text.mid(label.size(), text.size() - label.size() - unit.size());
    try {
        number_text::read(number);
    } catch (const core::LabError &) {
        return std::nullopt;
    }
    return number;
}

// A result field shows the calculation's sentence, label, number and unit
// (calc.cpp's words), or one of the form's own texts: the one it shows at
// the start and its placeholder after a reset. Whichever language wrote
// the text, it is written again in the language spoken now, the number
// kept digit for digit; a text of the language spoken now stays as it is,
// and so does a text the field never shows. The form's texts are known in
// the language spoken; in Ukrainian they are the sources of the
// translations, and a Ukrainian text is known by what it translates to.
QString spokenResult(const QString &text, const std::optional<TForm1::ResultWords> &words,
                     const QStringList &formTexts, const std::vector<Language> &languages)
{
    if (words) {
        const QString label = QCoreApplication::translate("calc", words->label);
        const QString unit = QCoreApplication::translate("calc", words->unit);
        if (numberBetween(text, label, unit))
            return text;
        for (const Language &language : languages) {
            if (const auto number = numberBetween(text, language.say("calc", words->label),
                                                  language.say("calc", words->unit)))
                return label + *number + unit;
        }
    }
    for (const QString &form : formTexts) {
        if (text == form || QCoreApplication::translate("Form1", text.toUtf8()) == form)
            return form;
        for (const Language &language : languages) {
            if (language.writes("Form1", form, text))
                return form;
        }
    }
    return text;
}

// A kept set's legend names its inputs in the words of the language that
// kept it, with the decimal sign of the machine that saved it. It is read
// back by the legend's form in any language and written again in the
// language spoken now, with the current decimal sign; a legend of no known
// form stays as it is.
QString spokenLegend(const QString &text, const std::vector<Language> &languages)
{
    const QString sign = controls::LocaleFormats::decimalSeparator();
    const QString otherSign =
        sign == QLatin1String(",") ? QStringLiteral(".") : QStringLiteral(",");
    for (const char *source : report::keptLegends) {
        std::vector<QString> forms{QCoreApplication::translate("report", source)};
        for (const Language &language : languages)
            forms.push_back(language.say("report", source));
        for (const QString &form : forms) {
            // Each %n of the form stands for one number.
            static const QRegularExpression place(QStringLiteral("%\\d"));
            QStringList parts = form.split(place);
            for (QString &part : parts)
                part = QRegularExpression::escape(part);
            const QString pattern = parts.join(QStringLiteral("(.+?)"));
            const QRegularExpressionMatch match =
                QRegularExpression(QRegularExpression::anchoredPattern(pattern)).match(text);
            if (!match.hasMatch())
                continue;
            // A translation may name the numbers in another order.
            std::map<int, QString> numbers;
            int group = 0;
            for (const QRegularExpressionMatch &at : place.globalMatch(form)) {
                QString number = match.captured(++group);
                number.replace(otherSign, sign);
                try {
                    number_text::read(number);
                } catch (const core::LabError &) {
                    return text;
                }
                numbers[at.captured().mid(1).toInt()] = number;
            }
            QString spoken = QCoreApplication::translate("report", source);
            for (const auto &entry : numbers)
                spoken = spoken.arg(entry.second);
            return spoken;
        }
    }
    return text;
}

chart::KeptCurves keptCurvesOf(const work::KeptSet &set, const std::vector<Language> &languages)
{
    chart::KeptCurves curves{spokenLegend(q(set.label), languages), {}, {}};
    for (const std::string &detail : set.details)
        curves.details << q(detail);
    for (const work::KeptCurve &curve : set.curves)
        curves.curves.push_back({storeOf(curve.points), curve.seriesColor});
    return curves;
}

QString withSuffix(const QString &base, const char *suffix)
{
    return base + QLatin1Char('.') + QLatin1String(suffix);
}

} // namespace

void TForm1::setRestoreQuestion(RestoreQuestion question)
{
    restoreQuestion() = std::move(question);
}

void TForm1::setUpWork()
{
    for (const std::string &name : work::resultControls())
        m_resultsAtStart[name] = PageControl1->findChild<controls::ResultField *>(q(name))->text();
    connect(Button9, &QPushButton::clicked, this,
            [this] { controls::runHandler([this] { Button9Click(); }); });
    connect(Button10, &QPushButton::clicked, this,
            [this] { controls::runHandler([this] { Button10Click(); }); });
    // On every page, wherever the focus is in the window.
    new QShortcut(
        QKeySequence::Save, this, this,
        [this] { controls::runHandler([this] { Button9Click(); }); }, Qt::WindowShortcut);
    new QShortcut(
        QKeySequence::Open, this, this,
        [this] { controls::runHandler([this] { Button10Click(); }); }, Qt::WindowShortcut);

    // The completed actions after which the copy is written: connected after
    // the handlers, so they run when the action is done.
    for (QPushButton *calculation : std::initializer_list<QPushButton *>{BitBtn3, BitBtn4, Button5})
        connect(calculation, &QPushButton::clicked, this, &TForm1::autosave);
    for (Graph &g : m_graphs) {
        connect(g.timer, &QTimer::timeout, this, [this, timer = g.timer] {
            if (!timer->isActive())
                autosave(); // the tick that ended the sweep
        });
    }
    for (const char *item : {"MenuItem5", "MenuItem6"}) {
        if (QAction *action = PopupMenu1->findChild<QAction *>(QLatin1String(item)))
            connect(action, &QAction::triggered, this, &TForm1::autosave);
    }
    m_typingPause = new QTimer(this);
    m_typingPause->setSingleShot(true);
    m_typingPause->setInterval(typingPause);
    connect(m_typingPause, &QTimer::timeout, this, &TForm1::autosave);
    connect(m_report, &TForm5::edited, m_typingPause, qOverload<>(&QTimer::start));
}

void TForm1::startAutosave(const QString &folder)
{
    QDir().mkpath(folder);
    const bool restored = offerRestore(folder);
    const QString stem = QDir(folder).filePath(
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm-ss")));
    QString base = stem;
    for (int n = 2; QFileInfo::exists(withSuffix(base, "tolvik")) ||
                    QFileInfo::exists(withSuffix(base, "open"));
         ++n)
        base = stem + QStringLiteral(" (%1)").arg(n);
    m_sessionLock = new QLockFile(withSuffix(base, "lock"));
    m_sessionLock->setStaleLockTime(0); // stale only when its program is gone
    m_sessionLock->tryLock(0);
    QFile marker(withSuffix(base, "open"));
    if (marker.open(QIODevice::WriteOnly))
        marker.close();
    m_autosavePath = withSuffix(base, "tolvik");
    // A restored work is this session's work from now on; it is no file of
    // the student's to save over.
    if (restored) {
        m_workPath.clear();
        autosave();
    }
}

bool TForm1::offerRestore(const QString &folder)
{
    const QDir dir(folder);
    QStringList unended;
    for (const QString &name : dir.entryList({QStringLiteral("*.open")}, QDir::Files, QDir::Name)) {
        const QString base = dir.filePath(QFileInfo(name).completeBaseName());
        QLockFile lock(withSuffix(base, "lock"));
        lock.setStaleLockTime(0);
        if (!lock.tryLock(0))
            continue; // a session running now
        lock.unlock();
        QFile::remove(withSuffix(base, "open")); // asked about once
        if (QFileInfo::exists(withSuffix(base, "tolvik")))
            unended << withSuffix(base, "tolvik");
    }
    // The latest; the others stay in the folder, which the open dialog reaches.
    return !unended.isEmpty() && askRestore(unended.last(), this) && openWork(unended.last());
}

void TForm1::finishAutosave()
{
    if (m_autosavePath.isEmpty())
        return;
    QFile::remove(m_autosavePath.chopped(int(work::fileSuffix.size())) + QStringLiteral("open"));
    delete m_sessionLock; // unlocks and removes the lock
    m_sessionLock = nullptr;
    m_autosavePath.clear();
}

void TForm1::autosave()
{
    if (m_autosavePath.isEmpty())
        return;
    m_typingPause->stop();
    QString reason;
    const QByteArray bytes = QByteArray::fromStdString(work::write(workState()));
    if (!report::writeFile(m_autosavePath, bytes, &reason)) {
        // Said once, not after every action while the disk stays full.
        if (!m_autosaveFailed)
            controls::reportError(report::writeFailure(m_autosavePath, reason));
        m_autosaveFailed = true;
        return;
    }
    m_autosaveFailed = false;
    // The last copies stay; older ones of sessions that are over go.
    const QDir dir = QFileInfo(m_autosavePath).dir();
    const QStringList copies =
        dir.entryList({QStringLiteral("*.tolvik")}, QDir::Files, QDir::Name | QDir::Reversed);
    for (qsizetype i = autosaveKept; i < copies.size(); ++i) {
        const QString base = dir.filePath(QFileInfo(copies[i]).completeBaseName());
        if (!QFileInfo::exists(withSuffix(base, "open")))
            QFile::remove(withSuffix(base, "tolvik"));
    }
}

// The controls are looked up on the pages: the windows the main window
// owns have controls of the same names.
work::Work TForm1::workState() const
{
    work::Work w;
    w.decimalSeparator = s(controls::LocaleFormats::decimalSeparator());
    w.page = s(PageControl1->currentWidget()->objectName());
    const QWidget *revealable[] = {TabSheet5, TabSheet6, TabSheet7, TabSheet8, TabSheet9};
    for (std::size_t i = 0; i < 5; ++i)
        w.tabsShown[i] = PageControl1->isTabShown(const_cast<QWidget *>(revealable[i]));

    for (const std::string &name : work::textControls()) {
        const QObject *control = PageControl1->findChild<QObject *>(q(name));
        QString text;
        if (const auto *edit = qobject_cast<const QLineEdit *>(control))
            text = edit->text();
        else if (const auto *spin = qobject_cast<const controls::SpinEdit *>(control))
            text = spinText(*spin);
        else if (const auto *combo = qobject_cast<const QComboBox *>(control))
            text = combo->currentText();
        else if (const auto *label = qobject_cast<const QLabel *>(control))
            text = label->text();
        w.texts[name] = s(text);
    }
    for (const std::string &name : work::resultControls()) {
        const auto *field = PageControl1->findChild<controls::ResultField *>(q(name));
        work::Result r{s(field->text()), work::Shade::Face};
        if (field->autoFillBackground() && field->colour() == controls::ResultField::freshColour)
            r.shade = work::Shade::Fresh;
        else if (field->autoFillBackground() &&
                 field->colour() == controls::ResultField::staleColour)
            r.shade = work::Shade::Stale;
        w.results[name] = r;
    }
    for (const std::string &name : work::checkedControls())
        w.checked[name] = PageControl1->findChild<QAbstractButton *>(q(name))->isChecked();
    bool sweeping = false;
    for (const Graph &g : m_graphs)
        sweeping = sweeping || g.timer->isActive();
    for (const std::string &name : work::enabledControls())
        w.enabled[name] =
            !PageControl1->findChild<QWidget *>(q(name))->testAttribute(Qt::WA_ForceDisabled);
    // A sweep under way is saved as if it had stopped where it was.
    if (sweeping) {
        for (std::size_t g = 0; g < 4; ++g)
            w.enabled["Button" + std::to_string(g + 1)] = m_graphs[g].checkBox->isChecked();
    }
    w.coil = {CoilZ, CoilR, CoilX, Frequency};

    for (std::size_t g = 0; g < 4; ++g) {
        const Graph &graph = m_graphs[g];
        work::Chart &c = w.charts[g];
        for (const auto &[series, colour] : graph.series)
            c.series.push_back(pointsOf(series->points()));
        for (int k = 0; k < graph.chart->keptCount(); ++k)
            c.kept.push_back(keptSetOf(graph.chart->kept(k)));
        if (graph.inputs) {
            const report::SweepInputs &in = *graph.inputs;
            c.sweep = work::SweepInputs{in.voltage, in.frequency, in.coilR, in.coilX,
                                        in.initial, in.final,     in.step};
        }
        c.view3D = graph.chart->view3D();
        c.gradient = graph.chart->gradientVisible();
        c.colour = graph.chart->chartColor().rgba();
        c.view = viewOf(graph.chart->zoomState());
    }

    if (m_phasor->state())
        w.phasor = stateOf(*m_phasor->state());
    const TForm4::Saved f = m_frequency->saved();
    if (f.state)
        w.frequency.state = stateOf(*f.state);
    for (std::size_t i = 0; i < 3; ++i)
        w.frequency.texts[i] = s(f.texts[i]);
    w.frequency.checked = f.checked;
    w.frequency.rangeEdited = f.rangeEdited;
    w.frequency.page = f.set;
    w.frequency.cursor = f.cursor;
    w.frequency.opened = m_frequencyOpened;
    for (std::size_t c = 0; c < f.charts.size(); ++c) {
        for (const chart::KeptCurves &kept : f.charts[c].kept)
            w.frequency.charts[c].kept.push_back(keptSetOf(kept));
        if (f.charts[c].zoom)
            w.frequency.charts[c].view = viewOf(*f.charts[c].zoom);
    }

    // The instantaneous values window: its chart, cursor, slow motion and charts.
    const TForm6::Saved t = m_timeDomain->saved();
    work::TimeDomain &td = w.timeDomain.emplace();
    td.page = t.set;
    td.cursor = t.cursor;
    td.slowdown = t.slowdown;
    for (std::size_t c = 0; c < t.charts.size(); ++c) {
        for (const chart::KeptCurves &kept : t.charts[c].kept)
            td.charts[c].kept.push_back(keptSetOf(kept));
        if (t.charts[c].zoom)
            td.charts[c].view = viewOf(*t.charts[c].zoom);
    }

    const TForm5::Fields r = m_report->typed();
    w.report = {s(r.student), s(r.group), s(r.date), s(r.instructor), {}, s(r.conclusion), {}, {}};
    for (const QString &answer : r.answers)
        w.report.answers.push_back(s(answer));
    w.report.sections.assign(r.sections.begin(), r.sections.end());
    w.report.variant = s(r.variant);
    w.measured = measuredState();
    return w;
}

// Puts a checked work back. The controls are written with their signals
// held, so that no handler resets what is being restored; what the handlers
// would have derived (tabs, chart looks, enabled options) is restored from
// the file as it was.
void TForm1::applyWork(const work::Work &w)
{
    for (Graph &g : m_graphs) {
        g.timer->stop();
        g.timer->Tag = 0;
        g.failure.clear();
    }

    for (const auto &[name, text] : w.texts) {
        QObject *control = PageControl1->findChild<QObject *>(q(name));
        const QSignalBlocker quiet(control);
        if (auto *edit = qobject_cast<QLineEdit *>(control)) {
            edit->setText(q(text));
        } else if (auto *spin = qobject_cast<controls::SpinEdit *>(control)) {
            const QSignalBlocker quietEdit(spin->lineEdit());
            spin->setText(q(text));
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const int index = combo->findText(q(text));
            if (index >= 0)
                combo->setCurrentIndex(index);
            combo->setEditText(q(text));
        } else if (auto *label = qobject_cast<QLabel *>(control)) {
            label->setText(q(text));
        }
    }
    const std::vector<Language> languages = programLanguages();
    for (const auto &[name, result] : w.results) {
        auto *field = PageControl1->findChild<controls::ResultField *>(q(name));
        field->setText(spokenResult(q(result.text), resultWords(field),
                                    {m_resultsAtStart.at(name), field->resetPlaceholder()},
                                    languages));
        switch (result.shade) {
        case work::Shade::Fresh:
            field->setColour(controls::ResultField::freshColour);
            break;
        case work::Shade::Stale:
            field->setColour(controls::ResultField::staleColour);
            break;
        case work::Shade::Face:
            field->setColour(palette().color(QPalette::Window));
            field->setAutoFillBackground(false);
            break;
        }
    }
    for (const auto &[name, on] : w.checked) {
        auto *button = PageControl1->findChild<QAbstractButton *>(q(name));
        const QSignalBlocker quiet(button);
        button->setChecked(on);
    }
    for (const auto &[name, on] : w.enabled)
        PageControl1->findChild<QWidget *>(q(name))->setEnabled(on);

    QWidget *revealable[] = {TabSheet5, TabSheet6, TabSheet7, TabSheet8, TabSheet9};
    for (std::size_t i = 0; i < 5; ++i) {
        if (w.tabsShown[i])
            PageControl1->revealTab(revealable[i]);
        else
            PageControl1->hideTab(revealable[i]);
    }
    PageControl1->showPage(PageControl1->findChild<QWidget *>(q(w.page)));

    CoilZ = w.coil[0];
    CoilR = w.coil[1];
    CoilX = w.coil[2];
    Frequency = w.coil[3];

    // The circuit's results on screen were computed with these inputs: the
    // report names them and compares their coil with the coil test's.
    m_circuitInputs.reset();
    if (circuitResultFields()[0]->colour() == controls::ResultField::freshColour) {
        try {
            m_circuitInputs = core::CircuitInputs{number_text::read(StaticText25->text()),
                                                  number_text::read(SpinEdit2->text()),
                                                  Frequency,
                                                  CoilZ,
                                                  CoilR,
                                                  CoilX};
        } catch (const core::LabError &) {
            // A field that does not read as a number names no inputs.
        }
    }

    for (std::size_t g = 0; g < 4; ++g) {
        Graph &graph = m_graphs[g];
        const work::Chart &c = w.charts[g];
        for (std::size_t i = 0; i < graph.series.size(); ++i) {
            chart::LineSeries *series = graph.series[i].first;
            series->clear();
            for (const work::Point &p : c.series[i])
                series->addXY(p.x, p.y, QString(),
                              qAlpha(p.argb) ? QColor::fromRgba(p.argb) : QColor());
        }
        std::vector<chart::KeptCurves> kept;
        for (const work::KeptSet &set : c.kept)
            kept.push_back(keptCurvesOf(set, languages));
        graph.chart->setKept(std::move(kept));
        graph.inputs.reset();
        if (c.sweep) {
            const work::SweepInputs &in = *c.sweep;
            graph.inputs = report::SweepInputs{in[0], in[1], in[2], in[3], in[4], in[5], in[6]};
        }
        graph.chart->setView3D(c.view3D);
        graph.chart->setGradientVisible(c.gradient);
        graph.chart->setChartColor(QColor::fromRgba(c.colour));
        if (c.view) {
            graph.chart->setZoomState(zoomOf(*c.view));
        } else {
            // A file that has no views: the capacitance axis ends where
            // C final puts it, as its handler does.
            graph.chart->bottomAxis()->setMaximum(SpinEdit4->value());
        }
    }

    if (w.phasor)
        m_phasor->showState(inputsOf(*w.phasor));
    else
        m_phasor->clearState();
    TForm4::Saved f;
    if (w.frequency.state)
        f.state = inputsOf(*w.frequency.state);
    for (std::size_t i = 0; i < 3; ++i)
        f.texts[i] = q(w.frequency.texts[i]);
    f.checked = w.frequency.checked;
    f.rangeEdited = w.frequency.rangeEdited;
    f.set = w.frequency.page;
    f.cursor = w.frequency.cursor;
    for (std::size_t c = 0; c < f.charts.size(); ++c) {
        for (const work::KeptSet &set : w.frequency.charts[c].kept)
            f.charts[c].kept.push_back(keptCurvesOf(set, languages));
        if (w.frequency.charts[c].view)
            f.charts[c].zoom = zoomOf(*w.frequency.charts[c].view);
    }
    m_frequency->restore(f);
    m_frequencyOpened = w.frequency.opened;

    // The instantaneous values window shows the state the phasor diagram
    // shows: both follow the same calculations and sweep points. A file
    // written before the window leaves its charts as they are.
    if (w.phasor)
        m_timeDomain->showState(inputsOf(*w.phasor));
    else
        m_timeDomain->clearState();
    if (w.timeDomain) {
        TForm6::Saved t;
        t.set = w.timeDomain->page;
        t.cursor = w.timeDomain->cursor;
        t.slowdown = w.timeDomain->slowdown;
        for (std::size_t c = 0; c < t.charts.size(); ++c) {
            for (const work::KeptSet &set : w.timeDomain->charts[c].kept)
                t.charts[c].kept.push_back(keptCurvesOf(set, languages));
            if (w.timeDomain->charts[c].view)
                t.charts[c].zoom = zoomOf(*w.timeDomain->charts[c].view);
        }
        m_timeDomain->restore(t);
    }

    TForm5::Fields r;
    r.student = q(w.report.student);
    r.group = q(w.report.group);
    r.date = q(w.report.date);
    r.instructor = q(w.report.instructor);
    r.variant = q(w.report.variant);
    for (const std::string &answer : w.report.answers)
        r.answers << q(answer);
    r.conclusion = q(w.report.conclusion);
    for (std::size_t i = 0; i < r.sections.size() && i < w.report.sections.size(); ++i)
        r.sections[i] = w.report.sections[i];
    m_report->setTyped(r);
    applyMeasured(w.measured);
}

bool TForm1::openWork(const QString &path)
{
    const auto refuse = [&path](const QString &reason) {
        controls::reportError(
            tr("Не вдалося відкрити роботу «%1»: %2").arg(QDir::toNativeSeparators(path), reason));
        return false;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    if (quint64(file.size()) > work::maxFileBytes)
        return refuse(QCoreApplication::translate("work", "файл більший за %1 МіБ")
                          .arg(work::maxFileBytes >> 20));
    // Read no more than the limit, whatever the size said.
    const QByteArray bytes = file.read(qint64(work::maxFileBytes) + 1);
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    work::ReadResult result =
        work::read(std::string_view(bytes.constData(), std::size_t(bytes.size())));
    if (!result.work)
        return refuse(q(result.error));
    work::relocalise(*result.work, s(controls::LocaleFormats::decimalSeparator()));
    applyWork(*result.work);
    m_workPath = path;
    return true;
}

void TForm1::Button9Click()
{
    const QString suggested =
        m_workPath.isEmpty()
            ? report::suggestedPath(tr("Робота"), QLatin1String(work::fileSuffix.data()))
            : m_workPath;
    report::saveDocument(this, tr("Зберегти роботу"), suggested,
                         {workFilter(), QLatin1String(work::fileSuffix.data())},
                         [this] { return QByteArray::fromStdString(work::write(workState())); });
}

void TForm1::Button10Click()
{
    const QString folder = m_workPath.isEmpty() ? QFileInfo(report::inDocuments(QString())).path()
                                                : QFileInfo(m_workPath).path();
    QStringList places;
    if (!m_autosavePath.isEmpty())
        places << QFileInfo(m_autosavePath).path();
    const QString path =
        report::askOpenPath({this, tr("Відкрити роботу"), folder, {workFilter()}, places});
    if (!path.isEmpty())
        openWork(path);
}
