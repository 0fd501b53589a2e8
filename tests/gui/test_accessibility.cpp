// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The window as a screen reader sees it, through Qt's accessibility
// interfaces: the names, roles, values and states of the controls of every
// page; spin edits set through their value; result fields read whole;
// nothing hidden reachable (the value stores, the pages whose tabs are
// hidden); the charts' descriptions before and after a sweep and how often
// they are announced; Ctrl+C and the keyboard zoom on a chart page. (Events
// reach no one in-process while no assistive tool listens; that the reveal
// is heard is shown by the test through the real AT-SPI bus.)

#include "window_fixture.h"

#include "accessibility/chart_description.h"
#include "chart/chart.h"
#include "chart/line_series.h"

#include <QAccessible>
#include <QAccessibleValueInterface>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTabBar>

#include <cmath>
#include <functional>
#include <set>

namespace {

QAccessibleInterface *iface(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

// Every interface reachable from the window by walking down its children.
void walk(QAccessibleInterface *node, const std::function<void(QAccessibleInterface *)> &visit,
          int depth = 0)
{
    if (!node || depth > 40)
        return;
    visit(node);
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), visit, depth + 1);
}

QStringList reachableObjects(QWidget *window)
{
    QStringList names;
    walk(iface(window), [&](QAccessibleInterface *node) {
        if (node->object())
            names << node->object()->objectName();
    });
    return names;
}

// The tab of a page, as the tab strip offers it.
QAccessibleInterface *tabOf(TForm1 *form, const char *page)
{
    QAccessibleInterface *strip = iface(form->PageControl1->findChild<QTabBar *>());
    return strip->child(form->PageControl1->indexOf(form->findChild<QWidget *>(page)));
}

} // namespace

class TestAccessibility : public QObject
{
    Q_OBJECT
    WindowFixture w;

    void coilTest()
    {
        const QStringList readings = local(QStringList{"100", "0,8", "50", "12", "0,6"});
        const char *fields[] = {"Edit1", "Edit2", "Edit3", "Edit4", "Edit5"};
        for (int i = 0; i < 5; ++i)
            w.setText(fields[i], readings[i]);
        w.form->BitBtn3->click();
        QCOMPARE(w.text("Edit8"), local("123,389626792531"));
    }

    void revealAllTabs()
    {
        w.form->CheckBox1->setChecked(true);
        for (QCheckBox *box :
             {w.form->CheckBox2, w.form->CheckBox3, w.form->CheckBox4, w.form->CheckBox5})
            box->setChecked(true);
    }

  private slots:
    void init() { w.open(); }

    void namesAndRoles_data();
    void namesAndRoles();
    void everyControlNamedButtonsApart();
    void labelsAreBuddies();
    void spinEditsAreSpinBoxes();
    void resultFieldsReadWhole();
    void hiddenThingsNotExposed();
    void chartDescriptionFollowsSweep();
    void ctrlCCopiesTheChart();
    void keyboardZoomAndScroll();
};

