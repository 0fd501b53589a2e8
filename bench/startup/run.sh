#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Start-up cost of the program against a bare Qt window built the same way.
#
#   bench/startup/run.sh [build-dir] [runs]
#
# Runs bench_startup_bare, bench_startup_text (the bare window with a line of
# text in each of the program's six font sizes) and bench_startup_program in
# turn, `runs` times each (20 unless given) after one warm-up run each, and
# prints for each the median time from launch to the first painted window,
# the median time from main() to it, the median and largest peak memory (max
# RSS), the two ratios program / bare, and the start-up time of the window
# with text over the bare one's (what text alone costs).
#
# The launch time is read by this script just before it starts the program
# (bash's $EPOCHREALTIME, no extra process); the program prints the
# wall-clock time of its first paint and ends there at once, so the figure
# holds the exec, the dynamic loader, the libraries' initialisation, the
# program's start and the first paint, and no teardown. Peak memory is
# /usr/bin/time's %M (KiB) of the same run.
#
# Display: PLATFORM=xvfb (the default) runs everything on one Xvfb server
# started by xvfb-run -a; PLATFORM=offscreen uses QT_QPA_PLATFORM=offscreen.
set -euo pipefail

build=$(realpath "${1:-build}")
runs=${2:-20}
platform=${PLATFORM:-xvfb}

if [[ $platform == xvfb && -z ${TOLVIK_BENCH_ON_XVFB:-} ]]; then
    exec env TOLVIK_BENCH_ON_XVFB=1 xvfb-run -a -s "-screen 0 1024x768x24" "$0" "$@"
fi
if [[ $platform == offscreen ]]; then
    export QT_QPA_PLATFORM=offscreen
fi
if [[ ! -x /usr/bin/time ]]; then
    echo "needs /usr/bin/time (Debian package 'time')" >&2
    exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One run: appends "launch-to-paint-us main-to-paint-us max-rss-KiB".
measure() {
    local program=$1 out=$2
    local launch painted paintNs mainNs
    launch=${EPOCHREALTIME//[!0-9]/} # microseconds, whatever the decimal sign
    painted=$(/usr/bin/time -f %M -o "$work/rss" "$build/$program")
    read -r paintNs mainNs <<<"$painted"
    echo "$((paintNs / 1000 - launch)) $((mainNs / 1000)) $(tail -n 1 "$work/rss")" >>"$out"
}

median() { # column of a file
    sort -n -k"$2,$2" "$1" | awk -v c="$2" '{ v[NR] = $c }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
largest() { sort -n -k"$2,$2" "$1" | tail -n 1 | awk -v c="$2" '{ print $c }'; }

programs=(bench_startup_bare bench_startup_text bench_startup_program)
for program in "${programs[@]}"; do
    measure "$program" /dev/null # warm-up: page cache, font cache
    : >"$work/$program"
done
for ((i = 0; i < runs; ++i)); do
    for program in "${programs[@]}"; do
        measure "$program" "$work/$program"
    done
done

echo "platform: $platform, runs: $runs, build: $build"
printf '%-22s %16s %14s %16s %16s\n' "" "launch->paint ms" "main->paint ms" "max RSS KiB med" "max RSS KiB max"
for program in "${programs[@]}"; do
    f="$work/$program"
    LC_ALL=C printf '%-22s %16.1f %14.1f %16.0f %16.0f\n' "$program" \
        "$(awk -v us="$(median "$f" 1)" 'BEGIN { print us / 1000 }')" \
        "$(awk -v us="$(median "$f" 2)" 'BEGIN { print us / 1000 }')" \
        "$(median "$f" 3)" "$(largest "$f" 3)"
done
awk -v pt="$(median "$work/bench_startup_program" 1)" -v bt="$(median "$work/bench_startup_bare" 1)" \
    -v pm="$(median "$work/bench_startup_program" 3)" -v bm="$(median "$work/bench_startup_bare" 3)" \
    'BEGIN { printf "ratio program/bare: start-up time %.2f, peak memory %.2f\n", pt / bt, pm / bm }'
awk -v tt="$(median "$work/bench_startup_text" 1)" -v bt="$(median "$work/bench_startup_bare" 1)" \
    'BEGIN { printf "ratio text/bare: start-up time %.2f\n", tt / bt }'
