// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The settings page in the real window: its state at start, the reveal of
// the settings and chart tabs, the graph check boxes that lock and unlock a
// graph, C initial resetting current C, the latching save buttons and the
// hidden stores under their cover.

#include "window_fixture.h"

#include "chart/chart.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"

#include <QComboBox>
#include <QSignalSpy>

#include <algorithm>
#include <array>

namespace {

// The controls of one graph, in the order in which its check box enables them.
struct GraphControls
{
    QCheckBox *checkBox;
    QWidget *chartPage;
    std::array<QRadioButton *, 6> options; // 2D, 3D, gradient, none, setup, print
    QPushButton *start;
    QToolButton *save;

    // The eight controls that the check box locks and unlocks, in a fixed order: six options, the
    // start button, the save button. The check box and the chart page are left out because ticking
    // does not enable or disable them here. graphCheckBox() compares an event log with this order,
    // so rearranging the list changes what that test demands.
    QList<QWidget *> unlocked() const
    {
        QList<QWidget *> out(options.begin(), options.end());
        out << start << save;
        return out;
    }
};

// Records, in order, which watched controls were enabled (+) or disabled (-).
class EnableLog : public QObject
{
  public:
    // Entries pile up until the caller clears them, so a test with several steps empties the list
    // between them.
    QStringList entries;

    void watch(const QList<QWidget *> &widgets)
    {
        for (QWidget *w : widgets)
            w->installEventFilter(this);
    }

  protected:
    // Qt delivers EnabledChange after the state has changed, so isEnabled() already gives the new
    // state: enabling RadioButton1 adds "RadioButton1+". A call that leaves the state as it was
    // sends no event and adds no entry.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::EnabledChange) {
            // The cast holds because watch() accepts widgets alone; a plain QObject must not be
            // given this filter.
            auto *w = static_cast<QWidget *>(watched);
            entries << w->objectName() + (w->isEnabled() ? "+" : "-");
        }
        // Returning false passes the event on, so the watched control still reacts to it as usual.
        return false;
    }
};

// Builds the log expected from EnableLog, one entry per widget in list order; for graph 1 and "+"
// it runs from "RadioButton1+" to "SpeedButton1+".
QStringList names(const QList<QWidget *> &widgets, const QString &suffix)
{
    QStringList out;
    for (const QWidget *w : widgets)
        out << w->objectName() + suffix;
    return out;
}

} // namespace