void TestAccessibility::namesAndRoles_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("role");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");

    using A = QAccessible;
    const auto row = [](const char *control, A::Role role, const char *name, const char *desc) {
        QTest::newRow(control) << QString(control) << int(role) << QString::fromUtf8(name)
                               << QString::fromUtf8(desc);
    };
    row("Edit1", A::EditableText, "Напруга на котушці, змінний струм, В", "Напруга котушки");
    row("Edit2", A::EditableText, "Струм котушки, змінний струм, А", "Струм котушки");
    row("Edit3", A::EditableText, "Частота змінного струму, Гц", "Частота змінного струму");
    row("Edit4", A::EditableText, "Напруга на котушці, постійний струм, В", "Напруга котушки");
    row("Edit5", A::EditableText, "Струм котушки, постійний струм, А", "Струм котушки");
    row("SpinEdit1", A::SpinBox, "Вхідна напруга, В", "Вхідна напруга");
    row("SpinEdit2", A::SpinBox, "Ємність конденсатора, мкФ", "Ємність конденсатора");
    row("SpinEdit3", A::SpinBox, "Початкова ємність конденсатора, мкФ", "Ємність конденсатора");
    row("SpinEdit4", A::SpinBox, "Кінцева ємність конденсатора, мкФ", "Ємність конденсатора");
    row("ComboBox1", A::ComboBox, "Крок зміни ємності, мкФ", "Ввести вхідні параметри");
    row("BitBtn3", A::Button, "OK: обчислити параметри котушки",
        "Натиснути тільки після введення параметрів");
    row("Button1", A::Button, "Графік 1: побудувати", "");
    row("Button4", A::Button, "Графік 4: побудувати", "");
    row("SpeedButton1", A::Button, "Графік 1: копіювати", "");
    row("SpeedButton4", A::Button, "Графік 4: копіювати", "");
    row("Panel5", A::Grouping, "Графік 1: вигляд", "");
    row("Panel16", A::Grouping, "Графік 4: режим", "");
    row("StaticText1", A::StaticText, "Zк= ..... Ом.", "Повний опір котушки індуктивності");
    row("StaticText18", A::StaticText, "кут (fi)= .... \".", "Кут (фі)");
    row("Chart1", A::Chart,
        "Графік залежності струму електричного кола від величини ємності конденсатора С", "");
    row("Image1", A::Graphic, "Схема випробування котушки", "");
    row("Image3", A::Graphic, "Схема лабораторної установки", "");
    row("Image2", A::Graphic, "Емблема кафедри", "");
}

void TestAccessibility::namesAndRoles()
{
    QFETCH(QString, control);
    QFETCH(int, role);
    QFETCH(QString, name);
    QFETCH(QString, description);
    QWidget *widget = w.form->findChild<QWidget *>(control);
    QVERIFY(widget);
    QAccessibleInterface *i = iface(widget);
    QVERIFY(i);
    QCOMPARE(int(i->role()), role);
    // On Linux Qt names a combo box by its text and its label (the buddy);
    // the name set is what other platforms read.
    QCOMPARE(role == QAccessible::ComboBox ? widget->accessibleName() : i->text(QAccessible::Name),
             name);
    if (!description.isEmpty())
        QCOMPARE(i->text(QAccessible::Description), description);
    else
        QVERIFY(!i->text(QAccessible::Description).isEmpty() || role == QAccessible::Button ||
                role == QAccessible::Grouping);
}

// On every page, once all tabs are shown: whatever the student can operate
// has a name and takes the keyboard focus, and no two buttons share a name.
void TestAccessibility::everyControlNamedButtonsApart()
{
    revealAllTabs();
    const std::set<QAccessible::Role> operable{
        QAccessible::EditableText, QAccessible::SpinBox,     QAccessible::ComboBox,
        QAccessible::Button,       QAccessible::CheckBox,    QAccessible::RadioButton,
        QAccessible::PageTab,      QAccessible::Chart,       QAccessible::Graphic,
        QAccessible::Grouping,     QAccessible::PageTabList, QAccessible::Pane};
    // What the student presses or types into must be reachable by the keyboard.
    const std::set<QAccessible::Role> pressable{QAccessible::EditableText, QAccessible::SpinBox,
                                                QAccessible::ComboBox,     QAccessible::Button,
                                                QAccessible::CheckBox,     QAccessible::RadioButton,
                                                QAccessible::PageTab,      QAccessible::Chart};
    QStringList unnamed;
    QStringList unreachable;
    QStringList buttons;
    int operated = 0;
    for (int page = 0; page < w.form->PageControl1->count(); ++page) {
        w.form->PageControl1->setCurrentIndex(page);
        walk(iface(w.form.get()), [&](QAccessibleInterface *node) {
            if (node->state().invisible || !operable.count(node->role()))
                return;
            ++operated;
            const QString name = node->text(QAccessible::Name);
            const QString who = node->object() ? node->object()->objectName() : name;
            if (name.trimmed().isEmpty())
                unnamed << who + "/" + QString::number(node->role(), 16);
            // (A spin edit's buttons excepted: the arrow keys step its value.)
            const bool spinButton =
                node->object() && node->object()->parent() &&
                qobject_cast<controls::SpinEdit *>(node->object()->parent()->parent());
            if (pressable.count(node->role()) && !node->state().focusable && !spinButton)
                unreachable << who + ": " + name;
            const bool formButton = who.startsWith("Button") || who.startsWith("SpeedButton") ||
                                    who.startsWith("BitBtn");
            if (node->role() == QAccessible::Button && formButton)
                buttons << who + ": " + name;
        });
    }
    QVERIFY(operated > 60);
    QVERIFY2(unnamed.isEmpty(), qPrintable(unnamed.join(", ")));
    QVERIFY2(unreachable.isEmpty(), qPrintable(unreachable.join(", ")));
    buttons.removeDuplicates(); // a button is met on every page it is seen on
    QStringList names;
    for (const QString &b : buttons)
        names << b.section(": ", 1);
    // The form's thirteen, the phasor diagram's Button6, the frequency
    // characteristics' Button7, the report's Button8, the work file's
    // Button9 and Button10 and the instantaneous values' Button11.
    QCOMPARE(buttons.size(), 19);
    for (const QString &name : names)
        QVERIFY2(names.count(name) == 1, qPrintable(name));
}

