// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The frequency characteristics window: its place and keys, its inputs and
// their errors, the redraw, the words beside the charts, the cursor and its
// readout, and the charts' context menu. What the charts hold and how they
// are marked is frequency_charts'.

#include "frequency/tform4.h"

#include "chart/chart.h"
#include "controls/error_report.h"
#include "controls/number_text.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "report/chart_menu.h"
#include "report/report_dialogs.h"
#include "report/sweep_inputs.h"
#include "ui_form4.h"

#include <QAccessible>
#include <QColor>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>

#include <algorithm>
#include <cmath>

using frequency::ChartSet;

namespace {

QString notice()
{
    return QCoreApplication::translate(
        "frequency",
        "Частотні характеристики будуть побудовані після розрахунку електричного кола.\n\n"
        "Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на "
        "сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.");
}

// How long typing pauses before the inputs are taken.
constexpr int typingPause = 500; // ms
// The background of a refused field.
constexpr QRgb refusedBase = qRgb(255, 204, 204);

// The window's own error: its message in the interface's language (the
// error box shows it) and the fields at fault, Edit1 to Edit3 as 0 to 2
// (none when the circuit itself cannot be drawn).
class WindowError : public core::LabError
{
  public:
    WindowError(const QString &message, std::vector<int> fields = {})
        : core::LabError(message.toStdString()), fields(std::move(fields))
    {
    }
    std::vector<int> fields;
};

// A refusal of the core (its texts are marked in the context "core") as the
// window's: every message the core's frequency functions raise is their own,
// never the circuit page's English arithmetic ones.
WindowError windowError(const core::LabError &e, const core::FrequencySweep &sweep)
{
    namespace m = core::messages;
    const std::string &key = e.message();
    std::vector<int> fields;
    if (key == m::sweepOrder) {
        fields = {0, 1};
    } else if (key == m::sweepLogFromZero || key == m::sweepTooLow) {
        fields = {0};
    } else if (key == m::sweepTooHigh) {
        fields = {1};
    } else if (key == m::sweepCount) {
        fields = {2};
    } else if (key == m::sweepNotPositive) {
        if (!(sweep.from > 0))
            fields.push_back(0);
        if (!(sweep.to > 0))
            fields.push_back(1);
    }
    return WindowError(QCoreApplication::translate("core", key.c_str()), std::move(fields));
}

// Runs a computation of the core for `sweep`; its refusal becomes the
// window's.
template <typename Compute>
auto fromCore(Compute &&compute, const core::FrequencySweep &sweep = {}) -> decltype(compute())
{
    try {
        return compute();
    } catch (const core::LabError &e) {
        throw windowError(e, sweep);
    }
}

// A number the student typed into field `index`, or the error that names the
// field (a text marked in the context "frequency").
double readField(const QString &text, const char *field, int index)
{
    try {
        return number_text::read(text);
    } catch (const core::LabError &e) {
        const QString name = QCoreApplication::translate("frequency", field);
        // A number beyond the range of a double reads, but cannot be used.
        const QString message =
            e.message() == core::messages::overflow
                ? QCoreApplication::translate("frequency",
                                              "Число «%1» у полі «%2» завелике для розрахунку.")
                : QCoreApplication::translate("frequency",
                                              "Не вдається прочитати число «%1» у полі «%2».");
        throw WindowError(message.arg(text, name), {index});
    }
}

// f0 / 10 to 10 f0, widened to take in the test frequency, to two
// significant digits outwards.
double roundOutwards(double v, bool up)
{
    const double power = std::pow(10.0, std::floor(std::log10(v)) - 1);
    return (up ? std::ceil(v / power) : std::floor(v / power)) * power;
}

} // namespace

