// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The instantaneous values window: its place and keys, the state it follows
// and its refusals, the time cursor that plays, steps and goes home, the
// readout and what screen readers hear, and the charts' context menu. What
// the charts hold and how they are marked is time_domain_charts'.

#include "time_domain/text_panel.h"
#include "time_domain/tform6.h"

#include "controls/error_report.h"
#include "controls/number_text.h"
#include "controls/window_placement.h"
#include "controls/window_teardown.h"
#include "report/chart_menu.h"
#include "report/report_dialogs.h"
#include "report/sweep_inputs.h"
#include "ui_form6.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QMenu>
#include <QPainter>
#include <QScreen>
#include <QShortcut>
#include <QTimer>

#include <algorithm>
#include <cmath>

using time_domain::ChartSet;

namespace {

// Shows one circuit state as time charts with a moving cursor. showState computes the waveforms
// and curves or keeps a refusal text, clearState empties both, and the two end in redraw, which
// marks the charts stale, fills the one in view and brings the cursor back into range. Playing,
// stepping, going home and setting a time all pass through moveCursor, which refreshes the
// readout, the live layer and the angle sent by turned. While m_waves is empty the charts draw a
// message instead of marks and playing cannot start. restore needs the state to be shown before it
// is called.
QString notice()
{
    return QCoreApplication::translate(
        "time_domain", "Миттєві значення будуть показані після розрахунку електричного кола.\n\n"
                       "Спочатку випробуйте котушку на сторінці «Випробування котушки», потім на "
                       "сторінці «Дослідження резонансу напруг» задайте Uвх і С та натисніть OK.");
}

} // namespace

TForm6::TForm6(QWidget *parent)
    : QWidget(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint),
      ui(std::make_unique<Ui::Form6>())
{
    ui->setupUi(this);
    // A secondary window of the main window, like the phasor diagram.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The set number serves as the ChartSet value, the chart's place in chartWidget and the tab's
    // index. The handlers below take set and c by value, since they run long after this loop has
    // ended.
    for (int s = 0; s < time_domain::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        chart::Chart *c = chartWidget(set);
        time_domain::setUpChart(*c, set);
        c->setOverlay([this, c, set](QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                                     const chart::ScaleMap &y) {
            // Without waves, m_state tells the two messages apart: a state that could not be
            // computed gives its refusal in red, no state at all gives the notice in dark blue.
            if (!m_waves) {
                p.setPen(m_state ? QColor(176, 0, 0) : QColor(Qt::darkBlue));
                p.drawText(QRectF(plot).adjusted(20, 20, -20, -20),
                           Qt::AlignCenter | Qt::TextWordWrap, m_state ? m_refusal : notice());
                return;
            }
            time_domain::Marks m = marks();
            m.texts = &c->textCache();
            c->setMarkBoxes(time_domain::paintMarks(p, plot, x, y, c->rightMap(plot), set, m));
        });
        // The cursor has a layer of its own so that a frame of playing, through moveCursor, asks
        // only for this layer and not for the curves and the marks.
        c->setLiveLayer([this, set](QPainter &p, const QRect &plot, const chart::ScaleMap &x,
                                    const chart::ScaleMap &y, const chart::ScaleMap &right) {
            if (m_waves)
                time_domain::paintCursor(p, plot, x, y, right, set, marks());
        });
        connect(c, &chart::Chart::menuRequested, this,
                [this, set](const QPoint &pos) { popupMenu(set, pos); });
    }
    // The page just opened may be stale since the last redraw. The call to chart is made for its
    // filling; the result is not needed.
    connect(ui->PageControl1, &QTabWidget::currentChanged, this, [this] {
        chart(currentSet());
        updateTexts();
    });

    // The factor goes in as the item's data: slowdown reads it from there and setSlowdown searches
    // for it, so the "1:…" text is free to change.
    for (const int factor : slowdowns)
        ui->ComboBox1->addItem(QStringLiteral("1:%1").arg(factor), factor);
    ui->ComboBox1->setCurrentIndex(1);

    Timer1 = new QTimer(this);
    Timer1->setObjectName("Timer1");
    Timer1->setInterval(frameInterval);
    Timer1->setTimerType(Qt::PreciseTimer);
    // The cursor moves by the time measured, not by the timer's interval, so a late tick makes a
    // longer step instead of slowing the playing down. 16 600 000 ns, for example, become 16.6 ms.
    connect(Timer1, &QTimer::timeout, this, [this] {
        const double elapsed = static_cast<double>(m_clock.nsecsElapsed()) / 1e6;
        m_clock.restart();
        advance(elapsed);
    });

    // The readout's two lines keep their room; the texts are placed by hand
    // (TextPanel), so that a frame never lays the window out anew.
    ui->Label2->setFixedHeight(linesHeight(fontMetrics(), QStringLiteral("0\n0")) + 2);
    connect(ui->Button1, &QPushButton::clicked, this, &TForm6::togglePlay);
    connect(ui->Button2, &QPushButton::clicked, this, [this] { step(-1); });
    connect(ui->Button3, &QPushButton::clicked, this, [this] { step(1); });
    connect(ui->Button4, &QPushButton::clicked, this, &TForm6::home);
    setUpKeys();
    setUpMenu();
    updateTexts();
}

