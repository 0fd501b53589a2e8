// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The circuit page in the real window: the worked examples after the coil
// test, the failures that change nothing, the spin edits' rules as they reach
// the calculation, the resets and the tab order.

#include "window_fixture.h"

#include "controls/locale_formats.h"
#include "controls/spin_edit.h"

#include <QSignalSpy>
#include <QTimer>

namespace {

const char *const fields[] = {"StaticText7",  "StaticText8",  "StaticText9",  "StaticText10",
                              "StaticText11", "StaticText12", "StaticText13", "StaticText14",
                              "StaticText15", "StaticText16", "StaticText17", "StaticText18"};
// Results of the coil test, not of the circuit calculation; they are listed here only to show
// which fields a changed frequency resets.
const char *const coilFields[] = {"StaticText1", "StaticText2", "StaticText3",
                                  "StaticText4", "StaticText5", "StaticText6"};
// "Uс=" and "Qс=" with a Cyrillic с, "Xc=" with a Latin c.
const QStringList resetTexts{"I=...А",   "Uк=...В",   "Uс=...В",       "S=...ВА",
                             "P=...Вт",  "Qк=...вар", "Qс=...вар",     "Q=...вар",
                             "Xc=...Ом", "Z=...Ом",   "cos(fi)=... .", "кут(fi)=...\"."};
// In the order Edit1 to Edit5. They give Z = 100 / 0,8 = 125, R = 12 / 0,6 = 20 and X = sqrt(125²
// - 20²) = 123,39, the coil behind nearly all expected numbers below.
const QStringList coilExample1{"100", "0,8", "50", "12", "0,6"};
} // namespace

// The circuit calculation works on the impedances that a coil test has stored, so a test calls
// coilTest() before circuit() unless it wants the failure. Both helpers press OK through click(),
// which returns only when the handler is done, so the fields can be checked on the next line.
class TestCircuit : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // The list needs five entries, one per edit. click() asks only that the button be enabled, not
    // visible, so the coil test can run while the circuit page stays in front.
    void coilTest(const QStringList &readings)
    {
        const char *const names[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
        for (int i = 0; i < 5; ++i)
            w.setText(names[i], local(readings[i]));
        w.form->BitBtn3->click();
    }
    // setText() and click() move no focus, so the correction a spin edit makes when it loses the
    // focus is not part of this path. Tests of that correction have to type and use the mouse
    // instead.
    void circuit(const QString &u, const QString &c)
    {
        w.form->SpinEdit1->setText(local(u));
        w.form->SpinEdit2->setText(local(c));
        w.form->BitBtn4->click();
    }
    // Read in the order of the field list, so the result can be compared directly with a row's
    // expected list.
    QStringList texts() const
    {
        QStringList out;
        for (const char *f : fields)
            out << w.text(f);
        return out;
    }
    // Colour names instead of QColor values, so that screen() can join them with the texts in one
    // list.
    QStringList colours() const
    {
        QStringList out;
        for (const char *f : fields)
            out << w.colour(f).name();
        return out;
    }
    // Everything a failing press must leave as it was.
    QStringList screen() const { return texts() + colours() + QStringList{w.text("StaticText25")}; }
    // Looks at the colours alone; a caller that cares about the numbers must compare texts() as
    // well.
    bool allFresh() const { return colours() == QStringList(12, white.name()); }
    // Demands the placeholder text and the silver colour together, so a reset that did only half
    // of its work fails here.
    bool allStale() const
    {
        return texts() == resetTexts && colours() == QStringList(12, silver.name());
    }
    // Gives the spin edit the focus and types over its text.

  private slots:
    // QtTest runs this before each test function and again before each data row. The tests count
    // on a new window with empty stores: fieldsKeepWhatWasRead, for one, expects impedances of
    // zero.
    void init()
    {
        w.open();
        w.showPage("TabSheet3");
    }

    void workedExamples_data();
    void workedExamples();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void fieldsKeepWhatWasRead();
    void spinEditRulesReachTheCalculation_data();
    void spinEditRulesReachTheCalculation();
    void steppingUpStopsAtTheMaximum();
    void frequencyChangeResetsOnlyTheCoilFields();
    void okTwiceShowsTheSameTexts();
    void tabOrder();
};

