// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Marks that the window rules read from the controls: whether a button is a
// default button, and a control's own hint switch. Kept as dynamic
// properties so that the form can set them as data.

#include <QVariant>
#include <QWidget>

namespace controls {

inline constexpr const char *defaultButtonMark = "defaultButton";
inline constexpr const char *hintSwitch = "showHint";

inline void markDefaultButton(QWidget *button, bool isDefault)
{
    button->setProperty(defaultButtonMark, isDefault);
}

inline bool isDefaultButton(const QWidget *button)
{
    return button->property(defaultButtonMark).toBool();
}

} // namespace controls
