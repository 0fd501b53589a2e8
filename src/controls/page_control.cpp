// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/page_control.h"

#include <QKeyEvent>
#include <QTabBar>

namespace controls {

PageControl::PageControl(QWidget *parent) : QTabWidget(parent)
{
    tabBar()->setCursor(Qt::PointingHandCursor);
    // The arrow keys on the tab strip must not reach hidden tabs.
    tabBar()->installEventFilter(this);
}

bool PageControl::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == tabBar() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up ||
            key == Qt::Key_Down) {
            const int next = adjacentShownPage(key == Qt::Key_Right || key == Qt::Key_Down, false);
            if (next >= 0)
                setCurrentIndex(next);
            return true;
        }
    }
    return QTabWidget::eventFilter(watched, event);
}

void PageControl::tabInserted(int index)
{
    QTabWidget::tabInserted(index);
    // Pages carry their start-up tab state as a dynamic property of the form.
    const QVariant shown = widget(index)->property("tabVisible");
    if (shown.isValid())
        setTabVisible(index, shown.toBool());
}

void PageControl::revealTab(QWidget *page)
{
    const int index = indexOf(page);
    if (index >= 0 && !isTabVisible(index)) {
        // Showing a tab must not change the active page.
        QWidget *active = currentWidget();
        setTabVisible(index, true);
        if (currentWidget() != active)
            setCurrentWidget(active);
        emit tabShownChanged(index);
    }
}

void PageControl::hideTab(QWidget *page)
{
    const int index = indexOf(page);
    if (index < 0 || !isTabVisible(index))
        return;
    const bool wasActive = currentIndex() == index;
    setTabVisible(index, false);
    emit tabShownChanged(index);
    if (!wasActive)
        return;
    // The tab now standing at the same position is the next shown one;
    // when the hidden tab was the last, the new last one.
    int next = -1;
    for (int i = index + 1; i < count() && next < 0; ++i) {
        if (isTabVisible(i))
            next = i;
    }
    for (int i = index - 1; i >= 0 && next < 0; --i) {
        if (isTabVisible(i))
            next = i;
    }
    if (next >= 0)
        setCurrentIndex(next);
}

bool PageControl::isTabShown(QWidget *page) const
{
    const int index = indexOf(page);
    return index >= 0 && isTabVisible(index);
}

void PageControl::showPage(QWidget *page)
{
    setCurrentWidget(page);
}

int PageControl::adjacentShownPage(bool forward, bool wrap) const
{
    const int n = count();
    int i = currentIndex();
    for (int tries = 1; tries < n; ++tries) {
        i += forward ? 1 : -1;
        if (i < 0 || i >= n) {
            if (!wrap)
                return -1;
            i = (i + n) % n;
        }
        if (isTabVisible(i))
            return i;
    }
    return -1;
}

void PageControl::selectNextShownPage(bool forward)
{
    const int next = adjacentShownPage(forward, true);
    if (next >= 0)
        setCurrentIndex(next);
}

} // namespace controls