class TestSettingsPage : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // Maps a graph index counted from 0 to its controls. The names follow the index: the options
    // are RadioButton 6g+1 to 6g+6, so g = 2 gives 13 to 18, with CheckBox4, TabSheet8, Button3
    // and SpeedButton3. The result holds plain pointers into the form and must not outlive it.
    GraphControls graph(int g) const
    {
        TForm1 &f = *w.form;
        switch (g) {
        case 0:
            return {f.CheckBox2,
                    f.TabSheet6,
                    {f.RadioButton1, f.RadioButton2, f.RadioButton3, f.RadioButton4, f.RadioButton5,
                     f.RadioButton6},
                    f.Button1,
                    f.SpeedButton1};
        case 1:
            return {f.CheckBox3,
                    f.TabSheet7,
                    {f.RadioButton7, f.RadioButton8, f.RadioButton9, f.RadioButton10,
                     f.RadioButton11, f.RadioButton12},
                    f.Button2,
                    f.SpeedButton2};
        case 2:
            return {f.CheckBox4,
                    f.TabSheet8,
                    {f.RadioButton13, f.RadioButton14, f.RadioButton15, f.RadioButton16,
                     f.RadioButton17, f.RadioButton18},
                    f.Button3,
                    f.SpeedButton3};
        // Index 3 lands here, which also gives the function a return value on every path; callers
        // keep g within 0 to 3.
        default:
            return {f.CheckBox5,
                    f.TabSheet9,
                    {f.RadioButton19, f.RadioButton20, f.RadioButton21, f.RadioButton22,
                     f.RadioButton23, f.RadioButton24},
                    f.Button4,
                    f.SpeedButton4};
        }
    }

    // The tabs shown while CheckBox1 is unticked. The list is returned by value, so a test can
    // append the tabs it expects with << without affecting later calls.
    static QStringList startTabs()
    {
        return {"Інформація", "Випробування котушки", "Дослідження резонансу напруг", "Запитання"};
    }
    // Which of a graph's six options are checked, as 0s and 1s.
    static QString checkedOptions(const GraphControls &g)
    {
        // The digits follow the order of GraphControls::options. "100110" means 2D, no gradient
        // and setup are checked, while 3D, gradient and print are not.
        QString out;
        for (const QRadioButton *o : g.options)
            out += o->isChecked() ? '1' : '0';
        return out;
    }
    // Demands the same state of all the widgets: allEnabled(list, false) means that every one is
    // disabled, which is stricter than !allEnabled(list, true).
    static bool allEnabled(const QList<QWidget *> &widgets, bool enabled)
    {
        return std::all_of(widgets.begin(), widgets.end(),
                           [enabled](const QWidget *x) { return x->isEnabled() == enabled; });
    }
    // The settings tab is hidden until CheckBox1 is ticked, so the tick must come before TabSheet5
    // is shown. Tests that use this helper therefore start with CheckBox1 ticked, and their next
    // click on it unticks it. A QVERIFY that fails here returns from the helper alone; the calling
    // test is marked as failed but runs on.
    void openSettingsPage()
    {
        w.showPage("TabSheet3");
        w.form->CheckBox1->click();
        w.showPage("TabSheet5");
        QVERIFY(w.form->TabSheet5->isVisible());
    }

  private slots:
    // Qt Test calls this before each test function and again before each data row, so the fixture
    // is opened anew for every case.
    void init() { w.open(); }

    void startState();
    void checkBox1RevealsOnlyTheSettingsTab();
    void reTickBringsBackOnlyTheSettingsTab();
    void reTickAfterPrintModeEnablesAllSix();
    // Qt Test pairs a slot ending in _data with the test of the same name: it fills the table, and
    // the test runs once per row.
    void graphCheckBox_data();
    void graphCheckBox();
    void cInitialSetsCurrentC_data();
    void cInitialSetsCurrentC();
    void saveButtonsLatchAsOneGroup();
    void hiddenStoresLieUnderTheirCover_data();
    void hiddenStoresLieUnderTheirCover();
    void tabOrder();
};

