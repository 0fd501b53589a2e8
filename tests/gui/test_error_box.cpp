// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// The error box of the running program: it belongs to the window that is
// active when the error arises (its parent, so that the window manager keeps
// the two together), it blocks the windows while it is open, and it shows
// the whole message.

#include "window_fixture.h"

#include "about/tform2.h"
#include "app/error_box.h"

#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>

#include <functional>

namespace {

QMessageBox *openBox()
{
    return qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
}

// Runs `whileOpen` as soon as the box is open, then closes the box with its
// OK button.
void whenBoxOpens(const std::function<void(QMessageBox *)> &whileOpen)
{
    auto *poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, whileOpen] {
        QMessageBox *box = openBox();
        if (!box || !box->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        whileOpen(box);
        box->button(QMessageBox::Ok)->click();
    });
    poll->start(10);
}

} // namespace

class TestErrorBox : public QObject
{
    Q_OBJECT

    WindowFixture w;

    // A click where a control of the main window lies, delivered as the
    // window system delivers it (so a blocked window does not get it).
    void clickOn(QWidget *control) const
    {
        QTest::mouseClick(w.form->windowHandle(), Qt::LeftButton, {},
                          control->mapTo(w.form.get(), control->rect().center()));
    }

  private slots:
    void init()
    {
        w.open();
        controls::setErrorHandler(app::showErrorBox);
    }

    void failingHandlerBlocksTheMainWindow();
    void boxBelongsToTheActiveWindow_data();
    void boxBelongsToTheActiveWindow();
    void wholeMessageShown();
};

// A failing OK on the coil-test page: the box is the main window's, and the
// main window takes no input until the box is closed.
void TestErrorBox::failingHandlerBlocksTheMainWindow()
{
    w.showPage("TabSheet2");
    QWidget *reading = w.find("Edit4");
    QPointer<QMessageBox> seen;
    bool checked = false;
    whenBoxOpens([&](QMessageBox *box) {
        seen = box;
        QCOMPARE(box->parentWidget(), w.form.get());
        QVERIFY(box->windowHandle());
        QCOMPARE(box->windowHandle()->transientParent(), w.form->windowHandle());
        QCOMPARE(box->text(), QString("Floating point division by zero."));
        QCOMPARE(box->windowTitle(), app::Application::title());
        QCOMPARE(box->icon(), QMessageBox::Critical);
        QCOMPARE(QGuiApplication::modalWindow(), box->windowHandle());
        // The main window stays shown, under its box, but a click on it
        // changes nothing.
        QVERIFY(w.form->isVisible());
        QVERIFY(!w.form->isMinimized());
        clickOn(reading);
        QVERIFY(!reading->hasFocus());
        checked = true;
    });
    w.form->BitBtn3->click(); // the start-up readings divide by zero
    QVERIFY(checked);
    QVERIFY(!seen); // closed and gone
    QVERIFY(!app::errorBoxOpen());

    // Closed, the box gives the main window back.
    QVERIFY(QTest::qWaitForWindowActive(w.form.get()));
    clickOn(reading);
    QVERIFY(reading->hasFocus());
}

void TestErrorBox::boxBelongsToTheActiveWindow_data()
{
    QTest::addColumn<bool>("aboutActive");
    QTest::newRow("about window active") << true;
    // A sweep's tick can fail while the student works in another program.
    QTest::newRow("no window active: the main window's") << false;
}

void TestErrorBox::boxBelongsToTheActiveWindow()
{
    QFETCH(bool, aboutActive);
    TForm2 about;
    w.form->setAboutWindow(&about);
    w.form->BitBtn2->click();
    QVERIFY(QTest::qWaitForWindowActive(&about));
    if (!aboutActive) {
        QApplication::setActiveWindow(nullptr);
        QVERIFY(!QApplication::activeWindow());
    }
    QWidget *parent = nullptr;
    whenBoxOpens([&](QMessageBox *box) { parent = box->parentWidget(); });
    app::showErrorBox("Floating point overflow");
    QCOMPARE(parent, aboutActive ? static_cast<QWidget *>(&about) : w.form.get());
}

// A message quoting a text with a NUL character is shown up to its end.
void TestErrorBox::wholeMessageShown()
{
    w.showPage("TabSheet2");
    const QString text = QString("1") + QChar(0) + "5";
    w.setText("Edit2", text);
    QString shown;
    whenBoxOpens([&](QMessageBox *box) { shown = box->text(); });
    w.form->BitBtn3->click();
    QCOMPARE(shown, "'" + text + "' is not a valid floating point value.");
}

QTEST_MAIN(TestErrorBox)
#include "test_error_box.moc"
