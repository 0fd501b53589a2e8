#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# Builds Tolvik for 64-bit Windows on Debian 12, runs the whole test suite
# under wine, and makes the installer and the portable zip:
#
#   scripts/windows.sh            everything below, in order
#
# 1. installs the cross compilers, wine, NSIS, ninja and cmake with apt-get;
# 2. fetches Qt base's source with `apt-get source` through a private apt
#    configuration (the machine's own sources and lists stay untouched);
# 3. cross-builds Qt once into the cache folder (about 40 minutes on two
#    cores; later runs reuse it);
# 4. builds the picture tool for this machine (the Windows build has no Qt
#    SVG, so the pictures are drawn into PNG files at build time);
# 5. builds Tolvik.exe and the tests into build-windows/target/;
# 6. runs CTest with wine as the emulator, the offscreen platform and a
#    Ukrainian (decimal comma) Windows locale;
# 7. makes build-windows/Tolvik-<version>-setup.exe and
#    build-windows/Tolvik-<version>-win64.zip;
# 8. installs the installer silently into wine, starts the installed
#    program, and uninstalls it again.
#
# Options: --no-tests skips step 6, --no-check skips step 8.
# The cache folder is $TOLVIK_CACHE, by default ~/.cache/tolvik. Run as root
# or as a user with sudo (only step 1 needs it).
set -euo pipefail
run_tests=1
check_installer=1
for arg in "$@"; do
    case $arg in
    --no-tests) run_tests=0 ;;
    --no-check) check_installer=0 ;;
    *)
        echo "usage: $0 [--no-tests] [--no-check]" >&2
        exit 2
        ;;
    esac
done
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cache=${TOLVIK_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/tolvik}
jobs=$(nproc)
build=$root/build-windows
host=$build/host
target=$build/target
toolchain=$root/scripts/windows/mingw-w64.cmake

step() { printf '\n== %s (%s)\n' "$*" "$(date +%T)"; }

step "Packages"
"$root/scripts/install-packages.sh" g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix \
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libz-mingw-w64-dev ninja-build cmake wine wine64 nsis

# Qt for Windows is built from the same Qt version as this machine's, whose
# moc, rcc and uic it uses as host tools.
qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
qt_upstream=${qt_version%%+*}
qt_prefix=$cache/qt-$qt_upstream-mingw
qt_src=$cache/src/qtbase-everywhere-src-$qt_upstream

