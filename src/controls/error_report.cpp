// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#include "controls/error_report.h"

#include <QDebug>

namespace controls {

namespace {
ErrorHandler &installed()
{
    // Built at the first call, so a handler can be installed even while other static objects are
    // being initialized.
    static ErrorHandler handler;
    return handler;
}
} // namespace

void setErrorHandler(ErrorHandler handler)
{
    // An empty handler brings back the qWarning() output.
    installed() = std::move(handler);
}

void reportError(const QString &message)
{
    if (installed())
        installed()(message);
    else
        qWarning().noquote() << message;
}

} // namespace controls
