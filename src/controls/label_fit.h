// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

class QLabel;

namespace controls {

// A label that sizes itself to its text takes the width of its text and
// keeps the height the form gives it. The edge that its alignment names stays
// where the form put it: a right-aligned label keeps its right edge, a
// centred one its centre, any other its left edge.
void fitLabelToText(QLabel *label);

} // namespace controls
