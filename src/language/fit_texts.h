// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Room for a translation's longer words. The forms are laid out for their
// Ukrainian texts; in another language a label, tick box or button whose
// text is wider than the control takes the free space beside it (to the
// right of a left-aligned text, to the left of a right-aligned one, to both
// sides of a centred one), and a label that finds none wraps into the free
// space below it. A control never grows over another one, and no control
// moves. Ukrainian windows are left exactly as the forms give them.

class QWidget;
class QCoreApplication;

namespace language {

// The width a label, tick box or button needs to show its whole text on one
// line; 0 for a control whose text is not measured this way (a wrapping or
// empty label, a picture, a label of the program's own kind, any other
// control).
int neededWidth(const QWidget *control);

// Fits the texts of every control in the window and its pages.
void fitTexts(QWidget *window);

// Fits every window of the application when it is first shown.
void fitTextsOfEveryWindow(QCoreApplication &application);

} // namespace language
