// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The phasor diagram window in the running program: the circuit page's
// button (in free space, last in the page's tab order, never taking Enter
// from OK), one window that is centred first and then reopens where it was
// left, closed by Escape or its close box; the states it follows (the end
// of a circuit calculation, each point of a sweep of any graph), its title,
// its description for a screen reader, and Ctrl+C.

#include "window_fixture.h"

#include "chart/chart.h"
#include "chart/line_series.h"
#include "phasor/phasor_drawing.h"
#include "phasor/tform3.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTimerEvent>

#include <array>

class TestPhasorWindow : public QObject
{
    Q_OBJECT

    WindowFixture w;

    TForm3 *diagram() const { return w.form->phasorWindow(); }

    void openDiagram()
    {
        w.showPage("TabSheet3");
        QTest::mouseClick(w.form->Button6, Qt::LeftButton);
        QVERIFY(QTest::qWaitForWindowExposed(diagram()));
    }

  private slots:
    void init() { w.open(1); }
    void cleanup() { w.form.reset(); }

    void buttonInFreeSpaceLastInTabOrder();
    void enterStillPressesOk();
    void oneWindowCentredThenWhereLeft();
    void escapeAndCloseBoxHide();
    void beforeAnyCalculation();
    void followsTheEndOfACalculation();
    void failingCalculationChangesNothing();
    void sweepMovesTheDiagram_data();
    void sweepMovesTheDiagram();
    void copyToClipboard();
};

void TestPhasorWindow::buttonInFreeSpaceLastInTabOrder()
{
    QPushButton *button = w.form->Button6;
    QCOMPARE(button->text(), QString::fromUtf8("Векторна діаграма"));
    QCOMPARE(button->parentWidget(), w.find("TabSheet3"));
    const QRect page(0, 0, 784, 503);
    QVERIFY(page.contains(button->geometry()));
    for (QWidget *other :
         w.form->TabSheet3->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == button || other->objectName() == "Bevel3" || other->isHidden())
            continue;
        QVERIFY2(!other->geometry().intersects(button->geometry()),
                 qPrintable(other->objectName()));
    }

    // The page's order: Memo5, SpinEdit1, SpinEdit2, BitBtn4, CheckBox1, then the button.
    w.showPage("TabSheet3");
    w.form->Memo5->setFocus();
    QStringList order{QApplication::focusWidget()->objectName()};
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // A spin edit's focus lies in its line edit.
        order << (focus->parentWidget()->inherits("controls::SpinEdit")
                      ? focus->parentWidget()->objectName()
                      : focus->objectName());
    }
    QCOMPARE(order,
             (QStringList{"Memo5", "SpinEdit1", "SpinEdit2", "BitBtn4", "CheckBox1", "Button6"}));
    // After it come the frequency characteristics', the report's, the work
    // file's and the instantaneous values' buttons; then the focus leaves the
    // page for the tab strip,
    // as after CheckBox1 before.
    QTest::keyClick(button, Qt::Key_Tab);
    for (QPushButton *next :
         {w.form->Button7, w.form->Button8, w.form->Button9, w.form->Button10, w.form->Button11}) {
        QCOMPARE(QApplication::focusWidget(), next);
        QTest::keyClick(next, Qt::Key_Tab);
    }
    QCOMPARE(QApplication::focusWidget()->parentWidget(), w.form->PageControl1);
}

void TestPhasorWindow::enterStillPressesOk()
{
    QSignalSpy ok(w.form->BitBtn4, &QPushButton::clicked);
    QSignalSpy opened(w.form->Button6, &QPushButton::clicked);
    w.showPage("TabSheet3");
    w.form->CheckBox1->setFocus();
    QVERIFY(w.form->BitBtn4->isDefault());
    QVERIFY(!w.form->Button6->isDefault());
    QTest::keyClick(w.form->CheckBox1, Qt::Key_Return);
    QCOMPARE(ok.count(), 1);
    QCOMPARE(opened.count(), 0);

    // A focused button takes Enter itself.
    w.form->Button6->setFocus();
    QVERIFY(w.form->Button6->isDefault());
    QTest::keyClick(w.form->Button6, Qt::Key_Return);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(ok.count(), 1);
    QVERIFY(QTest::qWaitForWindowExposed(diagram()));
}

void TestPhasorWindow::oneWindowCentredThenWhereLeft()
{
    openDiagram();
    TForm3 *form = diagram();
    QCOMPARE(form->objectName(), QString("Form3"));
    QVERIFY(!form->isModal());
    const QRect screen = form->screen()->geometry();
    const QRect frame = form->frameGeometry();
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);

    QTest::mouseClick(w.form->Button6, Qt::LeftButton);
    int shown = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        shown += qobject_cast<TForm3 *>(window) && window->isVisible();
    QCOMPARE(shown, 1);

    const QPoint moved = form->pos() + QPoint(-60, 35);
    form->move(moved);
    QTRY_COMPARE(form->pos(), moved);
    form->resize(700, 520);
    form->close();
    QVERIFY(!form->isVisible());
    openDiagram();
    QCOMPARE(form->pos(), moved);
    QCOMPARE(form->size(), QSize(700, 520));
}

void TestPhasorWindow::escapeAndCloseBoxHide()
{
    openDiagram();
    TForm3 *form = diagram();
    QVERIFY(QTest::qWaitForWindowActive(form));
    QTest::keyClick(form, Qt::Key_Escape);
    QVERIFY(!form->isVisible());
    openDiagram();
    QVERIFY(form->close()); // the close box
    QVERIFY(!form->isVisible());
    QVERIFY(w.form->isVisible());
}