TForm6::~TForm6()
{
    // Done in the destructor's body, while ui and the other members that the handlers use still
    // exist.
    controls::disconnectChildren(*this);
}

void TForm6::setUpKeys()
{
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    struct Key
    {
        int key;
        std::function<void()> action;
    };
    const Key keys[] = {
        {Qt::Key_Space, [this] { togglePlay(); }},
        {Qt::Key_Left, [this] { step(-1); }},
        {Qt::Key_Right, [this] { step(1); }},
        {Qt::Key_Home, [this] { home(); }},
    };
    // connect keeps its own copy of the action, so the local array may go when this function
    // returns. The shortcuts belong to the window, not to the buttons, so play and step have to
    // check m_waves for themselves.
    for (const Key &k : keys) {
        auto *shortcut = new QShortcut(QKeySequence(k.key), this);
        connect(shortcut, &QShortcut::activated, this, k.action);
    }
    // Limited to the tab widget and its children, so that the copy key pressed elsewhere in the
    // window does not take the chart.
    auto *copy = new QShortcut(QKeySequence::Copy, ui->PageControl1, nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
    connect(copy, &QShortcut::activated, this, [this] {
        controls::runHandler([this] { report::copyToClipboard(*chart(currentSet())); });
    });
}

// The order has to follow ChartSet: voltages, power, energy. Gives the bare widget, possibly with
// stale curves; whoever needs the curves themselves goes through chart.
chart::Chart *TForm6::chartWidget(ChartSet set) const
{
    chart::Chart *const charts[] = {ui->Chart1, ui->Chart2, ui->Chart3};
    return charts[static_cast<int>(set)];
}

// A chart gets the curves when it is shown or used: a sweep point refills
// only the chart in view.
chart::Chart *TForm6::chart(ChartSet set) const
{
    chart::Chart *c = chartWidget(set);
    bool &stale = m_stale[static_cast<std::size_t>(set)];
    if (stale) {
        stale = false;
        if (m_waves)
            time_domain::fill(*c, set, *m_waves, m_curves);
        else
            time_domain::clear(*c);
    }
    return c;
}

ChartSet TForm6::currentSet() const
{
    // The index is -1 when the tab widget has no current page; the first set stands in for it.
    return static_cast<ChartSet>(std::max(0, ui->PageControl1->currentIndex()));
}

void TForm6::showWindow()
{
    controls::showFittedInFront(this, m_placed);
}

// m_state is set before the computing so that a refusal can be told from having no state.
// Afterwards m_waves and m_curves either both belong to the state or are both empty. Should
// timeCurves throw, m_waves already holds the new state, which is why the handler resets it too.
void TForm6::showState(const core::CircuitInputs &state)
{
    m_state = state;
    try {
        m_waves = core::waveforms(state);
        m_curves =
            core::timeCurves(*m_waves, time_domain::pointsPerCurve + 1, time_domain::periodsShown);
        m_refusal.clear();
    } catch (const core::LabError &e) {
        m_waves.reset();
        m_curves = {};
        m_refusal = QCoreApplication::translate("core", e.message().c_str());
    }
    redraw();
}

void TForm6::clearState()
{
    m_state.reset();
    m_waves.reset();
    m_curves = {};
    m_refusal.clear();
    redraw();
}

// Pausing comes first because the cursor has nothing to run over without waves. The stale flags
// have to be set before chart is called, or the chart in view would keep the old curves.
void TForm6::redraw()
{
    if (!m_waves)
        pause();
    m_stale.fill(true);
    chart(currentSet());
    // A new state may have a shorter period. At 100 Hz two periods end at 0.02 s, so a cursor left
    // at 0.03 s moves to 0.02 s; without waves the end is 0 and the cursor goes there.
    const double end = m_waves ? m_waves->period * time_domain::periodsShown : 0;
    m_cursor = std::clamp(m_cursor, 0.0, end);
    updateTexts();
    // The chart in view is drawn anew with its cursor: only the readout and
    // the phasors follow here.
    ui->Label2->setText(readoutText());
    emit turned(turn());
    emit redrawn();
}

// The waves are copied but the curves are only pointed to, so the result is for use at once and
// must not be kept past the next showState. The text cache is left for the caller to add.
time_domain::Marks TForm6::marks() const
{
    time_domain::Marks m;
    if (m_waves)
        m.waves = *m_waves;
    m.curves = &m_curves;
    m.cursor = m_cursor;
    return m;
}

bool TForm6::playing() const
{
    return Timer1->isActive();
}

int TForm6::slowdown() const
{
    return ui->ComboBox1->currentData().toInt();
}

void TForm6::setSlowdown(int factor)
{
    // A factor that is not in the list leaves the choice as it was.
    const int index = ui->ComboBox1->findData(factor);
    if (index >= 0)
        ui->ComboBox1->setCurrentIndex(index);
}

double TForm6::turn() const
{
    return m_waves ? core::turnAt(*m_waves, m_cursor) : 0;
}

void TForm6::play()
{
    if (!m_waves || playing())
        return;
    // The clock starts together with the timer; otherwise the first tick would count the time
    // spent paused and the cursor would jump.
    m_clock.start();
    Timer1->start();
    ui->Button1->setText(tr("Пауза"));
    ui->Button1->setAccessibleName(tr("Пауза"));
    emit playingChanged(true);
}

// Does nothing when already stopped, so callers need not ask first. The timer is stopped before
// the signal goes out, so a receiver that calls playing gets false.
void TForm6::pause()
{
    if (!playing())
        return;
    Timer1->stop();
    ui->Button1->setText(tr("Пуск"));
    ui->Button1->setAccessibleName(tr("Пуск"));
    // Paused: the readout is read out now.
    moveCursor(m_cursor, true);
    emit playingChanged(false);
}

void TForm6::togglePlay()
{
    if (playing())
        pause();
    else
        play();
}

// Moves by one step and wraps at both ends: forward from the end goes to 0, back from 0 goes to
// the end. The place is rounded to a whole step first, so from 2.4 steps forward gives 3 and back
// gives 1.
void TForm6::step(int direction)
{
    if (!m_waves)
        return;
    pause();
    const double period = m_waves->period;
    const double size = period / stepsPerPeriod;
    const double end = period * time_domain::periodsShown;
    // To the next whole step, so that steps land on the same moments.
    const double index = std::round(m_cursor / size) + (direction > 0 ? 1 : -1);
    double t = index * size;
    // The product may exceed the end by a rounding error. The slack keeps the last step on the end
    // instead of wrapping it to 0, and the min below trims the excess.
    if (t > end * (1 + 1e-12))
        t = 0;
    else if (t < 0)
        t = end;
    moveCursor(std::min(t, end), true);
}

void TForm6::home()
{
    pause();
    moveCursor(0, true);
}

// Clamps where step and advance wrap. Without waves the end is 0, so the time asked for is lost.
void TForm6::setCursorTime(double seconds)
{
    const double end = m_waves ? m_waves->period * time_domain::periodsShown : 0;
    moveCursor(std::clamp(seconds, 0.0, end), !playing());
}

void TForm6::advance(double elapsedMs)
{
    if (!m_waves)
        return;
    const double end = m_waves->period * time_domain::periodsShown;
    // Real milliseconds become the circuit's seconds: 16 ms at 1:100 move the cursor by 0.00016 s.
    // The lower bound of 1 guards the division, as slowdown gives 0 when no item is chosen.
    double t = m_cursor + elapsedMs / 1000 / std::max(1, slowdown());
    // The remainder carries the overshoot into the next pass: with an end of 0.04 s, 0.041 s
    // becomes 0.001 s, and a stall longer than a whole pass is handled the same way.
    t = std::fmod(t, end);
    moveCursor(t, false);
}

// The cursor on the chart in view, the readout and the phasors' angle;
// a screen reader hears the readout only when asked (paused or stepped),
// never at every frame.
void TForm6::moveCursor(double seconds, bool announce)
{
    m_cursor = seconds;
    ui->Label2->setText(readoutText());
    if (announce) {
        // The label's text is what it is called by for a screen reader, so a new readout is
        // reported as a change of name, after the text has been set.
        QAccessibleEvent changed(ui->Label2, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&changed);
    }
    chartWidget(currentSet())->updateLiveLayer();
    emit turned(turn());
}

QString TForm6::readoutText() const
{
    if (!m_waves)
        return {};
    return time_domain::readout(*m_waves, core::instantAt(*m_waves, m_cursor));
}

QString TForm6::statementText() const
{
    return ui->Label3->text();
}

void TForm6::updateTexts()
{
    const QString summary = m_waves ? time_domain::summary(*m_waves) : QString();
    if (!m_state) {
        setWindowTitle(tr("Миттєві значення"));
        ui->Label3->setText(notice());
    } else {
        setWindowTitle(tr("Миттєві значення — C=%1 мкФ, U=%2 В, f=%3 Гц")
                           .arg(number_text::stored(m_state->capacitance),
                                number_text::stored(m_state->voltage),
                                number_text::stored(m_state->frequency)));
        ui->Label3->setText(m_waves ? summary
                                    // What to do on a line of its own: the
                                    // label does not wrap.
                                    : tr("Не показано: %1")
                                          .arg(QString(m_refusal).replace(QStringLiteral(": "),
                                                                          QStringLiteral(":\n"))));
    }
    // Comes after Label3 has its text, because without waves the charts' descriptions repeat it.
    for (int s = 0; s < time_domain::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        chartWidget(set)->setAccessibleDescription(
            m_waves ? time_domain::description(set, *m_waves, summary) : ui->Label3->text());
    }
    for (QPushButton *b : {ui->Button1, ui->Button2, ui->Button3, ui->Button4})
        b->setEnabled(m_waves.has_value());
    ui->Panel2->fitTexts();
}

void TForm6::hideEvent(QHideEvent *event)
{
    pause();
    QWidget::hideEvent(event);
    emit hidden();
}

TForm6::Saved TForm6::saved() const
{
    // Reads through chartWidget, so saving does not fill charts that nobody has opened.
    Saved saved;
    saved.set = static_cast<int>(currentSet());
    saved.cursor = m_cursor;
    saved.slowdown = slowdown();
    for (int s = 0; s < time_domain::chartSetCount; ++s) {
        const chart::Chart *c = chartWidget(static_cast<ChartSet>(s));
        Saved::ChartView &view = saved.charts[std::size_t(s)];
        for (int k = 0; k < c->keptCount(); ++k)
            view.kept.push_back(c->kept(k));
        // For a stale chart this is the range of the curves before, so its x axis is replaced
        // below by the one filling would give: a period of 0.02 s makes 0 to 40 ms.
        view.zoom = c->zoomState();
        // A chart not filled since the last redraw spans two periods once it is.
        if (m_stale[std::size_t(s)] && m_waves)
            view.zoom->x = {0, m_waves->period * time_domain::periodsShown * 1000, false, false};
    }
    return saved;
}

void TForm6::restore(const Saved &in)
{
    pause();
    setSlowdown(in.slowdown);
    // Each chart filled before its zoom is put back: filling spans its axis.
    for (int s = 0; s < time_domain::chartSetCount; ++s) {
        const auto set = static_cast<ChartSet>(s);
        const Saved::ChartView &view = in.charts[std::size_t(s)];
        chart::Chart *c = chart(set);
        c->setKept(view.kept);
        if (view.zoom)
            c->setZoomState(*view.zoom);
    }
    // The number may lie outside the tabs there are, so it is clamped. The cursor follows last and
    // is clamped to the state on show.
    ui->PageControl1->setCurrentIndex(std::clamp(in.set, 0, time_domain::chartSetCount - 1));
    setCursorTime(in.cursor);
}

void TForm6::setUpMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    report::addChartMenuItems(*PopupMenu1, this);
}