void TestSettingsPage::startState()
{
    TForm1 &f = *w.form;
    QCOMPARE(w.shownTabs(), startTabs());
    for (QCheckBox *box : {f.CheckBox1, f.CheckBox2, f.CheckBox3, f.CheckBox4, f.CheckBox5})
        QVERIFY(!box->isChecked());
    QCOMPARE(f.CheckBox2->text(), QString("Графік 1 (Струм І)"));
    QCOMPARE(f.CheckBox3->text(), QString("Графік 2 (Напруги Uк , Uc)"));
    QCOMPARE(f.CheckBox4->text(), QString("Графік 3 (cosф)"));
    QCOMPARE(f.CheckBox5->text(), QString("Графік 4 (кут ф)"));

    const QStringList optionTexts{"2D", "3D", "Градієнт", "Не град.", "Настрой.", "Друк"};
    for (int g = 0; g < 4; ++g) {
        const GraphControls c = graph(g);
        QVERIFY(allEnabled(c.unlocked(), false));
        QCOMPARE(checkedOptions(c), QString("100110"));
        for (int o = 0; o < 6; ++o)
            QCOMPARE(c.options[o]->text(), optionTexts[o]);
        QCOMPARE(c.start->text(), QString("Графік %1").arg(g + 1));
        QCOMPARE(c.save->text(), QString("Графік %1").arg(g + 1));
        QVERIFY(c.save->isCheckable());
        QVERIFY(!c.save->isChecked());
    }
    // The clear button is not tied to any graph's lock, so it is enabled even while all four
    // graphs are locked.
    QVERIFY(f.Button5->isEnabled());
    QCOMPARE(f.Button5->text(), QString("Очистити графіки"));

    // The sweep inputs.
    QCOMPARE(f.SpinEdit3->text(), QString("1"));
    QCOMPARE(f.SpinEdit3->minimum(), 1);
    QCOMPARE(f.SpinEdit3->maximum(), 20);
    QCOMPARE(f.SpinEdit3->increment(), 1);
    QCOMPARE(f.SpinEdit4->text(), QString("16"));
    QCOMPARE(f.SpinEdit4->minimum(), 1);
    QCOMPARE(f.SpinEdit4->maximum(), 30);
    QCOMPARE(f.SpinEdit4->increment(), 1);
    QCOMPARE(f.ComboBox1->currentText(), QString("0,1"));
    QVERIFY(f.ComboBox1->isEditable());
    QStringList steps;
    for (int i = 0; i < f.ComboBox1->count(); ++i)
        steps << f.ComboBox1->itemText(i);
    QCOMPARE(steps, (QStringList{"0,1", "0,2", "0,25", "0,5", "1,0", "2,0"}));
    // The steps are sorted as text, not as numbers: "0,2" precedes "0,25" because a prefix sorts
    // first. A new step has to keep this text order, so "10,0" would belong before "2,0".
    QVERIFY(std::is_sorted(steps.begin(), steps.end()));
    // All six steps must fit in the open list without scrolling.
    QVERIFY(f.ComboBox1->maxVisibleItems() >= 6);
    QCOMPARE(w.text("StaticText25"), QString("0"));
    QCOMPARE(w.text("Edit9"), QString("0"));
    QCOMPARE(w.text("Edit10"), QString("0"));

    // The parameter mirrors show their placeholders.
    const QStringList mirrors{"Zк= ..... Ом.", "Rк= ..... Ом.",       "Xк= ..... Ом.",
                              "Lк= ..... Гн.", "cos (fi) к= ..... .", "С рез.= .... мкФ."};
    // The six mirrors are StaticText19 to StaticText24, so mirrors[0] belongs to 19 and mirrors[5]
    // to 24.
    for (int i = 0; i < 6; ++i)
        QCOMPARE(w.text(qPrintable(QString("StaticText%1").arg(19 + i))), mirrors[i]);
    QCOMPARE(w.colour("StaticText19"), silver);
    QCOMPARE(w.colour("StaticText20"), f.GroupBox6->palette().color(QPalette::Window));
}

void TestSettingsPage::checkBox1RevealsOnlyTheSettingsTab()
{
    w.showPage("TabSheet3");
    w.form->CheckBox1->click();
    // Ticking reveals the tab without switching to it; the user stays on the page that holds
    // CheckBox1.
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка");
    QCOMPARE(w.form->PageControl1->currentWidget(), w.form->TabSheet3);

    // Ticked in reverse order, the chart tabs still stand in page order.
    for (int g = 3; g >= 0; --g)
        graph(g).checkBox->click();
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка"
                                        << "Графік 1"
                                        << "Графік 2"
                                        << "Графік 3"
                                        << "Графік 4");

    // Unticking hides five tabs at once, the settings tab and the four charts, but leaves the
    // graphs' own check boxes and controls alone.
    w.form->CheckBox1->click();
    QCOMPARE(w.shownTabs(), startTabs());
    QCOMPARE(w.form->PageControl1->currentWidget(), w.form->TabSheet3);
    // The graphs stay unlocked.
    for (int g = 0; g < 4; ++g) {
        QVERIFY(graph(g).checkBox->isChecked());
        QVERIFY(allEnabled(graph(g).unlocked(), true));
    }
}

void TestSettingsPage::reTickBringsBackOnlyTheSettingsTab()
{
    // Hiding the tabs does not untick a graph, so a graph can be ticked and unlocked while its
    // chart tab is missing. This test walks into that state and out again.
    openSettingsPage();
    const GraphControls g1 = graph(0);
    g1.checkBox->click();
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка"
                                        << "Графік 1");

    w.showPage("TabSheet3");
    w.form->CheckBox1->click();
    QCOMPARE(w.shownTabs(), startTabs());
    w.form->CheckBox1->click();
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка");
    QVERIFY(g1.checkBox->isChecked());
    QVERIFY(allEnabled(g1.unlocked(), true));

    // The graph is still ticked, so this first click unticks it and the tab list stays as it was;
    // the second click ticks it again and brings the chart tab back.
    g1.checkBox->click();
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка");
    g1.checkBox->click();
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка"
                                        << "Графік 1");
}

