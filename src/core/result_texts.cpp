// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "core/result_texts.h"

#include "core/numtext.h"

namespace core {

std::string resultNumber(const ResultText &text, double value, std::string_view separator)
{
    return formatGeneral(value, text.precision, separator);
}

} // namespace core
