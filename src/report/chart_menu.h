// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The report tools of a chart as the entries of its context menu, the same
// in every window that has charts: MenuItem1 "Копіювати зображення",
// MenuItem2 "Зберегти зображення…", MenuItem3 "Зберегти дані…", MenuItem4
// "Друкувати…", then MenuItem5 "Залишити криві для порівняння" and
// MenuItem6 "Прибрати залишені криві". The window says what each does for
// the chart the menu opened for.

#include <array>
#include <functional>

class QMenu;

namespace chart {
class Chart;
}

namespace report {

inline constexpr int chartMenuItems = 6;

// Adds the six entries to `menu`; each runs its handler as an event
// handler, whose error goes to the error box.
void addChartMenuItems(QMenu &menu,
                       const std::array<std::function<void()>, chartMenuItems> &handlers);
// The same with a window's handlers MenuItem1Click to MenuItem6Click.
template <typename Window> void addChartMenuItems(QMenu &menu, Window *window)
{
    addChartMenuItems(
        menu, {[window] { window->MenuItem1Click(); }, [window] { window->MenuItem2Click(); },
               [window] { window->MenuItem3Click(); }, [window] { window->MenuItem4Click(); },
               [window] { window->MenuItem5Click(); }, [window] { window->MenuItem6Click(); }});
}

// Before the menu opens for `chart`: the data need points or kept curves,
// keeping needs points and room, clearing needs kept curves.
void enableChartMenuItems(QMenu &menu, const chart::Chart &chart);

// Puts the chart's drawing on the clipboard; raises the clipboard's error
// when the clipboard does not take it.
void copyToClipboard(const chart::Chart &chart);

} // namespace report
