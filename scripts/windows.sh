#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: The Tolvik authors
#
# Builds Tolvik for 64-bit Windows on Debian 12, runs the whole test suite
# under wine, and makes the installer, the MSI and the portable zip:
#
#   scripts/windows.sh            everything below, in order
#
# 1. installs the cross compilers, wine, NSIS, wixl and msitools, ninja and
#    cmake with apt-get;
# 2. fetches Qt base's source with `apt-get source` through a private apt
#    configuration (the machine's own sources and lists stay untouched);
# 3. cross-builds Qt once into the cache folder (about 40 minutes on two
#    cores; later runs reuse it);
# 4. builds the picture tool for this machine (the Windows build has no Qt
#    SVG, so the pictures are drawn into PNG files at build time);
# 5. builds Tolvik.exe and the tests into build-windows/target/;
# 6. runs CTest with wine as the emulator, the offscreen platform and a
#    Ukrainian (decimal comma) Windows locale;
# 7. makes build-windows/Tolvik-<version>-setup.exe,
#    build-windows/Tolvik-<version>-win64.msi and
#    build-windows/Tolvik-<version>-win64.zip, and checks the MSI's tables
#    with msiinfo against what the installer installs;
# 8. installs the installer silently into wine, starts the installed
#    program, and uninstalls it again;
# 9. installs the MSI silently into a fresh wine prefix, starts the program
#    and opens a work file by its type, upgrades it in place to an MSI of a
#    raised version, uninstalls it and looks for anything left behind.
#
# Options: --no-tests skips step 6, --no-check skips steps 8 and 9.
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
    binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev libz-mingw-w64-dev ninja-build cmake wine wine64 nsis \
    wixl msitools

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

# wine: a prefix of our own in the cache; no prompts for Mono or Gecko, and
# no menu entries on this computer for the shortcuts the installers make; the
# Qt libraries and the compiler's runtime found through WINEPATH; a
# Ukrainian locale, whose decimal sign is the comma.
export WINEPREFIX=$cache/wine WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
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

step "Installer, MSI and zip"
(cd "$target" && cpack)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$target/CMakeCache.txt")
msi=$build/Tolvik-$version-win64.msi
cp "$target/Tolvik-$version-setup.exe" "$target/Tolvik-$version-win64.msi" \
    "$target/Tolvik-$version-win64.zip" "$build/"
ls -l "$build/Tolvik-$version-setup.exe" "$msi" "$build/Tolvik-$version-win64.zip"

step "MSI tables"
# The MSI's identity across versions; changing it would leave the labs
# with two programs after the next upgrade.
upgrade_code="{3048DEF2-06B0-4A51-BC33-5BE079D88215}"
# A table without its three heading lines.
table() { msiinfo export "$1" "$2" | tail -n +4 | tr -d '\r'; }
# The files of an MSI, as paths under its install folder, from the File,
# Component and Directory tables.
msi_files() {
    awk -F'\t' '
        FILENAME == ARGV[1] { parent[$1] = $2; n = $3; sub(/^[^|]*\|/, "", n); name[$1] = n; next }
        FILENAME == ARGV[2] { folder[$1] = $3; next }
        {
            n = $3; sub(/^[^|]*\|/, "", n)
            for (d = folder[$2]; d != "INSTALLDIR"; d = parent[d]) {
                if (!(d in parent)) { print "outside the install folder: " n; next }
                n = name[d] "/" n
            }
            print n
        }' <(table "$1" Directory) <(table "$1" Component) <(table "$1" File) | LC_ALL=C sort
}
# The tree the NSIS installer packs (and installs, with its uninstaller).
nsis_tree=$target/_CPack_Packages/win64/NSIS/Tolvik-$version-setup
(cd "$nsis_tree" && find . -type f -printf '%P\n' | LC_ALL=C sort) >"$build/nsis-files.txt"
msi_files "$msi" >"$build/msi-files.txt"
diff "$build/nsis-files.txt" "$build/msi-files.txt"
echo "File table: $(wc -l <"$build/msi-files.txt") files, the same paths as the NSIS installer's $(wc -l <"$build/nsis-files.txt")"
property() { table "$1" Property | awk -F'\t' -v p="$2" '$1 == p { print $2 }'; }
[[ $(property "$msi" UpgradeCode) == "$upgrade_code" ]]
# Both rows of the Upgrade table (older versions to remove, newer to refuse).
[[ $(table "$msi" Upgrade | cut -f1 | sort -u) == "$upgrade_code" ]]
echo "UpgradeCode: $upgrade_code (Property and Upgrade tables)"
[[ $(property "$msi" ProductVersion) == "$version" && $(property "$msi" ALLUSERS) == 1 ]]
echo "ProductCode $(property "$msi" ProductCode), ProductVersion $version, ALLUSERS=1"
# Every component has a key path, and it names a file or (attribute 4) a
# registry value of that component.
table "$msi" Component | awk -F'\t' '
    FILENAME == ARGV[1] { file[$1] = $2; next }
    FILENAME == ARGV[2] { registry[$1] = $6; next }
    {
        components++
        if ($6 == "") { print "component " $1 " has no key path"; bad = 1; next }
        if (int($4 / 4) % 2 ? registry[$6] != $1 : file[$6] != $1) {
            print "component " $1 ": key path " $6 " is not its own"; bad = 1
        }
    }
    END { if (bad) exit 1; print "Component table: " components " components, each with a key path of its own" }
