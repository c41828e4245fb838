#!/usr/bin/env bash
# Installs what is missing, builds the fuzzer of the dialogue with clang and runs it from the
# corpus in fuzz/corpus for a bounded time, from any folder: fuzz.sh [SECONDS] [BUILD_DIR]
# (60 s and the repository's build-fuzz by default; BUILD_DIR relative to the current folder).
# Needs no display and no sound card. libFuzzer's progress goes to BUILD_DIR/fuzz.log; shown
# are its summary or, when it finds a fault, its report, and then the script fails.
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
seconds=${1:-60}
dir=${2:-$root/build-fuzz}
# libFuzzer takes 0 seconds as no bound at all.
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz.sh: SECUNDE trebuie sa fie un numar intreg pozitiv, nu \"$seconds\"" >&2
    exit 2
fi

bash "$root/scripts/setup.sh" fuzz
bash "$root/scripts/build.sh" "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DLINECODES_SANITIZE=ON -DLINECODES_FUZZ=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link

# New inputs go to a scratch directory, so that the committed corpus stays as it is.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
log=$dir/fuzz.log
echo "linecodes: fuzzing pe dialog timp de $seconds s (jurnal: $log)"
if "$dir/fuzz/dialogue_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/" -print_final_stats=1 "$found" "$root/fuzz/corpus" >"$log" 2>&1; then
    # The last progress line, the count of runs and the final statistics.
    grep -E $'^#[0-9]+\tDONE|^Done [0-9]+ runs|^stat::' "$log" || tail -n 5 "$log"
else
    # Everything but the progress lines: the report, the input's path and the statistics.
    echo "linecodes: fuzzing-ul a gasit o eroare:" >&2
    grep -vE $'^#[0-9]+\t' "$log" >&2
    exit 1
fi