TForm4::TForm4(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Form4>())
{
    ui->setupUi(this);
    // A secondary window of the main window, like the phasor diagram.
    setAttribute(Qt::WA_QuitOnClose, false);

    ui->Edit1->setText("5");
    ui->Edit2->setText("500");
    ui->Edit3->setText("1000");
    m_sweep = {5, 500, 1000, true};

    for (int s = 0; s < frequency::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        chart::Chart *c = chartWidget(set);
        frequency::setUpChart(*c, set);
        c->bottomAxis()->setLogarithmic(true);
        c->bottomAxis()->setFixedRange(m_sweep.from, m_sweep.to);
        c->setMouseTracking(true);
        c->installEventFilter(this);
        c->setOverlay([this, c, set](QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                                     const chart::ScaleMap &y) {
            if (!m_resonance) {
                if (m_state) // curves refused: Label8 says why
                    return;
                p.setPen(Qt::darkBlue);
                p.drawText(QRectF(plot).adjusted(20, 20, -20, -20),
                           Qt::AlignCenter | Qt::TextWordWrap, notice());
                return;
            }
            c->setMarkBoxes(frequency::paintMarks(p, plot, x, y, set, marks(), p.device() == c));
        });
        connect(c, &chart::Chart::menuRequested, this,
                [this, set](const QPoint &pos) { popupMenu(set, pos); });
    }

    // Typing waits for a pause; a partly typed number is never drawn.
    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setSingleShot(true);
    Timer1->setInterval(typingPause);
    connect(Timer1, &QTimer::timeout, this, [this] { takeInputs(false); });
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2, ui->Edit3}) {
        connect(edit, &QLineEdit::textChanged, this, [this] {
            if (m_writing)
                return;
            m_reported.clear(); // a new input: its refusal is reported anew
            Timer1->start();
        });
        connect(edit, &QLineEdit::editingFinished, this, [this] { takeInputs(true); });
    }
    for (QLineEdit *edit : {ui->Edit1, ui->Edit2})
        connect(edit, &QLineEdit::textEdited, this, [this] { m_rangeEdited = true; });
    connect(ui->RadioButton2, &QRadioButton::toggled, this, [this] { takeInputs(true); });
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        chart(currentSet());
        setCursor(m_cursor);
    });

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto *copy = new QShortcut(QKeySequence::Copy, ui->PageControl1, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] {
        controls::runHandler([this] { report::copyToClipboard(*chart(currentSet())); });
    });
    setUpMenu();
    updateTexts();
}

TForm4::~TForm4()
{
    controls::disconnectChildren(*this);
}

chart::Chart *TForm4::chartWidget(ChartSet set) const
{
    chart::Chart *const charts[] = {ui->Chart1, ui->Chart2, ui->Chart3, ui->Chart4, ui->Chart5};
    return charts[static_cast<int>(set)];
}

// A chart gets the curves when it is shown or used: a change of the inputs
// refills only the chart in view, which keeps it quick at many points.
chart::Chart *TForm4::chart(ChartSet set) const
{
    chart::Chart *c = chartWidget(set);
    bool &stale = m_stale[static_cast<std::size_t>(set)];
    if (stale) {
        stale = false;
        frequency::fill(*c, set, m_curves, m_sweep);
    }
    return c;
}

ChartSet TForm4::currentSet() const
{
    return static_cast<ChartSet>(std::max(0, ui->PageControl1->currentIndex()));
}

void TForm4::showCharacteristics()
{
    controls::showFittedInFront(this, m_placed);
}

void TForm4::showState(const core::CircuitInputs &state)
{
    controls::runHandler([&] {
        if (!m_rangeEdited)
            setDefaultRange(state);
        Timer1->stop();
        try {
            redraw(state, readSweep());
            showRefusal(std::nullopt);
        } catch (const WindowError &e) {
            if (!e.fields.empty())
                showRefusal(Refusal{QString::fromStdString(e.message()), e.fields});
            throw;
        }
        if (state.voltage == 0)
            throw windowError(core::LabError(core::messages::zeroVoltage), m_sweep);
    });
}

void TForm4::setDefaultRange(const core::CircuitInputs &state)
{
    const core::Resonance r = fromCore([&] { return core::resonance(state); });
    const double low = roundOutwards(std::min(r.f0, state.frequency) / 10, false);
    const double high = roundOutwards(std::max(r.f0, state.frequency) * 10, true);
    m_writing = true;
    ui->Edit1->setText(number_text::stored(low));
    ui->Edit2->setText(number_text::stored(high));
    m_writing = false;
}

TForm4::Saved TForm4::saved() const
{
    Saved saved{m_state,
                {ui->Edit1->text(), ui->Edit2->text(), ui->Edit3->text()},
                {ui->RadioButton1->isChecked(), ui->RadioButton2->isChecked()},
                m_rangeEdited,
                static_cast<int>(currentSet()),
                m_cursor,
                {}};
    for (int s = 0; s < frequency::chartSetCount; ++s) {
        const chart::Chart *c = chartWidget(static_cast<ChartSet>(s));
        Saved::ChartView &view = saved.charts[std::size_t(s)];
        for (int k = 0; k < c->keptCount(); ++k)
            view.kept.push_back(c->kept(k));
        view.zoom = c->zoomState();
        // A chart not filled since the last redraw spans the sweep once it is.
        if (m_stale[std::size_t(s)])
            view.zoom->x = {m_sweep.from, m_sweep.to, false, false};
    }
    return saved;
}

