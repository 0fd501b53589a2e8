// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The capacitance sweep in the real window: whole sweeps and where they end,
// sweeps that stall or run on, failing ticks (each failure reported once
// until a tick succeeds), the points against the circuit page's own results,
// the colours of the points, the page a start shows, and ticks that run
// inside the staged reveal of a calculation.
//
// Most cases drive the ticks themselves: a timer event sent to the graph's
// running timer is one tick through the window's own timer connection, and
// no other event runs in between. A few let the real 10 ms timers run.
//
// Runs under a comma locale (uk_UA) and under point locales (C.UTF-8, the
// locale of a fresh system, and en_US): the step list and the step at start
// are written with the locale's separator, and rewritten when it changes.

#include "window_fixture.h"

#include "chart/chart.h"
#include "chart/line_series.h"
#include "controls/locale_formats.h"
#include "controls/number_text.h"
#include "controls/page_control.h"
#include "core/lab.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimerEvent>

#include <array>
#include <cstdlib>

namespace {

// The value of a decimal text written with a comma, read independently of
// the program's own reading.
double value(QString text)
{
    return text.replace(',', '.').toDouble();
}

// Hundredths as decimal text with a comma and no trailing zeros: 1090 -> "10,9".
QString decimal(int hundredths)
{
    const int whole = std::abs(hundredths) / 100;
    QString fraction = QString("%1").arg(std::abs(hundredths) % 100, 2, 10, QChar('0'));
    while (fraction.endsWith('0'))
        fraction.chop(1);
    return (hundredths < 0 ? "-" : "") + QString::number(whole) +
           (fraction.isEmpty() ? QString() : "," + fraction);
}

// C initial, C initial + step, ... while not above C final (all in hundredths).
QStringList sweepTexts(int from, int to, int step)
{
    QStringList out;
    for (int c = from; c <= to; c += step)
        out << decimal(c);
    return out;
}

const QString notANumber = "'%1' is not a valid floating point value";
const QString divisionByZero = "Floating point division by zero";
const QString invalidOperation = "Invalid floating point operation";

const char *const graphBoxes[] = {"CheckBox2", "CheckBox3", "CheckBox4", "CheckBox5"};
const char *const chartPages[] = {"TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9"};

} // namespace

