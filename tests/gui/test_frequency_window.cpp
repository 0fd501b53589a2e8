// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The frequency characteristics window in the running program: the circuit
// page's button (in free space, after the phasor diagram's in the tab order,
// never taking Enter from OK) and the charts' menu entry; one window, centred
// first and then reopened where it was left, closed by Escape or its close
// box; the circuit it follows; its inputs, taken when complete (left, or
// after a pause in typing), never half typed; every input that makes no
// sweep refused in the window's own words (Ukrainian, or English when
// chosen), the curves left as they were, the fields at fault marked and the
// charts' range stated, the error box only for an input left; the inputs
// kept in the work file; the figures in words and for screen readers; the
// cursor on the keyboard; and the report tools of its charts.

#include "kept_legend.h"
#include "window_fixture.h"

#include "chart/chart.h"
#include "chart/line_series.h"
#include "controls/number_text.h"
#include "core/frequency.h"
#include "frequency/tform4.h"
#include "language/language.h"
#include "report/report_dialogs.h"

#include <QAccessible>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QRadioButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QTranslator>

#include <QRegularExpression>

#include <algorithm>

using frequency::ChartSet;

Q_DECLARE_METATYPE(core::CircuitInputs)

class TestFrequencyWindow : public QObject
{
    Q_OBJECT

    WindowFixture w;
    QTranslator english;

    TForm4 *window() const { return w.form->frequencyWindow(); }
    template <typename T = QWidget> T *part(const char *name) const
    {
        return window()->findChild<T *>(QString::fromLatin1(name));
    }

