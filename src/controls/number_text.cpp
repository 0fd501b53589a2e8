// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/number_text.h"

#include "controls/locale_formats.h"
#include "core/numtext.h"

namespace number_text {

namespace {
// Converts between the controls' QString text and the core's number functions, which work on
// std::string. The separator is fetched at each call, so a changed setting applies from the next
// conversion on.
std::string separator()
{
    return controls::LocaleFormats::decimalSeparator().toStdString();
}
} // namespace

double read(const QString &text)
{
    return core::readNumber(text.toStdString(), separator());
}

QString format(double value, int precision)
{
    return QString::fromStdString(core::formatGeneral(value, precision, separator()));
}

QString stored(long double value)
{
    return QString::fromStdString(core::formatStored(value, separator()));
}

} // namespace number_text
