// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "core/extended.h"

#include "core/lab_error.h"

#include <cmath>
#include <limits>

namespace core::ext {

namespace {
Ext checked(Ext r)
{
    if (std::isinf(r))
        throw LabError(messages::overflow);
    return r;
}
} // namespace

Ext div(Ext a, Ext b)
{
    if (b == 0)
        throw LabError(a == 0 ? messages::invalidOperation : messages::divisionByZero);
    return checked(a / b);
}

Ext mul(Ext a, Ext b)
{
    return checked(a * b);
}
Ext add(Ext a, Ext b)
{
    return checked(a + b);
}
Ext sub(Ext a, Ext b)
{
    return checked(a - b);
}

Ext sqrt(Ext a)
{
    if (a < 0)
        throw LabError(messages::invalidOperation);
    return std::sqrt(a);
}

Ext atan(Ext a)
{
    return std::atan(a);
}

double round(Ext a)
{
    if (std::fabs(a) > static_cast<Ext>(std::numeric_limits<double>::max())) {
        // Values just above the largest double that round down to it are fine.
        const double d = static_cast<double>(a);
        if (std::isinf(d))
            throw LabError(messages::overflow);
        return d;
    }
    return static_cast<double>(a);
}

} // namespace core::ext
