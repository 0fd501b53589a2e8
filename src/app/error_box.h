// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

#include <QString>

namespace app {

// The message as the error box shows it: a full stop is added when the last
// character sorts after the full stop (letters and digits do).
QString withFullStop(const QString &message);

// The default error handler's box: modal, error icon, one OK button, the
// application title as caption, the active window as its parent. While one
// box is open no second one opens, so a timer whose ticks keep failing
// cannot stack boxes.
void showErrorBox(const QString &message);
bool errorBoxOpen();

} // namespace app
