// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/sweep_inputs.h"

#include "controls/number_text.h"

namespace report {

namespace {

constexpr int legendPrecision = 5;

} // namespace

QString legendLabel(const SweepInputs &in)
{
    return QStringLiteral("U=%1 В, Rк=%2 Ом, Xк=%3 Ом, крок %4")
        .arg(number_text::format(in.voltage, legendPrecision),
             number_text::format(in.coilR, legendPrecision),
             number_text::format(in.coilX, legendPrecision),
             number_text::format(in.step, legendPrecision));
}

QStringList inputHeaders()
{
    return {QStringLiteral("U, В"),
            QStringLiteral("f, Гц"),
            QStringLiteral("Rк, Ом"),
            QStringLiteral("Xк, Ом"),
            QStringLiteral("С початкова, мкФ"),
            QStringLiteral("С кінцева, мкФ"),
            QStringLiteral("Крок зміни С, мкФ")};
}

QStringList inputTexts(const SweepInputs &in)
{
    return {number_text::stored(in.voltage), number_text::stored(in.frequency),
            number_text::stored(in.coilR),   number_text::stored(in.coilX),
            number_text::stored(in.initial), number_text::stored(in.final),
            number_text::stored(in.step)};
}

} // namespace report
