// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A timer that carries an integer Tag, as the sweep keeps its state in it.

#include <QTimer>

namespace controls {

class TagTimer : public QTimer
{
    Q_OBJECT

  public:
    using QTimer::QTimer;
    int Tag = 0;
};

} // namespace controls