void TestAccessibility::labelsAreBuddies()
{
    const std::pair<const char *, const char *> pairs[] = {
        {"Label1", "Edit1"},      {"Label2", "Edit2"},        {"Label3", "Edit3"},
        {"Label7", "Edit4"},      {"Label8", "Edit5"},        {"Label13", "SpinEdit1"},
        {"Label14", "SpinEdit2"}, {"Label18", "SpinEdit3"},   {"Label21", "SpinEdit4"},
        {"Label23", "ComboBox1"}, {"Label17", "StaticText25"}};
    for (const auto &[label, control] : pairs) {
        QAccessibleInterface *c = iface(w.find(control));
        const auto labelled = c->relations(QAccessible::Label);
        QVERIFY2(!labelled.isEmpty(), control);
        QCOMPARE(labelled.first().first->object()->objectName(), QString(label));
    }
}

void TestAccessibility::spinEditsAreSpinBoxes()
{
    auto *spin = w.find<controls::SpinEdit>("SpinEdit1");
    QAccessibleInterface *i = iface(spin);
    QAccessibleValueInterface *value = i->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), 100);
    QCOMPARE(value->minimumValue().toInt(), 5);
    QCOMPARE(value->maximumValue().toInt(), 200);
    QCOMPARE(value->minimumStepSize().toInt(), 5);
    QCOMPARE(i->text(QAccessible::Value), QString("100"));
    QVERIFY(i->state().focusable);
    QVERIFY(i->state().editable);

    // Set as the arrow keys set it: the change handler runs (the circuit
    // results are reset) and the value stays within the range.
    value->setCurrentValue(150);
    QCOMPARE(spin->text(), QString("150"));
    QCOMPARE(w.text("StaticText7"), QString("I=...А"));
    value->setCurrentValue(500);
    QCOMPARE(spin->text(), QString("200"));
    QCOMPARE(value->currentValue().toInt(), 200);

    spin->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return spin->lineEdit()->hasFocus(); }));
    QVERIFY(i->state().focused);
}

void TestAccessibility::resultFieldsReadWhole()
{
    coilTest();
    const char *fields[] = {"StaticText1", "StaticText2", "StaticText3",
                            "StaticText4", "StaticText5", "StaticText6"};
    const QStringList expected = local(QStringList{"Zк=125 Ом", "Rк=20 Ом", "Xк=123,39 Ом",
                                                   "Lк=0,3928 Гн", "cos(fi)к=0,16.", "Cр=25,8мкФ"});
    for (int i = 0; i < 6; ++i) {
        QObject *field = w.find(fields[i]);
        QCOMPARE(iface(field)->text(QAccessible::Name), expected[i]);
    }
}

