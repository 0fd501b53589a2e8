#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# The chart benchmark side by side with QCustomPlot, in one run.
#
#   bench/chart/peers.sh [bench_chart options, e.g. --rounds 10 1000]
#
# Installs Debian's QCustomPlot (libqcustomplot-dev, for Qt 6 too) when it is
# missing, builds the program and its benchmarks into build/ (scripts/setup.sh,
# which finds QCustomPlot there), and runs `bench_chart --peer`: rounds of the
# chart flat, in 3D and of QCustomPlot alternate at each size, and it prints
# each one's median and the ratios chart 2D / QCustomPlot and 3D / 2D.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

"$root/scripts/install-packages.sh" libqcustomplot-dev
"$root/scripts/setup.sh"
exec "$root/build/bench_chart" --peer "$@"