void TestSettingsPage::reTickAfterPrintModeEnablesAllSix()
{
    openSettingsPage();
    const GraphControls g1 = graph(0);
    g1.checkBox->click();
    // Setup and print exclude each other, so the last two digits swap, from "100110" to "100101".
    // The first four options keep their checks but are disabled in print mode.
    g1.options[5]->click(); // "Друк"
    QCOMPARE(checkedOptions(g1), QString("100101"));
    QVERIFY(allEnabled({g1.options[0], g1.options[1], g1.options[2], g1.options[3]}, false));

    // One click locks the graph and the next unlocks it. Unlocking enables all eight controls
    // although print is still the chosen option, so the first four no longer show the disabling
    // that choosing print caused.
    g1.checkBox->click();
    g1.checkBox->click();
    QVERIFY(allEnabled(g1.unlocked(), true));
    QCOMPARE(checkedOptions(g1), QString("100101"));
    QCOMPARE(w.form->Chart1->chartColor(), QColor(Qt::white));
}

void TestSettingsPage::graphCheckBox_data()
{
    QTest::addColumn<int>("g");
    for (int g = 0; g < 4; ++g)
        QTest::addRow("graph %d", g + 1) << g;
}

void TestSettingsPage::graphCheckBox()
{
    QFETCH(int, g);
    openSettingsPage();
    const GraphControls c = graph(g);
    const QString page = QString("Графік %1").arg(g + 1);
    QList<chart::Chart *> charts{w.form->Chart1, w.form->Chart2, w.form->Chart3, w.form->Chart4};
    // Taken before the first click, so that the end of the test can show that locking and
    // unlocking leave the chart's colour alone.
    const QColor chartColour = charts[g]->chartColor();
    EnableLog log;
    // Watching starts after the page is open and before the click, so the log holds nothing but
    // what the check box causes.
    log.watch(c.unlocked());

    c.checkBox->click();
    // Comparing whole lists checks more than the final state: a control enabled twice, missed or
    // out of turn fails too.
    QCOMPARE(log.entries, names(c.unlocked(), "+"));
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка" << page);
    QCOMPARE(w.form->PageControl1->currentWidget(), w.form->TabSheet5);
    // The chart's tab is now in the strip, but the settings page is still the current one, so the
    // chart page itself is not visible.
    QVERIFY(!c.chartPage->isVisible());
    // No other graph is unlocked; no option is checked or unchecked.
    for (int other = 0; other < 4; ++other) {
        // The expected state is the comparison itself: with g = 1, graph(1) must be enabled and
        // graphs 0, 2 and 3 disabled.
        QVERIFY(allEnabled(graph(other).unlocked(), other == g));
        QCOMPARE(checkedOptions(graph(other)), QString("100110"));
    }

    log.entries.clear();
    c.checkBox->click();
    // Locking goes through the controls in the same order as unlocking, not in reverse.
    QCOMPARE(log.entries, names(c.unlocked(), "-"));
    QCOMPARE(w.shownTabs(), startTabs() << "Настройка");
    QCOMPARE(w.form->PageControl1->currentWidget(), w.form->TabSheet5);
    QCOMPARE(checkedOptions(c), QString("100110"));
    QCOMPARE(charts[g]->chartColor(), chartColour);
    QCOMPARE(w.errors, QStringList());
}