    void openWindow()
    {
        w.showPage("TabSheet3");
        QTest::mouseClick(w.form->Button7, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(window()));
    }
    // Types a new text into an input and leaves it with Enter.
    void typeInto(const char *name, const QString &text)
    {
        QLineEdit *edit = part<QLineEdit>(name);
        edit->setFocus();
        edit->selectAll();
        if (text.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Puts a whole text into an input at once, as a paste does, and leaves
    // it with Enter.
    void enterText(const char *name, const QString &text)
    {
        QLineEdit *edit = part<QLineEdit>(name);
        edit->setFocus();
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    QString field(const char *name) const { return part<QLineEdit>(name)->text(); }
    // Whether a field is marked refused: its own background, and the reason
    // for a screen reader.
    bool marked(const char *name) const
    {
        const QLineEdit *edit = part<QLineEdit>(name);
        return edit->palette().color(QPalette::Base) != window()->palette().color(QPalette::Base) &&
               !edit->accessibleDescription().isEmpty();
    }
    // The statement of what the charts show, as read.
    QString statement() const
    {
        QTextDocument doc;
        doc.setHtml(part<QLabel>("Label8")->text());
        return doc.toPlainText();
    }
    // The frequency axis of the chart in view spans what the fields say, or
    // the statement gives the range it spans.
    bool chartMatchesFields() const
    {
        const chart::Axis *x = window()->chart(window()->currentSet())->bottomAxis();
        try {
            if (number_text::read(field("Edit1")) == x->minimum() &&
                number_text::read(field("Edit2")) == x->maximum())
                return true;
        } catch (const core::LabError &) {
        }
        const QStringList words = statement().split(QRegularExpression("[ ,;:]"));
        return words.contains(number_text::stored(x->minimum())) &&
               words.contains(number_text::stored(x->maximum()));
    }
    // What the curves are: every series' points.
    QList<QList<QPointF>> drawn() const
    {
        QList<QList<QPointF>> all;
        for (int s = 0; s < frequency::chartSetCount; ++s) {
            const chart::Chart *c = window()->chart(static_cast<ChartSet>(s));
            for (int k = 0; k < c->seriesCount(); ++k) {
                QList<QPointF> points;
                for (int i = 0; i < c->series(k)->count(); ++i)
                    points << QPointF(c->series(k)->x(i), c->series(k)->y(i));
                all << points;
            }
        }
        return all;
    }

  private slots:
    void init() { w.open(1); }
    void cleanup()
    {
        report::setSaveDialog({});
        QCoreApplication::removeTranslator(&english);
        w.form.reset();
    }

    void buttonInFreeSpaceAfterPhasorButton();
    void enterStillPressesOk();
    void oneWindowCentredThenWhereLeftEscapeHides();
    void beforeAnyCalculation();
    void curvesMeetTheCircuitPage_data();
    void curvesMeetTheCircuitPage();
    void inputsTakenWhenComplete();
    void badInputsLeaveTheCurves_data();
    void badInputsLeaveTheCurves();
    void typingNeverDrawsAHalfTypedRange();
    void workFileKeepsTheInputs();
    void circuitsWithoutResonance_data();
    void circuitsWithoutResonance();
    void zeroCapacitanceAndZeroVoltage();
    void figuresInWordsAndForScreenReaders();
    void cursorOnTheKeyboard();
    void reportTools();
    void openedFromTheChartsMenu();
    void keptLegendClearOfTheMarks();
};

void TestFrequencyWindow::buttonInFreeSpaceAfterPhasorButton()
{
    QPushButton *button = w.form->Button7;
    QCOMPARE(button->text(), QString::fromUtf8("Частотні характеристики"));
    QCOMPARE(button->parentWidget(), w.find("TabSheet3"));
    verifyInFreeSpace(button, "Bevel3");
    w.showPage("TabSheet3");
    w.form->CheckBox1->setFocus();
    QTest::keyClick(w.form->CheckBox1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->Button6);
    QTest::keyClick(w.form->Button6, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->Button7);
    // Then the report's button, added after it.
    QTest::keyClick(button, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->Button8);
}

void TestFrequencyWindow::enterStillPressesOk()
{
    QSignalSpy ok(w.form->BitBtn4, &QPushButton::clicked);
    QSignalSpy opened(w.form->Button7, &QPushButton::clicked);
    w.showPage("TabSheet3");
    w.form->CheckBox1->setFocus();
    QVERIFY(!w.form->Button7->isDefault());
    QTest::keyClick(w.form->CheckBox1, Qt::Key_Return);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(opened.count(), 0);
}

void TestFrequencyWindow::oneWindowCentredThenWhereLeftEscapeHides()
{
    openWindow();
    TForm4 *form = window();
    QCOMPARE(form->objectName(), QString("Form4"));
    QVERIFY(!form->isModal());
    QVERIFY(
        form->screen()->geometry().contains(form->frameGeometry())); // smaller on a small screen
    verifyCentred(form);

    QTest::mouseClick(w.form->Button7, Qt::LeftButton);
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<TForm4 *>(window) && window->isVisible();
    QCOMPARE(shown, 1);

    const QPoint moved = form->pos() + QPoint(-25, 30);
    form->move(moved);
    QTRY_COMPARE(form->pos(), moved);
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    openWindow();
    QCOMPARE(form->pos(), moved);
    QVERIFY(form->close()); // the close box
    QVERIFY(!form->isVisible());
    QVERIFY(w.form->isVisible());
}

void TestFrequencyWindow::beforeAnyCalculation()
{
    openWindow();
    QVERIFY(!window()->state());
    const QString notice = part<QLabel>("Label6")->text();
    QVERIFY(notice.contains(QString::fromUtf8("Спочатку випробуйте котушку")));
    QAccessibleInterface *a =
        QAccessible::queryAccessibleInterface(window()->chart(ChartSet::Current));
    QCOMPARE(a->text(QAccessible::Description), notice);
    QVERIFY(!window()->chart(ChartSet::Current)->hasPoints());
    // The coil test alone is not enough.
    w.coilTest();
    QVERIFY(!window()->state());
}

void TestFrequencyWindow::curvesMeetTheCircuitPage_data()
{
    QTest::addColumn<QString>("voltage");
    QTest::addColumn<QString>("capacitance");
    QTest::newRow("example 1") << "100"
                               << "25";
    QTest::newRow("example 2") << "100"
                               << "26";
    QTest::newRow("example 3") << "200"
                               << "26";
}

// At the test frequency every curve shows what the circuit page shows.
void TestFrequencyWindow::curvesMeetTheCircuitPage()
{
    QFETCH(QString, voltage);
    QFETCH(QString, capacitance);
    w.coilTest();
    openWindow();
    QSignalSpy redrawn(window(), &TForm4::redrawn);
    w.circuit(voltage, capacitance);
    QCOMPARE(redrawn.count(), 1);
    QVERIFY(w.errors.isEmpty());
    QCOMPARE(window()->state()->frequency, 50.0);
    // The default sweep takes in f0 and the test frequency.
    const core::FrequencySweep sweep = window()->sweep();
    QVERIFY(sweep.logarithmic);
    const double f0 = window()->resonance()->f0;
    QVERIFY(sweep.from <= std::min(f0, 50.0) / 10 && sweep.to >= 10 * std::max(f0, 50.0));
    QVERIFY(sweep.from > std::min(f0, 50.0) / 20 && sweep.to < 20 * std::max(f0, 50.0));

    // A linear sweep through 50 Hz: 25, 50, 75 Hz.
    w.errors.clear();
    typeInto("Edit3", "3");
    typeInto("Edit1", "25");
    typeInto("Edit2", "75");
    part<QRadioButton>("RadioButton1")->click();
    QVERIFY2(w.errors.isEmpty(), qPrintable(w.errors.join('\n')));
    QCOMPARE(window()->curves().frequency, (std::vector<double>{25, 50, 75}));
    const auto at50 = [&](ChartSet set, int series, int precision) {
        return number_text::format(window()->chart(set)->series(series)->y(1), precision);
    };
    const auto field = [&](const char *name) {
        const QString text = w.text(name);
        const int from = text.indexOf('=') + 1;
        int to = from;
        while (to < text.size() &&
               (text[to].isDigit() || text[to] == '-' ||
                text[to] == controls::LocaleFormats::decimalSeparator()[0] || text[to] == 'E'))
            ++to;
        // cos(fi)=0.981. under a point locale: the full stop after the value.
        if (to > from && text[to - 1] == controls::LocaleFormats::decimalSeparator()[0])
            --to;
        return text.mid(from, to - from);
    };
    QCOMPARE(at50(ChartSet::Current, 0, 4), field("StaticText7"));
    QCOMPARE(at50(ChartSet::Voltages, 0, 5), field("StaticText8"));
    QCOMPARE(at50(ChartSet::Voltages, 1, 5), field("StaticText9"));
    QCOMPARE(at50(ChartSet::PowerFactor, 0, 3), field("StaticText17"));
    QCOMPARE(at50(ChartSet::PhaseAngle, 0, 3), field("StaticText18"));
    QCOMPARE(at50(ChartSet::Reactances, 1, 5), field("StaticText15"));
    QCOMPARE(at50(ChartSet::Reactances, 2, 5), field("StaticText16"));
    QCOMPARE(window()->chart(ChartSet::Reactances)->series(0)->y(1), w.form->CoilX);
}

void TestFrequencyWindow::inputsTakenWhenComplete()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    QSignalSpy redrawn(window(), &TForm4::redrawn);
    QTimer *pause = part<QTimer>("Timer1");
    QVERIFY(pause && pause->isSingleShot());
    QLineEdit *points = part<QLineEdit>("Edit3");
    points->setFocus();
    points->selectAll();
    QTest::keyClicks(points, "200"); // no Enter: "2" and "20" are never drawn
    QCOMPARE(redrawn.count(), 0);
    QVERIFY(pause->isActive());
    QVERIFY(QSignalSpy(pause, &QTimer::timeout).wait()); // the pause in typing
    QCOMPARE(redrawn.count(), 1);
    QCOMPARE(window()->chart(ChartSet::Current)->series(0)->count(), 200);
    QTest::keyClick(points, Qt::Key_Return); // nothing new to take
    QCOMPARE(redrawn.count(), 1);
    // Leaving the field takes it at once.
    QTest::keyClicks(points, "0");
    QTest::keyClick(points, Qt::Key_Tab);
    QVERIFY(!pause->isActive());
    QCOMPARE(redrawn.count(), 2);
    QCOMPARE(window()->sweep().count, 2000);
    part<QRadioButton>("RadioButton1")->click();
    QVERIFY(!window()->chart(ChartSet::Current)->bottomAxis()->logarithmic());
    QVERIFY(!window()->sweep().logarithmic);
    part<QRadioButton>("RadioButton2")->click();
    QVERIFY(window()->chart(ChartSet::Voltages)->bottomAxis()->logarithmic());
    QVERIFY(w.errors.isEmpty());
    // The student's range stays when the circuit changes.
    typeInto("Edit1", "20");
    w.circuit("100", "20");
    QCOMPARE(window()->sweep().from, 20.0);
    QCOMPARE(window()->state()->capacitance, 20.0);
}

void TestFrequencyWindow::badInputsLeaveTheCurves_data()
{
    QTest::addColumn<bool>("inEnglish");
    QTest::addColumn<bool>("logarithmic");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("refused");
    struct Message
    {
        const char *ukrainian;
        const char *english;
    };
    const Message order{core::messages::sweepOrder, "“f start” must be less than “f end”."};
    const Message notPositive{core::messages::sweepNotPositive,
                              "The frequency must be greater than 0 Hz: at f = 0 the reactance "
                              "of the capacitor is infinite."};
    const Message logZero{core::messages::sweepLogFromZero,
                          "A logarithmic frequency axis cannot start at 0 Hz: set “f start” "
                          "greater than 0."};
    const Message count{core::messages::sweepCount,
                        "The number of points must be a whole number from 2 to 100000."};
    const Message tooHigh{core::messages::sweepTooHigh,
                          "At the highest frequencies of the range the values of the curves go "
                          "beyond the numbers the program computes with: lower “f end”."};
    const Message tooLow{core::messages::sweepTooLow,
                         "At the lowest frequencies of the range the values of the curves go "
                         "beyond the numbers the program computes with: raise “f start”."};
    struct Row
    {
        const char *name;
        bool logarithmic;
        const char *field;
        QString typed;
        QString ukrainian;
        QString english;
        QStringList marked;
    };
    const auto row = [](const char *name, bool logarithmic, const char *field, const QString &typed,
                        const Message &m, const QStringList &marked) {
        return Row{name,
                   logarithmic,
                   field,
                   typed,
                   QString::fromUtf8(m.ukrainian),
                   QString::fromUtf8(m.english),
                   marked};
    };
    const QStringList from{"Edit1"}, to{"Edit2"}, both{"Edit1", "Edit2"}, points{"Edit3"};
    const QString big = QString::fromUtf8("Число «%1» у полі «%2» завелике для розрахунку.");
    const QString bigEn = QString::fromUtf8("The number “%1” in the field “%2” is too large to "
                                            "compute with.");
    const QString unread = QString::fromUtf8("Не вдається прочитати число «%1» у полі «%2».");
    const QString unreadEn = QString::fromUtf8("Cannot read the number “%1” in the field “%2”.");
    const QString fromUk = QString::fromUtf8("f початкова"), toUk = QString::fromUtf8("f кінцева");
    const std::vector<Row> rows{
        row("from above to", true, "Edit1", "800", order, both),
        row("to below from", false, "Edit2", "5", order, both),
        row("from equal to", false, "Edit1", "500", order, both),
        row("linear from 0", false, "Edit1", "0", notPositive, from),
        row("linear from -10", false, "Edit1", "-10", notPositive, from),
        row("linear to -5", false, "Edit2", "-5", notPositive, to),
        row("logarithmic from 0", true, "Edit1", "0", logZero, from),
        row("logarithmic from -1", true, "Edit1", "-1", logZero, from),
        // Xк grows with f and Xс with 1 / f beyond the largest double.
        row("logarithmic to 1E308", true, "Edit2", "1E308", tooHigh, to),
        row("linear to 1E308", false, "Edit2", "1E308", tooHigh, to),
        row("logarithmic from 1E-308", true, "Edit1", "1E-308", tooLow, from),
        row("linear from 1E-308", false, "Edit1", "1E-308", tooLow, from),
        row("one point", true, "Edit3", "1", count, points),
        row("no points", true, "Edit3", "0", count, points),
        row("negative points", true, "Edit3", "-5", count, points),
        row("100001 points", true, "Edit3", "100001", count, points),
        row("1E308 points", true, "Edit3", "1E308", count, points),
        row("a fraction of points", true, "Edit3", local("12,5"), count, points),
        {"to beyond a double", true, "Edit2", "1E309", big.arg("1E309", toUk),
         bigEn.arg("1E309", "f end"), to},
        {"not a number", true, "Edit1", "5x", unread.arg("5x", fromUk),
         unreadEn.arg("5x", "f start"), from},
        {"beyond the extended range", true, "Edit2", "1E5000", unread.arg("1E5000", toUk),
         unreadEn.arg("1E5000", "f end"), to},
        {"empty", false, "Edit2", "", unread.arg("", toUk), unreadEn.arg("", "f end"), to},
    };
    for (const bool inEnglish : {false, true}) {
        for (const Row &r : rows)
            QTest::addRow("%s, %s", inEnglish ? "English" : "Ukrainian", r.name)
                << inEnglish << r.logarithmic << QString(r.field) << r.typed
                << (inEnglish ? r.english : r.ukrainian) << r.marked;
    }
}

// Each refusal in the window's own words, in the language chosen: the box
// once when the field is left, the curves as they were, the fields at fault
// marked and the refusal stated beside the charts' range until corrected.
void TestFrequencyWindow::badInputsLeaveTheCurves()
{
    QFETCH(bool, inEnglish);
    QFETCH(bool, logarithmic);
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QStringList, refused);
    if (inEnglish) {
        QVERIFY(language::loadTranslation(english, "en"));
        QCoreApplication::installTranslator(&english);
    }
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    typeInto("Edit1", "5");
    typeInto("Edit2", "500");
    typeInto("Edit3", "101");
    part<QRadioButton>(logarithmic ? "RadioButton2" : "RadioButton1")->click();
    QVERIFY(w.errors.isEmpty());
    const auto before = drawn();
    const core::FrequencySweep sweep = window()->sweep();
    QSignalSpy redrawn(window(), &TForm4::redrawn);

    const QByteArray name = field.toLatin1();
    enterText(name.constData(), typed);
    QCOMPARE(w.errors, QStringList{message});
    QCOMPARE(redrawn.count(), 0);
    QCOMPARE(drawn(), before);
    QCOMPARE(window()->sweep(), sweep);
    for (const char *edit : {"Edit1", "Edit2", "Edit3"})
        QCOMPARE(marked(edit), refused.contains(edit));
    QCOMPARE(part(name.constData())->accessibleDescription(), message);
    QVERIFY2(statement().contains(message), qPrintable(statement()));
    QVERIFY(chartMatchesFields());
    QVERIFY(QAccessible::queryAccessibleInterface(window()->chart(ChartSet::Current))
                ->text(QAccessible::Description)
                .contains(message));
    // Leaving the field again does not repeat the box.
    part<QLineEdit>("Edit3")->setFocus();
    QCOMPARE(w.errors.size(), 1);

    // Put right, the marks and the statement of the refusal go.
    const QString right = name == "Edit1" ? "5" : name == "Edit2" ? "500" : "101";
    enterText(name.constData(), right);
    QCOMPARE(w.errors.size(), 1);
    for (const char *edit : {"Edit1", "Edit2", "Edit3"})
        QVERIFY(!marked(edit));
    QVERIFY(!statement().contains(message));
    QCOMPARE(drawn(), before);
}

// With f кінцева 60, typing 70 into f початкова: the 7 typed first is never
// drawn, the 70 is refused without a box while the student types, with the
// field marked and the charts' range stated; leaving it gives the box.
void TestFrequencyWindow::typingNeverDrawsAHalfTypedRange()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    typeInto("Edit1", "5");
    typeInto("Edit2", "60");
    QStringList drawnUnlike;
    connect(window(), &TForm4::redrawn, this, [&] {
        if (!chartMatchesFields() || window()->sweep().from != number_text::read(field("Edit1")))
            drawnUnlike << field("Edit1");
    });
    QTimer *pause = part<QTimer>("Timer1");
    QLineEdit *from = part<QLineEdit>("Edit1");
    from->setFocus();
    from->selectAll();
    for (const char key : {'7', '0'}) {
        QTest::keyClick(from, key);
        QVERIFY(chartMatchesFields());
        QCOMPARE(window()->sweep().from, 5.0);
    }
    QVERIFY(QSignalSpy(pause, &QTimer::timeout).wait());
    QVERIFY(w.errors.isEmpty()); // no box while typing
    QVERIFY(marked("Edit1") && marked("Edit2"));
    QVERIFY(statement().contains(QString(core::messages::sweepOrder)));
    QVERIFY(chartMatchesFields());
    QCOMPARE(window()->sweep().from, 5.0);