void TForm4::restore(const Saved &in)
{
    m_writing = true;
    {
        const QSignalBlocker quiet(ui->RadioButton2);
        ui->RadioButton1->setChecked(in.checked[0]);
        ui->RadioButton2->setChecked(in.checked[1]);
    }
    ui->Edit1->setText(in.texts[0]);
    ui->Edit2->setText(in.texts[1]);
    ui->Edit3->setText(in.texts[2]);
    m_writing = false;
    m_rangeEdited = in.rangeEdited;
    m_reported.clear();
    Timer1->stop();
    // A state whose curves the fields cannot make is kept without them, as a
    // failed redraw leaves it, and the fields at fault are marked.
    m_state.reset();
    bool drawn = false;
    try {
        const core::FrequencySweep sweep = readSweep();
        if (in.state) {
            redraw(*in.state, sweep);
            drawn = true;
        } else {
            m_sweep = sweep;
        }
        showRefusal(std::nullopt);
    } catch (const WindowError &e) {
        // No curves of another work stay beside this one's inputs.
        m_state = in.state;
        m_resonance.reset();
        m_curves = {};
        m_stale.fill(true);
        m_cursor.reset();
        showRefusal(Refusal{QString::fromStdString(e.message()), e.fields});
    }
    // Each chart filled before its zoom is put back: filling spans its axis
    // over the sweep.
    for (int s = 0; s < frequency::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        const Saved::ChartView &view = in.charts[std::size_t(s)];
        chart::Chart *c = chart(set);
        c->setKept(view.kept);
        if (view.zoom)
            c->setZoomState(*view.zoom);
    }
    ui->PageControl1->setCurrentIndex(std::clamp(in.set, 0, frequency::chartSetCount - 1));
    // The cursor stands only on the curves.
    const bool onCurves =
        drawn && in.cursor && *in.cursor >= m_sweep.from && *in.cursor <= m_sweep.to;
    setCursor(onCurves ? in.cursor : std::nullopt);
}

core::FrequencySweep TForm4::readSweep() const
{
    core::FrequencySweep s;
    s.from = readField(ui->Edit1->text(), QT_TRANSLATE_NOOP("frequency", "f початкова"), 0);
    s.to = readField(ui->Edit2->text(), QT_TRANSLATE_NOOP("frequency", "f кінцева"), 1);
    const double count = readField(ui->Edit3->text(), QT_TRANSLATE_NOOP("frequency", "Точок"), 2);
    if (!(count >= core::minFrequencyPoints && count <= core::maxFrequencyPoints) ||
        count != std::floor(count))
        throw windowError(core::LabError(core::messages::sweepCount), s);
    s.count = static_cast<int>(count);
    s.logarithmic = ui->RadioButton2->isChecked();
    fromCore([&] { core::checkSweep(s); }, s);
    return s;
}

void TForm4::takeInputs(bool committed)
{
    Timer1->stop();
    try {
        const core::FrequencySweep sweep = readSweep();
        if (!m_state)
            m_sweep = sweep;
        else if (sweep != m_sweep || !m_resonance)
            redraw(*m_state, sweep);
        showRefusal(std::nullopt);
    } catch (const WindowError &e) {
        const QString message = QString::fromStdString(e.message());
        showRefusal(Refusal{message, e.fields});
        if (committed && message != m_reported) {
            m_reported = message;
            controls::reportError(message);
        }
    }
}

void TForm4::redraw(const core::CircuitInputs &state, const core::FrequencySweep &sweep)
{
    // Everything computed before anything changes.
    const core::Resonance resonance = fromCore([&] { return core::resonance(state); }, sweep);
    core::FrequencyCurves curves =
        fromCore([&] { return core::frequencyCurves(state, sweep); }, sweep);

    m_state = state;
    m_resonance = resonance;
    m_sweep = sweep;
    m_curves = std::move(curves);
    m_stale.fill(true);
    chart(currentSet());
    if (m_cursor && !(*m_cursor >= sweep.from && *m_cursor <= sweep.to))
        m_cursor.reset();
    updateTexts();
    setCursor(m_cursor);
    emit redrawn();
}

frequency::Marks TForm4::marks() const
{
    frequency::Marks m;
    if (m_resonance)
        m.resonance = *m_resonance;
    if (m_state) {
        m.testFrequency = m_state->frequency;
        m.peakCurrent = m_state->voltage / m_state->coilR;
        m.band = m_state->voltage != 0;
    }
    m.cursor = m_cursor;
    return m;
}

