#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# Makes the Debian package for the lab's computers in build-deb/ at the
# repository's root: a Release build of the program alone (no tests, no
# benchmarks) with Debian's build flags, packed by CPack. Options are passed
# to cmake, for example the maintainer's role address:
#
#   scripts/package.sh -DTOLVIK_MAINTAINER="Lab 204 <lab204@example.edu>"
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-deb"

# dpkg-shlibdeps (dpkg-dev) and file compute the package's dependencies.
"$root/scripts/install-packages.sh" dpkg-dev file

# Debian's build flags with all hardening, as debhelper would give them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF \
    -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
cpack -G DEB