class TestSweep : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // --- the student's steps --------------------------------------------------

    void coilTest()
    {
        const QStringList readings = local(QStringList{"100", "0,8", "50", "12", "0,6"});
        for (int i = 0; i < 5; ++i)
            w.setText(QString("Edit%1").arg(i + 1).toLatin1().constData(), readings[i]);
        w.form->BitBtn3->click();
    }
    void circuit(const QString &voltage = "100", const QString &capacitance = "1")
    {
        w.form->SpinEdit1->setText(local(voltage));
        w.form->SpinEdit2->setText(local(capacitance));
        w.form->BitBtn4->click();
    }
    // Reveals the settings page and unlocks the given graphs.
    void unlock(std::initializer_list<int> graphs)
    {
        w.form->CheckBox1->setChecked(true);
        for (int g : graphs)
            w.find<QCheckBox>(graphBoxes[g])->setChecked(true);
    }
    // A step that the list offers is picked from the list; any other is typed.
    void setSweep(int initial, int final, const QString &step = "0,1")
    {
        w.form->SpinEdit3->setText(QString::number(initial));
        w.form->SpinEdit4->setText(QString::number(final));
        const int entry = w.form->ComboBox1->findText(local(step));
        if (entry >= 0)
            w.form->ComboBox1->setCurrentIndex(entry);
        else
            w.form->ComboBox1->setEditText(local(step));
    }
    QStringList stepList() const
    {
        QStringList out;
        for (int i = 0; i < w.form->ComboBox1->count(); ++i)
            out << w.form->ComboBox1->itemText(i);
        return out;
    }
    // Writes a field, a store or the step box as the student or a handler would.
    void put(const QString &name, const QString &text)
    {
        if (name == "ComboBox1")
            w.form->ComboBox1->setEditText(text);
        else if (auto *label = w.form->findChild<QLabel *>(name))
            label->setText(text);
        else
            w.form->findChild<QLineEdit *>(name)->setText(text);
    }
    QString textOf(const QString &name) const
    {
        if (name == "ComboBox1")
            return w.form->ComboBox1->currentText();
        return w.text(name.toLatin1().constData());
    }

    // --- the sweep --------------------------------------------------------------

    QPushButton *start(int g) const
    {
        return std::array{w.form->Button1, w.form->Button2, w.form->Button3, w.form->Button4}[g];
    }
    controls::TagTimer *timer(int g) const
    {
        return std::array{w.form->Timer1, w.form->Timer2, w.form->Timer3, w.form->Timer4}[g];
    }
    QList<chart::LineSeries *> series(int g) const
    {
        const chart::Chart *c =
            std::array{w.form->Chart1, w.form->Chart2, w.form->Chart3, w.form->Chart4}[g];
        QList<chart::LineSeries *> out;
        for (int i = 0; i < c->seriesCount(); ++i)
            out << c->series(i);
        return out;
    }
    // One tick of a running timer through the window's timer connection;
    // false when the timer is stopped (a stopped timer has no ticks).
    bool tick(int g) const
    {
        controls::TagTimer *t = timer(g);
        if (!t->isActive())
            return false;
        QTimerEvent event(t->timerId());
        QCoreApplication::sendEvent(t, &event);
        return true;
    }
    int ticks(int g, int count) const
    {
        int done = 0;
        while (done < count && tick(g))
            ++done;
        return done;
    }
    // Ticks until the sweep ends; returns how many ticks it took.
    int runToEnd(int g) const { return ticks(g, 100000); }

    QStringList xs(const chart::LineSeries *s) const
    {
        QStringList out;
        for (int i = 0; i < s->count(); ++i)
            out << number_text::stored(s->x(i));
        return out;
    }
    bool anyStartEnabled() const
    {
        for (int g = 0; g < 4; ++g) {
            if (start(g)->isEnabled())
                return true;
        }
        return false;
    }
    bool allStartsEnabled() const
    {
        for (int g = 0; g < 4; ++g) {
            if (!start(g)->isEnabled())
                return false;
        }
        return true;
    }
    // The circuit page's quantities at C with the window's own inputs.
    core::CircuitQuantities circuitAt(double voltage, double c) const
    {
        const TForm1 &f = *w.form;
        return core::circuitQuantities({voltage, c, f.Frequency, f.CoilZ, f.CoilR, f.CoilX});
    }

  private slots:
    void init() { w.open(1); }
    // Back to the system's separator after a test that changed it.
    void cleanup() { controls::LocaleFormats::refresh(); }

    void stepListInTheLocale();
    void wholeSweep_data();
    void wholeSweep();
    void separatorChangeRewritesStepList_data();
    void separatorChangeRewritesStepList();
    void sweepsThatDoNotEnd_data();
    void sweepsThatDoNotEnd();
    void armedSweepWaitsForCInitial();
    void clearStallsARunningSweep();
    void cFinalChangedDuringSweep_data();
    void cFinalChangedDuringSweep();
    void failingTicks_data();
    void failingTicks();
    void noInputVoltage_data();
    void noInputVoltage();
    void coilTestNotDoneWithRealTimer_data();
    void coilTestNotDoneWithRealTimer();
    void pointsAgreeWithCircuitPage_data();
    void pointsAgreeWithCircuitPage();
    void startShowsPageAndPlotsInColour_data();
    void startShowsPageAndPlotsInColour();
    void ticksInsideRevealSeeStoresAsTheyAre();
};

void TestSweep::stepListInTheLocale()
{
    const QStringList entries{"0,1", "0,2", "0,25", "0,5", "1,0", "2,0"};
    QCOMPARE(stepList(), local(entries));
    QCOMPARE(w.form->ComboBox1->currentText(), local("0,1"));
    QCOMPARE(w.form->ComboBox1->currentIndex(), 0);
    // Each entry is read as the step it shows.
    const double steps[] = {0.1, 0.2, 0.25, 0.5, 1, 2};
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(number_text::read(stepList()[i]), steps[i]);
}

