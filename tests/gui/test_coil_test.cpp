// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The coil-test page in the real window: the worked examples with their
// mirrors and stores, the failures that change nothing, the resets, the
// staged reveal with what may happen inside it, the Enter key, and Enter
// held down or hammered during the reveal.

#include "window_fixture.h"

#include "controls/locale_formats.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTimer>

#include <algorithm>

namespace {

// In the order in which the calculation reads them: AC voltage and current, frequency, DC voltage
// and current. Each list of readings in the rows follows it.
const char *const readings[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
// Same order as resetTexts and as the mirrors, which lets one expected list serve for both sets.
const char *const fields[] = {"StaticText1", "StaticText2", "StaticText3",
                              "StaticText4", "StaticText5", "StaticText6"};
const char *const mirrors[] = {"StaticText19", "StaticText20", "StaticText21",
                               "StaticText22", "StaticText23", "StaticText24"};
// Compared without local(), as the placeholders hold no decimal separator.
const QStringList resetTexts{"Zк=...Ом", "Rк=...Ом",     "Xк=...Ом",
                             "Lк=...Гн", "cos(fi)к=...", "Cр=...мкФ"};
} // namespace

// One press of OK feeds three places: the six fields, their mirrors and the three stores. The
// tests check them separately because a changed reading resets the fields alone. The reveal
// handles events during its pauses, so timers set before a press can act in the middle of it.
class TestCoilTest : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // Takes the values as they are. Callers apply local() themselves, because some failure rows
    // need the wrong separator to arrive unchanged.
    void enterReadings(const QStringList &values)
    {
        for (int i = 0; i < 5; ++i)
            w.setText(readings[i], values[i]);
    }
    // The reference to an array of six lets the loop know its length and makes the compiler refuse
    // the list of five readings.
    QStringList texts(const char *const (&names)[6]) const
    {
        QStringList out;
        for (const char *n : names)
            out << w.text(n);
        return out;
    }
    // Z, R and X with up to 15 significant digits, unlike the rounded fields. The circuit
    // calculation continues from these values.
    QStringList stores() const { return {w.text("Edit6"), w.text("Edit7"), w.text("Edit8")}; }

  private slots:
    void init()
    {
        w.open();
        w.showPage("TabSheet2");
    }

    void workedExamples_data();
    void workedExamples();
    void failuresChangeNothing_data();
    void failuresChangeNothing();
    void changeResetsFieldsButNotStores();
    void changeDuringRevealResetsWhileRevealGoesOn();
    void secondOkInsideReveal();
    void realPauseSetsThePace();
    void enterPressesOk_data();
    void enterPressesOk();
    void enterHeldDown_data();
    void enterHeldDown();
    void tabOrder();
};

void TestCoilTest::workedExamples_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("stored");

    // Z = 100 / 0,8 = 125, R = 12 / 0,6 = 20, X = sqrt(125² - 20²) = 123,39 and cos = 20 / 125 =
    // 0,16. The field rounds X, the store does not.
    QTest::newRow("example 1") << QStringList{"100", "0,8", "50", "12", "0,6"}
                               << QStringList{"Zк=125 Ом",    "Rк=20 Ом",       "Xк=123,39 Ом",
                                              "Lк=0,3928 Гн", "cos(fi)к=0,16.", "Cр=25,8мкФ"}
                               << QStringList{"125", "20", "123,389626792531"};
    // No DC voltage is a valid reading: R = 0 / 1 = 0, so X equals Z and the cosine is 0. The
    // small X of 0,1 makes the capacitance 31830 µF, which needs the exponent form.
    QTest::newRow("example 2") << QStringList{"10", "100", "50", "0", "1"}
                               << QStringList{"Zк=0,1 Ом",       "Rк=0 Ом",     "Xк=0,1 Ом",
                                              "Lк=0,0003183 Гн", "cos(fi)к=0.", "Cр=3,183E4мкФ"}
                               << QStringList{"0,1", "0", "0,1"};
    // Z = 220 / 1,5 does not come out even, so this row shows the last stored digit being rounded
    // up to 7.
    QTest::newRow("example 3") << QStringList{"220", "1,5", "50", "30", "0,5"}
                               << QStringList{"Zк=146,67 Ом", "Rк=60 Ом",        "Xк=133,83 Ом",
                                              "Lк=0,426 Гн",  "cos(fi)к=0,409.", "Cр=23,78мкФ"}
                               << QStringList{"146,666666666667", "60", "133,832399332565"};
}

