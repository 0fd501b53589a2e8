// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

// Taking a window down reaches none of its handlers. After a window's own
// destructor, Qt hides it, moves the focus on and deletes its children, and
// the children still signal on the way (a field left by the focus finishes
// its editing); a handler reached then reads the window's members that are
// gone (on Windows the program crashed so at its end). Every window of the
// program, found by walking the top-level widgets once they are all open, is
// deleted with the focus in one of its fields, and must have cut its
// children's connections to itself before its children go: a probe
// connected to each child's destruction, with the window as its context,
// is never reached.

#include "window_fixture.h"

#include "about/tform2.h"
#include "bench_data/window/tform8.h"

#include <QPointer>
#include <QPushButton>

class TestWindowTeardown : public QObject
{
    Q_OBJECT

    WindowFixture w;
    std::unique_ptr<TForm2> about;

    void openEveryWindow()
    {
        w.open();
        about = std::make_unique<TForm2>();
        w.form->setAboutWindow(about.get());
        w.coilTest();
        w.circuit("100", "25");
        w.showPage("TabSheet3");
        for (const char *button : {"Button6", "Button7", "Button8"})
            QTest::mouseClick(w.find<QPushButton>(button), Qt::LeftButton);
        about->show();
        // The instructor's kit, from the about window.
        about->findChild<QPushButton *>("Button3")->click();
        // The bench readings' dialog, made each time its menu entry opens it.
        (new bench::TForm8(w.form.get()))->show();
    }

  private slots:
    void cleanup()
    {
        if (w.form)
            w.form->setAboutWindow(nullptr);
        about.reset();
        w.form.reset();
    }

    void everyWindowCutsItsChildrenFirst_data()
    {
        QTest::addColumn<QString>("window");
        openEveryWindow();
        QStringList names;
        for (const QWidget *window : programWindows())
            names << window->objectName();
        cleanup();
        // The main, phasor, frequency, report and about windows at least.
        QVERIFY2(names.size() >= 5, qPrintable(names.join(", ")));
        for (const QString &name : names)
            QTest::newRow(qPrintable(name)) << name;
    }

    void everyWindowCutsItsChildrenFirst()
    {
        QFETCH(QString, window);
        openEveryWindow();
        QWidget *found = nullptr;
        for (QWidget *top : programWindows())
            found = top->objectName() == window ? top : found;
        QVERIFY(found);
        // The focus in one of its fields, as when the program is closed
        // while the student types.
        found->show();
        found->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(found));
        if (auto *field = found->findChild<QLineEdit *>(); field && field->isVisible()) {
            field->setFocus();
            QTRY_VERIFY(field->hasFocus());
        }
        int reached = 0;
        for (QObject *child : found->findChildren<QObject *>())
            connect(child, &QObject::destroyed, found, [&reached] { ++reached; });

        // The main window; the windows it owns; the about window and the
        // windows it owns (the instructor's kit), which have no parent.
        const QPointer<QWidget> going(found);
        if (found == w.form.get()) {
            w.form->setAboutWindow(nullptr);
            w.form.reset();
        } else if (found->parent()) {
            delete found;
        } else {
            w.form->setAboutWindow(nullptr);
            about.reset();
        }
        QVERIFY2(!going, "the window is not taken down with its owner");
        QCOMPARE(reached, 0);
    }
};

QTEST_MAIN(TestWindowTeardown)
#include "test_window_teardown.moc"
