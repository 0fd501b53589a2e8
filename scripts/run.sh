#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
# Sets up what is missing, builds, and starts the program with the arguments
# given (scripts/run.sh --language en, scripts/run.sh lab.tolvik).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
"$root/scripts/setup.sh"
exec "$root/build/Tolvik" "$@"
