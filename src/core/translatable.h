// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// Marks a text of the Qt-free core for translation and leaves it as it is:
// the core keeps its Ukrainian texts, and a window translates one where it
// shows it, with QCoreApplication::translate(context, text). lupdate is told
// to read this macro as QT_TRANSLATE_NOOP.
#define CORE_TRANSLATE_NOOP(context, text) text
