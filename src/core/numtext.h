// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Number text: how values are written to and read from the window's texts.
// The decimal separator is passed in (the user's locale separator); nothing
// here asks the system for it.

#include <string>
#include <string_view>

namespace core {

// Precision of the stored form that value stores hold.
inline constexpr int storedPrecision = 15;

// The general format: 18 significant digits of the extended value, rounded
// half up on those decimal digits to `precision` digits, trailing zeros
// dropped, plain form for exponents -3..precision, exponent form otherwise.
std::string formatGeneral(long double value, int precision, std::string_view separator);

// The stored form of a value store.
inline std::string formatStored(long double value, std::string_view separator)
{
    return formatGeneral(value, storedPrecision, separator);
}

// Reads number text in extended precision. Throws LabError with the
// "not a valid floating point value" message, quoting the whole text.
long double readExtended(std::string_view text, std::string_view separator);

// Reads number text and keeps it as a double; a value beyond the range of a
// double is a floating point overflow.
double readNumber(std::string_view text, std::string_view separator);

} // namespace core