void TestCoilTest::workedExamples()
{
    QFETCH(QStringList, input);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, stored);

    // Noted before the press, since the test asks only that the colour stays, whatever it is.
    const QColor mirrorColour = w.colour("StaticText20");
    enterReadings(local(input));
    w.form->BitBtn3->click();

    QCOMPARE(w.errors, QStringList());
    QCOMPARE(texts(fields), local(shown));
    QCOMPARE(texts(mirrors), local(shown));
    QCOMPARE(stores(), local(stored));
    for (const char *f : fields)
        QCOMPARE(w.colour(f), white);
    // The mirrors keep the colours of the form.
    QCOMPARE(w.colour("StaticText19"), silver);
    QCOMPARE(w.colour("StaticText20"), mirrorColour);
}

void TestCoilTest::failuresChangeNothing_data()
{
    QTest::addColumn<QStringList>("input");
    QTest::addColumn<QString>("message");

    const QString invalid = "'%1' is not a valid floating point value";
    const QString otherSeparator = controls::LocaleFormats::decimalSeparator() == "," ? "." : ",";
    // The AC current is 0, so Z = 100 / 0 has no value.
    QTest::newRow("start-up readings")
        << QStringList{"100", "0", "50", "0", "1"} << "Floating point division by zero";
    QTest::newRow("other locale's separator")
        << QStringList{"100", "0" + otherSeparator + "8", "50", "12", "1"}
        << invalid.arg("0" + otherSeparator + "8");
    // Built from pieces so that the NUL is a real character inside the string; code that stopped
    // at it would read 1 and accept the reading.
    QTest::newRow("NUL in a reading, quoted whole")
        << QStringList{"100", QString("1") + QChar(0) + "5", "50", "12", "1"}
        << invalid.arg(QString("1") + QChar(0) + "5");
    // Three readings are bad here, and the empty second one is reported: reading goes from Edit1
    // onwards and stops at the first failure.
    QTest::newRow("first bad field decides")
        << QStringList{"100", "", "5 0", "x", "1"} << invalid.arg("");
    // Z = 100 and R = 200 give 100² - 200² = -30000 under the root, which has no real result.
    QTest::newRow("DC resistance above AC impedance")
        << QStringList{"100", "1", "50", "200", "1"} << "Invalid floating point operation";
    // Z, R and X can still be calculated; the zero matters only when X is divided by the angular
    // frequency. Results found before that point must not appear either.
    QTest::newRow("no frequency") << QStringList{"100", "1", "0", "12", "1"}
                                  << "Floating point division by zero";
    // The text is a well-formed number, but above the largest double of about 1,8E308, so the
    // message is overflow and not an invalid value.
    QTest::newRow("beyond a double")
        << QStringList{"1E400", "1", "50", "0", "1"} << "Floating point overflow";
}

void TestCoilTest::failuresChangeNothing()
{
    QFETCH(QStringList, input);
    QFETCH(QString, message);

    // A successful run first, so that there is something to keep.
    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    w.form->BitBtn3->click();
    enterReadings(input);
    // Taken after the bad readings went in, because entering them has already reset the fields.
    // Mirrors and stores still hold the successful run.
    const QStringList before = texts(fields) + texts(mirrors) + stores();

    w.form->BitBtn3->click();

    QCOMPARE(w.errors, QStringList{message});
    QCOMPARE(texts(fields) + texts(mirrors) + stores(), before);
    // Silver since the readings changed; a failing press must not paint them white.
    for (const char *f : fields)
        QCOMPARE(w.colour(f), silver);
}

void TestCoilTest::changeResetsFieldsButNotStores()
{
    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    w.form->BitBtn3->click();
    const QStringList shownMirrors = texts(mirrors);

    for (const char *reading : readings) {
        // Pressed again in each round, because the reset of the round before left nothing to
        // reset.
        w.form->BitBtn3->click();
        QTest::keyClick(w.find(reading), Qt::Key_0);
        QCOMPARE(texts(fields), resetTexts);
        for (const char *f : fields)
            QCOMPARE(w.colour(f), silver);
        QCOMPARE(texts(mirrors), shownMirrors);
        QCOMPARE(stores(), local(QStringList{"125", "20", "123,389626792531"}));
        // Removes the typed zero, so that the next round calculates from the same readings and the
        // stores can be compared with the same three values.
        QTest::keyClick(w.find(reading), Qt::Key_Backspace);
    }
    // Neither the coil test nor a reset writes here; the circuit page's OK does.
    QCOMPARE(w.text("StaticText25"), QString("0"));
}

