#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Installs the Debian packages that are missing, then configures and builds
# the program into build/ at the repository's root. Safe to run again: it
# installs nothing that is already there and rebuilds only what changed.
# Warnings are errors here (and so in CI), unlike a plain cmake build.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

"$root/scripts/install-packages.sh"
cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVIK_WERROR=ON >/dev/null
cmake --build "$root/build" --parallel "$(nproc)"