void TestAccessibility::hiddenThingsNotExposed()
{
    const char *stores[] = {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"};
    const auto check = [&](const QStringList &hiddenPages) {
        const QStringList reached = reachableObjects(w.form.get());
        for (const char *store : stores)
            QVERIFY2(!reached.contains(store), store);
        for (const QString &page : hiddenPages)
            QVERIFY2(!reached.contains(page), qPrintable(page));
    };
    check({"TabSheet5", "TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9"});
    QVERIFY(reachableObjects(w.form.get()).contains("TabSheet4"));

    // A store asked for directly offers nothing to read, set or press.
    QAccessibleInterface *store = iface(w.find("Edit6"));
    QVERIFY(store->state().invisible);
    QVERIFY(!store->textInterface());
    QVERIFY(!store->editableTextInterface());
    QVERIFY(!store->actionInterface());

    // A hidden tab is invisible and cannot be pressed.
    QAccessibleInterface *settings = tabOf(w.form.get(), "TabSheet5");
    QCOMPARE(settings->role(), QAccessible::PageTab);
    QVERIFY(settings->state().invisible);
    QCOMPARE(settings->actionInterface()->actionNames(), QStringList());
    settings->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.form->PageControl1->currentIndex(), 0);

    // A shown tab is pressed as by a click.
    QAccessibleInterface *circuit = tabOf(w.form.get(), "TabSheet3");
    QVERIFY(!circuit->state().invisible);
    circuit->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.form->PageControl1->currentWidget(), w.find("TabSheet3"));
    QVERIFY(circuit->state().selected);

    // Revealed by the check box, the settings page comes in reach; the chart
    // pages stay out until their graphs are unlocked.
    w.form->CheckBox1->setChecked(true);
    QVERIFY(!settings->state().invisible);
    settings->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(w.form->PageControl1->currentWidget(), w.find("TabSheet5"));
    QVERIFY(reachableObjects(w.form.get()).contains("TabSheet5"));
    check({"TabSheet6", "TabSheet7", "TabSheet8", "TabSheet9"});
    QCOMPARE(tabOf(w.form.get(), "TabSheet6")->text(QAccessible::Name),
             QString("Графік 1: сторінка графіка"));
    QVERIFY(iface(w.find("SpeedButton1"))->state().focusable);
    QCOMPARE(w.find("SpeedButton1")->focusPolicy(), Qt::TabFocus);
}

void TestAccessibility::chartDescriptionFollowsSweep()
{
    auto *chart = w.find<chart::Chart>("Chart1");
    const QString before = iface(chart)->text(QAccessible::Description);
    QCOMPARE(before, QString("Ємність конденсатора - С (мкФ): від 0 до 0 мкФ. "
                             "Струм - І (А): від 0 до 0 А. I: 0 точок."));

    coilTest();
    w.form->BitBtn4->click();
    QCOMPARE(w.text("StaticText25"), QString("100"));
    revealAllTabs();
    w.form->ComboBox1->setEditText(local("0,1"));
    QSignalSpy announced(chart->findChild<accessibility::ChartAnnouncer *>(),
                         &accessibility::ChartAnnouncer::announced);
    QElapsedTimer clock;
    clock.start();
    w.form->Button1->click();
    QVERIFY(QTest::qWaitFor([&] { return !w.form->Timer1->isActive(); }, 60000));
    // Let a change still pending be announced.
    QTest::qWait(1100);

    const QString after = iface(chart)->text(QAccessible::Description);
    QVERIFY2(after.startsWith(QString("Ємність конденсатора - С (мкФ): від 0 до 16 мкФ. "
                                      "Струм - І (А): від 0 до ")),
             qPrintable(after));
    QVERIFY2(after.contains("I: 151 точка, остання: C = 16 мкФ, I = "), qPrintable(after));
    QVERIFY2(after.endsWith(" А."), qPrintable(after));
    // At most once a second while the 151 points came in, and at least once.
    QVERIFY(announced.count() >= 1);

    // A curve added later is described and followed too.
    const qsizetype heard = announced.count();
    chart->addSeries(Qt::black)->addXY(3, 1);
    QVERIFY(QTest::qWaitFor([&] { return announced.count() > heard; }, 10000));
    const QString extra = iface(chart)->text(QAccessible::Description);
    QVERIFY2(extra.endsWith("Крива 2: 1 точка, остання: C = 3 мкФ, Крива 2 = 1 А."),
             qPrintable(extra));
    // Over the whole time, at most one announcement a second after the
    // first (Qt's coarse timers may fire up to 5 % early).
    const qint64 elapsed = clock.elapsed();
    QVERIFY2(announced.count() <= elapsed / 950 + 1,
             qPrintable(QString("%1 in %2 ms").arg(announced.count()).arg(elapsed)));
}

