#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The frequency characteristics benchmark beside ngspice's AC analysis of the
# same circuit over the same points, as a reference, in one run.
#
#   bench/frequency/ngspice.sh [bench_frequency options, e.g. --changes 100 1000]
#
# Installs Debian's ngspice when it is missing (for this benchmark only: the
# program never needs it), builds the program and its benchmarks into build/
# (scripts/setup.sh), and runs bench_frequency without a display.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

"$root/scripts/install-packages.sh" ngspice
"$root/scripts/setup.sh"
QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} exec "$root/build/bench_frequency" "$@"