void TestSweep::wholeSweep_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<int>("initial");
    QTest::addColumn<int>("final");
    QTest::addColumn<QString>("step");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("currentC");

    // The settings page as it comes, nothing touched: 151 points, 1; 1,1;
    // ...; 10,9 (the 100th); ...; 16.
    QTest::newRow("defaults") << 0 << 1 << 16 << "0,1" << sweepTexts(100, 1600, 10) << "16,1";
    QTest::newRow("step 2,0") << 1 << 1 << 16 << "2,0" << sweepTexts(100, 1600, 200) << "17";
    QTest::newRow("step 0,25") << 2 << 1 << 16 << "0,25" << sweepTexts(100, 1600, 25) << "16,25";
    QTest::newRow("typed step 0,7 stops short of C final")
        << 3 << 1 << 16 << "0,7" << sweepTexts(100, 1600, 70) << "16,4";
    QTest::newRow("C initial = C final") << 0 << 5 << 5 << "0,1" << QStringList{"5"} << "5,1";
    QTest::newRow("C initial above C final")
        << 1 << 20 << 10 << "0,1" << QStringList{"20"} << "20,1";
}

void TestSweep::wholeSweep()
{
    QFETCH(int, graph);
    QFETCH(int, initial);
    QFETCH(int, final);
    QFETCH(QString, step);
    QFETCH(QStringList, points);
    QFETCH(QString, currentC);

    const bool defaults = QByteArray(QTest::currentDataTag()) == "defaults";
    coilTest();
    circuit();
    unlock({graph});
    if (!defaults)
        setSweep(initial, final, step);
    start(graph)->click();
    QVERIFY(timer(graph)->isActive());

    // Every tick but the last adds one point; the sweep state counts from 2.
    for (int n = 1; n <= points.size(); ++n) {
        QVERIFY(tick(graph));
        for (const chart::LineSeries *s : series(graph))
            QCOMPARE(s->count(), n);
        if (n < points.size() || initial <= final) {
            QCOMPARE(timer(graph)->Tag, n + 1);
            QVERIFY(timer(graph)->isActive());
            QVERIFY(!anyStartEnabled());
        }
    }
    if (initial <= final) {
        // The tick after the last point adds nothing and ends the sweep.
        QVERIFY(tick(graph));
        for (const chart::LineSeries *s : series(graph))
            QCOMPARE(s->count(), points.size());
    }
    QVERIFY(!timer(graph)->isActive());
    QVERIFY(!tick(graph));
    QCOMPARE(w.errors, QStringList());
    QCOMPARE(timer(graph)->Tag, 0);
    QCOMPARE(w.text("Edit9"), local(currentC));
    // All four start buttons, whatever the check boxes say; the save buttons
    // keep what the check boxes gave them.
    QVERIFY(allStartsEnabled());
    QCOMPARE(w.form->SpeedButton1->isEnabled(), graph == 0);
    QCOMPARE(w.form->SpeedButton4->isEnabled(), graph == 3);

    for (const chart::LineSeries *s : series(graph)) {
        QCOMPARE(xs(s), local(points));
        for (int i = 0; i < points.size(); ++i)
            QCOMPARE(s->x(i), value(points[i]));
    }
    if (defaults)
        QCOMPARE(series(graph)[0]->x(99), 10.9);
}

void TestSweep::separatorChangeRewritesStepList_data()
{
    QTest::addColumn<QString>("chosen"); // the entry picked, or empty
    QTest::addColumn<QString>("typed");  // typed instead, or empty
    QTest::addColumn<int>("points");

    QTest::newRow("step at start") << ""
                                   << "" << 151;
    QTest::newRow("entry picked") << "2,0"
                                  << "" << 8;
    QTest::newRow("step typed") << ""
                                << "0,7" << 0;
}

