// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/locale_formats.h"
#include "controls/spin_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

using controls::LocaleFormats;
using controls::SpinEdit;

namespace {

// Counts the keys that reach the window, i.e. that the spin edit let through.
class KeyWatcher : public QObject
{
  public:
    // Qt passes a key press that a widget ignores on to its parent, so a filter on the window sees
    // the keys the field did not accept.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        // False lets the event go on, so that watching changes nothing.
        return false;
    }
    int keys = 0;
};

// A window with a spin edit of range 5..200, step 5 (the input voltage) and a
// second field that takes the focus away from it.
struct Form
{
    // The range is set before the value because setValue() brings its argument into the range. The
    // focus is asked for last, once the window has had the chance to become active, since a field
    // in an inactive window does not get the real keyboard focus.
    Form()
    {
        window.resize(200, 100);
        spin = new SpinEdit(&window);
        spin->setGeometry(77, 32, 49, 26);
        other = new QLineEdit(&window);
        other->setGeometry(77, 64, 49, 21);
        spin->setMinimum(5);
        spin->setMaximum(200);
        spin->setIncrement(5);
        spin->setValue(100);
        window.installEventFilter(&watcher);
        window.show();
        window.activateWindow();
        active = QTest::qWaitForWindowActive(&window);
        spin->setFocus();
    }
    // Owns both fields as its children, so the two pointers are never deleted here.
    QWidget window;
    SpinEdit *spin = nullptr;
    QLineEdit *other = nullptr;
    KeyWatcher watcher;
    // Checked by the tests that depend on focus events; the others send their keys straight to the
    // field.
    bool active = false;
};

// Types the text key by key, each key carrying its character.
void type(QWidget *widget, const QString &text)
{
    // For Latin letters and digits Qt's key code is the upper-case character, so "x" is sent as
    // Key_X while its text stays "x". The filter under test can therefore judge the character as
    // typed.
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key(c.toUpper().unicode()), QString(c),
                            Qt::NoModifier);
}

// The ways to step the value; stepping() turns each into a key for the field or a click on a
// button.
enum class Step
{
    UpKey,
    DownKey,
    UpButton,
    DownButton
};

} // namespace

// The macro specialises a template of Qt's, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Step)

class SpinEditTest : public QObject
{
    Q_OBJECT

  private slots:
    void typing_data();
    void typing();
    void keys_data();
    void keys();
    void stepping_data();
    void stepping();
    void leavingTheField_data();
    void leavingTheField();
    void spinButtonTakesTheFocus();
    void value_data();
    void value();
    void everyTextChangeIsSignalled();
};

void SpinEditTest::typing_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");

    // Each character is judged by itself, not the number it would make, so signs pass in any
    // place.
    QTest::newRow("digits and signs") << ","
                                      << "+-0123456789"
                                      << "+-0123456789" << 0;
    QTest::newRow("comma separator") << ","
                                     << "12,5"
                                     << "12,5" << 0;
    // Only the active separator is let through: the point is refused with one beep and the other
    // keys leave 125.
    QTest::newRow("point under comma") << ","
                                       << "12.5"
                                       << "125" << 1;
    QTest::newRow("point separator") << "."
                                     << "12.5"
                                     << "12.5" << 0;
    QTest::newRow("comma under point") << "."
                                       << "12,5"
                                       << "125" << 1;
    // E, the blank and x are refused, which makes three beeps and leaves 13.
    QTest::newRow("exponent, blank, letters") << ","
                                              << "1E3 x"
                                              << "13" << 3;
    QTest::newRow("Cyrillic letter") << "," << QStringLiteral("1в") << "1" << 1;
}

void SpinEditTest::typing()
{
    QFETCH(QString, separator);
    QFETCH(QString, typed);
    LocaleFormats::setDecimalSeparator(separator);
    Form form;
    // Emptied before the spies exist, so this change is not counted.
    form.spin->setText(QString());
    QSignalSpy beeps(form.spin, &SpinEdit::refused);
    QSignalSpy changes(form.spin, &SpinEdit::changed);

    type(form.spin->lineEdit(), typed);

    QTEST(form.spin->text(), "expected");
    QTEST(int(beeps.count()), "beeps");
    // Each accepted key changes the text once and a refused one not at all: "1E3 x" is five keys
    // but two changes.
    QCOMPARE(changes.count(), form.spin->text().size());
    // The separator is shared by the process, and leavingTheField() types "12,5", which needs the
    // comma.
    LocaleFormats::setDecimalSeparator(QStringLiteral(","));
}

