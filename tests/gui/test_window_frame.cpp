// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The frame of the main window: the state at start, the page operations and
// keyboard page changes, the Enter and mnemonic rules outside the
// calculation pages, the hint rules, the application title and the error box.

#include "window_fixture.h"

#include "about/tform2.h"
#include "app/error_box.h"
#include "controls/page_control.h"

#include <QHelpEvent>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTabBar>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

// Drives the real main window with synthetic key, help and timer events, then reads back tabs,
// focus, button clicks, tool tips and message boxes. The window lives in the fixture and is opened
// again by init, so a test can leave tabs revealed or fields filled. The functions ending in _data
// supply rows of input and expected result to the test of the same name. Tests whose call blocks,
// such as the error box and the closing during a calculation, queue their checks on a timer first,
// and these run inside the event loop which that call starts.
class TestWindowFrame : public QObject
{
    Q_OBJECT

    WindowFixture w;

  private slots:
    // Qt Test calls this before each test function and again before each data row, so every row
    // starts from its own open().
    void init() { w.open(); }

    void startState();
    void pageOperations();
    void ctrlTabSkipsHiddenTabs();
    void enterOutsideCalculationPages();
    void mnemonicsOnlyOnTheirPage();
    void hints_data();
    void hints();
    void applicationTitle_data();
    void applicationTitle();
    void fullStopRule_data();
    void fullStopRule();
    void errorBoxesNeverStack();
    void closeDuringRevealEndsAfterLastResult();
    void minimiseTakesTheAboutWindowAlong();
};

void TestWindowFrame::startState()
{
    QCOMPARE(w.form->objectName(), QString("Form1"));
    QCOMPARE(w.form->size(), QSize(792, 531));
    QCOMPARE(w.shownTabs(), (QStringList{"Інформація", "Випробування котушки",
                                         "Дослідження резонансу напруг", "Запитання"}));
    // The page is 8 pixels narrower and 28 lower than the form (792 - 784, 531 - 503), so a change
    // of the tab strip's height or of the margins shows up here.
    QCOMPARE(w.form->PageControl1->currentWidget()->objectName(), QString("TabSheet1"));
    QCOMPARE(w.form->PageControl1->currentWidget()->size(), QSize(784, 503));
    // enterOutsideCalculationPages relies on this: it sends its first Enter to whatever has the
    // focus at start.
    QCOMPARE(QApplication::focusWidget(), w.form->PageControl1->tabBar());
    for (controls::TagTimer *t : {w.form->Timer1, w.form->Timer2, w.form->Timer3, w.form->Timer4}) {
        QVERIFY(!t->isActive());
        QCOMPARE(t->interval(), 10);
        QCOMPARE(t->Tag, 0);
        QVERIFY(t->objectName().startsWith("Timer"));
    }
    // The stores take no focus; their texts at start.
    for (const char *store : {"Edit6", "Edit7", "Edit8", "Edit9", "Edit10"})
        QCOMPARE(w.find(store)->focusPolicy(), Qt::NoFocus);
    // A null QString compares equal to an empty one, so this asks for an empty field, whereas
    // Edit9 must hold the digit 0.
    QCOMPARE(w.text("Edit6"), QString());
    QCOMPARE(w.text("Edit9"), QString("0"));
    QCOMPARE(w.text("StaticText25"), QString("0"));
    QCOMPARE(w.form->PageControl1->tabBar()->cursor().shape(), Qt::PointingHandCursor);
}

void TestWindowFrame::pageOperations()
{
    auto *pages = w.form->PageControl1;
    pages->revealTab(w.form->TabSheet6);
    pages->revealTab(w.form->TabSheet8);
    pages->revealTab(w.form->TabSheet7);
    // mid(4) drops the four tabs shown at start, which leaves the three just revealed. Revealing
    // must not change the current page, as the next check says.
    QCOMPARE(w.shownTabs().mid(4), (QStringList{"Графік 1", "Графік 2", "Графік 3"}));
    QCOMPARE(pages->currentWidget(), w.form->TabSheet1);

    // All nine tabs fit in one row without scroll buttons.
    pages->revealTab(w.form->TabSheet5);
    pages->revealTab(w.form->TabSheet9);
    QVERIFY(pages->tabBar()->sizeHint().width() <= pages->width());
    // Both are hidden again so that neither can be the tab chosen when the active one is hidden
    // below.
    pages->hideTab(w.form->TabSheet5);
    pages->hideTab(w.form->TabSheet9);

    // Hiding the active tab activates the one now at its place, or the last.
    pages->setCurrentWidget(w.form->TabSheet7);
    pages->hideTab(w.form->TabSheet7);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet8);
    // Five tabs remain after this: the four from the start and TabSheet6, which is therefore the
    // last and gets selected.
    pages->hideTab(w.form->TabSheet8);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet6);

    // A page whose tab is hidden can be shown; no shown tab is selected.
    pages->showPage(w.form->TabSheet9);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet9);
    QVERIFY(w.form->TabSheet9->isVisible());
    QVERIFY(!pages->isTabVisible(pages->currentIndex()));
}