void TestCoilTest::changeDuringRevealResetsWhileRevealGoesOn()
{
    // Long enough for the timer to land reliably between groups, which appear at about 100, 200
    // and so on up to 600 ms.
    w.form->setRevealPause(100);
    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    // Lands between the second and the fourth group.
    QTimer::singleShot(250, w.form.get(), [this] { w.setText("Edit1", "101"); });
    w.form->BitBtn3->click();

    // Revealed before the change and reset by it; the groups still to come do not bring it back.
    // StaticText6 comes after the change and is shown as usual.
    QCOMPARE(w.text("StaticText1"), QString("Zк=...Ом"));
    QCOMPARE(w.colour("StaticText1"), silver);
    QCOMPARE(w.text("StaticText6"), local("Cр=25,8мкФ"));
    QCOMPARE(w.colour("StaticText6"), white);
    // The reveal goes on with the readings at the press.
    QCOMPARE(w.text("StaticText19"), QString("Zк=125 Ом"));
    // Had the run read Edit1 again, this would be 101 / 0,8 = 126,25.
    QCOMPARE(w.text("Edit6"), QString("125"));
}

void TestCoilTest::secondOkInsideReveal()
{
    w.form->setRevealPause(50);
    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    QSignalSpy presses(w.form->BitBtn3, &QPushButton::clicked);
    // Fires after about two of the outer run's groups. The inner press then goes through its whole
    // reveal while the outer one waits, and the outer run continues with its remaining groups.
    QTimer::singleShot(120, w.form.get(), [this] {
        enterReadings(local(QStringList{"220", "1,5", "50", "30", "0,5"}));
        w.form->BitBtn3->click();
    });
    w.form->BitBtn3->click();

    QCOMPARE(presses.count(), 2);
    // The outer run finishes last: its later groups and stores win.
    QCOMPARE(w.text("StaticText6"), local("Cр=25,8мкФ"));
    // The inner run's impedance would be 146,666666666667; seeing it here would mean that the
    // outer run had not stored last.
    QCOMPARE(w.text("Edit6"), QString("125"));
    // Only the colour is checked: the new readings had reset this field, and the inner run
    // revealed it again with its own value.
    QCOMPARE(w.colour("StaticText1"), white);
}

void TestCoilTest::realPauseSetsThePace()
{
    w.form->setRevealPause(200);
    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    QElapsedTimer clock;
    clock.start();
    w.form->BitBtn3->click();
    // Six pauses of 200 ms, one before each group.
    QVERIFY(clock.elapsed() >= 6 * 200);
    QCOMPARE(w.text("StaticText6"), local("Cр=25,8мкФ"));
}

void TestCoilTest::enterPressesOk_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("presses");

    for (const char *reading : readings) {
        QTest::newRow(reading) << reading << int(Qt::NoModifier) << 1;
        // Enter together with a modifier must not press OK, hence 0 presses in these three rows.
        QTest::newRow(QByteArray(reading) + " Shift") << reading << int(Qt::ShiftModifier) << 0;
        QTest::newRow(QByteArray(reading) + " Ctrl") << reading << int(Qt::ControlModifier) << 0;
        QTest::newRow(QByteArray(reading) + " Alt") << reading << int(Qt::AltModifier) << 0;
    }
    QTest::newRow("tab strip") << "PageControl1" << int(Qt::NoModifier) << 1;
    // The memo uses the key for itself, so it must not travel on to the default button.
    QTest::newRow("memo takes Enter") << "Memo4" << int(Qt::NoModifier) << 0;
}