void TForm6::popupMenu(ChartSet set, const QPoint &globalPos)
{
    // popup returns at once and the items' handlers run later, so the set is remembered for them
    // here.
    m_popupSet = set;
    report::enableChartMenuItems(*PopupMenu1, *chart(set));
    PopupMenu1->popup(globalPos);
}

QString TForm6::caption(ChartSet set) const
{
    return QCoreApplication::translate("time_domain", "Миттєві значення, %1")
        .arg(ui->PageControl1->tabText(static_cast<int>(set)));
}

namespace {

// These stand over the texts that report::inputTexts gives, so their order has to follow the order
// there. They are only marked here and translated in MenuItem3Click.
const char *const stateHeaders[] = {
    QT_TRANSLATE_NOOP("time_domain", "U, В"),   QT_TRANSLATE_NOOP("time_domain", "C, мкФ"),
    QT_TRANSLATE_NOOP("time_domain", "f, Гц"),  QT_TRANSLATE_NOOP("time_domain", "Zк, Ом"),
    QT_TRANSLATE_NOOP("time_domain", "Rк, Ом"), QT_TRANSLATE_NOOP("time_domain", "Xк, Ом")};

} // namespace

void TForm6::MenuItem1Click()
{
    report::copyToClipboard(*chart(m_popupSet));
}