void TestSettingsPage::cInitialSetsCurrentC_data()
{
    // The rows give their values in the order of these columns. While the user types, a number
    // goes to Edit9 unchecked; leaving the field brings it into 1 to 20, so 25 becomes 20 and -3
    // becomes 1.
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("storedWhileTyped"); // Edit9 right after typing
    QTest::addColumn<QString>("textAfterLeaving");
    QTest::addColumn<QString>("storedAfterLeaving");

    QTest::newRow("above the range") << "25"
                                     << "25"
                                     << "20"
                                     << "20";
    QTest::newRow("negative") << "-3"
                              << "-3"
                              << "1"
                              << "1";
    QTest::newRow("zero") << "0"
                          << "0"
                          << "1"
                          << "1";
    // Text that holds no number behaves differently: Edit9 reads 1, and leaving the field does not
    // correct the text, so the field and the store disagree.
    QTest::newRow("emptied") << ""
                             << "1"
                             << ""
                             << "1";
    QTest::newRow("lone minus") << "-"
                                << "1"
                                << "-"
                                << "1";
    QTest::newRow("in range") << "5"
                              << "5"
                              << "5"
                              << "5";
}

void TestSettingsPage::cInitialSetsCurrentC()
{
    QFETCH(QString, typed);
    QFETCH(QString, storedWhileTyped);
    QFETCH(QString, textAfterLeaving);
    QFETCH(QString, storedAfterLeaving);

    openSettingsPage();
    auto *spin = w.form->SpinEdit3;
    typeInto(spin, typed);
    QCOMPARE(w.text("Edit9"), storedWhileTyped);

    // The range is applied when the focus leaves, so the test has to move it; the next check makes
    // sure that it really arrived in SpinEdit4.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.form->SpinEdit4->lineEdit());
    QCOMPARE(spin->text(), textAfterLeaving);
    QCOMPARE(w.text("Edit9"), storedAfterLeaving);

    // CheckBox1, either way, copies the text as it stands.
    for (int click = 0; click < 2; ++click) {
        // No row expects 7, so a click that copied nothing would show. In the "emptied" row Edit9
        // goes from 7 to an empty text, not to the 1 it held after typing.
        w.setText("Edit9", "7");
        w.form->CheckBox1->click();
        QCOMPARE(w.text("Edit9"), textAfterLeaving);
    }
    QCOMPARE(w.errors, QStringList());
}

void TestSettingsPage::saveButtonsLatchAsOneGroup()
{
    openSettingsPage();
    for (int g = 0; g < 4; ++g)
        graph(g).checkBox->click();
    QToolButton *save[] = {w.form->SpeedButton1, w.form->SpeedButton2, w.form->SpeedButton3,
                           w.form->SpeedButton4};
    // Gives the state of the four buttons as digits, so that one comparison shows both which
    // button is down and that the others are up.
    const auto down = [&save] {
        QString out;
        for (const QToolButton *b : save)
            out += b->isChecked() ? '1' : '0';
        return out;
    };
    QSignalSpy clicks1(save[0], &QToolButton::clicked);
    QSignalSpy clicks3(save[2], &QToolButton::clicked);

    QTest::mouseClick(save[0], Qt::LeftButton);
    QCOMPARE(down(), QString("1000"));
    // Clicking the button that is already down does not release it, yet clicked is still emitted,
    // hence the count of 2.
    QTest::mouseClick(save[0], Qt::LeftButton);
    QCOMPARE(down(), QString("1000"));
    QCOMPARE(clicks1.count(), 2);
    // Pressing the third button releases the first, as the four form one exclusive group.
    QTest::mouseClick(save[2], Qt::LeftButton);
    QCOMPARE(down(), QString("0010"));
    QCOMPARE(clicks3.count(), 1);

    // Disabling a save button leaves it down.
    graph(2).checkBox->click();
    // The loop above ticked graph 3, so this click locked it and disabled its save button.
    QVERIFY(!save[2]->isEnabled());
    QCOMPARE(down(), QString("0010"));
    QCOMPARE(w.errors, QStringList());
}

void TestSettingsPage::hiddenStoresLieUnderTheirCover_data()
{
    QTest::addColumn<QString>("store");
    QTest::addColumn<QString>("cover");
    // Positions are relative to the page that holds both the store and its cover.
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("Edit6") << "Edit6"
                           << "Panel3" << QRect(576, 104, 57, 21);
    QTest::newRow("Edit7") << "Edit7"
                           << "Panel3" << QRect(576, 136, 57, 21);
    QTest::newRow("Edit8") << "Edit8"
                           << "Panel3" << QRect(576, 168, 57, 21);
    QTest::newRow("Edit9") << "Edit9"
                           << "GroupBox7" << QRect(512, 72, 49, 21);
    QTest::newRow("Edit10") << "Edit10"
                            << "GroupBox7" << QRect(568, 72, 49, 21);
}

