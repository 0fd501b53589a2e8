// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "accessibility/accessibility.h"

#include "accessibility/chart_description.h"
#include "accessibility/control_names.h"
#include "accessibility/interfaces.h"
#include "chart/chart.h"
#include "controls/page_control.h"
#include "controls/spin_edit.h"

#include <QAccessible>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QToolButton>

namespace accessibility {

namespace {

void renewInterfaces(QWidget *window)
{
    QList<QWidget *> special{window};
    for (QWidget *w : window->findChildren<QWidget *>()) {
        const bool pagePart = qobject_cast<controls::PageControl *>(w->parentWidget()) ||
                              (w->parentWidget() && qobject_cast<controls::PageControl *>(
                                                        w->parentWidget()->parentWidget()));
        if (kindOf(w) != Kind::Plain || pagePart || qobject_cast<controls::SpinEdit *>(w) ||
            qobject_cast<chart::Chart *>(w) || qobject_cast<controls::PageControl *>(w))
            special << w;
    }
    for (QWidget *w : special)
        renewInterface(w);
}

} // namespace

void installInterfaces()
{
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(interfaceFactory);
        installed = true;
    }
}

void makeAccessible(QWidget *window)
{
    nameControls(window);

    // Widgets whose interface comes from the factory get it afresh, in case
    // an event (Qt makes the interface of any widget an event is about, even
    // while no assistive tool listens) made Qt's stock one while the window
    // was being built.
    renewInterfaces(window);

    for (auto *spin : window->findChildren<controls::SpinEdit *>()) {
        QObject::connect(spin, &controls::SpinEdit::changed, spin, [spin] {
            QAccessibleValueChangeEvent event(spin, spin->value());
            QAccessible::updateAccessibility(&event);
        });
        // The field inside reads as the spin edit it belongs to.
        spin->lineEdit()->setAccessibleName(spin->accessibleName());
        spin->lineEdit()->setAccessibleDescription(spin->toolTip());
        //: The up arrow of a spin box: raises the value.
        spin->upButton()->setAccessibleName(QCoreApplication::translate("accessibility", "Більше"));
        //: The down arrow of a spin box: lowers the value.
        spin->downButton()->setAccessibleName(
            QCoreApplication::translate("accessibility", "Менше"));
    }
    for (auto *combo : window->findChildren<QComboBox *>()) {
        if (combo->lineEdit())
            combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
    for (auto *c : window->findChildren<chart::Chart *>())
        new ChartAnnouncer(c);
    for (auto *pages : window->findChildren<controls::PageControl *>()) {
        QObject::connect(pages, &controls::PageControl::tabShownChanged, pages,
                         [pages](int index) { announceTabShown(pages, index); });
        pages->findChild<QTabBar *>()->setAccessibleName(
            QCoreApplication::translate("accessibility", "Вкладки сторінок"));
    }
}

} // namespace accessibility