void TestWindowFrame::ctrlTabSkipsHiddenTabs()
{
    auto *pages = w.form->PageControl1;
    pages->setCurrentWidget(w.form->TabSheet4);
    // The focus goes to a control inside the page, so Ctrl+Tab has to work from there and not just
    // from the tab strip. TabSheet4 is the last shown tab, so the step forward wraps round to
    // TabSheet1.
    w.find("Memo6")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet1);

    // Qt reports Shift+Tab as Key_Backtab, so the backward step is sent as that key with both
    // modifiers.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet4);

    pages->revealTab(w.form->TabSheet5);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet5);

    // The arrow keys on the tab strip skip hidden tabs too.
    pages->setCurrentWidget(w.form->TabSheet5);
    pages->tabBar()->setFocus();
    // TabSheet5 is now the last shown tab. Unlike Ctrl+Tab, the arrow does not wrap: with only
    // hidden tabs beyond, the selection stays.
    QTest::keyClick(pages->tabBar(), Qt::Key_Right);
    QCOMPARE(pages->currentWidget(), w.form->TabSheet5);
}

void TestWindowFrame::enterOutsideCalculationPages()
{
    // The spies count over the whole test and are not cleared, so each later expected count
    // includes the earlier clicks.
    QSignalSpy ok3(w.form->BitBtn3, &QPushButton::clicked);
    QSignalSpy ok4(w.form->BitBtn4, &QPushButton::clicked);
    QSignalSpy help(w.form->BitBtn2, &QPushButton::clicked);

    // Tab strip focused on the information page: nothing is pressed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ok3.count() + ok4.count() + help.count(), 0);

    // A focused button is the active one.
    w.form->BitBtn2->setFocus();
    QVERIFY(w.form->BitBtn2->isDefault());
    QVERIFY(!w.form->BitBtn3->isDefault());
    QTest::keyClick(w.form->BitBtn2, Qt::Key_Return);
    QCOMPARE(help.count(), 1);

    // The circuit page's check box: Enter presses that page's OK button.
    w.showPage("TabSheet3");
    // A check box does not use Enter itself, so the key goes on to the default button, which must
    // be BitBtn4 and not BitBtn3 of the coil page. The click really starts the calculation, hence
    // the one recorded error.
    w.find("CheckBox1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCOMPARE(ok4.count(), 1);
    QCOMPARE(ok3.count(), 0);
    QCOMPARE(w.errors.size(), 1); // no coil test yet

    // A spin edit keeps Enter.
    w.find("SpinEdit1")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // Still 1, from the check box step: the key did not get through the spin edit to the default
    // button.
    QCOMPARE(ok4.count(), 1);
}

void TestWindowFrame::mnemonicsOnlyOnTheirPage()
{
    QSignalSpy close(w.form->BitBtn1, &QPushButton::clicked);
    QSignalSpy help(w.form->BitBtn2, &QPushButton::clicked);

    w.showPage("TabSheet2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    // A mnemonic's click is emitted only after the button's press animation. Without this wait the
    // zero count would pass even if a button had been triggered.
    QTest::qWait(300);
    QCOMPARE(close.count() + help.count(), 0);

    w.showPage("TabSheet1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
    QTRY_COMPARE(help.count(), 1); // a mnemonic clicks with the button's animation
    // The letter alone works while a button has the focus.
    w.form->BitBtn2->setFocus();
    QTest::keyClick(w.form->BitBtn2, Qt::Key_H);
    QTRY_COMPARE(help.count(), 2);
}

// The rows cover three outcomes: a control's own hint, the hint of the group around it, and none,
// written as an empty string.
void TestWindowFrame::hints_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("hint");

    QTest::newRow("input field") << "Edit1"
                                 << "TabSheet2"
                                 << "Напруга котушки";
    QTest::newRow("label takes its group's") << "Label1"
                                             << "TabSheet2"
                                             << "Випробування котушки на змінному струмі";
    QTest::newRow("result field") << "StaticText7"
                                  << "TabSheet3"
                                  << "Струм у електричному колі.";
    QTest::newRow("emblem") << "Image2"
                            << "TabSheet1"
                            << "Програму створив колектив авторів кафедри";
    QTest::newRow("memo shows none") << "Memo1"
                                     << "TabSheet1"
                                     << "";
    QTest::newRow("OK button shows none") << "BitBtn3"
                                          << "TabSheet2"
                                          << "";
    QTest::newRow("disabled option takes its group's") << "RadioButton1"
                                                       << "TabSheet5"
                                                       << "Ввести вхідні параметри";
}

void TestWindowFrame::hints()
{
    QFETCH(QString, control);
    QFETCH(QString, page);
    QFETCH(QString, hint);

    w.showPage(page.toLatin1().constData());
    // Tool tips are global to the application, so one left from an earlier row could be mistaken
    // for this row's answer.
    QToolTip::hideText();
    auto *target = w.find(control.toLatin1().constData());
    QHelpEvent event(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    // Sending through the application keeps Qt's rule that a tool tip event the control does not
    // accept is passed to its parent. The event is handled before the call returns, so the tip can
    // be read at once.
    QApplication::sendEvent(target, &event);
    QCOMPARE(QToolTip::isVisible() ? QToolTip::text() : QString(), hint);
    QToolTip::hideText();
}

void TestWindowFrame::applicationTitle_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("plain") << "/usr/bin/Tolvik"
                           << "Tolvik";
    QTest::newRow("extension and capitals") << "C:/lab/TOLVIK.EXE"
                                            << "Tolvik";
    // The name is cut at its first dot, not its last, otherwise "tolvik.v2" would remain. Letters
    // after the first become lower case, as TOLVIK in the row above shows, but the first is left
    // as it is.
    QTest::newRow("first letter keeps its case") << "/opt/tolvik.v2.exe"
                                                 << "tolvik";
}

void TestWindowFrame::applicationTitle()
{
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(app::Application::titleFromProgramPath(path), title);
}

// A message ending in a letter or a digit gets a full stop; one ending in an apostrophe or a full
// stop is left unchanged.
void TestWindowFrame::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter") << "Floating point overflow"
                            << "Floating point overflow.";
    QTest::newRow("apostrophe") << "value '"
                                << "value '";
    QTest::newRow("full stop already") << "done."
                                       << "done.";
    QTest::newRow("digit") << "code 7"
                           << "code 7.";
}

void TestWindowFrame::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(app::withFullStop(message), shown);
}