// The program runs on while the system announces a new decimal separator:
// the point for a comma locale, the comma for a point one.
void TestSweep::separatorChangeRewritesStepList()
{
    QFETCH(QString, chosen);
    QFETCH(QString, typed);
    QFETCH(int, points);

    const QString before = controls::LocaleFormats::decimalSeparator();
    const QString after = before == "," ? "." : ",";
    const auto in = [](QString text, const QString &separator) {
        return text.replace(',', separator);
    };
    QComboBox *step = w.form->ComboBox1;
    if (!chosen.isEmpty())
        step->setCurrentIndex(step->findText(in(chosen, before)));
    if (!typed.isEmpty()) {
        step->lineEdit()->selectAll();
        QTest::keyClicks(step->lineEdit(), in(typed, before));
    }
    const QString stepBefore = step->currentText();

    controls::LocaleFormats::setDecimalSeparator(after);

    const QStringList entries{"0,1", "0,2", "0,25", "0,5", "1,0", "2,0"};
    for (int i = 0; i < entries.size(); ++i)
        QCOMPARE(stepList()[i], in(entries[i], after));
    if (typed.isEmpty())
        QCOMPARE(step->currentText(), in(chosen.isEmpty() ? "0,1" : chosen, after));
    else
        QCOMPARE(step->currentText(), stepBefore);

    // A whole sweep in the new form; a step typed in the old one fails.
    coilTest();
    circuit();
    unlock({0});
    start(0)->click();
    ticks(0, 200);
    if (!typed.isEmpty()) {
        QCOMPARE(w.errors, QStringList{notANumber.arg(stepBefore)});
        QCOMPARE(series(0)[0]->count(), 0);
        timer(0)->stop();
    } else {
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(series(0)[0]->count(), points);
        QCOMPARE(series(0)[0]->x(points - 1), chosen.isEmpty() ? 16.0 : 15.0);
    }

    // The system's own announcement reads its separator again.
    QEvent change(QEvent::LocaleChange);
    QCoreApplication::sendEvent(qApp, &change);
    QCOMPARE(controls::LocaleFormats::decimalSeparator(), before);
    QCOMPARE(stepList(), local(entries));
    QCOMPARE(step->currentText(), stepBefore);
}

void TestSweep::sweepsThatDoNotEnd_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("step");
    QTest::addColumn<int>("tickCount");
    QTest::addColumn<QStringList>("points");
    QTest::addColumn<QString>("currentC");
    QTest::addColumn<QStringList>("errors");

    QTest::newRow("step 0 stalls after the first point")
        << 1 << "0" << 10 << QStringList{"1"} << "1" << QStringList{};
    QTest::newRow("negative step runs below C initial")
        << 3 << "-0,3" << 8 << QStringList{"-1,1", "-0,8", "-0,5", "-0,2", "0,1", "0,4", "0,7", "1"}
        << "-1,4" << QStringList{};
    QTest::newRow("negative step stops at C = 0")
        << 0 << "-0,5" << 10 << QStringList{"0,5", "1"} << "0" << QStringList{divisionByZero};
}

void TestSweep::sweepsThatDoNotEnd()
{
    QFETCH(int, graph);
    QFETCH(QString, step);
    QFETCH(int, tickCount);
    QFETCH(QStringList, points);
    QFETCH(QString, currentC);
    QFETCH(QStringList, errors);

    coilTest();
    circuit();
    unlock({graph});
    setSweep(1, 16, step);
    start(graph)->click();

    QCOMPARE(ticks(graph, tickCount), tickCount);
    QCOMPARE(w.errors, errors);
    for (const chart::LineSeries *s : series(graph))
        QCOMPARE(xs(s), local(points));
    QCOMPARE(w.text("Edit9"), local(currentC));
    QVERIFY(timer(graph)->isActive());
    QVERIFY(timer(graph)->Tag != 0);
    QVERIFY(!anyStartEnabled());
}

