// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Number text in the window's controls: the core's general format and
// reading with the user's locale decimal separator.

#include <QString>

namespace number_text {

double read(const QString &text);
QString format(double value, int precision);
// The stored form of a value store (15 significant digits).
QString stored(long double value);

} // namespace number_text
