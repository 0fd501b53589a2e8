#pragma once

namespace controls {

// The form names the fonts of the classic desktop ("MS Sans Serif", "Arial").
// Map them to metric-compatible free fonts that Debian ships, so that no
// fixed-size field clips its text.
void installFontSubstitutes();

} // namespace controls
