// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

class QWidget;

namespace controls {

// Places a top-level window centred on its screen, by its outer frame:
// left = (screen width - frame width) / 2, top likewise, rounded down, at least 0.
void centreOnScreen(QWidget *window);

// Shows a window that is not modal and brings it to the front: centred the
// first time (`placed` false, then set), afterwards where it was left.
void showInFront(QWidget *window, bool &placed);

// The same for a window of charts: the first time it is made no larger than
// most of its screen, so that it can be centred on a small one.
void showFittedInFront(QWidget *window, bool &placed);

} // namespace controls
