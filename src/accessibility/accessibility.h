// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#pragma once

// What a screen reader and a keyboard user get of the program's windows.
// Qt's accessibility layer does most of it; this folder adds what the form
// cannot say by itself:
//   control_names     - one table per window: each control's name with its
//                       unit, the label that names it, its role where Qt
//                       would guess wrong, stores that must stay unseen;
//   interfaces        - the interface factory: spin edits as spin boxes
//                       with a value, charts, the page control (hidden tabs
//                       and their pages cannot be reached), unseen stores;
//   chart_description - a chart's axes and curves in words, and the
//                       announcement of new points at most once a second.

class QWidget;

namespace accessibility {

// Registers the interface factory with Qt; once per application, before
// any window is built.
void installInterfaces();

// Applies the table of the window's controls (names, descriptions, buddies,
// roles, keyboard focus of the save buttons) and starts the announcements
// of its charts. Call once, when the window's controls exist.
void makeAccessible(QWidget *window);

} // namespace accessibility