void TestAccessibility::ctrlCCopiesTheChart()
{
    revealAllTabs();
    auto *chart = w.find<chart::Chart>("Chart2");
    chart->series(0)->addXY(1, 2, {}, Qt::blue);
    chart->series(1)->addXY(2, 3, {}, Qt::green);
    w.showPage("TabSheet7");
    QGuiApplication::clipboard()->clear();
    // From the tab strip and from the chart itself.
    for (QWidget *focus : {static_cast<QWidget *>(w.form->PageControl1->findChild<QTabBar *>()),
                           static_cast<QWidget *>(chart)}) {
        QGuiApplication::clipboard()->clear();
        focus->setFocus();
        QVERIFY(QTest::qWaitFor([&] { return focus->hasFocus(); }));
        QTest::keyClick(focus, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 chart->toImage());
    }
    QCOMPARE(w.errors, QStringList());

    // Elsewhere Ctrl+C is the page's own: the settings page copies nothing.
    w.showPage("TabSheet5");
    QGuiApplication::clipboard()->clear();
    w.form->Button5->setFocus();
    QTest::keyClick(w.form->Button5, Qt::Key_C, Qt::ControlModifier);
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void TestAccessibility::keyboardZoomAndScroll()
{
    revealAllTabs();
    auto *chart = w.find<chart::Chart>("Chart1");
    chart->series(0)->addXY(5, 2, {}, Qt::red);
    chart->series(0)->addXY(10, 4, {}, Qt::red);
    w.showPage("TabSheet6");
    chart->setFocus();
    QVERIFY(QTest::qWaitFor([&] { return chart->hasFocus(); }));
    const auto ranges = [chart] {
        const chart::Range x = chart->axisRange(*chart->bottomAxis());
        const chart::Range y = chart->axisRange(*chart->leftAxis());
        return QList<double>{x.min, x.max, y.min, y.max};
    };
    const auto settles = [&](QList<double> expected) {
        return QTest::qWaitFor([&] {
            const QList<double> now = ranges();
            for (int i = 0; i < 4; ++i) {
                if (std::abs(now[i] - expected[i]) > 1e-9)
                    return false;
            }
            return true;
        });
    };
    QCOMPARE(ranges(), (QList<double>{0, 10, 0, 4}));

    // Two quick presses: the second zooms from where the first one goes.
    QTest::keyClick(chart, Qt::Key_Plus);
    QTest::keyClick(chart, Qt::Key_Plus);
    QVERIFY(settles({3.75, 6.25, 1.5, 2.5}));
    QTest::keyClick(chart, Qt::Key_Minus);
    QVERIFY(settles({2.5, 7.5, 1, 3}));
    QVERIFY(!chart->bottomAxis()->automaticMaximum()); // zoom fixes the ends, as the mouse's
    QTest::keyClick(chart, Qt::Key_Right);
    QVERIFY(settles({3, 8, 1, 3}));
    QTest::keyClick(chart, Qt::Key_Up);
    QVERIFY(settles({3, 8, 1.2, 3.2}));
    QTest::keyClick(chart, Qt::Key_Minus);
    QVERIFY(settles({0.5, 10.5, 0.2, 4.2}));
    QTest::keyClick(chart, Qt::Key_Equal); // + without Shift
    QVERIFY(settles({3, 8, 1.2, 3.2}));
    // Undo gives back the ranges from before the first zoom, fixed.
    QTest::keyClick(chart, Qt::Key_Backspace);
    QVERIFY(settles({0, 10, 0, 4}));
    chart->series(0)->addXY(12, 5, {}, Qt::red);
    QCOMPARE(ranges(), (QList<double>{0, 10, 0, 4}));
    QTest::keyClick(chart, Qt::Key_Left);
    QVERIFY(settles({-1, 9, 0, 4}));
    QTest::keyClick(chart, Qt::Key_0);
    QVERIFY(settles({0, 10, 0, 4}));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