void TestSweep::armedSweepWaitsForCInitial()
{
    coilTest();
    circuit();
    unlock({0});
    start(0)->click();
    // "3,0" is no integer, so C initial is its minimum 1, while the reveal
    // check box copies the text itself into current C.
    w.form->SpinEdit3->setText(local("3,0"));
    w.form->CheckBox1->click();
    QCOMPARE(w.text("Edit9"), local("3,0"));

    // The first point needs current C = C initial: the sweep waits.
    QCOMPARE(ticks(0, 5), 5);
    QCOMPARE(series(0)[0]->count(), 0);
    QCOMPARE(timer(0)->Tag, 0);
    QVERIFY(!anyStartEnabled());

    w.form->SpinEdit3->setText("3");
    QVERIFY(tick(0));
    QCOMPARE(xs(series(0)[0]), QStringList{"3"});
    QCOMPARE(timer(0)->Tag, 2);
    QCOMPARE(w.errors, QStringList());
}

void TestSweep::clearStallsARunningSweep()
{
    coilTest();
    circuit();
    unlock({0, 1});
    // One point on graphs 1, 3 and 4 (each end enables every start button).
    setSweep(20, 10);
    for (int g : {0, 2, 3}) {
        start(g)->click();
        QCOMPARE(runToEnd(g), 1);
    }
    setSweep(1, 16);
    start(1)->click();
    QCOMPARE(ticks(1, 5), 5);
    const int tag = timer(1)->Tag;

    w.form->Button5->click();

    for (int g = 0; g < 4; ++g) {
        for (const chart::LineSeries *s : series(g))
            QCOMPARE(s->count(), 0);
    }
    QCOMPARE(w.text("Edit9"), QString("1"));
    // Start and save buttons follow the check boxes.
    const bool unlocked[] = {true, true, false, false};
    const QToolButton *save[] = {w.form->SpeedButton1, w.form->SpeedButton2, w.form->SpeedButton3,
                                 w.form->SpeedButton4};
    for (int g = 0; g < 4; ++g) {
        QCOMPARE(start(g)->isEnabled(), unlocked[g]);
        QCOMPARE(save[g]->isEnabled(), unlocked[g]);
    }

    // Stalled: the ticks add nothing and disable the start buttons again.
    QCOMPARE(ticks(1, 10), 10);
    QCOMPARE(series(1)[0]->count(), 0);
    QCOMPARE(timer(1)->Tag, tag);
    QVERIFY(timer(1)->isActive());
    QVERIFY(!anyStartEnabled());

    // It ends once C initial is above C final, adding nothing.
    w.form->SpinEdit3->setText("5");
    w.form->SpinEdit4->setText("3");
    QVERIFY(tick(1));
    QVERIFY(!timer(1)->isActive());
    QCOMPARE(timer(1)->Tag, 0);
    QCOMPARE(series(1)[0]->count(), 0);
    QVERIFY(allStartsEnabled());
    QCOMPARE(w.errors, QStringList());
}

void TestSweep::cFinalChangedDuringSweep_data()
{
    QTest::addColumn<int>("final");
    QTest::addColumn<int>("points");
    QTest::addColumn<QString>("currentC");

    QTest::newRow("lowered below current C: ends at the next tick") << 1 << 5 << "1,5";
    QTest::newRow("lowered above current C") << 2 << 11 << "2,1";
    QTest::newRow("raised") << 30 << 291 << "30,1";
}

void TestSweep::cFinalChangedDuringSweep()
{
    QFETCH(int, final);
    QFETCH(int, points);
    QFETCH(QString, currentC);

    coilTest();
    circuit();
    unlock({0});
    start(0)->click();
    QCOMPARE(ticks(0, 5), 5);

    w.form->SpinEdit4->setText(QString::number(final));
    QCOMPARE(runToEnd(0), points - 5 + 1);
    QCOMPARE(series(0)[0]->count(), points);
    QCOMPARE(w.text("Edit9"), local(currentC));
    QVERIFY(allStartsEnabled());
}

