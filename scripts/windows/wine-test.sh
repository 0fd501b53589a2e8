#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# CTest's emulator for the Windows build: runs one test program under wine.
# A Windows program's output written to a pipe or a file does not come back
# through wine, so the QtTest report is written to a file of its own and
# printed from there. The exit code is the program's (QtTest: the number of
# failures).
set -u
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
wine "$@" -o "$(winepath -w "$report" 2>/dev/null),txt"
status=$?
cat "$report"
exit "$status"