void SpinEditTest::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("beeps");
    QTest::addColumn<bool>("reachesWindow");

    // A typed constant, because the data passed to a row must have exactly the type of its column.
    const Qt::KeyboardModifiers none = Qt::NoModifier;
    // The field holds "100" with the cursor at its end.
    QTest::newRow("Return") << int(Qt::Key_Return) << none << "100" << 1 << false;
    // Both Enter keys are refused with a beep, yet count as handled, so the window never sees
    // them.
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << "100" << 1 << false;
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << none << "10" << 0 << false;
    // With the cursor at the front, Delete removes the 1 and leaves "00", which is not rewritten
    // as a number.
    QTest::newRow("Home, Delete") << int(Qt::Key_Delete) << none << "00" << 0 << false;
    // Left puts the cursor between the two zeros, so Backspace removes the first of them.
    QTest::newRow("Left, Backspace") << int(Qt::Key_Backspace) << none << "10" << 0 << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << none << "100" << 0 << true;
    QTest::newRow("F5") << int(Qt::Key_F5) << none << "100" << 0 << true;
    // 1007 is far above the maximum; the range is not applied while typing.
    QTest::newRow("keypad 7") << int(Qt::Key_7) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                              << "1007" << 0 << false;
}

void SpinEditTest::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    Form form;
    QLineEdit *edit = form.spin->lineEdit();
    // The rows hold only the key under test; the key that places the cursor first is chosen by the
    // row's name.
    if (QTest::currentDataTag() == QByteArray("Home, Delete"))
        QTest::keyClick(edit, Qt::Key_Home);
    if (QTest::currentDataTag() == QByteArray("Left, Backspace"))
        QTest::keyClick(edit, Qt::Key_Left);
    QSignalSpy beeps(form.spin, &SpinEdit::refused);
    // Set back after the preparing key, so that only the key under test is counted.
    form.watcher.keys = 0;

    QTest::keyClick(edit, Qt::Key(key), modifiers);

    QTEST(form.spin->text(), "expected");
    QTEST(int(beeps.count()), "beeps");
    QTEST(form.watcher.keys > 0, "reachesWindow");
}

void SpinEditTest::stepping_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<Step>("step");
    QTest::addColumn<int>("times");
    QTest::addColumn<QString>("expected");

    QTest::newRow("up key") << "100" << Step::UpKey << 1 << "105";
    QTest::newRow("down key") << "100" << Step::DownKey << 2 << "90";
    QTest::newRow("up button") << "100" << Step::UpButton << 1 << "105";
    QTest::newRow("down button") << "100" << Step::DownButton << 1 << "95";
    // 190 goes to 195 and 200, and the three further clicks change nothing.
    QTest::newRow("stops at maximum") << "190" << Step::UpButton << 5 << "200";
    QTest::newRow("stops at minimum") << "15" << Step::DownKey << 5 << "5";
    // The sum is cut to the range and not rounded to a multiple of the step: 198 + 5 = 203 becomes
    // 200.
    QTest::newRow("off the grid") << "198" << Step::UpKey << 1 << "200";
    // The step comes before the range: 250 - 5 = 245 becomes 200. Cutting to 200 first would end
    // at 195.
    QTest::newRow("above range, down") << "250" << Step::DownKey << 1 << "200";
    // -40 + 5 = -35 is still below the range and becomes 5.
    QTest::newRow("below range, up") << "-40" << Step::UpKey << 1 << "5";
    // A text that is no whole number counts as the minimum, and the step is still taken: 5 + 5 =
    // 10.
    QTest::newRow("empty counts as minimum") << "" << Step::UpKey << 1 << "10";
    QTest::newRow("fraction counts as minimum") << "12,5" << Step::UpButton << 1 << "10";
    QTest::newRow("lone minus, down") << "-" << Step::DownKey << 1 << "5";
}

void SpinEditTest::stepping()
{
    QFETCH(QString, start);
    QFETCH(Step, step);
    QFETCH(int, times);
    Form form;
    // setText() does not apply the range, which lets rows start at 250 or -40.
    form.spin->setText(start);

    for (int i = 0; i < times; ++i) {
        switch (step) {
        case Step::UpKey:
            QTest::keyClick(form.spin->lineEdit(), Qt::Key_Up);
            break;
        case Step::DownKey:
            QTest::keyClick(form.spin->lineEdit(), Qt::Key_Down);
            break;
        case Step::UpButton:
            QTest::mouseClick(form.spin->upButton(), Qt::LeftButton);
            break;
        case Step::DownButton:
            QTest::mouseClick(form.spin->downButton(), Qt::LeftButton);
            break;
        }
    }

    QTEST(form.spin->text(), "expected");
    // The arrow keys must stay in the field; the button rows send no key at all.
    QCOMPARE(form.watcher.keys, 0);
}

void SpinEditTest::leavingTheField_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Qt::FocusReason>("reason");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("changes");

    const auto tab = Qt::TabFocusReason;
    QTest::newRow("above range") << "250" << tab << "200" << 200 << 1;
    QTest::newRow("below range") << "3" << tab << "5" << 5 << 1;
    QTest::newRow("negative") << "-3" << Qt::MouseFocusReason << "5" << 5 << 1;
    QTest::newRow("in range") << "100" << tab << "100" << 100 << 0;
    // A value within the range leaves the text alone, so the plus sign stays.
    QTest::newRow("signed, in range") << "+7" << tab << "+7" << 7 << 0;
    QTest::newRow("fraction") << "12,5" << tab << "12,5" << 5 << 0;
    // Only a whole number is brought into range. "250,5" is none, so the text stays and value()
    // gives the minimum, 5.
    QTest::newRow("fraction above range") << "250,5" << tab << "250,5" << 5 << 0;
    QTest::newRow("lone minus") << "-" << tab << "-" << 5 << 0;
    QTest::newRow("empty") << "" << tab << "" << 5 << 0;
    // Switching windows or opening a menu does not count as leaving the field, so the text stays
    // as typed and nothing is signalled.
    QTest::newRow("other window active")
        << "250" << Qt::ActiveWindowFocusReason << "250" << 200 << 0;
    QTest::newRow("context menu") << "250" << Qt::PopupFocusReason << "250" << 200 << 0;
}