void TestSweep::failingTicks_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");

    const QString otherSeparator = controls::LocaleFormats::decimalSeparator() == "," ? "." : ",";
    QTest::newRow("frequency being edited") << 1 << "Edit3"
                                            << "" << notANumber.arg("");
    QTest::newRow("no frequency") << 0 << "Edit3"
                                  << "0" << divisionByZero;
    QTest::newRow("step with the other separator")
        << 0 << "ComboBox1"
        << "0" + otherSeparator + "1" << notANumber.arg("0" + otherSeparator + "1");
    QTest::newRow("no Zк for the voltages") << 1 << "Edit6"
                                            << "" << notANumber.arg("");
    QTest::newRow("no Rк") << 2 << "Edit7"
                           << "" << notANumber.arg("");
    QTest::newRow("angle with Rк = 0") << 3 << "Edit7"
                                       << "0" << divisionByZero;
    QTest::newRow("cos with U = 0") << 2 << "StaticText25"
                                    << "0" << invalidOperation;
    // Graph 1 does not read Zк.
    QTest::newRow("current needs no Zк") << 0 << "Edit6"
                                         << ""
                                         << "";
}

void TestSweep::failingTicks()
{
    QFETCH(int, graph);
    QFETCH(QString, field);
    QFETCH(QString, text);
    QFETCH(QString, message);

    coilTest();
    circuit();
    unlock({graph});
    const QString good = textOf(field);
    put(field, text);
    start(graph)->click();
    QCOMPARE(ticks(graph, 20), 20);

    if (message.isEmpty()) {
        QCOMPARE(w.errors, QStringList());
        QCOMPARE(series(graph)[0]->count(), 20);
        return;
    }
    // Many failing ticks, one report; nothing moves and the sweep waits.
    QCOMPARE(w.errors, QStringList{message});
    for (const chart::LineSeries *s : series(graph))
        QCOMPARE(s->count(), 0);
    QCOMPARE(timer(graph)->Tag, 0);
    QVERIFY(timer(graph)->isActive());
    QVERIFY(!anyStartEnabled());
    QCOMPARE(w.text("Edit9"), QString("1"));
    QCOMPARE(w.text("Edit10"), QString("0"));

    // Mended, the next tick plots the first point.
    put(field, good);
    QVERIFY(tick(graph));
    for (const chart::LineSeries *s : series(graph))
        QCOMPARE(s->count(), 1);
    QCOMPARE(timer(graph)->Tag, 2);
    QCOMPARE(w.text("Edit9"), local("1,1"));

    // After a tick has succeeded, the same failure is reported again.
    put(field, text);
    QCOMPARE(ticks(graph, 5), 5);
    QCOMPARE(w.errors, (QStringList{message, message}));
    QCOMPARE(series(graph)[0]->count(), 1);
}

void TestSweep::noInputVoltage_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("message");

    QTest::newRow("graph 1 plots I = 0") << 0 << "";
    QTest::newRow("graph 2 plots Uк = Uc = 0") << 1 << "";
    QTest::newRow("graph 3 fails") << 2 << invalidOperation;
    QTest::newRow("graph 4 plots the angle") << 3 << "";
}

void TestSweep::noInputVoltage()
{
    QFETCH(int, graph);
    QFETCH(QString, message);

    coilTest(); // no circuit investigation: the input voltage shows "0"
    QCOMPARE(w.text("StaticText25"), QString("0"));
    unlock({graph});
    start(graph)->click();
    QCOMPARE(ticks(graph, 3), 3);

    if (!message.isEmpty()) {
        QCOMPARE(w.errors, QStringList{message});
        QCOMPARE(series(graph)[0]->count(), 0);
        return;
    }
    QCOMPARE(w.errors, QStringList());
    QCOMPARE(w.text("Edit10"), QString("0"));
    QList<double> ys;
    for (const chart::LineSeries *s : series(graph)) {
        QCOMPARE(s->count(), 3);
        for (int i = 0; i < 3; ++i)
            ys << s->y(i);
    }
    if (graph != 3) {
        for (double y : ys)
            QCOMPARE(y, 0.0);
        return;
    }
    // The angle does not depend on U: the same points with U = 100 (the
    // sweep ended first, as C final is lowered below current C).
    QVERIFY(ys[0] < -80);
    w.form->SpinEdit4->setText("1");
    QCOMPARE(runToEnd(graph), 1);
    w.form->SpinEdit4->setText("16");
    circuit("100");
    start(graph)->click();
    QCOMPARE(ticks(graph, 3), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(series(graph)[0]->y(i), ys[i]);
}

void TestSweep::coilTestNotDoneWithRealTimer_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<QString>("untilCircuit");

    QTest::newRow("graph 1") << 0 << "";
    QTest::newRow("graph 2") << 1 << "";
    QTest::newRow("graph 3") << 2 << invalidOperation;
    QTest::newRow("graph 4") << 3 << "";
}

