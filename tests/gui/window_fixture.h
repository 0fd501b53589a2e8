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