void TestSettingsPage::hiddenStoresLieUnderTheirCover()
{
    QFETCH(QString, store);
    QFETCH(QString, cover);
    QFETCH(QRect, geometry);

    QWidget *s = w.find(qPrintable(store));
    QWidget *c = w.find(qPrintable(cover));
    QWidget *page = s->parentWidget();
    // Both rectangles must share a parent, or comparing their geometry below would mix two
    // coordinate systems.
    QCOMPARE(c->parentWidget(), page);
    // childAt() finds visible widgets alone, so the page with the store has to be showing before
    // the points are probed.
    w.form->PageControl1->showPage(page);
    QVERIFY(c->isVisible());
    QCOMPARE(s->geometry(), geometry);
    QVERIFY(c->geometry().contains(s->geometry()));
    // Wherever the store lies, the cover (or something on it) is on top.
    const QRect r = s->geometry();
    // QRect's right and bottom edges are its last pixels, so all four corners lie inside the
    // store: for Edit9 the bottom right is (560, 92), from 512 + 49 - 1 and 72 + 21 - 1.
    for (const QPoint p :
         {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(), r.center()}) {
        QWidget *top = page->childAt(p);
        // childAt() returns the innermost widget, which may be a control on the cover, so a
        // descendant of the cover counts as well. With no widget at the point, top is null and the
        // check fails.
        QVERIFY2(top == c || c->isAncestorOf(top),
                 qPrintable(QString("%1 at %2,%3")
                                .arg(top ? top->objectName() : "nothing")
                                .arg(p.x())
                                .arg(p.y())));
    }
    // A covered field must not take the focus by click or Tab, or the user would be typing into
    // something unseen.
    QCOMPARE(s->focusPolicy(), Qt::NoFocus);
}

// From the tab strip the Tab key runs through the page in the form's order:
// the sweep inputs, the graph check boxes, the graph groups, the save panel
// and last the clear button; the disabled controls of a locked graph are
// passed over.
void TestSettingsPage::tabOrder()
{
    openSettingsPage();
    TForm1 &f = *w.form;
    // The controls that take the focus on the way round, back to the tabs.
    const auto walk = [&f] {
        f.PageControl1->tabBar()->setFocus();
        QStringList walked;
        // The limit ends the walk even if the focus never comes back to the tab strip; the
        // comparisons then fail instead of the test hanging.
        for (int i = 0; i < 40; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            const QWidget *focus = QApplication::focusWidget();
            if (focus == f.PageControl1->tabBar())
                break;
            // A spin edit's or combo box's field is named by its control.
            if (focus->objectName().isEmpty())
                focus = focus->parentWidget();
            walked << focus->objectName();
        }
        return walked;
    };
    const QStringList inputs{"SpinEdit3", "SpinEdit4", "ComboBox1", "CheckBox2",
                             "CheckBox3", "CheckBox4", "CheckBox5"};
    // With all graphs locked the round has eight stops: the seven inputs and the clear button.
    QCOMPARE(walk(), inputs + QStringList("Button5"));

    // An unlocked graph group comes between the check boxes and the save panel.
    f.CheckBox2->click();
    const QStringList walked = walk();
    QCOMPARE(walked.mid(0, inputs.size()), inputs);
    // The entry at index 7, right after the seven inputs, must be one of the options; which one is
    // left open.
    QVERIFY2(walked.at(inputs.size()).startsWith("RadioButton"), qPrintable(walked.join(' ')));
    // Its save button, which the keyboard reaches too, comes just before Button5.
    QCOMPARE(walked.mid(walked.size() - 3), QStringList({"Button1", "SpeedButton1", "Button5"}));
}

// Supplies main() with a QApplication and runs the private slots. The moc file is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestSettingsPage)
#include "test_settings_page.moc"
