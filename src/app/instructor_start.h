// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The program started for the instructor (--instructor, or a group file on
// the command line): the kit's window alone, with the group file opened.

#include "app/command_line.h"

#include <memory>

class TForm7;

namespace app {

// Shows the kit's window and opens the command line's group file in it (a
// bad one gets the error box over the window). The window ends the program
// when it is closed.
std::unique_ptr<TForm7> startInstructor(const CommandLine &commandLine);

} // namespace app