' <(table "$msi" File) <(table "$msi" Registry) -
table "$msi" Shortcut | cut -f2,3,5,6 | sed 's/^/Shortcut: /'
# The tables' texts are in Windows-1251 (the shortcut's Ukrainian name).
msiinfo export "$msi" _ForceCodepage | tr -d '\r' | grep -q -x '1251	_ForceCodepage'
echo "Code page: 1251"

if ((check_installer)); then
    step "Installer under wine: silent install, start, uninstall"
    installed="$WINEPREFIX/drive_c/Program Files/Tolvik"
    # The installed program on its own: no WINEPATH nor font folder, so it
    # must find every library and plugin in its own folder.
    unset WINEPATH QT_QPA_FONTDIR
    # A check that something is gone: fails when the command finds it.
    absent() {
        if "$@"; then
            echo "Left behind (found by: $*)" >&2
            exit 1
        fi
    }
    # Shows the window of a command run by wine on a display of its own
    # (wine's session must start there); writes how wine started Tolvik.exe
    # into $started.
    started=$build/started.txt
    shows_window() {
        local display=90 xvfb shown=0
        while [[ -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
        Xvfb ":$display" -screen 0 1024x768x24 -nolisten tcp &
        xvfb=$!
        for _ in $(seq 100); do [[ -e /tmp/.X11-unix/X$display ]] && break; sleep 0.1; done
        wineserver -k || true
        DISPLAY=:$display wine "$@" &
        # wine names the window's class after the program file.
        if DISPLAY=:$display timeout 120 xdotool search --sync --onlyvisible --classname tolvik.exe >/dev/null; then
            shown=1
            pgrep -a -f 'Tolvik\.exe' | sed 's/^[0-9]* //' >"$started"
            sed 's/^/Started: /' "$started"
        fi
        wineserver -k || true
        kill "$xvfb"
        wait "$xvfb" 2>/dev/null || true
        ((shown))
    }
    wine "$build/Tolvik-$version-setup.exe" /S
    wineserver --wait
    [[ -f $installed/Tolvik.exe && -f $installed/platforms/qwindows.dll ]]
    # Qt's own Ukrainian, for Qt's dialogs and buttons.
    [[ -f $installed/translations/qtbase_uk.qm ]]
    # The Start-menu folder is "Tolvik", without the version, with the
    # program and the instructor's kit.
    menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Tolvik' -type d | head -1)
    [[ -f $menu/Tolvik.lnk && -f "$menu/Tolvik — набір викладача.lnk" ]]
    # Both file types, opened by the installed program.
    for type in .tolvik .tolvik-group; do
        wine reg query "HKCR\\$type" /ve | tr -d '\r' | grep -a -q 'Tolvik\.'
    done
    for progid in Tolvik.Work Tolvik.Group; do
        wine reg query "HKCR\\$progid\\shell\\open\\command" /ve | tr -d '\r' |
            grep -a -q -F '"C:\Program Files\Tolvik\Tolvik.exe" "%1"'
    done
    reported=$(wine "$installed/Tolvik.exe" --version | tr -d '\r' | head -1)
    echo "Installed program: $reported"
    [[ $reported == "Tolvik $version" ]]
    shows_window "$installed/Tolvik.exe"
    echo "The installed program shows its window."
    # What the installer installed, which the MSI must install too.
    (cd "$installed" && find . -type f -printf '%P\n' | grep -v -x Uninstall.exe | LC_ALL=C sort) >"$build/nsis-installed.txt"
    diff "$build/nsis-files.txt" "$build/nsis-installed.txt"
    wine "$installed/Uninstall.exe" /S
    wineserver --wait
    # The uninstaller copies itself away and finishes from there.
    for _ in $(seq 30); do [[ -e $installed ]] || break; sleep 1; done
    [[ ! -e $installed && ! -e $menu ]]
    for key in .tolvik .tolvik-group Tolvik.Work Tolvik.Group; do
        absent wine reg query "HKCR\\$key" >/dev/null 2>&1
    done
    echo "Installed, started and uninstalled."

    step "MSI under wine: silent install, start, open a work file, upgrade, uninstall"
    # A fresh prefix: nothing of the installer's test nor of earlier runs.
    export WINEPREFIX=$cache/wine-msi
    wineserver -k 2>/dev/null || true
    rm -rf "$WINEPREFIX"
    wineboot --init
    wineserver --wait
    # The user's Desktop, Documents and the rest are links to this computer's
    # home folder; folders of their own keep the desktop shortcut in the
    # prefix.
    find "$WINEPREFIX/drive_c/users" -maxdepth 2 -type l | while read -r link; do
        rm "$link"
        mkdir "$link"
    done
    installed="$WINEPREFIX/drive_c/Program Files/Tolvik"
    logs=$build/msi-logs
    rm -rf "$logs"
    mkdir -p "$logs"
    # msiexec with a verbose log, its exit code kept.
    msiexec() {
        local action=$1 package=$2 log=$3
        shift 3
        local status=0
        wine msiexec "$action" "$(winepath -w "$package" 2>/dev/null)" /qn /l*v "$(winepath -w "$logs/$log" 2>/dev/null)" "$@" || status=$?
        wineserver --wait
        # (wine passes on the low 8 bits of msiexec's exit code: 67 for 1603.)
        echo "msiexec $action $(basename "$package") $*: exit code $status, log $logs/$log"
        return "$status"
    }
    # The program's entries in "Apps and features", as "{ProductCode} version".
    entries() {
        awk 'BEGIN { RS = "" }
             /^\[Software\\\\Microsoft\\\\Windows\\\\CurrentVersion\\\\Uninstall\\\\\{/ && /\n"DisplayName"="Tolvik"\n/ {
                 key = $1; sub(/^.*\\/, "", key); sub(/\].*$/, "", key)
                 version = $0; sub(/^.*\n"DisplayVersion"="/, "", version); sub(/".*$/, "", version)
                 print key, version
             }' "$WINEPREFIX/system.reg"
    }
    # The installed tree, as paths under the install folder.
    installed_files() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }
    msiexec /i "$msi" install.log
    installed_files "$installed" | diff "$build/msi-files.txt" -
    echo "Installed: $(wc -l <"$build/msi-files.txt") files, those of the NSIS installer"
    first_entry=$(entries)
    echo "Apps and features: $first_entry"
    [[ $(wc -l <<<"$first_entry") == 1 && $first_entry == "$(property "$msi" ProductCode) $version" ]]
    # Its publisher and links, and the icon Windows Installer keeps for it.
    entry=$(awk -v key="${first_entry%% *}" 'BEGIN { RS = "" } index($1, "\\" key "]") { print }' "$WINEPREFIX/system.reg")
    for value in '"Publisher"="The Tolvik authors"' '"URLInfoAbout"="https://tolvik.org"' \
        '"ReadMe"="https://www.gnu.org/licenses/gpl-3.0.html"'; do
        grep -q -x -F "$value" <<<"$entry"
    done
    [[ -f $WINEPREFIX/drive_c/windows/Installer/${first_entry%% *}/Tolvik.ico ]]
    echo "Its publisher, links and icon are there."
    # (wine puts the shortcuts of a per-machine package into the user's
    # Start menu; Windows, into the common one.)
    menu=$(find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Tolvik' -type d | head -1)
    [[ -f $menu/Tolvik.lnk && -f "$menu/Tolvik — набір викладача.lnk" ]]
    # No desktop shortcut unless asked for.
    [[ -z $(find "$WINEPREFIX/drive_c" -path '*/Desktop/Tolvik.lnk') ]]
    # The file types, pointing at the installed program.
    for type in .tolvik .tolvik-group; do
        [[ $(wine reg query "HKLM\\Software\\Classes\\$type" /ve | tr -d '\r' | grep -a -c 'Tolvik\.') == 1 ]]
    done
    for progid in Tolvik.Work Tolvik.Group; do
        wine reg query "HKLM\\Software\\Classes\\$progid\\shell\\open\\command" /ve | tr -d '\r' |
            grep -a -q -F '"C:\Program Files\Tolvik\Tolvik.exe" "%1"'
    done
    echo 'File types: .tolvik and .tolvik-group open with "C:\Program Files\Tolvik\Tolvik.exe" "%1"'
    reported=$(wine "$installed/Tolvik.exe" --version | tr -d '\r' | head -1)
    echo "Installed program: $reported"
    [[ $reported == "Tolvik $version" ]]
    shows_window "$installed/Tolvik.exe"
    echo "The installed program shows its window."
    # A work file opened by its type, as a double click opens it: through
    # the shell's association, not by naming the program.
    work=$build/msi-check/Лабораторна.tolvik
    mkdir -p "$(dirname "$work")"
    cp "$root/tests/fuzz/corpus/work.tolvik" "$work"
    shows_window start /unix "$work"
    grep -q -F "$(basename "$work")" "$started"
    echo "The work file opens in the installed program by its type."

    # The same version again: Windows refuses a package whose ProductCode is
    # installed already (error 1638, "Another version of this product is
    # already installed"); wine's msiexec installs it over itself, keeping
    # the one entry.
    cpack_again=$build/msi-again
    rm -rf "$cpack_again"
    (cd "$target" && cpack -G External -B "$cpack_again" >/dev/null)
    again=$cpack_again/Tolvik-$version-win64.msi
    [[ $(property "$again" ProductCode) == $(property "$msi" ProductCode) ]]
    [[ $(msiinfo suminfo "$again" | grep Revision) != $(msiinfo suminfo "$msi" | grep Revision) ]]
    msiexec /i "$again" same-version.log || true
    [[ $(entries) == "$first_entry" ]]
    echo "The same version again: still one entry, $first_entry"

    # A raised version replaces the installed one in place, here with the
    # desktop shortcut asked for.
    raised=$(awk -F. '{ print $1 "." $2 "." $3 + 1 }' <<<"$version")
    cpack_raised=$build/msi-upgrade
    rm -rf "$cpack_raised"
    (cd "$target" && cpack -G External -R "$raised" -B "$cpack_raised" >/dev/null)
    upgrade=$cpack_raised/Tolvik-$raised-win64.msi
    [[ $(property "$upgrade" UpgradeCode) == "$upgrade_code" ]]
    [[ $(property "$upgrade" ProductCode) != $(property "$msi" ProductCode) ]]
    msiexec /i "$upgrade" upgrade.log DESKTOPSHORTCUT=1
    upgraded_entry=$(entries)
    echo "Apps and features after the upgrade: $upgraded_entry"
    [[ $upgraded_entry == "$(property "$upgrade" ProductCode) $raised" ]]
    installed_files "$installed" | diff "$build/msi-files.txt" -
    find "$WINEPREFIX/drive_c" -path '*/Desktop/Tolvik.lnk' | grep -q .
    [[ -f $menu/Tolvik.lnk && -f "$menu/Tolvik — набір викладача.lnk" ]]
    # And refused the other way round: the older version over the newer.
    if msiexec /i "$msi" downgrade.log; then
        echo "An older version was installed over a newer one" >&2
        exit 1
    fi
    [[ $(entries) == "$upgraded_entry" ]]

    # Removed: no file, shortcut or key of the program is left, none of
    # Windows Installer's records of it either.
    msiexec /x "$upgrade" uninstall.log
    [[ ! -e $installed && ! -e $menu ]]
    # What the program itself keeps for its user (the language chosen, the
    # automatic copies of the work) stays, as with any program; nothing else.
    left=$(find "$WINEPREFIX/drive_c" -iname '*tolvik*' -not -path '*/AppData/Roaming/Tolvik*')
    [[ -z $left ]] || { echo "Left behind: $left" >&2; exit 1; }
    absent grep -i -n tolvik "$WINEPREFIX/system.reg"
    [[ -z $(entries) ]]
    left=$(grep -i tolvik "$WINEPREFIX/user.reg" | grep -v '^\[Software\\\\Tolvik' || true)
    [[ -z $left ]] || { echo "Left behind: $left" >&2; exit 1; }
    echo "Uninstalled: no file under Program Files, no shortcut, no key left."

    # Another folder (INSTALLDIR), as an administrator may set it; an
    # upgrade goes where the installed version is.
    elsewhere="$WINEPREFIX/drive_c/Labs/Tolvik"
    msiexec /i "$msi" install-elsewhere.log 'INSTALLDIR=C:\Labs\Tolvik'
    installed_files "$elsewhere" | diff "$build/msi-files.txt" -
    [[ ! -e $installed ]]
    wine reg query 'HKLM\Software\Classes\Tolvik.Work\shell\open\command' /ve | tr -d '\r' |
        grep -a -q -F '"C:\Labs\Tolvik\Tolvik.exe" "%1"'
    msiexec /i "$upgrade" upgrade-elsewhere.log
    installed_files "$elsewhere" | diff "$build/msi-files.txt" -
    [[ ! -e $installed && $(entries) == "$upgraded_entry" ]]
    msiexec /x "$upgrade" uninstall-elsewhere.log
    [[ ! -e $elsewhere ]]
    absent grep -i -n tolvik "$WINEPREFIX/system.reg"
    echo "Installed into C:\\Labs\\Tolvik, upgraded there and removed from there."
    echo "MSI installed, started, opened a work file, upgraded and uninstalled."
fi
