// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// A window's handlers work on the window's own members. When a window is
// deleted, its own destructor runs first; then Qt hides it, moves the focus
// away from it and deletes its children, and on the way its children still
// signal: a field whose editing finishes as the focus leaves it, a tab widget
// whose page changes, a timer. A handler reached then reads members that are
// gone. Every window's destructor therefore begins by cutting its children's
// connections to the window.

class QObject;

namespace controls {

// Disconnects every signal of the window's descendants from the window
// itself (handlers connected with the window as their context included).
void disconnectChildren(QObject &window);

} // namespace controls
