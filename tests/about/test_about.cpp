// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
// The about window on its own: one window however often it is shown, the
// focus on its OK button, the keys that close it and the one that does not,
// its place between showings, its title bar, its labels and its pictures.

#include "about/tform2.h"
#include "app/window_rules.h"
#include "controls/fonts.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

int visibleAboutWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (qobject_cast<TForm2 *>(window) && window->isVisible())
            ++count;
    return count;
}

QPushButton *okButton(TForm2 &form)
{
    return form.findChild<QPushButton *>(QStringLiteral("Button1"));
}

} // namespace

class TestAbout : public QObject
{
    Q_OBJECT

  private slots:
    void initTestCase();

    void secondShowMakesNoSecondWindow();
    void showPutsFocusOnOk();
    void kitButtonOpensTheKit();
    void keys_data();
    void keys();
    void okCaptionIsCyrillic();
    void firstShowIsCentred();
    void reopensWhereItWasClosed();
    void closingOnlyHides();
    void titleBarAndBorder();
    void labelsSizeToTheirText_data();
    void labelsSizeToTheirText();
    void pictures_data();
    void pictures();
};

void TestAbout::initTestCase()
{
    controls::installFontSubstitutes();
    // Enter presses the focused button by the program's window rules.
    app::installWindowRules(*qApp);
}

void TestAbout::secondShowMakesNoSecondWindow()
{
    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(visibleAboutWindows(), 1);
    QCOMPARE(QApplication::activeWindow(), &form);
}

void TestAbout::showPutsFocusOnOk()
{
    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), okButton(form));

    // The OK button takes the focus, and after it only the buttons added
    // later: the language, then the instructor's kit, last.
    auto *language = form.findChild<QPushButton *>("Button2");
    auto *kit = form.findChild<QPushButton *>("Button3");
    QVERIFY(language && kit);
    for (QWidget *child : form.findChildren<QWidget *>())
        QCOMPARE(child->focusPolicy() != Qt::NoFocus,
                 child == okButton(form) || child == language || child == kit);
    for (QPushButton *added : {language, kit})
        QVERIFY(!added->isDefault() && !added->autoDefault());
    QTest::keyClick(okButton(form), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), language);
    QTest::keyClick(language, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), kit);
    QTest::keyClick(kit, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), okButton(form));
}

// The kit's button opens the instructor's window, one however often it is
// pressed, by the keyboard too; it does not keep the program running.
void TestAbout::kitButtonOpensTheKit()
{
    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    auto *kit = form.findChild<QPushButton *>("Button3");
    kit->setFocus();
    QTest::keyClick(kit, Qt::Key_Space);
    QTest::keyClick(kit, Qt::Key_Space);
    QWidgetList kits;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == QLatin1String("Form7") && window->isVisible())
            kits << window;
    QCOMPARE(kits.size(), 1);
    QVERIFY(!kits.first()->testAttribute(Qt::WA_QuitOnClose));
    QVERIFY(form.isVisible());
}

void TestAbout::keys_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<bool>("staysOpen");

    QTest::newRow("Return") << int(Qt::Key_Return) << Qt::KeyboardModifiers() << false;
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << Qt::KeyboardModifiers(Qt::KeypadModifier)
                                  << false;
    QTest::newRow("Space") << int(Qt::Key_Space) << Qt::KeyboardModifiers() << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Qt::KeyboardModifiers() << true;
}

// Right after the window opens, the key goes to whatever has the focus.
void TestAbout::keys()
{
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(bool, staysOpen);

    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(form.windowHandle(), Qt::Key(key), modifiers);
    QCOMPARE(form.isVisible(), staysOpen);
}

void TestAbout::okCaptionIsCyrillic()
{
    TForm2 form;
    // Cyrillic О and К, not the Latin O and K of the same look.
    QCOMPARE(okButton(form)->text(), QString::fromUtf16(u"\u041E\u041A"));
}

