#!/usr/bin/env bash
# Builds the Debian package and checks it, from any folder:
#   package.sh [DIR]    DIR the build (Release), relative to the current folder; build-package/
#                       of this repository when not given
# It installs what is missing first (setup.sh package).
# lintian finds no error in it, its AppStream metadata and desktop entry validate, its man
# pages have no warning, and `cmake --install` puts the same files under a prefix. As root (as
# in CI) it then installs it with apt-get, runs what it installed (the program, both man
# pages, the desktop entry's command in a window under Xvfb, the icon) and removes it again,
# checking that nothing of it is left. Not as root that part is skipped, and said so: it
# never installs the package through sudo. It ends with one line, its count of checks.
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
dir=$(realpath -m "${1:-$root/build-package}")
scratch=$(mktemp -d)
checks=0
installed=

ok() {
    checks=$((checks + 1))
    echo "package.sh: bine: $*"
}
# On every way out: the package installed here is removed again, and the count said.
finish() {
    local status=$?
    if [ -n "$installed" ]; then
        DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq linecodes >/dev/null 2>&1 || true
    fi
    rm -rf "$scratch"
    if [ "$status" -eq 0 ]; then
        echo "package.sh: $checks checks passed"
    else
        echo "package.sh: $checks checks passed, 1 failed"
    fi
    exit "$status"
}
trap finish EXIT
fail() {
    echo "package.sh: $*" >&2
    exit 1
}

bash "$root/scripts/setup.sh" package
bash "$root/scripts/build.sh" "$dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
rm -f "$dir"/linecodes_*.deb
(cd "$dir" && cpack -G DEB >"$dir/cpack.log" 2>&1) || fail "cpack a esuat (vezi $dir/cpack.log)"
debs=("$dir"/linecodes_*.deb)
deb=${debs[0]}
[ -f "$deb" ] || fail "cpack nu a facut niciun linecodes_*.deb"
version=$(dpkg-deb -f "$deb" Version)
ok "$(basename "$deb")"

lintian --fail-on error "$deb" || fail "lintian gaseste erori in $(basename "$deb")"
ok "lintian nu gaseste nicio eroare"

# The package's files, as dpkg would put them.
dpkg-deb -x "$deb" "$scratch/deb"
share=$scratch/deb/usr/share
appstreamcli validate --no-net "$share"/metainfo/*.metainfo.xml ||
    fail "metadatele AppStream nu sunt valide"
ok "appstreamcli validate"
desktop-file-validate "$share/applications/linecodes.desktop" || fail "intrarea desktop nu e valida"
ok "desktop-file-validate"
for page in "$share/man/man1/linecodes.1.gz" "$share/man/ro/man1/linecodes.1.gz"; do
    warnings=$(MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
        fail "man nu poate arata $page"
    [ -z "$warnings" ] || fail "man are avertismente pentru $page: $warnings"
done
ok "paginile man, fara avertismente"

# cmake --install puts the same files under a prefix.
cmake --install "$dir" --prefix "$scratch/prefix" >/dev/null
(cd "$scratch/deb/usr" && find . -type f | sort) >"$scratch/deb.files"
(cd "$scratch/prefix" && find . -type f | sort) >"$scratch/prefix.files"
diff "$scratch/deb.files" "$scratch/prefix.files" ||
    fail "cmake --install nu pune aceleasi fisiere ca pachetul"
ok "cmake --install pune aceleasi $(wc -l <"$scratch/deb.files") fisiere"

if [ "$(id -u)" -ne 0 ]; then
    echo "package.sh: nu sunt root: sar peste instalarea pachetului (ar cere sudo apt-get install)"
    exit 0
fi
if dpkg-query -W -f='${Status}' linecodes 2>/dev/null | grep -q "install ok installed"; then
    fail "linecodes e deja instalat: nu il inlocuiesc; apt-get remove --purge linecodes, apoi din nou"
fi

installed=yes
DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >"$scratch/apt.log" 2>&1 ||
    fail "apt-get install $(basename "$deb") a esuat: $(tail -n 5 "$scratch/apt.log")"
dpkg-query -L linecodes >"$scratch/listed"
ok "apt-get install, $(wc -l <"$scratch/listed") intrari"

[ "$(/usr/bin/linecodes --version)" = "linecodes ${version%-*}" ] ||
    fail "linecodes --version nu spune linecodes ${version%-*}"
ok "linecodes --version"
[ "$(man -w linecodes)" = /usr/share/man/man1/linecodes.1.gz ] || fail "man -w linecodes"
[ "$(man -w -L ro linecodes)" = /usr/share/man/ro/man1/linecodes.1.gz ] || fail "man -w -L ro linecodes"
ok "man -w linecodes, in engleza si in romana"

# The desktop entry's command: found on PATH, and opening the window, where a key on standard
# input ends the run and the screen is saved.
entry=/usr/share/applications/linecodes.desktop
exec_line=$(sed -n 's/^Exec=//p' "$entry")
command=${exec_line%% *}
[ "$(command -v "$command")" = /usr/bin/linecodes ] || fail "Exec=$exec_line nu gaseste programul"
# shellcheck disable=SC2086 # the entry's command line, split as the desktop splits it
printf 'x' | timeout 60 xvfb-run -a $exec_line --bits=10110001 --save="$scratch/window.png" \
    >/dev/null 2>&1 || fail "Exec=$exec_line nu deschide fereastra sub Xvfb"
file "$scratch/window.png" | grep -q 'PNG image data, 640 x 480' ||
    fail "fereastra deschisa de Exec=$exec_line nu a salvat ecranul"
ok "Exec=$exec_line deschide fereastra"

icon=/usr/share/icons/hicolor/256x256/apps/linecodes.png
file "$icon" | grep -q 'PNG image data, 256 x 256' || fail "iconita lipseste sau nu e PNG 256x256"
ok "iconita"

DEBIAN_FRONTEND=noninteractive apt-get remove --purge -y -qq linecodes >"$scratch/apt.log" 2>&1 ||
    fail "apt-get remove --purge linecodes a esuat: $(tail -n 5 "$scratch/apt.log")"
installed=
! dpkg-query -W linecodes >/dev/null 2>&1 || fail "dpkg inca stie de linecodes"
left=()
while read -r path; do
    if [ -f "$path" ] || [ -L "$path" ]; then left+=("$path"); fi
    case $path in */linecodes | */linecodes/*) [ -e "$path" ] && left+=("$path") ;; esac
done <"$scratch/listed"
[ ${#left[@]} -eq 0 ] || fail "au ramas dupa apt-get remove --purge: ${left[*]}"
ok "apt-get remove --purge nu lasa nimic"
