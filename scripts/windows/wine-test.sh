#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# CTest's emulator for the Windows build: runs one test program under wine.
# - wine keeps the Qt variables (QT_*) of this environment from Windows
#   programs, so they are set again inside wine, by its cmd, for the test
#   (without quotes, which wine would pass to cmd escaped: the values, paths
#   and arguments of the tests hold no spaces nor cmd's special characters);
# - a Windows program's output written to a pipe or a file does not come
#   back through wine, so the QtTest report is written to a file of its own
#   and printed from there.
# The exit code is the program's (QtTest's: the number of failures).
set -u
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
program=$(winepath -w "$1" 2>/dev/null)
shift
command=""
while IFS= read -r -d '' variable; do
    [[ $variable == QT_* ]] && command+="set $variable&& "
done < <(env -0)
command+=$program
for arg in "$@" -o "$(winepath -w "$report" 2>/dev/null),txt"; do
    command+=" $arg"
done
wine cmd /c "$command"
status=$?
cat "$report"
exit "$status"
