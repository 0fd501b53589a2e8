// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/window_teardown.h"

#include <QObject>

namespace controls {

void disconnectChildren(QObject &window)
{
    const QList<QObject *> children = window.findChildren<QObject *>();
    for (QObject *child : children)
        QObject::disconnect(child, nullptr, &window, nullptr);
}

} // namespace controls