if [[ ! -f $qt_src/CMakeLists.txt ]]; then
    step "Qt base $qt_version: source"
    apt_dir=$cache/apt
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$cache/src"
    # The machine's own package sources, as source indexes only.
    rm -f "$apt_dir/sources.list.d/"*
    for f in /etc/apt/sources.list.d/*.sources; do
        [[ -e $f ]] && sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [[ -f /etc/apt/sources.list ]]; then
        sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list >"$apt_dir/sources.list.d/system.list"
    fi
    # Downloaded by this user into the cache folder, which apt's own
    # unprivileged download user could not write to.
    apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
        -o "Dir::State::Lists=$apt_dir/lists" -o "Dir::Cache=$apt_dir/cache"
        -o "APT::Sandbox::User=root")
    apt-get "${apt_private[@]}" update -qq
    (cd "$cache/src" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$qt_version")
    tar -C "$cache/src" -xf "$cache/src/qt6-base_${qt_upstream}+dfsg.orig.tar.xz"
fi

if [[ ! -f $qt_prefix/.complete ]]; then
    step "Qt base $qt_upstream for Windows: build (long the first time)"
    # Only what the program needs: Core, Gui, Widgets, PrintSupport and Test,
    # with the windows and offscreen platforms. The wintab header is not in
    # Debian's source, hence no tablet events; without OpenGL the windows
    # platform needs dynamic GL off.
    # Qt's build remembers its toolchain file by path; a copy in the cache
    # lets an unfinished build resume from any clone of the repository.
    mkdir -p "$cache"
    cmp -s "$toolchain" "$cache/mingw-w64.cmake" || cp "$toolchain" "$cache/mingw-w64.cmake"
    cmake -G Ninja -S "$qt_src" -B "$cache/qt-build" \
        -DCMAKE_TOOLCHAIN_FILE="$cache/mingw-w64.cmake" \
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
        -DCMAKE_INSTALL_PREFIX="$qt_prefix" -DCMAKE_BUILD_TYPE=Release \
        -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF \
        -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF \
        -DFEATURE_concurrent=OFF -DFEATURE_network=OFF -DFEATURE_tabletevent=OFF \
        -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF \
        -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
        -DFEATURE_system_doubleconversion=OFF
    cmake --build "$cache/qt-build" --parallel "$jobs"
    cmake --install "$cache/qt-build"
    touch "$qt_prefix/.complete"
fi

step "Picture tool for this machine"
cmake -G Ninja -S "$root/tools/svg_renditions" -B "$host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$host"

step "Tolvik for Windows"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# The toolchain is named again so that the cached Qt does not depend on
# where the repository was when Qt was built.
"$qt_prefix/bin/qt-cmake" -G Ninja -S "$root" -B "$target" "${launcher[@]}" \
    -DQT_CHAINLOAD_TOOLCHAIN_FILE="$toolchain" \
    -DCMAKE_BUILD_TYPE=Release -DTOLVIK_WERROR=ON \
    -DTOLVIK_SVG_RENDITIONS="$host/svg_renditions" \
    -DCMAKE_CROSSCOMPILING_EMULATOR="$root/scripts/windows/wine-test.sh" >/dev/null
cmake --build "$target" --parallel "$jobs"

# wine: a prefix of our own in the cache; no prompts for Mono or Gecko; the
# Qt libraries and the compiler's runtime found through WINEPATH; a
# Ukrainian locale, whose decimal sign is the comma.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=uk_UA.UTF-8
if [[ ! -f $WINEPREFIX/system.reg ]]; then
    step "wine prefix"
    wineboot --init
    wineserver --wait
fi
winpath() { winepath -w "$1" 2>/dev/null; }
# zlib: the lab report's test unpacks the ODT package with it.
runtime_dirs=("$qt_prefix/bin" /usr/x86_64-w64-mingw32/lib)
for dll in libstdc++-6.dll libwinpthread-1.dll; do
    runtime_dirs+=("$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=$dll)")")
done
WINEPATH=$(for d in "${runtime_dirs[@]}"; do printf '%s;' "$(winpath "$d")"; done)
export WINEPATH
# The offscreen platform reads fonts from one folder: the ones the forms
# ask for, as on Debian.
fonts=$build/fonts
mkdir -p "$fonts"
cp -u /usr/share/fonts/truetype/liberation2/LiberationSans-*.ttf \
    /usr/share/fonts/opentype/urw-base35/NimbusSansNarrow-*.otf "$fonts/"
export QT_QPA_FONTDIR=$fonts

if ((run_tests)); then
    step "Tests under wine"
    # One test at a time: wine keeps the user's regional settings for the
    # whole prefix, so tests of two locales at once would read each other's.
    (cd "$target" && ctest --output-on-failure --timeout 1500)
fi

step "Installer and zip"
(cd "$target" && cpack)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$target/CMakeCache.txt")
cp "$target/Tolvik-$version-setup.exe" "$target/Tolvik-$version-win64.zip" "$build/"
ls -l "$build/Tolvik-$version-setup.exe" "$build/Tolvik-$version-win64.zip"

if ((check_installer)); then
    step "Installer under wine: silent install, start, uninstall"
    installed="$WINEPREFIX/drive_c/Program Files/Tolvik"
    # The installed program on its own: no WINEPATH nor font folder, so it
    # must find every library and plugin in its own folder.
    unset WINEPATH QT_QPA_FONTDIR
    wine "$build/Tolvik-$version-setup.exe" /S
    wineserver --wait
    [[ -f $installed/Tolvik.exe && -f $installed/platforms/qwindows.dll ]]
    # Qt's own Ukrainian, for Qt's dialogs and buttons.
    [[ -f $installed/translations/qtbase_uk.qm ]]
    # The Start-menu folder is "Tolvik", without the version.
    find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Tolvik/Tolvik.lnk' | grep -q .
    reported=$(wine "$installed/Tolvik.exe" --version | tr -d '\r' | head -1)
    echo "Installed program: $reported"
    [[ $reported == "Tolvik $version" ]]
    # Its window, on a display of its own (wine's session must start there).
    display=90
    while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp &
    xvfb=$!
    wineserver -k || true
    DISPLAY=:$display wine "$installed/Tolvik.exe" &
    # wine names the window's class after the program file.
    if DISPLAY=:$display timeout 120 xdotool search --sync --onlyvisible --classname tolvik.exe >/dev/null; then
        echo "The installed program shows its window."
        shown=1
    else
        shown=0
    fi
    wineserver -k || true
    kill "$xvfb"
    ((shown))
    wine "$installed/Uninstall.exe" /S
    wineserver --wait
    # The uninstaller copies itself away and finishes from there.
    for _ in $(seq 30); do [[ -e $installed ]] || break; sleep 1; done
    [[ ! -e $installed ]]
    echo "Installed, started and uninstalled."
fi
