// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// How the program writes each result it shows: the label, the precision of
// the general format and the unit of every result field of the coil test and
// the circuit investigation, and the precision of the frequency window's
// figures. The main window's fields, the work file's rewriting of result
// texts and the instructor's answer key all take their words from here, so a
// key written from these tables reads digit for digit as the window shows.
//
// Labels and units are the Ukrainian source texts of the translations
// (context "calc"; the frequency unit's context is "frequency"); a window
// translates them where it shows them. The punctuation-only units are not
// marked for translation.

#include "core/translatable.h"

#include <array>
#include <string>
#include <string_view>

namespace core {

struct ResultText
{
    const char *label;
    int precision;
    const char *unit;
};

// StaticText1..StaticText6 (and their mirrors StaticText19..StaticText24):
// Zк, Rк, Xк, Lк, cos phi к, C рез.
inline constexpr std::array<ResultText, 6> coilResultTexts{{
    {CORE_TRANSLATE_NOOP("calc", "Zк="), 5, CORE_TRANSLATE_NOOP("calc", " Ом")},
    {CORE_TRANSLATE_NOOP("calc", "Rк="), 5, CORE_TRANSLATE_NOOP("calc", " Ом")},
    {CORE_TRANSLATE_NOOP("calc", "Xк="), 5, CORE_TRANSLATE_NOOP("calc", " Ом")},
    {CORE_TRANSLATE_NOOP("calc", "Lк="), 4, CORE_TRANSLATE_NOOP("calc", " Гн")},
    {CORE_TRANSLATE_NOOP("calc", "cos(fi)к="), 3, "."},
    {CORE_TRANSLATE_NOOP("calc", "Cр="), 4, CORE_TRANSLATE_NOOP("calc", "мкФ")},
}};

// StaticText7..StaticText18: I, Uк, Uс, S, P, Qк, Qс, Q, Xc, Z, cos phi, phi.
inline constexpr std::array<ResultText, 12> circuitResultTexts{{
    {CORE_TRANSLATE_NOOP("calc", "I="), 4, CORE_TRANSLATE_NOOP("calc", "А")},
    {CORE_TRANSLATE_NOOP("calc", "Uк="), 5, CORE_TRANSLATE_NOOP("calc", "В")},
    {CORE_TRANSLATE_NOOP("calc", "Uс="), 5, CORE_TRANSLATE_NOOP("calc", "В")},
    {CORE_TRANSLATE_NOOP("calc", "S="), 4, CORE_TRANSLATE_NOOP("calc", "ВА")},
    {CORE_TRANSLATE_NOOP("calc", "P="), 4, CORE_TRANSLATE_NOOP("calc", "Вт")},
    {CORE_TRANSLATE_NOOP("calc", "Qк="), 4, CORE_TRANSLATE_NOOP("calc", "вар")},
    {CORE_TRANSLATE_NOOP("calc", "Qс="), 4, CORE_TRANSLATE_NOOP("calc", "вар")},
    {CORE_TRANSLATE_NOOP("calc", "Q="), 4, CORE_TRANSLATE_NOOP("calc", "вар")},
    {CORE_TRANSLATE_NOOP("calc", "Xc="), 5, CORE_TRANSLATE_NOOP("calc", "Ом")},
    {CORE_TRANSLATE_NOOP("calc", "Z="), 5, CORE_TRANSLATE_NOOP("calc", "Ом")},
    {CORE_TRANSLATE_NOOP("calc", "cos(fi)="), 3, "."},
    {CORE_TRANSLATE_NOOP("calc", "кут(fi)="), 3, "\"."},
}};

// The frequency window's figures (f0, Q, the band and its ends, the peaks):
// five significant digits; a frequency is followed by a blank and its unit.
inline constexpr int frequencyFigurePrecision = 5;
inline constexpr const char *frequencyUnit = CORE_TRANSLATE_NOOP("frequency", "Гц");

// The value as a result shows it: the general format with the result's
// precision and the separator given.
std::string resultNumber(const ResultText &text, double value, std::string_view separator);

} // namespace core