void TestSweep::coilTestNotDoneWithRealTimer()
{
    QFETCH(int, graph);
    QFETCH(QString, untilCircuit);

    unlock({graph});
    QSignalSpy timeouts(timer(graph), &QTimer::timeout);
    start(graph)->click();
    QTRY_VERIFY(timeouts.count() >= 30);

    // Every tick fails on the empty coil stores; one report.
    const QStringList notDone{notANumber.arg("")};
    QCOMPARE(w.errors, notDone);
    for (const chart::LineSeries *s : series(graph))
        QCOMPARE(s->count(), 0);
    QVERIFY(timer(graph)->isActive());
    QVERIFY(!anyStartEnabled());

    // The student runs the coil test (ticks go on during its reveal) and
    // the sweep goes on; graph 3 still needs the input voltage.
    coilTest();
    if (!untilCircuit.isEmpty()) {
        QTRY_COMPARE(w.errors, notDone + QStringList{untilCircuit});
        QCOMPARE(series(graph)[0]->count(), 0);
        circuit();
    }
    QTRY_VERIFY(series(graph)[0]->count() >= 3);
    QCOMPARE(w.errors.size(), untilCircuit.isEmpty() ? 1 : 2);
    QCOMPARE(series(graph)[0]->x(0), 1.0);
}

void TestSweep::pointsAgreeWithCircuitPage_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("capacitance");
    QTest::addColumn<int>("final");

    QTest::newRow("U 100, C 1") << "100"
                                << "1" << 16;
    QTest::newRow("U 100, C 10,9") << "100"
                                   << "10,9" << 16;
    QTest::newRow("U 37, C 16") << "37"
                                << "16" << 16;
    QTest::newRow("U 200, C 25,8 near resonance") << "200"
                                                  << "25,8" << 30;
}

void TestSweep::pointsAgreeWithCircuitPage()
{
    QFETCH(QString, voltage);
    QFETCH(QString, capacitance);
    QFETCH(int, final);

    coilTest();
    circuit(voltage, capacitance);
    QCOMPARE(w.errors, QStringList());
    unlock({0, 1, 2, 3});
    setSweep(1, final);
    for (int g = 0; g < 4; ++g) {
        start(g)->click();
        runToEnd(g);
        // The last current is the stored form of I at C final.
        QCOMPARE(w.text("Edit10"), number_text::stored(series(0)[0]->y(series(0)[0]->count() - 1)));
    }
    QCOMPARE(w.errors, QStringList());

    // The point at C on each curve.
    const double c = number_text::read(local(capacitance));
    QCOMPARE(c, value(capacitance));
    const int at = xs(series(0)[0]).indexOf(local(capacitance));
    QVERIFY(at >= 0);
    const double i = series(0)[0]->y(at);
    const double uk = series(1)[0]->y(at);
    const double uc = series(1)[1]->y(at);
    const double cosPhi = series(2)[0]->y(at);
    const double phi = series(3)[0]->y(at);

    // As the circuit page shows them ...
    QCOMPARE(w.text("StaticText7"), "I=" + number_text::format(i, 4) + "А");
    QCOMPARE(w.text("StaticText8"), "Uк=" + number_text::format(uk, 5) + "В");
    QCOMPARE(w.text("StaticText9"), "Uс=" + number_text::format(uc, 5) + "В");
    QCOMPARE(w.text("StaticText17"), "cos(fi)=" + number_text::format(cosPhi, 3) + ".");
    QCOMPARE(w.text("StaticText18"), "кут(fi)=" + number_text::format(phi, 3) + "\".");
    // ... and to the last bit of the values behind them.
    const core::CircuitQuantities q = circuitAt(number_text::read(local(voltage)), c);
    QCOMPARE(i, q.i);
    QCOMPARE(uk, q.uk);
    QCOMPARE(uc, q.uc);
    QCOMPARE(cosPhi, q.cosPhi);
    QCOMPARE(phi, q.phi);
}

