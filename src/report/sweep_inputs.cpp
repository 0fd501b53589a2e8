// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "report/sweep_inputs.h"

#include "controls/locale_formats.h"
#include "core/numtext.h"

namespace report {

namespace {

constexpr int legendPrecision = 5;

QString general(double value, int precision)
{
    const std::string separator = controls::LocaleFormats::decimalSeparator().toStdString();
    return QString::fromStdString(core::formatGeneral(value, precision, separator));
}

QString stored(double value)
{
    return general(value, core::storedPrecision);
}

} // namespace

QString legendLabel(const SweepInputs &in)
{
    return QStringLiteral("U=%1 В, Rк=%2 Ом, Xк=%3 Ом, крок %4")
        .arg(general(in.voltage, legendPrecision), general(in.coilR, legendPrecision),
             general(in.coilX, legendPrecision), general(in.step, legendPrecision));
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
    return {stored(in.voltage), stored(in.frequency), stored(in.coilR), stored(in.coilX),
            stored(in.initial), stored(in.final),     stored(in.step)};
}

} // namespace report
