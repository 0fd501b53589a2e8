// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace controls {

void centreOnScreen(QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->geometry();
    // Before the first show the frame is not known yet: take the client size.
    const QSize outer = window->frameGeometry().size().expandedTo(window->size());
    const int left = std::max(0, (area.width() - outer.width()) / 2);
    const int top = std::max(0, (area.height() - outer.height()) / 2);
    window->move(area.left() + left, area.top() + top);
}

void showInFront(QWidget *window, bool &placed)
{
    if (!placed) {
        // The native window first, so that the frame is known for the
        // centring wherever the platform can tell it before the first show.
        window->winId(); // creates the native window
        centreOnScreen(window);
        placed = true;
    }
    window->show();
    window->raise();
    window->activateWindow();
}

void showFittedInFront(QWidget *window, bool &placed)
{
    if (!placed) {
        const QSize room = window->screen()->availableGeometry().size() * 9 / 10;
        window->resize(window->size().boundedTo(room).expandedTo(window->minimumSize()));
    }
    showInFront(window, placed);
}

} // namespace controls