    // A pause after each key: 7 is complete and drawn, then 70 is refused.
    from->selectAll();
    QTest::keyClick(from, '7');
    QVERIFY(QSignalSpy(pause, &QTimer::timeout).wait());
    QCOMPARE(window()->sweep().from, 7.0);
    QVERIFY(!marked("Edit1"));
    QTest::keyClick(from, '0');
    QVERIFY(QSignalSpy(pause, &QTimer::timeout).wait());
    QCOMPARE(window()->sweep().from, 7.0);
    QVERIFY(marked("Edit1"));
    QVERIFY(chartMatchesFields());
    QVERIFY(w.errors.isEmpty());

    QTest::keyClick(from, Qt::Key_Tab); // left: the box, once
    QCOMPARE(w.errors, QStringList{QString(core::messages::sweepOrder)});
    typeInto("Edit1", "10");
    QCOMPARE(window()->sweep().from, 10.0);
    QVERIFY(!marked("Edit1") && !marked("Edit2"));
    QVERIFY(drawnUnlike.isEmpty());
    QCOMPARE(w.errors.size(), 1);
}

// The work file keeps the fields as typed, a refused one included, and
// opens them marked as they were.
void TestFrequencyWindow::workFileKeepsTheInputs()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    typeInto("Edit1", "20");
    typeInto("Edit3", "301");
    part<QRadioButton>("RadioButton1")->click();
    const core::FrequencySweep sweep = window()->sweep();
    enterText("Edit2", "10"); // refused: below f початкова
    QCOMPARE(w.errors.size(), 1);
    const QString to = field("Edit2");

    QTemporaryDir dir;
    const QString path = dir.filePath("lab.tolvik");
    report::setSaveDialog([&](const report::SaveRequest &) {
        return report::SaveChoice{path, {}};
    });
    w.form->Button9Click();
    w.form.reset();
    w.open(1);
    QVERIFY(w.form->openWork(path));
    QCOMPARE(field("Edit1"), QString("20"));
    QCOMPARE(field("Edit2"), to);
    QCOMPARE(field("Edit3"), QString("301"));
    QVERIFY(part<QRadioButton>("RadioButton1")->isChecked());
    QVERIFY(marked("Edit1") && marked("Edit2") && !marked("Edit3"));
    QVERIFY(statement().contains(QString(core::messages::sweepOrder)));
    QVERIFY(w.errors.isEmpty()); // opening shows no box of its own

    // Put right, the curves are the work's circuit over the range typed.
    enterText("Edit2", "80");
    QCOMPARE(window()->sweep(), (core::FrequencySweep{20, 80, sweep.count, false}));
    QCOMPARE(window()->state()->capacitance, 25.0);
    QVERIFY(!marked("Edit1") && !marked("Edit2"));
    QVERIFY(w.errors.isEmpty());
}