void TestCircuit::workedExamples_data()
{
    QTest::addColumn<QString>("u");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("voltage");

    // Below resonance, which this coil reaches at 25,8 µF. Xc = 127,32 exceeds the coil's 123,39,
    // so Z = sqrt(20² + 3,93²) = 20,383, I = 100 / 20,383 = 4,906, and both Q and the angle are
    // negative.
    QTest::newRow("example 1") << "100"
                               << "25"
                               << QStringList{"I=4,906А",   "Uк=613,25В",     "Uс=624,65В",
                                              "S=490,6ВА",  "P=481,4Вт",      "Qк=2970вар",
                                              "Qс=3065вар", "Q=-94,69вар",    "Xc=127,32Ом",
                                              "Z=20,383Ом", "cos(fi)=0,981.", "кут(fi)=-11,1\"."}
                               << "100";
    // One microfarad more lowers Xc to 122,43, less than the coil's 123,39, so Q and the angle
    // change sign against example 1.
    QTest::newRow("example 2, above resonance")
        << "100"
        << "26" << QStringList{"I=4,994А",    "Uк=624,28В", "Uс=611,43В",     "S=499,4ВА",
                               "P=498,8Вт",   "Qк=3078вар", "Qс=3054вар",     "Q=24,01вар",
                               "Xc=122,43Ом", "Z=20,023Ом", "cos(fi)=0,999.", "кут(fi)=2,76\"."}
        << "100";
    // Twice the voltage of example 2 doubles the current and multiplies the powers by four: Qк
    // goes from 3078 to about 12310, which no longer fits four digits and is shown as 1,231E4.
    // Impedances, cosine and angle stay the same.
    QTest::newRow("example 3, exponent form")
        << "200"
        << "26" << QStringList{"I=9,988А",    "Uк=1248,6В",    "Uс=1222,9В",     "S=1998ВА",
                               "P=1995Вт",    "Qк=1,231E4вар", "Qс=1,221E4вар",  "Q=96,05вар",
                               "Xc=122,43Ом", "Z=20,023Ом",    "cos(fi)=0,999.", "кут(fi)=2,76\"."}
        << "200";
}

void TestCircuit::workedExamples()
{
    QFETCH(QString, u);
    QFETCH(QString, c);
    QFETCH(QStringList, shown);
    QFETCH(QString, voltage);

    coilTest(coilExample1);
    circuit(u, c);

    QCOMPARE(w.errors, QStringList());
    QCOMPARE(texts(), local(shown));
    QVERIFY(allFresh());
    QCOMPARE(w.text("StaticText25"), voltage);
    QCOMPARE(w.form->CoilZ, 125.0);
    QCOMPARE(w.form->CoilR, 20.0);
    // QCOMPARE on doubles allows a relative difference of about 1E-12, so the 15 significant
    // digits written here are enough.
    QCOMPARE(w.form->CoilX, 123.389626792531);
    QCOMPARE(w.form->Frequency, 50.0);
}

void TestCircuit::failuresChangeNothing_data()
{
    QTest::addColumn<bool>("coilFirst");    // coil example 1 and a successful run first
    QTest::addColumn<QStringList>("coil");  // then this coil test, if any
    QTest::addColumn<QString>("frequency"); // then this Edit3, if any
    QTest::addColumn<QString>("u");         // as written into the spin edits
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("message");

    const QString invalid = "'%1' is not a valid floating point value";
    const QString byZero = "Floating point division by zero";
    // Whichever separator the running locale does not use, so that the row is a bad number under
    // either setting.
    const QString otherSeparator = controls::LocaleFormats::decimalSeparator() == "," ? "." : ",";

    QTest::newRow("OK before any coil test") << false << QStringList() << QString() << "100"
                                             << "1" << invalid.arg("");
    // The coil test itself succeeds and stores R = 0 / 0,6 = 0; only the circuit calculation then
    // meets a zero divisor.
    QTest::newRow("coil tested with no DC voltage")
        << true << QStringList{"100", "0,8", "50", "0", "0,6"} << QString() << "100"
        << "25" << byZero;
    // Typed as a fraction because the text then stays as it is; a plain 0 would be raised to 1
    // when the focus leaves.
    QTest::newRow("C typed as 0,0")
        << true << QStringList() << QString() << "100" << local("0,0") << byZero;
    // A zero voltage makes the current and the powers zero as well. Zero divided by zero is an
    // invalid operation in floating point, hence a message different from the rows with a zero
    // divisor alone.
    QTest::newRow("U typed as 0,0") << true << QStringList() << QString() << local("0,0") << "25"
                                    << "Invalid floating point operation";
    // The coil test has already stored its impedances at 50, so the zero put into Edit3 afterwards
    // reaches only the circuit calculation, where Xc divides by it.
    QTest::newRow("no frequency") << true << QStringList() << "0"
                                  << "100"
                                  << "25" << byZero;
    QTest::newRow("U emptied") << true << QStringList() << QString() << ""
                               << "25" << invalid.arg("");
    QTest::newRow("C holding a lone minus") << true << QStringList() << QString() << "100"
                                            << "-" << invalid.arg("-");
    QTest::newRow("U pasted with the other separator")
        << true << QStringList() << QString() << "12" + otherSeparator + "5"
        << "25" << invalid.arg("12" + otherSeparator + "5");
    // The voltage and the current, about 4,9E298, are still doubles, but their product lies far
    // beyond the limit of about 1,8E308.
    QTest::newRow("P beyond a double") << true << QStringList() << QString() << "1E300"
                                       << "25"
                                       << "Floating point overflow";
    // 1E-320 is tiny but not zero, so the reciprocal in Xc overflows where 0,0 would divide by
    // zero.
    QTest::newRow("Xc beyond a double") << true << QStringList() << QString() << "100"
                                        << "1E-320"
                                        << "Floating point overflow";
}

