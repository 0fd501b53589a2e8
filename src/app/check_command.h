// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// `Tolvik --check GROUP.tolvik-group FILE_OR_FOLDER...`: the check of works
// without a window. The table goes to the standard output, tab-separated,
// one row per work (a header row first), numbers with the locale's decimal
// sign; the exit code is 0, or 2 with the reason on the standard error when
// the group file cannot be read. Only a core application is needed.

namespace app {

struct CommandLine;

int runCheck(const CommandLine &commandLine);

} // namespace app
