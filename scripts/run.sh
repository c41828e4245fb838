#!/usr/bin/env bash
# Installs what is missing, builds the program in build/ and runs it in the caller's folder
# with the arguments as given: run.sh [program options]. The build's output goes to
# build/build.log, shown only when the build fails.
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
dir=$root/build
log=$dir/build.log

# Standard output is the program's alone: the setup speaks on stderr.
bash "$root/scripts/setup.sh" run >&2

# Something to build: no program yet, or a source newer than both the program and the last
# build run here (a change to CMakeLists.txt alone relinks nothing).
stale() {
    [ -x "$dir/linecodes" ] || return 0
    local since=$dir/linecodes
    [ "$log" -nt "$since" ] && since=$log
    [ -n "$(find "$root/src" "$root/tools" "$root/CMakeLists.txt" -newer "$since" -print -quit)" ]
}
if stale; then
    echo "linecodes: construiesc programul (prima data dureaza cateva secunde)..." >&2
fi

# A build directory that exists keeps its options, so that a test build stays one; only the
# program is built in it, not the tests.
options=()
[ -f "$dir/CMakeCache.txt" ] || options=(-DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF)
mkdir -p "$dir"
if ! { cmake -S "$root" -B "$dir" "${options[@]}" &&
       cmake --build "$dir" -j"$(nproc)" --target linecodes; } >"$log" 2>&1; then
    echo "linecodes: construirea programului a esuat; jurnalul ei ($log):" >&2
    cat "$log" >&2
    exit 1
fi
exec "$dir/linecodes" "$@"