void TestWindowFrame::errorBoxesNeverStack()
{
    int boxesSeen = 0;
    // This must be queued before showErrorBox, which returns only once the box is closed. The
    // lambda runs in the box's own event loop and presses OK, which lets the outer call return.
    QTimer::singleShot(50, [&] {
        QVERIFY(app::errorBoxOpen());
        app::showErrorBox("second"); // returns at once: one box at a time
        const QWidgetList windows = QApplication::topLevelWidgets();
        boxesSeen = int(std::count_if(windows.begin(), windows.end(), [](QWidget *t) {
            return t->isVisible() && qobject_cast<QMessageBox *>(t);
        }));
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // The box was given this text without a full stop, so the check also shows that the rule
        // of withFullStop is applied and that the second message did not replace the first.
        QCOMPARE(box->text(), QString("Floating point overflow."));
        QCOMPARE(box->windowTitle(), app::Application::title());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        box->button(QMessageBox::Ok)->click();
    });
    app::showErrorBox("Floating point overflow");
    // The count starts at 0, so 1 proves both that the lambda ran and that no second box was
    // visible.
    QCOMPARE(boxesSeen, 1);
    QVERIFY(!app::errorBoxOpen());
}

void TestWindowFrame::closeDuringRevealEndsAfterLastResult()
{
    w.form->setRevealPause(50);
    w.showPage("TabSheet2");
    w.setText("Edit2", "0,8");
    w.setText("Edit4", "12");
    w.setText("Edit5", "0,6");
    bool visibleAtEnd = false;
    // The zero timer starts the work once exec() is running. The closing is armed before the click
    // because the click returns only after the results are revealed, so close() arrives in the
    // middle of it. visibleAtEnd is read after the click and shows that the window outlasted the
    // calculation.
    QTimer::singleShot(0, w.form.get(), [this, &visibleAtEnd] {
        QTimer::singleShot(80, w.form.get(), [this] { w.form->close(); });
        w.form->BitBtn3->click();
        visibleAtEnd = w.form->isVisible();
    });
    QCOMPARE(QApplication::exec(), 0); // ends through the posted quit
    QVERIFY(visibleAtEnd);
    QCOMPARE(w.text("StaticText6"), QString("Cр=25,8мкФ"));
    // The value follows from 12 / 0,6 = 20 and an impedance of 125: the root of 125² - 20² = 15225
    // is 123,3896. At 50 Hz this gives the 25,8 мкФ above. Both being filled in shows that the
    // early close did not cut the calculation short.
    QCOMPARE(w.text("Edit8"), QString("123,389626792531"));
}

void TestWindowFrame::minimiseTakesTheAboutWindowAlong()
{
    TForm2 about;
    w.form->setAboutWindow(&about);
    w.form->BitBtn2->click();
    QVERIFY(about.isVisible());
    w.form->showMinimized();
    // The window state change may arrive through the event loop, so the check is repeated until it
    // holds or times out.
    QTRY_VERIFY(!about.isVisible());
    w.form->showNormal();
    QTRY_VERIFY(about.isVisible());
    // Restoring without an open about window opens none.
    about.Button1Click();
    w.form->showMinimized();
    w.form->showNormal();
    QVERIFY(!about.isVisible());
}

// The class with Q_OBJECT is defined in this source file, so the generated moc code has to be
// included after it.
QTEST_MAIN(TestWindowFrame)
#include "test_window_frame.moc"
