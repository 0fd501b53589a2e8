// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// One axis of a chart as stored: its minimum and maximum, whether each end
// follows the data, its ticks, its label step limit and its title. The range
// the axis shows follows from these and the chart's points (chart::axisRange);
// every change that alters the drawing emits changed(), on which the chart
// schedules a repaint. A setter given the value already held emits nothing.

#include "chart/scale.h"

#include <QObject>
#include <QString>

namespace chart {

class Axis : public QObject
{
    Q_OBJECT

  public:
    explicit Axis(Qt::Orientation orientation, QObject *parent = nullptr);

    // getters:
    Qt::Orientation orientation() const { return orientation_; }
    double minimum() const { return ends_.minimum; }
    double maximum() const { return ends_.maximum; }
    bool automaticMinimum() const { return ends_.automaticMinimum; }
    bool automaticMaximum() const { return ends_.automaticMaximum; }
    const AxisEnds &ends() const { return ends_; }
    int tickLength() const { return tickLength_; }
    int minorTickLength() const { return minorTickLength_; }
    int minorTickCount() const { return minorTickCount_; }
    double minimumIncrement() const { return minimumIncrement_; }
    QString title() const { return title_; }
    bool logarithmic() const { return logarithmic_; }

    // setters:
    // Stores the minimum as given (it is not checked against the maximum).
    void setMinimum(double value);
    // Refuses a value below the stored minimum with core::LabError
    // ("Axis Maximum Value must be >= Minimum"), changing nothing.
    void setMaximum(double value);
    // Fixes both ends at minimum..maximum (as zoom, scroll and undo do).
    void setFixedRange(double minimum, double maximum);
    // Both values and both flags as given (a saved axis put back).
    void setEnds(const AxisEnds &ends);
    void setAutomaticMinimum(bool on);
    void setAutomaticMaximum(bool on);
    void setTickLength(int pixels);
    void setMinorTickLength(int pixels);
    // Minor ticks between two labels.
    void setMinorTickCount(int count);
    // The finest label step allowed (0: no limit), e.g. 0.01.
    void setMinimumIncrement(double step);
    // A vertical axis's title reads upwards along the axis.
    void setTitle(const QString &title);
    // A logarithmic axis: values placed by their log10, long ticks at the
    // powers of ten, labels at 1, 2 and 5 times them in the program's number
    // text. Its range stays above 0.
    void setLogarithmic(bool on);

  signals:
    void changed();

  private:
    template <typename T> void assign(T &member, const T &value);

    Qt::Orientation orientation_;
    AxisEnds ends_;
    int tickLength_ = 4;
    int minorTickLength_ = 2;
    int minorTickCount_ = 3;
    double minimumIncrement_ = 0;
    QString title_;
    bool logarithmic_ = false;
};

} // namespace chart
