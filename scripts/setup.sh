#!/usr/bin/env bash
# Installs the Debian packages that linecodes needs and that are missing.
#   setup.sh run    what building and running the program needs
#   setup.sh test   that, and what the test suite and the benchmarks need
set -euo pipefail

build=(build-essential cmake pkg-config libsdl2-dev libpng-dev libchafa-dev hershey-fonts-data)
tests=(libgtest-dev libbenchmark-dev clang libclang-rt-14-dev xvfb xdotool x11-apps imagemagick
       tmux librsvg2-bin libxml2-utils time libx11-dev)

wanted=("${build[@]}")
[ "${1:-run}" = test ] && wanted+=("${tests[@]}")

missing=()
for p in "${wanted[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "linecodes: instalez pachetele care lipsesc: ${missing[*]}"
sudo=()
[ "$(id -u)" -ne 0 ] && sudo=(sudo)
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
