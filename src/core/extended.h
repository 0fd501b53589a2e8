// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Extended-precision steps that raise the program's floating point errors.
// The formulas work in long double (the 80-bit type on x86-64) and round each
// named result to double; every step checks its own result, so the first
// failing step decides the message, as the handler stops where it arises.
// Underflow and loss of precision are ignored.

#include <limits>

namespace core::ext {

// The build refuses other compilers; this keeps the core honest on its own.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384,
              "the formulas need long double to be the 80-bit extended type "
              "(GCC or Clang for x86 or x86-64; MinGW-w64 GCC on Windows)");

using Ext = long double;

Ext div(Ext a, Ext b); // x / 0: division by zero; 0 / 0: invalid operation
Ext mul(Ext a, Ext b); // overflow
Ext add(Ext a, Ext b); // overflow
Ext sub(Ext a, Ext b); // overflow
Ext sqrt(Ext a);       // negative argument: invalid operation
Ext atan(Ext a);       // the one-argument arctangent

// Rounds to double; a value beyond the range of a double is an overflow.
double round(Ext a);

} // namespace core::ext
