#!/usr/bin/env bash
# Installs what is missing, builds the fuzzers with clang and runs them from their corpora in
# fuzz/corpus for a bounded time, from any folder: fuzz.sh [TARGET] [SECONDS] [BUILD_DIR].
# TARGET is dialogue (the whole dialogue fed arbitrary console input), explore (exploring
# fed arbitrary keys and clicks) or views (the exercises, stepping and the group codes' screen
# fed arbitrary keys and answers); without it all three run side by side, each on its own core
# for the whole time. 60 s and the repository's build-fuzz by default; BUILD_DIR relative to the
# current folder. Needs no display and no sound card. libFuzzer's progress goes to
# BUILD_DIR/fuzz.log for the dialogue and BUILD_DIR/fuzz-TARGET.log for the others; shown are
# each one's summary or, when one finds a fault, its report, and then the script fails.
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
targets=(dialogue explore views)
case ${1:-} in
    dialogue | explore | views)
        targets=("$1")
        shift
        ;;
esac
seconds=${1:-60}
dir=${2:-$root/build-fuzz}
# libFuzzer takes 0 seconds as no bound at all.
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
    echo "fuzz.sh: SECUNDE trebuie sa fie un numar intreg pozitiv, nu \"$seconds\"" >&2
    exit 2
fi

bash "$root/scripts/setup.sh" fuzz
# The drawing of pixels and letters is left out of the coverage: it is fed only the program's
# own bands, and its counters would slow every run and fill the corpus with inputs that differ
# only in how a line was drawn. The sanitizers still check it.
bash "$root/scripts/build.sh" "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DLINECODES_SANITIZE=ON -DLINECODES_FUZZ=ON \
    "-DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link -fsanitize-coverage-ignorelist=$root/fuzz/coverage_ignore.txt"

# New inputs go to a scratch directory, so that the committed corpora stay as they are. A
# fuzzer still running when the script stops is stopped with it.
found=$(mktemp -d)
declare -A pid
stop() {
    local t
    for t in "${!pid[@]}"; do kill "${pid[$t]}" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$found"
}
trap stop EXIT
trap 'exit 130' INT TERM

log_of() {
    if [ "$1" = dialogue ]; then echo "$dir/fuzz.log"; else echo "$dir/fuzz-$1.log"; fi
}
declare -A name=([dialogue]=dialog [explore]=explorare [views]=vederi)
for t in "${targets[@]}"; do
    mkdir "$found/$t"
    echo "linecodes: fuzzing pe ${name[$t]} timp de $seconds s (jurnal: $(log_of "$t"))"
    "$dir/fuzz/${t}_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$dir/$t-" -print_final_stats=1 "$found/$t" "$root/fuzz/corpus/$t" \
        >"$(log_of "$t")" 2>&1 &
    pid[$t]=$!
done

failed=0
for t in "${targets[@]}"; do
    log=$(log_of "$t")
    if wait "${pid[$t]}"; then
        # The last progress line, the count of runs and the final statistics.
        echo "linecodes: ${name[$t]}:"
        grep -E $'^#[0-9]+\tDONE|^Done [0-9]+ runs|^stat::' "$log" || tail -n 5 "$log"
    else
        # Everything but the progress lines: the report, the input's path and the statistics.
        echo "linecodes: fuzzing-ul pe ${name[$t]} a gasit o eroare:" >&2
        grep -vE $'^#[0-9]+\t' "$log" >&2
        failed=1
    fi
    unset "pid[$t]"
done
exit "$failed"
