#!/usr/bin/env bash
# Installs the Debian packages that linecodes needs and that are missing.
#   setup.sh run    what building and running the program needs
#   setup.sh fuzz   that, and clang with its fuzzing runtime, for fuzz.sh
#   setup.sh test   all of that, what the test suite and the benchmarks need, and what the
#                   Debian package is made and checked with (package.sh)
#   setup.sh package  what building the program needs, and what package.sh makes and checks
#                   the Debian package with (its window under Xvfb too)
#   setup.sh web    what building the web page needs: Emscripten, with node, and zopfli
#   setup.sh web-test  that, what building the program needs, and what the page's tests need:
#                   headless Chromium, tmux for the program on a terminal beside it, and npm
set -euo pipefail

build=(build-essential cmake pkg-config libsdl2-dev libpng-dev libchafa-dev hershey-fonts-data)
fuzz=(clang libclang-rt-14-dev)
tests=(libgtest-dev libbenchmark-dev xvfb xdotool x11-apps imagemagick tmux librsvg2-bin
       libxml2-utils time libx11-dev python3)
package=(dpkg-dev lintian appstream desktop-file-utils man-db file)
web=(make cmake pkg-config hershey-fonts-data emscripten zopfli node-terser)
web_tests=(chromium-headless-shell tmux)

case ${1:-run} in
    run) wanted=("${build[@]}") ;;
    fuzz) wanted=("${build[@]}" "${fuzz[@]}") ;;
    test) wanted=("${build[@]}" "${fuzz[@]}" "${tests[@]}" "${package[@]}") ;;
    package) wanted=("${build[@]}" "${package[@]}" xvfb) ;;
    web) wanted=("${web[@]}") ;;
    web-test) wanted=("${build[@]}" "${web[@]}" "${web_tests[@]}") ;;
    *)
        echo "setup.sh: mod necunoscut: $1 (run, fuzz, test, package, web sau web-test)" >&2
        exit 2
        ;;
esac

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# npm comes with a node from elsewhere, whose package then stands in Debian's npm's way.
if [ "${1:-}" = web-test ] && ! command -v npm >/dev/null; then missing+=(npm); fi
[ ${#missing[@]} -eq 0 ] && exit 0

echo "linecodes: instalez pachetele care lipsesc: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