void TestSweep::startShowsPageAndPlotsInColour_data()
{
    QTest::addColumn<int>("graph");
    QTest::addColumn<bool>("ticked");
    QTest::addColumn<QList<QColor>>("colours");

    const QColor red(255, 0, 0), blue(0, 0, 255), green(0, 128, 0), fuchsia(255, 0, 255),
        teal(0, 128, 128);
    QTest::newRow("graph 1") << 0 << true << QList<QColor>{red};
    QTest::newRow("graph 2") << 1 << true << QList<QColor>{blue, green};
    QTest::newRow("graph 3") << 2 << true << QList<QColor>{fuchsia};
    QTest::newRow("graph 4") << 3 << true << QList<QColor>{teal};
    QTest::newRow("graph 2 unticked") << 1 << false << QList<QColor>{blue, green};
    QTest::newRow("graph 4 unticked") << 3 << false << QList<QColor>{teal};
}

void TestSweep::startShowsPageAndPlotsInColour()
{
    QFETCH(int, graph);
    QFETCH(bool, ticked);
    QFETCH(QList<QColor>, colours);

    coilTest();
    circuit();
    auto *pages = w.form->PageControl1;
    QWidget *page = w.find(chartPages[graph]);
    if (ticked) {
        unlock({graph});
    } else {
        // The end of another graph's sweep enables every start button.
        const int other = (graph + 1) % 4;
        unlock({other});
        setSweep(20, 10);
        start(other)->click();
        runToEnd(other);
        setSweep(1, 16);
        QVERIFY(!pages->isTabShown(page));
    }
    w.showPage("TabSheet5");

    start(graph)->click();

    QCOMPARE(pages->currentWidget(), page);
    QVERIFY(page->isVisible());
    QCOMPARE(pages->isTabShown(page), ticked);
    QCOMPARE(pages->isTabVisible(pages->tabBar()->currentIndex()), ticked);

    QCOMPARE(ticks(graph, 4), 4);
    const QList<chart::LineSeries *> curves = series(graph);
    QCOMPARE(curves.size(), colours.size());
    for (int s = 0; s < curves.size(); ++s) {
        QCOMPARE(curves[s]->count(), 4);
        for (int i = 0; i < 4; ++i)
            QCOMPARE(curves[s]->color(i), colours[s]);
    }

    if (!ticked) {
        // Clicking a shown tab leaves the page.
        QTabBar *bar = pages->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->tabRect(pages->indexOf(w.find("TabSheet5"))).center());
        QCOMPARE(pages->currentWidget()->objectName(), QString("TabSheet5"));
    }
}

void TestSweep::ticksInsideRevealSeeStoresAsTheyAre()
{
    coilTest();
    circuit("100");
    unlock({0});
    chart::LineSeries *current = series(0)[0];
    start(0)->click();
    QTRY_VERIFY(current->count() >= 3);

    // A new investigation with the real pause: the sweep goes on between
    // its groups, at most one tick each time pending events run and none
    // in the pauses, and reads the input voltage as it still is.
    w.form->setRevealPause(200);
    const int before = current->count();
    circuit("50");
    const int after = current->count();
    QVERIFY(after > before);
    QVERIFY(after - before <= 12);
    QCOMPARE(w.text("StaticText25"), QString("50"));
    for (int i = before; i < after; ++i)
        QCOMPARE(current->y(i), circuitAt(100, current->x(i)).i);

    // The ticks after it use the new voltage.
    QTRY_VERIFY(current->count() > after);
    QCOMPARE(current->y(after), circuitAt(50, current->x(after)).i);
    QCOMPARE(w.errors, QStringList());
}

QTEST_MAIN(TestSweep)
#include "test_sweep.moc"
