// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// A chart in words, for a screen reader: its axes with the ranges they show
// now and their units, the number of points of each curve and the point
// added last. And the announcement of changes: while a sweep adds a point
// every few milliseconds, assistive tools hear of it at most once a second.

#include <QObject>
#include <QString>
#include <QTimer>

namespace chart {
class Chart;
}

namespace accessibility {

// "Ємність конденсатора - С (мкФ): від 0 до 16 мкФ. ..."; numbers in the
// user's decimal separator.
QString describeChart(const chart::Chart &chart);

// Count of points: "1 точка", "3 точки", "151 точка", "12 точок"; in a
// translation, by its language's plural forms.
QString pointCount(int n);

// Tells assistive tools that a chart's description changed: at once for the
// first change, then at most once per interval while changes go on.
class ChartAnnouncer : public QObject
{
    Q_OBJECT

  public:
    explicit ChartAnnouncer(chart::Chart *chart, int intervalMs = 1000);

  signals:
    // Each time assistive tools are told.
    void announced();

  private:
    void changed();
    void announce();

    chart::Chart *m_chart;
    QTimer m_quiet;
    bool m_pending = false;
};

} // namespace accessibility