void TestCircuit::failuresChangeNothing()
{
    QFETCH(bool, coilFirst);
    QFETCH(QStringList, coil);
    QFETCH(QString, frequency);
    QFETCH(QString, u);
    QFETCH(QString, c);
    QFETCH(QString, message);

    if (coilFirst) {
        // A successful run first, so that there is something to keep.
        coilTest(coilExample1);
        circuit("100", "25");
        QCOMPARE(w.errors, QStringList());
    }
    // A second coil test replaces the stored impedances of the first; the check for errors below
    // makes sure that it succeeded.
    if (!coil.isEmpty())
        coilTest(coil);
    if (!frequency.isEmpty())
        w.setText("Edit3", frequency);
    // Texts typed or pasted as they stand (the spin edits keep them).
    w.form->SpinEdit1->setText(u);
    w.form->SpinEdit2->setText(c);
    QCOMPARE(w.errors, QStringList());
    // Taken after all edits, because a changed text may already have reset fields. What is
    // compared is then the effect of the press alone.
    const QStringList before = screen();

    w.form->BitBtn4->click();

    // Exactly one message: a failing press stops at the first error and does not report later
    // ones.
    QCOMPARE(w.errors, QStringList{message});
    QCOMPARE(screen(), before);
}

void TestCircuit::fieldsKeepWhatWasRead()
{
    // Each field takes its value right after its own reading: the frequency
    // is read before the empty impedance store fails.
    w.form->BitBtn4->click();
    QCOMPARE(w.errors.size(), 1);
    QCOMPARE(w.form->Frequency, 50.0);
    // Still the starting value, since the impedance could not be read; the resistance, read later,
    // was not reached either.
    QCOMPARE(w.form->CoilZ, 0.0);
    QCOMPARE(w.form->CoilR, 0.0);
}

void TestCircuit::spinEditRulesReachTheCalculation_data()
{
    QTest::addColumn<QString>("spin");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("used"); // the text once the focus has left
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("reactance");

    // A whole number outside 5 to 200 is moved to the nearer end when the focus leaves: 250
    // becomes 200, and I = 200 / 20,383 = 9,812.
    QTest::newRow("U above the range") << "SpinEdit1"
                                       << "250"
                                       << "200"
                                       << "200"
                                       << "I=9,812А"
                                       << "Xc=127,32Ом";
    QTest::newRow("U below the range") << "SpinEdit1"
                                       << "3"
                                       << "5"
                                       << "5"
                                       << "I=0,2453А"
                                       << "Xc=127,32Ом";
    QTest::newRow("U a fraction") << "SpinEdit1"
                                  << "12,5"
                                  << "12,5"
                                  << "12,5"
                                  << "I=0,6132А"
                                  << "Xc=127,32Ом";
    // A fraction is not held to the range: 250,5 stays and is calculated with, I = 250,5 / 20,383
    // = 12,29. Clamping it to 200 would break this row.
    QTest::newRow("U a fraction above the range") << "SpinEdit1"
                                                  << "250,5"
                                                  << "250,5"
                                                  << "250,5"
                                                  << "I=12,29А"
                                                  << "Xc=127,32Ом";
    // The lower end for C is 1, not 5. Here Xc = 3183,1 outweighs the coil by far, so Z is about
    // 3060 and I = 100 / 3060 = 0,03268. The voltage stays at 100 from the run before.
    QTest::newRow("C below the range") << "SpinEdit2"
                                       << "0"
                                       << "1"
                                       << "100"
                                       << "I=0,03268А"
                                       << "Xc=3183,1Ом";
}