void TestPhasorWindow::beforeAnyCalculation()
{
    openDiagram();
    QCOMPARE(diagram()->windowTitle(), QString::fromUtf8("Векторна діаграма"));
    QVERIFY(!diagram()->diagram());
    QAccessibleInterface *a = QAccessible::queryAccessibleInterface(diagram());
    QCOMPARE(a->text(QAccessible::Description), phasor::notice());
}

void TestPhasorWindow::followsTheEndOfACalculation()
{
    w.coilTest();
    openDiagram();
    // The state arrives once the twelfth result is shown and the input
    // voltage has gone to the settings page.
    QStringList seenAtArrival;
    connect(diagram(), &TForm3::stateShown, this,
            [&] { seenAtArrival << w.text("StaticText18") << w.text("StaticText25"); });
    w.circuit("100", "26");
    QCOMPARE(seenAtArrival, local(QStringList{"кут(fi)=2,76\".", "100"}));

    const core::CircuitInputs state = *diagram()->state();
    QCOMPARE(state.capacitance, 26.0);
    QCOMPARE(state.voltage, 100.0);
    QCOMPARE(state.coilX, w.form->CoilX);
    QCOMPARE(diagram()->windowTitle(),
             QString::fromUtf8("Векторна діаграма — C=26 мкФ, U=100 В, f=50 Гц"));

    // Every vector with its value and angle, in the circuit page's figures.
    const QString description =
        QAccessible::queryAccessibleInterface(diagram())->text(QAccessible::Description);
    const QString expected =
        QString::fromUtf8("I=%1 А, кут 0°; UR=%2 В, кут 0°; UL=%3 В, кут 90°; "
                          "Uк=%4 В, кут %5°; Uс=%6 В, кут -90°; U=100 В, "
                          "кут %7°.")
            .arg(local("4,994"), local("99,884"), local("616,23"), local("624,28"), local("80,8"),
                 local("611,43"), local("2,76"));
    QCOMPARE(description, expected);
}

void TestPhasorWindow::failingCalculationChangesNothing()
{
    w.coilTest();
    w.circuit("100", "26");
    QSignalSpy shown(diagram(), &TForm3::stateShown);
    const QString title = diagram()->windowTitle();
    w.circuit("100", "0,0");
    QCOMPARE(w.errors, QStringList{"Floating point division by zero"});
    QCOMPARE(shown.count(), 0);
    QCOMPARE(diagram()->windowTitle(), title);
}

void TestPhasorWindow::sweepMovesTheDiagram_data()
{
    QTest::addColumn<int>("g");
    for (int g = 0; g < 4; ++g)
        QTest::addRow("graph %d", g + 1) << g;
}

// A sweep across resonance, 20 to 30 uF by 2: one state per point, with the
// tick's inputs; Uс and U_L trade places and phi changes sign on the way.
void TestPhasorWindow::sweepMovesTheDiagram()
{
    QFETCH(int, g);
    w.coilTest();
    w.circuit("100", "1");
    w.form->CheckBox1->setChecked(true);
    QCheckBox *box =
        std::array{w.form->CheckBox2, w.form->CheckBox3, w.form->CheckBox4, w.form->CheckBox5}[g];
    box->setChecked(true);
    w.form->SpinEdit3->setText("20");
    w.form->SpinEdit4->setText("30");
    w.form->ComboBox1->setEditText("2");
    openDiagram();

    QList<double> capacitances, angles, currents;
    connect(diagram(), &TForm3::stateShown, this, [&] {
        capacitances << diagram()->state()->capacitance;
        angles << diagram()->diagram()->applied.angle;
        currents << diagram()->diagram()->current.magnitude;
    });
    QPushButton *start =
        std::array{w.form->Button1, w.form->Button2, w.form->Button3, w.form->Button4}[g];
    controls::TagTimer *timer =
        std::array{w.form->Timer1, w.form->Timer2, w.form->Timer3, w.form->Timer4}[g];
    start->click();
    while (timer->isActive()) {
        QTimerEvent tick(timer->timerId());
        QCoreApplication::sendEvent(timer, &tick);
    }
    QCOMPARE(capacitances, (QList<double>{20, 22, 24, 26, 28, 30}));
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(angles[i] > 0, capacitances[i] > 25.8);
        const core::CircuitQuantities q = core::circuitQuantities(
            {100, capacitances[i], 50, w.form->CoilZ, w.form->CoilR, w.form->CoilX});
        QCOMPARE(currents[i], q.i);
        QCOMPARE(angles[i], q.phi);
    }
    // Below resonance Uс is longer than U_L, above it shorter.
    const core::PhasorDiagram last = *diagram()->diagram();
    QVERIFY(last.capacitor.magnitude < last.inductive.magnitude);
    QCOMPARE(diagram()->windowTitle(),
             QString::fromUtf8("Векторна діаграма — C=30 мкФ, U=100 В, f=50 Гц"));
    if (g == 0) {
        const chart::LineSeries *s = w.form->Chart1->series(0);
        QCOMPARE(s->y(s->count() - 1), currents.last());
    }
}

void TestPhasorWindow::copyToClipboard()
{
    w.coilTest();
    w.circuit("100", "25");
    openDiagram();
    QVERIFY(QTest::qWaitForWindowActive(diagram()));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(diagram(), Qt::Key_C, Qt::ControlModifier);
    const QImage copy = QGuiApplication::clipboard()->image();
    QCOMPARE(copy.size(), diagram()->size());
    QCOMPARE(copy.convertToFormat(QImage::Format_RGB32), diagram()->toImage());
    QCOMPARE(diagram()->grab().toImage().convertToFormat(QImage::Format_RGB32),
             diagram()->toImage());
    QVERIFY(w.errors.isEmpty());
}

QTEST_MAIN(TestPhasorWindow)
#include "test_phasor_window.moc"
