// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

class QFont;

namespace controls {

// The form names the fonts of the classic desktop ("MS Sans Serif", "Arial").
// Map them to metric-compatible free fonts that Debian ships, so that no
// fixed-size field clips its text.
void installFontSubstitutes();

// The narrow face of a font ("Arial Narrow" for the classic desktop's sans
// serif fonts, mapped to the free narrow faces), same size and style. Fixed
// fields whose texts would not fit the substitute of their form font use it.
QFont narrowFont(const QFont &font);

} // namespace controls