void TestFrequencyWindow::circuitsWithoutResonance_data()
{
    QTest::addColumn<core::CircuitInputs>("state");
    QTest::addColumn<QString>("message");
    // U, C, f, Zк, Rк, Xк
    QTest::newRow("Xк = 0") << core::CircuitInputs{100, 25, 50, 15, 15, 0}
                            << QString(core::messages::noInductance);
    QTest::newRow("Rк = 0") << core::CircuitInputs{100, 25, 50, 124, 0, 124}
                            << QString(core::messages::zeroResistance);
    QTest::newRow("f0 beyond a double") << core::CircuitInputs{100, 1e-300, 50, 15, 15, 1e-320}
                                        << QString(core::messages::resonanceOutOfRange);
}

// A circuit that has no resonance to draw is refused in the window's words;
// the curves stay, and no field is blamed.
void TestFrequencyWindow::circuitsWithoutResonance()
{
    QFETCH(core::CircuitInputs, state);
    QFETCH(QString, message);
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    const auto before = drawn();
    window()->showState(state);
    QCOMPARE(w.errors, QStringList{message});
    QCOMPARE(drawn(), before);
    QCOMPARE(window()->state()->capacitance, 25.0);
    for (const char *edit : {"Edit1", "Edit2", "Edit3"})
        QVERIFY(!marked(edit));
}

