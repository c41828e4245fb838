#!/usr/bin/env bash
# Configures and builds one build directory of this repository, from any folder:
#   build.sh DIR [cmake options...]    DIR relative to the current folder, or absolute
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
if [ $# -lt 1 ]; then
    echo "folosire: build.sh DIR [optiuni cmake...]" >&2
    exit 2
fi
dir=$1
shift
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
