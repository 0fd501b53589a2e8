// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// The high-contrast look. The form's colours stay the program's own look;
// in the high-contrast look every text colour is taken darker (or lighter,
// on a dark background) just far enough to stand at least 4.5:1 against the
// background it is drawn on, keeping its hue: the clock's cyan becomes a
// dark cyan, the memos' teal and green darker ones.

#include <QColor>

class QApplication;
class QPalette;

namespace app {

// The contrast ratio of two colours (1 to 21), by their relative luminance.
double contrastRatio(const QColor &a, const QColor &b);

// The text colour moved towards black (or white, on a dark background)
// until it reaches `ratio` against the background.
QColor withContrast(const QColor &text, const QColor &background, double ratio = 4.5);

// Every text role of the palette brought to 4.5:1 against the background
// role it is drawn on, in all colour groups. Returns whether anything changed.
bool raiseTextContrast(QPalette &palette);

// Whether the desktop asks for high contrast: Windows' high-contrast mode,
// a high-contrast GTK theme, or on GNOME its high-contrast setting.
bool desktopWantsHighContrast();

// Applies the high-contrast look to the application's palette (windows,
// message boxes and hints made later) and to every widget that has colours
// of its own. Call after the windows have been built.
void applyHighContrast(QApplication &application);

} // namespace app