void TestFrequencyWindow::zeroCapacitanceAndZeroVoltage()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    const auto before = drawn();
    core::CircuitInputs state = *window()->state();
    state.capacitance = 0;
    window()->showState(state);
    QCOMPARE(w.errors, QStringList{QString(core::messages::zeroCapacitance)});
    QCOMPARE(drawn(), before);
    QCOMPARE(window()->state()->capacitance, 25.0);

    w.errors.clear();
    state.capacitance = 25;
    state.voltage = 0;
    window()->showState(state);
    QCOMPARE(w.errors, QStringList{QString(core::messages::zeroVoltage)});
    const chart::LineSeries *current = window()->chart(ChartSet::Current)->series(0);
    QVERIFY(current->count() > 0);
    for (int i = 0; i < current->count(); ++i)
        QCOMPARE(current->y(i), 0.0);
    QVERIFY(part<QLabel>("Label6")->text().contains(QString::fromUtf8("Смуги пропускання немає")));
}

void TestFrequencyWindow::figuresInWordsAndForScreenReaders()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    const core::Resonance r = *window()->resonance();
    const QString words = part<QLabel>("Label6")->text();
    const QString description =
        QAccessible::queryAccessibleInterface(window()->chart(ChartSet::Voltages))
            ->text(QAccessible::Description);
    for (const QString &figure :
         {"f0=" + number_text::format(r.f0, 5) + QString::fromUtf8(" Гц"),
          "Q=" + number_text::format(r.q, 5),
          QString::fromUtf8("Δf=") + number_text::format(r.bandwidth, 5),
          "f1=" + number_text::format(r.f1, 5), "f2=" + number_text::format(r.f2, 5),
          number_text::format(*r.capacitorPeak, 5), number_text::format(r.coilPeak, 5)}) {
        QVERIFY2(words.contains(figure), qPrintable(figure + " in " + words));
        QVERIFY2(description.contains(figure), qPrintable(figure + " in " + description));
    }
    QVERIFY(words.contains(QString::fromUtf8("нижче f0")) &&
            words.contains(QString::fromUtf8("вище f0")));
    // Every input is named with its unit.
    for (const char *name : {"Edit1", "Edit2"})
        QVERIFY(part(name)->accessibleName().endsWith(QString::fromUtf8(", Гц")));
    QVERIFY(!part("Edit3")->accessibleName().isEmpty());
}