// The words beside the charts, the statement of what they show and the
// charts' descriptions; the title names the state (U, C and the test
// frequency).
void TForm4::updateTexts()
{
    // What the charts show, and the refusal of the fields that do not match
    // them.
    QString shown;
    if (m_state && m_resonance) {
        shown = tr("Побудовано для f від %1 до %2 Гц, точок: %3, вісь %4.")
                    .arg(number_text::stored(m_sweep.from), number_text::stored(m_sweep.to))
                    .arg(m_sweep.count)
                    .arg(m_sweep.logarithmic ? tr("логарифмічна") : tr("лінійна"));
    } else if (m_state) {
        shown = tr("Графіки не побудовано.");
    }
    QString statement = shown.toHtmlEscaped();
    QString description = shown;
    if (m_refusal) {
        const QString refused = tr("Не прийнято: %1").arg(m_refusal->message);
        statement =
            QStringLiteral("<span style=\"color:#b00000\">%1</span>").arg(refused.toHtmlEscaped()) +
            (shown.isEmpty() ? QString() : QStringLiteral("<br>") + statement);
        description = shown.isEmpty() ? refused : refused + '\n' + shown;
    }
    ui->Label8->setText(statement);
    ui->Label8->setAccessibleDescription(description);

    if (!m_state || !m_resonance) {
        setWindowTitle(tr("Частотні характеристики"));
        ui->Label6->setText(m_state ? QString() : notice());
        for (int s = 0; s < frequency::chartSetCount; ++s)
            chartWidget(static_cast<ChartSet>(s))
                ->setAccessibleDescription(m_state ? description : notice());
        return;
    }
    setWindowTitle(
        tr("Частотні характеристики — U=%1 В, C=%2 мкФ, Rк=%3 Ом, Xк=%4 Ом при f=%5 Гц")
            .arg(number_text::stored(m_state->voltage), number_text::stored(m_state->capacitance),
                 number_text::format(m_state->coilR, 5), number_text::format(m_state->coilX, 5),
                 number_text::stored(m_state->frequency)));
    const frequency::Marks m = marks();
    ui->Label6->setText(frequency::summary(m));
    for (int s = 0; s < frequency::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        QString text = frequency::description(set, m, m_sweep);
        if (m_refusal)
            text += '\n' + description;
        chartWidget(set)->setAccessibleDescription(text);
    }
}

QLineEdit *TForm4::field(int index) const
{
    QLineEdit *const fields[] = {ui->Edit1, ui->Edit2, ui->Edit3};
    return fields[index];
}

// A refused field turns the warning colour and says why to a screen reader
// until the inputs are taken again.
void TForm4::showRefusal(const std::optional<Refusal> &refusal)
{
    m_refusal = refusal;
    for (int i = 0; i < 3; ++i) {
        QLineEdit *edit = field(i);
        const bool refused = refusal && std::find(refusal->fields.begin(), refusal->fields.end(),
                                                  i) != refusal->fields.end();
        std::optional<QPalette> &own = m_ownPalettes[std::size_t(i)];
        if (refused && !own) {
            own = edit->palette();
            QPalette palette = *own;
            palette.setColor(QPalette::Base, QColor(refusedBase));
            palette.setColor(QPalette::Text, Qt::black);
            edit->setPalette(palette);
        } else if (!refused && own) {
            edit->setPalette(*own);
            own.reset();
        }
        edit->setAccessibleDescription(refused ? refusal->message : QString());
    }
    updateTexts();
}

// The cursor: a line on the current chart and, below the charts, the
// values of its curves there.
void TForm4::setCursor(std::optional<double> frequency)
{
    m_cursor = frequency;
    QString text;
    if (m_state && m_cursor) {
        try {
            text = frequency::readout(currentSet(), core::frequencyPoint(*m_state, *m_cursor));
        } catch (const core::LabError &) {
            text.clear();
        }
    } else if (m_state) {
        text = tr("Наведіть мишу на графік або виберіть графік і натискайте стрілки ← →.");
    }
    ui->Label7->setText(text);
    QAccessibleEvent changed(ui->Label7, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&changed);
    for (int s = 0; s < frequency::chartSetCount; ++s)
        chartWidget(static_cast<ChartSet>(s))->update();
}

