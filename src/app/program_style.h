// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

class QApplication;

namespace app {

// The classic desktop look: the system colours the form names (button face,
// active border, tooltip colour), the window font and the hint delays.
void installProgramStyle(QApplication &application);

} // namespace app