void TestAbout::firstShowIsCentred()
{
    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QRect screen = form.screen()->geometry();
    const QRect frame = form.frameGeometry();
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

void TestAbout::reopensWhereItWasClosed()
{
    TForm2 form;
    form.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    const QPoint moved = form.pos() + QPoint(-70, 45);
    form.move(moved);
    QTRY_COMPARE(form.pos(), moved);
    form.Button1Click();
    QVERIFY(!form.isVisible());

    form.showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(form.pos(), moved);
    QCOMPARE(form.size(), QSize(365, 157));
}

// The close box and Alt+F4 close the window the way the OK button does: it is
// hidden, not destroyed, and its closing does not end the program.
void TestAbout::closingOnlyHides()
{
    QSignalSpy lastWindowClosed(qApp, &QGuiApplication::lastWindowClosed);
    auto owner = std::make_unique<TForm2>();
    QPointer<TForm2> form = owner.get();
    form->showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(form));

    // Close it from within the message loop, where closing the last window
    // that counts would end the program; then leave the loop ourselves.
    QTimer::singleShot(0, form, [&] { QVERIFY(form->close()); });
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
    if (!form) {
        (void)owner.release(); // already gone: nothing left to delete
        QFAIL("closing destroyed the window");
    }
    QVERIFY(!form->isVisible());
    QCOMPARE(lastWindowClosed.count(), 0);

    form->showAbout();
    QVERIFY(QTest::qWaitForWindowExposed(form));
    QCOMPARE(visibleAboutWindows(), 1);
}

void TestAbout::titleBarAndBorder()
{
    TForm2 form;
    QVERIFY(form.isWindow());
    QCOMPARE(form.parentWidget(), nullptr);
    const Qt::WindowFlags flags = form.windowFlags();
    QVERIFY(flags & Qt::WindowTitleHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(form.minimumSize(), QSize(365, 157));
    QCOMPARE(form.maximumSize(), QSize(365, 157));
    QVERIFY(!form.windowIcon().isNull());
}

void TestAbout::labelsSizeToTheirText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<int>("widthGiven");
    QTest::addColumn<int>("lines");

    QTest::newRow("Label1") << "Label1" << QPoint(176, 16) << 151 << 2;
    QTest::newRow("Label2") << "Label2" << QPoint(176, 56) << 177 << 1;
    QTest::newRow("Label4") << "Label4" << QPoint(176, 80) << 185 << 1;
    // The authors' line is wider than the 75 pixels given and wraps.
    QTest::newRow("Label3") << "Label3" << QPoint(178, 104) << 75 << 2;
}

void TestAbout::labelsSizeToTheirText()
{
    QFETCH(QString, name);
    QFETCH(QPoint, topLeft);
    QFETCH(int, widthGiven);
    QFETCH(int, lines);

    TForm2 form;
    const auto *label = form.findChild<QLabel *>(name);
    QVERIFY(label);
    const QFontMetrics metrics = label->fontMetrics();
    const int flags = Qt::AlignHCenter | Qt::TextWordWrap;

    QCOMPARE(label->pos(), topLeft);
    QVERIFY(label->width() <= widthGiven);
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment() & Qt::AlignHCenter);
    // Its box holds the text as wrapped within the given width, and its own
    // width wraps the text no further.
    const QRect wrapped =
        metrics.boundingRect(QRect(0, 0, widthGiven, QWIDGETSIZE_MAX), flags, label->text());
    QCOMPARE(label->size(), wrapped.size());
    QCOMPARE(metrics.boundingRect(label->rect(), flags, label->text()).height(), label->height());
    QCOMPARE(label->height() / metrics.height(), lines);
}

void TestAbout::pictures_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");

    QTest::newRow("main icon") << ":/icons/lightning.svg" << QSize(32, 32);
    QTest::newRow("about icon") << ":/icons/warning.svg" << QSize(32, 32);
    QTest::newRow("emblem") << ":/pictures/emblem.svg" << QSize(147, 142);
    QTest::newRow("coil test") << ":/pictures/coil_test.svg" << QSize(153, 113);
    QTest::newRow("set-up") << ":/pictures/circuit.svg" << QSize(241, 113);
    QTest::newRow("OK glyph") << ":/glyphs/ok.svg" << QSize(18, 18);
    QTest::newRow("Close glyph") << ":/glyphs/close.svg" << QSize(18, 18);
    QTest::newRow("Help glyph") << ":/glyphs/help.svg" << QSize(18, 18);
}

// Every picture is compiled in, loads at its own size and leaves its
// background transparent.
void TestAbout::pictures()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);

    const QImage image(path);
    QVERIFY2(!image.isNull(), qPrintable(path));
    QCOMPARE(image.size(), size);
    QVERIFY(image.hasAlphaChannel());
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);

    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            inked += qAlpha(image.pixel(x, y)) > 0;
    QVERIFY(inked > image.width() * image.height() / 20);
}

QTEST_MAIN(TestAbout)
#include "test_about.moc"
