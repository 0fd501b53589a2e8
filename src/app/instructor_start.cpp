// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors

#include "app/instructor_start.h"

#include "instructor/tform7.h"

namespace app {

std::unique_ptr<TForm7> startInstructor(const CommandLine &commandLine)
{
    auto kit = std::make_unique<TForm7>();
    kit->showKit();
    if (!commandLine.groupFile.isEmpty())
        kit->openGroup(commandLine.groupFile);
    return kit;
}

} // namespace app
