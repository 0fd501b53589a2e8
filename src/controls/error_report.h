// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The application's default error handler, as the handlers of the windows
// see it: a handler that raises core::LabError stops there, and its message
// goes to the one error handler that the application installs (the error
// box). Tests install a recorder instead.

#include "core/lab_error.h"

#include <QString>

#include <functional>

namespace controls {

using ErrorHandler = std::function<void(const QString &message)>;

void setErrorHandler(ErrorHandler handler);
void reportError(const QString &message);

// Runs one event handler; an error it raises is reported. Returns whether
// the handler ran to its end.
template <typename Handler> bool runHandler(Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (const core::LabError &e) {
        reportError(QString::fromStdString(e.message()));
        return false;
    }
}

} // namespace controls
