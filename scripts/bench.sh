#!/usr/bin/env bash
# Installs what is missing, builds linecodes and its benchmarks (Release) in build-bench, and
# measures: the program's parts in-process (medians of 5 repetitions), then the whole process
# from outside: the headless run saving a PNG, and the window's start-up on a private Xvfb.
# bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
dir=${1:-build-bench}
bash scripts/build.sh "$dir" -DBUILD_TESTING=OFF -DLINECODES_BENCH=ON >/dev/null

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "== Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "Debian $(cat /etc/debian_version)"

echo "== The parts, in-process (medians)"
"$dir/bench/parts_bench" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_out="$scratch/parts.json" 2>&1 |
    grep -E '^(-|Benchmark|Run on|CPU|Load)|_median|ERROR'
# The whole screen against clearing the framebuffer once, in the same run.
awk -F': ' '/"name"/ { gsub(/[",]/, "", $2); name = $2 } /"real_time"/ { t[name] = $2 + 0 }
    END { c = t["clear_screen_median"]; w = t["whole_screen_median"]
          if (c > 0) printf "whole screen / clearing once: %.1f\n", w / c }' "$scratch/parts.json"

echo "== The whole process"
# A private X server with a black root, big enough for the window at twice its size.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -br >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$scratch/display")" WAYLAND_DISPLAY= "$dir/bench/process_bench"

# Peak memory, as /usr/bin/time sees it: the headless run, and a window run that opens, shows
# the screen and ends at once on the key typed after the menu's answer (the end of its input
# would not end the window's wait).
peak() {
    for _ in $(seq 11); do
        printf '3\nx' | /usr/bin/time -v "$@" 2>&1 >/dev/null |
            awk '/Maximum resident set size/ { print $6 }'
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.2f MiB\n", v[int((NR + 1) / 2)] / 1024 }'
}
echo "headless run, median peak RSS: $(peak "$dir/linecodes" --display=none --save="$scratch/out.png")"
echo "window run, median peak RSS: $(DISPLAY=":$(cat "$scratch/display")" WAYLAND_DISPLAY= \
    peak "$dir/linecodes" --display=window)"

# What the headless run loads: the shared objects, none of them for a window, a terminal or sound.
printf '3\n' | LD_DEBUG=files "$dir/linecodes" --display=none --save="$scratch/out.png" 2>&1 \
    >/dev/null | awk '/generating link map/ { sub(/.*file=/, ""); print $1 }' | sort -u |
    tr '\n' ' ' | sed 's/^/headless run loads: /; s/ $/\n/'