// Left and Right step to the next point of the sweep, Page Up and Page Down
// a tenth of the sweep, Home and End to its ends.
void TForm4::moveCursor(int key)
{
    const std::vector<double> &f = m_curves.frequency;
    if (f.empty())
        return;
    const auto last = static_cast<long>(f.size()) - 1;
    if (!m_cursor) {
        // The first key puts the cursor at resonance.
        const double middle = m_resonance ? m_resonance->f0 : f[f.size() / 2];
        setCursor(f[std::size_t(
            std::min<long>(std::lower_bound(f.begin(), f.end(), middle) - f.begin(), last))]);
        return;
    }
    // The first point at or after the cursor; the mouse may have left it
    // between two points.
    const long next = std::lower_bound(f.begin(), f.end(), *m_cursor) - f.begin();
    const bool onPoint = next <= last && f[std::size_t(next)] == *m_cursor;
    const long page = std::max<long>(1, static_cast<long>(f.size()) / 10);
    long index = next;
    switch (key) {
    case Qt::Key_Left:
        index = next - 1;
        break;
    case Qt::Key_Right:
        index = onPoint ? next + 1 : next;
        break;
    case Qt::Key_PageUp:
        index = next + page;
        break;
    case Qt::Key_PageDown:
        index = next - page;
        break;
    case Qt::Key_Home:
        index = 0;
        break;
    case Qt::Key_End:
        index = last;
        break;
    default:
        break;
    }
    setCursor(f[std::size_t(std::clamp(index, 0L, last))]);
    QAccessibleEvent changed(chart(currentSet()), QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&changed);
}

bool TForm4::eventFilter(QObject *watched, QEvent *event)
{
    auto *c = qobject_cast<chart::Chart *>(watched);
    if (!c || !m_state)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseMove) {
        const QPoint pos = static_cast<QMouseEvent *>(event)->position().toPoint();
        const chart::Chart::PlotGeometry g = c->plotGeometry();
        if (g.plot.contains(pos)) {
            const double f = g.x.toValue(pos.x());
            if (f >= m_sweep.from && f <= m_sweep.to)
                setCursor(f);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Home ||
            key == Qt::Key_End || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            moveCursor(key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TForm4::setUpMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    report::addChartMenuItems(*PopupMenu1, this);
}

void TForm4::popupMenu(ChartSet set, const QPoint &globalPos)
{
    m_popupSet = set;
    report::enableChartMenuItems(*PopupMenu1, *chart(set));
    PopupMenu1->popup(globalPos);
}

namespace {

QString captionOf(const QTabWidget *pages, int index)
{
    return QCoreApplication::translate("frequency", "Частотні характеристики, %1")
        .arg(pages->tabText(index));
}

// The circuit of the curves as stored number text, under these names in a
// data table.
const char *const stateHeaders[] = {QT_TRANSLATE_NOOP("frequency", "U, В"),
                                    QT_TRANSLATE_NOOP("frequency", "C, мкФ"),
                                    QT_TRANSLATE_NOOP("frequency", "f випробування, Гц"),
                                    QT_TRANSLATE_NOOP("frequency", "Zк, Ом"),
                                    QT_TRANSLATE_NOOP("frequency", "Rк, Ом"),
                                    QT_TRANSLATE_NOOP("frequency", "Xк, Ом")};

} // namespace

void TForm4::MenuItem1Click()
{
    report::copyToClipboard(*chart(m_popupSet));
}

void TForm4::MenuItem2Click()
{
    report::saveImage(*chart(m_popupSet), captionOf(ui->PageControl1, static_cast<int>(m_popupSet)),
                      this);
}

QString TForm4::summaryText() const
{
    return frequency::summary(marks());
}

void TForm4::MenuItem3Click()
{
    report::TableLayout layout;
    layout.xHeader = QCoreApplication::translate("frequency", "f, Гц");
    for (const frequency::CurveLook &curve : frequency::look(m_popupSet).curves)
        layout.headers << QCoreApplication::translate("frequency", curve.header);
    for (const char *header : stateHeaders)
        layout.inputHeaders << QCoreApplication::translate("frequency", header);
    if (m_state)
        layout.liveInputs = report::inputTexts(*m_state);
    report::saveData(*chart(m_popupSet), captionOf(ui->PageControl1, static_cast<int>(m_popupSet)),
                     layout, this);
}

void TForm4::MenuItem4Click()
{
    report::printChart(*chart(m_popupSet),
                       captionOf(ui->PageControl1, static_cast<int>(m_popupSet)), this);
}

void TForm4::MenuItem5Click()
{
    if (!m_state)
        return;
    chart(m_popupSet)->keepCurves(report::legendLabel(*m_state), report::inputTexts(*m_state));
}

void TForm4::MenuItem6Click()
{
    chart(m_popupSet)->clearKept();
}