void TestCoilTest::enterPressesOk()
{
    QFETCH(QString, control);
    QFETCH(int, modifiers);
    QFETCH(int, presses);

    QWidget *target = w.find(control.toLatin1().constData());
    target->setFocus();
    QSignalSpy spy(w.form->BitBtn3, &QPushButton::clicked);
    // Sent to the widget that really has the focus, because a target can pass it on, as a tab
    // widget does to its tab bar.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(spy.count(), presses);
    // Holds in the rows without a press too: the key was not delivered, but the button is still
    // the default one.
    QCOMPARE(w.form->BitBtn3->isDefault(), true);
}

void TestCoilTest::enterHeldDown_data()
{
    QTest::addColumn<bool>("autoRepeat");
    QTest::newRow("held down, auto-repeating") << true;
    QTest::newRow("hammered") << false;
}

// Enter held down or hammered in a reading while the results are revealed.
// The presses come a few at a time, as the pause of a real reveal gathers
// them; unbounded, this burst would nest over a thousand calculations, each
// a few KB of stack and a whole reveal of waiting.
void TestCoilTest::enterHeldDown()
{
    QFETCH(bool, autoRepeat);
    constexpr int presses = 6000;
    constexpr int perBatch = 5;

    enterReadings(local(QStringList{"100", "0,8", "50", "12", "0,6"}));
    QLineEdit *reading = w.find<QLineEdit>("Edit3");
    reading->setFocus();
    QSignalSpy clicks(w.form->BitBtn3, &QPushButton::clicked);
    int posted = 0;
    int deepest = 0;
    QTimer keyboard;
    // Ticks inside the nested event loops of the reveals as well, and that is what makes new
    // presses arrive while calculations are under way. The depth is sampled before each batch is
    // posted.
    connect(&keyboard, &QTimer::timeout, this, [&] {
        deepest = std::max(deepest, w.form->revealNesting());
        for (int i = 0; i < perBatch && posted < presses; ++i, ++posted) {
            // The event queue takes ownership of a posted event and deletes it, so each one must
            // come from new. The first press is not marked as a repeat, as with a real key.
            QCoreApplication::postEvent(reading, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                               Qt::NoModifier, QString(),
                                                               autoRepeat && posted > 0));
            // Hammering releases the key after each press; a held key sends no release in between.
            if (!autoRepeat)
                QCoreApplication::postEvent(
                    reading, new QKeyEvent(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier));
        }
        if (posted == presses)
            keyboard.stop();
    });
    keyboard.start(0);

    // Both conditions are needed: the timer stops once the last press is posted, which is before
    // that press has been handled.
    QVERIFY(
        QTest::qWaitFor([&] { return !keyboard.isActive() && clicks.count() == presses; }, 120000));
    // Wait until every reveal has ended. One still running would show its remaining groups after
    // the reset checked at the end.
    QVERIFY(QTest::qWaitFor([&] { return w.form->revealNesting() == 0; }));

    // Every press reached OK; calculations nested, never deeper than the bound.
    QCOMPARE(deepest, TForm1::maxRevealNesting);
    QCOMPARE(w.errors, QStringList());
    // The readings stay the same throughout, so each run shows the same texts and the order in
    // which nested runs finish does not matter.
    QCOMPARE(texts(fields), local(QStringList{"Zк=125 Ом", "Rк=20 Ом", "Xк=123,39 Ом",
                                              "Lк=0,3928 Гн", "cos(fi)к=0,16.", "Cр=25,8мкФ"}));
    QCOMPARE(texts(mirrors), texts(fields));
    QCOMPARE(stores(), local(QStringList{"125", "20", "123,389626792531"}));
    for (const char *f : fields)
        QCOMPARE(w.colour(f), white);

    // The window answers at once: a changed reading resets the results.
    QTest::keyClick(reading, Qt::Key_0);
    QCOMPARE(texts(fields), resetTexts);
}

void TestCoilTest::tabOrder()
{
    // The memo has to let Tab through instead of inserting it, or the first step already fails.
    w.find("Memo4")->setFocus();
    const QStringList expected{"Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "BitBtn3"};
    for (const QString &next : expected) {
        // Each step starts from the widget reached by the last one, so a wrong stop is reported
        // where it occurs.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
    // A focused button is the active one: Enter presses it and no other.
    QVERIFY(w.form->BitBtn3->isDefault());
}

// Supplies main() with the application object; the moc output follows because the test class is
// declared in this source file.
QTEST_MAIN(TestCoilTest)
#include "test_coil_test.moc"