void SpinEditTest::leavingTheField()
{
    QFETCH(QString, typed);
    QFETCH(Qt::FocusReason, reason);
    Form form;
    QVERIFY(form.active);
    form.spin->setText(QString());
    type(form.spin->lineEdit(), typed);
    QVERIFY(form.spin->lineEdit()->hasFocus());
    // Created after the typing, so it counts only what leaving the field changes.
    QSignalSpy changes(form.spin, &SpinEdit::changed);

    // The reason travels with the focus-out event the field receives, and decides whether the
    // range is applied.
    form.other->setFocus(reason);

    QVERIFY(form.other->hasFocus());
    QTEST(form.spin->text(), "expected");
    QTEST(int(changes.count()), "changes");
    if (reason == Qt::TabFocusReason || reason == Qt::MouseFocusReason)
        QTEST(form.spin->value(), "value");
}

// As in the class library, a click on a spin button first moves the focus into
// the field, so the field that had it is left (and brought into range).
void SpinEditTest::spinButtonTakesTheFocus()
{
    Form form;
    QVERIFY(form.active);
    // Takes the focus away from the field, where Form put it, so that the click has to bring it
    // back.
    form.other->setFocus();
    QTest::mouseClick(form.spin->upButton(), Qt::LeftButton);
    QVERIFY(form.spin->lineEdit()->hasFocus());
    // 100 is in range, so moving the focus changes nothing and the click adds a single step.
    QCOMPARE(form.spin->text(), QStringLiteral("105"));
}

void SpinEditTest::value_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "100" << 100;
    // value() does not apply the range; a whole number is returned as it stands.
    QTest::newRow("out of range stays") << "250" << 250;
    QTest::newRow("negative") << "-3" << -3;
    QTest::newRow("plus sign") << "+7" << 7;
    // Blanks around the number are accepted here, although a typed blank is refused.
    QTest::newRow("blanks around") << " 42 " << 42;
    QTest::newRow("empty") << "" << 5;
    QTest::newRow("lone minus") << "-" << 5;
    QTest::newRow("fraction") << "12,5" << 5;
    QTest::newRow("exponent") << "1E3" << 5;
    // Too large for an int, whose limit is 2147483647, so it counts as no number and gives the
    // minimum.
    QTest::newRow("beyond int") << "99999999999" << 5;
}

void SpinEditTest::value()
{
    QFETCH(QString, text);
    Form form;
    form.spin->setText(text);
    // The text is kept exactly as written, whether it is a number or not.
    QCOMPARE(form.spin->text(), text);
    QTEST(form.spin->value(), "value");
}

// Pasting, cutting, undoing and the setters all reach changed(); a write of
// the same text does not.
void SpinEditTest::everyTextChangeIsSignalled()
{
    Form form;
    QLineEdit *edit = form.spin->lineEdit();
    QSignalSpy beeps(form.spin, &SpinEdit::refused);
    QSignalSpy changes(form.spin, &SpinEdit::changed);
    // Clears the spy after each check, so every count covers only the steps since the last one.
    const auto expect = [&](const char *text, int changed) {
        QCOMPARE(form.spin->text(), QString::fromLatin1(text));
        QCOMPARE(changes.count(), changed);
        changes.clear();
    };

    // The text holds characters that typing refuses, so it shows whether a paste passes the key
    // filter.
    QApplication::clipboard()->setText(QStringLiteral("1E3 x"));
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    // Replacing the selected "100" is one change, not a removal and an insertion.
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    expect("1E3 x", 1); // not filtered
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_X, Qt::ControlModifier);
    expect("", 1);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("1E3 x"));
    QTest::keyClick(edit, Qt::Key_Z, Qt::ControlModifier);
    expect("1E3 x", 1);
    // setValue() cuts 250 to 200 before writing, which makes a single change.
    form.spin->setValue(250);
    expect("200", 1);
    form.spin->setValue(200);
    expect("200", 0);
    // 200 + 5 is cut back to 200, the text already there, so nothing is signalled.
    QTest::keyClick(edit, Qt::Key_Up);
    expect("200", 0); // already at the maximum
    form.spin->setText(QStringLiteral("17"));
    expect("17", 1);
    // Covers the whole test: neither the pasted letters nor the step at the maximum may beep.
    QCOMPARE(beeps.count(), 0);
}

QTEST_MAIN(SpinEditTest)
#include "test_spin_edit.moc"