void TestFrequencyWindow::cursorOnTheKeyboard()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    typeInto("Edit1", "40");
    typeInto("Edit2", "60");
    typeInto("Edit3", "21"); // 40, 41, ... 60 Hz on the linear axis
    part<QRadioButton>("RadioButton1")->click();
    chart::Chart *c = window()->chart(ChartSet::Current);
    c->setFocus();
    QVERIFY(!window()->cursor());
    QTest::keyClick(c, Qt::Key_Right); // the cursor appears at resonance, 50,79 Hz: on 51
    QCOMPARE(window()->cursor(), std::optional<double>(51));
    QTest::keyClick(c, Qt::Key_Left);
    QTest::keyClick(c, Qt::Key_Left);
    QCOMPARE(window()->cursor(), std::optional<double>(49));
    QTest::keyClick(c, Qt::Key_End);
    QCOMPARE(window()->cursor(), std::optional<double>(60));
    QTest::keyClick(c, Qt::Key_Right);
    QCOMPARE(window()->cursor(), std::optional<double>(60));
    QTest::keyClick(c, Qt::Key_Home);
    QCOMPARE(window()->cursor(), std::optional<double>(40));
    // The readout names f and the current there, as the circuit page would.
    const core::FrequencyPoint p = core::frequencyPoint(*window()->state(), 40);
    QCOMPARE(part<QLabel>("Label7")->text(), QString::fromUtf8("f=40 Гц: I=") +
                                                 number_text::format(p.current, 5) +
                                                 QString::fromUtf8(" А"));
    // The chart's own keys still zoom.
    QTest::keyClick(c, Qt::Key_Plus);
    QVERIFY(c->zoomed());
}

