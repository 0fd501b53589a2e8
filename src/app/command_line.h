// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: The Tolvik authors
#pragma once

// The command line. Without arguments the program simply starts; it also
// knows --help, --version, --high-contrast, --language and --instructor,
// takes one work file (FILE.tolvik) or one group file (FILE.tolvik-group,
// which opens the instructor's kit) to open, checks students' works against
// their group without a window (--check GROUP.tolvik-group FILE_OR_FOLDER...,
// with --tolerance N, in per cent), and refuses anything else. It is read before
// the application object exists, so that --help and --version work without
// a display; their texts are in the language installed when it is read.

#include <QString>
#include <QStringList>

namespace app {

struct CommandLine
{
    enum class Outcome
    {
        Run,     // start the program
        Help,    // print the help and end
        Version, // print the version and end
        Refused, // print why the arguments are refused and end with refusedExitCode
        Check,   // check works against a group, print the table and end (check_command.h)
    };

    Outcome outcome = Outcome::Run;
    bool highContrast = false; // --high-contrast: the high-contrast look
    QString language;          // --language: the language chosen for this run, or empty
    QString workFile;          // the work file to open once the window shows, as given
    bool instructor = false;   // --instructor or a group file: the instructor's kit instead
    QString text;              // the help, the version or the refusal, with its line ends
    QString groupFile;         // the group file of --check, or to open in the kit, as given
    QStringList checkPaths;    // --check: the work files and folders, as given
    double tolerance = 0;      // --check --tolerance: a fraction (0.005 for 0.5 %); 0 exact
};

// The exit code of a refused command line (0 after --help and --version).
inline constexpr int refusedExitCode = 2;

// arguments: the program file first, then its arguments.
CommandLine parseCommandLine(const QStringList &arguments);
QStringList commandLineArguments(int argc, char **argv);

// Ends a command line that does not start the program: prints its text to the
// standard output (help, version) or to the standard error (refusal) and
// returns the exit code.
int finishCommandLine(const CommandLine &commandLine);

} // namespace app
