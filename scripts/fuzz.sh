#!/usr/bin/env bash
# Builds the fuzzer of the dialogue with clang and runs it from the corpus in fuzz/corpus for a
# bounded time: fuzz.sh [SECONDS] [BUILD_DIR]. Needs no display and no sound card.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
dir=${2:-build-fuzz}

cmake -S . -B "$dir" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBUILD_TESTING=OFF -DLINECODES_SANITIZE=ON -DLINECODES_FUZZ=ON \
    -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >/dev/null
cmake --build "$dir" -j"$(nproc)" --target dialogue_fuzz

# New inputs go to a scratch directory, so that the committed corpus stays as it is.
found=$(mktemp -d)
trap 'rm -rf "$found"' EXIT
"$dir/fuzz/dialogue_fuzz" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -artifact_prefix="$dir/" -print_final_stats=1 "$found" fuzz/corpus