void TestFrequencyWindow::reportTools()
{
    w.coilTest();
    w.circuit("100", "25");
    openWindow();
    chart::Chart *c = window()->chart(ChartSet::Voltages);
    window()->findChild<QTabWidget *>("PageControl1")->setCurrentIndex(1);
    emit c->menuRequested(c->mapToGlobal(QPoint(50, 50)));
    QMenu *menu = window()->PopupMenu1;
    QTRY_VERIFY(menu->isVisible());
    QStringList items;
    for (QAction *a : menu->actions()) {
        if (!a->isSeparator())
            items << a->objectName() + ' ' + a->text();
    }
    // The report tools, then the bench readings' entry.
    QCOMPARE(items.size(), 7);
    QCOMPARE(items.last(), QString::fromUtf8("MenuItem7 Додати виміряні точки…"));
    menu->hide();

    // The data table: f first, then Uк and Uс.
    QTemporaryDir dir;
    const QString path = dir.filePath("voltages.csv");
    report::setSaveDialog([&](const report::SaveRequest &request) {
        return report::SaveChoice{path, request.filters.value(0)};
    });
    menu->findChild<QAction *>("MenuItem3")->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString csv = QString::fromUtf8(file.readAll());
    // A header holding the field separator (a comma) is quoted.
    const QString headers = controls::LocaleFormats::decimalSeparator() == ","
                                ? QString::fromUtf8("f, Гц;Uк, В;Uс, В")
                                : QString::fromUtf8("\"f, Гц\",\"Uк, В\",\"Uс, В\"");
    QVERIFY2(csv.contains(headers), qPrintable(csv.left(400)));
    QVERIFY(csv.contains(QString::fromUtf8("f випробування, Гц")));

    // Kept curves stay for comparison with the next circuit.
    menu->findChild<QAction *>("MenuItem5")->trigger();
    QCOMPARE(c->keptCount(), 1);
    w.circuit("100", "20");
    QCOMPARE(c->keptCount(), 1);
    emit c->menuRequested(c->mapToGlobal(QPoint(50, 50))); // now with curves to clear
    QVERIFY(menu->findChild<QAction *>("MenuItem6")->isEnabled());
    menu->findChild<QAction *>("MenuItem6")->trigger();
    menu->hide();
    QCOMPARE(c->keptCount(), 0);

    // The copy is the chart's drawing, marks included.
    QGuiApplication::clipboard()->clear();
    menu->findChild<QAction *>("MenuItem1")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
             c->toImage().convertToFormat(QImage::Format_RGB32));
    QVERIFY(w.errors.isEmpty());
}

void TestFrequencyWindow::openedFromTheChartsMenu()
{
    QAction *entry = w.form->PopupMenu1->findChild<QAction *>("MenuItem8");
    QVERIFY(entry);
    QCOMPARE(entry->text(), QString::fromUtf8("Частотні характеристики"));
    entry->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(window()));
}

// Kept curves' legend stands clear of every box of the window's marks, on
// every chart, with resonance low, in the middle and high in the range.
void TestFrequencyWindow::keptLegendClearOfTheMarks()
{
    w.coilTest();
    for (const char *capacitance : {"2", "25", "500"}) {
        w.circuit("100", capacitance);
        openWindow();
        verifyKeptLegendsClearOfMarks(*window(), frequency::chartSetCount,
                                      QStringLiteral("C=%1").arg(capacitance));
    }
}

QTEST_MAIN(TestFrequencyWindow)
#include "test_frequency_window.moc"
