// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// What the student would read: the message of the error a calculation
// raises, or "no error".

#include "core/lab_error.h"

#include <QString>

#include <functional>

inline QString errorOf(const std::function<void()> &f)
{
    try {
        f();
    } catch (const core::LabError &e) {
        return QString::fromStdString(e.message());
    }
    return "no error";
}