void TestCircuit::spinEditRulesReachTheCalculation()
{
    QFETCH(QString, spin);
    QFETCH(QString, typed);
    QFETCH(QString, used);
    QFETCH(QString, voltage);
    QFETCH(QString, current);
    QFETCH(QString, reactance);

    coilTest(coilExample1);
    circuit("100", "25");
    auto *edit = w.find<controls::SpinEdit>(spin.toLatin1().constData());
    typeInto(edit, local(typed));
    // Typing alone makes the results stale, before any correction of the value takes place.
    QVERIFY(allStale());

    // Enter in a spin edit only beeps.
    QSignalSpy presses(w.form->BitBtn4, &QPushButton::clicked);
    QSignalSpy beeps(edit, &controls::SpinEdit::refused);
    QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    QCOMPARE(beeps.count(), 1);
    QCOMPARE(presses.count(), 0);
    QCOMPARE(edit->text(), local(typed));

    // A click on OK takes the focus out of the spin edit first.
    QSignalSpy changes(edit, &controls::SpinEdit::changed);
    // A real mouse click and not click(), since only the former moves the focus. The correction
    // has to come before the calculation: in the other order OK would use 250, and the late change
    // would reset the new results.
    QTest::mouseClick(w.form->BitBtn4, Qt::LeftButton);
    QCOMPARE(presses.count(), 1);
    // One signal for the correction, none when the typed text is kept.
    QCOMPARE(changes.count(), used == typed ? 0 : 1);
    QCOMPARE(edit->text(), local(used));
    QCOMPARE(w.errors, QStringList());
    QCOMPARE(w.text("StaticText25"), local(voltage));
    QCOMPARE(w.text("StaticText7"), local(current));
    QCOMPARE(w.text("StaticText15"), local(reactance));
    QVERIFY(allFresh());
}

void TestCircuit::steppingUpStopsAtTheMaximum()
{
    coilTest(coilExample1);
    auto *spin = w.form->SpinEdit1;
    // Starts from the 100 the edit holds in a new window, so 20 steps of 5 lead to 200. OK is
    // pressed in every round because only fresh fields can show that the next step resets them.
    for (int expected = 105; expected <= 200; expected += 5) {
        w.form->BitBtn4->click();
        QVERIFY(allFresh());
        QTest::mouseClick(spin->upButton(), Qt::LeftButton);
        QCOMPARE(spin->text(), QString::number(expected));
        QVERIFY2(allStale(), qPrintable(spin->text()));
    }
    QTest::mouseClick(spin->upButton(), Qt::LeftButton);
    QCOMPARE(spin->text(), QString("200"));
    QCOMPARE(w.errors, QStringList());
}

void TestCircuit::frequencyChangeResetsOnlyTheCoilFields()
{
    coilTest(coilExample1);
    circuit("100", "25");
    const QStringList shown = texts();

    // One typed digit is enough; the reset follows the change of the text, without any press of
    // OK.
    QTest::keyClick(w.find("Edit3"), Qt::Key_0);

    QCOMPARE(w.text("StaticText1"), QString("Zк=...Ом"));
    for (const char *f : coilFields)
        QCOMPARE(w.colour(f), silver);
    // The circuit results and the voltage shown with them stay, although they were calculated with
    // the earlier frequency.
    QCOMPARE(texts(), shown);
    QVERIFY(allFresh());
    QCOMPARE(w.text("StaticText25"), QString("100"));
}

void TestCircuit::okTwiceShowsTheSameTexts()
{
    coilTest(coilExample1);
    circuit("100", "25");
    const QStringList shown = texts();

    // Half-way through the second run no field has been reset.
    w.form->setRevealPause(20);
    // Starts as false, so the test also fails if the timer does not fire before click() returns.
    bool freshMidway = false;
    // Has to be set before the press, which blocks until the reveal is over. The reveal handles
    // events during its pauses, and that is when the timer gets its turn, about six pauses of 20
    // ms in.
    QTimer::singleShot(120, w.form.get(), [&] { freshMidway = allFresh(); });
    w.form->BitBtn4->click();

    QVERIFY(freshMidway);
    QCOMPARE(texts(), shown);
    QVERIFY(allFresh());
    QCOMPARE(w.errors, QStringList());
}

void TestCircuit::tabOrder()
{
    w.find("Memo5")->setFocus();
    // A spin edit takes the keyboard through its inner line edit, so that is the widget to expect
    // as the focus widget.
    const QList<QWidget *> expected{w.form->SpinEdit1->lineEdit(), w.form->SpinEdit2->lineEdit(),
                                    w.form->BitBtn4, w.form->CheckBox1};
    for (QWidget *next : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// Supplies main() with the application object. The moc output has to be included below because a
// class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(TestCircuit)
#include "test_circuit.moc"
