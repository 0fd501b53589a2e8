// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The real main window for GUI tests: the program's rules installed, the
// error box replaced by a recorder, a short reveal pause, and a few helpers
// to type, press and read controls back by name.

#include "app/application.h"
#include "controls/error_report.h"
#include "controls/locale_formats.h"
#include "controls/result_field.h"
#include "controls/spin_edit.h"
#include "main_window/tform1.h"

#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

#include <memory>

// Texts in the tests are written with a comma; the window uses the locale's
// decimal separator.
inline QString local(QString text)
{
    return text.replace(',', controls::LocaleFormats::decimalSeparator());
}
inline QStringList local(QStringList texts)
{
    for (QString &t : texts)
        t = local(t);
    return texts;
}

// The result fields' colours.
inline const QColor white(255, 255, 255);
inline const QColor silver(192, 192, 192);

// Replaces a spin edit's text by typing, as the student does.
inline void typeInto(controls::SpinEdit *spin, const QString &typed)
{
    spin->setFocus();
    QCOMPARE(QApplication::focusWidget(), spin->lineEdit());
    spin->lineEdit()->selectAll();
    if (typed.isEmpty())
        QTest::keyClick(spin->lineEdit(), Qt::Key_Delete);
    else
        QTest::keyClicks(spin->lineEdit(), typed);
    QCOMPARE(spin->text(), typed);
}

// A control added to a page lies inside it and clear of every other shown
// control but the page's frame.
inline void verifyInFreeSpace(const QWidget *control, const char *frame)
{
    QVERIFY(QRect(QPoint(0, 0), control->parentWidget()->size()).contains(control->geometry()));
    for (const QWidget *other :
         control->parentWidget()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
        if (other == control || other->objectName() == QLatin1String(frame) || other->isHidden())
            continue;
        QVERIFY2(!other->geometry().intersects(control->geometry()),
                 qPrintable(other->objectName()));
    }
}

// A window shown the first time: centred on its screen by its frame.
inline void verifyCentred(const QWidget *window)
{
    const QRect screen = window->screen()->geometry();
    const QRect frame = window->frameGeometry();
    QCOMPARE(frame.left() - screen.left(), (screen.width() - frame.width()) / 2);
    QCOMPARE(frame.top() - screen.top(), (screen.height() - frame.height()) / 2);
}

// The program's windows that can be shown, the about window among them:
// every top-level widget that is no popup, menu or hint (tool windows, as
// the frequency window is, included).
inline QList<QWidget *> programWindows()
{
    QList<QWidget *> windows;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (type == Qt::Window || type == Qt::Dialog || type == Qt::Tool)
            windows << window;
    }
    return windows;
}

struct WindowFixture
{
    std::unique_ptr<TForm1> form;
    QStringList errors;

    // Builds a fresh window with the given reveal pause and shows it active.
    void open(int revealPause = 1)
    {
        static bool rulesInstalled = false;
        if (!rulesInstalled) {
            app::installProgramRules(*qApp);
            rulesInstalled = true;
        }
        errors.clear();
        controls::setErrorHandler([this](const QString &message) { errors << message; });
        form = std::make_unique<TForm1>();
        form->setRevealPause(revealPause);
        form->showCentred();
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }

    template <typename T = QWidget> T *find(const char *name) const
    {
        return form->findChild<T *>(QString::fromLatin1(name));
    }

    QString text(const char *name) const
    {
        if (auto *edit = find<QLineEdit>(name))
            return edit->text();
        if (auto *label = find<QLabel>(name))
            return label->text();
        return QString("<no control %1>").arg(name);
    }

    // Replaces a field's text the way typing does (one change at the end).
    void setText(const char *name, const QString &text) const
    {
        find<QLineEdit>(name)->setText(text);
    }

    QColor colour(const char *name) const { return find<controls::ResultField>(name)->colour(); }

    void showPage(const char *name) const { form->PageControl1->setCurrentWidget(find(name)); }

    // A successful coil test (the coil test's first worked example by
    // default) and a circuit calculation, typed as number text with a comma.
    void coilTest(const QStringList &readings = {"100", "0,8", "50", "12", "0,6"}) const
    {
        for (int i = 0; i < 5; ++i)
            setText(QString("Edit%1").arg(i + 1).toLatin1().constData(), local(readings[i]));
        form->BitBtn3->click();
    }
    void circuit(const QString &voltage, const QString &capacitance) const
    {
        form->SpinEdit1->setText(local(voltage));
        form->SpinEdit2->setText(local(capacitance));
        form->BitBtn4->click();
    }

    // The captions of the shown tabs, in page order.
    QStringList shownTabs() const
    {
        QStringList out;
        const auto *pages = form->PageControl1;
        for (int i = 0; i < pages->count(); ++i) {
            if (pages->isTabVisible(i))
                out << pages->tabText(i);
        }
        return out;
    }
};
