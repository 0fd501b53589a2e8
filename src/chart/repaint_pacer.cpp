// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "chart/repaint_pacer.h"

#include <algorithm>

namespace chart {

void RepaintPacer::painted(Clock::time_point start, Clock::time_point end)
{
    const Duration took = std::max(Duration::zero(), Duration(end - start));
    // A paint of 20 ms ending at t holds until t + 20 ms; one of 2 ms only until t, so wait() is
    // zero from then on.
    heldUntil_ = took < shortestHeld ? end : end + took;
}

RepaintPacer::Duration RepaintPacer::wait(Clock::time_point now) const
{
    return std::max(Duration::zero(), Duration(heldUntil_ - now));
}

} // namespace chart
