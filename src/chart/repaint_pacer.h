// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Inside the chart library: when a repaint asked for by new points may be
// painted. Points may come faster than the chart can be painted (a sweep's
// timer adds one every 10 ms; a slow computer may need longer than that to
// paint a chart with kept curves). Painting after every point would then
// take all the time, and the timer would fall behind. So a paint that took
// a noticeable time holds the next repaint for as long again after its
// end: painting takes at most about half of the time, and the points
// keep coming at their pace. The repaints asked for during a hold become
// one, painted when the hold ends; every painted frame is the chart as it
// is at that moment, and the last one shows every point.
//
// Paints shorter than `shortestHeld` hold nothing, so on a fast computer
// every repaint is painted as soon as it is asked for. The times come from
// the caller (a steady clock), which keeps this class free of any clock.

#include <chrono>

namespace chart {

class RepaintPacer
{
  public:
    using Clock = std::chrono::steady_clock;
    using Duration = std::chrono::nanoseconds;

    static constexpr Duration shortestHeld = std::chrono::milliseconds(3);

    // A paint ran from `start` to `end`.
    void painted(Clock::time_point start, Clock::time_point end);
    // How long a repaint asked for at `now` must wait; zero: paint it now.
    Duration wait(Clock::time_point now) const;

  private:
    Clock::time_point heldUntil_{};
};

} // namespace chart