void TForm6::MenuItem2Click()
{
    report::saveImage(*chart(m_popupSet), caption(m_popupSet), this);
}

void TForm6::MenuItem3Click()
{
    report::TableLayout layout;
    layout.xHeader = QCoreApplication::translate("time_domain", "t, мс");
    // The energy chart holds its values times 1000 when they are in mJ, so the column headers have
    // to change unit with them. Without waves the headers stay in J.
    const bool milli = m_waves && time_domain::valueFactor(m_popupSet, *m_waves) != 1;
    for (const time_domain::CurveLook &curve : time_domain::look(m_popupSet).curves) {
        QString header = QCoreApplication::translate("time_domain", curve.header);
        if (milli)
            header.replace(QCoreApplication::translate("time_domain", "Дж"),
                           QCoreApplication::translate("time_domain", "мДж"));
        layout.headers << header;
    }
    for (const char *header : stateHeaders)
        layout.inputHeaders << QCoreApplication::translate("time_domain", header);
    if (m_state)
        layout.liveInputs = report::inputTexts(*m_state);
    report::saveData(*chart(m_popupSet), caption(m_popupSet), layout, this);
}

void TForm6::MenuItem4Click()
{
    report::printChart(*chart(m_popupSet), caption(m_popupSet), this);
}

void TForm6::MenuItem5Click()
{
    // A refused state has inputs for a label but no curves to keep, so both are required.
    if (!m_state || !m_waves)
        return;
    chart(m_popupSet)->keepCurves(report::legendLabel(*m_state), report::inputTexts(*m_state));
}

void TForm6::MenuItem6Click()
{
    chart(m_popupSet)->clearKept();
}
