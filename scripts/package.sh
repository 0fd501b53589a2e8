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

# Debian's hardening flags, as a package built by debhelper gets them.
eval "$(dpkg-buildflags --export=sh)"
export CXXFLAGS="$CPPFLAGS $CXXFLAGS"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
cd "$build"
cpack -G DEB
