// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/axis.h"

#include "core/lab_error.h"

#include <algorithm>

namespace chart {

Axis::Axis(Qt::Orientation orientation, QObject *parent)
    : QObject(parent), orientation_(orientation)
{
    // A new axis follows the data at both ends.
    ends_.automaticMinimum = true;
    ends_.automaticMaximum = true;
}

// Every setter ends here, so changed() is emitted after the new value is stored and only when it
// differs.
template <typename T> void Axis::assign(T &member, const T &value)
{
    if (member == value)
        return;
    member = value;
    emit changed();
}

void Axis::setMinimum(double value)
{
    assign(ends_.minimum, value);
}

void Axis::setMaximum(double value)
{
    // The check is against the stored minimum, even while the minimum follows the data. An equal
    // value is accepted.
    if (value < ends_.minimum)
        throw core::LabError(core::messages::axisMaximum);
    assign(ends_.maximum, value);
}

void Axis::setFixedRange(double minimum, double maximum)
{
    // The two flags go off together with the new values, in one assignment: one changed(), and no
    // moment with only one end moved. The order of the ends is not checked.
    setEnds({minimum, maximum, false, false});
}

void Axis::setEnds(const AxisEnds &ends)
{
    assign(ends_, ends);
}

void Axis::setAutomaticMinimum(bool on)
{
    assign(ends_.automaticMinimum, on);
}

void Axis::setAutomaticMaximum(bool on)
{
    assign(ends_.automaticMaximum, on);
}

void Axis::setTickLength(int pixels)
{
    // A negative length is stored as 0.
    assign(tickLength_, std::max(pixels, 0));
}

void Axis::setMinorTickLength(int pixels)
{
    assign(minorTickLength_, std::max(pixels, 0));
}

void Axis::setMinorTickCount(int count)
{
    assign(minorTickCount_, std::max(count, 0));
}

void Axis::setMinimumIncrement(double step)
{
    assign(minimumIncrement_, std::max(step, 0.0));
}

void Axis::setTitle(const QString &title)
{
    assign(title_, title);
}

void Axis::setLogarithmic(bool on)
{
    assign(logarithmic_, on);
}

} // namespace chart
