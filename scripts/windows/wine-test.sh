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
# winepath asks the wine server, which now and then answers nothing while
# another program of the prefix starts or stops (the test then got "-o ,txt"
# and refused to run): asked again, and a path never given fails the test.
winpath() {
    local path
    for _ in 1 2 3 4 5 6 7 8 9 10; do
        path=$(winepath -w "$1" 2>/dev/null)
        if [[ -n $path ]]; then
            printf '%s' "$path"
            return 0
        fi
        sleep 0.5
    done
    echo "wine-test.sh: no Windows path for $1" >&2
    exit 1
}
report=$(mktemp --suffix=.txt)
trap 'rm -f "$report"' EXIT
program=$(winpath "$1") || exit 1
report_path=$(winpath "$report") || exit 1
shift
command=""
while IFS= read -r -d '' variable; do
    [[ $variable == QT_* ]] && command+="set $variable&& "
done < <(env -0)
command+=$program
for arg in "$@" -o "$report_path,txt"; do
    command+=" $arg"
done
wine cmd /c "$command"
status=$?
cat "$report"
exit "$status"
